// The three material choice dialogs of a door/window in real widgets: the single choice and the
// formula priority choice cells (a choice replaces the one in effect, "请选择" removes it, the
// placement's project material follows at once), the drawing defaults (one per series and
// material type, a removed one revived by its button), and a save and reload on SQLite.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/material/x_set_alone_material_dialog.h"
#include "ui/dialog/material/x_set_def_material_dialog.h"
#include "ui/dialog/material/x_set_formula_material_dialog.h"
#include "x_application.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace qav::entity;
using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XComboBox;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableWidget;

namespace {

QString Tr(int id)
{
    return XLanguage::Tr(qav::core::XLanguageContentType(id));
}

// Series "S60" (s1) of an enterprise with the types profile "型材"/"P70" (kind 0) and glass
// "玻璃"/"G5" (kind 1) and the materials A, B, C (profile) and G1, G2 (glass). The project's
// materials: pm0 A (profile default), pm1 B, pm2 C, pm3 G1, pm4 G2 in series s1 (so B, C and G2
// are the repeated ones), pm5 A in another series. The instance's window type (series s1) places
// the profile "frame" and the glass "pane".
struct ChoiceWorld
{
    customer::XEnterpriseEntity enterprise;
    customer::XProjectEntity project;
    std::unique_ptr<doorwindow::XDoorWindowEntity> doorWindow = std::make_unique<doorwindow::XDoorWindowEntity>();
    doorwindow::XWindowTypeEntity* windowType = new doorwindow::XWindowTypeEntity();
    material::XMaterialTypeEntity* profile = new material::XMaterialTypeEntity();
    material::XMaterialTypeEntity* glass = new material::XMaterialTypeEntity();
    doorwindow::XLineMaterialEntity* frame = nullptr;
    doorwindow::XSlabMaterialEntity* pane = nullptr;
    QList<produce::XProjectMaterialEntity*> pm;

    ChoiceWorld()
    {
        qav::X_APPLICATION.enterprise = &enterprise;
        auto* series = new doorwindow::XSeriesEntity(enterprise.GetId(), QString(), QStringLiteral("S60"));
        series->SetId(QStringLiteral("s1"));
        enterprise.AppendSeries(series);
        profile->SetTitle(QStringLiteral("型材"));
        profile->SetName(QStringLiteral("P70"));
        profile->SetType(0);
        glass->SetTitle(QStringLiteral("玻璃"));
        glass->SetName(QStringLiteral("G5"));
        glass->SetType(1);
        enterprise.AppendMaterialType(profile);
        enterprise.AppendMaterialType(glass);
        const struct
        {
            const char* name;
            material::XMaterialTypeEntity* type;
        } materials[] = {{"A", profile}, {"B", profile}, {"C", profile}, {"G1", glass}, {"G2", glass}};
        QList<material::XMaterialEntity*> made;
        for (const auto& m : materials) {
            auto* material = new material::XMaterialEntity();
            material->SetName(QString::fromUtf8(m.name));
            material->SetCode(QString::fromUtf8(m.name) + QStringLiteral("1"));
            material->SetTypeId(m.type->GetId());
            enterprise.AppendMaterial(material);
            made.append(material);
        }
        const struct
        {
            int material;
            const char* series;
        } rows[] = {{0, "s1"}, {1, "s1"}, {2, "s1"}, {3, "s1"}, {4, "s1"}, {0, "s2"}};
        for (const auto& row : rows) {
            auto* item = new produce::XProjectMaterialEntity();
            item->SetMaterialId(made[row.material]->GetId());
            item->SetSeriesId(QString::fromLatin1(row.series));
            item->SetIsEnable(true);
            item->SetIsDef(pm.isEmpty() || row.material == 3);
            project.AppendProjectMaterial(item);
            pm.append(item);
        }
        project.SetEnterpriseEntity(&enterprise);
        windowType->SetSeriesId(QStringLiteral("s1"));
        frame = new doorwindow::XLineMaterialEntity(windowType->GetId(), profile->GetId(), QStringLiteral("frame"));
        pane = new doorwindow::XSlabMaterialEntity(windowType->GetId(), glass->GetId(), QStringLiteral("pane"));
        pane->SetPosition(QStringLiteral("left"));
        windowType->AppendSubByList({frame, pane});
        doorWindow->SetEnterpriseEntity(&enterprise);
        doorWindow->SetProjectEntity(&project);
        doorWindow->SetWindowTypeEntity(windowType);
        windowType->SetDoorWindowEntity(doorWindow.get());
    }
    ~ChoiceWorld()
    {
        doorWindow.reset();
        if (qav::X_APPLICATION.enterprise == &enterprise)
            qav::X_APPLICATION.enterprise = nullptr;
    }

