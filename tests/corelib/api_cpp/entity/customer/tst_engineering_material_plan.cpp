// An engineering job's material plan from real window types: the placed materials each window type
// lists for its instance become plan lines stored in the database, and a window type that cannot be
// evaluated (also at an instance's size too small for its bars) leaves the stored plan as it was.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/repository/x_hand_query.h"
#include "api_cpp/service/material/x_material_plan_service.h"
#include "x_test_database.h"
#include "x_test_seed.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::customer;
using namespace qav::entity::doorwindow;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::produce::XProjectMaterialEntity;

namespace {

const QStringList CLASSES{"XEnterpriseEntity", "XProjectEntity", "XEngineeringEntity", "XMaterialPlanEntity",
                          "XOptimizeEntity"};
const QString SERIES = QStringLiteral("s1");

// An enterprise with one material of each of the line, sheet and count kinds, each chosen for the
// series by one project material (the line one is not bar-optimised), and a job of that project.
struct Job
{
    XEnterpriseEntity enterprise;
    XProjectEntity* project = new XProjectEntity(enterprise.GetId(), QStringLiteral("Tower"));
    XEngineeringEntity* job = new XEngineeringEntity(enterprise.GetId(), project->GetId(), QStringLiteral("B1"));
    QString types[3];
    QString materials[3];

    Job()
    {
        enterprise.AppendProject(project);
        project->AppendEngineering(job);
        // The project and its job are stored: plan lines are written only under a stored job.
        qav::test::StoreAsNew<qav::core::XBaseEntity>({project, job});
        for (int kind = 0; kind < 3; ++kind) {
            auto* type = new XMaterialTypeEntity();
            type->SetType(kind);
            types[kind] = type->GetId();
            enterprise.AppendMaterialType(type);
            auto* material = new XMaterialEntity();
            material->SetTypeId(type->GetId());
            materials[kind] = material->GetId();
            enterprise.AppendMaterial(material);
            auto* chosen = new XProjectMaterialEntity();
            chosen->SetMaterialId(material->GetId());
            chosen->SetSeriesId(SERIES);
            chosen->SetIsOptimizeLine(kind != 0);
            project->AppendProjectMaterial(chosen);
        }
    }

    // An instance of `amount` copies (left-hand when the window type is symmetric) and
    // `rightAmount` right-hand ones, with a window type of the series.
    XWindowTypeEntity* AddInstance(int amount, int rightAmount, bool symmetric)
    {
        auto* doorWindow = new XDoorWindowEntity();
        doorWindow->SetName(QStringLiteral("C%1").arg(job->GetDoorWindowList().size() + 1));
        doorWindow->SetAmound(amount);
        doorWindow->SetRightSymmetricAmound(rightAmount);
        doorWindow->SetProjectEntity(project); // as the instance loader links it
        doorWindow->SetEnterpriseEntity(&enterprise);
        auto* windowType = new XWindowTypeEntity();
        windowType->SetSeriesId(SERIES);
        windowType->SetIsSymmetric(symmetric);
        doorWindow->SetWindowTypeEntity(windowType);
        job->AppendDoorWindow(doorWindow);
        return windowType;
    }

    template <typename T>
    T* Place(XWindowTypeEntity* windowType, int kind)
    {
        auto* placed = new T(windowType->GetId(), types[kind], QStringLiteral("P%1").arg(kind));
        windowType->AppendSub(placed);
        return placed;
    }
};

} // namespace

class TestEngineeringMaterialPlan : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;

    int PlanRows(const QString& jobId)
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_plan WHERE engineering_id=")
                          + XHandQuery::Quote(jobId))
            .toInt();
    }

    // A stored plan line the job holds before generation.
    XMaterialPlanEntity* StoreOldPlan(XEngineeringEntity* job)
    {
        auto* old = new XMaterialPlanEntity(0, job->GetId(), QStringLiteral("old"), 0, 0, 1, 0, false, QString());
        XInfo info;
        if (!old->Save(info))
            qWarning() << info.GetInfo();
        job->SetMpList({old});
        return old;
    }

