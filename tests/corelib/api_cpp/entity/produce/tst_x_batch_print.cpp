// Named values and print layouts of batches, plan lines and process drawings: what a template of
// the batch's material plan (type 6) and of the process drawing (type 7) binds and starts with.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QtTest>
#include <memory>

using namespace qav::entity::produce;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {
// Collects the widgets that GetPrintPropertyList appends and deletes them at the end of the scope.
// That covers failures too, since QCOMPARE and QVERIFY leave the test function with a plain
// return.
struct Owned
{
    ~Owned() { qDeleteAll(list); }
    QList<XPrintWidgetEntity*> list;
};

// Text that is not a JSON object gives an empty object, so lookups in it come back undefined
// instead of failing here.
QJsonObject Properties(const XPrintWidgetEntity* widget)
{
    return QJsonDocument::fromJson(widget->GetPropertyText().toUtf8()).object();
}

QJsonValue Value(const QJsonObject& properties, const char* key)
{
    return properties.value(QLatin1String(key)).toObject().value(QStringLiteral("value"));
}

// "x,y,width,height" of an item's rectangle relative to the content origin (20, 25).
QString Geometry(const XPrintWidgetEntity* widget)
{
    // Only the position is shifted, not the size: x 40, y 25, width 120, height 9 becomes
    // "20,0,120,9". Whole numbers print without decimals, so the result can be compared as text.
    const QJsonObject p = Properties(widget);
    return QStringLiteral("%1,%2,%3,%4").arg(Value(p, "x").toDouble() - 20).arg(Value(p, "y").toDouble() - 25)
        .arg(Value(p, "width").toDouble()).arg(Value(p, "height").toDouble());
}

// Passing the length of the base's list as the start index skips the inherited fields and leaves
// the ones the class adds.
QStringList Keys(const QList<XPrintWidgetEntity*>& list, int from = 0)
{
    QStringList keys;
    for (int i = from; i < list.size(); ++i)
        keys << list.at(i)->GetEntityPropertyName();
    return keys;
}

// The answer comes back inside info, under "value". Info also carries input such as the
// enterprise, and the caller can read from it whether the name was answered. The tests use a fresh
// XInfo for each query, so an earlier answer cannot be mistaken for a new one.
QVariant NamedValue(qav::core::XBaseEntity& entity, const QString& name, XInfo& info)
{
    entity.GetProperty(name, info);
    return info.GetParam(QStringLiteral("value"));
}

// Both the spelling and the order count: the list is compared with the line's fields and the
// table's columns, and it fixes the order in which the column widths are read.
const QStringList PLAN_KEYS{"order", "materialName", "code", "amound", "unit", "specsFormula", "unit_price", "subtotal", "remark"};
} // namespace

