// The design view's polyline and separator tools, driven by synthetic mouse events and typed input
// on Xvfb; polylines turned into sheets (with undo, redo and the save of an undone conversion) or
// into the outline; and window types dropped onto the view as sub window types, read from a real
// store (SQLite and MariaDB). The unfinished polyline the view owns is watched through guarded
// pointers (freed exactly once; a double free shows under ASan).
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "x_test_database.h"
#include <QAbstractButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::ui::custom;
using namespace qav::entity::doorwindow;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::material::XMaterialTypeEntity;

namespace {

// The view's tool members, as the tools fill them.
class XTestView : public XOpenglEs20Widget
{
public:
    explicit XTestView(XWindowTypeEntity* windowType) : XOpenglEs20Widget(windowType, nullptr) { resize(600, 600); }
    using XOpenglEs20Widget::isCloseOnClick;
    using XOpenglEs20Widget::polylineBeingDrawn;
    using XOpenglEs20Widget::separatorBeingPlaced;
    using XOpenglEs20Widget::separatorPolyline;
    using XOpenGLWidget::polarBasePoint;
    using XOpenGLWidget::isPolarTracking;
    using XOpenGLWidget::selectedEntityList;
    using XOpenglFunctions::GetEntityItemList;
    int Step() const { return operationStep; }
    QPoint Pixel(const QVector3D& world) const
    {
        return XGeometricTool::GetSpaceScreen(GetOpenglParam()->GetPVMMatrix(), GetOpenglParam()->viewSize, world);
    }
    // Shown and painted once, so that the camera maps world points to pixels.
    bool Show()
    {
        show();
        if (!QTest::qWaitForWindowExposed(this))
            return false;
        grabFramebuffer();
        return context() && context()->isValid();
    }
    // Paints and tells whether the entity buffers hold an item the entity drew.
    bool Draws(const XOpenglBaseEntity* entity)
    {
        grabFramebuffer();
        const auto& items = GetEntityItemList();
        return std::any_of(items.begin(), items.end(), [entity](const XOpenglVerticesItem* item) {
            return item->GetCreateEntity() == entity;
        });
    }
};

void SendMouse(QWidget* view, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, view->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

// Mouse moves delivered at once (QTest's moves warp the X pointer and arrive later, if at all).
void MoveTo(QWidget* view, const QPoint& pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    SendMouse(view, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}
void Press(QWidget* view, const QPoint& pos)
{
    MoveTo(view, pos);
    SendMouse(view, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}
void Release(QWidget* view, const QPoint& pos) { SendMouse(view, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton); }
void Click(QWidget* view, const QPoint& pos)
{
    Press(view, pos);
    Release(view, pos);
}

QStringList Messages(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts.append(args.at(0).value<XInfo>().GetInfo());
    return texts;
}

QList<XInfoType> MessageTypes(const QSignalSpy& spy)
{
    QList<XInfoType> types;
    for (const QList<QVariant>& args : spy)
        types.append(args.at(0).value<XInfo>().GetType());
    return types;
}

QStringList LiveNames(const XWindowTypeEntity& wt)
{
    QStringList names;
    for (XBaseEntity* sub : wt.GetSubList(false, false))
        names.append(sub->GetName());
    return names;
}

bool Near(const QVector3D& a, const QVector3D& b, float tolerance = 1e-3f) { return (a - b).length() < tolerance; }

QString Text(const QVector3D& p) { return QStringLiteral("(%1,%2,%3)").arg(p.x()).arg(p.y()).arg(p.z()); }

QVector<QVector3D> Positions(const XPolylineEntity* polyline)
{
    QVector<QVector3D> out;
    for (const XPolylinePointEntity* point : polyline->GetPointVector())
        out.append(point->GetBasePoint());
    return out;
}

XPolylineEntity* Rectangle(XWindowTypeEntity& wt, const QString& name, const QVector3D& base, float w, float h, bool close = true)
{
    auto* polyline = new XPolylineEntity(wt.GetId(), close, name);
    for (const QVector2D& corner : {QVector2D(0, 0), QVector2D(w, 0), QVector2D(w, h), QVector2D(0, h)})
        polyline->AppendPoint(new XPolylinePointEntity(wt.GetId(), polyline->GetId(), QVector3D(corner, 0), polyline->GetNewSort()));
    polyline->SetBasePoint(base);
    wt.AppendSub(polyline);
    return polyline;
}

const QString POINT_STEP = QStringLiteral("请指定点坐标[结束(e)/闭合(c)]");
const QString CYCLE = QStringLiteral("子模型包含当前模型，会形成循环引用，不可以添加！");

} // namespace

Q_DECLARE_METATYPE(qav::core::XOpenGLState)

class TstPolylineTools : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Making an XInfo registers its reference type too, which the spies on SendCommandMsg need.
        XInfo registered;
        qRegisterMetaType<QVector<XBaseEntity*>>();
    }

    // Typed points are stored relative to the first one (the polyline's base point); the commit is
    // one undo group and ends the tool.
    void typedPointsAreRelativeToTheFirst()
    {
        XWindowTypeEntity wt;
        wt.AppendSub(new XStraightLineEntity(wt.GetId(), QVector3D(), QVector3D(1, 0, 0)));
        wt.GetSubList(false, false).first()->SetName(QStringLiteral("l3"));
        XTestView view(&wt);
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(CreatePolyline);
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("请输入第一点坐标")});
        view.UserInput({100.0, 50.0, 0.0});
        QCOMPARE(Messages(messages).last(), QStringLiteral("请指定点坐标"));
        QCOMPARE(view.GetInputWidget()->GetParamType(), XOpenglUserInputWidget::WordOrPoint);
        view.UserInput({600.0, 50.0, 0.0});
        QCOMPARE(Messages(messages).last(), POINT_STEP);
        view.UserInput({600.0, 450.0, 0.0});
        view.UserInput({QStringLiteral("e")});

