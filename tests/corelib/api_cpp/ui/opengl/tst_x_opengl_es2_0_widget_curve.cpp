// The design view's curve and arc tools and the parametric outline presets, driven like a user
// drives them: synthetic mouse events on an exactly known camera (one pixel is a whole number of
// drawing units) and typed input. Unfinished entities left behind show under ASan.
#include "../../entity/doorwindow/tst_window_type_world.h"
#include "api_cpp/entity/doorwindow/x_arc_entity.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include <QSignalSpy>
#include <QtTest>

using namespace qav::core;
using namespace qav::ui::custom;
using namespace qav::entity::doorwindow;

Q_DECLARE_METATYPE(qav::core::XOpenGLState)

namespace {

class XTestView : public XOpenglEs20Widget
{
public:
    explicit XTestView(XWindowTypeEntity* windowType) : XOpenglEs20Widget(windowType, nullptr) {}
    using XOpenglEs20Widget::arcBeingDrawn;
    using XOpenglEs20Widget::curveBeingDrawn;
    int Step() const { return operationStep; }

    // A flat camera on the drawing plane: the 400 x 400 pixel view shows world x and y from
    // -200 * unit to 200 * unit, so pixel (px, py) is world ((px - 200) * unit, (200 - py) * unit).
    // From behind, world x runs to the left.
    void Flat(float unit, bool fromBehind = false)
    {
        XOpenglParam* p = GetOpenglParam();
        p->viewSize = QSize(400, 400);
        p->projectionMatrix.setToIdentity();
        p->projectionMatrix.ortho(-200 * unit, 200 * unit, -200 * unit, 200 * unit, -10, 10);
        p->viewMatrix.setToIdentity();
        if (fromBehind)
            p->viewMatrix.rotate(180.0f, 0.0f, 1.0f, 0.0f);
        p->modelMatrix.setToIdentity();
        unit_ = unit;
        behind_ = fromBehind;
    }
    QPoint Pixel(float x, float y) const
    {
        const float px = 200.0f + (behind_ ? -x : x) / unit_;
        return QPoint(qRound(px), qRound(200.0f - y / unit_));
    }
    void Move(float x, float y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint pos = Pixel(x, y);
        QMouseEvent event(QEvent::MouseMove, pos, mapToGlobal(pos), Qt::NoButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(this, &event);
    }
    void Click(float x, float y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Move(x, y, modifiers);
        const QPoint pos = Pixel(x, y);
        QMouseEvent press(QEvent::MouseButtonPress, pos, mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(this, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, mapToGlobal(pos), Qt::LeftButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(this, &release);
    }

private:
    float unit_ = 1.0f;
    bool behind_ = false;
};

QStringList LiveNames(const XWindowTypeEntity& wt)
{
    QStringList names;
    for (XBaseEntity* sub : wt.GetSubList(false, false))
        names.append(sub->GetName());
    return names;
}

QStringList Messages(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts.append(args.at(0).value<XInfo>().GetInfo());
    return texts;
}

bool Near(const QVector3D& a, const QVector3D& b, float tolerance = 1e-2f) { return (a - b).length() < tolerance; }

// Screen points become world points in single precision.
#define QCOMPARE_NEAR(actual, expected) \
    QVERIFY2(qAbs(double(actual) - double(expected)) < 1e-2, qPrintable(QString::number(double(actual), 'g', 10)))

QString Text(const QVector3D& v) { return QStringLiteral("(%1, %2, %3)").arg(v.x()).arg(v.y()).arg(v.z()); }

// Live parameters as "name=default", in list order.
QStringList Params(const XWindowTypeEntity& wt)
{
    QStringList out;
    for (XWindowTypeParamEntity* p : wt.GetParamList()) {
        if (!p->GetIsDelEntityState())
            out << p->GetName() + QLatin1Char('=') + QString::number(p->GetDefVal());
    }
    return out;
}

QStringList Formulas(const XWindowTypeEntity& wt)
{
    QStringList out;
    for (const XWindowTypeEntity::XWT_Formula& f : wt.GetFormulaVector())
        out << f.formula;
    return out;
}

// Live outline points as "x,y,ah".
QStringList Points(const XPolylineEntity* outline)
{
    QStringList out;
    for (XPolylinePointEntity* p : outline->GetPointList()) {
        if (!p->GetIsDelEntityState())
            out << QStringLiteral("%1,%2,%3").arg(p->GetX()).arg(p->GetY()).arg(p->GetArchHeight());
    }
    return out;
}

} // namespace

class TstXOpenglEs20WidgetCurve : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        XInfo registersItsTypes; // a first XInfo registers "qav::core::XInfo&" for the signal spies
        Q_UNUSED(registersItsTypes);
        qRegisterMetaType<QVector<XBaseEntity*>>();
    }

