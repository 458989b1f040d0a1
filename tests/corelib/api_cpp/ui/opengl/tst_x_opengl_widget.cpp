// The interactive GL widget on Xvfb, driven by synthetic mouse and key events: view reset,
// box and hover picking, snapping, polar tracking, Move with typed input, handle operations and
// the undo history.
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_draw_widget.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "api_cpp/ui/opengl/x_opengl_widget.h"
#include <QLineEdit>
#include <QtTest>

using namespace qav::ui::custom;
using namespace qav::core;

namespace {
// A filled square of side `size` at its base point, at height z.
class XTestSquareEntity : public XOpenglBaseEntity
{
public:
    // `height` defaults to 0, which keeps the square flat. The sides run along +x and +y from the
    // base, so a test can read the covered range directly: base (100, 100) with size 200 covers
    // 100..300 on both axes.
    XTestSquareEntity(const QVector3D& base, float size, float height = 0)
        : XOpenglBaseEntity(QString()), size_(size), height_(height)
    {
        SetBasePoint(base);
        SetEntityState(2);
    }
    // Each call allocates new items and appends them to the caller's list, so the caller decides
    // what becomes of them. `this` goes into each item as its entity. The texture list and the
    // info stay untouched.
    bool GetOpenglVerticesAndTexturesList(XOpenglParam*, QVector<XOpenglVerticesItem*>& vertices,
                                          QVector<XOpenglTexturesItem*>&, XInfo&) override
    {
        const QVector3D b = GetBasePoint();
        auto* item = new XOpenglVerticesItem(qav::core::TriangleFan, QColor(200, 0, 0), this);
        // The four corners go round the square in order, as a triangle fan needs: taken crosswise,
        // the two triangles would overlap and leave part of the square unfilled.
        item->AppendVertices(b)->AppendVertices(b + QVector3D(size_, 0, 0));
        item->AppendVertices(b + QVector3D(size_, size_, 0))->AppendVertices(b + QVector3D(0, size_, 0));
        vertices.append(item);
        // A lone point above the base gives the entity an extent in z without adding a face.
        // Height 50 turns the flat bounds into a box, which is what `selectionBrackets` measures.
        if (height_ > 0)
            vertices.append(new XOpenglVerticesItem(qav::core::Points, QColor(200, 0, 0), QVector<float>{b.x(), b.y(), b.z() + height_}, this));
        return true;
    }

private:
    float size_;
    float height_;
};

// A view as a derived widget builds it: the entities' items in the entity buffer, the base's
// auxiliary items in the auxiliary buffer.
class XTestView : public XOpenGLWidget
{
public:
    // Both flags go off before the first paint, so that neither item mixes with the ones the tests
    // look at: `selectionBrackets` expects exactly one auxiliary item.
    XTestView() : XOpenGLWidget(nullptr)
    {
        GetOpenglParam()->isShowLightPosition = false;
        GetOpenglParam()->isShowHorizon = false;
    }
    QVector<XOpenglBaseEntity*> entities; // not owned

    // Walks `entities` anew on every call, so an entity added or moved shows up on screen only
    // after the next rebuild. That is why tests call `Show` after `Add`, and `Repaint` after a
    // change whose new place they want to pick.
    void UpdateEntityAndTexBuffer() override
    {
        QVector<XOpenglVerticesItem*> vertices;
        QVector<XOpenglTexturesItem*> textures;
        for (XOpenglBaseEntity* entity : qAsConst(entities)) {
            XInfo info;
            entity->GetOpenglVerticesAndTexturesList(GetOpenglParam(), vertices, textures, info);
        }
        SetEntityItemList(vertices);
        SetEntityTexturesItemList(textures);
    }
    void UpdateAuxiliaryBuffer() override
    {
        QVector<XOpenglVerticesItem*> items;
        GetAuxiliaryBuffer(items);
        SetAuxiliaryItemList(items);
    }
    // Projects with the camera as it is now. Call it after `Show`, and again after any zoom, orbit
    // or resize, since a pixel computed earlier then belongs to another world point.
    QPoint Pixel(const QVector3D& world) const
    {
        return XGeometricTool::GetSpaceScreen(GetOpenglParam()->GetPVMMatrix(), GetOpenglParam()->viewSize, world);
    }
    // The buffers are refilled first, so that the forced paint works on the current items. Without
    // the paint, picking would still use the old screen positions.
    void Repaint()
    {
        UpdateBuffer();
        grabFramebuffer(); // paints: the items learn where they are on screen
    }
    // Puts an entity straight into the selection, with no picking and no check for duplicates.
    // Inside this class the name hides the state `Select`; the test class below still sees the
    // state.
    void Select(XBaseEntity* entity) { selectedEntityList.append(entity); }
    // Builds a separate set of items that is never handed to the view, so the caller has to delete
    // them.
    QVector<XOpenglVerticesItem*> Auxiliary()
    {
        QVector<XOpenglVerticesItem*> items;
        GetAuxiliaryBuffer(items);
        return items;
    }
    // Paints the GL view first, then captures the draw widget lying over it, so that the overlay
    // matches the latest mouse move.
    QImage Overlay()
    {
        grabFramebuffer();
        return drawWidget->grab().toImage();
    }
    // Each call adds a history group of its own holding this one entity, unlike a Move of several
    // entities, which makes a single group.
    void Record(XBaseEntity* entity) { AddOperation(entity); }
    void Polar(const QVector3D& base) { BeginCatchByPolarAxis(true, base); }

