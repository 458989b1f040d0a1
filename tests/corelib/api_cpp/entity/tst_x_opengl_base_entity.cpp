// Drawable base: moving, rotating, the base handle, snapping, offset copies, transforms and its sheet.
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "tst_draw_support.h"
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using qav::core::XCatchData;
using qav::core::XCoordinateAxis;
using qav::core::XEntityProperty;
using qav::core::XInfo;
using qav::core::XOpenglBaseEntity;
using qav::core::XOperationPoint;
using qav::test::Near;
using qav::test::PickAt;
using qav::test::Text;
using qav::ui::custom::XOpenglTexturesItem;
using qav::ui::custom::XOpenglVerticesItem;

// Drawables that leave groups of the base's columns out of their table (and so out of the sheet).
class XNoOffsetDrawEntity : public XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "offset,angle_x")
public:
    // Listing offset takes the offset_angle_order row and the three offset angle rows out with it,
    // although they are not listed, while angle_x without angle_order keeps even its own row. The
    // sheet test expects both effects.
    XNoOffsetDrawEntity() : XOpenglBaseEntity(QStringLiteral("w")) {}
};

// One listed name again stands for a group: angle_order also removes angle_x, angle_y and angle_z.
// offset_angle_order is listed without offset, so the offset rows stay.
class XNoAnglesDrawEntity : public XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "angle_order,amound,is_opengl_show,offset_angle_order")
public:
    XNoAnglesDrawEntity() : XOpenglBaseEntity(QStringLiteral("w")) {}
};

namespace {

// Keeps the order of the rows, because the sheet test compares order as well as content.
QStringList RowNames(const QVector<XEntityProperty>& rows)
{
    QStringList names;
    for (const XEntityProperty& row : rows) {
        // A row without a property name is skipped, so the comparison covers the rows tied to a
        // property.
        if (!row.propertyName.isEmpty())
            names.append(row.propertyName);
    }
    return names;
}

// The list is returned by value and does not follow the item, so the tests call this again after a
// transform instead of keeping an earlier result.
QVector<QVector3D> Points(const XOpenglVerticesItem* item) { return item->GetVerticesListByVector3D(); }

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. The class has no members and the slots build their entities anew, so no slot depends on
// another having run first.
class TestXOpenglBaseEntity : public QObject
{
    Q_OBJECT
private slots:
    void moveTo_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<QVector3D>("expected");
        QTest::newRow("all axes") << 0 << QVector3D(5, 99, 98);
        // 99 and 98 are there to expose a move that reads the wrong argument: along y the result
        // must be (1, 5, 3), where taking the second value would give (1, 99, 3).
        QTest::newRow("x takes the first value") << 1 << QVector3D(5, 2, 3);
        QTest::newRow("y takes the first value") << 2 << QVector3D(1, 5, 3);
        QTest::newRow("z takes the first value") << 3 << QVector3D(1, 2, 5);
        // The test casts the number to the axis type, so 4 gets through to MoveTo. The point must
        // stay as it is, yet three change signals are still expected.
        QTest::newRow("unknown axis stays") << 4 << QVector3D(1, 2, 3);
    }
    void moveTo()
    {
        QFETCH(int, axis);
        QFETCH(QVector3D, expected);
        XOpenglBaseEntity entity(QStringLiteral("w"));
        entity.SetBasePoint(QVector3D(1, 2, 3));
        // The spy starts after the base point is set, so its count covers the signals of the move
        // alone.
        QSignalSpy changes(&entity, &XOpenglBaseEntity::SendChanged);
        entity.MoveTo(XCoordinateAxis(axis), 5, 99, 98);
        QVERIFY2(Near(entity.GetBasePoint(), expected), qPrintable(Text(entity.GetBasePoint())));
        QCOMPARE(changes.count(), 3); // x, y and z are written even when they stay
    }

