// Saving a print template with its items on a real database: built for SQLite and for MariaDB.
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/service/print/x_print_template_service.h"
#include "api_cpp/service/print/x_print_widget_service.h"
#include "x_test_database.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;
using qav::service::print::XPrintTemplateService;
using qav::service::print::XPrintWidgetService;

// One database serves all slots: it is opened once, reset before each slot and closed at the end.
// The checks count whole tables, so they depend on that reset and would fail if rows of an earlier
// slot remained.
class TestXPrintTemplateSave : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;

    // The table name is joined to the SQL text as it stands, so pass only literals written in the
    // tests.
    int Count(const char* table) { return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

    // A template with three text items, the middle one holding `middleContent`.
    static std::unique_ptr<XPrintTemplateEntity> MakeTemplate(const QString& middleContent)
    {
        auto printTemplate = std::make_unique<XPrintTemplateEntity>(XBaseEntity::GetNewId(), QStringLiteral("Order"));
        printTemplate->SetPaperType(2);
        // Direction 1 turns the sheet: width and height stay 297 and 420 for paper type 2, while
        // GetRectByPaper answers 420 x 297.
        printTemplate->SetPrintDirection(1);
        for (const QString& content : {QStringLiteral("first"), middleContent, QStringLiteral("last")}) {
            // The item is tied to its template by this id, which is also the column the stored
            // items are looked up by.
            auto* item = new XPrintWidgetEntity(printTemplate->GetId());
            item->SetType(1);
            item->SetContent(content);
            // The text is compared as a whole after loading, so it has to come back character by
            // character, with the same key order and 12.5 unchanged.
            item->SetPropertyText(QStringLiteral("{\"x\":{\"sort\":0,\"value\":12.5}}"));
            printTemplate->AppendItem(item);
        }
        return printTemplate;
    }

    // Refuses to insert an item whose content is "refused", as a database constraint would.
    bool InstallRefusal()
    {
        // The two databases need different trigger syntax: MariaDB raises the error with SIGNAL
        // inside an IF, SQLite filters with WHEN and raises it with RAISE.
        if (db_.GetIsMySql())
            return db_.Exec("CREATE TRIGGER refuse_item BEFORE INSERT ON tb_print_widget FOR EACH ROW "
                            "IF NEW.content = 'refused' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF");
        // In SQLite, ABORT undoes only the failing statement and leaves the transaction open. Rows
        // written earlier in the same save disappear only if the save rolls back.
        return db_.Exec("CREATE TRIGGER refuse_item BEFORE INSERT ON tb_print_widget WHEN NEW.content = 'refused' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

private slots:
    void initTestCase()
    {
        QString why;
#ifdef QAV_TEST_MYSQL
        const XDataSourceType type = XDST_MYSQL;
#else
        const XDataSourceType type = XDST_SQLITE;
#endif
        QVERIFY2(db_.Open(type, QStringLiteral("print"), {"XPrintTemplateEntity", "XPrintWidgetEntity"}, &why),
                 qPrintable(why));
    }

    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    void cleanupTestCase() { db_.Close(); }

    void savesTemplateWithItemsAndLoadsThemBack()
    {
        auto printTemplate = MakeTemplate(QStringLiteral("middle"));
        XInfo info;
        QVERIFY2(printTemplate->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(Count("tb_print_template"), 1);
        QCOMPARE(Count("tb_print_widget"), 3);

        // A second object is read from the database, so the checks below see what was stored and
        // not what the saved object still has in memory. The caller owns what Get returns.
        std::unique_ptr<XPrintTemplateEntity> loaded(XPrintTemplateService::GetService().Get(printTemplate->GetId()));
        QVERIFY(loaded);
        QCOMPARE(loaded->GetPaperType(), 2);
        QCOMPARE(loaded->GetPaperWidth(), 297.0);
        QCOMPARE(loaded->GetPaperHeight(), 420.0);
        QCOMPARE(loaded->GetRectByPaper(), QRectF(0, 0, 420, 297));
        // The items are fetched by template id, and the returned objects belong to the caller,
        // hence the qDeleteAll after the loop.
        const QList<XPrintWidgetEntity*> items =
            XPrintWidgetService::GetService().GetAll(QStringLiteral("print_template_id"), printTemplate->GetId());
        QStringList contents;
        for (XPrintWidgetEntity* item : items) {
            contents.append(item->GetContent());
            QCOMPARE(item->GetPropertyText(), QStringLiteral("{\"x\":{\"sort\":0,\"value\":12.5}}"));
        }
        qDeleteAll(items);
        // Sorting makes the comparison independent of the order in which the database returns the
        // rows.
        contents.sort();
        QCOMPARE(contents, (QStringList{"first", "last", "middle"}));

        // An item marked deleted leaves the database and the list on the next save.
        XPrintWidgetEntity* removed = printTemplate->GetItemList().at(1);
        // This only marks the item; the row is deleted by the save that follows. The pointer is
        // not used after that save, since the item has then left the list.
        removed->SetEntityDel();
        QVERIFY2(printTemplate->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(Count("tb_print_widget"), 2);
        QCOMPARE(printTemplate->GetItemList().size(), 2);
    }

    void failingItemLeavesNothingAndCanBeSavedAgain()
    {
        QVERIFY(InstallRefusal());
        // The refused item is the middle one, so the template and the item "first" are already
        // written when the error comes, and the rollback has something to undo.
        auto printTemplate = MakeTemplate(QStringLiteral("refused"));
        XInfo info;
        QVERIFY(!printTemplate->Save(info));
        QVERIFY(!info.GetIsFunResult());
        // The template row and the item saved before the refused one are rolled back.
        QCOMPARE(Count("tb_print_template"), 0);
        QCOMPARE(Count("tb_print_widget"), 0);
        // The failure must leave the objects in memory as they were: all three items still listed
        // and the state still 0. Otherwise the next save could take them for stored rows and not
        // insert them.
        QCOMPARE(printTemplate->GetItemList().size(), 3);
        QCOMPARE(printTemplate->GetEntityState(), 0);

        // Nothing was recorded as stored: once the item is acceptable, the same objects save whole.
        QVERIFY(db_.Exec("DROP TRIGGER refuse_item"));
        printTemplate->GetItemList().at(1)->SetContent(QStringLiteral("accepted"));
        // A new info keeps the result and message of the failed save out of this check.
        XInfo again;
        QVERIFY2(printTemplate->Save(again), qPrintable(again.GetInfo()));
        QCOMPARE(Count("tb_print_template"), 1);
        QCOMPARE(Count("tb_print_widget"), 3);
    }

    void removedTemplateTakesItsStoredItems()
    {
        auto printTemplate = MakeTemplate(QStringLiteral("middle"));
        XInfo info;
        QVERIFY2(printTemplate->Save(info), qPrintable(info.GetInfo()));
        // A second template with three items shows that the deletion is limited to one template
        // and does not empty the table.
        auto other = MakeTemplate(QStringLiteral("other"));
        QVERIFY2(other->Save(info), qPrintable(info.GetInfo()));
        // Loaded without its items, marked for deletion and saved: the items go with it.
        std::unique_ptr<XPrintTemplateEntity> loaded(XPrintTemplateService::GetService().Get(printTemplate->GetId()));
        // Get does not load the items, so the object has none to delete one by one. The save has
        // to find them in the database by template id.
        QVERIFY(loaded && loaded->GetItemList().isEmpty());
        loaded->SetEntityDel();
        QVERIFY2(loaded->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(loaded->GetEntityState(), 4);
        // Two templates and six items were stored; one template and three items remain, and the
        // last check confirms that they are the other template's.
        QCOMPARE(Count("tb_print_template"), 1);
        QCOMPARE(Count("tb_print_widget"), 3);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_print_widget WHERE print_template_id='%1'")
                                .arg(other->GetId())).toInt(), 3);
    }

    void failingUpdateKeepsTheStoredTemplate()
    {
        auto printTemplate = MakeTemplate(QStringLiteral("middle"));
        XInfo info;
        QVERIFY2(printTemplate->Save(info), qPrintable(info.GetInfo()));
        QVERIFY(InstallRefusal());
        // The save now has two things to write, the changed template row and the new item. The
        // refusal of the item has to take back the remark as well.
        printTemplate->SetRemark(QStringLiteral("changed"));
        auto* added = new XPrintWidgetEntity(printTemplate->GetId());
        added->SetContent(QStringLiteral("refused"));
        printTemplate->AppendItem(added);
        QVERIFY(!printTemplate->Save(info));
        // The query needs no condition because this slot stores exactly one template. Its remark
        // was never set before, so the stored text is still empty.
        QCOMPARE(db_.Scalar("SELECT remark FROM tb_print_template").toString(), QString());
        QCOMPARE(Count("tb_print_widget"), 3);
        // The trigger belongs to the database and not to the test object, so the slot that
        // installed it also drops it.
        QVERIFY(db_.Exec("DROP TRIGGER refuse_item"));
    }
};

int RunXPrintTemplateSaveTests(int argc, char** argv)
{
    TestXPrintTemplateSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_print_template_save.moc"