private slots:
    void initTestCase()
    {
        QString why;
#if defined(QAV_TEST_MYSQL)
        QVERIFY2(db_.Open(XDST_MYSQL, QStringLiteral("plan"), CLASSES, &why), qPrintable(why));
#else
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("plan"), CLASSES, &why), qPrintable(why));
#endif
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    // Bars 1200 (2 right-hand) and 800 (1 left + 2 right) make one line of 4.8 m; a sheet
    // 1000 × 500 four times 2.0 m²; a symmetric part on 1 left and 2 right instances 3 pieces with
    // its split. The old plan is replaced in memory and in the database.
    void planFromWindowTypes()
    {
        Job w;
        StoreOldPlan(w.job);
        XWindowTypeEntity* first = w.AddInstance(5, 2, false);
        w.Place<XLineMaterialEntity>(first, 0)->SetLength(1200);
        auto* sheet = w.Place<XSlabMaterialEntity>(first, 1);
        sheet->SetLength(1000);
        sheet->SetWidth(500);
        sheet->SetAmound(2);
        XWindowTypeEntity* second = w.AddInstance(1, 2, true);
        w.Place<XLineMaterialEntity>(second, 0)->SetLength(800);
        w.Place<XPartsMaterialEntity>(second, 2)->SetIsSymmetric(true);

        XInfo info;
        w.job->GenerateMaterialPlan(info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        const QList<XMaterialPlanEntity*> plan = w.job->GetMpList();
        QCOMPARE(plan.size(), 3);
        QCOMPARE(plan[0]->GetMaterialId(), w.materials[0]);
        QCOMPARE(plan[0]->GetAmound(), 4.8);
        QVERIFY(!plan[0]->GetIsOptimizeLine());
        QCOMPARE(plan[1]->GetMaterialId(), w.materials[1]);
        QCOMPARE(plan[1]->GetAmound(), 2.0);
        QCOMPARE(plan[2]->GetMaterialId(), w.materials[2]);
        QCOMPARE(plan[2]->GetAmound(), 3.0);
        QCOMPARE(plan[2]->GetRemark(), QStringLiteral("左开1右开2"));
        QVERIFY(info.GetParam(QStringLiteral("materialList")).value<QList<XMaterialEntity*>>().isEmpty());

        QCOMPARE(PlanRows(w.job->GetId()), 3);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_plan WHERE material_id='old'")).toInt(), 0);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT amound FROM tb_material_plan WHERE material_id=")
                            + XHandQuery::Quote(w.materials[0])).toDouble(), 4.8);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT remark FROM tb_material_plan WHERE material_id=")
                            + XHandQuery::Quote(w.materials[2])).toString(), QStringLiteral("左开1右开2"));
    }

    void jobWithoutInstances()
    {
        Job w;
        StoreOldPlan(w.job);
        XInfo info;
        w.job->GenerateMaterialPlan(info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        QVERIFY(w.job->GetMpList().isEmpty());
        QCOMPARE(PlanRows(w.job->GetId()), 0);
        QVERIFY(info.GetParamsMap().contains(QStringLiteral("materialList")));
        QVERIFY(info.GetParam(QStringLiteral("materialList")).value<QList<XMaterialEntity*>>().isEmpty());
    }

    // The second window type's area formula is broken: the generation points at it for the
    // window-type editor and the old plan stays, in memory and in the database.
    void brokenSecondWindowTypeKeepsThePlan()
    {
        Job w;
        XMaterialPlanEntity* old = StoreOldPlan(w.job);
        w.Place<XLineMaterialEntity>(w.AddInstance(0, 1, false), 0)->SetLength(1200);
        XWindowTypeEntity* broken = w.AddInstance(0, 1, false);
        w.Place<XLineMaterialEntity>(broken, 0)->SetLength(800);
        broken->SetAreaFormula(QStringLiteral("(1+"));

        XInfo info;
        w.job->GenerateMaterialPlan(info);
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(info.GetInfo().startsWith(QStringLiteral("查询工程物品出现异常，模型公式计算失败：")));
        QCOMPARE(info.GetCommandType(), 306);
        QCOMPARE(info.GetParam(QStringLiteral("curEntityId")).toString(), broken->GetId());
        QVERIFY(!info.GetParamsMap().contains(QStringLiteral("materialList")));
        QCOMPARE(w.job->GetMpList(), QList<XMaterialPlanEntity*>{old});
        QCOMPARE(PlanRows(w.job->GetId()), 1);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT material_id FROM tb_material_plan")).toString(), QStringLiteral("old"));
    }

    // The second instance's size H (1500 by default) leaves a bar (its formula H-120) or a pane
    // (its width H-200) of zero or negative size, or is itself zero or negative: the generation is
    // refused naming the project, the job and that instance, with the material and its formula or
    // with the size, and the old plan stays; no absolute value reaches a plan line. At a size just
    // large enough (the pane 1 mm wide) the plan is made.
    void undersizedInstanceIsRefused_data()
    {
        QTest::addColumn<double>("h");
        QTest::addColumn<QString>("said"); // empty: the plan is made
        QTest::newRow("bar -20") << 100.0 << QStringLiteral("P0的length计算为-20，须大于0");
        QTest::newRow("bar 0") << 120.0 << QStringLiteral("P0的length计算为0，须大于0");
        QTest::newRow("pane -50") << 150.0 << QStringLiteral("P1的width计算为-50，须大于0");
        QTest::newRow("size -1500") << -1500.0 << QStringLiteral("尺寸高(H)为-1500，须大于0");
        QTest::newRow("size 0") << 0.0 << QStringLiteral("尺寸高(H)为0，须大于0");
        QTest::newRow("just large enough") << 201.0 << QString();
    }
    void undersizedInstanceIsRefused()
    {
        QFETCH(double, h);
        QFETCH(QString, said);
        Job w;
        XMaterialPlanEntity* old = StoreOldPlan(w.job);
        w.Place<XLineMaterialEntity>(w.AddInstance(0, 1, false), 0)->SetLength(1200);
        XWindowTypeEntity* sized = w.AddInstance(0, 1, false);
        auto* param = new XWindowTypeParamEntity(sized->GetId(), QStringLiteral("H"), 1500, QStringLiteral("高"));
        sized->AppendParam(param);
        w.Place<XLineMaterialEntity>(sized, 0);
        w.Place<XSlabMaterialEntity>(sized, 1)->SetLength(300);
        sized->AppendFormula(QStringLiteral("P0.length=H-120"), false, 1);
        sized->AppendFormula(QStringLiteral("P1.width=H-200"), false, 2);
        XDoorWindowEntity* instance = w.job->GetDoorWindowList().last();
        instance->AppendDoorWindowParamValue(new XDoorWindowParamValueEntity(instance->GetId(), param->GetId(), h));

        XInfo info;
        w.job->GenerateMaterialPlan(info);
        if (said.isEmpty()) {
            QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
            // 1.2 m and 81 mm of the bar, the pane 300 x 1 mm.
            QCOMPARE(w.job->GetMpList().size(), 2);
            QVERIFY(qAbs(w.job->GetMpList().at(0)->GetAmound() - 1.281) < 1e-9);
            QVERIFY(qAbs(w.job->GetMpList().at(1)->GetAmound() - 0.0003) < 1e-9);
            QCOMPARE(PlanRows(w.job->GetId()), 2);
            return;
        }
        QVERIFY(!info.GetIsFunResult());
        const QStringList parts = info.GetInfo().split(XInfo::LINE_BREAK);
        QVERIFY2(parts.size() > 2, qPrintable(info.GetInfo()));
        QCOMPARE(parts.at(0), QStringLiteral("查询工程物品出现异常，模型公式计算失败："));
        QCOMPARE(parts.at(1), QStringLiteral("位置：Tower-B1-C2"));
        QVERIFY2(info.GetInfo().contains(said), qPrintable(info.GetInfo()));
        const QString closing = said.startsWith(QLatin1String("P0"))   ? QStringLiteral("P0.length=H-120")
                                : said.startsWith(QLatin1String("P1")) ? QStringLiteral("P1.width=H-200")
                                                                       : QStringLiteral("初始化异常:") + said; // the model has no name
        QVERIFY2(parts.last() == closing, qPrintable(info.GetInfo()));
        QCOMPARE(info.GetCommandType(), 306);
        QCOMPARE(info.GetParam(QStringLiteral("curEntityId")).toString(), sized->GetId());
        QCOMPARE(w.job->GetMpList(), QList<XMaterialPlanEntity*>{old});
        QCOMPARE(PlanRows(w.job->GetId()), 1);
        // The instance's typed size stays as it was given.
        QCOMPARE(instance->GetDoorWindowParamValueList().first()->GetValue(), h);
    }
};

QTEST_GUILESS_MAIN(TestEngineeringMaterialPlan)
#include "tst_engineering_material_plan.moc"
