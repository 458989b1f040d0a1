// The window design view's context menu on Xvfb: which actions a right click offers for the
// selection, and what each does when its chooser is answered (selection filters, change of a
// material's type and name with whole-name formula rewriting, parent region, opening a sub window
// type, bend materials); the draw-mode test pattern; the section preview tool with its picture.
#include "../dialog/x_chooser_test_support.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/dialog/x_change_material_type_dialog.h"
#include "api_cpp/ui/dialog/x_image_dialog.h"
#include "api_cpp/ui/dialog/x_select_material_type_dialog.h"
#include "api_cpp/ui/dialog/x_select_pel_dialog.h"
#include "api_cpp/ui/dialog/x_select_pel_type_dialog.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

using namespace qav::core;
using namespace qav::ui::custom;
using namespace qav::ui::dialog;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::doorwindow::XCurveEntity;
using qav::entity::doorwindow::XGlueMaterialEntity;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XStraightLineEntity;
using qav::entity::doorwindow::XSubWindowTypeEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::service::ui::XUiConfigService;
using qav::test::DialogButton;
using qav::test::RowButton;
using qav::test::ShownRows;

namespace {

// Widens the access of the widget's selection, section points and auxiliary items with using
// declarations, so a test can set or read them without a gesture. The fixed 400 x 400 size makes
// pixel positions predictable: (200, 200) is the middle of the view.
class XTestView : public XOpenglEs20Widget
{
public:
    explicit XTestView(XWindowTypeEntity* windowType) : XOpenglEs20Widget(windowType, nullptr) { resize(400, 400); }
    using XOpenGLWidget::selectedEntityList;
    using XOpenglEs20Widget::sectionEndPoint;
    using XOpenglEs20Widget::sectionPreviewDialog;
    using XOpenglEs20Widget::sectionStartPoint;
    using XOpenglFunctions::GetAuxiliaryItemList;
    int Step() const { return operationStep; }
    // Assigns the list directly, in the order given, without picking by mouse, so what a spy
    // records afterwards comes from the menu action and not from the selection. Inside this class
    // the name hides the state value Select that the tests compare GetState() with.
    void Select(std::initializer_list<XBaseEntity*> entities) { selectedEntityList = entities; }
};

// Unpacks the first argument of each recorded signal as XInfo and keeps the order of sending.
// Tests compare the whole list, so an extra or a missing message fails as well as a wrong text.
QStringList Messages(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts.append(args.at(0).value<XInfo>().GetInfo());
    return texts;
}

// Delivers one event with sendEvent, which returns after the widget has handled it, so a test can
// check the result on the next line without running the event loop.
void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Qt reports the buttons held after the event. The pressed button therefore counts for a
    // press, while a move and a release carry none.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// The text expected after a selection has changed, built from the same translation numbers
// whatever language is active. Count(3) stands for three selected entities.
QString Count(int n) { return XLanguage::Tr(423) + QStringLiteral(":") + QString::number(n) + XLanguage::Tr(606); }

// A window type of an enterprise with two glue types (A used twice, B once, C unused), a curve, a
// sub window type and a nested region; the materials are boxes of 100 x 50 x 50 at their base point.
struct XFixture
{
    // Declared before wt because members are destroyed in reverse order: the constructor hands the
    // enterprise's address to wt, so the enterprise has to outlive it.
    XEnterpriseEntity enterprise;
    XWindowTypeEntity wt;
    XMaterialTypeEntity* typeA = nullptr;
    XMaterialTypeEntity* typeB = nullptr;
    XMaterialTypeEntity* typeC = nullptr;

    XFixture()
    {
        // Creation order is the enterprise's order, which the material filter has to follow. C
        // comes first and is given to no material, so a filter that offered every type would show
        // three rows starting with C instead of A and B.
        typeC = Type(QStringLiteral("Glue C"));
        typeA = Type(QStringLiteral("Glue A"));
        typeB = Type(QStringLiteral("Glue B"));
        wt.SetSeriesEnterprise(&enterprise);
    }
    // Allocates the type and appends it to the enterprise. The pointer returned is for comparing
    // ids and names; the fixture deletes nothing itself.
    XMaterialTypeEntity* Type(const QString& name)
    {
        auto* type = new XMaterialTypeEntity(enterprise.GetId(), name, name, QString(),
                                             qav::entity::material::XMT_LIQUID, Qt::darkGray);
        enterprise.AppendMaterialType(type);
        return type;
    }
    // Gives each material the same box, so results can be calculated: the show length of 100 feeds
    // the formula in changeMaterialTypeAndName, the show width of 50 is what remains there when
    // nothing is evaluated, and previewPicture cuts a box at the origin.
    XGlueMaterialEntity* Glue(const QString& name, XMaterialTypeEntity* type, const QVector3D& base = QVector3D())
    {
        auto* glue = new XGlueMaterialEntity(wt.GetId(), type->GetId(), name);
        glue->SetShowLength(100);
        glue->SetShowWidth(50);
        glue->SetShowThickness(50);
        glue->SetBasePoint(base);
        wt.AppendSub(glue);
        return glue;
    }
    // Returns the concrete type it was given, so a test can create, name and append an entity in
    // one expression and still call the methods of its class.
    template <typename T>
    T* Add(T* entity, const QString& name)
    {
        entity->SetName(name);
        wt.AppendSub(entity);
        return entity;
    }
};

// Answers the context menu with `choice` (recording which actions it showed) and every dialog
// with `answer`, which may press the dialog's buttons.
struct XMenuAnswer
{
    QStringList shown;
    int dialogs = 0;
    QString choice;
    // Without an answer of its own a test has every dialog return 0, which the tests use as
    // cancelled.
    std::function<int(QDialog*)> answer = [](QDialog*) { return 0; };

