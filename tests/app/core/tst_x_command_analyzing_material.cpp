// The dispatcher opens the section editor (410) and the model-data editor (423) of a material in
// a real main window: once per material, recorded under the view's own title, and nothing
// without a material id. The material master views (401 to 405) open once each, with their titles
// and recent entries; a missing type or material opens nothing and says why.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_enums.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_lately_service.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "ui/view/material/x_material_model_data_view.h"
#include "ui/opengl/x_material_section_opengl_widget.h"
#include "ui/view/material/x_material_section_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;

// Sends commands by number to the main window's dispatcher and checks the text they return, the
// tabs of the view dock and the recent entries. initTestCase builds a signed-in user, an
// enterprise with a line type and a material, and a window, which the test slots share. Run
// carries a command in and Recent reads back what it recorded. Nothing is reset between slots, so
// tab counts are taken relative to the start of a slot, and a slot closes the tabs it opened.
class TstXCommandAnalyzingMaterial : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    // Reset by hand in cleanupTestCase, so that it goes before the global user and enterprise do.
    std::unique_ptr<qav::ui::XMainWindow> window_;
    // Handed to the enterprise in initTestCase and not deleted here; the tests only read it.
    qav::entity::material::XMaterialEntity* material_ = nullptr;
    // Id of the material type "P60", not a command number; command 404 is opened with it.
    QString type_;

    // Each call gets a fresh XInfo, so the returned text belongs to this command alone, and an
    // empty string means it said nothing.
    QString Run(qav::core::XCommandType type, const QVariantMap& params)
    {
        // The tests send the same number several times in direct succession and need each one
        // handled on its own.
        qav::test::WaitPastCommandBuffer();
        XInfo info;
        window_->GetCommandAnalyzing()->Begin(1, type, params, info);
        return info.GetInfo();
    }
    // Joins name and parameter id with a bar, so one comparison covers both; a second entry for
    // the same command shows as a longer list.
    static QStringList Recent(qav::core::XCommandType type)
    {
        QStringList titles;
        for (const auto* entry : qav::service::ui::XLatelyService::GetService().GetItemList())
            if (entry->GetCommandType() == type)
                titles << entry->GetName() + QStringLiteral("|") + entry->GetParamId();
        return titles;
    }

