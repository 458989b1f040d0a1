// The template designer canvas under a real window: drops, selection, moves with and without
// snapping, corner resizes, keys, the wheel, property edits and write-back, and items whose
// entities go or are shown by a newer canvas.
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/ui/print/x_base_pel.h"
#include "api_cpp/ui/print/x_draggable_label.h"
#include "api_cpp/ui/print/x_graphics_view.h"
#include "api_cpp/ui/print/x_paper.h"
#include "api_cpp/ui/print/x_rect_item.h"
#include <QApplication>
#include <QDrag>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QTimer>
#include <QJsonDocument>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::ui::print;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

// Lets the tests take the entity vector out of a recorded signal argument with value<>().
Q_DECLARE_METATYPE(QVector<qav::core::XBaseEntity*>)

namespace {

// A template, its palette (line, rectangle, text) and a shown canvas at 10 pixels per millimetre.
struct XDesigner
{
    XDesigner()
    {
        // The order fixes the palette indices the tests pass to Drop: 0 is the line, 1 the
        // rectangle, 2 the text.
        for (int type : {0, 4, 1})
            palette.append(new XPrintWidgetEntity(QString(), QStringLiteral("field"), QStringLiteral("text"), type));
        // The canvas is handed pointers to the template and the palette entries, so both have to
        // outlive it.
        view = std::make_unique<XGraphicsView>(&printTemplate, palette, QList<XPrintTemplateEntity*>{});
        view->resize(900, 700);
        // One pixel is 0.1 mm, so points given to one decimal survive the trip through whole pixel
        // positions in At.
        view->setTransform(QTransform::fromScale(10, 10));
        view->show();
        // The window shows only about 90 by 70 mm of the scene around this point. Points such as
        // (20, 215) lie outside it, but still work because the events are sent straight to the
        // viewport.
        view->centerOn(QPointF(100, 80));
    }
    ~XDesigner()
    {
        // The canvas goes first, while the palette entities it was given still exist; the
        // template, declared first, is destroyed last.
        view.reset();
        qDeleteAll(palette);
    }

    // Rounds to a whole pixel, which at ten pixels per millimetre shifts a point by at most 0.05
    // mm.
    QPoint At(const QPointF& scenePoint) const { return view->mapFromScene(scenePoint); }

