// The navigation dock: project, material and cost-application trees of the enterprise.
#include "ui/dockwidget/x_tree_dockwidget.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/other/x_acie_process_status.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/customer/x_project_repository.h"
#include "api_cpp/repository/jxc/x_apply_cost_repository.h"
#include "api_cpp/repository/material/x_material_type_repository.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/x_statement_error_scope.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dockwidget/x_dock_main_widget.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QComboBox>
#include <QDate>
#include <QDrag>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace qav::ui::dockwidget {

using qav::ui::custom::XTreeWidgetItem;

namespace {
// Both flags are single bits tested with & against the application's moduleFlags, so they combine
// freely: 0x11 offers all three trees in the selector, 0x10 offers the material and
// cost-application trees, and 0 leaves the material tree alone.
constexpr int DESIGN_MODULE = 0x1;
constexpr int JXC_MODULE = 0x10;
const QString YEAR_ICON = QStringLiteral(":/nav/year.png");
const QString FOLDER_ICON = QStringLiteral(":/resourceManager/Folder.png");
const QString BATCH_ICON = QStringLiteral(":/resourceManager/NewBatch.png");
const QString CONFIG_ICON = QStringLiteral(":/img/ProjectConfig.png");
const QString PROJECT_ICON = QStringLiteral(":/resourceManager/NewProject.png");
const QString ENGINEERING_ICON = QStringLiteral(":/resourceManager/NewEngineering.png");

// One item under a project, job or batch that the builders make from a row of this table.
struct FixedItem
{
    // Handed to NewItem as the item type. ItemClicked, ItemDoubleClicked and ItemPressed branch on
    // that type, so a row with a number they handle takes on that behaviour.
    int type;
    // Appended to the owner's id to form the item id. Rows used under the same project need
    // different suffixes, or their items would share one id.
    const char* idSuffix;
    qav::core::XLanguageContentType title;
    const char* icon;
    qav::core::XHelpType helpType;
};

// The statistics folder's first child and the configuration folder's children, in their order.
const FixedItem COST_ANALYSIS{1016, "_ProjectCostAnalysis", 896, ":/resourceManager/NewBatch.png", 30};
const FixedItem SETTLEMENT{1017, "_ProjectSettlement", 908, ":/resourceManager/NewBatch.png", 31};
// InitProjectTree walks this array from first to last, so the row order is the order on screen,
// and a new row needs no other change to appear under each project.
const FixedItem CONFIG_ITEMS[] = {
    {1006, "_ProjectMaterial", 104, ":/img/ProjectConfig.png", 32},
    {1014, "_ProjectCurrencyParam", 786, ":/img/ProjectConfig.png", 33},
    {1015, "_ProjectCost", 895, ":/img/ProjectConfig.png", 34},
    {1018, "_ProjectUnitPrice", 867, ":/img/ProjectConfig.png", 35},
};
} // namespace

