// Table widget with cells reused across refreshes: a new page in the old page's widgets shows and
// sends exactly what a page of new widgets shows and sends; rows of other kinds get new widgets.
#include "../x_ui_test_support.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_color_edit_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_edit_label.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_table_row_extend_frame.h"
#include "x_table_test_support.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <memory>

using namespace qav::ui::custom;
using qav::test::MakeRow;

namespace {

const QMap<QVariant, QString> BRANDS{{QString(), "none"}, {QStringLiteral("b1"), "Acme"}, {QStringLiteral("b2"), "Bolt"}};

// The kinds of the catalogue: texts, a choice, numbers, a tick box, a read-only text and a number
// in the row's extend frame.
QList<XTableColumn> Columns()
{
    return {XTableColumn("Name", "name", 3.0, 1, 50), XTableColumn("Brand", "brand_id", 1.0),
            XTableColumn("Count", "count", 1.0), XTableColumn("Limit", "limit", 1.0),
            XTableColumn("Shown", "shown", 1.0), XTableColumn("Note", 1.0),
            XTableColumn("Width", "width", 1.0, QVariant(), QVariant(), true)};
}

// Entity `n` of a page: its texts and values follow n; `brand` may be none of the choices.
XTableRow* Row(int n, const QVariant& brand, const QList<QString>& hidden = {})
{
    XTableRow* row = MakeRow(QStringLiteral("e%1").arg(n), n,
                             {new XTableUnit(QStringLiteral("name %1").arg(n), true), new XTableUnit(brand, BRANDS, true, false),
                              new XTableUnit(QVariant(n * 10), true), new XTableUnit(QVariant(n + 0.25), true),
                              new XTableUnit(QVariant(n % 2 == 0), true), new XTableUnit(QStringLiteral("note %1").arg(n), false),
                              new XTableUnit(QVariant(n * 1.5), true)});
    row->SetIgnoreBtnNameList(hidden);
    return row;
}

QVariant BrandOf(int n) { return n % 3 == 0 ? QVariant(QString()) : QVariant(n % 3 == 1 ? "b1" : "b2"); }

QList<XTableRow*> Page(int first)
{
    QList<XTableRow*> rows;
    for (int n = first; n < first + 4; ++n)
        rows << Row(n, BrandOf(n));
    return rows;
}

// What a person sees in each cell of the grid, and in the extend frame, row by row.
QStringList Shown(XTableWidget& table)
{
    QStringList cells;
    for (XTableRow* row : table.GetRowList()) {
        QStringList texts{table.verticalHeaderItem(row->GetIndex())->text()};
        for (XTableUnit* unit : row->GetUnitList()) {
            QObject* widget = unit->GetWidget();
            if (auto* box = qobject_cast<XComboBox*>(widget))
                texts << box->currentText() + "|" + box->currentData().toString() + "|" + QString::number(box->count());
            else if (auto* line = qobject_cast<QLineEdit*>(widget))
                texts << line->text() + "|" + QString::number(line->cursorPosition()) + "|" + line->styleSheet();
            else if (auto* tick = qobject_cast<QCheckBox*>(widget))
                texts << (tick->isChecked() ? "ticked" : "clear");
            else if (auto* label = qobject_cast<XEditLabel*>(widget))
                texts << label->GetText();
            else
                texts << "?";
        }
        texts << (row->GetExtendBtn() ? row->GetExtendBtn()->text() : "-")
              << (row->GetExtendFrame() && row->GetExtendFrame()->isVisible() ? "open" : "closed");
        cells << texts.join(", ");
    }
    return cells;
}

struct XPagedTable
{
    explicit XPagedTable(bool reuse)
    {
        table = new XTableWidget(&window, Columns(), true, true, {"Edit", "Copy", "Section"});
        table->SetIsReuseCells(reuse);
        window.resize(1200, 400);
    }
    QObject* Widget(int row, int column) const { return table->GetRowList().at(row)->GetUnitList().at(column)->GetWidget(); }
    QWidget window;
    XTableWidget* table;
};

} // namespace

