// Customers, enterprises, projects and engineering jobs in memory: defaults, ownership, clones,
// menus, named values, print lists and default layouts, and the enterprise's name statistics.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/ui/widget/x_action.h"
#include "x_test_database.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QPointer>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::customer;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;
using qav::entity::produce::XProjectMaterialEntity;
using qav::ui::custom::XAction;

namespace {

// An instance of `amount` pieces of `unitArea` each on a window type of the given series; for a
// symmetric one `amount` left-hand and `rightSymmetric` right-hand pieces (a plain window type counts
// its right-hand column only).
XDoorWindowEntity* Instance(const QString& name, const QString& seriesId, double unitArea, int amount,
                            int rightSymmetric = 0, bool symmetric = false)
{
    auto* doorWindow = new XDoorWindowEntity();
    doorWindow->SetName(name);
    auto* windowType = new XWindowTypeEntity();
    windowType->SetSeriesId(seriesId);
    windowType->SetIsSymmetric(symmetric);
    doorWindow->SetWindowTypeEntity(windowType);
    doorWindow->SetUnitArea(unitArea);
    doorWindow->SetAmound(amount);
    // For a plain window type both columns get the same amount, so the instance counts amount
    // pieces whichever column is read. Only a symmetric one adds left and right.
    doorWindow->SetRightSymmetricAmound(symmetric ? rightSymmetric : amount);
    return doorWindow;
}

// The menu's actions in order as "caption:type:need:curEntityId"; sub-menus as "[caption ...]".
QStringList Describe(const QMenu* menu)
{
    QStringList rows;
    for (QAction* action : menu->actions()) {
        // An action with a sub-menu is described by calling this function again, so nested menus
        // come out as nested brackets within a single row.
        if (action->menu()) {
            rows << QLatin1Char('[') + action->text() + QLatin1Char(' ') + Describe(action->menu()).join(QLatin1Char(' '))
                        + QLatin1Char(']');
            continue;
        }
        auto* command = qobject_cast<XAction*>(action);
        // An action that is not an XAction, such as a separator, has no command type to read. It
        // shows up as a question mark, so the comparison fails with readable text instead of a
        // crash.
        if (!command) {
            rows << QStringLiteral("?");
            continue;
        }
        rows << QStringLiteral("%1:%2:%3:%4")
                    .arg(action->text())
                    .arg(command->GetCommandType())
                    .arg(command->GetIsNeed(1) ? 1 : 0)
                    .arg(command->GetStrValue(QStringLiteral("curEntityId")));
    }
    return rows;
}

// Reads a value the way templates do, by name through GetProperty. The optional flag tells whether
// the entity knew the name, which the value alone cannot show, because an unknown name just leaves
// no useful value.
QVariant Named(XBaseEntity& entity, const QString& name, bool* answered = nullptr)
{
    XInfo info;
    entity.GetProperty(name, info);
    if (answered)
        *answered = info.GetIsFunResult();
    return info.GetParam(QStringLiteral("value"));
}

// Keeps the list order, so comparisons on the result also fix the order of the print properties or
// table columns.
QStringList Names(const QList<XPrintWidgetEntity*>& list)
{
    QStringList names;
    for (const XPrintWidgetEntity* item : list)
        names << item->GetEntityPropertyName();
    return names;
}

// The caller passes the new material on to an enterprise, which then owns it; nothing is deleted
// here.
XMaterialEntity* Material(const QString& name, const QString& code)
{
    auto* material = new XMaterialEntity();
    material->SetName(name);
    material->SetCode(code);
    return material;
}

} // namespace

// Every slot builds its own entities, so the tests can run in any order or alone. Objects made
// with new are mostly handed to an owner at once, and the remaining ones are deleted in the test
// itself.
class TestCustomerEntities : public QObject
{
    Q_OBJECT

private slots:
    void defaultsOfTheFourRecords()
    {
        XCustomerEntity customer;
        QCOMPARE(customer.GetEnterpriseId(), NULL_STRING);
        QCOMPARE(customer.GetJxcClassifyId(), NULL_STRING);
        QVERIFY(customer.GetAddress().isEmpty() && customer.GetContacts().isEmpty() && customer.GetRemark().isEmpty());
        QCOMPARE(customer.GetEntityName(), 44);
        QCOMPARE(customer.GetEditPrivilegesTypeList(), QList<XPT_TYPE>{602});

        XEnterpriseEntity enterprise;
        QCOMPARE(enterprise.GetUsersId(), NULL_STRING);
        QCOMPARE(enterprise.GetCreateUsersId(), NULL_STRING);
        QCOMPARE(enterprise.GetJxcApplyCostDefAccountingCostId(), NULL_STRING);
        QCOMPARE(enterprise.GetJxcAdvanceMoneyAdditional(), 100);
        QCOMPARE(enterprise.GetEmployeesCount(), 3);

        XProjectEntity project;
        QCOMPARE(project.GetEnterpriseId(), QString());
        QCOMPARE(project.GetCustomerId(), NULL_STRING);
        // The project takes its time from the clock when it is built. A few seconds of tolerance
        // absorb the gap between construction and check.
        QVERIFY(qAbs(project.GetDatetime().secsTo(QDateTime::currentDateTime())) < 5);
        QCOMPARE(project.GetEntityName(), 3);

        XEngineeringEntity job;
        QCOMPARE(job.GetEnterpriseId(), NULL_STRING);
        QCOMPARE(job.GetProjectId(), NULL_STRING);
        QCOMPARE(job.GetSort(), 0);
        QCOMPARE(job.GetEditPrivilegesTypeList(), QList<XPT_TYPE>{101});
        XEngineeringEntity named(QStringLiteral("e"), QStringLiteral("p"), QStringLiteral("B"), QStringLiteral("R"));
        QCOMPARE(named.GetUpdatePropertyNameVector().isEmpty(), true); // a new record records no update
        QCOMPARE(named.GetRemark(), QStringLiteral("R"));
    }

    // A customer clone owns its own node, projects and totals; the source can die first.
    void customerCloneIsIndependent()
    {
        auto source = std::make_unique<XCustomerEntity>(QStringLiteral("e1"), QStringLiteral("Acme"));
        // The node and the project are created with new and passed on, so the source owns them and
        // deletes them when it dies.
        auto* node = new qav::entity::jxc::XJxcClassifyEntity();
        source->SetJxcClassifyEntity(node);
        // Setting the node also sets its id on the customer, so the two cannot disagree.
        QCOMPARE(source->GetJxcClassifyId(), node->GetId());
        source->SetProjectList({new XProjectEntity(QStringLiteral("e1"), QStringLiteral("Tower"))});
        source->SetOrderMoneyInt64(1234);
        source->SetCustomerProjectAmount({{QStringLiteral("p"), {{QStringLiteral("k"), 2.5}}}});
        std::unique_ptr<XCustomerEntity> copy(source->Clone());
        // Another address alone would also hold for a null pointer, so the presence of the node is
        // checked first.
        QVERIFY(copy->GetJxcClassifyEntity() && copy->GetJxcClassifyEntity() != node);
        QCOMPARE(copy->GetProjectList().size(), 1);
        QVERIFY(copy->GetProjectList().first() != source->GetProjectList().first());
        // From here on only the copy is read. If it had borrowed the project or the totals from
        // the source, the lines below would read freed memory.
        source.reset();
        QCOMPARE(copy->GetProjectList().first()->GetName(), QStringLiteral("Tower"));
        QCOMPARE(copy->GetOrderMoneyInt64(), 1234);
        QCOMPARE(copy->GetCustomerProjectAmount().value(QStringLiteral("p")).value(QStringLiteral("k")), 2.5);
        // Null takes the node away and resets the id to NULL_STRING.
        copy->SetJxcClassifyEntity(nullptr);
        QCOMPARE(copy->GetJxcClassifyId(), NULL_STRING);
    }

