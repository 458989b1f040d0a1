// The window design view's material placement and dimension tag tools, and the drop of a material
// type, driven on Xvfb by synthetic mouse events, drops and values typed into the input box. A
// material or tag left behind or freed twice by a tool shows under ASan.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_angle_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_line_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_radius_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>
#include <QtMath>
#include <algorithm>
#include <cmath>

using namespace qav::core;
using namespace qav::ui::custom;
using namespace qav::entity::doorwindow;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::material::XMaterialType;
using qav::entity::material::XMaterialTypeEntity;

Q_DECLARE_METATYPE(qav::core::XOpenGLState)

namespace {

QStringList logLines;
QtMessageHandler previousHandler = nullptr;
void CaptureLog(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    logLines.append(text);
    if (previousHandler)
        previousHandler(type, context, text);
}

// An enterprise with one material type of each kind (0 profile, 1 sheet, 2 part, 3 glue) and one
// of a kind the view does not place, and a window type of that enterprise.
struct XShop
{
    XEnterpriseEntity enterprise;
    XMaterialTypeEntity* types[5] = {};
    XWindowTypeEntity windowType;
    XShop()
    {
        const int kinds[5] = {0, 1, 2, 3, 7};
        for (int i = 0; i < 5; ++i) {
            types[i] = new XMaterialTypeEntity(enterprise.GetId(), QStringLiteral("type%1").arg(kinds[i]),
                                               QStringLiteral("T%1").arg(kinds[i]), QString(), XMaterialType(kinds[i]),
                                               QColor(40, 90, 160));
            enterprise.AppendMaterialType(types[i]);
        }
        windowType.SetSeriesEnterprise(&enterprise);
    }
    ~XShop() { windowType.SetSeriesEnterprise(nullptr); }
};

class XPlaceView : public XOpenglEs20Widget
{
public:
    explicit XPlaceView(XWindowTypeEntity* windowType) : XOpenglEs20Widget(windowType, nullptr) { resize(600, 600); }
    using XOpenglEs20Widget::glueMaterialBeingPlaced;
    using XOpenglEs20Widget::lineMaterialBeingPlaced;
    using XOpenglEs20Widget::partsMaterialBeingPlaced;
    using XOpenglEs20Widget::slabMaterialBeingPlaced;
    using XOpenglEs20Widget::tagAngleBeingDrawn;
    using XOpenglEs20Widget::tagLineBeingDrawn;
    using XOpenglEs20Widget::tagRadiusBeingDrawn;
    int Step() const { return operationStep; }
    QVector3D Cursor() { return GetOpenglParam()->cursorWorld; }
    XOpenglBaseEntity* Placed(XOpenGLState s) const
    {
        switch (s) {
        case CreateLineMaterial: return lineMaterialBeingPlaced;
        case CreateSlabMaterial: return slabMaterialBeingPlaced;
        case CreatePartsMaterial: return partsMaterialBeingPlaced;
        case CreateGlueMaterial: return glueMaterialBeingPlaced;
        default: return nullptr;
        }
    }
    QPoint Pixel(const QVector3D& world) const
    {
        return XGeometricTool::GetSpaceScreen(GetOpenglParam()->GetPVMMatrix(), GetOpenglParam()->viewSize, world);
    }
    // Paints and tells whether the auxiliary list holds an item the entity drew.
    bool DrawsAuxiliary(const XOpenglBaseEntity* entity)
    {
        grabFramebuffer();
        const auto items = GetAuxiliaryItemList();
        return std::any_of(items.begin(), items.end(),
                           [entity](const XOpenglVerticesItem* item) { return item->GetCreateEntity() == entity; });
    }
    // Paints and tells whether the entity lists hold an item the entity drew.
    bool DrawsEntity(const XOpenglBaseEntity* entity)
    {
        grabFramebuffer();
        const auto& items = GetEntityItemList();
        return std::any_of(items.begin(), items.end(),
                           [entity](const XOpenglVerticesItem* item) { return item->GetCreateEntity() == entity; });
    }
    void ShowExposed()
    {
        show();
        QVERIFY(QTest::qWaitForWindowExposed(this));
        QVERIFY2(context() && context()->isValid(), "no OpenGL context");
        grabFramebuffer();
    }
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

// Types into the view's input box and presses Return, as the user does.
void Type(XOpenGLWidget& view, const QString& text)
{
    auto* edit = view.GetInputWidget()->findChild<QLineEdit*>();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// A mouse move delivered at once (QTest's moves warp the X pointer and arrive later, if at all).
void MoveMouse(QWidget* widget, const QPoint& pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A drag from another widget enters the view and drops there (the application hands a drop only to
// the widget that accepted the drag's entry).
void Drop(QWidget* widget, const QPoint& pos, const QString& text)
{
    QMimeData mime;
    mime.setText(text);
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
}

bool Near(double a, double b, double tolerance = 1e-3) { return qAbs(a - b) < tolerance; }

const QString placing = QStringLiteral("请指定插入点或输入x，y，z在三轴上旋转90度");

} // namespace

class TstXOpenglEs20WidgetPlace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qRegisterMetaType<XInfo>();
        qRegisterMetaType<QVector<XBaseEntity*>>();
        previousHandler = qInstallMessageHandler(CaptureLog);
        // The first message record registers its reference form, which the spies need.
        XInfo first;
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void materialToolsPlaceTheirKind_data()
    {
        QTest::addColumn<XOpenGLState>("state");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QVector3D>("size"); // show width, thickness, length
        QTest::newRow("profile") << CreateLineMaterial << 0 << "qav::entity::doorwindow::XLineMaterialEntity" << "lm"
                                 << QVector3D(50, 50, 1000);
        QTest::newRow("sheet") << CreateSlabMaterial << 1 << "qav::entity::doorwindow::XSlabMaterialEntity" << "sm"
                               << QVector3D(900, 20, 900);
        QTest::newRow("part") << CreatePartsMaterial << 2 << "qav::entity::doorwindow::XPartsMaterialEntity" << "pm"
                              << QVector3D(20, 20, 100);
        QTest::newRow("glue") << CreateGlueMaterial << 3 << "qav::entity::doorwindow::XGlueMaterialEntity" << "gm"
                              << QVector3D(50, 50, 50);
    }
    // Entering the state puts a material of the chosen type into the window type at once; three
    // typed numbers drop it there as one undo group, and the next event starts the next one.
    void materialToolsPlaceTheirKind()
    {
        QFETCH(XOpenGLState, state);
        QFETCH(int, kind);
        QFETCH(QString, className);
        QFETCH(QString, prefix);
        QFETCH(QVector3D, size);
        XShop shop;
        auto* l3 = new XStraightLineEntity(shop.windowType.GetId(), QVector3D(), QVector3D(10, 0, 0));
        l3->SetName(QStringLiteral("l3"));
        shop.windowType.AppendSub(l3);
        XPlaceView view(&shop.windowType);
        view.SetLineMaterialType(shop.types[0]->Clone());
        view.SetSlabMaterialType(shop.types[1]->Clone());
        view.SetPartsMaterialType(shop.types[2]->Clone());
        view.SetGlueMaterialType(shop.types[3]->Clone());
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        QSignalSpy changed(&view, &XOpenGLWidget::OnChanged);
        QSignalSpy edited(&view, &XOpenGLWidget::SendEdit);

        view.StateSwitch(state);
        auto* placed = qobject_cast<XOpenglMaterialBaseEntity*>(view.Placed(state));
        QVERIFY(placed);
        QCOMPARE(placed->metaObject()->className(), className.toLatin1().constData());
        QCOMPARE(LiveNames(shop.windowType), (QStringList{QStringLiteral("l3"), prefix + "4"}));
        QCOMPARE(placed->GetMaterialTypeId(), shop.types[kind]->GetId());
        QCOMPARE(view.Step(), 1);
        QCOMPARE(Messages(messages), QStringList{placing});
        QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Input);
        QCOMPARE(changed.count(), 0);

        Type(view, QStringLiteral("100,200,-5"));
        QCOMPARE(placed->GetBasePoint(), QVector3D(100, 200, -5));
        QVERIFY(!view.Placed(state));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(view.Step(), 0);
        QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Hide);
        QCOMPARE(placed->GetShowWidth(), double(size.x()));
        QCOMPARE(placed->GetShowThickness(), double(size.y()));
        QCOMPARE(placed->GetShowLength(), double(size.z()));
        if (auto* sheet = qobject_cast<XSlabMaterialEntity*>(placed)) {
            // Its own closed square outline, at the base point.
            QVector<QVector3D> corners;
            sheet->GetPointBySlab(corners);
            QCOMPARE(corners.size(), 4);
            const QVector3D expected[4] = {{100, 200, -5}, {1000, 200, -5}, {1000, 1100, -5}, {100, 1100, -5}};
            for (int i = 0; i < 4; ++i)
                QVERIFY2((corners[i] - expected[i]).length() < 1e-3f,
                         qPrintable(QStringLiteral("%1,%2").arg(corners[i].x()).arg(corners[i].y())));
            QVERIFY(sheet->GetPolylineEntity()->GetIsClose());
        }

        // The next event starts the next material, numbered after the highest sub entity number.
        messages.clear();
        view.UserInput({QStringLiteral("z")}); // used only to start it
        XOpenglBaseEntity* next = view.Placed(state);
        QVERIFY(next && next != placed);
        QCOMPARE(next->GetName(), prefix + "5");
        QCOMPARE(Messages(messages), QStringList{placing});

        // Undo takes the dropped one out; the one following the cursor is untouched.
        view.GiveUp();
        QCOMPARE(LiveNames(shop.windowType), (QStringList{QStringLiteral("l3"), prefix + "5"}));
        // Leaving the tool removes the unfinished one from the window type and frees it (ASan).
        view.StateSwitch(Select);
        QVERIFY(!view.Placed(state));
        QCOMPARE(LiveNames(shop.windowType), QStringList{QStringLiteral("l3")});
        QVERIFY(shop.windowType.GetHiddenSubIdList().isEmpty());
        view.Redo();
        QCOMPARE(LiveNames(shop.windowType), (QStringList{QStringLiteral("l3"), prefix + "4"}));
    }

