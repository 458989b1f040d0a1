// The ribbon menu of the main window.
#include "ui/menutab/x_main_menutab.h"
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/plugin/x_plugin.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "service/network/x_apply_to_enterprise_network_service.h"
#include "service/network/x_currency_network_service.h"
#include "service/network/x_experience_grade_network_service.h"
#include "ui/dialog/x_jy_dialog.h"
#include "ui/dialog/x_ltb_dialog.h"
#include "ui/dialog/x_xcb_dialog.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/view/doorwindow/x_door_window_model_perspective_view.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "ui/view/material/x_material_model_data_view.h"
#include "ui/view/material/x_material_section_view.h"
#include "x_application.h"
#include <QDateTime>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QPixmap>

namespace qav::ui::menutab {

using qav::ui::custom::XAction;
using qav::ui::custom::XToolButton;

namespace {

// Builds the ribbon in one pass over the catalogue's rows and the plug-ins' menu lists, then
// changes its buttons as views, docks, badges and balances change. InitMenu fills the lookup
// tables (groups, fixed groups, plug-in tabs) that the later methods search by group key or
// command type, so they work only after it has run. A click travels from a group to OnTriggered,
// which opens a dialog for the three account buttons and passes other actions on by signal.
// Experience is kept in two parts: the amount loaded at start and the amount gained since, and the
// destructor hands over only the second.
std::function<qint64()>& Clock()
{
    // Created on first use and shared by all ribbons, so a clock put in by SetClock holds until it
    // is replaced.
    static std::function<qint64()> clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return clock;
}

// The dock toggles and the settings that hold whether their docks are shown.
enum DockSetting { LOCKED = 56, TREE_SHOWN = 13, PROPERTY_SHOWN = 14, COMMAND_SHOWN = 15, VIEW_SHOWN = 16,
                   // The catalogue repeats these numbers as plain values: the row of command 10016
                   // carries 65, for instance. Change a number in both places, or its toggle
                   // starts unchecked.
                   RESOURCES_SHOWN = 65, HELP_SHOWN = 78 };

} // namespace

void XMainMenuTab::SetClock(std::function<qint64()> clock)
{
    // An empty function brings the system clock back, so AddJy can call the stored clock without
    // testing it.
    Clock() = clock ? std::move(clock) : [] { return QDateTime::currentMSecsSinceEpoch(); };
}

XMainMenuTab::XMainMenuTab(QWidget* parent) : XTabWidget(parent)
{
    // The services are fetched before InitMenu because InitBalances, which runs inside it, already
    // uses the currency and grade services.
    applyService = qav::service::network::XApplyToEnterpriseNetworkService::GetService();
    currencyService = qav::service::network::XCurrencyNetworkService::GetService();
    gradeService = qav::service::network::XExperienceGradeNetworkService::GetService();
    configService = &qav::service::ui::XUiConfigService::GetService();
    setDocumentMode(true);
    setObjectName(QStringLiteral("mainMenuTab"));
    // The settings are read once here and give the toggles' first state; later changes arrive
    // through the ShowHide slots and SetDockwidgetLocked.
    InitMenu(configService->GetBoolVal(LOCKED), configService->GetBoolVal(TREE_SHOWN),
             configService->GetBoolVal(PROPERTY_SHOWN), configService->GetBoolVal(COMMAND_SHOWN),
             configService->GetBoolVal(VIEW_SHOWN), configService->GetBoolVal(RESOURCES_SHOWN),
             configService->GetBoolVal(HELP_SHOWN));
    for (qav::plugin::XPlugin* plugin : qAsConst(qav::X_APPLICATION.pluginList))
        connect(plugin, &qav::plugin::XPlugin::SendPluginMainMenuShowLabel, this,
                &XMainMenuTab::OnPluginMainMenuShowLabel);
    // Connected last, so the tab changes that happen while the ribbon is being filled do not reach
    // OnCurentChanged.
    connect(this, &QTabWidget::currentChanged, this, &XMainMenuTab::OnCurentChanged);
}

XMainMenuTab::~XMainMenuTab()
{
    // Only the gain since the start is handed over, not the sum with jy. It goes out even when it
    // is 0, and it is dropped when nobody is signed in to the cloud at this moment.
    if (GetIsLoginServer())
        currencyService->SaveJy(jyAdd);
}

bool XMainMenuTab::GetIsLoginServer()
{
    // Without a user object the ribbon counts as not signed in.
    return qav::X_APPLICATION.users && qav::X_APPLICATION.users->GetIsLoginServer();
}

bool XMainMenuTab::GetIsPrivileged(qav::core::XCommandType commandType)
{
    // Without a user object no privilege is granted, so gated catalogue buttons start disabled.
    return qav::X_APPLICATION.users &&
           qav::X_APPLICATION.users->GetIsPrivilegesByCommandType(
               commandType, qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP);
}

XMenutabWidget* XMainMenuTab::NewGroup(int tabIndex, const QString& title, const QIcon& icon, QWidget* parent,
                                       QHBoxLayout* layout)
{
    auto* group = new XMenutabWidget(tabIndex, title, icon, parent);
    connect(group, &XMenutabWidget::SendTriggered, this, &XMainMenuTab::OnTriggered);
    connect(group, &XMenutabWidget::SendHelpType, this, &XMainMenuTab::OnBtnHelpType);
    // Layout order is creation order, and addWidget also puts the group under the page in Qt's
    // object tree, so it is destroyed with the page.
    layout->addWidget(group);
    // The list order decides which group GetGroupOf finds when two groups hold the same command.
    groups.append(group);
    return group;
}

void XMainMenuTab::InitMenu(bool isLocked, bool isTreeShow, bool isPropertyShow, bool isCommandShow,
                            bool isViewShow, bool isResourcesShow, bool isHelpShow)
{
    // Keyed by setting number, so that a catalogue row can look up its start state through its
    // checkedSetting.
    const QMap<int, bool> settings{{LOCKED, isLocked},          {TREE_SHOWN, isTreeShow},
                                   {PROPERTY_SHOWN, isPropertyShow}, {COMMAND_SHOWN, isCommandShow},
                                   {VIEW_SHOWN, isViewShow},        {RESOURCES_SHOWN, isResourcesShow},
                                   {HELP_SHOWN, isHelpShow}};
    const int modules = qav::X_APPLICATION.moduleFlags;
    const int client = qav::X_APPLICATION.GetClientType();
    const bool isCloud = GetIsLoginServer();
    const QVector<XMenuCatalogueEntry>& catalogue = GetMenuCatalogue();

    // The rows of one group are consecutive; a group is created with its first shown button and laid
    // out when the next group (or the end) is reached, so a group without buttons is never shown.
    bool isPluginsDone = false;
    int tabIndex = -1;
    QWidget* page = nullptr;
    QHBoxLayout* layout = nullptr;
    XMenutabWidget* group = nullptr;
    const XMenuCatalogueEntry* groupRow = nullptr;
    QList<QPair<XMenutabWidget*, bool>> pending; // groups of the current page and their spacer
    // Runs when the next tab starts and once more after the loop, so InitLayout sees each group
    // with all its buttons. Clearing the list keeps a group from being laid out twice.
    auto finishPage = [&pending]() {
        for (const auto& item : qAsConst(pending))
            item.first->InitLayout(item.second);
        pending.clear();
    };
    for (int i = 0; i < catalogue.size(); ++i) {
        const XMenuCatalogueEntry& row = catalogue.at(i);
        // The tab rule is tested before a page is made, so a tab that is ruled out leaves no
        // trace.
        if (!row.tabRule.Holds(modules, client, isCloud))
            continue;
        // A new text id opens a new page; a known id does not switch back to its old page. The
        // rows of one tab must therefore be consecutive, and two tabs need different text ids. The
        // page is made before the group and row rules are tested, so it appears even if none of
        // its buttons do.
        if (!page || !fixedPages.contains(row.tabTextId)) {
            finishPage();
            // The plug-ins' tabs go in just before the first tab marked isAfterPlugins, since tabs
            // are only appended and the order of the addTab calls is the order on screen.
            if (row.isAfterPlugins && !isPluginsDone) {
                InitPluginTabs();
                isPluginsDone = true;
            }
            page = NewPage(qav::core::XLanguage::Tr(row.tabTextId), tabIndex);
            // The cast relies on NewPage giving each page a QHBoxLayout.
            layout = static_cast<QHBoxLayout*>(page->layout());
            fixedPages.insert(row.tabTextId, page);
            // Forgetting the last group makes the first shown row of the new page start a group
            // there instead of adding to a group of the previous page.
            group = nullptr;
            groupRow = nullptr;
        }
        if (!row.groupRule.Holds(modules, client, isCloud) || !row.rule.Holds(modules, client, isCloud))
            continue;
        // Compared with the key of the last shown row. A key that came back after another group
        // would make a second widget and replace the first in fixedGroups.
        if (!groupRow || groupRow->group != row.group) {
            groupRow = &row;
            group = NewGroup(tabIndex, row.groupCaption.Text(),
                             row.groupIcon.isEmpty() ? QIcon() : QIcon(row.groupIcon), page, layout);
            fixedGroups.insert(static_cast<int>(row.group), group);
            // WithoutDesign asks for a spacer only when bit 0x1 is off. With module flags 0x10 the
            // result is 0x10 & 0x1 = 0, so the group gets one; with 0x11 it is 1 and the group
            // gets none.
            const bool spacer = row.spacer == XMenuSpacer::Yes ||
                                (row.spacer == XMenuSpacer::WithoutDesign && (modules & 0x1) == 0);
            pending.append({group, spacer});
        }
        AddCatalogueButton(group, row, settings);
    }
    finishPage();
    // Covers the case that no shown row asked for the plug-ins' tabs, which then come last.
    if (!isPluginsDone)
        InitPluginTabs();
    // The ribbon is as high as its pages, as before they sat in scroll areas.
    for (int i = 0; i < count(); ++i)
        if (auto* area = qobject_cast<QScrollArea*>(widget(i)); area && area->widget())
            area->setMinimumHeight(area->widget()->minimumSizeHint().height());
    // The window-type editing groups start disabled; the coin buttons show the account's balances.
    InitBalances();
    // A null view fails every cast in ViewChanged, so its groups are disabled and no tab is
    // switched.
    ViewChanged(nullptr);
}

QWidget* XMainMenuTab::NewPage(const QString& title, int& tabIndex)
{
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    // The page follows the area's width but does not shrink below its minimum size; what sticks
    // out becomes the scroll bar's range.
    area->setWidgetResizable(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The hidden bar still keeps its value and range, and the arrows and the wheel scroll by
    // changing them.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(area);
    auto* layout = new QHBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    area->setWidget(page);
    for (Qt::ArrowType arrow : {Qt::LeftArrow, Qt::RightArrow}) {
        // The arrows are children of the area and not of the page, so they stay at the ends while
        // the page moves beneath them.
        auto* button = new QToolButton(area);
        // UpdateScrollArrows finds the arrows by these names, so the names must match in both
        // places.
        button->setObjectName(arrow == Qt::LeftArrow ? QStringLiteral("ribbonScrollLeft")
                                                     : QStringLiteral("ribbonScrollRight"));
        button->setArrowType(arrow);
        // Holding the arrow down repeats the click, which keeps the ribbon scrolling.
        button->setAutoRepeat(true);
        button->hide();
        connect(button, &QToolButton::clicked, area, [area, arrow] {
            QScrollBar* bar = area->horizontalScrollBar();
            // One click moves a quarter of the visible width, 200 pixels of 800, and at least 1 so
            // that a tiny viewport still moves. setValue keeps the result within the range.
            bar->setValue(bar->value() + (arrow == Qt::LeftArrow ? -1 : 1) * qMax(1, area->viewport()->width() / 4));
        });
    }
    connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this, area] { UpdateScrollArrows(area); });
    // The range can change while the value stays, for example when the window is widened, so both
    // signals are needed.
    connect(area->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this, area] { UpdateScrollArrows(area); });
    // The area reports the size that places the arrows, while wheel events are handled on its
    // viewport; eventFilter needs both.
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
    // Groups and pluginCommandTabs keep this index as a plain number, so tabs must not be moved or
    // removed later.
    tabIndex = addTab(area, title);
    return page;
}

