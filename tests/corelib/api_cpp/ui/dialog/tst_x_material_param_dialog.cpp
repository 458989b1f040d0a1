// The material parameter value dialog: one editor per variable parameter, edits into the map.
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_select_material_param_dialog.h"
#include "api_cpp/ui/widget/x_color_edit_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_mult_combo_box.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace qav::ui::dialog;
using namespace qav::ui::custom;
using namespace qav::entity::material;
using qav::core::XLanguage;

using ParamMap = QMap<QString, QList<QString>>;
// The macro takes a single argument, so the map needs the alias: the comma inside QMap<QString,
// QList<QString>> would split it in two.
Q_DECLARE_METATYPE(ParamMap)

namespace {
// A sheet type with a variable parameter of every value type, a fixed one and one of an unknown type,
// and a material of it that stores "green" for the single choice.
struct XParamFixture
{
    // The order of the list matters: ParamId and the stored value below address parameters by
    // their position in it. The fixed Weight at index 1 gets no row in the dialog, so from there
    // on a grid row is one less than its list index; Label, for example, has index 2 and row 1.
    XParamFixture()
    {
        type.SetMaterialParamList({
            Param("Length", XMPPT_CHANGE, XMPVT_NUMBER, "1", "mm"),
            Param("Weight", XMPPT_FIXED, XMPVT_NUMBER, "3", ""),
            Param("Label", XMPPT_CHANGE, XMPVT_STRING, "none", ""),
            Param("Colour", XMPPT_CHANGE, XMPVT_COLOR, "#ff000000", ""),
            Param("Finish", XMPPT_CHANGE, XMPVT_RADIO, "red,green,blue", ""),
            Param("Extras", XMPPT_CHANGE, XMPVT_MULTIPLE, "a,b,c", ""),
            Param("Odd", XMPPT_CHANGE, XMPValueType(9), "", ""),
        });
        // Index 4 is Finish. This has to follow SetMaterialParamList, because ParamId reads the id
        // from the list set there.
        material.AppendMaterialParamValue(
            new XMaterialParamValueEntity(material.GetId(), ParamId(4), QStringLiteral("green")));
    }
    XMaterialParamEntity* Param(const QString& title, XMPParamType kind, XMPValueType valueType, const QString& def,
                                const QString& remark)
    {
        auto* param = new XMaterialParamEntity(type.GetId(), title, kind, valueType, def, remark, 0);
        param->SetTitle(title);
        return param;
    }
    // The index counts all seven parameters, the fixed one included, and must lie within 0..6.
    QString ParamId(int index) const { return type.GetMaterialParamList().at(index)->GetId(); }

    XMaterialTypeEntity type;
    XMaterialEntity material;
};

// Column 0 holds the labels and column 1 the editors. The result is null for an empty cell and
// also for a widget of another class, so the template argument doubles as a check of the editor's
// class.
template <typename T>
T* EditorAt(XSelectMaterialParamDialog& dialog, int row)
{
    QLayoutItem* item = dialog.GetGridLayout()->itemAtPosition(row, 1);
    return item ? qobject_cast<T*>(item->widget()) : nullptr;
}
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Every test builds its own fixture and dialog, so nothing carries over.
// Tests change an editor and then read the result from GetMaterialParamMap.
class TestXMaterialParamDialog : public QObject
{
    Q_OBJECT
private slots:
    // Only variable parameters get a row, in order, the remark in parentheses; the editors start
    // with the current choice (the caller's map before the stored value before the default).
    void formHasOneRowPerVariableParameter()
    {
        XParamFixture f;
        // Label comes with a caller's value that must win over its default "none". Finish has only
        // the value stored in the material, and the other parameters have only their defaults.
        XSelectMaterialParamDialog dialog(&f.material, &f.type, {{f.ParamId(2), {QStringLiteral("given")}}});
        QCOMPARE(dialog.windowTitle(), XLanguage::Tr(23) + XLanguage::Tr(1344));
        QStringList labels;
        // Seven parameters less the fixed Weight leave six rows.
        for (int row = 0; row < 6; ++row)
            labels << qobject_cast<QLabel*>(dialog.GetGridLayout()->itemAtPosition(row, 0)->widget())->text();
        QCOMPARE(labels, (QStringList{"Length(mm)", "Label", "Colour", "Finish", "Extras", "Odd"}));
        QCOMPARE(EditorAt<XNumberEditWidget>(dialog, 0)->GetDoubleValue(), 1.0);
        QCOMPARE(EditorAt<XLineEdit>(dialog, 1)->text(), QStringLiteral("given"));
        QCOMPARE(EditorAt<XLineEdit>(dialog, 1)->maxLength(), 50);
        // The default "#ff000000" is read with alpha first, which gives opaque black.
        QCOMPARE(EditorAt<XColorEditWidget>(dialog, 2)->GetColor(), QColor(0, 0, 0, 255));
        QCOMPARE(EditorAt<XComboBox>(dialog, 3)->currentText(), QStringLiteral("green"));
        QCOMPARE(EditorAt<XMultComboBox>(dialog, 4)->count(), 3);
        QVERIFY(!dialog.GetGridLayout()->itemAtPosition(5, 1)); // unknown value type: no editor
        // Showing stored and default values doesn't write them: the map still holds just the
        // caller's entry.
        QCOMPARE(dialog.GetMaterialParamMap(), (ParamMap{{f.ParamId(2), {QStringLiteral("given")}}}));
    }

