// Change of the default login password after the first login.
#include "ui/dialog/x_password_dialog.h"
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XPasswordDialog::XPasswordDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("passwordDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

XPasswordDialog::~XPasswordDialog() = default;

} // namespace qav::ui::dialog
