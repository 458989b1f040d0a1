// The window design view on Xvfb: the state table with its cleanup of unfinished work, binding,
// property changes, clipboard, delete with undo and redo, material renaming, the script refresh
// and the keyboard and context-menu events. Leaks and double
// frees of the entities the view owns show under ASan.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "../../tool/tst_window_type_script_support.h"
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace qav::core;
using namespace qav::ui::custom;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XRectangularEntity;
using qav::entity::doorwindow::XStraightLineEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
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

// Gives the test the view's unfinished-work members, as a creation tool fills them.
class XTestView : public XOpenglEs20Widget
{
public:
    explicit XTestView(XWindowTypeEntity* windowType) : XOpenglEs20Widget(windowType, nullptr) { resize(200, 200); }
    using XOpenglEs20Widget::glueMaterialBeingPlaced;
    using XOpenglEs20Widget::lineBeingDrawn;
    using XOpenglEs20Widget::polylineBeingDrawn;
    using XOpenglEs20Widget::slabMaterialBeingPlaced;
    using XOpenGLWidget::selectedEntityList;
    using XOpenglEs20Widget::rectBeingDrawn;
    using XOpenglEs20Widget::TestDrawMode;
    bool IsOrtho() { return GetOpenglParam()->isOrtho; }
    int Step() const { return operationStep; }
    // Paints and tells whether the entity buffers hold an item the entity drew.
    bool Draws(const XOpenglBaseEntity* entity)
    {
        grabFramebuffer();
        const auto& items = GetEntityItemList();
        return std::any_of(items.begin(), items.end(), [entity](const XOpenglVerticesItem* item) {
            return item->GetCreateEntity() == entity;
        });
    }
    QPoint Pixel(const QVector3D& world) const
    {
        return XGeometricTool::GetSpaceScreen(GetOpenglParam()->GetPVMMatrix(), GetOpenglParam()->viewSize, world);
    }
};

// A window type that draws one editable dimension text (a square texture from (400, 400) to
// (600, 600) carrying the parameter "W" and its value).
class XTextWindowType : public XWindowTypeEntity
{
public:
    bool GetOpenglVerticesAndTexturesList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& vertices,
                                          QVector<XOpenglTexturesItem*>& textures, XInfo& info) override
    {
        if (!XWindowTypeEntity::GetOpenglVerticesAndTexturesList(param, vertices, textures, info))
            return false;
        QImage text(64, 64, QImage::Format_ARGB32);
        text.fill(Qt::black);
        auto* item = new XOpenglTexturesItem(text, nullptr);
        item->AppendVertices(400, 400, 0, 0, 0, 0)->AppendVertices(600, 400, 0, 1, 0, 0);
        item->AppendVertices(600, 600, 0, 1, 1, 0)->AppendVertices(400, 600, 0, 0, 1, 0);
        item->AppendExtraParam(QStringLiteral("value"), 1500);
        item->AppendExtraParam(QStringLiteral("name"), QStringLiteral("W"));
        textures.append(item);
        return true;
    }
};

XStraightLineEntity* Line(XWindowTypeEntity& wt, const QString& name, XEntityState state = 0)
{
    auto* line = new XStraightLineEntity(wt.GetId(), QVector3D(0, 0, 0), QVector3D(100, 0, 0));
    line->SetName(name);
    line->SetEntityState(state);
    wt.AppendSub(line);
    return line;
}

QStringList LiveNames(const XWindowTypeEntity& wt)
{
    QStringList names;
    for (XBaseEntity* sub : wt.GetSubList(false, false))
        names.append(sub->GetName());
    return names;
}

// A mouse move delivered at once (QTest's moves warp the X pointer and arrive later, if at all).
void MoveMouse(QWidget* widget, const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, modifiers);
    QApplication::sendEvent(widget, &event);
}

QStringList Messages(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts.append(args.at(0).value<XInfo>().GetInfo());
    return texts;
}

} // namespace

