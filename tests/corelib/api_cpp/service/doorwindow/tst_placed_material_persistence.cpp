// Placed materials on a real store (SQLite and MariaDB): every kind written with its window type and
// loaded back equal, the sheet with its own region (not an outline of the window type); a refused
// row makes the material's Save report the failure.
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "x_test_database.h"
#include "x_test_seed.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using namespace qav::service::doorwindow;

namespace {

// The list goes beyond the four material kinds, because they are saved and loaded here as parts of
// a window type that has an outline with points of its own.
const QStringList CLASSES{"XWindowTypeEntity", "XWindowTypeParamEntity", "XPolylineEntity", "XPolylinePointEntity",
                          "XPolylineSepEntity", "XCurveEntity", "XSubWindowTypeEntity", "XSeriesEntity",
                          "XSemiFinishedEntity", "XLineMaterialEntity", "XSlabMaterialEntity",
                          "XPartsMaterialEntity", "XGlueMaterialEntity"};

// Returns the first part that is of type T and carries the name, or nullptr. The type is tested
// before the name, so parts of different kinds may share one. The pointer still belongs to the
// window type and is valid only as long as that lives.
template <typename T>
T* FindSub(const XWindowTypeEntity& wt, const QString& name)
{
    for (qav::core::XBaseEntity* sub : wt.GetSubList(false, false)) {
        if (auto* found = qobject_cast<T*>(sub); found && found->GetName() == name)
            return found;
    }
    return nullptr;
}

// One object runs the slots on one database. cleanup() follows each slot and resets the store, and
// the checks depend on it: several count the rows of a whole table and would see leftovers of an
// earlier slot.
class TestPlacedMaterialPersistence : public QObject
{
    Q_OBJECT
public:
    explicit TestPlacedMaterialPersistence(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("placed_material"), CLASSES, &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }
    void cleanup()
    {
        // The result is ignored on purpose: the trigger exists only after refusedRowIsReported(),
        // so after the other slots this statement fails without consequence. Left in place, the
        // trigger would refuse every later profile.
        db_.Exec(QStringLiteral("DROP TRIGGER refuse_bar"));
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    void tablesFollowTheMappedProperties()
    {
        // efc/efcl, mx.., and createtime stay out of the profile table; the sheet's derived values too.
        QVERIFY(db_.Exec(QStringLiteral("SELECT length, base_angle, base_right_angle, endpoint_angle, "
                                        "endpoint_right_angle, endpoint_type, finished FROM tb_line_material")));
        // Each column gets a query of its own. A single query for all five would fail as soon as
        // one was missing and so hide another that had wrongly been added.
        for (const char* column : {"createtime", "efc", "efcl", "mx", "ex"})
            QVERIFY2(!db_.Exec(QStringLiteral("SELECT %1 FROM tb_line_material").arg(column)), column);
        QVERIFY(db_.Exec(QStringLiteral("SELECT length, width FROM tb_slab_material")));
        for (const char* column : {"area", "perimeter", "is_irregular"})
            QVERIFY2(!db_.Exec(QStringLiteral("SELECT %1 FROM tb_slab_material").arg(column)), column);
        QVERIFY(db_.Exec(QStringLiteral("SELECT is_symmetric, is_symmetric_left_or_right FROM tb_parts_material")));
        QVERIFY(db_.Exec(QStringLiteral("SELECT material_type_id, show_thickness FROM tb_glue_material")));
    }

    void everyKindLoadsBackEqual()
    {
        // The window type is assembled in memory with an outline and one material of each kind.
        // The raw pointers are used again after being appended, so the window type has to stay
        // alive to the end of the slot.
        auto wt = std::make_unique<XWindowTypeEntity>(QStringLiteral("ent"), QStringLiteral("W1"), QStringLiteral("C1"));
        auto* outline = new XPolylineEntity(wt->GetId(), true, QStringLiteral("PL1"));
        for (const QVector2D& p : {QVector2D(0, 0), QVector2D(1200, 0), QVector2D(1200, 1000), QVector2D(0, 1000)})
            outline->AppendPoint(new XPolylinePointEntity(p));
        wt->AppendSub(outline);
        auto* bar = new XLineMaterialEntity(wt->GetId(), QStringLiteral("mt-bar"), QStringLiteral("L1"));
        bar->SetLength(1180).SetEndpointType(3);
        bar->SetBaseAngle(30).SetEndpointAngle(60).SetFinished(1175);
        // Set to a value other than zero to show that it is not stored: the loaded profile must
        // answer 0.
        bar->SetEndFaceCompensate(5);
        bar->SetPosition(QStringLiteral("top"));
        wt->AppendSub(bar);
        auto* sheet = new XSlabMaterialEntity(wt->GetId(), QStringLiteral("mt-glass"), QStringLiteral("G1"));
        XInfo set;
        // The region is entered as a sheet edit would do it, as a list of corners. They span 500
        // by 300, the numbers the derived measures are checked against after loading.
        QVERIFY(sheet->SetPropertyVal(QStringLiteral("pointList"),
                                      QVariant::fromValue(QVector<QVector4D>{{0, 0, 0, 0}, {500, 0, 0, 0},
                                                                             {500, 300, 0, 0}, {0, 300, 0, 0}}),
                                      set));
        // Differs from the 500 of the region, so the checks can tell the sheet's own length from
        // the one taken from its region.
        sheet->SetLength(520);
        wt->AppendSub(sheet);
        auto* part = new XPartsMaterialEntity(wt->GetId(), QStringLiteral("mt-hinge"), QStringLiteral("P1"));
        part->SetIsSymmetric(true).SetIsSymmetricLeftOrRight(true);
        wt->AppendSub(part);
        auto* glue = new XGlueMaterialEntity(wt->GetId(), QStringLiteral("mt-glue"), QStringLiteral("J1"));
        glue->SetShowThickness(3);
        wt->AppendSub(glue);
        XInfo info;
        // This is the only save before loading, so the outline, its points, the materials and the
        // sheet's region all have to be written through the window type.
        QVERIFY2(wt->Save(info), qPrintable(info.GetInfo()));
        // The region lies in the same table as the outlines and is told apart by slab_material_id.
        // One match means the region was written once and the outline does not carry the sheet's
        // id.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_polyline WHERE slab_material_id='%1'")
                                .arg(sheet->GetId())).toInt(), 1);