    void rotate_data()
    {
        QTest::addColumn<QString>("axis");
        QTest::addColumn<QVector3D>("point");
        QTest::addColumn<QVector3D>("angles");
        // The entity stands at (0, 1, 0) with angle_x 30; the turn is 90 degrees about the origin.
        QTest::newRow("x") << "x" << QVector3D(0, 0, 1) << QVector3D(120, 0, 0);
        // (0, 1, 0) lies on the y axis, so the point cannot move and the turn shows in the angle
        // alone.
        QTest::newRow("y") << "y" << QVector3D(0, 1, 0) << QVector3D(30, 90, 0);
        // Case matters in the axis name: "X" takes (0, 1, 0) to (-1, 0, 0) and adds 90 to angle_z,
        // while angle_x stays at 30.
        QTest::newRow("upper-case X turns about z") << "X" << QVector3D(-1, 0, 0) << QVector3D(30, 0, 90);
    }
    void rotate()
    {
        QFETCH(QString, axis);
        QFETCH(QVector3D, point);
        QFETCH(QVector3D, angles);
        XOpenglBaseEntity entity(QStringLiteral("w"));
        entity.SetBasePoint(QVector3D(0, 1, 0));
        entity.SetAngleX(30);
        // A turn has two effects, both checked below: the base point goes round the given centre,
        // and the degrees are added to the angle already set, so about x 30 becomes 120.
        entity.Rotate(QVector3D(0, 0, 0), axis, 90);
        QVERIFY2(Near(entity.GetBasePoint(), point), qPrintable(Text(entity.GetBasePoint())));
        QVERIFY2(Near(entity.GetBaseAngle(), angles), qPrintable(Text(entity.GetBaseAngle())));
    }

    void baseHandle()
    {
        XOpenglBaseEntity entity(QStringLiteral("w"));
        entity.SetBasePoint(QVector3D(1, 2, 3));
        QVector<XOperationPoint> handles;
        // The base handle does not depend on a drawn item, so null is passed for it here and in
        // the edits below.
        entity.GetOpenglVerticesOperationPointList(nullptr, handles);
        QCOMPARE(handles.size(), 1);
        QCOMPARE(handles[0].index, 0);
        QCOMPARE(handles[0].point, QVector3D(1, 2, 3));
        QCOMPARE(handles[0].info.GetInfo(), XInfo(231).GetInfo());

        const QVector3D from(0, 0, 0), to(10, 20, 30);
        // Index 0 is the base handle. A selection without it, or an empty one, must leave the base
        // point alone.
        entity.OperationPointEdit(nullptr, {1, 2}, from, to);
        QCOMPARE(entity.GetBasePoint(), QVector3D(1, 2, 3));
        entity.OperationPointEdit(nullptr, {}, from, to);
        QCOMPARE(entity.GetBasePoint(), QVector3D(1, 2, 3));
        // The shift is to minus from, here (10, 20, 30). Index 0 appears twice in the selection;
        // applying it per entry would end at (21, 42, 63).
        entity.OperationPointEdit(nullptr, {2, 0, 0}, from, to);
        QCOMPARE(entity.GetBasePoint(), QVector3D(11, 22, 33)); // once, not twice
    }

    // The base point is caught (caption 231) only by point catching and only inside the pick box.
    void catchesBasePoint()
    {
        XOpenglBaseEntity entity(QStringLiteral("w"));
        entity.SetBasePoint(QVector3D(100, 50, 0));
        auto param = PickAt(QVector3D(101, 49, 0));
        XCatchData data;
        data.catchType = 2;
        QVERIFY(entity.GetCatchData(&param, &data));
        // The result is the exact base point, not the picked position (101, 49, 0).
        QCOMPARE(data.point, QVector3D(100, 50, 0));
        QCOMPARE(data.title, 231);

        // The same pick position is used again, so the refusal comes from the catch type and not
        // from the distance.
        XCatchData lines;
        lines.catchType = 4;
        QVERIFY(!entity.GetCatchData(&param, &lines));
        auto away = PickAt(QVector3D(110, 50, 0));
        XCatchData missed;
        missed.catchType = 2;
        QVERIFY(!entity.GetCatchData(&away, &missed));
        QCOMPARE(missed.title, 0);
    }