class TstXOpenglEs20Widget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qRegisterMetaType<XInfo>();
        qRegisterMetaType<QVector<XBaseEntity*>>();
        previousHandler = qInstallMessageHandler(CaptureLog);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void stateTable_data()
    {
        QTest::addColumn<XOpenGLState>("entered");
        QTest::addColumn<XOpenGLState>("after");
        QTest::addColumn<int>("ortho"); // -1: not a view command
        QTest::addColumn<bool>("retired");
        QTest::newRow("CreateLine stays") << CreateLine << CreateLine << -1 << false;
        QTest::newRow("TagAngle stays") << TagAngle << TagAngle << -1 << false;
        QTest::newRow("InputParam stays") << InputParam << InputParam << -1 << false;
        QTest::newRow("parallel front") << ParallelFrontView << Select << 1 << false;
        QTest::newRow("top left") << TopLeftView << Select << 1 << false;
        QTest::newRow("top right") << TopRightView << Select << 1 << false;
        QTest::newRow("vertical") << VerticalView << Select << 1 << false;
        QTest::newRow("side") << SideView << Select << 1 << false;
        QTest::newRow("perspective front") << PerspectiveFrontView << Select << 0 << false;
        QTest::newRow("top left perspective") << TopLeftPerspectiveView << Select << 0 << false;
        QTest::newRow("top right perspective") << TopRightPerspectiveView << Select << 0 << false;
        QTest::newRow("pel names on") << ShowPelNameOn << Select << -1 << false;
        QTest::newRow("light on") << LightOn << Select << -1 << false;
        QTest::newRow("redraw") << RedrawOn << Select << -1 << false;
        QTest::newRow("give up") << XOpenGLState::GiveUp << Select << -1 << false;
        QTest::newRow("refresh formula") << RefreshFormula << Select << -1 << false;
        QTest::newRow("edit material on") << EditMaterialOn << Select << -1 << false;
        QTest::newRow("CreateHPost retired") << CreateHPost << CreateHPost << -1 << true;
        QTest::newRow("CreateVPost retired") << CreateVPost << CreateVPost << -1 << true;
        QTest::newRow("55 retired") << Retired55 << Retired55 << -1 << true;
        QTest::newRow("57 retired") << Retired57 << Retired57 << -1 << true;
    }
    // Every entry also frees the tool's unfinished entities (ASan reports a leak otherwise) and
    // takes a material being placed out of the window type before freeing it (a double free else).
    void stateTable()
    {
        QFETCH(XOpenGLState, entered);
        QFETCH(XOpenGLState, after);
        QFETCH(int, ortho);
        QFETCH(bool, retired);
        XWindowTypeEntity wt;
        Line(wt, QStringLiteral("l0"));
        XTestView view(&wt);
        view.GetOpenglParam()->isOrtho = ortho != 1;
        view.lineBeingDrawn = new XStraightLineEntity(wt.GetId(), QVector3D(), QVector3D(1, 1, 0));
        auto* slab = new XStraightLineEntity(wt.GetId(), QVector3D(), QVector3D(2, 2, 0));
        slab->SetName(QStringLiteral("sm1"));
        wt.AppendSub(slab);
        view.slabMaterialBeingPlaced = slab;
        logLines.clear();

        view.StateSwitch(entered);

        QCOMPARE(view.GetState(), after);
        if (ortho >= 0)
            QCOMPARE(view.IsOrtho(), ortho == 1);
        QVERIFY(!view.lineBeingDrawn);
        QVERIFY(!view.slabMaterialBeingPlaced);
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("l0")});
        QCOMPARE(logLines.filter(QStringLiteral("命令已经不支持")).size(), retired ? 1 : 0);
        if (retired) {
            // Typed input in a retired state only logs the same line; nothing else happens.
            view.UserInput({1.0, 2.0, 3.0});
            QCOMPARE(view.GetState(), after);
            QCOMPARE(logLines.filter(QStringLiteral("命令已经不支持")).size(), entered == Retired55 ? 1 : 2);
            QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("l0")});
        }
    }

    void modeFlagsAndToggles()
    {
        XWindowTypeEntity wt;
        XTestView view(&wt);
        view.StateSwitch(TagAlign);
        QVERIFY(!view.GetTagLineMode());
        view.StateSwitch(TagLine);
        QVERIFY(view.GetTagLineMode());
        view.StateSwitch(TagDiam);
        QVERIFY(!view.GetTagRadiusMode());
        view.StateSwitch(TagArcLength);
        QVERIFY(!view.GetTagAngleMode());
        view.StateSwitch(CreateVPostByPolyline);
        QCOMPARE(view.GetSeparatorDirection(), 1);
        view.StateSwitch(ShowPelNameOn);
        QVERIFY(view.GetIsShowPelName());
        view.StateSwitch(ShowPelNameOff);
        QVERIFY(!view.GetIsShowPelName());
        view.StateSwitch(LightOn);
        QVERIFY(view.GetIsShowStretchingItems());
        QCOMPARE(view.GetOpenglParam()->lightOn, 1.0f);
        view.StateSwitch(LightOff);
        QVERIFY(!view.GetIsShowStretchingItems());
        QCOMPARE(view.GetOpenglParam()->lightOn, 0.0f);
        // InputParam prompts for one number; Esc (cancel) returns to Select.
        view.StateSwitch(InputParam);
        QVERIFY(view.GetInputWidget()->GetState() != XOpenglUserInputWidget::Hide);
        view.UserInputCancel();
        QCOMPARE(view.GetState(), Select);
    }

    // Without a window type only the base part of a switch runs; nothing is touched.
    void noWindowType()
    {
        XTestView view(nullptr);
        view.StateSwitch(ShowPelNameOn);
        QCOMPARE(view.GetState(), ShowPelNameOn);
        QVERIFY(!view.GetIsShowPelName());
        XInfo info;
        QVERIFY(!view.PropertyChanged({QStringLiteral("x")}, {QStringLiteral("x1")}, {1.0}, info));
        QCOMPARE(info.GetInfo(), XLanguage::Tr(10084));
    }

    // Binding: a null window type is refused, material types are owned (the first one set is freed
    // when replaced, the last one with the view: ASan checks both), and the unfinished polyline
    // of the polyline tool goes with the view.
    void bindingAndDestruction()
    {
        XWindowTypeEntity wt;
        XWindowTypeEntity other;
        {
            XTestView view(&wt);
            logLines.clear();
            view.SetWindowTypeEntity(nullptr);
            QCOMPARE(view.GetWindowTypeEntity(), &wt);
            QVERIFY(logLines.filter(QStringLiteral("XOpenglEs20Widget::SetWindowTypeEntity参数为空")).size() == 1);
            view.SetWindowTypeEntity(&other);
            QCOMPARE(view.GetWindowTypeEntity(), &other);
            auto* first = new XMaterialTypeEntity;
            QPointer<XMaterialTypeEntity> watch(first);
            view.SetSlabMaterialType(first);
            view.SetSlabMaterialType(new XMaterialTypeEntity);
            QVERIFY(watch.isNull());
            view.polylineBeingDrawn = new XPolylineEntity(wt.GetId());
            // A polyline in progress survives a state switch (its tool restarts with it).
            view.StateSwitch(CreateLine);
            QVERIFY(view.polylineBeingDrawn);
        }
    }

    // Entry i sets names[i] of the sub entity ids[i]; unknown ids are skipped; a refused entry
    // undoes every change the call made and leaves no undo group.
    void propertyChangedAllOrNothing()
    {
        XWindowTypeEntity wt;
        XStraightLineEntity* a = Line(wt, QStringLiteral("l0"));
        XStraightLineEntity* b = Line(wt, QStringLiteral("l1"));
        XTestView view(&wt);
        QSignalSpy changed(&view, &XOpenGLWidget::OnChanged);
        QSignalSpy refresh(&view, &XOpenglEs20Widget::SendFormulaAndParamRefresh);

        const double ax = a->GetX1();
        XInfo refused;
        QVERIFY(!view.PropertyChanged({a->GetId(), b->GetId(), b->GetId()},
                                      {QStringLiteral("x1"), QStringLiteral("name"), QStringLiteral("no_such_column")},
                                      {25.0, QStringLiteral("renamed"), 1.0}, refused));
        QCOMPARE(a->GetX1(), ax);
        QCOMPARE(b->GetName(), QStringLiteral("l1"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(refresh.count(), 0);
        QVERIFY(!refused.GetInfo().isEmpty());
        // Nothing was recorded: undo has nothing to give back, redo nothing to apply.
        view.GiveUp();
        view.Redo();
        QCOMPARE(a->GetX1(), ax);
        QCOMPARE(b->GetName(), QStringLiteral("l1"));

        XInfo info;
        QVERIFY(view.PropertyChanged({QStringLiteral("unknown-id"), a->GetId(), a->GetId()},
                                     {QStringLiteral("name"), QStringLiteral("x1"), QStringLiteral("name")},
                                     {QStringLiteral("zz"), 25.0, QStringLiteral("edge")}, info));
        QCOMPARE(a->GetX1(), 25.0);
        QCOMPARE(a->GetName(), QStringLiteral("edge"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(refresh.count(), 1);
        // The call is one undo step, also for two properties of one entity.
        view.GiveUp();
        QCOMPARE(a->GetX1(), ax);
        QCOMPARE(a->GetName(), QStringLiteral("l0"));
        view.Redo();
        QCOMPARE(a->GetX1(), 25.0);
        QCOMPARE(a->GetName(), QStringLiteral("edge"));
    }

    void selectCopyPasteNaming()
    {
        XWindowTypeEntity wt;
        XStraightLineEntity* l3 = Line(wt, QStringLiteral("l3"));
        Line(wt, QStringLiteral("l5"));
        Line(wt, QStringLiteral("x7"));
        XTestView view(&wt);
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        QSignalSpy selected(&view, &XOpenGLWidget::SendSelected);

        // Ctrl+V with an empty clipboard does nothing.
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(view.GetState(), Select);
        QCOMPARE(wt.GetSubList(false, false).size(), 3);

        view.SelectedEntity(l3->GetId());
        QCOMPARE(selected.count(), 1);
        QVector<XBaseEntity*> selection;
        view.GetSelectedEntity(selection);
        QCOMPARE(selection, QVector<XBaseEntity*>{l3});
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Messages(messages).last(), QStringLiteral("已将1个对象拷贝到剪贴板中"));
        messages.clear();
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(LiveNames(wt).last(), QStringLiteral("l3_8"));
        // The paste message comes first; the evaluation that follows may report on its own.
        QCOMPARE(Messages(messages).value(0), QStringLiteral("已从剪贴板中拷贝1个对象"));
        QCOMPARE(view.GetState(), Move);
        XBaseEntity* pasted = wt.GetSubByName(QStringLiteral("l3_8"));
        QVERIFY(pasted->GetId() != l3->GetId());
        QCOMPARE(pasted->GetEntityState(), 0);
        view.StateSwitch(Select);

        // Three at once: each clone takes the next index of its own.
        view.SelectedEntity(l3->GetId());
        view.SelectedEntity(QString()); // unknown: nothing changes
        QCOMPARE(selected.count(), 2);
        view.SelectedEntity(wt.GetSubByName(QStringLiteral("l5"))->GetId());
        QVERIFY(view.GetSelectedEntityList().size() == 1);
        view.UserInputCancel();
        for (const QString& name : {QStringLiteral("l3"), QStringLiteral("l5"), QStringLiteral("x7")})
            view.selectedEntityList.append(wt.GetSubByName(name));
        view.CopySelection();
        QCOMPARE(Messages(messages).last(), QStringLiteral("已将3个对象拷贝到剪贴板中"));
        messages.clear();
        view.PasteClipboard();
        QCOMPARE(Messages(messages).value(0), QStringLiteral("已从剪贴板中拷贝3个对象"));
        QCOMPARE(LiveNames(wt).mid(4), (QStringList{QStringLiteral("l3_9"), QStringLiteral("l5_10"), QStringLiteral("x7_11")}));
        QCOMPARE(view.GetSelectedEntityList().size(), 3);
        // Undoing the paste takes the three clones out again.
        view.StateSwitch(Select);
        view.GiveUp();
        QCOMPARE(LiveNames(wt).size(), 4);
    }

    // The delete history owns a never-saved entity it took out of the window type; undo puts it
    // back, redo takes it out again; a saved one stays marked deleted so its row goes on save.
    void deleteUndoRedo()
    {
        XWindowTypeEntity wt;
        XStraightLineEntity* fresh = Line(wt, QStringLiteral("l0"), 0);
        XStraightLineEntity* stored = Line(wt, QStringLiteral("l1"), 2);
        Line(wt, QStringLiteral("l2"), 2);
        XWindowTypeEntity other; // outlives the view that ends up bound to it
        XTestView view(&wt);
        view.resize(400, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.Draws(fresh));
        QSignalSpy deleted(&view, &XOpenGLWidget::SendDelEntity);
        // Delete only works in Select with a selection.
        QTest::keyClick(&view, Qt::Key_Delete);
        QCOMPARE(deleted.count(), 0);
        view.SelectedEntity(fresh->GetId());
        view.selectedEntityList.append(stored);
        QTest::keyClick(&view, Qt::Key_Delete);

        QCOMPARE(deleted.count(), 1);
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("l2")});
        QVERIFY(!wt.GetSubList(false, true).contains(fresh));
        QVERIFY(wt.GetSubList(false, true).contains(stored));
        QCOMPARE(stored->GetEntityState(), 3);
        QCOMPARE(view.GetDeleteHistoryOwnedCount(), 1);
        QVERIFY(view.GetSelectedEntityList().isEmpty());
        QVERIFY(!view.Draws(fresh));

        view.StateSwitch(XOpenGLState::GiveUp);
        QCOMPARE(view.GetState(), Select);
        QCOMPARE(LiveNames(wt).size(), 3);
        QVERIFY(wt.GetSubList(false, true).contains(fresh));
        // Saved again as an update of its row (the evaluation after undo may mark it changed),
        // never inserted a second time.
        QVERIFY2(stored->GetEntityState() == 2 || stored->GetEntityState() == 1,
                 qPrintable(QString::number(stored->GetEntityState())));
        QCOMPARE(view.GetDeleteHistoryOwnedCount(), 0);
        QVERIFY(view.Draws(fresh));
        QVERIFY(view.Draws(stored));

        view.StateSwitch(XOpenGLState::Redo);
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("l2")});
        QCOMPARE(view.GetDeleteHistoryOwnedCount(), 1);

        // Replacing the window type clears the history and frees what it owned (ASan: no leak).
        view.SetWindowTypeEntity(&other);
        QCOMPARE(view.GetDeleteHistoryOwnedCount(), 0);
        view.GiveUp();
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("l2")});
    }

    // A new edit after undoing a delete drops the delete from the redo tail; Resetting empties the
    // history, and the owned entity of a forgotten delete is freed exactly once (ASan).
    void deleteHistoryAfterNewEditAndReset()
    {
        XWindowTypeEntity wt;
        XStraightLineEntity* fresh = Line(wt, QStringLiteral("l0"), 0);
        XStraightLineEntity* keep = Line(wt, QStringLiteral("l1"), 0);
        XTestView view(&wt);
        view.SelectedEntity(fresh->GetId());
        view.DeleteSelection();
        view.GiveUp();
        view.SelectedEntity(fresh->GetId());
        view.DeleteSelection(); // a new group replaces the undone one
        QCOMPARE(view.GetDeleteHistoryOwnedCount(), 1);
        XInfo info;
        QVERIFY(view.PropertyChanged({keep->GetId()}, {QStringLiteral("x1")}, {5.0}, info));
        view.GiveUp(); // the property change
        view.GiveUp(); // the delete
        QCOMPARE(LiveNames(wt).size(), 2);
        QVERIFY(view.PropertyChanged({keep->GetId()}, {QStringLiteral("x1")}, {7.0}, info));
        view.Redo(); // nothing: the new edit ended the redo tail
        QCOMPARE(LiveNames(wt).size(), 2);
        view.SelectedEntity(keep->GetId());
        view.DeleteSelection();
        QCOMPARE(view.GetDeleteHistoryOwnedCount(), 1);
        view.Resetting();
        QCOMPARE(view.GetDeleteHistoryOwnedCount(), 0);
        QVERIFY(LiveNames(wt).isEmpty());
        QVERIFY(view.GetSelectedEntityList().isEmpty());
    }

    // Lines by typed points: the first entity of an empty window type is "l0", the tool goes on
    // with the next line after a commit, and an unfinished line goes with the state switch (ASan).
    void lineToolByTypedInput()
    {
        XWindowTypeEntity wt;
        XTestView view(&wt);
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(CreateLine);
        QCOMPARE(view.Step(), 1);
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("请输入第一点坐标")});
        view.UserInput({0.0, 0.0, 0.0});
        QVERIFY(view.lineBeingDrawn);
        QCOMPARE(LiveNames(wt), QStringList());
        view.UserInput({100.0, 30.0, 0.0});
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("l0")});
        auto* l0 = qobject_cast<XStraightLineEntity*>(wt.GetSubByName(QStringLiteral("l0")));
        QVERIFY(qAbs(l0->GetX1() - 100.0) < 1e-3 && qAbs(l0->GetY1() - 30.0) < 1e-3);
        QCOMPARE(view.Step(), 1);
        QCOMPARE(Messages(messages).last(), QStringLiteral("请输入第一点坐标"));
        view.UserInput({5.0, 5.0, 0.0});
        QVERIFY(view.lineBeingDrawn);
        view.StateSwitch(Select);
        QVERIFY(!view.lineBeingDrawn);
        QCOMPARE(LiveNames(wt), QStringList{QStringLiteral("l0")});
        // The commit is one undo group.
        view.GiveUp();
        QVERIFY(LiveNames(wt).isEmpty());
    }

    void rectangleFromAnyDiagonal_data()
    {
        QTest::addColumn<QVector3D>("first");
        QTest::addColumn<QVector3D>("second");
        QTest::newRow("upper right to lower left") << QVector3D(300, 200, 0) << QVector3D(100, 50, 0);
        QTest::newRow("upper left to lower right") << QVector3D(100, 200, 0) << QVector3D(300, 50, 0);
        QTest::newRow("lower right to upper left") << QVector3D(300, 50, 0) << QVector3D(100, 200, 0);
        QTest::newRow("lower left to upper right") << QVector3D(100, 50, 0) << QVector3D(300, 200, 0);
    }
    void rectangleFromAnyDiagonal()
    {
        QFETCH(QVector3D, first);
        QFETCH(QVector3D, second);
        XWindowTypeEntity wt;
        Line(wt, QStringLiteral("l3"));
        XTestView view(&wt);
        view.StateSwitch(CreateRect);
        view.UserInput({first.x(), first.y(), first.z()});
        view.UserInput({second.x(), second.y(), second.z()});
        auto* rect = qobject_cast<XRectangularEntity*>(wt.GetSubByName(QStringLiteral("r4")));
        QVERIFY(rect);
        QCOMPARE(rect->GetBasePoint(), QVector3D(100, 50, 0));
        QCOMPARE(rect->GetW(), 200.0);
        QCOMPARE(rect->GetH(), 150.0);
        // After the commit the tool is at step 0: the next event only restarts it.
        QCOMPARE(view.Step(), 0);
        view.UserInput({0.0, 0.0, 0.0});
        QVERIFY(!view.rectBeingDrawn);
        view.UserInput({0.0, 0.0, 0.0});
        QVERIFY(view.rectBeingDrawn);
        QCOMPARE(view.rectBeingDrawn->GetName(), QStringLiteral("r5"));
    }

    // Ctrl held while the line follows the cursor keeps it horizontal or vertical through its start.
    void lineWithCtrlFollowsTheNearerAxis()
    {
        XWindowTypeEntity wt;
        XTestView view(&wt);
        view.resize(600, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY2(view.context() && view.context()->isValid(), "no OpenGL context");
        view.grabFramebuffer();
        view.StateSwitch(CreateLine);
        view.UserInput({0.0, 0.0, 0.0});
        const struct
        {
            QVector3D cursor;
            QVector3D expected;
        } cases[] = {{{100, 30, 0}, {100, 0, 0}}, {{30, 100, 0}, {0, 100, 0}}, {{400, 380, 0}, {400, 0, 0}}};
        for (const auto& c : cases) {
            MoveMouse(&view, view.Pixel(c.cursor), Qt::ControlModifier);
            const QVector3D end = view.lineBeingDrawn->GetEndPoint();
            // One pixel is 2.5 drawing units here; the constrained coordinate is that of the start.
            QVERIFY2((end - c.expected).length() < 3.0f, qPrintable(QStringLiteral("%1,%2").arg(end.x()).arg(end.y())));
            QVERIFY(qAbs(end.x()) < 1e-3f || qAbs(end.y()) < 1e-3f);
        }
        // Without Ctrl the end follows the cursor freely.
        MoveMouse(&view, view.Pixel(QVector3D(100, 30, 0)), Qt::NoModifier);
        QVERIFY(view.lineBeingDrawn->GetEndPoint().y() > 20.0f);
        // A click with Ctrl held fixes the end where the preview showed it.
        QTest::mouseClick(&view, Qt::LeftButton, Qt::ControlModifier, view.Pixel(QVector3D(100, 30, 0)));
        auto* committed = qobject_cast<XStraightLineEntity*>(wt.GetSubByName(QStringLiteral("l0")));
        QVERIFY(committed);
        QCOMPARE(committed->GetEndPoint().y(), 0.0f);
        QVERIFY(qAbs(committed->GetEndPoint().x() - 100.0f) < 3.0f);
    }

    void replaceEntityNameInFormula_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole name") << "lm1.w+10" << "frame.w+10";
        QTest::newRow("longer name kept") << "slm1.w" << "slm1.w";
        QTest::newRow("underscore kept") << "a_lm1.w+lm1.h" << "a_lm1.w+frame.h";
        QTest::newRow("digit before kept") << "2lm1.w" << "2lm1.w";
        QTest::newRow("after operator") << "(lm1.h)*2-lm1.w" << "(frame.h)*2-frame.w";
        QTest::newRow("without dot") << "lm1+1" << "lm1+1";
        QTest::newRow("other entity's property") << "po0.lm1" << "po0.lm1";
    }
    void replaceEntityNameInFormula()
    {
        QFETCH(QString, formula);
        QFETCH(QString, expected);
        QCOMPARE(XOpenglEs20Widget::ReplaceEntityNameInFormula(formula, QStringLiteral("lm1"), QStringLiteral("frame")),
                 expected);
    }

    void renameMaterial()
    {
        XWindowTypeEntity wt;
        XStraightLineEntity* lm1 = Line(wt, QStringLiteral("lm1"));
        Line(wt, QStringLiteral("slm1"));
        wt.AppendFormula(QStringLiteral("W=lm1.w+slm1.w"), false);
        XTestView view(&wt);
        QSignalSpy refresh(&view, &XOpenglEs20Widget::SendFormulaAndParamRefresh);
        XInfo taken;
        QVERIFY(!view.RenameMaterial(lm1, QStringLiteral("slm1"), taken));
        QCOMPARE(lm1->GetName(), QStringLiteral("lm1"));
        XInfo info;
        QVERIFY(view.RenameMaterial(lm1, QStringLiteral("frame"), info));
        QCOMPARE(lm1->GetName(), QStringLiteral("frame"));
        QCOMPARE(wt.GetFormulaVector().first().formula, QStringLiteral("W=frame.w+slm1.w"));
        QCOMPARE(refresh.count(), 1);
    }
    // The script runs again on each outline; the progress, messages and signals tell the host how
    // far it got.
    void refreshScript_data()
    {
        QTest::addColumn<bool>("outline");
        QTest::addColumn<QString>("script"); // empty: no script record
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<QString>("failure"); // the message's start, empty when it succeeds
        QTest::newRow("no outline") << false << "cf A=1;" << QList<int>{5, 10, 60, 100} << "";
        QTest::newRow("script runs") << true << "cf A=1;" << QList<int>{5, 10, 60, 100} << "";
        QTest::newRow("no script") << true << "" << QList<int>{5, 100} << "多边形脚本刷新失败：W<-参数为空";
        QTest::newRow("broken script") << true << "set =1;" << QList<int>{5, 100}
                                       << "多边形脚本刷新失败：W<-多边形区域[W]执行脚本时出现异常";
    }
    void refreshScript()
    {
        QFETCH(bool, outline);
        QFETCH(QString, script);
        QFETCH(QList<int>, progress);
        QFETCH(QString, failure);
        qav::test::XScriptFixture fixture(false);
        XWindowTypeEntity* wt = fixture.GetWindowType();
        if (!outline)
            wt->DelSubByList(fixture.GetOutline());
        qav::entity::doorwindow::XWindowTypeScriptEntity record;
        record.SetContent(script);
        XTestView view(wt);
        if (!script.isEmpty())
            view.SetWindowTypeScript(&record);
        XStraightLineEntity* line = Line(*wt, QStringLiteral("l9"));
        view.selectedEntityList = {line};
        QSignalSpy progressSpy(&view, &XOpenGLWidget::SendInitProgress);
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        QSignalSpy refresh(&view, &XOpenglEs20Widget::SendFormulaAndParamRefresh);
        view.RefreshScript();
        QList<int> seen;
        for (const QList<QVariant>& args : progressSpy) {
            seen.append(args.at(2).toInt());
            QCOMPARE(args.at(0).toString(), progressSpy.first().at(0).toString());
            QCOMPARE(args.at(1).toString(), QStringLiteral("刷新脚本"));
        }
        QCOMPARE(seen, progress);
        QCOMPARE(refresh.count(), failure.isEmpty() ? 1 : 0);
        const QStringList texts = Messages(messages);
        if (failure.isEmpty()) {
            QCOMPARE(fixture.ScriptFormulas(), outline ? QStringList{"A=1"} : QStringList{});
        } else {
            QVERIFY2(!texts.isEmpty() && texts.last().startsWith(failure), qPrintable(texts.join(" | ")));
            QVERIFY(fixture.ScriptFormulas().isEmpty());
        }
        // A run that reached an outline lets go of the old drawing's selection.
        QCOMPARE(view.selectedEntityList.isEmpty(), outline && !script.isEmpty());
        if (!outline)
            delete fixture.GetOutline();
    }

    // A double-click on an editable dimension text starts typed input of that parameter, but only
    // while the host listens for parameter changes; entering the view shows its selection again.
    void doubleClickAndEnter()
    {
        XTextWindowType wt;
        XStraightLineEntity* line = Line(wt, QStringLiteral("l0")); // (0, 0) to (100, 0), beside the text
        XTestView view(&wt);
        view.resize(600, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.grabFramebuffer();
        const QPoint onText = view.Pixel(QVector3D(500, 500, 0));
        QVERIFY(view.rect().contains(onText));
        // The pointer comes to the text first, as a real double-click's does.
        const auto doubleClick = [&view](const QPoint& at) {
            MoveMouse(&view, at, Qt::NoModifier);
            QTest::mouseDClick(&view, Qt::LeftButton, {}, at);
        };
        doubleClick(onText);
        QCOMPARE(view.GetState(), Select);

        int changes = 0;
        connect(&view, &XOpenglEs20Widget::SendWtParamChanged, &view, [&changes](XInfo&) { ++changes; });
        doubleClick(view.Pixel(QVector3D(50, 0, 0)));
        QCOMPARE(view.GetState(), Select);
        doubleClick(onText);
        QCOMPARE(view.GetState(), InputParam);
        QCOMPARE(view.GetInputWidget()->GetParamType(), XOpenglUserInputWidget::Number);
        view.UserInput({2000.0});
        QCOMPARE(changes, 1);
        QCOMPARE(view.GetState(), Select);

        view.selectedEntityList = {line};
        QSignalSpy selected(&view, &XOpenGLWidget::SendSelected);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&view, &enter);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().at(0).value<QVector<XBaseEntity*>>(), QVector<XBaseEntity*>{line});
    }

    // The draw-mode pattern: one black item per draw mode, in mode order, the point and line items
    // 100 wide, with their corner lists.
    void drawModePattern()
    {
        XWindowTypeEntity wt;
        XTestView view(&wt);
        QVector<XOpenglVerticesItem> items(1); // appended after what the list holds
        view.TestDrawMode(items);
        QCOMPARE(items.size(), 8);
        const int vertices[] = {4, 4, 4, 4, 6, 4, 5};
        const float defaultWidth = XOpenglVerticesItem().GetLineWidth();
        for (int i = 0; i < 7; ++i) {
            const XOpenglVerticesItem& item = items.at(i + 1);
            QCOMPARE(int(item.GetMode()), i);
            QCOMPARE(item.GetColor(), QColor(0, 0, 0, 255));
            QCOMPARE(item.GetVerticesCount(), vertices[i]);
            QCOMPARE(item.GetLineWidth(), i < 2 ? 100.0f : defaultWidth);
            QVERIFY(item.GetCreateEntity() == nullptr);
        }
        // The triangles' second face lies 20 above the first.
        QCOMPARE(items.at(5).GetMinAndMax(), (QVector<float>{120, 120, 0, 220, 220, 20}));
    }

    // Ctrl+A selects every live direct sub entity; the context menu offers the actions that fit the
    // one selected entity, and only in Select.
    void keyboardAndContextMenu()
    {
        XWindowTypeEntity wt;
        XStraightLineEntity* l0 = Line(wt, QStringLiteral("l0"));
        Line(wt, QStringLiteral("l1"));
        Line(wt, QStringLiteral("l2"), 3); // to delete
        auto* curve = new qav::entity::doorwindow::XCurveEntity(wt.GetId());
        curve->SetName(QStringLiteral("c3"));
        wt.AppendSub(curve);
        XTestView view(&wt);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        QStringList selected;
        for (XBaseEntity* entity : view.selectedEntityList)
            selected.append(entity->GetName());
        QCOMPARE(selected, (QStringList{"l0", "l1", "c3"}));

        QStringList shown;
        int menus = 0;
        XModalHook::Scope hook([&](const XModalHook::Request& request) {
            ++menus;
            shown.clear();
            for (QAction* action : qobject_cast<QMenu*>(request.object)->actions()) {
                if (action->isVisible() && !action->text().isEmpty())
                    shown.append(action->text());
            }
            return QVariant();
        });
        const auto rightClick = [&view]() { QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(5, 5)); };
        view.selectedEntityList = {curve};
        rightClick();
        QCOMPARE(menus, 1);
        QVERIFY(shown.contains(QStringLiteral("选择弯曲图元...")));
        QVERIFY(!shown.contains(QStringLiteral("打开模型")));
        view.selectedEntityList = {curve, l0};
        rightClick();
        QCOMPARE(menus, 2);
        QVERIFY(!shown.contains(QStringLiteral("选择弯曲图元...")));
        QVERIFY(!shown.contains(QStringLiteral("选择父区域")));
        view.StateSwitch(CreateLine);
        rightClick();
        QCOMPARE(menus, 2);
    }
};

QTEST_MAIN(TstXOpenglEs20Widget)
#include "tst_x_opengl_es2_0_widget.moc"
