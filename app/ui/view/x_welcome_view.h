// The start page of the workspace.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QStringList>

class QAction;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

namespace qav::service::network {
class XHelpNetworkService;
class XNewsNetworkService;
}
namespace qav::service::ui {
class XLatelyService;
}

namespace qav::ui::view {

// The first view of the view dock: the product logo, the start commands of the user's modules, the
// newest recent item per command type, and the cloud service's help and news links.
class XWelcomeView : public XBaseView
{
    Q_OBJECT
public:
    explicit XWelcomeView(QWidget* parent);
    ~XWelcomeView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

    // Opens a help or news address in the desktop's browser: only http and https addresses are
    // opened; anything else is logged and left. False when it was not opened.
    static bool OpenLink(const QString& address);

    QVBoxLayout* GetStartLayout() const { return startLayout; }
    QVBoxLayout* GetLatelyListLayout() const { return latelyListLayout; }
    QWidget* GetLatelyContainer() const { return latelyContainer; }
    QGridLayout* GetHelpGrid() const { return helpGrid; }
    QGridLayout* GetNewsGrid() const { return newsGrid; }
    QPushButton* GetCreateProjectButton() const { return createProjectButton; }
    QPushButton* GetCreateBarButton() const { return createBarButton; }
    QPushButton* GetCreateSheetButton() const { return createSheetButton; }
    QPushButton* GetReplenishmentButton() const { return replenishmentButton; }

public slots:
    void OnCreateBtn(bool checked = false);
    void TrigerMenu(QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void InitUi();
    void InitLatelyList();
    void InitHelpList();
    void InitNewsList();

private:
    // Lays the links out down the columns, six rows each, at most three columns.
    void FillLinkGrid(QGridLayout* grid, const QStringList& titles, const QStringList& urls);
    void LatelyClicked(const QString& id, const QString& paramId, int commandType);
    QPushButton* AddStartButton(const QString& caption);
    void SendStartCommand(QPushButton* button);

    QVBoxLayout* mainLayout = nullptr;
    QLabel* logoLabel = nullptr;
    QHBoxLayout* centreLayout = nullptr;
    QVBoxLayout* leftLayout = nullptr;
    QVBoxLayout* startLayout = nullptr;
    QLabel* startLabel = nullptr;
    QPushButton* createProjectButton = nullptr;
    QPushButton* createBarButton = nullptr;
    QPushButton* createSheetButton = nullptr;
    QPushButton* replenishmentButton = nullptr;
    QSpacerItem* startSpacer = nullptr;
    QVBoxLayout* latelyLayout = nullptr;
    QLabel* latelyLabel = nullptr;
    QScrollArea* latelyScrollArea = nullptr;
    QWidget* latelyContainer = nullptr;
    QVBoxLayout* latelyListLayout = nullptr;
    QVBoxLayout* rightLayout = nullptr;
    QVBoxLayout* helpLayout = nullptr;
    QLabel* helpLabel = nullptr;
    QGridLayout* helpGrid = nullptr;
    QSpacerItem* helpSpacer = nullptr;
    QVBoxLayout* newsLayout = nullptr;
    QLabel* newsLabel = nullptr;
    QGridLayout* newsGrid = nullptr;
    QSpacerItem* newsSpacer = nullptr;
    qav::service::ui::XLatelyService* latelyService = nullptr;
    qav::service::network::XHelpNetworkService* helpService = nullptr;
    qav::service::network::XNewsNetworkService* newsService = nullptr;
};

} // namespace qav::ui::view