    // The live selections of a type for a placement, as project material indexes.
    QList<int> Live(int type, const QString& placedId) const
    {
        QList<int> live;
        for (const auto* select : doorWindow->GetAloneMaterialSelectListByType(type))
            if (!select->GetIsDelEntityState() && select->GetWindowTypeMaterialId() == placedId)
                for (int i = 0; i < pm.size(); ++i)
                    if (pm[i]->GetId() == select->GetProjectMaterialId())
                        live.append(i);
        return live;
    }
};

XTableWidget* Grid(QTabWidget* tabs, int index)
{
    auto* table = qobject_cast<XEnhanceTableWidget*>(tabs->widget(index));
    return table ? table->GetTableWidget() : nullptr;
}

// The combo box of a choice cell, its options as shown, and a choice made as the user makes it.
XComboBox* Box(XTableWidget* grid, const QString& rowId, int column)
{
    auto* unit = qav::test::TableCell(grid, rowId, column);
    return unit ? qobject_cast<XComboBox*>(unit->GetWidget()) : nullptr;
}
QStringList Options(XComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}
bool Choose(XComboBox* box, const QString& projectMaterialId)
{
    const int index = box->findData(projectMaterialId);
    if (index < 0)
        return false;
    emit box->activated(index);
    return box->currentIndex() == index;
}

void Shoot(QWidget* dialog, const QString& name)
{
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::qWait(50);
    QVERIFY(dialog->grab().save(qav::test::ScreenshotPath(name)));
}

} // namespace

class TestXMaterialChoiceDialogs : public QObject
{
    Q_OBJECT
private slots:
    void singleChoiceReplacesAndRemoves()
    {
        ChoiceWorld world;
        qav::ui::dialog::XSetAloneMaterialDialog dialog(world.doorWindow.get(), nullptr);
        QSignalSpy changed(&dialog, &qav::ui::dialog::XBaseDialog::SendChanged);
        QCOMPARE(dialog.GetTabWidget()->count(), 1);
        QCOMPARE(dialog.GetTabWidget()->tabText(0), QStringLiteral("S60"));
        XTableWidget* grid = Grid(dialog.GetTabWidget(), 0);
        QVERIFY(grid);
        QCOMPARE(qav::test::TableRowIds(grid), (QStringList{world.frame->GetId(), world.pane->GetId()}));
        QCOMPARE(grid->GetRowByEntityId(world.pane->GetId())->GetNum(), QStringLiteral("2"));
        QCOMPARE(qav::test::TableText(grid, world.frame->GetId(), 1), QStringLiteral("型材(P70线材)"));
        QCOMPARE(qav::test::TableText(grid, world.pane->GetId(), 2), QStringLiteral("left"));
        XComboBox* frameBox = Box(grid, world.frame->GetId(), 3);
        QVERIFY(frameBox);
        // The first material of a type is never offered; the null marker shows "请选择".
        QCOMPARE(frameBox->currentText(), Tr(173));
        QCOMPARE(Options(frameBox).size(), 3);
        QVERIFY(Options(frameBox).contains(QStringLiteral("B(B1)")));
        QVERIFY(Options(frameBox).contains(QStringLiteral("C(C1)")));
        QVERIFY(!Options(frameBox).contains(QStringLiteral("A(A1)")));
        QCOMPARE(Options(Box(grid, world.pane->GetId(), 3)).size(), 2); // "请选择" and G2
        Shoot(&dialog, QStringLiteral("material_single_choice.png"));

        // A, the project default, is in effect; B chosen, then C: one choice in effect at once.
        QCOMPARE(world.frame->GetProjectMaterialEntity(), world.pm[0]);
        QVERIFY(Choose(frameBox, world.pm[1]->GetId()));
        QCOMPARE(world.Live(0, world.frame->GetId()), QList<int>{1});
        QCOMPARE(world.frame->GetProjectMaterialEntity(), world.pm[1]);
        QVERIFY(Choose(frameBox, world.pm[2]->GetId()));
        QCOMPARE(world.Live(0, world.frame->GetId()), QList<int>{2});
        QCOMPARE(world.frame->GetProjectMaterialEntity(), world.pm[2]);
        // Back to B: the removed record comes back instead of a third one.
        QVERIFY(Choose(frameBox, world.pm[1]->GetId()));
        QCOMPARE(world.Live(0, world.frame->GetId()), QList<int>{1});
        QCOMPARE(world.doorWindow->GetAloneMaterialSelectList().size(), 2);
        // "请选择" removes the choice; the fallback is in effect at once.
        QVERIFY(Choose(frameBox, NULL_STRING));
        QVERIFY(world.Live(0, world.frame->GetId()).isEmpty());
        QCOMPARE(world.frame->GetProjectMaterialEntity(), world.pm[0]);
        QCOMPARE(changed.count(), 4);
        // The other placement kept no choice.
        QVERIFY(world.Live(0, world.pane->GetId()).isEmpty());
    }

