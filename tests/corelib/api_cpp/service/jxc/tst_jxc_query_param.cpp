// The relation keys of the stock, order-line and cost-item QueryParam, and the classification
// trees, on a small stock graph: one receipt of two received lines, one issue line drawing from the
// first line for a project, job and order line, a return line, a warehouse location on a shelf and
// a cost-application line the first line was received for. Each key is read back from the database
// and must name exactly the related row. Runs on SQLite and on the MariaDB test server.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/jxc/x_shelf_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/service/jxc/x_warehouse_location_service.h"
#include "x_test_database.h"
#include <QtTest>
#include <functional>
#include <memory>

using namespace qav::core;
using namespace qav::entity::jxc;
using namespace qav::service::jxc;
using qav::entity::basics::XUsersEntity;
using qav::entity::customer::XCustomerEntity;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::produce::XBatchEntity;
using qav::entity::produce::XProcessDrawEntity;

namespace {

// These names are passed to Open in initTestCase(). Besides the types whose keys are tested, the
// list contains XMaterialEntity, XBatchEntity and XApplyCostEntity, because order lines, drawings
// and cost lines can be stored only when the record they belong to is.
const QStringList CLASSES{"XInStorageEntity",     "XInStorageItemEntity", "XOutStorageEntity",
                          "XOutStorageItemEntity", "XReturnsExchangesItemEntity", "XStorageEntity",
                          "XShelfEntity",         "XWarehouseLocationEntity", "XJxcClassifyEntity",
                          "XCustomerEntity",      "XUsersEntity",         "XProjectEntity",
                          "XEngineeringEntity",   "XJxcOrderEntity",      "XJxcOrderItemEntity",  "XApplyCostItemEntity",
                          "XApplyCostEntity",     "XProcessDrawEntity",   "XReturnsExchangesEntity",
                          "XMaterialEntity",      "XBatchEntity"};
// Most records are created under this id. classificationTrees() sets E2 against it for foreign
// records and E3 for an id without any.
const QString E1 = QStringLiteral("E1");

// Saves one record and logs its class and message on failure, because the surrounding QVERIFY
// would print only the whole chain of Store() calls. Save() is called through the base reference
// and runs the version of the actual type, so a document passed here also writes its lines.
bool Store(XBaseEntity& record)
{
    XInfo info;
    const bool ok = record.Save(info);
    if (!ok)
        qWarning() << record.metaObject()->className() << info.GetInfo();
    return ok;
}

// Makes a map with a single key switched on, so a row of the table below tests that key alone.
QMap<QString, QVariant> Keys(const QString& key) { return {{key, true}}; }

// The id of a loaded relation, or "none".
QString IdOf(const XBaseEntity* entity) { return entity ? entity->GetId() : QStringLiteral("none"); }

// Joins the ids in list order, and an empty list gives an empty string. Each expected list in this
// test has at most one id, so the order of loading plays no part, while one row too many makes the
// text differ.
template <typename T>
QString IdsOf(const QList<T*>& list)
{
    QStringList ids;
    for (const T* entity : list)
        ids << entity->GetId();
    return ids.join(QLatin1Char(','));
}

// One entity read by id through its service and handed to its QueryParam with one key.
template <typename Service>
auto Loaded(const QString& id, const QString& key)
{
    using E = std::remove_pointer_t<decltype(Service::GetService().Get(id))>;
    // The entity type is derived from what the service's Get() returns, so callers name only the
    // service. QueryParam() receives plain pointers and fills the entity in place; ownership stays
    // with the unique_ptr, which passes to the caller.
    std::unique_ptr<E> entity(Service::GetService().Get(id));
    // If there is no row, the result is null and QueryParam() is not called. The table below
    // dereferences the result directly, so it may ask only for ids that were stored before.
    if (entity)
        Service::GetService().QueryParam({entity.get()}, Keys(key));
    return entity;
}

// One instance runs both tests on one database type. The connection is kept for the run, while
// init() resets the data, so each test builds its own records from nothing.
class TestJxcQueryParam : public QObject
{
    Q_OBJECT
public:
    explicit TestJxcQueryParam(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("jxcqp"), CLASSES, &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    // Every key loads the row its link names (to-one) or the rows that name it (to-many), and
    // nothing of the second received line, which nothing links to.
    void stockKeys()
    {
        // Two users with different names let the test tell the two user links of a record apart.
        // Receipt and issue use them in opposite roles, so links that were swapped or both filled
        // from one column give a wrong text.
        XUsersEntity handler(E1, QStringLiteral("h"), QString(), QString(), QStringLiteral("Handler"));
        XUsersEntity manager(E1, QStringLiteral("m"), QString(), QString(), QStringLiteral("Manager"));
        XProjectEntity project(E1, QStringLiteral("P"));
        XEngineeringEntity job(E1, project.GetId(), QStringLiteral("J"));
        // A drawing is stored only under its batch.
        XBatchEntity batch(E1, project.GetId(), QStringLiteral("B"));
        // The drawing names its batch and the batch names the project, so they have to be stored
        // in this sequence.
        XProcessDrawEntity drawing(E1, batch.GetId(), QStringLiteral("DW"), QStringLiteral("D1"));
        // A cost line is stored only under its application.
        XApplyCostEntity application(E1, handler.GetId());
        XApplyCostItemEntity costItem(E1, application.GetId());
        XStorageEntity storage(E1, QStringLiteral("S"), QString());
        XShelfEntity shelf(storage.GetId(), QStringLiteral("SH"), QString());
        XJxcOrderEntity order(E1, QStringLiteral("C"), handler.GetId(), QStringLiteral("O"), QString());
        // The order gets its project and job links before it is stored, because the keys "p" and
        // "e" work on a copy read from the database and not on this object.
        order.SetProjectId(project.GetId()).SetEngineeringId(job.GetId());
        // A line is stored only while the material it names is.
        qav::entity::material::XMaterialEntity material(E1, qav::core::NULL_STRING);
        XJxcOrderItemEntity orderItem(E1, order.GetId(), material.GetId());
        // The chain is evaluated from left to right and stops at the first failure, so its order
        // matters: material and order come before the order line, batch before drawing, and
        // application before cost line. Moving a dependent record ahead of its parent makes its
        // Store() fail.
        QVERIFY(Store(material) && Store(order) && Store(handler) && Store(manager) && Store(project) && Store(job) && Store(batch) && Store(drawing)
                && Store(application) && Store(costItem)
                && Store(storage) && Store(shelf) && Store(orderItem));

        XInStorageEntity receipt(E1, handler.GetId());
        // The manager is the storage manager here and the applicant on the issue, so the expected
        // texts are "Handler/Manager" for the receipt and "Manager/Handler" for the issue.
        receipt.SetStorageManagerUsersId(manager.GetId());
        // The pointers remain in use after AppendItem() has handed the lines to the receipt. They
        // are valid as long as the receipt is, which is until the end of this test.
        auto* first = new XInStorageItemEntity(receipt.GetId());
        // Only the first line gets a drawing and a cost line. The second has none, and its rows in
        // the table expect "none" or an empty list, which would expose a key that loads rows
        // without looking at the link.
        first->SetProcessDrawId(drawing.GetId()).SetApplyCostItemId(costItem.GetId());
        auto* second = new XInStorageItemEntity(receipt.GetId());
        receipt.AppendItem(first);
        receipt.AppendItem(second);
        // Storing the receipt writes both received lines. It has to happen before the location,
        // the issue and the return are stored, as these name the first line.
        QVERIFY(Store(receipt));
        XWarehouseLocationEntity location(first->GetId(), storage.GetId());
        location.SetShelfId(shelf.GetId());
        XOutStorageEntity issue(E1, manager.GetId());
        issue.SetStorageManagerUsersId(handler.GetId());
        auto* issued = new XOutStorageItemEntity(issue.GetId(), first->GetId(), 2);
        // The issue line carries links to the project, the job and the order line, next to the
        // received line given in its constructor. These are the links behind the keys "p", "e",
        // "joi" and "isi", and behind "osi" and "joiosi" from the other side.
        issued->SetProjectId(project.GetId()).SetEngineeringId(job.GetId()).SetJxcOrderItemId(orderItem.GetId());
        issue.AppendItem(issued);
        XReturnsExchangesEntity returns(E1, handler.GetId(), QString());
        // The return line is tied to its document by id only and is not appended to it, so storing
        // `returns` does not write it. It therefore has its own Store() call, placed after its
        // document.
        XReturnsExchangesItemEntity returned(returns.GetId(), first->GetId());
        QVERIFY(Store(location) && Store(issue) && Store(returns) && Store(returned));
        const QString firstId = first->GetId(), secondId = second->GetId();

        // The key text is only a label for the failure message: first the record type, then the
        // key under test. `got` is a function so that each query runs in the loop, when all
        // records are stored.
        struct Row {
            const char* key;
            std::function<QString()> got;
            QString expected;
        };
        // The lambdas capture by reference, which is fine because the records and ids outlive this
        // list. In the one-line rows the loaded entity is a temporary that is freed at the end of
        // the return statement; the result is a string copied out before that, so no pointer to a
        // relation escapes.
        const QList<Row> rows{
            {"in u",
             [&] {
                 // The entity is kept in a variable because two relations are read from it, and
                 // both have to be alive while the names are put together.
                 auto loaded = Loaded<XInStorageService>(receipt.GetId(), "u");
                 return loaded->GetHandledByUsersEntity()->GetName() + "/" + loaded->GetStorageManagerUsersEntity()->GetName();
             },
             "Handler/Manager"},
            {"in isi", [&] { return QString::number(Loaded<XInStorageService>(receipt.GetId(), "isi")->GetItemList().size()); }, "2"},
            {"isi is", [&] { return IdOf(Loaded<XInStorageItemService>(firstId, "is")->GetInStorageEntity()); }, receipt.GetId()},
            {"isi pd", [&] { return IdOf(Loaded<XInStorageItemService>(firstId, "pd")->GetProcessDrawEntity()); }, drawing.GetId()},
            {"isi pd none", [&] { return IdOf(Loaded<XInStorageItemService>(secondId, "pd")->GetProcessDrawEntity()); }, "none"},
            {"isi aci", [&] { return IdOf(Loaded<XInStorageItemService>(firstId, "aci")->GetApplyCostItemEntity()); }, costItem.GetId()},
            {"isi osi", [&] { return IdsOf(Loaded<XInStorageItemService>(firstId, "osi")->GetOutStorageItemList()); }, issued->GetId()},
            {"isi osi none", [&] { return IdsOf(Loaded<XInStorageItemService>(secondId, "osi")->GetOutStorageItemList()); }, ""},
            {"isi rei", [&] { return IdsOf(Loaded<XInStorageItemService>(firstId, "rei")->GetReturnsExchangesItemList()); }, returned.GetId()},
            {"isi isiwl", [&] { return IdsOf(Loaded<XInStorageItemService>(firstId, "isiwl")->GetWlList()); }, location.GetId()},
            {"out u",
             [&] {
                 auto loaded = Loaded<XOutStorageService>(issue.GetId(), "u");
                 return loaded->GetApplyUsersEntity()->GetName() + "/" + loaded->GetStorageManagerUsersEntity()->GetName();
             },
             "Manager/Handler"},
            {"out osi", [&] { return IdsOf(Loaded<XOutStorageService>(issue.GetId(), "osi")->GetItemList()); }, issued->GetId()},
            {"osi isi", [&] { return IdOf(Loaded<XOutStorageItemService>(issued->GetId(), "isi")->GetInStorageItemEntity()); }, firstId},
            {"osi os", [&] { return IdOf(Loaded<XOutStorageItemService>(issued->GetId(), "os")->GetOutStorageEntity()); }, issue.GetId()},
            {"osi p", [&] { return IdOf(Loaded<XOutStorageItemService>(issued->GetId(), "p")->GetProjectEntity()); }, project.GetId()},
            {"osi e", [&] { return IdOf(Loaded<XOutStorageItemService>(issued->GetId(), "e")->GetEngineeringEntity()); }, job.GetId()},
            {"osi joi", [&] { return IdOf(Loaded<XOutStorageItemService>(issued->GetId(), "joi")->GetJxcOrderItemEntity()); }, orderItem.GetId()},
            {"joi joiosi", [&] { return IdsOf(Loaded<XJxcOrderItemService>(orderItem.GetId(), "joiosi")->GetOsiList()); }, issued->GetId()},
            {"jo u", [&] { return Loaded<XJxcOrderService>(order.GetId(), "u")->GetWoUsersEntity()->GetName(); }, "Handler"},
            {"jo joi", [&] { return IdsOf(Loaded<XJxcOrderService>(order.GetId(), "joi")->GetItemList()); }, orderItem.GetId()},
            {"jo p", [&] { return IdOf(Loaded<XJxcOrderService>(order.GetId(), "p")->GetProjectEntity()); }, project.GetId()},
            {"jo e", [&] { return IdOf(Loaded<XJxcOrderService>(order.GetId(), "e")->GetEngineeringEntity()); }, job.GetId()},
            {"aci isi", [&] { return IdsOf(Loaded<XApplyCostItemService>(costItem.GetId(), "isi")->GetInStorageItemList()); }, firstId},
            {"storage swl", [&] { return IdsOf(Loaded<XStorageService>(storage.GetId(), "swl")->GetWlList()); }, location.GetId()},
            {"storage ss", [&] { return IdsOf(Loaded<XStorageService>(storage.GetId(), "ss")->GetShelfList()); }, shelf.GetId()},
            {"shelf sStorage", [&] { return IdOf(Loaded<XShelfService>(shelf.GetId(), "sStorage")->GetStorageEntity()); }, storage.GetId()},
            {"wl wlS", [&] { return IdOf(Loaded<XWarehouseLocationService>(location.GetId(), "wlS")->GetStorageEntity()); }, storage.GetId()},
            {"wl wlSh", [&] { return IdOf(Loaded<XWarehouseLocationService>(location.GetId(), "wlSh")->GetShelfEntity()); }, shelf.GetId()},
            {"wl wlIsi", [&] { return IdOf(Loaded<XWarehouseLocationService>(location.GetId(), "wlIsi")->GetInStorageItemEntity()); }, firstId},
        };
        // The rows are independent of each other, since each loads a fresh entity, so their order
        // may be changed. The first mismatch ends the test and names its row.
        for (const Row& row : rows)
            QVERIFY2(row.got() == row.expected, qPrintable(QStringLiteral("%1: got %2, expected %3").arg(row.key, row.got(), row.expected)));

        // Keys chained through a nested map: a location's received line with its own issue lines
        // and their project; the loaded states follow.
        QMap<QString, QVariant> chain{{"wlIsi", true}, {"osi", true}, {"p", true}};
        // All three keys lie side by side in one map, and each level acts on its own: the location
        // on "wlIsi", the received line on "osi", the issue line on "p". The project found at the
        // end shows that the map reached the third level.
        std::unique_ptr<XWarehouseLocationEntity> deep(XWarehouseLocationService::GetService().Get(location.GetId()));
        XWarehouseLocationService::GetService().QueryParam({deep.get()}, chain);
        QVERIFY(deep->GetInStorageItemEntity());
        QCOMPARE(deep->GetInStorageItemEntity()->GetOutStorageItemList().size(), 1);
        QCOMPARE(IdOf(deep->GetInStorageItemEntity()->GetOutStorageItemList().first()->GetProjectEntity()), project.GetId());
        // Attaching relations does not count as a change, so an entity read from the database is
        // still in state 2 and a later save has no reason to write it.
        QCOMPARE(int(deep->GetEntityState()), 2);
        std::unique_ptr<XJxcOrderEntity> withIssues(XJxcOrderService::GetService().Get(order.GetId()));
        // Here "joi" loads the lines of the order and "joiosi" the issue lines of each of them.
        // The second key has nothing to work on unless the first is given too.
        XJxcOrderService::GetService().QueryParam({withIssues.get()}, {{"joi", true}, {"joiosi", true}});
        QCOMPARE(withIssues->GetItemList().size(), 1);
        QCOMPARE(IdsOf(withIssues->GetItemList().first()->GetOsiList()), issued->GetId());

        // A location keeps its state also with an empty map (new stays new); a user key naming
        // nobody leaves the pointers as they were.
        std::unique_ptr<XWarehouseLocationEntity> plain(XWarehouseLocationService::GetService().Get(location.GetId()));
        // The row was just read and would be in state 2 anyway. Forcing 0 makes it visible if
        // QueryParam() set the state by itself.
        plain->SetEntityState(0);
        XWarehouseLocationService::GetService().QueryParam({plain.get()}, {});
        QCOMPARE(int(plain->GetEntityState()), 0);
        // This receipt is not stored and names a user id without a row, and its storage manager is
        // not set at all. Both pointers have to stay null, covering the unknown id as well as the
        // absent one.
        XInStorageEntity nobody(E1, QStringLiteral("missing"));
        XInStorageService::GetService().QueryParam({&nobody}, Keys("u"));
        QVERIFY(!nobody.GetHandledByUsersEntity() && !nobody.GetStorageManagerUsersEntity());
    }

    // A customer tree holds only customer classifications of its enterprise with their customers;
    // a node under a parent of another enterprise or kind is in no tree (and freed, which the
    // sanitizer's leak check sees).
    void classificationTrees()
    {
        // Six nodes are set up: a valid root with one child, a storage root with a customer node
        // below it, and a root of E2 with an E1 node below it. Of these, only the first two belong
        // in the customer tree of E1.
        XJxcClassifyEntity root(E1, QStringLiteral("客户"), QString(), XJCT_Customer);
        XJxcClassifyEntity child(E1, QStringLiteral("华东"), QString(), XJCT_Customer);
        child.SetParentId(root.GetId());
        XJxcClassifyEntity storeRoot(E1, QStringLiteral("仓库"), QString(), XJCT_Storage);
        XJxcClassifyEntity underStore(E1, QStringLiteral("错挂"), QString(), XJCT_Customer);
        // The parent exists and has the same E1, but it is of the storage kind. The node matches
        // the query for customer nodes by itself, and only its parent keeps it out of the tree.
        underStore.SetParentId(storeRoot.GetId());
        XJxcClassifyEntity foreign(QStringLiteral("E2"), QStringLiteral("他家"), QString(), XJCT_Customer);
        XJxcClassifyEntity underForeign(E1, QStringLiteral("孤儿"), QString(), XJCT_Customer);
        // Here the kind agrees and the parent belongs to E2. A query for E1 does not include that
        // parent, so the node has nothing to hang on and must not turn up as a root either.
        underForeign.SetParentId(foreign.GetId());
        QVERIFY(Store(root) && Store(child) && Store(storeRoot) && Store(underStore) && Store(foreign) && Store(underForeign));
        XCustomerEntity a(E1, QStringLiteral("甲")), b(E1, QStringLiteral("乙")), lost(E1, QStringLiteral("丙"));
        a.SetJxcClassifyId(child.GetId());
        b.SetJxcClassifyId(child.GetId());
        // This customer belongs to a node outside the tree, so it must not appear among the
        // customers of the child below.
        lost.SetJxcClassifyId(underForeign.GetId());
        QVERIFY(Store(a) && Store(b) && Store(lost));

        QList<XTreeItemBaseEntity*> roots = XJxcClassifyService::GetService().GetAllEntity(E1, XJCT_Customer);
        QStringList rootNames;
        for (XTreeItemBaseEntity* node : roots)
            rootNames << node->GetName() + "|" + node->GetParentId();
        // Names and parent ids are joined into one text, so a surplus root would be shown by name
        // in the failure message. Exactly one entry is expected, with NULL_STRING as its parent
        // id.
        QCOMPARE(rootNames.join(","), root.GetName() + "|" + NULL_STRING);
        // The service returns the roots as base pointers that the caller owns. The comparison
        // above has already ended the test if there is not exactly one, so first() is valid here.
        std::unique_ptr<XJxcClassifyEntity> tree(qobject_cast<XJxcClassifyEntity*>(roots.first()));
        QCOMPARE(tree->GetId(), root.GetId());
        QCOMPARE(tree->GetSubList().size(), 1);
        auto* loadedChild = qobject_cast<XJxcClassifyEntity*>(tree->GetSubList().first());
        // The link has to work in both directions: the child is in the root's list and points back
        // to that same object, not to a copy with an equal id.
        QCOMPARE(loadedChild->GetParent(), tree.get());
        QStringList names;
        for (XCustomerEntity* customer : loadedChild->GetCustomerInitList()) {
            names << customer->GetName();
            // Each customer refers to a classification object of its own and not to the tree node
            // that lists it. The two are different objects with the same id, so a change made to
            // one does not show in the other.
            QVERIFY(customer->GetJxcClassifyEntity() && customer->GetJxcClassifyEntity() != loadedChild);
            QCOMPARE(customer->GetJxcClassifyEntity()->GetId(), child.GetId());
        }
        // The loading order is not part of the check, so the names are sorted first. QStringList
        // sorts by character code, which puts 乙 (U+4E59) before 甲 (U+7532).
        names.sort();
        QCOMPARE(names, (QStringList{"乙", "甲"}));
        // Customers are attached to the node they name and are not gathered in the nodes above it,
        // so the root has none although its child has two.
        QVERIFY(tree->GetCustomerInitList().isEmpty() && tree->GetStorageInitList().isEmpty());
        QCOMPARE(int(tree->GetEntityState()), 2);

        // The same nodes queried by the storage kind give only 仓库. Its sub list is empty even
        // though 错挂 names it as parent, because that node is of the customer kind.
        QList<XTreeItemBaseEntity*> stores = XJxcClassifyService::GetService().GetAllEntity(E1, XJCT_Storage);
        QCOMPARE(stores.size(), 1);
        QCOMPARE(stores.first()->GetName(), QStringLiteral("仓库"));
        QVERIFY(stores.first()->GetSubList().isEmpty());
        // The roots are freed by hand here because no unique_ptr took them over, unlike in the
        // customer query above.
        qDeleteAll(stores);
        // An id and a kind for which nothing is stored give an empty list, so callers may walk the
        // result without a check beforehand.
        QVERIFY(XJxcClassifyService::GetService().GetAllEntity(QStringLiteral("E3"), XJCT_Department).isEmpty());
    }

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

} // namespace

// Runs both tests on each database type, one after the other. The blocks destroy the first
// instance with its database before the second is created, and the summed failures become the exit
// code, so 0 means that both runs passed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    {
        TestJxcQueryParam sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestJxcQueryParam mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}
#include "tst_jxc_query_param.moc"
