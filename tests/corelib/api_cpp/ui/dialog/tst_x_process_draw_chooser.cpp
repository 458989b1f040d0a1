// The process drawing chooser against SQLite: project and batch boxes, cached loads, the choice.
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/ui/dialog/x_select_process_draw_dialog.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "x_chooser_test_support.h"
#include "x_test_database.h"
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace qav::ui::dialog;
using namespace qav::ui::custom;
using qav::core::XLanguage;
using qav::entity::customer::XProjectEntity;
using qav::entity::produce::XBatchEntity;
using qav::entity::produce::XProcessDrawEntity;
using qav::test::RowButton;
using qav::test::ShownRows;

// Checks the drawing chooser through its own boxes, table and buttons, on records that
// initTestCase saves once in a SQLite database. Test functions share that database and the ids
// kept as members, so one that alters a row has to restore it. Choose plays the user's pick in a
// box, ShownRows reads back the resulting table as text, and RowButton finds the button to click.
// The long form starts from an enterprise and narrows by project, then batch; the short form lists
// drawings directly.
class TestXProcessDrawChooser : public QObject
{
    Q_OBJECT
private slots:
    // Enterprise e1: project "Tower" with batches B1 (two drawings) and B2 (one), project "Empty"
    // without batches; a project of another enterprise.
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(qav::core::XDST_SQLITE, QStringLiteral("ui_process_draw"),
                          {"XProjectEntity", "XBatchEntity", "XProcessDrawEntity"}, &why),
                 qPrintable(why));
        // Tower has to be saved before the batches, because SaveBatch links each one to tower_,
        // and the batches before the drawings that carry their ids.
        tower_ = SaveProject("Tower", "e1");
        empty_ = SaveProject("Empty", "e1");
        SaveProject("Elsewhere", "e2");
        b1_ = SaveBatch("B1");
        b2_ = SaveBatch("B2");
        d1_ = SaveDrawing(b1_, "dw1", "Door 1", 2, 1);
        SaveDrawing(b1_, "dw2", "Door 2", 4, 0);
        d3_ = SaveDrawing(b2_, "dw1", "Window 3", 1, 1);
    }

    void fullFormNarrowsByProjectAndBatch()
    {
        XSelectProcessDrawDialog dialog(QStringLiteral("e1"), nullptr);
        // Text 23 is also the caption of the row button clicked in the tests below.
        QCOMPARE(dialog.windowTitle(), XLanguage::Tr(23) + XLanguage::Tr(177));
        XComboBox* projects = dialog.GetProjectBox();
        // Elsewhere belongs to e2, so Tower and Empty remain.
        QCOMPARE(projects->count(), 2);
        // The boxes are searched by stored id, so the order of the entries does not matter;
        // findData gives -1 for a missing id.
        const int tower = projects->findData(tower_);
        const int empty = projects->findData(empty_);
        QVERIFY(tower >= 0 && empty >= 0);
        Choose(projects, tower);
        XComboBox* batches = dialog.GetBatchBox();
        QCOMPARE(batches->count(), 2);
        Choose(batches, batches->findData(b1_));
        // The second cell is the amount plus the right symmetric amount: 2 + 1 = 3 for Door 1, 4 +
        // 0 = 4 for Door 2.
        QCOMPARE(Sorted(ShownRows(dialog.GetTable())), (QStringList{"1:Door 1|3", "2:Door 2|4"}));
        Choose(batches, batches->findData(b2_));
        QCOMPARE(ShownRows(dialog.GetTable()), QStringList{"1:Window 3|2"});
        // Coming back to a batch uses the drawings loaded before: rows removed meanwhile still show.
        QVERIFY(db_.Exec(QStringLiteral("UPDATE ") + qav::service::produce::XProcessDrawService::GetService().GetTableName()
                         + QStringLiteral(" SET batch_id='moved' WHERE name='Door 2'")));
        Choose(batches, batches->findData(b1_));
        QCOMPARE(ShownRows(dialog.GetTable()).size(), 2);
        // Puts Door 2 back into B1, since later test functions use the same table.
        QVERIFY(db_.Exec(QStringLiteral("UPDATE ") + qav::service::produce::XProcessDrawService::GetService().GetTableName()
                         + QStringLiteral(" SET batch_id='") + b1_ + QStringLiteral("' WHERE name='Door 2'")));
        // A project without batches empties both.
        Choose(projects, empty);
        QCOMPARE(batches->count(), 0);
        QCOMPARE(ShownRows(dialog.GetTable()), QStringList());
    }

    void choiceAndProjectOfTheChoice()
    {
        XSelectProcessDrawDialog dialog(QStringLiteral("e1"), nullptr);
        // The unique_ptr deletes whatever entity is handed back; before a click there is none.
        QVERIFY(!std::unique_ptr<XProcessDrawEntity>(dialog.GetSelectedEntity()));
        QCOMPARE(dialog.GetSelectedProjectId(), qav::core::NULL_STRING);
        Choose(dialog.GetProjectBox(), dialog.GetProjectBox()->findData(tower_));
        Choose(dialog.GetBatchBox(), dialog.GetBatchBox()->findData(b2_));
        // The row exists only once its batch is chosen, and RowButton returns null for a row that
        // is not shown.
        RowButton(dialog.GetTable(), d3_, XLanguage::Tr(23))->click();
        // 1 is QDialog::Accepted: in single mode the click also ends the dialog.
        QCOMPARE(dialog.result(), 1);
        std::unique_ptr<XProcessDrawEntity> chosen(dialog.GetSelectedEntity());
        QVERIFY(chosen);
        QCOMPARE(chosen->GetName(), QStringLiteral("Window 3"));
        // The drawing was saved with a batch id and no project id, so the project is known by way
        // of its batch.
        QCOMPARE(dialog.GetSelectedProjectId(), tower_);
    }

    // Short form: the drawings of one door/window; no batch is loaded, so no project is known.
    void shortFormInMultipleMode()
    {
        XSelectProcessDrawDialog dialog(QStringLiteral("dw1"), QString());
        dialog.SetIsMulti(true);
        // Door 2 belongs to dw2 and is left out, while the dw1 drawings come from both batches.
        QCOMPARE(Sorted(ShownRows(dialog.GetTable())), (QStringList{"1:Door 1|3", "2:Window 3|2"}));
        QSignalSpy sent(&dialog, &XSelectProcessDrawDialog::SendSelectedId);
        RowButton(dialog.GetTable(), d1_, XLanguage::Tr(23))->click();
        RowButton(dialog.GetTable(), d3_, XLanguage::Tr(23))->click();
        QCOMPARE(sent.size(), 2);
        // Still 0, not accepted: in multiple mode a click sends its signal and leaves the dialog
        // open for the next one.
        QCOMPARE(dialog.result(), 0);
        std::unique_ptr<XProcessDrawEntity> chosen(dialog.GetSelectedEntity());
        // After several clicks the selected entity is the last one clicked.
        QCOMPARE(chosen->GetId(), d3_);
        QCOMPARE(dialog.GetSelectedProjectId(), qav::core::NULL_STRING);
    }

