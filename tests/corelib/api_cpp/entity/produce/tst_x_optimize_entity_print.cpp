// Print values of a bar job and the default layout of its cutting sheet.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

using namespace qav::entity::produce;
using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {
// Owns the widgets that GetPrintPropertyList() writes into a caller's list as raw pointers.
// QCOMPARE leaves the test function at the first mismatch, so a qDeleteAll() at the end of a test
// would be skipped; the destructor runs on that path too.
struct XOwnedWidgets
{
    ~XOwnedWidgets() { qDeleteAll(list); }
    QList<XPrintWidgetEntity*> list;
};

// Parses a widget's property text, which is a JSON object keyed by property name. Text that does
// not parse gives an empty object, so the lookups built on it find nothing.
QJsonObject Properties(const XPrintWidgetEntity* widget)
{
    return QJsonDocument::fromJson(widget->GetPropertyText().toUtf8()).object();
}

QJsonValue Value(const QJsonObject& properties, const char* key)
{
    return properties.value(QLatin1String(key)).toObject().value(QStringLiteral("value"));
}

// "x,y,width,height" of an item's stored rectangle, in page millimetres.
QString Geometry(const XPrintWidgetEntity* widget)
{
    const QJsonObject p = Properties(widget);
    // arg(double) writes whole numbers without decimals, so 20.0 becomes "20" and the result can
    // be compared with plain texts such as "20,25,20,9".
    return QStringLiteral("%1,%2,%3,%4").arg(Value(p, "x").toDouble()).arg(Value(p, "y").toDouble())
        .arg(Value(p, "width").toDouble()).arg(Value(p, "height").toDouble());
}

// info carries both the inputs of the query, such as "enterprise", and its answer. It stays with
// the caller, who can then check GetIsFunResult(); callers use a new XInfo per key so that an
// earlier answer cannot pass for the current one.
QVariant PrintValue(XOptimizeEntity& job, const QString& key, XInfo& info)
{
    job.GetProperty(key, info);
    return info.GetParam(QStringLiteral("value"));
}
} // namespace

class TestXOptimizeEntityPrint : public QObject
{
    Q_OBJECT

private slots:
    // LANGUAGE_TYPE is static and so outlives a test. QtTest calls init() before and cleanup()
    // after each test function, even a failed one, so the titles are compared in the language the
    // expected texts are written in and the setting goes back to 0.
    void init() { XLanguage::LANGUAGE_TYPE = 1; }
    void cleanup() { XLanguage::LANGUAGE_TYPE = 0; }

    void printablePalette()
    {
        XOptimizeEntity job;
        XOwnedWidgets base;
        // The qualified call bypasses the job's override and yields the base's own entries. Their
        // number is not fixed here, so the positions below count from base.list.size().
        job.XBaseEntity::GetPrintPropertyList(10, base.list);
        XOwnedWidgets items;
        job.GetPrintPropertyList(10, items.list);
        QCOMPARE(items.list.size(), base.list.size() + 12);
        QStringList keys;
        for (int i = base.list.size(); i < items.list.size(); ++i)
            keys << items.list.at(i)->GetEntityPropertyName() + QLatin1Char(':')
                    + QString::number(items.list.at(i)->GetType());
        // The order counts as well as the content: the lookups below rely on batchName being at
        // offset 1 and table at offset 6.
        QCOMPARE(keys.join(' '), QStringLiteral("projectName:1 batchName:1 materialName:1 optimizeRate:1 "
                                                "resultSumAmound:1 strDemand:1 table:2 designer:1 drafting:1 "
                                                "proofreader:1 approver:1 materialImg:3"));
        const XPrintWidgetEntity* batch = items.list.at(base.list.size() + 1);
        QCOMPARE(batch->GetEntityPropertyTitle(), QStringLiteral("Production batch Name"));
        QCOMPARE(batch->GetContent(), QStringLiteral("Production batch Name"));
        XPrintWidgetEntity* table = items.list.at(base.list.size() + 6);
        QCOMPARE(table->GetEntityPropertyTitle(), QStringLiteral("Blanking scheme Table"));
        QCOMPARE(table->GetTableColumnsList().size(), 5);
        QCOMPARE(table->GetTableColumnsList().at(3)->GetEntityPropertyName(), QStringLiteral("cuttingPlan"));

        XOwnedWidgets other;
        // The expected message has to be registered before the call that logs it, and QtTest fails
        // the test if it never comes. Type 3 adds nothing of the job's own, which leaves the
        // base's entries.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("未处理的打印模板类型")));
        job.GetPrintPropertyList(3, other.list);
        QCOMPARE(other.list.size(), base.list.size());
    }