    void Send(QEvent::Type type, const QPointF& scenePoint, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
    {
        // Follows Qt's rules for mouse events: a release no longer lists its button as held, while
        // a move lists the held buttons but names none as its cause. Passing NoButton for a move
        // therefore makes a plain hover.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, At(scenePoint), type == QEvent::MouseMove ? Qt::NoButton : button, buttons, modifiers);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void Click(const QPointF& point, Qt::KeyboardModifiers modifiers = {})
    {
        Send(QEvent::MouseButtonPress, point, Qt::LeftButton, modifiers);
        Send(QEvent::MouseButtonRelease, point, Qt::LeftButton, modifiers);
    }
    // Presses at `from`, moves in `steps` events to `to`, releases there.
    void Drag(const QPointF& from, const QPointF& to, int steps)
    {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        // The steps divide the way evenly and the last move lands exactly on `to`, so the release
        // adds no further movement.
        for (int i = 1; i <= steps; ++i)
            Send(QEvent::MouseMove, from + (to - from) * i / steps, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton);
    }
    // Keys go to the view itself, mouse and drop events to its viewport, as Qt delivers them.
    void Key(Qt::Key key) { QTest::keyClick(view.get(), key); }

    // A drag that enters the canvas, moves over it and drops there, carrying `text`.
    void DropText(const QString& text, const QPointF& scenePoint)
    {
        // The events only point to this object, so it has to live until the drop has been handled.
        QMimeData mime;
        mime.setText(text);
        const QPoint at = At(scenePoint);
        // Enter, move and drop are sent in the order of a real drag, all at the same position.
        QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &drop);
    }
    XPrintWidgetEntity* Drop(int paletteIndex, const QPointF& scenePoint)
    {
        DropText(palette.at(paletteIndex)->GetId(), scenePoint);
        // Returns the last item of the template, so it is the new one only if the drop was
        // accepted; after an ignored drop it would be an earlier item.
        return printTemplate.GetItemList().isEmpty() ? nullptr : printTemplate.GetItemList().last();
    }
    // A rectangle item at the given geometry, made the only selected item.
    XPrintWidgetEntity* AddRect(const QRectF& rect)
    {
        XPrintWidgetEntity* entity = Drop(1, rect.topLeft());
        // A drop decides only the position, so the size is set here on the item itself.
        entity->GetPel()->SetRect(rect);
        // Clicks the middle of the left edge, for (100, 100, 40, 40) the point (100, 120). That is
        // on the outline but away from the corners, where a press starts a resize, and without
        // Ctrl it replaces the earlier selection.
        Click(QPointF(rect.left(), rect.center().y()));
        return entity;
    }

    XPrintTemplateEntity printTemplate{XBaseEntity::GetNewId(), QStringLiteral("designer")};
    QList<XPrintWidgetEntity*> palette;
    std::unique_ptr<XGraphicsView> view;
};

double JsonValue(const XPrintWidgetEntity* entity, const char* key)
{
    // Properties are stored as {"x":{"value":35}}. A missing key or unreadable text gives 0, so a
    // comparison proves something only when the expected value is not 0.
    return QJsonDocument::fromJson(entity->GetPropertyText().toUtf8()).object().value(key).toObject().value("value").toDouble();
}

} // namespace

class TestXGraphicsView : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can record an argument only if its type is registered, and this has to happen
    // before the first spy is made.
    void initTestCase() { qRegisterMetaType<QVector<qav::core::XBaseEntity*>>(); }
    void init() { XLanguage::LANGUAGE_TYPE = 0; }

    void dropsMakeNumberedItemsAtWholeMillimetres()
    {
        XDesigner designer;
        QVERIFY(QTest::qWaitForWindowExposed(designer.view.get()));
        QSignalSpy changed(designer.view.get(), &XGraphicsView::OnChanged);
        XPrintWidgetEntity* line = designer.Drop(0, QPointF(35.7, 12.2));
        QVERIFY(line);
        // A whole drag, with its enter and move events, announces one change.
        QCOMPARE(changed.count(), 1);
        // The drop position is cut down to whole millimetres: 35.7 becomes 35 and 12.2 becomes 12.
        QCOMPARE(JsonValue(line, "x"), 35.0);
        QCOMPARE(JsonValue(line, "y"), 12.0);
        // A dropped line is horizontal and 100 mm long: it starts at 35 and ends at 135.
        QCOMPARE(JsonValue(line, "endX"), 135.0);
        QCOMPARE(JsonValue(line, "endY"), 12.0);
        // The name is the number of items not deleted, the new one included.
        QCOMPARE(line->GetName(), QStringLiteral("1"));
        QCOMPARE(line->GetPrintTemplateId(), designer.printTemplate.GetId());
        // The drop makes a copy with an id of its own, so the palette entry can be dropped again.
        QVERIFY(line->GetId() != designer.palette.at(0)->GetId());
        QCOMPARE(line->GetEntityState(), 0);
        QVERIFY(line->GetPel());
        QCOMPARE(line->GetPel()->GetRect(), QRectF(QPointF(35, 12), QPointF(135, 12)));

        XPrintWidgetEntity* rect = designer.Drop(1, QPointF(50, 50));
        // Unlike the line, a dropped rectangle has no geometry in its JSON yet; the item holds it
        // until the canvas writes it back.
        QCOMPARE(rect->GetPropertyText(), QStringLiteral("{}"));
        XPrintWidgetEntity* text = designer.Drop(2, QPointF(60.9, 70.1));
        QCOMPARE(text->GetName(), QStringLiteral("3"));
        QCOMPARE(designer.view->GetPaper()->GetRect(), QRectF(0, 0, 210, 297));

        // An unknown palette id is ignored; a deleted item does not count for the next name.
        designer.DropText(QStringLiteral("no such id"), QPointF(5, 5));
        QCOMPARE(designer.printTemplate.GetItemList().size(), 3);
        designer.view->SelectedEntity(rect->GetId());
        designer.Key(Qt::Key_Delete);
        // The line and the text are left, so the next number is 2 + 1 = 3, although the deleted
        // rectangle is still in the template's list.
        QCOMPARE(designer.Drop(1, QPointF(5, 5))->GetName(), QStringLiteral("3"));
    }