private:
    // Setting the index alone would not stand for a user's action, so the signal is emitted by
    // hand after it, when the box already holds the new index.
    static void Choose(XComboBox* box, int index)
    {
        box->setCurrentIndex(index);
        emit box->SendUserChanged(index);
    }
    // Rows sorted by their text after the number, renumbered in that order (the stored order of
    // rows saved in one second is not fixed).
    static QStringList Sorted(const QStringList& rows)
    {
        // For example "1:Window 3|2", "2:Door 1|3" becomes "1:Door 1|3", "2:Window 3|2". The cut
        // is at the first colon, so later colons stay in the text.
        QStringList texts;
        for (const QString& row : rows)
            texts << row.section(QLatin1Char(':'), 1);
        texts.sort();
        QStringList numbered;
        for (int i = 0; i < texts.size(); ++i)
            numbered << QString::number(i + 1) + QLatin1Char(':') + texts[i];
        return numbered;
    }
    QString SaveProject(const QString& name, const QString& enterpriseId)
    {
        XProjectEntity project;
        project.SetName(name);
        project.SetEnterpriseId(enterpriseId);
        qav::core::XInfo info;
        // QVERIFY2 leaves with a plain return, which a function returning QString cannot contain,
        // hence the void lambda. A failed save is recorded as a test failure, but the helper still
        // goes on to return the id.
        [&] { QVERIFY2(qav::service::customer::XProjectService::GetService().Save(&project, false, info), qPrintable(info.GetInfo())); }();
        return project.GetId();
    }
    QString SaveBatch(const QString& name)
    {
        XBatchEntity batch(QStringLiteral("e1"), tower_, name);
        qav::core::XInfo info;
        [&] { QVERIFY2(qav::service::produce::XBatchService::GetService().Save(&batch, false, info), qPrintable(info.GetInfo())); }();
        return batch.GetId();
    }
    // Two drawings may share a door/window id across batches, which the short form test relies on.
    QString SaveDrawing(const QString& batchId, const QString& doorWindowId, const QString& name, int amount, int right)
    {
        XProcessDrawEntity drawing(QStringLiteral("e1"), batchId, doorWindowId, name);
        drawing.SetAmound(amount);
        drawing.SetRightSymmetricAmound(right);
        qav::core::XInfo info;
        [&] { QVERIFY2(qav::service::produce::XProcessDrawService::GetService().Save(&drawing, false, info), qPrintable(info.GetInfo())); }();
        return drawing.GetId();
    }

    qav::test::XTestDatabase db_;
    // Ids filled by initTestCase; Door 2 and Elsewhere are not looked up by id, so theirs are not
    // kept.
    QString tower_, empty_, b1_, b2_, d1_, d3_;
};

// Returns 0 when all test functions pass.
int RunXProcessDrawChooserTests(int argc, char** argv)
{
    TestXProcessDrawChooser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_process_draw_chooser.moc"