    // The lambda keeps a pointer to this object, so the XMenuAnswer must outlive the hook's Scope;
    // the tests declare it first for that reason. It reads choice and answer anew at each request,
    // so a test may change them between two right clicks under the same Scope.
    XModalHook::Answerer Answerer()
    {
        return [this](const XModalHook::Request& request) -> QVariant {
            if (request.kind == XModalHook::Kind::Menu) {
                // Cleared for each menu, so shown describes the last one. Hidden actions are left
                // out, since the view hides what does not fit the selection and a test must not
                // count those as offered.
                shown.clear();
                for (QAction* action : static_cast<QMenu*>(request.object)->actions()) {
                    if (action->isVisible() && !action->isSeparator())
                        shown << action->text();
                }
                return choice;
            }
            if (request.kind == XModalHook::Kind::Dialog) {
                // Counted before the answer runs, so that a count of 0 proves no dialog was opened
                // at all, not merely that none was accepted.
                ++dialogs;
                return answer(static_cast<QDialog*>(request.object));
            }
            // A request that is neither a menu nor a dialog gets an invalid QVariant, so no choice
            // is made for it.
            return QVariant();
        };
    }
};

// These texts are the keys by which the tests know an action: the hook returns one as its choice,
// contextMenuFollowsTheSelection filters by them, and actionsRefuseOtherSelections looks up the
// QAction with them. They must match the menu's texts exactly, including the three dots.
const QString MATERIAL_FILTER = XLanguage::Tr(104) + XLanguage::Tr(23) + XLanguage::Tr(422) + QStringLiteral("...");
const QString PEL_FILTER = XLanguage::Tr(1001) + XLanguage::Tr(23) + XLanguage::Tr(422) + QStringLiteral("...");
const QString CHANGE_TYPE = XLanguage::Tr(1184) + XLanguage::Tr(237) + QStringLiteral("...");
const QString PARENT_REGION = QStringLiteral("选择父区域");
const QString OPEN_MODEL = QStringLiteral("打开模型");
const QString BEND_PELS = QStringLiteral("选择弯曲图元...");

// A right click in the middle of the shown view; the hook answers the menu.
void RightClick(XTestView& view)
{
    // The move goes first so that the view knows the cursor position before the button goes down.
    // Menu and dialogs are answered by the hook while these events are handled, so the outcome can
    // be checked as soon as this returns. A Scope must be active, or a real menu would wait for a
    // user.
    const QPoint centre(view.width() / 2, view.height() / 2);
    SendMouse(&view, QEvent::MouseMove, centre, Qt::NoButton);
    SendMouse(&view, QEvent::MouseButtonPress, centre, Qt::RightButton);
    SendMouse(&view, QEvent::MouseButtonRelease, centre, Qt::RightButton);
}

} // namespace