    void clicksSelectAndAnnounce()
    {
        XDesigner designer;
        XPrintWidgetEntity* lower = designer.AddRect(QRectF(100, 100, 40, 40));
        XPrintWidgetEntity* upper = designer.AddRect(QRectF(100, 100, 40, 40));
        // Both rectangles have the same geometry, so the stacking order alone decides which of
        // them a click hits.
        upper->GetPel()->SetProperty(QStringLiteral("zOrder"), 2);
        XPrintWidgetEntity* other = designer.AddRect(QRectF(20, 200, 30, 30));
        // Made after the items, so the selections caused by AddRect are not recorded.
        QSignalSpy selected(designer.view.get(), &XGraphicsView::SendSelected);

        designer.Click(QPointF(160, 20)); // nothing there: the paper
        // A click on empty paper announces the template itself, so there is still an entity whose
        // properties can be shown.
        QCOMPARE(selected.last().at(0).value<QVector<XBaseEntity*>>(), (QVector<XBaseEntity*>{&designer.printTemplate}));
        designer.Click(QPointF(100, 120)); // two stacked items: the upper one only
        QCOMPARE(selected.last().at(0).value<QVector<XBaseEntity*>>(), (QVector<XBaseEntity*>{upper}));
        designer.Click(QPointF(20, 215), Qt::ControlModifier);
        // Ctrl adds to the selection, and the signal carries the whole selection in the order of
        // the clicks.
        QCOMPARE(selected.last().at(0).value<QVector<XBaseEntity*>>(), (QVector<XBaseEntity*>{upper, other}));
        QVERIFY(upper->GetPel()->GetSelected() && other->GetPel()->GetSelected() && !lower->GetPel()->GetSelected());

        // Escape empties the selection without announcing anything.
        const int announced = selected.count();
        designer.Key(Qt::Key_Escape);
        QCOMPARE(designer.view->GetSelectedList().size(), 0);
        QCOMPARE(selected.count(), announced);
    }

    void snappedMovesGoByWholeGridSteps_data()
    {
        QTest::addColumn<int>("drag");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("moved");
        // Every distance is dragged in one event and in twelve. In twelve, 47 mm comes in pieces
        // of about 3.9 mm; if each piece were rounded by itself, the item would not move at all.
        for (int steps : {1, 12}) {
            const QByteArray suffix = steps == 1 ? " in one event" : " in many events";
            QTest::newRow(QByteArray("9" + suffix).constData()) << 9 << steps << 0;
            // Moves are rounded to the nearest multiple of 20, with halves going up: 10 / 20 = 0.5
            // gives one step, and 47 / 20 = 2.35 gives two, that is 40.
            QTest::newRow(QByteArray("10" + suffix).constData()) << 10 << steps << 20;
            // Halves go up on the negative side too: -0.5 becomes 0, so -10 stays put, while -11
            // (-0.55) moves by a full step of -20.
            QTest::newRow(QByteArray("-10" + suffix).constData()) << -10 << steps << 0;
            QTest::newRow(QByteArray("-11" + suffix).constData()) << -11 << steps << -20;
            QTest::newRow(QByteArray("47" + suffix).constData()) << 47 << steps << 40;
        }
    }
    void snappedMovesGoByWholeGridSteps()
    {
        QFETCH(int, drag);
        QFETCH(int, steps);
        QFETCH(int, moved);
        XDesigner designer;
        designer.view->IsMoveOnLine(true);
        designer.view->SetGridline(20);
        // Starts at a multiple of 20, so the expected result lies on a grid line as well as being
        // whole steps away from the start.
        XPrintWidgetEntity* rect = designer.AddRect(QRectF(100, 100, 40, 40));
        designer.Drag(QPointF(100, 120), QPointF(100 + drag, 120 + drag), steps);
        QCOMPARE(rect->GetPel()->GetRect(), QRectF(100 + moved, 100 + moved, 40, 40));
    }