    void singleChoiceShowsTheChoiceInEffect()
    {
        ChoiceWorld world;
        auto* removed = new doorwindow::XAloneMaterialSelectEntity(world.doorWindow->GetId(), world.pm[1]->GetId(),
                                                                   world.frame->GetId(), doorwindow::XAMS_SINGLE);
        removed->SetEntityState(3);
        world.doorWindow->AppendAloneMaterialSelect(removed);
        world.doorWindow->AppendAloneMaterialSelect(new doorwindow::XAloneMaterialSelectEntity(
            world.doorWindow->GetId(), world.pm[2]->GetId(), world.frame->GetId(), doorwindow::XAMS_SINGLE));
        qav::ui::dialog::XSetAloneMaterialDialog dialog(world.doorWindow.get(), nullptr);
        QCOMPARE(Box(Grid(dialog.GetTabWidget(), 0), world.frame->GetId(), 3)->currentText(), QStringLiteral("C(C1)"));
    }

    void formulaChoicesOnePerMaterialType()
    {
        ChoiceWorld world;
        qav::ui::dialog::XSetFormulaMaterialDialog dialog(world.doorWindow.get(), nullptr);
        QSignalSpy changed(&dialog, &qav::ui::dialog::XBaseDialog::SendChanged);
        XTableWidget* grid = Grid(dialog.GetTabWidget(), 0);
        QVERIFY(grid);
        // One column per repeated project material (B, C: profile; G2: glass).
        auto* table = qobject_cast<XEnhanceTableWidget*>(dialog.GetTabWidget()->widget(0));
        QStringList titles;
        for (const auto& column : table->GetColumnList())
            titles << column.GetName();
        QCOMPARE(titles.mid(titles.size() - 3),
                 (QStringList{"型材(P70线材)", "型材(P70线材)", "玻璃(G5板材)"}));
        const QString frame = world.frame->GetId();
        XComboBox* first = Box(grid, frame, 3);
        XComboBox* second = Box(grid, frame, 4);
        XComboBox* glassBox = Box(grid, frame, 5);
        QVERIFY(first && second && glassBox);
        QCOMPARE(Options(glassBox).size(), 2);
        Shoot(&dialog, QStringLiteral("material_formula_choice.png"));

        QVERIFY(Choose(first, world.pm[1]->GetId()));
        QCOMPARE(world.Live(1, frame), QList<int>{1});
        // The other column of the type shows the same choice; choosing there replaces it.
        QCOMPARE(second->currentData().toString(), world.pm[1]->GetId());
        QVERIFY(Choose(second, world.pm[2]->GetId()));
        QCOMPARE(world.Live(1, frame), QList<int>{2});
        QCOMPARE(first->currentData().toString(), world.pm[2]->GetId());
        // A choice of another type stands beside it.
        QVERIFY(Choose(glassBox, world.pm[4]->GetId()));
        QCOMPARE(world.Live(1, frame), (QList<int>{2, 4}));
        // "请选择" in a profile column removes the profile choice only.
        QVERIFY(Choose(first, NULL_STRING));
        QCOMPARE(world.Live(1, frame), QList<int>{4});
        QCOMPARE(second->currentData().toString(), NULL_STRING);
        QCOMPARE(changed.count(), 4);
        // Single choices are another kind: untouched.
        QVERIFY(world.Live(0, frame).isEmpty());
    }

