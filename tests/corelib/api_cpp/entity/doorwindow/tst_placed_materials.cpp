// The placed materials as records: profile bar cuts, compensation and moves; the sheet's region,
// property writes and handles; the part's symmetry rows, box and model scaling; the glue bar.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QSignalSpy>
#include <QVector4D>
#include <QtTest>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XOpenglParam;

namespace {

// Owns whatever a draw call appends to its two lists and deletes it when the scope ends. Use a
// fresh Items for each draw, so that counts and modes describe that draw alone. Do not copy one:
// both copies would delete the same pointers.
struct Items
{
    QVector<XOpenglVerticesItem*> vertices;
    QVector<XOpenglTexturesItem*> textures;
    ~Items()
    {
        qDeleteAll(vertices);
        qDeleteAll(textures);
    }
    // Keeps the order in which the items were appended, so a comparison checks the drawing order
    // as well as the set of modes. The cast to int lets the expected lists be written as plain
    // numbers.
    QList<int> Modes() const
    {
        QList<int> modes;
        for (const XOpenglVerticesItem* item : vertices)
            modes << int(item->GetMode());
        return modes;
    }
};

// An enterprise with one material type of each kind, and a window type that finds it.
struct Model
{
    // Declared before windowType and therefore destroyed after it, because members go in reverse
    // order of declaration.
    qav::entity::customer::XEnterpriseEntity enterprise;
    XWindowTypeEntity windowType;
    // Indexed by the numeric value of XMaterialType, so types[0] is the bar and types[3] the glue.
    // The tests change these types through the pointers after they have been appended.
    XMaterialTypeEntity* types[4] = {};
    Model()
    {
        const char* names[] = {"bar", "glass", "hinge", "glue"};
        for (int kind = 0; kind < 4; ++kind) {
            types[kind] = new XMaterialTypeEntity(enterprise.GetId(), QString::fromLatin1(names[kind]),
                                                  QStringLiteral("T%1").arg(kind), QString(),
                                                  qav::entity::material::XMaterialType(kind), QColor(10, 20, 30));
            enterprise.AppendMaterialType(types[kind]);
        }
        windowType.SetSeriesEnterprise(&enterprise);
    }
    // Runs before either member is destroyed, so the window type is handed a null enterprise while
    // both objects still exist.
    ~Model() { windowType.SetSeriesEnterprise(nullptr); }
    // Creates a material tied by id to the window type and to types[kind], then attaches it. The
    // kind must be 0 to 3 and must suit T, since neither is checked: line material goes with 0,
    // slab with 1, parts with 2 and glue with 3. Callers do not delete the returned pointer.
    template <typename T>
    T* Place(int kind, const QString& name)
    {
        auto* placed = new T(windowType.GetId(), types[kind]->GetId(), name);
        // A material that is created but not appended cannot be drawn, as the orphan cases further
        // down show.
        windowType.AppendSub(placed);
        return placed;
    }
};

// Starting at the base row count leaves just the rows a derived class adds. A start at or beyond
// the end gives an empty list.
QStringList RowNames(const QVector<XEntityProperty>& rows, int from)
{
    QStringList names;
    for (int i = from; i < rows.size(); ++i)
        names << rows.at(i).propertyName;
    return names;
}

// The qualified call bypasses virtual dispatch, so a derived object still reports just the base
// rows. Used as an offset, the count relies on derived classes putting the base rows first, and it
// spares the tests from fixing that number.
int BaseRowCount(XOpenglMaterialBaseEntity& base)
{
    QVector<XEntityProperty> rows;
    base.XOpenglMaterialBaseEntity::GetEntityProperty(rows);
    return rows.size();
}

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests build their own objects, so none depends on another having run
// first.
class TestPlacedMaterials : public QObject
{
    Q_OBJECT

private slots:
    void barDefaultsAndSetters()
    {
        XLineMaterialEntity bar;
        QCOMPARE(bar.GetBaseAngle(), 45.0);
        QCOMPARE(bar.GetEndpointAngle(), 45.0);
        QCOMPARE(bar.GetEndpointType(), 0);
        QCOMPARE(bar.GetEntityName(), 121);
        QVERIFY(bar.GetIsRebuild());
        // The flag starts out true, so it has to be cleared for the check after SetLength to prove
        // anything. The spy is created afterwards and therefore counts the length change alone.
        bar.SetIsRebuild(false);
        QSignalSpy changes(&bar, &XBaseEntity::SendChanged);
        // A negative length is stored as its magnitude: -1200 becomes 1200. One signal goes out,
        // and its fourth argument is the stored value, not the one passed in.
        bar.SetLength(-1200);
        QCOMPARE(bar.GetLength(), 1200.0);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(3).toDouble(), 1200.0);
        QVERIFY(bar.GetIsRebuild()); // any change marks the solid for rebuilding
        bar.SetFinished(-5);
        QCOMPARE(bar.GetFinished(), 5.0);
        // The enum setter ends in the same integer property: AngleV reads back as 2, and the
        // signal's second argument names the property that changed.
        bar.SetEndpointTypeToEnum(XSeriesWindowTypeMaterialType::AngleV);
        QCOMPARE(changes.last().at(1).toString(), QStringLiteral("endpoint_type"));
        QCOMPARE(bar.GetEndpointType(), 2);
        // Set to a non-zero value so the clone can be seen to drop it. Length and end type are
        // copied, while the compensation returns to 0, and the clone starts with no sections and
        // marked for rebuilding.
        bar.SetEndFaceCompensate(3);
        std::unique_ptr<XLineMaterialEntity> clone(bar.Clone());
        QCOMPARE(clone->GetLength(), 1200.0);
        QCOMPARE(clone->GetEndpointType(), 2);
        QCOMPARE(clone->GetEndFaceCompensate(), 0.0);
        QVERIFY(clone->GetIsRebuild());
        QVERIFY(clone->GetSectionList().isEmpty());
    }

