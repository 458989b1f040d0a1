// Storing process drawings with their pictures and parameter values, and the round trips of the
// other production records, on SQLite and on MariaDB.
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/entity/produce/x_window_type_draw_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/repository/x_hand_query.h"
#include "x_test_database.h"
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include "x_test_seed.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::produce;
using qav::entity::material::XMaterialPlanEntity;

namespace {
// Handed to Open for either engine. Besides the classes the tests store themselves, it names
// XWindowTypeEntity and XProjectEntity, which no test here saves directly.
const QStringList CLASSES{"XBatchEntity",        "XProcessDrawEntity",      "XProcessDrawImgEntity",
                          "XProcessDrawParamValueEntity", "XSemiFinishedEntity", "XSemiFinishedTypeEntity",
                          "XWindowTypeDrawEntity", "XMaterialPlanEntity", "XWindowTypeEntity", "XProjectEntity"};
} // namespace

// The database is opened once and reset before each test, so the exact row counts below depend on
// no other test. The picture folder is not reset: it is shared by the whole run, and files stay
// apart because their names come from the picture ids.
class TestProcessDrawSave : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    // QTemporaryDir deletes its folder when it is destroyed. As a member it lives until the test
    // object goes, so the folder is still there while cleanupTestCase runs.
    QTemporaryDir root_;

    // Both arguments go into the SQL text as they are, so a caller must quote its own literals.
    // Count("tb_process_draw_param_value", "value=1000") runs SELECT COUNT(*) FROM
    // tb_process_draw_param_value WHERE value=1000; an empty condition counts the whole table.
    int Count(const QString& table, const QString& where = QString())
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
            .toInt();
    }

    // A drawing with one parameter value and two pictures, the second one open.
    std::unique_ptr<XProcessDrawEntity> NewDrawing()
    {
        // The id is there before anything is stored, which lets the children below be built with
        // their drawing's id at once.
        auto drawing = std::make_unique<XProcessDrawEntity>(QStringLiteral("e"), QStringLiteral("b"),
                                                            QStringLiteral("dw"), QStringLiteral("D1"));
        // The children are created with new and handed over here; the tests delete none of them
        // and reach them again through the drawing's lists.
        drawing->AppendParamValue(new XProcessDrawParamValueEntity(drawing->GetId(), QStringLiteral("W"), 1000));
        drawing->AppendProcessDrawImg(new XProcessDrawImgEntity(drawing->GetId(), 0, 1, false));
        drawing->AppendProcessDrawImg(new XProcessDrawImgEntity(drawing->GetId(), 0, 2, true));
        // Its batch is stored: a drawing is written only under a stored batch.
        qav::test::StoreOwnersOf(*drawing);
        return drawing;
    }

