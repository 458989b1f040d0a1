// Change of the default login password after the first login.
#pragma once
#include <QDialog>

namespace qav::ui::dialog {

// Asks for a new password after the first login. This form only closes; the change itself is
// built by the dialogs' work.
class XPasswordDialog : public QDialog
{
    Q_OBJECT
public:
    explicit XPasswordDialog(QWidget* parent);
    ~XPasswordDialog() override;
};

} // namespace qav::ui::dialog