// Builds the search box, selector, buttons and tree from top to bottom, then fills the first tree.
// The fill comes last because the Init methods use treeWidget, pendingReloads and
// enterpriseService.
XTreeDockwidget::XTreeDockwidget(QWidget* parent) : XBaseDockwidget(parent)
{
    // Set before the first build at the end of the constructor, since that build may go through
    // Reload, which calls the service.
    enterpriseService = &qav::service::customer::XEnterpriseService::GetService();
    setWindowTitle(qav::core::XLanguage::Tr(8));
    const int modules = qav::X_APPLICATION.moduleFlags;

    layout = new QVBoxLayout(mainWidget);
    searchEdit = new qav::ui::custom::XLineEdit(mainWidget, QVariant(QString()), QStringLiteral("search"), QVariant(),
                                                QVariant(50), false);
    searchEdit->setMaxLength(50);
    searchEdit->setPlaceholderText(qav::core::XLanguage::Tr(11) + QStringLiteral("..."));
    connect(searchEdit, &QLineEdit::textChanged, this, &XTreeDockwidget::SearchEdited);
    layout->addWidget(searchEdit);

    buttonLayout = new QHBoxLayout();
    treeSelector = new QComboBox(mainWidget);
    if (modules & DESIGN_MODULE)
        treeSelector->addItem(qav::core::XLanguage::Tr(3), 0);
    treeSelector->addItem(qav::core::XLanguage::Tr(104), 1);
    if (modules & JXC_MODULE)
        treeSelector->addItem(qav::core::XLanguage::Tr(1084), 2);
    // The entry is found by its data, not its position, because the entries before it are
    // optional: the material tree has index 1 with the design module and index 0 without it. The
    // signal is connected after this line, as addItem and setCurrentIndex would otherwise call
    // OnTreeTypeChanged while treeWidget is still null.
    treeSelector->setCurrentIndex(treeSelector->findData((modules & DESIGN_MODULE) ? 0 : 1));
    connect(treeSelector, qOverload<int>(&QComboBox::currentIndexChanged), this, &XTreeDockwidget::OnTreeTypeChanged);
    buttonLayout->addWidget(treeSelector);
    spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    buttonLayout->addItem(spacer);
    // Each call adds its button to the end of buttonLayout, so the order of the calls below is the
    // order from left to right after the spacer.
    auto makeButton = [this](const QString& icon, const QString& tip) {
        auto* button = new QToolButton(mainWidget);
        button->setIcon(QIcon(icon));
        button->setToolTip(tip);
        buttonLayout->addWidget(button);
        return button;
    };
    openAllButton = makeButton(QStringLiteral(":/resourceManager/Open.png"), qav::core::XLanguage::Tr({1167, 991}));
    foldAllButton = makeButton(QStringLiteral(":/resourceManager/Fold.png"), qav::core::XLanguage::Tr({1167, 1190}));
    refreshButton = makeButton(QStringLiteral(":/menubar/viewRefresh256_256.png"), qav::core::XLanguage::Tr(666));
    connect(openAllButton, &QToolButton::clicked, this, &XTreeDockwidget::AllItemOpen);
    connect(foldAllButton, &QToolButton::clicked, this, &XTreeDockwidget::AllItemFold);
    connect(refreshButton, &QToolButton::clicked, this, &XTreeDockwidget::OnRefresh);
    layout->addLayout(buttonLayout);

    treeWidget = new qav::ui::custom::XTreeWidget(mainWidget);
    // The remembered ids have to be in place before the first build, whose FinishBuild calls
    // RefreshExpanded.
    treeWidget->SetTreeItemExpandedIdList(qav::X_APPLICATION.treeExpandedIdList);
    treeWidget->setHeaderHidden(true);
    // Without this policy Qt does not emit customContextMenuRequested, and TreeRightMenu would not
    // run.
    treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    treeWidget->installEventFilter(this);
    connect(treeWidget, &QTreeWidget::itemClicked, this, &XTreeDockwidget::ItemClicked);
    connect(treeWidget, &QTreeWidget::itemPressed, this, &XTreeDockwidget::ItemPressed);
    connect(treeWidget, &QTreeWidget::customContextMenuRequested, this, &XTreeDockwidget::TreeRightMenu);
    connect(treeWidget, &QTreeWidget::itemDoubleClicked, this, &XTreeDockwidget::ItemDoubleClicked);
    // With a direct connection OnShortcutKey runs inside the emit, so the action pointer is used
    // before the sender continues and may dispose of it.
    connect(treeWidget, &qav::ui::custom::XTreeWidget::SendDelEntity, this, &XTreeDockwidget::OnShortcutKey,
            Qt::DirectConnection);
    layout->addWidget(treeWidget);

    // The setting affects visibility alone. A hidden dock still builds its tree below and is
    // filled when it is shown later.
    if (!uiConfigService->GetBoolVal(13))
        hide();
    if (modules & DESIGN_MODULE) {
        // The project tree reads the store only when its type is queued here, so the first build
        // needs this entry. The material tree in the other branch needs none, because it also
        // reads when its type list is empty.
        pendingReloads.append(0);
        InitProjectTree();
    } else {
        InitMaterialTree();
    }
}

XTreeDockwidget::~XTreeDockwidget() = default;

// Returns the id of the entity, which can differ from the id of the item: for the folder item
// "<project id>_Engineering" the result is the plain project id. Year groups and other items made
// without an entity give the null marker.
QString XTreeDockwidget::GetCurrentEntityId() const
{
    auto* item = dynamic_cast<XTreeWidgetItem*>(treeWidget->currentItem());
    if (!item || !item->GetEntity())
        return qav::core::NULL_STRING;
    return item->GetEntity()->GetId();
}

QList<QString> XTreeDockwidget::GetTreeItemExpandedIdList() const
{
    return treeWidget->GetTreeItemExpandedIdList();
}

