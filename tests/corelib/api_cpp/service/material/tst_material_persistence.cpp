// The material records on a real database: every type saves and reads back unchanged (SQLite,
// MariaDB), saves report the database's outcome and roll back as a whole, and section outlines
// are checked before anything is written. The section save also runs against the stand-in cloud
// service, where points travel in one batch.
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/service/material/x_material_brand_service.h"
#include "api_cpp/service/material/x_material_extend_unit_service.h"
#include "api_cpp/service/material/x_material_image_service.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/material/x_material_param_value_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/material/x_section_polyline_point_service.h"
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "x_test_database.h"
#include <QImage>
#include <QJsonArray>
#include "x_test_seed.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::material;
using namespace qav::service::material;
using qav::entity::produce::XProjectMaterialEntity;
using qav::service::produce::XProjectMaterialService;
// Saves material records and section outlines through their entities, reads them back through the
// services, and checks columns, row counts, entity states and error texts. RoundTrip handles one
// entity at a time, while Outline and StoredPoints turn outlines into entities and back into (x,
// y, bulge) vectors, so that tests can state geometry as plain numbers. A section needs its
// material type stored first, which Outline sees to before the test calls Save. The main fixture
// runs on two database types and resets after each test, because several tests drop tables. A
// smaller fixture repeats the section save over the remote connection.
typedef XSectionPolylinePointEntity Point;