    void namesAndNumbersByName()
    {
        XOpenglBaseEntity entity(QStringLiteral("not a number"));
        // The comparison has a tolerance: 5e-7 off still counts as the same point, 2e-6 does not.
        // One axis out of tolerance is enough to get no names at all, even though x and y still
        // match.
        QCOMPARE(entity.GetPropertyNameByPoint(QVector3D(0, 5e-7f, 0)), (QList<QString>{"x", "y", "z"}));
        QCOMPARE(entity.GetPropertyNameByPoint(QVector3D(0, 0, 2e-6f)).size(), 0);

        // Starts at -1 so that the 1.0 read below must have been written by the call. The two
        // failing lookups after it have to leave that 1.0 in place.
        double value = -1;
        QVERIFY(entity.IsSubAnddoubleValByName(QStringLiteral("amound"), value));
        QCOMPARE(value, 1.0);
        QVERIFY(!entity.IsSubAnddoubleValByName(QStringLiteral("window_type_id"), value));
        QVERIFY(!entity.IsSubAnddoubleValByName(QStringLiteral("no_such"), value));
        QCOMPARE(value, 1.0);
    }

    void offsetCopies_data()
    {
        QTest::addColumn<int>("amound");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("angleZ");
        QTest::addColumn<QVector<QVector3D>>("shifts");
        // amound counts the original, so 3 gives two copies, and copy n is shifted by n times the
        // offset: 100, then 200.
        QTest::newRow("along local x") << 3 << 100.0 << 0.0 << QVector<QVector3D>{{100, 0, 0}, {200, 0, 0}};
        QTest::newRow("turned to local y") << 3 << 100.0 << 90.0 << QVector<QVector3D>{{0, 100, 0}, {0, 200, 0}};
        QTest::newRow("one instance") << 1 << 100.0 << 0.0 << QVector<QVector3D>{};
        // An offset of 1e-13 is treated as zero. Without that, amound 3 would put two copies
        // practically on top of the original.
        QTest::newRow("no offset") << 3 << 1e-13 << 0.0 << QVector<QVector3D>{};
    }
    void offsetCopies()
    {
        QFETCH(int, amound);
        QFETCH(double, offset);
        QFETCH(double, angleZ);
        QFETCH(QVector<QVector3D>, shifts);
        // The using-declaration makes the copying method callable from the test. Without Q_OBJECT
        // the class keeps the meta object of its base, so its properties are the same.
        class XProbe : public XOpenglBaseEntity
        {
        public:
            XProbe() : XOpenglBaseEntity(QStringLiteral("w")) {}
            using XOpenglBaseEntity::GetOffsetVerticesAndTexturesList;
        } entity;
        entity.SetAmound(amound);
        entity.SetOffset(offset);
        entity.SetOffsetAngleZ(angleZ);
        XOpenglVerticesItem line(qav::core::Lines, Qt::red, &entity);
        line.SetLineWidth(3);
        line.AppendVertices(1, 2, 3)->AppendVertices(4, 5, 6);
        XOpenglTexturesItem picture(QImage(4, 2, QImage::Format_ARGB32), &entity);
        picture.AppendVertices(QVector3D(1, 1, 1), 0, 1, 0);

        qav::test::XItems out;
        auto* earlier = new XOpenglVerticesItem(qav::core::Points, Qt::blue, nullptr);
        out.vertices.append(earlier);
        entity.GetOffsetVerticesAndTexturesList({&line}, out.vertices, {&picture}, out.textures);
        QCOMPARE(out.vertices.first(), earlier); // what the vector held stays in front
        // The source items are not added to the output, just their shifted copies. With amound 3
        // that makes three vertex items, counting the earlier one, and two textures.
        QCOMPARE(out.vertices.size(), 1 + shifts.size());
        QCOMPARE(out.textures.size(), shifts.size());
        for (int i = 0; i < shifts.size(); ++i) {
            const XOpenglVerticesItem* copy = out.vertices[1 + i];
            QVERIFY2(Near(Points(copy)[0], QVector3D(1, 2, 3) + shifts[i]), qPrintable(Text(Points(copy)[0])));
            QVERIFY(Near(Points(copy)[1], QVector3D(4, 5, 6) + shifts[i]));
            // Colour, line width and creating entity must come along with the vertices; the red
            // and the width 3 are set on the source so that a lost value is noticed.
            QCOMPARE(copy->GetColor(), QColor(Qt::red));
            QCOMPARE(copy->GetLineWidth(), 3.0f);
            QCOMPARE(copy->GetCreateEntity(), &entity);
            QVERIFY(Near(out.textures[i]->GetPositions()[0], QVector3D(1, 1, 1) + shifts[i]));
        }
    }

