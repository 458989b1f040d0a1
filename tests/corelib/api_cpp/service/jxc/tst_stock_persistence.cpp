// Stock documents and storage places on a real database: documents with lines and warehouse
// locations round-trip column by column with hostile text, a failed line write keeps nothing,
// deleting a document takes its lines and their locations, and a classification tree is saved from
// its roots, loaded back with its members and deleted a subtree at a time with its members' links
// cleared. Runs on SQLite, on the MariaDB test server and against the stand-in cloud service.
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/repository/x_remote_sql.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"
#include "api_cpp/service/jxc/x_shelf_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/service/jxc/x_warehouse_location_service.h"
#include "x_test_database.h"
#include "x_test_seed.h"
#include <QMetaProperty>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::jxc;
using namespace qav::service::jxc;

namespace {

// Builds stock documents, storage places and a classification tree in memory, saves them through
// their own Save, and checks the stored rows through the service singletons and plain SQL counts.
// Fill and Receipt make the input; Stored and Differences read it back and compare it, an empty
// string meaning equal. One fixture class holds the database handle, and main runs it three times
// with different connections. Before each test, init resets the database and stores material M1
// again, which the filled receipt lines refer to. The class names listed here are handed over when
// the database is opened and again when a test rebuilds the schema.
const QStringList CLASSES{"XInStorageEntity",        "XInStorageItemEntity",       "XOutStorageEntity",
                          "XOutStorageItemEntity",   "XReturnsExchangesEntity",    "XReturnsExchangesItemEntity",
                          "XStorageEntity",          "XShelfEntity",               "XWarehouseLocationEntity",
                          "XJxcClassifyEntity",      "XCustomerEntity",            "XUsersEntity",
                          "XMaterialEntity",         "XApplyCostItemEntity",       "XJxcOrderItemEntity"};

// Quotes, a backslash, the statement separator, comment markers and the remote batch separator.
const QString HOSTILE = QStringLiteral("O'Brien \"q\" \\ x; -- c /* m */ ") + XRemoteSql::SEPARATOR
    + QStringLiteral(" 中文");

// Every column but the identity ones gets hostile text or a value that differs from the default.
void Fill(XBaseEntity& entity)
{
    // Columns are reached through Qt's property system, so a mapped column needs a property of the
    // same name. A column without one gives an invalid property, whose type ends in the default
    // branch below and fails the test.
    const QMetaObject* meta = entity.metaObject();
    for (const QString& column : entity.GetMappingProperties()) {
        // Ids and links keep what the constructor or a setter gave them. Overwriting them would
        // cut the ties between document, line and location that the callers build.
        if (column == QLatin1String("id") || column == QLatin1String("createtime") || column.endsWith("_id"))
            continue;
        const QMetaProperty property = meta->property(meta->indexOfProperty(column.toLatin1().constData()));
        QVariant value;
        switch (int(property.userType())) {
        case QMetaType::QString: value = HOSTILE + column; break;
        case QMetaType::Int: value = 2; break;
        // -5000000000 does not fit in 32 bits, so a column or a conversion narrowed to int would
        // change it and show up in the comparison.
        case QMetaType::LongLong: value = qint64(-5000000000LL); break;
        // 1234.5625 is 1234 + 9/16 and therefore exact in binary, so a difference on reading back
        // comes from storage and not from the literal.
        case QMetaType::Double: value = 1234.5625; break;
        case QMetaType::Bool: value = true; break;
        // A leap day late in the evening: a wrong calendar rule or a shift by a time zone would
        // move the date as well as the hour.
        case QMetaType::QDateTime: value = QDateTime(QDate(2024, 2, 29), QTime(23, 58, 7)); break;
        // QFAIL leaves this function but not the test that called it. The test is marked as failed
        // and goes on, so the first message is the one to read.
        default: QFAIL(qPrintable("no test value for " + column));
        }
        // write answers false when the property has no setter or cannot take the value. Without
        // this check a column left at its default would pass as tested.
        QVERIFY2(property.write(&entity, value), qPrintable(column));
    }
}

// Compares the mapped columns by property name and lists the unequal ones as table.column=saved
// read loaded. A null loaded entity gives a "no row" text instead, so a missing row fails the same
// comparison with a readable reason.
QString Differences(const XBaseEntity& saved, const XBaseEntity* loaded)
{
    if (!loaded)
        return QStringLiteral("no row ") + saved.GetTableName() + QLatin1Char(' ') + saved.GetId();
    QStringList differences;
    for (const QString& name : saved.GetMappingProperties()) {
        const QVariant a = saved.property(name.toUtf8().constData());
        const QVariant b = loaded->property(name.toUtf8().constData());
        bool same = a == b;
        // A double may lose its last digits on the way through the database, so a gap below 1e-9
        // counts as equal; the limit is absolute, not relative to the value. Times are compared as
        // formatted text, which ignores whatever the format does not print.
        if (a.userType() == QMetaType::Double)
            same = qAbs(a.toDouble() - b.toDouble()) < 1e-9;
        else if (a.userType() == QMetaType::QDateTime)
            same = a.toDateTime().toString(XBaseEntity::DATETIME_FORMAT)
                == b.toDateTime().toString(XBaseEntity::DATETIME_FORMAT);
        if (!same)
            differences << saved.GetTableName() + "." + name + "=" + a.toString() + " read " + b.toString();
    }
    return differences.join(QStringLiteral("; "));
}

// Reads the row back by id into a new object, so the comparison sees what the database holds and
// not the saved object itself. The loaded object belongs to this function. Service is named by the
// caller, while Entity is deduced and has to match what that service's Get returns.
template <typename Service, typename Entity>
QString Stored(const Entity& saved)
{
    std::unique_ptr<Entity> loaded(Service::GetService().Get(saved.GetId()));
    return Differences(saved, loaded.get());
}

class TestStockPersistence : public QObject
{
    Q_OBJECT
public:
    TestStockPersistence(XDataSourceType type, bool remote) : type_(type), remote_(remote) {}

private:
    // Goes to the table with plain SQL, past the entities and services under test, so the number
    // does not depend on the code being checked.
    int Count(const QString& table, const QString& where = QString())
    {
        return db_.Scalar("SELECT COUNT(*) FROM " + table + (where.isEmpty() ? QString() : " WHERE " + where)).toInt();
    }

