// Print fields and default layouts of the documents: the fields each document offers per template
// type, the five default layouts (golden JSON plus their specified geometry), the print-time
// answers that had no source before, and money that prints with its cents. Layout items are
// widgets: this runs under a QApplication (Xvfb).
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "x_test_database.h"
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <functional>
#include <memory>

using namespace qav::core;
using namespace qav::entity::jxc;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {

// Field names a document's print list opens with when it takes in the common fields. There are
// six, so the document's own first field sits at index 6, which fieldTitles() relies on. The
// expected lists for "costLine" and "orderLine" do not start with them.
const QStringList BASE{"", "", "", "name", "curdatetime", "createtime"};

// Turns the "kind" column of the data tables into a fresh document owned by the caller. "location"
// has no branch of its own: a name that matches no branch also ends at the warehouse location, so
// a new document needs its branch before its rows are added.
std::unique_ptr<XBaseEntity> Make(const QString& kind)
{
    if (kind == "inquiry")
        return std::make_unique<XProcurementInquiryEntity>();
    if (kind == "cost")
        return std::make_unique<XApplyCostEntity>();
    if (kind == "costLine")
        return std::make_unique<XApplyCostItemEntity>();
    if (kind == "order")
        return std::make_unique<XJxcOrderEntity>();
    if (kind == "orderLine")
        return std::make_unique<XJxcOrderItemEntity>();
    return std::make_unique<XWarehouseLocationEntity>();
}

// Keeps the list order, so comparing the result with an expected list checks the sequence of the
// fields as well as their presence.
QStringList Names(const QList<XPrintWidgetEntity*>& list)
{
    QStringList names;
    for (const XPrintWidgetEntity* item : list)
        names << item->GetEntityPropertyName();
    return names;
}

// Text that does not parse comes back as an empty object, and the error is dropped.
// defaultLayouts() therefore parses the text itself, where it can check the error.
QJsonObject Json(const XPrintWidgetEntity* item)
{
    return QJsonDocument::fromJson(item->GetPropertyText().toUtf8()).object();
}

// The designer item stores a property as an object with a "value" member, so {"x": {"value": 20}}
// gives 20 for "x". A missing key gives an invalid QVariant, which later reads as 0 or false.
QVariant Value(const QJsonObject& json, const char* key) { return json.value(key).toObject().value("value").toVariant(); }

// Position and size as written in the property text, in the units of the paper size. All four
// numbers come from the JSON and not from a live widget.
QRectF Rect(const XPrintWidgetEntity* item)
{
    const QJsonObject json = Json(item);
    return QRectF(Value(json, "x").toDouble(), Value(json, "y").toDouble(), Value(json, "width").toDouble(),
                  Value(json, "height").toDouble());
}

// The items of the layout itself (named "0", "1", ...), after those the base adds.
QList<XPrintWidgetEntity*> Own(const XPrintTemplateEntity& printTemplate)
{
    // The result holds the template's own item pointers, not copies. Items with an empty name are
    // skipped, so index i here is the item named i, not the i-th entry of GetItemList().
    QList<XPrintWidgetEntity*> own;
    for (XPrintWidgetEntity* item : printTemplate.GetItemList()) {
        if (!item->GetName().isEmpty())
            own.append(item);
    }
    return own;
}

// Finds an item by the field it shows and returns the first match in list order. The result is
// null when no item shows that field; layoutGeometry() uses this to prove that the label has no
// "joiTable".
XPrintWidgetEntity* Bound(const XPrintTemplateEntity& printTemplate, const QString& name)
{
    for (XPrintWidgetEntity* item : printTemplate.GetItemList()) {
        if (item->GetEntityPropertyName() == name)
            return item;
    }
    return nullptr;
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus "_data". The field tests
// ask a document for its print list; the layout tests let it fill a template, then read the items
// back through Json(), Value() and Rect(). The money test goes one step further and fills the
// pages with values. The template type decides what a document answers, so most tests fix the type
// before the call.
class TestStockPrint : public QObject
{
    Q_OBJECT

private slots:
    void printFields_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("columns"); // of the table field, if any
        // Text of the log line the call must write. An empty entry means that no line about
        // template types may appear.
        QTest::addColumn<QString>("logged");
        const QStringList inquiryColumns{"order", "material", "materialProperty", "amound", "money"};
        const QStringList costColumns{"order", "abstract", "amound_unit", "money_int64", "subtotal", "remark"};
        // These ten fields of an order line are shared by two layouts. The receipt table puts
        // "order" before them and "strReturnsExchanges" after them, twelve columns in all, while
        // the label puts "enterpriseName" in front.
        const QStringList lineFields{"materialName", "materialCode", "money_int64", "amound",  "unit",
                                     "amoundAndUnit", "subtotal_int64", "remark", "number", "strMaterialParam"};
        const QStringList receiptColumns = QStringList{"order"} + lineFields + QStringList{"strReturnsExchanges"};
        QTest::newRow("inquiry, any type") << "inquiry" << 11 << BASE + QStringList{"submit_time", "table"}
                                           << inquiryColumns << QString();
        QTest::newRow("cost application") << "cost" << 2
                                          << BASE + QStringList{"submit_time", "use_time", "reason_remark",
                                                                "moneyInt64", "purchaseTable"}
                                          << costColumns << QString();
        // For a type it does not serve, the cost application still offers the common fields,
        // without a table and without a log line.
        QTest::newRow("cost application, other type") << "cost" << 11 << BASE << QStringList() << QString();
        // The cost line offers nothing for another type and stays silent, while the order line
        // further down logs the same situation.
        QTest::newRow("cost line, other type") << "costLine" << 3 << QStringList() << QStringList() << QString();
        QTest::newRow("receipt") << "order" << 11
                                 << BASE + QStringList{"enterpriseName", "customerPhoneAbbreviation", "woUsersName",
                                                       "number", "delivery_time", "shipping_info", "submit_time",
                                                       "remark", "advance_money_int64", "money_int64", "qrCodeImg",
                                                       "joiTable"}
                                 << receiptColumns << QString();
        // Asked directly with the receipt type, the order line returns the same list that the
        // receipt shows as the columns of its table. Both rows use receiptColumns, so the two
        // cannot drift apart unnoticed.
        QTest::newRow("receipt columns") << "orderLine" << 11 << receiptColumns << QStringList() << QString();
        QTest::newRow("label") << "orderLine" << 13 << QStringList{"enterpriseName"} + lineFields << QStringList()
                               << QString();
        QTest::newRow("order line, other type") << "orderLine" << 2 << QStringList() << QStringList()
                                                << "未处理的打印模板类型";
        QTest::newRow("restocking") << "location" << 12 << BASE + QStringList{"dsrMaterialList"}
                                    << QStringList{"name"} << QString();
        // The location keeps the common fields here but logs "未配置", a different wording from the
        // order line's "未处理".
        QTest::newRow("location, other type") << "location" << 11 << BASE << QStringList() << "未配置打印模板类型";
    }
    void printFields()
    {
        QFETCH(QString, kind);
        QFETCH(int, type);
        QFETCH(QStringList, names);
        QFETCH(QStringList, columns);
        QFETCH(QString, logged);
        std::unique_ptr<XBaseEntity> entity = Make(kind);
        // Created before the call, so that the lines the call writes are among those it holds.
        qav::test::XStatementCounter log;
        QList<XPrintWidgetEntity*> list;
        entity->GetPrintPropertyList(type, list);
        QCOMPARE(Names(list), names);
        XPrintWidgetEntity* table = nullptr;
        for (XPrintWidgetEntity* item : list) {
            // Type 2 marks the table item. A document without one leaves the pointer null, which
            // is compared as an empty column list.
            if (item->GetType() == 2)
                table = item;
        }
        QCOMPARE(table ? Names(table->GetTableColumnsList()) : QStringList(), columns);
        // "模板类型" is the part both expected messages share, so this catches either of them while
        // unrelated log lines do not fail the row.
        if (logged.isEmpty())
            QVERIFY(log.GetLogLines().filter("模板类型").isEmpty());
        else
            QCOMPARE(log.GetLogLines().filter(logged).size(), 1);
        // The list and the items in it belong to the caller, not to the document that created
        // them.
        qDeleteAll(list);
    }

    void fieldTitles()
    {
        QList<XPrintWidgetEntity*> list;
        XProcurementInquiryEntity inquiry;
        inquiry.GetPrintPropertyList(0, list);
        // Index 6 is the first field after the six common ones, "submit_time". The inquiry was
        // never given a submit time, so the content is a language text instead of a date.
        QCOMPARE(list.at(6)->GetContent(), XLanguage::Tr(1083)); // never submitted
        XWarehouseLocationEntity location;
        location.GetPrintPropertyList(12, list);
        // Taken from the end, so the check does not depend on what the earlier call left in the
        // list.
        QCOMPARE(list.last()->GetEntityPropertyTitle(), XLanguage::Tr(90));
        XApplyCostItemEntity line;
        line.GetPrintPropertyList(2, list);
        // In the column order of costColumns the last four are "amound_unit", "money_int64",
        // "subtotal" and "remark", so the fourth from the end is the quantity with its unit. Its
        // title joins two language texts with a slash.
        QCOMPARE(list.at(list.size() - 4)->GetEntityPropertyTitle(), XLanguage::Tr(73) + "/" + XLanguage::Tr(378));
        qDeleteAll(list);
    }

    void defaultLayouts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("own");
        // "total" counts all items and "own" the named ones. The inquiry has 10 and 8, so two
        // unnamed items come from the base; for the receipt, restocking list and label both counts
        // agree. The type also goes into the golden file name, so it must differ from row to row.
        QTest::newRow("procurement inquiry") << "inquiry" << 0 << 10 << 8;
        QTest::newRow("cost application") << "cost" << 2 << 16 << 14;
        QTest::newRow("order receipt") << "order" << 11 << 13 << 13;
        QTest::newRow("restocking list") << "location" << 12 << 3 << 3;
        QTest::newRow("order-line label") << "orderLine" << 13 << 20 << 20;
    }
    // Names run from "0", every property text is JSON from the designer item, and the whole layout
    // equals its golden file.
    void defaultLayouts()
    {
        QFETCH(QString, kind);
        QFETCH(int, type);
        QFETCH(int, total);
        QFETCH(int, own);
        XPrintTemplateEntity printTemplate;
        // Set before the layout is made, because the items take over the template id, as the loop
        // below checks.
        printTemplate.SetId(QStringLiteral("template-1"));
        printTemplate.SetType(type);
        // The document is a temporary that is gone after this statement, so everything checked
        // below must have been left in the template itself.
        Make(kind)->GetDefPrintPropertyList(&printTemplate, 0);
        QCOMPARE(printTemplate.GetItemList().size(), total);
        const QList<XPrintWidgetEntity*> items = Own(printTemplate);
        QCOMPARE(items.size(), own);
        QJsonArray rows;
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->GetName(), QString::number(i));
            QCOMPARE(items[i]->GetPrintTemplateId(), QStringLiteral("template-1"));
            QJsonParseError error;
            // Parsed here instead of through Json(), because a broken text must fail the test and
            // not pass as an empty object.
            QJsonObject row = QJsonDocument::fromJson(items[i]->GetPropertyText().toUtf8(), &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            // Four values live in the item and not in its property text. They join the row under
            // keys starting with "~", which keeps them apart from the designer's property names,
            // so the golden file covers them too.
            row.insert("~property", items[i]->GetEntityPropertyName());
            row.insert("~title", items[i]->GetEntityPropertyTitle());
            row.insert("~content", items[i]->GetContent());
            row.insert("~type", items[i]->GetType());
            rows.append(row);
        }
        // The type picks the file: the receipt, type 11, is compared with stock_layout_11.json.
        const QString path = QStringLiteral(QAV_GOLDEN_DIR "/stock_layout_%1.json").arg(type);
        QFile golden(path);
        // With this variable set the run writes the golden file and returns before the comparison.
        // Such a run confirms the counts, names and JSON syntax, but not the layout; the written
        // file has to be read before it is kept.
        if (qEnvironmentVariableIsSet("QAV_WRITE_GOLDEN")) {
            QVERIFY(golden.open(QIODevice::WriteOnly));
            golden.write(QJsonDocument(rows).toJson());
            return;
        }
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(path));
        // Parsed arrays are compared, not file text, so indentation and the order of keys inside
        // an object do not matter. The order of the items does.
        QCOMPARE(QJsonDocument::fromJson(golden.readAll()).array(), rows);
    }

    // The geometry the layouts promise, independent of the golden files.
    void layoutGeometry()
    {
        XPrintTemplateEntity inquiry;
        XProcurementInquiryEntity().GetDefPrintPropertyList(&inquiry, 0);
        // This is the first entry of the whole list, so it is one of the items the base puts
        // before the layout's own: the heading.
        QCOMPARE(inquiry.GetItemList().first()->GetContent(), XLanguage::Tr({1338, 931}));
        const QList<XPrintWidgetEntity*> inquiryItems = Own(inquiry);
        const QJsonObject table = Json(inquiryItems.at(6));
        // The numbers fit together: header 23 plus 20 rows of 11 gives the height 243, and 37 +
        // 243 = 280 is where the page number box starts. Changing the row count or row height
        // means moving that box as well.
        QCOMPARE(Rect(inquiryItems.at(6)), QRectF(20, 37, 185, 243));
        QCOMPARE(Value(table, "headerHeight").toInt(), 23);
        QCOMPARE(Value(table, "rows").toInt(), 20);
        QCOMPARE(Value(table, "rowHeight").toInt(), 11);
        QList<int> widths;
        for (const char* column : {"order", "material", "materialProperty", "amound", "money"})
            widths << Value(table, "columns").toMap().value(column).toMap().value("width").toInt();
        // The five widths add up to 185, the width of the table, so widening one column means
        // narrowing another.
        QCOMPARE(widths, (QList<int>{20, 50, 75, 20, 20}));
        QCOMPARE(Rect(inquiryItems.at(7)), QRectF(25, 280, 175, 12));
        QCOMPARE(Value(Json(inquiryItems.at(7)), "pageNumber").toBool(), true);
        // The right edge, 178 + 27 = 205, is also that of the table, 20 + 185.
        QCOMPARE(Rect(inquiryItems.at(5)), QRectF(178, 25, 27, 12));
        // The box after "日期" shows the submit time.
        QCOMPARE(inquiryItems.at(3)->GetEntityPropertyName(), QStringLiteral("submit_time"));
        QCOMPARE(Rect(inquiryItems.at(3)), QRectF(110, 25, 40, 12));

        XPrintTemplateEntity cost;
        cost.SetType(2);
        XApplyCostEntity().GetDefPrintPropertyList(&cost, 0);
        // The table below reaches 20 + 272 = 292, too wide for the 210 side of a new template's
        // paper but within its 297 side, so this layout needs the turned direction.
        QCOMPARE(cost.GetPrintDirection(), 1);
        QCOMPARE(cost.GetPrintTitle(), XLanguage::Tr({1351, 931}));
        const QList<XPrintWidgetEntity*> costItems = Own(cost);
        // The table ends at 43 + 153 = 196, and the two boxes checked below start there. They are
        // 9 high and end at 205, inside the 210 side.
        QCOMPARE(Rect(costItems.at(10)), QRectF(20, 43, 272, 153));
        QCOMPARE(Value(Json(costItems.at(10)), "rows").toInt(), 17);
        QCOMPARE(Rect(costItems.at(13)), QRectF(161, 196, 126, 9));
        QCOMPARE(Rect(costItems.at(11)), QRectF(20, 196, 20, 9));

        XPrintTemplateEntity receipt;
        receipt.SetType(11);
        XJxcOrderEntity().GetDefPrintPropertyList(&receipt, 0);
        // The receipt layout sets its own paper size in the template. A new template starts with
        // 210 x 297, as otherTypesLeaveTheTemplate() shows.
        QCOMPARE(QSizeF(receipt.GetPaperWidth(), receipt.GetPaperHeight()), QSizeF(80, 150));
        QCOMPARE(receipt.GetPaperType(), 0); // custom: the template names no A4 beside 80 x 150 mm
        QCOMPARE(receipt.GetPrintDirection(), 0);
        const QJsonObject joi = Json(Bound(receipt, "joiTable"));
        QCOMPARE(Value(joi, "autoRow").toBool(), true);
        QStringList hidden;
        int shownWidth = 0;
        const QVariantMap columns = Value(joi, "columns").toMap();
        // Hidden columns stay in the column map with their flag set, so they are counted by name
        // and their widths are kept out of the sum.
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            if (it.value().toMap().value("hidden").toBool())
                hidden << it.key();
            else
                shownWidth += it.value().toMap().value("width").toInt();
        }
        // Eight hidden columns and the four widths summed below make twelve, the number of receipt
        // columns that printFields() expects.
        QCOMPARE(hidden.size(), 8);
        // The visible columns take 75 of the 80 mm paper width, which leaves little room to show
        // another one.
        QCOMPARE(shownWidth, 32 + 9 + 14 + 20);

        XPrintTemplateEntity label;
        label.SetType(13);
        XJxcOrderItemEntity().GetDefPrintPropertyList(&label, 0);
        // The label is about a single order line, so the receipt's table of lines has no place in
        // it.
        QVERIFY(!Bound(label, "joiTable"));
        QCOMPARE(Rect(Bound(label, "remark")), QRectF(5, 126, 71, 15));
        // The code ends at 54 + 15 = 69 across, inside the right edge of the remark box at 5 + 71
        // = 76.
        QCOMPARE(Rect(Bound(label, "qrCodeImg")), QRectF(54, 112, 15, 15));
        // The goods of the line in the gap the receipt's table takes, each beside its caption.
        for (const char* field : {"materialName", "materialCode", "amoundAndUnit", "subtotal_int64"})
            QVERIFY2(Bound(label, field) && Rect(Bound(label, field)).top() >= 18
                         && Rect(Bound(label, field)).bottom() <= 109,
                     field);

        XPrintTemplateEntity restocking;
        restocking.SetType(12);
        XWarehouseLocationEntity().GetDefPrintPropertyList(&restocking, 0);
        XPrintWidgetEntity* materials = Bound(restocking, "dsrMaterialList");
        QCOMPARE(materials->GetEntityPropertyTitle(), XLanguage::Tr({104, 931}));
        const QVariantMap only = Value(Json(materials), "columns").toMap();
        // The restocking list shows the name alone, in line with the single column printFields()
        // expects for type 12.
        QCOMPARE(QStringList(only.keys()), QStringList{"name"});
        QCOMPARE(only.value("name").toMap().value("width").toInt(), 70);
    }

    // A template of a type the document does not serve is left as it was, paper included.
    void otherTypesLeaveTheTemplate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        // The types are not unknown ones: each is served by a different document in
        // defaultLayouts_data(). The receipt type belongs to the order and the label type to the
        // order line, so a row proves that a document does not answer for its neighbour.
        QTest::newRow("cost application, receipt") << "cost" << 11;
        QTest::newRow("order, label") << "order" << 13;
        QTest::newRow("order line, receipt") << "orderLine" << 11;
        QTest::newRow("location, cost") << "location" << 2;
    }
    void otherTypesLeaveTheTemplate()
    {
        QFETCH(QString, kind);
        QFETCH(int, type);
        XPrintTemplateEntity printTemplate;
        printTemplate.SetType(type);
        qav::test::XStatementCounter log;
        Make(kind)->GetDefPrintPropertyList(&printTemplate, 0);
        QVERIFY(printTemplate.GetItemList().isEmpty());
        // These are the values of a new template. A layout that set paper or direction before
        // checking the type would fail here even though it added no items.
        QCOMPARE(QSizeF(printTemplate.GetPaperWidth(), printTemplate.GetPaperHeight()), QSizeF(210, 297));
        QCOMPARE(printTemplate.GetPrintDirection(), 0);
        // The location logs "未处理" here as well, while its field list uses "未配置" for a type it does
        // not serve.
        QCOMPARE(log.GetLogLines().filter("未处理的打印模板类型").size(), 1);
    }

    // Printed money keeps its cents: the receipt's amounts go through the shared money text.
    void moneyPrintsAsStored_data()
    {
        // Money is stored as whole hundredths: 98765 is 987.65. The rows cover a negative amount
        // below one unit, where the sign must survive (-5 gives -0.05), and the dropping of
        // trailing zeros (750 gives 7.5, 0 gives 0).
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<QString>("text");
        QTest::newRow("987.65") << qint64(98765) << "987.65";
        QTest::newRow("76543.21") << qint64(7654321) << "76543.21";
        QTest::newRow("-0.05") << qint64(-5) << "-0.05";
        QTest::newRow("0") << qint64(0) << "0";
        QTest::newRow("7.5") << qint64(750) << "7.5";
    }
    void moneyPrintsAsStored()
    {
        QFETCH(qint64, hundredths);
        QFETCH(QString, text);
        XPrintTemplateEntity receipt;
        receipt.SetType(11);
        XJxcOrderEntity order;
        order.GetDefPrintPropertyList(&receipt, 0);
        // The amount is set after the layout was made, so the printed text can come only from the
        // later filling of the pages, not from the layout.
        order.SetAdvanceMoneyInt64(hundredths);
        receipt.SetBaseEntity(&order);
        XInfo info;
        // Builds the pages from the layout and the bound document, so the type, the layout and the
        // document must be in place before it.
        receipt.InitData(info);
        QVERIFY(!receipt.GetPrintPageList().isEmpty());
        // The value is looked up on the first page, not in the template: a page is itself a
        // template with its own items.
        XPrintWidgetEntity* received = Bound(*receipt.GetPrintPageList().first(), "advance_money_int64");
        QCOMPARE(received->GetPrintContent().toString(), text);
    }

    // The cost application's fields that had no source answer now.
    void costFieldsAnswer()
    {
        XApplyCostEntity application(QStringLiteral("E"), QStringLiteral("U"));
        application.SetReason(QStringLiteral("采购")).SetRemark(QStringLiteral("加急"));
        XInfo reason;
        application.GetProperty("reason_remark", reason);
        // "reason_remark" is one field made of two, reason first, joined with a slash.
        QCOMPARE(reason.GetParam("value").toString(), QStringLiteral("采购/加急"));
        XApplyCostItemEntity line(QStringLiteral("E"), application.GetId());
        // The price is in hundredths: 2575 is 25.75, and three of them give the subtotal 77.25
        // expected below.
        line.SetAmound(3).SetMoneyInt64(2575);
        XInfo subtotal;
        line.GetProperty("subtotal", subtotal);
        // The flag says that the document answered the name at all. Without it, an unanswered name
        // and an empty value would look alike.
        QVERIFY(subtotal.GetIsFunResult());
        QCOMPARE(subtotal.GetParam("value").toString(), QStringLiteral("77.25"));
        XInfo amount;
        line.GetProperty("amound_unit", amount);
        // No unit was set on this line, so the quantity stands alone without a separator.
        QCOMPARE(amount.GetParam("value").toString(), QStringLiteral("3"));
    }
};

// With Qt Widgets in the build this macro creates a QApplication, which the widget-based layout
// items need before the first test runs.
QTEST_MAIN(TestStockPrint)
#include "tst_stock_print.moc"