    using XOpenGLWidget::highlightEntity;
    using XOpenGLWidget::hoverPointMap;
    using XOpenGLWidget::isRangeSelecting;
    using XOpenGLWidget::isPolarPoint;
    using XOpenGLWidget::operationIndex;
    using XOpenGLWidget::operationList;
    using XOpenGLWidget::polarWorldMap;
    using XOpenGLWidget::ResetView;
    using XOpenGLWidget::selectedEntityList;
};

// Types into the line edit inside the view's input box and commits with Return. The view must
// already be waiting for input, so a `StateSwitch` comes first; a command with several prompts
// takes one call per prompt.
void Type(XOpenGLWidget& view, const QString& text)
{
    auto* edit = view.GetInputWidget()->findChild<QLineEdit*>();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

bool Near(const QVector3D& a, const QVector3D& b) { return (a - b).length() < 1e-3f; }

// A mouse move delivered at once (QTest's moves warp the X pointer and arrive later, if at all).
void MoveMouse(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    // A move has no button of its own, hence `Qt::NoButton`; the buttons held down during a drag
    // go in `buttons`. `sendEvent` returns after the widget has handled the event, so the event
    // can live on the stack.
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
} // namespace

// Each test runs on a fresh view. The usual pattern is to add entities, call `Show`, then send
// events at pixels computed from world points, and finally check entities, selection and history.
// `Q_OBJECT` in a source file is the reason for the .moc include at the end.
class TestXOpenglWidget : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<XTestView> view;
    // Owns what `Add` was given; the view holds only raw pointers to the same entities.
    std::vector<std::unique_ptr<XOpenglBaseEntity>> owned;

    // Takes ownership and lists the entity for the next buffer rebuild. The result has the base
    // type, so a test that needs the derived one, as `twoMovesAreTwoUndos` does, keeps its own
    // pointer.
    XOpenglBaseEntity* Add(XOpenglBaseEntity* entity)
    {
        owned.emplace_back(entity);
        view->entities.append(entity);
        return entity;
    }
    // Shows the view with its scene: the camera fits the entities in the buffer, widened by two
    // tiny markers so that the scene (-200 .. 801) has room around the entities of each test.
    void Show(const QSize& size = QSize(600, 600), bool markers = true)
    {
        // Without the markers the camera fits the test's own entities alone: the empty scene must
        // stay empty, and the overlay test needs the origin outside the view.
        if (markers) {
            Add(new XTestSquareEntity(QVector3D(-200, -200, 0), 1));
            Add(new XTestSquareEntity(QVector3D(800, 800, 0), 1));
        }
        view->resize(size);
        view->show();
        // The GL context of the widget comes into being only once it is shown, so this wait and
        // the context check precede the first paint. A failed check returns from `Show` alone; the
        // calling test runs on.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QVERIFY2(view->context() && view->context()->isValid(), "no OpenGL context");
        view->Repaint();
    }

private slots:
    void init() { view = std::make_unique<XTestView>(); }
    void cleanup()
    {
        // The view goes first, because its entity list, selection and history still point at the
        // entities that the next step deletes.
        view.reset();
        owned.clear();
    }

    // With nothing to fit, the camera takes a cube of 0..1500 on each axis. The window is twice as
    // wide as high, so a height of 1500 gives a width of 3000, and the eye stands over the middle
    // at 1500 / 2 = 750.
    void emptySceneResetsToTheDrawingSpace()
    {
        Show(QSize(1000, 500), false);
        const XOpenglParam& p = *view->GetOpenglParam();
        QCOMPARE(p.viewWorldSize, QSizeF(3000, 1500));
        QCOMPARE(p.eye, QVector3D(750, 750, 4500));
        QCOMPARE(p.sceneBounds, (QVector<float>{0, 0, 0, 1500, 1500, 1500}));
        // This view looks along y, so y can no longer serve as the up direction and -z takes its
        // place.
        view->ResetView(VerticalView);
        QCOMPARE(p.up, QVector3D(0, 0, -1));
        QVERIFY(p.eye.y() > 4000);
    }

    // A box drawn left to right takes only what it encloses; right to left it also takes what it
    // cuts. It is made by two clicks with a move between them, not by a drag.
    void windowAndCrossingSelection()
    {
        auto* inside = Add(new XTestSquareEntity(QVector3D(100, 100, 0), 100));
        auto* across = Add(new XTestSquareEntity(QVector3D(300, 100, 0), 300));
        Show();
        // A box around the first square and the left part of the second.
        const QPoint lo = view->Pixel(QVector3D(90, 90, 0));
        // The box spans x 90..400 and y 90..250. It encloses the first square (100..200) and cuts
        // the second (x 300..600, y 100..400). Both clicked corners, (90, 250) and (400, 90), lie
        // off the squares, so the first click opens a box and picks nothing.
        const QPoint hi = view->Pixel(QVector3D(400, 250, 0));
        // Screen y grows downward, so the upper world edge supplies the smaller pixel y and the
        // corners combine x and y from different points.
        const QPoint topLeft(lo.x(), hi.y());
        const QPoint bottomRight(hi.x(), lo.y());
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, topLeft);
        MoveMouse(view.get(), bottomRight);
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, bottomRight);
        QCOMPARE(view->selectedEntityList, (QVector<XBaseEntity*>{inside}));
        // Emptied so that the count of 2 below comes from the second box alone.
        view->selectedEntityList.clear();
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, bottomRight);
        MoveMouse(view.get(), topLeft);
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, topLeft);
        QCOMPARE(view->selectedEntityList.size(), 2);
        QVERIFY(view->selectedEntityList.contains(across));
    }

    // The point (200, 200) lies in both squares, 100..300 and 150..350. The second is 100 higher
    // and so nearer to the eye, which looks down z; it must win.
    void hoverPicksTheNearest()
    {
        Add(new XTestSquareEntity(QVector3D(100, 100, 0), 200));
        auto* upper = Add(new XTestSquareEntity(QVector3D(150, 150, 100), 200));
        Show();
        MoveMouse(view.get(), view->Pixel(QVector3D(200, 200, 0)));
        // Runs the hover query directly, so the test does not depend on waiting for a timer.
        view->OnHighlightTimeout();
        QCOMPARE(view->highlightEntity, upper);
        // Clicking selects the highlighted entity.
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, view->Pixel(QVector3D(200, 200, 0)));
        QCOMPARE(view->selectedEntityList, (QVector<XBaseEntity*>{upper}));
    }

    // A click that follows a move at once (before the hover query of the move ran) picks what lies
    // under the pointer now, not what was highlighted where it was before.
    void quickClickPicksUnderThePointer()
    {
        auto* left = Add(new XTestSquareEntity(QVector3D(0, 0, 0), 200));
        auto* right = Add(new XTestSquareEntity(QVector3D(400, 0, 0), 200));
        Show();
        MoveMouse(view.get(), view->Pixel(QVector3D(100, 100, 0)));
        // Makes the left square the highlighted one, so that there is an outdated highlight for
        // the click to ignore.
        view->OnHighlightTimeout();
        QCOMPARE(view->highlightEntity, left);
        const QPoint there = view->Pixel(QVector3D(500, 100, 0));
        // No hover query follows this move on purpose: at the click, the highlight is still the
        // left square while the pointer is over the right one.
        MoveMouse(view.get(), there);
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, there);
        QCOMPARE(view->selectedEntityList, (QVector<XBaseEntity*>{right}));
        QCOMPARE(view->highlightEntity, nullptr);
    }

    // The first typed point is the base, the second the target, and their difference (100, 50)
    // shifts every selected entity. So `b` goes from (300, 0) to (400, 50).
    void moveByTypedPointsIsOneGroup()
    {
        auto* a = Add(new XTestSquareEntity(QVector3D(0, 0, 0), 100));
        auto* b = Add(new XTestSquareEntity(QVector3D(300, 0, 0), 100));
        Show();
        // The selection has to be there before the switch, since Move is refused when nothing is
        // selected.
        view->Select(a);
        view->Select(b);
        view->StateSwitch(Move);
        QCOMPARE(view->GetInputWidget()->GetState(), XOpenglUserInputWidget::Input);
        Type(*view, QStringLiteral("0,0"));
        Type(*view, QStringLiteral("100,50"));
        QCOMPARE(view->GetState(), Select);
        QCOMPARE(a->GetBasePoint(), QVector3D(100, 50, 0));
        QCOMPARE(b->GetBasePoint(), QVector3D(400, 50, 0));
        // One group with an entry for each entity: a single undo must bring both squares back.
        QCOMPARE(view->operationList.size(), 1);
        QCOMPARE(view->operationList[0].size(), 2);
        view->GiveUp();
        QCOMPARE(a->GetBasePoint(), QVector3D(0, 0, 0));
        QCOMPARE(b->GetBasePoint(), QVector3D(300, 0, 0));
        // Space re-enters the last command.
        QTest::keyClick(view.get(), Qt::Key_Space);
        QCOMPARE(view->GetState(), Move);
    }

    // The click lands a few pixels off the corner, yet the square must arrive at exactly (400,
    // 300). The cursor's own world point would miss that by several units, so an exact compare
    // proves the snap.
    void snapReplacesTheCursorInMove()
    {
        auto* moved = Add(new XTestSquareEntity(QVector3D(0, 0, 0), 100));
        auto* target = Add(new XTestSquareEntity(QVector3D(400, 300, 0), 100));
        Show();
        view->Select(moved);
        view->StateSwitch(Move);
        Type(*view, QStringLiteral("0,0"));
        const QPoint nearCorner = view->Pixel(QVector3D(400, 300, 0)) + QPoint(3, -3);
        MoveMouse(view.get(), nearCorner);
        // The query has to run before the next move: it makes the target the highlighted entity,
        // whose corner the cursor then snaps to.
        view->OnHighlightTimeout();
        QCOMPARE(view->highlightEntity, target);
        MoveMouse(view.get(), nearCorner + QPoint(1, 0));
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, nearCorner + QPoint(1, 0));
        QCOMPARE(moved->GetBasePoint(), QVector3D(400, 300, 0));
    }

    void polarDirections()
    {
        Show();
        XOpenglParam* p = view->GetOpenglParam();
        p->polarAdditionalAngles = {30, 45};
        view->Polar(QVector3D(100, 100, 0));
        // The eight multiples of 45 plus the extra 30, in ascending order. An extra angle is one
        // direction and is not repeated round the circle, so there is no 60 or 120.
        QCOMPARE(view->polarWorldMap.keys(), (QList<float>{0, 30, 45, 90, 135, 180, 225, 270, 315}));
        // The value is a world point on the axis, here 100 units from the base along +y.
        QVERIFY(Near(view->polarWorldMap.value(90), QVector3D(100, 200, 0)));
        // Along the 90 degree direction the cursor is tracked onto the axis.
        MoveMouse(view.get(), view->Pixel(QVector3D(102, 300, 0)));
        // The cursor is 2 units beside the axis, about one pixel, and still counts as on it.
        QVERIFY(view->isPolarPoint);
        // A step of 100 builds no axes, while the extra 30 and 45 remain. No axis is left at 90
        // degrees, so a cursor exactly in that direction is not tracked.
        p->polarIncrementAngle = 100;
        view->Polar(QVector3D(100, 100, 0));
        MoveMouse(view.get(), view->Pixel(QVector3D(100, 300, 0)));
        QVERIFY(!view->isPolarPoint);
        // Steps outside the tracked range build no axes and return at once, a tiny one included.
        p->polarAdditionalAngles.clear();
        // With the extra angles gone, a refused step leaves only direction 0. Walking the circle
        // in steps of 1e-8 would take 36 billion rounds, so the range must be checked before the
        // loop.
        for (double step : {1e-8, 0.5, 100.0}) {
            p->polarIncrementAngle = step;
            view->Polar(QVector3D(100, 100, 0));
            QCOMPARE(view->polarWorldMap.keys(), (QList<float>{0}));
        }
        // A valid step after the refused ones gives its full set again: 360 / 90 = 4 directions.
        p->polarIncrementAngle = 90;
        view->Polar(QVector3D(100, 100, 0));
        QCOMPARE(view->polarWorldMap.keys(), (QList<float>{0, 90, 180, 270}));
    }

    // The measured fault: create, move, move, then two undos deleted the line.
    void twoMovesAreTwoUndos()
    {
        auto* line = new qav::entity::doorwindow::XStraightLineEntity(QString(), QVector3D(20, 0, 0), QVector3D(120, 0, 0));
        Add(line);
        Show();
        // Stands in for the creation: first the line's own history, then the view's. The third
        // undo below needs both to have a creation to take back.
        line->AddGiveUpAndRedo(1);
        view->Record(line);
        view->Select(line);
        // The line is selected once and stays selected over both moves. The offsets add up: x 20 +
        // 10 = 30, then 30 + 30 = 60, and y 0 + 5 = 5.
        for (const QString& target : {QStringLiteral("10,0"), QStringLiteral("30,5")}) {
            view->StateSwitch(Move);
            Type(*view, QStringLiteral("0,0"));
            Type(*view, target);
        }
        QCOMPARE(line->GetBasePoint(), QVector3D(60, 5, 0));
        view->GiveUp();
        QCOMPARE(line->GetBasePoint(), QVector3D(30, 0, 0));
        view->GiveUp();
        QCOMPARE(line->GetBasePoint(), QVector3D(20, 0, 0));
        // Two undos use up the two moves and no more; only the third may reach the creation and
        // put the line in state 4.
        QVERIFY(line->GetEntityState() != 4);
        view->GiveUp();
        QCOMPARE(line->GetEntityState(), 4);
        // The first redo restores the creation, the second the first move, hence x = 30 and not
        // 60.
        view->Redo();
        view->Redo();
        QCOMPARE(line->GetBasePoint(), QVector3D(30, 0, 0));
    }

    void grabThenLeaveRecordsNoStaleGroup_data()
    {
        QTest::addColumn<int>("leave"); // 0 second click, 1 Esc, 2 Delete
        QTest::newRow("second click") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("Delete") << 2;
    }
    // Grabs a handle and leaves without moving it. The square must stay where it is, and undo must
    // still lead back to the earlier move and never to a wrong position.
    void grabThenLeaveRecordsNoStaleGroup()
    {
        QFETCH(int, leave);
        auto* square = Add(new XTestSquareEntity(QVector3D(100, 100, 0), 100));
        Show();
        // An earlier, unrelated edit: moved from (100, 100) to (150, 100).
        view->Select(square);
        view->StateSwitch(Move);
        Type(*view, QStringLiteral("0,0"));
        Type(*view, QStringLiteral("50,0"));
        // The square has moved since the last paint. Its handle can be picked at the new corner
        // only after the items have learned their new screen positions.
        view->Repaint();
        const QPoint handle = view->Pixel(QVector3D(150, 100, 0));
        MoveMouse(view.get(), handle);
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, handle);
        QCOMPARE(view->GetState(), PointEdit);
        if (leave == 0)
            QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, handle);
        else
            QTest::keyClick(view.get(), leave == 1 ? Qt::Key_Escape : Qt::Key_Delete);
        QCOMPARE(view->GetState(), Select);
        QCOMPARE(square->GetBasePoint(), QVector3D(150, 100, 0));
        view->GiveUp();
        // Undo moves the index and keeps the list, so the size still tells how many groups were
        // recorded. With one group, this first undo already took back the move.
        if (view->operationList.size() > 1) // a group of its own (Esc, Delete): undo keeps the position
            QCOMPARE(square->GetBasePoint(), QVector3D(150, 100, 0));
        else
            QCOMPARE(square->GetBasePoint(), QVector3D(100, 100, 0));
        // Reaches the earlier move if leaving had a group of its own; otherwise nothing is left to
        // undo and the position stays as it is.
        view->GiveUp();
        QCOMPARE(square->GetBasePoint(), QVector3D(100, 100, 0));
    }

    // One click grabs the handle, the next one drops it. The detour over (150, 120) checks that
    // moves in between add no groups: one undo goes straight back to (100, 100).
    void handleDragIsOneGroup()
    {
        auto* square = Add(new XTestSquareEntity(QVector3D(100, 100, 0), 100));
        Show();
        view->Select(square);
        const QPoint handle = view->Pixel(QVector3D(100, 100, 0));
        MoveMouse(view.get(), handle);
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, handle);
        MoveMouse(view.get(), view->Pixel(QVector3D(150, 120, 0)));
        MoveMouse(view.get(), view->Pixel(QVector3D(200, 100, 0)));
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, view->Pixel(QVector3D(200, 100, 0)));
        // The handle follows the cursor's world point (a pixel is under two world units here).
        QVERIFY((square->GetBasePoint() - QVector3D(200, 100, 0)).length() < 3);
        QCOMPARE(view->operationList.size(), 1);
        view->GiveUp();
        QCOMPARE(square->GetBasePoint(), QVector3D(100, 100, 0));
    }

    void selectionBrackets_data()
    {
        QTest::addColumn<float>("height");
        QTest::addColumn<int>("segments");
        // A square has 4 edges with a bracket at both ends: 4 * 2 = 8.
        QTest::newRow("flat: one face") << 0.0f << 8;
        // A box has 12 edges, so 12 * 2 = 24.
        QTest::newRow("solid: two faces and the edges between") << 50.0f << 24;
    }
    void selectionBrackets()
    {
        QFETCH(float, height);
        auto* square = Add(new XTestSquareEntity(QVector3D(0, 0, 0), 100, height));
        Show();
        view->Select(square);
        const QVector<XOpenglVerticesItem*> items = view->Auxiliary();
        QCOMPARE(items.size(), 1);
        // Two vertices make a segment, so the flat case has 16 vertices and the solid one 48.
        QTEST(items[0]->GetVerticesCount() / 2, "segments");
        // Each bracket runs a tenth of its edge from a corner.
        QCOMPARE(items[0]->GetVerticesListByVector3D().mid(0, 2), (QVector<QVector3D>{{0, 0, 0}, {10, 0, 0}}));
        // These items were built for the test alone and belong to no buffer.
        qDeleteAll(items);
    }

    void overlayFramesAndOriginTrack()
    {
        Add(new XTestSquareEntity(QVector3D(1000, 1000, 0), 100));
        Add(new XTestSquareEntity(QVector3D(1800, 1800, 0), 100));
        Show(QSize(600, 600), false);
        // The origin lies below and left of the view: a red corner triangle points at it.
        QImage overlay = view->Overlay();
        // One pixel in from the lower left corner of the overlay, where the triangle must cover.
        QCOMPARE(QColor(overlay.pixel(1, overlay.height() - 2)), QColor(Qt::red));
        // A box dragged to the right is blue, to the left green.
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
        // The click before this fell between the two squares and so opened a box. The sample at
        // (350, 350) is the middle of the box 300..400.
        MoveMouse(view.get(), QPoint(400, 400));
        overlay = view->Overlay();
        QColor inside = overlay.pixelColor(350, 350);
        // The translucent fill over the overlay's own background: blue (or green) dominates.
        QVERIFY2(inside.blue() > inside.green() + 50 && inside.blue() > inside.red() + 50, qPrintable(inside.name()));
        // The same box is still open, as no second click came. Moving its free corner to the left
        // of the start flips the colour; (250, 350) is the new middle.
        MoveMouse(view.get(), QPoint(200, 400));
        overlay = view->Overlay();
        inside = overlay.pixelColor(250, 350);
        QVERIFY2(inside.green() > inside.blue() + 50 && inside.green() > inside.red() + 50, qPrintable(inside.name()));
    }

    void wheelZoomAndOrbitEscape()
    {
        Show();
        XOpenglParam& p = *view->GetOpenglParam();
        const QSizeF before = p.viewWorldSize;
        // A wheel event with no rotation must not count as a turn in either direction.
        QWheelEvent none(QPointF(300, 300), QPointF(300, 300), QPoint(), QPoint(), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.get(), &none);
        QCOMPARE(p.viewWorldSize, before);
        // An angle of 120 is one notch of a usual wheel. Forward zooms in, so the visible width
        // shrinks to nine tenths.
        QWheelEvent forward(QPointF(300, 300), QPointF(300, 300), QPoint(), QPoint(0, 120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.get(), &forward);
        QVERIFY(qAbs(p.viewWorldSize.width() - before.width() * 0.9) < 0.5);
        // Orbit, then Esc returns to the state before it without its set-up.
        view->StateSwitch(Move); // refused: nothing selected
        QCOMPARE(view->GetState(), Select);
        view->StateSwitch(DynamicObservation);
        // A copy, because `p` refers to the live parameters and follows the camera.
        const QVector3D eye = p.eye;
        // Orbiting is a real drag, so the move carries the held left button, unlike the moves of a
        // selection box.
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
        MoveMouse(view.get(), QPoint(320, 300), Qt::LeftButton);
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(320, 300));
        QVERIFY((p.eye - eye).length() > 1);
        QTest::keyClick(view.get(), Qt::Key_Escape);
        QCOMPARE(view->GetState(), Select);
    }

    // The square's base starts at (0, 100) and turns about the typed origin; the three commands
    // run one after another on the same selection.
    void rotations()
    {
        auto* square = Add(new XTestSquareEntity(QVector3D(0, 100, 0), 10));
        Show();
        view->Select(square);
        // Rotate about z: a typed base point, then a click instead of an angle rotates nothing.
        view->StateSwitch(Rotate);
        Type(*view, QStringLiteral("0,0"));
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
        QCOMPARE(view->GetState(), Select);
        QCOMPARE(square->GetBasePoint(), QVector3D(0, 100, 0));
        view->StateSwitch(Rotate);
        Type(*view, QStringLiteral("0,0"));
        Type(*view, QStringLiteral("90"));
        // A positive angle turns counter-clockwise: (0, 100) by 90 degrees gives (-100, 0).
        QVERIFY(Near(square->GetBasePoint(), QVector3D(-100, 0, 0)));
        // Rotate3D: an unknown axis name turns about x.
        view->StateSwitch(Rotate3D);
        // The prompts come in the order base point, axis, angle. Two commas do not complete a
        // point, so the Return sent by `Type` commits it.
        Type(*view, QStringLiteral("0,0,0"));
        Type(*view, QStringLiteral("w"));
        Type(*view, QStringLiteral("90"));
        QCOMPARE(view->GetState(), Select);
        QVERIFY2(Near(square->GetBasePoint(), QVector3D(-100, 0, 0)), "a point on the x axis stays");
        // The base lies on the x axis and cannot show the turn; only the angle can. The 90 about z
        // is left from the rotation before.
        QCOMPARE(square->GetAngleX(), 90.0);
        QCOMPARE(square->GetAngleZ(), 90.0);
        // Three commands but two groups: the rotation ended by a click changed nothing and left no
        // entry.
        QCOMPARE(view->operationList.size(), 2);
        view->GiveUp();
        view->GiveUp();
        QVERIFY(Near(square->GetBasePoint(), QVector3D(0, 100, 0)));
    }

    void historyRules()
    {
        Show();
        // Not passed to `Add`, because the test deletes it itself and a second owner would delete
        // it again.
        auto* a = new XTestSquareEntity(QVector3D(), 1);
        auto* b = Add(new XTestSquareEntity(QVector3D(), 1));
        // A null entity adds no group, not even an empty one.
        view->Record(nullptr);
        QCOMPARE(view->operationList.size(), 0);
        view->Record(a);
        view->Record(b);
        view->GiveUp();
        // Recording after an undo drops the undone group and puts the new one in its place, so the
        // list stays at 2 and not 3.
        view->Record(b);
        QCOMPARE(view->operationList.size(), 2);
        // Nothing lies ahead of the newest group, so redo leaves the index at 1.
        view->Redo();
        QCOMPARE(view->operationIndex, 1);
        // An entity deleted by its owner is skipped, never touched.
        delete a;
        // The index goes from 1 to 0 and then to -1, passing the group of the deleted entity. At
        // -1 a further undo has no effect.
        view->GiveUp();
        view->GiveUp();
        QCOMPARE(view->operationIndex, -1);
        view->GiveUp();
        QCOMPARE(view->operationIndex, -1);
    }
};