// The tests share no members: each builds its own entities and templates, so they can run in any
// order.
class TestBatchPrint : public QObject
{
    Q_OBJECT

private slots:
    // A plan line's values: subtotal, row number in its batch, and with the enterprise the
    // material's name, code, planning unit and (for optimised bars) length.
    void planLineValues_data()
    {
        // The column names and types must match the QFETCH calls in planLineValues. An invalid
        // QVariant in "specs" means that no length may be answered for that row.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("optimised");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QVariant>("specs");
        QTest::newRow("bar, not optimised") << 0 << false << QStringLiteral("M") << QVariant();
        // The expected 6000 is the number the tested line is constructed with below. The first row
        // has the same kind but is not optimised, and there the unit is "M" and the length stays
        // unanswered.
        QTest::newRow("bar, optimised") << 0 << true << XLanguage::Tr(605) << QVariant(6000.0);
        QTest::newRow("sheet") << 1 << true << QStringLiteral("m²") << QVariant();
        QTest::newRow("part: base unit") << 2 << true << QStringLiteral("pcs") << QVariant();
    }
    void planLineValues()
    {
        QFETCH(int, kind);
        QFETCH(bool, optimised);
        QFETCH(QString, unit);
        QFETCH(QVariant, specs);
        qav::entity::customer::XEnterpriseEntity enterprise;
        // The type comes first because the material refers to it by id. Both are created with new
        // and handed to the enterprise.
        auto* type = new qav::entity::material::XMaterialTypeEntity();
        type->SetType(kind);
        type->SetBaseUnit(QStringLiteral("pcs"));
        enterprise.AppendMaterialType(type);
        auto* material = new qav::entity::material::XMaterialEntity();
        material->SetTypeId(type->GetId());
        material->SetName(QStringLiteral("Frame 60"));
        material->SetCode(QStringLiteral("F60"));
        enterprise.AppendMaterial(material);

        XBatchEntity batch;
        // Two filler lines go in first, so the tested line is third in the list and its "order"
        // must be 3: the number counts from one.
        for (int i = 0; i < 2; ++i)
            batch.AppendMaterialPlan(new XMaterialPlanEntity());
        auto* line = new XMaterialPlanEntity(1, batch.GetId(), material->GetId(), 6000, 0, 12.5, 8, optimised, QString());
        batch.AppendMaterialPlan(line);
        XInfo order;
        QCOMPARE(NamedValue(*line, QStringLiteral("order"), order).toInt(), 3);
        XInfo subtotal;
        // 12.5 * 8 = 100, worked out from the line alone; no enterprise is passed for this value.
        QCOMPARE(NamedValue(*line, QStringLiteral("subtotal"), subtotal).toDouble(), 100.0);

        // Each call builds its own XInfo with the enterprise as a QObject pointer, the type it is
        // stored under in the QVariant. The out parameter tells an unanswered name from an empty
        // value.
        const auto withEnterprise = [&enterprise](XMaterialPlanEntity& entity, const char* name, bool* answered) {
            XInfo info;
            info.AppendParam(QStringLiteral("enterprise"), QVariant::fromValue<QObject*>(&enterprise));
            const QVariant value = NamedValue(entity, QString::fromLatin1(name), info);
            *answered = info.GetIsFunResult();
            return value;
        };
        bool answered = false;
        QCOMPARE(withEnterprise(*line, "materialName", &answered).toString(), QStringLiteral("Frame 60"));
        QCOMPARE(withEnterprise(*line, "code", &answered).toString(), QStringLiteral("F60"));
        QCOMPARE(withEnterprise(*line, "unit", &answered).toString(), unit);
        const QVariant size = withEnterprise(*line, "specsFormula", &answered);
        // Just the optimised bar expects an answer; for the other three rows the call must report
        // failure, and there is no number to compare.
        QCOMPARE(answered, specs.isValid());
        if (specs.isValid())
            QCOMPARE(size.toDouble(), specs.toDouble());
        // Without the enterprise, or for a line outside any list, nothing is answered.
        XInfo bare;
        // The line still belongs to its batch here, so what is lacking is the enterprise, through
        // which the material and its type are found.
        NamedValue(*line, QStringLiteral("unit"), bare);
        QVERIFY(!bare.GetIsFunResult());
        XMaterialPlanEntity loose;
        XInfo looseOrder;
        NamedValue(loose, QStringLiteral("order"), looseOrder);
        QVERIFY(!looseOrder.GetIsFunResult());
    }

    void planLineFieldsAndOwners()
    {
        // Template types 5 and 6 get the same nine fields, and type 7 gets none. Owned is declared
        // inside the loop, so each round starts with an empty list and frees its own widgets.
        for (int type : {5, 6}) {
            Owned fields;
            // The entity is a temporary that is gone after this statement, while the widgets it
            // made are read below; they must not depend on it.
            XMaterialPlanEntity().GetPrintPropertyList(type, fields.list);
            QCOMPARE(Keys(fields.list), PLAN_KEYS);
            QCOMPARE(fields.list.at(1)->GetEntityPropertyTitle(), XLanguage::Tr(381));
            QCOMPARE(fields.list.at(1)->GetContent(), XLanguage::Tr(381));
        }
        Owned none;
        XMaterialPlanEntity().GetPrintPropertyList(7, none.list);
        QVERIFY(none.list.isEmpty());

        XMaterialPlanEntity line(1, QStringLiteral("B"), QStringLiteral("m"), 0, 0, 1, 1, false, QString());
        QCOMPARE(line.GetBatchId(), QStringLiteral("B"));
        // Built with a batch id alone, the line reports NULL_STRING for the ids it was not given.
        QCOMPARE(line.GetEngineeringId(), qav::core::NULL_STRING);
        QCOMPARE(line.GetProjectId(), qav::core::NULL_STRING);
        auto* batch = new XBatchEntity();
        batch->SetProjectEntity(new qav::entity::customer::XProjectEntity(QString(), QStringLiteral("Tower")));
        line.SetBatchEntity(batch);
        // Setting the pointer it already holds must not delete the batch, because the next lines
        // still read through it.
        line.SetBatchEntity(batch); // the same record: kept
        QCOMPARE(line.GetParentByBatch(), batch);
        // The line was given no project of its own; the name is reached through its batch.
        QCOMPARE(line.GetParentByProject()->GetName(), QStringLiteral("Tower"));
        std::unique_ptr<XMaterialPlanEntity> copy(line.Clone());
        // The clone has to hold a batch object of its own. With a shared pointer, line and copy
        // would refer to one batch, and a change made through one would show in the other.
        QVERIFY(copy->GetBatchEntity() && copy->GetBatchEntity() != batch);
        QCOMPARE(copy->GetParentByProject()->GetName(), QStringLiteral("Tower"));
    }

