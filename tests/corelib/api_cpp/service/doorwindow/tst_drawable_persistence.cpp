// The drawables' tables on a real database: each shape saves through its service and reads back
// unchanged, once on SQLite and once on the MariaDB test server; a refused write is reported.
#include "api_cpp/service/doorwindow/x_arc_service.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/service/doorwindow/x_curve_service.h"
#include "api_cpp/service/doorwindow/x_polyline_region_type_service.h"
#include "api_cpp/service/doorwindow/x_flat_opening_fan_service.h"
#include "api_cpp/service/doorwindow/x_rectangular_service.h"
#include "api_cpp/service/doorwindow/x_straight_line_service.h"
#include "api_cpp/service/doorwindow/x_tag_angle_service.h"
#include "api_cpp/service/doorwindow/x_tag_line_service.h"
#include "api_cpp/service/doorwindow/x_tag_radius_service.h"
#include "x_test_database.h"
#include "x_test_seed.h"
#include <QtTest>
#include <functional>
#include <memory>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using namespace qav::service::doorwindow;

namespace {

// The list goes to db_.Open() in initTestCase(). XWindowTypeEntity is in it although no slot tests
// it, because RoundTrip() stores the owning window type before it writes a drawable. A shape added
// to these tests needs its class name here too.
const QStringList CLASSES{"XStraightLineEntity", "XRectangularEntity", "XFlatOpeningFanEntity", "XArcEntity",
                          "XCurveEntity", "XTagLineEntity", "XTagRadiusEntity", "XTagAngleEntity",
                          "XPolylineRegionTypeEntity", "XWindowTypeEntity"};

// Every column of `loaded` equals that of `saved` (numbers to 1e-9).
QString ColumnDifferences(const XBaseEntity& saved, const XBaseEntity& loaded)
{
    // Only mapped properties of the saved object are walked, so a property that is not a column
    // can differ without being reported. Both values are fetched by name through Qt's property
    // system.
    QStringList differences;
    for (const QString& name : saved.GetMappingProperties()) {
        const QVariant a = saved.property(name.toUtf8().constData());
        const QVariant b = loaded.property(name.toUtf8().constData());
        // The type of the saved value picks the comparison. A double may be off by less than 1e-9,
        // so 12.75 against 12.7500000001 counts as equal, while 12.75 against 12.76 yields
        // "length=12.75 read 12.76". Other types must match exactly.
        const bool same = a.userType() == QMetaType::Double ? qAbs(a.toDouble() - b.toDouble()) < 1e-9 : a == b;
        if (!same)
            differences << name + QLatin1Char('=') + a.toString() + QStringLiteral(" read ") + b.toString();
    }
    // An empty result means equal. Callers compare it with QString(), so a failing check prints
    // the differing columns with both values.
    return differences.join(QStringLiteral("; "));
}

// Saves a new entity, reads it back, changes it through the sheet (by name), saves the change and
// reads it back again.
template <typename Service, typename Entity>
void RoundTrip(Entity& entity, const QString& editName, const QVariant& editValue, const QVariant& stored)
{
    // Its window type is stored: a drawable is written only under a stored window type.
    QVERIFY(qav::test::StoreOwnersOf(entity));
    // A failed QVERIFY or QCOMPARE returns from this function only; the calling slot then goes on
    // with its next statement.
    XInfo info;
    QVERIFY2(entity.Save(info), qPrintable(info.GetInfo()));
    // The entity states seen in these tests are 0 for new, 1 for edited, 2 for in step with the
    // store and 3 for marked to be deleted. A successful save must move the entity to 2.
    QCOMPARE(entity.GetEntityState(), 2);
    // The unique_ptr takes over the object Get() returns, so the test frees it. The comparison
    // needs this second object: the one just saved holds its values whether or not the row does.
    std::unique_ptr<Entity> loaded(Service::GetService().Get(entity.GetId()));
    QVERIFY(loaded);
    QCOMPARE(ColumnDifferences(entity, *loaded), QString());

    XInfo edit;
    // editValue and stored are separate parameters because an entity may adjust what is entered:
    // the rectangle turns -800 into 800, the sash turns 300 into 255.
    QVERIFY2(loaded->SetPropertyVal(editName, editValue, edit), qPrintable(edit.GetInfo()));
    QCOMPARE(loaded->GetEntityState(), 1);
    XInfo saveEdit;
    QVERIFY2(loaded->Save(saveEdit), qPrintable(saveEdit.GetInfo()));
    std::unique_ptr<Entity> reloaded(Service::GetService().Get(entity.GetId()));
    QVERIFY(reloaded);
    QCOMPARE(reloaded->property(editName.toUtf8().constData()), stored);
    // Checking the edited property alone would miss side effects. This comparison also proves that
    // the other columns survived the update and that whatever the edit changed along with its
    // property was written.
    QCOMPARE(ColumnDifferences(*loaded, *reloaded), QString());
}

// Fills the fields the shapes share through XOpenglBaseEntity, so that ColumnDifferences() has
// distinct values to compare. It has to run before RoundTrip(), which saves the entity as its
// first step after storing the owner.
void Place(XOpenglBaseEntity& entity)
{
    // Each special character could end or change an SQL statement if it were pasted in unescaped.
    // The backslash matters separately: MariaDB by default reads it as an escape inside a string,
    // SQLite as a plain character.
    entity.SetName(QStringLiteral("it's \"named\"; -- \\ ok"));
    // The three coordinates are exact in binary floating point, so going from float to a database
    // number and back cannot round them.
    entity.SetBasePoint(QVector3D(1.5f, -2.25f, 3));
    entity.SetAngleOrder(4);
    entity.SetAngleX(10);
    entity.SetAmound(3);
    entity.SetIsShow(false);
    entity.SetOffset(12.5);
    entity.SetOffsetAngleOrder(2);
    entity.SetOffsetAngleZ(45);
}

// One object covers one database. type_ chooses it, and all slots share the connection in db_,
// opened before the first and closed after the last. Nothing is cleared between the slots, so rows
// of earlier ones stay and each slot finds its own by id. QtTest runs slots in the order of
// declaration, which puts the one that drops the tables at the end.
class TestDrawablePersistence : public QObject
{
    Q_OBJECT
public:
    explicit TestDrawablePersistence(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // Open() puts its reason into why, and QVERIFY2 prints it. When initTestCase() fails,
        // QtTest runs none of the test slots, so an unreachable server shows up as one clear
        // failure.
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("drawable"), CLASSES, &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void straightLine()
    {
        // The end points lie 50 apart (30 * 30 + 40 * 40 = 2500), so the edit to 12.75 asks for a
        // different length, and the second read must return it.
        XStraightLineEntity line(QStringLiteral("wt1"), QVector3D(0, 0, 0), QVector3D(30, 40, 0));
        Place(line);
        RoundTrip<XStraightLineService>(line, QStringLiteral("length"), 12.75, 12.75);
    }

    // A drawn rectangle is written, so it is there when the window type is opened again.
    void rectangle()
    {
        XRectangularEntity rect(QStringLiteral("wt1"), QVector3D(5, 6, 7), 600, 1200);
        Place(rect);
        // A negative width is entered and 800 is expected: the entity keeps the magnitude, and
        // that is what the row must hold.
        RoundTrip<XRectangularService>(rect, QStringLiteral("w"), -800.0, 800.0);
    }

    // A sheet edit of the sash's direction is clamped and stored.
    void sash()
    {
        XFlatOpeningFanEntity fan(QStringLiteral("wt1"), 1, 2, 3, 600, 1200, 17);
        Place(fan);
        // 300 is above the upper limit of 255, so 255 is the value expected from the row after the
        // edit.
        RoundTrip<XFlatOpeningFanService>(fan, QStringLiteral("direction"), 300, 255);
    }

    void arc()
    {
        // The chord is 8 long and the arch height negative. The sign has to survive storage, as it
        // tells an arc on one side of the chord from its mirror image.
        XArcEntity arc(QStringLiteral("wt1"), QVector3D(0, 0, 0), QVector3D(8, 0, 0), -2);
        Place(arc);
        RoundTrip<XArcService>(arc, QStringLiteral("cl"), 6.0, 6.0);
        // Loaded afresh after the edit of cl: the height must still be -2, neither rescaled nor
        // stripped of its sign.
        std::unique_ptr<XArcEntity> loaded(XArcService::GetService().Get(arc.GetId()));
        QCOMPARE(loaded->GetArchHeight(), -2.0);
    }

    void curve()
    {
        XCurveEntity curve(QStringLiteral("wt1"), QVector3D(1, 2, 3), QVector3D(1, 2, 1003));
        curve.SetName(QStringLiteral("c1"));
        // The empty item between the commas is deliberate test data: the text must come back as
        // "m1,,m2", not tidied into two items.
        curve.SetEntityids(QStringLiteral("m1,,m2"));
        curve.SetIsGlobal(true);
        curve.SetSort(3);
        curve.SetStartPositionType(4);
        curve.SetPolylineId(QStringLiteral("p1"));
        RoundTrip<XCurveService>(curve, QStringLiteral("angle"), 135.0, 135.0);
        std::unique_ptr<XCurveEntity> loaded(XCurveService::GetService().Get(curve.GetId()));
        QVERIFY(loaded->GetIsGlobal());
        // No line in this slot sets this value, so the entity supplies (100, 100, 0) itself and
        // the row must return it.
        QCOMPARE(loaded->GetVPoint(), QVector3D(100, 100, 0));
    }

    // The three dimension tags keep their kind, measures and placement.
    void tags()
    {
        XTagLineEntity line(QStringLiteral("wt1"), QVector3D(10, 20, 0), QVector2D(-1190, 20), 300.5);
        Place(line);
        RoundTrip<XTagLineService>(line, QStringLiteral("vy"), -42.25, -42.25);
        XTagRadiusEntity radius(QStringLiteral("wt1"), XTRT_DIAMETER);
        Place(radius);
        radius.SetR(512.5);
        radius.SetAngleT(33.3);
        RoundTrip<XTagRadiusService>(radius, QStringLiteral("angle_t"), 271.5, 271.5);
        XTagAngleEntity angle(QStringLiteral("wt1"), XTAT_ARC_LENGTH);
        Place(angle);
        // Ba is below zero on purpose: it must read back as -10 and not be folded to 350.
        angle.SetBa(-10).SetEa(80).SetO(150);
        RoundTrip<XTagAngleService>(angle, QStringLiteral("o"), 75.0, 75.0);
        std::unique_ptr<XTagAngleEntity> loaded(XTagAngleService::GetService().Get(angle.GetId()));
        // The kind is stored as a number, and XTAT_ARC_LENGTH must read back as 1. Renumbering the
        // enumeration would change the meaning of rows already written.
        QCOMPARE(loaded->GetType(), 1);
        QCOMPARE(loaded->GetBa(), -10.0);
    }

    // QtTest pairs this function with regionTypeTitles() by the _data suffix and runs that slot
    // once per row. The column names must match the QFETCH names there.
    void regionTypeTitles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("both") << "Glass" << "G1" << "Glass(G1)";
        QTest::newRow("code only") << "" << "G1" << "G1";
        QTest::newRow("name only") << "Glass" << "" << "Glass";
    }
    // The code goes into parentheses only behind a name; when one of the two is empty, the other
    // stands alone.
    void regionTypeTitles()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(QString, title);
        QCOMPARE(XPolylineRegionTypeEntity(QStringLiteral("e1"), name, code).GetTitle(), title);
    }

