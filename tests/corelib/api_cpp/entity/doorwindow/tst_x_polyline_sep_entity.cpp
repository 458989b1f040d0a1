// Separator: direction, moving and turning with its vector point, handles, edit, level, copies,
// drawing and the property sheet.
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "tst_polyline_support.h"
#include <QtTest>
#include <cmath>

using qav::core::XEntityProperty;
using qav::core::XInfo;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XPolylineSepEntity;
using qav::test::AddSep;
using qav::test::Square;

namespace {

// Exercises a separator both on its own and inside a square frame, where AddSep hands back a raw
// pointer used only while the frame is alive. Qt Test runs each private slot as one test, and
// direction_data fills the table that direction reads row by row. Two points describe a separator,
// the base point and the vector point, and most tests check that edits treat them as a pair. The
// .moc include at the end is needed because the Q_OBJECT class is defined in a source file.
class TestXPolylineSepEntity : public QObject
{
    Q_OBJECT

private slots:
    void direction_data()
    {
        QTest::addColumn<QVector4D>("line");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("horizontal") << QVector4D(0, 500, 1000, 500) << 0 << true << false;
        QTest::newRow("vertical") << QVector4D(400, 0, 400, 800) << 1 << false << true;
        QTest::newRow("inclined") << QVector4D(0, 0, 1000, 500) << 2 << false << false;
        // With both ends equal, both flags are true, yet the direction is 3 rather than 0 or 1, so
        // the flags alone cannot replace GetDirection.
        QTest::newRow("point") << QVector4D(5, 5, 5, 5) << 3 << true << true;
        // The flags tolerate a small slope but the direction does not: a rise of 0.005 still
        // counts as horizontal while the direction is already 2, as for an inclined line.
        QTest::newRow("nearly level") << QVector4D(0, 500, 1000, 500.005f) << 2 << true << false;
    }
    void direction()
    {
        QFETCH(QVector4D, line);
        QFETCH(int, direction);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        XPolylineSepEntity s(line.x(), line.y(), line.z(), line.w());
        QCOMPARE(int(s.GetDirection()), direction);
        QCOMPARE(s.GetIsHorizontal(), horizontal);
        QCOMPARE(s.GetIsVertical(), vertical);
    }

    // Moving or turning a mullion takes its vector point along: it keeps its direction.
    void moveAndTurnKeepTheDirection()
    {
        auto w = Square(1000, 60, 20);
        XPolylineSepEntity* s = AddSep(*w, {500, 500}, {500, 1000}, 1);
        XInfo build;
        w->InitFramePostRegion(build);
        // Move takes a difference, so both x values go from 500 to 600.
        s->Move(100, 0, 0);
        QCOMPARE(s->GetBasePoint2D(), QVector2D(600, 500));
        QCOMPARE(s->GetVector(), QVector2D(600, 1000));
        QVERIFY(w->GetUpdateFormePostRegion());
        // MoveTo takes a target for the named axis: x becomes 300, while the zero passed for y
        // leaves the vector point's y at 1000.
        s->MoveTo(qav::core::XCA_X, 300, 0, 0);
        QCOMPARE(s->GetVector(), QVector2D(300, 1000));
        // The pivot is the current base point, which therefore stays put. The vector point lies
        // (0, 500) from it, a quarter turn makes that (-500, 0), and it ends at (-200, 500).
        s->Rotate(QVector3D(300, 500, 0), QStringLiteral("z"), 90);
        QVERIFY((s->GetVector() - QVector2D(-200, 500)).length() < 1e-3);
        QVERIFY((s->GetBasePoint2D() - QVector2D(300, 500)).length() < 1e-3);
        QCOMPARE(int(s->GetDirection()), 0);
    }

    void handles()
    {
        auto w = Square(1000, 60, 20);
        XPolylineSepEntity* s = AddSep(*w, {500, 500}, {500, 1000}, 1);
        // Handles are reported with the frame's position added, so the vector point at x 500
        // appears at 510.
        w->SetX(10);
        QVector<qav::core::XOperationPoint> points;
        s->GetOpenglVerticesOperationPointList(nullptr, points);
        QCOMPARE(points.size(), 2);
        QCOMPARE(points[1].point, QVector3D(510, 1000, 0));
        // Only handle 0 on its own moves the separator. Handle 1, alone or together with 0, leaves
        // the base point where it was.
        for (const QList<int>& ignored : {QList<int>{1}, QList<int>{0, 1}}) {
            s->OperationPointEdit(nullptr, ignored, QVector3D(0, 0, 0), QVector3D(10, 20, 5));
            QCOMPARE(s->GetBasePoint2D(), QVector2D(500, 500));
        }
        // Cleared first, so that the last check proves the edit itself set the flag.
        w->SetUpdateFormePostRegion(false);
        // The drag is applied to both points and its z part is dropped. The results are in the
        // frame's own coordinates: x is 500 + 10 = 510, without the frame's offset of 10.
        s->OperationPointEdit(nullptr, {0}, QVector3D(0, 0, 0), QVector3D(10, 20, 5));
        QCOMPARE(s->GetBasePoint(), QVector3D(510, 520, 0));
        QCOMPARE(s->GetVector(), QVector2D(510, 1020));
        QVERIFY(w->GetUpdateFormePostRegion());
    }