    void customerTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contacts");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("title");
        // Empty parts are dropped together with their separator: with no contacts the title is
        // Acme-555 and not Acme--555.
        QTest::newRow("gap") << "Acme" << "" << "555" << "Acme-555";
        QTest::newRow("all") << "Acme" << "Li" << "555" << "Acme-Li-555";
        QTest::newRow("no name") << "" << "Li" << "" << "Li";
        QTest::newRow("empty") << "" << "" << "" << "";
    }
    void customerTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, contacts);
        QFETCH(QString, info);
        QFETCH(QString, title);
        XCustomerEntity customer(QStringLiteral("e"), name);
        customer.SetContacts(contacts).SetContactsInfo(info);
        XInfo text;
        customer.ToTitle(text);
        // A title counts as answered even when all three parts are empty and the text is therefore
        // empty.
        QVERIFY(text.GetIsFunResult());
        QCOMPARE(text.GetInfo(), title);
    }

    void customerToStringAddsItsPairs()
    {
        XCustomerEntity customer(QStringLiteral("e"), QStringLiteral("Acme"));
        customer.SetAddress(QStringLiteral("Road 1")).SetRemark(QStringLiteral("vip"));
        customer.SetProjectNum(2);
        XInfo info;
        customer.ToString(info);
        // Only the end is compared, since the base class may write pairs of its own in front.
        // Empty fields are printed with nothing after the equals sign.
        QVERIFY(info.GetInfo().endsWith(QStringLiteral("[地址=Road 1][联系人=][联系方式=][备注=vip][工程数量=2]")));
    }

    // A material type or brand is found by id as a walk of the list in order finds it (the first
    // of two with one id), through an index that follows every change of the lists: the setters
    // and appenders, and the list handed out (appended to, replaced in place, removed from, an id
    // changed). A thousand look-ups read the list to build the index once, not once per look-up.
    void materialTypeAndBrandLookupsFollowTheLists()
    {
        using qav::entity::material::XMaterialBrandEntity;
        using qav::entity::material::XMaterialTypeEntity;
        XEnterpriseEntity enterprise;
        auto* first = new XMaterialTypeEntity();
        auto* second = new XMaterialTypeEntity();
        enterprise.AppendMaterialType(first);
        QCOMPARE(enterprise.GetMaterialTypeById(first->GetId()), first);
        // Asking for a type that is not in the list yet makes the index settle on a miss. The
        // append that follows must undo it, or the next look-up would still answer null.
        QCOMPARE(enterprise.GetMaterialTypeById(second->GetId()), nullptr);
        enterprise.AppendMaterialType(second);
        QCOMPARE(enterprise.GetMaterialTypeById(second->GetId()), second);
        auto* twin = new XMaterialTypeEntity();
        // The twin shares the id of the first type. An index that let later entries overwrite
        // earlier ones would return the twin here.
        twin->SetId(first->GetId());
        enterprise.AppendMaterialType(twin);
        QCOMPARE(enterprise.GetMaterialTypeById(first->GetId()), first);

        auto* added = new XMaterialTypeEntity();
        // The getter returns the list by reference, so this append goes past AppendMaterialType,
        // and the index gets no call that would tell it about the change.
        enterprise.GetMaterialTypeList().append(added);
        QCOMPARE(enterprise.GetMaterialTypeById(added->GetId()), added);
        auto* replacement = new XMaterialTypeEntity();
        // Replacing an entry leaves the length of the list unchanged, so comparing sizes would not
        // be enough to notice that the index is out of date.
        enterprise.GetMaterialTypeList()[1] = replacement;
        // The id is saved first because the object is gone when it is looked up. The delete is
        // needed because overwriting a pointer in the list does not free what it pointed to.
        const QString gone = second->GetId();
        delete second;
        QCOMPARE(enterprise.GetMaterialTypeById(gone), nullptr);
        QCOMPARE(enterprise.GetMaterialTypeById(replacement->GetId()), replacement);
        // With the first type out of the list, the twin becomes the first holder of the shared id
        // and has to be found under it.
        enterprise.GetMaterialTypeList().removeOne(first);
        delete first;
        QCOMPARE(enterprise.GetMaterialTypeById(twin->GetId()), twin);
        // Saved for the same reason as before: the setter below deletes the twin.
        const QString twinId = twin->GetId();
        enterprise.SetMaterialTypeList({added}); // deletes the others
        QCOMPARE(enterprise.GetMaterialTypeById(twinId), nullptr);
        QCOMPARE(enterprise.GetMaterialTypeById(added->GetId()), added);
        const QString oldId = added->GetId();
        // Here the list itself does not change at all, only the id of an entry. The type must
        // answer to the new id and no longer to the old one.
        enterprise.GetMaterialTypeList().first()->SetId(twinId);
        QCOMPARE(enterprise.GetMaterialTypeById(twinId), added);
        QCOMPARE(enterprise.GetMaterialTypeById(oldId), nullptr);

        QList<XMaterialTypeEntity*> many;
        for (int i = 0; i < 1000; ++i)
            many << new XMaterialTypeEntity();
        enterprise.SetMaterialTypeList(many);
        // The counters are read before the look-ups and only differences are compared, because the
        // steps above have already built the index several times.
        const auto& index = enterprise.GetMaterialTypeIndex();
        const qint64 builds = index.GetBuildCount();
        const qint64 read = index.GetEntriesRead();
        for (XMaterialTypeEntity* type : qAsConst(many))
            QCOMPARE(enterprise.GetMaterialTypeById(type->GetId()), type);
        // One build serves all thousand look-ups. Walking the list each time would read 1 + 2 +
        // ... + 1000 = 500500 entries, against the limit of 2000 below.
        QCOMPARE(index.GetBuildCount() - builds, qint64(1));
        QVERIFY2(index.GetEntriesRead() - read <= 2 * many.size(),
                 qPrintable(QString::number(index.GetEntriesRead() - read)));

        auto* brand = new XMaterialBrandEntity();
        enterprise.AppendMaterialBrand(brand);
        QCOMPARE(enterprise.GetMaterialBrandById(brand->GetId()), brand);
        // Saved before the list is emptied, since SetMaterialBrandList deletes the brand.
        const QString brandId = brand->GetId();
        enterprise.SetMaterialBrandList({});
        QCOMPARE(enterprise.GetMaterialBrandById(brandId), nullptr);
    }

    // Appenders ignore null; list setters delete what they drop and keep what is passed again;
    // a new users entity frees the old one.
    void enterpriseOwnership()
    {
        XEnterpriseEntity enterprise(QStringLiteral("u0"), QStringLiteral("Works"));
        // The appenders return the enterprise, which allows the chain. A null in the middle is
        // skipped and does not break it.
        enterprise.AppendMaterial(nullptr).AppendCustomer(nullptr).AppendMaterialType(nullptr).AppendSeries(nullptr);
        enterprise.AppendProject(nullptr).AppendRegionType(nullptr).AppendMaterialBrand(nullptr);
        QVERIFY(enterprise.GetMaterialList().isEmpty() && enterprise.GetCustomerList().isEmpty());
        QVERIFY(enterprise.GetProjectList().isEmpty() && enterprise.GetSeriesList().isEmpty());

        // Many materials appended at once as one by one: in order, none twice, no null; what the
        // enterprise held stays where it was.
        using qav::entity::material::XMaterialEntity;
        auto* held = new XMaterialEntity();
        enterprise.AppendMaterial(held);
        auto* m1 = new XMaterialEntity();
        auto* m2 = new XMaterialEntity();
        // Of the five entries only m1 and m2 are new: the null is skipped, held is already in the
        // list, and the second m1 repeats the first. The result is held, m1, m2.
        enterprise.AppendMaterialList({m1, nullptr, held, m2, m1});
        QCOMPARE(enterprise.GetMaterialList(), (QList<XMaterialEntity*>{held, m1, m2}));
        enterprise.AppendMaterialList({});
        QCOMPARE(enterprise.GetMaterialList().size(), 3);
        enterprise.SetMaterialList({});

        auto* region = new qav::entity::doorwindow::XPolylineRegionTypeEntity();
        auto* kept = new qav::entity::doorwindow::XPolylineRegionTypeEntity();
        // Watches the object without owning it. Once the setter has deleted the region type, the
        // raw pointer must not be used any more, but this one can still be asked.
        QPointer<QObject> dropped(region);
        enterprise.AppendRegionType(region).AppendRegionType(kept);
        // The kept object is in both the old and the new list. A setter that deleted the whole old
        // list first would store a dangling pointer here.
        enterprise.SetRegionTypeList({kept});
        QVERIFY(dropped.isNull());
        QCOMPARE(enterprise.GetRegionTypeList(), QList<qav::entity::doorwindow::XPolylineRegionTypeEntity*>{kept});

        // The door/window brands and the stock-in documents follow the same rules.
        using qav::entity::doorwindow::XDoorWindowBrandEntity;
        using qav::entity::jxc::XInStorageEntity;
        auto* brand = new XDoorWindowBrandEntity();
        auto* keptBrand = new XDoorWindowBrandEntity();
        QPointer<QObject> droppedBrand(brand);
        enterprise.AppendDoorWindowBrand(nullptr).AppendDoorWindowBrand(brand).AppendDoorWindowBrand(keptBrand);
        QCOMPARE(enterprise.GetDoorWindowBrandList(), (QList<XDoorWindowBrandEntity*>{brand, keptBrand}));
        // The setter also filters its input: the null is left out and the second mention of
        // keptBrand is ignored, so that no object is owned twice.
        enterprise.SetDoorWindowBrandList({keptBrand, nullptr, keptBrand});
        QVERIFY(droppedBrand.isNull());
        QCOMPARE(enterprise.GetDoorWindowBrandList(), QList<XDoorWindowBrandEntity*>{keptBrand});
        auto* inStorage = new XInStorageEntity();
        auto* keptInStorage = new XInStorageEntity();
        QPointer<QObject> droppedInStorage(inStorage);
        enterprise.SetInStorageList({inStorage, keptInStorage});
        // The second call passes one of the two documents again. It keeps that object and deletes
        // only the other.
        enterprise.SetInStorageList({keptInStorage});
        QVERIFY(droppedInStorage.isNull());
        QCOMPARE(enterprise.GetInStorageList(), QList<XInStorageEntity*>{keptInStorage});

        auto* project = new XProjectEntity();
        enterprise.AppendProject(project);
        // Appending sets the way back from project to enterprise, which look-ups starting at the
        // project depend on.
        QCOMPARE(project->GetEnterpriseEntity(), &enterprise);

        auto* first = new qav::entity::basics::XUsersEntity();
        QPointer<QObject> firstAlive(first);
        enterprise.SetUsersEntity(first);
        QCOMPARE(enterprise.GetUsersId(), first->GetId());
        // The new entity replaces the first one, which is deleted in the same call, as the
        // QPointer shows.
        enterprise.SetUsersEntity(new qav::entity::basics::XUsersEntity());
        QVERIFY(firstAlive.isNull());
        const QString usersId = enterprise.GetUsersId();
        // Null removes the users object but leaves the users id as it was. The department of a
        // user behaves differently: there null resets the id too.
        enterprise.SetUsersEntity(nullptr);
        QVERIFY(!enterprise.GetUsersEntity());
        QCOMPARE(enterprise.GetUsersId(), usersId);
    }

    void enterpriseFindsTheFirstCostLine()
    {
        XEnterpriseEntity enterprise;
        QList<qav::entity::jxc::XApplyCostEntity*> applications;
        for (int i = 0; i < 2; ++i) {
            auto* application = new qav::entity::jxc::XApplyCostEntity();
            auto* item = new qav::entity::jxc::XApplyCostItemEntity();
            // Both lines get the same id on purpose, so the result shows that the applications are
            // searched in list order and that the first hit is returned.
            item->SetId(QStringLiteral("same"));
            application->SetItemList({item});
            applications.append(application);
        }
        enterprise.SetApplyCostList(applications);
        QCOMPARE(enterprise.GetApplyCostItem(QStringLiteral("same")), applications.first()->GetItemList().first());
        // An id that no application holds gives null, so callers have to check before they use the
        // result.
        QVERIFY(!enterprise.GetApplyCostItem(QStringLiteral("none")));
    }

    // Children point back; a clone copies project materials only and shares the enterprise.
    void projectChildrenAndClone()
    {
        // Declared before the copy below and so destroyed after it. The copy holds only a pointer
        // to this enterprise, which has to outlive it.
        XEnterpriseEntity enterprise;
        auto* project = new XProjectEntity(QStringLiteral("e1"), QStringLiteral("Tower"));
        enterprise.AppendProject(project);
        project->SetMakeCraft(QStringLiteral("weld"));
        project->SetCustomerEntity(new XCustomerEntity(QStringLiteral("e1"), QStringLiteral("Acme")));
        auto* job = new XEngineeringEntity(QStringLiteral("e1"), project->GetId(), QStringLiteral("B"));
        project->AppendEngineering(job).AppendEngineering(nullptr);
        // A null project material is ignored; the copy further down has exactly the one that is
        // appended later.
        project->AppendProjectMaterial(nullptr);
        QCOMPARE(job->GetParentProject(), project);
        auto* pm = new XProjectMaterialEntity();
        project->AppendProjectMaterial(pm);
        QCOMPARE(pm->GetParentProject(), project);

        // The batch is there to show that Clone skips batches, as it skips the jobs, the customer
        // and the making craft.
        project->AppendBatch(new qav::entity::produce::XBatchEntity());
        std::unique_ptr<XProjectEntity> copy(project->Clone());
        QVERIFY(copy->GetEngineeringList().isEmpty());
        QVERIFY(copy->GetBatchList().isEmpty());
        QVERIFY(!copy->GetCustomerEntity());
        // The enterprise is shared and not cloned: both projects point to the same object.
        QCOMPARE(copy->GetEnterpriseEntity(), &enterprise);
        QVERIFY(copy->GetMakeCraft().isEmpty());
        QCOMPARE(copy->GetProjectMaterialList().size(), 1);
        QVERIFY(copy->GetProjectMaterialList().first() != pm);
        // The cloned material must name the copy as its project. With the old pointer it would
        // reach into the original, which may die first.
        QCOMPARE(copy->GetProjectMaterialList().first()->GetParentProject(), copy.get());

        // A job passed again survives the setter; one dropped is deleted.
        auto* second = new XEngineeringEntity();
        // The second job is appended to be dropped again, and the QPointer tells whether the
        // setter deleted it.
        QPointer<QObject> dropped(second);
        project->AppendEngineering(second);
        project->SetEngineeringList({job});
        QVERIFY(dropped.isNull());
        QCOMPARE(project->GetEngineeringList(), QList<XEngineeringEntity*>{job});
    }

    void projectPropertySheetAndText()
    {
        XProjectEntity project(QStringLiteral("e"), QStringLiteral("Tower"), QStringLiteral("r"),
                               QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        QVector<XEntityProperty> base;
        // Counts the rows that a plain base entity contributes, so the checks below measure only
        // what the project adds and survive a change in the base.
        XBaseEntity().GetEntityProperty(base);
        QVector<XEntityProperty> rows;
        project.GetEntityProperty(rows);
        // Two rows of its own without a customer, three with one: the customer row appears only
        // when the object is set, not merely its id.
        QCOMPARE(rows.size(), base.size() + 2);
        XInfo without;
        project.ToString(without);
        QVERIFY(!without.GetInfo().contains(QStringLiteral("[客户=")));
        project.SetCustomerEntity(new XCustomerEntity(QStringLiteral("e"), QStringLiteral("Acme")));
        // Emptied first, so that the count covers this one call and not the rows from before.
        rows.clear();
        project.GetEntityProperty(rows);
        QCOMPARE(rows.size(), base.size() + 3);
        XInfo with;
        project.ToString(with);
        // Also fixes the order: the customer pair stands directly before the remark and the
        // project time.
        QVERIFY(with.GetInfo().contains(QStringLiteral("[客户=Acme][备注=r][项目时间=")));
    }

    void menus()
    {
        XProjectEntity project;
        // Built without a parent widget, the menu belongs to the caller, so a unique_ptr deletes
        // it.
        std::unique_ptr<QMenu> projectMenu(project.GetMenu(nullptr));
        const QString p = project.GetId();
        // Entries that work on this project need an entity and carry its id. The one that creates
        // another project does neither and shows 0 and an empty id.
        QCOMPARE(Describe(projectMenu.get()),
                 QStringList({"打开:3:1:" + p, "[新建 项目:1:0: 工程:101:1:" + p + " 生产批次:201:1:" + p + "]",
                              "删除:2:1:" + p}));
        XEngineeringEntity job;
        std::unique_ptr<QMenu> jobMenu(job.GetMenu(nullptr));
        const QString j = job.GetId();
        // A job offers one kind of child in its sub-menu, the instance, and it carries the job's
        // id like every other entry.
        QCOMPARE(Describe(jobMenu.get()),
                 QStringList({"打开:103:1:" + j, "[新建 实例:110:1:" + j + "]", "删除:102:1:" + j,
                              "生成物品计划:104:1:" + j, "拷贝:115:1:" + j, "移动...:116:1:" + j}));
        // The command types for viewing and deleting must agree with the open and delete entries
        // of the menus above: 103 and 102 for the job, 3 and 2 for the project.
        QCOMPARE(job.GetViewCommandType(), 103);
        QCOMPARE(job.GetDelCommandType(), 102);
        QCOMPARE(project.GetViewCommandType(), 3);
        QCOMPARE(project.GetDelCommandType(), 2);
    }

    void jobNamedValues()
    {
        XEngineeringEntity job(QStringLiteral("e"), QStringLiteral("p"), QStringLiteral("B"));
        // The job knows a project id but has no parent project set, so the name cannot be resolved
        // and a fixed text is returned in its place.
        QCOMPARE(Named(job, QStringLiteral("projectName")).toString(), QStringLiteral("未配置"));
        QCOMPARE(Named(job, QStringLiteral("dwArea")).toDouble(), 0.0);
        // An empty job still answers the table with a list, only one of size zero, so a template
        // can walk it without a special case.
        QCOMPARE(Named(job, QStringLiteral("dwTable")).value<QList<XBaseEntity*>>().size(), 0);
        QVERIFY(job.GetSeriesDoorWindowArea().isEmpty());
        // Starts as true, so the false checked below can only come from the call.
        bool answered = true;
        Named(job, QStringLiteral("noSuchName"), &answered);
        QVERIFY(!answered);

        job.AppendDoorWindow(Instance(QStringLiteral("C1"), QStringLiteral("S"), 2.5, 1));
        // A symmetric instance with one left and one right piece counts twice: 2.5 + 1.5 * 2 = 5.5
        // for the area, and 1 + 2 = 3 for the amount. The null after it adds nothing.
        job.AppendDoorWindow(Instance(QStringLiteral("C2"), QStringLiteral("S"), 1.5, 1, 1, true));
        job.AppendDoorWindow(nullptr);
        QCOMPARE(Named(job, QStringLiteral("dwAmound")).toInt(), 3);
        QCOMPARE(Named(job, QStringLiteral("dwArea")).toDouble(), 5.5);
        QCOMPARE(job.GetSeriesDoorWindowArea(), (QMap<QString, double>{{QStringLiteral("S"), 5.5}}));
        // This table has one entry per instance, not one per piece: 2 here, although the amount is
        // 3.
        QCOMPARE(Named(job, QStringLiteral("wtdTable")).value<QList<XBaseEntity*>>().size(), 2);

        job.SetRemark(QStringLiteral("R")).SetInstallCraft(QStringLiteral("I"));
        // The remark and the installation craft are joined by a bar into one value.
        QCOMPARE(Named(job, QStringLiteral("remarkCraft")).toString(), QStringLiteral("R|I"));
        job.SetMpList({new XMaterialPlanEntity(0, job.GetId(), QStringLiteral("m"), 0, 0, 2, 3.5, false, QString()),
                       new XMaterialPlanEntity(0, job.GetId(), QStringLiteral("n"), 0, 0, 1, 1.0, false, QString())});
        // The total is the sum of amount times price over the plan lines: 2 * 3.5 + 1 * 1.0 = 8.
        QCOMPARE(Named(job, QStringLiteral("mpTotalAmount")).toDouble(), 8.0);

        XProjectEntity project(QStringLiteral("e"), QStringLiteral("A"));
        project.SetCustomerEntity(new XCustomerEntity(QStringLiteral("e"), QStringLiteral("Acme")));
        // Unlike the job at the top, this one is appended to a project, so it reaches the customer
        // through its parent.
        XEngineeringEntity* held = new XEngineeringEntity(QStringLiteral("e"), project.GetId(), QStringLiteral("B"));
        project.AppendEngineering(held);
        QCOMPARE(Named(*held, QStringLiteral("customerName")).toString(), QStringLiteral("Acme"));
        QCOMPARE(XEngineeringEntity::GetNameByProject(&project, held), QStringLiteral("A-B"));
        // Without a project the result is the bare job name, with no leading dash.
        QCOMPARE(XEngineeringEntity::GetNameByProject(nullptr, held), QStringLiteral("B"));
    }

    // The copy holds clones of the instances pointing at the copy, and no plan lines.
    void jobCopy()
    {
        XEngineeringEntity job;
        job.AppendDoorWindow(Instance(QStringLiteral("C1"), QStringLiteral("S"), 1, 1));
        // One plan line is attached so that the empty list of the copy means something: plan lines
        // are left behind, not just missing.
        job.SetMpList({new XMaterialPlanEntity()});
        std::unique_ptr<XEngineeringEntity> copy(job.Clone());
        QVERIFY(copy->GetMpList().isEmpty());
        QCOMPARE(copy->GetDoorWindowList().size(), 1);
        QVERIFY(copy->GetDoorWindowList().first() != job.GetDoorWindowList().first());
        // A cloned instance points to the copied job. If it kept the old parent, its look-ups
        // would go to the original.
        QCOMPARE(copy->GetDoorWindowList().first()->GetParentByEngineering(), copy.get());
        QVERIFY(copy->GetDoorWindowList().first()->GetWindowTypeEntity());
    }

    // The project's price of a series wins over the series' own; a clone owns copies of the
    // prices and costs.
    void projectPricesAndCosts()
    {
        XProjectEntity project;
        // The two series stay on the stack and are never given to the project; the price look-up
        // works from the series passed in and its id.
        qav::entity::doorwindow::XSeriesEntity a;
        a.SetUnitPrice(300);
        qav::entity::doorwindow::XSeriesEntity b;
        b.SetUnitPrice(400);
        auto* price = new qav::entity::produce::XProjectUnitPriceEntity();
        // Only series a gets a project price, so 280 replaces its own 300, while b has no entry
        // and falls back to its own 400.
        price->SetSeriesId(a.GetId()).SetUnitPrice(280);
        project.SetProjectUnitPriceList({price});
        QCOMPARE(project.GetUnitPriceBySeries(&a), 280.0);
        QCOMPARE(project.GetUnitPriceBySeries(&b), 400.0);
        QList<qav::entity::produce::XProjectCostEntity*> costs;
        // Three costs, of which the first and the last are open, so the count must be 2 and not
        // the length of the list.
        for (bool open : {true, false, true}) {
            costs.append(new qav::entity::produce::XProjectCostEntity());
            costs.last()->SetIsOpen(open);
        }
        project.SetProjectCostList(costs);
        QCOMPARE(project.GetProjectCostSizeByOpen(), 2);
        std::unique_ptr<XProjectEntity> copy(project.Clone());
        QCOMPARE(copy->GetProjectCostSizeByOpen(), 2);
        // The clone has its own price object, yet the look-up through it still gives 280, so
        // series id and price were both carried over.
        QVERIFY(copy->GetProjectUnitPriceList().first() != price);
        QCOMPARE(copy->GetUnitPriceBySeries(&a), 280.0);
    }

    void projectLookupsAndAreas()
    {
        XProjectEntity project;
        // A project without jobs answers with zero and an empty list, so callers need no check of
        // their own.
        QCOMPARE(project.GetAreaByDw(), 0.0);
        QVERIFY(project.GetSeriesIdByDw().isEmpty());
        auto* first = new XEngineeringEntity();
        auto* second = new XEngineeringEntity();
        // The areas are picked to tell the sums apart: 2 * 1 = 2 for S1 and 3 * 2 = 6 for S2,
        // which makes 8 for the project.
        auto* a = Instance(QStringLiteral("a"), QStringLiteral("S1"), 2, 1);
        auto* b = Instance(QStringLiteral("b"), QStringLiteral("S2"), 3, 2);
        first->AppendDoorWindow(a);
        second->AppendDoorWindow(b);
        project.AppendEngineering(first).AppendEngineering(second);
        // The instance sits in the second job, so the search has to go through all jobs and not
        // stop at the first.
        QCOMPARE(project.GetDoorWindowById(b->GetId()), b);
        QVERIFY(!project.GetDoorWindowById(QStringLiteral("none")));
        QCOMPARE(project.GetAreaByDw(), 8.0);
        QCOMPARE(project.GetAreaBySeries(QStringLiteral("S2")), 6.0);
        QCOMPARE(project.GetAreaByE_S(first->GetId(), QStringLiteral("S1")), 2.0);
        // An unknown job id gives an area of zero rather than an error.
        QCOMPARE(project.GetAreaByE_S(QStringLiteral("none"), QStringLiteral("S1")), 0.0);
        // The series ids follow the order of the jobs, so S1 stands before S2.
        QCOMPARE(project.GetSeriesIdByDw(), (QList<QVariant>{QStringLiteral("S1"), QStringLiteral("S2")}));
    }

    // Project materials of series A, B, A: [A, first, third, B, second]; repeated types.
    void projectMaterialGroups()
    {
        XEnterpriseEntity enterprise;
        QStringList series;
        for (const char* id : {"A", "B"}) {
            auto* s = new qav::entity::doorwindow::XSeriesEntity();
            // The series get fixed ids so that the project materials below can refer to them by
            // letter.
            s->SetId(QString::fromLatin1(id));
            enterprise.AppendSeries(s);
        }
        auto* type = new XMaterialTypeEntity();
        enterprise.AppendMaterialType(type);
        auto* material = new XMaterialEntity();
        // Material and type are linked by id alone. The grouping by type has to look the material
        // up in the enterprise, which is why the project is appended to one.
        material->SetTypeId(type->GetId());
        enterprise.AppendMaterial(material);
        auto* project = new XProjectEntity();
        enterprise.AppendProject(project);
        QList<XProjectMaterialEntity*> pms;
        for (const char* s : {"A", "B", "A", "A"}) {
            auto* pm = new XProjectMaterialEntity();
            pm->SetSeriesId(QString::fromLatin1(s));
            pm->SetMaterialId(material->GetId());
            pm->SetIsDef(false);
            project->AppendProjectMaterial(pm);
            pms.append(pm);
        }
        const QList<XBaseEntity*> grouped = project->GetSeriesAndProjectMaterialList();
        // Each series is followed by all of its materials in their original order, even when
        // another series came in between: A with entries 0, 2 and 3, then B with entry 1. Headings
        // and materials share one list of base entities.
        QCOMPARE(grouped, (QList<XBaseEntity*>{enterprise.GetSeriesList()[0], pms[0], pms[2], pms[3],
                                                enterprise.GetSeriesList()[1], pms[1]}));
        // All three materials of A have the same type. The first counts as the original, and only
        // the later ones are reported as repeats.
        QCOMPARE(project->GetProjectMaterialByRepeatMt(QStringLiteral("A")),
                 (QList<XProjectMaterialEntity*>{pms[2], pms[3]}));
        pms[1]->SetIsDef(true);
        // The default flag is set on the B entry only. The same type in series A must not be
        // answered by it, although it is the same material.
        QVERIFY(project->GetIsDefProjectMaterial(enterprise.GetMaterialList(), QStringLiteral("B"), type->GetId()));
        QVERIFY(!project->GetIsDefProjectMaterial(enterprise.GetMaterialList(), QStringLiteral("A"), type->GetId()));
        // A project material whose material is not loaded is skipped, not dereferenced.
        auto* orphan = new XProjectMaterialEntity();
        orphan->SetSeriesId(QStringLiteral("A"));
        project->AppendProjectMaterial(orphan);
        QCOMPARE(project->GetProjectMaterialByRepeatMt(QStringLiteral("A")).size(), 2);
        // An entry without a loaded material offers nothing to sort by; it ends up behind the
        // others.
        project->SortProjectMaterial();
        QCOMPARE(project->GetProjectMaterialList().last(), orphan);
    }

    // The second instance fails: the first keeps its new area and size text, the third is
    // not evaluated, and the message names the place and opens the failing window type.
    void projectEvaluationStopsAtTheFirstFailure()
    {
        XProjectEntity project(QString(), QStringLiteral("P"));
        auto* job = new XEngineeringEntity(QString(), project.GetId(), QStringLiteral("E"));
        project.AppendEngineering(job);
        QList<XDoorWindowEntity*> instances;
        for (const char* name : {"C1", "C2", "C3"}) {
            // Every instance starts with area 9 and the size text old, so a value that was not
            // written can be told from a new one.
            instances.append(Instance(QString::fromLatin1(name), QStringLiteral("S"), 9, 1));
            instances.last()->SetSpecsFormula(QStringLiteral("old"));
            job->AppendDoorWindow(instances.last());
        }
        XWindowTypeEntity* failing = instances[1]->GetWindowTypeEntity();
        int calls = 0;
        XInfo info;
        // The callback takes the place of the window type's own evaluation and succeeds for all
        // but the second window type. Counting the calls shows where the loop stopped.
        project.BeginPropertyByE_Dw_Wt(info, [&](XWindowTypeEntity* windowType, XInfo& i) {
            ++calls;
            i.SetIsFunResult(windowType != failing);
            if (windowType == failing)
                i.Append(QStringLiteral("除零"));
            // Area and size are passed back on failure too. That the second instance still says
            // old proves that results of a failed evaluation are thrown away.
            i.AppendParam(QStringLiteral("area"), 1.25);
            i.AppendParam(QStringLiteral("specs"), QStringLiteral("1200*1500"));
        });
        QVERIFY(!info.GetIsFunResult());
        // The first call succeeds and the second fails; the third window type is not asked.
        QCOMPARE(calls, 2);
        QCOMPARE(instances[0]->GetUnitArea(), 1.25);
        QCOMPARE(instances[0]->GetSpecsFormula(), QStringLiteral("1200*1500"));
        QCOMPARE(instances[1]->GetSpecsFormula(), QStringLiteral("old"));
        QCOMPARE(instances[2]->GetUnitArea(), 9.0);
        // Command type and entity id together let the user interface open the failing window type
        // directly from the message.
        QCOMPARE(info.GetCommandType(), 306);
        QCOMPARE(info.GetParam(QStringLiteral("curEntityId")).toString(), failing->GetId());
        QVERIFY(info.GetInfo().startsWith(QStringLiteral("项目全部实例计算模型公式计算失败：")));
        // The place is built from the names of project, job and instance: P, E and C2.
        QVERIFY(info.GetInfo().contains(QStringLiteral("位置:P-E-C2")));
        // The text supplied by the callback comes last, after the general message and the place.
        QVERIFY(info.GetInfo().endsWith(QStringLiteral("除零")));
    }

    // Uses are whole formula words; a second scan starts from zero; instances without a
    // window type are skipped.
    void currencyParamUse()
    {
        using qav::entity::produce::XCurrencyParamEntity;
        XProjectEntity project(QString(), QStringLiteral("P"));
        auto* job = new XEngineeringEntity(QString(), project.GetId(), QStringLiteral("E"));
        project.AppendEngineering(job);
        // D is used in D1 and D2, DD in D2 and D3. A plain substring search would also find D
        // inside DD and count D3 for D.
        const char* formulas[][2] = {{"D1", "W=D+1"}, {"D2", "H=D*2+DD"}, {"D3", "W=DD"}};
        for (const auto& row : formulas) {
            job->AppendDoorWindow(Instance(QString::fromLatin1(row[0]), QStringLiteral("S"), 1, 1));
            job->GetDoorWindowList().last()->GetWindowTypeEntity()->SetFormula(QString::fromLatin1(row[1]));
        }
        // This instance has no window type and so no formula to scan; the loop has to step over
        // it.
        auto* bare = new XDoorWindowEntity();
        bare->SetName(QStringLiteral("D4"));
        job->AppendDoorWindow(bare);
        XCurrencyParamEntity d, dd, unused;
        d.SetName(QStringLiteral("D"));
        dd.SetName(QStringLiteral("DD"));
        unused.SetName(QStringLiteral("X"));
        // The second round must give the same numbers. If the counters were not reset, D would
        // stand at 4 and its positions would be listed twice. The null in the list is skipped.
        for (int round = 0; round < 2; ++round)
            project.InitCurrencyParamUse({&d, nullptr, &dd, &unused});
        QCOMPARE(d.GetUseCount(), 2);
        // Each position names job and instance, joined in the order in which they are visited.
        QCOMPARE(d.GetUsePosition(), QStringLiteral("E->D1,E->D2"));
        QCOMPARE(dd.GetUseCount(), 2);
        QCOMPARE(dd.GetUsePosition(), QStringLiteral("E->D2,E->D3"));
        QCOMPARE(unused.GetUseCount(), 0);
        QVERIFY(unused.GetUsePosition().isEmpty() && !unused.GetUse() && d.GetUse());
    }

    // With the window type's own evaluation: areas from the area formulas until the broken one.
    void projectEvaluationWithWindowTypes()
    {
        XEnterpriseEntity enterprise;
        auto* project = new XProjectEntity(enterprise.GetId(), QStringLiteral("P"));
        enterprise.AppendProject(project);
        auto* job = new XEngineeringEntity(enterprise.GetId(), project->GetId(), QStringLiteral("E"));
        project->AppendEngineering(job);
        QList<XDoorWindowEntity*> instances;
        // The second formula has an unclosed bracket and fails. The third would give 4, which
        // makes it visible whether the loop went on after the failure.
        for (const char* formula : {"2*3", "(1+", "4"}) {
            instances.append(Instance(QString::fromLatin1(formula), QStringLiteral("S"), 9, 1));
            instances.last()->GetWindowTypeEntity()->SetAreaFormula(QString::fromLatin1(formula));
            instances.last()->SetEnterpriseEntity(&enterprise); // as the instance loader links it
            job->AppendDoorWindow(instances.last());
        }
        XInfo info;
        // Called without a callback, so the window types evaluate their own area formulas.
        project->BeginPropertyByE_Dw_Wt(info);
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(instances[0]->GetUnitArea(), 6.0);
        // Still the 9 from construction and not 4: the third instance was not reached.
        QCOMPARE(instances[2]->GetUnitArea(), 9.0);
        QCOMPARE(info.GetCommandType(), 306);
        QCOMPARE(info.GetParam(QStringLiteral("curEntityId")).toString(), instances[1]->GetWindowTypeEntity()->GetId());

        // Plan generation with the window types' own evaluation and listing stops at the same
        // broken formula, points at its window type and keeps the job's plan.
        auto* kept = new XMaterialPlanEntity();
        // Stands for a plan made earlier. Generating a new one must not replace it until all
        // instances have been evaluated.
        job->SetMpList({kept});
        XInfo plan;
        job->GenerateMaterialPlan(plan);
        QVERIFY(!plan.GetIsFunResult());
        QVERIFY(plan.GetInfo().startsWith(QStringLiteral("查询工程物品出现异常，模型公式计算失败：")));
        QCOMPARE(plan.GetCommandType(), 306);
        QCOMPARE(plan.GetParam(QStringLiteral("curEntityId")).toString(), instances[1]->GetWindowTypeEntity()->GetId());
        // The very same object is still there, so the failed run neither deleted nor rebuilt the
        // plan.
        QCOMPARE(job->GetMpList(), QList<XMaterialPlanEntity*>{kept});
    }

    // Series of the instances' window types and their nested models (first appearance kept, an
    // instance without a window type skipped), and where material types are used, job by job, added
    // to what the caller's map already holds.
    void projectSeriesAndMaterialTypeUse()
    {
        XProjectEntity project(QStringLiteral("ent"), QStringLiteral("P"));
        QList<XWindowTypeEntity*> models;
        // A null series makes an instance without a window type. Such an instance adds nothing to
        // models, so models[0] belongs to C1, models[1] to C3 and models[2] to C4.
        const auto add = [&project, &models](XEngineeringEntity* job, const char* name, const char* series) {
            auto* doorWindow = new XDoorWindowEntity();
            doorWindow->SetName(QString::fromLatin1(name));
            if (series) {
                auto* windowType = new XWindowTypeEntity();
                windowType->SetName(QStringLiteral("W"));
                windowType->SetSeriesId(QString::fromLatin1(series));
                doorWindow->SetWindowTypeEntity(windowType);
                models.append(windowType);
            }
            job->AppendDoorWindow(doorWindow);
        };
        auto* first = new XEngineeringEntity(QStringLiteral("ent"), project.GetId(), QStringLiteral("J1"));
        auto* second = new XEngineeringEntity(QStringLiteral("ent"), project.GetId(), QStringLiteral("J2"));
        project.AppendEngineering(first);
        project.AppendEngineering(second);
        add(first, "C1", "A");
        add(first, "C2", nullptr);
        add(second, "C3", "B");
        add(second, "C4", "A");
        // A window type nested inside the one of C1, with its own series N and one line. It is
        // reachable only by descending into the sub-models.
        auto* inner = new XWindowTypeEntity();
        inner->SetSeriesId(QStringLiteral("N"));
        inner->AppendSub(new qav::entity::doorwindow::XLineMaterialEntity(inner->GetId(), QStringLiteral("T2"), QStringLiteral("IL")));
        auto* nested = new qav::entity::doorwindow::XSubWindowTypeEntity(models[0]->GetId(), inner->GetId());
        nested->SetSubWindowTypeEntity(inner);
        models[0]->AppendSub(nested);
        // N stands directly behind A because the nested model is visited together with the one
        // that contains it. The A of C4 is known by then and not added again.
        QCOMPARE(project.GetSeriesIdBySubWt(),
                 (QList<QVariant>{QStringLiteral("A"), QStringLiteral("N"), QStringLiteral("B")}));

        // The type id T is used in both models, so its places have to be kept apart by series and
        // by window type.
        auto* top = new qav::entity::doorwindow::XLineMaterialEntity(models[0]->GetId(), QStringLiteral("T"), QStringLiteral("L1"));
        top->SetPosition(QStringLiteral("top"));
        models[0]->AppendSub(top);
        models[1]->AppendSub(new qav::entity::doorwindow::XLineMaterialEntity(models[1]->GetId(), QStringLiteral("T"), QStringLiteral("L3")));
        QMap<QString, QMap<QString, QMap<QString, QVector<QString>>>> map;
        // Filled in beforehand under the same series and type that the scan writes to, to show
        // that the method adds to the map and does not clear it.
        map[QStringLiteral("A")][QStringLiteral("T")][QStringLiteral("kept")] = {QStringLiteral("before")};
        project.GetSIdAndMtIdAndWtIdAndPosition(map);
        // The text lists job, instance, window type and line. The position is added only where one
        // is set; the entry for L3 ends with the line's name.
        QCOMPARE(map[QStringLiteral("A")][QStringLiteral("T")][models[0]->GetId()],
                 QVector<QString>{QStringLiteral("J1-C1-W-L1,位置:top")});
        QCOMPARE(map[QStringLiteral("A")][QStringLiteral("T")][QStringLiteral("kept")], QVector<QString>{QStringLiteral("before")});
        QCOMPARE(map[QStringLiteral("B")][QStringLiteral("T")][models[1]->GetId()], QVector<QString>{QStringLiteral("J2-C3-W-L3")});
        // The line in the nested model is filed under the nested model's own series and id, not
        // under those of the model around it.
        QVERIFY(map[QStringLiteral("N")][QStringLiteral("T2")].contains(inner->GetId()));
        QVERIFY(map[QStringLiteral("A")].keys() == QStringList{QStringLiteral("T")}); // C4 places nothing
    }

    // The names are all combinations of the readings of each character, and the first character
    // changes fastest: two characters with a and b each give aa, ba, ab, bb.
    void pinyinNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("product") << QStringLiteral("甲乙") << QStringList{"ac", "bc"};
        QTest::newRow("reading-major") << QStringLiteral("甲甲") << QStringList{"aa", "ba", "ab", "bb"};
        QTest::newRow("absent stands for itself") << QStringLiteral("x乙") << QStringList{"xc"};
        // An empty name has no names at all, not a list with one empty string.
        QTest::newRow("empty") << QString() << QStringList{};
    }
    void pinyinNames()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, names);
        XEnterpriseEntity enterprise;
        enterprise.AppendMaterial(Material(name, QString()));
        // The two code points are the characters of the rows above. The table gives the first two
        // readings and the second one; the letter x is not in it and is taken over unchanged.
        enterprise.InitMaterialNamePinYin({{QChar(0x7532), {'a', 'b'}}, {QChar(0x4e59), {'c'}}});
        QCOMPARE(enterprise.GetMaterialList().first()->GetPinyinNameList(), names.toVector());
    }

    // Twenty two-reading characters would make 2^20 names; the first 64 are kept, in order.
    void pinyinNamesAreCapped()
    {
        XEnterpriseEntity enterprise;
        // The character is repeated twenty times, and the table below offers two readings for it.
        enterprise.AppendMaterial(Material(QString(20, QChar(0x7532)), QString()));
        QElapsedTimer timer;
        timer.start();
        enterprise.InitMaterialNamePinYin({{QChar(0x7532), {'a', 'b'}}});
        // The time limit rules out building all 1048576 names first and cutting the list
        // afterwards; the cap has to act while the names are being made.
        QVERIFY(timer.elapsed() < 1000);
        const QVector<QString> names = enterprise.GetMaterialList().first()->GetPinyinNameList();
        QCOMPARE(names.size(), XEnterpriseEntity::MAX_PINYIN_NAMES);
        QCOMPARE(names.first(), QString(20, QLatin1Char('a')));
        // The second name differs from the first in its first character only, the same order as in
        // the rows of the uncapped test.
        QCOMPARE(names.at(1), QStringLiteral("b") + QString(19, QLatin1Char('a')));
    }

    void repeatedCodesInSourceOrder()
    {
        XEnterpriseEntity enterprise;
        QList<XMaterialEntity*> materials;
        // Z and A each occur twice; B, C and B2 occur once. B and B2 show that whole codes are
        // compared, not beginnings.
        for (const char* code : {"Z", "B", "A", "Z", "C", "A", "B2"})
            materials.append(Material(QString(), QString::fromLatin1(code)));
        for (XMaterialEntity* m : materials)
            enterprise.AppendMaterial(m);
        // The groups come in the order in which their code first appears, and each keeps its
        // members together: Z at 0 and 3, then A at 2 and 5. Sorting by code would put A first.
        const QList<XMaterialEntity*> expected{materials[0], materials[3], materials[2], materials[5]};
        // An empty argument means all materials of the enterprise.
        QCOMPARE(enterprise.GetRepeatMaterialByCode({}), expected);
        // With a list given, only its members are compared with each other, and the order of that
        // list counts. B occurs once and drops out.
        QCOMPARE(enterprise.GetRepeatMaterialByCode({materials[2], materials[1], materials[5]}),
                 (QList<XMaterialEntity*>{materials[2], materials[5]}));
    }

    // Passed orders of the customer count, returned lines do not; other customers' and unpassed
    // orders stay out.
    void customerConsumption()
    {
        XEnterpriseEntity enterprise;
        auto* a = new XCustomerEntity(enterprise.GetId(), QStringLiteral("A"));
        auto* b = new XCustomerEntity(enterprise.GetId(), QStringLiteral("B"));
        enterprise.AppendCustomer(a).AppendCustomer(b);
        // Builds an order from pairs of amount and return marker. Each line costs 250 apiece, so
        // the sums can be worked out by hand.
        const auto order = [](XCustomerEntity* customer, int status, QList<QPair<double, int>> lines) {
            auto* o = new qav::entity::jxc::XJxcOrderEntity();
            o->SetCustomerId(customer->GetId());
            o->SetProcessStatus(status);
            for (const auto& line : lines) {
                auto* item = new qav::entity::jxc::XJxcOrderItemEntity();
                item->SetAmound(line.first);
                item->SetMoneyInt64(250);
                item->SetMaterialId(QString::number(line.second)); // distinct lines are not merged
                item->SetReturnsExchanges(line.second);
                o->AppendItem(item);
            }
            return o;
        };
        enterprise.SetJxcOrderList({order(a, 3, {{2, 0}, {1, qav::entity::jxc::XJxcOrderItemEntity::XJOIE_Return}}), order(a, 2, {{4, 0}}), order(b, 3, {{1, 0}})});
        enterprise.InitCustomerConsumptionAmount();
        // The first order of A gives 2 * 250 = 500; its returned line is left out and not
        // subtracted. The second order, worth 1000, has status 2 and does not count.
        QCOMPARE(a->GetOrderMoneyInt64(), qint64(500));
        QCOMPARE(b->GetOrderMoneyInt64(), qint64(250));
    }

    // The cashier's order: a line in a box of 6 and one in the base unit, plus a line whose
    // material is not loaded (skipped, not dereferenced).
    void appendingTheOrderBeingMade()
    {
        XEnterpriseEntity enterprise;
        auto* type = new XMaterialTypeEntity();
        // The base unit appears in the stock record text, so it has to be set on the type for the
        // comparison below.
        type->SetBaseUnit(QStringLiteral("支"));
        enterprise.AppendMaterialType(type);
        auto* material = new XMaterialEntity();
        material->SetTypeId(type->GetId());
        auto* box = new qav::entity::material::XMaterialExtendUnitEntity();
        box->SetName(QStringLiteral("箱"));
        // Two boxes equal 12 base units. The result must turn up both in boxes and in base units.
        box->SetConversionRate(6);
        material->AppendMaterialExtendUnitItem(box);
        enterprise.AppendMaterial(material);
        // The order is not part of the enterprise's list. The method gets it directly and works
        // out the effect on the materials from it.
        qav::entity::jxc::XJxcOrderEntity order;
        order.SetSubmitTime(QDateTime(QDate(2026, 3, 4), QTime(15, 0)));
        // Unit id and amount per line: two boxes, three in the base unit, which is marked by
        // NULL_STRING, and one line for the material that is not loaded.
        const QList<QPair<QString, double>> lines{{box->GetId(), 2}, {NULL_STRING, 3}, {QStringLiteral("x"), 1}};
        for (int i = 0; i < lines.size(); ++i) {
            auto* item = new qav::entity::jxc::XJxcOrderItemEntity();
            item->SetMaterialId(i == 2 ? QStringLiteral("missing") : material->GetId());
            item->SetUnitId(lines[i].first);
            item->SetAmound(lines[i].second);
            item->SetMoneyInt64(i); // distinct lines are not merged
            order.AppendItem(item);
        }
        enterprise.InitMaterialByInStockAppendOrder(&order);
        // A null order is ignored; the numbers checked below are those of the first call.
        enterprise.InitMaterialByInStockAppendOrder(nullptr);
        // The ordered amount is kept in base units: 2 * 6 + 3 = 15.
        QCOMPARE(material->m_orderAmount, 15.0);
        // The amounts going out are kept per unit as they were entered: two on the box and three
        // on the material itself. The total stays untouched at zero.
        QCOMPARE(box->m_outAmount, 2.0);
        QCOMPARE(material->m_outAmount, 3.0);
        QCOMPARE(material->m_outTotalAmount, 0.0);
        // One entry per line, each closed by a bar. A line in another unit also shows its amount
        // in the base unit, 2 boxes as 12.
        QCOMPARE(material->m_stockRecord, QStringLiteral("2026-03-04订单2箱(12支)|2026-03-04订单3支|"));
    }

    void batchesAndDrawings()
    {
        XProjectEntity project;
        auto* first = new qav::entity::produce::XBatchEntity();
        auto* second = new qav::entity::produce::XBatchEntity();
        auto* drawing = new qav::entity::produce::XProcessDrawEntity();
        // The drawing is added before its batch belongs to the project, and the project must still
        // find it afterwards.
        second->AppendProcessDraw(drawing);
        project.AppendBatch(nullptr);
        QVERIFY(project.GetBatchList().isEmpty());
        project.SetBatchList({first, second});
        // SetBatchList links each batch back to its project, as the appenders do for the other
        // children.
        QCOMPARE(first->GetParentProject(), &project);
        QCOMPARE(project.GetBatchById(second->GetId()), second);
        // The drawing hangs below the second batch, so the search has to pass the first one, which
        // has none.
        QCOMPARE(project.GetProcessDrawById(drawing->GetId()), drawing);
        QCOMPARE(project.GetProcessDrawListByBatch().size(), 1);

        XEngineeringEntity job;
        // A job can also hold drawings of its own, apart from those in batches. They point back to
        // the job and are not carried into its clone.
        auto* own = new qav::entity::produce::XProcessDrawEntity();
        job.AppendProcessDraw(own).AppendProcessDraw(nullptr);
        QCOMPARE(own->GetParentEngineering(), &job);
        std::unique_ptr<XEngineeringEntity> copy(job.Clone());
        QVERIFY(copy->GetProcessDrawList().isEmpty());
    }

    void printLists()
    {
        XEngineeringEntity job;
        QList<XPrintWidgetEntity*> base;
        // The base list is only measured. What the job adds is counted against its size, so a
        // change in the base entity does not break this test.
        XBaseEntity().GetPrintPropertyList(4, base);
        QList<XPrintWidgetEntity*> list;
        job.GetPrintPropertyList(4, list);
        // Three entries are added for type 4, and the last of them is a table whose columns are
        // checked by name and order.
        QCOMPARE(list.size(), base.size() + 3);
        QCOMPARE(list.last()->GetType(), 3);
        QCOMPARE(Names(list.last()->GetTableColumnsList()), (QStringList{"img", "baseAbstract", "positionAndAmound"}));
        // The widgets belong to the caller. They are deleted and the list is cleared before each
        // reuse, because the next checks count from the start of the list.
        qDeleteAll(list);
        list.clear();

        job.GetPrintPropertyList(3, list);
        // Cuts off the entries of the base class, so only the job's own properties are compared,
        // in their order.
        QCOMPARE(Names(list.mid(base.size())), (QStringList{"customerName", "projectName", "dwArea", "dwAmound",
                                                            "remarkCraft", "remark", "make_craft", "install_craft",
                                                            "dwTable"}));
        QCOMPARE(list.at(base.size() + 3)->GetEntityPropertyTitle(), QStringLiteral("总数量/总数量"));
        qDeleteAll(list);
        list.clear();
        job.GetPrintPropertyList(5, list);
        QCOMPARE(Names(list.last()->GetTableColumnsList()),
                 (QStringList{"order", "materialName", "code", "amound", "unit", "specsFormula", "unit_price",
                              "subtotal", "remark"}));
        qDeleteAll(list);
        list.clear();

        // Two types the job has no list for. It still returns the base entries and writes one log
        // line instead of failing.
        for (int type : {0, 8}) {
            // Declared inside the loop so that every type starts with an empty log; otherwise the
            // second round would also count the line of the first.
            qav::test::XStatementCounter log;
            job.GetPrintPropertyList(type, list);
            QCOMPARE(list.size(), base.size());
            QCOMPARE(log.GetLogLines().filter(QStringLiteral("未处理的打印模型类型")).size(), 1);
            qDeleteAll(list);
            list.clear();
        }
        qDeleteAll(base);
    }

    // The enterprise adds nothing of its own; every type but 9 writes one information line.
    void enterprisePrintList()
    {
        XEnterpriseEntity enterprise;
        QList<XPrintWidgetEntity*> base;
        XBaseEntity().GetPrintPropertyList(9, base);
        // 9 is the type the enterprise accepts silently, and 3 is an example of the others. Both
        // return the base entries only.
        for (int type : {9, 3}) {
            QList<XPrintWidgetEntity*> list;
            // A fresh log per round, so the line expected for 3 cannot be mistaken for one written
            // for 9.
            qav::test::XStatementCounter log;
            enterprise.GetPrintPropertyList(type, list);
            QCOMPARE(list.size(), base.size());
            QCOMPARE(log.GetLogLines().filter(QStringLiteral("未处理的打印模板类型")).size(), type == 9 ? 0 : 1);
            qDeleteAll(list);
        }
        qDeleteAll(base);
    }

    void defaultLayouts_data()
    {
        // Each row gives the template type and the number of named items its default layout must
        // have.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::newRow("door/window table") << 3 << 12;
        QTest::newRow("drawings") << 4 << 16;
        QTest::newRow("material plan") << 5 << 10; // with the total row: 合计 and the total
    }
    // Names run from "0"; every item's JSON equals the golden file of its type.
    void defaultLayouts()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        XPrintTemplateEntity printTemplate;
        printTemplate.SetId(QStringLiteral("template-1")); // tables name it as their paging template
        printTemplate.SetType(type);
        XEngineeringEntity job;
        job.GetDefPrintPropertyList(&printTemplate, 0);
        QList<XPrintWidgetEntity*> own;
        for (XPrintWidgetEntity* item : printTemplate.GetItemList()) {
            // Items without a name are left out of the count and of the golden comparison.
            if (!item->GetName().isEmpty())
                own.append(item);
        }
        QCOMPARE(own.size(), count);
        QJsonArray items;
        for (int i = 0; i < own.size(); ++i) {
            // The name must equal the position in the list, so a missing or doubled number is
            // noticed at once and not only in the golden file.
            QCOMPARE(own[i]->GetName(), QString::number(i));
            QJsonObject row = QJsonDocument::fromJson(own[i]->GetPropertyText().toUtf8()).object();
            // Property name and content are put into the row next to the property text, so the
            // golden file covers them as well. The tilde sets the two added keys apart.
            row.insert(QStringLiteral("~property"), own[i]->GetEntityPropertyName());
            row.insert(QStringLiteral("~content"), own[i]->GetContent());
            items.append(row);
        }
        // The directory comes from a macro of the build and is joined with the file name at
        // compile time, so it must be a string literal.
        const QString path = QStringLiteral(QAV_GOLDEN_DIR "/engineering_layout_%1.json").arg(type);
        const QByteArray actual = QJsonDocument(items).toJson();
        QFile golden(path);
        // With this variable set the test writes the golden file and returns without comparing. A
        // run in that mode proves nothing about the layout, so the new file has to be looked at
        // before it is kept.
        if (qEnvironmentVariableIsSet("QAV_WRITE_GOLDEN")) {
            QVERIFY(golden.open(QIODevice::WriteOnly));
            golden.write(actual);
            return;
        }
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(path));
        // Parsed arrays are compared and not bytes, so indentation and the order of keys in the
        // file do not matter.
        QCOMPARE(QJsonDocument::fromJson(golden.readAll()).array(), items);
    }

    // The first row of the door/window table fills the 272 mm of A4 landscape exactly, and the
    // image table of the drawings covers the left 226 mm over the full height.
    void defaultLayoutGeometry()
    {
        XPrintTemplateEntity table;
        table.SetType(3);
        XEngineeringEntity job;
        job.GetDefPrintPropertyList(&table, 0);
        QCOMPARE(table.GetRectByPaper().width(), 297.0);
        double width = 0;
        double right = 0;
        for (XPrintWidgetEntity* item : table.GetItemList()) {
            // Items named 0 to 7 form the first row of the table. Unnamed items get -1 and are
            // passed over with the rest.
            const int n = item->GetName().isEmpty() ? -1 : item->GetName().toInt();
            if (n < 0 || n > 7)
                continue;
            const QJsonObject json = QJsonDocument::fromJson(item->GetPropertyText().toUtf8()).object();
            // Width and x are stored as objects with the number under value, so two steps are
            // needed to reach it.
            const double w = json.value(QStringLiteral("width")).toObject().value(QStringLiteral("value")).toDouble();
            width += w;
            // Overwritten for every item, so after the loop it holds the right edge of the last
            // item of the row.
            right = json.value(QStringLiteral("x")).toObject().value(QStringLiteral("value")).toDouble() + w;
        }
        // The row ends 5 mm before the paper's edge, at 292. With a total width of 272 it starts
        // at 20 if the cells leave no gaps.
        QCOMPARE(right, 297.0 - 5);
        QCOMPARE(width, 272.0);

        // For a type without a default layout the template stays empty, and a single log line
        // reports it.
        XPrintTemplateEntity unknown;
        unknown.SetType(7);
        qav::test::XStatementCounter log;
        job.GetDefPrintPropertyList(&unknown, 0);
        QVERIFY(unknown.GetItemList().isEmpty());
        QCOMPARE(log.GetLogLines().filter(QStringLiteral("未处理的打印模型类型")).size(), 1);
    }
};

// QTEST_MAIN supplies the main function and the application object. The menus test creates QMenu
// objects, which are widgets and need a QApplication, so a variant without a user interface would
// not do.
QTEST_MAIN(TestCustomerEntities)
#include "tst_customer_entities.moc"