    // Each end contributes efc divided by the sine of its cut angle, and the length is the sum of
    // both. For 30 degrees that is 5 / 0.5 twice, which gives 20; for 45 degrees it is 7.071
    // twice, which gives 14.142.
    void endFaceCompensation_data()
    {
        QTest::addColumn<double>("efc");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("end");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("length");
        QTest::newRow("square") << 5.0 << 1 << 45.0 << 45.0 << true << 10.0;
        // Types 0, 1 and 2 ignore the stored angles: zero angles here and 10 degrees in the next
        // row still give the 45 degree result. Type 3 is the one that reads them.
        QTest::newRow("45") << 5.0 << 0 << 0.0 << 0.0 << true << 14.142135623730951;
        QTest::newRow("V") << 5.0 << 2 << 10.0 << 10.0 << true << 14.142135623730951;
        QTest::newRow("custom 90") << 5.0 << 3 << 90.0 << 90.0 << true << 10.0;
        QTest::newRow("custom 30") << 5.0 << 3 << 30.0 << 30.0 << true << 20.0;
        // Two ends of 0.004 would add up to 0.008, but a compensation this small counts as none
        // and the result is exactly 0.
        QTest::newRow("tiny") << 0.004 << 1 << 45.0 << 45.0 << true << 0.0;
        // A cut within about a hundredth of a degree of 0 or 180 counts as parallel to the bar,
        // where the division by the sine would run away. This row puts the bad angle at the base
        // and the next one at the far end, so both ends are covered.
        QTest::newRow("parallel 0") << 5.0 << 3 << 0.005 << 90.0 << false << 0.0;
        QTest::newRow("parallel 180") << 5.0 << 3 << 90.0 << 179.995 << false << 0.0;
        // A type outside the known range is not an error: the call succeeds with a length of 0.
        QTest::newRow("unknown type") << 5.0 << 7 << 45.0 << 45.0 << true << 0.0;
    }
    void endFaceCompensation()
    {
        QFETCH(double, efc);
        QFETCH(int, type);
        QFETCH(double, base);
        QFETCH(double, end);
        QFETCH(bool, ok);
        QFETCH(double, length);
        XLineMaterialEntity bar;
        bar.SetEndpointType(type).SetBaseAngle(base).SetEndpointAngle(end);
        // Writes the compensation by property name instead of through its setter. The temporary
        // XInfo lives until the statement ends, which is long enough for the call.
        QVERIFY(bar.SetPropertyVal(QStringLiteral("efc"), efc, *std::make_unique<XInfo>()));
        XInfo info;
        // No row expects -1, so the comparison below passes only if the call writes the value,
        // including the 0 that goes with a failure.
        double value = -1;
        QCOMPARE(bar.GetEndFaceCompensateLength(value, info), ok);
        // The overload without arguments cannot report failure, so it must still return a finite
        // number when a cut is parallel.
        QVERIFY(std::isfinite(bar.GetEndFaceCompensateLength()));
        // An absolute tolerance also works for the rows that expect 0, where a relative one would
        // have nothing to scale by.
        QVERIFY(qAbs(value - length) < 1e-9);
        XInfo byName;
        // Reading the computed length by name reports success or failure through the XInfo, and
        // the message for a parallel cut must say so.
        bar.GetProperty(QStringLiteral("efcl"), byName);
        QCOMPARE(byName.GetIsFunResult(), ok);
        if (!ok)
            QVERIFY2(byName.GetInfo().contains(QStringLiteral("平行")), qPrintable(byName.GetInfo()));
    }

