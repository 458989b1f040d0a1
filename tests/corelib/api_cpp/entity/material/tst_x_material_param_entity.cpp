// Material parameters: the group text reader and writer, the effective value and the chosen items.
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include <QColor>
#include <QPointer>
#include <QtTest>

using namespace qav::entity::material;
// The alias is needed because the type contains a comma, which Q_DECLARE_METATYPE would take as
// the start of a second macro argument. The declaration lets QFETCH and the test columns carry the
// map.
typedef QMap<QString, QList<QString>> Group;
Q_DECLARE_METATYPE(Group)

namespace {

// Each private slot is a test that Qt Test finds by name through the meta object. A slot ending in
// _data fills the table for the slot without that ending, which then runs once for each row.
// Because Q_OBJECT stands in a source file, the generated moc file has to be included at the end.
class TestXMaterialParamEntity : public QObject
{
    Q_OBJECT

private slots:
    void groupText_data()
    {
        // The column names and types must match the QFETCH lines in groupText, since a wrong name
        // or type is only noticed when the test runs.
        QTest::addColumn<QString>("text");
        QTest::addColumn<Group>("map");
        QTest::addColumn<QString>("written"); // the map written back
        QTest::newRow("round trip") << "a:x|y,b:z" << Group{{"a", {"x", "y"}}, {"b", {"z"}}} << "a:x|y,b:z";
        // An entry whose value list is empty does not reach the map at all, so it is also gone
        // from the text written back.
        QTest::newRow("entry without values") << "a:,b:z" << Group{{"b", {"z"}}} << "b:z";
        QTest::newRow("later entry wins") << "a:x,a:y" << Group{{"a", {"y"}}} << "a:y";
        // An entry must split into exactly a key and its values at the colon. With two colons the
        // whole entry is dropped instead of being read as a = b.
        QTest::newRow("three pieces") << "a:b:c" << Group{} << "";
        QTest::newRow("empty") << "" << Group{} << "";
        QTest::newRow("trimmed") << " a : x " << Group{{"a", {"x"}}} << "a:x";
        // Splitting at the commas gives "b:|y||", an empty piece and "a:q". The empty piece is
        // skipped and only y is left for b. The written text starts with a because QMap iterates
        // in key order, not in the order of the text.
        QTest::newRow("empty values dropped") << "b:|y||,,a:q" << Group{{"a", {"q"}}, {"b", {"y"}}} << "a:q,b:y";
    }
    void groupText()
    {
        QFETCH(QString, text);
        QFETCH(Group, map);
        QFETCH(QString, written);
        const Group read = XMaterialParamEntity::GetMaterialParamValueMap(text);
        QCOMPARE(read, map);
        // The writer gets the map just read, so the expected text is the normalised form and need
        // not equal the input.
        QCOMPARE(XMaterialParamEntity::GetMaterialParamValueStr(read), written);
    }

    // Default marks < stored value < group entry; values that are no choice are ignored.
    void choices_data()
    {
        QTest::addColumn<int>("valueType");
        QTest::addColumn<QString>("defValue");
        QTest::addColumn<QString>("stored"); // empty: no parameter value
        QTest::addColumn<QList<QString>>("group");
        QTest::addColumn<QList<QString>>("chosen");
        typedef QList<QString> L;
        // A choice listed twice in the default text is the marked one: "a,b,b" offers a and b and
        // preselects b.
        QTest::newRow("default mark") << 3 << "a,b,b" << "" << L() << L{"b"};
        QTest::newRow("stored beats default") << 3 << "a,b,b" << "a" << L() << L{"a"};
        // The group asks for c, which is not offered, so the choice falls back to the stored a and
        // not to the default b.
        QTest::newRow("group not a choice") << 3 << "a,b,b" << "a" << L{"c"} << L{"a"};
        QTest::newRow("group beats stored") << 3 << "a,b,b" << "a" << L{"b"} << L{"b"};
        // Value type 3 holds a single choice. Both stored texts are offered, and the first in
        // stored order, b, is kept.
        QTest::newRow("single keeps first") << 3 << "a,b" << "b,a" << L() << L{"b"};
        QTest::newRow("multiple keeps stored order") << 4 << "a,b,c" << "c,a" << L() << L{"c", "a"};
        // Neither x nor y is offered, so the stored value counts for nothing and the doubled a
        // decides.
        QTest::newRow("stored outside choices") << 4 << "a,b,c,a" << "x,y" << L() << L{"a"};
        // No text occurs twice here, so there is no default. The empty piece between the commas is
        // not offered as a choice.
        QTest::newRow("nothing chosen") << 4 << "a,,b" << "" << L() << L();
    }
    void choices()
    {
        QFETCH(int, valueType);
        QFETCH(QString, defValue);
        QFETCH(QString, stored);
        QFETCH(QList<QString>, group);
        QFETCH(QList<QString>, chosen);
        XMaterialParamEntity param(QStringLiteral("t"), QStringLiteral("p"), XMPPT_CHANGE, XMPValueType(valueType),
                                   defValue, QString(), 0);
        // The value object is always built, but it is passed on only if the row has a stored text;
        // otherwise the call gets a null pointer.
        XMaterialParamValueEntity value(QStringLiteral("m"), param.GetId(), stored);
        Group map;
        if (!group.isEmpty())
            map.insert(param.GetId(), group);
        QMap<QVariant, QString> offered;
        QList<QString> got;
        // The first two arguments are results: the choices on offer and the chosen texts. The
        // group map is looked up by the parameter's id, which is why the entry above is inserted
        // under GetId().
        param.GetMapAndValue(offered, got, stored.isEmpty() ? nullptr : &value, map);
        QCOMPARE(got, chosen);
        // QMap returns its values in the order of its QVariant keys. Both sides are sorted so that
        // the comparison depends only on which texts are offered; for "a,b,c,a" these are a, b and
        // c.
        QStringList choiceTexts = offered.values();
        choiceTexts.sort();
        QStringList expected = defValue.split(QLatin1Char(','), Qt::SkipEmptyParts);
        expected.removeDuplicates();
        expected.sort();
        QCOMPARE(choiceTexts, expected);
    }