    // A stock-in document of two filled lines, each placed in a warehouse location.
    std::unique_ptr<XInStorageEntity> Receipt(QList<XWarehouseLocationEntity*>& locations)
    {
        auto document = std::make_unique<XInStorageEntity>(QStringLiteral("E1"), QStringLiteral("U1"));
        Fill(*document);
        for (int i = 0; i < 2; ++i) {
            // Ids exist from construction, before anything is saved. That is what lets a line name
            // its document, and a location its line, while all of them are still in memory.
            auto* line = new XInStorageItemEntity(document->GetId());
            Fill(*line);
            // Fill passes over columns ending in _id, so the material link is set by hand. M1 is
            // the row that init stores, and without it the line would be refused.
            line->SetType(2).SetMaterialId(QStringLiteral("M1"));
            document->AppendItem(line);
            auto* location = new XWarehouseLocationEntity(line->GetId(), QStringLiteral("S1"));
            Fill(*location);
            // A location knows its line by id and is not part of the document. The list passes it
            // to the caller, who has to save it separately and delete it at the end.
            locations.append(location);
        }
        return document;
    }

private slots:
    // Runs once for each fixture object. When the database cannot be opened, Qt Test skips the
    // tests of this object, and main still goes on to the next one.
    void initTestCase()
    {
        QString why;
        if (remote_)
            QVERIFY2(db_.OpenRemote(QStringLiteral("stock_remote"), CLASSES, &why), qPrintable(why));
        else
            QVERIFY2(db_.Open(type_, QStringLiteral("stock"), CLASSES, &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        // The row counts in the tests are absolute numbers, so they hold only if nothing from an
        // earlier test is left. The material has to be stored after the reset, not before it.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // The material the lines name: a line is stored only while its material is.
        QVERIFY2(!qav::test::Put(new qav::entity::material::XMaterialEntity(), {{QStringLiteral("id"), QStringLiteral("M1")}}, &why)
                      .isEmpty(),
                 qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void documentsRoundTrip()
    {
        QList<XWarehouseLocationEntity*> locations;
        std::unique_ptr<XInStorageEntity> receipt = Receipt(locations);
        XInfo info;
        // The lines are not saved on their own here. That they can be read back below shows that
        // the document's Save writes them too.
        QVERIFY2(receipt->Save(info), qPrintable(info.GetInfo()));
        // Locations follow the receipt, so the lines they name are already stored when they are
        // written.
        for (XWarehouseLocationEntity* location : locations)
            QVERIFY2(location->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE((Stored<XInStorageService>(*receipt)), QString());
        for (XInStorageItemEntity* line : receipt->GetItemList())
            QCOMPARE((Stored<XInStorageItemService>(*line)), QString());
        for (XWarehouseLocationEntity* location : locations)
            QCOMPARE((Stored<XWarehouseLocationService>(*location)), QString());

        XOutStorageEntity issue(QStringLiteral("E1"), QStringLiteral("U1"));
        Fill(issue);
        // Both the issued line and the returned line below refer to the first line of the receipt,
        // which is in the database by now.
        auto* issued = new XOutStorageItemEntity(issue.GetId(), receipt->GetItemList().first()->GetId(), 2.5);
        Fill(*issued);
        issue.AppendItem(issued);
        XReturnsExchangesEntity back(QStringLiteral("E1"), QStringLiteral("U1"), QString());
        Fill(back);
        auto* returned = new XReturnsExchangesItemEntity(back.GetId(), receipt->GetItemList().first()->GetId());
        Fill(*returned);
        back.AppendItem(returned);
        // Storage and shelf get their hostile text through constructors and a setter instead of
        // Fill, so their other columns make the round trip with their default values.
        XStorageEntity storage(QStringLiteral("E1"), HOSTILE, HOSTILE);
        XShelfEntity shelf(storage.GetId(), HOSTILE, HOSTILE);
        shelf.SetPosition(HOSTILE);
        // The chain stops at the first save that fails, so info still describes that failure. The
        // storage comes before the shelf that carries its id.
        QVERIFY2(issue.Save(info) && back.Save(info) && storage.Save(info) && shelf.Save(info),
                 qPrintable(info.GetInfo()));
        QCOMPARE((Stored<XOutStorageService>(issue)), QString());
        QCOMPARE((Stored<XOutStorageItemService>(*issued)), QString());
        QCOMPARE((Stored<XReturnsExchangesService>(back)), QString());
        QCOMPARE((Stored<XReturnsExchangesItemService>(*returned)), QString());
        QCOMPARE((Stored<XStorageService>(storage)), QString());
        QCOMPARE((Stored<XShelfService>(shelf)), QString());
        qDeleteAll(locations);
    }

    // A stock document deleted without its lines loaded still takes their rows, and the
    // warehouse locations of its batches, with it; the other document's rows stay.
    void deletingDocumentsDeletesWhatHangsBelow()
    {
        QList<XWarehouseLocationEntity*> locations;
        std::unique_ptr<XInStorageEntity> receipt = Receipt(locations);
        QList<XWarehouseLocationEntity*> keptLocations;
        // A second receipt of the same shape is there to survive: a delete that reached too far
        // would also take its rows.
        std::unique_ptr<XInStorageEntity> kept = Receipt(keptLocations);
        XOutStorageEntity issue(QStringLiteral("E1"), QStringLiteral("U1"));
        // B is not the id of any stored receipt line, and the saves of the issue and the return
        // are still expected to succeed.
        issue.AppendItem(new XOutStorageItemEntity(issue.GetId(), QStringLiteral("B"), 1));
        XReturnsExchangesEntity back;
        back.AppendItem(new XReturnsExchangesItemEntity(back.GetId(), QStringLiteral("B")));
        XInfo info;
        QVERIFY2(receipt->Save(info) && kept->Save(info) && issue.Save(info) && back.Save(info),
                 qPrintable(info.GetInfo()));
        for (XWarehouseLocationEntity* location : locations + keptLocations)
            QVERIFY2(location->Save(info), qPrintable(info.GetInfo()));
        // Two receipts with two lines each and one location for each line: 2 x 2 x 1 = 4.
        QCOMPARE(Count("tb_warehouse_location"), 4);

        // Fresh objects are fetched because the originals still hold their lines in memory.
        // Deleting those would not show that the rows below a document are found in the database.
        std::unique_ptr<XInStorageEntity> storedReceipt(XInStorageService::GetService().Get(receipt->GetId()));
        std::unique_ptr<XOutStorageEntity> storedIssue(XOutStorageService::GetService().Get(issue.GetId()));
        std::unique_ptr<XReturnsExchangesEntity> storedBack(XReturnsExchangesService::GetService().Get(back.GetId()));
        QVERIFY(storedReceipt && storedIssue && storedBack);
        // Deletion takes two steps: SetEntityDel marks the object, and the following Save carries
        // it out.
        storedReceipt->SetEntityDel();
        storedIssue->SetEntityDel();
        storedBack->SetEntityDel();
        QVERIFY2(storedReceipt->Save(info) && storedIssue->Save(info) && storedBack->Save(info),
                 qPrintable(info.GetInfo()));
        // What remains is the kept receipt with its two lines and two locations. The issue and the
        // return were the only documents of their kind, so their four tables must be empty.
        QCOMPARE(Count("tb_in_storage"), 1);
        QCOMPARE(Count("tb_in_storage_item"), 2);
        QCOMPARE(Count("tb_warehouse_location"), 2);
        for (const char* table : {"tb_out_storage", "tb_out_storage_item", "tb_returns_exchanges",
                                  "tb_returns_exchanges_item"})
            QVERIFY2(Count(table) == 0, table);

        // Lines held in memory are marked deleted.
        receipt->SetEntityDel();
        // The rows of this receipt went with storedReceipt above, so this Save finds nothing left
        // to delete and must still succeed. State 4 on the lines therefore comes from the list in
        // memory.
        QVERIFY2(receipt->Save(info), qPrintable(info.GetInfo()));
        for (XInStorageItemEntity* line : receipt->GetItemList())
            QCOMPARE(line->GetEntityState(), 4);
        qDeleteAll(locations);
        qDeleteAll(keptLocations);
    }

    // A line that cannot be written fails the save and leaves no document row.
    void failedLineKeepsNothing()
    {
        // Without this table no line can be written, while the document's own table still takes
        // rows. A document row left behind would show in the count below.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_in_storage_item")));
        QList<XWarehouseLocationEntity*> locations;
        std::unique_ptr<XInStorageEntity> receipt = Receipt(locations);
        XInfo info;
        QVERIFY(!receipt->Save(info));
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(Count("tb_in_storage"), 0);
        // State 0 means still new, so a later Save of the same object would try to insert it
        // again. A successful save leaves 2, and a deletion leaves 4.
        QCOMPARE(receipt->GetEntityState(), 0);
        qDeleteAll(locations);
        QString why;
        // Puts the dropped table back before another test needs it.
        QVERIFY2(db_.CreateSchema(CLASSES, &why), qPrintable(why));
    }

    // A three-level tree saved from its root, loaded back with its storehouses, a changed
    // storehouse written by two columns only, and a middle node deleted with its subtree.
    void classificationTree()
    {
        auto* root = new XJxcClassifyEntity(QStringLiteral("E1"), QStringLiteral("全部"), HOSTILE);
        auto* middle = new XJxcClassifyEntity(QStringLiteral("E1"), QStringLiteral("华东"), QString());
        auto* leaf = new XJxcClassifyEntity(QStringLiteral("E1"), QStringLiteral("上海"), QString());
        root->AppendSub(middle);
        middle->AppendSub(leaf);
        // The storehouse gets a copy of its node from CloneNode, not the node itself, so it does
        // not point back at the object whose list holds it.
        auto file = [](XJxcClassifyEntity* node, const QString& name) {
            auto* storage = new XStorageEntity(QStringLiteral("E1"), name, QStringLiteral("备注"));
            storage->SetJxcClassifyEntity(node->CloneNode());
            node->AppendStorageInitList(storage);
            return storage;
        };
        file(root, QStringLiteral("总仓"));
        file(middle, QStringLiteral("杭州仓"));
        XStorageEntity* shanghai = file(leaf, QStringLiteral("上海仓"));
        // A node of another enterprise, which must stay out of the tree loaded for E1 and must
        // survive the deletion at the end.
        XJxcClassifyEntity other(QStringLiteral("E2"), QStringLiteral("别家"), QString());
        std::unique_ptr<XJxcClassifyEntity> tree(root);
        XInfo info;
        QVERIFY2(tree->Save(info) && other.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(Count("tb_jxc_classify"), 4);
        QCOMPARE(Count("tb_storage"), 3);
        // This storehouse sits at the third level, so state 2 shows that one Save of the root went
        // down through the sub nodes to their members.
        QCOMPARE(shanghai->GetEntityState(), 2);
        QCOMPARE((Stored<XJxcClassifyService>(*tree)), QString());

        // Renamed and moved in memory: only the link and the name reach the row.
        shanghai->SetName(QStringLiteral("上海新仓"));
        // The remark is changed as a probe. The row must keep the old text, so a save that wrote
        // the whole storehouse again would be noticed.
        shanghai->SetRemark(QStringLiteral("不写"));
        // The storehouse stays in the leaf's member list and only its node copy changes. The
        // stored link must become the middle node's id, which means it is taken from the
        // storehouse and not from the list it sits in.
        shanghai->SetJxcClassifyEntity(middle->CloneNode());
        QVERIFY2(tree->Save(info), qPrintable(info.GetInfo()));
        std::unique_ptr<XStorageEntity> moved(XStorageService::GetService().Get(shanghai->GetId()));
        QVERIFY(moved);
        QCOMPARE(moved->GetName(), QStringLiteral("上海新仓"));
        QCOMPARE(moved->GetJxcClassifyId(), middle->GetId());
        QCOMPARE(moved->GetRemark(), QStringLiteral("备注"));

        QList<XTreeItemBaseEntity*> roots = XJxcClassifyService::GetService().GetAllEntity("E1", XJCT_Storage);
        QCOMPARE(roots.size(), 1);
        std::unique_ptr<XJxcClassifyEntity> loaded(qobject_cast<XJxcClassifyEntity*>(roots.first()));
        QVERIFY(loaded);
        QCOMPARE(loaded->GetSubList().size(), 1);
        auto* loadedMiddle = qobject_cast<XJxcClassifyEntity*>(loaded->GetSubList().first());
        // Its own storehouse plus the one moved from the leaf: 1 + 1 = 2.
        QCOMPARE(loadedMiddle->GetStorageInitList().size(), 2);
        QCOMPARE(loadedMiddle->GetSubList().first()->GetFullName(), QStringLiteral("[全部]->[华东]->[上海]"));
        QCOMPARE(loadedMiddle->GetStorageInitList().first()->GetJxcClassifyEntity()->GetName(), QStringLiteral("华东"));
        QList<XStorageEntity*> all;
        // Collects the members of the whole subtree: one at the root, two at the middle node and
        // none at the leaf make 3. The list borrows its pointers, which still belong to the loaded
        // tree.
        loaded->GetStorageList(all);
        QCOMPARE(all.size(), 3);

        // Deleting the middle node (its subtree not loaded) removes the leaf's row too, and no
        // storehouse keeps a link to a node that is gone.
        std::unique_ptr<XJxcClassifyEntity> lone(loadedMiddle->CloneNode());
        lone->SetEntityDel();
        QVERIFY2(lone->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(Count("tb_jxc_classify"), 2); // the root of E1 and E2's node
        QStringList links;
        for (XStorageEntity* storage : XStorageService::GetService().GetAll(QStringLiteral("enterprise_id"), "E1")) {
            // Links are turned into words because the ids differ from run to run. An unexpected id
            // is kept as it is, so the failure message shows it.
            links << (storage->GetJxcClassifyId() == NULL_STRING ? QStringLiteral("none")
                      : storage->GetJxcClassifyId() == tree->GetId() ? QStringLiteral("root")
                                                                     : storage->GetJxcClassifyId());
            delete storage;
        }
        // The query asks for no order, so the words are sorted before the comparison. Both
        // storehouses of the middle node lose their link, and the root's storehouse keeps its own.
        links.sort();
        QCOMPARE(links, (QStringList{"none", "none", "root"}));
    }

    // Members get a copy of their node's columns only: 1,000 storehouses make 1,000 node copies.
    void manyMembersLoadInProportion()
    {
        XJxcClassifyEntity node(QStringLiteral("E1"), QStringLiteral("大仓"), QString());
        for (int i = 0; i < 1000; ++i) {
            auto* storage = new XStorageEntity(QStringLiteral("E1"), QString::number(i), QString());
            // Only the id is set, without a node object, so the node copies found further down
            // must have been made by the loading.
            storage->SetJxcClassifyId(node.GetId());
            node.AppendStorageInitList(storage);
        }
        XInfo info;
        QVERIFY2(node.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(Count("tb_storage"), 1000);
        QList<XTreeItemBaseEntity*> roots = XJxcClassifyService::GetService().GetAllEntity("E1", XJCT_Storage);
        QCOMPARE(roots.size(), 1);
        std::unique_ptr<XJxcClassifyEntity> loaded(qobject_cast<XJxcClassifyEntity*>(roots.first()));
        QCOMPARE(loaded->GetStorageInitList().size(), 1000);
        int copies = 0;
        for (XStorageEntity* storage : loaded->GetStorageInitList()) {
            XJxcClassifyEntity* copy = storage->GetJxcClassifyEntity();
            // If each copy carried the members along, 1,000 storehouses would bring 1,000 x 1,000
            // = 1,000,000 more objects. An empty member list in the copy rules that out.
            QVERIFY(copy && copy->GetStorageInitList().isEmpty());
            QCOMPARE(copy->GetName(), QStringLiteral("大仓"));
            ++copies;
        }
        QCOMPARE(copies, 1000);
        // Cloning a storehouse copies its node too, and that second copy must be just as free of
        // members.
        std::unique_ptr<XStorageEntity> clone(loaded->GetStorageInitList().first()->Clone());
        QVERIFY(clone->GetJxcClassifyEntity()->GetStorageInitList().isEmpty());
    }

private:
    XDataSourceType type_;
    bool remote_;
    qav::test::XTestDatabase db_;
};

} // namespace

// Each run has its own block, so one fixture is destroyed before the next is built. The failures
// of the three runs are added up, and the exit code is 0 only if none failed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    {
        TestStockPersistence sqlite(XDST_SQLITE, false);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestStockPersistence mysql(XDST_MYSQL, false);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    {
        TestStockPersistence remote(XDST_SQLITE, true);
        failed += QTest::qExec(&remote, argc, argv);
    }
    return failed;
}
#include "tst_stock_persistence.moc"