void XMainMenuTab::UpdateScrollArrows(QScrollArea* area)
{
    // As high as the page, as the tab bar's own arrows; shown only while there is more that way.
    const QScrollBar* bar = area->horizontalScrollBar();
    auto* left = area->findChild<QToolButton*>(QStringLiteral("ribbonScrollLeft"));
    auto* right = area->findChild<QToolButton*>(QStringLiteral("ribbonScrollRight"));
    if (!left || !right)
        return;
    const int width = left->sizeHint().width();
    left->setGeometry(0, 0, width, area->height());
    right->setGeometry(area->width() - width, 0, width, area->height());
    // With a range of 0 to 300, value 0 shows only the right arrow, 150 shows both and 300 only
    // the left. When everything fits, minimum and maximum are equal and neither is shown.
    left->setVisible(bar->value() > bar->minimum());
    right->setVisible(bar->value() < bar->maximum());
    // The arrows overlap the viewport, so they must be raised to stay visible and clickable.
    left->raise();
    right->raise();
}

bool XMainMenuTab::eventFilter(QObject* watched, QEvent* event)
{
    // Looks for the tab whose area or viewport sent the event. An area that NewPage has not yet
    // added as a tab matches nothing, and its events go straight to the base class.
    for (int i = 0; i < count(); ++i) {
        auto* area = qobject_cast<QScrollArea*>(widget(i));
        if (!area || (watched != area && watched != area->viewport()))
            continue;
        // A resize is only observed: it goes on to the base class, and the area still handles it.
        if (event->type() == QEvent::Resize) {
            UpdateScrollArrows(area);
        } else if (event->type() == QEvent::Wheel && watched == area->viewport()) {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            QScrollBar* bar = area->horizontalScrollBar();
            // The wheel is consumed only if there is something to scroll; otherwise the event goes
            // on as usual.
            if (bar->maximum() > 0) {
                // The vertical wheel comes first, and the horizontal one counts only when there is
                // no vertical movement.
                const int delta = wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
                // Turning the wheel one notch towards the user gives -120, which adds 120 to the
                // value and moves the view to the right.
                bar->setValue(bar->value() - delta);
                return true;
            }
        }
        break;
    }
    return XTabWidget::eventFilter(watched, event);
}