    void levelAndCopies()
    {
        auto s = std::make_unique<XPolylineSepEntity>(0, 0, 0, 100);
        s->SetEntityState(2);
        s->SetLevel(2);
        QCOMPARE(s->GetUpdatePropertyNameVector(), QVector<QString>{QStringLiteral("level")});
        QCOMPARE(s->GetLeftRegion()->GetRegionLevel(), 2);
        QCOMPARE(s->GetRightRegion()->GetRegionLevel(), 2);
        // Clone returns a raw pointer that the caller owns. The copy must have its own regions,
        // and their back pointer must name the copy, not the source.
        std::unique_ptr<XPolylineSepEntity> copy(s->Clone());
        QVERIFY(copy->GetLeftRegion() != s->GetLeftRegion());
        QCOMPARE(copy->GetLeftRegion()->GetRegionSep(), copy.get());
        QVERIFY(!copy->GetRightRegion()->GetRegionLeftOrRight());
        // Destroying the source before reading the copy shows that the copy's regions do not
        // depend on the source's lifetime.
        s.reset();
        QCOMPARE(copy->GetLeftRegion()->GetRegionLevel(), 2);
    }

    void drawing()
    {
        auto w = Square(1000, 60, 20);
        XPolylineSepEntity* s = AddSep(*w, {500, 500}, {500, 1000}, 1);
        XInfo build;
        w->InitFramePostRegion(build);
        qav::ui::custom::XOpenglParam param;
        QVector<qav::core::XOpenglVerticesItem*> items;
        QVector<qav::core::XOpenglTexturesItem*> textures;
        XInfo info;
        QVERIFY(s->GetOpenglVerticesAndTexturesList(&param, items, textures, info));
        QCOMPARE(items.size(), 1);
        // The two stored points only fix the line, not its drawn ends. The base point is at y 500,
        // but the piece runs across the whole frame, from 60 to 1000 - 60 = 940.
        QCOMPARE(items[0]->GetVerticesListByVector3D(), (QVector<QVector3D>{{500, 60, 0}, {500, 940, 0}}));
        // The caller owns the returned items. The list is also cleared, since it would otherwise
        // hold dangling pointers and the emptiness check below would fail.
        qDeleteAll(items);
        items.clear();
        // The amount is set on the frame, not on the separator, which still draws nothing. The
        // call returns true all the same, so an empty list is not a failure.
        w->SetAmound(0);
        param.isShowHidden = false;
        QVERIFY(s->GetOpenglVerticesAndTexturesList(&param, items, textures, info));
        QVERIFY(items.isEmpty());
    }

    void sheet()
    {
        auto w = Square(1000, 60, 20);
        XPolylineSepEntity* s = AddSep(*w, {500, 500}, {500, 1000}, 1);
        XInfo build;
        w->InitFramePostRegion(build);
        s->SetEndFrameOrPost(false);
        s->GetParamVector() = {1, 2, 3};
        QVector<XEntityProperty> rows;
        s->GetEntityProperty(rows);
        QStringList captions;
        for (const XEntityProperty& row : rows)
            captions << row.title.GetInfo();
        QVERIFY(captions.contains(qav::core::XLanguage::Tr(210)));
        QCOMPARE(captions.count(QStringLiteral("起点对面")), 1);
        // Captions may repeat, so they cannot serve as keys; the row below is fetched by name
        // instead.
        QCOMPARE(captions.count(QStringLiteral("终点对面")), 2);
        QVERIFY(captions.contains(QStringLiteral("辅助参数2")));
        const XEntityProperty* value = XPolylineSepEntity::GetEntityPropertyByName(rows, QStringLiteral("value"));
        QVERIFY(value);
        QCOMPARE(value->value.toDouble(), 500.0);
    }
};

} // namespace

// The test class is local to this file, so this function is the way to run it from outside. qExec
// returns 0 when every test passed and a nonzero value otherwise.
int RunXPolylineSepEntityTests(int argc, char** argv)
{
    TestXPolylineSepEntity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_polyline_sep_entity.moc"
