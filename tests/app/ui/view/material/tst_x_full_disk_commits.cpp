// Saves of one transaction on a full disk: the statements fit in SQLite's page cache, the commit
// finds no room. Each save says "磁盘已满" in words, a view keeps its edits unsaved, nothing is
// stored; once space is freed, the same save stores.
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_role_privileges_service.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/basics/x_users_role_service.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/material/x_material_brand_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "core/x_project_deletion.h"
#include "ui/view/material/x_material_brand_view.h"
#include "ui/view/produce/x_cost_view_pattern.h"
#include "x_application.h"
#include "x_door_window_view_probe.h"
#include "x_full_disk.h"
#include "x_test_database.h"
#include "x_test_seed.h"
#include <QtTest>
#include <functional>
#include <memory>

using namespace qav::core;
using qav::test::Add;
using qav::test::XViewHost;

namespace {

// The kinds of record whose save is tried on the full disk.
enum XRecordKind { XRK_BRANDS, XRK_JXC_ORDER, XRK_PROJECT_MATERIALS, XRK_PROJECT_DELETION, XRK_ROLE_DELETION };

const QStringList CLASSES{
    "XMaterialBrandEntity", "XMaterialEntity", "XMaterialTypeEntity", "XUsersLogEntity", "XJxcOrderEntity",
    "XJxcOrderItemEntity", "XExamineEntity", "XProjectEntity", "XEngineeringEntity", "XDoorWindowEntity",
    "XDoorWindowParamValueEntity", "XDoorWindowProposeParamValueEntity", "XDoorWindowImgEntity",
    "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity", "XWindowTypeDrawEntity", "XMaterialPlanEntity",
    "XBatchEntity", "XProcessDrawEntity", "XProcessDrawImgEntity", "XProcessDrawParamValueEntity", "XOptimizeEntity",
    "XProjectMaterialEntity", "XProjectParamEntity", "XProjectCostEntity", "XProjectUnitPriceEntity",
    "XRoleEntity", "XRolePrivilegesEntity", "XPrivilegesParamEntity", "XUsersRoleEntity"};

// What a save left: its words (the view's messages, or the XInfo of a save without a view), and
// whether it reported success.
struct XOutcome
{
    QString said;
    bool saved = false;
    bool shownUnsaved = true; // the view marked changed ("*") afterwards; true where there is no view
};

} // namespace

class TstFullDiskCommits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        if (!disk_.Mount(QStringLiteral("8m"), &why))
            QSKIP(qPrintable(why));
        db_.SetSqliteFolder(disk_.GetPath());
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("full_disk_commits"), CLASSES, &why), qPrintable(why));
        enterprise_ = std::make_unique<qav::entity::customer::XEnterpriseEntity>(QStringLiteral("u1"),
                                                                                 QStringLiteral("门窗厂"));
        qav::X_APPLICATION.enterprise = enterprise_.get();
    }
    void cleanupTestCase()
    {
        view_.reset();
        host_.reset();
        owned_.clear();
        qav::X_APPLICATION.enterprise = nullptr;
        enterprise_.reset();
        db_.Close();
    }

    void refusedCommitIsSaidAndStoresNothing_data();
    void refusedCommitIsSaidAndStoresNothing();

private:
    // Seeds what the save of `kind` needs and returns the save, to be run on the full disk and again
    // once space is freed.
    std::function<XOutcome()> Prepare(XRecordKind kind);
    std::function<XOutcome()> BrandsRenamedInTheirView();
    std::function<XOutcome()> JxcOrderWithItsLines();
    std::function<XOutcome()> ProjectMaterialsOfAProjectView();
    std::function<XOutcome()> ProjectDeletedWithItsJobs();
    std::function<XOutcome()> RoleDeletedWithItsGrants();
    // The outcome of a save without a view: its XInfo's words and its result.
    static XOutcome Said(bool saved, const XInfo& info)
    {
        XOutcome outcome;
        outcome.saved = saved;
        outcome.said = info.GetInfo();
        return outcome;
    }

    qav::test::XFullDisk disk_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise_;
    // What a prepared save works on, kept until the row's end.
    std::unique_ptr<qav::ui::view::XBaseView> view_;
    std::unique_ptr<XViewHost> host_;
    std::vector<std::unique_ptr<XBaseEntity>> owned_;
};