// A gated button is enabled only for a privileged user; a toggle starts as its setting says.
void XMainMenuTab::AddCatalogueButton(XMenutabWidget* group, const XMenuCatalogueEntry& row,
                                      const QMap<int, bool>& settings)
{
    const bool isEnabled = !row.isPrivilege || GetIsPrivileged(row.commandType);
    // A negative needType takes the overload without a checked state, so checkedSetting has no
    // effect on such a row.
    if (row.needType < 0) {
        group->AddButton(QIcon(row.icon), row.caption.Text(), row.commandType, row.helpType, row.size, isEnabled);
        return;
    }
    // Row 10016 has needType 0 and setting 65, so it starts as RESOURCES_SHOWN says. Row 326 has
    // needType 0 but setting 0 and starts unchecked.
    const bool checked = row.needType == 0 && row.checkedSetting != 0 && settings.value(row.checkedSetting);
    group->AddButton(QIcon(row.icon), row.caption.Text(), row.commandType, row.helpType, row.size, row.needType,
                     isEnabled, checked);
}

void XMainMenuTab::InitPluginTabs()
{
    for (qav::plugin::XPlugin* plugin : qAsConst(qav::X_APPLICATION.pluginList)) {
        // These maps start empty for each plug-in, so two plug-ins that use the same page name get
        // separate tabs.
        QMap<QString, QWidget*> pages;
        QMap<QWidget*, QList<XMenutabWidget*>> pageGroups;
        QMap<QWidget*, int> pageTabs;
        QList<QWidget*> pageOrder;
        for (const qav::core::XPluginCommandType& entry : plugin->GetPluginMainMenuList()) {
            // Entries of one page or group need not be consecutive: the page is found by its name
            // and the group by its title, and each is created at its first entry.
            QWidget* page = pages.value(entry.page);
            if (!page) {
                int pageTab = 0;
                page = NewPage(entry.page, pageTab);
                pages.insert(entry.page, page);
                pageTabs.insert(page, pageTab);
                pageOrder.append(page);
            }
            const int tabIndex = pageTabs.value(page);
            // OnPluginMainMenuShowLabel needs the tab of a command. If a command type occurs
            // twice, the later entry's tab is kept.
            pluginCommandTabs.insert(entry.commandType, tabIndex);
            XMenutabWidget* group = nullptr;
            for (XMenutabWidget* candidate : pageGroups.value(page))
                if (candidate->GetTitle() == entry.group)
                    group = candidate;
            if (!group) {
                group = NewGroup(tabIndex, entry.group, QIcon(), page, static_cast<QHBoxLayout*>(page->layout()));
                pageGroups[page].append(group);
            }
            group->AddButton(QIcon(QPixmap::fromImage(entry.image)), entry.text, entry.commandType, 1010, 0, true);
        }
        // Layout waits until all entries are read, because a later entry may still add a button to
        // an earlier group. Only the last group of a page gets the spacer: three groups receive
        // false, false, true.
        for (QWidget* page : qAsConst(pageOrder)) {
            const QList<XMenutabWidget*> list = pageGroups.value(page);
            for (int i = 0; i < list.size(); ++i)
                list.at(i)->InitLayout(i == list.size() - 1);
        }
    }
}