    void batchValuesTextAndMenu()
    {
        XBatchEntity batch(QStringLiteral("e"), QStringLiteral("p"), QStringLiteral("Run 1"));
        XInfo none;
        // The batch has a project id but no project object yet, and then a fixed text stands in
        // for the name. Once a project is set below, its own name is returned.
        QCOMPARE(NamedValue(batch, QStringLiteral("projectName"), none).toString(), XLanguage::Tr(301));
        XInfo zero;
        QCOMPARE(NamedValue(batch, QStringLiteral("mpTotalAmount"), zero).toDouble(), 0.0);
        batch.SetProjectEntity(new qav::entity::customer::XProjectEntity(QString(), QStringLiteral("Held")));
        XInfo held;
        QCOMPARE(NamedValue(batch, QStringLiteral("projectName"), held).toString(), QStringLiteral("Held"));
        batch.AppendMaterialPlan(new XMaterialPlanEntity(1, batch.GetId(), QStringLiteral("m"), 0, 0, 12.5, 8, false, QString()));
        batch.AppendMaterialPlan(new XMaterialPlanEntity(1, batch.GetId(), QStringLiteral("n"), 0, 0, 2, 0.5, false, QString()));
        XInfo total;
        // The total sums price times amount over the lines: 12.5 * 8 + 2 * 0.5 = 100 + 1 = 101.
        // With no lines it was 0 above.
        QCOMPARE(NamedValue(batch, QStringLiteral("mpTotalAmount"), total).toDouble(), 101.0);
        XInfo table;
        // The table's value is a list of entities, one per plan line, held as base pointers.
        QCOMPARE(NamedValue(batch, QStringLiteral("mpTable"), table).value<QList<qav::core::XBaseEntity*>>().size(), 2);

        std::unique_ptr<XBatchEntity> copy(batch.Clone());
        // A cloned batch starts without plan lines, while its project is copied as a separate
        // object.
        QVERIFY(copy->GetMaterialPlanList().isEmpty());
        QCOMPARE(copy->GetProjectEntity()->GetName(), QStringLiteral("Held"));
        QVERIFY(copy->GetProjectEntity() != batch.GetProjectEntity());

        batch.SetDesigner(QStringLiteral("Dora"));
        batch.SetSort(4);
        XInfo text;
        text.SetIsFunResult(true);
        batch.ToString(text);
        // ToString writes its parts as [caption=value]. Including the next opening bracket in the
        // search pins the end of the value: "=4][" would not match a sort of 40.
        QVERIFY2(text.GetInfo().contains(QLatin1Char('[') + XLanguage::Tr(361) + QStringLiteral("=Dora][")),
                 qPrintable(text.GetInfo()));
        QVERIFY(text.GetInfo().contains(QLatin1Char('[') + XLanguage::Tr(157) + QStringLiteral("=4][")));
        QVERIFY(!text.GetInfo().contains(QLatin1Char('[') + XLanguage::Tr(3) + QLatin1Char('=')));

        // The menu gets no parent, so the unique_ptr is what deletes it.
        std::unique_ptr<QMenu> menu(batch.GetMenu(nullptr));
        QStringList captions;
        for (QAction* action : menu->actions())
            captions << action->text();
        QCOMPARE(captions, (QStringList{XLanguage::Tr(79), XLanguage::Tr(2), XLanguage::Tr(77), XLanguage::Tr(602)}));
        // The second entry is a submenu; its action's menu() must be set for this line to reach
        // the first caption inside.
        QCOMPARE(menu->actions().at(1)->menu()->actions().at(0)->text(), XLanguage::Tr(177));
        QCOMPARE(batch.GetViewCommandType(), 203);
        QCOMPARE(batch.GetDelCommandType(), 202);
    }