    void drawingDefaultsOnePerSeriesAndType()
    {
        ChoiceWorld world;
        qav::ui::dialog::XSetDefMaterialDialog dialog(&world.project, world.doorWindow.get(), nullptr);
        QSignalSpy changed(&dialog, &qav::ui::dialog::XBaseDialog::SendChanged);
        XTableWidget* grid = dialog.GetTable()->GetTableWidget();
        const auto id = [&](int i) { return world.pm[i]->GetId(); };
        QCOMPARE(qav::test::TableRowIds(grid), (QStringList{id(0), id(1), id(2), id(3), id(4)}));
        QCOMPARE(grid->GetRowByEntityId(id(4))->GetNum(), QStringLiteral("5"));
        QCOMPARE(qav::test::TableText(grid, id(1), 0), QStringLiteral("S60"));
        QCOMPARE(qav::test::TableText(grid, id(1), 1), QStringLiteral("B"));
        QCOMPARE(qav::test::TableText(grid, id(1), 2), QStringLiteral("B1"));
        QCOMPARE(qav::test::TableText(grid, id(1), 3), QStringLiteral("P70(线材)"));
        const auto state = [&](int i) { return qav::test::TableText(grid, id(i), 4); };
        QCOMPARE(state(0), Tr(350));
        QCOMPARE(state(1), Tr(348));
        // The row's own button, as the user clicks it.
        const auto click = [&](int i) {
            QWidget* cell = grid->GetRowByEntityId(id(i))->GetOperationBtnParentWidget();
            if (!cell)
                return false;
            QPushButton* button = nullptr;
            for (QPushButton* candidate : cell->findChildren<QPushButton*>())
                if (candidate->text() == Tr(347))
                    button = candidate;
            if (!button)
                return false;
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        };
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(click(1));
        QCOMPARE(state(1), Tr(351));
        QCOMPARE(world.frame->GetProjectMaterialEntity(), world.pm[1]);
        // C of the same series and type replaces B.
        QVERIFY(click(2));
        QCOMPARE(state(1), Tr(348));
        QCOMPARE(state(2), Tr(351));
        QCOMPARE(world.frame->GetProjectMaterialEntity(), world.pm[2]);
        // A glass default stands beside it.
        QVERIFY(click(4));
        QCOMPARE(state(2), Tr(351));
        QCOMPARE(state(4), Tr(351));
        Shoot(&dialog, QStringLiteral("material_drawing_default.png"));
        // A click on the default in effect removes it; the project default is back at once.
        QVERIFY(click(2));
        QCOMPARE(state(2), Tr(348));
        QCOMPARE(world.frame->GetProjectMaterialEntity(), world.pm[0]);
        const int records = world.doorWindow->GetRepeatMaterialSelectList().size();
        QCOMPARE(records, 3);
        // Clicked again, the removed record comes back: no new record.
        QVERIFY(click(2));
        QCOMPARE(state(2), Tr(351));
        QCOMPARE(world.doorWindow->GetRepeatMaterialSelectList().size(), records);
        QCOMPARE(world.frame->GetProjectMaterialEntity(), world.pm[2]);
        QCOMPARE(changed.count(), 5);
    }