        XInfo loadInfo;
        std::unique_ptr<XWindowTypeEntity> loaded(XWindowTypeService::GetService().Get(wt->GetId(), loadInfo));
        QVERIFY(loaded);
        auto* lbar = FindSub<XLineMaterialEntity>(*loaded, QStringLiteral("L1"));
        QVERIFY(lbar);
        QCOMPARE(lbar->GetLength(), 1180.0);
        QCOMPARE(lbar->GetEndpointType(), 3);
        QCOMPARE(lbar->GetBaseAngle(), 30.0);
        QCOMPARE(lbar->GetEndpointAngle(), 60.0);
        QCOMPARE(lbar->GetFinished(), 1175.0);
        QCOMPARE(lbar->GetPosition(), QStringLiteral("top"));
        QCOMPARE(lbar->GetEndFaceCompensate(), 0.0); // not stored
        auto* lsheet = FindSub<XSlabMaterialEntity>(*loaded, QStringLiteral("G1"));
        QVERIFY(lsheet);
        QVERIFY(lsheet->GetPolylineEntity());
        // The region's back reference must name the sheet it was loaded into; the sheet's rows are
        // found by this id.
        QCOMPARE(lsheet->GetPolylineEntity()->GetSlabMaterialId(), lsheet->GetId());
        QCOMPARE(lsheet->GetLength(), 520.0);
        // Shown length, shown width and area come from the region, 500 * 300 = 150000, while the
        // stored length remains 520.
        QCOMPARE(lsheet->GetShowLength(), 500.0);
        QCOMPARE(lsheet->GetShowWidth(), 300.0);
        QCOMPARE(lsheet->GetArea(), 150000.0);
        // The region belongs to the sheet, not to the window type's outlines.
        int outlines = 0;
        // Counts the outlines among the loaded parts. If the sheet's region had been attached to
        // the window type as well, the count would be 2.
        for (qav::core::XBaseEntity* sub : loaded->GetSubList(false, true))
            outlines += qobject_cast<XPolylineEntity*>(sub) ? 1 : 0;
        QCOMPARE(outlines, 1);
        auto* lpart = FindSub<XPartsMaterialEntity>(*loaded, QStringLiteral("P1"));
        QVERIFY(lpart);
        QVERIFY(lpart->GetIsSymmetric());
        QVERIFY(lpart->GetIsSymmetricLeftOrRight());
        auto* lglue = FindSub<XGlueMaterialEntity>(*loaded, QStringLiteral("J1"));
        QVERIFY(lglue);
        QCOMPARE(lglue->GetShowThickness(), 3.0);
        QCOMPARE(lglue->GetMaterialTypeId(), QStringLiteral("mt-glue"));