// All three Init methods make their items here. The result is already attached to its parent, or
// waits in pendingTopLevelItems until FinishBuild, and is registered with treeWidget in both
// cases.
XTreeWidgetItem* XTreeDockwidget::NewItem(XTreeWidgetItem* parent, const QString& id, int type, const QString& title,
                                          qav::core::XBaseEntity* entity, const QString& icon,
                                          qav::core::XHelpType helpType)
{
    // The item holds a clone and not the enterprise's own record. Several items made from one
    // project therefore hold separate objects, and PropertyChanged edits the object of the one
    // item it finds.
    qav::core::XBaseEntity* copy = entity ? entity->Clone() : nullptr;
    // One icon object per picture, shared by all items: a tree of many thousand items otherwise
    // makes as many icon engines.
    static QHash<QString, QIcon> icons;
    // An empty path is cached like the others, with a null QIcon as its value. The reference taken
    // from the hash below stays good because nothing is inserted before this call has used it.
    auto found = icons.find(icon);
    if (found == icons.end())
        found = icons.insert(icon, icon.isEmpty() ? QIcon() : QIcon(icon));
    const QIcon& itemIcon = found.value();
    // Top-level items are made outside the tree and added, with all their children, in one step by
    // FinishBuild: an item made inside the tree tells the tree's model and view about each new row.
    XTreeWidgetItem* item = nullptr;
    if (parent) {
        item = new XTreeWidgetItem(id, parent, type, title, copy, itemIcon);
    } else {
        // The cast picks the constructor that takes a tree, since a bare nullptr would not tell it
        // apart from the one that takes a parent item.
        item = new XTreeWidgetItem(id, static_cast<QTreeWidget*>(nullptr), type, title, copy, itemIcon);
        pendingTopLevelItems.append(item);
    }
    item->SetHelpType(helpType);
    treeWidget->append(item);
    return item;
}

// The caller names the lists by key and passes the repository whose failure counts for its tree.
// The Init methods call this before they walk the lists, so the items are made from the fresh
// data.
void XTreeDockwidget::Reload(const QList<QString>& keys, qav::core::XObjectRepository& repository)
{
    if (!qav::X_APPLICATION.enterprise)
        return;
    // A failed read leaves the enterprise's list as it was, so the tree shows what it showed
    // before; the failure of the tree's main list is reported to the user.
    qav::core::XInfo info;
    // Declared outside the block because the error scope ends with the block, while the log entry
    // and the signal come after it. The scope is opened before the query so that it covers the
    // whole read.
    bool failed = false;
    {
        qav::core::XStatementErrorScope scope(repository, info);
        enterpriseService->QueryParam({qav::X_APPLICATION.enterprise}, qav::core::XBeanTool::InitLoadMap(keys));
        failed = scope.GetIsFailed();
    }
    if (failed) {
        X_LOG_INFO << "导航读取企业数据失败：" << info.GetInfo();
        emit SendCommandMsg(info);
    }
}

// Each Init method starts here, so that items of the previous tree are gone before NewItem
// registers new ones.
void XTreeDockwidget::ClearTree()
{
    treeWidget->Clear();
    qDeleteAll(pendingTopLevelItems); // left by a build that did not finish; no longer listed by the tree
    pendingTopLevelItems.clear();
}

// Each Init method has to end here on every path, including its early returns. Until then the new
// top-level items are in no tree and nothing of the build is visible.
void XTreeDockwidget::FinishBuild()
{
    // From here the tree owns these items, so the list is emptied without deleting them. If they
    // stayed listed, the next ClearTree would delete them a second time.
    treeWidget->addTopLevelItems(pendingTopLevelItems);
    pendingTopLevelItems.clear();
    pendingReloads.clear();
    // Runs after the items were added, because a QTreeWidgetItem can be expanded only while it
    // belongs to a tree.
    treeWidget->RefreshExpanded();
    emit OnPropertyRefreshAllEntity(treeWidget->GetEntityList());
}

