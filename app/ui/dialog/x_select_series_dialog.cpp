// A modal choice of one of the enterprise's series.
#include "ui/dialog/x_select_series_dialog.h"
#include "api_cpp/entity/x_base_entity.h"
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XSelectSeriesDialog::XSelectSeriesDialog(const QString& title, const QString& seriesId, QWidget* parent)
    : QDialog(parent), seriesId(seriesId)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

XSelectSeriesDialog::~XSelectSeriesDialog() = default;

QString XSelectSeriesDialog::GetSeriesId() const
{
    return seriesId.size() == 36 ? seriesId : qav::core::NULL_STRING;
}

} // namespace qav::ui::dialog
