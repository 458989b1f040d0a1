// The offcut-coin dialog.
#include "ui/dialog/x_ltb_dialog.h"
#include <QLabel>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XLtbDialog::XLtbDialog(int ltb, QWidget* parent) : QDialog(parent), ltb(ltb)
{
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::number(ltb), this));
}

XLtbDialog::~XLtbDialog() = default;

} // namespace qav::ui::dialog
