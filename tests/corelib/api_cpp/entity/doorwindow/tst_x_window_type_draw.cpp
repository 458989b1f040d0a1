// A window type's drawing data, bounds, view properties and picking, and a sub window type's
// placed, mirrored and translucent drawing of its nested model; no GL context.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/tool/x_animation_function_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using qav::ui::custom::XOpenglParam;
using qav::ui::custom::XOpenglTexturesItem;
using qav::ui::custom::XOpenglVerticesItem;

namespace {

// Draws one line item from (x, 0, 0) to (x + 1, 0, 0), owned by itself, or fails after making it.
class FakeDrawable : public XOpenglBaseEntity
{
public:
    // A fake made with fails set refuses both the drawing and the bounds request, so the same
    // class serves the good and the failing cases; by default it succeeds.
    FakeDrawable(const QString& windowTypeId, float x, bool fails = false)
        : XOpenglBaseEntity(windowTypeId), x_(x), fails_(fails) {}
    // Both items are appended before a failure is reported. A failing call therefore leaves filled
    // outputs behind, and the caller has to take them back, which failingSubEntity relies on.
    bool GetOpenglVerticesAndTexturesList(XOpenglParam*, QVector<XOpenglVerticesItem*>& vertices,
                                          QVector<XOpenglTexturesItem*>& textures, XInfo& info) override
    {
        auto* item = new XOpenglVerticesItem(Lines, QColor(Qt::black), this);
        item->AppendVertices(QVector3D(x_, 0, 0))->AppendVertices(QVector3D(x_ + 1, 0, 0));
        item->SetOwnerEntity(this);
        vertices.append(item);
        // This texture item gets no owner, unlike the vertices item. An owner read from it later,
        // as in subWindowTypeDrawing, was put there by the code under test.
        textures.append(new XOpenglTexturesItem);
        if (fails_)
            info.Append(QStringLiteral("fake failure"));
        return !fails_;
    }
    bool GetOpenglMinAndMax(XOpenglParam*, QVector3D& min, QVector3D& max, XInfo&) override
    {
        if (fails_)
            return false; // leaves the corners as given
        // The box is larger than the drawn line: for x_ 10 it runs from (10, -1, 0) to (11, 1, 2),
        // while the line stays at y 0 and z 0. Bounds with these y and z values can only come from
        // here.
        min = QVector3D(x_, -1, 0);
        max = QVector3D(x_ + 1, 1, 2);
        return true;
    }

private:
    // Start of the line on the x axis. It is also the mark by which Starts() tells the fakes of
    // one drawing apart, so they need different values.
    float x_;
    bool fails_;
};

// A material whose two items both name it as their owner. That is the state a locked semi-finished
// good has to change and an unlocked one has to leave alone.
class FakeMaterial : public XOpenglMaterialBaseEntity
{
public:
    explicit FakeMaterial(const QString& windowTypeId) : XOpenglMaterialBaseEntity(windowTypeId, QStringLiteral("mt"), QStringLiteral("m")) {}
    bool GetOpenglVerticesAndTexturesList(XOpenglParam*, QVector<XOpenglVerticesItem*>& vertices,
                                          QVector<XOpenglTexturesItem*>& textures, XInfo&) override
    {
        auto* item = new XOpenglVerticesItem(Lines, QColor(Qt::black), this);
        item->AppendVertices(QVector3D(0, 0, 0));
        item->SetOwnerEntity(this);
        vertices.append(item);
        auto* texture = new XOpenglTexturesItem;
        // Needed here because lockedOwners compares the owner of the texture item as well as that
        // of the vertices item.
        texture->SetOwnerEntity(this);
        textures.append(texture);
        return true;
    }
};

// Answers catch and stretch requests with a fixed result and counts them.
class FakeAnswers : public XOpenglBaseEntity
{
public:
    FakeAnswers(const QString& windowTypeId, bool answer) : XOpenglBaseEntity(windowTypeId), answer_(answer) {}
    // Refusals are counted too, so the counter tells how many requests arrived, not how many were
    // answered.
    bool GetCatchData(XOpenglParam*, XCatchData*) override { ++asked; return answer_; }
    bool GetStretchingVerticesItem(XOpenglParam*, QVector<XOpenglVerticesItem*>&, XInfo&) override
    {
        ++asked;
        return answer_;
    }
    // One counter for both kinds of request: a test that makes both reads their sum.
    int asked = 0;

private:
    bool answer_;
};

// Collects the two outputs of a drawing call and deletes the items when it goes out of scope, also
// when a failed check leaves the test early. It must not be copied, since both copies would delete
// the same items.
struct Drawing
{
    QVector<XOpenglVerticesItem*> vertices;
    QVector<XOpenglTexturesItem*> textures;
    ~Drawing()
    {
        qDeleteAll(vertices);
        qDeleteAll(textures);
    }
    // The vertices are read as a flat run of floats, so index 0 is the x of the first vertex: a
    // line from (10, 0, 0) to (11, 0, 0) gives 10. An item without vertices would break the at(0).
    QList<float> Starts() const
    {
        QList<float> xs;
        for (auto* item : vertices)
            xs << item->GetVerticesList().at(0);
        return xs;
    }
};

// The caller owns the model. Entities handed to its AppendSub are made with new and not deleted by
// the tests, so the model takes them over.
std::unique_ptr<XWindowTypeEntity> Model()
{
    return std::make_unique<XWindowTypeEntity>(QStringLiteral("ent"), QStringLiteral("W"), QStringLiteral("C"));
}

} // namespace