    // A free job: no plan line, so the project, batch and signatories print empty.
    void valuesOfAFreeJob()
    {
        XOptimizeEntity job(QStringLiteral("E1"), QStringLiteral("free"), 6000, 4, 200, false, false);
        job.SetMaterialId(QStringLiteral("m-2"));
        for (const char* key : {"projectName", "batchName", "designer", "drafting", "proofreader", "approver"}) {
            XInfo info;
            // An empty string is a given answer, so the key also counts as answered. An unanswered
            // key leaves an invalid value instead, as the plan job below shows.
            QCOMPARE(PrintValue(job, QString::fromLatin1(key), info), QVariant(QString()));
            QVERIFY(info.GetIsFunResult());
        }
        XInfo rate;
        // Without results there is no bar length to divide by, yet the rate still has to print as
        // a number.
        QCOMPARE(PrintValue(job, QStringLiteral("optimizeRate"), rate).toString(), QStringLiteral("0.00%"));
        XInfo amount;
        QCOMPARE(PrintValue(job, QStringLiteral("resultSumAmound"), amount).toInt(), 0);
        XInfo column;
        // Keys outside the palette are answered too; this one returns the 6000 given to the
        // constructor.
        QCOMPARE(PrintValue(job, QStringLiteral("source_material_length"), column).toInt(), 6000);
        XInfo unknown;
        job.GetProperty(QStringLiteral("noSuchKey"), unknown);
        QVERIFY(!unknown.GetIsFunResult());

        // The material name needs the enterprise's material list; without it, or without the
        // material in it, the text "Not configured" stands.
        XInfo bare;
        QCOMPARE(PrintValue(job, QStringLiteral("materialName"), bare).toString(), QStringLiteral("Not configured"));
        qav::entity::customer::XEnterpriseEntity enterprise;
        auto* other = new qav::entity::material::XMaterialEntity();
        other->SetName(QStringLiteral("Other"));
        enterprise.AppendMaterial(other);
        XInfo missing;
        // The enterprise goes in as a QObject*, the form in which the job gets it from the
        // parameters. Its list holds only "Other", which was not given the id "m-2", so the lookup
        // fails.
        missing.AppendParam(QStringLiteral("enterprise"), QVariant::fromValue<QObject*>(&enterprise));
        QCOMPARE(PrintValue(job, QStringLiteral("materialName"), missing).toString(), QStringLiteral("Not configured"));
        auto* frame = new qav::entity::material::XMaterialEntity();
        // The id equals the one set on the job above; the match is made by id, and the name is
        // what gets printed.
        frame->SetId(QStringLiteral("m-2"));
        frame->SetName(QStringLiteral("Frame 60"));
        enterprise.AppendMaterial(frame);
        XInfo found;
        found.AppendParam(QStringLiteral("enterprise"), QVariant::fromValue<QObject*>(&enterprise));
        QCOMPARE(PrintValue(job, QStringLiteral("materialName"), found).toString(), QStringLiteral("Frame 60"));
        QVERIFY(found.GetIsFunResult());
    }

