// Designer items in depth: table shares and refit, image table layout and grid, line, rectangle,
// text field, pie chart and paper geometry, measured through a recording paint device.
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/print/x_graphics_view.h"
#include "api_cpp/ui/print/x_image_item.h"
#include "api_cpp/ui/print/x_image_item_delegate.h"
#include "api_cpp/ui/print/x_img_item.h"
#include "api_cpp/ui/print/x_line_edit_item.h"
#include "api_cpp/ui/print/x_line_item.h"
#include "api_cpp/ui/print/x_paper.h"
#include "api_cpp/ui/print/x_pie_chart_item.h"
#include "api_cpp/ui/print/x_rect_item.h"
#include "api_cpp/ui/print/x_table_item.h"
#include "api_cpp/ui/widget/x_pie_chart.h"
#include "paint/x_recording_paint_device.h"
#include <QElapsedTimer>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::ui::print;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;
using qav::ui::custom::XPieChart;

namespace {

// A table or image-table entity whose column list holds one column per key (title = key upper-cased).
std::unique_ptr<XPrintWidgetEntity> MakeListEntity(int type, const QStringList& keys, const QString& json = QString())
{
    // The columns are appended before the property text is set, and both are in place before a
    // caller builds an item from the entity. A key such as "photoImg" gets the title "PHOTOIMG".
    // Without a `json` argument the text is a null string, so the item shows its defaults.
    auto entity = std::make_unique<XPrintWidgetEntity>(QString(), QString(), QString(), type);
    for (const QString& key : keys)
        entity->GetTableColumnsList().append(new XPrintWidgetEntity(key, key.toUpper(), QString(), 0));
    entity->SetPropertyText(json);
    return entity;
}

// Gives -1 for a hidden column, because Qt reports width 0 for it and a test could then not tell
// it from a shown column of width 0.
QList<int> ColumnWidths(const QTableWidget* table)
{
    QList<int> widths;
    for (int i = 0; i < table->columnCount(); ++i)
        widths.append(table->isColumnHidden(i) ? -1 : table->columnWidth(i));
    return widths;
}

// The caller says how many rows it expects. Qt reports height 0 for a row that does not exist, so
// a table with too few rows fails the comparison.
QList<int> RowHeights(const QTableWidget* table, int rows)
{
    QList<int> heights;
    for (int i = 0; i < rows; ++i)
        heights.append(table->rowHeight(i));
    return heights;
}

// Returns the first row with this key, or null if there is none. The pointer leads into `rows`
// itself, so it is valid only until that vector is changed or destroyed.
const XEntityProperty* FindRow(const QVector<XEntityProperty>& rows, const QString& key)
{
    for (const XEntityProperty& row : rows) {
        if (row.propertyName == key)
            return &row;
    }
    return nullptr;
}

// Paints a graphics item onto a fresh recording device.
void PaintItem(QGraphicsItem& item, XRecordingPaintDevice& device)
{
    // The painter is a local object, so it has finished with the device when the function returns
    // and the caller can read the recorded shapes. The item gets neither a style option nor a
    // widget, which suits only paint functions that do without both.
    QPainter painter(&device);
    item.paint(&painter, nullptr, nullptr);
}

} // namespace