        // Deleting the sheet removes its region and the region's points as well.
        lsheet->SetEntityDel();
        // The sheet is saved by itself here, not through its window type, so the deletion has to
        // reach its region without help from the owner.
        QVERIFY2(lsheet->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_slab_material")).toInt(), 0);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_polyline WHERE slab_material_id='%1'")
                                .arg(lsheet->GetId())).toInt(), 0);
    }

    void refusedRowIsReported()
    {
        // The databases need different statements for the same refusal. MariaDB signals SQLSTATE
        // 45000, the general state for user-defined errors, and SQLite aborts the insert with
        // RAISE. Both carry the text "refused", which is searched for below.
        const bool mysql = db_.GetIsMySql();
        QVERIFY(db_.Exec(mysql ? QStringLiteral("CREATE TRIGGER refuse_bar BEFORE INSERT ON tb_line_material "
                                                "FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'")
                               : QStringLiteral("CREATE TRIGGER refuse_bar BEFORE INSERT ON tb_line_material "
                                                "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        XLineMaterialEntity bar(QStringLiteral("wt"), QStringLiteral("mt"), QStringLiteral("L1"));
        // Its window type is stored: only the trigger refuses the row.
        QVERIFY(qav::test::StoreOwnersOf(bar));
        XInfo info;
        QVERIFY(!bar.Save(info));
        // The database's own message must reach the caller; a general failure text would not pass.
        QVERIFY2(info.GetInfo().contains(QStringLiteral("refused")), qPrintable(info.GetInfo()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_line_material")).toInt(), 0);
        // The other kinds report the store's success.
        XInfo ok;
        // These use the window type "wt" that was stored for the profile above, so no further
        // owner is needed. The trigger is tied to tb_line_material and leaves their tables alone.
        XGlueMaterialEntity glue(QStringLiteral("wt"), QStringLiteral("mt"), QStringLiteral("J1"));
        XPartsMaterialEntity part(QStringLiteral("wt"), QStringLiteral("mt"), QStringLiteral("P1"));
        XSlabMaterialEntity sheet(QStringLiteral("wt"), QStringLiteral("mt"), QStringLiteral("G1"));
        // The chain stops at the first kind that fails, so the message printed is the one of that
        // kind.
        QVERIFY2(glue.Save(ok) && part.Save(ok) && sheet.Save(ok), qPrintable(ok.GetInfo()));
        // No outline is stored in this slot, so the four points are the sheet's: it has a
        // four-cornered region even when none was entered, and saves it.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_polyline_point")).toInt(), 4);
    }

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

} // namespace

// The test object is created inside the loop, so the one for SQLite is gone before the one for
// MariaDB opens its store. Failures of both runs are added up for the exit code.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (XDataSourceType type : {XDST_SQLITE, XDST_MYSQL}) {
        TestPlacedMaterialPersistence test(type);
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}
#include "tst_placed_material_persistence.moc"