    // A plan job names its material through its plan line; the plan line does not lead to a
    // project or batch, so those keys stay unanswered once it is there.
    void valuesOfAPlanJob()
    {
        XOptimizeEntity job(QStringLiteral("E1"), QStringLiteral("plan-1"), QStringLiteral("n"), 6000, 4, 200, false,
                            false);
        job.SetMaterialId(QStringLiteral("m-3")); // not the material of a plan job
        qav::entity::customer::XEnterpriseEntity enterprise;
        auto* sash = new qav::entity::material::XMaterialEntity();
        sash->SetId(QStringLiteral("m-3"));
        sash->SetName(QStringLiteral("Sash 70"));
        enterprise.AppendMaterial(sash);
        XInfo noPlan;
        noPlan.AppendParam(QStringLiteral("enterprise"), QVariant::fromValue<QObject*>(&enterprise));
        // The job's own id "m-3" is in the enterprise's list, but a plan job does not use it.
        // Until the plan line object is set there is no material to name.
        QCOMPARE(PrintValue(job, QStringLiteral("materialName"), noPlan).toString(), QStringLiteral("Not configured"));
        XInfo emptyProject;
        QCOMPARE(PrintValue(job, QStringLiteral("projectName"), emptyProject), QVariant(QString()));

        auto* plan = new qav::entity::material::XMaterialPlanEntity();
        plan->SetMaterialId(QStringLiteral("m-3"));
        job.SetMaterialPlanEntity(plan);
        // The setter frees the line it replaces, so it has to recognise the same pointer;
        // otherwise this second call would leave the job holding a deleted object.
        job.SetMaterialPlanEntity(plan); // the same line: kept
        QCOMPARE(job.GetMaterialPlanEntity(), plan);
        XInfo named;
        named.AppendParam(QStringLiteral("enterprise"), QVariant::fromValue<QObject*>(&enterprise));
        QCOMPARE(PrintValue(job, QStringLiteral("materialName"), named).toString(), QStringLiteral("Sash 70"));
        for (const char* key : {"projectName", "batchName", "designer"}) {
            XInfo info;
            // The same keys gave an empty string before the plan line was set. Now the value is
            // invalid and the result flag is false.
            QVERIFY(!PrintValue(job, QString::fromLatin1(key), info).isValid());
            QVERIFY(!info.GetIsFunResult());
        }
        job.SetMaterialPlanEntity(new qav::entity::material::XMaterialPlanEntity()); // frees the first
        // Clone() hands its object to the caller. The copy starts without a plan line, because the
        // job frees its line and a shared pointer would have two owners.
        std::unique_ptr<XOptimizeEntity> copy(job.Clone());
        QCOMPARE(copy->GetMaterialPlanEntity(), nullptr);
    }