    void freeMovesFollowTheMouseAndAnnounceTheFirstItem()
    {
        XDesigner designer;
        designer.view->IsMoveOnLine(false);
        XPrintWidgetEntity* first = designer.AddRect(QRectF(100, 100, 40, 40));
        XPrintWidgetEntity* second = designer.AddRect(QRectF(20, 20, 10, 10));
        XPrintWidgetEntity* third = designer.AddRect(QRectF(20, 200, 10, 10));
        // AddRect leaves only the last rectangle selected, so the selection is built again here;
        // this click makes `first` the first item in it.
        designer.Click(QPointF(100, 120));
        designer.Click(QPointF(20, 25), Qt::ControlModifier);
        designer.Click(QPointF(20, 205), Qt::ControlModifier);
        QSignalSpy selected(designer.view.get(), &XGraphicsView::SendSelected);
        QSignalSpy changed(designer.view.get(), &XGraphicsView::OnChanged);
        // Pressing on an item that is already selected keeps the other two selected, so all three
        // move by (7, -3). The y steps of 3/7 mm do not fall on whole pixels, yet the end position
        // has to be exact.
        designer.Drag(QPointF(100, 120), QPointF(107, 117), 7);
        QCOMPARE(first->GetPel()->GetRect(), QRectF(107, 97, 40, 40));
        QCOMPARE(second->GetPel()->GetRect(), QRectF(27, 17, 10, 10));
        QCOMPARE(third->GetPel()->GetRect(), QRectF(27, 197, 10, 10));
        // Seven moves and a release count as one change.
        QCOMPARE(changed.count(), 1);
        // Although three items moved, the announcement names only the first.
        QCOMPARE(selected.last().at(0).value<QVector<XBaseEntity*>>(), (QVector<XBaseEntity*>{first}));

        // The paper itself never moves.
        designer.Click(QPointF(180, 280));
        designer.Drag(QPointF(180, 280), QPointF(170, 270), 2);
        QCOMPARE(designer.view->GetPaper()->GetRect(), QRectF(0, 0, 210, 297));
        QCOMPARE(designer.view->GetPaper()->pos(), QPointF(-20, -20)); // the page's corner at the origin

        // Written back, the entity's JSON holds the new place.
        designer.view->UpdateGraphicsItemPropertyToJsonData();
        QCOMPARE(JsonValue(first, "x"), 107.0);
        // The property text and the JSON object of the entity both have to show the new place.
        QCOMPARE(first->GetJsonObject().value("y").toObject().value("value").toDouble(), 97.0);
    }

    void cornersResize_data()
    {
        QTest::addColumn<QPointF>("corner");
        QTest::addColumn<QRectF>("result");
        // All rows drag by (5, 3). The corner opposite the dragged one stays fixed: here the size
        // grows to 45 by 43, while at the top left the origin moves to (105, 103) and the size
        // falls to 35 by 37.
        QTest::newRow("bottom-right") << QPointF(140, 140) << QRectF(100, 100, 45, 43);
        QTest::newRow("top-left") << QPointF(100, 100) << QRectF(105, 103, 35, 37);
        QTest::newRow("top-right") << QPointF(140, 100) << QRectF(100, 103, 45, 37);
        QTest::newRow("bottom-left") << QPointF(100, 140) << QRectF(105, 100, 35, 43);
    }
    void cornersResize()
    {
        QFETCH(QPointF, corner);
        QFETCH(QRectF, result);
        XDesigner designer;
        XPrintWidgetEntity* rect = designer.AddRect(QRectF(100, 100, 40, 40));
        // This move without a button has to come before the press, since the corner is picked
        // while hovering.
        designer.Send(QEvent::MouseMove, corner + QPointF(1, 1), Qt::NoButton); // hover finds the corner
        // The press lies 1 mm off the corner, and that offset must not enter the result: only the
        // way from +1 to +6 and from +1 to +4 counts, which is (5, 3).
        designer.Drag(corner + QPointF(1, 1), corner + QPointF(6, 4), 3);
        QCOMPARE(rect->GetPel()->GetRect(), result);
    }

