// A production batch's material plan from real window types: the materials each drawing's window
// type places become plan lines stored in the database, the bars to optimise go to the caller, and
// a generation that cannot finish leaves the stored plan as it was.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/repository/x_hand_query.h"
#include "x_test_database.h"
#include <QSignalSpy>
#include "x_test_seed.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::customer;
using namespace qav::entity::doorwindow;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::produce::XBatchEntity;
using qav::entity::produce::XOptimizeEntity;
using qav::entity::produce::XProcessDrawEntity;
using qav::entity::produce::XProjectMaterialEntity;

namespace {

// The entity classes the test database is opened for. Materials, material types, drawings and
// window types are not among them: they exist only as objects in memory.
const QStringList CLASSES{"XEnterpriseEntity", "XProjectEntity", "XBatchEntity", "XMaterialPlanEntity", "XOptimizeEntity"};
const QString SERIES = QStringLiteral("s1");
// The order matters. The first four values are also the numbers passed to SetType, KindCount is
// the size of the arrays below, and OptimisedBar shares type 0 with Bar.
enum Kind { Bar, Sheet, Part, Liquid, OptimisedBar, KindCount };

// An enterprise with one material per kind (bars by length, sheets, parts, liquids, and bars to
// optimise), each chosen for the series by a project material priced 2 per unit, and a batch of
// that project.
struct Batch
{
    // Declared first because members are initialised in declaration order: the project needs the
    // enterprise's id and the batch needs the ids of both.
    XEnterpriseEntity enterprise;
    XProjectEntity* project = new XProjectEntity(enterprise.GetId(), QStringLiteral("Tower"));
    XBatchEntity* batch = new XBatchEntity(enterprise.GetId(), project->GetId(), QStringLiteral("Run 1"));
    // Both arrays are indexed by Kind and hold ids, so a test can name the expected material
    // without keeping the objects.
    QString types[KindCount];
    QString materials[KindCount];

    Batch()
    {
        // These calls link the batch to its project and the project to its enterprise. Generation
        // fails without those parents, as missingLinksFail shows.
        enterprise.AppendProject(project);
        project->AppendBatch(batch);
        for (int kind = 0; kind < KindCount; ++kind) {
            auto* type = new XMaterialTypeEntity();
            // Both kinds of bar get type 0; what separates them is the optimise flag on the
            // project material below.
            type->SetType(kind == OptimisedBar ? 0 : kind);
            types[kind] = type->GetId();
            enterprise.AppendMaterialType(type);
            auto* material = new XMaterialEntity();
            material->SetTypeId(type->GetId());
            materials[kind] = material->GetId();
            enterprise.AppendMaterial(material);
            auto* chosen = new XProjectMaterialEntity();
            chosen->SetMaterialId(material->GetId());
            chosen->SetSeriesId(SERIES);
            chosen->SetIsOptimizeLine(kind == OptimisedBar);
            // This price gives the unit price of 2.0 expected on each line, and the factor 2 in
            // the batch total.
            chosen->SetUnitPrice(2);
            project->AppendProjectMaterial(chosen);
        }
        // The project and its batch are stored: plan lines are written only under a stored batch.
        qav::test::StoreAsNew<qav::core::XBaseEntity>({project, batch});
    }

    // A drawing of `left` left-hand and `right` right-hand pieces of a new window type of the series.
    XWindowTypeEntity* AddDrawing(int left, int right, bool symmetric)
    {
        auto* doorWindow = new XDoorWindowEntity();
        doorWindow->SetEnterpriseEntity(&enterprise);
        auto* windowType = new XWindowTypeEntity();
        windowType->SetSeriesId(SERIES);
        windowType->SetIsSymmetric(symmetric);
        doorWindow->SetWindowTypeEntity(windowType);
        // The number is taken from the list before the drawing is appended, so drawings are named
        // D1, D2 and so on in the order they are added. Expected error messages contain these
        // names.
        auto* drawing = new XProcessDrawEntity(enterprise.GetId(), batch->GetId(), doorWindow->GetId(),
                                               QStringLiteral("D%1").arg(batch->GetProcessDrawList().size() + 1));
        // The left count is the plain amount and the right count has its own field. Which of them
        // is used depends on whether the window type and the part are symmetric.
        drawing->SetAmound(left);
        drawing->SetRightSymmetricAmound(right);
        drawing->SetDoorWindowEntity(doorWindow);
        batch->AppendProcessDraw(drawing);
        return windowType;
    }