namespace {

const QStringList CLASSES{"XMaterialEntity", "XMaterialTypeEntity", "XMaterialParamEntity", "XMaterialParamValueEntity",
                          "XMaterialBrandEntity", "XMaterialExtendUnitEntity", "XMaterialImageEntity",
                          "XSectionPolylineEntity", "XSectionPolylinePointEntity", "XProjectMaterialEntity",
                          "XProjectEntity"};
const QString HOSTILE = QStringLiteral("it's \"x\"; -- \\ /* 中文 */ GO");

// Walks the mapped columns of the saved entity, so the entity state and unmapped properties have
// no part in the result. An empty string means that the columns match; otherwise each difference
// names the column with both values.
QString ColumnDifferences(const XBaseEntity& saved, const XBaseEntity& loaded)
{
    QStringList differences;
    for (const QString& name : saved.GetMappingProperties()) {
        const QVariant a = saved.property(name.toUtf8().constData());
        const QVariant b = loaded.property(name.toUtf8().constData());
        bool same = a == b;
        // Doubles may differ by less than 1e-9, an absolute limit, since the database may round
        // their last digits.
        if (a.userType() == QMetaType::Double)
            same = qAbs(a.toDouble() - b.toDouble()) < 1e-9;
        else if (a.userType() == QMetaType::QDateTime) // stored to the second
            same = a.toDateTime().toString(XBaseEntity::DATETIME_FORMAT) == b.toDateTime().toString(XBaseEntity::DATETIME_FORMAT);
        if (!same)
            differences << name + QLatin1Char('=') + a.toString() + QStringLiteral(" read ") + b.toString();
    }
    return differences.join(QStringLiteral("; "));
}

// Saves, reads back by id and compares every column.
template <typename Service, typename Entity>
void RoundTrip(Entity& entity)
{
    XInfo info;
    QVERIFY2(entity.Save(info), qPrintable(info.GetInfo()));
    // State 2 is what a successful save leaves behind. A new entity whose save failed stays at 0,
    // as later tests check.
    QCOMPARE(entity.GetEntityState(), 2);
    std::unique_ptr<Entity> loaded(Service::GetService().Get(entity.GetId()));
    // Leaves the helper before the dereference below when no row was found. It does not end the
    // calling test, which goes on but is already marked as failed.
    QVERIFY(loaded);
    QCOMPARE(ColumnDifferences(entity, *loaded), QString());
}

// The material type "t" the outlines of the tests belong to, stored once: a section is written
// only under a stored type.
void StoreType()
{
    // A test may build several outlines, as sectionSave does. Looking first keeps the second call
    // from inserting the same id again.
    std::unique_ptr<XMaterialTypeEntity> stored(XMaterialTypeService::GetService().Get(QStringLiteral("t")));
    if (stored)
        return;
    XMaterialTypeEntity type;
    type.SetId(QStringLiteral("t"));
    XInfo info;
    // A failure is just logged here. It comes to light in the test itself, when the Save of the
    // section is refused for want of its type.
    if (!type.Save(info))
        qWarning() << "could not store the material type" << info.GetInfo();
}

// Returns a new section that is not saved yet and belongs to the caller. The vector's z carries
// the bulge, not a height.
XSectionPolylineEntity* Outline(const QVector<QVector3D>& points) // (x, y, bulge)
{
    StoreType();
    auto* polyline = new XSectionPolylineEntity(QStringLiteral("e"), QStringLiteral("t"), NULL_STRING,
                                                 QStringLiteral("#ff336699"));
    for (const QVector3D& p : points) {
        auto* point = new Point(polyline->GetId(), p.x(), p.y(), p.z());
        // The size is read before the point is appended, so the points get 0, 1, 2 and so on.
        // StoredPoints relies on these values to return them in drawing order.
        point->SetSort(polyline->GetPointSize());
        polyline->AppendPoint(point);
    }
    return polyline;
}

// The stored points of a polyline as (x, y, bulge), in sort order.
QVector<QVector3D> StoredPoints(const QString& polylineId)
{
    // With false as the last argument the rows come in rising sort order, which the literal point
    // lists in the tests expect.
    QList<Point*> points = XSectionPolylinePointService::GetService().GetAll(
        QStringLiteral("polyline_id"), polylineId, QStringLiteral("sort"), false);
    QVector<QVector3D> out;
    // Coordinates are narrowed to float to fit the vector. The tests use values such as 10, 0.5
    // and 0.25, which are exact in float, so the lists can be compared without a tolerance.
    for (Point* p : points)
        out.append(QVector3D(float(p->GetX()), float(p->GetY()), float(p->GetBulge())));
    // GetAll hands over the objects it creates, so they are deleted here once their values are
    // copied.
    qDeleteAll(points);
    return out;
}

int Count(qav::test::XTestDatabase& db, const QString& table)
{
    return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

// One database stays open for the whole run. It is reset after each test and not before, so the
// first test works on the state that opening leaves.
class TestMaterialPersistence : public QObject
{
    Q_OBJECT
public:
    explicit TestMaterialPersistence(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("material"), CLASSES, &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }
    // Qt Test calls this after each test, failed ones included. Several tests drop tables and do
    // not put them back, and later tests use or drop the same tables again, so Reset has to
    // restore the schema as well as clear the rows.
    void cleanup()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    void roundTrips()
    {
        XMaterialEntity material(QStringLiteral("e"), QStringLiteral("t"));
        material.SetName(HOSTILE);
        material.SetCode(QStringLiteral("A01")).SetDefLineWidth(72.5).SetAccessoriesImageType(2).SetRemark(HOSTILE);
        material.SetSectionInsert3DPoint(QVector3D(1.5f, -2, 3));
        material.SetModelData(QStringLiteral("{\"a\":[1,2]}")).SetBarcode(QStringLiteral("690")).SetIsDisplayPrompt(false);
        material.SetUpperLimit(100).SetLowerLimit(5).SetLowerLimitRectification(0.5).SetDetail(HOSTILE);
        material.SetMaterialParam(QStringLiteral("not stored"));
        RoundTrip<XMaterialService>(material);

        XMaterialTypeEntity type(QStringLiteral("e"), QStringLiteral("P70"), HOSTILE, QStringLiteral("r"), XMT_SLAB,
                                 QColor(1, 2, 3, 4));
        type.SetBaseUnit(QStringLiteral("根")).SetNeutralAxisLength(12.25).SetSort(7);
        RoundTrip<XMaterialTypeService>(type);

        // From here the order follows the links: the parameter names the type stored just above,
        // and the value after it names both the material and the parameter.
        XMaterialParamEntity param(type.GetId(), QStringLiteral("YS"), XMPPT_CHANGE, XMPVT_MULTIPLE,
                                   QStringLiteral("a,b,b"), HOSTILE, 3);
        param.SetTitle(QStringLiteral("颜色"));
        RoundTrip<XMaterialParamService>(param);
        XMaterialParamValueEntity value(material.GetId(), param.GetId(), HOSTILE);
        RoundTrip<XMaterialParamValueService>(value);
        XMaterialBrandEntity brand(QStringLiteral("e"), HOSTILE);
        RoundTrip<XMaterialBrandService>(brand);
        XMaterialExtendUnitEntity unit(material.GetId());
        unit.SetConversionRate(12.5).SetRemark(HOSTILE);
        RoundTrip<XMaterialExtendUnitService>(unit);
        XMaterialImageEntity image(QStringLiteral("e"), material.GetId(), HOSTILE, true);
        RoundTrip<XMaterialImageService>(image);
        XProjectMaterialEntity pm(QStringLiteral("p"), QStringLiteral("s"), material.GetId(), false, true);
        pm.SetUnitPrice(12.34).SetLoss(0.05).SetColorData(QStringLiteral("Red,#00FF00")).SetOptimizeMaxElongate(6800);
        pm.SetPosition(HOSTILE);
        // The record names p and s, which nothing above has stored, so this has to run before its
        // Save.
        QVERIFY(qav::test::StoreOwnersOf(pm));
        RoundTrip<XProjectMaterialService>(pm);
        std::unique_ptr<XSectionPolylineEntity> polyline(Outline({{0, 0, 0}, {10, 0, 0.5f}, {10, 10, 0}}));
        polyline->SetGroupIndex(2).SetRoughness(12.5).SetIsShell(false);
        RoundTrip<XSectionPolylineService>(*polyline);
        // RoundTrip compares the polyline's own columns, so the points need a check of their own.
        // The outline already runs counter-clockwise, with a signed area of +50, so the points are
        // expected in the order given.
        QCOMPARE(StoredPoints(polyline->GetId()), (QVector<QVector3D>{{0, 0, 0}, {10, 0, 0.5f}, {10, 10, 0}}));

        // The stored section written as JSON and read back gives the same outline.
        std::unique_ptr<XSectionPolylineEntity> loaded(XSectionPolylineService::GetService().Get(polyline->GetId()));
        // The points are fetched by a separate query and attached before the section is written as
        // JSON. Three stored points must then give three entries in pointArray.
        loaded->SetPointList(XSectionPolylinePointService::GetService().GetAll(QStringLiteral("polyline_id"),
                                                                               polyline->GetId(), QStringLiteral("sort"), false));
        const QJsonObject json = loaded->ToJsonObject({});
        QCOMPARE(json.value(QStringLiteral("pointArray")).toArray().size(), 3);
        XSectionPolylineEntity copy;
        copy.InitByJson(json, {});
        // Of the columns, this looks at the roughness alone. Differences elsewhere between the
        // stored section and the copy are let through.
        QCOMPARE(ColumnDifferences(*loaded, copy).contains(QStringLiteral("roughness")), false);
        QCOMPARE(copy.GetPointSize(), 3);
        // The bulge can be compared exactly because 0.5 has an exact binary form.
        QCOMPARE(copy.GetPointList().at(1)->GetBulge(), 0.5);
        QCOMPARE(copy.GetPointList().at(2)->GetBasePoint2D(), QVector2D(10, 10));
    }

    // The material and its parameter values are one write: when a value cannot be stored, the
    // material row is not stored either and the save says so.
    void materialWithValues()
    {
        // The values are built with the id of a material that is not saved yet, so a single Save
        // can write the material and both values.
        XMaterialEntity material;
        material.AppendMaterialParamValue(new XMaterialParamValueEntity(material.GetId(), QStringLiteral("p1"), QStringLiteral("x")));
        material.AppendMaterialParamValue(new XMaterialParamValueEntity(material.GetId(), QStringLiteral("p2"), QStringLiteral("y")));
        XInfo info;
        QVERIFY2(material.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(Count(db_, QStringLiteral("tb_material_param_value")), 2);
        // Deleting the material removes its values with it.
        XMaterialEntity gone;
        // A second material with one value brings the count to 2 + 1 = 3. Deleting it must lead
        // back to 2, which shows that the first material's values were left alone.
        gone.AppendMaterialParamValue(new XMaterialParamValueEntity(gone.GetId(), QStringLiteral("p1"), QStringLiteral("z")));
        XInfo stored;
        QVERIFY2(gone.Save(stored), qPrintable(stored.GetInfo()));
        QCOMPARE(Count(db_, QStringLiteral("tb_material_param_value")), 3);
        gone.SetEntityDel();
        XInfo removed;
        QVERIFY2(gone.Save(removed), qPrintable(removed.GetInfo()));
        QCOMPARE(Count(db_, QStringLiteral("tb_material")), 1);
        QCOMPARE(Count(db_, QStringLiteral("tb_material_param_value")), 2);

        // The material table stays in place, so the next material could be written by itself. The
        // count of 1 further down shows that it was not kept without its value.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_material_param_value")));
        XMaterialEntity other;
        other.AppendMaterialParamValue(new XMaterialParamValueEntity(other.GetId(), QStringLiteral("p1"), QStringLiteral("x")));
        // Each save gets an XInfo of its own, so the text found here must come from this failure
        // and not from an earlier call.
        XInfo failed;
        QVERIFY(!other.Save(failed));
        QVERIFY(!failed.GetInfo().isEmpty());
        QCOMPARE(Count(db_, QStringLiteral("tb_material")), 1);
        QCOMPARE(other.GetEntityState(), 0); // still new: a later save tries again
    }

    void typeWithParameters()
    {
        XMaterialTypeEntity type;
        type.AppendMaterialParam(new XMaterialParamEntity(type.GetId(), QStringLiteral("HD"), XMPPT_FIXED, XMPVT_NUMBER,
                                                          QStringLiteral("5"), QString(), 0));
        XInfo info;
        QVERIFY2(type.Save(info), qPrintable(info.GetInfo()));
        // This Get looks up by a column and a value instead of the id. The type has one parameter
        // at this point, so the lookup can find just one row.
        std::unique_ptr<XMaterialParamEntity> stored(XMaterialParamService::GetService().Get(QStringLiteral("type_id"), type.GetId()));
        QVERIFY(stored);
        QCOMPARE(stored->GetName(), QStringLiteral("HD"));
        XMaterialTypeEntity gone;
        gone.AppendMaterialParam(new XMaterialParamEntity(gone.GetId(), QStringLiteral("KD"), XMPPT_FIXED, XMPVT_NUMBER,
                                                          QStringLiteral("1"), QString(), 0));
        XInfo saved;
        QVERIFY2(gone.Save(saved), qPrintable(saved.GetInfo()));
        gone.SetEntityDel();
        XInfo removed;
        QVERIFY2(gone.Save(removed), qPrintable(removed.GetInfo()));
        // Two types with one parameter each were stored and one type was deleted, so one row must
        // remain in each table.
        QCOMPARE(Count(db_, QStringLiteral("tb_material_type")), 1);
        QCOMPARE(Count(db_, QStringLiteral("tb_material_param")), 1);

        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_material_param")));
        // This time the failure hits an update. The type is already stored, and the changed title
        // travels in the same Save as a parameter whose table is gone.
        type.SetTitle(QStringLiteral("changed"));
        type.AppendMaterialParam(new XMaterialParamEntity());
        XInfo failed;
        QVERIFY(!type.Save(failed));
        // The title is read from the database because the object in memory already carries the new
        // one. The old title there shows that the update was undone.
        std::unique_ptr<XMaterialTypeEntity> kept(XMaterialTypeService::GetService().Get(type.GetId()));
        QCOMPARE(kept->GetTitle(), QString());
    }

    // Removed points lose their rows; a self-crossing outline stores nothing and leaves the
    // stored section as it was.
    void sectionSave()
    {
        std::unique_ptr<XSectionPolylineEntity> square(Outline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
        XInfo info;
        QVERIFY2(square->Save(info), qPrintable(info.GetInfo()));
        std::unique_ptr<XSectionPolylineEntity> loaded(XSectionPolylineService::GetService().Get(square->GetId()));
        QList<Point*> points = XSectionPolylinePointService::GetService().GetAll(QStringLiteral("polyline_id"), square->GetId(),
                                                                                QStringLiteral("sort"), false);
        // The points are marked with state 2, the state an entity has after a save, so that the
        // next Save takes them for existing rows and not for new ones. The polyline gets the same
        // mark below.
        for (Point* p : points)
            p->SetEntityState(2);
        loaded->SetPointList(points);
        loaded->SetEntityState(2);
        // 3 picks the fourth point, (0,10). It moves to the list of deleted points, and its row
        // goes with the next Save, after which it carries state 4.
        loaded->OperationPointDel({3});
        XInfo removed;
        QVERIFY2(loaded->Save(removed), qPrintable(removed.GetInfo()));
        QCOMPARE(StoredPoints(square->GetId()), (QVector<QVector3D>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
        QCOMPARE(loaded->GetDelPointList().first()->GetEntityState(), 4);

        // A bow tie: (0,0) (10,0) (0,10) (10,10) crosses itself.
        loaded->GetPointList().at(1)->SetX(0).SetY(10);
        // The path is now (0,0), (0,10), (10,0) and, with the point appended next, (10,10). The
        // edge from (0,10) to (10,0) meets the closing edge from (10,10) back to (0,0) at (5,5).
        loaded->GetPointList().at(2)->SetX(10).SetY(0);
        loaded->AppendPoint(new Point(loaded->GetId(), 10, 10, 0));
        // The three remaining points use 0 to 2, so the new one takes 3 and comes last.
        loaded->GetPointList().last()->SetSort(3);
        // The roughness is changed as a probe. If the polyline row were written before the outline
        // is checked, 99 would show up in the table.
        loaded->SetRoughness(99);
        XInfo crossing;
        QVERIFY(!loaded->Save(crossing));
        // The message has to give the number of points, 4 here, and then the reason, that this is
        // no simple polyline. Both texts are matched literally, so rewording them in the save
        // breaks this test.
        QVERIFY2(crossing.GetInfo().contains(QStringLiteral("个多边形，包含4个点")), qPrintable(crossing.GetInfo()));
        QVERIFY(crossing.GetInfo().contains(QStringLiteral("不是简单多段线")));
        QCOMPARE(StoredPoints(square->GetId()), (QVector<QVector3D>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
        std::unique_ptr<XSectionPolylineEntity> unchanged(XSectionPolylineService::GetService().Get(square->GetId()));
        // 50 is the value the section was first stored with, since Outline sets no roughness of
        // its own.
        QCOMPARE(unchanged->GetRoughness(), 50.0);

        // The same fault in an outline that was not stored before: the edge from (0,0) to (10,10)
        // crosses the one from (10,0) to (0,10) at (5,5).
        std::unique_ptr<XSectionPolylineEntity> bowTie(Outline({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}));
        XInfo fresh;
        QVERIFY(!bowTie->Save(fresh));
        // The one row is the square from the start of the test. The refused outline added none and
        // keeps state 0, so it is still new.
        QCOMPARE(Count(db_, QStringLiteral("tb_section_polyline")), 1);
        QCOMPARE(bowTie->GetEntityState(), 0);
    }

    // A clockwise outline is stored counter-clockwise; a deleted polyline takes its points along.
    void sectionOrientationAndDeletion()
    {
        // Going up first makes the signed area of this square -100, and a negative area means
        // clockwise.
        std::unique_ptr<XSectionPolylineEntity> clockwise(Outline({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}));
        XInfo info;
        QVERIFY2(clockwise->Save(info), qPrintable(info.GetInfo()));
        // The first point stays first and the other three are reversed. All bulges are 0 here, so
        // this says nothing about how a bulge is treated when the direction turns.
        QCOMPARE(StoredPoints(clockwise->GetId()), (QVector<QVector3D>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
        clockwise->SetEntityDel();
        XInfo deleted;
        QVERIFY2(clockwise->Save(deleted), qPrintable(deleted.GetInfo()));
        QCOMPARE(Count(db_, QStringLiteral("tb_section_polyline")), 0);
        QCOMPARE(Count(db_, QStringLiteral("tb_section_polyline_point")), 0);
        // The points held in memory follow their polyline into state 4, so a later save does not
        // take them for stored rows.
        QCOMPARE(clockwise->GetPointList().first()->GetEntityState(), 4);
    }

    // When the points cannot be written, the polyline row is rolled back with them.
    void sectionPointsRefused()
    {
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_section_polyline_point")));
        // The square is a valid outline, so the refusal must come from the missing point table and
        // not from the geometry check. The polyline table still exists, and a row left in it would
        // be counted below.
        std::unique_ptr<XSectionPolylineEntity> square(Outline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
        XInfo info;
        QVERIFY(!square->Save(info));
        QCOMPARE(Count(db_, QStringLiteral("tb_section_polyline")), 0);
        QCOMPARE(square->GetEntityState(), 0);
    }

    // Every single-row save answers what the database did: with the tables gone it is refused.
    void refusedWritesAreReported()
    {
        for (const QString& table : {"tb_material_param", "tb_material_param_value", "tb_material_brand",
                                     "tb_material_extend_unit", "tb_material_image", "tb_project_material"})
            QVERIFY(db_.Exec(QStringLiteral("DROP TABLE ") + table));
        std::vector<std::unique_ptr<XBaseEntity>> entities;
        // Entities with default values are enough, because their tables are gone and the write
        // must fail whatever they hold.
        entities.emplace_back(new XMaterialParamEntity());
        entities.emplace_back(new XMaterialParamValueEntity());
        entities.emplace_back(new XMaterialBrandEntity());
        entities.emplace_back(new XMaterialExtendUnitEntity());
        entities.emplace_back(new XMaterialImageEntity());
        entities.emplace_back(new XProjectMaterialEntity());
        // All six go through the base class interface, and the class name in the message tells
        // which of them failed.
        for (const auto& entity : entities) {
            XInfo info;
            QVERIFY2(!entity->Save(info), entity->metaObject()->className());
            QVERIFY(!info.GetInfo().isEmpty());
            QCOMPARE(entity->GetEntityState(), 0);
        }
    }

    void pictureFile()
    {
        // Both folders are temporary and are removed with their contents when the test ends.
        // Having two makes it visible which setting the data root came from.
        QTemporaryDir root;
        QTemporaryDir fromEnvironment;
        qputenv("QAV_DATA_ROOT", fromEnvironment.path().toUtf8());
        QCOMPARE(XDataRoot::GetPath(), QDir::cleanPath(fromEnvironment.path()));
        XDataRoot::SetPath(root.path()); // the command-line option wins
        XMaterialImageEntity image(QStringLiteral("e"), QStringLiteral("m"), QStringLiteral("front"), true);
        QCOMPARE(image.GetPath(), root.path() + QStringLiteral("/MaterialImage/") + image.GetId() + QStringLiteral(".png"));
        // The path is made from the folder and the id, whether or not a file is there. A missing
        // file gives an empty pixmap and no error.
        QVERIFY(!image.GetExists());
        QVERIFY(image.GetPixmap().isNull());
        // QImage does not create folders when it saves, so the picture folder has to exist first.
        QVERIFY(QDir().mkpath(XMaterialImageEntity::GetDir()));
        QImage picture(4, 3, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(image.GetPath()));
        QVERIFY(image.GetExists());
        // The empty pixmap returned earlier must not be remembered. Width and height differ, 4 by
        // 3, so swapped sides would be noticed.
        QCOMPARE(image.GetPixmap().size(), QSize(4, 3)); // loaded on the next call
        // An id that is no UUID names no file, not even one inside the folder.
        image.SetId(QStringLiteral("../../etc/passwd"));
        // The path is empty instead of leading out of the picture folder, and the existence check
        // has to answer no for it as well.
        QCOMPARE(image.GetPath(), QString());
        QVERIFY(!image.GetExists());
        // The data root is shared by the whole process, and main runs this fixture a second time.
        // A path left set here would hide the environment variable and fail the first check of
        // that run.
        XDataRoot::SetPath(QString());
        qunsetenv("QAV_DATA_ROOT");
    }

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// Network mode: the points of a section go to the stand-in service in one batch.
class TestMaterialPersistenceRemote : public QObject
{
    Q_OBJECT

private slots:
    // This fixture has one test, so it opens the remote database once and needs no reset in
    // between.
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.OpenRemote(QStringLiteral("material_remote"), CLASSES, &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void sectionSave()
    {
        // One point has a bulge of 0.25, exact in float, to show that the value survives the batch
        // and stays with its point.
        std::unique_ptr<XSectionPolylineEntity> square(Outline({{0, 0, 0}, {10, 0, 0.25f}, {10, 10, 0}, {0, 10, 0}}));
        XInfo info;
        QVERIFY2(square->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(StoredPoints(square->GetId()), (QVector<QVector3D>{{0, 0, 0}, {10, 0, 0.25f}, {10, 10, 0}, {0, 10, 0}}));
        // The test goes on with the object it has just saved, without loading it again. State 2
        // makes the next Save treat it as a stored section.
        square->SetEntityState(2);
        // 0 picks the first point. The other three still form a simple triangle, so the save
        // passes the outline check, and three rows must remain.
        square->OperationPointDel({0});
        XInfo removed;
        QVERIFY2(square->Save(removed), qPrintable(removed.GetInfo()));
        QCOMPARE(StoredPoints(square->GetId()).size(), 3);
    }

private:
    qav::test::XTestDatabase db_;
};

} // namespace

// The fixtures run one after another, each in its own block, so one database object is gone before
// the next is opened. The failures are added up, so a failure in any of the runs gives a non-zero
// exit code.
int main(int argc, char** argv)
{
    QApplication app(argc, argv); // pictures are pixmaps
    int failed = 0;
    {
        TestMaterialPersistence sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestMaterialPersistence mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    {
        TestMaterialPersistenceRemote remote;
        failed += QTest::qExec(&remote, argc, argv);
    }
    return failed;
}
#include "tst_material_persistence.moc"