void XMainMenuTab::InitBalances()
{
    XMenutabWidget* account = GetGroup(XMenuGroupKey::Account);
    // The coin buttons depend on the cloud sign-in; without 10025 the services are not asked and
    // the balances stay 0.
    if (!account || !account->GetIsHave(10025))
        return;
    // A failed call may have filled some of the values, so all three are set back to 0.
    if (!currencyService->GetAll(xcb, ltb, jy)) {
        xcb = 0;
        ltb = 0;
        jy = 0;
    }
    // Without the grade lists the experience button keeps its catalogue caption.
    if (gradeService->GetAll(jyGradeNames, jyGradeValues))
        SetJyGrade(jy);
    account->SetBtnText(10025, QString::number(xcb));
    account->SetBtnText(10026, QString::number(ltb));
}

XMenutabWidget* XMainMenuTab::GetGroupOf(qav::core::XCommandType commandType) const
{
    // The view-angle commands, 333 for example, stand in both ModelViewAngles and ViewAngles.
    // ModelViewAngles is created first, so it is the one returned.
    for (XMenutabWidget* group : groups)
        if (group->GetIsHave(commandType))
            return group;
    return nullptr;
}

QMap<qav::core::XCommandType, QString> XMainMenuTab::GetLabelMap() const
{
    QMap<qav::core::XCommandType, QString> labels;
    for (XMenutabWidget* group : groups)
        for (auto it = group->GetLabelMap().cbegin(); it != group->GetLabelMap().cend(); ++it)
            labels.insert(it.key(), it.value());
    // When two groups have a badge for the same command, the later group's text replaces the
    // earlier one.
    return labels;
}