    void barMovesByMidpointAndHandles()
    {
        XLineMaterialEntity bar;
        // With a length of 600 and x at 0 the midpoint lies at 300. Setting the midpoint to 500
        // moves the start to 500 - 300 = 200 and leaves y and the length alone.
        bar.SetShowLength(600);
        bar.SetX(0);
        QCOMPARE(bar.GetMx(), 300.0);
        bar.SetMx(500);
        QCOMPARE(bar.GetX(), 200.0);
        QCOMPARE(bar.GetY(), 0.0);
        bar.SetAngleZ(90);
        bar.SetMy(1000); // the bar runs along world y now: the midpoint moves, the rotation stays
        QVERIFY(qAbs(bar.GetMy() - 1000) < 1e-3);
        QCOMPARE(bar.GetAngleZ(), 90.0);

        QVector<XOperationPoint> handles;
        bar.GetOpenglVerticesOperationPointList(nullptr, handles);
        QCOMPARE(handles.size(), 3);
        // A handle's index is not its place in the list: the third entry has index 4.
        // OperationPointEdit takes the index.
        QCOMPARE(handles.at(1).index, 1);
        QCOMPARE(handles.at(2).index, 4);
        const QVector3D base = bar.GetBasePoint();
        // Dragging handle 1 from the bar's end to a point 800 along y from the base changes the
        // length to 800 and keeps the base fixed. The base is read beforehand so the two can be
        // compared.
        bar.OperationPointEdit(nullptr, {1}, bar.GetPointByJRB(), base + QVector3D(0, 800, 0));
        QVERIFY(qAbs(bar.GetShowLength() - 800) < 1e-3);
        QCOMPARE(bar.GetBasePoint(), base);
        // With handles 0 and 1 selected together the whole bar moves by the difference of the two
        // points, here 10 in x, and its length stays at 800.
        bar.OperationPointEdit(nullptr, {0, 1}, QVector3D(0, 0, 0), QVector3D(10, 0, 0));
        QCOMPARE(bar.GetBasePoint(), base + QVector3D(10, 0, 0));
        QVERIFY(qAbs(bar.GetShowLength() - 800) < 1e-3);
    }

    void barPropertyRowsByEndType()
    {
        XLineMaterialEntity bar;
        const int base = BaseRowCount(bar);
        QVector<XEntityProperty> rows;
        bar.GetEntityProperty(rows);
        // These seven rows follow the base rows whatever the end type is, which is where the base
        // + 7 offset below comes from. The default type 0 adds no angle rows.
        QCOMPARE(RowNames(rows, base),
                 (QStringList{"mx", "my", "mz", "ep", "endpoint_type", "length", "finished"}));
        QVERIFY(XBaseEntity::GetEntityPropertyByName(rows, QStringLiteral("show_width"))->info.GetInfo().endsWith(
            QStringLiteral(",设置截面后忽略")));
        bar.SetEndpointType(2);
        // Emptied before each query, so that positions from base + 7 refer to the rows of this
        // call alone.
        rows.clear();
        bar.GetEntityProperty(rows);
        QCOMPARE(RowNames(rows, base + 7),
                 (QStringList{"base_angle", "endpoint_angle", "base_right_angle", "endpoint_right_angle"}));
        bar.SetEndpointType(3);
        rows.clear();
        bar.GetEntityProperty(rows);
        // Custom ends show the two cut angles without the two right angle rows that type 2 adds.
        QCOMPARE(RowNames(rows, base + 7), (QStringList{"base_angle", "endpoint_angle"}));
    }