private slots:
    // The order counts: the database opens before the first Save, and the user, privileges and
    // enterprise are in place before the window is created. Qt Test runs no test slot when this
    // one fails.
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(qav::core::XDST_SQLITE, QStringLiteral("dispatcher_material"),
                          {"XUiConfigEntity", "XLatelyEntity", "XSystemLogEntity", "XUsersLogEntity",
                           "XTaskFlowEntity", "XEnterpriseEntity", "XUsersEntity", "XMaterialTypeEntity",
                           "XMaterialEntity", "XMaterialParamEntity", "XMaterialParamValueEntity",
                           "XSectionPolylineEntity", "XSectionPolylinePointEntity", "XMaterialBrandEntity",
                           "XProjectMaterialEntity", "XWindowTypeEntity", "XLineMaterialEntity",
                           "XSlabMaterialEntity", "XPartsMaterialEntity", "XGlueMaterialEntity",
                           "XMaterialExtendUnitEntity", "XWindowTypeParamEntity", "XSemiFinishedEntity",
                           "XPolylineEntity", "XPolylinePointEntity", "XPolylineSepEntity", "XTagLineEntity",
                           "XTagAngleEntity", "XTagRadiusEntity", "XCurveEntity", "XSubWindowTypeEntity",
                           "XSeriesEntity", "XStraightLineEntity", "XArcEntity", "XRectangularEntity",
                           "XFlatOpeningFanEntity", "XSemiFinishedTypeEntity", "XWindowTypeScriptEntity",
                           "XDoorWindowBrandEntity"},
                          &why),
                 qPrintable(why));
        // Set before the window or the expected titles ask Tr for a text, so both sides of a
        // comparison use one language.
        XLanguage::LANGUAGE_TYPE = 0;
        qav::XApplication& app = qav::X_APPLICATION;
        app.users = new qav::entity::basics::XUsersEntity(QStringLiteral("u1"), QStringLiteral("user"));
        const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        // A privilege is granted whole as soon as its set holds one of the wanted numbers, so its
        // other commands are granted along with it.
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (it.value().contains(410) || it.value().contains(423) || it.value().contains(401) ||
                it.value().contains(402) || it.value().contains(403) || it.value().contains(404) ||
                it.value().contains(405) || std::any_of(it.value().cbegin(), it.value().cend(), [](int type) {
                    // 304 to 366 covers the window-type editor's operations, 410 to 426 the
                    // section's. A set holding 328 is granted through the first range. A command
                    // added to the tests from outside these ranges and 401 to 405 needs its own
                    // condition.
                    return (type >= 304 && type <= 366) || (type >= 410 && type <= 426);
                }))
                app.users->GetUPList().append(
                    new qav::entity::basics::XUsersPrivilegesEntity(QStringLiteral("e1"), app.users->GetId(), it.key()));
        app.enterprise = new qav::entity::customer::XEnterpriseEntity(QStringLiteral("u1"), QStringLiteral("E"));
        // Must equal the "e1" given to the privileges, the material type, the material and the
        // window type.
        app.enterprise->SetId(QStringLiteral("e1"));
        auto* type = new qav::entity::material::XMaterialTypeEntity(
            QStringLiteral("e1"), QStringLiteral("P60"), QStringLiteral("P60"), QString(),
            qav::entity::material::XMT_LINE, QColor(30, 120, 200));
        XInfo info;
        QVERIFY2(type->Save(info), qPrintable(info.GetInfo()));
        material_ = new qav::entity::material::XMaterialEntity(QStringLiteral("e1"), type->GetId());
        // Differs from the type's name "P60", so a title shows whether it was made from the type
        // (404) or the material (405).
        material_->SetName(QStringLiteral("P60框"));
        QVERIFY2(material_->Save(info), qPrintable(info.GetInfo()));
        type_ = type->GetId();
        // Type and material now exist both as stored rows and as objects in the enterprise's
        // lists.
        app.enterprise->AppendMaterialType(type);
        app.enterprise->AppendMaterial(material_);
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // The window goes first, while the user and enterprise its views may refer to still exist. The
    // globals are then nulled so that nothing later meets a dangling pointer.
    void cleanupTestCase()
    {
        window_.reset();
        qav::XApplication& app = qav::X_APPLICATION;
        delete app.users;
        app.users = nullptr;
        delete app.enterprise;
        app.enterprise = nullptr;
    }

    // Qt Test calls this after initTestCase, so Tr already uses the language set there.
    void EditorsOpenOncePerMaterial_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("section") << 410 << XLanguage::Tr(1411) + QStringLiteral("[P60框]");
        QTest::newRow("model data") << 423 << QStringLiteral("Obj模型编辑视图[P60框]");
    }
    // Three runs of one command: without an id, with the material's id, and with the same id
    // again.
    void EditorsOpenOncePerMaterial()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        auto* views = window_->GetViewDockwidget();
        // The baseline for the later counts, so the number of tabs a new window starts with does
        // not matter.
        const int tabs = views->GetViewList().size();
        QCOMPARE(Run(type, {}), QString()); // no material: nothing, silently
        QCOMPARE(views->GetViewList().size(), tabs);

        const QVariantMap params{{QStringLiteral("curEntityId"), material_->GetId()}};
        QCOMPARE(Run(type, params), QString());
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        QCOMPARE(views->GetCurrentView()->GetTitle(), title);
        QCOMPARE(views->GetCurrentView()->GetEntityId(), material_->GetId());
        QCOMPARE(Recent(type), QStringList{title + QStringLiteral("|") + material_->GetId()});

        // Puts another tab in front. Without this the title check after the repeated command would
        // pass even if the command raised nothing.
        views->GetTabWidget()->setCurrentIndex(0);
        // The repeat answers with a text, yet still brings the open editor to the front.
        QCOMPARE(Run(type, params), XLanguage::Tr(489));
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        QCOMPARE(views->GetCurrentView()->GetTitle(), title);
        QCOMPARE(Recent(type).size(), 1);
        // Relative to the working directory. The result of the save is not checked, so a missing
        // picture does not fail the test.
        QDir().mkpath(QStringLiteral("screenshots"));
        window_->grab().save(QStringLiteral("screenshots/dispatcher_%1.png").arg(type));
        // Leaves the next data row without this editor. A failed comparison returns before this
        // line and leaves the tab open.
        views->TabClose(views->GetCurrentIndex());
    }

    // The ribbon's editor operations reach the design widget of the current window-type editor:
    // the toggles by "isChecked" (missing: off, the text "true": on), other types by their code; a
    // section operation reaches only a section view and a design operation never does.
    void EditorOperationsReachTheCurrentEditor()
    {
        auto* views = window_->GetViewDockwidget();
        auto* type = new qav::entity::doorwindow::XWindowTypeEntity(QStringLiteral("e1"), QStringLiteral("W1"),
                                                                    QStringLiteral("W1"));
        XInfo info;
        QVERIFY2(type->Save(info), qPrintable(info.GetInfo()));
        // Copied before the entity is deleted; from here the editor has only the id and the stored
        // row to work from.
        const QString typeId = type->GetId();
        delete type;
        // Counts the operations reported as done, which separates a command that was carried out
        // from one silently ignored.
        QSignalSpy done(window_->GetCommandAnalyzing(), &qav::core::XCommandAnalyzing::SendAddJy);
        QCOMPARE(Run(306, {{QStringLiteral("curEntityId"), typeId}}), QString());
        auto* editor = qobject_cast<qav::ui::view::XWindowTypeEditView*>(views->GetCurrentView());
        QVERIFY(editor);
        const auto state = [editor] { return static_cast<int>(editor->GetDesignWidget()->GetState()); };

        // Drops whatever opening the editor emitted, so the count of 4 below is exactly the two
        // toggles, each run on and off.
        done.clear();
        QCOMPARE(Run(304, {{QStringLiteral("isChecked"), QStringLiteral("true")}}), QString());
        QVERIFY(editor->GetIsShowPelName());
        QCOMPARE(Run(304, {}), QString());
        QVERIFY(!editor->GetIsShowPelName());
        QCOMPARE(Run(326, {{QStringLiteral("isChecked"), true}}), QString());
        QVERIFY(editor->GetIsEditMaterial());
        QCOMPARE(Run(326, {}), QString());
        QVERIFY(!editor->GetIsEditMaterial());
        QCOMPARE(done.count(), 4);
        // Command number and the widget state expected after it. The distance differs (328 - 29 =
        // 299, 360 - 67 = 293), so a state cannot be computed from its command.
        const QList<QPair<int, int>> codes{{328, 29}, {360, 67}};
        for (const auto& code : codes) {
            QCOMPARE(Run(code.first, {}), QString());
            QCOMPARE(state(), code.second);
        }
        // 矩形: the outline is drawn at once.
        QCOMPARE(Run(346, {}), QString());
        // This outline is an unsaved change, which is why closing the editor below has to deal
        // with a question.
        QCOMPARE(editor->GetWindowType()->GetSubList(false, false).size(), 1);
        done.clear();
        QCOMPARE(Run(424, {}), QString()); // the design widget does nothing with it, still done
        QCOMPARE(done.count(), 1);
        QCOMPARE(Run(357, {}), QString());
        QCOMPARE(Run(412, {}), QString()); // a section operation: nothing here, silently, not done
        QCOMPARE(state(), 1);
        // 424 and 357 make 2; the 412 between them and this check added nothing.
        QCOMPARE(done.count(), 2);
        {
            // The drawn outline is not kept: "不保存".
            qav::ui::custom::XModalHook::Scope discard([](const qav::ui::custom::XModalHook::Request& request) {
                // Requests for anything but a message box are left alone. The button is found by
                // its shown text, so this depends on the language set in initTestCase.
                if (auto* box = qobject_cast<QMessageBox*>(request.object))
                    for (QAbstractButton* button : box->buttons())
                        if (button->text() == XLanguage::Tr(782))
                            button->click();
                return QVariant();
            });
            // The hook must still be in scope here, since the question comes up during the close.
            // Do not use editor or state after this line.
            QVERIFY(views->TabClose(views->GetCurrentIndex()));
        }

        // A section view takes the section operations and refuses the design ones.
        QCOMPARE(Run(410, {{QStringLiteral("curEntityId"), material_->GetId()}}), QString());
        auto* section = qobject_cast<qav::ui::view::XMaterialSectionView*>(views->GetCurrentView());
        QVERIFY(section);
        QCOMPARE(Run(420, {}), QString());
        QCOMPARE(static_cast<int>(section->GetSectionWidget()->GetState()), 68);
        QCOMPARE(Run(316, {}), XLanguage::Tr(10134));
        // Still 68, the state 420 set, so the refused 316 did not reach the section widget.
        QCOMPARE(static_cast<int>(section->GetSectionWidget()->GetState()), 68);
        views->TabClose(views->GetCurrentIndex());
        views->GetTabWidget()->setCurrentIndex(0);
        // With both editors closed, a section operation finds no target and stays silent.
        QCOMPARE(Run(412, {}), QString());
    }

    // byMaterial and byType choose which id the command gets; with both false it runs without one.
    // The last column is the start of the recent entry, not the whole of it.
    void MasterViewsOpenOnce_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("byMaterial");
        QTest::addColumn<bool>("byType");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("recent");
        QTest::newRow("401 catalogue") << 401 << false << false << "qav::ui::view::XMaterialView" << XLanguage::Tr(137);
        QTest::newRow("402 brands") << 402 << false << false << "qav::ui::view::XMaterialBrandView" << XLanguage::Tr(138);
        QTest::newRow("403 types") << 403 << false << false << "qav::ui::view::XMaterialTypeView" << XLanguage::Tr(238);
        QTest::newRow("404 parameters") << 404 << false << true << "qav::ui::view::XMaterialParamView"
                                        << XLanguage::Tr(240) + QStringLiteral("[P60]");
        QTest::newRow("405 parameter values") << 405 << true << false << "qav::ui::view::XMaterialParamValueView"
                                              << XLanguage::Tr(240) + QStringLiteral("[P60框]");
    }
    // Rows that take an id first try one that does not exist, then the real one; afterwards the
    // rows share the same path: open, leave the tab, repeat.
    void MasterViewsOpenOnce()
    {
        QFETCH(int, type);
        QFETCH(bool, byMaterial);
        QFETCH(bool, byType);
        QFETCH(QString, className);
        QFETCH(QString, recent);
        auto* views = window_->GetViewDockwidget();
        const int tabs = views->GetViewList().size();
        QVariantMap params;
        if (byMaterial || byType) {
            // An id that names nothing opens nothing and says why.
            params.insert(QStringLiteral("curEntityId"), QStringLiteral("gone"));
            // The two commands word their refusal differently: 404 uses a numbered text, 405 a
            // literal one.
            QCOMPARE(Run(type, params), byType ? XLanguage::Tr(10067) : QStringLiteral("查看材料参数值时未查询到材料实体"));
            QCOMPARE(views->GetViewList().size(), tabs);
            // insert replaces the value under the same key, so the unknown id is gone from the
            // map.
            params.insert(QStringLiteral("curEntityId"), byType ? type_ : material_->GetId());
        }
        QCOMPARE(Run(type, params), QString());
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        // The meta-object gives the name with its namespaces. Comparing names spares this test the
        // headers of the five views.
        QCOMPARE(QString::fromLatin1(views->GetCurrentView()->metaObject()->className()), className);
        // Holds only while no other slot opens 401 to 405, because recent entries stay in the
        // database between slots.
        QCOMPARE(Recent(type).size(), 1);
        // The bar closes the title: for 404 the entry must begin with the text and "[P60]|", so a
        // longer title fails. The id after the bar is not checked.
        QVERIFY2(Recent(type).first().startsWith(recent + QStringLiteral("|")), qPrintable(Recent(type).first()));
        // As in the editor test, leaving the tab makes the repeated command raise the view again;
        // the close below then removes that view and not the first tab.
        views->GetTabWidget()->setCurrentIndex(0);
        QCOMPARE(Run(type, params), XLanguage::Tr(489));
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        views->TabClose(views->GetCurrentIndex());
    }
};

// Supplies main with the application object that widgets need. The .moc include must follow
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TstXCommandAnalyzingMaterial)
#include "tst_x_command_analyzing_material.moc"