bool XMainMenuTab::GetIsBtnChecked(qav::core::XCommandType commandType) const
{
    XMenutabWidget* group = GetGroupOf(commandType);
    XToolButton* button = group ? group->GetButton(commandType) : nullptr;
    // A missing button gives false, the same as an unchecked one.
    return button && button->isChecked();
}

void XMainMenuTab::ShowLabel(qav::core::XCommandType commandType, const QString& text)
{
    XMenutabWidget* group = GetGroupOf(commandType);
    if (!group)
        return;
    group->SetLabel(commandType, text);
    // The badge is already set here; only the tab's icon is in question. An empty text clears the
    // badge but leaves the icon, which goes when the tab is opened.
    if (group->GetIndex() == currentIndex() || group->GetIcon().isNull() || text.isEmpty())
        return;
    setTabIcon(group->GetIndex(), group->GetIcon());
}

void XMainMenuTab::RemoveLabel(qav::core::XCommandType commandType)
{
    if (XMenutabWidget* group = GetGroupOf(commandType))
        group->RemoveLabel(commandType);
}

void XMainMenuTab::ViewChanged(qav::ui::view::XBaseView* view)
{
    // Bit 0x1 is the one the DESIGN rules carry, and the groups handled below belong to that
    // module.
    if ((qav::X_APPLICATION.moduleFlags & 0x1) == 0)
        return;
    auto* editView = qobject_cast<qav::ui::view::XWindowTypeEditView*>(view);
    // The cast gives null for a null view as well as for another kind of view, so leaving an
    // editor disables its groups.
    const bool isEdit = editView != nullptr;
    const bool isPerspective = qobject_cast<qav::ui::view::XDoorWindowModelPerspectiveView*>(view) != nullptr;
    XMenutabWidget* edit = GetGroup(XMenuGroupKey::Edit);
    XMenutabWidget* material = GetGroup(XMenuGroupKey::MaterialElements);
    for (XMenuGroupKey key : {XMenuGroupKey::PolygonElements, XMenuGroupKey::DimensionElements,
                              XMenuGroupKey::MaterialElements, XMenuGroupKey::Edit})
        if (XMenutabWidget* group = GetGroup(key))
            group->SetBtnsEnabled(isEdit);
    XMenutabWidget* angles = GetGroup(XMenuGroupKey::ViewAngles);
    if (angles)
        angles->SetBtnsEnabled(isEdit || isPerspective);
    // Brings the window-type editing tab to the front, found through its ViewAngles group.
    if ((isEdit || isPerspective) && angles)
        setCurrentIndex(angles->GetIndex());
    if (isEdit) {
        // These two check marks mirror the state of the view that was just opened, since each view
        // keeps its own.
        if (edit)
            edit->SetBtnChecked(304, editView->GetIsShowPelName());
        if (material)
            material->SetBtnChecked(326, editView->GetIsEditMaterial());
    }
    // Must come after the loop, which has just disabled the whole Edit group for a perspective
    // view; this one button stays usable there.
    if (isPerspective && edit)
        edit->SetBtnEnabled(364, true);
    const bool isSection = qobject_cast<qav::ui::view::XMaterialSectionView*>(view) != nullptr;
    const bool isModelData = qobject_cast<qav::ui::view::XMaterialModelDataView*>(view) != nullptr;
    XMenutabWidget* section = GetGroup(XMenuGroupKey::SectionEditing);
    XMenutabWidget* modelAngles = GetGroup(XMenuGroupKey::ModelViewAngles);
    if (section)
        section->SetBtnsEnabled(isSection);
    if (modelAngles)
        modelAngles->SetBtnsEnabled(isModelData);
    // Both material views share the resources tab, so the section group's index serves for either.
    if ((isSection || isModelData) && section)
        setCurrentIndex(section->GetIndex());
}