        auto* po = qobject_cast<XPolylineEntity*>(wt.GetSubByName(QStringLiteral("po4")));
        QVERIFY(po);
        QCOMPARE(po->GetBasePoint(), QVector3D(100, 50, 0));
        QCOMPARE(Positions(po), (QVector<QVector3D>{{0, 0, 0}, {500, 0, 0}, {500, 400, 0}}));
        QVERIFY(!po->GetIsClose());
        QCOMPARE(view.GetState(), Select);
        QVERIFY(!view.polylineBeingDrawn);
        view.GiveUp();
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("l3")});
        view.Redo();
        QCOMPARE(LiveNames(wt), (QStringList{QStringLiteral("l3"), QStringLiteral("po4")}));
    }

    // The keywords "e" and "c" and typed distances, through the view's input box as a user types.
    void typedKeywords_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");   // among the messages of the run
        QTest::addColumn<int>("points");        // of the committed polyline; -1: none committed
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("toolEnded");
        QTest::newRow("c after three points closes") << QStringList{"0,0,0", "1000,0,0", "1000,800,0", "c"} << POINT_STEP
                                                     << 3 << true << true;
        QTest::newRow("c on two straight segments") << QStringList{"0,0,0", "1000,0,0", "c"}
                                                    << QStringLiteral("多段线小于3点不能闭合") << -1 << false << true;
        QTest::newRow("e with one point") << QStringList{"0,0,0", "e"} << QStringLiteral("多段线最少需要2个坐标点") << -1
                                          << false << true;
        QTest::newRow("e with two points ends open") << QStringList{"0,0,0", "1000,0,0", "e"} << POINT_STEP << 2 << false
                                                     << true;
        QTest::newRow("upper-case C is no keyword") << QStringList{"0,0,0", "1000,0,0", "C"} << QStringLiteral("未知参数")
                                                    << -1 << false << false;
        QTest::newRow("zero distance") << QStringList{"0,0,0", "1000,0,0", "0"} << QStringLiteral("未知参数") << -1 << false
                                       << false;
    }
    void typedKeywords()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(int, points);
        QFETCH(bool, closed);
        QFETCH(bool, toolEnded);
        XWindowTypeEntity wt;
        XTestView view(&wt);
        QVERIFY(view.Show());
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(CreatePolyline);
        auto* edit = view.GetInputWidget()->findChild<QLineEdit*>();
        QPointer<XPolylineEntity> unfinished;
        for (const QString& text : typed) {
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
            if (view.polylineBeingDrawn)
                unfinished = view.polylineBeingDrawn;
        }
        QVERIFY2(Messages(messages).contains(message), qPrintable(Messages(messages).join('|')));
        QCOMPARE(view.GetState(), toolEnded ? Select : CreatePolyline);
        auto* po = qobject_cast<XPolylineEntity*>(wt.GetSubByName(QStringLiteral("po0")));
        if (points < 0) {
            QVERIFY(LiveNames(wt).isEmpty());
            // An abandoned polyline is freed at once; one still being drawn stays with the tool.
            QCOMPARE(unfinished.isNull(), toolEnded);
            QCOMPARE(view.Step(), toolEnded ? 0 : 2);
        } else {
            QVERIFY(po);
            QCOMPARE(po->GetPointCount(), points);
            QCOMPARE(po->GetIsClose(), closed);
        }
    }

    // The mouse: a click starts the polyline on its release; a click-drag-release bends the new
    // segment into an arc of a third of its chord and tracking goes on from the arc's end; a click
    // on the first point closes without adding a point.
    void mouseArcAndCloseOnFirstPoint()
    {
        XWindowTypeEntity wt;
        XTestView view(&wt);
        QVERIFY(view.Show());
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(CreatePolyline);
        const QPoint a = view.Pixel(QVector3D(200, 200, 0));
        const QPoint b = view.Pixel(QVector3D(700, 200, 0));
        const QPoint c = view.Pixel(QVector3D(700, 550, 0));
        const QPoint d = view.Pixel(QVector3D(760, 650, 0));
        for (const QPoint& pixel : {a, b, c, d})
            QVERIFY(view.rect().contains(pixel));

        Press(&view, a);
        QVERIFY(!view.polylineBeingDrawn);
        Release(&view, a);
        QVERIFY(view.polylineBeingDrawn);
        XPolylineEntity* po = view.polylineBeingDrawn;
        QCOMPARE(po->GetName(), QStringLiteral("po0"));
        const QVector3D base = po->GetBasePoint();
        Click(&view, b);
        QCOMPARE(po->GetPointCount(), 2);

        Press(&view, c);
        QCOMPARE(po->GetPointCount(), 3);
        MoveTo(&view, d, Qt::LeftButton);
        const QVector3D cursor = view.GetOpenglParam()->cursorWorld;
        QVector<XPolylinePointEntity*> points = po->GetPointVector();
        QVERIFY2(Near(base + points.at(2)->GetBasePoint(), cursor), qPrintable(Text(points.at(2)->GetBasePoint())));
        const double chord = (points.at(2)->GetBasePoint() - points.at(1)->GetBasePoint()).length();
        QVERIFY(qAbs(points.at(1)->GetArchHeight() - chord / 3.0) < 1e-3);
        QCOMPARE(points.at(1)->GetType(), 1);
        QVERIFY(!points.at(0)->GetIsArc());
        QVERIFY(!view.isPolarTracking);
        Release(&view, d);
        QVERIFY(view.isPolarTracking);
        QVERIFY(Near(view.polarBasePoint, base + points.at(2)->GetBasePoint()));

        // Onto the first point: the prompt says a click closes; the click closes and commits.
        MoveTo(&view, view.Pixel(base));
        QVERIFY(view.isCloseOnClick);
        QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Prompt);
        view.grabFramebuffer(); // the close marker is painted without trouble
        MoveTo(&view, view.Pixel(QVector3D(1000, 1000, 0)));
        QVERIFY(!view.isCloseOnClick);
        QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Input);
        MoveTo(&view, view.Pixel(base));
        Press(&view, view.Pixel(base));
        QCOMPARE(view.GetState(), Select);
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("po0")});
        QCOMPARE(po->GetPointCount(), 3);
        QVERIFY(po->GetIsClose());
        QCOMPARE(Messages(messages).first(), QStringLiteral("请输入第一点坐标"));
    }

    // Two points whose segment is an arc close into a lens with "c".
    void lensClosesWithTwoPoints()
    {
        XWindowTypeEntity wt;
        XTestView view(&wt);
        QVERIFY(view.Show());
        view.StateSwitch(CreatePolyline);
        Click(&view, view.Pixel(QVector3D(300, 700, 0)));
        Press(&view, view.Pixel(QVector3D(600, 700, 0)));
        MoveTo(&view, view.Pixel(QVector3D(700, 700, 0)), Qt::LeftButton);
        Release(&view, view.Pixel(QVector3D(700, 700, 0)));
        view.UserInput({QStringLiteral("c")});
        auto* po = qobject_cast<XPolylineEntity*>(wt.GetSubByName(QStringLiteral("po0")));
        QVERIFY(po);
        QVERIFY(po->GetIsClose());
        QCOMPARE(po->GetPointCount(), 2);
        QVERIFY(qAbs(po->GetPointVector().first()->GetArchHeight() - 400.0 / 3.0) < 3.0);
    }

    // A typed distance goes from the tracking base along the tracked axis (negative: backwards).
    void typedDistanceAlongThePolarAxis()
    {
        XWindowTypeEntity wt;
        XTestView view(&wt);
        QVERIFY(view.Show());
        view.StateSwitch(CreatePolyline);
        Click(&view, view.Pixel(QVector3D(200, 600, 0)));
        XPolylineEntity* po = view.polylineBeingDrawn;
        QVERIFY(po);
        const QVector3D base = po->GetBasePoint();
        // The cursor right of the start, on its horizontal: tracking follows the 0 degree axis.
        MoveTo(&view, view.Pixel(base + QVector3D(200, 0, 0)));
        view.UserInput({QStringLiteral("500")});
        QCOMPARE(po->GetPointCount(), 2);
        QVERIFY2(Near(po->GetPointVector().at(1)->GetBasePoint(), QVector3D(500, 0, 0)),
                 qPrintable(Text(po->GetPointVector().at(1)->GetBasePoint())));
        // From the new point, again along its horizontal to the right, -200 goes back left.
        MoveTo(&view, view.Pixel(base + QVector3D(700, 0, 0)));
        view.UserInput({QStringLiteral("-200")});
        QVERIFY2(Near(po->GetPointVector().at(2)->GetBasePoint(), QVector3D(300, 0, 0)),
                 qPrintable(Text(po->GetPointVector().at(2)->GetBasePoint())));
    }

    // Cancel keeps the unfinished polyline until the tool starts again; then, or with the view, it
    // is freed once.
    void unfinishedPolylineOwnership()
    {
        XWindowTypeEntity wt;
        QPointer<XPolylineEntity> kept;
        {
            XTestView view(&wt);
            QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
            view.StateSwitch(CreatePolyline);
            view.UserInput({0.0, 0.0, 0.0});
            view.UserInput({100.0, 0.0, 0.0});
            kept = view.polylineBeingDrawn;
            QVERIFY(kept);
            view.UserInputCancel();
            QCOMPARE(Messages(messages).last(), QStringLiteral("取消"));
            QCOMPARE(view.GetState(), Select);
            QVERIFY(kept);
            view.StateSwitch(CreateLine);
            QVERIFY(kept);
            QVERIFY(LiveNames(wt).isEmpty());
            view.StateSwitch(CreatePolyline);
            QVERIFY(kept.isNull());
            QVERIFY(!view.polylineBeingDrawn);

            view.UserInput({0.0, 0.0, 0.0});
            kept = view.polylineBeingDrawn;
            view.UserInputCancel();
            QVERIFY(kept);
        }
        QVERIFY(kept.isNull());
        QVERIFY(LiveNames(wt).isEmpty());
    }

    // The separator follows the cursor into the polyline under it, through the cursor, and takes the
    // region's fill when there is one; the click commits it as one undo group and ends the tool.
    void separatorPlacement_data()
    {
        QTest::addColumn<XOpenGLState>("tool");
        QTest::addColumn<QString>("regionType");
        QTest::newRow("horizontal, region filled") << CreateHPostByPolyline << QStringLiteral("GL");
        QTest::newRow("vertical, no region fill") << CreateVPostByPolyline << QString();
    }
    void separatorPlacement()
    {
        QFETCH(XOpenGLState, tool);
        QFETCH(QString, regionType);
        XWindowTypeEntity wt;
        XPolylineEntity* po = Rectangle(wt, QStringLiteral("po0"), QVector3D(300, 200, 0), 600, 400);
        po->SetRegionType(regionType);
        po->SetRegionShowType(1);
        po->SetRegionPixelScale(2.5);
        po->SetRegionPixelX(7);
        po->SetRegionPixelY(9);
        XTestView view(&wt);
        QVERIFY(view.Show());
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        QSignalSpy refresh(&view, &XOpenglEs20Widget::SendFormulaAndParamRefresh);
        view.StateSwitch(tool);
        QCOMPARE(view.GetState(), tool);
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("请在矩形中指定点或输入到基点的距离")});

        MoveTo(&view, view.Pixel(QVector3D(500, 450, 0)));
        XPolylineSepEntity* sep = view.separatorBeingPlaced;
        QVERIFY(sep);
        QCOMPARE(sep->GetPolyline(), po);
        QCOMPARE(view.separatorPolyline, po);
        QCOMPARE(sep->GetName(), QStringLiteral("po0.sep_i0"));
        const QVector3D local = view.GetOpenglParam()->cursorWorld - po->GetBasePoint();
        QVERIFY(Near(sep->GetBasePoint(), local));
        if (tool == CreateHPostByPolyline)
            QCOMPARE(sep->GetVector(), QVector2D(local.x() + 100, local.y()));
        else
            QCOMPARE(sep->GetVector(), QVector2D(local.x(), local.y() + 100));
        view.grabFramebuffer(); // the separator preview is drawn without trouble

        Press(&view, view.Pixel(QVector3D(500, 450, 0)));
        QVERIFY(!view.separatorBeingPlaced);
        QCOMPARE(view.GetState(), Select);
        QCOMPARE(po->GetSepCount(false, false), 1);
        QCOMPARE(po->GetSepList().first(), sep);
        QVERIFY(!po->GetRegionIsShow());
        QCOMPARE(refresh.count(), 1);
        // The window type has no script: the refresh failure is reported, the separator stays.
        QVERIFY(Messages(messages).contains(QStringLiteral("参数为空")));
        if (regionType.isEmpty()) {
            QCOMPARE(sep->GetLeftRegionType(), QStringLiteral("NC"));
            QCOMPARE(sep->GetRightShowType(), 0);
            QCOMPARE(sep->GetLeftPixelScale(), 1.0);
            QCOMPARE(sep->GetRightX(), 0.0);
        } else {
            QCOMPARE(sep->GetLeftRegionType() + sep->GetRightRegionType(), QStringLiteral("GLGL"));
            QCOMPARE(sep->GetLeftShowType() + sep->GetRightShowType(), 2);
            QCOMPARE(sep->GetRightPixelScale(), 2.5);
            QCOMPARE(sep->GetLeftX() + sep->GetRightY(), 16.0);
        }
        // The tool has ended: a second click places nothing. Space repeats the command for the next.
        Click(&view, view.Pixel(QVector3D(700, 450, 0)));
        QCOMPARE(po->GetSepCount(false, false), 1);
        QVERIFY(!view.separatorBeingPlaced);
        QTest::keyClick(&view, Qt::Key_Space);
        QCOMPARE(view.GetState(), tool);
        MoveTo(&view, view.Pixel(QVector3D(700, 450, 0)));
        MoveTo(&view, view.Pixel(QVector3D(700, 460, 0)));
        QVERIFY(view.separatorBeingPlaced);
        QCOMPARE(view.separatorBeingPlaced->GetName(), QStringLiteral("po0.sep_i1"));
        // Switching away takes the one being placed out again; undo then takes back the first.
        view.StateSwitch(Select);
        QCOMPARE(po->GetSepCount(false, false), 1);
        view.GiveUp();
        QCOMPARE(po->GetSepCount(false, false), 0);
    }


    // A distance typed into the separator tool's box places the separator that far from the
    // region's base point (x for a vertical one, y for a horizontal one), in one undo step; a
    // distance outside the region or a word is refused with a message and the box opens again.
    void separatorAtTypedDistance_data()
    {
        QTest::addColumn<XOpenGLState>("tool");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QString>("message");
        QTest::newRow("vertical") << CreateVPostByPolyline << true << QStringLiteral("250") << true << QString();
        QTest::newRow("horizontal") << CreateHPostByPolyline << true << QStringLiteral("150") << true << QString();
        QTest::newRow("typed before moving") << CreateVPostByPolyline << false << QStringLiteral("250") << true << QString();
        QTest::newRow("beyond the region") << CreateVPostByPolyline << true << QStringLiteral("750") << false
                                           << QStringLiteral("长度超出有效范围");
        QTest::newRow("on its edge") << CreateVPostByPolyline << true << QStringLiteral("0") << false
                                     << QStringLiteral("长度超出有效范围");
    }
    void separatorAtTypedDistance()
    {
        QFETCH(XOpenGLState, tool);
        QFETCH(bool, moved);
        QFETCH(QString, typed);
        QFETCH(bool, placed);
        QFETCH(QString, message);
        XWindowTypeEntity wt;
        XPolylineEntity* po = Rectangle(wt, QStringLiteral("po0"), QVector3D(300, 200, 0), 600, 400);
        XTestView view(&wt);
        QVERIFY(view.Show());
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        const QPoint inside = view.Pixel(QVector3D(500, 450, 0));
        if (moved) {
            view.StateSwitch(tool);
            MoveTo(&view, inside);
        } else {
            MoveTo(&view, inside);
            view.StateSwitch(tool);
        }
        auto* box = view.GetInputWidget()->findChild<QLineEdit*>();
        QVERIFY(box);
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        if (!placed) {
            QVERIFY2(Messages(messages).contains(message), qPrintable(Messages(messages).join('|')));
            QCOMPARE(view.GetState(), tool);
            QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Input);
            // Still following the cursor, not placed: Esc takes it out again.
            QVERIFY(view.separatorBeingPlaced);
            QTest::keyClick(&view, Qt::Key_Escape);
            QCOMPARE(po->GetSepCount(false, false), 0);
            return;
        }
        QCOMPARE(view.GetState(), Select);
        QCOMPARE(po->GetSepCount(false, false), 1);
        XPolylineSepEntity* sep = po->GetSepList().first();
        const double distance = typed.toDouble();
        if (tool == CreateVPostByPolyline) {
            QCOMPARE(sep->GetX(), distance);
            QCOMPARE(sep->GetVector().x(), float(distance));
        } else {
            QCOMPARE(sep->GetY(), distance);
            QCOMPARE(sep->GetVector().y(), float(distance));
        }
        view.GiveUp();
        QCOMPARE(po->GetSepCount(false, false), 0);
    }

    // Ctrl+Z in the view is the ribbon's undo: one step, the same as GiveUp; Ctrl+Y redoes it.
    void undoKeys()
    {
        XWindowTypeEntity wt;
        XPolylineEntity* po = Rectangle(wt, QStringLiteral("po0"), QVector3D(300, 200, 0), 600, 400);
        XTestView view(&wt);
        QVERIFY(view.Show());
        for (int i = 0; i < 2; ++i) {
            view.StateSwitch(CreateVPostByPolyline);
            MoveTo(&view, view.Pixel(QVector3D(400 + 200 * i, 450, 0)));
            Press(&view, view.Pixel(QVector3D(400 + 200 * i, 450, 0)));
        }
        QCOMPARE(po->GetSepCount(false, false), 2);
        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(po->GetSepCount(false, false), 1);
        QTest::keyClick(&view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(po->GetSepCount(false, false), 2);
        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(po->GetSepCount(false, false), 0);
    }

    // Esc ends the separator tool before anything is placed and while a separator follows the
    // cursor, also when the typed-input box has the focus; nothing stays in the polyline.
    void separatorToolEndsWithEsc_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::addColumn<bool>("inInputBox");
        QTest::newRow("at once") << false << false;
        QTest::newRow("placing") << true << false;
        QTest::newRow("placing, input box") << true << true;
    }
    void separatorToolEndsWithEsc()
    {
        QFETCH(bool, moved);
        QFETCH(bool, inInputBox);
        XWindowTypeEntity wt;
        XPolylineEntity* po = Rectangle(wt, QStringLiteral("po0"), QVector3D(300, 200, 0), 600, 400);
        XTestView view(&wt);
        QVERIFY(view.Show());
        view.StateSwitch(CreateHPostByPolyline);
        if (moved)
            MoveTo(&view, view.Pixel(QVector3D(500, 450, 0)));
        QCOMPARE(view.separatorBeingPlaced != nullptr, moved);
        QWidget* target = &view;
        if (inInputBox) {
            auto* box = view.GetInputWidget()->findChild<QLineEdit*>();
            QVERIFY(box);
            target = box;
        }
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(view.GetState(), Select);
        QVERIFY(!view.separatorBeingPlaced);
        QCOMPARE(po->GetSepCount(false, true), 0);
        Click(&view, view.Pixel(QVector3D(500, 450, 0)));
        QCOMPARE(po->GetSepCount(false, true), 0);
    }

    // Moving from one polyline into another moves the separator; Esc takes it out and frees it.
    void separatorMovesBetweenPolylinesAndCancel()
    {
        XWindowTypeEntity wt;
        XPolylineEntity* left = Rectangle(wt, QStringLiteral("po0"), QVector3D(100, 300, 0), 500, 400);
        XPolylineEntity* right = Rectangle(wt, QStringLiteral("po1"), QVector3D(800, 300, 0), 500, 400);
        XTestView view(&wt);
        QVERIFY(view.Show());
        view.StateSwitch(CreateVPostByPolyline);
        MoveTo(&view, view.Pixel(QVector3D(300, 500, 0)));
        QPointer<XPolylineSepEntity> sep = view.separatorBeingPlaced;
        QVERIFY(sep);
        QVERIFY(left->GetSepList().contains(sep.data()));
        // Between the two: nothing under the cursor, the separator stays where it was.
        MoveTo(&view, view.Pixel(QVector3D(700, 500, 0)));
        QVERIFY(left->GetSepList().contains(sep.data()));
        MoveTo(&view, view.Pixel(QVector3D(1000, 500, 0)));
        QVERIFY(!left->GetSepList().contains(sep.data()));
        QVERIFY(right->GetSepList().contains(sep.data()));
        QCOMPARE(sep->GetPolyline(), right);
        QCOMPARE(sep->GetName(), QStringLiteral("po1.sep_i0"));
        QVERIFY(qAbs(sep->GetX() - (view.GetOpenglParam()->cursorWorld.x() - 800)) < 1e-3);

        QTest::keyClick(&view, Qt::Key_Escape);
        QCOMPARE(view.GetState(), Select);
        QVERIFY(sep.isNull());
        QVERIFY(right->GetSepList().isEmpty());
        QVERIFY(left->GetSepList().isEmpty());
        QVERIFY(!view.separatorBeingPlaced);
    }

    // Closed polylines become sheets of the slab material type (the polyline is the sheet's
    // outline), open ones are named in a warning; the sheets are selected and undone together.
    void polylinesToSheets()
    {
        XWindowTypeEntity wt;
        XPolylineEntity* po0 = Rectangle(wt, QStringLiteral("po0"), QVector3D(10, 20, 0), 100, 100);
        XPolylineEntity* po1 = Rectangle(wt, QStringLiteral("po1"), QVector3D(300, 0, 0), 100, 100);
        Rectangle(wt, QStringLiteral("po2"), QVector3D(600, 0, 0), 100, 100, false);
        auto* line = new XStraightLineEntity(wt.GetId(), QVector3D(), QVector3D(1, 0, 0));
        line->SetName(QStringLiteral("l3"));
        wt.AppendSub(line);
        XTestView view(&wt);
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);

        // Without a slab material type nothing happens.
        view.selectedEntityList = wt.GetSubList(false, false);
        view.StateSwitch(PolylineToSlab);
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("未查询物品类型信息")});
        QCOMPARE(LiveNames(wt).size(), 4);
        QCOMPARE(view.GetState(), Select);

        auto* type = new XMaterialTypeEntity;
        view.SetSlabMaterialType(type);
        messages.clear();
        view.StateSwitch(PolylineToSlab);
        QCOMPARE(view.GetState(), Select);
        QCOMPARE(LiveNames(wt), (QStringList{"po2", "l3", "sm4", "sm5"}));
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("po2:请选择闭合的多段线")});
        QCOMPARE(MessageTypes(messages), QList<XInfoType>{3});
        auto* sm4 = qobject_cast<XSlabMaterialEntity*>(wt.GetSubByName(QStringLiteral("sm4")));
        auto* sm5 = qobject_cast<XSlabMaterialEntity*>(wt.GetSubByName(QStringLiteral("sm5")));
        QVERIFY(sm4 && sm5);
        QCOMPARE(sm4->GetPolylineEntity(), po0);
        QCOMPARE(sm5->GetPolylineEntity(), po1);
        QCOMPARE(po0->GetSlabMaterialId(), sm4->GetId());
        QCOMPARE(sm4->GetMaterialTypeId(), type->GetId());
        QCOMPARE(sm4->GetShowThickness(), 20.0);
        QCOMPARE(sm4->GetBasePoint(), QVector3D(10, 20, 0));
        QCOMPARE(view.GetSelectedEntityList(), (QVector<XBaseEntity*>{sm4, sm5}));
        // A sheet's outline is the sheet's: selected again it is not handed to a second sheet
        // (which would free it twice).
        view.selectedEntityList = {po0};
        view.StateSwitch(PolylineToSlab);
        QCOMPARE(LiveNames(wt), (QStringList{"po2", "l3", "sm4", "sm5"}));
        QCOMPARE(sm4->GetPolylineEntity(), po0);
        // Undo takes the sheets away and gives the polylines back (appended to the sub list).
        view.GiveUp();
        QCOMPARE(LiveNames(wt), (QStringList{"po2", "l3", "po0", "po1"}));

        // Nothing that is a polyline selected: one message.
        messages.clear();
        view.selectedEntityList = {line};
        view.StateSwitch(PolylineToSlab);
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("请选择:多段线")});
        view.selectedEntityList.clear();
        view.StateSwitch(PolylineToSlab);
        QCOMPARE(Messages(messages).size(), 2);
        QCOMPARE(LiveNames(wt), (QStringList{"po2", "l3", "po0", "po1"}));
    }

    // Undoing the conversion gives each polyline back to the window type as it was (alive, its
    // points kept, unlinked, drawn, no longer a sheet's outline) and takes the sheets away; redo
    // hands the same polylines to the same sheets. Two round trips: each frees the stand-in
    // outline the undone sheet held, and nothing twice (ASan).
    void sheetConversionUndoRedo()
    {
        // The sheets are drawn in the colour of their type, which the window type's enterprise holds.
        XEnterpriseEntity enterprise;
        auto* glass = new XMaterialTypeEntity(enterprise.GetId(), QStringLiteral("glass"), QStringLiteral("G"), QString(),
                                              qav::entity::material::XMaterialType(1), QColor(40, 90, 160));
        enterprise.AppendMaterialType(glass);
        XWindowTypeEntity wt;
        wt.SetSeriesEnterprise(&enterprise);
        XPolylineEntity* po0 = Rectangle(wt, QStringLiteral("po0"), QVector3D(10, 20, 0), 100, 100);
        XPolylineEntity* po1 = Rectangle(wt, QStringLiteral("po1"), QVector3D(300, 0, 0), 80, 60);
        po1->SetEntityState(2); // a row of it is stored
        const QVector<QVector3D> points0 = Positions(po0);
        const QVector<QVector3D> points1 = Positions(po1);
        XTestView view(&wt);
        QVERIFY(view.Show());
        QVERIFY(view.Draws(po0));
        view.SetSlabMaterialType(glass->Clone());
        view.selectedEntityList = {po0, po1};
        view.StateSwitch(PolylineToSlab);
        auto* sm2 = qobject_cast<XSlabMaterialEntity*>(wt.GetSubByName(QStringLiteral("sm2")));
        auto* sm3 = qobject_cast<XSlabMaterialEntity*>(wt.GetSubByName(QStringLiteral("sm3")));
        QVERIFY(sm2 && sm3);
        QCOMPARE(LiveNames(wt), (QStringList{"sm2", "sm3"}));
        QVERIFY(view.Draws(sm2));
        QVERIFY(!view.Draws(po0));

        for (int round = 0; round < 2; ++round) {
            view.StateSwitch(XOpenGLState::GiveUp);
            QCOMPARE(LiveNames(wt), (QStringList{"po0", "po1"}));
            QCOMPARE(Positions(po0), points0);
            QCOMPARE(Positions(po1), points1);
            QCOMPARE(po0->GetPointCount(), 4);
            QCOMPARE(po1->GetPointCount(), 4);
            QCOMPARE(po0->GetBasePoint(), QVector3D(10, 20, 0));
            QCOMPARE(po0->GetSlabMaterialId(), NULL_STRING);
            QCOMPARE(po1->GetSlabMaterialId(), NULL_STRING);
            // Saving inserts the new polyline once and updates the stored one's row.
            QCOMPARE(po0->GetEntityState(), 0);
            QVERIFY2(po1->GetEntityState() == 1 || po1->GetEntityState() == 2, qPrintable(QString::number(po1->GetEntityState())));
            QVERIFY(sm2->GetIsDelEntityState() && sm3->GetIsDelEntityState());
            QVERIFY(sm2->GetPolylineEntity() != po0);
            QVERIFY(sm3->GetPolylineEntity() != po1);
            QVERIFY(view.GetSelectedEntityList().isEmpty());
            QVERIFY(view.Draws(po0));
            QVERIFY(view.Draws(po1));
            QVERIFY(!view.Draws(sm2));
            QCOMPARE(view.GetDeleteHistoryOwnedCount(), 0);

            view.StateSwitch(XOpenGLState::Redo);
            QCOMPARE(LiveNames(wt), (QStringList{"sm2", "sm3"}));
            QCOMPARE(wt.GetSubByName(QStringLiteral("sm2")), sm2);
            QCOMPARE(sm2->GetPolylineEntity(), po0);
            QCOMPARE(sm3->GetPolylineEntity(), po1);
            QCOMPARE(po0->GetSlabMaterialId(), sm2->GetId());
            QCOMPARE(po1->GetSlabMaterialId(), sm3->GetId());
            QVERIFY(!wt.GetSubList(false, true).contains(po0));
            QVERIFY(!po0->GetIsDelEntityState());
            QCOMPARE(Positions(po1), points1);
            QVERIFY(view.Draws(sm3));
            QVERIFY(!view.Draws(po1));
        }
    }

    // The history of a conversion ends without leaving anything twice owned or dangling (ASan):
    // undone and then replaced by a new edit (no redo; the polylines stay the window type's), or
    // standing when the window type is reset (undo and redo then do nothing).
    void sheetConversionHistoryEnds()
    {
        {
            XWindowTypeEntity wt;
            XPolylineEntity* po0 = Rectangle(wt, QStringLiteral("po0"), QVector3D(), 100, 100);
            XPolylineEntity* po1 = Rectangle(wt, QStringLiteral("po1"), QVector3D(200, 0, 0), 100, 100);
            XTestView view(&wt);
            view.SetSlabMaterialType(new XMaterialTypeEntity);
            view.selectedEntityList = {po0, po1};
            view.StateSwitch(PolylineToSlab);
            auto* sm2 = qobject_cast<XSlabMaterialEntity*>(wt.GetSubByName(QStringLiteral("sm2")));
            QVERIFY(sm2);
            view.GiveUp();
            XInfo info;
            QVERIFY(view.PropertyChanged({po0->GetId()}, {QStringLiteral("name")}, {QStringLiteral("pa")}, info));
            view.Redo(); // nothing: the new edit ended the redo branch
            QCOMPARE(LiveNames(wt), (QStringList{"pa", "po1"}));
            QVERIFY(sm2->GetIsDelEntityState());
            QVERIFY(sm2->GetPolylineEntity() != po0);
            view.GiveUp(); // the rename
            view.GiveUp(); // nothing left
            QCOMPARE(LiveNames(wt), (QStringList{"po0", "po1"}));
        } // the view, then the window type with its sheets and polylines, each freed once

        XWindowTypeEntity wt;
        XPolylineEntity* po0 = Rectangle(wt, QStringLiteral("po0"), QVector3D(), 100, 100);
        auto view = std::make_unique<XTestView>(&wt);
        view->SetSlabMaterialType(new XMaterialTypeEntity);
        view->selectedEntityList = {po0};
        view->StateSwitch(PolylineToSlab);
        auto* sm1 = qobject_cast<XSlabMaterialEntity*>(wt.GetSubByName(QStringLiteral("sm1")));
        QVERIFY(sm1);
        view->Resetting();
        QVERIFY(LiveNames(wt).isEmpty());
        view->GiveUp();
        view->Redo();
        view->GiveUp();
        QVERIFY(LiveNames(wt).isEmpty());
        QCOMPARE(sm1->GetPolylineEntity(), po0);
        QVERIFY(!wt.GetSubList(false, true).contains(po0));
        view.reset();
    }

    void polylineToOutlineRefusals_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("outlineExists");
        QTest::addColumn<QString>("message");
        QTest::newRow("two selected") << QStringList{"po0", "l1"} << false << QStringLiteral("请选择1个多边形对象，当前选择2个对象");
        QTest::newRow("none selected") << QStringList{} << false << QStringLiteral("请选择1个多边形对象，当前选择0个对象");
        QTest::newRow("outline exists") << QStringList{"po0"} << true << QStringLiteral("已经包含多边形对象，名称：po9");
        QTest::newRow("not a polyline") << QStringList{"l1"} << false << QString();
    }
    void polylineToOutlineRefusals()
    {
        QFETCH(QStringList, selected);
        QFETCH(bool, outlineExists);
        QFETCH(QString, message);
        XWindowTypeEntity wt;
        XPolylineEntity* po = Rectangle(wt, QStringLiteral("po0"), QVector3D(100, 100, 0), 50, 50, false);
        auto* line = new XStraightLineEntity(wt.GetId(), QVector3D(), QVector3D(1, 0, 0));
        line->SetName(QStringLiteral("l1"));
        wt.AppendSub(line);
        if (outlineExists)
            Rectangle(wt, QStringLiteral("po9"), QVector3D(), 10, 10)->SetIsDrawTag(true);
        XTestView view(&wt);
        for (const QString& name : selected)
            view.selectedEntityList.append(wt.GetSubByName(name));
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(PolylineToWindowType);
        QCOMPARE(view.GetState(), Select);
        QCOMPARE(Messages(messages), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(MessageTypes(messages), QList<XInfoType>{3});
        QCOMPARE(po->GetBasePoint(), QVector3D(100, 100, 0));
        QVERIFY(!po->GetIsDrawTag());
    }

    // With parameters the view asks first; confirmed, the polyline moves to the origin as the
    // closed outline, and undo gives the polyline back as it was (it is not deleted).
    void polylineToOutlineAsksAndUndoes()
    {
        XWindowTypeEntity wt;
        wt.AppendSub(new XWindowTypeParamEntity(wt.GetId(), QStringLiteral("W"), 1200, QStringLiteral("宽")));
        XPolylineEntity* po = Rectangle(wt, QStringLiteral("po0"), QVector3D(100, 200, 0), 50, 50, false);
        XTestView view(&wt);
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        QStringList asked;
        QString answer = QStringLiteral("取消");
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            auto* box = qobject_cast<QMessageBox*>(request.object);
            if (!box)
                return QVariant();
            QStringList buttons;
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            buttons.sort();
            asked << box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|') + buttons.join(QLatin1Char(','));
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == answer) {
                    button->click();
                    break;
                }
            }
            return QVariant();
        });

        view.selectedEntityList = {po};
        view.StateSwitch(PolylineToWindowType);
        QCOMPARE(asked, QStringList{QStringLiteral("提示|是否重置全部数据|取消,确定")});
        QCOMPARE(po->GetBasePoint(), QVector3D(100, 200, 0));
        QVERIFY(!po->GetIsDrawTag());

        answer = QStringLiteral("确定");
        view.selectedEntityList = {po};
        view.StateSwitch(PolylineToWindowType);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(view.GetState(), Select);
        QCOMPARE(po->GetBasePoint(), QVector3D(0, 0, 0));
        QVERIFY(po->GetIsDrawTag());
        QVERIFY(po->GetIsClose());
        QCOMPARE(wt.GetWtPolyline(false), QVector<XPolylineEntity*>{po});
        // No script is bound: the outline stays, the failure is reported.
        QVERIFY(Messages(messages).contains(QStringLiteral("参数为空")));

        view.GiveUp();
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("po0")});
        QCOMPARE(po->GetBasePoint(), QVector3D(100, 200, 0));
        QVERIFY(!po->GetIsDrawTag());
        QVERIFY(!po->GetIsClose());
        view.Redo();
        QCOMPARE(po->GetBasePoint(), QVector3D(0, 0, 0));
        QVERIFY(po->GetIsDrawTag());
    }
};

