// The profile-coin dialog.
#include "ui/dialog/x_xcb_dialog.h"
#include "ui/dialog/x_coin_dialog_layout.h"
#include "api_cpp/other/x_language.h"
#include "service/network/x_currency_network_service.h"
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XLanguage;

namespace {
constexpr int COUNT_DOWN_SECONDS = 60;
constexpr int TICK_MS = 1000;
} // namespace

XXcbDialog::XXcbDialog(int xcb, QWidget* parent)
    : XBaseDialog(parent)
    , currencyNetworkService(qav::service::network::XCurrencyNetworkService::GetService())
    , timer(this)
    , xcb(xcb)
{
    setWindowTitle(XLanguage::Tr(665));
    auto* layout = new QVBoxLayout(this);
    XCoinDialogLayout::AddVerticalSpacer(layout);
    balanceLabel = XCoinDialogLayout::AddBalanceRow(layout, QStringLiteral(":/menubar/xcb120_120.png"), xcb, this);
    refreshButton = new QPushButton(XLanguage::Tr(666), this);
    layout->addLayout(XCoinDialogLayout::Row({refreshButton}, true));
    layout->addWidget(XCoinDialogLayout::CentredLabel(XLanguage::Tr(10115), this));
    QPushButton* cancel = XCoinDialogLayout::AddCancelRow(layout, this);
    XCoinDialogLayout::AddVerticalSpacer(layout);
    connect(refreshButton, &QPushButton::clicked, this, &XXcbDialog::OnRefresh);
    connect(cancel, &QPushButton::clicked, this, &XXcbDialog::OnCancel);
    connect(&timer, &QTimer::timeout, this, &XXcbDialog::Timeout);
}

XXcbDialog::XXcbDialog(const QString& rootUrl, int mainVersion, int minorVersion, const QString& phone, int xcb,
                       QWidget* parent)
    : XXcbDialog(xcb, parent)
{
    Q_UNUSED(rootUrl)
    Q_UNUSED(mainVersion)
    Q_UNUSED(minorVersion)
    Q_UNUSED(phone)
}

XXcbDialog::~XXcbDialog() = default;

void XXcbDialog::OnCancel(bool checked)
{
    Q_UNUSED(checked)
    done(0);
}

void XXcbDialog::OnRefresh(bool checked)
{
    Q_UNUSED(checked)
    // The count-down starts before the request, so a press while it waits cannot send another.
    refreshButton->setEnabled(false);
    remainingSeconds = COUNT_DOWN_SECONDS;
    timer.start(TICK_MS);
    int count = 0;
    if (!currencyNetworkService->GetXcbCount(count))
        return;
    xcb = count;
    balanceLabel->setText(QString::number(xcb));
    emit SendXcbRefresh(xcb);
}

void XXcbDialog::Timeout()
{
    const int shown = remainingSeconds--;
    refreshButton->setText(QString::number(shown) + XLanguage::Tr(661));
    if (remainingSeconds <= 0) {
        timer.stop();
        refreshButton->setText(XLanguage::Tr(666));
        refreshButton->setEnabled(true);
    }
}

} // namespace qav::ui::dialog