// Most tests build an item straight from an entity with a null canvas, change it through
// SetProperty and read the widget, the geometry or the property rows back. Entities are declared
// before the items made from them: locals are destroyed in reverse order, so an entity outlives
// its item. Keep that order when adding a test.
class TestXPrintDesignerItems : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The language is a static
    // value and the text field test leaves it at 1, so without this reset the texts expected later
    // would depend on the order of the tests.
    void init() { XLanguage::LANGUAGE_TYPE = 0; }

    // The counts add up from shared and own entries. The four widget items share 17 entries: the
    // text field adds 1, the table 8, the image table 4 and the pie chart 6, which gives 18, 25,
    // 21 and 23. Line and rectangle write a shorter set of 8. A new property must raise the count
    // here.
    void writersReturnTheirEntryCount_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::newRow("line") << 0 << 8;
        QTest::newRow("text") << 1 << 18;
        QTest::newRow("table") << 2 << 25;
        QTest::newRow("image table") << 3 << 21;
        QTest::newRow("rectangle") << 4 << 8;
        QTest::newRow("pie chart") << 5 << 23;
    }
    void writersReturnTheirEntryCount()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        // Both columns are there for all six types, although the count must not depend on them: a
        // table writes its columns as one entry, whatever their number.
        auto entity = MakeListEntity(type, {"code", "img"});
        std::unique_ptr<XBasePel> item;
        switch (type) {
        case 0: item = std::make_unique<XLineItem>(entity.get(), nullptr); break;
        case 1: item = std::make_unique<XLineEditItem>(entity.get(), nullptr); break;
        case 2: item = std::make_unique<XTableItem>(entity.get(), nullptr); break;
        case 3: item = std::make_unique<XImageItem>(entity.get(), nullptr); break;
        case 4: item = std::make_unique<XRectItem>(entity.get(), nullptr); break;
        default: item = std::make_unique<XPieChartItem>(entity.get(), nullptr); break;
        }
        QJsonObject json;
        // The object starts empty, so its size equals the returned count only if no key was
        // written twice; a second write would replace the first and leave the object one short.
        QCOMPARE(item->ProPertyToJson(json), count);
        QCOMPARE(json.size(), count);
        // A set drops duplicates. Two entries with the same sort number would make it smaller than
        // `count`, and numbering that starts at -1 or at 1 is caught by the two values ruled out
        // below.
        QSet<int> sorts;
        for (const QJsonValue& value : json)
            sorts.insert(value.toObject().value("sort").toInt());
        QCOMPARE(sorts.size(), count); // 0 .. count - 1 without gaps
        QVERIFY(!sorts.contains(-1) && !sorts.contains(count));
    }

    void tableRefitFillsTheItem()
    {
        auto entity = MakeListEntity(2, {"a", "b", "c"});
        XTableItem table(entity.get(), nullptr);
        // The refit checked in this test depends on auto zoom, which a table without stored
        // properties has switched on.
        QVERIFY(table.GetAutoZoom());
        // The header shows the upper-case title, while the key of the column travels in KEY_ROLE.
        // Code that has to identify a column reads the role, since the title can be edited.
        QCOMPARE(table.GetTable()->horizontalHeaderItem(1)->data(XTableItem::KEY_ROLE).toString(), QStringLiteral("b"));
        // Three equal shares of 100 are 33.3 each: the first two columns are cut to 33 and the
        // last gets 100 - 66 = 34. The height of 110 is split over the header and ten default
        // rows, 11 lines of 10.
        table.SetProperty("width", 100);
        table.SetProperty("height", 110);
        QCOMPARE(ColumnWidths(table.GetTable()), (QList<int>{33, 33, 34})); // the last absorbs the rest
        QCOMPARE(RowHeights(table.GetTable(), 10), QVector<int>(10, 10).toList());
        QCOMPARE(table.GetHeaderHeight(), 10);
        QCOMPARE(table.GetTableHeight(), 110);

        // A width edit of the last column is undone by the refit that follows it.
        QVERIFY(table.SetProperty("c_width", 60));
        QCOMPARE(ColumnWidths(table.GetTable()), (QList<int>{33, 33, 34}));
        QCOMPARE(table.GetWidthRatioMap().value("c"), 1.0 / 3);
        // Another column's edit moves the shares of the columns right of it.
        QVERIFY(table.SetProperty("a_width", 50));
        // Column a grows by 17, from 33 to 50. That comes out of b (33 to 24) and c (34 to 26), so
        // the sum is still 100 and the table keeps filling the item.
        QCOMPARE(ColumnWidths(table.GetTable()), (QList<int>{50, 24, 26}));

        // Without body rows the header takes the whole height.
        table.SetProperty("rows", 0);
        table.SetProperty("height", 80);
        QCOMPARE(table.GetHeaderHeight(), 80);
        QVector<XEntityProperty> rows;
        table.GetEntityProperty(rows);
        // With no rows to share the height with, the header height follows from the item height
        // alone, so the property sheet must not offer it for editing.
        QVERIFY(FindRow(rows, "headerHeight")->isReadOnly);
    }

    // Zero rows, zero widths and a missing canvas are the cases where dividing by a count or a
    // width, or asking the canvas, would go wrong. Auto zoom is off in the stored text, so the
    // sizes set here are not replaced by a refit.
    void tableHeightAndSharesSurviveEmptyCases()
    {
        // No rows: SetTableHeight gives the header the height instead of dividing by zero.
        auto entity = MakeListEntity(2, {"a", "money_int64"}, R"({"autoZoom":{"value":false},"rows":{"value":0}})");
        XTableItem table(entity.get(), nullptr);
        table.SetTableHeight(50);
        QCOMPARE(table.GetHeaderHeight(), 50);
        QCOMPARE(table.GetRect().height(), 50.0);
        // The header keeps its 50 when rows appear. A table height of 90 then leaves 40 for the
        // body, which is 10 for each of the four rows.
        table.SetProperty("rows", 4);
        table.SetTableHeight(90);
        QCOMPARE(RowHeights(table.GetTable(), 4), (QList<int>{10, 10, 10, 10}));
        QCOMPARE(table.GetRect().height(), 90.0);

        // The split is at the last "_"; a column of width 0 gets the share of its new width.
        table.SetProperty("width", 100);
        // Cut at the first "_", this key would name a column "money", which does not exist. Both
        // columns are now set to 0, so the next width for column a has no old width to be scaled
        // from.
        QVERIFY(table.SetProperty("money_int64_width", 0));
        QVERIFY(table.SetProperty("a_width", 0));
        QVERIFY(table.SetProperty("a_width", 25));
        QCOMPARE(table.GetTable()->columnWidth(0), 25);
        // The share is measured against the item width: 25 / 100 = 0.25. The column still at width
        // 0 must keep a finite share, because a NaN or an infinity would spread into later width
        // calculations.
        QCOMPARE(table.GetWidthRatioMap().value("a"), 0.25);
        QVERIFY(qIsFinite(table.GetWidthRatioMap().value("money_int64")));
        // The last "_" separates "money" from "width", and no column has the key "money", so the
        // call is refused.
        QVERIFY(!table.SetProperty("money_width", 3));

        // Without a canvas the paging choice is empty, not a crash.
        QVector<XEntityProperty> rows;
        table.GetEntityProperty(rows);
        const XEntityProperty* paging = FindRow(rows, "pagingPtId");
        // The row still counts as a choice; it merely has nothing to offer. Its presence is
        // checked first, since FindRow may return null.
        QVERIFY(paging && paging->isEnum && paging->enumParams.Size() == 0);
        QVERIFY(FindRow(rows, "money_int64_index"));
    }

    // The choice stores the id of a template and shows its name. The template handed to the view
    // as its own, the first argument, must not appear; the list holds the two others in the order
    // they were passed.
    void pagingChoiceListsTheCanvasTemplates()
    {
        XPrintTemplateEntity printTemplate, second, third;
        second.SetName(QStringLiteral("Second page"));
        third.SetName(QStringLiteral("Third page"));
        XGraphicsView view(&printTemplate, {}, {&second, &third});
        auto tableEntity = MakeListEntity(2, {"a"});
        auto imageEntity = MakeListEntity(3, {"a"});
        XTableItem table(tableEntity.get(), &view);
        XImageItem images(imageEntity.get(), &view);
        // Table and image table are separate classes with the same paging row, so one loop over
        // the base class holds both to the same result.
        for (XBasePel* item : std::initializer_list<XBasePel*>{&table, &images}) {
            QVector<XEntityProperty> rows;
            item->GetEntityProperty(rows);
            const XEntityProperty* paging = FindRow(rows, "pagingPtId");
            QVERIFY(paging && paging->isEnumTextOnly);
            QCOMPARE(paging->enumParams.GetKeys(), (QList<QVariant>{second.GetId(), third.GetId()}));
            QCOMPARE(paging->enumParams.GetValues(), (QList<QVariant>{"Second page", "Third page"}));
        }
    }

    // Saves a table, builds a second one from the saved text and compares both the widths and the
    // text. The second comparison shows that opening and saving again changes nothing.
    void reopenedTableKeepsItsColumnWidths()
    {
        auto entity = MakeListEntity(2, {"a", "b", "c"});
        QString saved;
        {
            XTableItem table(entity.get(), nullptr);
            table.SetProperty("rect", QRectF(0, 0, 100, 60));
            // Column a has to be set before b. An edit moves the columns to its right, so setting
            // a last would change the 30 just given to b. Column c takes what remains: 100 - 20 -
            // 30 = 50.
            table.SetProperty("a_width", 20);
            table.SetProperty("b_width", 30);
            QCOMPARE(ColumnWidths(table.GetTable()), (QList<int>{20, 30, 50}));
            saved = table.GetProPertyToJsonStr();
        }
        // The first table is gone by now, as its block has ended, so the new one can take its
        // state from nothing but the saved text.
        entity->SetPropertyText(saved);
        XTableItem reopened(entity.get(), nullptr);
        QCOMPARE(ColumnWidths(reopened.GetTable()), (QList<int>{20, 30, 50}));
        QCOMPARE(reopened.GetProPertyToJsonStr(), saved);
    }

    void columnShownAgainGetsAVisibleWidth()
    {
        auto entity = MakeListEntity(2, {"a", "b", "c"});
        XTableItem table(entity.get(), nullptr);
        table.SetProperty("rect", QRectF(0, 0, 90, 60));
        // The last column takes over the 30 units of the hidden one, 30 + 60 = 90; the -1 is the
        // mark ColumnWidths sets for a hidden column.
        QVERIFY(table.SetProperty("b_hidden", true));
        QCOMPARE(ColumnWidths(table.GetTable()), (QList<int>{30, -1, 60}));
        QVERIFY(table.SetProperty("b_hidden", false));
        // How the width is divided after the column returns is left open. What counts is that b is
        // at least 1 wide, so a user can see and grab it, and that the three columns again add up
        // to 90.
        const QList<int> widths = ColumnWidths(table.GetTable());
        QVERIFY2(widths.at(1) >= 1, qPrintable(QString::number(widths.at(1))));
        QCOMPARE(widths.at(0) + widths.at(1) + widths.at(2), 90);
        // The role must follow the visible state, or the column would be shown in the table but
        // still be marked as hidden.
        QCOMPARE(table.GetTable()->horizontalHeaderItem(1)->data(XTableItem::HIDDEN_ROLE).toBool(), false);
    }

    // Each block stacks one table row per field, so field f of block b sits in row b × 3 + f. With
    // two blocks, row 3 is the name and row 4 the picture of the second block.
    void imageTableLaysBlocksOut()
    {
        auto entity = MakeListEntity(3, {"name", "photoImg", "code"});
        XImageItem images(entity.get(), nullptr);
        QCOMPARE(images.GetPwCount(), 3);
        images.SetProperty("rowCount", 2);
        images.SetProperty("rect", QRectF(0, 0, 50, 100));
        // The text rows are 5 high and the picture takes the rest of its block: 5 + 39 + 5 = 49,
        // and two blocks make 98 of the 100 available.
        QCOMPARE(RowHeights(images.GetTable(), 6), (QList<int>{5, 39, 5, 5, 39, 5}));
        QVERIFY(images.GetTable()->cellWidget(4, 0)); // every picture cell shows the placeholder
        QCOMPARE(images.GetTable()->item(3, 0)->text(), QStringLiteral("NAME"));

        // The same count again lays nothing out; 0 becomes 1.
        const int layouts = images.GetLayoutCount();
        // The call reports success although nothing changes. The layout counter is what shows that
        // the table was not built again.
        QVERIFY(images.SetProperty("rowCount", 2));
        QCOMPARE(images.GetLayoutCount(), layouts);
        images.SetProperty("rowCount", 0);
        QCOMPARE(images.GetRowCount(), 1);

        // Re-sorting by index; a picture cell's title is accepted.
        QVERIFY(images.SetProperty("photoImg_index", -1));
        QCOMPARE(images.GetTable()->item(0, 0)->data(XImageItem::KEY_ROLE).toString(), QStringLiteral("photoImg"));
        // True here means that the key was recognised, whereas "other" names no field and is
        // refused.
        QVERIFY(images.SetProperty("photoImg_title", "x"));
        QVERIFY(!images.SetProperty("other_title", "x"));
    }

    // The first half checks that an item too small for its cells grows; the second half calls the
    // delegate by hand to see which cells draw a grid line.
    void imageTableGrowsToItsNeedAndDrawsGridBetweenBlocks()
    {
        auto entity = MakeListEntity(3, {"name", "photoImg", "code"});
        XImageItem images(entity.get(), nullptr);
        images.SetProperty("rect", QRectF(0, 0, 8, 200));
        images.SetProperty("colCount", 2);
        images.SetProperty("rowCount", 4);
        // Needs 10.58 by 63.48: the item is made 10 wide (whole units) and then laid out.
        QCOMPARE(images.GetTable()->minimumSize(), QSize(10, 63));
        QCOMPARE(images.GetRect().width(), 10.0);
        // Four blocks of three fields give 12 rows. The needed size in the comment above is 5.29
        // per cell: 2 × 5.29 = 10.58 across and 12 × 5.29 = 63.48 down. The height of 200 is
        // already enough, so only the width had to grow.
        QCOMPARE(images.GetTable()->rowCount(), 12);
        QCOMPARE(images.GetTable()->columnCount(), 2);

        images.SetProperty("gridlineWidth", 1);
        images.SetProperty("gridlineStyle", 1);
        images.SetProperty("gridlineColor", "#ff000000");
        XRecordingPaintDevice device(100, 300);
        QPainter painter(&device);
        QTableWidget* table = images.GetTable();
        // Made-up cells of 5 by 10 replace the real table geometry, so a line position tells its
        // row: QRect::bottom() is top + height - 1, which puts the bottom of row r at r × 10 + 9.
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                QStyleOptionViewItem option;
                option.rect = QRect(column * 5, row * 10, 5, 10);
                images.GetDelegate()->paint(&painter, option, table->model()->index(row, column));
            }
        }
        painter.end();
        // A line with equal x values stands upright. The others are kept by their y value, in the
        // order painted, which is row by row and within a row column by column.
        int vertical = 0;
        QList<qreal> horizontalYs;
        for (const auto& line : device.lines) {
            if (line.line.x1() == line.line.x2())
                ++vertical;
            else
                horizontalYs.append(line.line.y1());
        }
        // Twelve rows with one inner border make 12 lines. The blocks end at rows 2, 5 and 8,
        // hence y 29, 59 and 89, twice each for two columns. Row 11 ends the last block at the
        // outer edge, and 119 must be missing.
        QCOMPARE(vertical, 12); // right of every cell of the first column
        // Below the last cell of blocks 1 to 3 in both columns; not inside a block, not outside.
        QCOMPARE(horizontalYs, (QList<qreal>{29, 29, 59, 59, 89, 89}));
    }

    void imageItemStretchesItsPlaceholder()
    {
        XPrintWidgetEntity entity(QStringLiteral("qrImg"), QString(), QString(), 6);
        XImgItem item(&entity, nullptr);
        auto* label = qobject_cast<QLabel*>(item.widget());
        // With scaled contents the label stretches its picture to its own size, so resizing the
        // label is enough to resize the image, without regard to its proportions.
        QVERIFY(label && label->hasScaledContents());
        QVERIFY(label->pixmap() && !label->pixmap()->isNull()); // the library's own placeholder
        item.SetProperty("rect", QRectF(3, 4, 40, 10));
        QCOMPARE(label->size(), QSize(40, 10));
        // A width of 0 is accepted, but the label stays 1 wide.
        item.SetProperty("width", 0);
        QCOMPARE(label->width(), 1);
    }

    void lineGeometry()
    {
        XPrintWidgetEntity entity(QString(), QString(), QString(), 0);
        entity.SetPropertyText(R"({"x":{"value":10},"y":{"value":20},"endX":{"value":110},"endY":{"value":20}})");
        XLineItem line(&entity, nullptr);
        // A level line has a rectangle of height 0. Its bounding rectangle still needs some
        // height, because Qt expects it to enclose everything painted, including the thickness of
        // the pen.
        QCOMPARE(line.boundingRect().height() > 0, true);
        QCOMPARE(line.GetRect().height(), 0.0);
        // A point 1 unit beside the line still hits it, a point 3 units away does not.
        QVERIFY(line.IsSelected(QPoint(60, 21)));
        QVERIFY(!line.IsSelected(QPoint(60, 23)));
        // The start stays at (10, 20) and the end moves along the line, from x 110 to 10 + 50 =
        // 60.
        QVERIFY(line.SetProperty("lineLength", 50));
        QCOMPARE(line.GetEndPosition(), QPoint(60, 20));

        // With both ends at (0, 0) the line has no direction to grow in. A new length must leave
        // it alone instead of dividing by its length of 0.
        XPrintWidgetEntity still(QString(), QString(), QString(), 0);
        XLineItem point(&still, nullptr);
        point.SetProperty("lineLength", 30);
        QCOMPARE(point.GetLine(), QLineF(0, 0, 0, 0));

        // A corner drag keeps each end at its corner: a rising line stays rising.
        line.SetStartPosition(QPoint(10, 80));
        line.SetEndPosition(QPoint(60, 20));
        // The rectangle is normalised and no longer tells which corner is the start. Since y grows
        // downwards, the line runs from the bottom left to the top right corner. SetRect has to
        // remember that; taking top left as the start would give a falling line from (10, 10) to
        // (80, 80).
        QRectF rect = line.GetRect();
        QCOMPARE(rect, QRectF(10, 20, 50, 60));
        rect.setTopRight(QPointF(80, 10)); // the canvas moves the grabbed corner
        line.SetRect(rect);
        QCOMPARE(line.GetLine(), QLineF(10, 80, 80, 10));
    }

    void rectangleGeometry()
    {
        XPrintWidgetEntity entity(QString(), QString(), QString(), 4);
        XRectItem rect(&entity, nullptr);
        QCOMPARE(rect.GetRect(), QRectF(0, 0, 100, 100));
        // Only the outline reacts to a click: (50, 1) is next to the top edge, (50, 50) is the
        // middle and misses.
        QVERIFY(rect.IsSelected(QPoint(50, 1)));
        QVERIFY(!rect.IsSelected(QPoint(50, 50)));
        // Corner 4 is the bottom right one. The opposite corner stays at (0, 0), so the new
        // position is also the new size.
        rect.SetPointByCorner(QPoint(120, 80), 4);
        QCOMPARE(rect.GetRect(), QRectF(0, 0, 120, 80));
        // A negative width is kept as it was set, while the bounding rectangle is normalised,
        // because Qt needs one with a positive size.
        rect.SetProperty("width", -20);
        QCOMPARE(rect.GetRect().width(), -20.0);
        QCOMPARE(rect.boundingRect().width() > 0, true);
        // The key is known, so the call succeeds, but this text cannot be turned into a QRectF and
        // the item ends up with an empty rectangle.
        QVERIFY(rect.SetProperty("rect", QStringLiteral("no rectangle")));
        QCOMPARE(rect.GetRect(), QRectF(0, 0, 0, 0));
    }

    // The stored line size is cut, not rounded: 2.9 gives 2. For 0.5 the pen gets width 0, which
    // Qt still draws, as a line one pixel wide at any zoom.
    void shapesPaintWithTruncatedPenWidth_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("pen");
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("2.9") << 2.9 << 2;
    }
    void shapesPaintWithTruncatedPenWidth()
    {
        QFETCH(double, size);
        QFETCH(int, pen);
        XPrintWidgetEntity lineEntity(QString(), QString(), QString(), 0);
        lineEntity.SetPropertyText(R"({"x":{"value":1},"y":{"value":2},"endX":{"value":30},"endY":{"value":2}})");
        XLineItem line(&lineEntity, nullptr);
        XPrintWidgetEntity rectEntity(QString(), QString(), QString(), 4);
        XRectItem rect(&rectEntity, nullptr);
        line.SetProperty("lineSize", size);
        rect.SetProperty("lineSize", size);
        XRecordingPaintDevice device(200, 200);
        PaintItem(line, device);
        PaintItem(rect, device);
        // Exactly one line and one rectangle are expected: an item that is not selected must not
        // add a frame or corner marks.
        QCOMPARE(device.lines.size(), 1);
        QCOMPARE(device.lines.first().line, QLineF(1, 2, 30, 2));
        QCOMPARE(device.lines.first().pen.width(), pen);
        QCOMPARE(device.rects.size(), 1);
        QCOMPARE(device.rects.first().rect, QRectF(0, 0, 100, 100));
        QCOMPARE(device.rects.first().pen.width(), pen);
    }

    void textFieldStylesContentAndPageNumber()
    {
        XPrintTemplateEntity printTemplate;
        XGraphicsView view(&printTemplate, {}, {});
        XPrintWidgetEntity entity(QString(), QString(), QString(), 1);
        entity.SetPropertyText(R"({"x":{"value":5},"y":{"value":7}})");
        XLineEditItem item(&entity, &view);
        QCOMPARE(item.GetRect(), QRectF(5, 7, 30, 10));
        QCOMPARE(item.GetStyleSheetText(),
                 QStringLiteral("QLineEdit{border-width:1px;border-color:rgba(0,0,0,255);border-style:solid;}"));

        // The spy needs a real canvas, since the change signal belongs to the view. It is set up
        // after the item is built, so nothing emitted during construction is counted.
        QSignalSpy changed(&view, &XGraphicsView::OnChanged);
        QTest::keyClicks(item.GetLineEdit(), QStringLiteral("ab"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(entity.GetContent(), QStringLiteral("ab"));

        // The border width is rounded for the style sheet, 2.5 to 3 pixels, and a border style
        // outside the known values falls back to "none".
        item.SetProperty("borderWidth", 2.5);
        item.SetProperty("borderStyle", 4);
        QVERIFY(item.GetStyleSheetText().contains("border-width:3px;"));
        QVERIFY(item.GetStyleSheetText().contains("border-style:none;"));
        QFont font(QStringLiteral("黑体"), 12);
        font.setStrikeOut(true);
        font.setUnderline(true);
        item.SetProperty("font", font);
        // Both decorations must share one entry, because in a style sheet a second text-decoration
        // would replace the first.
        QVERIFY(item.GetStyleSheetText().contains("text-decoration:line-through underline ;"));

        QVERIFY(item.SetProperty("pageNumber", true));
        QCOMPARE(entity.GetContent(), QStringLiteral("共1页，第1页"));
        // Two key strokes and this switch make three signals; the border and font settings in
        // between added none.
        QCOMPARE(changed.count(), 3);
        QVector<XEntityProperty> rows;
        item.GetEntityProperty(rows);
        // While the field shows a page number its text is generated, so the sheet must not offer
        // it for editing. Switching it off brings the row back and keeps the last generated text.
        QVERIFY(!FindRow(rows, "content"));
        QCOMPARE(rows.last().propertyName, QStringLiteral("pageNumber"));
        item.SetProperty("pageNumber", false);
        rows.clear();
        item.GetEntityProperty(rows);
        QCOMPARE(FindRow(rows, "content")->value.toString(), QStringLiteral("共1页，第1页"));

        // The generated text depends on the language at the time the page number is switched on,
        // so the language has to be set first.
        XLanguage::LANGUAGE_TYPE = 1;
        XLineEditItem english(&entity, nullptr);
        english.SetProperty("pageNumber", true);
        QCOMPARE(english.GetLineEdit()->text(), QStringLiteral("Page 1 of 1"));
    }

    void pieChartItemEditsEntries()
    {
        XPrintWidgetEntity entity(QString(), QString(), QString(), 5);
        XPieChartItem pie(&entity, nullptr);
        // Reads the chart anew at each call, so one helper serves before and after every edit.
        const auto values = [&pie]() {
            QList<double> list;
            for (const auto& entry : pie.GetChart()->GetData())
                list.append(entry.value);
            return list;
        };
        QCOMPARE(values(), (QList<double>{120, 320, 580}));
        QCOMPARE(pie.GetChart()->GetData().at(2).title, QStringLiteral("物品3"));
        // The ratio is worked out from the sum of all entries, 120 + 320 + 580 = 1020. Changing
        // the second value to 30 makes the total 730.
        QCOMPARE(pie.GetChart()->GetData().at(0).ratio, 120.0 / 1020);
        QVERIFY(pie.SetProperty("pcd_value_1", 30));
        QCOMPARE(pie.GetChart()->GetTotal(), 730.0);

        // An expected message has to be announced before the call that logs it, and Qt Test fails
        // the test if it does not arrive. Keys have exactly three parts, prefix, field and index;
        // with three entries the valid indexes are 0 to 2.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("索引超出范围"));
        QVERIFY(!pie.SetProperty("pcd_value_3", 1));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("参数数量错误"));
        QVERIFY(!pie.SetProperty("pcd_value", 1));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("参数数量错误"));
        QVERIFY(!pie.SetProperty("pcd_value_1_2", 1));
        QCOMPARE(values(), (QList<double>{120, 30, 580}));
        QVERIFY(pie.SetProperty("pcd_value_x", 7)); // no number: entry 0
        // The first two digits are the alpha value, so this is opaque blue.
        QVERIFY(pie.SetProperty("pcd_color_2", "#ff0000ff"));
        QCOMPARE(pie.GetChart()->GetData().at(2).color, QColor(Qt::blue));

        // A title another entry has would merge the two at the next save: refused.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("标题重复"));
        QVERIFY(!pie.SetProperty("pcd_title_0", QStringLiteral("物品3")));
        QVERIFY(pie.SetProperty("pcd_title_0", QStringLiteral("glass")));
        QVector<XEntityProperty> rows;
        pie.GetEntityProperty(rows);
        // Three entries with three rows each close the sheet, so the first of them stands 9 places
        // before the end.
        QCOMPARE(rows.at(rows.size() - 9).propertyName, QStringLiteral("pcd_title_0"));
        QCOMPARE(rows.last().propertyName, QStringLiteral("pcd_color_2"));

        // Reopened, the saved entries come back in their saved order.
        pie.SetProperty("isScalePosition", false);
        pie.SetProperty("rectDev", 12);
        entity.SetPropertyText(pie.GetProPertyToJsonStr());
        XPieChartItem reopened(&entity, nullptr);
        QStringList titles;
        for (const auto& entry : reopened.GetChart()->GetData())
            titles.append(entry.title);
        QCOMPARE(titles, (QStringList{"glass", "物品2", "物品3"}));
        // The 7 was written above through the key without a number, which changed entry 0.
        QCOMPARE(reopened.GetChart()->GetData().at(0).value, 7.0);
        QCOMPARE(reopened.GetChart()->GetRectDev(), 12);
        QCOMPARE(reopened.GetProPertyToJsonStr(), entity.GetPropertyText());
    }

    // The page is 210 by 297 with a band of 20 on each side, so the paper covers 250 by 337,
    // swapped for landscape. Lines are counted inside the page: 210 / 20 gives 10 and 297 / 20
    // gives 14, while 0.5 gives 420 and 594. A grid that is finer still, zero or negative draws no
    // lines; a step of 0 would never reach the edge.
    void paperDrawsBandPageGridAndRulers_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("gridline");
        QTest::addColumn<QRectF>("band");
        QTest::addColumn<int>("vertical");
        QTest::addColumn<int>("horizontal");
        QTest::newRow("A4 portrait") << 0 << 20.0 << QRectF(0, 0, 250, 337) << 10 << 14;
        QTest::newRow("landscape") << 1 << 20.0 << QRectF(0, 0, 337, 250) << 14 << 10;
        QTest::newRow("fine") << 0 << 0.5 << QRectF(0, 0, 250, 337) << 420 << 594;
        QTest::newRow("too fine") << 0 << 0.25 << QRectF(0, 0, 250, 337) << 0 << 0;
        QTest::newRow("zero") << 0 << 0.0 << QRectF(0, 0, 250, 337) << 0 << 0;
        QTest::newRow("negative") << 0 << -5.0 << QRectF(0, 0, 250, 337) << 0 << 0;
    }
    void paperDrawsBandPageGridAndRulers()
    {
        QFETCH(int, direction);
        QFETCH(double, gridline);
        QFETCH(QRectF, band);
        QFETCH(int, vertical);
        QFETCH(int, horizontal);
        XPrintTemplateEntity printTemplate;
        printTemplate.SetPrintDirection(direction);
        XPaper paper(&printTemplate, nullptr);
        paper.SetGridlineWidth(gridline);
        // The band starts at (-20, -20) in the scene, which puts the corner of the page itself at
        // (0, 0), where item positions are counted from.
        QCOMPARE(paper.pos(), QPointF(-20, -20));
        QCOMPARE(paper.boundingRect(), band);
        XRecordingPaintDevice device(400, 400);
        QElapsedTimer timer;
        timer.start();
        PaintItem(paper, device);
        QVERIFY(timer.elapsed() < 5000);
        // The order matters: the white page is painted over the grey band, and the other way round
        // it would vanish.
        QCOMPARE(device.rects.size(), 2);
        QCOMPARE(device.rects.at(0).rect, band);
        QCOMPARE(device.rects.at(0).brush.color(), QColor(Qt::gray));
        QCOMPARE(device.rects.at(1).rect, band.adjusted(20, 20, -20, -20));
        QCOMPARE(device.rects.at(1).brush.color(), QColor(Qt::white));
        // Grid lines are told apart by their light grey pen; lines in another colour, such as
        // ruler marks, are passed over.
        int verticalLines = 0, horizontalLines = 0;
        for (const auto& line : device.lines) {
            if (line.pen.color() != QColor(Qt::lightGray))
                continue;
            (line.line.x1() == line.line.x2() ? verticalLines : horizontalLines)++;
        }
        QCOMPARE(verticalLines, vertical);
        QCOMPARE(horizontalLines, horizontal);
        // The first grid line stands at 20 + 20 = 40 and spans the page from 20 to 20 + 297 = 317.
        // Rulers are numbered every 10 units, 1 to 21 across and then 1 to 29 down. The "1" is 10
        // units from the page edge, at x 30, inside the top band.
        if (direction == 0 && gridline == 20.0) {
            QCOMPARE(device.lines.first().line, QLineF(40, 20, 40, 317));
            QStringList expected;
            for (int i = 1; i <= 21; ++i)
                expected.append(QString::number(i));
            for (int i = 1; i <= 29; ++i)
                expected.append(QString::number(i));
            QCOMPARE(device.Texts(), expected);
            QCOMPARE(device.FindText("1")->position, QPointF(30, 15));
        }
    }

    void paperWritesTheTemplate()
    {
        XPrintTemplateEntity printTemplate;
        XPaper paper(&printTemplate, nullptr);
        QVERIFY(paper.SetProperty("paper_width", 148));
        // The paper holds no width of its own here: the edit goes to the template, and the
        // bounding rectangle follows with 148 + 2 × 20 = 188.
        QCOMPARE(printTemplate.GetPaperWidth(), 148.0);
        QCOMPARE(paper.boundingRect().width(), 188.0);
        QVERIFY(!paper.SetProperty("no_such_property", 1));
        // Despite its name this call sets the grid off. Other lines may remain, so only the light
        // grey ones are ruled out.
        paper.IsShowGridline(false);
        XRecordingPaintDevice device(400, 400);
        PaintItem(paper, device);
        for (const auto& line : device.lines)
            QVERIFY(line.pen.color() != QColor(Qt::lightGray));
    }
};

// A plain function instead of a main, so that one program can run several test classes. The
// arguments go on to Qt Test, and a result other than 0 reports failures.
int RunXPrintDesignerItemsTests(int argc, char** argv)
{
    TestXPrintDesignerItems test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_print_designer_items.moc"
