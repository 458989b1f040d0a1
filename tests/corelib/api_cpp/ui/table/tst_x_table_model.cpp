// Table model: row ids and numbers, cell ownership and column indexes, progress cells, screens.
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_table_row_extend_frame.h"
#include <QPointer>
#include <QtTest>
#include <type_traits>

using namespace qav::ui::custom;

// A copy of a row would share its cells and frame and delete them twice.
static_assert(!std::is_copy_constructible_v<XTableRow>, "rows must not be copyable");
// Assignment needs a check of its own, because deleting a copy constructor does not by itself
// delete the assignment operator.
static_assert(!std::is_copy_assignable_v<XTableRow>, "rows must not be copy-assignable");

class TestXTableModel : public QObject
{
    Q_OBJECT
private slots:
    void rowIdsAndNumbers()
    {
        // A row built without an entity id answers with a fixed placeholder instead of an empty
        // string. A row given only a number does the same, and so does a row given only a message.
        QCOMPARE(XTableRow().GetEntityId(), QStringLiteral("Null|*&Null"));
        QCOMPARE(XTableRow(3).GetEntityId(), QStringLiteral("Null|*&Null"));
        XTableRow message(QStringLiteral("gone"));
        QCOMPARE(message.GetEntityId(), QStringLiteral("Null|*&Null"));
        QCOMPARE(message.GetMsg(), QStringLiteral("gone"));
        QCOMPARE(message.GetNum(), QStringLiteral("1"));

        XTableRow row(QStringLiteral("id-a"), 3);
        QCOMPARE(row.GetEntityId(), QStringLiteral("id-a"));
        QCOMPARE(row.GetNum(), QStringLiteral("3"));
        QVERIFY(!row.GetIsMultEntity());
        // The vector replaces the single id: id-a is gone, and GetEntityId now answers with the
        // first of the new ids.
        row.SetEntityIdVector({QStringLiteral("id-b"), QStringLiteral("id-c")});
        QVERIFY(row.GetIsMultEntity());
        QCOMPARE(row.GetEntityId(), QStringLiteral("id-b"));
    }

    // The row is made with new so that the test can delete it and watch what goes with it.
    void rowOwnsCellsAndFrame()
    {
        auto* row = new XTableRow(QStringLiteral("id"), 1);
        row->AppendUnit(QVariant(1)).AppendUnit(new XTableUnit(QStringLiteral("x"), true)).AppendUnit(QVariant(2.5));
        // The cast picks the pointer overload, since a bare nullptr names no type. A null cell is
        // ignored, so the size stays 3 and no column index is used up.
        row->AppendUnit(static_cast<XTableUnit*>(nullptr));
        QCOMPARE(row->GetUnitSize(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(row->GetUnitList()[i]->GetColIndex(), i);
            QCOMPARE(row->GetUnitList()[i]->GetRow(), row);
        }
        // A QPointer turns null when its object is destroyed, which makes the deletions visible
        // without touching freed memory.
        QPointer<XTableRowExtendFrame> first = new XTableRowExtendFrame();
        QPointer<XTableRowExtendFrame> second = new XTableRowExtendFrame();
        row->SetExtendFrame(first);
        row->SetExtendFrame(second);
        // Setting a second frame deletes the first at once; no event loop runs here that could
        // carry out a deferred deletion.
        QVERIFY(first.isNull());
        QVERIFY(!second.isNull());
        delete row;
        QVERIFY(second.isNull());
    }

    void progressCell_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("part");
        QTest::addColumn<int>("value");
        // The value is the part as a percentage of the total, cut to a whole number: 3 / 8 is 37.5
        // percent and gives 37.
        QTest::newRow("8/3") << 8.0 << 3.0 << 37;
        QTest::newRow("total 0") << 0.0 << 3.0 << 0;
        QTest::newRow("negative total") << -5.0 << 3.0 << 0;
        // The total is rounded to two decimals before the test for zero. Without that, 1 / 0.004
        // would give 25000.
        QTest::newRow("0.004 is 0 at two decimals") << 0.004 << 1.0 << 0;
        QTest::newRow("not clamped") << 2.0 << 3.0 << 150;
    }
    void progressCell()
    {
        QFETCH(double, total);
        QFETCH(double, part);
        QFETCH(int, value);
        XTableUnit unit(total, part, QStringLiteral("step"));
        QCOMPARE(unit.GetStyle(), XTUS_Progress);
        QCOMPARE(unit.GetValue(), QVariant(value));
        QCOMPARE(unit.GetParamMap().value(QStringLiteral("title")).toString(), QStringLiteral("step"));
        // An empty title leaves the key out of the map altogether, so a reader can test for its
        // presence.
        QVERIFY(!XTableUnit(8, 3, QString()).GetParamMap().contains(QStringLiteral("title")));
    }