// Qt Test runs each private slot as a test and feeds it from the slot of the same name ending in
// _data, where there is one. The class has no fields, so no test depends on what another one left
// behind.
class TestXWindowTypeDraw : public QObject
{
    Q_OBJECT

private slots:
    // Hidden ids leave their entity out of the drawing only; deleted entities are not drawn.
    void hiddenIds()
    {
        auto wt = Model();
        QList<FakeDrawable*> fakes;
        for (float x : {10.0f, 20.0f, 30.0f, 40.0f}) {
            fakes << new FakeDrawable(wt->GetId(), x);
            wt->AppendSub(fakes.last());
        }
        // This only marks the fake; it stays in the model, so leaving it out is up to the drawing
        // and bounds calls.
        fakes.at(3)->SetEntityDel();
        wt->SetHiddenSubIdList({fakes.at(1)->GetId()});
        XOpenglParam param;
        Drawing drawing;
        XInfo info;
        QVERIFY(wt->GetOpenglVerticesAndTexturesList(&param, drawing.vertices, drawing.textures, info));
        QCOMPARE(drawing.Starts(), (QList<float>{10, 30}));
        // One texture item for each drawn fake: those of the hidden and the deleted one are
        // missing as well.
        QCOMPARE(drawing.textures.size(), 2);
        QVector3D min, max;
        QVERIFY(wt->GetOpenglMinAndMax(&param, min, max, info));
        // The boxes of the fakes at 10, 20 and 30 are joined, which gives x 10 to 30 + 1 = 31. The
        // deleted one at 40 would have moved the end to 41.
        QCOMPARE(min, QVector3D(10, -1, 0));
        QCOMPARE(max, QVector3D(31, 1, 2)); // the hidden one still counts, the deleted one not
    }