    void valuesOfResults()
    {
        XOptimizeEntity job;
        job.AppendDemand(1470, 2, 45, 45);
        job.AppendDemand(800, 4, 90, 90);
        auto* result = new XOptimizeResultEntity(&job, nullptr);
        result->SetAmound(3);
        // The sawing refers to its demand row by id, so the row has to be in the job first. One
        // 1470 piece at position 0 is the whole pattern, cut on 3 bars.
        result->AppendSawing(new XOptimizeSawingEntity(job.GetId(), QString(), job.GetDemandList().at(0)->GetId(), 0));
        job.SetResultList({result});
        XInfo demand;
        // Rows cut at this angle print without their angles: the 800 row drops "<90|90>", the 1470
        // row keeps "<45|45>". Without the parameter both rows show them.
        demand.AppendParam(QStringLiteral("dLineIgnoreAngle"), 90.0);
        QCOMPARE(PrintValue(job, QStringLiteral("strDemand"), demand).toString(), QStringLiteral("1470<45|45>*2, 800*4"));
        XInfo noAngle;
        QCOMPARE(PrintValue(job, QStringLiteral("strDemand"), noAngle).toString(),
                 QStringLiteral("1470<45|45>*2, 800<90|90>*4"));
        XInfo rate;
        // The kerf counts as used length: (1470 * 3 + 4 * 3) / 18000 is 4422 / 18000, printed as
        // "24.57%". The 18000 is 3 bars of the default 6000.
        QCOMPARE(PrintValue(job, QStringLiteral("optimizeRate"), rate).toString(),
                 QStringLiteral("%1%").arg(QString::number((1470.0 * 3 + 4 * 3) / 18000 * 100, 'f', 2)));
        XInfo amount;
        // This sums the bar counts of the results, so one result with an amount of 3 gives 3.
        QCOMPARE(PrintValue(job, QStringLiteral("resultSumAmound"), amount).toInt(), 3);
        XInfo table;
        // The table's value is the list of result objects themselves, held as base pointers;
        // value() has to name that same list type to read it back.
        QCOMPARE(PrintValue(job, QStringLiteral("table"), table).value<QList<qav::core::XBaseEntity*>>(),
                 QList<qav::core::XBaseEntity*>{result});
        XInfo noPicture;
        QVERIFY(PrintValue(job, QStringLiteral("materialImg"), noPicture).value<QList<qav::core::XBaseEntity*>>().isEmpty());
        auto* material = new qav::entity::material::XMaterialEntity();
        job.SetMaterialEntity(material);
        job.SetMaterialEntity(material); // the same object: kept, not freed
        XInfo picture;
        QCOMPARE(PrintValue(job, QStringLiteral("materialImg"), picture).value<QList<qav::core::XBaseEntity*>>(),
                 QList<qav::core::XBaseEntity*>{material});
    }