    void unitDefaultsAndStyles()
    {
        XTableUnit plain;
        QCOMPARE(plain.GetValue(), QVariant(QString()));
        QCOMPARE(plain.GetStyle(), XTUS_Normal);
        QVERIFY(!plain.GetIsEdit());
        QCOMPARE(plain.GetDecimalPlaces(), 2);
        // GetBlock and GetBlocks hand over a new unit that belongs to the caller, hence the
        // unique_ptr.
        std::unique_ptr<XTableUnit> block(XTableUnit::GetBlock(QStringLiteral("ok"), QStringLiteral("#20ff20")));
        QCOMPARE(block->GetStyle(), XTUS_ColorBlock);
        QCOMPARE(block->GetBlockTitleColorMap().value(QStringLiteral("ok")), QStringLiteral("#20ff20"));
        // Blocks keep the order they are given in, not the order of their titles; a repeated
        // title keeps its place and takes the later colour.
        std::unique_ptr<XTableUnit> ordered(XTableUnit::GetBlocks(
            {{QStringLiteral("审核通过"), QStringLiteral("#197622")}, {QStringLiteral("入库确认"), QStringLiteral("#20ff20")},
             {QStringLiteral("审核通过"), QStringLiteral("#00ff00")}}));
        QCOMPARE(ordered->GetStyle(), XTUS_ColorBlock);
        QCOMPARE(ordered->GetBlockTitles(), QStringList({QStringLiteral("审核通过"), QStringLiteral("入库确认")}));
        QCOMPARE(ordered->GetBlockTitleColorMap().value(QStringLiteral("审核通过")), QStringLiteral("#00ff00"));
        QCOMPARE(block->GetBlockTitles(), QStringList({QStringLiteral("ok")}));
        ordered->SetBlockTitleColorMap({{QStringLiteral("b"), QStringLiteral("#000000")}, {QStringLiteral("a"), QStringLiteral("#ffffff")}});
        // A QMap carries no order of insertion, so blocks set this way come out sorted by title: a
        // before b, although b was written first.
        QCOMPARE(ordered->GetBlockTitles(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
        plain.AppendEditColorBlock(QStringLiteral("b1"), QStringLiteral("t"), Qt::red);
        // Adding an editable block switches the style of a unit that was normal until then.
        QCOMPARE(plain.GetStyle(), XTUS_EditColorBlock);
    }

    void columnsAndScreens()
    {
        XTableColumn ratio(QStringLiteral("A"), 1.5);
        QVERIFY(ratio.GetPropertyName().isEmpty());
        QCOMPARE(ratio.GetRatio(), 1.5);
        // With a property name the third argument is the flag for the expand panel, and the ratio
        // falls back to 1.0.
        XTableColumn named(QStringLiteral("A"), QStringLiteral("name"), true);
        QVERIFY(named.GetIsExtendWin());
        QCOMPARE(named.GetRatio(), 1.0);
        QVERIFY(!named.GetIsSort());
        XTableScreen screen(QStringLiteral("State"), QStringLiteral("state"),
                            QMap<int, QString>{{-1, QStringLiteral("all")}, {0, QStringLiteral("open")}}, true);
        QCOMPARE(screen.GetPropertyType(), QVariant::Int);
        // The int keys are turned into QVariant keys and keep their ascending order, -1 before 0.
        QCOMPARE(screen.GetEnumParamMap().keys(), (QList<QVariant>{QVariant(-1), QVariant(0)}));
        // Until a choice is made the value is invalid, which can be told apart from the valid
        // choices -1 and 0.
        QVERIFY(!screen.GetValue().isValid());
    }
};

int RunXTableModelTests(int argc, char** argv)
{
    TestXTableModel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_table_model.moc"