    // A stencil item is re-attached to the copy of its parent made in the same round; one whose
    // parent comes after it in the input is copied but attached to nothing.
    void offsetCopiesKeepStencils()
    {
        class XProbe : public XOpenglBaseEntity
        {
        public:
            XProbe() : XOpenglBaseEntity(QStringLiteral("w")) {}
            using XOpenglBaseEntity::GetOffsetVerticesAndTexturesList;
        } entity;
        entity.SetAmound(3);
        entity.SetOffset(10);
        XOpenglVerticesItem parent(qav::core::TriangleFan, Qt::gray, &entity);
        parent.AppendVertices(0, 0, 0);
        XOpenglVerticesItem stencil(qav::core::TriangleFan, Qt::gray, &entity);
        stencil.SetIsStencil(true);
        stencil.AppendVertices(1, 1, 0);
        parent.AppendStencil(&stencil);

        qav::test::XItems out;
        entity.GetOffsetVerticesAndTexturesList({&parent, &stencil}, out.vertices, {}, out.textures);
        QCOMPARE(out.vertices.size(), 4);
        // The output is ordered round by round: parent, stencil, parent, stencil. Round 0
        // therefore sits at indexes 0 and 1, round 1 at 2 and 3, and the stencil's first x is 11,
        // then 21.
        for (int round = 0; round < 2; ++round) {
            XOpenglVerticesItem* parentCopy = out.vertices[2 * round];
            XOpenglVerticesItem* stencilCopy = out.vertices[2 * round + 1];
            QCOMPARE(parentCopy->GetStencilVector(), QVector<XOpenglVerticesItem*>{stencilCopy});
            QVERIFY(Near(Points(stencilCopy)[0], QVector3D(1 + 10 * (round + 1), 1, 0)));
        }

        qav::test::XItems reversed;
        // The expected message has to be announced before the call that logs it, and QtTest fails
        // the test if it never arrives.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("模板测试数据没有父对象")));
        // amound 2 means a single round, so index 0 is the stencil copy and index 1 the parent
        // copy, which must have no stencil attached.
        entity.SetAmound(2);
        entity.GetOffsetVerticesAndTexturesList({&stencil, &parent}, reversed.vertices, {}, reversed.textures);
        QCOMPARE(reversed.vertices.size(), 2);
        QVERIFY(reversed.vertices[1]->GetStencilVector().isEmpty());
    }

    void transformsAppendAndPlaceItems()
    {
        XOpenglBaseEntity entity(QStringLiteral("w"));
        entity.SetBasePoint(QVector3D(10, 0, 0));
        entity.SetAngleZ(90);
        QList<QVector3D> out{QVector3D(7, 7, 7)};
        entity.GetCoordTransform(QList<QVector2D>{}, out);
        // Empty input adds nothing, and the point that was already in the list stays at index 0,
        // which is why the checks below start at index 1.
        QCOMPARE(out.size(), 1);
        entity.GetCoordTransform(QList<QVector2D>{QVector2D(1, 0), QVector2D(0, 2)}, out);
        QCOMPARE(out.size(), 3);
        // Points are turned first and then moved to the base point: (1, 0) turns to (0, 1) and
        // lands on (10, 1), while (0, 2) turns to (-2, 0) and lands on (8, 0).
        QVERIFY2(Near(out[1], QVector3D(10, 1, 0)), qPrintable(Text(out[1])));
        QVERIFY2(Near(out[2], QVector3D(8, 0, 0)), qPrintable(Text(out[2])));

        XOpenglVerticesItem item(qav::core::Lines, Qt::black, &entity);
        item.AppendVertices(QVector<QVector2D>{QVector2D(1, 0)}, 5.0f);
        XOpenglTexturesItem texture(QImage(2, 2, QImage::Format_ARGB32), &entity);
        texture.AppendVertices(QVector3D(1, 0, 0), QVector2D(0, 0), 0);
        // These overloads change the item itself instead of filling a list. The vertex was given z
        // 5, which a turn about z must keep.
        entity.GetCoordTransform(&item);
        entity.GetCoordTransform(&texture);
        QVERIFY(Near(Points(&item)[0], QVector3D(10, 1, 5)));
        QVERIFY(Near(texture.GetPositions()[0], QVector3D(10, 1, 0)));
    }

