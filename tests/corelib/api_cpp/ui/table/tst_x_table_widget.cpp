// Table widget: header and widths, ownership across refreshes, operation and delete cells, the widget
// of each cell, the edit path with its validation, colour texts, sorting, multi-select and search.
#include "../x_ui_test_support.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_color_edit_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_cpp/ui/widget/x_edit_label.h"
#include "api_cpp/ui/widget/x_font_edit_widget.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_mult_combo_box.h"
#include "api_cpp/ui/widget/x_table_row_extend_frame.h"
#include "api_cpp/ui/widget/x_vector_widget.h"
#include "x_line_edit_entry.h"
#include "x_table_test_support.h"
#include "x_test_table.h"
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVector2D>
#include <QVector3D>
#include <memory>

using namespace qav::ui::custom;
using qav::core::XLanguage;
using qav::test::ClickBoxButton;
using qav::test::MakeRow;

namespace {
// Exercises XTableWidget from outside: a test builds columns and rows, hands the rows to Refresh,
// then reads back cells, signals or pixels. Much of the suite turns on widgets that are built
// late. Asking the table's own cellWidget or a unit's GetWidget builds what is waiting, while the
// same call through the QTableWidget base shows just what exists, so the choice of call is part of
// a test's meaning. Tests that depend on focus, scrolling or painting show the table first. The
// validation tests share one routine, which types a text and checks what was sent or refused.
QString Id(int i)
{
    return QStringLiteral("id-%1").arg(i);
}

// The tick column is column 0, and its cell is a container with the check box inside, hence
// findChild. The call goes through the table's own cellWidget, so it also works for a row whose
// widgets were still waiting, and it builds them as a side effect.
QCheckBox* BoxOf(XTableWidget& table, int row)
{
    return table.cellWidget(row, 0)->findChild<QCheckBox*>();
}

// The grid rows the page search left shown.
QList<int> ShownRows(const XTableWidget& table)
{
    QList<int> visible;
    for (int r = 0; r < table.rowCount(); ++r)
        if (!table.isRowHidden(r))
            visible << r;
    return visible;
}

// Objects given to deleteLater stay children of their parent until the DeferredDelete event is
// delivered. The events are delivered here, without an event loop, so that old cells no longer
// count. The root itself is not part of the number.
int LiveWidgets(QWidget* root)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return root->findChildren<QWidget*>().size();
}

// One table with a single editable cell of the given value and limits; the editor is the unit's widget.
struct OneCell
{
    // The limits belong to the column, the value and the edit flag to the cell. The row has the id
    // e1 and the property prop, which the tests expect in the signals; the cell sits in grid
    // column 1, behind the tick column.
    OneCell(const QVariant& value, const QVariant& bottom, const QVariant& top, bool edit = true, bool money = false)
        : table(nullptr, {XTableColumn(QStringLiteral("C"), QStringLiteral("prop"), bottom, top).SetIsMoney(money)}, true,
                false, {})
    {
        QList<XTableRow*> rows{MakeRow(QStringLiteral("e1"), 1, {new XTableUnit(value, edit)})};
        table.Refresh(rows);
    }
    // Goes through the unit, so a label that has not been built yet is built by this call. The
    // result is null for a cell that gets no widget.
    QObject* Widget() { return table.GetRowList().first()->GetUnitList().first()->GetWidget(); }
    // Null when the cell's widget is not a line edit, so a caller that is not sure of the type
    // must check.
    XLineEdit* Line() { return qobject_cast<XLineEdit*>(Widget()); }
    XTableWidget table;
};

using ChangeSpy = QSignalSpy;
// The caller owns the spy. The recorded arguments are entity id, property name and value, so the
// tests read the value at index 2.
ChangeSpy* SpyChange(XTableWidget& table)
{
    return new QSignalSpy(&table, QOverload<const QString&, const QString&, const QVariant&>::of(&XTableWidget::SendChange));
}
// SendEdit has a second overload that takes a vector of ids, for rows that stand for several
// entities, so the one with a single id has to be named here. The caller owns the spy.
ChangeSpy* SpyEdit(XTableWidget& table)
{
    return new QSignalSpy(&table, QOverload<const QString&, const QString&, const QVariant&>::of(&XTableWidget::SendEdit));
}
} // namespace

class TestXTableWidget : public QObject
{
    Q_OBJECT
private slots:
    void headerLabelsFollowTheFlags_data()
    {
        QTest::addColumn<bool>("isDel");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<bool>("withExtend");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("firstDataColumn");
        // Expected captions are looked up by number from the same language table, so the
        // comparison does not depend on the wording of one language.
        const QString multi = XLanguage::Tr(809), expand = XLanguage::Tr(991), op = XLanguage::Tr(78);
        // A sortable column shows its name followed by a blank and an up and a down arrow.
        const QString sorted = QStringLiteral("B \u2191\u2193");
        QTest::newRow("plain") << false << QStringList() << false << QStringList{multi, "A", sorted} << 1;
        // The delete flag alone is enough to create the operation column, which moves the first
        // data column from 1 to 2.
        QTest::newRow("delete") << true << QStringList() << false << QStringList{multi, op, "A", sorted} << 2;
        QTest::newRow("expand and operations")
            << false << QStringList{"Edit"} << true << QStringList{multi, expand, op, "A", sorted} << 3;
    }
    void headerLabelsFollowTheFlags()
    {
        QFETCH(bool, isDel);
        QFETCH(QStringList, operations);
        QFETCH(bool, withExtend);
        QFETCH(QStringList, labels);
        QFETCH(int, firstDataColumn);
        QList<XTableColumn> columns{XTableColumn("A", "a"), XTableColumn("B", "b")};
        columns[1].SetIsSort(true);
        // A column for the expand panel gets no header of its own. It adds the shared expand
        // column instead, so Note is missing from the expected labels.
        if (withExtend)
            columns << XTableColumn("Note", "note", true);
        XTableWidget table(nullptr, columns, false, isDel, operations);
        QStringList shown;
        for (int c = 0; c < table.columnCount(); ++c)
            shown << table.horizontalHeaderItem(c)->text();
        QCOMPARE(shown, labels);
        // GetIndex is the column in the grid, not the position in the list. With tick, expand and
        // operation columns in front, A is list entry 0 but grid column 3.
        QCOMPARE(table.GetColumnList()[0].GetIndex(), firstDataColumn);
        QCOMPARE(table.GetColumnList()[1].GetIndex(), firstDataColumn + 1);
        // The tick column exists even while it is hidden, which is why data columns start at 1 and
        // not at 0.
        QVERIFY(table.isColumnHidden(0));
        QVERIFY(table.verticalHeader()->isHidden());
    }

    // A ratio stands for hundreds of pixels and the product is cut, not rounded: 1.25 gives 125
    // and 0.999 gives 99. For 0.29 the product in a double lies just under 29, so the width is 28.
    // Anyone who changes the arithmetic to rounding changes these widths.
    void columnWidths()
    {
        XTableWidget table(nullptr, {XTableColumn("A", 1.25), XTableColumn("B", 0.999), XTableColumn("C", 0.29)}, true,
                           true, {"Edit"});
        table.SetIsShowCheckBox(true); // a hidden column reports no width
        table.UpdateColWidth();
        QCOMPARE(table.columnWidth(0), 40);
        QCOMPARE(table.columnWidth(1), 100);
        QCOMPARE(table.columnWidth(2), 125);
        QCOMPARE(table.columnWidth(3), 99);
        QCOMPARE(table.columnWidth(4), 28);
        // The operation column takes 40 pixels for the delete button and 60 for the operation
        // Edit, so both together take 100. It is grid column 1 here, and the data column with
        // ratio 3.0 follows at 300.
        const QList<std::tuple<bool, QStringList, int>> operationWidths{
            {true, {}, 40}, {false, {"Edit"}, 60}, {true, {"Edit"}, 100}};
        for (const auto& [isDel, names, width] : operationWidths) {
            XTableWidget t(nullptr, {XTableColumn("A", 3.0)}, true, isDel, names);
            t.UpdateColWidth();
            QCOMPARE(t.columnWidth(1), width);
            QCOMPARE(t.columnWidth(2), 300);
        }
    }

    // Refills the same table fifty times with new rows of the same shape. If a refresh left old
    // cell widgets behind, the number of live widgets would grow with the number of refreshes.
    void refreshesKeepTheWidgetCountFlat()
    {
        QWidget window;
        auto* table = new XTableWidget(&window, {XTableColumn("A", "a"), XTableColumn("B", "b"), XTableColumn("N", "n", true)},
                                       true, true, {"Edit", "Copy"});
        auto page = []() {
            QList<XTableRow*> rows;
            for (int i = 0; i < 10; ++i)
                rows << MakeRow(Id(i), i + 1, {new XTableUnit(QStringLiteral("x%1").arg(i), true),
                                              new XTableUnit(QVariant(i), true), new XTableUnit(QVariant(1.5), true)});
            return rows;
        };
        QList<XTableRow*> rows = page();
        table->Refresh(rows);
        // The count is taken after the first fill, so headers, scroll bars and the cells of one
        // page are part of the baseline.
        const int first = LiveWidgets(&window);
        for (int i = 0; i < 50; ++i) {
            rows = page();
            table->Refresh(rows);
        }
        QCOMPARE(LiveWidgets(&window), first);
        QCOMPARE(table->rowCount(), 10);
        // Refreshing a table that was never shown leaves its cells visible once it is.
        QVERIFY(qav::test::ShowActive(&window));
        QVERIFY(table->viewport()->isVisible());
        // Column 3 is A: tick, expand and operation columns come first.
        QVERIFY(table->cellWidget(0, 3)->isVisible());
    }