// Each project gets four folders: jobs, batches, statistics and configuration. Their ids are the
// project id plus a fixed suffix, so they stay the same from one build to the next and the
// remembered expansion can match them.
void XTreeDockwidget::InitProjectTree()
{
    ClearTree();
    auto* enterprise = qav::X_APPLICATION.enterprise;
    // Choosing this tree in the selector queues nothing, so it is rebuilt from the lists in
    // memory. A read happens after RefreshTree or in the constructor, which queue type 0.
    if (pendingReloads.contains(0))
        Reload({QStringLiteral("p"), QStringLiteral("e"), QStringLiteral("edw"), QStringLiteral("emp"),
                QStringLiteral("b"), QStringLiteral("pd"), QStringLiteral("mp")},
               qav::repository::customer::XProjectRepository::GetRepository());
    // With no enterprise or no project the tree holds a single item of type 1021, which
    // ItemDoubleClicked turns into a shortcut action instead of opening a view.
    if (!enterprise || enterprise->GetProjectList().isEmpty()) {
        NewItem(nullptr, QStringLiteral("defItemCreateProject"), 1021, qav::core::XLanguage::Tr(10373), nullptr,
                QString(), 1);
        FinishBuild();
        return;
    }
    using qav::core::XLanguage;
    const QString currentYear = QDate::currentDate().toString(QStringLiteral("yyyy"));
    const auto& semiTypes = enterprise->GetSemiFinishedTypeList();
    // Finds the group of a year already met. Projects of last year, this year and last year again
    // give one group holding two projects, followed by one top-level project.
    QHash<QString, XTreeWidgetItem*> yearGroups;
    for (auto* project : enterprise->GetProjectList()) {
        const QString year = project->GetDatetime().toString(QStringLiteral("yyyy"));
        XTreeWidgetItem* parent = nullptr;
        // Projects of the current year keep a null parent and become top-level items. The others
        // go under a group that is made when the first project of its year turns up.
        if (year != currentYear) {
            parent = yearGroups.value(year);
            if (!parent) {
                // The id is built from the enterprise id and the year, not newly generated, so an
                // expanded year can be recognised after a rebuild.
                parent = NewItem(nullptr, enterprise->GetId() + year, 1002, year, nullptr, YEAR_ICON, 1);
                yearGroups.insert(year, parent);
            }
        }
        const QString pid = project->GetId();
        auto* projectItem = NewItem(parent, pid, 1001, project->GetName(), project, PROJECT_ICON, 11);

        auto* engineeringFolder =
            NewItem(projectItem, pid + QStringLiteral("_Engineering"), 1003, XLanguage::Tr(5), project, FOLDER_ICON, 12);
        for (auto* job : project->GetEngineeringList()) {
            auto* jobItem = NewItem(engineeringFolder, job->GetId(), 1001, job->GetName(), job, ENGINEERING_ICON, 12);
            // This item and the next carry the same id as the job item and differ from it by type.
            // ItemClicked refreshes the property dock for type 1001, so a click on these two does
            // not.
            NewItem(jobItem, job->GetId(), 1008, XLanguage::Tr(90), job,
                    QStringLiteral(":/resourceManager/DoorWindowTable.png"), 38);
            NewItem(jobItem, job->GetId(), 1009, XLanguage::Tr(263), job,
                    QStringLiteral(":/resourceManager/WindowTypeDraw.png"), 38);
            // The plan item exists only when the job has plans at the time of the build, so a
            // first plan shows up with the next rebuild. Batches follow the same rule below.
            if (!job->GetMpList().isEmpty())
                NewItem(jobItem, job->GetId() + QStringLiteral("_MaterialPlanEngineering"), 1012, XLanguage::Tr(604),
                        job, BATCH_ICON, 29);
            for (auto* doorWindow : job->GetDoorWindowList())
                NewItem(jobItem, doorWindow->GetId(), 1001, doorWindow->GetName(), doorWindow,
                        QStringLiteral(":/resourceManager/NewDoorWindow.png"), 13);
        }

        auto* batchFolder =
            NewItem(projectItem, pid + QStringLiteral("_ProcessDraw"), 1004, XLanguage::Tr(287), project, FOLDER_ICON, 14);
        for (auto* batch : project->GetBatchList()) {
            auto* batchItem = NewItem(batchFolder, batch->GetId(), 1001, batch->GetName(), batch, BATCH_ICON, 14);
            if (!batch->GetMaterialPlanList().isEmpty())
                NewItem(batchItem, batch->GetId() + QStringLiteral("_MaterialPlanBatch"), 1013, XLanguage::Tr(604),
                        batch, BATCH_ICON, 29);
            for (auto* draw : batch->GetProcessDrawList())
                NewItem(batchItem, draw->GetId(), 1001, draw->GetName(), draw,
                        QStringLiteral(":/resourceManager/NewProcessDraw.png"), 15);
        }

        auto* statistics =
            NewItem(projectItem, pid + QStringLiteral("_MaterialPlan"), 1007, XLanguage::Tr(438), project, FOLDER_ICON, 29);
        NewItem(statistics, pid + QLatin1String(COST_ANALYSIS.idSuffix), COST_ANALYSIS.type,
                XLanguage::Tr(COST_ANALYSIS.title), project, QLatin1String(COST_ANALYSIS.icon), COST_ANALYSIS.helpType);
        // Without semi-finished types the folder is left out. Otherwise it repeats the jobs, each
        // with all types below it: 3 jobs and 4 types make 3 job items and 12 type items.
        if (!semiTypes.isEmpty()) {
            auto* semiFolder = NewItem(statistics, pid + QStringLiteral("_SemiFinished"), 1010, XLanguage::Tr(791),
                                       project, BATCH_ICON, 1);
            for (auto* job : project->GetEngineeringList()) {
                auto* jobSemi = NewItem(semiFolder, job->GetId() + QStringLiteral("_EngineeringSemiFinished"), 1019,
                                        job->GetName(), job, BATCH_ICON, 23);
                for (auto* semiType : semiTypes) {
                    auto* typeItem = NewItem(jobSemi, job->GetId() + QStringLiteral("_SemiFinishedType"), 1020,
                                             semiType->GetName(), job, BATCH_ICON, 23);
                    // All type items of one job share an id and the job entity, so this parameter
                    // is what tells them apart. ItemDoubleClicked passes it on with the job's id
                    // when it opens the view.
                    typeItem->AppendParam(QStringLiteral("type_id"), semiType->GetId());
                }
            }
        }
        // Made after the semi-finished folder, so that it stays the last child of the statistics
        // folder whether or not that folder exists.
        NewItem(statistics, pid + QLatin1String(SETTLEMENT.idSuffix), SETTLEMENT.type, XLanguage::Tr(SETTLEMENT.title),
                project, QLatin1String(SETTLEMENT.icon), SETTLEMENT.helpType);

        auto* config =
            NewItem(projectItem, pid + QStringLiteral("_ProjectConfig"), 1010, XLanguage::Tr(354), project, FOLDER_ICON, 1);
        for (const FixedItem& fixed : CONFIG_ITEMS)
            NewItem(config, pid + QLatin1String(fixed.idSuffix), fixed.type, XLanguage::Tr(fixed.title), project,
                    QLatin1String(fixed.icon), fixed.helpType);
    }
    FinishBuild();
}

