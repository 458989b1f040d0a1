// Filling a print template with an entity's values: texts, money, tables with continuation pages,
// image tables, pie charts and images.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/ui/widget/x_pie_chart.h"
#include <QImage>
#include <QJsonDocument>
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;
using qav::ui::custom::XPieChart;

namespace qav::test {
// A printed record: a list of rows named "1" to "n", a money amount, slices of a pie, and
// whatever plain value a test gives it.
class XTestPrintedEntity : public XBaseEntity
{
    Q_OBJECT
public:
    // Row names start at 1, so a name read back from a page is also the row's position in the
    // list. With a rowCount of 0 the list stays empty, which is what the text, chart and image
    // tests use.
    explicit XTestPrintedEntity(int rowCount) : XBaseEntity(QStringLiteral("printed"))
    {
        for (int i = 1; i <= rowCount; ++i)
            rows.append(new XBaseEntity(QString::number(i)));
    }
    // The rows are deleted here and nowhere else. Wrapping the list in a QVariant copies the
    // pointers, not the entities, so the record has to live as long as pages that point at its
    // rows are read.
    ~XTestPrintedEntity() override { qDeleteAll(rows); }

    // The map is asked before the base class, so a test can give a value to any property name.
    // Names that are not in the map, such as createtime or no_such_property, get whatever the base
    // class answers.
    void GetProperty(const QString& name, XInfo& info) override
    {
        // Presence decides, not validity: a name stored with an invalid QVariant would still be
        // answered as found.
        if (!values.contains(name)) {
            XBaseEntity::GetProperty(name, info);
            return;
        }
        // The answer goes back through info in two parts, the success flag and a parameter under
        // the key "value". A reader that checks the flag first needs both.
        info.SetIsFunResult(true);
        info.AppendParam(QStringLiteral("value"), values.value(name));
    }

    QList<XBaseEntity*> rows; // owned
    // Keyed by property name. The rows above are not printable by themselves: a test has to insert
    // them here under "rows" before a table item can find them.
    QMap<QString, QVariant> values;
};
} // namespace qav::test

using qav::test::XTestPrintedEntity;

namespace {

// Wraps each setting as an object with its value and a sort number, so {"rows": 5} becomes
// {"rows":{"sort":0,"value":5}}. An empty map gives "{}".
QString Json(const QVariantMap& values)
{
    QJsonObject json;
    // QVariantMap iterates in key order, so sort is the alphabetical rank and not the order
    // written in the test: for rows and pagingPtId, pagingPtId gets 0 and rows gets 1.
    int sort = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        json.insert(it.key(), QJsonObject{{"value", QJsonValue::fromVariant(it.value())}, {"sort", sort++}});
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// The template receives the raw pointer through AppendItem and no caller deletes the item
// afterwards. The text "static" is what an item with an empty property is expected to print.
XPrintWidgetEntity* AddItem(XPrintTemplateEntity& printTemplate, int type, const QString& property,
                            const QVariantMap& json = {})
{
    auto* item = new XPrintWidgetEntity(property, QString(), QStringLiteral("static"), type);
    item->SetPropertyText(Json(json));
    printTemplate.AppendItem(item);
    return item;
}

// Names of the entities placed on each table item of each page, "1-10|11-20".
QString Placed(const XPrintTemplateEntity& printTemplate)
{
    // A bar separates pages and a space separates tables of one page: "1-5 6-10" is one page with
    // two tables, "1-6|7-8" is two pages with one table each. Only the first and last names are
    // shown, so a gap in the middle of a table would not appear in the text.
    QStringList pages;
    for (XPrintTemplateEntity* page : printTemplate.GetPrintPageList()) {
        QStringList tables;
        for (XPrintWidgetEntity* item : page->GetItemList()) {
            QList<XBaseEntity*>& rows = item->GetTableItemList();
            // Only types 2 and 3 take rows; other items add nothing to the text. The dash marks a
            // table that is there but empty, and the check also keeps first() and last() from
            // being called on an empty list, which QList does not allow.
            if (item->GetType() == 2 || item->GetType() == 3)
                tables.append(rows.isEmpty() ? QStringLiteral("-")
                                             : rows.first()->GetName() + QLatin1Char('-') + rows.last()->GetName());
        }
        pages.append(tables.join(QLatin1Char(' ')));
    }
    return pages.join(QLatin1Char('|'));
}

// Builds the parameters of one fill. Info carries only a pointer to the enterprise, which
// therefore has to outlive the fill.
XInfo FillInfo(XEnterpriseEntity* enterprise, bool preview = false)
{
    XInfo info;
    // Without an enterprise the parameter is absent rather than present with a null pointer. The
    // pointer is stored under the type QObject*, so a reader has to ask the variant for that type
    // and cast from there.
    if (enterprise)
        info.AppendParam(QStringLiteral("enterprise"), QVariant::fromValue<QObject*>(enterprise));
    info.AppendParam(QStringLiteral("isPreview"), preview);
    return info;
}

} // namespace

// The usual path is the same throughout: items are added to a template, SetBaseEntity binds the
// record, InitData builds the pages, and the checks read the items of those pages. Qt Test runs a
// slot once for each row of the function that has the same name with _data at its end.
class TestXPrintTemplateFill : public QObject
{
    Q_OBJECT

private slots:
    // The language is a static shared by the whole process, and Qt Test calls init before each
    // data row. Expected texts such as 未配置 are written for language 0 and would not be stable if
    // another test left a different value.
    void init() { XLanguage::LANGUAGE_TYPE = 0; }