    // The cutting sheet on A4: landscape, the base's items, then the 23 items in place.
    void defaultLayout()
    {
        XPrintTemplateEntity printTemplate(QStringLiteral("E1"), QStringLiteral("sheet"));
        printTemplate.SetType(10);
        XOptimizeEntity job;
        job.GetDefPrintPropertyList(&printTemplate, 1);
        QCOMPARE(printTemplate.GetPrintDirection(), 1);
        const QList<XPrintWidgetEntity*>& items = printTemplate.GetItemList();
        QCOMPARE(items.size(), 1 + 23); // the base's frame of layout 1 comes first
        // The boxes tile a block 272 wide and 180 high. In the first row 20 + 110 + 20 + 86 = 236,
        // and the picture adds 36 to make 272, the table's width. The table runs from 36 to 36 +
        // 135 = 171, where the signature row begins. Moving one box means moving its neighbours.
        const QStringList expected{
            // index: kind key content geometry (relative to (20, 25))
            "1||Project Name|0,0,20,9", "1|projectName||20,0,110,9", "1||Production batch|130,0,20,9",
            "1|batchName||150,0,86,9", "1||Material name|0,9,20,9", "1|materialName||20,9,110,9",
            "1||Optimization rate|130,9,20,9", "1|optimizeRate|Optimization rate|150,9,33,9",
            "1||Total quantity|183,9,20,9", "1|resultSumAmound|Total quantity|203,9,33,9",
            "1||Blanking demand|0,18,20,18", "1|strDemand||20,18,216,18", "2|table||0,36,272,135",
            "1||Design|0,171,20,9", "1|designer|Design|20,171,20,9", "1||Drafting|40,171,20,9",
            "1|drafting|Drafting|60,171,20,9", "1||To examine|80,171,20,9", "1|proofreader|To examine|100,171,20,9",
            "1||Examine and approve|120,171,20,9", "1|approver|Examine and approve|140,171,20,9",
            "1||*|141,171,126,9", "3|materialImg||236,0,36,36"};
        for (int i = 0; i < 23; ++i) {
            const XPrintWidgetEntity* item = items.at(i + 1);
            // split() keeps empty parts, so an entry without a key still has its content at index
            // 2 and its geometry at index 3.
            const QStringList parts = expected.at(i).split('|');
            QCOMPARE(item->GetName(), QString::number(i));
            QCOMPARE(item->GetType(), parts.at(0).toInt());
            QCOMPARE(item->GetEntityPropertyName(), parts.at(1));
            if (parts.at(2) != QLatin1String("*")) // the page number box writes its own text
                QCOMPARE(item->GetContent(), parts.at(2));
            QCOMPARE(item->GetPrintTemplateId(), printTemplate.GetId());
            const QStringList at = parts.at(3).split(',');
            // Only x and y are shifted by the page offset; width and height pass through as text.
            // The table's "0,36,272,135" becomes "20,61,272,135".
            QCOMPARE(Geometry(item), QStringLiteral("%1,%2,%3,%4").arg(at.at(0).toDouble() + 20)
                                         .arg(at.at(1).toDouble() + 25).arg(at.at(2)).arg(at.at(3)));
            const QJsonObject properties = Properties(item);
            if (item->GetType() == 1) {
                const double border = Value(properties, "borderWidth").toDouble();
                // Items 0 to 11 are the framed boxes above the table; the text boxes after it have
                // no border. The table and the picture are not of type 1 and skip these checks.
                QCOMPARE(border, i < 12 ? 0.2 : 0.0);
                QCOMPARE(Value(properties, "backgroundColor").toString(), QStringLiteral("#00000000"));
                const QJsonObject font = Value(properties, "font").toObject();
                QCOMPARE(font.value(QStringLiteral("family")).toString(), QStringLiteral("宋体"));
                QCOMPARE(font.value(QStringLiteral("pointSize")).toInt(), 11);
            }
        }
        QCOMPARE(items.at(12 + 1)->GetEntityPropertyTitle(), QStringLiteral("Table"));
        const QJsonObject table = Properties(items.at(12 + 1));
        const QJsonObject columns = Value(table, "columns").toObject();
        QStringList widths;
        // The keys are listed in display order because QJsonObject does not keep insertion order.
        // The widths add up to the table's 272: four times 20 plus 192 for the cutting plan.
        for (const char* key : {"order", "amound", "length", "cuttingPlan", "oddmentsLength"})
            widths << QString::number(columns.value(QLatin1String(key)).toObject().value(QStringLiteral("width")).toInt());
        QCOMPARE(widths.join(','), QStringLiteral("20,20,20,192,20"));
        // 15 times the header height of 9 equals the table's height of 135.
        QCOMPARE(Value(table, "rows").toInt(), 15);
        QCOMPARE(Value(table, "headerHeight").toInt(), 9);
        QCOMPARE(Value(table, "autoZoom").toBool(), false);
        const QJsonObject pageNumber = Properties(items.at(21 + 1));
        // This is the box marked "*" above, recognised by its pageNumber flag since its text is
        // not compared.
        QCOMPARE(Value(pageNumber, "pageNumber").toBool(), true);
        QCOMPARE(Value(pageNumber, "fontAlignment").toInt(), 130);
        QCOMPARE(items.at(22 + 1)->GetTableColumnsList().size(), 1);
    }

    void layoutOfAnotherTemplateType()
    {
        XPrintTemplateEntity printTemplate;
        printTemplate.SetType(7);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("未处理的打印模板类型")));
        XOptimizeEntity().GetDefPrintPropertyList(&printTemplate, 1);
        // An unhandled type leaves the template untouched: not even the base's frame is added, and
        // the direction stays 0 instead of the 1 set for type 10.
        QVERIFY(printTemplate.GetItemList().isEmpty());
        QCOMPARE(printTemplate.GetPrintDirection(), 0);
    }
};

// Returns what qExec() returns, 0 when all tests passed. The arguments are passed on, so QtTest's
// own options, such as naming a single test function, work here.
int RunXOptimizeEntityPrintTests(int argc, char** argv)
{
    TestXOptimizeEntityPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_optimize_entity_print.moc"
