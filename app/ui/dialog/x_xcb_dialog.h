// The profile-coin dialog.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QString>
#include <QTimer>

class QLabel;
class QPushButton;

namespace qav::service::network {
class XCurrencyNetworkService;
}

namespace qav::ui::dialog {

// Shows the profile-coin balance and reads it again from the cloud service at most once a minute;
// a new balance goes back to the ribbon through SendXcbRefresh.
class XXcbDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XXcbDialog(int xcb, QWidget* parent);
    // The ribbon's form: the service address, program version and phone are the cloud client's
    // own, so only the balance is used.
    XXcbDialog(const QString& rootUrl, int mainVersion, int minorVersion, const QString& phone, int xcb,
               QWidget* parent);
    ~XXcbDialog() override;

    int GetXcb() const { return xcb; }
    QLabel* GetBalanceLabel() const { return balanceLabel; }
    QPushButton* GetRefreshButton() const { return refreshButton; }
    int GetRemainingSeconds() const { return remainingSeconds; }

signals:
    void SendXcbRefresh(int xcb);

public slots:
    void OnCancel(bool checked);
    void OnRefresh(bool checked);
    void Timeout();

private:
    qav::service::network::XCurrencyNetworkService* currencyNetworkService;
    QTimer timer;
    int remainingSeconds = 0;
    int xcb = 0;
    QLabel* balanceLabel = nullptr;
    QPushButton* refreshButton = nullptr;
};

} // namespace qav::ui::dialog