// Builds three levels: four fixed groups, the material types, and the materials. The groups are
// made before the enterprise is checked, so they appear even when there is no data.
void XTreeDockwidget::InitMaterialTree()
{
    ClearTree();
    auto* enterprise = qav::X_APPLICATION.enterprise;
    XTreeWidgetItem* groups[4];
    const qav::core::XLanguageContentType groupTitles[4] = {121, 122, 1161, 1162};
    // The position in this array is the kind that a material type reports, so the order of
    // groupTitles must follow the kinds 0 to 3.
    for (int i = 0; i < 4; ++i)
        groups[i] = NewItem(nullptr, qav::core::XBaseEntity::GetNewId(), 1022,
                            qav::core::XLanguage::Tr(groupTitles[i]), nullptr, YEAR_ICON, 1);
    // An empty type list also causes a read, which fills the tree the first time it is chosen in
    // the selector without a refresh. An enterprise that really has no types is read again on each
    // build.
    if (enterprise && (pendingReloads.contains(1) || enterprise->GetMaterialTypeList().isEmpty()))
        Reload({QStringLiteral("mt"), QStringLiteral("mtp"), QStringLiteral("mts"), QStringLiteral("mtsp"),
                QStringLiteral("m"), QStringLiteral("mpv"), QStringLiteral("ms"), QStringLiteral("msp"),
                QStringLiteral("meu"), QStringLiteral("mb")},
               qav::repository::material::XMaterialTypeRepository::GetRepository());
    if (!enterprise) {
        FinishBuild();
        return;
    }
    // The materials by type id, in the enterprise's order, so that each type finds its own at once.
    // Types and materials deleted in their lists (saved or not) are not offered.
    QHash<QString, QList<qav::entity::material::XMaterialEntity*>> materialsByType;
    for (auto* material : enterprise->GetMaterialList()) {
        if (!material->GetIsDelEntityState())
            materialsByType[material->GetTypeId()].append(material);
    }
    for (auto* type : enterprise->GetMaterialTypeList()) {
        if (type->GetIsDelEntityState())
            continue;
        const int kind = type->GetType();
        // The kind indexes groups[4], so anything outside 0 to 3 has to be stopped before the
        // lookup. A type of kind 4 is logged and left out, and its materials with it.
        if (kind < 0 || kind > 3) {
            X_LOG_INFO << "物品类型的种类不在线材、板材、计数、液体之中，导航不显示：" << type->GetId() << kind;
            continue;
        }
        auto* typeItem = NewItem(groups[kind], type->GetId(), 1023, type->GetName(), type, YEAR_ICON, 22);
        // A type without materials yields an empty list and stays a leaf. Materials whose type was
        // skipped or is not in the list are never looked up, so they do not appear.
        for (auto* material : materialsByType.value(type->GetId()))
            NewItem(typeItem, material->GetId(), 1024, material->GetName(), material, YEAR_ICON, 20);
    }
    FinishBuild();
}