std::function<XOutcome()> TstFullDiskCommits::Prepare(XRecordKind kind)
{
    switch (kind) {
    case XRK_BRANDS: return BrandsRenamedInTheirView();
    case XRK_JXC_ORDER: return JxcOrderWithItsLines();
    case XRK_PROJECT_MATERIALS: return ProjectMaterialsOfAProjectView();
    case XRK_PROJECT_DELETION: return ProjectDeletedWithItsJobs();
    case XRK_ROLE_DELETION: return RoleDeletedWithItsGrants();
    }
    return {};
}

// Two stored brands renamed in the brand view and saved with 保存.
std::function<XOutcome()> TstFullDiskCommits::BrandsRenamedInTheirView()
{
    auto& brands = qav::service::material::XMaterialBrandService::GetService();
    Add(brands, {{"enterprise_id", enterprise_->GetId()}, {"name", QStringLiteral("甲")}});
    Add(brands, {{"enterprise_id", enterprise_->GetId()}, {"name", QStringLiteral("乙")}});
    auto* view = new qav::ui::view::XMaterialBrandView(nullptr);
    view_.reset(view);
    host_ = std::make_unique<XViewHost>();
    host_->Attach(view, enterprise_->GetId());
    XInfo ready;
    if (!view->InitUiAndData(ready) || view->GetBrandList().size() != 2)
        return {};
    for (const auto* brand : view->GetBrandList())
        view->PropertyChange(brand->GetId(), QStringLiteral("name"), brand->GetName() + QStringLiteral("牌"));
    return [this, view]() {
        host_->messages.clear();
        XOutcome outcome;
        outcome.saved = view->BeginSave();
        outcome.said = host_->All();
        outcome.shownUnsaved = view->GetIsChanged();
        return outcome;
    };
}

// A new purchase-sale order with two lines.
std::function<XOutcome()> TstFullDiskCommits::JxcOrderWithItsLines()
{
    using namespace qav::entity::jxc;
    auto* order = new XJxcOrderEntity(enterprise_->GetId(), QString(), QString(), QStringLiteral("订单"), QString());
    owned_.emplace_back(order);
    // The material the lines name: a line is stored only while its material is.
    const QString material = Add(qav::service::material::XMaterialService::GetService(),
                                 {{"enterprise_id", enterprise_->GetId()}, {"name", QStringLiteral("合页")}});
    order->AppendItem(new XJxcOrderItemEntity(enterprise_->GetId(), order->GetId(), material));
    order->AppendItem(new XJxcOrderItemEntity(enterprise_->GetId(), order->GetId(), material));
    return [order]() {
        XInfo info;
        const bool saved = order->Save(info);
        return Said(saved, info);
    };
}

// Two new materials of a project, saved as the project's views save them: one unit, the message
// on the view, the view left changed when refused.
std::function<XOutcome()> TstFullDiskCommits::ProjectMaterialsOfAProjectView()
{
    using qav::entity::produce::XProjectMaterialEntity;
    const QString project = Add(qav::service::customer::XProjectService::GetService(),
                                {{"enterprise_id", enterprise_->GetId()}, {"name", QStringLiteral("港湾")}});
    QList<XProjectMaterialEntity*> records;
    for (int k = 0; k < 2; ++k) {
        auto* record = new XProjectMaterialEntity();
        record->SetProjectId(project);
        record->SetMaterialId(XBaseEntity::GetNewId());
        owned_.emplace_back(record);
        records << record;
    }
    auto* view = new qav::ui::view::XBaseView(0, nullptr);
    view_.reset(view);
    host_ = std::make_unique<XViewHost>();
    host_->Attach(view, enterprise_->GetId());
    return [this, view, records]() {
        host_->messages.clear();
        XOutcome outcome;
        outcome.saved = qav::ui::view::XCostViewPattern::SaveList(*view, nullptr, records);
        outcome.said = host_->All();
        outcome.shownUnsaved = view->GetIsChanged();
        return outcome;
    };
}

// A project with a job and its instance, deleted in one transaction.
std::function<XOutcome()> TstFullDiskCommits::ProjectDeletedWithItsJobs()
{
    using namespace qav::service;
    const QString project = Add(customer::XProjectService::GetService(),
                                {{"enterprise_id", enterprise_->GetId()}, {"name", QStringLiteral("船坞")}});
    const QString job = Add(customer::XEngineeringService::GetService(), {{"project_id", project}, {"name", "J1"}});
    Add(doorwindow::XDoorWindowService::GetService(), {{"engineering_id", job}, {"code", "C1"}});
    return [project]() {
        XInfo info;
        const bool saved = XProjectDeletion::RemoveProject(project, info);
        return Said(saved, info);
    };
}