    void tablesContinueOnPagingTemplates_data()
    {
        QTest::addColumn<bool>("withEnterprise");
        QTest::addColumn<QString>("placed");
        // 25 rows at 10 to a page give 10, 10 and 5, so three pages.
        QTest::newRow("enterprise") << true << QStringLiteral("1-10|11-20|21-25");
        // The second template can only be reached through the enterprise's list. Without it the
        // fill ends after the first ten rows and the other 15 are not placed.
        QTest::newRow("no enterprise") << false << QStringLiteral("1-10");
    }
    void tablesContinueOnPagingTemplates()
    {
        QFETCH(bool, withEnterprise);
        QFETCH(QString, placed);
        XTestPrintedEntity printed(25);
        // The key has to equal the property name given to the table item below, since the fill
        // asks the record for that name.
        printed.values.insert("rows", QVariant::fromValue(printed.rows));
        XEnterpriseEntity enterprise;
        auto* paging = new XPrintTemplateEntity(enterprise.GetId(), QStringLiteral("P"));
        // The word rows has two meanings here: the property that holds the list, and the setting
        // that limits a page to 10 of them. This table names its own template as the continuation,
        // so pages 2 and 3 both come from it.
        AddItem(*paging, 2, "rows", {{"rows", 10}, {"pagingPtId", paging->GetId()}});
        enterprise.GetPrintTemplateList().append(paging);
        // This template is not in the enterprise's list; only the one it continues on is. The
        // first page therefore comes from the template being filled, and the following ones from
        // the lookup.
        XPrintTemplateEntity first(enterprise.GetId(), QStringLiteral("T"));
        AddItem(first, 2, "rows", {{"rows", 10}, {"pagingPtId", paging->GetId()}});
        first.SetBaseEntity(&printed);

        // The same info serves both fills below, so the first one must not leave anything in it
        // that changes the second.
        XInfo info = FillInfo(withEnterprise ? &enterprise : nullptr);
        first.InitData(info);
        QCOMPARE(Placed(first), placed);
        // There is one bar fewer than there are pages: two bars in "1-10|11-20|21-25" mean three
        // pages.
        QCOMPARE(first.GetTotalPages(), placed.count('|') + 1);
        if (withEnterprise) {
            // A page carries the id of the template it was made from. Pages 2 and 3 share one id,
            // so an id cannot be used to tell pages apart.
            QCOMPARE(first.GetPrintPageList().at(0)->GetId(), first.GetId());
            QCOMPARE(first.GetPrintPageList().at(2)->GetId(), paging->GetId());
        }
        // The template's own items are not filled; only the pages are.
        QVERIFY(first.GetItemList().first()->GetTableItemList().isEmpty());
        // A second fill replaces the pages instead of adding to them.
        first.InitData(info);
        // Pages added to the old ones would give "1-10|11-20|21-25|1-10|11-20|21-25" here.
        QCOMPARE(Placed(first), placed);
    }