// Everything hangs under one root item, including the year groups, which are top-level in the
// project tree. As with the material types, an empty list is read even when no reload is queued.
void XTreeDockwidget::InitJxcTree()
{
    ClearTree();
    auto* enterprise = qav::X_APPLICATION.enterprise;
    auto* root = NewItem(nullptr, qav::core::XBaseEntity::GetNewId(), 1025, qav::core::XLanguage::Tr(1066), nullptr,
                         YEAR_ICON, 1);
    if (enterprise && (pendingReloads.contains(2) || enterprise->GetApplyCostList().isEmpty()))
        Reload({QStringLiteral("ac"), QStringLiteral("aci")}, qav::repository::jxc::XApplyCostRepository::GetRepository());
    if (!enterprise) {
        FinishBuild();
        return;
    }
    // Used for the titles of the application items. Unlike the material tree, it keeps materials
    // marked as deleted, so an application that refers to one still shows its name.
    QHash<QString, qav::entity::material::XMaterialEntity*> materials;
    for (auto* material : enterprise->GetMaterialList())
        materials.insert(material->GetId(), material);
    const QString currentYear = QDate::currentDate().toString(QStringLiteral("yyyy"));
    QHash<QString, XTreeWidgetItem*> yearGroups;
    for (auto* apply : enterprise->GetApplyCostList()) {
        // Applications that do not have this status are skipped before their year is looked at, so
        // they do not leave an empty year group behind.
        if (!apply->GetProcessStatusToEnum(16))
            continue;
        const QString year = apply->GetSubmitTime().toString(QStringLiteral("yyyy"));
        XTreeWidgetItem* parent = root;
        if (year != currentYear) {
            parent = yearGroups.value(year);
            if (!parent) {
                parent = NewItem(root, enterprise->GetId() + year, 1002, year, nullptr, YEAR_ICON, 1);
                yearGroups.insert(year, parent);
            }
        }
        auto* applyItem = NewItem(parent, apply->GetId(), 1001, apply->GetNumber() + QStringLiteral("-") + apply->GetName(),
                                  apply, PROJECT_ICON, 135);
        for (auto* applyItemEntity : apply->GetItemList()) {
            auto* material = materials.value(applyItemEntity->GetMaterialId());
            // The material list is used as it stands, since the reload above does not ask for it.
            // When the id is not found the remark takes the place of the name: number 12 with the
            // remark "spare" becomes "12-spare".
            const QString tail = material ? material->GetName() : applyItemEntity->GetRemark();
            NewItem(applyItem, applyItemEntity->GetId(), 1001, applyItemEntity->GetNumber() + QStringLiteral("-") + tail,
                    applyItemEntity, ENGINEERING_ICON, 135);
        }
    }
    FinishBuild();
}

// Switches the dock to the given tree and builds it with a fresh read from the store.
void XTreeDockwidget::RefreshTree(qav::core::XTreeRefreshType refreshType)
{
    // Queued before the selector moves, because a change of index runs OnTreeTypeChanged at once,
    // and that build already looks for the entry.
    pendingReloads.append(refreshType);
    const int index = treeSelector->findData(int(refreshType));
    treeSelector->setCurrentIndex(index);
    // The selector emits nothing when it already stands on this entry, as in a plain refresh of
    // the visible tree, so the build cannot be left to its signal.
    switch (int(refreshType)) {
    case 0:
        InitProjectTree();
        break;
    case 1:
        InitMaterialTree();
        break;
    case 2:
        InitJxcTree();
        break;
    default:
        X_LOG_INFO << "未处理的导航刷新类型：" << int(refreshType);
        break;
    }
}

