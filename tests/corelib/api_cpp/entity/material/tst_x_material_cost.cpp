// Cost-analysis quantities and rows, named values and print keys of materials.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "x_test_database.h"
#include <QtTest>

using namespace qav::entity::material;
using qav::core::XInfo;
using qav::entity::produce::XProjectMaterialEntity;

namespace {

// A material of the given kind with its project material (null `price` means none).
XMaterialEntity* NewMaterial(const XMaterialTypeEntity& type, int left, int right, double length, double area,
                             const double* price, bool optimize = true, double loss = 0.0)
{
    // The material carries the type's id, which is how the cost table finds the type again in the
    // list it is given. The caller owns the result.
    auto* material = new XMaterialEntity(QStringLiteral("e"), type.GetId());
    material->SetLeftAmound(left);
    material->SetRightAmound(right);
    material->SetLength(length);
    material->SetSlabArea(area);
    // The price is a pointer so that "no project material" differs from "price 0". It is read
    // during this call and not kept; `optimize` and `loss` have no effect without it.
    if (price) {
        auto* pm = new XProjectMaterialEntity();
        pm->SetUnitPrice(*price).SetIsOptimizeLine(optimize).SetLoss(loss);
        // The material takes over the project material, so the tests delete the material alone.
        material->SetProjectMaterialEntity(pm);
    }
    return material;
}

QVariant Value(XMaterialEntity& material, const QString& name, qav::entity::customer::XEnterpriseEntity* enterprise)
{
    // Asks for a property by name as a print template would. Names that need the material's type
    // find it through the enterprise passed in the message. An invalid QVariant means the name was
    // not answered, which the tests keep apart from an answer of 0.
    XInfo info;
    if (enterprise)
        info.AppendParam(QStringLiteral("enterprise"), QVariant::fromValue(static_cast<QObject*>(enterprise)));
    material.GetProperty(name, info);
    return info.GetIsFunResult() ? info.GetParamsMap().value(QStringLiteral("value")) : QVariant();
}

// Two ways to the same numbers are checked: the rows of the cost table, which get types, brands
// and unit count as arguments, and the named values, which take the types from the enterprise in
// the message and the count from the material. Both must arrive at the same quantity per unit,
// then price, then price with loss. The print keys say which of the named values a template type
// offers.
class TestXMaterialCost : public QObject
{
    Q_OBJECT

private slots:
    void quantities_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("withProjectMaterial");
        QTest::addColumn<bool>("optimize");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("unit");
        // Four pieces of 1500 mm are 6000 mm, exactly one bar of the default 6000 mm optimising
        // length. Without a project material a bar-type material is still counted in bars.
        QTest::newRow("bars without project material") << 0 << false << true << 1.0 << "元/根";
        QTest::newRow("bars by project material") << 0 << true << true << 1.0 << "元/根";
        // With optimising switched off the same pieces are counted by length: 4 x 1.5 m = 6 m.
        QTest::newRow("metres") << 0 << true << false << 6.0 << "元/米";
        // The slab area is given in mm²: four sheets of 1,500,000 mm² make 6 m².
        QTest::newRow("square metres") << 1 << false << true << 6.0 << "元/㎡";
        // Counted goods and liquids ignore length and area and use left plus right, 2 + 2 = 4.
        QTest::newRow("pieces") << 2 << false << true << 4.0 << "元/个";
        QTest::newRow("liquid") << 3 << false << true << 4.0 << "元/毫升";
        // A kind that is not handled gives quantity 0, and the unit column then carries the
        // message text instead of a unit. The table still has its row.
        QTest::newRow("unknown kind") << 9 << false << true << 0.0 << "未查询物品类型信息";
    }
    // Two left and two right pieces of 1500 mm, or sheets of 1.5 m².
    void quantities()
    {
        QFETCH(int, kind);
        QFETCH(bool, withProjectMaterial);
        QFETCH(bool, optimize);
        QFETCH(double, quantity);
        QFETCH(QString, unit);
        XMaterialTypeEntity type;
        type.SetType(kind);
        const double price = 10;
        // A null price leaves the material without a project material, so `optimize` matters only
        // in the rows that have one.
        std::unique_ptr<XMaterialEntity> material(
            NewMaterial(type, 2, 2, 1500, 1500000, withProjectMaterial ? &price : nullptr, optimize));
        QCOMPARE(material->GetUcaQuantity(&type), quantity);
        QList<qav::core::XUnitCostAnalysisMaterialTableRow> rows;
        // With a unit count of 1 the amount per unit equals the whole quantity, so both checks can
        // use the same expected number.
        XMaterialEntity::GetUnitCostAnalysisTableList({}, {&type}, {material.get()}, rows, 1);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().amount, quantity);
        QCOMPARE(rows.first().unit, unit);
    }

    void rows()
    {
        XMaterialTypeEntity sheet;
        sheet.SetType(1);
        XMaterialBrandEntity brand(QStringLiteral("e"), QStringLiteral("Bx"));
        const double price = 10;
        // Two sheets of 1.5 m² are 3 m². Spread over the 2 units passed below, that is 1.5 per
        // unit, at price 10 it is 15, and with 10 % loss 16.5.
        std::unique_ptr<XMaterialEntity> glass(NewMaterial(sheet, 1, 1, 0, 1500000, &price, true, 0.1));
        glass->SetName(QStringLiteral("G"));
        glass->SetBrandId(brand.GetId());
        glass->AppendPosition(QStringLiteral("L"), 1);
        // This one has no brand and no project material. It must still get its row, with an empty
        // group name and zero money, and must not be dropped.
        std::unique_ptr<XMaterialEntity> loose(NewMaterial(sheet, 1, 0, 0, 1000000, nullptr));
        QList<qav::core::XUnitCostAnalysisMaterialTableRow> rows;
        XMaterialEntity::GetUnitCostAnalysisTableList({&brand}, {&sheet}, {glass.get(), loose.get()}, rows, 2);
        QCOMPARE(rows.size(), 2);
        // The rows keep the order of the materials passed in, so the first one is the glass.
        const auto& row = rows.first();
        QCOMPARE(row.materialId, glass->GetId());
        QCOMPARE(row.groupName, QStringLiteral("Bx"));
        QCOMPARE(row.materialName, QStringLiteral("G"));
        QCOMPARE(row.price, 10.0);
        QCOMPARE(row.amount, 1.5);
        QCOMPARE(row.money, 15.0);
        QCOMPARE(row.rate, 0.1);
        QCOMPARE(row.moneyWithRate, 16.5);
        // With a single position the text is its name without a count.
        QCOMPARE(row.position, QStringLiteral("L"));
        QCOMPARE(rows.at(1).groupName, QString()); // no brand found
        QCOMPARE(rows.at(1).price, 0.0);
        QCOMPARE(rows.at(1).moneyWithRate, 0.0);
    }

    // A unit count of 0 or below gives no rows (never inf or NaN) and one information line.
    void noUnits()
    {
        XMaterialTypeEntity line;
        std::unique_ptr<XMaterialEntity> material(NewMaterial(line, 1, 1, 1000, 0, nullptr));
        for (int count : {0, -2}) {
            // A new counter for each pass, so the single expected line belongs to this unit count
            // alone.
            qav::test::XStatementCounter log;
            QList<qav::core::XUnitCostAnalysisMaterialTableRow> rows;
            XMaterialEntity::GetUnitCostAnalysisTableList({}, {&line}, {material.get()}, rows, count);
            QVERIFY(rows.isEmpty());
            QCOMPARE(log.GetLogLines().size(), 1);
        }
    }

    void namedValues()
    {
        qav::entity::customer::XEnterpriseEntity enterprise;
        auto* sheet = new XMaterialTypeEntity();
        sheet->SetType(1);
        // The type is reached through the enterprise: the material knows its id, and the lookup
        // for "unit" and the "uca" names goes through this list.
        enterprise.AppendMaterialType(sheet);
        const double price = 10;
        std::unique_ptr<XMaterialEntity> glass(NewMaterial(*sheet, 1, 2, 0, 1000000, &price, true, 0.1));
        // The count divides the quantity: three sheets of 1 m² over 2 units give 1.5. That makes
        // 15 at price 10 and 16.5 with the 10 % loss.
        glass->SetDoorWindowCount(2);
        glass->SetCode(QStringLiteral("A01"));
        QCOMPARE(Value(*glass, QStringLiteral("code"), nullptr), QVariant(QStringLiteral("A01")));
        // The plain piece count, 1 + 2, is neither divided by the unit count nor dependent on the
        // enterprise.
        QCOMPARE(Value(*glass, QStringLiteral("rightAndLeftAmound"), nullptr), QVariant(3));
        QCOMPARE(Value(*glass, QStringLiteral("unit"), &enterprise), QVariant(QStringLiteral("元/㎡")));
        QCOMPARE(Value(*glass, QStringLiteral("ucaAmound"), &enterprise).toDouble(), 1.5);
        QCOMPARE(Value(*glass, QStringLiteral("ucaPrice"), &enterprise).toDouble(), 15.0);
        QCOMPARE(Value(*glass, QStringLiteral("ucaSubtotal"), &enterprise).toDouble(), 16.5);
        // Without the enterprise the quantity is not known: "unit" and "ucaAmound" give no value,
        // the prices read it as 0.
        QVERIFY(!Value(*glass, QStringLiteral("ucaAmound"), nullptr).isValid());
        QVERIFY(!Value(*glass, QStringLiteral("unit"), nullptr).isValid());
        QCOMPARE(Value(*glass, QStringLiteral("ucaPrice"), nullptr).toDouble(), 0.0);
        QCOMPARE(Value(*glass, QStringLiteral("ucaSubtotal"), nullptr).toDouble(), 0.0);
        // Without brand and project material the texts say "not configured".
        XMaterialEntity bare;
        QCOMPARE(Value(bare, QStringLiteral("brandName"), nullptr), QVariant(QStringLiteral("未配置")));
        QCOMPARE(Value(bare, QStringLiteral("unitPrice"), nullptr), QVariant(QStringLiteral("未配置")));
        QCOMPARE(Value(bare, QStringLiteral("loss"), nullptr), QVariant(QStringLiteral("未配置")));
        QCOMPARE(Value(bare, QStringLiteral("ucaSubtotal"), nullptr).toDouble(), 0.0);
        // There is no "not configured" text for the picture: without one the name gives no value,
        // just like an unknown name.
        QVERIFY(!Value(bare, QStringLiteral("materialImg"), nullptr).isValid());
        QVERIFY(!Value(bare, QStringLiteral("noSuchName"), nullptr).isValid());
    }

    void printKeys_data()
    {
        QTest::addColumn<int>("templateType");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("widgetType");
        QTest::newRow("process drawing") << 7
            << QStringList{"nameAndProcessDrawMaterialPelSort", "code", "specifications", "rightAndLeftAmound", "position"} << 1;
        QTest::newRow("cost analysis") << 8
            << QStringList{"brandName", "name", "unitPrice", "unit", "ucaAmound", "ucaPrice", "loss", "ucaSubtotal"} << 1;
        // The picture is the one field of this template type, and its item has type 3 instead of
        // the 1 used for the other keys.
        QTest::newRow("bar optimisation") << 10 << QStringList{"materialImg"} << 3;
        QTest::newRow("shelf replenishment") << 12 << QStringList{"name"} << 1;
        // The widget type in this row is a filler, since an empty list has no item to compare it
        // with.
        QTest::newRow("not served") << 3 << QStringList{} << 1;
    }
    void printKeys()
    {
        QFETCH(int, templateType);
        QFETCH(QStringList, keys);
        QFETCH(int, widgetType);
        XMaterialEntity material;
        QList<qav::entity::print::XPrintWidgetEntity*> list;
        qav::test::XStatementCounter log;
        material.GetPrintPropertyList(templateType, list);
        QStringList got;
        for (auto* item : list) {
            got << item->GetEntityPropertyName();
            QCOMPARE(item->GetType(), widgetType);
        }
        QCOMPARE(got, keys);
        // An empty list must come with one log line, so a template type that is not served can be
        // told from a missing answer. For the picture the title is checked as well.
        if (keys.isEmpty())
            QCOMPARE(log.GetLogLines().filter(QStringLiteral("未处理的打印模板类型")).size(), 1);
        else if (templateType == 10)
            QCOMPARE(list.first()->GetEntityPropertyTitle(), QStringLiteral("物品图片"));
        qDeleteAll(list);
    }
};

} // namespace

// Called from the shared main(), which has already created the QApplication and adds up the
// results. qExec() returns the number of failed tests, so 0 means success. The class is local to
// its source file, which makes this function its way out.
int RunXMaterialCostTests(int argc, char** argv)
{
    TestXMaterialCost test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_material_cost.moc"