    // "x", "y", "z" turn the material by 90 degrees about that axis, 360 stays 360 and the next turn
    // gives 90; the profile tool alone complains about an unknown word; numbers are accepted silently.
    void typedWordsTurnTheMaterial()
    {
        XShop shop;
        XPlaceView view(&shop.windowType);
        view.SetLineMaterialType(shop.types[0]->Clone());
        view.SetSlabMaterialType(shop.types[1]->Clone());
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(CreateLineMaterial);
        XOpenglBaseEntity* bar = view.lineMaterialBeingPlaced;
        const double turns[] = {90, 180, 270, 360, 90};
        for (double expected : turns) {
            messages.clear();
            Type(view, QStringLiteral("z"));
            QCOMPARE(bar->GetAngleZ(), expected);
            // The box asks again for the next word or point.
            QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Input);
            QCOMPARE(Messages(messages), QStringList{placing});
        }
        Type(view, QStringLiteral("x"));
        Type(view, QStringLiteral("Y"));
        QCOMPARE(bar->GetAngleX(), 90.0);
        QCOMPARE(bar->GetAngleY(), 90.0);
        QCOMPARE(bar->GetAngleZ(), 90.0);

        messages.clear();
        Type(view, QStringLiteral("abc"));
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("未知参数")});
        QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Input);
        QCOMPARE(view.Step(), 1);
        messages.clear();
        Type(view, QStringLiteral("5"));
        QVERIFY(Messages(messages).isEmpty());
        // The box, which hides itself on every entry, asks again for the word or point.
        QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Input);
        QCOMPARE(view.lineMaterialBeingPlaced, bar);
        QCOMPARE(bar->GetBasePoint(), QVector3D());

        // The sheet tool ignores other words.
        view.StateSwitch(CreateSlabMaterial);
        QVERIFY(LiveNames(shop.windowType).size() == 1);
        messages.clear();
        Type(view, QStringLiteral("abc"));
        QVERIFY(Messages(messages).isEmpty());
        QCOMPARE(view.Step(), 1);
        QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Input);
        // ... so that a point can still be typed: it drops the sheet there.
        XOpenglBaseEntity* sheet = view.slabMaterialBeingPlaced;
        Type(view, QStringLiteral("40,50"));
        QCOMPARE(sheet->GetBasePoint(), QVector3D(40, 50, 0));
        QCOMPARE(LiveNames(shop.windowType), QStringList{QStringLiteral("sm0")});
    }

    // On screen: the material follows the cursor and is drawn there, a click drops it where the
    // last move put it, the next move brings the next one, and Esc removes only that one.
    void cursorPlacesAndClickCommits()
    {
        XShop shop;
        XPlaceView view(&shop.windowType);
        view.SetPartsMaterialType(shop.types[2]->Clone());
        view.ShowExposed();
        view.StateSwitch(CreatePartsMaterial);
        XOpenglBaseEntity* first = view.partsMaterialBeingPlaced;
        QVERIFY(first);

        const QPoint at = view.Pixel(QVector3D(150, 100, 0));
        MoveMouse(&view, at);
        QCOMPARE(first->GetBasePoint(), view.Cursor());
        QVERIFY2((view.Cursor() - QVector3D(150, 100, 0)).length() < 5.0f,
                 qPrintable(QStringLiteral("%1,%2").arg(view.Cursor().x()).arg(view.Cursor().y())));
        QVERIFY(view.DrawsAuxiliary(first));
        const QVector3D dropped = view.Cursor();

        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(LiveNames(shop.windowType), QStringList{QStringLiteral("pm0")});
        QCOMPARE(first->GetBasePoint(), dropped);
        QVERIFY(!view.partsMaterialBeingPlaced);

        MoveMouse(&view, view.Pixel(QVector3D(300, 250, 0)));
        XOpenglBaseEntity* second = view.partsMaterialBeingPlaced;
        QVERIFY(second);
        QCOMPARE(second->GetName(), QStringLiteral("pm1"));
        MoveMouse(&view, view.Pixel(QVector3D(320, 250, 0)));
        QCOMPARE(second->GetBasePoint(), view.Cursor());
        QVERIFY(view.DrawsAuxiliary(second));
        // Only the auxiliary list, redrawn on every move, shows it: the window type's own drawing,
        // not rebuilt on moves, would keep a copy where it was created.
        QVERIFY(!view.DrawsEntity(second));
        QVERIFY(view.DrawsEntity(first));

        QTest::keyClick(&view, Qt::Key_Escape);
        QCOMPARE(view.GetState(), Select);
        QVERIFY(!view.partsMaterialBeingPlaced);
        QCOMPARE(LiveNames(shop.windowType), QStringList{QStringLiteral("pm0")});
        QCOMPARE(first->GetBasePoint(), dropped);
        QVERIFY(shop.windowType.GetHiddenSubIdList().isEmpty());
    }

    void withoutMaterialTypeBackToSelect_data()
    {
        QTest::addColumn<XOpenGLState>("state");
        QTest::newRow("profile") << CreateLineMaterial;
        QTest::newRow("sheet") << CreateSlabMaterial;
        QTest::newRow("part") << CreatePartsMaterial;
        QTest::newRow("glue") << CreateGlueMaterial;
    }
    void withoutMaterialTypeBackToSelect()
    {
        QFETCH(XOpenGLState, state);
        XShop shop;
        XPlaceView view(&shop.windowType);
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(state);
        QCOMPARE(view.GetState(), Select);
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("未查询物品类型信息")});
        QVERIFY(shop.windowType.GetSubList(false, true).isEmpty());
    }

    // A material being placed is a sub entity of the window type; whatever ends the tool takes it
    // out before freeing it: another state, a new window type (the tool then starts afresh on the
    // new one), the view's end. A dangling entry in the sub list shows under ASan.
    void unfinishedMaterialLeavesTheWindowType()
    {
        XShop shop;
        XWindowTypeEntity other;
        {
            XPlaceView view(&shop.windowType);
            view.SetGlueMaterialType(shop.types[3]->Clone());
            view.StateSwitch(CreateGlueMaterial);
            QCOMPARE(LiveNames(shop.windowType), QStringList{QStringLiteral("gm0")});
            view.StateSwitch(CreateLine);
            QVERIFY(shop.windowType.GetSubList(false, true).isEmpty());
            QVERIFY(!view.glueMaterialBeingPlaced);

            view.StateSwitch(CreateGlueMaterial);
            view.SetWindowTypeEntity(&other);
            QVERIFY(shop.windowType.GetSubList(false, true).isEmpty());
            view.UserInput({1.0, 2.0, 3.0}); // restarts the tool on the new window type
            QCOMPARE(LiveNames(other), QStringList{QStringLiteral("gm0")});
            view.UserInput({1.0, 2.0, 3.0});
            QCOMPARE(view.glueMaterialBeingPlaced, nullptr);
            auto* dropped = qobject_cast<XOpenglBaseEntity*>(other.GetSubByName(QStringLiteral("gm0")));
            QCOMPARE(dropped->GetBasePoint(), QVector3D(1, 2, 3));
            view.UserInput({QStringLiteral("x")});
            QCOMPARE(LiveNames(other), (QStringList{QStringLiteral("gm0"), QStringLiteral("gm1")}));
        }
        // The view took the unfinished one with it; the dropped one stays.
        QCOMPARE(LiveNames(other), QStringList{QStringLiteral("gm0")});
        QCOMPARE(other.GetSubList(false, true).size(), 1);

        // Resetting the window type deletes everything in it, the material being placed too: the
        // tool gives that one up and goes on with a new one instead of dropping a deleted one.
        XPlaceView view(&shop.windowType);
        view.SetGlueMaterialType(shop.types[3]->Clone());
        view.StateSwitch(CreateGlueMaterial);
        XOpenglBaseEntity* unfinished = view.glueMaterialBeingPlaced;
        const QString unfinishedId = unfinished->GetId();
        view.Resetting();
        QVERIFY(unfinished->GetIsDelEntityState());
        view.UserInput({5.0, 5.0, 0.0}); // restarts the tool
        QVERIFY(view.glueMaterialBeingPlaced && view.glueMaterialBeingPlaced->GetId() != unfinishedId);
        QCOMPARE(shop.windowType.GetSubList(false, true).size(), 1);
        view.UserInput({5.0, 5.0, 0.0});
        QCOMPARE(LiveNames(shop.windowType), QStringList{QStringLiteral("gm0")});
    }

    // Binding another window type frees a tag in progress; the tool then starts afresh on the new
    // window type instead of working on the freed tag (ASan).
    void tagToolsRestartAfterNewWindowType_data()
    {
        QTest::addColumn<XOpenGLState>("state");
        QTest::addColumn<QString>("name");
        QTest::newRow("linear") << TagLine << "tl0";
        QTest::newRow("radius") << TagRadius << "tr0";
    }
    void tagToolsRestartAfterNewWindowType()
    {
        QFETCH(XOpenGLState, state);
        QFETCH(QString, name);
        XWindowTypeEntity wt;
        XWindowTypeEntity other;
        XPlaceView view(&wt);
        view.StateSwitch(state);
        view.UserInput({10.0, 10.0, 0.0});
        if (state == TagLine)
            view.UserInput({60.0, 10.0, 0.0});
        QCOMPARE(view.Step(), state == TagLine ? 3 : 2);
        view.SetWindowTypeEntity(&other);
        QVERIFY(!view.tagLineBeingDrawn && !view.tagRadiusBeingDrawn);
        view.UserInput({5.0, 5.0, 0.0}); // only restarts the tool
        QCOMPARE(view.Step(), 1);
        QVERIFY(other.GetSubList(false, true).isEmpty());
        view.UserInput({10.0, 10.0, 0.0});
        view.UserInput({60.0, 10.0, 0.0});
        if (state == TagLine)
            view.UserInput({20.0});
        QCOMPARE(LiveNames(other), QStringList{name});
        QVERIFY(wt.GetSubList(false, true).isEmpty());
    }

    void tagLineTypeFollowsTheCursor_data()
    {
        QTest::addColumn<QVector3D>("first");
        QTest::addColumn<QVector3D>("second");
        QTest::addColumn<QVector3D>("cursor1");
        QTest::addColumn<int>("type1");
        QTest::addColumn<QVector3D>("cursor2");
        QTest::addColumn<int>("type2");
        QTest::newRow("beside then above") << QVector3D(0, 0, 0) << QVector3D(1000, 300, 0) << QVector3D(1200, 150, 0) << 1
                                           << QVector3D(500, 600, 0) << 0;
        QTest::newRow("beside, left of a span drawn leftwards") << QVector3D(1200, 500, 0) << QVector3D(200, 200, 0)
                                                                << QVector3D(100, 350, 0) << 1
                                                                << QVector3D(900, 650, 0) << 0;
        QTest::newRow("diagonal corner keeps the type") << QVector3D(100, 100, 0) << QVector3D(1100, 400, 0)
                                                        << QVector3D(1300, 700, 0) << 0 << QVector3D(50, 60, 0) << 0;
        QTest::newRow("inside the span keeps the type") << QVector3D(0, 0, 0) << QVector3D(1000, 300, 0)
                                                        << QVector3D(1200, 150, 0) << 1 << QVector3D(500, 150, 0) << 1;
        QTest::newRow("flat span never turns vertical") << QVector3D(100, 100, 0) << QVector3D(1100, 100, 0)
                                                        << QVector3D(1300, 100, 0) << 0 << QVector3D(50, 110, 0) << 0;
    }
    // The linear tag measures the width (horizontal) or the height (vertical) by where the cursor
    // leaves the measured span; the offset is the cursor's distance from the first point along the
    // other axis. A typed number at the offset step commits the tag.
    void tagLineTypeFollowsTheCursor()
    {
        QFETCH(QVector3D, first);
        QFETCH(QVector3D, second);
        QFETCH(QVector3D, cursor1);
        QFETCH(int, type1);
        QFETCH(QVector3D, cursor2);
        QFETCH(int, type2);
        XWindowTypeEntity wt;
        XPlaceView view(&wt);
        view.ShowExposed();
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(TagLine);
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("请输入第一点坐标")});
        Type(view, QStringLiteral("%1,%2").arg(first.x()).arg(first.y()));
        QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Input);
        Type(view, QStringLiteral("%1,%2").arg(second.x()).arg(second.y()));
        XTagLineEntity* tag = view.tagLineBeingDrawn;
        QVERIFY(tag);
        QCOMPARE(tag->GetBasePoint(), first);
        QCOMPARE(tag->GetVx(), double(second.x() - first.x()));
        QCOMPARE(tag->GetVy(), double(second.y() - first.y()));
        QCOMPARE(tag->GetType(), 0);
        QCOMPARE(view.Step(), 3);

        const auto check = [&](const QVector3D& cursor, int type) {
            MoveMouse(&view, view.Pixel(cursor));
            const QVector3D at = view.Cursor();
            QVERIFY2((at - cursor).length() < 5.0f, qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
            QCOMPARE(tag->GetType(), type);
            const double offset = type == 0 ? double(at.y()) - first.y() : double(at.x()) - first.x();
            QVERIFY2(Near(tag->GetO(), offset), qPrintable(QString::number(tag->GetO())));
        };
        check(cursor1, type1);
        check(cursor2, type2);
        QVERIFY(view.DrawsAuxiliary(tag));

        Type(view, QStringLiteral("-250"));
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("tl0")});
        QCOMPARE(tag->GetO(), -250.0);
        QCOMPARE(tag->GetType(), type2);
        QVERIFY(!view.tagLineBeingDrawn);
        QCOMPARE(view.Step(), 0);
        QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Hide);
        view.GiveUp();
        QVERIFY(LiveNames(wt).isEmpty());
    }

    // The aligned tag's offset is the cursor's distance from the measured line, negative on its
    // left (the side its dimension line is then drawn on); coincident points warn and give 0.
    void alignedTagOffsetSide()
    {
        XWindowTypeEntity wt;
        XPlaceView view(&wt);
        view.ShowExposed();
        view.StateSwitch(TagAlign);
        view.UserInput({100.0, 300.0, 0.0});
        view.UserInput({1100.0, 300.0, 0.0});
        XTagLineEntity* tag = view.tagLineBeingDrawn;
        QCOMPARE(tag->GetType(), 2);
        MoveMouse(&view, view.Pixel(QVector3D(600, 500, 0)));
        QVERIFY2(Near(tag->GetO(), 300.0 - view.Cursor().y()), qPrintable(QString::number(tag->GetO())));
        QVERIFY(tag->GetO() < -150);
        MoveMouse(&view, view.Pixel(QVector3D(500, 180, 0)));
        QVERIFY2(Near(tag->GetO(), 300.0 - view.Cursor().y()), qPrintable(QString::number(tag->GetO())));
        QVERIFY(tag->GetO() > 100);
        view.UserInput({35.0});
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("tl0")});
        QCOMPARE(tag->GetO(), 35.0);

        // A tag between one point and itself: the warning, offset 0, and a click still commits it.
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.UserInput({7.0, 7.0, 0.0}); // restarts the tool
        view.UserInput({500.0, 500.0, 0.0});
        view.UserInput({500.0, 500.0, 0.0});
        messages.clear();
        MoveMouse(&view, view.Pixel(QVector3D(200, 300, 0)));
        QVERIFY(Messages(messages).contains(QStringLiteral("两坐标点不能相等")));
        QCOMPARE(view.tagLineBeingDrawn->GetO(), 0.0);
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.Pixel(QVector3D(200, 300, 0)));
        QCOMPARE(LiveNames(wt), (QStringList{QStringLiteral("tl0"), QStringLiteral("tl1")}));
    }

    void angleTag_data()
    {
        QTest::addColumn<XOpenGLState>("state");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("angle") << TagAngle << "ta0" << 0;
        QTest::newRow("arc length") << TagArcLength << "tal0" << 1;
    }
    // Centre, start angle by a click, end angle and offset typed; an end angle below the start
    // angle stays as measured.
    void angleTag()
    {
        QFETCH(XOpenGLState, state);
        QFETCH(QString, name);
        QFETCH(int, type);
        XWindowTypeEntity wt;
        XPlaceView view(&wt);
        view.ShowExposed();
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(state);
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("请指定圆心坐标")});
        Type(view, QStringLiteral("600,300"));
        XTagAngleEntity* tag = view.tagAngleBeingDrawn;
        QVERIFY(tag);
        QCOMPARE(tag->GetType(), type);
        QCOMPARE(tag->GetName(), name);
        QCOMPARE(Messages(messages).last(), QStringLiteral("请选择起始角上的点"));
        QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Prompt);

        const QPoint start = view.Pixel(QVector3D(300, 600, 0)); // about 135 degrees
        MoveMouse(&view, start);
        const QVector3D at = view.Cursor();
        const double expectedBa = XGeometricTool::GetAngle(QVector2D(600, 300), QVector2D(at.x(), at.y()));
        QVERIFY(Near(tag->GetBa(), expectedBa));
        QVERIFY(Near(tag->GetO(), XGeometricTool::GetDistance3D(QVector3D(600, 300, 0), at)));
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, start);
        QVERIFY2(Near(tag->GetBa(), 135.0, 1.0), qPrintable(QString::number(tag->GetBa())));
        QCOMPARE(view.GetInputWidget()->GetState(), XOpenglUserInputWidget::Input);

        Type(view, QStringLiteral("700,400")); // 45 degrees
        QVERIFY(Near(tag->GetEa(), 45.0));
        QVERIFY(Near(tag->GetBa(), expectedBa));
        QVERIFY(wt.GetSubList(false, true).isEmpty());
        Type(view, QStringLiteral("600,600")); // offset 300
        QCOMPARE(LiveNames(wt), QStringList{name});
        QVERIFY(Near(tag->GetO(), 300.0));
        QVERIFY(!view.tagAngleBeingDrawn);
        QCOMPARE(view.Step(), 0);
    }

    void radiusTag_data()
    {
        QTest::addColumn<XOpenGLState>("state");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("radius") << TagRadius << "tr1" << 0;
        QTest::newRow("diameter") << TagDiam << "td1" << 1;
    }
    // Both kinds record the distance from the centre in r; the leader points at the cursor.
    void radiusTag()
    {
        QFETCH(XOpenGLState, state);
        QFETCH(QString, name);
        QFETCH(int, type);
        XWindowTypeEntity wt;
        auto* l0 = new XStraightLineEntity(wt.GetId(), QVector3D(), QVector3D(10, 0, 0));
        l0->SetName(QStringLiteral("l0"));
        wt.AppendSub(l0);
        XPlaceView view(&wt);
        view.ShowExposed();
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(state);
        view.UserInput({100.0, 100.0, 0.0});
        XTagRadiusEntity* tag = view.tagRadiusBeingDrawn;
        QVERIFY(tag);
        QCOMPARE(tag->GetName(), name);
        QCOMPARE(tag->GetType(), type);
        QCOMPARE(Messages(messages).last(), QStringLiteral("设置文本角度"));
        MoveMouse(&view, view.Pixel(QVector3D(100, 400, 0)));
        const QVector3D at = view.Cursor();
        QVERIFY(Near(tag->GetR(), XGeometricTool::GetDistance3D(QVector3D(100, 100, 0), at)));
        QVERIFY(view.DrawsAuxiliary(tag));
        view.UserInput({400.0, 500.0, 0.0});
        QCOMPARE(LiveNames(wt), (QStringList{QStringLiteral("l0"), name}));
        QVERIFY(Near(tag->GetR(), 500.0));
        QVERIFY(Near(tag->GetAngleT(), qRadiansToDegrees(std::atan2(400.0, 300.0))));
        QVERIFY(!view.tagRadiusBeingDrawn);
        // An unfinished one goes with the state switch (ASan).
        view.UserInput({0.0, 0.0, 0.0});
        view.UserInput({0.0, 0.0, 0.0});
        QVERIFY(view.tagRadiusBeingDrawn);
        view.StateSwitch(Select);
        QVERIFY(!view.tagRadiusBeingDrawn);
        QCOMPARE(LiveNames(wt).size(), 2);
    }

    void dropMaterialType_data()
    {
        QTest::addColumn<int>("type"); // index into the shop's types; -1 an id no type has
        QTest::addColumn<bool>("json");
        QTest::addColumn<QString>("className"); // empty: nothing is placed
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVector3D>("size"); // show width, thickness, length
        QTest::addColumn<bool>("changed");
        const char* ns = "qav::entity::doorwindow::";
        QTest::newRow("profile") << 0 << true << ns + QString("XLineMaterialEntity") << "lm0" << QVector3D(50, 50, 1000) << true;
        QTest::newRow("sheet") << 1 << true << ns + QString("XSlabMaterialEntity") << "sm0" << QVector3D(900, 20, 900) << true;
        QTest::newRow("part") << 2 << true << ns + QString("XPartsMaterialEntity") << "pm0" << QVector3D(20, 20, 100) << true;
        QTest::newRow("glue") << 3 << true << ns + QString("XGlueMaterialEntity") << "gm0" << QVector3D(50, 50, 50) << true;
        QTest::newRow("kind not placed") << 4 << true << QString() << QString() << QVector3D() << true;
        QTest::newRow("unknown type id") << -1 << true << QString() << QString() << QVector3D() << false;
        QTest::newRow("not JSON") << 1 << false << QString() << QString() << QVector3D() << false;
    }
    // A dropped material type places a material of its kind at the drop point, named after the
    // highest sub entity number ("sm0" on an empty window type), as one undo group.
    void dropMaterialType()
    {
        QFETCH(int, type);
        QFETCH(bool, json);
        QFETCH(QString, className);
        QFETCH(QString, name);
        QFETCH(QVector3D, size);
        QFETCH(bool, changed);
        XShop shop;
        XPlaceView view(&shop.windowType);
        view.ShowExposed();
        QSignalSpy changes(&view, &XOpenGLWidget::OnChanged);
        const QString id = type >= 0 ? shop.types[type]->GetId() : XBaseEntity::GetNewId();
        const QString text = json ? QStringLiteral("{\"materialTypeId\":\"%1\"}").arg(id) : QStringLiteral("sheet ") + id;
        logLines.clear();
        const QPoint at = view.Pixel(QVector3D(200, 300, 0));
        Drop(&view, at, text);

        QCOMPARE(changes.count(), changed ? 1 : 0);
        const QVector<XBaseEntity*> subs = shop.windowType.GetSubList(false, true);
        if (className.isEmpty()) {
            QVERIFY(subs.isEmpty());
            QCOMPARE(logLines.filter(QStringLiteral("未处理的材料类型")).size(), type == 4 ? 1 : 0);
            return;
        }
        QCOMPARE(subs.size(), 1);
        auto* placed = qobject_cast<XOpenglMaterialBaseEntity*>(subs.first());
        QVERIFY(placed);
        QCOMPARE(placed->metaObject()->className(), className.toLatin1().constData());
        QCOMPARE(placed->GetName(), name);
        QCOMPARE(placed->GetMaterialTypeId(), id);
        QCOMPARE(placed->GetBasePoint(), view.Cursor());
        QVERIFY((view.Cursor() - QVector3D(200, 300, 0)).length() < 5.0f);
        QCOMPARE(placed->GetShowWidth(), double(size.x()));
        QCOMPARE(placed->GetShowThickness(), double(size.y()));
        QCOMPARE(placed->GetShowLength(), double(size.z()));
        if (auto* sheet = qobject_cast<XSlabMaterialEntity*>(placed)) {
            QVector<QVector3D> corners;
            sheet->GetPointBySlab(corners);
            QCOMPARE(corners.size(), 4);
            const QVector3D base = placed->GetBasePoint();
            const QVector3D offsets[4] = {{0, 0, 0}, {900, 0, 0}, {900, 900, 0}, {0, 900, 0}};
            for (int i = 0; i < 4; ++i)
                QVERIFY((corners[i] - base - offsets[i]).length() < 1e-2f);
        }
        view.GiveUp();
        QVERIFY(LiveNames(shop.windowType).isEmpty());
        view.Redo();
        QCOMPARE(LiveNames(shop.windowType).size(), 1);
    }

    // Without an enterprise the material type cannot be found: nothing is placed.
    void dropWithoutEnterprise()
    {
        XShop shop;
        shop.windowType.SetSeriesEnterprise(nullptr);
        XPlaceView view(&shop.windowType);
        QSignalSpy changes(&view, &XOpenGLWidget::OnChanged);
        Drop(&view, QPoint(10, 10), QStringLiteral("{\"materialTypeId\":\"%1\"}").arg(shop.types[1]->GetId()));
        QVERIFY(shop.windowType.GetSubList(false, true).isEmpty());
        QCOMPARE(changes.count(), 0);
    }
};

QTEST_MAIN(TstXOpenglEs20WidgetPlace)
#include "tst_x_opengl_es2_0_widget_place.moc"