// ---- sub window types dropped onto the view, read from a real store

namespace {

enum class Store { Sqlite, MySql };

const QStringList CLASSES{"XWindowTypeEntity", "XWindowTypeParamEntity", "XPolylineEntity", "XPolylinePointEntity",
                          "XPolylineSepEntity", "XCurveEntity", "XSubWindowTypeEntity", "XSeriesEntity",
                          "XRepeatMaterialSelectEntity", "XSemiFinishedEntity", "XStraightLineEntity", "XArcEntity",
                          "XRectangularEntity", "XFlatOpeningFanEntity", "XTagLineEntity", "XTagAngleEntity",
                          "XTagRadiusEntity", "XLineMaterialEntity", "XSlabMaterialEntity", "XPartsMaterialEntity",
                          "XGlueMaterialEntity"};

void Drop(QWidget* view, const QPoint& pos, const QString& windowTypeId)
{
    QMimeData mime;
    mime.setText(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("windowTypeId"), windowTypeId}}).toJson()));
    // The drop goes to the widget that accepted the drag's entry.
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &drop);
}

} // namespace

class TstSubWindowTypeDrop : public QObject
{
    Q_OBJECT
public:
    explicit TstSubWindowTypeDrop(Store store) : store_(store) {}

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(store_ == Store::MySql ? XDST_MYSQL : XDST_SQLITE, QStringLiteral("design_view_sub"), CLASSES, &why),
                 qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    // The dropped window type is read with its drawing and parameters and nested at the drop point.
    void droppedWindowTypeIsNested()
    {
        XWindowTypeEntity model(QStringLiteral("ent"), QStringLiteral("内扇"), QStringLiteral("IN"));
        Rectangle(model, QStringLiteral("po0"), QVector3D(), 600, 800);
        model.AppendSub(new XWindowTypeParamEntity(model.GetId(), QStringLiteral("W"), 600, QStringLiteral("宽")));
        XInfo info;
        QVERIFY2(model.Save(info), qPrintable(info.GetInfo()));

        XWindowTypeEntity wt;
        auto* line = new XStraightLineEntity(wt.GetId(), QVector3D(), QVector3D(1000, 1000, 0));
        line->SetName(QStringLiteral("l2"));
        wt.AppendSub(line);
        XTestView view(&wt);
        QVERIFY(view.Show());
        QSignalSpy edits(&view, &XOpenGLWidget::SendEdit);
        const QPoint at = view.Pixel(QVector3D(300, 200, 0));
        QVERIFY(view.rect().contains(at));
        Drop(&view, at, model.GetId());

        auto* sub = qobject_cast<XSubWindowTypeEntity*>(wt.GetSubByName(QStringLiteral("sub3")));
        QVERIFY(sub);
        QCOMPARE(sub->GetSubWindowTypeId(), model.GetId());
        QCOMPARE(sub->GetWindowTypeId(), wt.GetId());
        QCOMPARE(sub->GetPolylineId(), NULL_STRING);
        QVERIFY(Near(sub->GetBasePoint(), view.GetOpenglParam()->cursorWorld));
        QVERIFY(Near(sub->GetBasePoint(), QVector3D(300, 200, 0), 4.0f));
        XWindowTypeEntity* nested = sub->GetSubWindowTypeEntity();
        QVERIFY(nested);
        QCOMPARE(nested->GetCode(), QStringLiteral("IN"));
        QCOMPARE(nested->GetParentSubWindowType(), sub);
        auto* outline = qobject_cast<XPolylineEntity*>(nested->GetSubByName(QStringLiteral("po0")));
        QVERIFY(outline);
        QCOMPARE(outline->GetPointCount(), 4);
        QCOMPARE(nested->GetParamList().size(), 1);
        QCOMPARE(edits.count(), 1);
    }