    void copyKeepsOwnerAndResetsTransients()
    {
        XOpenglBaseEntity entity(QStringLiteral("w"));
        // The address is merely a recognisable non-null value. It does not point to a window type,
        // so nothing in this test may read through it.
        auto* owner = reinterpret_cast<qav::entity::doorwindow::XWindowTypeEntity*>(&entity); // only compared
        entity.SetWindowTypeEntity(owner);
        entity.SetToEyeLength(12.5);
        entity.SetBasicPoint(QVector3D(1, 2, 3));
        entity.SetBasePoint(QVector3D(4, 5, 6));
        std::unique_ptr<XOpenglBaseEntity> copy(entity.Clone());
        QCOMPARE(copy->GetId(), entity.GetId());
        QCOMPARE(copy->GetWindowTypeEntity(), owner);
        QCOMPARE(copy->GetBasePoint(), QVector3D(4, 5, 6));
        // The copy does not take over 12.5 or the basic point. SetBasicPoint and SetBasePoint
        // differ by a few letters but fill separate values: the first is reset in a copy, the
        // second is kept.
        QCOMPARE(copy->GetToEyeLength(), 3.4028234663852886e+38);
        QCOMPARE(copy->GetBasicPoint(), QVector3D(0, 0, 0));
    }

    void sheetLeavesOutExcludedGroups()
    {
        // The order matters here. The two checks on reduced sheets are derived from this order, so
        // a new row in the sheet has to be added at its right place.
        const QStringList all{"name", "createtime", "x", "y", "z", "angle_order", "angle_x", "angle_y", "angle_z", "amound",
                              "is_opengl_show", "offset", "offset_angle_order", "offset_angle_x", "offset_angle_y",
                              "offset_angle_z"};
        XOpenglBaseEntity plain(QStringLiteral("w"));
        QVector<XEntityProperty> rows;
        plain.GetEntityProperty(rows);
        QCOMPARE(RowNames(rows), all);
        const XEntityProperty* order = XOpenglBaseEntity::GetEntityPropertyByName(rows, QStringLiteral("angle_order"));
        QVERIFY(order->isEnum);
        QCOMPARE(order->enumParams.GetValues().at(5).toString(), QStringLiteral("ZYX"));
        QCOMPARE(XOpenglBaseEntity::GetEntityPropertyByName(rows, QStringLiteral("amound"))->top, QVariant(9999999));

        XNoOffsetDrawEntity noOffset; // angle_x alone excludes nothing
        rows.clear();
        noOffset.GetEntityProperty(rows);
        // The first 11 names run from name to is_opengl_show. The five offset rows behind them are
        // gone, and angle_x at index 6 is still there.
        QCOMPARE(RowNames(rows), all.mid(0, 11));

        XNoAnglesDrawEntity noAngles; // offset_angle_order alone excludes nothing
        rows.clear();
        noAngles.GetEntityProperty(rows);
        QCOMPARE(RowNames(rows), (QStringList{"name", "createtime", "x", "y", "z", "offset", "offset_angle_order", "offset_angle_x",
                                              "offset_angle_y", "offset_angle_z"}));
    }
};

} // namespace

int RunXOpenglBaseEntityTests(int argc, char** argv)
{
    TestXOpenglBaseEntity test;
    // qExec returns 0 when every test passes, so the caller can use the result as an exit status.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_opengl_base_entity.moc"