    // Covers which ids an operation carries: the ids of the ticked rows together with the clicked
    // row, with no id sent twice.
    void operationClicksCarryCheckedIds()
    {
        XTableWidget table(nullptr, {XTableColumn("A", "a")}, true, false, {"Edit"});
        QList<XTableRow*> rows;
        for (int i = 0; i < 8; ++i)
            rows << MakeRow(Id(i), i + 1, {new XTableUnit(QVariant(i), false)});
        table.Refresh(rows);
        QSignalSpy spy(&table, &XTableWidget::OperationBtnClicked);
        // Finds the button by its text in the operation cell, which is column 1 of this table.
        auto click = [&](int row) {
            for (QPushButton* button : table.cellWidget(row, 1)->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Edit"))
                    button->click();
        };
        click(7);
        // Nothing is ticked, so the clicked row stands alone. takeLast also removes the record, so
        // the next check reads the next click.
        QCOMPARE(spy.takeLast().at(1).toList(), (QList<QVariant>{Id(7)}));
        table.SetIsShowCheckBox(true);
        BoxOf(table, 2)->setChecked(true);
        BoxOf(table, 5)->setChecked(true);
        click(7);
        // Row 7 is not ticked itself but was clicked, so it joins rows 2 and 5.
        QCOMPARE(spy.takeLast().at(1).toList(), (QList<QVariant>{Id(2), Id(5), Id(7)}));
        click(5);
        const QList<QVariant> args = spy.takeLast();
        QCOMPARE(args.at(0).toString(), QStringLiteral("Edit"));
        // Row 5 is both ticked and clicked and still appears once.
        QCOMPARE(args.at(1).toList(), (QList<QVariant>{Id(2), Id(5)}));
    }

    // Three operations are gathered behind one menu button, next to the delete button. The rows
    // differ in what they hide: the first hides one entry, the second has no entity to act on, the
    // third hides the three operations.
    void mergedOperationsIgnoredNamesAndNullRows()
    {
        XTableWidget table(nullptr, {XTableColumn("A", "a")}, true, true, {"Edit", "Copy", "Move"});
        XTableRow* ignoring = MakeRow(Id(0), 1, {new XTableUnit(QVariant(1), false)});
        ignoring->SetIgnoreBtnNameList({"Copy"});
        // This is the placeholder id of a row without an entity. Its operation cell must have no
        // buttons, not even for deleting.
        XTableRow* anonymous = MakeRow(QStringLiteral("Null|*&Null"), 2, {new XTableUnit(QVariant(2), false)});
        XTableRow* hidingAll = MakeRow(Id(3), 3, {new XTableUnit(QVariant(3), false)});
        hidingAll->SetIgnoreBtnNameList({"Edit", "Copy", "Move"});
        QList<XTableRow*> rows{ignoring, anonymous, hidingAll};
        table.Refresh(rows);
        const QList<QPushButton*> buttons = table.cellWidget(0, 1)->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 2); // the merged menu button and the delete button
        QCOMPARE(buttons[0]->text(), XLanguage::Tr(78));
        QStringList entries;
        for (QAction* action : buttons[0]->menu()->actions())
            entries << action->text();
        // Copy is on the ignore list of this row, so the menu keeps the other two in their given
        // order.
        QCOMPARE(entries, (QStringList{"Edit", "Move"}));
        QVERIFY(table.cellWidget(1, 1)->findChildren<QPushButton*>().isEmpty());
        // every operation hidden: no empty menu button, only the delete button
        const QList<QPushButton*> left = table.cellWidget(2, 1)->findChildren<QPushButton*>();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left[0]->objectName(), QStringLiteral("delete"));
        QCOMPARE(table.GetOperationBtnPoint(Id(0), "Edit"), QPoint(0, 0)); // a menu entry is no button
        // An unknown id gives the same origin point as a missing button, so a caller cannot tell
        // the two cases apart by the result.
        QCOMPARE(table.GetOperationBtnPoint("unknown", "Edit"), QPoint(0, 0));
    }

    void deleteAsksThroughTheHook()
    {
        XTableWidget table(nullptr, {XTableColumn("A", "a")}, true, true, {});
        QList<XTableRow*> rows{MakeRow(Id(1), 1, {new XTableUnit(QVariant(1), false)})};
        table.Refresh(rows);
        QSignalSpy spy(&table, &XTableWidget::DelBtnClick);
        QPushButton* del = table.cellWidget(0, 1)->findChild<QPushButton*>();
        QStringList asked;
        {
            // The hook answers the message box inside click(), so the call returns without a
            // person. It stays installed until the end of the block. This button refuses the
            // deletion, so no signal may follow.
            qav::ui::custom::XModalHook::Scope hook(ClickBoxButton(XLanguage::Tr(16), &asked));
            del->click();
        }
        QCOMPARE(spy.count(), 0);
        // Exactly one question was put, with the delete text.
        QCOMPARE(asked, QStringList{XLanguage::Tr(10022)});
        {
            // The other button confirms, and the same click now leads to one signal with the id of
            // the row.
            qav::ui::custom::XModalHook::Scope hook(ClickBoxButton(XLanguage::Tr(15)));
            del->click();
        }
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toList(), (QList<QVariant>{Id(1)}));
    }

    // A row with a message and no cells shows the message across the data columns. The text is an
    // item in the first data column, spanning A, B and C.
    void rowWithoutUnitsSpansItsMessage()
    {
        XTableWidget table(nullptr, {XTableColumn("A", "a"), XTableColumn("B", "b"), XTableColumn("C", "c")}, true,
                           false, {});
        auto* gone = new XTableRow(Id(1), QStringLiteral("record deleted"), 1);
        QList<XTableRow*> rows{gone};
        table.Refresh(rows);
        QCOMPARE(table.item(0, 1)->text(), QStringLiteral("record deleted"));
        QCOMPARE(table.columnSpan(0, 1), 3);
        // The id is also stored on the row's vertical header item, which exists although that
        // header is hidden, so even a row without cells can be traced to its entity.
        QCOMPARE(table.verticalHeaderItem(0)->data(XTableWidget::ENTITY_ID_ROLE).toString(), Id(1));
    }

    // An empty widget class means that the cell must have no widget. An empty label text means
    // that the text is not checked, as for editors.
    void widgetByValueType_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("widgetClass");
        QTest::addColumn<QString>("labelText");
        QTest::newRow("bool edit") << QVariant(true) << true << "QCheckBox" << "";
        // A read-only truth value is shown as a mark: a root sign for true and a multiplication
        // sign for false.
        QTest::newRow("bool read") << QVariant(true) << false << "qav::ui::custom::XEditLabel" << "\u221a";
        QTest::newRow("bool read false") << QVariant(false) << false << "qav::ui::custom::XEditLabel" << "\u00d7";
        QTest::newRow("int edit") << QVariant(7) << true << "qav::ui::custom::XLineEdit" << "";
        // Trailing zeros are dropped, so 12.50 is shown as 12.5.
        QTest::newRow("double read") << QVariant(12.50) << false << "qav::ui::custom::XEditLabel" << "12.5";
        QTest::newRow("date edit") << QVariant(QDate(2024, 3, 1)) << true
                                   << "qav::ui::custom::XDateOrDatetimeEditWidget" << "";
        // A colour gets its own widget even when the cell is read-only; it does not fall back to a
        // label.
        QTest::newRow("colour") << QVariant(QColor(Qt::red)) << false << "qav::ui::custom::XColorEditWidget" << "";
        QTest::newRow("font") << QVariant(QFont()) << true << "qav::ui::custom::XFontEditWidget" << "";
        QTest::newRow("vector2d edit") << QVariant(QVector2D(1, 2)) << true << "qav::ui::custom::XVectorWidget" << "";
        QTest::newRow("vector2d read") << QVariant(QVector2D(1.5, 2)) << false << "qav::ui::custom::XEditLabel"
                                       << "x:1.5,y:2";
        QTest::newRow("vector3d edit leaves the cell empty") << QVariant(QVector3D(1, 2, 3)) << true << "" << "";
        QTest::newRow("text read") << QVariant(QStringLiteral("abc")) << false << "qav::ui::custom::XEditLabel"
                                   << "abc";
    }
    void widgetByValueType()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, edit);
        QFETCH(QString, widgetClass);
        QFETCH(QString, labelText);
        OneCell cell(value, QVariant(), QVariant(), edit);
        QObject* widget = cell.Widget();
        // The class name from the meta object includes the namespaces, so the expected names are
        // written out in full.
        QCOMPARE(widget ? QString::fromLatin1(widget->metaObject()->className()) : QString(), widgetClass);
        if (!labelText.isEmpty())
            QCOMPARE(qobject_cast<XEditLabel*>(widget)->GetText(), labelText);
        // The grid must agree with the unit: no widget in the unit means none in the cell either.
        if (widgetClass.isEmpty())
            QVERIFY(!cell.table.cellWidget(0, 1));
    }

    // Here the style of the unit, not the type of its value, picks the widget: a combo box for a
    // value with choices, a progress bar, and a cell of buttons.
    void widgetByStyle()
    {
        XTableWidget table(nullptr, {XTableColumn("E", "e"), XTableColumn("P", "p"), XTableColumn("B", "b")}, true,
                           false, {});
        auto* progress = new XTableUnit(8, 3, QStringLiteral("3 of 8"));
        QList<XTableRow*> rows{MakeRow(Id(1), 1,
                                       {new XTableUnit(QVariant(5), {{QVariant(1), "one"}, {QVariant(2), "two"}}, true, false),
                                        progress, new XTableUnit(XTUS_Button, QStringLiteral("Open,Print"), true)})};
        table.Refresh(rows);
        auto* box = qobject_cast<XComboBox*>(rows[0]->GetUnitList()[0]->GetWidget());
        QVERIFY(box);
        QCOMPARE(box->currentText(), XLanguage::Tr(560)); // the value is no key: "deleted"
        auto* bar = qobject_cast<QProgressBar*>(progress->GetWidget());
        // 3 of 8 is 37.5 percent, cut to 37. The title of the unit replaces the bar's usual
        // percent text.
        QCOMPARE(bar->value(), 37);
        QCOMPARE(bar->format(), QStringLiteral("3 of 8"));
        QSignalSpy spy(&table, &XTableWidget::OperationBtnClicked);
        QList<QPushButton*> buttons = table.cellWidget(0, 3)->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 2);
        buttons[1]->click();
        QCOMPARE(spy.first().at(0).toString(), QStringLiteral("Print"));
        // Buttons inside a data cell report through the same signal as the operation column, with
        // their caption and the id of their row.
        QCOMPARE(spy.first().at(1).toList(), (QList<QVariant>{Id(1)}));
    }

    // Limits bound the value of a number but the length of a text. Keys arrive one at a time and
    // each state of the field is judged, so the expected message can stem from an earlier key than
    // the last. An empty message means that no key was refused.
    void lineEditValidation_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("bottom");
        QTest::addColumn<QVariant>("top");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("sent");   // invalid: nothing may be sent for the full text
        QTest::addColumn<QString>("message"); // the last verification text, empty when none
        // A refusal of the range reads as this caption, an arrow, and then bottom and top joined
        // by a tilde, for example 1~10.
        const QString range = XLanguage::Tr(785) + QStringLiteral("->");
        QTest::newRow("int in range") << QVariant(5) << QVariant(1) << QVariant(10) << "7" << QVariant(7) << "";
        QTest::newRow("int above top") << QVariant(5) << QVariant(1) << QVariant(10) << "11" << QVariant()
                                       << range + "1~10";
        // Keys past the top's digits are refused with the range, not dropped; so is a whole number
        // too large for an int.
        QTest::newRow("int of more digits than the top") << QVariant(5) << QVariant(0.0) << QVariant(99999999.0)
                                                         << "100000000" << QVariant() << range + "0~99999999";
        QTest::newRow("int beyond an int under limits") << QVariant(5) << QVariant(0.0) << QVariant(99999999.0)
                                                        << "99999999999999999999" << QVariant()
                                                        << range + "0~99999999";
        // Without limits the range of a 32-bit int applies and is named in the message.
        QTest::newRow("int beyond an int without limits") << QVariant(5) << QVariant() << QVariant() << "99999999999"
                                                          << QVariant() << range + "-2147483648~2147483647";
        QTest::newRow("int text") << QVariant(5) << QVariant() << QVariant() << "abc" << QVariant()
                                  << XLanguage::Tr(10155);
        QTest::newRow("real text") << QVariant(1.0) << QVariant() << QVariant() << "abc" << QVariant()
                                   << XLanguage::Tr(10154);
        QTest::newRow("real above top") << QVariant(1.0) << QVariant(0.5) << QVariant(2) << "2.5" << QVariant()
                                        << range + "0.5~2";
        // The first key leaves a lone minus sign, which is no number and brings the message. The
        // second key completes -5, which is sent.
        QTest::newRow("real negative without limits") << QVariant(1.0) << QVariant() << QVariant() << "-5"
                                                      << QVariant(-5.0) << XLanguage::Tr(10154);
        // A double keeps 15 significant digits: beyond them no real cell takes a number, whatever its limits.
        const QString exact = range + "-999999999999999~999999999999999";
        QTest::newRow("real of 23 digits without limits") << QVariant(1.0) << QVariant() << QVariant()
                                                          << "12345678901234567890123" << QVariant() << exact;
        QTest::newRow("real within wider limits, beyond 15 digits")
            << QVariant(1.0) << QVariant(-3.4e38) << QVariant(3.4e38) << "1e23" << QVariant() << exact;
        // Fifteen nines is the bound itself and still passes, so the bound is inclusive.
        QTest::newRow("real of 15 digits") << QVariant(1.0) << QVariant() << QVariant() << "999999999999999"
                                           << QVariant(999999999999999.0) << "";
        // A missing top is filled with the largest number of 15 digits, so the message still names
        // both ends.
        QTest::newRow("real negative under bottom 0") << QVariant(1.0) << QVariant(0) << QVariant() << "-5" << QVariant()
                                                      << range + "0~999999999999999";
        // One character is below the least length of 2; the limits count characters here.
        QTest::newRow("text too short") << QVariant(QStringLiteral("xyz")) << QVariant(2) << QVariant(5) << "a"
                                        << QVariant() << range + "2~5";
        // The message belongs to the first key: a alone is too short, while ab and abc are
        // accepted.
        QTest::newRow("text in range") << QVariant(QStringLiteral("xyz")) << QVariant(2) << QVariant(5) << "abc"
                                       << QVariant(QStringLiteral("abc")) << range + "2~5";
    }
    // QFETCH in the helper reads the data row of the test function that is running, so this data
    // table and the money one must declare the same six columns.
    void lineEditValidation() { CheckTyped(false); }

    // A money column shows its amount as text: the text is read as an amount, its limits bound that
    // amount (not the length of the text), so a negative price is refused under a bottom of 0.
    void moneyTextValidation_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("bottom");
        QTest::addColumn<QVariant>("top");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("sent");
        QTest::addColumn<QString>("message");
        const QString range = XLanguage::Tr(785) + QStringLiteral("->");
        // The stored value is a text, so without the money flag its limits would bound the length
        // of the text.
        const QVariant price(QStringLiteral("1"));
        QTest::newRow("negative under bottom 0") << price << QVariant(0.0) << QVariant() << "-5" << QVariant()
                                                 << range + "0~999999999999999";
        // The limit is compared with the amount: 100.01 passes the top by one hundredth and is
        // refused.
        QTest::newRow("above top") << price << QVariant(0.0) << QVariant(100.0) << "100.01" << QVariant()
                                   << range + "0~100";
        QTest::newRow("no amount") << price << QVariant(0.0) << QVariant() << "12a" << QVariant() << XLanguage::Tr(10154);
        // An amount beyond 64 bits is a number beyond the range, not "no amount".
        QTest::newRow("beyond 64 bits") << price << QVariant(0.0) << QVariant() << "99999999999999999999" << QVariant()
                                        << range + "0~999999999999999";
        // An amount does not take the exponent form, while a real cell does read one: there 1e23
        // is refused for its range, not for its form.
        QTest::newRow("exponent form") << price << QVariant(0.0) << QVariant() << "1e5" << QVariant()
                                       << XLanguage::Tr(10154);
        // The accepted amount is sent as text, as it was stored, not as a double.
        QTest::newRow("amount in range") << price << QVariant(0.0) << QVariant() << "12.5"
                                         << QVariant(QStringLiteral("12.5")) << "";
    }
    // Same routine with the money flag set on the column.
    void moneyTextValidation() { CheckTyped(true); }

    // Separates the two signals of an editor: a change goes out with each accepted key, an edit
    // once when the input is finished.
    void typingSendsChangesThenOneEdit()
    {
        OneCell cell(QVariant(0), QVariant(), QVariant());
        std::unique_ptr<QSignalSpy> changes(SpyChange(cell.table));
        std::unique_ptr<QSignalSpy> edits(SpyEdit(cell.table));
        QWidget* window = cell.table.window();
        QVERIFY(qav::test::ShowActive(window));
        XLineEdit* line = cell.Line();
        line->setFocus();
        // With the old 0 selected, the first key replaces it; otherwise the typed digits would be
        // added to it.
        line->selectAll();
        QTest::keyClicks(line, "123");
        // Three keys send 1, 12 and 123, so the last change carries the full number.
        QCOMPARE(changes->count(), 3);
        QCOMPARE(changes->last().at(2), QVariant(123));
        QCOMPARE(edits->count(), 0);
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(edits->count(), 1);
        QCOMPARE(edits->first().at(2), QVariant(123));
        // Return finishes the edit but must not repeat the change.
        QCOMPARE(changes->count(), 3);
    }

    // A cell holds one line: a text typed with a line break and white space around it (as a
    // spreadsheet cell brings them), or saved so in the cell's text dialog, is sent, and shown once
    // the edit is finished, without them. (Pasting is tested where a display of its own keeps the
    // clipboard: the series list and the window-type editor.)
    void editedTextTakesOneLine_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("money");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("taken");
        const QVariant name(QStringLiteral("W"));
        // A line break at the end is dropped together with other white space around the text.
        QTest::newRow("typed name") << name << false << "typed" << "高度\n" << "高度";
        QTest::newRow("typed code with CRLF and blanks") << name << false << "typed" << "\t A-01 \r\n" << "A-01";
        QTest::newRow("name from the text dialog") << name << false << "dialog" << "S70\n" << "S70";
        QTest::newRow("typed title with a tab") << name << false << "typed" << "TU2\tX" << "TU2 X";
        // U+0085 between the letters counts as white space and becomes a blank. The DEL and the
        // control character at the end leave nothing behind.
        QTest::newRow("typed name with C1 controls and DEL")
            << name << false << "typed" << QString::fromUtf16(u"a\u0085b\u007f\u009c") << "a b";
        // Besides the leading tab going, the run of two tabs inside becomes one blank, not two.
        QTest::newRow("title with a tab from the text dialog") << name << false << "dialog" << "\tTU2\t\tX" << "TU2 X";
        QTest::newRow("typed amount") << QVariant(QStringLiteral("1")) << true << "typed" << "12.5\n" << "12.5";
    }
    void editedTextTakesOneLine()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, money);
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(QString, taken);
        // The same limits serve both kinds of case: for a name they allow up to 50 characters, for
        // the amount a value up to 50.
        OneCell cell(stored, QVariant(0), QVariant(50), true, money);
        std::unique_ptr<QSignalSpy> changes(SpyChange(cell.table));
        std::unique_ptr<QSignalSpy> edits(SpyEdit(cell.table));
        QVERIFY(qav::test::ShowActive(cell.table.window()));
        XLineEdit* line = cell.Line();
        // Typed through the input method, which puts the whole text in at once, and Return.
        if (way == QLatin1String("typed"))
            QVERIFY(qav::test::TypeIntoCell(&cell.table, QStringLiteral("e1"), 0, text));
        else
            QVERIFY(qav::test::EnterText(line, way, text));
        QVERIFY(!changes->isEmpty());
        // The cleaned text is already in the change signal, so a listener does not see the raw
        // line break in the last change.
        QCOMPARE(changes->last().at(2), QVariant(taken));
        // One edit per input, by both ways of entering the text.
        QCOMPARE(edits->count(), 1);
        QCOMPARE(edits->first().at(2), QVariant(taken));
        QCOMPARE(line->text(), taken);
    }

    // A row can stand for several entities. An edit in it must go out through the overload with
    // the id vector, so that the listener can store the value for each of them.
    void severalEntityRowsSendTheirIds()
    {
        XTableWidget table(nullptr, {XTableColumn("A", "flag")}, true, false, {});
        XTableRow* row = MakeRow(Id(1), 1, {new XTableUnit(QVariant(false), true)});
        row->SetEntityIdVector({Id(1), Id(2)});
        QList<XTableRow*> rows{row};
        table.Refresh(rows);
        QSignalSpy spy(&table, QOverload<const QVector<QString>&, const QString&, const QVariant&>::of(&XTableWidget::SendEdit));
        // Ticking the box in code stands in for a click and runs the same path to the signal.
        qobject_cast<QCheckBox*>(row->GetUnitList()[0]->GetWidget())->setChecked(true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).value<QVector<QString>>(), (QVector<QString>{Id(1), Id(2)}));
        QCOMPARE(spy.first().at(2), QVariant(true));
    }

    // Follows a choice of several values both ways: from the stored text to the selected keys, and
    // from the selection to the value sent.
    void multiSelectSendsTextsKeysAndClearing()
    {
        XTableWidget table(nullptr, {XTableColumn("M", "kinds")}, true, false, {});
        auto* unit = new XTableUnit(QStringLiteral("1,3"), {{1, "a"}, {2, "b"}, {3, "c"}}, true, true);
        QList<XTableRow*> rows{MakeRow(Id(1), 1, {unit})};
        table.Refresh(rows);
        auto* box = qobject_cast<XMultComboBox*>(unit->GetWidget());
        // The stored text 1,3 is split at the comma and matched to the int keys, so entries a and
        // c are selected.
        QCOMPARE(box->GetSelectedValues(), (QList<QVariant>{1, 3}));
        std::unique_ptr<QSignalSpy> edits(SpyEdit(table));
        // The signal of the box is sent by hand, which leaves out the popup and tests the table's
        // own handling.
        emit box->SendCurSelected({1, 3});
        emit box->SendCurSelected({2});
        emit box->SendCurSelected({});
        QCOMPARE(edits->count(), 3);
        QCOMPARE(edits->at(0).at(2), QVariant(QStringLiteral("1,3")));
        // The form depends on the number of choices: several keys are joined to a text, a single
        // key is sent as it is, here the int 2.
        QCOMPARE(edits->at(1).at(2), QVariant(2));
        QCOMPARE(edits->at(2).at(2), QVariant(QString())); // clearing every choice is saved too
    }

    // Replaces the choices of a cell after it was built, going from int keys to text keys. The
    // keys must stay text: turned into numbers, x and y would no longer be told apart.
    void setUnitEnumParamKeepsTextKeys()
    {
        XTableWidget table(nullptr, {XTableColumn("M", "kinds"), XTableColumn("S", "kind")}, true, false, {});
        auto* mult = new XTableUnit(QString(), {{1, "a"}}, true, true);
        auto* single = new XTableUnit(QVariant(1), {{1, "a"}}, true, false);
        QList<XTableRow*> rows{MakeRow(Id(1), 1, {mult, single})};
        table.Refresh(rows);
        const QMap<QVariant, QString> texts{{QStringLiteral("x"), "X"}, {QStringLiteral("y"), "Y"}};
        // A cell for several choices takes its selection as a list, the single one below takes a
        // plain value.
        table.SetUnitEnumParam(Id(1), "kinds", texts, QVariantList{QStringLiteral("y")});
        table.SetUnitEnumParam(Id(1), "kind", texts, QStringLiteral("y"));
        auto* multBox = qobject_cast<XMultComboBox*>(mult->GetWidget());
        QCOMPARE(multBox->itemData(0, Qt::UserRole), QVariant(QStringLiteral("x")));
        QCOMPARE(multBox->GetSelectedValues(), (QList<QVariant>{QStringLiteral("y")}));
        auto* box = qobject_cast<XComboBox*>(single->GetWidget());
        QCOMPARE(box->currentData(), QVariant(QStringLiteral("y")));
        // The unit takes the new choices too, so it stays in step with the entries of its box.
        QCOMPARE(mult->GetEnumParam(), texts);
    }

    // A value pushed in from outside changes what the cell shows, for a label and for an editor
    // alike, but not the value held by the unit. Code that needs the shown value must not read it
    // from the unit.
    void setUnitValueShowsWithoutStoring()
    {
        XTableWidget table(nullptr, {XTableColumn("P", "price"), XTableColumn("T", "title")}, true, false, {});
        auto* price = new XTableUnit(QVariant(1.0), false);
        auto* title = new XTableUnit(QStringLiteral("old"), true);
        QList<XTableRow*> rows{MakeRow(Id(1), 1, {price, title})};
        table.Refresh(rows);
        table.SetUnitValue(Id(1), "price", 12345.678);
        table.SetUnitValue(Id(1), "title", QStringLiteral("new"));
        // No row has this id, so the call must have no effect; the next checks would show a
        // changed title.
        table.SetUnitValue(Id(9), "title", QStringLiteral("ignored"));
        // Two decimal places are the default of a unit, so 12345.678 is shown rounded as 12345.68.
        QCOMPARE(qobject_cast<XEditLabel*>(price->GetWidget())->GetText(), QStringLiteral("12345.68"));
        QCOMPARE(qobject_cast<XLineEdit*>(title->GetWidget())->text(), QStringLiteral("new"));
        QCOMPARE(price->GetValue(), QVariant(1.0));
    }

    void colourTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        // The first argument appears twice: the code colours the background and is also the text
        // on it. The second is the inverse colour, which keeps the text readable.
        const QString span = QStringLiteral("<span style=\"background-color:%1;color:%2;\">%1</span>");
        QTest::newRow("one code") << "red #FF0000" << "<html>red " + span.arg("#FF0000", "#00ffff") + "</html>";
        // Six digits are taken as the code and the seventh stays as ordinary text behind it. The
        // inverse is made byte by byte: A0 gives 5f, B0 gives 4f, C0 gives 3f.
        QTest::newRow("seven digits") << "#A0B0C0D" << "<html>" + span.arg("#A0B0C0", "#5f4f3f") + "D</html>";
        QTest::newRow("markup around a code is escaped")
            << "<b>x</b> #102030 & <i>" << "<html>&lt;b&gt;x&lt;/b&gt; " + span.arg("#102030", "#efdfcf")
                                                 + " &amp; &lt;i&gt;</html>";
        // Without a colour code the text comes back unchanged and unescaped, so the caller must
        // show it as plain text.
        QTest::newRow("no code") << "<b>plain</b>" << "<b>plain</b>";
    }
    void colourTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QCOMPARE(XTableWidget::HighlightColors(text), html);
    }

    // Each channel is subtracted from 255: 10 hex gives ef, 20 gives df, 30 gives cf. The result
    // is written in lower case without an alpha part.
    void inverseColours()
    {
        QCOMPARE(XTableWidget::CalculateInverseColor("#102030"), QStringLiteral("#efdfcf"));
        QCOMPARE(XTableWidget::CalculateInverseColor("#FF0000"), QStringLiteral("#00ffff"));
        // With eight digits the first two are the alpha value and are left out, so the result
        // equals that of #102030.
        QCOMPARE(XTableWidget::CalculateInverseColor("#80102030"), QStringLiteral("#efdfcf"));
        // A text that is no colour gives white instead of an empty result.
        QCOMPARE(XTableWidget::CalculateInverseColor("nonsense"), QStringLiteral("#ffffff"));
    }

    // A text from a record must not be read as markup. Plain format takes care of that until a
    // colour code forces rich text; then the rest of the text has to be escaped, or its tags would
    // take effect.
    void labelsShowRecordTextPlain()
    {
        OneCell markup(QStringLiteral("<b>bold</b>"), QVariant(), QVariant(), false);
        QLabel* label = qobject_cast<XEditLabel*>(markup.Widget())->GetLabel();
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QStringLiteral("<b>bold</b>"));
        OneCell coloured(QStringLiteral("<b>#FF0000</b>"), QVariant(), QVariant(), false);
        QLabel* rich = qobject_cast<XEditLabel*>(coloured.Widget())->GetLabel();
        QCOMPARE(rich->textFormat(), Qt::RichText);
        QVERIFY(rich->text().startsWith(QStringLiteral("<html>&lt;b&gt;")));
    }

    // With text items on, each read-only cell of plain text is an item with the label's text and
    // alignment and no widget; coloured texts, editable cells and colour values keep their widgets.
    void textItemsShowTheLabelTexts_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("asItem");
        QTest::newRow("bool") << QVariant(false) << false << true;
        QTest::newRow("int") << QVariant(42) << false << true;
        // Two thirds at three decimal places. The expected text is not written out but read from
        // the label of the second table, so both kinds of cell must cut alike.
        QTest::newRow("double cut to its places") << QVariant(2.0 / 3.0) << false << true;
        QTest::newRow("date") << QVariant(QDate(2024, 3, 1)) << false << true;
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2024, 3, 1), QTime(8, 5))) << false << true;
        QTest::newRow("vector2d") << QVariant(QVector2D(1.5, 2)) << false << true;
        QTest::newRow("markup stays plain") << QVariant(QStringLiteral("<b>bold</b>")) << false << true;
        QTest::newRow("colour code") << QVariant(QStringLiteral("see #FF0000")) << false << false;
        QTest::newRow("editable text") << QVariant(QStringLiteral("abc")) << true << false;
        // A colour value needs its widget even when read-only, so it cannot become an item.
        QTest::newRow("colour value") << QVariant(QColor(Qt::red)) << false << false;
    }
    void textItemsShowTheLabelTexts()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, edit);
        QFETCH(bool, asItem);
        // The switch is set before Refresh, since that is when the rows get their cells. Decimal
        // places and alignment differ from the defaults so that an item ignoring them would be
        // noticed.
        auto build = [&](XTableWidget& table, bool items) {
            table.SetIsTextAsItem(items);
            auto* unit = new XTableUnit(value, edit);
            unit->SetDecimalPlaces(3);
            unit->SetAlignment(Qt::AlignRight | Qt::AlignBottom);
            QList<XTableRow*> rows{MakeRow(QStringLiteral("e1"), 1, {unit})};
            table.Refresh(rows);
            return unit;
        };
        XTableWidget labels(nullptr, {XTableColumn(QStringLiteral("C"), QStringLiteral("prop"))}, true, false, {});
        XTableWidget items(nullptr, {XTableColumn(QStringLiteral("C"), QStringLiteral("prop"))}, true, false, {});
        build(labels, false);
        XTableUnit* unit = build(items, true);
        // Exactly one of the two must hold: an item with the text, or a widget in the cell.
        QCOMPARE(items.GetTextItem(unit) != nullptr, asItem);
        QCOMPARE(!items.cellWidget(0, 1), asItem);
        if (!asItem) {
            // A cell that stays a widget must be of the class that the table without text items
            // uses.
            QCOMPARE(QString::fromLatin1(unit->GetWidget()->metaObject()->className()),
                     QString::fromLatin1(labels.GetRowList().first()->GetUnitList().first()->GetWidget()->metaObject()->className()));
            return;
        }
        // With text items on, asking the unit for a widget does not build a label in place of the
        // item.
        QVERIFY(!unit->GetWidget());
        const auto* label = qobject_cast<XEditLabel*>(labels.GetRowList().first()->GetUnitList().first()->GetWidget());
        QCOMPARE(items.item(0, 1)->text(), label->GetText());
        QCOMPARE(Qt::Alignment(items.item(0, 1)->textAlignment()), label->GetAlignment());
        // The item must not open the editor that Qt gives an editable item on a double-click.
        QVERIFY(!(items.item(0, 1)->flags() & Qt::ItemIsEditable));
    }

    // A text too wide for its cell shows as the label showed it: wrapped onto as many lines as the
    // row shows, cut at its edges, not one line shortened with an ellipsis. Counted as the bands of
    // dark pixel rows in the cell, in a table of labels and in one of items.
    void textItemsWrapLikeLabels()
    {
        // Returns the number of text lines seen in the cell, or -1 when the window could not be
        // shown, which fails the check for at least two.
        auto bands = [](bool items) {
            XTableWidget table(nullptr, {XTableColumn(QStringLiteral("T"), QStringLiteral("t"))}, true, false, {});
            table.SetIsTextAsItem(items);
            QList<XTableRow*> rows{MakeRow(Id(0), 1, {new XTableUnit(QStringLiteral("1111 2222"), false)})};
            table.Refresh(rows);
            if (!items)
                table.cellWidget(0, 1); // the label, built when asked for
            table.resize(300, 200);
            if (!qav::test::ShowExposed(&table))
                return -1;
            // After the show, which sets the columns' own widths.
            table.setColumnWidth(1, table.fontMetrics().horizontalAdvance(QStringLiteral("1111 2")));
            QCoreApplication::processEvents();
            const QRect cell = table.visualRect(table.model()->index(0, 1));
            const QImage image = table.viewport()->grab(cell).toImage();
            int count = 0;
            bool inBand = false;
            for (int y = 0; y < image.height(); ++y) {
                bool dark = false;
                for (int x = 0; x < image.width() && !dark; ++x)
                    dark = qGray(image.pixel(x, y)) < 128;
                // A band is counted where a dark pixel row follows a light one, so the several
                // pixel rows of one text line count once.
                count += dark && !inBand ? 1 : 0;
                inBand = dark;
            }
            return count;
        };
        const int labelBands = bands(false);
        // Makes sure that the label does wrap; two equal counts of 0 or 1 would prove nothing.
        QVERIFY(labelBands >= 2);
        QCOMPARE(bands(true), labelBands);
    }

    // A text item is told like a label: a value pushed from outside, the page search, a press naming
    // the cell's property and a double-click showing the whole text through the hook.
    void textItemsAnswerLikeLabels()
    {
        XTableWidget table(nullptr, {XTableColumn("N", "name"), XTableColumn("P", "price"), XTableColumn("T", "title")},
                           true, false, {});
        table.SetIsTextAsItem(true);
        // Fifty repeats make a text far wider than the cell, so the double-click has a reason to
        // show it whole.
        const QString record = QStringLiteral("|2026-03-01入库10个|").repeated(50);
        auto* price = new XTableUnit(QVariant(1.0), false);
        QList<XTableRow*> rows{MakeRow(Id(0), 1, {new XTableUnit(QStringLiteral("Door"), false), price,
                                                  new XTableUnit(record, false)}),
                               MakeRow(Id(1), 2, {new XTableUnit(QStringLiteral("Window"), false),
                                                  new XTableUnit(QVariant(2.0), false), new XTableUnit(QString(), false)})};
        table.Refresh(rows);
        table.SetUnitValue(Id(0), "price", 12345.678);
        table.SetUnitValue(Id(0), "name", QStringLiteral("Gate"));
        QCOMPARE(table.item(0, 2)->text(), QStringLiteral("12345.68"));
        QCOMPARE(table.item(0, 1)->text(), QStringLiteral("Gate"));
        // As with labels, the pushed value is shown but not stored in the unit.
        QCOMPARE(price->GetValue(), QVariant(1.0));

        table.SearchByPage("Wind");
        QVERIFY(table.isRowHidden(0));
        QVERIFY(!table.isRowHidden(1));
        // The search goes by the text shown: row 0 was filled with Door and is now found as Gate.
        table.SearchByPage("Gate");
        QVERIFY(!table.isRowHidden(0));
        QVERIFY(table.isRowHidden(1));
        table.SearchByPage(QString());

        table.resize(600, 300);
        QVERIFY(qav::test::ShowExposed(&table));
        QSignalSpy pressed(&table, &XTableWidget::SendSelectedUnitPropertyName);
        const QRect priceCell = table.visualRect(table.model()->index(1, 2));
        // The cell has no widget of its own, so the press goes to the viewport, at the middle of
        // row 1 in the price column.
        QTest::mousePress(table.viewport(), Qt::LeftButton, Qt::NoModifier, priceCell.center());
        QTest::mouseRelease(table.viewport(), Qt::LeftButton, Qt::NoModifier, priceCell.center());
        // One signal for press and release together, so the release must not report again.
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().at(0).toString(), QStringLiteral("price"));

        QStringList shown;
        {
            qav::ui::custom::XModalHook::Scope hook(ClickBoxButton(XLanguage::Tr(15), &shown));
            // A person's double-click begins with a click on the same cell.
            auto doubleClick = [&](int row, int column) {
                const QPoint at = table.visualRect(table.model()->index(row, column)).center();
                QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            };
            doubleClick(0, 3);
            doubleClick(1, 3); // an empty cell has nothing to show
        }
        // One entry means that the text was shown in full for row 0 and that the empty cell opened
        // no box.
        QCOMPARE(shown, QStringList{record});
    }

    // A long list builds no label for its read-only text cells: each is an item until its widget is
    // asked for, through the unit or the grid; the label then built shows the cell's current text
    // in the item's place, and later values go to it. Editable cells have their editors at once.
    void textCellsBuildTheirLabelsWhenAskedFor()
    {
        XTableWidget table(nullptr, {XTableColumn("N", "name"), XTableColumn("P", "price"), XTableColumn("E", "edit")},
                           true, false, {});
        QList<XTableRow*> rows;
        for (int i = 0; i < 200; ++i)
            rows << MakeRow(Id(i), i + 1, {new XTableUnit(QStringLiteral("door %1").arg(i), false),
                                           new XTableUnit(QVariant(i + 0.5), false),
                                           new XTableUnit(QStringLiteral("e%1").arg(i), true)});
        table.Refresh(rows);
        QCOMPARE(table.findChildren<XEditLabel*>().size(), 0);
        // Each row has one editable cell, so 200 editors stand against no label at all.
        // findChildren looks at what exists and builds nothing.
        QCOMPARE(table.findChildren<XLineEdit*>().size(), 200);
        XTableUnit* name = table.GetRowList().at(150)->GetUnitList().at(0);
        XTableUnit* price = table.GetRowList().at(150)->GetUnitList().at(1);
        QVERIFY(table.GetTextItem(name));
        // The price is set while its cell is still an item. The label built later must show this
        // value and not the 150.5 from the unit.
        table.SetUnitValue(Id(150), "price", 7.25);
        // First way to a label: through the unit. The price label below is asked for through the
        // grid.
        auto* nameLabel = qobject_cast<XEditLabel*>(name->GetWidget());
        QVERIFY(nameLabel);
        QCOMPARE(nameLabel->GetText(), QStringLiteral("door 150"));
        QCOMPARE(nameLabel->GetAlignment(), name->GetAlignment());
        QCOMPARE(table.cellWidget(150, 1), static_cast<QWidget*>(nameLabel));
        // The label takes the place of the item. If both stayed, the text would be painted twice.
        QVERIFY(!table.GetTextItem(name));
        QVERIFY(!table.item(150, 1));
        auto* priceLabel = qobject_cast<XEditLabel*>(table.cellWidget(150, 2));
        QVERIFY(priceLabel);
        QCOMPARE(price->GetWidget(), static_cast<QObject*>(priceLabel));
        QCOMPARE(priceLabel->GetText(), QStringLiteral("7.25"));
        table.SetUnitValue(Id(150), "price", 9.0);
        // The label now receives the new value directly, and a whole number is shown without
        // decimals.
        QCOMPARE(priceLabel->GetText(), QStringLiteral("9"));
        // Two cells were asked for and two labels exist; their neighbours stayed items.
        QCOMPARE(table.findChildren<XEditLabel*>().size(), 2);
        // The widget of a built label leads back to its unit, as every cell widget does.
        QCOMPARE(table.GetUnitByWidget(nameLabel), name);
        table.SearchByPage(QStringLiteral("door 150"));
        QVERIFY(!table.isRowHidden(150));
        // The search compares with labels and items alike, so row 149, still made of items, is
        // hidden.
        QVERIFY(table.isRowHidden(149));
    }

    // What a text item paints is what the label built for it paints: the same pixels in the cell,
    // by each alignment, with the row selected and not.
    void textItemsPaintWhatTheirLabelsPaint_data()
    {
        // The widths cover three situations of the same text: room to spare, a cell too narrow for
        // it, and one where it wraps.
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("width");
        const int centred = int(Qt::AlignHCenter | Qt::AlignVCenter);
        QTest::newRow("centred") << centred << false << 180;
        QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter) << false << 180;
        QTest::newRow("right, bottom") << int(Qt::AlignRight | Qt::AlignBottom) << false << 180;
        QTest::newRow("centred, selected") << centred << true << 180;
        QTest::newRow("centred, wider than the cell") << centred << false << 45;
        QTest::newRow("centred, wrapped") << centred << false << 90;
    }
    void textItemsPaintWhatTheirLabelsPaint()
    {
        QFETCH(int, alignment);
        QFETCH(bool, selected);
        QFETCH(int, width);
        XTableWidget table(nullptr, {XTableColumn("N", "name"), XTableColumn("P", "price")}, true, false, {});
        QList<XTableRow*> rows;
        for (int i = 0; i < 3; ++i) {
            auto* text = new XTableUnit(QStringLiteral("Casement 1200 x 1500"), false);
            auto* number = new XTableUnit(QVariant(1234.5 + i), false);
            text->SetAlignment(Qt::Alignment(alignment));
            number->SetAlignment(Qt::Alignment(alignment));
            rows << MakeRow(Id(i), i + 1, {text, number});
        }
        table.Refresh(rows);
        table.resize(500, 300);
        QVERIFY(qav::test::ShowExposed(&table));
        // Set after the show, because showing the table gives the columns their own widths.
        table.setColumnWidth(1, width);
        table.setColumnWidth(2, 120);
        if (selected)
            table.selectRow(1);
        // Lets the new widths and the selection take effect before the pixels are taken.
        QCoreApplication::processEvents();
        auto grab = [&](int column) {
            return table.viewport()->grab(table.visualRect(table.model()->index(1, column))).toImage();
        };
        // The pictures of the items must be taken first: asking for the cell widgets further down
        // replaces the items for good.
        const QImage itemText = grab(1), itemNumber = grab(2);
        // Proves that grabbing did not itself build the label, so the first pictures really show
        // items.
        QVERIFY(table.GetTextItem(table.GetRowList().at(1)->GetUnitList().at(0)));
        // Asking is the point of this line: it builds the two labels that the next pictures are
        // compared with.
        QVERIFY(table.cellWidget(1, 1) && table.cellWidget(1, 2));
        QCoreApplication::processEvents();
        QCOMPARE(grab(1), itemText);
        QCOMPARE(grab(2), itemNumber);
    }

    // Widths that follow the contents are the same over text items as over their labels.
    void textItemsAskForTheWidthOfTheirLabels()
    {
        // Returns the two column widths packed into a QSize. The default QSize, with -1 in both
        // places, stands for a window that was not shown and fails the check for positive widths.
        auto width = [](bool labels) {
            XTableWidget table(nullptr, {XTableColumn("N", "name"), XTableColumn("P", "price")}, true, false, {});
            QList<XTableRow*> rows;
            for (int i = 0; i < 3; ++i)
                rows << MakeRow(Id(i), i + 1, {new XTableUnit(QStringLiteral("Casement window %1").arg(i), false),
                                               new XTableUnit(QVariant(1234.5 * (i + 1)), false)});
            table.Refresh(rows);
            // In the table of items the condition is false from the start, so no label is built
            // there.
            for (int r = 0; labels && r < 3; ++r) {
                table.cellWidget(r, 1); // the labels, built when asked for
                table.cellWidget(r, 2);
            }
            table.resize(600, 300);
            if (!qav::test::ShowExposed(&table))
                return QSize();
            table.resizeColumnToContents(1);
            table.resizeColumnToContents(2);
            return QSize(table.columnWidth(1), table.columnWidth(2));
        };
        const QSize labels = width(true);
        QVERIFY(labels.width() > 0 && labels.height() > 0);
        QCOMPARE(width(false), labels);
    }

    // A row's expand panel gets its cells when it first opens, in the columns' order, or when the
    // widget of one of them is asked for; until then it holds none.
    void expandPanelCellsAreBuiltWhenItOpens()
    {
        QWidget window;
        auto* table = new XTableWidget(&window, {XTableColumn("N", "name"), XTableColumn("A", "a", true),
                                                 XTableColumn("B", "b", true)}, true, false, {});
        window.resize(600, 300);
        QList<XTableRow*> rows;
        for (int i = 0; i < 3; ++i)
            rows << MakeRow(Id(i), i + 1, {new XTableUnit(QStringLiteral("n%1").arg(i), false),
                                           new XTableUnit(QStringLiteral("a%1").arg(i), true),
                                           new XTableUnit(QVariant(i + 0.5), false)});
        table->Refresh(rows);
        for (XTableRow* row : table->GetRowList())
            QCOMPARE(row->GetExtendFrame()->GetRowCount(), 0);
        QVERIFY(qav::test::ShowExposed(&window));
        XTableRow* first = table->GetRowList().at(0);
        // Opening one panel fills that panel with a row for A and a row for B.
        first->GetExtendBtn()->click();
        QVERIFY(first->GetExtendFrame()->isVisible());
        QCOMPARE(first->GetExtendFrame()->GetRowCount(), 2);
        // In the panel's grid layout column 0 holds the caption and column 1 the cell widget.
        auto caption = [](XTableRow* row, int r) {
            return qobject_cast<QLabel*>(row->GetExtendFrame()->GetLayout()->itemAtPosition(r, 0)->widget())->text();
        };
        QCOMPARE(caption(first, 0), QStringLiteral("A"));
        QCOMPARE(caption(first, 1), QStringLiteral("B"));
        QCOMPARE(qobject_cast<XLineEdit*>(first->GetUnitList().at(1)->GetWidget())->text(), QStringLiteral("a0"));
        QCOMPARE(qobject_cast<XEditLabel*>(first->GetUnitList().at(2)->GetWidget())->GetText(), QStringLiteral("0.5"));
        XTableRow* last = table->GetRowList().at(2);
        // This panel was not opened. Asking for one of its widgets fills the whole panel, so the
        // count below is 2, while the middle row stays at 0.
        auto* edit = qobject_cast<XLineEdit*>(last->GetUnitList().at(1)->GetWidget());
        QVERIFY(edit);
        // The frame is a window of its own, so the editor's window is the frame and not the window
        // around the table.
        QCOMPARE(edit->window(), static_cast<QWidget*>(last->GetExtendFrame()));
        QCOMPARE(last->GetExtendFrame()->GetRowCount(), 2);
        QCOMPARE(table->GetRowList().at(1)->GetExtendFrame()->GetRowCount(), 0);
        QSignalSpy edits(table, qOverload<const QString&, const QString&, const QVariant&>(&XTableWidget::SendEdit));
        // Setting the text in code is not an input by the user, so the signal that ends an edit is
        // sent by hand afterwards.
        edit->setText(QStringLiteral("a9"));
        emit edit->TextEdited(QVariant(QStringLiteral("a9")));
        // An editor in the panel reports like one in the grid, with the id and property of its own
        // row and column.
        QCOMPARE(edits.count(), 1);
        QCOMPARE(edits.first().at(0).toString(), Id(2));
        QCOMPARE(edits.first().at(1).toString(), QStringLiteral("a"));
    }

    // The check box, expand button, operation and badge cells of every row and each row's expand
    // panel are laid out without a posted layout request: Qt compares each new request with every
    // event already posted, which made a large page's opening grow with the square of its rows.
    // Shown, the cells are laid out as before.
    void rowCellsPostNoLayoutRequests()
    {
        // Collects the receivers of layout requests. Returning false lets each event go on to its
        // receiver, so watching does not change the layout.
        struct Requests : QObject
        {
            QList<QObject*> receivers;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::LayoutRequest)
                    receivers << watched;
                return false;
            }
        } requests;
        QWidget window;
        auto* table = new XTableWidget(&window, {XTableColumn("N", "name"), XTableColumn("A", "a", true),
                                                 XTableColumn("C", "c")}, true, false, {"Edit"});
        table->SetIsShowCheckBox(true);
        window.resize(700, 300);
        QVERIFY(qav::test::ShowExposed(&window));
        // Delivers what showing the window left in the queue, so that the requests recorded later
        // come from the refresh.
        QCoreApplication::sendPostedEvents();
        const QMap<QString, QString> badges{{QStringLiteral("red"), QStringLiteral("#ff0000")}};
        QList<XTableRow*> rows;
        for (int i = 0; i < 4; ++i)
            rows << MakeRow(Id(i), i + 1, {new XTableUnit(QStringLiteral("n%1").arg(i), false),
                                           new XTableUnit(QStringLiteral("a%1").arg(i), true), new XTableUnit(badges)});
        // The filter goes on the application object after this, which makes it see the events of
        // all widgets in this thread.
        table->Refresh(rows);
        // Every posted event, and what delivering them posts: the buttons' polish requests too.
        qApp->installEventFilter(&requests);
        QCoreApplication::sendPostedEvents();
        qApp->removeEventFilter(&requests);
        for (XTableRow* row : table->GetRowList()) {
            const int r = row->GetIndex();
            // These are the tick, expand, operation and badge columns. Column 3 is left out
            // because it holds the plain text of the name.
            for (int c : {0, 1, 2, 4})
                QVERIFY2(!requests.receivers.contains(table->cellWidget(r, c)), qPrintable(QString::number(c)));
            QVERIFY(!requests.receivers.contains(row->GetExtendFrame()));
        }
        // Gives the cells time to be shown and laid out before their geometry is read.
        QTest::qWait(50);
        for (XTableRow* row : table->GetRowList()) {
            const int r = row->GetIndex();
            QWidget* boxCell = table->cellWidget(r, 0);
            QCheckBox* box = BoxOf(*table, r);
            QVERIFY(box->isVisible());
            // One pixel of difference is allowed, because the centre of a rectangle with an even
            // side is rounded to a whole pixel.
            QVERIFY(qAbs(box->geometry().center().x() - boxCell->rect().center().x()) <= 1);
            QVERIFY(boxCell->rect().contains(box->geometry()));
            QWidget* buttonCell = table->cellWidget(r, 1);
            QVERIFY(qAbs(row->GetExtendBtn()->geometry().center().x() - buttonCell->rect().center().x()) <= 1);
            QWidget* operationCell = table->cellWidget(r, 2);
            QPushButton* edit = operationCell->findChild<QPushButton*>();
            QCOMPARE(edit->text(), QStringLiteral("Edit"));
            // The button fills the full width of its cell, so the layout must leave no side
            // margins.
            QCOMPARE(edit->width(), operationCell->width());
            QVERIFY(qAbs(edit->geometry().center().y() - operationCell->rect().center().y()) <= 1);
            QWidget* badgeCell = table->cellWidget(r, 4);
            auto* badge = badgeCell->findChild<QLabel*>();
            QCOMPARE(badge->text(), QStringLiteral("red"));
        }
        XTableRow* first = table->GetRowList().first();
        first->GetExtendBtn()->click();
        XTableRowExtendFrame* frame = first->GetExtendFrame();
        QVERIFY(frame->isVisible());
        QCoreApplication::sendPostedEvents();
        QWidget* caption = frame->GetLayout()->itemAtPosition(0, 0)->widget();
        QWidget* editor = frame->GetLayout()->itemAtPosition(0, 1)->widget();
        // The caption takes the width it needs and the editor the larger rest. A panel that was
        // not laid out would fail here with overlapping widgets.
        QVERIFY(caption->width() > 0 && editor->width() > caption->width());
        QVERIFY(caption->geometry().right() < editor->geometry().left());
        QVERIFY(frame->rect().contains(editor->geometry()));
    }

    // The first click on a sortable caption asks for ascending order, and later clicks switch
    // between the two directions.
    void captionClicksAlternateTheOrder()
    {
        QList<XTableColumn> columns{XTableColumn("A", "a"), XTableColumn("B", "b")};
        columns[1].SetIsSort(true);
        XTableWidget table(nullptr, columns, true, false, {});
        table.resize(500, 200);
        QVERIFY(qav::test::ShowActive(&table));
        QSignalSpy spy(&table, &XTableWidget::OnOrder);
        QHeaderView* header = table.horizontalHeader();
        auto clickSection = [&](int section) {
            // Aims at the middle of the section, away from its borders, where a press would start
            // changing the width.
            const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, 5);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        };
        for (int i = 0; i < 3; ++i)
            clickSection(2);
        // This click adds nothing to the spy, so the count stays at the three clicks on B.
        clickSection(1); // not sortable
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy[0].at(0).toString(), QStringLiteral("b"));
        // The flag means descending: false, true, false.
        QCOMPARE((QList<bool>{spy[0].at(1).toBool(), spy[1].at(1).toBool(), spy[2].at(1).toBool()}),
                 (QList<bool>{false, true, false}));
    }

    // Ticking a box with Shift held ticks the rows from the last ticked box up to this one.
    // Listeners get one signal for the range instead of one for each box.
    void shiftRangeIsOneEmissionWithTheClickedRow()
    {
        XTableWidget table(nullptr, {XTableColumn("A", "a")}, true, false, {});
        QList<XTableRow*> rows;
        for (int i = 0; i < 6; ++i)
            rows << MakeRow(Id(i), i + 1, {new XTableUnit(QVariant(i), false)});
        table.Refresh(rows);
        table.SetIsShowCheckBox(true);
        // Ticked before the spy exists, so it sets the start of the range without being counted.
        BoxOf(table, 1)->setChecked(true);
        QSignalSpy spy(&table, &XTableWidget::SendMultChanged);
        QTest::keyPress(&table, Qt::Key_Shift);
        BoxOf(table, 4)->setChecked(true);
        QTest::keyRelease(&table, Qt::Key_Shift);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).value<Qt::CheckState>(), Qt::Checked);
        // The range includes both ends: row 1, which was ticked before, and row 4, which was
        // clicked.
        QCOMPARE(spy.first().at(1).toList(), (QList<QVariant>{Id(1), Id(2), Id(3), Id(4)}));
        QVERIFY(BoxOf(table, 2)->isChecked() && BoxOf(table, 3)->isChecked());
        // Rows outside the range keep their state.
        QVERIFY(!BoxOf(table, 0)->isChecked() && !BoxOf(table, 5)->isChecked());
        QCOMPARE(table.GetMultiEntityId(), (QList<QVariant>{Id(1), Id(2), Id(3), Id(4)}));
        // Without Shift a box reports only its own row.
        BoxOf(table, 5)->setChecked(true);
        QCOMPARE(spy.last().at(1).toList(), (QList<QVariant>{Id(5)}));
    }

    // The search hides rows that have no match in their cells. It goes by the texts that the
    // widgets offer, and it respects upper and lower case.
    void searchByPage()
    {
        XTableWidget table(nullptr, {XTableColumn("N", "n"), XTableColumn("K", "k")}, true, false, {});
        const QMap<QVariant, QString> kinds{{1, "Timber"}, {2, "Steel"}};
        // Rows 0 and 1 both have the kind Timber. Row 0 can be edited, so its box also offers
        // Steel; row 1 shows just its own value.
        QList<XTableRow*> rows{MakeRow(Id(0), 1, {new XTableUnit(QStringLiteral("Door"), false),
                                                  new XTableUnit(QVariant(1), kinds, true, false)}),
                               MakeRow(Id(1), 2, {new XTableUnit(QStringLiteral("Window"), true),
                                                  new XTableUnit(QVariant(1), kinds, false, false)}),
                               new XTableRow(Id(2), QStringLiteral("Steel gone"), 3)};
        table.Refresh(rows);
        auto shown = [&]() { return ShownRows(table); };
        table.SearchByPage("Steel"); // only an unselected entry of row 0's combo box
        // The message row contains the word as well but is not found, so messages are not
        // searched.
        QCOMPARE(shown(), QList<int>{0});
        table.SearchByPage("Wind");
        QCOMPARE(shown(), QList<int>{1});
        table.SearchByPage("steel");
        // The same word in lower case has no match, which hides the whole page.
        QCOMPARE(shown(), QList<int>{});
        table.SearchByPage(QString());
        // An empty text ends the search and brings back the message row too.
        QCOMPARE(shown(), (QList<int>{0, 1, 2}));
    }

    // A picture cell is an image label at the column's size; its click names the label, and with the
    // preview opened the mouse over it shows the picture at the preview's size.
    void imageCellsAreImageLabels()
    {
        // For a picture the two limits of the column are read as the width and height of the
        // label, not as a range.
        XTableWidget table(nullptr, {XTableColumn("P", "p", QVariant(20), QVariant(20))}, true, false, {});
        QPixmap picture(64, 32);
        picture.fill(Qt::red);
        QList<XTableRow*> rows{MakeRow(Id(0), 1, {new XTableUnit(QVariant::fromValue(picture), false)})};
        table.Refresh(rows);
        auto* label = qobject_cast<XImageLabel*>(table.GetRowList().first()->GetUnitList().first()->GetWidget());
        QVERIFY(label);
        QCOMPARE(label->size(), QSize(20, 20));
        QSignalSpy clicked(&table, &XTableWidget::SendImageLabelClicked);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(0).value<XImageLabel*>(), label);

        // Creates the preview at this size but leaves it hidden until the mouse enters a picture.
        table.OpenImageLabelEnterShow(QSize(300, 200));
        XImageLabel* preview = table.GetImagePreviewLabel();
        QVERIFY(preview && preview->isHidden());
        // Enter and Leave are sent by hand, so the test does not depend on where the real pointer
        // is.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(label, &enter);
        QVERIFY(!preview->isHidden());
        QCOMPARE(preview->GetSize(), QSize(300, 200));
        // The middle pixel of the preview is red, so the picture of 64 by 32 was scaled up to
        // reach it.
        QCOMPARE(preview->GetImage().pixelColor(150, 100), QColor(Qt::red));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(label, &leave);
        QVERIFY(preview->isHidden());
    }

    // Only the cell widgets of the rows in view are shown; scrolling shows the rows that come in,
    // and rows hidden by the page search keep their widgets hidden.
    void cellWidgetsFollowTheView()
    {
        XTableWidget table(nullptr, {XTableColumn("N", "n")}, true, false, {});
        table.resize(300, 200);
        QList<XTableRow*> rows;
        // The cells are editable, so their widgets exist from the refresh on and the test can look
        // at their visibility alone.
        for (int i = 0; i < 100; ++i)
            rows << MakeRow(Id(i), i + 1, {new XTableUnit(QStringLiteral("row %1").arg(i), true)});
        table.Refresh(rows);
        QVERIFY(qav::test::ShowExposed(&table));
        auto widgetOf = [&](int i) { return table.cellWidget(i, 1); };
        QVERIFY(widgetOf(0)->isVisible());
        QVERIFY(widgetOf(99)->isHidden());
        // Jumping to the end must show the widgets of the rows that come in and hide those that
        // leave.
        table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
        QVERIFY(widgetOf(99)->isVisible());
        QVERIFY(widgetOf(0)->isHidden());
        // Being visible is not enough: the widget must also have been moved to its place in the
        // view.
        QVERIFY(table.viewport()->rect().intersects(widgetOf(99)->geometry()));
        table.SearchByPage(QStringLiteral("row 98"));
        // Retried for a while, because the change may need the event loop to run first.
        QTRY_VERIFY(widgetOf(99)->isHidden());
        QTRY_VERIFY(widgetOf(98)->isVisible());
    }

    // A refill over a long page of editors costs what its rows cost, whatever the page held: each
    // cell widget shown under the viewport is clipped against by every repaint and by every cell
    // widget deleted beside it, so apart from the rows in view no cell widget is left shown, neither
    // a later row's editor waiting for its row nor an old page's cell waiting for its deletion.
    void refillsLeaveOnlyTheRowsInViewShown()
    {
        const QList<XTableColumn> columns{XTableColumn("W", "w"), XTableColumn("H", "h"), XTableColumn("N", "n")};
        // Cells of the first column hold base + i, so a page's last row can be recognised by its
        // number.
        auto page = [](int count, int base) {
            QList<XTableRow*> rows;
            for (int i = 0; i < count; ++i)
                rows << MakeRow(Id(base + i), base + i + 1,
                                {new XTableUnit(base + i, true), new XTableUnit(2, true), new XTableUnit(3, true)});
            return rows;
        };
        XTableWidget table(nullptr, columns, true, true, {});
        // The grid's own cell widgets, without building the waiting widgets of a row.
        QTableWidget& grid = table;
        table.resize(500, 300);
        QVERIFY(qav::test::ShowExposed(&table));
        // Looks at the direct children of the viewport, where the grid keeps its cell widgets, and
        // counts those not hidden.
        auto shownCells = [&table]() {
            int shown = 0;
            for (QWidget* child : table.viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                shown += child->isHidden() ? 0 : 1;
            return shown;
        };
        // Upper bound for the cells in view: the rows that fit, two more for rows cut at the edges
        // and by the division, times the columns. With a height of 270 and rows of 30 that is 11
        // rows of 5 cells, 55 in all.
        const int inView = (table.viewport()->height() / table.verticalHeader()->defaultSectionSize() + 2)
                           * table.columnCount();
        for (int count : {1000, 2000, 3000}) {
            QList<XTableRow*> rows = page(count, count);
            table.Refresh(rows);
            QCOMPARE(table.rowCount(), count);
            // Checked before the old cells are deleted, when the widgets of both pages still exist
            // side by side.
            QVERIFY2(shownCells() <= inView, qPrintable(QStringLiteral("%1 shown after %2 rows").arg(shownCells()).arg(count)));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            // Checked again after the deferred deletions and the events that follow, which must
            // not show a waiting editor.
            QVERIFY(shownCells() <= inView);
            // Every row still has its editors, shown once it comes into view.
            auto* last = qobject_cast<XLineEdit*>(grid.cellWidget(count - 1, 2));
            QVERIFY(last && last->isHidden());
            // Count serves as the base too: for 1000 rows the last cell holds 1000 + 999 = 1999.
            QCOMPARE(last->text(), QString::number(2 * count - 1));
        }
        table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        // The last page had 3000 rows, so 2999 is its last row.
        QVERIFY(grid.cellWidget(2999, 2)->isVisible());
        QVERIFY(grid.cellWidget(0, 2)->isHidden());
        QVERIFY(shownCells() <= inView);
    }

    // A page longer than the first rows builds the widgets of its later rows when they come into
    // view or are asked for: they show the same cells under the same heads, and ticks, the tick
    // column's caption, operations and the page search reach the rows not built yet.
    void laterRowsBuildTheirWidgetsInView()
    {
        // Long enough that the last rows are neither among the first ones built nor in view at the
        // start.
        const int count = 300;
        const QList<XTableColumn> columns{XTableColumn("Name", "name"), XTableColumn("State", "state"),
                                          XTableColumn("Note", "note"), XTableColumn("Kind", "kind")};
        auto page = [&]() {
            QList<XTableRow*> rows;
            for (int i = 0; i < count; ++i)
                rows << MakeRow(Id(i), i + 1,
                                {new XTableUnit(QStringLiteral("row %1").arg(i), false),
                                 new XTableUnit(QMap<QString, QString>{{QStringLiteral("s%1").arg(i % 3), "#20ff20"}}),
                                 new XTableUnit(QStringLiteral("note %1").arg(i), true),
                                 new XTableUnit(QVariant(i), {{QVariant(i), QStringLiteral("kind %1").arg(i)}}, false,
                                                false)});
            return rows;
        };
        // Two windows with equal tables: one builds its rows as they are needed, the other serves
        // as the picture to match.
        QWidget window, built;
        auto* table = new XTableWidget(&window, columns, true, false, {"Edit"});
        auto* whole = new XTableWidget(&built, columns, true, false, {"Edit"});
        QList<XTableRow*> rows = page(), wholeRows = page();
        table->Refresh(rows);
        whole->Refresh(wholeRows);
        // The reference table has every row's widgets, asked for before it is shown.
        for (int r = 0; r < count; ++r)
            QVERIFY(whole->cellWidget(r, 0));
        for (QWidget* w : {&window, &built}) {
            w->resize(520, 300);
            QVERIFY(qav::test::ShowExposed(w));
        }
        for (XTableWidget* t : {table, whole})
            t->resize(520, 300);
        // Through this pointer the base class answers, which reports a missing widget as null
        // instead of building it.
        QTableWidget* grid = table;
        // Row 50 is already built although it is out of view, so a first block of rows comes with
        // the refresh.
        QVERIFY(grid->cellWidget(0, 0) && grid->cellWidget(50, 3) && grid->cellWidget(50, 5));
        QVERIFY(!grid->cellWidget(count - 1, 0) && !grid->cellWidget(count - 1, 3));
        // Editors are there at once.
        QVERIFY(grid->cellWidget(count - 1, 4));
        // The number of check boxes tells how many rows were built: fewer than 150 of the 300.
        QVERIFY(table->findChildren<QCheckBox*>().size() < count / 2);
        // Text items do not wait; the name is there for a row that has no widgets yet.
        QCOMPARE(table->item(count - 1, 2)->text(), QStringLiteral("row %1").arg(count - 1));

        for (XTableWidget* t : {table, whole})
            t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        const int last = count - 1;
        QWidget* state = grid->cellWidget(last, 3);
        QVERIFY(state && state->isVisible());
        // 299 % 3 is 2, so the badge reads s2.
        QCOMPARE(state->findChild<QLabel*>()->text(), QStringLiteral("s%1").arg(last % 3));
        // A widget built late must be placed in its cell at once, not left at the corner of the
        // viewport.
        QCOMPARE(state->geometry(), table->visualRect(table->model()->index(last, 3)));
        auto* note = qobject_cast<XLineEdit*>(grid->cellWidget(last, 4));
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("note %1").arg(last));
        auto* kind = qobject_cast<QLabel*>(grid->cellWidget(last, 5));
        QVERIFY(kind && kind->isVisible());
        QCOMPARE(kind->text(), QStringLiteral("kind %1").arg(last));
        QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("Note"));
        const QImage shown = table->viewport()->grab().toImage();
        // Compares the whole view pixel by pixel, which also catches differences in frames, fonts
        // and selection.
        QCOMPARE(shown, whole->viewport()->grab().toImage());
        QDir().mkpath(QStringLiteral(QAV_SCREENSHOT_DIR));
        QVERIFY(table->grab().save(QStringLiteral(QAV_SCREENSHOT_DIR "/table_later_rows.png")));
        // The scroll went straight to the end, so rows passed over on the way are still not built.
        QVERIFY(!grid->cellWidget(200, 0));

        // Ticks: the caption of the tick column ticks every row, built or not, each as its box would.
        table->SetIsShowCheckBox(true);
        QSignalSpy ticks(table, &XTableWidget::SendMultChanged);
        // Sent by hand in place of a mouse click on the caption.
        emit table->horizontalHeader()->sectionClicked(0);
        // Here each row sends its own signal, unlike the range with Shift, which sends one.
        QCOMPARE(ticks.count(), count);
        QCOMPARE(ticks.at(200).at(1).toList(), (QList<QVariant>{Id(200)}));
        QCOMPARE(table->GetMultiEntityId().size(), count);
        // The tick is kept without a box, so ticking the page did not build the waiting rows.
        QVERIFY(!grid->cellWidget(200, 0));
        // Asking for the box builds row 200, and the new box must take over the tick it was given
        // while waiting.
        QVERIFY(BoxOf(*table, 200)->isChecked());
        // With the whole page ticked, a second click on the caption clears it.
        emit table->horizontalHeader()->sectionClicked(0);
        QVERIFY(table->GetMultiEntityId().isEmpty());
        // Row 200 was built a moment ago, so another row has to serve as the one still waiting.
        QVERIFY(!grid->cellWidget(210, 0));

        // An operation of a row not built yet, reached through its row.
        QSignalSpy operations(table, &XTableWidget::OperationBtnClicked);
        // The row hands out its operation cell and builds it for that; the grid must then hold the
        // same widget.
        QWidget* cell = table->GetRowList().at(220)->GetOperationBtnParentWidget();
        QVERIFY(cell && cell == grid->cellWidget(220, 1));
        cell->findChild<QPushButton*>()->click();
        QCOMPARE(operations.count(), 1);
        QCOMPARE(operations.first().at(1).toList(), (QList<QVariant>{Id(220)}));
        // A widget cell reached through its unit.
        QVERIFY(!grid->cellWidget(230, 5));
        auto* label = qobject_cast<QLabel*>(table->GetRowList().at(230)->GetUnitList().at(3)->GetWidget());
        QVERIFY(label && label == grid->cellWidget(230, 5));
        QCOMPARE(label->text(), QStringLiteral("kind 230"));
        // A widget built late is registered like the others, so the way back from widget to unit
        // works too.
        QCOMPARE(table->GetUnitByWidget(label), table->GetRowList().at(230)->GetUnitList().at(3));

        // The page search finds a text that only a widget of a row not built yet shows.
        QVERIFY(!grid->cellWidget(240, 5));
        // Kind 240 occurs in one row alone, as each row has its own choice.
        table->SearchByPage(QStringLiteral("kind 240"));
        QCOMPARE(ShownRows(*table), QList<int>{240});
    }

    // A table set to build only its first rows with the page lets the editors of the later rows wait
    // too: they are built when their row comes into view or is asked for, show what a table built
    // whole shows, and send their edits; the page search and a value set from outside reach them.
    void editorsWaitWithTheirRowsWhenSet()
    {
        const int count = 40;
        const QList<XTableColumn> columns{XTableColumn("Name", "name"), XTableColumn("Price", "price", 0.0, 1000.0),
                                          XTableColumn("Kind", "kind"), XTableColumn("Done", "done")};
        auto page = [&]() {
            QList<XTableRow*> rows;
            for (int i = 0; i < count; ++i) {
                // Each row has a choice named after its number, which lets the search at the end
                // single out one row.
                QMap<QVariant, QString> kinds{{QVariant(i), QStringLiteral("kind %1").arg(i)}, {QVariant(-1), "none"}};
                rows << MakeRow(Id(i), i + 1,
                                {new XTableUnit(QStringLiteral("row %1").arg(i), false), new XTableUnit(i + 0.5, true),
                                 new XTableUnit(QVariant(i), kinds, true, false), new XTableUnit(i % 2 == 0, true)});
            }
            return rows;
        };
        QWidget window, built;
        auto* table = new XTableWidget(&window, columns, true, false, {"Edit"});
        auto* whole = new XTableWidget(&built, columns, true, false, {"Edit"});
        // Builds five rows with the page and lets the editors of the others wait. It has to be set
        // before Refresh, which builds the rows.
        table->SetEagerRows(5, true);
        QList<XTableRow*> rows = page(), wholeRows = page();
        table->Refresh(rows);
        whole->Refresh(wholeRows);
        QTableWidget* grid = table;
        // price, kind and done sit in grid columns 3, 4 and 5 (tick and operation columns first)
        QVERIFY(qobject_cast<XLineEdit*>(grid->cellWidget(4, 3)) && qobject_cast<XComboBox*>(grid->cellWidget(4, 4)));
        for (int c = 3; c <= 5; ++c)
            QVERIFY(!grid->cellWidget(5, c) && !grid->cellWidget(count - 1, c));
        // GetBuiltWidget reports what exists and builds nothing, whereas GetWidget would build the
        // row.
        QVERIFY(!table->GetRowList().at(20)->GetUnitList().at(1)->GetBuiltWidget());
        // Price is the one column with line edits, so five rows give five of them.
        QCOMPARE(table->findChildren<XLineEdit*>().size(), 5);

        // Asked for through its unit: the row is built with its values and its edits arrive.
        auto* price = qobject_cast<XLineEdit*>(table->GetRowList().at(12)->GetUnitList().at(1)->GetWidget());
        QVERIFY(price && price == grid->cellWidget(12, 3));
        QCOMPARE(price->text(), QStringLiteral("12.5"));
        // Asking for the price built the rest of the row as well: the combo box is there without
        // having been asked for.
        QVERIFY(qobject_cast<XComboBox*>(grid->cellWidget(12, 4)));
        std::unique_ptr<ChangeSpy> changes(SpyChange(*table));
        // Empties the field so that the typed digits are not added to 12.5. The signals then carry
        // 1 and 12, and the last one counts.
        price->setText(QString());
        QTest::keyClicks(price, QStringLiteral("12"));
        QVERIFY(!changes->isEmpty());
        QCOMPARE(changes->last().at(0).toString(), Id(12));
        QCOMPARE(changes->last().at(1).toString(), QStringLiteral("price"));
        QCOMPARE(changes->last().at(2).toDouble(), 12.0);

        // A value set from outside shows in an editor that waited.
        table->SetUnitValue(Id(14), QStringLiteral("price"), 7.25);
        // Read through the base class, so the editor must have been built by SetUnitValue itself.
        auto* set = qobject_cast<XLineEdit*>(grid->cellWidget(14, 3));
        QVERIFY(set);
        QCOMPARE(set->text(), QStringLiteral("7.25"));

        // Scrolled to the end, the rows in view have their editors, painted as the whole table's.
        for (QWidget* w : {&window, &built}) {
            w->resize(520, 300);
            QVERIFY(qav::test::ShowExposed(w));
        }
        for (XTableWidget* t : {table, whole}) {
            t->resize(520, 300);
            t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
        }
        QCoreApplication::processEvents();
        auto* last = qobject_cast<XLineEdit*>(grid->cellWidget(count - 1, 3));
        QVERIFY(last && last->isVisible());
        // The last row has index 39 and the price 39 + 0.5.
        QCOMPARE(last->text(), QStringLiteral("39.5"));
        auto* done = grid->cellWidget(count - 1, 5) ? grid->cellWidget(count - 1, 5)->findChild<QCheckBox*>() : nullptr;
        // Done is ticked for even rows, and 39 is odd.
        QVERIFY(done && !done->isChecked());
        QCOMPARE(table->viewport()->grab().toImage(), whole->viewport()->grab().toImage());
        // Row 20 lies between the first rows and those in view, and nothing has asked for it.
        QVERIFY(!grid->cellWidget(20, 3));

        // The page search reads the choices of a row whose box waits.
        QVERIFY(!grid->cellWidget(25, 4));
        table->SearchByPage(QStringLiteral("kind 25"));
        // The match comes from a choice of a combo box that did not exist when the search began.
        QCOMPARE(ShownRows(*table), QList<int>{25});
    }

    // F2 pressed in an editor is passed on by the table with the id and the property of the cell,
    // so a listener can react to it. The text in the editor stays as it was.
    void f2ReportsTheCellAndIsConsumed()
    {
        OneCell cell(QStringLiteral("text"), QVariant(), QVariant());
        QSignalSpy spy(&cell.table, &XTableWidget::SendKeyF2);
        XLineEdit* line = cell.Line();
        const QString before = line->text();
        QTest::keyClick(line, Qt::Key_F2);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toString(), QStringLiteral("e1"));
        QCOMPARE(spy.first().at(1).toString(), QStringLiteral("prop"));
        QCOMPARE(line->text(), before);
    }