    // A window type that would contain itself is refused (by the host's nesting rows, or by what the
    // store holds when those rows lag behind); an unknown id is reported; nothing is added.
    void refusedDrops()
    {
        XWindowTypeEntity wt(QStringLiteral("ent"), QStringLiteral("外框"), QStringLiteral("OUT"));
        XWindowTypeEntity holder(QStringLiteral("ent"), QStringLiteral("组合"), QStringLiteral("HOLD"));
        auto* row = new XSubWindowTypeEntity(holder.GetId(), wt.GetId());
        row->SetName(QStringLiteral("sub0"));
        holder.AppendSub(row);
        XInfo info;
        QVERIFY2(wt.Save(info), qPrintable(info.GetInfo()));
        QVERIFY2(holder.Save(info), qPrintable(info.GetInfo()));
        XWindowTypeEntity plain(QStringLiteral("ent"), QStringLiteral("单扇"), QStringLiteral("ONE"));
        QVERIFY2(plain.Save(info), qPrintable(info.GetInfo()));

        XTestView view(&wt);
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        XSubWindowTypeEntity hostRow(holder.GetId(), wt.GetId());
        const struct
        {
            QString id;
            bool hostKnows;
            QString message;
        } cases[] = {{wt.GetId(), false, CYCLE},
                     {holder.GetId(), true, CYCLE},
                     {holder.GetId(), false, CYCLE},
                     {XBaseEntity::GetNewId(), false, QStringLiteral("未查询到模型信息")}};
        for (const auto& c : cases) {
            view.SetSubWindowTypeList(c.hostKnows ? QList<XSubWindowTypeEntity*>{&hostRow} : QList<XSubWindowTypeEntity*>{});
            messages.clear();
            Drop(&view, QPoint(10, 10), c.id);
            QCOMPARE(Messages(messages), QStringList{c.message});
            QCOMPARE(MessageTypes(messages), QList<XInfoType>{1});
            QVERIFY(LiveNames(wt).isEmpty());
        }
        // The same view nests a window type that does not hold it.
        Drop(&view, QPoint(10, 10), plain.GetId());
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("sub0")});
    }

    // An undone conversion is saved as the polylines it took (rows without a sheet link, with
    // their points) and without its sheets, also after the sheets had been saved; a polyline
    // stored before is updated, never inserted twice. Redone, the sheets are saved again.
    void undoneConversionIsSavedAsPolylines()
    {
        XWindowTypeEntity wt(QStringLiteral("ent"), QStringLiteral("玻璃扇"), QStringLiteral("GLASS"));
        XPolylineEntity* po0 = Rectangle(wt, QStringLiteral("po0"), QVector3D(), 100, 100);
        XInfo info;
        QVERIFY2(wt.Save(info), qPrintable(info.GetInfo()));
        XPolylineEntity* po1 = Rectangle(wt, QStringLiteral("po1"), QVector3D(200, 0, 0), 80, 60);
        XTestView view(&wt);
        view.SetSlabMaterialType(new XMaterialTypeEntity);
        view.selectedEntityList = {po0, po1};
        view.StateSwitch(PolylineToSlab);
        QCOMPARE(LiveNames(wt), (QStringList{"sm2", "sm3"}));
        QVERIFY2(wt.Save(info), qPrintable(info.GetInfo()));

        auto loadedNames = [&wt]() {
            XInfo load;
            std::unique_ptr<XWindowTypeEntity> loaded(qav::service::doorwindow::XWindowTypeService::GetService().Get(wt.GetId(), load));
            QStringList names;
            if (!loaded)
                return names;
            for (XBaseEntity* sub : loaded->GetSubList(false, false)) {
                auto* polyline = qobject_cast<XPolylineEntity*>(sub);
                names.append(sub->GetName()
                             + (polyline ? QStringLiteral(":%1:%2").arg(polyline->GetPointCount()).arg(polyline->GetSlabMaterialId() == NULL_STRING)
                                         : QString()));
            }
            names.sort();
            return names;
        };
        QCOMPARE(loadedNames(), (QStringList{"sm2", "sm3"}));

        view.GiveUp();
        QVERIFY2(wt.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(loadedNames(), (QStringList{"po0:4:1", "po1:4:1"}));

        view.Redo();
        QVERIFY2(wt.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(loadedNames(), (QStringList{"sm2", "sm3"}));
    }

    // A payload naming both a window type and a material type nests the window type first, then
    // places the material after it, both at the drop point.
    void dropWithBothKeys()
    {
        XWindowTypeEntity model(QStringLiteral("ent"), QStringLiteral("固定"), QStringLiteral("FIX"));
        XInfo info;
        QVERIFY2(model.Save(info), qPrintable(info.GetInfo()));
        qav::entity::customer::XEnterpriseEntity enterprise(QStringLiteral("u"), QStringLiteral("ent"));
        auto* bar = new XMaterialTypeEntity();
        bar->SetName(QStringLiteral("bar"));
        bar->SetType(0);
        enterprise.AppendMaterialType(bar);
        XWindowTypeEntity wt(QStringLiteral("ent"), QStringLiteral("外框"), QStringLiteral("OUT"));
        wt.SetSeriesEnterprise(&enterprise);
        XTestView view(&wt);
        QVERIFY(view.Show());
        const QPoint at = view.Pixel(QVector3D(100, 50, 0));
        QMimeData mime;
        mime.setText(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("windowTypeId"), model.GetId()},
                                                                 {QStringLiteral("materialTypeId"), bar->GetId()}})
                                           .toJson()));
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &drop);
        QCOMPARE(LiveNames(wt), (QStringList{QStringLiteral("sub0"), QStringLiteral("lm1")}));
        auto* placed = qobject_cast<XLineMaterialEntity*>(wt.GetSubByName(QStringLiteral("lm1")));
        QVERIFY(placed);
        QCOMPARE(placed->GetMaterialTypeId(), bar->GetId());
        auto* sub = qobject_cast<XSubWindowTypeEntity*>(wt.GetSubByName(QStringLiteral("sub0")));
        QVERIFY(sub);
        QVERIFY(Near(sub->GetBasePoint(), QVector3D(100, 50, 0), 4.0f));
        QVERIFY(Near(placed->GetBasePoint(), sub->GetBasePoint()));
    }

private:
    Store store_;
    qav::test::XTestDatabase db_;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        TstPolylineTools tools;
        failed += QTest::qExec(&tools, argc, argv);
    }
    for (Store store : {Store::Sqlite, Store::MySql}) {
        TstSubWindowTypeDrop drop(store);
        failed += QTest::qExec(&drop, argc, argv);
    }
    return failed;
}

#include "tst_x_opengl_es2_0_widget_polyline.moc"
