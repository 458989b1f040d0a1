// The profile-coin dialog.
#pragma once
#include <QDialog>
#include <QString>

namespace qav::ui::dialog {

// Shows and recharges the cloud account's profile coins. This form shows the balance; the
// recharge is built by the dialogs' work.
class XXcbDialog : public QDialog
{
    Q_OBJECT
public:
    XXcbDialog(const QString& rootUrl, int mainVersion, int minorVersion, const QString& phone, int xcb,
               QWidget* parent);
    ~XXcbDialog() override;

signals:
    void SendXcbRefresh(int xcb);

protected:
    QString rootUrl;
    int mainVersion = 0;
    int minorVersion = 0;
    QString phone;
    int xcb = 0;
};

} // namespace qav::ui::dialog
