// The ribbon's command catalogue: every button of every fixed tab, in order, as data.
#pragma once
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_help_type.h"
#include <QList>
#include <QString>
#include <QVector>

namespace qav::ui::menutab {

// A condition that decides at start-up whether a tab, group or button is created.
struct XMenuShowRule
{
    int moduleMask = 0;       // any of these module flags must be chosen; 0: no module condition
    bool enterprise = false;  // only for the enterprise client (client type 2)
    bool cloud = false;       // only while the user is signed in at the cloud

    bool Holds(int moduleFlags, int clientType, bool isLoginServer) const
    {
        return (moduleMask == 0 || (moduleFlags & moduleMask) != 0) && (!enterprise || clientType == 2) &&
               (!cloud || isLoginServer);
    }
};

// A caption: the fixed text followed by the language texts of the ids, appended directly.
struct XMenuCaption
{
    QString fixedText;
    QList<int> ids;

    QString Text() const;
};

// Groups whose objects the ribbon addresses after building (view-dependent groups, the dock
// toggles, the account group); the rest are only shown.
enum class XMenuGroupKey {
    Project, ViewManagement, Help,
    ProjectResources, SectionEditing, ModelViewAngles,
    SystemTools, CalculationTools, Docks,
    PolygonElements, DimensionElements, MaterialElements, Edit, ViewAngles,
    Purchase, Sales, Inventory,
    Account,
};

// How a group's InitLayout gets its spacer.
enum class XMenuSpacer { No, Yes, WithoutDesign };

// One button of the catalogue with its tab and group.
struct XMenuCatalogueEntry
{
    int tabTextId;            // the tab's caption and identity
    XMenuShowRule tabRule;
    XMenuGroupKey group;
    XMenuCaption groupCaption;
    XMenuShowRule groupRule;
    QString groupIcon;        // empty: the group has no attention icon
    XMenuSpacer spacer;
    qav::core::XCommandType commandType;
    XMenuCaption caption;
    QString icon;
    qav::core::XHelpType helpType;
    int size;                 // 0 big, 1 small
    int needType;             // -1 none, 0 checkable (sends "isChecked"), 2 sends "curEntityId"
    int checkedSetting;       // for need type 0: the setting holding the initial state; 0: unchecked
    bool isPrivilege;         // created enabled only for a user privileged for the command
    XMenuShowRule rule;
    bool isAfterPlugins;      // the tab comes after the plug-ins' tabs
};

// The catalogue in creation order, which is the order on screen.
const QVector<XMenuCatalogueEntry>& GetMenuCatalogue();

} // namespace qav::ui::menutab