class TestXTableWidgetReuse : public QObject
{
    Q_OBJECT
private slots:
    // Page after page, the reused cells show what new cells show, and the widgets stay the same.
    void reusedCellsShowWhatNewCellsShow()
    {
        XPagedTable reused(true), fresh(false);
        QVERIFY(qav::test::ShowActive(&reused.window));
        reused.window.setFocus(); // not in a cell: a focused cell is left to be built anew
        for (int first : {1, 5, 9, 2}) {
            QList<XTableRow*> a = Page(first), b = Page(first);
            const QPointer<QObject> before = reused.table->GetRowList().isEmpty() ? nullptr : reused.Widget(3, 1);
            reused.table->Refresh(a);
            fresh.table->Refresh(b);
            QCOMPARE(Shown(*reused.table), Shown(*fresh.table));
            if (before)
                QCOMPARE(reused.Widget(3, 1), before.data());
        }
        QVERIFY2(Shown(*reused.table).at(2).startsWith(QStringLiteral("4, name 4|0|, Acme|b1|3, 40|")),
                 qPrintable(Shown(*reused.table).at(2)));
    }

    // Edits, choices, ticks, operations and the delete button of a reused row carry its new entity.
    void reusedCellsSendTheNewEntity()
    {
        XPagedTable paged(true);
        QList<XTableRow*> rows = Page(1);
        paged.table->Refresh(rows);
        rows = Page(11);
        paged.table->Refresh(rows);
        QSignalSpy edits(paged.table, QOverload<const QString&, const QString&, const QVariant&>::of(&XTableWidget::SendEdit));
        auto* line = qobject_cast<XLineEdit*>(paged.Widget(0, 2));
        QVERIFY(line);
        line->setText(QStringLiteral("7"));
        emit line->TextEdited(line->GetValue());
        QCOMPARE(edits.takeLast(), (QList<QVariant>{"e11", "count", 7}));
        auto* box = qobject_cast<XComboBox*>(paged.Widget(1, 1));
        QCOMPARE(box->currentText(), QStringLiteral("none")); // entity 12's brand
        emit box->activated(box->findData(QStringLiteral("b2")));
        QCOMPARE(edits.takeLast(), (QList<QVariant>{"e12", "brand_id", "b2"}));
        auto* tick = qobject_cast<QCheckBox*>(paged.Widget(2, 4));
        tick->click();
        QCOMPARE(edits.takeLast(), (QList<QVariant>{"e13", "shown", true}));

        QSignalSpy operations(paged.table, &XTableWidget::OperationBtnClicked);
        auto* menuButton = paged.table->GetRowList().at(3)->GetOperationBtnParentWidget()->findChild<QPushButton*>();
        menuButton->menu()->actions().at(1)->trigger();
        QCOMPARE(operations.takeLast(), (QList<QVariant>{"Copy", QList<QVariant>{"e14"}}));
        QSignalSpy deletes(paged.table, &XTableWidget::DelBtnClick);
        XModalHook::Scope yes(qav::test::ClickBoxButton(qav::core::XLanguage::Tr(15)));
        paged.table->GetRowList().at(3)->GetOperationBtnParentWidget()->findChild<QPushButton*>("delete")->click();
        QCOMPARE(deletes.takeLast().at(0).toList(), (QList<QVariant>{"e14"}));
    }

