// Designer items: the item property JSON, property sheets, style sheets, hit tests and marks.
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/ui/print/x_image_item.h"
#include "api_cpp/ui/print/x_img_item.h"
#include "api_cpp/ui/print/x_line_edit_item.h"
#include "api_cpp/ui/print/x_line_item.h"
#include "api_cpp/ui/print/x_pie_chart_item.h"
#include "api_cpp/ui/print/x_rect_item.h"
#include "api_cpp/ui/print/x_select_pixmap.h"
#include "api_cpp/ui/print/x_table_item.h"
#include "api_cpp/ui/widget/x_pie_chart.h"
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::ui::print;
using qav::entity::print::XPrintWidgetEntity;

namespace {

// An item of the given type for `entity`, built outside a designer.
std::unique_ptr<XBasePel> MakeItem(XPrintWidgetEntity* entity)
{
    // The default branch serves type 6 and any unknown number. The item keeps working with the
    // entity it was given, so the caller must keep the entity alive for as long as the item.
    switch (entity->GetType()) {
    case 0: return std::make_unique<XLineItem>(entity, nullptr);
    case 1: return std::make_unique<XLineEditItem>(entity, nullptr);
    case 2: return std::make_unique<XTableItem>(entity, nullptr);
    case 3: return std::make_unique<XImageItem>(entity, nullptr);
    case 4: return std::make_unique<XRectItem>(entity, nullptr);
    case 5: return std::make_unique<XPieChartItem>(entity, nullptr);
    default: return std::make_unique<XImgItem>(entity, nullptr);
    }
}

QStringList SortedBySort(const QJsonObject& json)
{
    // The map sorts by number. If two entries share one, the later replaces the earlier, the list
    // comes out short and the comparison with the expected order fails. An entry without a number
    // counts as 0.
    QMap<int, QString> bySort;
    for (auto it = json.begin(); it != json.end(); ++it)
        bySort.insert(it.value().toObject().value("sort").toInt(), it.key());
    return bySort.values();
}

// Records the keys applied, in order, when the stored JSON is read again.
class XKeyRecorder : public XImgItem
{
public:
    using XImgItem::XImgItem;
    // Records the key before passing it on, so refused keys are listed too. While the base
    // constructor runs, virtual calls do not reach this override, so keys applied at that time are
    // not recorded.
    bool SetProperty(const QString& key, const QVariant& value) override
    {
        keys.append(key);
        return XImgItem::SetProperty(key, value);
    }
    // Runs the reading step a second time on the finished object, when the override is in effect.
    void Reread() { UpdatePropertyByJson(); }
    QStringList keys;
};

// Keeps the order of the rows, because the tests check the order of the property sheet as well as
// its content.
QStringList RowNames(XBasePel& pel)
{
    QVector<XEntityProperty> rows;
    pel.GetEntityProperty(rows);
    QStringList names;
    for (const XEntityProperty& row : rows)
        names.append(row.propertyName);
    return names;
}

} // namespace

// The tests go through the two public faces of an item, its stored JSON and its property rows, and
// look at the widget or the painted picture where these do not show enough. Items have no canvas
// here.
class TestXPrintItems : public QObject
{
    Q_OBJECT

private slots:
    // The language is a static value that another test class in the same program may have changed,
    // and the texts expected below are those of language 0.
    void init() { XLanguage::LANGUAGE_TYPE = 0; }

