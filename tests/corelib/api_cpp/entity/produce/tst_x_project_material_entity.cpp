// Project materials: defaults, colour, owned objects and text.
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include <QPointer>
#include <QtTest>

using qav::core::XInfo;
using qav::entity::material::XMaterialEntity;
using qav::entity::produce::XProjectMaterialEntity;

namespace {

// Checks a project material through its getters: the state after construction, the colour read
// from its data text, the objects it holds and the text it prints. The colour test takes its rows
// from colour_data and builds a new entity for each. The ownership test is one long sequence on a
// single entity, so the order of its steps matters: the material is printed while it is set, then
// removed, and the text is printed again without it.
class TestXProjectMaterialEntity : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        XProjectMaterialEntity pm;
        QVERIFY(pm.GetIsEnable());
        QVERIFY(pm.GetIsDef());
        QVERIFY(pm.GetIsOptimizeLine());
        QCOMPARE(pm.GetDefOptimizeLength(), 6000.0);
        QCOMPARE(pm.GetOptimizeThreshold(), 0.95);
        QCOMPARE(pm.GetOptimizeMinElongate(), 5000);
        QCOMPARE(pm.GetOptimizeMaxElongate(), 7000);
        QCOMPARE(pm.GetTemperingArea(), 1.5);
        QCOMPARE(pm.GetTemperingLabel(), QStringLiteral("钢化"));
        // The stored default is 0.02 widened from float, about 0.01999999955. QCOMPARE allows
        // doubles a relative difference of about 1e-12, so a plain 0.02 would not match.
        QCOMPARE(pm.GetLoss(), double(0.02f));
        QCOMPARE(pm.GetSupplierId(), qav::core::NULL_STRING);
        // createtime and name are no columns.
        QVERIFY(!pm.GetMappingProperties().contains(QStringLiteral("createtime")));
        QCOMPARE(pm.GetMappingProperties().size(), 20);
    }

    void colour_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("empty") << "" << QColor(Qt::white);
        QTest::newRow("hash") << "#FF0000" << QColor(Qt::red);
        QTest::newRow("argb") << "#80FFFFFF" << QColor(255, 255, 255, 128);
        QTest::newRow("second field") << "Red,#00FF00" << QColor(Qt::green);
        // Without a comma there is no second field, and the single word is not looked up as a
        // colour name: the result is an invalid QColor, unlike the white given for empty data.
        QTest::newRow("no second field") << "Red" << QColor();
    }
    void colour()
    {
        QFETCH(QString, data);
        QFETCH(QColor, colour);
        XProjectMaterialEntity pm;
        pm.SetColorData(data);
        QCOMPARE(pm.GetColorByFirst(), colour);
    }

    void ownedObjects()
    {
        XProjectMaterialEntity pm;
        auto* material = new XMaterialEntity();
        material->SetName(QStringLiteral("M"));
        material->SetCode(QStringLiteral("A01"));
        QPointer<XMaterialEntity> watch(material);
        pm.SetMaterialEntity(material);
        QCOMPARE(pm.GetMaterialId(), material->GetId());
        // Setting the same pointer again must leave the object alive. A setter that deleted the
        // old object first would destroy its own argument, and the QPointer would turn null.
        pm.SetMaterialEntity(material);
        QVERIFY(watch);
        auto* project = new qav::entity::customer::XProjectEntity();
        pm.SetProjectEntity(project);
        QCOMPARE(pm.GetProjectId(), project->GetId());
        {
            XProjectMaterialEntity copy(pm);
            QVERIFY(copy.GetMaterialEntity() != material);
            QCOMPARE(copy.GetMaterialEntity()->GetCode(), QStringLiteral("A01"));
            QVERIFY(copy.GetProjectEntity() && copy.GetProjectEntity() != project);
        }
        XInfo text;
        pm.ToString(text);
        QVERIFY(text.GetInfo().contains(QStringLiteral("[物品名称=M][代号=A01][是否开启=1]")));
        // Null deletes the held object, seen through the QPointer, and puts the id back to the
        // null marker.
        pm.SetMaterialEntity(nullptr);
        QVERIFY(!watch);
        QCOMPARE(pm.GetMaterialId(), qav::core::NULL_STRING);
        XInfo bare;
        pm.ToString(bare);
        QVERIFY(bare.GetInfo().contains(QStringLiteral("[是否开启=1][是否默认=1][是否优化=1][默认优化长度=6000]")));
        QVERIFY(!bare.GetInfo().contains(QStringLiteral("物品名称")));

        qav::entity::customer::XProjectEntity owner;
        auto* child = new XProjectMaterialEntity();
        owner.AppendProjectMaterial(child);
        QCOMPARE(child->GetParentProject(), &owner);
    }
};

} // namespace

int RunXProjectMaterialEntityTests(int argc, char** argv)
{
    TestXProjectMaterialEntity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_project_material_entity.moc"