    // The row round-trips; the picture lives under the data root, named by the id, and goes with
    // the row; an id that is not a UUID names no file at all.
    void regionType()
    {
        // The data root is static, not part of an entity, so it has to be set before the first
        // GetDir() or GetPath(). The temporary directory deletes itself with its content when the
        // slot ends.
        QTemporaryDir root;
        qav::core::XDataRoot::SetPath(root.path());
        XPolylineRegionTypeEntity type(QStringLiteral("ent-1"), QStringLiteral("it's; -- \\ glass"), QStringLiteral("G1"));
        type.SetCreatetime(QDateTime::fromSecsSinceEpoch(1700000000)); // whole seconds: what the tables keep
        const QString dir = root.path() + QStringLiteral("/polylineRegionTypeImage");
        QCOMPARE(XPolylineRegionTypeEntity::GetDir(), dir);
        QCOMPARE(type.GetPath(), dir + QLatin1Char('/') + type.GetId() + QStringLiteral(".png"));
        QVERIFY(!type.GetExists());
        RoundTrip<XPolylineRegionTypeService>(type, QStringLiteral("code"), QStringLiteral("G2"), QStringLiteral("G2"));
        // No line of this slot creates the directory, so it must exist by now as a result of the
        // calls above. QImage::save() does not create missing directories and would fail below
        // without it.
        QVERIFY(QFileInfo(dir).isDir());
        QImage picture(8, 4, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(type.GetPath(), "PNG"));
        QVERIFY(type.GetExists());

        XPolylineRegionTypeEntity hostile;
        // Joined to the image directory, this id would climb two levels up and out of it. The
        // entity answers with an empty path instead, and GetExists() is false.
        hostile.SetId(QStringLiteral("../../escape"));
        QVERIFY(hostile.GetPath().isEmpty());
        QVERIFY(!hostile.GetExists());

        // State 3 turns the next Save() into a deletion, which has to remove both the row and the
        // picture written above.
        type.SetEntityState(3);
        XInfo info;
        QVERIFY2(type.Save(info), qPrintable(info.GetInfo()));
        // The file name is spelled out again, so this check does not depend on what GetPath()
        // answers for a deleted entity.
        QVERIFY(!QFileInfo::exists(dir + QLatin1Char('/') + type.GetId() + QStringLiteral(".png")));
        std::unique_ptr<XPolylineRegionTypeEntity> gone(XPolylineRegionTypeService::GetService().Get(type.GetId()));
        QVERIFY(!gone);
        // The static root outlives this slot, so it is replaced before the temporary directory it
        // names disappears.
        qav::core::XDataRoot::SetPath(QString());
    }