private slots:
    void initTestCase()
    {
        // Checked first, because the picture paths are built from this folder's path.
        QVERIFY(root_.isValid());
        XDataRoot::SetPath(root_.path());
        QString why;
#if defined(QAV_TEST_MYSQL)
        // The engine is chosen when the test is compiled, so one executable covers one engine; the
        // class list and the database name are the same for both.
        QVERIFY2(db_.Open(XDST_MYSQL, QStringLiteral("pdsave"), CLASSES, &why), qPrintable(why));
#else
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("pdsave"), CLASSES, &why), qPrintable(why));
#endif
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase()
    {
        db_.Close();
        // The data root is set through a static call and would outlast this object, while the
        // folder it points to is deleted with the object.
        XDataRoot::SetPath(QString());
    }

    // A picture is a row plus a PNG under the data root: written on save, removed with its row, and a
    // file already gone counts as removed, so the drawing can be saved again afterwards.
    void pictureWriteDeleteAndSaveAgain()
    {
        std::unique_ptr<XProcessDrawEntity> drawing = NewDrawing();
        // Both pointers are kept across the saves. The path of the first is read again after the
        // save that deletes its row, so the test relies on the picture object outliving that save.
        XProcessDrawImgEntity* first = drawing->GetProcessDrawImgList().at(0);
        XProcessDrawImgEntity* second = drawing->GetProcessDrawImgList().at(1);
        // The file name is the picture's id plus ".png", so the id decides where the file lands;
        // the rollback test below builds on this.
        QCOMPARE(first->GetPath(), root_.path() + QStringLiteral("/processDrawImage/") + first->GetId() + QStringLiteral(".png"));
        QVERIFY(!first->GetExists());
        XInfo info;
        QVERIFY2(drawing->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(Count(QStringLiteral("tb_process_draw")), 1);
        QCOMPARE(Count(QStringLiteral("tb_process_draw_param_value"), QStringLiteral("value=1000")), 1);
        QCOMPARE(Count(QStringLiteral("tb_process_draw_img")), 2);
        QVERIFY(first->GetExists());
        // A missing or unreadable file would load as a null QImage of size 0x0. No picture was
        // assigned, so the default image is what has to be on disk.
        QCOMPARE(QImage(first->GetPath()).size(), XProcessDrawImgEntity::GetDefImage().size()); // the placeholder

        // Deleting one picture whose file is there, and one whose file went missing.
        QVERIFY(QFile::remove(second->GetPath()));
        // Marking alone changes neither row nor file; both go when the drawing is saved next.
        first->SetEntityDel();
        second->SetEntityDel();
        XInfo deletion;
        QVERIFY2(drawing->Save(deletion), qPrintable(deletion.GetInfo()));
        QCOMPARE(Count(QStringLiteral("tb_process_draw_img")), 0);
        QVERIFY(!QFile::exists(first->GetPath()));

        // The third save of the same object, now with both pictures deleted. Reading the new value
        // back shows that the row was really updated, not just that Save returned true.
        drawing->SetMakeCraft(QStringLiteral("weld"));
        XInfo again;
        QVERIFY2(drawing->Save(again), qPrintable(again.GetInfo()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT make_craft FROM tb_process_draw")).toString(), QStringLiteral("weld"));
    }

    // A picture that cannot be written fails the whole save: nothing of the drawing is stored.
    void failingPictureRollsBackTheDrawing()
    {
        // The bad id sits on the second picture, so a valid one precedes it in the list. Three
        // empty tables then show that neither the drawing nor its valid children stay behind.
        std::unique_ptr<XProcessDrawEntity> drawing = NewDrawing();
        drawing->GetProcessDrawImgList().at(1)->SetId(QStringLiteral("../escape")); // no UUID: no file name
        XInfo info;
        QVERIFY(!drawing->Save(info));
        QVERIFY(!info.GetIsFunResult());
        // The reason has to reach the caller in the XInfo, not only the false result.
        QVERIFY2(info.GetInfo().contains(XLanguage::Tr(10158)), qPrintable(info.GetInfo()));
        QCOMPARE(Count(QStringLiteral("tb_process_draw")), 0);
        QCOMPARE(Count(QStringLiteral("tb_process_draw_param_value")), 0);
        QCOMPARE(Count(QStringLiteral("tb_process_draw_img")), 0);
    }

    // Deleting a drawing takes its pictures (rows and files) and parameter values with it.
    void deletedDrawingTakesItsChildren()
    {
        std::unique_ptr<XProcessDrawEntity> drawing = NewDrawing();
        XInfo info;
        QVERIFY2(drawing->Save(info), qPrintable(info.GetInfo()));
        // The path is copied before the delete, so the last check needs no picture object.
        const QString file = drawing->GetProcessDrawImgList().at(0)->GetPath();
        QVERIFY(QFile::exists(file));
        // Only the drawing is marked. Its children are left unmarked, so their removal has to
        // follow from the parent's.
        drawing->SetEntityDel();
        XInfo deletion;
        QVERIFY2(drawing->Save(deletion), qPrintable(deletion.GetInfo()));
        QCOMPARE(Count(QStringLiteral("tb_process_draw")), 0);
        QCOMPARE(Count(QStringLiteral("tb_process_draw_param_value")), 0);
        QCOMPARE(Count(QStringLiteral("tb_process_draw_img")), 0);
        QVERIFY(!QFile::exists(file));
    }

    // Records stored through their own Save (or a copy's) come back with their columns.
    void roundTrips()
    {
        XSemiFinishedEntity good(QStringLiteral("type-1"), QStringLiteral("wt-1"), QStringLiteral("Sash"));
        good.SetSpecsFormula(QStringLiteral("{W}-20"));
        good.SetSymmetricType(2);
        good.SetProcessDrawId(QStringLiteral("pd-1"));
        // Cloned after the setters, so the copy should carry their values. It then gets an id of
        // its own, which lets both rows exist side by side.
        std::unique_ptr<XSemiFinishedEntity> copy(good.Clone());
        copy->SetId(QUuid::createUuid().toString(QUuid::WithoutBraces));
        QVERIFY(qav::test::StoreOwnersOf(good));
        XInfo info;
        QVERIFY2(good.Save(info) && copy->Save(info), qPrintable(info.GetInfo()));
        // A count of 2 needs both rows to match all three conditions, so it checks the clone's
        // columns as well as the original's.
        QCOMPARE(Count(QStringLiteral("tb_semi_finished"), QStringLiteral("window_type_id='wt-1' AND symmetric_type=2 AND ")
                                                               + QStringLiteral("specs_formula=") + XHandQuery::Quote("{W}-20")),
                 2);

        // The apostrophe would end an SQL string literal early if it were not escaped on the way
        // in.
        XSemiFinishedTypeEntity type(QStringLiteral("e"), QStringLiteral("Frames"), QStringLiteral("it's"));
        QVERIFY2(type.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT remark FROM tb_semi_finished_type")).toString(), QStringLiteral("it's"));

        XWindowTypeDrawEntity signatures;
        signatures.SetDrafting(QStringLiteral("Dan"));
        signatures.SetApprover(QStringLiteral("Ann"));
        // Held and saved through the base pointer: Clone must return the derived type and Save
        // must write the derived columns, or the query below would not find "Dan".
        std::unique_ptr<XBaseEntity> cloned(signatures.Clone());
        QVERIFY(qobject_cast<XWindowTypeDrawEntity*>(cloned.get()));
        QVERIFY2(cloned->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT drafting FROM tb_window_type_draw")).toString(), QStringLiteral("Dan"));
        QCOMPARE(signatures.GetCustomerId(), NULL_STRING);
        QCOMPARE(signatures.GetEngineeringId(), NULL_STRING);

        XBatchEntity batch(QStringLiteral("e"), QStringLiteral("p"), QStringLiteral("Run 7"));
        // In SQL a semicolon ends a statement and two dashes start a comment. The remark must come
        // back unchanged, as plain data.
        batch.SetRemark(QStringLiteral("a;b -- c"));
        QVERIFY(qav::test::StoreOwnersOf(batch));
        QVERIFY2(batch.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT remark FROM tb_batch")).toString(), QStringLiteral("a;b -- c"));
        XMaterialPlanEntity line(1, batch.GetId(), QStringLiteral("m"), 6000, 0, 12.5, 8, true, QStringLiteral("左开2"));
        QVERIFY2(line.Save(info), qPrintable(info.GetInfo()));
        // The database multiplies the two stored columns: 12.5 * 8 = 100. A price or amount cut to
        // a whole number would show, as 12 * 8 gives 96.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT amound*unit_price FROM tb_material_plan WHERE batch_id=")
                            + XHandQuery::Quote(batch.GetId())).toDouble(), 100.0);
    }
};

QTEST_GUILESS_MAIN(TestProcessDrawSave)
#include "tst_process_draw_save.moc"