    // A locked semi-finished good owns every item of its materials; unlocked, owners stay.
    void lockedOwners_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("locked") << true;
        QTest::newRow("unlocked") << false;
    }
    void lockedOwners()
    {
        QFETCH(bool, locked);
        auto wt = Model();
        auto* good = new qav::entity::produce::XSemiFinishedEntity(QStringLiteral("t"), wt->GetId(), QStringLiteral("G"));
        good->SetIsMaterialLocking(locked);
        wt->AppendSemiFinished(good);
        auto* material = new FakeMaterial(wt->GetId());
        // The material names its good by id alone, so the good also has to be in the model's own
        // list for the drawing to find it.
        material->SetSemiFinishedId(good->GetId());
        wt->AppendSub(material);
        Drawing drawing;
        XInfo info;
        QVERIFY(wt->GetOpenglVerticesAndTexturesList(nullptr, drawing.vertices, drawing.textures, info));
        // The cast gives both branches one common type; a pointer to the good and a pointer to the
        // material do not convert to each other.
        XBaseEntity* owner = locked ? static_cast<XBaseEntity*>(good) : material;
        QCOMPARE(drawing.vertices.at(0)->GetOwnerEntity(), owner);
        QCOMPARE(drawing.textures.at(0)->GetOwnerEntity(), owner);
    }

    // A failing sub-entity: false, both outputs as they were, and no item leaks (LeakSanitizer).
    void failingSubEntity()
    {
        auto wt = Model();
        // Two working fakes come before the failing one, so items have already been collected when
        // the failure occurs and there is something to take back.
        wt->AppendSub(new FakeDrawable(wt->GetId(), 1));
        wt->AppendSub(new FakeDrawable(wt->GetId(), 2));
        wt->AppendSub(new FakeDrawable(wt->GetId(), 3, true));
        Drawing drawing;
        // An item of the caller's own is in the output beforehand. The size of 1 after the call
        // shows that only the items of the failed drawing were removed.
        drawing.vertices << new XOpenglVerticesItem(Points, QColor(Qt::red), nullptr);
        XInfo info;
        QVERIFY(!wt->GetOpenglVerticesAndTexturesList(nullptr, drawing.vertices, drawing.textures, info));
        QCOMPARE(drawing.vertices.size(), 1);
        QVERIFY(drawing.textures.isEmpty());
        QCOMPARE(info.GetInfo(), QStringLiteral("fake failure"));
    }

    // Unlike drawing, asking for bounds succeeds although a sub-entity refuses. The fake writes no
    // corners, and the result is a zero box instead of the caller's 7 and 8.
    void boundsOfFailingEntity()
    {
        auto wt = Model();
        wt->AppendSub(new FakeDrawable(wt->GetId(), 5, true));
        QVector3D min(7, 7, 7), max(8, 8, 8);
        XInfo info;
        QVERIFY(wt->GetOpenglMinAndMax(nullptr, min, max, info));
        QCOMPARE(min, QVector3D());
        QCOMPARE(max, QVector3D());
        auto empty = Model();
        // Set again because the first call has overwritten min with zeros; without this the check
        // below could not tell "left alone" from "zeroed".
        min = QVector3D(7, 7, 7);
        QVERIFY(empty->GetOpenglMinAndMax(nullptr, min, max, info));
        QCOMPARE(min, QVector3D(7, 7, 7)); // left as they were
    }

    // Catch data: the first live sub-entity that answers; stretching stops at the first refusal.
    void catchAndStretch()
    {
        auto wt = Model();
        auto* deleted = new FakeAnswers(wt->GetId(), true);
        auto* no = new FakeAnswers(wt->GetId(), false);
        auto* yes = new FakeAnswers(wt->GetId(), true);
        auto* after = new FakeAnswers(wt->GetId(), false);
        // The order matters. The deleted fake comes first and would answer true, so if it were
        // asked, the search would end after one request and the sum below would be 1.
        for (FakeAnswers* fake : {deleted, no, yes, after})
            wt->AppendSub(fake);
        deleted->SetEntityDel();
        XCatchData data;
        QVERIFY(wt->GetCatchData(nullptr, &data));
        // The first live fake refuses and the second answers, which ends the search: 1 + 1 = 2
        // requests.
        QCOMPARE(deleted->asked + no->asked + yes->asked + after->asked, 2);
        QVector<XOpenglVerticesItem*> items;
        XInfo info;
        QVERIFY(!wt->GetStretchingVerticesItem(nullptr, items, info));
        QCOMPARE(after->asked, 0);
        // One catch request and one stretch request: stretching starts again at the first live
        // fake and fails there.
        QCOMPARE(no->asked, 2);
    }

    // View settings go from one parameter object into the model and out into another. The values
    // differ from the model's defaults, such as scale 2.5 instead of 1 and contrast 0.25 instead
    // of 0.5, so a setting that gets lost on the way shows up.
    void viewProperties()
    {
        auto wt = Model();
        XOpenglParam param;
        param.showType = 2;
        param.xAngle = 30;
        param.yAngle = -15;
        param.isOrtho = false;
        param.scale = 2.5;
        param.xTranslation = 4;
        param.yTranslation = -6;
        param.luminance = 0.75f;
        param.contrast = 0.25;
        // The state starts at 2, so the 1 read below can only come from SetOpenglParam: taking
        // over view settings also changes the entity state.
        wt->SetEntityState(2);
        wt->SetOpenglParam(&param);
        QCOMPARE(wt->GetShowType(), 2);
        QCOMPARE(wt->GetEntityState(), 1);
        XOpenglParam copy;
        wt->GetOpenglParam(&copy);
        QCOMPARE(copy.showType, 2);
        QCOMPARE(copy.xAngle, 30.0);
        QCOMPARE(copy.yAngle, -15.0);
        QCOMPARE(copy.isOrtho, false);
        QCOMPARE(copy.scale, 2.5);
        QCOMPARE(copy.yTranslation, -6.0);
        QCOMPARE(copy.luminance, 0.75f);
        QCOMPARE(copy.contrast, 0.25);
        // Both directions have to put up with a null parameter object; returning normally is all
        // that is asked.
        wt->GetOpenglParam(nullptr);
        wt->SetOpenglParam(nullptr);
    }

    // Two rectangles side by side (0..100 and 100..200, height 200) in an identity view.
    void rectangleByPoint_data()
    {
        QTest::addColumn<QVector2D>("point");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QVector3D>("base");
        QTest::addColumn<double>("w");
        QTest::newRow("left one") << QVector2D(50, 100) << true << QVector3D(0, 0, 0) << 100.0;
        QTest::newRow("right one") << QVector2D(150, 20) << true << QVector3D(100, 0, 0) << 100.0;
        // x 100 is the border of both rectangles. GetRectByPoint finds nothing there, while
        // GetRectEntityByPoint, checked in the same test, still answers with the left one.
        QTest::newRow("on the shared edge") << QVector2D(100, 100) << false << QVector3D() << 0.0;
        QTest::newRow("outside") << QVector2D(250, 100) << false << QVector3D() << 0.0;
    }
    void rectangleByPoint()
    {
        QFETCH(QVector2D, point);
        QFETCH(bool, found);
        QFETCH(QVector3D, base);
        QFETCH(double, w);
        auto wt = Model();
        auto* left = new XRectangularEntity(wt->GetId(), QVector3D(0, 0, 0), 100, 200);
        auto* right = new XRectangularEntity(wt->GetId(), QVector3D(100, 0, 0), 100, 200);
        wt->AppendSub(left);
        wt->AppendSub(right);
        XOpenglParam param; // identity projection, view and model
        // No rectangle in the model has these values, so a width of 7 after a failed search shows
        // that quad was not written.
        XRectangularEntity quad(wt->GetId(), QVector3D(-1, -1, -1), 7, 7);
        XInfo info;
        QCOMPARE(wt->GetRectByPoint(point, &param, quad, info), found);
        if (!found) {
            QCOMPARE(info.GetInfo(), qav::core::XLanguage::Tr(10281));
            QCOMPARE(quad.GetW(), 7.0);
            // Here an edge counts as inside, and x 100 lies on both rectangles: the one appended
            // first is returned. The point at x 250 is beyond both and gives null.
            QCOMPARE(wt->GetRectEntityByPoint(point, QMatrix4x4()), point.x() == 100 ? left : nullptr);
            return;
        }
        QCOMPARE(quad.GetBasePoint(), base);
        QCOMPARE(quad.GetW(), w);
        QCOMPARE(quad.GetH(), 200.0);
        QCOMPARE(wt->GetRectEntityByPoint(point, QMatrix4x4()), base.x() == 0 ? left : right);
    }

    // Two horizontal lines at equal distance below the point: the first in the sub list wins.
    void equalDistanceEdges()
    {
        auto wt = Model();
        auto* first = new XStraightLineEntity(wt->GetId(), QVector3D(0, 0, 0), QVector3D(100, 0, 0));
        auto* second = new XStraightLineEntity(wt->GetId(), QVector3D(-50, 0, 0), QVector3D(150, 0, 0));
        wt->AppendSub(first);
        wt->AppendSub(second);
        // The remaining edges close the frame around (40, 20): y 50 above, x 0 on the left and x
        // 80 on the right. With the bottom at y 0 this gives a base point of (0, 0, 0), a width of
        // 80 and a height of 50.
        wt->AppendSub(new XStraightLineEntity(wt->GetId(), QVector3D(-50, 50, 0), QVector3D(150, 50, 0)));
        wt->AppendSub(new XStraightLineEntity(wt->GetId(), QVector3D(0, -10, 0), QVector3D(0, 60, 0)));
        wt->AppendSub(new XStraightLineEntity(wt->GetId(), QVector3D(80, -10, 0), QVector3D(80, 60, 0)));
        XOpenglParam param;
        XRectangularEntity quad(wt->GetId(), QVector3D(), 1, 1);
        XInfo info;
        QVERIFY2(wt->GetRectByPoint(QVector2D(40, 20), &param, quad, info), qPrintable(info.GetInfo()));
        QCOMPARE(quad.GetBasePoint(), QVector3D(0, 0, 0));
        QCOMPARE(quad.GetW(), 80.0);
        QCOMPARE(quad.GetH(), 50.0);
    }

    // The first polyline in list order that holds the point wins, even an outer one.
    void polylineByPoint()
    {
        auto wt = Model();
        auto outline = [&](float size) {
            auto* pl = new XPolylineEntity(wt->GetId(), true);
            for (const QVector2D& p : {QVector2D(0, 0), QVector2D(size, 0), QVector2D(size, size), QVector2D(0, size)})
                pl->AppendPoint(new XPolylinePointEntity(p));
            wt->AppendSub(pl);
            return pl;
        };
        XPolylineEntity* outer = outline(1000);
        // The point (50, 50) lies in both squares. The outer one was appended first, so it is the
        // list order that decides and not the smaller area.
        XPolylineEntity* inner = outline(100);
        QCOMPARE(wt->GetPolylineEntityByPoint(QVector2D(50, 50), QMatrix4x4()), outer);
        QCOMPARE(wt->GetPolylineEntityByPoint(QVector2D(1000, 500), QMatrix4x4()), outer); // boundary counts
        QCOMPARE(wt->GetPolylineEntityByPoint(QVector2D(2000, 50), QMatrix4x4()), nullptr);
        outer->SetEntityDel();
        QCOMPARE(wt->GetPolylineEntityByPoint(QVector2D(50, 50), QMatrix4x4()), inner);
    }

    // The tools of nested models follow the owner's; the start flag reaches nested models.
    void animationTools()
    {
        auto wt = Model();
        auto* nestedModel = new XWindowTypeEntity(QStringLiteral("ent"), QStringLiteral("N"), QString());
        auto* sub = new XSubWindowTypeEntity(wt->GetId(), nestedModel->GetId());
        sub->SetSubWindowTypeEntity(nestedModel);
        wt->AppendSub(sub);
        // This deleted sub window type has a model of its own, with its own tool. The tool must
        // not be listed, and the start flag must not reach that model.
        auto* deleted = new XSubWindowTypeEntity(wt->GetId(), QStringLiteral("x"));
        deleted->SetSubWindowTypeEntity(new XWindowTypeEntity);
        deleted->SetEntityDel();
        wt->AppendSub(deleted);
        QCOMPARE(wt->GetAnimationFunctionToolList(),
                 (QList<XAnimationFunctionTool*>{wt->GetAnimationFunctionTool(), nestedModel->GetAnimationFunctionTool()}));
        wt->SetIsStartAnimation(true);
        QVERIFY(nestedModel->GetIsStartAnimation());
        QVERIFY(!deleted->GetSubWindowTypeEntity()->GetIsStartAnimation());
        wt->SetAnimationFunctionFrame(3);
    }

    // A sub window type at x 100 draws its nested model's item (10..11) placed there, with its
    // hand, translucent when hidden, and owned by the sub window type.
    void subWindowTypeDrawing_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("showHidden");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<int>("items");
        QTest::addColumn<float>("start");
        QTest::addColumn<int>("alpha");
        QTest::newRow("shown") << true << true << false << 1 << 110.0f << 255;
        // It keeps its place at 110 and only its colour changes: alpha 10 instead of 255.
        QTest::newRow("hidden, drawn translucent") << false << true << false << 1 << 110.0f << 10;
        QTest::newRow("hidden, not drawn") << false << false << false << 0 << 0.0f << 0;
        // The nested item starts at 10. Mirroring turns that into -10, and the base point then
        // moves it to 100 - 10 = 90. Moving before mirroring would give -110.
        QTest::newRow("mirrored hand") << true << true << true << 1 << 90.0f << 255;
    }
    void subWindowTypeDrawing()
    {
        QFETCH(bool, shown);
        QFETCH(bool, showHidden);
        QFETCH(bool, mirror);
        QFETCH(int, items);
        QFETCH(float, start);
        QFETCH(int, alpha);
        auto owner = Model();
        auto* nestedModel = new XWindowTypeEntity(QStringLiteral("ent"), QStringLiteral("N"), QString());
        nestedModel->AppendSub(new FakeDrawable(nestedModel->GetId(), 10));
        auto* sub = new XSubWindowTypeEntity(owner->GetId(), nestedModel->GetId());
        sub->SetSubWindowTypeEntity(nestedModel);
        sub->SetBasePoint(QVector3D(100, 0, 0));
        sub->SetIsShow(shown);
        sub->SetLeftOrRight(mirror);
        owner->AppendSub(sub);
        XOpenglParam param;
        param.isShowHidden = showHidden;
        Drawing drawing;
        XInfo info;
        QVERIFY(owner->GetOpenglVerticesAndTexturesList(&param, drawing.vertices, drawing.textures, info));
        // The caller's parameter object must come back as it was given, whatever the nested
        // drawing needs in between.
        QCOMPARE(param.isShowHidden, showHidden);
        QCOMPARE(drawing.vertices.size(), items);
        if (!items)
            return;
        QCOMPARE(drawing.vertices.at(0)->GetVerticesList().at(0), start);
        QCOMPARE(drawing.vertices.at(0)->GetColor().alpha(), alpha);
        // FakeDrawable names itself as the owner of its vertices item, so this shows that the sub
        // window type has replaced that owner.
        QCOMPARE(drawing.vertices.at(0)->GetOwnerEntity(), static_cast<XBaseEntity*>(sub));
        QCOMPARE(drawing.textures.at(0)->GetOwnerEntity(), static_cast<XBaseEntity*>(sub));
    }

    // The nested model's hand: its own for a model that is not symmetric (false), else the sub
    // window type's, turned over when the owner is drawn mirrored. Offset copies follow.
    void nestedHandAndCopies()
    {
        auto owner = Model();
        auto* nestedModel = new XWindowTypeEntity(QStringLiteral("ent"), QStringLiteral("N"), QString());
        nestedModel->AppendSub(new FakeDrawable(nestedModel->GetId(), 0));
        auto* sub = new XSubWindowTypeEntity(owner->GetId(), nestedModel->GetId());
        sub->SetSubWindowTypeEntity(nestedModel);
        sub->SetLeftOrRight(true);
        sub->SetAmound(3);
        sub->SetOffset(50);
        owner->AppendSub(sub);
        Drawing drawing;
        XInfo info;
        // Both the owner and the sub window type are turned over. The two cancel out, so the
        // nested model ends up with false.
        owner->SetCurIsLeftOrRight(true);
        nestedModel->SetIsSymmetric(true);
        // The nested model's hand is set during this call, so it can only be checked afterwards.
        QVERIFY(sub->GetOpenglVerticesAndTexturesList(nullptr, drawing.vertices, drawing.textures, info));
        QVERIFY(!nestedModel->GetCurIsLeftOrRight());
        QCOMPARE(drawing.vertices.size(), 3);
        // Three copies, each 50 further along x: 0, 50 and 100.
        QCOMPARE(drawing.Starts(), (QList<float>{0, 50, 100}));
        // With the owner not mirrored, the sub window type's own true is what the nested model
        // receives.
        owner->SetCurIsLeftOrRight(false);
        Drawing again;
        QVERIFY(sub->GetOpenglVerticesAndTexturesList(nullptr, again.vertices, again.textures, info));
        QVERIFY(nestedModel->GetCurIsLeftOrRight());
        // Now the sub window type's true no longer counts and the nested model is drawn with its
        // own hand, which is false.
        nestedModel->SetIsSymmetric(false);
        Drawing plain;
        QVERIFY(sub->GetOpenglVerticesAndTexturesList(nullptr, plain.vertices, plain.textures, info));
        QVERIFY(!nestedModel->GetCurIsLeftOrRight());
    }

    // Without a nested model there are no bounds: the call fails and leaves the corners alone.
    // With one, the nested box is moved by the base point.
    void subWindowTypeBounds()
    {
        XSubWindowTypeEntity empty;
        QVector3D min(1, 2, 3), max(4, 5, 6);
        XInfo info;
        QVERIFY(!empty.GetOpenglMinAndMax(nullptr, min, max, info));
        QCOMPARE(min, QVector3D(1, 2, 3));
        auto owner = Model();
        auto* nestedModel = new XWindowTypeEntity(QStringLiteral("ent"), QStringLiteral("N"), QString());
        nestedModel->AppendSub(new FakeDrawable(nestedModel->GetId(), 10));
        auto* sub = new XSubWindowTypeEntity(owner->GetId(), nestedModel->GetId());
        sub->SetSubWindowTypeEntity(nestedModel);
        sub->SetBasePoint(QVector3D(100, 0, 0));
        owner->AppendSub(sub);
        QVERIFY(sub->GetOpenglMinAndMax(nullptr, min, max, info));
        // The nested box runs from x 10 to 11; the base point adds 100 to both, while y and z
        // stay.
        QCOMPARE(min, QVector3D(110, -1, 0));
        QCOMPARE(max, QVector3D(111, 1, 2));
    }
};

// Lets a main function elsewhere run this class together with others. The result is that of qExec:
// 0 when no test failed.
int RunWindowTypeDrawTests(int argc, char** argv)
{
    TestXWindowTypeDraw test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_window_type_draw.moc"