// The index is ignored in favour of the entry's data, since the same tree can sit at different
// positions depending on the modules.
void XTreeDockwidget::OnTreeTypeChanged(int)
{
    const QVariant data = treeSelector->currentData();
    // With no current entry, at index -1, the data is invalid. Converted to int it would be 0 and
    // would build the project tree.
    if (!data.isValid())
        return;
    switch (data.toInt()) {
    case 0:
        InitProjectTree();
        break;
    case 1:
        InitMaterialTree();
        break;
    case 2:
        InitJxcTree();
        break;
    default:
        break;
    }
}

void XTreeDockwidget::Refresh()
{
    const QVariant data = treeSelector->currentData();
    // Without a current entry the type becomes -1, which matches no tree, so RefreshTree logs it
    // and builds nothing.
    RefreshTree(data.isValid() ? qav::core::XTreeRefreshType(data.toInt()) : qav::core::XTreeRefreshType(-1));
}

void XTreeDockwidget::OnRefresh(bool)
{
    Refresh();
}

void XTreeDockwidget::AllItemOpen(bool)
{
    treeWidget->expandAll();
}

void XTreeDockwidget::AllItemFold(bool)
{
    treeWidget->collapseAll();
}

void XTreeDockwidget::SearchEdited(const QString& text)
{
    treeWidget->ScreenItem(text);
}

// Type 1001 marks the items that stand for a record itself. Folders carry an entity too, but have
// other types, so a click on them leaves the property dock as it is.
void XTreeDockwidget::ItemClicked(QTreeWidgetItem* item, int)
{
    auto* treeItem = dynamic_cast<XTreeWidgetItem*>(item);
    if (treeItem && treeItem->GetItemType() == 1001 && treeItem->GetEntity())
        emit SendPropertyRefreshEntity(treeItem->GetEntity());
}

// An item takes one of three paths: the "create project" item sends a shortcut action, an item
// with a view command opens its view, and the rest toggle their expansion.
void XTreeDockwidget::ItemDoubleClicked(QTreeWidgetItem* item, int)
{
    auto* treeItem = dynamic_cast<XTreeWidgetItem*>(item);
    if (!treeItem) {
        X_LOG_INFO << "在导航双击时，所点击的项不是自定义类型。";
        return;
    }
    if (treeItem->GetItemType() == 1021) {
        // The action lives on the stack, here and below, so receivers must finish with it during
        // the emit and must not keep the pointer or take it through a queued connection.
        qav::ui::custom::XAction action(QString(), 4, 1, this);
        emit SendShortcutKey(&action);
        return;
    }
    const int command = treeItem->GetViewCommandType();
    if (command != 0) {
        // The view is opened for the entity's id, so an item type that has a view command must be
        // created with an entity.
        qav::ui::custom::XAction action(2, command, 1, QStringLiteral("curEntityId"), treeItem->GetEntity()->GetId());
        if (!treeItem->GetParamMap().isEmpty())
            action.AppendParamMap(treeItem->GetParamMap());
        emit SendOpenView(&action);
        return;
    }
    treeItem->setExpanded(!treeItem->isExpanded());
}

// Starts a drag whose text is a small JSON object with the ids a drop target needs. Types that add
// no key leave the object empty, and the press then starts no drag.
void XTreeDockwidget::ItemPressed(QTreeWidgetItem* item, int)
{
    auto* treeItem = dynamic_cast<XTreeWidgetItem*>(item);
    if (!treeItem)
        return;
    QJsonObject json;
    switch (treeItem->GetItemType()) {
    case 1001:
        // Projects, jobs, batches and others share type 1001, so the class of the entity decides.
        // Of these only the lines of a cost application can be dragged.
        if (dynamic_cast<qav::entity::jxc::XApplyCostItemEntity*>(treeItem->GetEntity()))
            json.insert(QStringLiteral("applyCostItemId"), treeItem->GetId());
        break;
    case 1023:
        json.insert(QStringLiteral("materialTypeId"), treeItem->GetId());
        break;
    case 1024: {
        auto* enterprise = qav::X_APPLICATION.enterprise;
        if (!enterprise)
            break;
        // The ids come from the record in the enterprise's list and not from the item's clone, so
        // the type id is the current one. If no record is found, nothing is inserted and no drag
        // starts.
        if (auto* material = qav::ui::view::FindLiveRecord(enterprise->GetMaterialList(), treeItem->GetId())) {
            json.insert(QStringLiteral("materialId"), material->GetId());
            json.insert(QStringLiteral("materialTypeId"), material->GetTypeId());
        }
        break;
    }
    default:
        break;
    }
    if (json.isEmpty())
        return;
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData();
    mime->setText(qav::core::XJsonTool::JsonObjectToString(json));
    // The drag takes ownership of the mime data, so releasing the drag at the end releases both.
    drag->setMimeData(mime);
    qav::ui::custom::XModalHook::ExecDrag(drag, Qt::MoveAction, Qt::MoveAction);
    drag->deleteLater();
}

