// The material type chooser, the material kind chooser and the change-material-type dialog.
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_change_material_type_dialog.h"
#include "api_cpp/ui/dialog/x_select_material_type_dialog.h"
#include "api_cpp/ui/dialog/x_select_material_type_enum_dialog.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "x_chooser_test_support.h"
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace qav::ui::dialog;
using namespace qav::ui::custom;
using qav::core::XLanguage;
using qav::entity::material::XMaterialType;
using qav::entity::material::XMaterialTypeEntity;
using qav::test::RowButton;
using qav::test::ShownRows;

// Each test opens choosers on the same four types and acts through table buttons, line edits or
// slots called by name. The tests rely on positions in types_: indexes 1 and 2 are the sheets, 0
// is the profile and 3 has an unknown kind. Modal dialogs are answered by a hook.
class TestXMaterialTypeChoosers : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and before every data row, so each starts with new
    // types and new ids.
    void init()
    {
        // Two sheet types between a profile type and a type of an unknown kind.
        auto make = [](const QString& name, const QString& title, int kind) {
            // The cast lets a test pass a number such as 7 that stands for no known kind.
            return new XMaterialTypeEntity(QStringLiteral("e1"), name, title, QStringLiteral("r-") + name,
                                           XMaterialType(kind), Qt::black);
        };
        types_ = {make("P-60", "Frame", 0), make("G-5", "Glass", 1), make("G-6", "Mirror", 1), make("X-1", "Odd", 7)};
    }
    // The dialogs are local to the tests and already gone when this runs, so none of them still
    // holds one of the deleted types.
    void cleanup() { qDeleteAll(types_); types_.clear(); }

    // An expected row reads "number:title|kind caption|name|fourth constructor argument". For the
    // first sheet that is 1, Glass, the caption from Tr(122), G-5 and r-G-5.
    void listsTheTypesOfTheKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("rows");
        const QString sheet = XLanguage::Tr(122);
        QTest::newRow("sheets only") << 1 << QStringList{"1:Glass|" + sheet + "|G-5|r-G-5", "2:Mirror|" + sheet + "|G-6|r-G-6"};
        // 4 is the kind value that lists everything. The type of kind 7 appears too, and its
        // missing caption leaves two bars side by side in "4:Odd||X-1|r-X-1".
        QTest::newRow("every kind; an unknown kind has no caption")
            << 4 << QStringList{"1:Frame|" + XLanguage::Tr(121) + "|P-60|r-P-60", "2:Glass|" + sheet + "|G-5|r-G-5",
                                "3:Mirror|" + sheet + "|G-6|r-G-6", "4:Odd||X-1|r-X-1"};
        QTest::newRow("a kind without types") << 3 << QStringList();
    }
    void listsTheTypesOfTheKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, rows);
        XSelectMaterialTypeDialog dialog(types_, kind);
        QCOMPARE(dialog.windowTitle(), XLanguage::Tr(1059));
        QCOMPARE(ShownRows(dialog.GetTable()), rows);
        // The page total counts the types that pass the kind condition, not all four.
        QCOMPARE(dialog.GetTable()->GetPage().GetTotalCount(), rows.size());
    }

    // The screens narrow the kind's list; the kind condition stays while they change.
    void screensNarrowWithinTheKind()
    {
        XSelectMaterialTypeDialog dialog(types_, 1);
        // The screen widgets follow the columns that can be filtered: index 0 filters the title,
        // index 1 the name such as "G-6".
        auto* code = qobject_cast<XLineEdit*>(dialog.GetTable()->GetScreenWidgetList().at(1));
        QVERIFY(code);
        // "6" also occurs in "P-60", but that type is a profile, so Mirror remains the only row.
        QTest::keyClicks(code, QStringLiteral("6"));
        QCOMPARE(ShownRows(dialog.GetTable()), QStringList{"1:Mirror|" + XLanguage::Tr(122) + "|G-6|r-G-6"});
        code->clear();
        // The match is case-sensitive: "g-" finds neither G-5 nor G-6.
        QTest::keyClicks(code, QStringLiteral("g-"));
        QCOMPARE(ShownRows(dialog.GetTable()), QStringList());
        // Without this the name filter would still be active and hide the row that the title
        // filter is to find.
        code->clear();
        auto* title = qobject_cast<XLineEdit*>(dialog.GetTable()->GetScreenWidgetList().at(0));
        QTest::keyClicks(title, QStringLiteral("r"));
        QCOMPARE(ShownRows(dialog.GetTable()).size(), 1); // "Mirror"; "Frame" is of another kind
    }

    void singleChoiceClosesMultipleSendsEach()
    {
        XSelectMaterialTypeDialog single(types_, 4);
        // Until a choice is made the answer is NULL_STRING.
        QCOMPARE(single.GetSelectedMaterialTypeId(), qav::core::NULL_STRING);
        // In single mode one click stores the id and closes the dialog with result 1, which is
        // QDialog::Accepted.
        RowButton(single.GetTable(), types_[2]->GetId(), XLanguage::Tr(23))->click();
        QCOMPARE(single.result(), 1);
        QCOMPARE(single.GetSelectedMaterialTypeId(), types_[2]->GetId());

        XSelectMaterialTypeDialog multi(types_, 4);
        // Multiple mode has to be switched on before the clicks: each of them then emits the id
        // and leaves the dialog open, so result() stays 0.
        multi.SetIsMulti(true);
        QSignalSpy sent(&multi, &XSelectMaterialTypeDialog::SendSelectedMaterialTypeId);
        RowButton(multi.GetTable(), types_[3]->GetId(), XLanguage::Tr(23))->click();
        RowButton(multi.GetTable(), types_[0]->GetId(), XLanguage::Tr(23))->click();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0][0].toString(), types_[3]->GetId());
        QCOMPARE(sent[1][0].toString(), types_[0]->GetId());
        QCOMPARE(multi.result(), 0);
        // Another button name or an empty id list changes nothing.
        QMetaObject::invokeMethod(&multi, "OperationBtn", Q_ARG(QString, XLanguage::Tr(16)),
                                  Q_ARG(QList<QVariant>, QList<QVariant>{types_[1]->GetId()}));
        QMetaObject::invokeMethod(&multi, "OperationBtn", Q_ARG(QString, XLanguage::Tr(23)),
                                  Q_ARG(QList<QVariant>, QList<QVariant>()));
        QCOMPARE(sent.size(), 2);
        // In multiple mode the getter answers the latest choice, here the second click, and the
        // two ignored calls haven't replaced it.
        QCOMPARE(multi.GetSelectedMaterialTypeId(), types_[0]->GetId());
    }

    void kindChooserAnswersTheCurrentKind()
    {
        XSelectMaterialTypeEnumDialog dialog;
        QCOMPARE(dialog.windowTitle(), XLanguage::Tr(1038));
        XComboBox* box = dialog.GetComboBox();
        // The box offers the four kinds, with the first one current from the start, so there is an
        // answer even if the user touches nothing.
        QCOMPARE(box->count(), 4);
        QCOMPARE(box->itemText(3), XLanguage::Tr(1162));
        QCOMPARE(dialog.GetSelectedMaterialTypeEnum(), qav::entity::material::XMT_LINE);
        box->setCurrentIndex(2);
        QCOMPARE(dialog.GetSelectedMaterialTypeEnum(), qav::entity::material::XMT_COUNT);
    }

    // The nested chooser offers only the current type's kind; its choice rewrites the label, a
    // cancelled chooser changes nothing.
    void changeDialogOffersTheSameKind()
    {
        // The current type is passed by id and looked up in the list; the label then shows it as
        // name(title), here "G-5(Glass)".
        XChangeMaterialTypeDialog dialog(types_[1]->GetId(), QStringLiteral("Old name"), types_);
        QCOMPARE(dialog.windowTitle(), XLanguage::Tr(1184) + XLanguage::Tr(237));
        QCOMPARE(dialog.GetTypeLabel()->text(), XLanguage::Tr(237) + ":G-5(Glass)");
        QCOMPARE(dialog.GetNameEdit()->maxLength(), 50);
        QCOMPARE(dialog.GetNewMaterialName(), QStringLiteral("Old name"));

        QStringList offered;
        {
            // The hook plays the user while the button's click is still being handled: it gets the
            // nested chooser as request.object, records its rows, and clicks Mirror. The returned
            // 1 is the result the change dialog sees, so it takes over the choice. Capturing by
            // reference works because the hook ends with this block.
            XModalHook::Scope hook([&](const XModalHook::Request& request) {
                auto* chooser = qobject_cast<XSelectMaterialTypeDialog*>(request.object);
                offered = ShownRows(chooser->GetTable());
                RowButton(chooser->GetTable(), types_[2]->GetId(), XLanguage::Tr(23))->click();
                return QVariant(1);
            });
            dialog.GetChooseBtn()->click();
        }
        // The current type G-5 is a sheet, so two of the four types are offered, the current one
        // among them.
        QCOMPARE(offered.size(), 2);
        QVERIFY(offered[0].startsWith("1:Glass|") && offered[1].startsWith("2:Mirror|"));
        QCOMPARE(dialog.GetSelectedMaterialTypeId(), types_[2]->GetId());
        QCOMPARE(dialog.GetTypeLabel()->text(), XLanguage::Tr(237) + ":G-6(Mirror)");

        // Answers 0, a rejected chooser. This hook lives to the end of the test, and the id chosen
        // before must survive.
        XModalHook::Scope cancel([](const XModalHook::Request&) { return QVariant(0); });
        dialog.GetChooseBtn()->click();
        QCOMPARE(dialog.GetSelectedMaterialTypeId(), types_[2]->GetId());
    }

    void changeDialogWithoutCurrentType()
    {
        // The id can't be found in the empty list, so the label stops after the colon and nothing
        // counts as selected.
        XChangeMaterialTypeDialog dialog(QStringLiteral("missing"), QString(), {});
        QCOMPARE(dialog.GetTypeLabel()->text(), XLanguage::Tr(237) + ":");
        QCOMPARE(dialog.GetSelectedMaterialTypeId(), qav::core::NULL_STRING);
    }

private:
    // The test owns these; init fills the list and cleanup deletes the entries.
    QList<XMaterialTypeEntity*> types_;
};

// Lets a shared main run this suite; the return value is 0 when every test passes.
int RunXMaterialTypeChooserTests(int argc, char** argv)
{
    TestXMaterialTypeChoosers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_material_type_choosers.moc"