    // A layout whose table continues with itself needs not be one of the enterprise's stored
    // templates: the default layout printed for a document without a template of its kind is
    // such a layout, and it printed the rows of its first page only.
    void tableContinuesWithItsOwnUnstoredLayout_data()
    {
        // Both rows expect the same pages. The layout is never appended to the enterprise's list,
        // so passing the enterprise must make no difference.
        QTest::addColumn<bool>("withEnterprise");
        QTest::newRow("enterprise") << true;
        QTest::newRow("no enterprise") << false;
    }
    void tableContinuesWithItsOwnUnstoredLayout()
    {
        QFETCH(bool, withEnterprise);
        XTestPrintedEntity printed(25);
        printed.values.insert("rows", QVariant::fromValue(printed.rows));
        XEnterpriseEntity enterprise;
        XPrintTemplateEntity layout(enterprise.GetId(), QStringLiteral("默认"));
        // The id exists as soon as the layout is constructed, so the table can refer to its own
        // template before anything is stored.
        AddItem(layout, 2, "rows", {{"rows", 10}, {"pagingPtId", layout.GetId()}});
        // A text item beside the table. It has to be repeated on the continuation pages, which the
        // size of 2 checked for each page shows.
        AddItem(layout, 1, QString());
        layout.SetBaseEntity(&printed);
        XInfo info = FillInfo(withEnterprise ? &enterprise : nullptr);
        layout.InitData(info);
        QCOMPARE(Placed(layout), QStringLiteral("1-10|11-20|21-25"));
        for (XPrintTemplateEntity* page : layout.GetPrintPageList()) {
            // All three pages come from the one layout, so they all carry its id.
            QCOMPARE(page->GetId(), layout.GetId());
            QCOMPARE(page->GetItemList().size(), 2);
        }
    }

    void tablesAndImageTablesShareOrEndTheirList_data()
    {
        // The list is flat, two entries to an item: {2, rows5, 2, rows5} describes two tables.
        QTest::addColumn<QVariantList>("items"); // per item: type, then its JSON
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QString>("placed");
        const QVariantMap rows5{{"rows", 5}};
        // Both tables name the same property and draw from one list: the first takes 1 to 5 and
        // the second goes on with 6 to 10. Rows 11 and 12 stay unplaced because neither table
        // names a continuation.
        QTest::newRow("two tables of 5") << QVariantList{2, rows5, 2, rows5} << 12 << "1-5 6-10";
        QTest::newRow("auto rows take all, no continuation")
            << QVariantList{2, QVariantMap{{"rows", 5}, {"autoRow", true}, {"pagingPtId", "self"}}} << 12 << "1-12";
        // 2 x 3 makes six places, so eight entities need a second page for 7 and 8. No pagingPtId
        // is given: an image table continues without one, unlike a plain table.
        QTest::newRow("image table 2 x 3 over 8")
            << QVariantList{3, QVariantMap{{"rowCount", 2}, {"colCount", 3}}} << 8 << "1-6|7-8";
        // Tables that cannot place anything end the fill instead of adding pages for ever.
        QTest::newRow("rows 0 with a continuation") << QVariantList{2, QVariantMap{{"rows", 0}, {"pagingPtId", "self"}}}
                                                    << 4 << "-";
        QTest::newRow("image rowCount 0") << QVariantList{3, QVariantMap{{"rowCount", 0}, {"colCount", 3}}} << 4 << "-";
        QTest::newRow("image colCount 0") << QVariantList{3, QVariantMap{{"rowCount", 2}, {"colCount", 0}}} << 4 << "-";
        // The autoRow setting alone places nothing. It took all 12 rows in the case above because
        // a rows key was there as well.
        QTest::newRow("table without rows key") << QVariantList{2, QVariantMap{{"autoRow", true}}} << 4 << "-";
        // Counts from a template made elsewhere: bounded by the designer's cap, negative as none, and
        // a product that would wrap a 32-bit count to 0 places the entities all the same.
        QTest::newRow("rows beyond the cap") << QVariantList{2, QVariantMap{{"rows", 3e9}}} << 1200 << "1-1000";
        QTest::newRow("rows negative") << QVariantList{2, QVariantMap{{"rows", -5}, {"pagingPtId", "self"}}} << 4 << "-";
        // 65536 x 65536 is 4294967296, which is 2 to the power of 32, so its low 32 bits are all
        // 0. Multiplied in 32 bits, the table would seem to have no places.
        QTest::newRow("image counts whose product wraps")
            << QVariantList{3, QVariantMap{{"rowCount", 65536}, {"colCount", 65536}}} << 4 << "1-4";
        // -2 x -3 is 6, so a check on the product alone would accept the table and place all four
        // entities. Each count has to be looked at by itself.
        QTest::newRow("image count negative") << QVariantList{3, QVariantMap{{"rowCount", -2}, {"colCount", -3}}} << 4
                                              << "-";
    }
    void tablesAndImageTablesShareOrEndTheirList()
    {
        QFETCH(QVariantList, items);
        QFETCH(int, rowCount);
        QFETCH(QString, placed);
        XTestPrintedEntity printed(rowCount);
        printed.values.insert("rows", QVariant::fromValue(printed.rows));
        XEnterpriseEntity enterprise;
        auto* printTemplate = new XPrintTemplateEntity(enterprise.GetId(), QStringLiteral("T"));
        // Being in the enterprise's list makes this a stored template, so the id that replaces
        // "self" can also be found through the enterprise.
        enterprise.GetPrintTemplateList().append(printTemplate);
        // Each step takes a type and its settings, so the list must have an even length; an odd
        // one would make at(i + 1) read past the end.
        for (int i = 0; i < items.size(); i += 2) {
            // toMap gives a copy, so changing it leaves the row's data as it was. The word "self"
            // is needed because the template, and with it the id, does not exist yet when the data
            // function runs.
            QVariantMap json = items.at(i + 1).toMap();
            if (json.value("pagingPtId") == "self")
                json.insert("pagingPtId", printTemplate->GetId());
            AddItem(*printTemplate, items.at(i).toInt(), "rows", json);
        }
        printTemplate->SetBaseEntity(&printed);
        XInfo info = FillInfo(&enterprise);
        printTemplate->InitData(info);
        QCOMPARE(Placed(*printTemplate), placed);
    }