    // A series whose project materials all differ in type has no repeated ones: no tab.
    void noRepeatedMaterialsNoTab()
    {
        ChoiceWorld world;
        for (int i : {1, 2, 4})
            world.pm[i]->SetSeriesId(QStringLiteral("s2"));
        qav::ui::dialog::XSetAloneMaterialDialog alone(world.doorWindow.get(), nullptr);
        qav::ui::dialog::XSetFormulaMaterialDialog formula(world.doorWindow.get(), nullptr);
        QCOMPARE(alone.GetTabWidget()->count(), 0);
        QCOMPARE(formula.GetTabWidget()->count(), 0);
    }

    // The choices made in the dialog are what the instance's save stores: reloaded, the same
    // single choice is in effect and the removed records are gone from the table.
    void savedAndReloaded()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        qav::core::XDataRoot::SetPath(root.path());
        qav::test::XTestDatabase db;
        QString why;
        QVERIFY2(db.Open(qav::core::XDST_SQLITE, QStringLiteral("materialchoice"),
                         {"XDoorWindowEntity", "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity",
                          "XDoorWindowParamValueEntity", "XDoorWindowProposeParamValueEntity", "XDoorWindowImgEntity",
                          "XProcessDrawEntity", "XUiConfigEntity"},
                         &why),
                 qPrintable(why));
        ChoiceWorld world;
        world.doorWindow->SetName(QStringLiteral("C1"));
        {
            qav::ui::dialog::XSetAloneMaterialDialog dialog(world.doorWindow.get(), nullptr);
            XComboBox* box = Box(Grid(dialog.GetTabWidget(), 0), world.frame->GetId(), 3);
            QVERIFY(Choose(box, world.pm[1]->GetId()));
            QVERIFY(Choose(box, world.pm[2]->GetId()));
        }
        {
            qav::ui::dialog::XSetDefMaterialDialog dialog(&world.project, world.doorWindow.get(), nullptr);
            dialog.SetDefBtnClicked(Tr(347), {world.pm[4]->GetId()});
        }
        XInfo info;
        QVERIFY2(world.doorWindow->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_alone_material_select")).toInt(), 1);
        QCOMPARE(db.Scalar(QStringLiteral("SELECT project_material_id FROM tb_alone_material_select")).toString(),
                 world.pm[2]->GetId());
        QCOMPARE(db.Scalar(QStringLiteral("SELECT project_material_id FROM tb_repeat_material_select")).toString(),
                 world.pm[4]->GetId());

        // Reloaded into the same world, the same choice is in effect.
        std::unique_ptr<doorwindow::XDoorWindowEntity> fresh(
            qav::service::doorwindow::XDoorWindowService::GetService().Get(world.doorWindow->GetId()));
        QVERIFY(fresh);
        qav::service::doorwindow::XDoorWindowService::GetService().QueryParam(
            {fresh.get()}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("rms"), QStringLiteral("ams")}));
        QList<doorwindow::XAloneMaterialSelectEntity*> alone;
        for (auto* select : fresh->GetAloneMaterialSelectList())
            alone.append(select->Clone());
        QCOMPARE(alone.size(), 1);
        // The setter leaves the records held before with the caller.
        const QList<doorwindow::XAloneMaterialSelectEntity*> before = world.doorWindow->GetAloneMaterialSelectList();
        world.doorWindow->SetAloneMaterialSelectList(alone);
        qDeleteAll(before);
        QCOMPARE(world.frame->GetProjectMaterialEntity(), world.pm[2]);
        qav::ui::dialog::XSetAloneMaterialDialog reopened(world.doorWindow.get(), nullptr);
        QCOMPARE(Box(Grid(reopened.GetTabWidget(), 0), world.frame->GetId(), 3)->currentText(), QStringLiteral("C(C1)"));
    }
};

QTEST_MAIN(TestXMaterialChoiceDialogs)
#include "tst_x_material_choice_dialogs.moc"