private:
    // Types the row's text into one cell of the row's value and limits: the value sent, or the red
    // frame and the verification text of a refusal.
    void CheckTyped(bool money)
    {
        QFETCH(QVariant, stored);
        QFETCH(QVariant, bottom);
        QFETCH(QVariant, top);
        QFETCH(QString, typed);
        QFETCH(QVariant, sent);
        QFETCH(QString, message);
        OneCell cell(stored, bottom, top, true, money);
        std::unique_ptr<QSignalSpy> changes(SpyChange(cell.table));
        QSignalSpy infos(&cell.table, &XTableWidget::SendVerificationInfo);
        XLineEdit* line = cell.Line();
        QVERIFY(line);
        // Starts from an empty field, so that after the last key the field holds exactly the typed
        // text.
        line->clear();
        QTest::keyClicks(line, typed);
        // A refused text stays in the field: validation marks it and holds back the signal but
        // does not swallow keys.
        QCOMPARE(line->text(), typed);
        if (sent.isValid()) {
            QVERIFY(!changes->isEmpty());
            // Earlier keys may have sent shorter values, for example 1 and 12 before 12.5, so the
            // last change is the one to check.
            const QList<QVariant> last = changes->last();
            QCOMPARE(last.at(0).toString(), QStringLiteral("e1"));
            QCOMPARE(last.at(1).toString(), QStringLiteral("prop"));
            QCOMPARE(last.at(2), sent);
            // An accepted value must also take away the red frame that an earlier key may have
            // set.
            QCOMPARE(line->styleSheet(), QStringLiteral("border:0px"));
        } else {
            // The full text was refused: whatever went out before, it was not the typed value.
            for (const QList<QVariant>& change : *changes)
                QVERIFY(change.at(2).toString() != typed);
            QCOMPARE(line->styleSheet(), QStringLiteral("border:1px solid rgba(255,0,0,255)"));
        }
        if (!message.isEmpty())
            QCOMPARE(infos.last().at(0).toString(), message);
        else
            QCOMPARE(infos.count(), 0);
    }
};

// Returns the result of qExec, which is 0 when the tests passed, so the caller can add up several
// suites.
int RunXTableWidgetTests(int argc, char** argv)
{
    TestXTableWidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_table_widget.moc"