    void sheetRegionAndWrites()
    {
        XSlabMaterialEntity sheet;
        QVERIFY(sheet.GetPolylineEntity());
        // The region points back to its sheet by id, so every change of the sheet's id has to
        // reach it too. The SetId check below covers that.
        QCOMPARE(sheet.GetPolylineEntity()->GetSlabMaterialId(), sheet.GetId());
        QVERIFY(sheet.GetPolylineEntity()->GetIsClose());
        // A new sheet is a closed square of 100 by 100, hence an area of 10000 and a perimeter of
        // 400.
        QCOMPARE(sheet.GetShowLength(), 100.0);
        QCOMPARE(sheet.GetShowWidth(), 100.0);
        QCOMPARE(sheet.GetArea(), 10000.0);
        QCOMPARE(sheet.GetPerimeter(), 400.0);
        QVERIFY(!sheet.GetIsIrregular());
        QVERIFY(sheet.GetAloneSubEntityList().isEmpty());

        // The window type id is passed down to the region and on to each of its points.
        sheet.SetWindowTypeId(QStringLiteral("wt2"));
        QCOMPARE(sheet.GetPolylineEntity()->GetWindowTypeId(), QStringLiteral("wt2"));
        for (auto* point : sheet.GetPolylineEntity()->GetPointList())
            QCOMPARE(point->GetWindowTypeId(), QStringLiteral("wt2"));
        sheet.SetId(QStringLiteral("s-new"));
        QCOMPARE(sheet.GetPolylineEntity()->GetSlabMaterialId(), QStringLiteral("s-new"));

        XInfo info;
        // Writing a point list replaces the outline: 400 by 250 gives the new area of 100000.
        QVERIFY(sheet.SetPropertyVal(QStringLiteral("pointList"),
                                     QVariant::fromValue(QVector<QVector4D>{{0, 0, 0, 0}, {400, 0, 0, 0},
                                                                            {400, 250, 0, 0}, {0, 250, 0, 0}}),
                                     info));
        QCOMPARE(sheet.GetArea(), 100000.0);
        XInfo wrong;
        // A value that cannot be read as a point list is refused with an error of type 3.
        QVERIFY(!sheet.SetPropertyVal(QStringLiteral("pointList"), QStringLiteral("text"), wrong));
        QCOMPARE(wrong.GetType(), 3);
        QVERIFY(wrong.GetInfo().contains(QStringLiteral("获取点列表失败")));
        XInfo unknown;
        // An unknown property name is refused as well, and the message starts with the name and
        // value that were passed.
        QVERIFY(!sheet.SetPropertyVal(QStringLiteral("nonsense"), 7, unknown));
        QVERIFY2(unknown.GetInfo().startsWith(QStringLiteral("nonsense=7,")), qPrintable(unknown.GetInfo()));

        // A sheet does not stay without a region: after null is passed, GetPolylineEntity still
        // returns one.
        sheet.SetPolylineEntity(nullptr);
        QVERIFY(sheet.GetPolylineEntity());
        auto* other = new XPolylineEntity(QStringLiteral("x"), false);
        // Moved before the new region is handed over, so that the x of 5 found on it must have
        // come from the sheet.
        sheet.SetX(5);
        // The sheet takes the very object passed in, not a copy, and writes its own id, window
        // type id, closed state and position into it. The test does not delete it afterwards.
        sheet.SetPolylineEntity(other);
        QCOMPARE(sheet.GetPolylineEntity(), other);
        QCOMPARE(other->GetSlabMaterialId(), QStringLiteral("s-new"));
        QCOMPARE(other->GetWindowTypeId(), QStringLiteral("wt2"));
        QVERIFY(other->GetIsClose());
        QCOMPARE(other->GetX(), 5.0);
    }

    void sheetRowsAndCentreHandle()
    {
        XSlabMaterialEntity sheet;
        const int base = BaseRowCount(sheet);
        QVector<XEntityProperty> rows;
        sheet.GetEntityProperty(rows);
        // The five sheet rows come first, then x, y and ah for each of the four corners of the
        // default square.
        QCOMPARE(RowNames(rows, base),
                 (QStringList{"length", "width", "is_irregular", "perimeter", "area", "x0", "y0", "ah0", "x1", "y1",
                              "ah1", "x2", "y2", "ah2", "x3", "y3", "ah3"}));
        QVector<XOperationPoint> handles;
        sheet.GetOpenglVerticesOperationPointList(nullptr, handles);
        QVERIFY(handles.size() > 2);
        // The centre handle has index -1 and comes first, ahead of the outline's own handles.
        // Dragging it shifts the sheet by the difference of the two points, and the region's base
        // must move along.
        QCOMPARE(handles.first().index, -1);
        sheet.OperationPointEdit(nullptr, {-1}, QVector3D(0, 0, 0), QVector3D(30, 40, 0));
        QCOMPARE(sheet.GetBasePoint(), QVector3D(30, 40, 0));
        QCOMPARE(sheet.GetPolylineEntity()->GetBasePoint(), QVector3D(30, 40, 0));
    }