void XMainMenuTab::SetDockChecked(qav::core::XCommandType commandType, bool checked)
{
    // Without the button group there is nothing to update, and the call does nothing.
    if (XMenutabWidget* docks = GetGroup(XMenuGroupKey::Docks))
        docks->SetBtnChecked(commandType, checked);
}

void XMainMenuTab::SetDockwidgetLocked(bool isLocked)
{
    SetDockChecked(10017, isLocked);
}

void XMainMenuTab::RefreshApplyToEnterprise()
{
    if (qav::X_APPLICATION.GetClientType() != 2 || !GetIsPrivileged(701))
        return;
    const int count = applyService->GetApplyCount();
    // A count below 1 clears the badge; 99 is shown as "99" and 100 as "99+", which keeps the
    // badge short.
    if (count < 1)
        ShowLabel(701, QString());
    else
        ShowLabel(701, count >= 100 ? QStringLiteral("99+") : QString::number(count));
    update();
}

// The field is stored even if there is no account group, so the getters and the dialogs still see
// the new balance.
void XMainMenuTab::RefreshXcbAndLtb(bool isXcb, int count)
{
    (isXcb ? xcb : ltb) = count;
    if (XMenutabWidget* account = GetGroup(XMenuGroupKey::Account))
        account->SetBtnText(isXcb ? 10025 : 10026, QString::number(count));
}

void XMainMenuTab::ShowHideTreeDockwidget(bool isShow)
{
    // The command number must match the row in the catalogue's Docks group. This only moves the
    // check mark; the setting is not written here.
    SetDockChecked(10012, isShow);
}

void XMainMenuTab::ShowHidePropertyDockwidget(bool isShow)
{
    SetDockChecked(10013, isShow);
}

void XMainMenuTab::ShowHideCommandDockwidget(bool isShow)
{
    SetDockChecked(10014, isShow);
}

void XMainMenuTab::ShowHideViewDockwidget(bool isShow)
{
    SetDockChecked(10015, isShow);
}

void XMainMenuTab::ShowHideResourceDockwidget(bool isShow)
{
    SetDockChecked(10016, isShow);
}

void XMainMenuTab::SetJyGrade(int value)
{
    // Each value is the exclusive upper bound of its grade, so the list must be ascending. With
    // bounds 100 and 500, 99 gets the first name and 100 the second; 500 matches nothing and the
    // button keeps its text.
    for (int i = 0; i < jyGradeValues.size() && i < jyGradeNames.size(); ++i) {
        if (value < jyGradeValues.at(i)) {
            if (XMenutabWidget* account = GetGroup(XMenuGroupKey::Account))
                account->SetBtnText(10027, jyGradeNames.at(i));
            return;
        }
    }
}

