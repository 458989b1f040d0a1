// The login dialog shown at start when the client is set up for cloud login.
#pragma once
#include <QDialog>

namespace qav::entity::basics {
class XUsersEntity;
}

namespace qav::ui::dialog {

// Signs the user in, at the cloud service or offline. This form only offers the offline login:
// accepting it signs in without the cloud service; the cloud login is built by the dialogs' work.
class XLoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit XLoginDialog(QWidget* parent);
    ~XLoginDialog() override;

    // The signed-in user (the caller takes it over), null after the offline login.
    qav::entity::basics::XUsersEntity* GetUsersEntity();

public slots:
    void Skip();

private:
    qav::entity::basics::XUsersEntity* users = nullptr;
};

} // namespace qav::ui::dialog
