// A paged table and its owner end to end: the owner pages XTestOrderService through the table's
// page and query, on SQLite (and MariaDB in the mysql build), with screen texts matched literally.
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_paging_btn_group.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "entity/x_test_order_entity.h"
#include "service/x_test_order_service.h"
#include "x_test_database.h"
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace qav::ui::custom;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderService;

namespace {
// What a view does with its list: on every SendPaging it loads the table's page through the service
// and hands fresh rows (numbered on across pages) to Refresh.
class XOrderListOwner : public QObject
{
public:
    // Gives the table one filter, on the name, and an ascending order by code, so the pages have a
    // fixed sequence. The connection lets later page, sort and filter requests reload the list;
    // the first load is left to the caller.
    XOrderListOwner()
        : table(nullptr, QStringLiteral("Orders"),
                {XTableColumn("Code", "code"), XTableColumn("Name", "name")}, true, false, false, true, 5, PBS_Icon,
                PBF_Full, QList<QString>(), {XTableScreen("Name", "name", QVariant::String, true)}, false)
    {
        table.GetQueryObject().GetQueryProjections().SetOrder(QStringLiteral("code")).SetDesc(false);
        connect(&table, &XEnhanceTableWidget::SendPaging, this, &XOrderListOwner::Paging);
    }

    // Loads one page with the table's current query and page object. The search also fills in the
    // page's total, which the tests read afterwards.
    void Paging()
    {
        ++loads;
        qav::core::XInfo info;
        QList<XTestOrderEntity*> orders =
            XTestOrderService::GetService().Find(table.GetQueryObject(), table.GetPage(), info);
        // QVERIFY2 returns from this method only: a failed load is reported and the old rows stay,
        // while the calling test runs on.
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        QList<XTableRow*> rows;
        // Numbers run on across pages: on page 2, at 20 rows a page, the first result is 20, so
        // the first row gets 20 + 0 + 1 = 21.
        const int first = table.GetPage().GetFirstResultNum();
        for (int i = 0; i < orders.size(); ++i) {
            auto* row = new XTableRow(orders[i]->GetId(), first + i + 1);
            row->AppendUnit(orders[i]->GetCode()).AppendUnit(orders[i]->GetName());
            rows << row;
        }
        // The loop reads id, code and name from the entities, so they can be deleted only after it
        // has finished.
        qDeleteAll(orders);
        table.Refresh(rows);
    }

    // The shown rows as "number:name".
    QStringList Shown() const
    {
        QStringList texts;
        XTableWidget* grid = table.GetTableWidget();
        for (XTableRow* row : grid->GetRowList())
            texts << row->GetNum() + QLatin1Char(':') + row->GetUnitList()[1]->GetValue().toString();
        return texts;
    }

    XEnhanceTableWidget table;
    int loads = 0;
};
} // namespace

class TestXPagedOwner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
#ifdef QAV_TEST_MYSQL
        const auto type = qav::core::XDST_MYSQL;
#else
        const auto type = qav::core::XDST_SQLITE;
#endif
        QString why;
        QVERIFY2(db_.Open(type, QStringLiteral("ui_table"), {"XTestOrderEntity"}, &why), qPrintable(why));
        QList<QString> names;
        for (int i = 1; i <= 22; ++i)
            names << QStringLiteral("order %1").arg(i);
        // Three names with characters that have a meaning in SQL: the two LIKE wildcards and the
        // quote that ends a string.
        names << QStringLiteral("100% done") << QStringLiteral("a_b") << QStringLiteral("O'Brien");
        for (int i = 0; i < names.size(); ++i) {
            XTestOrderEntity order(names[i]);
            // Padding to two digits keeps text order equal to number order: c02 sorts before c10,
            // whereas c2 would sort after it.
            order.SetCode(QStringLiteral("c%1").arg(i + 1, 2, 10, QLatin1Char('0')));
            qav::core::XInfo info;
            QVERIFY2(XTestOrderService::GetService().Save(&order, false, info), qPrintable(info.GetInfo()));
        }
    }

    void ownerPagesThroughTheTable()
    {
        XOrderListOwner owner;
        owner.Paging();
        QCOMPARE(owner.table.GetPage().GetTotalCount(), 25);
        QCOMPARE(owner.Shown().first(), QStringLiteral("1:order 1"));
        // The 25 orders make a full page of 20 and a second page of 5.
        QCOMPARE(owner.Shown().size(), 20);
        XPagingBtnGroup* bar = owner.table.GetPagingBtnGroup();
        bar->GetNextBtn()->click();
        QCOMPARE(owner.table.GetPage().GetPageNum(), 2);
        QCOMPARE(owner.Shown(), (QStringList{"21:order 21", "22:order 22", "23:100% done", "24:a_b", "25:O'Brien"}));
        QCOMPARE(bar->GetTotalLabel()->text(), QStringLiteral("2,25"));
        // Sorting asks again on the same page.
        emit owner.table.GetTableWidget()->OnOrder(QStringLiteral("code"), true);
        QCOMPARE(owner.table.GetPage().GetPageNum(), 2);
        // Descending by code, page 2 holds c05 down to c01, so its first row is order 5 and still
        // carries the number 21.
        QCOMPARE(owner.Shown().first(), QStringLiteral("21:order 5"));
    }

    void screenTextMatchesLiterally_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        // Read as a wildcard, the percent sign would match all 25 names; read literally it is
        // found in one.
        QTest::newRow("percent") << "%" << QStringList{"1:100% done"};
        QTest::newRow("underscore") << "_" << QStringList{"1:a_b"};
        QTest::newRow("quote") << "'" << QStringList{"1:O'Brien"};
        // The text may stand anywhere the filter finds it, so order 20 to 22 match as well, and
        // the hits are numbered from 1 again.
        QTest::newRow("case-sensitive text stays a filter") << "order 2" << QStringList{"1:order 2", "2:order 20",
                                                                                     "3:order 21", "4:order 22"};
    }
    void screenTextMatchesLiterally()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        XOrderListOwner owner;
        owner.Paging();
        auto* edit = qobject_cast<XLineEdit*>(owner.table.GetScreenWidgetList().first());
        QTest::keyClicks(edit, typed);
        // Nothing here calls Paging after the typing, so the new rows must have come through
        // SendPaging before keyClicks returned.
        QCOMPARE(owner.Shown(), shown);
        QCOMPARE(owner.table.GetPage().GetTotalCount(), shown.size());
        edit->clear();
        QCOMPARE(owner.table.GetPage().GetTotalCount(), 25);
    }

private:
    qav::test::XTestDatabase db_;
};

int RunXPagedOwnerTests(int argc, char** argv)
{
    TestXPagedOwner test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_paged_owner.moc"