    // T can be any material entity constructed from a window type id, a material type id and a
    // code. The result belongs to the window type's parts, and the caller sets sizes and amounts
    // on it.
    template <typename T>
    T* Place(XWindowTypeEntity* windowType, Kind kind)
    {
        // The code follows from the kind, so a Bar is P0, the name a formula uses to reach it. Two
        // parts of one kind in the same window type would share a code.
        auto* placed = new T(windowType->GetId(), types[kind], QStringLiteral("P%1").arg(int(kind)));
        windowType->AppendSub(placed);
        return placed;
    }
};

// The third argument of the progress signal carries the step as text. The list shows how far a run
// got, with one entry for each signal.
QStringList Progress(const QSignalSpy& spy)
{
    QStringList steps;
    for (const QList<QVariant>& call : spy)
        steps << call.at(2).toString();
    return steps;
}

} // namespace

// A slot builds a Batch, calls GenerateMaterialPlan on it and looks at three results: the plan
// lines held by the batch, the rows in the database, and the bars handed back in info under
// "materialList". The database is reset before each slot, and each Batch then stores its own
// project and batch.
class TestBatchMaterialPlan : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;

    int PlanRows(const QString& batchId)
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_plan WHERE batch_id=") + XHandQuery::Quote(batchId))
            .toInt();
    }

    // A stored plan line the batch holds before generation.
    XMaterialPlanEntity* StoreOldPlan(XBatchEntity* batch)
    {
        // The material id "old" belongs to none of the enterprise's materials, so this line cannot
        // be confused with a generated one.
        auto* old = new XMaterialPlanEntity(1, batch->GetId(), QStringLiteral("old"), 0, 0, 1, 0, false, QString());
        XInfo info;
        // A failed save only warns here; the row counts in the tests that use this line would then
        // be wrong.
        if (!old->Save(info))
            qWarning() << info.GetInfo();
        // The batch must hold the line too, since the tests check memory and database separately.
        // The returned pointer is used only where generation fails and the old line stays.
        batch->SetMaterialPlanList({old});
        return old;
    }