    void sheetDrawsASlab()
    {
        Model model;
        auto* sheet = model.Place<XSlabMaterialEntity>(1, QStringLiteral("G1"));
        sheet->SetShowThickness(5);
        model.types[1]->SetNeutralAxisLength(-5); // kept within the slab: 0
        XOpenglParam param;
        Items items;
        XInfo info;
        QVERIFY2(sheet->GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info),
                 qPrintable(info.GetInfo()));
        QVERIFY(items.Modes().contains(int(TriangleFan)));
        QCOMPARE(items.Modes().last(), int(Triangles));
        // The starting values lie far outside any real z, so the first point replaces both.
        float top = -1e9f, bottom = 1e9f;
        for (const XOpenglVerticesItem* item : items.vertices) {
            for (const QVector3D& p : item->GetVerticesListByVector3D()) {
                top = std::max(top, p.z());
                bottom = std::min(bottom, p.z());
            }
        }
        // With the neutral axis at 0 the top face lies in the sheet's plane and the thickness of 5
        // extends downwards, to -5.
        QCOMPARE(top, 0.0f);
        QCOMPARE(bottom, -5.0f);
        // A sheet whose material type is missing draws nothing and names itself.
        XSlabMaterialEntity orphan;
        Items none;
        XInfo missing;
        QVERIFY(!orphan.GetOpenglVerticesAndTexturesList(&param, none.vertices, none.textures, missing));
        QVERIFY(none.vertices.isEmpty());
    }

    void partRowsHandlesAndBox()
    {
        Model model;
        auto* part = model.Place<XPartsMaterialEntity>(2, QStringLiteral("P1"));
        const int base = BaseRowCount(*part);
        QVector<XEntityProperty> rows;
        part->GetEntityProperty(rows);
        QCOMPARE(RowNames(rows, base), QStringList{"is_symmetric"});
        // The row for the side of the symmetry appears only once symmetry is switched on, so the
        // row list depends on the part's state.
        part->SetIsSymmetric(true);
        rows.clear();
        part->GetEntityProperty(rows);
        QCOMPARE(RowNames(rows, base), (QStringList{"is_symmetric", "is_symmetric_left_or_right"}));

        QVector<XOperationPoint> handles;
        part->GetOpenglVerticesOperationPointList(nullptr, handles);
        QCOMPARE(handles.size(), 5);
        // Handle 2 is dragged 50 along x, so the default length of 1000 grows to 1050.
        part->OperationPointEdit(nullptr, {2}, part->GetPointByJRB(), part->GetPointByJRB() + QVector3D(50, 0, 0));
        QVERIFY(qAbs(part->GetShowLength() - 1050) < 1e-3);

        XOpenglParam param;
        Items box;
        XInfo info;
        QVERIFY(part->GetOpenglVerticesAndTexturesList(&param, box.vertices, box.textures, info));
        QCOMPARE(box.Modes(), (QList<int>{5, 5, 5, 2, 2, 1}));
        // Show type 1 leaves out the first three items of the box and keeps the last three.
        param.showType = 1;
        Items edges;
        QVERIFY(part->GetOpenglVerticesAndTexturesList(&param, edges.vertices, edges.textures, info));
        QCOMPARE(edges.Modes(), (QList<int>{2, 2, 1}));
        param.showType = 0;
        // A part without thickness is drawn as a single item. The show type is put back to 0
        // first, so that thickness is the only change from the first draw.
        part->SetShowThickness(0);
        Items flat;
        QVERIFY(part->GetOpenglVerticesAndTexturesList(&param, flat.vertices, flat.textures, info));
        QCOMPARE(flat.Modes(), QList<int>{5});
    }

    void partModelScalesToItsSize()
    {
        Model model;
        // A 10 x 20 x 5 box model; and one flat in z, which keeps that axis unscaled.
        model.types[2]->SetModelData(QStringLiteral("v 0 0 0\nv 10 0 0\nv 10 20 0\nv 0 20 5\nf 1 2 3\nf 1 3 4\n"));
        auto* part = model.Place<XPartsMaterialEntity>(2, QStringLiteral("P1"));
        // The model is stretched separately on each axis: 1000 / 10 = 100 in x, 60 / 20 = 3 in y
        // and 60 / 5 = 12 in z. The thickness is left at its default of 60.
        part->SetShowLength(1000).SetShowWidth(60);
        XOpenglParam param;
        Items items;
        XInfo info;
        QVERIFY2(part->GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info),
                 qPrintable(info.GetInfo()));
        QCOMPARE(items.vertices.size(), 1);
        // The box holds the three minimum values followed by the three maximum values, so entries
        // 3 and 0 give the extent in x.
        const QVector<float> box = items.vertices.first()->GetMinAndMax();
        QCOMPARE(box.at(3) - box.at(0), 1000.0f);
        QCOMPARE(box.at(4) - box.at(1), 60.0f);
        QCOMPARE(box.at(5) - box.at(2), 60.0f);
        QVector<XOperationPoint> handles;
        part->GetOpenglVerticesOperationPointList(nullptr, handles);
        QCOMPARE(handles.size(), 1); // a model part has only its base handle

        // All points have z = 0, so scaling that axis would divide by an extent of zero. The z
        // values must stay finite while x is still stretched to 1000.
        model.types[2]->SetModelData(QStringLiteral("v 0 0 0\nv 10 0 0\nv 10 20 0\nf 1 2 3\n"));
        Items flat;
        QVERIFY(part->GetOpenglVerticesAndTexturesList(&param, flat.vertices, flat.textures, info));
        const QVector<float> flatBox = flat.vertices.first()->GetMinAndMax();
        QVERIFY(std::isfinite(flatBox.at(2)) && std::isfinite(flatBox.at(5)));
        QCOMPARE(flatBox.at(3) - flatBox.at(0), 1000.0f);

        // One vertex lacks a coordinate and the face has an index that is not a number. The draw
        // must fail with a message about the type's Obj data and leave the output empty.
        model.types[2]->SetModelData(QStringLiteral("v 0 0\nf 1 2 x\n"));
        Items broken;
        XInfo bad;
        QVERIFY(!part->GetOpenglVerticesAndTexturesList(&param, broken.vertices, broken.textures, bad));
        QVERIFY2(bad.GetInfo().startsWith(QStringLiteral("物品类型Obj数据异常，名称：")), qPrintable(bad.GetInfo()));
        QCOMPARE(bad.GetType(), 1);
        QVERIFY(broken.vertices.isEmpty());
    }

    void glueBar_data()
    {
        QTest::addColumn<int>("showType");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<QList<int>>("modes");
        QTest::newRow("faces and edges") << 0 << 255 << 60.0 << QList<int>{5, 5, 5, 2, 2, 1};
        QTest::newRow("flat") << 0 << 255 << 0.0 << QList<int>{5};
        // With no thickness there are no edges, and show type 1 leaves out the faces, so nothing
        // is drawn. The call still counts as a success.
        QTest::newRow("flat, no faces") << 1 << 255 << 0.0 << QList<int>{};
        // In show type 2 the alpha of the material type decides: at 100 just the edge items
        // remain, while at 255 the output equals that of show type 0.
        QTest::newRow("mode 2 translucent") << 2 << 100 << 60.0 << QList<int>{2, 2, 1};
        QTest::newRow("mode 2 opaque") << 2 << 255 << 60.0 << QList<int>{5, 5, 5, 2, 2, 1};
    }
    void glueBar()
    {
        QFETCH(int, showType);
        QFETCH(int, alpha);
        QFETCH(double, thickness);
        QFETCH(QList<int>, modes);
        Model model;
        // The colour belongs to the material type, so the alpha is set there and not on the glue
        // bar itself.
        model.types[3]->SetColorAlpha(alpha);
        auto* glue = model.Place<XGlueMaterialEntity>(3, QStringLiteral("J1"));
        glue->SetShowThickness(thickness);
        XOpenglParam param;
        param.showType = showType;
        Items items;
        XInfo info;
        QVERIFY(glue->GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info));
        QCOMPARE(items.Modes(), modes);
        QVERIFY(items.textures.isEmpty());
    }

    void glueHiddenAndCopies()
    {
        Model model;
        auto* glue = model.Place<XGlueMaterialEntity>(3, QStringLiteral("J1"));
        XOpenglParam param;
        // An amount of 0 marks the glue as hidden. It is still drawn, faded to an alpha of 10,
        // until isShowHidden is turned off; then the draw succeeds with an empty result.
        glue->SetAmound(0);
        Items faded;
        XInfo info;
        QVERIFY(glue->GetOpenglVerticesAndTexturesList(&param, faded.vertices, faded.textures, info));
        QCOMPARE(faded.vertices.first()->GetColor().alpha(), 10);
        param.isShowHidden = false;
        Items none;
        QVERIFY(glue->GetOpenglVerticesAndTexturesList(&param, none.vertices, none.textures, info));
        QVERIFY(none.vertices.isEmpty());
        param.isShowHidden = true;
        // Three copies of six items each make the 18 expected below.
        glue->SetAmound(3);
        glue->SetOffset(500);
        Items copies;
        QVERIFY(glue->GetOpenglVerticesAndTexturesList(&param, copies.vertices, copies.textures, info));
        QCOMPARE(copies.vertices.size(), 18);
        XGlueMaterialEntity orphan;
        Items nothing;
        XInfo missing;
        // Unlike hidden glue, which gives an empty success, glue without a material type makes the
        // draw fail.
        QVERIFY(!orphan.GetOpenglVerticesAndTexturesList(&param, nothing.vertices, nothing.textures, missing));
        QVERIFY(nothing.vertices.isEmpty());
    }
    void sweepCutsTheEnds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("startX");
        QTest::addColumn<float>("endX");
        // A 45 degree cut across a width of 60 takes 60 off the far side at each end, so on a bar
        // of 1000 that side runs from 60 to 940. Type 3 gives the same result because the default
        // angles are 45.
        QTest::newRow("45 degree ends") << 0 << 60.0f << 940.0f;
        QTest::newRow("square ends") << 1 << 0.0f << 1000.0f;
        QTest::newRow("custom 45") << 3 << 60.0f << 940.0f;
    }
    void sweepCutsTheEnds()
    {
        QFETCH(int, type);
        QFETCH(float, startX);
        QFETCH(float, endX);
        Model model;
        auto* bar = model.Place<XLineMaterialEntity>(0, QStringLiteral("L1"));
        bar->SetEndpointType(type);
        XOpenglParam param;
        Items items;
        XInfo info;
        QVERIFY2(bar->GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info),
                 qPrintable(info.GetInfo()));
        // A successful draw rebuilds the solid and clears the flag.
        QVERIFY(!bar->GetIsRebuild());
        QCOMPARE(bar->GetSectionList().size(), 1);
        QCOMPARE(bar->GetSectionList().first()->GetName(), QStringLiteral("def"));
        const auto& paths = bar->GetSectionList().first()->GetBeginToEndSectionList();
        QCOMPARE(paths.size(), 5); // four outline paths and the neutral axis
        // The fifth path, the neutral axis, is left out because it does not lie on either side of
        // the bar.
        for (int i = 0; i < 4; ++i) {
            const QVector3D from = paths.at(i).first(), to = paths.at(i).last();
            // Points with y above 30 belong to the side shortened by the cut; the others keep the
            // full run from 0 to 1000. With 45 degree ends this gives 60 to 940 on one side and 0
            // to 1000 on the other.
            QVERIFY(qAbs(from.x() - (from.y() > 30 ? startX : 0.0f)) < 1e-3f);
            QVERIFY(qAbs(to.x() - (to.y() > 30 ? endX : 1000.0f)) < 1e-3f);
        }
        // Four side strips, four edges, two end loops and the end faces.
        int strips = 0, edges = 0, loops = 0;
        for (const XOpenglVerticesItem* item : items.vertices) {
            strips += item->GetMode() == TriangleStrip;
            edges += item->GetMode() == LineStrip;
            loops += item->GetMode() == LineLoop;
        }
        QCOMPARE(strips, 4);
        QCOMPARE(edges, 4);
        QCOMPARE(loops, 2);
    }

    void parallelCutFailsTheRebuild()
    {
        Model model;
        auto* bar = model.Place<XLineMaterialEntity>(0, QStringLiteral("L1"));
        bar->SetEndpointType(3);
        // At 180 degrees the cut plane runs along the bar and never crosses it. The message must
        // name both the bar and the angle, the bar stays marked for rebuilding, and no items are
        // handed out.
        bar->SetBaseAngle(180);
        XOpenglParam param;
        Items items;
        XInfo info;
        QVERIFY(!bar->GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info));
        QVERIFY2(info.GetInfo().contains(QStringLiteral("L1")) && info.GetInfo().contains(QStringLiteral("180")),
                 qPrintable(info.GetInfo()));
        QVERIFY(bar->GetIsRebuild());
        QVERIFY(items.vertices.isEmpty());
    }

    void curvesBendTheBar_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("axisPoints");
        // The axis has one point for each bend plane plus its two ends: 31 + 2 = 33. In the next
        // row 14 steps lie between 15 planes, which gives 17. At 1.5 degrees no bend is made and
        // the two ends remain.
        QTest::newRow("45: 31 planes") << 45.0 << 33;
        QTest::newRow("15: 14 steps") << 15.0 << 17;
        QTest::newRow("1.5: straight") << 1.5 << 2;
    }
    void curvesBendTheBar()
    {
        QFETCH(double, angle);
        QFETCH(int, axisPoints);
        Model model;
        auto* bar = model.Place<XLineMaterialEntity>(0, QStringLiteral("L1"));
        // Square ends keep the mitre cut out of the test, so the bend alone shapes the bar.
        bar->SetEndpointType(1);
        auto* curve = new XCurveEntity(model.windowType.GetId(), QVector3D(500, -100, 0), QVector3D(500, 200, 0));
        curve->SetVPoint(QVector3D(500, -100, -1000));
        curve->SetAngle(angle);
        // A curve acts on the entities whose ids it lists, so this links it to the bar. Appending
        // it to the same window type lets the bar find it.
        curve->SetEntityids(bar->GetId());
        model.windowType.AppendSub(curve);
        XOpenglParam param;
        Items items;
        XInfo info;
        QVERIFY2(bar->GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info),
                 qPrintable(info.GetInfo()));
        // The neutral axis is the last path of the section, after the outline paths.
        const QList<QVector3D> axis = bar->GetSectionList().first()->GetBeginToEndSectionList().last();
        QCOMPARE(axis.size(), axisPoints);
        double length = 0;
        for (int i = 1; i < axis.size(); ++i)
            length += double((axis.at(i) - axis.at(i - 1)).length());
        QVERIFY2(qAbs(length - 21000) < 0.5, qPrintable(QString::number(length)));
        if (axisPoints > 2)
            QVERIFY(qAbs(axis.first().z() - axis.last().z()) > 1.0f); // the ends left the straight line

        // Moving the curve marks the bar for rebuilding; drawing again without change does not.
        Items again;
        QVERIFY(bar->GetOpenglVerticesAndTexturesList(&param, again.vertices, again.textures, info));
        QVERIFY(!bar->GetIsRebuild());
        curve->SetEx(510);
        QVERIFY(bar->GetIsRebuild());
    }

    void bendOrderFollowsTheCurvesSort()
    {
        // Builds a complete model for each call and returns the points by value, since the model
        // and the drawn items are gone when it ends.
        const auto draw = [](bool reversed) {
            Model model;
            auto* bar = model.Place<XLineMaterialEntity>(0, QStringLiteral("L1"));
            bar->SetEndpointType(1);
            QList<XCurveEntity*> curves;
            for (int i = 0; i < 2; ++i) {
                const float x = i == 0 ? 300 : 700;
                auto* curve = new XCurveEntity(model.windowType.GetId(), QVector3D(x, -100, 0), QVector3D(x, 200, 0));
                curve->SetVPoint(QVector3D(x, -100, -1000));
                // The two bends differ in angle as well as place, so applying them in the wrong
                // order would give different points.
                curve->SetAngle(i == 0 ? 30 : 60);
                curve->SetSort(i + 1);
                curve->SetEntityids(bar->GetId());
                curves.append(curve);
            }
            // Changes just the order of appending; the sort numbers stay with their curves.
            if (reversed)
                std::reverse(curves.begin(), curves.end());
            for (XCurveEntity* curve : curves)
                model.windowType.AppendSub(curve);
            XOpenglParam param;
            Items items;
            XInfo info;
            bar->GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info);
            QVector<QVector3D> points;
            for (const XOpenglVerticesItem* item : items.vertices)
                points += item->GetVerticesListByVector3D();
            return points;
        };
        const QVector<QVector3D> first = draw(false);
        // Guards the comparison below, which two empty results would also satisfy.
        QVERIFY(!first.isEmpty());
        QCOMPARE(draw(true), first);
    }
    // The facet count grows with the chord, comes out even and stops at 30: 7.8 gives 8, 12.3
    // gives 12 and 45 gives 30. A chord below 1 gives 0, which means the bend is skipped.
    void sheetBendFacets_data()
    {
        QTest::addColumn<double>("chord");
        QTest::addColumn<int>("facets");
        QTest::newRow("long chord") << 45.0 << 30;
        QTest::newRow("odd chord") << 7.8 << 8;
        QTest::newRow("even chord") << 12.3 << 12;
        QTest::newRow("below 1: skipped") << 0.6 << 0;
        // This chord is larger than an int can hold, so the limit of 30 has to apply before any
        // conversion to int.
        QTest::newRow("beyond int") << 9e11 << 30;
        // Comparisons with NaN are false, so a plain check for a chord below 1 would let it
        // through; it needs to end up as 0 all the same.
        QTest::newRow("no number: skipped") << qQNaN() << 0;
    }
    void sheetBendFacets()
    {
        QFETCH(double, chord);
        QFETCH(int, facets);
        QCOMPARE(XSlabMaterialEntity::GetBendFacetCount(chord), facets);
    }

    void sheetFoldsAlongItsBends()
    {
        // Returns all drawn points and reports the number of triangle fans through pieces, or -1
        // if the draw fails, so that a failure cannot pass the check for more than two.
        const auto draw = [](bool reversed, int* pieces) {
            Model model;
            auto* sheet = model.Place<XSlabMaterialEntity>(1, QStringLiteral("G1"));
            sheet->SetShowThickness(5);
            QList<XCurveEntity*> bends;
            for (int i = 0; i < 2; ++i) {
                // Both bends cross the default sheet of 100 by 100, and their axes run from y =
                // -10 to 110, which is 10 past the edge on either side.
                const float x = i == 0 ? 30 : 70;
                // The bend axis lies 20 below the sheet: a bend radius of 20.
                auto* bend = new XCurveEntity(model.windowType.GetId(), QVector3D(x, -10, -20), QVector3D(x, 110, -20));
                bend->SetVPoint(QVector3D(x, -10, 1000));
                bend->SetAngle(i == 0 ? 30 : 60);
                bend->SetSort(i + 1);
                bend->SetEntityids(sheet->GetId());
                bends.append(bend);
            }
            if (reversed)
                std::reverse(bends.begin(), bends.end());
            for (XCurveEntity* bend : bends)
                model.windowType.AppendSub(bend);
            XOpenglParam param;
            Items items;
            XInfo info;
            const bool ok = sheet->GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info);
            QVector<QVector3D> points;
            int fans = 0;
            for (const XOpenglVerticesItem* item : items.vertices) {
                points += item->GetVerticesListByVector3D();
                fans += item->GetMode() == TriangleFan;
            }
            *pieces = ok ? fans : -1;
            return points;
        };
        int pieces = 0, again = 0;
        const QVector<QVector3D> first = draw(false, &pieces);
        QVERIFY(pieces > 2); // more than the flat sheet's top and bottom fan
        // Starting from 0 is enough, because the top of the flat sheet lies at z = 0.
        float lowest = 0, highest = 0;
        for (const QVector3D& p : first) {
            lowest = std::min(lowest, p.z());
            highest = std::max(highest, p.z());
        }
        QVERIFY(highest - lowest > 6.0f); // folded out of the 5 thick slab's plane
        // The same bends appended in reverse must give the same points in the same order, because
        // the sort number decides which bend is applied first.
        QCOMPARE(draw(true, &again), first);
    }
};

} // namespace

// Runs the tests under QCoreApplication without a GUI, so the draw calls are checked by the lists
// they fill and not by anything on a screen. The moc include below is needed because a Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestPlacedMaterials)
#include "tst_placed_materials.moc"
