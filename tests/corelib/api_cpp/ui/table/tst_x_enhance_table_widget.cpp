// Paged table and paging bar: screens become query conditions, sorting keeps the page, extend
// functions, and the paging bar's groups, totals and actions.
#include "../x_ui_test_support.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_paging_btn_group.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace qav::ui::custom;
using qav::core::XLanguage;
using qav::core::XPage;
using qav::core::XQueryParam;

namespace {
// The table has no parent, so the returned pointer is its sole owner. The paging arguments match
// those the tests below give to XPagingBtnGroup: at most five page buttons, texts instead of
// icons, and the full set of controls.
std::unique_ptr<XEnhanceTableWidget> MakeTable(const QList<XTableScreen>& screens,
                                               const QList<XTableExtfun*>& extfuns = {})
{
    return std::make_unique<XEnhanceTableWidget>(nullptr, QStringLiteral("Orders"),
                                                 QList<XTableColumn>{XTableColumn("Name", "name")}, true, true, true,
                                                 true, 5, PBS_Text, PBF_Full, extfuns, QList<QString>(), screens, true);
}

// The conditions of the query as "name op value" texts.
QStringList Conditions(XEnhanceTableWidget& table)
{
    // The operator appears as its enum number: 0 is XQPO_EQUAL and 6 is the contains operator of
    // text screens. The texts follow the order of the query, so comparing lists also checks the
    // order of the conditions.
    QStringList texts;
    for (const XQueryParam& param : table.GetQueryObject().GetParam())
        texts << QStringLiteral("%1 %2 %3").arg(param.GetName()).arg(param.GetOperator()).arg(param.GetValue().toString());
    return texts;
}
} // namespace

// Each test builds its own table or page, so nothing carries over from one to the next.
class TestXEnhanceTableWidget : public QObject
{
    Q_OBJECT
private slots:
    void textScreenTypingLeavesOneContainsCondition()
    {
        auto table = MakeTable({XTableScreen("Name", "name", QVariant::String, true)});
        // Stands for a condition that the owner of the table sets itself; it belongs to no screen
        // and has to survive every change of the screens.
        table->GetQueryObject().AppendParam(XQueryParam("enterprise_id", qav::core::XQPO_EQUAL, QStringLiteral("e1")));
        table->GetPage().SetPageNum(4);
        QSignalSpy paging(table.get(), &XEnhanceTableWidget::SendPaging);
        auto* edit = qobject_cast<XLineEdit*>(table->GetScreenWidgetList().first());
        QTest::keyClicks(edit, "ab");
        // Each key stroke asks for a page, so "ab" gives two signals. The second replaces "name 6
        // a" by "name 6 ab" instead of adding a condition, and the page goes from 4 back to 1, as
        // the old position means nothing in a new result.
        QCOMPARE(paging.count(), 2);
        QCOMPARE(Conditions(*table), (QStringList{"enterprise_id 0 e1", "name 6 ab"}));
        QCOMPARE(table->GetPage().GetPageNum(), 1);
        QVERIFY(table->GetIsScreenState());
        QCOMPARE(table->GetScreen().first().GetValue(), QVariant(QStringLiteral("ab")));
        edit->clear();
        QCOMPARE(Conditions(*table), QStringList{"enterprise_id 0 e1"});
        QTest::keyClicks(edit, "x");
        table->GetScreenBtn()->click(); // unchecks: the screens' conditions go, the owner's stay
        QVERIFY(!table->GetIsScreenState());
        QCOMPARE(Conditions(*table), QStringList{"enterprise_id 0 e1"});
        QVERIFY(!table->GetScreenByState(true));
    }