    void effectiveValue()
    {
        XMaterialParamEntity number(QStringLiteral("t"), QStringLiteral("HD"), XMPPT_FIXED, XMPVT_NUMBER,
                                    QStringLiteral("3"), QString(), 0);
        XMaterialParamValueEntity stored(QStringLiteral("m"), number.GetId(), QStringLiteral("12.5"));
        // The same parameter is asked with one more source each time: the default 3, then the
        // stored 12.5, then the group entry 8.
        QCOMPARE(number.GetValue(nullptr, {}).toDouble(), 3.0);
        QCOMPARE(number.GetValue(&stored, {}).toDouble(), 12.5);
        QCOMPARE(number.GetValue(&stored, {{number.GetId(), {"8"}}}).toDouble(), 8.0);
        // A group text that is no number still takes precedence. The result reads as 0 and does
        // not fall back to the stored 12.5.
        QCOMPARE(number.GetValue(&stored, {{number.GetId(), {"abc"}}}).toDouble(), 0.0);
        // An empty stored value and an entry of another parameter leave the default.
        XMaterialParamValueEntity empty(QStringLiteral("m"), number.GetId(), QString());
        QCOMPARE(number.GetValue(&empty, {{QStringLiteral("other"), {"9"}}}).toDouble(), 3.0);

        XMaterialParamEntity color(QStringLiteral("t"), QStringLiteral("YS"), XMPPT_FIXED, XMPVT_COLOR,
                                   QStringLiteral("#00ff00"), QString(), 0);
        QCOMPARE(color.GetValue(nullptr, {}).value<QColor>(), QColor(0, 255, 0));
        XMaterialParamEntity text(QStringLiteral("t"), QStringLiteral("BM"), XMPPT_FIXED, XMPVT_STRING,
                                  QStringLiteral("亮光"), QString(), 0);
        QCOMPARE(text.GetValue(nullptr, {}), QVariant(QStringLiteral("亮光")));
    }

    void captions()
    {
        XMaterialParamEntity param;
        // These are the values of a parameter built without arguments; its parameter type has the
        // caption for a fixed value.
        QCOMPARE(param.GetDefValue(), QStringLiteral("0"));
        QCOMPARE(param.GetTypeId(), qav::core::NULL_STRING);
        QCOMPARE(param.GetParamTypeStr(), QStringLiteral("固定值"));
        param.SetParamType(1).SetValueType(4);
        QCOMPARE(param.GetParamTypeStr(), QStringLiteral("变动值"));
        QCOMPARE(param.GetValueTypeStr(), QStringLiteral("多选"));
        // Numbers without a caption give an empty text, so a caller can't rely on getting
        // something to show.
        param.SetParamType(7).SetValueType(9);
        QCOMPARE(param.GetParamTypeStr(), QString());
        QCOMPARE(param.GetValueTypeStr(), QString());
    }

    // The value owns the objects it is given; a setter deletes the one it held unless it is the same.
    void ownedObjects()
    {
        auto* material = new XMaterialEntity();
        auto* param = new XMaterialParamEntity();
        // A QPointer turns null when its object is destroyed, so the checks below can see a
        // deletion without touching freed memory.
        QPointer<XMaterialEntity> watchMaterial(material);
        QPointer<XMaterialParamEntity> watchParam(param);
        {
            // Both ids are taken from the objects handed over, and from here on the test must not
            // delete either object itself.
            XMaterialParamValueEntity value(material, param, QStringLiteral("x"));
            QCOMPARE(value.GetMaterialId(), material->GetId());
            QCOMPARE(value.GetParamId(), param->GetId());
            value.SetMaterialEntity(material); // the same object: kept
            QVERIFY(watchMaterial);
            // The copy has to hold its own material with the same id. If both values shared one
            // object, it would be deleted twice at the end of this block.
            XMaterialParamValueEntity copy(value);
            QVERIFY(copy.GetMaterialEntity() != material);
            QCOMPARE(copy.GetMaterialEntity()->GetId(), material->GetId());
            // The replaced parameter goes at once, while the value is still alive; the material
            // lives until the block ends.
            value.SetMaterialParamEntity(new XMaterialParamEntity());
            QVERIFY(!watchParam);
        }
        QVERIFY(!watchMaterial);

        XMaterialParamEntity owner;
        auto* type = new XMaterialTypeEntity();
        QPointer<XMaterialTypeEntity> watchType(type);
        owner.SetMaterialTypeEntity(type);
        QCOMPARE(owner.GetTypeId(), type->GetId());
        // Setting the held object again must not delete it, or the owner would be left with a
        // dangling pointer.
        owner.SetMaterialTypeEntity(type);
        QVERIFY(watchType);
        owner.SetMaterialTypeEntity(nullptr);
        QVERIFY(!watchType);
    }
};

} // namespace

// The result is that of qExec: zero if all tests passed, otherwise not zero. The test object lives
// on the stack just for this run.
int RunXMaterialParamEntityTests(int argc, char** argv)
{
    TestXMaterialParamEntity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_material_param_entity.moc"