    void deleteRemovesItemsButNeverThePaper()
    {
        XDesigner designer;
        XPrintWidgetEntity* rect = designer.AddRect(QRectF(100, 100, 40, 40));
        QSignalSpy selected(designer.view.get(), &XGraphicsView::SendSelected);
        designer.Key(Qt::Key_Delete);
        QCOMPARE(rect->GetEntityState(), 4); // never saved: dropped at the next save
        // The item leaves the canvas at once, while the entity stays in the template's list with
        // its new state, as the next check shows.
        QCOMPARE(rect->GetPel(), nullptr);
        QCOMPARE(designer.printTemplate.GetItemList().size(), 1);
        // With nothing left selected, the template is announced, just as after a click on the
        // paper.
        QCOMPARE(selected.last().at(0).value<QVector<XBaseEntity*>>(), (QVector<XBaseEntity*>{&designer.printTemplate}));
        // Taken after the deletion, as the number that the attempt to delete the paper must leave
        // unchanged.
        const int items = designer.view->GetScene()->items().size();

        designer.Click(QPointF(180, 280)); // the paper
        designer.Key(Qt::Key_Delete);
        QCOMPARE(designer.view->GetScene()->items().size(), items);
        QCOMPARE(selected.last().at(0).value<QVector<XBaseEntity*>>(), (QVector<XBaseEntity*>{&designer.printTemplate}));

        // Clearing removes everything but the paper.
        designer.AddRect(QRectF(10, 10, 10, 10));
        designer.Drop(2, QPointF(30, 30));
        designer.view->ClearItem();
        // Compares the whole scene, so leftover helper items would be noticed as well as leftover
        // template items.
        QCOMPARE(designer.view->GetScene()->items(), (QList<QGraphicsItem*>{designer.view->GetPaper()}));
    }

