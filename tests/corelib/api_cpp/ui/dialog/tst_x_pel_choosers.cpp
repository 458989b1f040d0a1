// The pel chooser (single and multiple mode, paged) and the pel class chooser.
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_select_pel_dialog.h"
#include "api_cpp/ui/dialog/x_select_pel_type_dialog.h"
#include "api_cpp/ui/table/x_paging_btn_group.h"
#include "x_chooser_test_support.h"
#include <QtTest>

using namespace qav::ui::dialog;
using namespace qav::ui::custom;
using qav::core::XLanguage;
using qav::core::XOpenglBaseEntity;
using qav::entity::doorwindow::XLineMaterialEntity;
using qav::entity::doorwindow::XStraightLineEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::test::RowButton;
using qav::test::RowButtonTexts;
using qav::test::ShownRows;

// Every test works on 26 pels built by init, where pels_[n] is "pel n+1". The choosers are driven
// through their row buttons, the paging group and the finish button, and the tests read back the
// shown rows, the dialog result and the selected ids.
class TestXPelChoosers : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test, so a state set on a pel in one test doesn't reach the next.
    void init()
    {
        type_ = new XMaterialTypeEntity(QStringLiteral("e1"), QStringLiteral("Frame 60"), QStringLiteral("Frame"),
                                        QString(), qav::entity::material::XMT_LINE, Qt::black);
        // Pels 1..26: every third a profile of the known type, pel 5 a profile of an unknown type.
        for (int i = 1; i <= 26; ++i) {
            XOpenglBaseEntity* pel = nullptr;
            // This makes nine profiles, pels 3, 6, ... 24 and pel 5, and 17 straight lines. Pel 5
            // refers to a type id that isn't in the list given to the chooser.
            if (i % 3 == 0 || i == 5)
                pel = new XLineMaterialEntity(QStringLiteral("w"), i == 5 ? QStringLiteral("gone") : type_->GetId(),
                                              QString());
            else
                pel = new XStraightLineEntity(QStringLiteral("w"), QVector3D(0, 0, 0), QVector3D(i, 0, 0));
            pel->SetName(QStringLiteral("pel %1").arg(i));
            pels_ << pel;
        }
    }
    // type_ needs no reset, since init assigns it again before the next test.
    void cleanup()
    {
        qDeleteAll(pels_);
        pels_.clear();
        delete type_;
    }

    void pagesNumberFromOneWithTypes()
    {
        // This is pel 2. Leaving it out makes 25 pels: 20 on the first page and 5 on the second.
        pels_[1]->SetEntityState(qav::core::XEntityState(3)); // to delete: left out
        XSelectPelDialog dialog({type_}, pels_, {}, false);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("选择图元"));
        const QStringList first = ShownRows(dialog.GetTable());
        QCOMPARE(first.size(), 20);
        // Row numbers count shown rows, so pel 3 is row 2. The second column is the type's name;
        // it stays empty for a line and also for pel 5, whose type can't be found.
        QCOMPARE(first.mid(0, 5), (QStringList{"1:pel 1|", "2:pel 3|Frame 60", "3:pel 4|", "4:pel 5|", "5:pel 6|Frame 60"}));
        // The first page ends with pel 21, and numbering starts again at 1 on the next page with
        // pel 22.
        dialog.GetTable()->GetPagingBtnGroup()->GetNextBtn()->click();
        QCOMPARE(ShownRows(dialog.GetTable()),
                 (QStringList{"1:pel 22|", "2:pel 23|", "3:pel 24|Frame 60", "4:pel 25|", "5:pel 26|"}));
        QCOMPARE(dialog.GetTable()->GetPage().GetTotalCount(), 25);
    }

    // Choosing turns a row's "选择" into "取消" and back; the finish button accepts the set in the
    // order of the choices after the initial ids; a chosen id is never added twice.
    void multipleModeEditsTheSet()
    {
        const QString choose = XLanguage::Tr(23);
        const QString remove = XLanguage::Tr(16);
        // These are pels 3, 5 and 1, all on the first page, so their buttons can be found without
        // paging.
        const QString a = pels_[2]->GetId(), b = pels_[4]->GetId(), c = pels_[0]->GetId();
        // One initial id belongs to no pel. It has no row and can't be removed by the user, yet it
        // must come back in the result.
        XSelectPelDialog dialog({type_}, pels_, {a, QStringLiteral("not a pel")}, true);
        QCOMPARE(RowButtonTexts(dialog.GetTable(), a), QStringList{remove});
        QCOMPARE(RowButtonTexts(dialog.GetTable(), b), QStringList{choose});
        RowButton(dialog.GetTable(), b, choose)->click();
        QCOMPARE(RowButtonTexts(dialog.GetTable(), b), QStringList{remove});
        RowButton(dialog.GetTable(), c, choose)->click();
        // The button of c now offers removal, so a second choice of the same id can only be made
        // by calling the slot.
        QMetaObject::invokeMethod(&dialog, "OperationBtn", Q_ARG(QString, choose), Q_ARG(QList<QVariant>, {QVariant(c)}));
        RowButton(dialog.GetTable(), a, remove)->click();
        QCOMPARE(RowButtonTexts(dialog.GetTable(), a), QStringList{choose});
        QCOMPARE(dialog.result(), 0);
        // In multiple mode nothing closes the dialog before this button.
        qav::test::DialogButton(&dialog, XLanguage::Tr(130))->click();
        QCOMPARE(dialog.result(), 1);
        // The set starts as a, "not a pel"; b and c are appended, the repeated c is ignored and a
        // is removed, which leaves "not a pel", b, c.
        QCOMPARE(dialog.GetSelectedIdList(), (QStringList{QStringLiteral("not a pel"), b, c}));
    }

    void singleModeClosesOnTheChoice()
    {
        const QString a = pels_[2]->GetId();
        XSelectPelDialog finished({type_}, pels_, {a}, false);
        // Finishing without a new choice returns the initial id.
        qav::test::DialogButton(&finished, XLanguage::Tr(130))->click();
        QCOMPARE(finished.result(), 1);
        QCOMPARE(finished.GetSelectedIdList(), QStringList{a});

        XSelectPelDialog chosen({type_}, pels_, {a}, false);
        // The choice replaces the initial id instead of joining it, and closes the dialog without
        // the finish button.
        RowButton(chosen.GetTable(), pels_[7]->GetId(), XLanguage::Tr(23))->click();
        QCOMPARE(chosen.result(), 1);
        QCOMPARE(chosen.GetSelectedIdList(), QStringList{pels_[7]->GetId()});
    }

    void classChooserListsEveryPelAndAnswersItsClass()
    {
        // Rows aren't merged by class: pels 1 and 2 are both lines and get a row each.
        XSelectPelTypeDialog dialog({pels_[0], pels_[1], pels_[2]});
        QCOMPARE(dialog.windowTitle(), XLanguage::Tr(1059));
        const QString line = XLanguage::Tr(pels_[0]->GetEntityName());
        const QString profile = XLanguage::Tr(pels_[2]->GetEntityName());
        QCOMPARE(ShownRows(dialog.GetTable()), (QStringList{"1:" + line, "2:" + line, "3:" + profile}));
        // Rows are keyed by class name here, not by entity id. The profile's class occurs once
        // among the three pels, so the key finds exactly one row.
        RowButton(dialog.GetTable(), QStringLiteral("qav::entity::doorwindow::XLineMaterialEntity"), XLanguage::Tr(23))
            ->click();
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(dialog.GetSelectedPelClassName(), QStringLiteral("qav::entity::doorwindow::XLineMaterialEntity"));
    }

private:
    // The pels refer to this type by its id.
    XMaterialTypeEntity* type_ = nullptr;
    QList<XOpenglBaseEntity*> pels_;
};

// Returns 0 when all tests pass, otherwise the number of failures reported by qExec.
int RunXPelChooserTests(int argc, char** argv)
{
    TestXPelChoosers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_pel_choosers.moc"