    // `stored` holds only part of the properties, so the rest must be filled with defaults.
    // `order` is the full list of keys as they have to be written.
    void jsonRoundTripsPerItemClass_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("order");
        // These 17 keys come first for the items built around a widget, and each class appends its
        // own after them. Line and rectangle have a different base with their pen settings and
        // geometry.
        const QStringList widget{"zOrder", "x", "y", "width", "height", "font", "fontColor", "backgroundColor",
                                 "fontAlignment", "zoomFont", "newlineFont", "borderColor", "borderWidth",
                                 "borderStyle", "gridlineColor", "gridlineWidth", "gridlineStyle"};
        QTest::newRow("line") << 0
                              << R"({"x":{"value":35},"y":{"value":12},"endX":{"value":135},"endY":{"value":12},"lineSize":{"value":0.5},"lineColor":{"value":"red"},"lineStyle":{"value":2},"zOrder":{"value":2}})"
                              << QStringList{"zOrder", "lineSize", "lineColor", "lineStyle", "x", "y", "endX", "endY"};
        QTest::newRow("text") << 1
                              << R"({"x":{"value":10},"y":{"value":20},"width":{"value":80},"height":{"value":9},"font":{"value":{"family":"宋体","pointSize":14,"weight":75}},"fontColor":{"value":"#ff112233"},"pageNumber":{"value":true},"borderStyle":{"value":0}})"
                              << widget + QStringList{"pageNumber"};
        QTest::newRow("table") << 2
                               << R"({"width":{"value":150},"height":{"value":60},"headerHeight":{"value":8},"rows":{"value":4},"rowHeight":{"value":6},"autoZoom":{"value":false},"autoRow":{"value":true},"pagingPtId":{"value":"p-1"},"columns":{"value":{"code":{"title":"Code","width":30,"hidden":false,"index":0,"sort":1},"name":{"title":"Name","width":50,"hidden":true,"index":1,"sort":0}}},"unitFont":{"value":{"family":"黑体","pointSize":9}}})"
                               << widget + QStringList{"headerHeight", "rows", "rowHeight", "autoZoom", "autoRow",
                                                       "pagingPtId", "columns", "unitFont"};
        QTest::newRow("image table") << 3
                                     << R"({"rows":{"value":{"photoImg":{"title":"","hidden":false,"index":0,"sort":0,"alignment":4,"font":{"family":"宋体","pointSize":11,"weight":50,"strikeOut":false,"underline":false}},"name":{"title":"Name","hidden":true,"index":1,"sort":1,"alignment":1,"font":{"family":"黑体","pointSize":9,"weight":75,"strikeOut":false,"underline":true}}}},"rowCount":{"value":2},"colCount":{"value":3},"pagingPtId":{"value":"p-2"}})"
                                     << widget + QStringList{"rows", "rowCount", "colCount", "pagingPtId"};
        QTest::newRow("rectangle") << 4 << R"({"x":{"value":5},"y":{"value":6},"width":{"value":70},"height":{"value":30}})"
                                   << QStringList{"zOrder", "lineSize", "lineColor", "lineStyle", "x", "y", "width", "height"};
        QTest::newRow("pie chart") << 5 << R"({"isDrawPercentage":{"value":true},"textDev":{"value":4},"rectDev":{"value":-2}})"
                                   << widget + QStringList{"pieChartData", "isDrawPercentage", "isScalePosition",
                                                           "textDev", "percentageDev", "rectDev"};
        QTest::newRow("image") << 6 << R"({"x":{"value":1},"y":{"value":2},"width":{"value":20},"height":{"value":20}})"
                               << widget;
    }
    void jsonRoundTripsPerItemClass()
    {
        QFETCH(int, type);
        QFETCH(QString, stored);
        QFETCH(QStringList, order);
        XPrintWidgetEntity entity(QString(), QString(), QString(), type);
        entity.SetPropertyText(stored);
        // The first pass fills in defaults, so its result cannot be compared with the stored text
        // as a whole. It is read by a second item instead, which must write exactly the same text.
        const QString written = MakeItem(&entity)->GetProPertyToJsonStr();
        XPrintWidgetEntity again(QString(), QString(), QString(), type);
        again.SetPropertyText(written);
        QCOMPARE(MakeItem(&again)->GetProPertyToJsonStr(), written);

        // Sort numbers run from 0 without gaps, in the order of the class chain.
        const QJsonObject json = QJsonDocument::fromJson(written.toUtf8()).object();
        QCOMPARE(SortedBySort(json), order);
        // With the number of distinct entries already settled by the comparison above, the last
        // key having number size - 1 shows that the numbering starts at 0 and skips nothing.
        QCOMPARE(json.value(order.last()).toObject().value("sort").toInt(), order.size() - 1);
        // Stored values survive.
        const QJsonObject source = QJsonDocument::fromJson(stored.toUtf8()).object();
        // Only keys that the row actually stores are compared. "rows" is a number for the table
        // and an object for the image table; comparing JSON values covers both.
        for (const QString& key : {"x", "width", "rows", "columns", "textDev", "endX"}) {
            if (source.contains(key))
                QCOMPARE(json.value(key).toObject().value("value"), source.value(key).toObject().value("value"));
        }
    }

    // Halves go towards the larger number, as with floor(z + 0.5): -2.5 becomes floor(-2.0) = -2,
    // while -2.7 becomes floor(-2.2) = -3. Rounding halves away from zero would give -3 for both.
    void zOrderRoundsHalvesUp_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("applied");
        QTest::newRow("2.7") << 2.7 << 3.0;
        QTest::newRow("2.5") << 2.5 << 3.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("-2.7") << -2.7 << -3.0;
    }
    void zOrderRoundsHalvesUp()
    {
        QFETCH(double, stored);
        QFETCH(double, applied);
        XPrintWidgetEntity entity(QString(), QString(), QString(), 4);
        entity.SetPropertyText(QStringLiteral("{\"zOrder\":{\"value\":%1}}").arg(stored));
        XRectItem item(&entity, nullptr);
        // The item was only constructed, so this also shows that stored properties are applied
        // without a further call.
        QCOMPARE(item.zValue(), applied);
    }

    // A JSON object is read in alphabetical order of its keys, not in the order written, so a
    // setter must not rely on another key having been applied before it.
    void storedKeysApplyInKeyOrderAndStrangeOnesAreIgnored()
    {
        XPrintWidgetEntity entity(QString(), QString(), QString(), 6);
        entity.SetPropertyText(R"({"x":{"value":7},"width":{"value":40},"borderColor":{"value":"red"},"nonsense":{"value":1},"height":{"sort":3}})");
        XKeyRecorder item(&entity, nullptr);
        item.Reread();
        // "height" has no value and "nonsense" is unknown, yet both reach SetProperty, which has
        // to cope with them. The keys after them are still applied, as x and width show.
        QCOMPARE(item.keys, (QStringList{"borderColor", "height", "nonsense", "width", "x"}));
        QCOMPARE(item.GetRect().x(), 7.0);
        QCOMPARE(item.GetRect().width(), 40.0);

        // An empty text, a text that is no JSON and an array where an object is expected must all
        // lead to the same defaults as a new item.
        for (const QString& text : {QString(), QStringLiteral("not json"), QStringLiteral("[1,2]")}) {
            XPrintWidgetEntity plain(QString(), QString(), QString(), 1);
            plain.SetPropertyText(text);
            XLineEditItem defaults(&plain, nullptr);
            const QJsonObject json = QJsonDocument::fromJson(defaults.GetProPertyToJsonStr().toUtf8()).object();
            // A missing key yields an undefined value, which turns into an empty string or 0 and
            // so fails the comparisons below.
            const auto value = [&json](const char* key) { return json.value(key).toObject().value("value"); };
            QCOMPARE(value("font").toObject().value("family").toString(), QStringLiteral("宋体"));
            QCOMPARE(value("fontColor").toString(), QStringLiteral("#ff000000"));
            QCOMPARE(value("backgroundColor").toString(), QStringLiteral("#ffffffff"));
            QCOMPARE(value("fontAlignment").toInt(), 132);
            QCOMPARE(value("borderColor").toString(), QStringLiteral("#ff000000"));
            QCOMPARE(value("borderStyle").toInt(), 1);
            QCOMPARE(value("borderWidth").toDouble(), 1.0);
        }
    }

    // A font change may name just some of its parts. Here only the size is given, so family and
    // weight must stay as they were stored.
    void storedFontKeepsItsFamilyAndShowsAtCanvasSize()
    {
        XPrintWidgetEntity entity(QString(), QString(), QString(), 1);
        entity.SetPropertyText(R"({"font":{"value":{"family":"宋体","pointSize":14,"weight":75}}})");
        XLineEditItem item(&entity, nullptr);
        item.SetProperty(QStringLiteral("font"), QVariantMap{{"pointSize", 20}});
        QCOMPARE(item.GetFont().family(), QStringLiteral("宋体"));
        QCOMPARE(item.GetFont().pointSize(), 20);
        QCOMPARE(item.GetFont().weight(), 75);
        // Without a canvas the shown size assumes 70 dots per inch: ceil(20 × 25.4 / 70) = 8 pixels.
        QCOMPARE(item.GetLineEdit()->font().pixelSize(), 8);
        // The size in points is what gets saved, not the 8 pixels shown. Saving the shown size
        // would shrink the text each time the template is opened.
        const QString written = item.GetProPertyToJsonStr();
        QVERIFY(written.contains(QStringLiteral("\"family\":\"宋体\"")));
        QVERIFY(written.contains(QStringLiteral("\"pointSize\":20")));
    }

    // Width and height have to reach the embedded widget as well as the item around it. Widgets
    // have whole sizes, so 120.9 is cut to 120.
    void geometryKeysResizeTheEmbeddedWidget()
    {
        XPrintWidgetEntity entity(QString(), QString(), QString(), 1);
        XLineEditItem item(&entity, nullptr);
        item.SetProperty(QStringLiteral("height"), 30);
        item.SetProperty(QStringLiteral("width"), 120.9);
        QCOMPARE(item.GetLineEdit()->size(), QSize(120, 30));
        QCOMPARE(item.size(), QSizeF(120, 30));
        QVERIFY(item.SetProperty(QStringLiteral("rect"), QRectF(10, 20, 30, 40)));
        QCOMPARE(item.GetRect(), QRectF(10, 20, 30, 40));
        // Moving changes the position by the given distance, 10 + 5 and 20 - 5, and leaves the
        // size alone.
        item.MoveItem(5, -5);
        QCOMPARE(item.GetRect(), QRectF(15, 15, 30, 40));
        QVERIFY(!item.SetProperty(QStringLiteral("lineSize"), 2)); // a key of graphics items
    }

    void sheetsShowTheRowsTheItemFollows()
    {
        XPrintWidgetEntity image(QString(), QString(), QString(), 6);
        XImgItem imageItem(&image, nullptr);
        // The sheet shows just the rows that have an effect on this item, but the JSON still
        // carries all 17 shared entries. Dropping a row from the sheet must not drop its entry
        // from the stored text.
        QCOMPARE(RowNames(imageItem), (QStringList{"zOrder", "x", "y", "width", "height"}));
        QCOMPARE(QJsonDocument::fromJson(imageItem.GetProPertyToJsonStr().toUtf8()).object().size(), 17);

        XPrintWidgetEntity text(QStringLiteral("code"), QStringLiteral("Code"), QString(), 1);
        XLineEditItem textItem(&text, nullptr);
        QCOMPARE(RowNames(textItem),
                 (QStringList{"zOrder", "x", "y", "width", "height", "borderColor", "borderWidth", "borderStyle",
                              "font", "fontColor", "fontAlignment", "backgroundColor", "pageNumber"}));
        // Linking the item lets the entity add the item's rows to its own. The entity puts its
        // title row first, so 13 rows become 14 and each moves down one place: the border style,
        // seventh in the list above, is now at index 8 after title, order, position, size, colour
        // and width.
        text.SetPel(&textItem);
        QVector<XEntityProperty> rows;
        text.GetEntityProperty(rows);
        QCOMPARE(rows.first().propertyName, QStringLiteral("entity_property_title"));
        QCOMPARE(rows.size(), 14);
        const XEntityProperty& borderStyle = rows.at(8);
        // A border may be switched off, so its choices start at 0. The line style of a rectangle,
        // checked below, starts at 1, without such an entry.
        QCOMPARE(borderStyle.enumParams.GetKeys(), (QList<QVariant>{0, 1, 2, 3}));
        QCOMPARE(borderStyle.enumParams.GetValues().first().toString(), QStringLiteral("无边框"));

        XPrintWidgetEntity rect(QString(), QString(), QString(), 4);
        XRectItem rectItem(&rect, nullptr);
        QVector<XEntityProperty> rectRows;
        rectItem.GetEntityProperty(rectRows);
        QCOMPARE(rectRows.at(3).propertyName, QStringLiteral("lineStyle"));
        QCOMPARE(rectRows.at(3).enumParams.GetKeys().first().toInt(), 1);
        QCOMPARE(rectRows.last().propertyName, QStringLiteral("height"));
    }

    void styleSheetFollowsTheSettings()
    {
        XPrintWidgetEntity entity(QString(), QString(), QString(), 1);
        XLineEditItem item(&entity, nullptr);
        // The width is set twice with another property in between, to show that the second call
        // changes the existing entry and does not move it behind the colour.
        item.SetProperty(QStringLiteral("borderWidth"), 2.6);
        item.SetProperty(QStringLiteral("fontColor"), QStringLiteral("#ff00ff00"));
        item.SetProperty(QStringLiteral("borderWidth"), 3);
        item.SetProperty(QStringLiteral("borderStyle"), 2);
        // One entry per property, changed in place, new ones appended in the order they came.
        const QString text = item.GetStyleSheetText();
        // Stored colours begin with the alpha value and style sheets end with it: #ff00ff00
        // becomes rgba(0,255,0,255). The black border colour was not set here; it is a default of
        // the text field.
        QCOMPARE(text, QStringLiteral("QLineEdit{border-width:3px;border-color:rgba(0,0,0,255);border-style:dashed;"
                                      "color:rgba(0,255,0,255);}"));
        QCOMPARE(item.GetLineEdit()->styleSheet(), text);

        // A fresh image item has no style entries: its widget keeps its own style sheet.
        XPrintWidgetEntity image(QString(), QString(), QString(), 6);
        XImgItem imageItem(&image, nullptr);
        QVERIFY(imageItem.GetStyleSheetText().isEmpty());
        QVERIFY(imageItem.widget()->styleSheet().isEmpty());
    }

    void nestedKeysChangeOneEntry()
    {
        XPrintWidgetEntity entity(QString(), QString(), QString(), 2);
        entity.SetPropertyText(
            R"({"autoZoom":{"value":false},"columns":{"value":{"line_code":{"title":"Code","width":30,"sort":0}}}})");
        // Auto zoom is off in the stored text because a refit would give this single column the
        // whole width and undo the 44 set below. The entity lists no columns, so the one column
        // comes from the stored text alone.
        XTableItem table(&entity, nullptr);
        QCOMPARE(table.GetTable()->columnCount(), 1);
        QVERIFY(table.SetProperty(QStringLiteral("line_code_width"), 44)); // split at the last "_"
        QVERIFY(table.SetProperty(QStringLiteral("line_code_title"), QStringLiteral("Nr")));
        QCOMPARE(table.GetTable()->columnWidth(0), 44);
        QCOMPARE(table.GetTable()->horizontalHeaderItem(0)->text(), QStringLiteral("Nr"));
        // An unknown column is refused, while a known column with an unknown field counts as
        // handled. The result therefore tells whether the column was found, not whether something
        // changed.
        QVERIFY(!table.SetProperty(QStringLiteral("other_width"), 1));
        QVERIFY(table.SetProperty(QStringLiteral("line_code_colour"), 1)); // accepted, changes nothing
        QCOMPARE(table.GetTable()->columnWidth(0), 44);

        XPrintWidgetEntity chart(QString(), QString(), QString(), 5);
        XPieChartItem pie(&chart, nullptr);
        QVERIFY(!pie.SetProperty(QStringLiteral("pcd_value_3"), 3)); // three samples: no entry 3
        QVERIFY(!pie.SetProperty(QStringLiteral("pcd_value"), 3));
        // The chart is reduced to one entry, so index 0 is now the only valid one; the edit has to
        // follow the current data and not the three samples.
        pie.GetChart()->SetData({{"glass", 1, 0.5, Qt::red}});
        QVERIFY(pie.SetProperty(QStringLiteral("pcd_value_0"), 3));
        QCOMPARE(pie.GetChart()->GetData().first().value, 3.0);

        XPrintWidgetEntity images(QString(), QString(), QString(), 3);
        images.SetPropertyText(R"({"rowCount":{"value":0},"colCount":{"value":-4}})");
        XImageItem imageTable(&images, nullptr);
        // Counts below 1 are raised to 1 and also saved that way. The sort numbers follow from the
        // 17 shared entries, 0 to 16, then "rows" as 17, the row count as 18 and the column count
        // as 19.
        const QString written = imageTable.GetProPertyToJsonStr();
        QVERIFY(written.contains(QStringLiteral("\"rowCount\":{\"sort\":18,\"value\":1}")));
        QVERIFY(written.contains(QStringLiteral("\"colCount\":{\"sort\":19,\"value\":1}")));
    }

    // Very large counts are treated differently from counts below 1: the table shows at most 1000
    // rows or columns, but the stored number is written back unchanged, so opening and saving a
    // template does not alter it.
    void absurdStoredCountsStayButShowBounded()
    {
        XPrintWidgetEntity tableEntity(QString(), QString(), QString(), 2);
        tableEntity.SetPropertyText(R"({"rows":{"value":2000000000},"width":{"value":1e12},"height":{"value":-5}})");
        // The clock covers building both items, the step that would take far too long if cells
        // were made for each stored row or column.
        QElapsedTimer timer;
        timer.start();
        XTableItem table(&tableEntity, nullptr);
        XPrintWidgetEntity imageEntity(QString(), QString(), QString(), 3);
        imageEntity.SetPropertyText(R"({"colCount":{"value":1000000000}})");
        XImageItem images(&imageEntity, nullptr);
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(table.GetTable()->rowCount(), 1000);
        QCOMPARE(images.GetTable()->columnCount(), 1000);
        QVERIFY(table.GetProPertyToJsonStr().contains(QStringLiteral("\"rows\":{\"sort\":18,\"value\":2000000000}")));
        QVERIFY(images.GetProPertyToJsonStr().contains(QStringLiteral("\"colCount\":{\"sort\":19,\"value\":1000000000}")));
        // Qt does not allow widgets larger than QWIDGETSIZE_MAX, so a width of 1e12 ends at that
        // limit.
        QCOMPARE(table.GetTable()->width(), QWIDGETSIZE_MAX);
        QCOMPARE(table.GetTable()->height(), 1); // no negative size; the minimum of the widget
    }

    void hitTestsAndCorners()
    {
        XPrintWidgetEntity entity(QString(), QString(), QString(), 4);
        XRectItem rect(&entity, nullptr);
        // The left edge lies at 10.5 so that whole points can fall on both sides of the tolerance:
        // 9 is 1.5 away and hits, 8 is 2.5 away and misses. The last point is 1 below the bottom
        // edge at 60.
        rect.SetRect(QRectF(10.5, 10, 100, 50));
        QVERIFY(rect.IsSelected(QPoint(9, 30)));   // 1.5 outside the left edge
        QVERIFY(!rect.IsSelected(QPoint(8, 30)));  // 2.5 outside
        QVERIFY(!rect.IsSelected(QPoint(60, 35))); // inside, far from every edge
        QVERIFY(rect.IsSelected(QPoint(60, 61)));

        rect.SetRect(QRectF(10, 10, 100, 50));
        // Corners count 1 top left, 2 top right, 3 bottom left, 4 bottom right, and 0 means none.
        // The rectangle spans 10 to 110 by 10 to 60, so x 13 is 3 from the left edge and still
        // belongs to the corner, while x 15 is 5 away and does not.
        const QList<QPair<QPoint, int>> corners{{{13, 10}, 1}, {{15, 10}, 0}, {{108, 12}, 2},
                                               {{12, 58}, 3},  {{110, 60}, 4}, {{60, 35}, 0}};
        for (const auto& corner : corners)
            QCOMPARE(rect.GetPointInCorner(corner.first), corner.second);
        // Corner 4 moves to (120, 70) and the top left stays at (10, 10), giving 110 by 60. A
        // corner number that does not exist leaves the rectangle as it is.
        rect.SetPointByCorner(QPoint(120, 70), 4);
        QCOMPARE(rect.GetRect(), QRectF(10, 10, 110, 60));
        rect.SetPointByCorner(QPoint(0, 0), 9);
        QCOMPARE(rect.GetRect(), QRectF(10, 10, 110, 60));

        XPrintWidgetEntity lineEntity(QString(), QString(), QString(), 0);
        lineEntity.SetPropertyText(R"({"x":{"value":0},"y":{"value":0},"endX":{"value":30},"endY":{"value":40}})");
        XLineItem line(&lineEntity, nullptr);
        // The line from (0, 0) to (30, 40) is 50 long. A length of 10 scales both parts by 10 /
        // 50, so the end lands on (6, 8) and the direction is kept.
        QVERIFY(line.SetProperty(QStringLiteral("lineLength"), 10));
        QCOMPARE(line.GetLine(), QLineF(0, 0, 6, 8));
    }

    void selectedItemsDrawTheirFrame()
    {
        XPrintWidgetEntity entity(QString(), QString(), QString(), 4);
        entity.SetPropertyText(R"({"x":{"value":10},"y":{"value":10},"width":{"value":50},"height":{"value":30}})");
        // Created with new because the scene takes ownership in addItem and deletes it. The scene
        // is declared after the entity, so the item is gone before the entity it points to.
        auto* rect = new XRectItem(&entity, nullptr);
        QGraphicsScene scene(0, 0, 120, 70);
        scene.addItem(rect);
        // Paints the scene into a fresh white image at each call, so the pictures before and after
        // selection do not mix. The 120 by 70 scene fills 240 by 140 pixels.
        const auto render = [&scene]() {
            QImage image(240, 140, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            scene.render(&painter, QRectF(0, 0, 240, 140), QRectF(0, 0, 120, 70));
            return image;
        };
        // Two pixels per unit: the corner disc of radius 2 covers (22, 22) inside the rectangle.
        QCOMPARE(render().pixelColor(22, 22), QColor(Qt::white));
        rect->SetSelected(true);
        // Pixel (22, 22) is unit (11, 11), about 1.4 from the corner at (10, 10) and so within the
        // disc. Pixel (60, 50) is unit (30, 25), well inside, and must stay white: selecting marks
        // the outline without filling the rectangle.
        QCOMPARE(render().pixelColor(22, 22), QColor(Qt::blue));
        QCOMPARE(render().pixelColor(60, 50), QColor(Qt::white));
    }

    void crosshairPixmap()
    {
        // Converting to one fixed format makes the alpha and colour checks independent of the
        // pixel format the platform uses for pixmaps.
        const QImage image =
            qav::ui::custom::XSelectPixmap(10, 10, 10, 10, 5, Qt::DashLine, Qt::red, 1).toImage().convertToFormat(
                QImage::Format_ARGB32);
        // The size is the sum of the arms, 10 + 10 each way, with the cross at (10, 10). The 5 × 5
        // square around it covers pixels 8 to 12.
        QCOMPARE(image.size(), QSize(20, 20));
        QVERIFY(qAlpha(image.pixel(1, 10)) > 0);  // horizontal line through y 10
        QVERIFY(qAlpha(image.pixel(10, 1)) > 0);  // vertical line through x 10
        QVERIFY(qAlpha(image.pixel(8, 8)) > 0);   // corner of the 5 × 5 square at (8, 8)
        QVERIFY(qAlpha(image.pixel(12, 12)) > 0);
        // Points on the diagonal outside the square touch neither line and must stay fully
        // transparent, so that the picture underneath shows through.
        QCOMPARE(qAlpha(image.pixel(3, 3)), 0);
        QCOMPARE(qAlpha(image.pixel(16, 16)), 0);
        QCOMPARE(QColor(image.pixel(10, 1)).red(), 255);
    }
};

// Runs this class from a shared program and hands back the Qt Test result, 0 when all tests
// passed.
int RunXPrintItemsTests(int argc, char** argv)
{
    TestXPrintItems test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_print_items.moc"