// Tests the input box on its own, without a view: how typed text becomes values, when it is
// refused, and what the box signals.
class TestXOpenglUserInputWidget : public QObject
{
    Q_OBJECT
private slots:
    void typedValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        // False where the typed text has to commit by itself, through its last comma.
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QVariantList>("values");
        // A coordinate that was not typed counts as 0.
        QTest::newRow("point") << int(XOpenglUserInputWidget::Point) << "100,200" << true << QVariantList{100.0, 200.0, 0.0};
        // The third comma completes the point without Return.
        QTest::newRow("point by commas") << int(XOpenglUserInputWidget::Point) << "1,2,3," << false << QVariantList{1.0, 2.0, 3.0};
        // Return on an empty box gives the origin.
        QTest::newRow("empty point") << int(XOpenglUserInputWidget::Point) << "" << true << QVariantList{0.0, 0.0, 0.0};
        QTest::newRow("word or point: word") << int(XOpenglUserInputWidget::WordOrPoint) << "x" << true << QVariantList{QStringLiteral("x")};
        // Without a comma the text stays a word, even when it is a number; the next row shows that
        // commas make it a point.
        QTest::newRow("word or point: 5") << int(XOpenglUserInputWidget::WordOrPoint) << "5" << true << QVariantList{QStringLiteral("5")};
        QTest::newRow("word or point: 1,2") << int(XOpenglUserInputWidget::WordOrPoint) << "1,2" << true << QVariantList{1.0, 2.0, 0.0};
        QTest::newRow("two numbers") << int(XOpenglUserInputWidget::TwoNumbers) << "3,4" << true << QVariantList{3.0, 4.0};
    }
    void typedValues()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        XOpenglUserInputWidget box(nullptr);
        box.SetState(XOpenglUserInputWidget::Input, QStringLiteral("请指定基点坐标"), XOpenglUserInputWidget::ParamType(type));
        // The spy must exist before the first key, since a comma may commit during typing.
        QSignalSpy complete(&box, &XOpenglUserInputWidget::Complete);
        auto* edit = box.findChild<QLineEdit*>();
        QTest::keyClicks(edit, typed);
        if (enter)
            QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(complete.count(), 1);
        QTEST(complete.at(0).at(0).toList(), "values");
        // The box hides itself once the values are complete.
        QCOMPARE(box.GetState(), XOpenglUserInputWidget::Hide);
    }

    // Refused text sends two messages and no values. The box stays open with the text in place, so
    // the user can correct it.
    void refusedValuesWarn()
    {
        XOpenglUserInputWidget box(nullptr);
        box.SetState(XOpenglUserInputWidget::Input, QStringLiteral("请输入参数"), XOpenglUserInputWidget::Number);
        QStringList messages;
        QList<int> types;
        // The info arrives by reference, so the handler copies the text and type it needs.
        connect(&box, &XOpenglUserInputWidget::SendInfo, this, [&](XInfo& info) {
            messages << info.GetInfo();
            types << info.GetType();
        });
        QSignalSpy complete(&box, &XOpenglUserInputWidget::Complete);
        auto* edit = box.findChild<QLineEdit*>();
        QTest::keyClicks(edit, QStringLiteral("abc"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(complete.count(), 0);
        QCOMPARE(messages, (QStringList{QStringLiteral("请输入参数,格式:[数值]"), QStringLiteral("内容:abc")}));
        QCOMPARE(types.first(), 3); // a warning
        QVERIFY(edit->styleSheet().contains(QStringLiteral("rgba(255,0,0,255)")));
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QCOMPARE(box.GetState(), XOpenglUserInputWidget::Input);

        // A lone comma commits an empty value, which is no number at the third.
        messages.clear();
        box.SetState(XOpenglUserInputWidget::Input, QStringLiteral("请指定基点坐标"), XOpenglUserInputWidget::Point);
        // The commas commit "", 1 and 2. An empty value within a point is refused, although an
        // entirely empty box with Return counts as the origin.
        QTest::keyClicks(edit, QStringLiteral(",1,2,"));
        QCOMPARE(complete.count(), 0);
        QCOMPARE(messages.first(), QStringLiteral("请指定基点坐标,格式:[数值,数值,数值]"));
    }

    void prefillAndEscape()
    {
        XOpenglUserInputWidget box(nullptr);
        box.SetState(XOpenglUserInputWidget::Input, QStringLiteral("长度"), XOpenglUserInputWidget::Number);
        auto* edit = box.findChild<QLineEdit*>();
        // The second argument is the index of the value. Number has just one value, so index 1
        // fills nothing.
        box.SetLineEditText(12.3456, 1);
        QCOMPARE(edit->text(), QString());
        box.SetLineEditText(12.3456, 0);
        // Rounded to two decimals, and fully selected so that the next key typed replaces the
        // suggestion.
        QCOMPARE(edit->text(), QStringLiteral("12.35"));
        QCOMPARE(edit->selectedText(), QStringLiteral("12.35"));
        QSignalSpy cancel(&box, &XOpenglUserInputWidget::SendCancel);
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(cancel.count(), 1);
    }
};

// Returns the failures of both classes added up, so 0 means that all passed. The addition runs
// both in any case, but C++ does not fix which comes first, so neither class may rely on the
// other.
int RunXOpenglWidgetTests(int argc, char** argv)
{
    TestXOpenglWidget widget;
    TestXOpenglUserInputWidget input;
    return QTest::qExec(&widget, argc, argv) + QTest::qExec(&input, argc, argv);
}

#include "tst_x_opengl_widget.moc"