// Each test builds its own XFixture, then the view on its window type, then the XMenuAnswer and
// its Scope. That order matters at the end of a test, when the hook goes first, then the answer it
// points to, then the view, and last the entities the view shows.
class TstXOpenglEs20WidgetMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QSignalSpy can store signal arguments only of types the meta-type system knows; without
        // these registrations Messages would have nothing to unpack.
        qRegisterMetaType<XInfo>();
        qRegisterMetaType<QVector<XBaseEntity*>>();
    }
    void cleanup()
    {
        // The configuration service is shared by all tests, and previewPicture writes its picture
        // width to key 700, even 0 in one row. QtTest calls this after each test function and each
        // data row, so no row inherits the values of the one before.
        XUiConfigService::GetService().SetVal(700, 600);
        XUiConfigService::GetService().SetVal(701, 600);
        XUiConfigService::GetService().SetVal(702, 10);
    }

    void contextMenuFollowsTheSelection_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QStringList>("expected");
        const QStringList filters{MATERIAL_FILTER, PEL_FILTER};
        QTest::newRow("nothing selected") << "" << filters;
        QTest::newRow("placed material") << "glue" << (filters + QStringList{CHANGE_TYPE});
        QTest::newRow("polyline") << "polyline" << (filters + QStringList{PARENT_REGION});
        QTest::newRow("sub window type") << "sub" << (filters + QStringList{OPEN_MODEL});
        QTest::newRow("straight line") << "line" << filters;
    }
    // A right click in Select offers the two filters always and the other four only for one
    // selected entity of their kind (curves, two entities and tool states: tst_ui_opengl_es2_0_widget).
    void contextMenuFollowsTheSelection()
    {
        QFETCH(QString, selection);
        QFETCH(QStringList, expected);
        // All five entities are placed in every row, so the menus can differ only because of the
        // selection and not because of what the window type contains.
        XFixture f;
        QMap<QString, XBaseEntity*> entities{
            {"glue", f.Glue("gm0", f.typeA)},
            {"curve", f.Add(new XCurveEntity(f.wt.GetId()), "c1")},
            {"polyline", f.Add(new XPolylineEntity(f.wt.GetId()), "po2")},
            {"sub", f.Add(new XSubWindowTypeEntity(f.wt.GetId(), QStringLiteral("other")), "sub3")},
            {"line", f.Add(new XStraightLineEntity(f.wt.GetId(), QVector3D(), QVector3D(1, 0, 0)), "l4")}};
        XTestView view(&f.wt);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (const QString& key : selection.split(',', Qt::SkipEmptyParts))
            view.selectedEntityList.append(entities.value(key));
        XMenuAnswer answer;
        // A marker that is none of the six texts. If no menu came up, the filtered list below
        // would stay empty and the comparison would fail, since each row expects at least the two
        // filters.
        answer.shown << QStringLiteral("no menu");
        XModalHook::Scope scope(answer.Answerer());
        RightClick(view);
        // Other actions in the menu are ignored here. BEND_PELS is among the six although no row
        // expects it, so it would fail the test if it were shown for any of these selections.
        const QStringList six{MATERIAL_FILTER, PEL_FILTER, CHANGE_TYPE, PARENT_REGION, OPEN_MODEL, BEND_PELS};
        QStringList shown;
        for (const QString& text : qAsConst(answer.shown)) {
            if (six.contains(text))
                shown << text;
        }
        QCOMPARE(shown, expected);
    }

    // The material filter offers the types the window type uses, in the enterprise's order, and adds
    // the live materials of the chosen type to the selection (each once).
    void materialFilterAddsTheMaterialsOfTheChosenType()
    {
        XFixture f;
        XGlueMaterialEntity* gm0 = f.Glue("gm0", f.typeA);
        f.Glue("gm1", f.typeB);
        XGlueMaterialEntity* gm2 = f.Glue("gm2", f.typeA);
        // It has the chosen type like gm0 and gm2, so a filter that did not skip deleted materials
        // would report four selected entities instead of three.
        f.Glue("gm3", f.typeA)->SetEntityState(3); // marked deleted
        auto* l4 = f.Add(new XStraightLineEntity(f.wt.GetId(), QVector3D(), QVector3D(1, 0, 0)), "l4");
        XTestView view(&f.wt);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        // The line shows that the filter adds to the selection instead of replacing it, and gm0,
        // already selected, shows that nothing is added twice: l4 and gm0 plus gm2 makes three.
        view.Select({l4, gm0});

        XMenuAnswer answer;
        answer.choice = MATERIAL_FILTER;
        QStringList offered;
        answer.answer = [&](QDialog* dialog) {
            auto* chooser = qobject_cast<XSelectMaterialTypeDialog*>(dialog);
            if (!chooser)
                return 0;
            // The rows have to be read before the button is clicked, because the click ends the
            // chooser. Its result is then passed back as the return value of the dialog's run.
            offered = ShownRows(chooser->GetTable());
            RowButton(chooser->GetTable(), f.typeA->GetId(), XLanguage::Tr(23))->click();
            return chooser->result();
        };
        XModalHook::Scope scope(answer.Answerer());
        RightClick(view);
        QCOMPARE(offered.size(), 2);
        QVERIFY2(offered.at(0).contains("Glue A") && offered.at(1).contains("Glue B"), qPrintable(offered.join(" / ")));
        QCOMPARE(view.GetSelectedEntityList(), (QVector<XBaseEntity*>{l4, gm0, gm2}));
        QCOMPARE(Messages(messages), QStringList{Count(3)});

        // Cancelled: nothing changes and nothing is reported.
        messages.clear();
        answer.answer = [](QDialog*) { return 0; };
        RightClick(view);
        QCOMPARE(view.GetSelectedEntityList().size(), 3);
        QVERIFY(messages.isEmpty());

        // Without placed materials there is nothing to offer.
        XFixture empty;
        // This enterprise has its three types too, but no material uses them. The filter must go
        // by the materials placed and report a message instead of opening an empty chooser.
        empty.Add(new XStraightLineEntity(empty.wt.GetId(), QVector3D(), QVector3D(1, 0, 0)), "l0");
        view.SetWindowTypeEntity(&empty.wt);
        // Reset because the two right clicks above each opened a chooser.
        answer.dialogs = 0;
        RightClick(view);
        QCOMPARE(answer.dialogs, 0);
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("没有可选择对象")});
    }

    // The pel filter offers one entity per class and adds every live entity of the chosen class.
    void pelFilterAddsTheEntitiesOfTheChosenClass()
    {
        XFixture f;
        XGlueMaterialEntity* gm0 = f.Glue("gm0", f.typeA);
        auto* l1 = f.Add(new XStraightLineEntity(f.wt.GetId(), QVector3D(), QVector3D(1, 0, 0)), "l1");
        XGlueMaterialEntity* gm2 = f.Glue("gm2", f.typeB);
        // Deleted, and of the class chosen below, so it must be missing from the selection
        // afterwards.
        f.Glue("gm3", f.typeA)->SetEntityState(3);
        XTestView view(&f.wt);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        XMenuAnswer answer;
        answer.choice = PEL_FILTER;
        int rows = 0;
        answer.answer = [&](QDialog* dialog) {
            auto* chooser = qobject_cast<XSelectPelTypeDialog*>(dialog);
            if (!chooser)
                return 0;
            // Four entities but two classes, so two rows. The glue row is found by the qualified
            // class name, and choosing it adds both gm0 of type A and gm2 of type B: the material
            // type plays no part in this filter.
            rows = ShownRows(chooser->GetTable()).size();
            RowButton(chooser->GetTable(), QStringLiteral("qav::entity::doorwindow::XGlueMaterialEntity"),
                      XLanguage::Tr(23))->click();
            return chooser->result();
        };
        XModalHook::Scope scope(answer.Answerer());
        view.Select({l1});
        RightClick(view);
        QCOMPARE(rows, 2);
        QCOMPARE(view.GetSelectedEntityList(), (QVector<XBaseEntity*>{l1, gm0, gm2}));
        QCOMPARE(Messages(messages), QStringList{Count(3)});
    }

    // Each row changes lm1 while slm1 stands beside it. The type chosen is B in every row, also in
    // the cancelled one, so applied alone decides whether the material ends up with B or keeps A.
    void changeMaterialTypeAndName_data()
    {
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("failingFormula"); // a second formula the evaluation refuses
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("applied"); // the type (and name) changed
        QTest::addColumn<QString>("formula");
        QTest::newRow("new type and whole-name rename") << "frame" << true << false << "frame" << true
                                                        << "slm1.show_width=frame.show_length+5";
        QTest::newRow("same name: only the type") << "lm1" << true << false << "lm1" << true
                                                  << "slm1.show_width=lm1.show_length+5";
        QTest::newRow("name taken: nothing changes") << "slm1" << true << false << "lm1" << false
                                                     << "slm1.show_width=lm1.show_length+5";
        QTest::newRow("cancelled") << "frame" << false << false << "lm1" << false
                                   << "slm1.show_width=lm1.show_length+5";
        QTest::newRow("evaluation fails: the change stays") << "frame" << true << true << "frame" << true
                                                            << "slm1.show_width=frame.show_length+5";
    }
    // The change dialog gets the material's type, name and the enterprise's types; a new name is
    // written into the formulas only where the old one stands as a whole name ("slm1." stays).
    void changeMaterialTypeAndName()
    {
        QFETCH(QString, typedName);
        QFETCH(bool, accepted);
        QFETCH(bool, failingFormula);
        QFETCH(QString, name);
        QFETCH(bool, applied);
        QFETCH(QString, formula);
        XFixture f;
        XGlueMaterialEntity* lm1 = f.Glue("lm1", f.typeA);
        XGlueMaterialEntity* slm1 = f.Glue("slm1", f.typeA, QVector3D(0, 200, 0));
        // "lm1" is also the tail of "slm1", so a plain text replacement would turn the left side
        // into "sframe.show_width". With whole names only the right side changes, and the
        // evaluation then gives slm1 a width of 100 + 5 = 105.
        f.wt.AppendFormula(QStringLiteral("slm1.show_width=lm1.show_length+5"), false);
        if (failingFormula)
            f.wt.AppendFormula(QStringLiteral("NoSuchParameter=1"), false);
        XTestView view(&f.wt);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        QSignalSpy changed(&view, &XOpenGLWidget::OnChanged);
        QSignalSpy refresh(&view, &XOpenglEs20Widget::SendFormulaAndParamRefresh);
        view.Select({lm1});
        XMenuAnswer answer;
        answer.choice = CHANGE_TYPE;
        QString shownName;
        // Called twice, one call inside the other: first for the change dialog, whose choose
        // button opens the type chooser, and then for that chooser while the click is still
        // running. The chooser takes type B, and only after that does the change dialog return
        // accepted or cancelled.
        answer.answer = [&](QDialog* dialog) {
            if (auto* chooser = qobject_cast<XSelectMaterialTypeDialog*>(dialog)) {
                RowButton(chooser->GetTable(), f.typeB->GetId(), XLanguage::Tr(23))->click();
                return chooser->result();
            }
            auto* change = qobject_cast<XChangeMaterialTypeDialog*>(dialog);
            if (!change)
                return 0;
            // Read before the next line overwrites the field, so it holds the name the dialog was
            // opened with.
            shownName = change->GetNewMaterialName();
            change->GetNameEdit()->setText(typedName);
            change->GetChooseBtn()->click();
            return accepted ? 1 : 0;
        };
        XModalHook::Scope scope(answer.Answerer());
        RightClick(view);
        QCOMPARE(shownName, QStringLiteral("lm1"));
        QCOMPARE(lm1->GetName(), name);
        // Type and name go together: with the taken name "slm1" the type stays A as well, although
        // the dialog was accepted and B had been chosen.
        QCOMPARE(lm1->GetMaterialTypeId(), applied ? f.typeB->GetId() : f.typeA->GetId());
        QCOMPARE(f.wt.GetFormulaVector().first().formula, formula);
        // The formula list needs a refresh only after a rename. The row with the same name changes
        // the type, and so sends OnChanged, but leaves the formulas as they were.
        QCOMPARE(refresh.count(), name != QLatin1String("lm1") ? 1 : 0);
        QCOMPARE(changed.count(), applied ? 1 : 0);
        const QStringList texts = Messages(messages);
        // The message of success depends on the evaluation too. When that fails the new type and
        // name are kept, but this text must not appear.
        QCOMPARE(texts.contains(XLanguage::Tr(305)), applied && !failingFormula);
        if (!failingFormula) // evaluated with the rewritten formula (100 + 5), or not at all
            QCOMPARE(slm1->GetShowWidth(), applied ? 105.0 : 50.0);
        // Exactly one message is allowed, and it has to name the cause: the unknown parameter when
        // the evaluation fails, or the name already in use when the rename is refused.
        if (failingFormula || (accepted && !applied)) {
            const QString expected = failingFormula ? QStringLiteral("NoSuchParameter") : QStringLiteral("slm1");
            QVERIFY2(texts.size() == 1 && texts.first().contains(expected), qPrintable(texts.join('|')));
        }
    }

    // Actions that need one entity of their kind refuse any other selection with their message
    // and change nothing (the slot may be reached without the menu hiding them).
    void actionsRefuseOtherSelections_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("change type") << CHANGE_TYPE << XLanguage::Tr(1320);
        QTest::newRow("parent region") << PARENT_REGION << QStringLiteral("请选择一个子区域");
        QTest::newRow("open model") << OPEN_MODEL << QStringLiteral("请选择一个子模型");
        QTest::newRow("bend pels") << BEND_PELS << QStringLiteral("请选择一个弯曲实体");
    }
    void actionsRefuseOtherSelections()
    {
        QFETCH(QString, action);
        QFETCH(QString, message);
        XFixture f;
        auto* outer = f.Add(new XPolylineEntity(f.wt.GetId()), "po0"); // an outermost region
        auto* line = f.Add(new XStraightLineEntity(f.wt.GetId(), QVector3D(), QVector3D(1, 0, 0)), "l1");
        XTestView view(&f.wt);
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        QSignalSpy open(&view, &XOpenglEs20Widget::SendOpenSubWindowTypeView);
        XMenuAnswer answer;
        XModalHook::Scope scope(answer.Answerer());
        QAction* chosen = nullptr;
        // The view is not shown and no menu opens. The action is found by its text among the
        // view's children and handed straight to RightTriggered, so the slot's own check is tested
        // and not the hiding of menu items.
        for (QAction* candidate : view.findChildren<QAction*>()) {
            if (candidate->text() == action)
                chosen = candidate;
        }
        QVERIFY(chosen);
        // No selection, one entity of another kind, two entities, and a lone region without a
        // parent.
        for (const QVector<XBaseEntity*>& selection :
             {QVector<XBaseEntity*>{}, QVector<XBaseEntity*>{line}, QVector<XBaseEntity*>{outer, line},
              QVector<XBaseEntity*>{outer}}) {
            // A lone polyline is the right kind for the parent region action and fails only
            // because it has no parent. For the other actions it is just one more wrong kind,
            // which the line already covers.
            if (action != PARENT_REGION && selection == QVector<XBaseEntity*>{outer})
                continue;
            messages.clear();
            view.selectedEntityList = selection;
            view.RightTriggered(chosen);
            QCOMPARE(Messages(messages), QStringList{message});
            QCOMPARE(view.GetSelectedEntityList(), selection);
        }
        QCOMPARE(answer.dialogs, 0);
        QCOMPARE(open.count(), 0);
    }

    void parentRegionAndOpenModel()
    {
        XFixture f;
        auto* outer = f.Add(new XPolylineEntity(f.wt.GetId()), "po0");
        auto* inner = f.Add(new XPolylineEntity(f.wt.GetId()), "po1");
        // The action replaces the selected inner region by its parent, so afterwards the list
        // holds outer alone.
        inner->SetParentRegion(outer);
        auto* sub = f.Add(new XSubWindowTypeEntity(f.wt.GetId(), QStringLiteral("wt-42")), "sub2");
        XTestView view(&f.wt);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy open(&view, &XOpenglEs20Widget::SendOpenSubWindowTypeView);
        XMenuAnswer answer;
        XModalHook::Scope scope(answer.Answerer());
        view.Select({inner});
        answer.choice = PARENT_REGION;
        RightClick(view);
        QCOMPARE(view.GetSelectedEntityList(), QVector<XBaseEntity*>{outer});

        view.Select({sub});
        answer.choice = OPEN_MODEL;
        RightClick(view);
        QCOMPARE(open.count(), 1);
        // The signal carries the reference the sub window type was created with, not its name
        // "sub2" in this window type.
        QCOMPARE(open.first().first().toString(), QStringLiteral("wt-42"));
    }

    // The bend chooser starts from the curve's ids; the chosen ids become its "entityids", one
    // undo step.
    void bendPelsBecomeTheCurvesIds()
    {
        XFixture f;
        XGlueMaterialEntity* gm0 = f.Glue("gm0", f.typeA);
        XGlueMaterialEntity* gm1 = f.Glue("gm1", f.typeB);
        auto* curve = f.Add(new XCurveEntity(f.wt.GetId()), "c2");
        // With one id already stored the test can tell adding from replacing: the chooser has to
        // open with gm0 chosen, and picking gm1 has to give both ids, joined by a comma.
        curve->SetEntityids(gm0->GetId());
        XTestView view(&f.wt);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        QSignalSpy changed(&view, &XOpenGLWidget::OnChanged);
        XMenuAnswer answer;
        answer.choice = BEND_PELS;
        QStringList rowsOfGm0;
        answer.answer = [&](QDialog* dialog) {
            auto* chooser = qobject_cast<XSelectPelDialog*>(dialog);
            if (!chooser)
                return 0;
            // Read before any click, because the button text tells the state of the row: gm0 shows
            // text 16, while a row still to be chosen, such as gm1's, is found by text 23.
            rowsOfGm0 = qav::test::RowButtonTexts(chooser->GetTable(), gm0->GetId());
            RowButton(chooser->GetTable(), gm1->GetId(), XLanguage::Tr(23))->click();
            DialogButton(chooser, XLanguage::Tr(130))->click();
            return chooser->result();
        };
        XModalHook::Scope scope(answer.Answerer());
        view.Select({curve});
        RightClick(view);
        QCOMPARE(rowsOfGm0, QStringList{XLanguage::Tr(16)}); // preselected
        QCOMPARE(curve->GetEntityids(), gm0->GetId() + ',' + gm1->GetId());
        // value(0) gives an empty string when no message came, so the comparison fails cleanly
        // instead of reading past the end of the list.
        QCOMPARE(Messages(messages).value(0), Count(1));
        QCOMPARE(changed.count(), 1);
        view.GiveUp();
        QCOMPARE(curve->GetEntityids(), gm0->GetId());
    }

    void shiftPutsTheCutOnTheNearestAxis_data()
    {
        // The row names are angles counter-clockwise from the right, with y upwards, so the sign
        // of the offset's y is turned: (80, -46) lies up and to the right at about 30 degrees, and
        // (-80, 29) down and to the left at about 200. On the diagonals the horizontal axis wins.
        QTest::addColumn<QPoint>("offset"); // screen pixels from the first point, y down
        QTest::addColumn<QVector2D>("direction");
        QTest::newRow("0") << QPoint(80, 0) << QVector2D(1, 0);
        QTest::newRow("30") << QPoint(80, -46) << QVector2D(1, 0);
        QTest::newRow("45 counts as right") << QPoint(60, -60) << QVector2D(1, 0);
        QTest::newRow("60") << QPoint(46, -80) << QVector2D(0, 1);
        QTest::newRow("135 counts as left") << QPoint(-60, -60) << QVector2D(-1, 0);
        QTest::newRow("200") << QPoint(-80, 29) << QVector2D(-1, 0);
        QTest::newRow("225 counts as left") << QPoint(-60, 60) << QVector2D(-1, 0);
        QTest::newRow("250") << QPoint(-29, 80) << QVector2D(0, -1);
        QTest::newRow("315 counts as right") << QPoint(60, 60) << QVector2D(1, 0);
    }
    // Shift while moving to the second point puts the end on an axis through the start at the
    // cursor's distance; a plain move follows the cursor.
    void shiftPutsTheCutOnTheNearestAxis()
    {
        QFETCH(QPoint, offset);
        QFETCH(QVector2D, direction);
        XFixture f;
        XTestView view(&f.wt);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.StateSwitch(SectionPreview);
        const QPoint first(200, 200);
        SendMouse(&view, QEvent::MouseMove, first, Qt::NoButton);
        SendMouse(&view, QEvent::MouseButtonPress, first, Qt::LeftButton);
        SendMouse(&view, QEvent::MouseButtonRelease, first, Qt::LeftButton);
        QCOMPARE(view.Step(), 2);
        const QVector3D a = view.sectionStartPoint;
        SendMouse(&view, QEvent::MouseMove, first + offset, Qt::NoButton);
        // The world position under the cursor, taken after the plain move. The next move goes to
        // the same pixel, so only Shift can make the end differ from it.
        const QVector3D cursor = view.GetOpenglParam()->cursorWorld;
        QCOMPARE(view.sectionEndPoint, cursor);
        SendMouse(&view, QEvent::MouseMove, first + offset, Qt::NoButton, Qt::ShiftModifier);
        // The full distance is kept, not its projection on the axis. For the offset (80, -46) the
        // cursor is about 92 pixels away, and the end lies that far to the right of the start, not
        // 80.
        const QVector3D expected = a + QVector3D(direction, 0) * (cursor - a).length();
        QVERIFY2((view.sectionEndPoint - expected).length() < 1e-3f,
                 qPrintable(QStringLiteral("%1,%2").arg(view.sectionEndPoint.x()).arg(view.sectionEndPoint.y())));
        QCOMPARE(view.sectionStartPoint, a);
    }

    // The same point twice cannot make a cut: message 10432, the tool waits at step 2 for another
    // point; a typed point confirms the line as the last move left it.
    void equalPointsKeepTheStep()
    {
        XFixture f;
        XTestView view(&f.wt);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(SectionPreview);
        QCOMPARE(Messages(messages), QStringList{XLanguage::Tr(10011)});
        // A typed first point sets the start, and the end begins at the same place. As no mouse
        // move follows, the next typed point finds both equal and is refused.
        view.UserInput({10.0, 20.0, 0.0});
        QCOMPARE(view.Step(), 2);
        QCOMPARE(view.sectionStartPoint, QVector3D(10, 20, 0));
        QCOMPARE(Messages(messages).last(), XLanguage::Tr(10012));
        view.UserInput({300.0, 20.0, 0.0}); // does not move the end
        QCOMPARE(Messages(messages).last(), XLanguage::Tr(10432));
        QCOMPARE(Messages(messages).last(), QStringLiteral("两点坐标相同，不能构成直线"));
        QCOMPARE(view.Step(), 2);
        QCOMPARE(view.GetState(), SectionPreview);
        // The cut line is previewed in the auxiliary buffer while the tool waits at step 2.
        SendMouse(&view, QEvent::MouseMove, QPoint(300, 100), Qt::NoButton);
        // Painting fills the auxiliary buffer, so the frame has to be drawn after the move and
        // before the list is read.
        view.grabFramebuffer();
        const QVector3D end = view.sectionEndPoint;
        QVERIFY(end != QVector3D(10, 20, 0));
        const auto& aux = view.GetAuxiliaryItemList();
        // The buffer may hold other items as well, so one match is enough: a Lines item with just
        // two vertices, running from the typed start to the end the mouse left.
        QVERIFY(std::any_of(aux.begin(), aux.end(), [&](const XOpenglVerticesItem* item) {
            const QVector<QVector3D> v = item->GetVerticesListByVector3D();
            return item->GetMode() == Lines && v.size() == 2 && v.first() == QVector3D(10, 20, 0) && v.last() == end;
        }));
        // The typed numbers only confirm. The end stays where the mouse left it and does not jump
        // to the origin, and the tool returns to Select.
        view.UserInput({0.0, 0.0, 0.0});
        QCOMPARE(view.GetState(), Select);
        QCOMPARE(view.sectionEndPoint, end);
    }

    void previewPicture_data()
    {
        QTest::addColumn<QVector3D>("a");
        QTest::addColumn<QVector3D>("b");
        QTest::addColumn<int>("width");
        // The corners follow from the scale of 600 / 70, about 8.57 pixels per unit: the margin of
        // 10 ends at pixel 86, 10 + 50 units end at 514, and 10 + 30 units end at 343.
        QTest::addColumn<QRect>("expected"); // black pixels' box; empty: no picture
        // The box x 0..100, y 0..50, z 0..-50 cut at x = 50: 50 deep, 50 along the cut, in a
        // 600 x 600 picture with 10 units of margin (scale 600 / 70).
        QTest::newRow("across the whole box") << QVector3D(50, -100, 0) << QVector3D(50, 200, 0) << 600
                                              << QRect(QPoint(86, 86), QPoint(514, 514));
        // Cut at both ends to 30 along the cut (scale still 600 / 70, the depth is wider).
        QTest::newRow("inside the box") << QVector3D(50, 10, 0) << QVector3D(50, 40, 0) << 600
                                        << QRect(QPoint(86, 86), QPoint(514, 343));
        // The stretch between the points counts, not the direction in which they were picked, so
        // the expected box is that of the row above.
        QTest::newRow("reversed direction") << QVector3D(50, 40, 0) << QVector3D(50, 10, 0) << 600
                                            << QRect(QPoint(86, 86), QPoint(514, 343));
        // The line would meet the box if it were extended, but the stretch from y = 100 to 300
        // starts beyond the box's edge at y = 50, so clipping leaves nothing to draw.
        QTest::newRow("wholly beyond the box") << QVector3D(50, 100, 0) << QVector3D(50, 300, 0) << 600 << QRect();
        QTest::newRow("no picture size") << QVector3D(50, -100, 0) << QVector3D(50, 200, 0) << 0 << QRect();
    }
    // The section of the placed materials along the cut, clipped to the stretch between the two
    // points, fills the picture with the margin on every side; the tool ends either way.
    void previewPicture()
    {
        QFETCH(QVector3D, a);
        QFETCH(QVector3D, b);
        QFETCH(int, width);
        QFETCH(QRect, expected);
        // Set before the tool runs, and put back to 600 by cleanup after the row.
        XUiConfigService::GetService().SetVal(700, width);
        XFixture f;
        f.Glue("gm0", f.typeA);
        XTestView view(&f.wt);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.grabFramebuffer(); // the entity buffers hold the box now
        view.StateSwitch(SectionPreview);
        view.UserInput({a.x(), a.y(), a.z()});
        view.sectionEndPoint = b; // where the cursor left the end
        view.UserInput({0.0, 0.0, 0.0});
        QCOMPARE(view.GetState(), Select);
        // An empty expected box means that no dialog may be created. The state was checked before
        // this, so the tool has to end in Select without a picture too.
        if (expected.isEmpty()) {
            QVERIFY(!view.sectionPreviewDialog);
            return;
        }
        QVERIFY(view.sectionPreviewDialog);
        QVERIFY(view.sectionPreviewDialog->isVisible());
        QCOMPARE(view.sectionPreviewDialog->windowTitle(), QStringLiteral("截面预览"));
        const QImage image = view.sectionPreviewDialog->GetPixmap().toImage();
        QCOMPARE(image.size(), QSize(width, 600));
        // Starts as a null rectangle, which the union below treats as nothing. Each dark pixel
        // widens it, so it ends as the bounding box of all that was drawn; without dark pixels it
        // stays null and the comparison fails.
        QRect black;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128)
                    black |= QRect(x, y, 1, 1);
            }
        }
        // Each edge may be off by two pixels, which leaves room for rounding and the width of the
        // line. right() and bottom() of a QRect are the last pixels inside it, and the expected
        // boxes are built from corner points, so 514 is compared with 514.
        const auto near = [](const QRect& r, const QRect& e) {
            return qAbs(r.left() - e.left()) <= 2 && qAbs(r.right() - e.right()) <= 2 && qAbs(r.top() - e.top()) <= 2
                && qAbs(r.bottom() - e.bottom()) <= 2;
        };
        QVERIFY2(near(black, expected), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(black.x()).arg(black.y())
                                                          .arg(black.width()).arg(black.height())));
        // Inside the outline the picture stays white.
        QCOMPARE(image.pixelColor(expected.center()), QColor(Qt::white));

        // A second preview shows in the same dialog.
        auto* dialog = view.sectionPreviewDialog;
        view.StateSwitch(SectionPreview);
        view.UserInput({50.0, -10.0, 0.0});
        view.sectionEndPoint = QVector3D(50, 60, 0);
        view.UserInput({0.0, 0.0, 0.0});
        // The same pointer, so the dialog made by the first preview is kept and given a new
        // picture.
        QCOMPARE(view.sectionPreviewDialog, dialog);
        QVERIFY(view.sectionPreviewDialog->GetPixmap().toImage() != image);
    }
};

// The tests need widgets, so this main creates a QApplication before it runs the slots. The moc
// file has to be included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TstXOpenglEs20WidgetMenu)
#include "tst_x_opengl_es2_0_widget_menu.moc"