    void textItemsPrintTheirValue_data()
    {
        // An invalid value means that nothing is put into the record, and an invalid jxcDecimal
        // means that the parameter is left out of info, so the default unit applies.
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("jxcDecimal");
        QTest::addColumn<QString>("printed");
        QTest::newRow("static") << QString() << QVariant() << QVariant() << "static";
        // Times print to the minute: the 33 seconds are cut off, not rounded.
        QTest::newRow("createtime") << "createtime" << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 33)))
                                    << QVariant() << "2024-03-05 14:07";
        QTest::newRow("other time") << "submit_time" << QVariant(QDateTime(QDate(2026, 12, 19), QTime(15, 34, 24)))
                                    << QVariant() << "2026-12-19 15:34";
        // NULL_DATETIME marks a time that was never set and has to print as empty text, not as a
        // date.
        QTest::newRow("time never set") << "submit_time" << QVariant(qav::core::NULL_DATETIME) << QVariant() << "";
        QTest::newRow("creation time never set") << "createtime" << QVariant(qav::core::NULL_DATETIME) << QVariant()
                                                 << "";
        // The stored number counts units, and without jxcDecimal one unit is 0.01: 2468 x 0.01 =
        // 24.68.
        QTest::newRow("money default unit") << "amount_int64" << QVariant(qint64(2468)) << QVariant() << "24.68";
        // 250000000 x 0.01 is a whole number and prints without decimals. QString::number with its
        // default six digits would turn it into 2.5e+06.
        QTest::newRow("money in the millions") << "amount_int64" << QVariant(qint64(250000000)) << QVariant(0.01)
                                               << "2500000";
        // Nine significant digits have to survive: 123456789 x 0.01 = 1234567.89.
        QTest::newRow("money with cents") << "amount_int64" << QVariant(qint64(123456789)) << QVariant(0.01)
                                          << "1234567.89";
        // 12345 x 0.1 = 1234.5, with one decimal and no zero added to make it two.
        QTest::newRow("money in tenths") << "paid_int64" << QVariant(qint64(12345)) << QVariant(0.1) << "1234.5";
        // 2147483653 is 5 more than 2 to the power of 31. Passing through a signed 32-bit integer
        // would make it negative.
        QTest::newRow("money beyond 32 bits") << "amount_int64" << QVariant(qint64(2147483653)) << QVariant(0.01)
                                              << "21474836.53";
        // Both the sign and the leading zeros have to be there: -5 x 0.01 = -0.05.
        QTest::newRow("money negative") << "amount_int64" << QVariant(qint64(-5)) << QVariant() << "-0.05";
        QTest::newRow("plain value") << "remark" << QVariant(QStringLiteral("as stored")) << QVariant() << "as stored";
        // A sum of doubles (three pieces of 2.7 m²) prints as a table cell does, without the
        // binary remainder.
        QTest::newRow("double sum") << "pdArea" << QVariant(3 * 2.7) << QVariant() << "8.1";
        // A double is rounded to two decimals, so 2.706 gives 2.71; trailing zeros are dropped, as
        // 8.1 above and 6 below show.
        QTest::newRow("double rounded") << "unit_area" << QVariant(2.706) << QVariant() << "2.71";
        QTest::newRow("double whole") << "unit_area" << QVariant(6.0) << QVariant() << "6";
        // The unit applies to money only. This plain integer prints as 3, not as 0.03.
        QTest::newRow("integer") << "amound" << QVariant(3) << QVariant() << "3";
        // The name is neither in the map nor a property that can be read, so the item prints the
        // text for an unconfigured one instead of staying empty.
        QTest::newRow("unreadable") << "no_such_property" << QVariant() << QVariant() << "未配置";
        QTest::newRow("enterprise name without enterprise") << "enterpriseName" << QVariant() << QVariant() << "未配置";
    }
    void textItemsPrintTheirValue()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QVariant, jxcDecimal);
        QFETCH(QString, printed);
        XTestPrintedEntity entity(0);
        // The creation time goes through the entity's own setter, so the base class answers for
        // it. Other values go into the map.
        if (property == QLatin1String("createtime"))
            entity.SetCreatetime(value.toDateTime());
        else if (value.isValid())
            entity.values.insert(property, value);
        XPrintTemplateEntity printTemplate;
        AddItem(printTemplate, 1, property);
        printTemplate.SetBaseEntity(&entity);
        XInfo info = FillInfo(nullptr);
        // Adding an invalid variant would not be the same as leaving the parameter out, which is
        // the case the default unit rows are about.
        if (jxcDecimal.isValid())
            info.AppendParam(QStringLiteral("jxcDecimal"), jxcDecimal);
        printTemplate.InitData(info);
        QCOMPARE(printTemplate.GetTotalPages(), 1);
        // The printed text is read from the item on the page, since the template's own item is
        // only the pattern for it.
        QCOMPARE(printTemplate.GetPrintPageList().first()->GetItemList().first()->GetPrintContent().toString(), printed);
    }

    void enterpriseNameComesFromTheEnterprise()
    {
        // The record has no enterpriseName value, so the expected text can only come from the
        // enterprise passed in info.
        XTestPrintedEntity entity(0);
        XEnterpriseEntity enterprise(XBaseEntity::GetNewId(), QStringLiteral("North Works"));
        XPrintTemplateEntity printTemplate;
        AddItem(printTemplate, 1, "enterpriseName");
        printTemplate.SetBaseEntity(&entity);
        XInfo info = FillInfo(&enterprise);
        printTemplate.InitData(info);
        QCOMPARE(printTemplate.GetPrintPageList().first()->GetItemList().first()->GetPrintContent().toString(),
                 QStringLiteral("North Works"));
    }

    void pieChartsGetTheirSlicesAsJson()
    {
        XTestPrintedEntity entity(0);
        // The order glass, frame, fittings is deliberately not alphabetical, so the checks can
        // tell the order of the list from the order of the JSON keys. The second colour is half
        // transparent to show that alpha is kept.
        QList<XPieChart::XPieChartData> slices{{"glass", 30.5, 0.5, QColor(255, 0, 0)},
                                               {"frame", 20, 0.25, QColor(0, 255, 0, 128)},
                                               {"fittings", 10, 0.25, QColor(0, 0, 255)}};
        entity.values.insert("shares", QVariant::fromValue(slices));
        XPrintTemplateEntity printTemplate;
        // The x setting has to survive the fill: slices are added beside the existing settings and
        // do not replace them.
        AddItem(printTemplate, 5, "shares", {{"x", 4}});
        AddItem(printTemplate, 5, "remark"); // not a slice list: left as it is
        entity.values.insert("remark", QStringLiteral("text"));
        printTemplate.SetBaseEntity(&entity);
        XInfo info = FillInfo(nullptr);
        printTemplate.InitData(info);

        XPrintWidgetEntity* chart = printTemplate.GetPrintPageList().first()->GetItemList().at(0);
        // The slices are stored in the same value and sort form as any other setting, only that
        // the value is itself an object keyed by slice name.
        const QJsonObject pie = chart->GetJsonObject().value("pieChartData").toObject();
        QCOMPARE(pie.value("sort").toInt(), 0);
        const QJsonObject entries = pie.value("value").toObject();
        // QJsonObject returns its keys sorted by name, so the order of the list is lost in them.
        // The sort number of each entry keeps it: glass 0, frame 1, fittings 2.
        QCOMPARE(entries.keys(), (QStringList{"fittings", "frame", "glass"}));
        QCOMPARE(entries.value("glass").toObject().value("sort").toInt(), 0);
        QCOMPARE(entries.value("frame").toObject().value("sort").toInt(), 1);
        QCOMPARE(entries.value("fittings").toObject().value("sort").toInt(), 2);
        // The text has the form #AARRGGBB: alpha 128 is 80 in hexadecimal, followed by 00ff00 for
        // green. The shorter #RRGGBB form would lose the transparency.
        QCOMPARE(entries.value("frame").toObject().value("color").toString(), QStringLiteral("#8000ff00"));
        QCOMPARE(entries.value("glass").toObject().value("value").toDouble(), 30.5);
        QCOMPARE(chart->GetJsonObject().value("x").toObject().value("value").toInt(), 4);
        // The JSON object and the property text are two views of the same settings, and both have
        // to show the slices after a fill.
        QVERIFY(chart->GetPropertyText().contains("pieChartData"));
        QVERIFY(!printTemplate.GetPrintPageList().first()->GetItemList().at(1)->GetPropertyText().contains("pieChartData"));
        // The slices go to the page's copy of the item, so the template keeps its own settings
        // unchanged.
        QVERIFY(!printTemplate.GetItemList().first()->GetPropertyText().contains("pieChartData"));
    }

    void imagesPrintTheirPictureOrThePlaceholder()
    {
        XTestPrintedEntity entity(0);
        // At 4 x 3 the picture cannot be mistaken for the 20 x 20 placeholder.
        QImage photo(4, 3, QImage::Format_RGB32);
        // A QImage made from a size has uninitialised pixels, so it is filled before it is
        // compared by content.
        photo.fill(Qt::red);
        entity.values.insert("photoImg", photo);
        XPrintTemplateEntity printTemplate;
        AddItem(printTemplate, 6, "photoImg");
        AddItem(printTemplate, 6, QString());
        printTemplate.SetBaseEntity(&entity);
        XInfo info = FillInfo(nullptr);
        printTemplate.InitData(info);
        const QList<XPrintWidgetEntity*>& items = printTemplate.GetPrintPageList().first()->GetItemList();
        QCOMPARE(items.at(0)->GetPrintContent().value<QImage>(), photo);
        const QImage placeholder = items.at(1)->GetPrintContent().value<QImage>();
        // An image item with an empty property still gets a picture. Only the size of the
        // placeholder is fixed here, not how it looks.
        QCOMPARE(placeholder.size(), QSize(20, 20));
    }

    void pagesNeedABoundEntityAndPreviewStaysUnfilled()
    {
        XTestPrintedEntity entity(3);
        entity.values.insert("rows", QVariant::fromValue(entity.rows));
        XPrintTemplateEntity printTemplate;
        AddItem(printTemplate, 2, "rows", {{"rows", 2}});
        XInfo info = FillInfo(nullptr);
        printTemplate.InitData(info);
        // With no record bound there are no pages at all, which is different from one empty page.
        QCOMPARE(printTemplate.GetTotalPages(), 0);

        printTemplate.SetBaseEntity(&entity);
        XInfo preview = FillInfo(nullptr, true);
        printTemplate.InitData(preview);
        // A preview does produce a page, so the layout can be shown, but the record's three rows
        // are not placed on it even though the entity is bound.
        QCOMPARE(printTemplate.GetTotalPages(), 1);
        QVERIFY(printTemplate.GetPrintPageList().first()->GetItemList().first()->GetTableItemList().isEmpty());
    }
};

// Returns the result of qExec, the number of failed tests, so 0 means that all passed. The
// arguments are the usual Qt Test ones, such as the name of a single slot.
int RunXPrintTemplateFillTests(int argc, char** argv)
{
    TestXPrintTemplateFill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_print_template_fill.moc"