void XMainMenuTab::AddJy()
{
    const int step = qav::X_APPLICATION.jyStep;
    // A step of 0 turns the gain off altogether.
    if (!GetIsLoginServer() || step == 0)
        return;
    const qint64 now = Clock()();
    if (isJyTimeSet) {
        const qint64 elapsed = now - lastJyTime;
        // The time moves on even when the call is turned down, so a gain needs a pause of more
        // than 5000 ms since the previous call. After a counted call at 0, calls at 4000 and 8000
        // give nothing, and one at 13001 counts.
        lastJyTime = now;
        if (elapsed <= 5000)
            return;
    }
    jyAdd += step;
    // The grade follows the total, while jy keeps the loaded amount so that only jyAdd is saved.
    SetJyGrade(jyAdd + jy);
    qav::core::XInfo info(669);
    info.SetIInfo();
    info.Append(QStringLiteral("+") + QString::number(step));
    // The message is a local object passed by reference, so a receiver has to finish with it
    // before this method returns.
    emit SendCommandMsg(info);
    // The first call has no earlier time to compare with, so it counts at once and only then
    // starts the spacing.
    if (!isJyTimeSet) {
        isJyTimeSet = true;
        lastJyTime = now;
    }
}

void XMainMenuTab::OnTriggered(QAction* action)
{
    auto* xAction = qobject_cast<XAction*>(action);
    // An action that is not an XAction gets type 0 and is passed on like an ordinary command.
    const qav::core::XCommandType type = xAction ? xAction->GetCommandType() : 0;
    if (type == 10025) {
        qav::core::XBaseNetwork* network = qav::service::network::XBaseNetworkService::X_NETWORK;
        const QString phone = qav::X_APPLICATION.users ? qav::X_APPLICATION.users->GetPhone() : QString();
        qav::ui::dialog::XXcbDialog dialog(network ? network->GetRootUrl() : QString(),
                                           qav::X_APPLICATION.mainVersion, qav::X_APPLICATION.minorVersion, phone,
                                           xcb, nullptr);
        // The dialog reports a changed balance while it is still open, and the ribbon takes it
        // over through OnXcbRefresh.
        connect(&dialog, &qav::ui::dialog::XXcbDialog::SendXcbRefresh, this, &XMainMenuTab::OnXcbRefresh);
        qav::ui::custom::XModalHook::Exec(&dialog);
        dialog.disconnect();
    } else if (type == 10026) {
        qav::ui::dialog::XLtbDialog dialog(ltb, nullptr);
        qav::ui::custom::XModalHook::Exec(&dialog);
    } else if (type == 10027) {
        // The dialog gets the same total that SetJyGrade uses, including the gain not yet saved.
        qav::ui::dialog::XJyDialog dialog(jyAdd + jy, jyGradeNames, jyGradeValues, nullptr);
        qav::ui::custom::XModalHook::Exec(&dialog);
    } else {
        emit SendTriggered(action);
    }
}

void XMainMenuTab::OnBtnHelpType(qav::core::XHelpType helpType)
{
    qav::X_APPLICATION.SetHelpType(helpType);
}

void XMainMenuTab::OnXcbRefresh(int value)
{
    RefreshXcbAndLtb(true, value);
}

void XMainMenuTab::OnPluginMainMenuShowLabel(qav::core::XPluginCommandType menu, QString label)
{
    // An unknown command gives -1, which skips the icon; the badge is still tried.
    const int tab = pluginCommandTabs.value(menu.commandType, -1);
    // Groups made for plug-ins have no icon of their own, so ShowLabel cannot mark their tab and
    // it is done here with the entry's second image.
    if (!menu.image2.isNull() && tab >= 0 && !label.isEmpty() && tab != currentIndex())
        setTabIcon(tab, QIcon(QPixmap::fromImage(menu.image2)));
    RemoveLabel(menu.commandType);
    if (!label.isEmpty())
        ShowLabel(menu.commandType, label);
    update();
}

void XMainMenuTab::OnCurentChanged(int index)
{
    // Opening the tab counts as having seen its badge, so the attention icon is removed while the
    // badge itself stays.
    setTabIcon(index, QIcon());
}

} // namespace qav::ui::menutab