    // Typed points: the curve runs from the first to the second point, its bend starts at right
    // angles to the axis (the end turned by -90 degrees about the base point) and bends by 180
    // degrees; the tool goes on with the next curve; the commit is one undo step.
    void curveByTypedPoints()
    {
        XWindowTypeEntity wt;
        auto* line = new XStraightLineEntity(wt.GetId(), QVector3D(), QVector3D(1, 0, 0));
        line->SetName(QStringLiteral("l2"));
        wt.AppendSub(line);
        XTestView view(&wt);
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(CreateCurve);
        QCOMPARE(view.GetState(), CreateCurve);
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("请输入第一点坐标")});
        view.UserInput({10.0, 20.0, 0.0});
        QVERIFY(view.curveBeingDrawn);
        QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Input);
        view.UserInput({110.0, 20.0, 0.0});
        auto* curve = qobject_cast<XCurveEntity*>(wt.GetSubByName(QStringLiteral("c3")));
        QVERIFY(curve);
        QVERIFY(!view.curveBeingDrawn);
        QVERIFY2(Near(curve->GetBasePoint(), QVector3D(10, 20, 0)), qPrintable(Text(curve->GetBasePoint())));
        QVERIFY2(Near(curve->GetEndPoint(), QVector3D(110, 20, 0)), qPrintable(Text(curve->GetEndPoint())));
        QVERIFY2(Near(curve->GetVPoint(), QVector3D(10, -80, 0)), qPrintable(Text(curve->GetVPoint())));
        QCOMPARE(curve->GetAngle(), 180.0);
        QCOMPARE(view.Step(), 1);
        QCOMPARE(Messages(messages).last(), QStringLiteral("请输入第一点坐标"));

        // The next curve starts at once; its unfinished one goes with the state switch (ASan).
        view.UserInput({0.0, 0.0, 0.0});
        QCOMPARE(view.curveBeingDrawn->GetName(), QStringLiteral("c4"));
        view.StateSwitch(Select);
        QVERIFY(!view.curveBeingDrawn);
        QCOMPARE(LiveNames(wt), (QStringList{QStringLiteral("l2"), QStringLiteral("c3")}));
        view.GiveUp();
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("l2")});
    }

    // Ctrl held while the curve follows the cursor keeps its end on the horizontal or the vertical
    // through its start, whichever is nearer (a tie goes horizontal), and so does the click that
    // fixes the end; Ctrl+Shift does not constrain.
    void curveWithCtrl_data()
    {
        QTest::addColumn<QPointF>("cursor");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("nearer horizontal") << QPointF(100, 30) << int(Qt::ControlModifier) << QPointF(100, 0);
        QTest::newRow("nearer vertical") << QPointF(30, 100) << int(Qt::ControlModifier) << QPointF(0, 100);
        QTest::newRow("tie") << QPointF(50, 50) << int(Qt::ControlModifier) << QPointF(50, 0);
        QTest::newRow("left and down") << QPointF(-70, -20) << int(Qt::ControlModifier) << QPointF(-70, 0);
        QTest::newRow("ctrl+shift free") << QPointF(50, 40) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                         << QPointF(50, 40);
        QTest::newRow("no modifier free") << QPointF(100, 30) << int(Qt::NoModifier) << QPointF(100, 30);
    }
    void curveWithCtrl()
    {
        QFETCH(QPointF, cursor);
        QFETCH(int, modifiers);
        QFETCH(QPointF, end);
        XWindowTypeEntity wt;
        XTestView view(&wt);
        view.Flat(1.0f);
        view.StateSwitch(CreateCurve);
        view.Click(0, 0);
        QVERIFY(view.curveBeingDrawn);
        view.Move(float(cursor.x()), float(cursor.y()), Qt::KeyboardModifiers(modifiers));
        const QVector3D got = view.curveBeingDrawn->GetEndPoint();
        QVERIFY2(Near(got, QVector3D(float(end.x()), float(end.y()), 0)), qPrintable(Text(got)));
        // The bend direction follows the constrained end.
        const QVector3D v = view.curveBeingDrawn->GetVPoint();
        QVERIFY2(Near(v, QVector3D(float(end.y()), float(-end.x()), 0)), qPrintable(Text(v)));
        view.Click(float(cursor.x()), float(cursor.y()), Qt::KeyboardModifiers(modifiers));
        auto* curve = qobject_cast<XCurveEntity*>(wt.GetSubByName(QStringLiteral("c0")));
        QVERIFY(curve);
        QVERIFY2(Near(curve->GetEndPoint(), QVector3D(float(end.x()), float(end.y()), 0)), qPrintable(Text(curve->GetEndPoint())));
    }

    // While the chord is drawn the preview's arch height is 500, as far as the chord allows (an arc
    // is at most a half circle); the first move after the start already shows it.
    void arcChordPreview()
    {
        XWindowTypeEntity wt;
        XTestView view(&wt);
        view.Flat(10.0f);
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(CreateArc);
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("请输入第一点坐标")});
        view.Click(-500, 0);
        QVERIFY(view.arcBeingDrawn);
        QCOMPARE(view.arcBeingDrawn->GetName(), QStringLiteral("a0"));
        view.Move(700, 0);
        QCOMPARE_NEAR(view.arcBeingDrawn->GetChordLength(), 1200.0);
        QCOMPARE_NEAR(view.arcBeingDrawn->GetArchHeight(), 500.0);
        view.Move(-100, 0);
        QCOMPARE_NEAR(view.arcBeingDrawn->GetChordLength(), 400.0);
        QCOMPARE_NEAR(view.arcBeingDrawn->GetArchHeight(), 200.0);
        view.Move(900, 0);
        QCOMPARE_NEAR(view.arcBeingDrawn->GetArchHeight(), 500.0);
        QVERIFY(LiveNames(wt).isEmpty());
    }

    // The third pick sets the arch height: its size is the distance from the cursor to the chord's
    // middle, its sign puts the arc's midpoint on the cursor's side of the chord as seen on the
    // screen, also with the camera behind the drawing plane.
    void arcBulgesTowardsTheCursor_data()
    {
        QTest::addColumn<bool>("fromBehind");
        QTest::addColumn<float>("cursorY");
        QTest::addColumn<double>("archHeight");
        QTest::newRow("front, below") << false << -300.0f << 300.0;
        QTest::newRow("front, above") << false << 200.0f << -200.0;
        QTest::newRow("behind, below") << true << -300.0f << 300.0;
        QTest::newRow("behind, above") << true << 200.0f << -200.0;
    }
    void arcBulgesTowardsTheCursor()
    {
        QFETCH(bool, fromBehind);
        QFETCH(float, cursorY);
        QFETCH(double, archHeight);
        XWindowTypeEntity wt;
        XTestView view(&wt);
        view.Flat(10.0f, fromBehind);
        view.StateSwitch(CreateArc);
        view.Click(-600, 0);
        view.Click(600, 0);
        QCOMPARE(view.Step(), 3);
        // The preview follows the cursor before the click.
        view.Move(0, -cursorY);
        QCOMPARE_NEAR(view.arcBeingDrawn->GetArchHeight(), -archHeight);
        view.Click(0, cursorY);
        auto* arc = qobject_cast<XArcEntity*>(wt.GetSubByName(QStringLiteral("a0")));
        QVERIFY(arc);
        QCOMPARE_NEAR(arc->GetArchHeight(), archHeight);
        QVERIFY2(Near(arc->GetMiddle(), QVector3D(0, cursorY, 0), 0.5f), qPrintable(Text(arc->GetMiddle())));
        // After the commit the tool is at step 0: the next event only re-prompts.
        QCOMPARE(view.Step(), 0);
        view.Move(10, 10);
        QCOMPARE(view.Step(), 1);
        QVERIFY(!view.arcBeingDrawn);
    }

    // Typed input: two points for the chord, then one number for the arch height (the box asks for
    // a number at that step); the commit is one undo step.
    void arcByTypedInput()
    {
        XWindowTypeEntity wt;
        XTestView view(&wt);
        view.StateSwitch(CreateArc);
        view.UserInput({0.0, 0.0, 0.0});
        view.UserInput({1000.0, 0.0, 0.0});
        QCOMPARE(view.Step(), 3);
        QCOMPARE(view.arcBeingDrawn->GetArchHeight(), 500.0);
        QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Input);
        view.UserInput({-120.0});
        auto* arc = qobject_cast<XArcEntity*>(wt.GetSubByName(QStringLiteral("a0")));
        QVERIFY(arc);
        QCOMPARE(arc->GetArchHeight(), -120.0);
        QVERIFY(Near(arc->GetEndPoint(), QVector3D(1000, 0, 0)));
        view.GiveUp();
        QVERIFY(LiveNames(wt).isEmpty());
        // An unfinished arc goes with the switch (ASan).
        view.StateSwitch(CreateArc);
        view.UserInput({0.0, 0.0, 0.0});
        QVERIFY(view.arcBeingDrawn);
        view.StateSwitch(CreateLine);
        QVERIFY(!view.arcBeingDrawn);
    }

    // Each preset reshapes the outline, creates its size parameters and point formulas, sets the
    // area and size-text formulas and evaluates: the defaults leave the points where the preset
    // put them, and a larger first parameter moves them through the formulas.
    void presets_data()
    {
        QTest::addColumn<XOpenGLState>("state");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QStringList>("formulas");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("specs");
        QTest::addColumn<QStringList>("points");
        QTest::addColumn<QStringList>("pointsWithFirstParamPlus500");
        QTest::newRow("rectangle") << CreateRectByPolyline << QStringList{"W=1500", "H=1500"}
                                   << QStringList{"po0.x1=W", "po0.x2=W", "po0.y2=H", "po0.y3=H"} << "W*H/1000000"
                                   << "W*H" << QStringList{"0,0,0", "1500,0,0", "1500,1500,0", "0,1500,0"}
                                   << QStringList{"0,0,0", "2000,0,0", "2000,1500,0", "0,1500,0"};
        QTest::newRow("right triangle") << CreateRightTriangleByPolyline << QStringList{"W=1500", "H=1000"}
                                        << QStringList{"po0.x1=W", "po0.y2=H"} << "W*H/2/1000000" << "Rt△W*H"
                                        << QStringList{"0,0,0", "1500,0,0", "0,1000,0"}
                                        << QStringList{"0,0,0", "2000,0,0", "0,1000,0"};
        QTest::newRow("trapezoid") << CreateTrapezoidByPolyline << QStringList{"W=1500", "HR=1500", "HL=1800"}
                                   << QStringList{"po0.x1=W", "po0.x2=W", "po0.y2=HR", "po0.y3=HL"}
                                   << "(HR+HL)*W/2/1000000" << "W*(HR/HL)"
                                   << QStringList{"0,0,0", "1500,0,0", "1500,1500,0", "0,1800,0"}
                                   << QStringList{"0,0,0", "2000,0,0", "2000,1500,0", "0,1800,0"};
        QTest::newRow("semicircle") << CreateSemicircleByPolyline << QStringList{"W=1500", "H=500"}
                                    << QStringList{"po0.x1=W", "po0.ah1=H"} << "f_aa(W,H)/1000000" << "W*H"
                                    << QStringList{"0,0,0", "1500,0,500"} << QStringList{"0,0,0", "2000,0,500"};
        QTest::newRow("circle") << CreateCircularByPolyline << QStringList{"R=750"}
                                << QStringList{"po0.y0=R", "po0.ah0=R", "po0.x1=R*2", "po0.y1=R", "po0.ah1=R"}
                                << "C_PI*R*R/1000000" << "r=R" << QStringList{"0,750,750", "1500,750,750"}
                                << QStringList{"0,1250,1250", "2500,1250,1250"};
        // H is the total height: sides of HL under an arch of H - HL, as the outline's preset has them.
        QTest::newRow("arch-top rectangle") << CreateCircularSquareByPolyline
                                            << QStringList{"W=1500", "H=2000", "HL=1500"}
                                            << QStringList{"po0.x1=W", "po0.x2=W", "po0.y2=HL", "po0.y3=HL",
                                                           "po0.ah2=H-HL"}
                                            << "W*H/1000000" << "W*H"
                                            << QStringList{"0,0,0", "1500,0,0", "1500,1500,500", "0,1500,0"}
                                            << QStringList{"0,0,0", "2000,0,0", "2000,1500,500", "0,1500,0"};
    }
    void presets()
    {
        QFETCH(XOpenGLState, state);
        QFETCH(QStringList, params);
        QFETCH(QStringList, formulas);
        QFETCH(QString, area);
        QFETCH(QString, specs);
        QFETCH(QStringList, points);
        QFETCH(QStringList, pointsWithFirstParamPlus500);
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& wt = world.Window();
        XWindowTypeScriptEntity script;
        XTestView view(&wt);
        view.SetWindowTypeScript(&script);
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        QSignalSpy refresh(&view, &XOpenglEs20Widget::SendFormulaAndParamRefresh);
        QSignalSpy edited(&view, &XOpenGLWidget::SendEdit);

        view.StateSwitch(state);

        QCOMPARE(view.GetState(), Select);
        const QVector<XPolylineEntity*> outlines = wt.GetWtPolyline(false);
        QCOMPARE(outlines.size(), 1);
        QCOMPARE(outlines.first()->GetName(), QStringLiteral("po0"));
        QCOMPARE(Params(wt), params);
        QCOMPARE(Formulas(wt), formulas);
        QCOMPARE(wt.GetAreaFormula(), area);
        QCOMPARE(wt.GetSpecsFormula(), specs);
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(edited.count(), 1);
        for (const QString& text : Messages(messages))
            QVERIFY2(!text.contains(QStringLiteral("异常")), qPrintable(text));
        QCOMPARE(Points(outlines.first()), points);

        XWindowTypeParamEntity* first = wt.GetParamList().first();
        first->SetDefVal(first->GetDefVal() + 500);
        QVERIFY(view.BeginWindowTypeProperty());
        QCOMPARE(Points(outlines.first()), pointsWithFirstParamPlus500);
    }

    // Twice the rectangle: the second run retires the first run's W and H (kept, marked deleted,
    // for its undo) and its four formulas and writes them again, so one W, one H and four formulas
    // are in use. Each preset is one undo step: the second gives the first's back, the first takes
    // the outline it created with its W and H.
    void rectangleTwiceThenUndo()
    {
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& wt = world.Window();
        XWindowTypeScriptEntity script;
        XTestView view(&wt);
        view.SetWindowTypeScript(&script);
        view.StateSwitch(CreateRectByPolyline);
        view.StateSwitch(CreateRectByPolyline);
        QCOMPARE(Params(wt), (QStringList{"W=1500", "H=1500"}));
        int live = 0;
        for (auto* param : wt.GetParamList())
            live += param->GetIsDelEntityState() ? 0 : 1;
        QCOMPARE(live, 2);
        QCOMPARE(Formulas(wt), (QStringList{"po0.x1=W", "po0.x2=W", "po0.y2=H", "po0.y3=H"}));
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("po0")});

        // The second preset's undo gives back the first one's W, H and formulas and keeps the
        // outline it reshaped; the first one's takes back the outline it created.
        view.StateSwitch(XOpenGLState::GiveUp);
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("po0")});
        QCOMPARE(Params(wt), (QStringList{"W=1500", "H=1500"}));
        QCOMPARE(Formulas(wt), (QStringList{"po0.x1=W", "po0.x2=W", "po0.y2=H", "po0.y3=H"}));
        view.StateSwitch(XOpenGLState::GiveUp);
        QVERIFY(wt.GetWtPolyline(false).isEmpty());
        QVERIFY(Params(wt).isEmpty());
        view.StateSwitch(XOpenGLState::Redo);
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("po0")});
        view.StateSwitch(XOpenGLState::Redo);
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("po0")});
        QCOMPARE(Params(wt), (QStringList{"W=1500", "H=1500"}));
    }

    // A preset replaces the point formulas of the one before, also those whose right side is an
    // expression: twice the circle keeps one "po0.x1=R*2"; the rectangle after the circle leaves
    // none of the circle's formulas (R is gone, "po0.x1=R*2" would name nothing), and its undo
    // gives the circle's formulas and R back.
    void formulasOfTheFormerPresetGo()
    {
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& wt = world.Window();
        XWindowTypeScriptEntity script;
        XTestView view(&wt);
        view.SetWindowTypeScript(&script);
        view.StateSwitch(CreateCircularByPolyline);
        view.StateSwitch(CreateCircularByPolyline);
        QCOMPARE(Formulas(wt), (QStringList{"po0.y0=R", "po0.ah0=R", "po0.x1=R*2", "po0.y1=R", "po0.ah1=R"}));
        QCOMPARE(Params(wt), QStringList{"R=750"});
        view.StateSwitch(CreateRectByPolyline);
        QCOMPARE(Formulas(wt), (QStringList{"po0.x1=W", "po0.x2=W", "po0.y2=H", "po0.y3=H"}));
        QCOMPARE(Params(wt), (QStringList{"W=1500", "H=1500"}));
        XInfo evaluated;
        wt.BeginProperty(evaluated);
        QVERIFY2(evaluated.GetIsFunResult(), qPrintable(evaluated.GetInfo()));
        view.StateSwitch(XOpenGLState::GiveUp);
        QCOMPARE(Formulas(wt), (QStringList{"po0.y0=R", "po0.ah0=R", "po0.x1=R*2", "po0.y1=R", "po0.ah1=R"}));
        QCOMPARE(Params(wt), QStringList{"R=750"});
        QCOMPARE(wt.GetAreaFormula(), QStringLiteral("C_PI*R*R/1000000"));
    }

    // A window type without an outline gets one named after its highest index; an existing outline
    // is reshaped in place and its name goes into the formulas.
    void outlineCreatedOrReused()
    {
        XWindowTypeEntity wt;
        auto* line = new XStraightLineEntity(wt.GetId(), QVector3D(), QVector3D(1, 0, 0));
        line->SetName(QStringLiteral("l3"));
        wt.AppendSub(line);
        XTestView view(&wt);
        view.StateSwitch(CreateRightTriangleByPolyline);
        QCOMPARE(LiveNames(wt), (QStringList{QStringLiteral("l3"), QStringLiteral("po4")}));
        QCOMPARE(Formulas(wt), (QStringList{"po4.x1=W", "po4.y2=H"}));

        XWindowTypeEntity other;
        auto* outline = new XPolylineEntity(other.GetId());
        outline->SetName(QStringLiteral("po7"));
        outline->SetIsDrawTag(true);
        outline->SetIsClose(true);
        other.AppendSub(outline);
        view.SetWindowTypeEntity(&other);
        view.StateSwitch(CreateTrapezoidByPolyline);
        QCOMPARE(LiveNames(other), QStringList{QStringLiteral("po7")});
        QCOMPARE(Points(outline), (QStringList{"0,0,0", "1500,0,0", "1500,1500,0", "0,1800,0"}));
        QCOMPARE(Formulas(other).first(), QStringLiteral("po7.x1=W"));
        // The outline was there before: undo does not delete it (a save would delete its row).
        view.StateSwitch(XOpenGLState::GiveUp);
        QCOMPARE(LiveNames(other), QStringList{QStringLiteral("po7")});
        QVERIFY(!outline->GetIsDelEntityState());
    }

    // Without a script the outline's script run fails: its message goes out and the window type is
    // not evaluated (this one has no enterprise, so an evaluation would report its own error);
    // the new points, parameters and formulas stay.
    void scriptFailureIsReported()
    {
        XWindowTypeEntity wt;
        XTestView view(&wt);
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        QSignalSpy refresh(&view, &XOpenglEs20Widget::SendFormulaAndParamRefresh);
        view.StateSwitch(CreateRectByPolyline);
        QCOMPARE(view.GetState(), Select);
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("参数为空")});
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(Params(wt), (QStringList{"W=1500", "H=1500"}));
        QCOMPARE(Formulas(wt).size(), 4);
        QCOMPARE(Points(wt.GetWtPolyline(false).first()), (QStringList{"0,0,0", "1500,0,0", "1500,1500,0", "0,1500,0"}));
    }
};

QTEST_MAIN(TstXOpenglEs20WidgetCurve)
#include "tst_x_opengl_es2_0_widget_curve.moc"