    // A colour cell keeps its button across pages: it shows the new row's colour and a chosen colour
    // is reported for the new row's entity, as a new cell would show and report them.
    void reusedColourCellsShowAndSendTheNewRow()
    {
        const QList<XTableColumn> columns{XTableColumn("Name", "name", 1.0), XTableColumn("Colour", "m_color", 1.0)};
        const auto page = [](int first, const QColor& colour) {
            QList<XTableRow*> rows;
            for (int n = first; n < first + 3; ++n)
                rows << MakeRow(QStringLiteral("e%1").arg(n), n,
                                {new XTableUnit(QStringLiteral("name %1").arg(n), true), new XTableUnit(colour, true)});
            return rows;
        };
        QWidget window;
        auto* table = new XTableWidget(&window, columns, true, false, {});
        table->SetIsReuseCells(true);
        QList<XTableRow*> rows = page(1, Qt::red);
        table->Refresh(rows);
        const QPointer<QObject> before = table->GetRowList().at(2)->GetUnitList().at(1)->GetWidget();
        rows = page(11, Qt::blue);
        table->Refresh(rows);
        auto* colour = qobject_cast<XColorEditWidget*>(table->GetRowList().at(2)->GetUnitList().at(1)->GetWidget());
        QVERIFY(colour);
        QCOMPARE(colour, before.data());
        QCOMPARE(colour->GetColor(), QColor(Qt::blue));
        QSignalSpy changes(table, QOverload<const QString&, const QString&, const QVariant&>::of(&XTableWidget::SendChange));
        colour->SetColor(Qt::green);
        emit colour->Changed();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(0).toString(), QStringLiteral("e13"));
        QCOMPARE(changes.first().at(1).toString(), QStringLiteral("m_color"));
        QCOMPARE(changes.first().at(2).value<QColor>(), QColor(Qt::green));
    }

    // A row of another kind, a field holding the user's typing, an open extend frame, a search and
    // a selection: what the new page shows is still what new cells show.
    void changedKindsAndLeftOverStateGiveNewCells_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("sameWidget");
        QTest::newRow("same kinds") << 0 << true;
        QTest::newRow("other operations") << 1 << false;
        QTest::newRow("brand none of the choices") << 2 << false;
        QTest::newRow("typed over the name") << 3 << false;
        QTest::newRow("typed over the brand") << 4 << false;
        QTest::newRow("frame open, row searched away, row selected") << 5 << true;
    }
    void changedKindsAndLeftOverStateGiveNewCells()
    {
        QFETCH(int, change);
        QFETCH(bool, sameWidget);
        XPagedTable reused(true), fresh(false);
        QVERIFY(qav::test::ShowActive(&reused.window));
        for (XPagedTable* paged : {&reused, &fresh}) {
            QList<XTableRow*> rows = Page(1);
            paged->table->Refresh(rows);
        }
        const QPointer<QObject> name = reused.Widget(1, 0);
        if (change == 3)
            QTest::keyClicks(qobject_cast<QWidget*>(reused.Widget(1, 0)), "typed");
        if (change == 4)
            QTest::keyClicks(qobject_cast<XComboBox*>(reused.Widget(1, 1))->lineEdit(), "zz");
        if (change == 5) {
            reused.table->GetRowList().at(1)->GetExtendBtn()->click();
            QVERIFY(reused.table->GetRowList().at(1)->GetExtendFrame()->isVisible());
            reused.table->SearchByPage(QStringLiteral("name 1"));
            QVERIFY(reused.table->isRowHidden(1));
            reused.table->selectRow(2);
        }
        // Leaving the typed field, as the click on the paging bar does.
        reused.window.setFocus();
        for (XPagedTable* paged : {&reused, &fresh}) {
            QList<XTableRow*> rows = Page(21);
            delete rows[1];
            rows[1] = Row(22, change == 2 ? QVariant("gone") : BrandOf(22), change == 1 ? QList<QString>{"Section"} : QList<QString>{});
            paged->table->Refresh(rows);
        }
        QCOMPARE(Shown(*reused.table), Shown(*fresh.table));
        QCOMPARE(reused.Widget(1, 0) == name.data(), sameWidget);
        QVERIFY(!reused.table->isRowHidden(1));
        QVERIFY(reused.table->selectedItems().isEmpty() && reused.table->selectionModel()->selectedIndexes().isEmpty());
        if (change == 1) {
            auto* button = reused.table->GetRowList().at(1)->GetOperationBtnParentWidget()->findChild<QPushButton*>();
            QCOMPARE(button->menu()->actions().size(), 2);
        }
    }

    // The drop-downs of one list of choices in a table show one model of its entries, a page after
    // page (as a table that builds its cells anew for each page), with the "no choice" row in a
    // model of its own for the cells whose value is none of the entries; each cell still shows,
    // sends and keeps what a box of its own entries would.
    void cellsOfOneListShareTheirEntries()
    {
        QMap<QVariant, QString> customers;
        for (int i = 0; i < 150; ++i)
            customers.insert(QStringLiteral("c%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("客户%1").arg(i));
        QMap<QVariant, QString> copy; // equal entries in a map of their own
        for (auto it = customers.cbegin(); it != customers.cend(); ++it)
            copy.insert(it.key(), it.value());
        QMap<QVariant, QString> numbered{{1, "one"}, {2, "two"}}, texted{{"1", "one"}, {"2", "two"}};
        const QList<XTableColumn> columns{XTableColumn("Name", "name", 1.0), XTableColumn("Customer", "customer_id", 1.0),
                                          XTableColumn("Kind", "kind", 1.0)};
        QWidget window;
        auto* table = new XTableWidget(&window, columns, true, false, {});
        window.resize(800, 400);
        QVERIFY(qav::test::ShowActive(&window));
        // Row n chooses customer n, the last row one that is gone; the kinds alternate between keys
        // that are numbers and keys that are the same numbers as texts.
        const auto page = [&](int first) {
            QList<XTableRow*> rows;
            for (int n = first; n < first + 4; ++n) {
                const QVariant customer = n == first + 3 ? QVariant("gone") : QVariant(QStringLiteral("c%1").arg(n, 3, 10, QLatin1Char('0')));
                rows << MakeRow(QStringLiteral("e%1").arg(n), n,
                                {new XTableUnit(QStringLiteral("name %1").arg(n), true),
                                 new XTableUnit(customer, n % 2 == 0 ? customers : copy, true, false),
                                 n % 2 == 0 ? new XTableUnit(2, numbered, true, false) : new XTableUnit("2", texted, true, false)});
            }
            return rows;
        };
        const auto box = [&](int row, int column) {
            return qobject_cast<XComboBox*>(table->GetRowList().at(row)->GetUnitList().at(column)->GetWidget());
        };
        QList<XTableRow*> rows = page(1);
        table->Refresh(rows);
        QPointer<QAbstractItemModel> entries = box(0, 1)->model(), withNoChoice = box(3, 1)->model();
        QVERIFY(entries != withNoChoice);
        for (int first : {1, 11}) {
            if (first != 1) {
                rows = page(first);
                table->Refresh(rows);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the old page's boxes go
            }
            for (int r = 0; r < 4; ++r) {
                XComboBox* cell = box(r, 1);
                QVERIFY(cell->GetHasSharedModel());
                QCOMPARE(cell->model(), r == 3 ? withNoChoice.data() : entries.data());
                const int n = first + r;
                QCOMPARE(cell->currentText(), r == 3 ? qav::core::XLanguage::Tr(560) : QStringLiteral("客户%1").arg(n));
                QCOMPARE(cell->currentData().toString(),
                         r == 3 ? QStringLiteral("Null|*&Null") : QStringLiteral("c%1").arg(n, 3, 10, QLatin1Char('0')));
                QCOMPARE(cell->count(), r == 3 ? 151 : 150);
                QCOMPARE(cell->itemText(149), QStringLiteral("客户149"));
                // Keys of other types are other entries: each kind sends its own type of key.
                QCOMPARE(box(r, 2)->currentData(), n % 2 == 0 ? QVariant(2) : QVariant("2"));
                QCOMPARE(box(r, 2)->currentText(), QStringLiteral("two"));
            }
            QVERIFY(box(0, 2)->model() != box(1, 2)->model());
        }
        QCOMPARE(entries->rowCount(), 150);
        QCOMPARE(withNoChoice->rowCount(), 151);

        QSignalSpy edits(table, QOverload<const QString&, const QString&, const QVariant&>::of(&XTableWidget::SendEdit));
        emit box(1, 1)->activated(7);
        QCOMPARE(edits.takeLast(), (QList<QVariant>{"e12", "customer_id", "c007"}));
        QCOMPARE(box(0, 1)->currentText(), QStringLiteral("客户11"));
        // A text typed over one box and Enter add no entry to the boxes beside it.
        box(2, 1)->lineEdit()->setFocus();
        box(2, 1)->lineEdit()->selectAll();
        QTest::keyClicks(box(2, 1)->lineEdit(), "typed");
        QTest::keyClick(box(2, 1)->lineEdit(), Qt::Key_Return);
        QCOMPARE(box(0, 1)->count(), 150);
        QCOMPARE(entries->rowCount(), 150);
        window.setFocus();
        // New entries for one cell are that cell's alone.
        table->SetUnitEnumParam("e12", "customer_id", numbered, 1);
        QCOMPARE(box(1, 1)->count(), 2);
        QCOMPARE(box(1, 1)->currentData(), QVariant(1));
        QCOMPARE(box(0, 1)->count(), 150);
        QCOMPARE(box(0, 1)->model(), entries.data());

        // A list no cell shows any more is let go with the next page.
        const QMap<QVariant, QString> other{{"x", "X"}};
        for (int i = 0; i < 2; ++i) {
            rows.clear();
            rows << MakeRow("f1", 1, {new XTableUnit("f", true), new XTableUnit("x", other, true, false), new XTableUnit(1, numbered, true, false)});
            table->Refresh(rows);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(entries.isNull() && withNoChoice.isNull());
        QCOMPARE(box(0, 1)->currentText(), QStringLiteral("X"));
    }
};

int RunXTableWidgetReuseTests(int argc, char** argv)
{
    TestXTableWidgetReuse test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_table_widget_reuse.moc"