private slots:
    void initTestCase()
    {
        QString why;
#if defined(QAV_TEST_MYSQL)
        QVERIFY2(db_.Open(XDST_MYSQL, QStringLiteral("batchplan"), CLASSES, &why), qPrintable(why));
#else
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("batchplan"), CLASSES, &why), qPrintable(why));
#endif
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    // One plan line per case: its amount and remark.
    void lineOfOneMaterial_data()
    {
        // The scenario number selects a case of the switch in the test, which builds the drawings
        // for that row.
        QTest::addColumn<int>("scenario");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("remark");
        // Lengths are given in millimetres and planned in metres: 2500 x 4 = 10000 mm, so 10.
        QTest::newRow("bar 2500 x right 4: metres") << 0 << 10.0 << QString();
        // 1.2 m x 0.8 m x 5 pieces = 4.8 square metres.
        QTest::newRow("sheet 1200 x 800 x 5: square metres") << 1 << 4.8 << QString();
        // The symmetric part counts both sides, 2 + 3 = 5. The plain one counts only the right
        // side, 4, and its 7 left pieces are ignored, so the sum is 9. The remark names only the
        // symmetric pieces.
        QTest::newRow("symmetric part (2, 3) and plain part (4)") << 2 << 9.0 << QStringLiteral("左开2右开3");
        QTest::newRow("plain parts only") << 3 << 4.0 << QString();
        // 2 x 1 m + 2 x 0.5 m = 3 m: the same material in two drawings becomes one line.
        QTest::newRow("one bar in two drawings: summed") << 4 << 3.0 << QString();
        // The window type is symmetric, so 1 + 3 = 4 pieces, each with an amount of 2.
        QTest::newRow("liquid: pieces times amount") << 5 << 8.0 << QString();
    }
    void lineOfOneMaterial()
    {
        QFETCH(int, scenario);
        QFETCH(double, amount);
        QFETCH(QString, remark);
        Batch w;
        // The stored line must be replaced: with it kept, the plan would hold two lines and the
        // table two rows.
        StoreOldPlan(w.batch);
        Kind kind = Bar;
        switch (scenario) {
        case 0:
            w.Place<XLineMaterialEntity>(w.AddDrawing(0, 4, false), Bar)->SetLength(2500);
            break;
        case 1: {
            auto* sheet = w.Place<XSlabMaterialEntity>(w.AddDrawing(0, 5, false), Sheet);
            sheet->SetLength(1200);
            sheet->SetWidth(800);
            kind = Sheet;
            break;
        }
        case 2:
            // Both flags are set here, on the window type and on the part itself.
            w.Place<XPartsMaterialEntity>(w.AddDrawing(2, 3, true), Part)->SetIsSymmetric(true);
            w.Place<XPartsMaterialEntity>(w.AddDrawing(7, 4, false), Part);
            kind = Part;
            break;
        case 3:
            w.Place<XPartsMaterialEntity>(w.AddDrawing(7, 4, false), Part);
            kind = Part;
            break;
        case 4:
            w.Place<XLineMaterialEntity>(w.AddDrawing(0, 2, false), Bar)->SetLength(1000);
            w.Place<XLineMaterialEntity>(w.AddDrawing(0, 2, false), Bar)->SetLength(500);
            break;
        case 5:
            w.Place<XGlueMaterialEntity>(w.AddDrawing(1, 3, true), Liquid)->SetAmound(2);
            kind = Liquid;
            break;
        }

        XInfo info;
        w.batch->GenerateMaterialPlan(info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        const QList<XMaterialPlanEntity*>& plan = w.batch->GetMaterialPlanList();
        QCOMPARE(plan.size(), 1);
        QCOMPARE(plan[0]->GetMaterialId(), w.materials[kind]);
        QCOMPARE(plan[0]->GetBatchId(), w.batch->GetId());
        QCOMPARE(plan[0]->GetEngineeringId(), NULL_STRING);
        QCOMPARE(plan[0]->GetAmound(), amount);
        QCOMPARE(plan[0]->GetRemark(), remark);
        QCOMPARE(plan[0]->GetUnitPrice(), 2.0);
        // Only the plain bar line has the flag off. Sheets, parts and liquids carry it switched
        // on, although their project material has it off.
        QCOMPARE(plan[0]->GetIsOptimizeLine(), kind != Bar);
        QCOMPARE(plan[0]->GetParentByBatch(), w.batch);
        QCOMPARE(PlanRows(w.batch->GetId()), 1);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT amound FROM tb_material_plan")).toDouble(), amount);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT remark FROM tb_material_plan")).toString(), remark);
    }

    // Lines come in the order bars, sheets, parts, liquids whatever the placing order; the bars to
    // optimise are handed over, not planned; a material of a type the enterprise lacks is dropped.
    void groupsInOrderAndHandsOverBars()
    {
        Batch w;
        XWindowTypeEntity* windowType = w.AddDrawing(0, 1, false);
        // The parts are placed almost in reverse, so the order checked below cannot come from the
        // placing order.
        w.Place<XGlueMaterialEntity>(windowType, Liquid);
        w.Place<XPartsMaterialEntity>(windowType, Part);
        auto* sheet = w.Place<XSlabMaterialEntity>(windowType, Sheet);
        sheet->SetLength(1000);
        sheet->SetWidth(1000);
        w.Place<XLineMaterialEntity>(windowType, OptimisedBar)->SetLength(1800);
        w.Place<XLineMaterialEntity>(windowType, Bar)->SetLength(1000);
        // No material type of the enterprise has this id. The part must vanish from the plan
        // without making the generation fail.
        auto* stray = new XPartsMaterialEntity(windowType->GetId(), QStringLiteral("unknown type"), QStringLiteral("X"));
        windowType->AppendSub(stray);

        XInfo info;
        w.batch->GenerateMaterialPlan(info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        QStringList order;
        for (const XMaterialPlanEntity* line : w.batch->GetMaterialPlanList())
            order << line->GetMaterialId();
        QCOMPARE(order, (QStringList{w.materials[Bar], w.materials[Sheet], w.materials[Part], w.materials[Liquid]}));
        QCOMPARE(PlanRows(w.batch->GetId()), 4);
        const QList<XMaterialEntity*> bars = info.GetParam(QStringLiteral("materialList")).value<QList<XMaterialEntity*>>();
        // Ownership is taken before the checks, because a failing QCOMPARE returns from the slot
        // at once and would otherwise leave the bar undeleted.
        std::unique_ptr<XMaterialEntity> owned(bars.size() == 1 ? bars[0] : nullptr); // the caller's now
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars[0]->GetId(), w.materials[OptimisedBar]);
        // The bar handed over keeps its length in millimetres; only plan lines are converted to
        // metres.
        QCOMPARE(bars[0]->GetLength(), 1800.0);

        // The third line answers its row number through the batch it now belongs to.
        XInfo order3;
        // The line at index 2 answers 3. It holds no number itself but finds its place in the
        // batch's list, so it needs its parent batch.
        w.batch->GetMaterialPlanList().at(2)->GetProperty(QStringLiteral("order"), order3);
        QCOMPARE(order3.GetParam(QStringLiteral("value")).toInt(), 3);
        XInfo total;
        w.batch->GetProperty(QStringLiteral("mpTotalAmount"), total);
        // Four lines with an amount of 1 at a price of 2 give 8. The bar to optimise is not a plan
        // line and adds nothing.
        QCOMPARE(total.GetParam(QStringLiteral("value")).toDouble(), 2 * (1.0 + 1.0 + 1.0 + 1.0));
    }

    void batchWithoutDrawings()
    {
        Batch w;
        StoreOldPlan(w.batch);
        // The spy has to exist before the generation starts, since it records only signals sent
        // after its creation.
        QSignalSpy spy(w.batch, &XBatchEntity::SendInitProgress);
        XInfo info;
        w.batch->GenerateMaterialPlan(info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        // These are all the steps of a run that finishes. A run that fails on a formula stops
        // after "10".
        QCOMPARE(Progress(spy), (QStringList{"10", "30", "40", "50", "60", "70", "80"}));
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("查询生产批次物品"));
        // A batch without drawings is a success with an empty plan, so the old line is removed
        // from memory and from the database.
        QVERIFY(w.batch->GetMaterialPlanList().isEmpty());
        QCOMPARE(PlanRows(w.batch->GetId()), 0);
        // The key is there even when no bar has to be optimised. That separates an empty result
        // from a failed run, which leaves the key out.
        QVERIFY(info.GetParamsMap().contains(QStringLiteral("materialList")));
        QVERIFY(info.GetParam(QStringLiteral("materialList")).value<QList<XMaterialEntity*>>().isEmpty());
    }

    // The second drawing's window type cannot be evaluated (a broken area formula, or a bar whose
    // formula gives a negative length): the old plan stays, in memory and in the database, the
    // message says which drawing and instance, the editor is pointed at that window type and no
    // bars are handed over.
    void brokenFormulaKeepsThePlan_data()
    {
        QTest::addColumn<bool>("negativeBar");
        QTest::newRow("area formula") << false;
        QTest::newRow("negative bar") << true;
    }
    void brokenFormulaKeepsThePlan()
    {
        QFETCH(bool, negativeBar);
        Batch w;
        XMaterialPlanEntity* old = StoreOldPlan(w.batch);
        // The first drawing is sound and has a bar to optimise, so there would be something to
        // hand over if the failure of the second did not stop it.
        w.Place<XLineMaterialEntity>(w.AddDrawing(0, 1, false), OptimisedBar)->SetLength(1200);
        XWindowTypeEntity* broken = w.AddDrawing(0, 1, false);
        // The name becomes the last part of the position in the message, after project, batch and
        // drawing.
        w.batch->GetProcessDrawList().last()->GetDoorWindowEntity()->SetName(QStringLiteral("C2"));
        w.Place<XLineMaterialEntity>(broken, Bar)->SetLength(800);
        // The formula replaces the bar's length of 800 by 100 - 120 = -20. In the other case the
        // area formula has an open bracket and nothing after the plus, so it cannot be evaluated.
        if (negativeBar)
            broken->AppendFormula(QStringLiteral("P0.length=100-120"), false, 1);
        else
            broken->SetAreaFormula(QStringLiteral("(1+"));

        QSignalSpy spy(w.batch, &XBatchEntity::SendInitProgress);
        XInfo info;
        w.batch->GenerateMaterialPlan(info);
        QVERIFY(!info.GetIsFunResult());
        // The message is made of lines: the step that failed, the position as
        // project-batch-drawing-instance, and then the cause.
        const QStringList parts = info.GetInfo().split(XInfo::LINE_BREAK);
        QVERIFY2(parts.size() > 2, qPrintable(info.GetInfo()));
        QCOMPARE(parts.at(0), QStringLiteral("查询生产批次物品，模型公式计算失败："));
        QCOMPARE(parts.at(1), QStringLiteral("位置：Tower-Run 1-D2-C2"));
        if (negativeBar)
            QVERIFY2(info.GetInfo().contains(QStringLiteral("P0的length计算为-20，须大于0")), qPrintable(info.GetInfo()));
        QCOMPARE(info.GetCommandType(), 306);
        QCOMPARE(info.GetParam(QStringLiteral("curEntityId")).toString(), broken->GetId());
        QVERIFY(!info.GetParamsMap().contains(QStringLiteral("materialList")));
        QCOMPARE(Progress(spy), QStringList{"10"});
        // The lists are compared by pointer, so the batch must still hold the very same object and
        // not an equal copy.
        QCOMPARE(w.batch->GetMaterialPlanList(), QList<XMaterialPlanEntity*>{old});
        QCOMPARE(PlanRows(w.batch->GetId()), 1);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT material_id FROM tb_material_plan")).toString(), QStringLiteral("old"));
    }

    // Generation needs the project and its enterprise, and a window type for every drawing.
    void missingLinksFail()
    {
        // This batch was never appended to a project, so neither the project nor the enterprise
        // can be reached.
        XBatchEntity loose;
        XInfo noParents;
        loose.GenerateMaterialPlan(noParents);
        QVERIFY(!noParents.GetIsFunResult());
        QCOMPARE(noParents.GetInfo(), QStringLiteral("需要加载父对象，项目实体，企业实体"));

        Batch w;
        XMaterialPlanEntity* old = StoreOldPlan(w.batch);
        w.Place<XLineMaterialEntity>(w.AddDrawing(0, 1, false), Bar)->SetLength(1000);
        // A drawing with no window type id and no door window object. It comes after a sound one,
        // so a material has already been placed when the gap is met.
        w.batch->AppendProcessDraw(new XProcessDrawEntity(w.enterprise.GetId(), w.batch->GetId(), NULL_STRING,
                                                          QStringLiteral("Bare")));
        XInfo info;
        w.batch->GenerateMaterialPlan(info);
        QVERIFY(!info.GetIsFunResult());
        // The position ends with the drawing's name, because there is no instance to name.
        QVERIFY2(info.GetInfo().contains(QStringLiteral("Tower-Run 1-Bare")), qPrintable(info.GetInfo()));
        QCOMPARE(w.batch->GetMaterialPlanList(), QList<XMaterialPlanEntity*>{old});
        QCOMPARE(PlanRows(w.batch->GetId()), 1);
    }

    // A bar job made from a batch's plan line prints the batch's project, name and signatories.
    void optimiseJobReachesItsBatch()
    {
        Batch w;
        w.batch->SetDesigner(QStringLiteral("Dora"));
        w.batch->SetApprover(QStringLiteral("Abe"));
        auto* line = new XMaterialPlanEntity(1, w.batch->GetId(), w.materials[OptimisedBar], 6000, 0, 3, 2, true, QString());
        w.batch->AppendMaterialPlan(line);
        XOptimizeEntity job;
        // The job reads through copies, so the cloned batch must still lead to its project for
        // "projectName" to answer Tower.
        job.SetMaterialPlanEntity(line->Clone()); // the job loads its own copy of the line ...
        job.GetMaterialPlanEntity()->SetBatchEntity(w.batch->Clone()); // ... and of its batch
        // The drafting name is never set, and the property must still report success, with empty
        // text.
        const QList<QPair<QString, QString>> expected{{"projectName", "Tower"}, {"batchName", "Run 1"},
                                                      {"designer", "Dora"},    {"approver", "Abe"},
                                                      {"drafting", ""}};
        for (const auto& pair : expected) {
            XInfo info;
            job.GetProperty(pair.first, info);
            QVERIFY2(info.GetIsFunResult(), qPrintable(pair.first));
            QCOMPARE(info.GetParam(QStringLiteral("value")).toString(), pair.second);
        }
        // Through the parent batch alone, as the batch's own list holds it.
        XOptimizeEntity direct;
        auto* parented = new XMaterialPlanEntity();
        // Only the parent is set here, with no batch entity of the line's own. The job must accept
        // either way to the batch.
        parented->SetParentBatch(w.batch);
        direct.SetMaterialPlanEntity(parented);
        XInfo info;
        direct.GetProperty(QStringLiteral("projectName"), info);
        QCOMPARE(info.GetParam(QStringLiteral("value")).toString(), QStringLiteral("Tower"));
    }
};

// This main creates a QCoreApplication only, so nothing in these tests may need a widget or a
// screen.
QTEST_GUILESS_MAIN(TestBatchMaterialPlan)
#include "tst_batch_material_plan.moc"