    // Type 6: the base's fields, then four, the last a table of the nine plan-line columns.
    void batchFields()
    {
        XBatchEntity batch;
        Owned base;
        // The qualified name bypasses the override and gives the base's fields alone. Their count
        // is the offset below, so the test does not depend on how many fields the base has.
        batch.XBaseEntity::GetPrintPropertyList(6, base.list);
        Owned fields;
        batch.GetPrintPropertyList(6, fields.list);
        QCOMPARE(Keys(fields.list, base.list.size()),
                 (QStringList{"projectName", "remark", "mpTotalAmount", "mpTable"}));
        XPrintWidgetEntity* table = fields.list.last();
        QCOMPARE(table->GetType(), 2);
        QCOMPARE(Keys(table->GetTableColumnsList()), PLAN_KEYS);
        // Offset 2 after the base's fields is "mpTotalAmount", whose title is joined from two
        // texts.
        QCOMPARE(fields.list.at(base.list.size() + 2)->GetEntityPropertyTitle(), XLanguage::Tr(604) + XLanguage::Tr(1256));
        Owned other;
        // For a type that is not its own, the batch adds nothing to the base's fields.
        batch.GetPrintPropertyList(7, other.list);
        QCOMPARE(other.list.size(), base.list.size());
    }

    // The batch's material plan on A4: landscape, the base's items, then the ten items in place:
    // the header, the plan table, and on the last line the total row (合计 and the plan's
    // "mpTotalAmount" under the subtotal column) and the page number right of it.
    void batchLayout()
    {
        XPrintTemplateEntity printTemplate(QStringLiteral("E1"), QStringLiteral("plan"));
        // The type must be set before the layout is requested, since the batch fills a template of
        // type 6 and leaves one of type 7 empty, as the end of this test shows.
        printTemplate.SetType(6);
        XBatchEntity().GetDefPrintPropertyList(&printTemplate, 1);
        QCOMPARE(printTemplate.GetPrintDirection(), 1);
        const QList<XPrintWidgetEntity*>& items = printTemplate.GetItemList();
        // One item comes from the base and stands first, so the batch's item i is found at i + 1.
        QCOMPARE(items.size(), 1 + 10);
        // Each entry reads type|key|content|x,y,width,height. The boxes join up: the first row is
        // 20 + 120 + 20 + 112 = 272 wide, like the table, and the table ends at 27 + 144 = 171,
        // where the last line starts.
        const QStringList expected{"1||" + XLanguage::Tr(355) + "|0,0,20,9",
                                   "1|projectName|" + XLanguage::Tr(355) + "|20,0,120,9",
                                   "1||" + XLanguage::Tr(287) + "|140,0,20,9",
                                   "1|name|" + XLanguage::Tr(176) + "|160,0,112,9",
                                   "1||" + XLanguage::Tr(367) + "|0,9,20,18",
                                   "1|remark||20,9,252,18",
                                   "2|mpTable||0,27,272,144",
                                   "1||" + XLanguage::Tr(636) + "|0,171,180,9",
                                   "1|mpTotalAmount||180,171,20,9",
                                   "1|||200,171,67,9"};
        for (int i = 0; i < 10; ++i) {
            const XPrintWidgetEntity* item = items.at(i + 1);
            const QStringList parts = expected.at(i).split('|');
            // Names count the batch's own items from 0; the base's item is left out of the
            // numbering.
            QCOMPARE(item->GetName(), QString::number(i));
            QCOMPARE(item->GetType(), parts.at(0).toInt());
            QCOMPARE(item->GetEntityPropertyName(), parts.at(1));
            // The last item is the page number; its content is not compared, and its "pageNumber"
            // property is checked after the loop instead.
            if (i < 9)
                QCOMPARE(item->GetContent(), parts.at(2));
            QCOMPARE(item->GetPrintTemplateId(), printTemplate.GetId());
            QCOMPARE(Geometry(item), parts.at(3));
            // The 0.5 border is expected on the text boxes; the table (6) and the page number (9)
            // are left out of this check.
            if (i != 6 && i < 9)
                QCOMPARE(Value(Properties(item), "borderWidth").toDouble(), 0.5);
        }
        const QJsonObject table = Properties(items.at(7));
        QStringList widths;
        const QJsonObject columns = Value(table, "columns").toObject();
        // A QJsonObject is ordered by key, not by column, so the widths are read in the order of
        // PLAN_KEYS.
        for (const QString& key : PLAN_KEYS)
            widths << QString::number(columns.value(key).toObject().value(QStringLiteral("width")).toInt());
        // The widths add up to the table's 272. The seven columns before "subtotal" take 20 + 60 +
        // 5 * 20 = 180, which is why the total box sits at x 180 and is 20 wide, right under that
        // column.
        QCOMPARE(widths.join(','), QStringLiteral("20,60,20,20,20,20,20,20,72"));
        QCOMPARE(Value(table, "rows").toInt(), 15);
        const QJsonObject pageNumber = Properties(items.at(10));
        QCOMPARE(Value(pageNumber, "pageNumber").toBool(), true);
        QCOMPARE(Value(pageNumber, "fontAlignment").toInt(), 130);

        XPrintTemplateEntity other;
        other.SetType(7);
        XBatchEntity().GetDefPrintPropertyList(&other, 1);
        // Not even the base's item may be added for a foreign type, and the direction stays at 0.
        QVERIFY(other.GetItemList().isEmpty());
        QCOMPARE(other.GetPrintDirection(), 0);
    }

