// Material types: colour, dimension parameter names, parameter details, usage maps and the
// arrangement of section outlines into shells and holes (also for materials).
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include <QSignalSpy>
#include <QtTest>

using namespace qav::entity::material;
using qav::core::XInfo;

namespace {

// A closed square outline from (x, y) with side `size`.
XSectionPolylineEntity* Square(double x, double y, double size, bool shell)
{
    // Height and width are equal here, so the order of the two size arguments does not matter.
    auto* polyline = XSectionPolylineEntity::GetDef(QString(), size, size);
    polyline->SetIsShell(shell);
    // The move places the lower left corner on the given point: Square(14, 2, 2, false) covers x
    // from 14 to 16 and y from 2 to 4.
    polyline->MoveByLowerLeftBasePoint(QVector2D(float(x), float(y)));
    return polyline;
}

// Builds a fixed number parameter with the default value 1 and no title. The tests hand it to a
// type and do not delete it afterwards.
XMaterialParamEntity* Param(const QString& name)
{
    return new XMaterialParamEntity(QStringLiteral("t"), name, XMPPT_FIXED, XMPVT_NUMBER, QStringLiteral("1"), QString(), 0);
}

// Every test builds its own type, so no state passes from one slot to the next and their order
// does not matter.
class TestXMaterialTypeEntity : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndColour()
    {
        XMaterialTypeEntity type;
        QCOMPARE(type.GetEnterpriseId(), qav::core::NULL_STRING);
        QCOMPARE(type.GetType(), 0);
        QCOMPARE(type.GetColor(), QColor(255, 0, 0, 255));
        QVERIFY(type.GetMaterialParamList().isEmpty());
        // The combined colour is a property but not a mapped column. The column count below has to
        // be adapted whenever a mapped property is added or removed.
        QVERIFY(!type.GetMappingProperties().contains(QStringLiteral("color")));
        QCOMPARE(type.GetMappingProperties().size(), 20);
        QSignalSpy changes(&type, &XMaterialTypeEntity::SendChanged);
        type.SetColor(QColor(10, 20, 30, 40));
        QCOMPARE(type.GetColor(), QColor(10, 20, 30, 40));
        // One call to SetColor reports each of the four channels by its own signal, alpha last.
        // The second signal argument is the property name.
        QCOMPARE(changes.size(), 4);
        QCOMPARE(changes.at(3).at(1).toString(), QStringLiteral("color_alpha"));
        // For a QObject, setProperty returns true only if the name is a declared, writable
        // property, so this also proves that "color" is not merely a dynamic one.
        QVERIFY(type.setProperty("color", QColor(1, 2, 3)));
        QCOMPARE(type.GetColorBlue(), 3);
        QCOMPARE(type.GetTypeToStr(), QStringLiteral("线材"));
        // A type number without a caption gives the text for "not configured", not an empty one.
        type.SetType(8);
        QCOMPARE(type.GetTypeToStr(), QStringLiteral("未配置"));
    }

    void toString()
    {
        XMaterialTypeEntity type;
        type.SetRemark(QStringLiteral("r")).SetTitle(QStringLiteral("T")).SetSort(3);
        XInfo info;
        type.ToString(info);
        // Only the end of the text is compared, which leaves whatever comes before these five
        // entries open. Their order is fixed, and the default red is written without its alpha.
        QVERIFY(info.GetInfo().endsWith(QStringLiteral("[备注=r][特性=0][标题=T][排序=3][颜色=#ff0000]")));
    }

    void dimensionNames()
    {
        XMaterialTypeEntity type;
        type.SetName(QStringLiteral("BL"));
        // Without a matching parameter the name is empty, not "BL." with nothing behind the dot.
        QCOMPARE(type.GetWidthParamName(), QString());
        type.AppendMaterialParam(Param(QStringLiteral("CD"))).AppendMaterialParam(Param(QStringLiteral("KD")));
        // A null parameter is ignored, so three entries remain from four calls.
        type.AppendMaterialParam(Param(QStringLiteral("DM"))).AppendMaterialParam(nullptr);
        QCOMPARE(type.GetMaterialParamList().size(), 3);
        QCOMPARE(type.GetLengthParamName(), QStringLiteral("BL.CD"));
        QCOMPARE(type.GetWidthParamName(), QStringLiteral("BL.KD")); // the first of KD and DM decides
        QCOMPARE(type.GetThicknessParamName(), QString());
    }

    void details()
    {
        XMaterialTypeEntity type;
        auto* titled = Param(QStringLiteral("HD"));
        titled->SetTitle(QStringLiteral("厚度"));
        auto* untitled = Param(QStringLiteral("KD"));
        // This parameter has neither title nor name, so only its value can appear in the details.
        auto* bare = Param(QString());
        auto* deleted = Param(QStringLiteral("XX"));
        deleted->SetEntityDel();
        type.AppendMaterialParam(titled).AppendMaterialParam(untitled).AppendMaterialParam(bare).AppendMaterialParam(deleted);
        XMaterialParamValueEntity value(QStringLiteral("m"), titled->GetId(), QStringLiteral("5"));
        // Each bracket holds title, name and value, with empty parts left out. The first parameter
        // finds the 5 by its id, the next two have no value object and show their default 1, and
        // the deleted one is skipped.
        QCOMPARE(type.GetMaterialParamDetails({&value}), QStringLiteral("[厚度/HD/5][KD/1][1]"));
        // All four parameters were created as fixed, so the answer is false until one of them is
        // changed.
        QVERIFY(!type.GetIsUnfixedParam());
        deleted->SetParamType(1); // deleted parameters count here
        QVERIFY(type.GetIsUnfixedParam());
    }