    void enumerationScreens()
    {
        XTableScreen state("State", "state", QMap<int, QString>{{-1, "all"}, {2, "open"}}, true);
        XTableScreen owner("Owner", "owner", QVariant::String, false);
        auto table = MakeTable({state, XTableScreen("Kind", "kind", QVariant::String,
                                                    QMap<QVariant, QString>{{QString(), "any"}, {"k1", "K1"}}, true),
                                owner});
        auto* stateBox = qobject_cast<XComboBox*>(table->GetScreenWidgetList()[0]);
        auto* kindBox = qobject_cast<XComboBox*>(table->GetScreenWidgetList()[1]);
        auto* ownerEdit = qobject_cast<XLineEdit*>(table->GetScreenWidgetList()[2]);
        // QMap sorts its keys, so index 0 is -1 and index 1 is 2. Setting the index from code is
        // not a user's choice, so the test emits SendUserChanged itself, after the new index is in
        // place.
        stateBox->setCurrentIndex(1);
        emit stateBox->SendUserChanged(1);
        QCOMPARE(Conditions(*table), QStringList{"state 0 2"});
        kindBox->setCurrentIndex(1);
        emit kindBox->SendUserChanged(1);
        QCOMPARE(Conditions(*table), (QStringList{"state 0 2", "kind 0 k1"}));
        stateBox->setCurrentIndex(0); // -1 stands for no filter and leaves the value as it was
        emit stateBox->SendUserChanged(0);
        QCOMPARE(Conditions(*table), QStringList{"kind 0 k1"});
        QCOMPARE(table->GetScreen()[0].GetValue(), QVariant(2));
        QTest::keyClicks(ownerEdit, "bo"); // not added to the query, but its value follows
        QCOMPARE(Conditions(*table), QStringList{"kind 0 k1"});
        QCOMPARE(table->GetScreen()[2].GetValue(), QVariant(QStringLiteral("bo")));
    }

    void emptyDateScreenDoesNotFilter()
    {
        auto table = MakeTable({XTableScreen("Name", "name", QVariant::String, true),
                                XTableScreen("Day", "order_date", QVariant::Date, true),
                                XTableScreen("At", "submit_time", QVariant::DateTime, true)});
        auto* day = qobject_cast<XDateOrDatetimeEditWidget*>(table->GetScreenWidgetList()[1]);
        // An untouched date screen shows 2000-01-01, and that start value counts as no date.
        QCOMPARE(day->GetCurrentDate(), QDate(2000, 1, 1));
        // Typing in one screen builds the conditions of all screens again, so a date screen that
        // wrongly filtered by its start value would show up in this list.
        QTest::keyClicks(qobject_cast<XLineEdit*>(table->GetScreenWidgetList()[0]), "a");
        QCOMPARE(Conditions(*table), QStringList{"name 6 a"});
        // Once the date differs from the start value it is compared for equality, as ISO text. The
        // date and time screen stays untouched and still adds nothing.
        day->SetCurrentDate(QDate(2024, 5, 6));
        emit day->SendDateChanged(QDate(2024, 5, 6));
        QCOMPARE(Conditions(*table), (QStringList{"name 6 a", "order_date 0 2024-05-06"}));
    }

    void sortingKeepsThePage()
    {
        auto table = MakeTable({});
        table->GetPage().SetPageNum(3);
        QSignalSpy paging(table.get(), &XEnhanceTableWidget::SendPaging);
        // Sorting asks for the same page again, once, where a changed screen would go back to page
        // 1. The column and its direction are stored at the same position of two parallel lists.
        emit table->GetTableWidget()->OnOrder("createtime", true);
        QCOMPARE(paging.count(), 1);
        QCOMPARE(table->GetPage().GetPageNum(), 3);
        QCOMPARE(table->GetQueryObject().GetQueryProjections().GetOrderList(), QList<QString>{"createtime"});
        QCOMPARE(table->GetQueryObject().GetQueryProjections().GetDescList(), QList<bool>{true});
    }