    // Type 7: the thirteen drawing fields after the base's; the material table carries the
    // material's type-7 columns, the picture its one "img" field.
    void processDrawFields()
    {
        XProcessDrawEntity drawing;
        Owned base;
        drawing.XBaseEntity::GetPrintPropertyList(7, base.list);
        Owned fields;
        drawing.GetPrintPropertyList(7, fields.list);
        QCOMPARE(Keys(fields.list, base.list.size()),
                 (QStringList{"projectName", "eNameAndDwCode", "bNameAndPdName", "pdArea", "pdStrAmound", "makeCraft",
                              "installCraft", "imgList", "designer", "drafting", "proofreader", "approver", "mTable"}));
        QCOMPARE(fields.list.at(base.list.size() + 2)->GetEntityPropertyTitle(),
                 XLanguage::Tr(287) + XLanguage::Tr(45) + "/" + XLanguage::Tr(177) + XLanguage::Tr(45));
        // Offset 7 is "imgList", which has type 3, as does the picture's own "img" field checked
        // further down.
        QCOMPARE(fields.list.at(base.list.size() + 7)->GetType(), 3);
        Owned materialFields;
        qav::entity::material::XMaterialEntity().GetPrintPropertyList(7, materialFields.list);
        // Compared with what the material itself returns, not with a fixed list, so the two must
        // change together.
        QCOMPARE(Keys(fields.list.last()->GetTableColumnsList()), Keys(materialFields.list));
        Owned img;
        XProcessDrawImgEntity().GetPrintPropertyList(7, img.list);
        QCOMPARE(Keys(img.list), QStringList{"img"});
        QCOMPARE(img.list.at(0)->GetType(), 3);
        Owned noImg;
        XProcessDrawImgEntity().GetPrintPropertyList(8, noImg.list);
        QVERIFY(noImg.list.isEmpty());
    }

