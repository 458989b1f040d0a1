// A modal choice of one of the enterprise's series.
#include "ui/dialog/x_select_series_dialog.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "x_application.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XSelectSeriesDialog::XSelectSeriesDialog(const QString& title, const QString& seriesId, QWidget* parent)
    : QDialog(parent), seriesId(seriesId)
{
    setWindowTitle(title);
    resize(300, 100);
    auto* layout = new QVBoxLayout(this);
    comboBox = new QComboBox(this);
    if (qav::X_APPLICATION.enterprise) {
        for (const auto* series : qav::X_APPLICATION.enterprise->GetSeriesList())
            comboBox->addItem(series->GetName(), series->GetId());
    }
    comboBox->setCurrentIndex(comboBox->findData(seriesId));
    layout->addWidget(comboBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &XSelectSeriesDialog::Confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

XSelectSeriesDialog::~XSelectSeriesDialog() = default;

void XSelectSeriesDialog::Confirm()
{
    const QString chosen = comboBox->currentData().toString();
    if (chosen.size() != 36)
        return;
    seriesId = chosen;
    accept();
}

QString XSelectSeriesDialog::GetSeriesId() const
{
    return seriesId.size() == 36 ? seriesId : qav::core::NULL_STRING;
}

} // namespace qav::ui::dialog