    void extendFunctions()
    {
        // A function with a title alone becomes a button; one with options becomes a combo box
        // that starts at the option whose value is given, here 2. The third has an empty option
        // list and must not upset the others.
        auto table = MakeTable({}, {new XTableExtfun("Export"),
                                    new XTableExtfun("Mode", {{"A", 1}, {"B", 2}}, 2),
                                    new XTableExtfun("Empty", {}, QVariant())});
        // SendExtendBtn has two overloads and one click emits both, so each needs its own spy,
        // picked with QOverload. The table has no rows, hence the empty id list.
        QSignalSpy titles(table.get(), QOverload<const QString&>::of(&XEnhanceTableWidget::SendExtendBtn));
        QSignalSpy withIds(table.get(),
                           QOverload<const QString&, const QList<QVariant>&>::of(&XEnhanceTableWidget::SendExtendBtn));
        QPushButton* exportBtn = nullptr;
        for (QPushButton* button : table->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Export"))
                exportBtn = button;
        exportBtn->click();
        QCOMPARE(titles.count(), 1);
        QCOMPARE(withIds.count(), 1);
        QCOMPARE(withIds.first().at(1).toList(), QList<QVariant>());
        // findChild without a name takes the first XComboBox it meets, so this relies on the box
        // of "Mode" coming before any other.
        auto* mode = table->findChild<XComboBox*>();
        QCOMPARE(mode->currentData(), QVariant(2));
        table->DisableBin({XLanguage::Tr(76), "Export"});
        QVERIFY(!exportBtn->isEnabled());
        QCOMPARE(table->GetTableName(), QStringLiteral("Orders"));
    }

    void pagingBarGroups()
    {
        XPage page;
        page.SetNumPerPage(10);
        page.SetTotalCount(115); // 12 pages
        page.SetPageNum(7);
        // The bar works on the caller's page through a pointer: clicks write the new number into
        // it, so the page is declared first and outlives the bar. A number set directly on the
        // page is shown after the next SetPage.
        XPagingBtnGroup bar(nullptr, PBF_Full, 5, PBS_Text);
        bar.SetPage(&page);
        QStringList shown;
        for (QPushButton* button : bar.GetPageBtnList())
            if (!button->isHidden())
                shown << button->text();
        // Groups hold five pages, so page 7 lies in 6 to 10 and its button is at index 1.
        QCOMPARE(shown, (QStringList{"6", "7", "8", "9", "10"}));
        QVERIFY(bar.GetPageBtnList()[1]->font().bold() && bar.GetPageBtnList()[1]->font().underline());
        QVERIFY(!bar.GetPageBtnList()[0]->font().bold());
        QSignalSpy spy(&bar, &XPagingBtnGroup::BeginPaging);
        // Going back lands on the last page of the previous group, 5, and going forward from 7 on
        // the first page of the next, 11.
        bar.GetPrevGroupBtn()->click();
        QCOMPARE(page.GetPageNum(), 5);
        page.SetPageNum(7);
        bar.SetPage(&page);
        bar.GetNextGroupBtn()->click();
        QCOMPARE(page.GetPageNum(), 11);
        bar.SetPage(&page);
        // The last group starts at 11 and ends at 12, so index 2 would be page 13 and is hidden.
        QCOMPARE(bar.GetPageBtnList()[2]->isHidden(), true);
        // A number past the end is cut to the last page, 12. Asking for 12 again emits nothing, so
        // the count is three: previous group, next group and this jump.
        bar.GetToPageEdit()->setText("99");
        bar.GetToPageBtn()->click();
        QCOMPARE(page.GetPageNum(), 12);
        bar.GetToPageEdit()->setText("12");
        bar.GetToPageBtn()->click(); // already there
        QCOMPARE(spy.count(), 3);
        // The number of page buttons is kept between 1 and 10.
        QCOMPARE(XPagingBtnGroup(nullptr, PBF_Full, 0, PBS_Text).GetPageBtnList().size(), 1);
        QCOMPARE(XPagingBtnGroup(nullptr, PBF_Full, 15, PBS_Text).GetPageBtnList().size(), 10);
    }

    void pagingBarTotals()
    {
        XPage page;
        page.SetNumPerPage(15);
        page.SetTotalCount(45);
        XPagingBtnGroup text(nullptr, PBF_Full, 5, PBS_Text);
        text.SetPage(&page);
        // 45 rows at 15 per page make 3 pages. The text style wraps both numbers in translated
        // words, the icon style writes them bare.
        QCOMPARE(text.GetTotalLabel()->text(), XLanguage::Tr(116) + "3" + XLanguage::Tr(117) + "," + XLanguage::Tr(116)
                                                   + "45" + XLanguage::Tr(118) + "," + XLanguage::Tr(119));
        XPagingBtnGroup icons(nullptr, PBF_Simple, 5, PBS_Icon);
        icons.SetPage(&page);
        QCOMPARE(icons.GetTotalLabel()->text(), QStringLiteral("3,45"));
        // The simple form hides the first button and the total, yet the label's text is still
        // filled in.
        QVERIFY(icons.GetFirstBtn()->isHidden() && icons.GetTotalLabel()->isHidden());
        QVERIFY(!icons.GetPrevBtn()->isHidden() && !icons.GetPrevBtn()->icon().isNull());
    }

    void rowsPerPageGoesBackToPageOne()
    {
        XPage page;
        page.SetTotalCount(500);
        page.SetPageNum(3);
        XPagingBtnGroup bar(nullptr, PBF_Full, 5, PBS_Text);
        bar.SetPage(&page);
        QSignalSpy spy(&bar, &XPagingBtnGroup::BeginPaging);
        QList<int> seen;
        connect(&bar, &XPagingBtnGroup::BeginPaging, this, [&]() { seen << page.GetNumPerPage(); });
        bar.GetNumPerPageBox()->setCurrentIndex(1);
        // The first change emits twice: going from page 3 to 1 signals while the size is still 20,
        // then the new size of 50 signals. A listener therefore sees the old size once. The second
        // change starts on page 1 and emits once.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(seen, (QList<int>{20, 50}));
        QCOMPARE(page.GetPageNum(), 1);
        bar.GetNumPerPageBox()->setCurrentIndex(2);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(page.GetNumPerPage(), 100);
    }

    void emptyListPaging()
    {
        // No total is set, so there are no pages, although the page number is 2.
        XPage page;
        page.SetPageNum(2);
        XPagingBtnGroup bar(nullptr, PBF_Full, 5, PBS_Text);
        bar.SetPage(&page);
        for (QPushButton* button : bar.GetPageBtnList())
            QVERIFY(button->isHidden());
        QSignalSpy spy(&bar, &XPagingBtnGroup::BeginPaging);
        bar.GetNextBtn()->click();
        bar.GetLastBtn()->click();
        QCOMPARE(spy.count(), 0);
        bar.GetToPageEdit()->setText("5");
        // The jump to 5 is cut to page 1. That differs from the current 2, so it does emit, unlike
        // the next and last buttons.
        bar.GetToPageBtn()->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(page.GetPageNum(), 1);
    }

    // Fixed widths are the columns' ratios times 100 pixels; widths that follow the contents fit
    // the cells and headers, also once the shown grid has set its fixed widths again.
    void columnWidthsFollowTheContentsWhenAsked_data()
    {
        QTest::addColumn<bool>("dynamic");
        QTest::newRow("fixed") << false;
        QTest::newRow("following the contents") << true;
    }
    void columnWidthsFollowTheContentsWhenAsked()
    {
        QFETCH(bool, dynamic);
        XEnhanceTableWidget table(nullptr, QStringLiteral("Stock"),
                                  {XTableColumn("Name", "name", 1.0), XTableColumn("Amount", "amount", 1.0)}, true,
                                  false, false, false);
        // Set before the rows arrive, so that Refresh already works in the chosen mode.
        table.SetDynamicColWidth(dynamic);
        const QString name = QStringLiteral("MaterialNameFarWiderThanOneHundredPixels");
        auto* row = new XTableRow(QStringLiteral("r1"), 1);
        // Units are matched to columns by position, so the name comes first and the amount second.
        row->AppendUnit(QVariant(name)).AppendUnit(QVariant(7));
        QList<XTableRow*> rows{row};
        table.Refresh(rows);
        table.resize(1200, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Gives the event loop time for the width changes that follow showing the grid, so the
        // checks below see the final widths.
        QTest::qWait(20);
        XTableWidget* grid = table.GetTableWidget();
        // The grid position is asked from the column, not taken to be 0 or 1, as it need not equal
        // the place in the list.
        const int nameColumn = grid->GetColumnList().at(0).GetIndex();
        const int amountColumn = grid->GetColumnList().at(1).GetIndex();
        if (!dynamic) {
            QCOMPARE(grid->columnWidth(nameColumn), 100);
            QCOMPARE(grid->columnWidth(amountColumn), 100);
            return;
        }
        QVERIFY2(grid->columnWidth(nameColumn) >= grid->fontMetrics().horizontalAdvance(name),
                 qPrintable(QString::number(grid->columnWidth(nameColumn))));
        // Both "7" and the header "Amount" are narrower than 100 pixels, so a smaller width proves
        // that the fixed one is gone. The header is the wider of the two and sets the lower bound.
        QVERIFY(grid->columnWidth(amountColumn) < 100);
        QVERIFY(grid->columnWidth(amountColumn) >= grid->horizontalHeader()->fontMetrics().horizontalAdvance("Amount"));
    }
};

int RunXEnhanceTableWidgetTests(int argc, char** argv)
{
    TestXEnhanceTableWidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_enhance_table_widget.moc"