    // The process drawing's page on A4: thirty items in place.
    void processDrawLayout()
    {
        XPrintTemplateEntity printTemplate(QStringLiteral("E1"), QStringLiteral("drawing"));
        printTemplate.SetType(7);
        XProcessDrawEntity().GetDefPrintPropertyList(&printTemplate, 1);
        QCOMPARE(printTemplate.GetPrintDirection(), 1);
        const QList<XPrintWidgetEntity*>& items = printTemplate.GetItemList();
        QCOMPARE(items.size(), 1 + 30);
        // Entries read key|x,y,width,height; an empty key marks a box bound to no value. The left
        // part is 120 wide and the right part 152, again 272 together. On the left, the picture
        // ends at 36 + 81 = 117, and two blocks of 27 lead down to the signature line at 171.
        const QStringList expected{
            "|0,0,20,9", "projectName|20,0,40,9", "|60,0,20,9", "createtime|80,0,40,9", "|0,9,20,9",
            "eNameAndDwCode|20,9,40,9", "|60,9,20,9", "bNameAndPdName|80,9,40,9", "|0,18,20,18",
            "pdStrAmound|20,18,20,18", "|40,18,20,18", "unit_area|60,18,20,18", "|80,18,20,18", "pdArea|100,18,20,18",
            "imgList|0,36,120,81", "|0,117,120,27", "makeCraft|20,117,100,27", "|0,144,120,27",
            "installCraft|20,144,100,27", "|120,0,152,9", "mTable|120,9,152,153", "|0,171,20,9",
            "designer|20,171,20,9", "|40,171,20,9", "drafting|60,171,20,9", "|80,171,20,9", "proofreader|100,171,20,9",
            "|120,171,20,9", "approver|140,171,20,9", "|141,171,126,9"};
        for (int i = 0; i < 30; ++i) {
            const XPrintWidgetEntity* item = items.at(i + 1);
            const QStringList parts = expected.at(i).split('|');
            QCOMPARE(item->GetName(), QString::number(i));
            QCOMPARE(item->GetEntityPropertyName(), parts.at(0));
            // Item 14 is the picture list (type 3) and item 20 the material table (type 2); the
            // remaining items are text.
            QCOMPARE(item->GetType(), i == 14 ? 3 : i == 20 ? 2 : 1);
            QCOMPARE(item->GetPrintTemplateId(), printTemplate.GetId());
            QCOMPARE(Geometry(item), parts.at(1));
        }
        QCOMPARE(items.at(1 + 22)->GetContent(), XLanguage::Tr(361)); // a bound signature shows its label
        QCOMPARE(items.at(1 + 4)->GetContent(), XLanguage::Tr(5) + XLanguage::Tr(827));
        QCOMPARE(Value(Properties(items.at(1 + 15)), "fontAlignment").toInt(), 33);
        // Item 16, the "makeCraft" value, lies inside the wider box of item 15: x 20 to 120 within
        // 0 to 120, at the same height. It therefore has no border of its own.
        QCOMPARE(Value(Properties(items.at(1 + 16)), "borderWidth").toDouble(), 0.0);
        QCOMPARE(Value(Properties(items.at(1 + 0)), "borderWidth").toDouble(), 0.2);
        QCOMPARE(Keys(items.at(1 + 14)->GetTableColumnsList()), QStringList{"img"});
        const QJsonObject table = Properties(items.at(1 + 20));
        const QJsonObject columns = Value(table, "columns").toObject();
        QStringList widths;
        // The table's columns are looked up by name, as in the batch layout; 48 + 26 + 48 + 15 +
        // 15 = 152 fills the table's width exactly.
        for (const char* key : {"nameAndProcessDrawMaterialPelSort", "code", "specifications", "rightAndLeftAmound", "position"})
            widths << QString::number(columns.value(QLatin1String(key)).toObject().value(QStringLiteral("width")).toInt());
        QCOMPARE(widths.join(','), QStringLiteral("48,26,48,15,15"));
        QCOMPARE(Value(table, "rows").toInt(), 17);
        QCOMPARE(Value(Properties(items.at(1 + 29)), "pageNumber").toBool(), true);

        XPrintTemplateEntity other;
        // As with the batch, a type that is not the drawing's own leaves the template without
        // items and with direction 0.
        other.SetType(8);
        XProcessDrawEntity().GetDefPrintPropertyList(&other, 1);
        QVERIFY(other.GetItemList().isEmpty());
        QCOMPARE(other.GetPrintDirection(), 0);
    }
};

// The class is visible in this file only, so the shared main reaches it through this function.
// qExec returns the number of failed tests, which main adds to its exit code.
int RunBatchPrintTests(int argc, char** argv)
{
    TestBatchPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_batch_print.moc"