// A role with a grant and a user's link to it, deleted together.
std::function<XOutcome()> TstFullDiskCommits::RoleDeletedWithItsGrants()
{
    using namespace qav::service::basics;
    auto* role = new qav::entity::basics::XRoleEntity(enterprise_->GetId(), QStringLiteral("审核员"));
    owned_.emplace_back(role);
    XInfo stored;
    if (!XRoleService::GetService().Save(role, false, stored))
        return {};
    qav::entity::basics::XRolePrivilegesEntity grant(role->GetId(), 1);
    if (!XRolePrivilegesService::GetService().Save(&grant, false, stored))
        return {};
    Add(XUsersRoleService::GetService(), {{"role_id", role->GetId()}, {"users_id", XBaseEntity::GetNewId()}});
    role->SetEntityState(3);
    return [role]() {
        XInfo info;
        const bool saved = role->Save(info);
        return Said(saved, info);
    };
}

void TstFullDiskCommits::refusedCommitIsSaidAndStoresNothing_data()
{
    const auto count = [](const QString& table) { return QStringLiteral("(SELECT COUNT(*) FROM %1)").arg(table); };
    using namespace qav::service;
    QTest::addColumn<int>("kind");
    // A statement whose value the refused save must leave as it was, and the save that stores must change.
    QTest::addColumn<QString>("stored");
    QTest::newRow("brands renamed in their view")
        << int(XRK_BRANDS)
        << QStringLiteral("SELECT group_concat(name, ',') FROM (SELECT name FROM %1 ORDER BY name)")
               .arg(material::XMaterialBrandService::GetService().GetTableName());
    QTest::newRow("purchase-sale order with its lines")
        << int(XRK_JXC_ORDER)
        << QStringLiteral("SELECT %1 * 100 + %2")
               .arg(count(jxc::XJxcOrderService::GetService().GetTableName()),
                    count(jxc::XJxcOrderItemService::GetService().GetTableName()));
    QTest::newRow("materials of a project") << int(XRK_PROJECT_MATERIALS)
                                            << QStringLiteral("SELECT ")
                                                   + count(produce::XProjectMaterialService::GetService().GetTableName());
    QTest::newRow("project deleted in one transaction")
        << int(XRK_PROJECT_DELETION)
        << QStringLiteral("SELECT %1 * 10000 + %2 * 100 + %3")
               .arg(count(customer::XProjectService::GetService().GetTableName()),
                    count(customer::XEngineeringService::GetService().GetTableName()),
                    count(doorwindow::XDoorWindowService::GetService().GetTableName()));
    QTest::newRow("role deleted with its grants")
        << int(XRK_ROLE_DELETION)
        << QStringLiteral("SELECT %1 * 10000 + %2 * 100 + %3")
               .arg(count(basics::XRoleService::GetService().GetTableName()),
                    count(basics::XRolePrivilegesService::GetService().GetTableName()),
                    count(basics::XUsersRoleService::GetService().GetTableName()));
}

void TstFullDiskCommits::refusedCommitIsSaidAndStoresNothing()
{
    QFETCH(int, kind);
    QFETCH(QString, stored);
    QString why;
    QVERIFY2(db_.Reset(&why), qPrintable(why));
    view_.reset();
    host_.reset();
    owned_.clear();
    const std::function<XOutcome()> save = Prepare(XRecordKind(kind));
    QVERIFY(save);
    const QVariant before = db_.Scalar(stored);
    QVERIFY(before.isValid());

    QVERIFY(disk_.Fill(&db_));
    const XOutcome refused = save();
    QVERIFY(disk_.Free());
    QVERIFY(!refused.saved);
    QVERIFY2(refused.said.contains(XLanguage::Tr(30002)), qPrintable(refused.said));
    QVERIFY2(!refused.said.contains(XLanguage::Tr(175)), qPrintable(refused.said));
    QVERIFY(refused.shownUnsaved);
    QCOMPARE(db_.Scalar(stored), before);

    // With room again the same save stores.
    const XOutcome again = save();
    QVERIFY2(again.saved, qPrintable(again.said));
    QVERIFY(db_.Scalar(stored) != before);
}

int main(int argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TstFullDiskCommits test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_full_disk_commits.moc"
