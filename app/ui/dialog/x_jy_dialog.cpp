// The experience dialog.
#include "ui/dialog/x_jy_dialog.h"
#include <QLabel>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XJyDialog::XJyDialog(int jy, const QStringList& gradeNames, const QList<int>& gradeValues, QWidget* parent)
    : QDialog(parent), jy(jy), gradeNames(gradeNames), gradeValues(gradeValues)
{
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::number(jy), this));
}

XJyDialog::~XJyDialog() = default;

} // namespace qav::ui::dialog
