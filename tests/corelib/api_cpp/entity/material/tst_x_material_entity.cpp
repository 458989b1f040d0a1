// The material record: defaults, copies, project-material values, texts, units, stock and
// parameter groups.
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "x_test_database.h"
#include <QComboBox>
#include <QPointer>
#include <QtTest>

using namespace qav::entity::material;
using qav::core::XInfo;
using qav::entity::produce::XProjectMaterialEntity;

namespace {

// The fixed name "S" and title "T" reappear in expected texts. The caller owns the type, because
// the materials receive it only as an argument.
XMaterialTypeEntity* NewType(XMaterialType kind, const QString& baseUnit = QString())
{
    auto* type = new XMaterialTypeEntity(QStringLiteral("e"), QStringLiteral("S"), QStringLiteral("T"), QString(), kind,
                                         Qt::blue);
    type->SetBaseUnit(baseUnit);
    return type;
}

// The rate is the number of base units in one of this unit: with rate 12 and base unit U, one B is
// 12 U. The tests pass the result straight to a material, which takes it over.
XMaterialExtendUnitEntity* NewUnit(const QString& name, double rate)
{
    auto* unit = new XMaterialExtendUnitEntity(QStringLiteral("m"));
    unit->SetName(name);
    unit->SetConversionRate(rate);
    return unit;
}

// Most tests build one material in memory and attach objects to it: parameter values, outlines,
// extension units, stock batches and the project material. These belong to the material from then
// on, whereas a type is lent per call and stays with the test. Texts, units and stock figures are
// then worked out from the attached objects, and several fall back to defaults when one is
// missing.
class TestXMaterialEntity : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        XMaterialEntity material;
        QCOMPARE(material.GetBrandId(), qav::core::NULL_STRING);
        QCOMPARE(material.GetTypeId(), qav::core::NULL_STRING);
        QCOMPARE(material.GetDefLineWidth(), 60.0);
        QVERIFY(material.GetIsDisplayPrompt());
        QCOMPARE(material.GetDoorWindowCount(), 1);
        QCOMPARE(material.GetEntityName(), 104);
        QCOMPARE(material.GetEditPrivilegesTypeList(), QList<qav::core::XPT_TYPE>{402});
        // Values below 1 must read back as 1. The cost values per unit are divided by this count,
        // so a 0 that got through would reach that division.
        material.SetDoorWindowCount(0);
        QCOMPARE(material.GetDoorWindowCount(), 1);
        material.SetDoorWindowCount(-3);
        QCOMPARE(material.GetDoorWindowCount(), 1);
        // Three properties are no columns; 23 own columns plus id, createtime and name.
        QCOMPARE(material.GetMappingProperties().size(), 26);
        QVERIFY(!material.GetMappingProperties().contains(QStringLiteral("m_materialParam")));
        // setProperty() returns true only for a declared property, so this shows that leaving
        // "m_materialParam" out of the columns did not remove the property itself.
        QVERIFY(material.setProperty("m_materialParam", QStringLiteral("P:x")));
        QCOMPARE(material.GetMaterialParam(), QStringLiteral("P:x"));
        QCOMPARE(material.GetTableName(), QStringLiteral("tb_material"));
        // Lists of records cross threads by this registered name.
        const int listType = QMetaType::type("QList<qav::core::XBaseEntity*>");
        QVERIFY(listType != QMetaType::UnknownType);
        // The name lookup must lead to the same id the compiler-known type has. Otherwise queued
        // signals that carry such a list would not match.
        QCOMPARE(listType, qMetaTypeId<QList<qav::core::XBaseEntity*>>());
    }

    // The copy owns clones: deleting it (or the source) leaves the other intact.
    void copiesAreIndependent()
    {
        auto* source = new XMaterialEntity(QStringLiteral("e"), QStringLiteral("t"));
        source->SetCode(QStringLiteral("A01"));
        source->SetDetail(QStringLiteral("d"));
        source->AppendMaterialParamValue(new XMaterialParamValueEntity(source->GetId(), QStringLiteral("p"), QStringLiteral("5")));
        // The default outline has four points, which is how the test sees that the clone brought
        // its points along and that the source still has them after the copy is gone.
        source->AppendSectionPolyline(XSectionPolylineEntity::GetDef(QString(), 20, 60));
        source->AppendMaterialExtendUnitItem(NewUnit(QStringLiteral("B"), 12));
        source->AppendInStorageItem(new qav::entity::jxc::XInStorageItemEntity());
        source->SetProjectMaterialEntity(new XProjectMaterialEntity());
        source->SetBrandEntity(new XMaterialBrandEntity(QStringLiteral("e"), QStringLiteral("B1")));
        source->SetLength(1500);
        source->AppendPosition(QStringLiteral("B"), 2);
        source->SetEntityState(2);
        auto* copy = source->Clone();
        // The clone keeps the entity state too, so a copy of a changed record still counts as
        // changed.
        QCOMPARE(copy->GetEntityState(), 2);
        QCOMPARE(copy->GetCode(), QStringLiteral("A01"));
        QCOMPARE(copy->GetDetail(), QStringLiteral("d"));
        QCOMPARE(copy->GetLength(), 1500.0);
        QCOMPARE(copy->GetPositionMap(), source->GetPositionMap());
        QCOMPARE(copy->GetMaterialParamValueList().size(), 1);
        // Different pointers prove a deep copy. If both lists held the same object, deleting the
        // copy would destroy the source's value.
        QVERIFY(copy->GetMaterialParamValueList().first() != source->GetMaterialParamValueList().first());
        QCOMPARE(copy->GetSectionPolylineList().first()->GetPointSize(), 4);
        QVERIFY(copy->GetBrandEntity() != source->GetBrandEntity());
        QCOMPARE(copy->GetBrandEntity()->GetName(), QStringLiteral("B1"));
        // The copy goes first and the source is read afterwards, so shared children would show up
        // here. Deleting the source at the end covers the other half, a second delete of the same
        // child.
        delete copy;
        QCOMPARE(source->GetMaterialParamValueList().first()->GetValue(), QStringLiteral("5"));
        QCOMPARE(source->GetSectionPolylineList().first()->GetPointSize(), 4);
        QCOMPARE(source->GetMaterialExtendUnitList().first()->GetName(), QStringLiteral("B"));
        delete source;
    }

    // Owned single objects: a setter deletes the object it held, unless it is the one given.
    void ownedSetters()
    {
        XMaterialEntity material;
        auto* slab = new qav::entity::doorwindow::XSlabMaterialEntity(QStringLiteral("w"), QStringLiteral("t"), QString());
        // QPointer becomes null when its object is destroyed, so the test can see a deletion
        // without touching freed memory.
        QPointer<qav::entity::doorwindow::XSlabMaterialEntity> watch(slab);
        material.SetSlabMaterialEntity(slab);
        // Giving the object already held must be a no-op. A setter that deletes first and stores
        // afterwards would keep a dangling pointer.
        material.SetSlabMaterialEntity(slab);
        QVERIFY(watch);
        material.SetSlabMaterialEntity(nullptr);
        QVERIFY(!watch);
        auto* values = new XMaterialParamValueEntity();
        QPointer<XMaterialParamValueEntity> watchValue(values);
        material.SetMaterialParamValueList({values});
        material.SetMaterialParamValueList({values}); // the same list: nothing deleted
        QVERIFY(watchValue);
        material.SetMaterialParamValueList({});
        QVERIFY(!watchValue);
    }

    void projectMaterialValues()
    {
        auto* line = NewType(XMT_LINE);
        auto* sheet = NewType(XMT_SLAB);
        XMaterialEntity material;
        // Without a project material the getters answer with built-in defaults instead of failing:
        // price 0, optimising length 6000, tempering area 1.5.
        QCOMPARE(material.GetUnitPrice(), 0.0);
        QCOMPARE(material.GetDefOptimizeLength(), 6000.0);
        QCOMPARE(material.GetTemperingArea(), 1.5);
        QCOMPARE(material.GetTemperingLabel(), QStringLiteral("钢化"));
        QVERIFY(material.GetIsProcessDrawShow());
        // Without a project material the type decides: bar material is optimised, sheets are not,
        // and a null type counts as not optimised.
        QVERIFY(material.GetIsOptimizeLine(line));
        QVERIFY(!material.GetIsOptimizeLine(sheet));
        QVERIFY(!material.GetIsOptimizeLine(nullptr));
        auto* pm = new XProjectMaterialEntity();
        pm->SetUnitPrice(10).SetDefOptimizeLength(6500).SetIsOptimizeLine(false).SetTemperingLabel(QStringLiteral("T"));
        material.SetProjectMaterialEntity(pm);
        QCOMPARE(material.GetUnitPrice(), 10.0);
        QCOMPARE(material.GetDefOptimizeLength(), 6500.0);
        QCOMPARE(material.GetTemperingLabel(), QStringLiteral("T"));
        // Once a project material exists, its setting wins over the default of the type, so the
        // same bar type now gives false.
        QVERIFY(!material.GetIsOptimizeLine(line));
        // The types were passed only as arguments and never handed over, so they are deleted here;
        // the project material goes with the material.
        delete line;
        delete sheet;
    }

    void positions()
    {
        XMaterialEntity material;
        // A position without a name is ignored, whatever its count, and leaves no entry with an
        // empty key.
        material.SetPosition(QString(), 3);
        QVERIFY(material.GetPositionMap().isEmpty());
        QCOMPARE(material.GetPosition(), QString());
        material.AppendPosition(QStringLiteral("B"), 2);
        QCOMPARE(material.GetPosition(), QStringLiteral("B")); // one entry: the name alone
        material.AppendPosition(QStringLiteral("B"), 2);
        material.AppendPosition(QString(), 7);
        // Appending a known name adds to its count, 2 + 2 = 4. The 7 given without a name is lost
        // on purpose.
        QCOMPARE(material.GetPositionMap().value(QStringLiteral("B")), 4);
        material.AppendPosition(QMap<QString, int>{{QStringLiteral("A"), 0}});
        // With several entries the count follows the name, but a count of 0 is left out. A comes
        // before B although it was added later, because the map is sorted by name.
        QCOMPARE(material.GetPosition(), QStringLiteral("A,B:4"));
        // Setting replaces the whole map, whereas appending adds to it: A and B are gone
        // afterwards.
        material.SetPosition(QStringLiteral("C"), 1);
        QCOMPARE(material.GetPositionMap().keys(), QStringList{QStringLiteral("C")});
    }

    void specifications_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("length");
        // One column for two setters: the sheet rows use it as the width, the others as the
        // finished length, where 0 means there is none to print.
        QTest::addColumn<double>("finishedOrWidth");
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QString>("text");
        // The call passes {90} as the angles to omit. With both ends at 90 nothing is left to
        // show, so the whole bracket disappears.
        QTest::newRow("square ends omitted") << 0 << 1500.0 << 0.0 << 90.0 << 90.0 << 0.0 << "1500";
        // As soon as one end has to be shown the bracket stays, and the omitted end is left blank
        // after the bar, so the reader still knows which side is cut.
        QTest::newRow("one mitre") << 0 << 1500.0 << 0.0 << 45.0 << 90.0 << 0.0 << "1500<45|>";
        // An angle of -1 prints as V. The finished length follows the slash and the radius comes
        // last.
        QTest::newRow("finished, V cuts, arched") << 0 << 1500.0 << 1480.0 << -1.0 << -1.0 << 600.0
                                                  << "1500/1480<V|V>(R=600)";
        // Lengths are rounded to one decimal, 1500.25 to 1500.3, and a radius as small as 0.004
        // counts as no radius.
        QTest::newRow("decimals") << 0 << 1500.25 << 0.0 << 90.0 << 90.0 << 0.004 << "1500.3";
        // For sheets the text is length by width. The end angles are 0 here, which is not in the
        // omit list, and still do not appear.
        QTest::newRow("sheet") << 1 << 1200.0 << 800.0 << 0.0 << 0.0 << 0.0 << "1200*800";
        QTest::newRow("counted") << 2 << 1200.0 << 800.0 << 0.0 << 0.0 << 0.0 << "";
    }
    void specifications()
    {
        QFETCH(int, kind);
        QFETCH(double, length);
        QFETCH(double, finishedOrWidth);
        QFETCH(double, begin);
        QFETCH(double, end);
        QFETCH(double, radius);
        QFETCH(QString, text);
        std::unique_ptr<XMaterialTypeEntity> type(NewType(XMaterialType(kind)));
        XMaterialEntity material;
        material.SetLength(length);
        if (kind == 1)
            material.SetWidth(finishedOrWidth);
        else
            material.SetFinished(finishedOrWidth);
        material.SetBeginAngle(begin);
        material.SetEndAngle(end);
        material.SetR(radius);
        QCOMPARE(material.GetSpecifications(type.get(), {90}), text);
        // Without a type there is no telling which form applies, so the text is empty.
        QCOMPARE(material.GetSpecifications(nullptr, {90}), QString());
    }

    void texts()
    {
        XMaterialTypeEntity type;
        type.SetName(QStringLiteral("S"));
        type.SetTitle(QStringLiteral("T"));
        XMaterialEntity material;
        material.SetName(QStringLiteral("M"));
        // The bracket holds the type as title, then name: T(S). The code joins the material's name
        // once it is set, and a null type drops the bracket.
        QCOMPARE(material.GetTitle(&type), QStringLiteral("M[T(S)]"));
        material.SetCode(QStringLiteral("A01"));
        QCOMPARE(material.GetTitle(&type), QStringLiteral("M(A01)[T(S)]"));
        QCOMPARE(material.GetTitle(nullptr), QStringLiteral("M(A01)"));
        XInfo title;
        material.ToTitle(title);
        QCOMPARE(title.GetInfo(), QStringLiteral("M(A01)"));
        material.AppendProcessDrawMaterialPelSort(3);
        material.AppendProcessDrawMaterialPelSort(5);
        // The drawing numbers are collected in the order they were added and follow the name in
        // parentheses.
        QCOMPARE(material.GetNameAndProcessDrawMaterialPelSort(), QStringLiteral("M(3,5)"));

        material.SetBarcode(QStringLiteral("690123"));
        material.SetPinyinNameList({QStringLiteral("XingCai"), QStringLiteral("xc")});
        // An empty filter lets everything through, so a cleared search field shows the full list.
        QVERIFY(material.IsFilter(QString()));
        QVERIFY(material.IsFilter(QStringLiteral("690123")));
        // The barcode must match as a whole, so its first four digits are not enough. The pinyin
        // names match on a part and without regard to case: "ngca" is found in "XingCai".
        QVERIFY(!material.IsFilter(QStringLiteral("6901")));
        QVERIFY(material.IsFilter(QStringLiteral("ngca")));
        QVERIFY(!material.IsFilter(QStringLiteral("A01"))); // the code is not searched
        QVERIFY(!material.IsFilter(QStringLiteral("M")));

        XInfo image;
        material.SetAccessoriesImageType(3);
        QVERIFY(material.GetAccessoriesImageTypeToStr(image));
        QCOMPARE(image.GetInfo(), QStringLiteral("平开执手"));
        XInfo undefined;
        material.SetAccessoriesImageType(4);
        // An undefined number returns false but still fills in a text, so the caller can show the
        // message either way.
        QVERIFY(!material.GetAccessoriesImageTypeToStr(undefined));
        QCOMPARE(undefined.GetInfo(), QStringLiteral("未定义"));
    }

    // The brand and type parts appear only when the message carries such objects.
    void toString()
    {
        XMaterialEntity material;
        material.SetCode(QStringLiteral("A01"));
        XInfo plain;
        material.ToString(plain);
        // Only the end is compared, because the common record text comes before the part the
        // material adds.
        QVERIFY(plain.GetInfo().endsWith(QStringLiteral("[代号=A01]")));
        QVERIFY(!plain.GetInfo().contains(QStringLiteral("[品牌=")));
        XMaterialBrandEntity brand(QStringLiteral("e"), QStringLiteral("Bx"));
        XMaterialTypeEntity type;
        type.SetName(QStringLiteral("S"));
        XInfo rich;
        // The brand travels under its own pointer type and the type record as a plain QObject
        // pointer; the text must accept both ways of passing an object.
        rich.AppendParam(QStringLiteral("materialBrand"), QVariant::fromValue(&brand));
        rich.AppendParam(QStringLiteral("materialType"), QVariant::fromValue(static_cast<QObject*>(&type)));
        material.ToString(rich);
        QVERIFY(rich.GetInfo().endsWith(QStringLiteral("[品牌=Bx][类型=S][代号=A01]")));
        XInfo wrongKind;
        // A type record under the brand's key: the object's real class is checked, so the brand
        // part is left out instead of being read from the wrong object.
        wrongKind.AppendParam(QStringLiteral("materialBrand"), QVariant::fromValue(static_cast<QObject*>(&type)));
        material.ToString(wrongKind);
        QVERIFY(!wrongKind.GetInfo().contains(QStringLiteral("品牌")));
    }

    void units()
    {
        std::unique_ptr<XMaterialTypeEntity> line(NewType(XMT_LINE, QStringLiteral("U")));
        XMaterialEntity material;
        XInfo perBar;
        // Without a project material a bar type is priced per bar. The project material added
        // below turns optimising off, and the same type is then priced per metre.
        QVERIFY(material.GetUnitString(line.get(), perBar));
        QCOMPARE(perBar.GetInfo(), QStringLiteral("元/根"));
        auto* pm = new XProjectMaterialEntity();
        pm->SetIsOptimizeLine(false);
        material.SetProjectMaterialEntity(pm);
        XInfo perMetre;
        QVERIFY(material.GetUnitString(line.get(), perMetre));
        QCOMPARE(perMetre.GetInfo(), QStringLiteral("元/米"));
        XInfo none;
        QVERIFY(!material.GetUnitString(nullptr, none));
        QCOMPARE(none.GetInfo(), QStringLiteral("未查询物品类型信息"));

        // No extension unit exists yet, so the text is the base unit alone. Later each extension
        // unit is written with its rate in base units and the base unit itself is no longer named
        // separately.
        QCOMPARE(material.GetStrExtendUnit(line.get()), QStringLiteral("U"));
        XMaterialExtendUnitEntity* box = NewUnit(QStringLiteral("B"), 12);
        material.AppendMaterialExtendUnitItem(box);
        material.AppendMaterialExtendUnitItem(NewUnit(QStringLiteral("C"), 6));
        QCOMPARE(material.GetStrExtendUnit(line.get()), QStringLiteral("每B12U,每C6U"));
        QCOMPARE(material.GetUnitName(line.get(), box->GetId()), QStringLiteral("B(12U/B)"));
        QCOMPARE(material.GetUnitName(line.get(), QString()), QStringLiteral("U"));
        // NULL_STRING is the id of "no extension unit". Like a null string it means the base unit,
        // and the combo box below uses it as the data of the base unit's entry.
        QCOMPARE(material.GetUnitName(line.get(), qav::core::NULL_STRING), QStringLiteral("U"));
        qav::test::XStatementCounter log;
        // An id that is set but not found is treated as an inconsistency: the text is empty, with
        // one log line naming the id, and the base unit is not used in its place.
        QCOMPARE(material.GetUnitName(line.get(), QStringLiteral("missing")), QString());
        QCOMPARE(log.GetLogLines().filter(QStringLiteral("扩展单位主键不为空，又查询不到实体：unitId=missing")).size(), 1);

        QComboBox box2;
        material.UpdateComboBoxByExtendUnit(&box2, line.get());
        // The base unit and the two extension units make three entries, found by their ids in the
        // item data and not by position.
        QCOMPARE(box2.count(), 3);
        QCOMPARE(box2.itemText(box2.findData(qav::core::NULL_STRING)), QStringLiteral("U"));
        QCOMPARE(box2.itemText(box2.findData(box->GetId())), QStringLiteral("B(12U/B)"));
        // A null combo box must be accepted; the call passes if it returns.
        material.UpdateComboBoxByExtendUnit(nullptr, line.get());
    }

    // Stock in base units: batches in extension units are converted; issues of documents still
    // being edited do not count.
    void stock()
    {
        using namespace qav::entity::jxc;
        XMaterialEntity material;
        QCOMPARE(material.GetUnitStorageAmound(), 0.0);
        XMaterialExtendUnitEntity* box = NewUnit(QStringLiteral("B"), 12);
        material.AppendMaterialExtendUnitItem(box);
        auto* batch = new XInStorageItemEntity();
        // Ten boxes of 12 base units give 120 in base units, while GetInAmound() stays at 10
        // because it adds the quantities as entered.
        batch->SetAmound(10).SetUnitId(box->GetId());
        material.AppendInStorageItem(batch);
        QCOMPARE(material.GetUnitStorageAmound(), 120.0);
        QCOMPARE(material.GetInAmound(), 10.0);

        auto* issued = new XOutStorageItemEntity();
        issued->SetAmound(2).SetUnitId(box->GetId());
        auto* confirmed = new XOutStorageEntity();
        // Status 3 is a document that is no longer being edited, so its issue counts. A new
        // document, as used for the draft below, still is.
        confirmed->SetProcessStatus(3);
        issued->SetOutStorageEntity(confirmed);
        // An issue hangs on the batch it was taken from, not on the material, so the totals are
        // reached by walking from the material to its batches and on to their issues.
        batch->AppendOutStorageItem(issued);
        auto* draft = new XOutStorageItemEntity();
        draft->SetAmound(5); // base unit, but its document is still being edited
        draft->SetOutStorageEntity(new XOutStorageEntity());
        batch->AppendOutStorageItem(draft);
        auto* loose = new XInStorageItemEntity();
        loose->SetAmound(2.5); // base unit
        material.AppendInStorageItem(loose);
        // 2 + 5: this figure adds the quantities as entered, mixes units and includes the draft,
        // so it is not a measure of stock.
        QCOMPARE(material.GetOutAmound(), 7.0);
        QCOMPARE(material.GetUnitInAmound(), 122.5); // 120 + 2.5, not cut to 122
        // Only the confirmed issue counts, 2 boxes x 12 = 24. The draft's 5 are left out.
        QCOMPARE(material.GetUnitOutAmound(), 24.0);
        // The stock is what came in less what was issued, both in base units: 122.5 - 24.
        QCOMPARE(material.GetUnitStorageAmound(), 98.5);

        // A fractional rest stays: 2.5 m less 1.9 m issued leaves 0.6 m, not 0.
        XMaterialEntity cut;
        auto* bar = new XInStorageItemEntity();
        bar->SetAmound(2.5);
        cut.AppendInStorageItem(bar);
        auto* taken = new XOutStorageItemEntity();
        taken->SetAmound(1.9);
        auto* done = new XOutStorageEntity();
        done->SetProcessStatus(3);
        taken->SetOutStorageEntity(done);
        bar->AppendOutStorageItem(taken);
        QCOMPARE(cut.GetUnitOutAmound(), 1.9);
        // Neither 1.9 nor 0.6 has an exact binary form, so the difference is compared within a
        // tolerance.
        QVERIFY(qAbs(cut.GetUnitStorageAmound() - 0.6) < 1e-9);
    }

    void parameterGroups()
    {
        XMaterialTypeEntity type;
        // A fixed parameter with 5 as its default and a radio parameter with three options. The
        // empty text and the "r" are the remarks, and "r" shows up later in parentheses after the
        // title.
        auto* fixed = new XMaterialParamEntity(type.GetId(), QStringLiteral("HD"), XMPPT_FIXED, XMPVT_NUMBER,
                                               QStringLiteral("5"), QString(), 0);
        fixed->SetTitle(QStringLiteral("A"));
        auto* variable = new XMaterialParamEntity(type.GetId(), QStringLiteral("YS"), XMPPT_CHANGE, XMPVT_RADIO,
                                                  QStringLiteral("x,y,z"), QStringLiteral("r"), 1);
        variable->SetTitle(QStringLiteral("B"));
        type.AppendMaterialParam(fixed).AppendMaterialParam(variable);
        XMaterialEntity material(QStringLiteral("e"), type.GetId());
        // The text is a list of id:value pairs in the order of the type's parameters. The radio
        // parameter contributes its first option, x.
        QCOMPARE(material.GetDefaultParamGroup(&type), fixed->GetId() + ":5," + variable->GetId() + ":x");
        material.AppendMaterialParamValue(new XMaterialParamValueEntity(material.GetId(), fixed->GetId(), QStringLiteral("8")));
        auto* foreign = new XMaterialParamValueEntity(material.GetId(), QStringLiteral("other"), QStringLiteral("1"));
        material.AppendMaterialParamValue(foreign);
        // The material's own value 8 replaces the type's default 5. The value for "other" does not
        // appear, since the type has no such parameter.
        QCOMPARE(material.GetDefaultParamGroup(&type), fixed->GetId() + ":8," + variable->GetId() + ":x");
        // The group passed in overrides the radio value with y, and the parameter it does not
        // mention keeps the material's 8. Ids are replaced by titles for reading, with a remark in
        // parentheses where there is one.
        QCOMPARE(material.TransformParamGroup(&type, variable->GetId() + ":y"), QStringLiteral("A:8,B(r):y"));
        QCOMPARE(material.GetDefaultParamGroup(nullptr), QString());
        XMaterialTypeEntity empty;
        QCOMPARE(material.GetDefaultParamGroup(&empty), QString());

        material.DelMaterialParamValueByNotType({&empty}); // its type is not in the list: nothing
        QCOMPARE(foreign->GetEntityState(), 0);
        material.DelMaterialParamValueByNotType({&empty, &type});
        // State 4 marks the value that no parameter of the material's type claims. It is a mark
        // and not a removal: the list still has two entries, and the matching value keeps state 0.
        QCOMPARE(foreign->GetEntityState(), 4);
        QCOMPARE(material.GetMaterialParamValueList().first()->GetEntityState(), 0);
        QCOMPARE(material.GetMaterialParamValueList().size(), 2);
    }
};

} // namespace

// The shared main() adds this result to those of the other classes, so the number of failures has
// to be returned unchanged.
int RunXMaterialEntityTests(int argc, char** argv)
{
    TestXMaterialEntity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_material_entity.moc"