    // Save answers what the database did: with the tables gone every write is refused.
    void refusedWritesAreReported()
    {
        for (const QString& table : {"tb_straight_line", "tb_rectangular", "tb_flat_opening_fan", "tb_arc", "tb_curve",
                                     "tb_tag_line", "tb_tag_radius", "tb_tag_angle", "tb_polyline_region_type"})
            QVERIFY(db_.Exec(QStringLiteral("DROP TABLE ") + table));
        // The shapes are held through their base class, so one loop can put every kind through the
        // same checks, and the vector frees them.
        std::vector<std::unique_ptr<XBaseEntity>> entities;
        entities.emplace_back(new XStraightLineEntity());
        entities.emplace_back(new XRectangularEntity());
        entities.emplace_back(new XFlatOpeningFanEntity());
        entities.emplace_back(new XArcEntity());
        entities.emplace_back(new XCurveEntity());
        entities.emplace_back(new XTagLineEntity());
        entities.emplace_back(new XTagRadiusEntity());
        entities.emplace_back(new XTagAngleEntity());
        entities.emplace_back(new XPolylineRegionTypeEntity());
        for (const auto& entity : entities) {
            XInfo info;
            // The class name is the failure message, since the loop would otherwise not tell which
            // kind had accepted the write.
            QVERIFY2(!entity->Save(info), entity->metaObject()->className());
            QVERIFY(!info.GetInfo().isEmpty());
            QCOMPARE(entity->GetEntityState(), 0); // still new: a later save tries again
        }
        // This slot has dropped tables, so it hands the store back through Reset() rather than
        // leaving it without them.
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

private:
    // Kept until initTestCase(), because opening the database there lets a failure be reported as
    // a test result, which a constructor could not do.
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

} // namespace

// Each test object lives in its own block, so the SQLite one is destroyed before the MariaDB one
// is created. Both runs get the same arguments, so naming one slot on the command line runs it on
// both databases. The sum of the failures is the exit code, zero only if both runs passed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    {
        TestDrawablePersistence sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestDrawablePersistence mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}
#include "tst_drawable_persistence.moc"