    void usageMaps()
    {
        XMaterialTypeEntity type;
        // An empty position is filed under the default key, and the empty text is not added to its
        // list.
        type.AppendPositionList(QString(), QString());
        // QMap also returns an empty list for a missing key, so this line alone does not prove
        // that the key exists; the joined text checked below does.
        QCOMPARE(type.GetPositionMap().value(QStringLiteral("默认")), QList<QVariant>());
        type.AppendPositionList(QStringLiteral("B"), QStringLiteral("x"));
        type.AppendPositionList(QStringLiteral("B"), QStringLiteral("x"));
        type.AppendPositionList(QStringLiteral("B"), QStringLiteral("y"));
        // The second x is dropped and the order of insertion is kept.
        QCOMPARE(type.GetPositionMap().value(QStringLiteral("B")), (QList<QVariant>{QStringLiteral("x"), QStringLiteral("y")}));
        // The keys are joined in map order, which puts the Latin B before the Chinese key although
        // that one was added first.
        QCOMPARE(type.GetPosition(), QStringLiteral("B,默认"));
        type.AppendFormulaMap(QString(), QStringLiteral("v"));
        // Unlike a position, a formula with an empty key is not filed under a default but ignored.
        QVERIFY(type.GetFormulaMap().isEmpty());
        type.AppendWindowTypeId(QStringLiteral("w"));
        type.AppendWindowTypeId(QStringLiteral("w"));
        type.AppendWindowTypeId(QString());
        // The repeated id and the empty id are both ignored, leaving one entry from three calls.
        QCOMPARE(type.GetWindowTypeIdList().size(), 1);
    }

    void copyAndRenew()
    {
        XMaterialTypeEntity type;
        type.AppendMaterialParam(Param(QStringLiteral("HD")));
        type.AppendSectionPolyline(Square(0, 0, 10, true));
        type.AppendFormulaMap(QStringLiteral("k"), QStringLiteral("v"));
        type.SetUseNum(4);
        std::unique_ptr<XMaterialTypeEntity> copy(type.Clone());
        // The clone has parameter objects of its own, so changing one type can't alter the other.
        QVERIFY(copy->GetMaterialParamList().first() != type.GetMaterialParamList().first());
        QCOMPARE(copy->GetSectionPolylineList().first()->GetPointSize(), 4);
        // The formula map is not taken over by a clone, while the outlines and the use count are.
        QVERIFY(copy->GetFormulaMap().isEmpty());
        QCOMPARE(copy->GetUseNum(), 4);
        // The id has to be saved first because UpdateNewEntity replaces it.
        const QString oldId = copy->GetId();
        copy->UpdateNewEntity();
        QVERIFY(copy->GetId() != oldId);
        // The parameters must follow to the new id, or they would still refer to the type the copy
        // was made from. Their state goes back to 0, and the outlines and the use count are
        // dropped.
        QCOMPARE(copy->GetMaterialParamList().first()->GetTypeId(), copy->GetId());
        QCOMPARE(copy->GetMaterialParamList().first()->GetEntityState(), 0);
        QVERIFY(copy->GetSectionPolylineList().isEmpty());
        QCOMPARE(copy->GetUseNum(), 0);
    }

    // Holes hang under the first shell they touch; the others follow the shells. The type tests
    // arcs with 4 points, the material with their chords.
    void shellsAndHoles()
    {
        // The same five outlines are built anew in each pass, since the entity of that pass takes
        // them over. Both entities must reach the same arrangement.
        for (bool ofType : {true, false}) {
            QList<XSectionPolylineEntity*> list;
            XSectionPolylineEntity* loose = Square(100, 100, 2, false);
            XSectionPolylineEntity* shellA = Square(0, 0, 10, true);
            // This hole covers x from 8 to 14, while shell A ends at 10 and shell B starts at 12,
            // so it overlaps both and list order has to decide.
            XSectionPolylineEntity* across = Square(8, 2, 6, false); // touches A and B
            XSectionPolylineEntity* shellB = Square(12, 0, 10, true);
            XSectionPolylineEntity* insideB = Square(14, 2, 2, false);
            // The loose outline comes first on purpose: the arrangement must move the shells ahead
            // of it.
            list << loose << shellA << across << shellB << insideB;
            XMaterialTypeEntity type;
            XMaterialEntity material;
            QList<XSectionPolylineEntity*> arranged;
            QList<XSectionPolylineEntity*> shells;
            if (ofType) {
                type.SetSectionPolylineList(list);
                type.InitSectionPolylineListByShell();
                arranged = type.GetSectionPolylineList();
                shells = type.GetSectionPolylineShellList();
            } else {
                material.SetSectionPolylineList(list);
                material.InitSectionPolylineListByShell();
                arranged = material.GetSectionPolylineList();
                shells = material.GetSectionPolylineShellList();
            }
            QCOMPARE(arranged, (QList<XSectionPolylineEntity*>{shellA, shellB, loose}));
            // Shell A comes before shell B in the list, so the hole that touches both belongs to A
            // alone and does not appear under B.
            QCOMPARE(shellA->GetInnerHoleList(), QList<XSectionPolylineEntity*>{across});
            QCOMPARE(shellB->GetInnerHoleList(), QList<XSectionPolylineEntity*>{insideB});
            // The shell list has an order of its own: B reaches x = 22 and A only 10, so B leads
            // here although A leads in the arranged list.
            QCOMPARE(shells, (QList<XSectionPolylineEntity*>{shellB, shellA})); // rightmost first
        }
    }
};

} // namespace

// Runs this test class on its own and returns the result of qExec, which is zero only if nothing
// failed.
int RunXMaterialTypeEntityTests(int argc, char** argv)
{
    TestXMaterialTypeEntity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_material_type_entity.moc"