// Shows the item's own menu, or an empty one for a blank spot or an item without a menu. The
// refresh action is added in either case, so there is at least one entry.
void XTreeDockwidget::TreeRightMenu(const QPoint& pos)
{
    QWidget* mainWindow = parentWidget();
    auto* treeItem = dynamic_cast<XTreeWidgetItem*>(treeWidget->itemAt(pos));
    QMenu* menu = treeItem ? treeItem->GetMenu(mainWindow) : nullptr;
    if (!menu)
        menu = new QMenu(mainWindow);
    // The menu is the parent of this action, so it goes away when the menu is deleted below.
    menu->addAction(new qav::ui::custom::XAction(qav::core::XLanguage::Tr(666), 2, 10038, menu));
    connect(menu, &QMenu::triggered, this, [this](QAction* action) { emit SendOpenView(action); });
    // The position is relative to the viewport, which itemAt expects as well, so the viewport and
    // not the tree widget maps it to the screen.
    qav::ui::custom::XModalHook::ExecMenu(menu, treeWidget->viewport()->mapToGlobal(pos));
    // This also deletes a menu that came from GetMenu, so GetMenu has to return a menu the caller
    // may own, not one the item keeps.
    delete menu;
}

void XTreeDockwidget::OnShortcutKey(QAction* pAction)
{
    emit SendShortcutKey(pAction);
}

// The three lists run in parallel and must have the same length. Each entry is checked, set and
// saved by itself, and the first refusal ends the loop: if the second of three fails, the first
// stays saved and the third is not tried.
bool XTreeDockwidget::PropertyChanged(const QVector<QString>& entityIds, const QVector<QString>& propertyNames,
                                      const QVector<QVariant>& values, qav::core::XInfo& info)
{
    auto* users = qav::X_APPLICATION.users;
    for (int i = 0; i < entityIds.size(); ++i) {
        // Ids that are not in the tree now shown are passed over without an error, so the result
        // can be true although nothing was changed.
        XTreeWidgetItem* item = treeWidget->GetEntityItem(entityIds.at(i));
        if (!item)
            continue;
        qav::core::XBaseEntity* entity = item->GetEntity();
        const QList<qav::core::XPT_TYPE>& privileges = entity->GetEditPrivilegesTypeList();
        // An empty list means the entity needs no privilege. Otherwise one matching privilege is
        // enough, and without a current user none matches, so the edit is refused.
        if (!privileges.isEmpty()) {
            bool allowed = false;
            for (qav::core::XPT_TYPE type : privileges)
                allowed = allowed || (users && users->GetIsPrivilegesByPrivileges(type));
            if (!allowed) {
                info.Append(507);
                return false;
            }
        }
        const QByteArray name = propertyNames.at(i).toUtf8();
        // Read before the new value is set, as it is the only way back if the save fails.
        const QVariant previous = entity->property(name.constData());
        entity->setProperty(name.constData(), values.at(i));
        if (!entity->Save(info)) {
            // The copy must not keep a value the store refused, or the next save would write it too.
            entity->setProperty(name.constData(), previous);
            return false;
        }
        // The title was copied as text when the item was made, so a new name has to be written to
        // it here. Other properties leave the title alone.
        if (propertyNames.at(i) == QLatin1String("name"))
            item->setText(0, values.at(i).toString());
    }
    return true;
}

// Selects the item first and then sends its entity to the property dock. An id that has no item in
// the current tree sends nothing.
void XTreeDockwidget::PropertySelectedEntity(const QString& entityId)
{
    treeWidget->Selected(entityId);
    if (XTreeWidgetItem* item = treeWidget->GetEntityItem(entityId))
        emit SendPropertyRefreshEntity(item->GetEntity());
}

// Offers the tree's entities again whenever the mouse enters the tree, so listeners get this
// tree's list even if they received another one since the last build.
bool XTreeDockwidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == treeWidget && event->type() == QEvent::Enter) {
        emit OnPropertyRefreshAllEntity(treeWidget->GetEntityList());
        // Returning true ends the handling of the Enter event here, so the tree widget does not
        // receive it. Other events go on to the base class.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qav::ui::dockwidget