    // Numbers keep two decimals without trailing zeros, within 0..99999.
    void numberEditorStoresTwoDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("stored");
        QTest::newRow("twelve and a half") << 12.5 << "12.5";
        // Six significant digits, the default of QString::number, would turn this value into
        // 12345.7.
        QTest::newRow("seven digits kept") << 12345.67 << "12345.67";
        QTest::newRow("above the maximum") << 123456.0 << "99999";
        QTest::newRow("below the minimum") << -5.0 << "0";
    }
    void numberEditorStoresTwoDecimals()
    {
        QFETCH(double, value);
        QFETCH(QString, stored);
        XParamFixture f;
        XSelectMaterialParamDialog dialog(&f.material, &f.type, {});
        // The dialog starts with an empty map, so a value found under Length can only come from
        // this edit.
        EditorAt<XNumberEditWidget>(dialog, 0)->SetValue(value);
        QCOMPARE(dialog.GetMaterialParamMap().value(f.ParamId(0)), QList<QString>{stored});
    }

    void editorsWriteTheirParameter()
    {
        XParamFixture f;
        XSelectMaterialParamDialog dialog(&f.material, &f.type, {{f.ParamId(5), {QStringLiteral("a")}}});
        XLineEdit* text = EditorAt<XLineEdit>(dialog, 1);
        // Selects the default "none", so that the typed text replaces it instead of being added to
        // it.
        text->selectAll();
        QTest::keyClicks(text, QStringLiteral("oak"));
        // The edit is finished with Return, as a user would do it, before the map is read.
        QTest::keyClick(text, Qt::Key_Return);
        {
            // The hook answers the colour request raised by the click, so no dialog waits for a
            // user. The inner block ends the hook's life before the other editors are used.
            XModalHook::Scope hook([](const XModalHook::Request&) { return QVariant(QColor(255, 0, 0)); });
            EditorAt<XColorEditWidget>(dialog, 2)->GetButton()->click();
        }
        // A user's pick: the list's current item changes, then the activation is reported.
        XComboBox* finish = EditorAt<XComboBox>(dialog, 3);
        const int blue = finish->findText(QStringLiteral("blue"));
        finish->setCurrentIndex(blue);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
        // sends it itself.
        emit finish->activated(blue);
        XMultComboBox* extras = EditorAt<XMultComboBox>(dialog, 4);
        // The choices are sent as c, a although the parameter lists them as a, b, c; the map must
        // keep the order sent. The "a" given at the start is replaced, not extended.
        emit extras->SendCurSelected({QVariant("c"), QVariant("a")});
        const ParamMap& map = dialog.GetMaterialParamMap();
        QCOMPARE(map.value(f.ParamId(2)), QList<QString>{"oak"});
        // The colour is stored with alpha first: opaque red becomes "#ffff0000".
        QCOMPARE(map.value(f.ParamId(3)), QList<QString>{"#ffff0000"});
        QCOMPARE(map.value(f.ParamId(4)), QList<QString>{"blue"});
        QCOMPARE(map.value(f.ParamId(5)), (QList<QString>{"c", "a"}));
        // Unchecking every choice stores an empty list, not nothing.
        emit extras->SendCurSelected({});
        QVERIFY(dialog.GetMaterialParamMap().contains(f.ParamId(5)));
        QCOMPARE(dialog.GetMaterialParamMap().value(f.ParamId(5)), QList<QString>());
        // A slot called without an editor as sender changes nothing.
        const ParamMap before = dialog.GetMaterialParamMap();
        // invokeMethod calls the slot by name with no signal behind it, so sender() is null inside
        // the slot.
        QMetaObject::invokeMethod(&dialog, "WidgetChanged");
        QMetaObject::invokeMethod(&dialog, "ComboBoxChanged", Q_ARG(int, 0));
        QCOMPARE(dialog.GetMaterialParamMap(), before);
    }

    void typeWithoutParametersGivesOnlyTheButtons()
    {
        XMaterialTypeEntity type;
        // The material may be null here. With no parameters the grid stays empty, and the two
        // buttons lie outside it.
        XSelectMaterialParamDialog dialog(nullptr, &type, {});
        QCOMPARE(dialog.GetGridLayout()->count(), 0);
        QCOMPARE(dialog.findChildren<QPushButton*>().size(), 2);
    }
};

// Returns what qExec returns: 0 when all tests pass, otherwise a count of failures, so a caller
// can add up several suites.
int RunXMaterialParamDialogTests(int argc, char** argv)
{
    TestXMaterialParamDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_material_param_dialog.moc"