    void wheelStepsZoomByAFixedFactor_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("factor");
        QTest::newRow("one notch in") << 120 << 1.15;
        // Only the direction of the wheel counts: 480 in one event zooms by the same factor as
        // 120.
        QTest::newRow("four notches in") << 480 << 1.15;
        // Zooming out is the exact inverse, so one notch in and one out lead back to the starting
        // scale.
        QTest::newRow("out") << -120 << 1 / 1.15;
    }
    void wheelStepsZoomByAFixedFactor()
    {
        QFETCH(int, delta);
        QFETCH(double, factor);
        XDesigner designer;
        const QPoint at = designer.At(QPointF(50, 50));
        // The movement is passed as the angle delta; the pixel delta stays empty, as with an
        // ordinary mouse wheel.
        QWheelEvent wheel(at, designer.view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(designer.view->viewport(), &wheel);
        // The canvas starts at scale 10, so one step in gives 11.5 and one step out about 8.7,
        // equally in both directions.
        QCOMPARE(designer.view->transform().m11(), 10 * factor);
        QCOMPARE(designer.view->transform().m22(), 10 * factor);
    }

    void propertyEditsReachItemsAndThePaper()
    {
        XDesigner designer;
        XPrintWidgetEntity* rect = designer.AddRect(QRectF(100, 100, 40, 40));
        QSignalSpy selected(designer.view.get(), &XGraphicsView::SendSelected);
        XInfo info;
        // Names and values belong together by position: width goes with 55 and paper_type with 2.
        // One call covers an item and the template, which the canvas shows as its paper.
        QVERIFY(designer.view->PropertyChanged({rect->GetId(), designer.printTemplate.GetId()}, {"width", "paper_type"},
                                               {QVariant(55.0), QVariant(2)}, info));
        QCOMPARE(rect->GetPel()->GetRect(), QRectF(100, 100, 55, 40));
        QCOMPARE(designer.printTemplate.GetPaperHeight(), 420.0);
        // The type sets both sides of the sheet, 297 by 420 mm, and the paper on the canvas
        // follows the template at once.
        QCOMPARE(designer.view->GetPaper()->GetRect(), QRectF(0, 0, 297, 420));
        // The edited entities are announced again in the order of the ids passed in.
        QCOMPARE(selected.last().at(0).value<QVector<XBaseEntity*>>(),
                 (QVector<XBaseEntity*>{rect, &designer.printTemplate}));
        QVector<XEntityProperty> rows;
        rect->GetEntityProperty(rows);
        QCOMPARE(rows.size(), 9); // the caption row, zOrder, the three line rows and the four geometry rows
    }

    void paletteLabelDragsItsIdOnceMovedFarEnough()
    {
        XDraggableLabel label(QStringLiteral("palette-id"), QStringLiteral("Code"));
        label.resize(100, 20);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QString dragged;
        int drags = 0;
        const auto moveTo = [&label](const QPoint& point) {
            // A move with the left button held, sent directly to the label, so the real mouse
            // pointer plays no part.
            QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&label, &move);
        };
        // While a drag runs, note what it carries and cancel it as a user would, with Escape.
        QTimer watcher;
        // A running drag blocks the code that started it, so the test can look at it only from a
        // timer, which keeps firing in the drag's own event loop.
        QObject::connect(&watcher, &QTimer::timeout, &label, [&]() {
            if (auto* drag = label.findChild<QDrag*>()) {
                // The text is still empty only at the first tick that sees the drag, so a drag
                // lasting several ticks counts once.
                if (dragged.isEmpty())
                    ++drags;
                dragged = drag->mimeData()->text();
                QTest::keyClick(&label, Qt::Key_Escape);
            }
        });
        watcher.start(50);
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&label, &press);
        // Half the distance at which Qt regards a movement as a drag, so this must not start one.
        moveTo(QPoint(5 + QApplication::startDragDistance() / 2, 5));
        // At 50 ms per tick the watcher gets at least one look, so a drag started by mistake would
        // have been counted.
        QTest::qWait(120);
        QCOMPARE(drags, 0);
        moveTo(QPoint(5 + QApplication::startDragDistance() + 2, 5));
        // Needs no waiting: the call above returns only once the drag has been cancelled, and by
        // then the watcher has noted its text.
        QCOMPARE(dragged, QStringLiteral("palette-id"));
        QCOMPARE(drags, 1);
    }

    void itemsOutliveNoCanvas()
    {
        XPrintTemplateEntity printTemplate(XBaseEntity::GetNewId(), QStringLiteral("T"));
        auto* text = new XPrintWidgetEntity(QString(), QStringLiteral("Code"), QStringLiteral("A"), 1);
        // Gives only x and width, so the item also has to be made when other geometry keys are
        // absent.
        text->SetPropertyText(R"({"x":{"value":3},"width":{"value":30}})");
        printTemplate.AppendItem(text);
        auto* unknown = new XPrintWidgetEntity(QString(), QString(), QString(), 9);
        printTemplate.AppendItem(unknown);
        {
            // The inner block destroys the canvas while the template and its items live on, which
            // is what the checks after it are about.
            XGraphicsView view(&printTemplate, {}, {});
            QVERIFY(text->GetPel());
            // Items already in the template are put on the canvas by its constructor, at the place
            // stored in their JSON.
            QCOMPARE(text->GetPel()->GetRect().x(), 3.0);
            QCOMPARE(unknown->GetPel(), nullptr); // an unknown type gets no item
        }
        // The canvas has to clear this pointer when it goes, or the entity would keep pointing to
        // a destroyed item.
        QCOMPARE(text->GetPel(), nullptr);
        QVector<XEntityProperty> rows;
        text->GetEntityProperty(rows);
        // Without an item on a canvas the entity reports just its own row; the geometry and line
        // rows come from the item.
        QCOMPARE(rows.size(), 1);
    }

    void itemsFreedElsewhereLeaveTheCanvas()
    {
        // The template list's save of a removed template frees its items under an open designer.
        XPrintTemplateEntity printTemplate(XBaseEntity::GetNewId(), QStringLiteral("T"));
        auto* kept = new XPrintWidgetEntity(QString(), QStringLiteral("Code"), QStringLiteral("A"), 1);
        auto* freed = new XPrintWidgetEntity(QString(), QStringLiteral("Name"), QStringLiteral("B"), 4);
        printTemplate.AppendItem(kept);
        printTemplate.AppendItem(freed);
        // Held by pointer so that the canvas can be destroyed before the last check.
        auto view = std::make_unique<XGraphicsView>(&printTemplate, QList<XPrintWidgetEntity*>{},
                                                    QList<XPrintTemplateEntity*>{});
        view->resize(600, 400);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // The item is selected before its entity is freed, so that the selection list has to let
        // go of it as well as the scene.
        view->SelectedEntity(freed->GetId());
        QCOMPARE(view->GetSelectedList().size(), 1);
        const auto shown = [&view]() {
            QList<XBaseEntity*> entities;
            for (QGraphicsItem* item : view->GetScene()->items())
                if (auto* pel = dynamic_cast<XBasePel*>(item); pel && pel != view->GetPaper())
                    entities << pel->GetBaseEntity();
            return entities;
        };
        QCOMPARE(shown().size(), 2);
        // Taken out of the list first, so the template is not left with a pointer to a deleted
        // entity.
        printTemplate.GetItemList().removeOne(freed);
        delete freed;
        // Checked without running the event loop: the item has to leave the scene during the
        // delete itself.
        QCOMPARE(shown(), (QList<XBaseEntity*>{kept}));
        QVERIFY(view->GetSelectedList().isEmpty());
        // Drawing the canvas visits everything still in the scene, so an item left behind for the
        // freed entity would be used here.
        QVERIFY(!view->grab().isNull());
        view.reset();
        // The entity that stayed is unbound as usual, even though its neighbour disappeared
        // earlier.
        QCOMPARE(kept->GetPel(), nullptr);
    }

    void aCanvasOpenedAgainKeepsTheItems()
    {
        // A designer opened again in place of another (刷新, a write it had read) makes its canvas
        // before the old one goes: the items stay bound to the new one.
        XPrintTemplateEntity printTemplate(XBaseEntity::GetNewId(), QStringLiteral("T"));
        auto* text = new XPrintWidgetEntity(QString(), QStringLiteral("Code"), QStringLiteral("A"), 1);
        printTemplate.AppendItem(text);
        auto old = std::make_unique<XGraphicsView>(&printTemplate, QList<XPrintWidgetEntity*>{},
                                                   QList<XPrintTemplateEntity*>{});
        // The second canvas makes its own item for the same entity, which from now on points to
        // that one.
        XGraphicsView fresh(&printTemplate, {}, {});
        // The old canvas may clear only those bindings that still point to its own items; clearing
        // this one would leave the entity without its item on the new canvas.
        old.reset();
        QVERIFY(text->GetPel());
        QCOMPARE(text->GetPel()->GetGraphicsView(), &fresh);
        QVector<XEntityProperty> rows;
        text->GetEntityProperty(rows);
        // More than the single row an unbound entity reports, so the rows come from the item on
        // the new canvas.
        QVERIFY(rows.size() > 1); // the item's own rows, which the property dock shows
    }
};

int RunXGraphicsViewTests(int argc, char** argv)
{
    // Made anew for the call; the canvases are built inside the tests, so no scene or selection
    // carries over from one to the next.
    TestXGraphicsView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_graphics_view.moc"
