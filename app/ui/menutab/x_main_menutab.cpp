// The ribbon menu of the main window.
#include "ui/menutab/x_main_menutab.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "x_application.h"
#include <QLabel>

namespace qav::ui::menutab {

XMainMenuTab::XMainMenuTab(QWidget* parent) : XTabWidget(parent)
{
    setDocumentMode(true);
    setObjectName(QStringLiteral("mainMenuTab"));
    auto& config = qav::service::ui::XUiConfigService::GetService();
    const QMap<qav::core::XCommandType, int> toggles{{10017, 56}, {10012, 13}, {10013, 14}, {10014, 15},
                                                     {10015, 16}, {10016, 65}, {10037, 78}};
    for (auto it = toggles.cbegin(); it != toggles.cend(); ++it)
        checkedMap.insert(it.key(), config.GetBoolVal(it.value()));
    // The first page holds the ribbon's place until the command catalogue fills it.
    auto* start = new QLabel(this);
    start->setMinimumHeight(90);
    addTab(start, qav::core::XLanguage::Tr(71));
    connect(this, &QTabWidget::currentChanged, this, &XMainMenuTab::OnCurentChanged);
}

XMainMenuTab::~XMainMenuTab() = default;

void XMainMenuTab::ShowLabel(qav::core::XCommandType commandType, const QString& text)
{
    if (text.isEmpty())
        labelMap.remove(commandType);
    else
        labelMap.insert(commandType, text);
}

void XMainMenuTab::RemoveLabel(qav::core::XCommandType commandType)
{
    labelMap.remove(commandType);
}

void XMainMenuTab::ViewChanged(qav::ui::view::XBaseView*)
{
}

void XMainMenuTab::SetDockwidgetLocked(bool isLocked)
{
    checkedMap.insert(10017, isLocked);
}

void XMainMenuTab::RefreshApplyToEnterprise()
{
}

void XMainMenuTab::RefreshXcbAndLtb(bool isXcb, int count)
{
    (isXcb ? xcb : ltb) = count;
}

void XMainMenuTab::ShowHideTreeDockwidget(bool isShow)
{
    checkedMap.insert(10012, isShow);
}

void XMainMenuTab::ShowHidePropertyDockwidget(bool isShow)
{
    checkedMap.insert(10013, isShow);
}

void XMainMenuTab::ShowHideCommandDockwidget(bool isShow)
{
    checkedMap.insert(10014, isShow);
}

void XMainMenuTab::ShowHideViewDockwidget(bool isShow)
{
    checkedMap.insert(10015, isShow);
}

void XMainMenuTab::ShowHideResourceDockwidget(bool isShow)
{
    checkedMap.insert(10016, isShow);
}

void XMainMenuTab::AddJy()
{
}

void XMainMenuTab::OnTriggered(QAction* action)
{
    emit SendTriggered(action);
}

void XMainMenuTab::OnBtnHelpType(qav::core::XHelpType helpType)
{
    qav::X_APPLICATION.SetHelpType(helpType);
}

void XMainMenuTab::OnXcbRefresh(int value)
{
    xcb = value;
}

void XMainMenuTab::OnPluginMainMenuShowLabel(qav::core::XPluginCommandType menu, QString label)
{
    RemoveLabel(menu.commandType);
    if (!label.isEmpty())
        ShowLabel(menu.commandType, label);
}

void XMainMenuTab::OnCurentChanged(int index)
{
    setTabIcon(index, QIcon());
}

} // namespace qav::ui::menutab
