// The window-type editor in real widgets with its design widget (OpenGL under Xvfb), on SQLite and
// MariaDB: what it opens with, the parameter and formula tables, the design tools with their undo
// and redo, saving, the scripts and closing with its thumbnail.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_opengl_state.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_code_edit.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "ui/dialog/x_select_semi_finished_type_dialog.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "ui/view/doorwindow/x_window_type_view.h"
#include "x_application.h"
#include "x_door_window_view_probe.h"
#include "x_line_edit_entry.h"
#include "x_test_table.h"
#include "x_window_base_data_fixture.h"
#include "ui/dockwidget/x_property_dockwidget.h"
#include "ui/dockwidget/x_resources_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "ui/view/doorwindow/x_door_window_view.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "resources/x_local_base_data.h"
#include "ui/view/produce/x_project_material_view.h"
#include "ui/view/produce/x_unit_cost_analysis_view.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "tool/optimize/x_plan_bar_cutting.h"
#include <QGroupBox>
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/ui/dialog/x_text_edit_dialog.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_image_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QColumnView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

using qav::core::XBaseEntity;
using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XWindowTypeEditView;
namespace doorwindow = qav::entity::doorwindow;

namespace {

const QStringList& Classes()
{
    static const QStringList classes{
        "XUiConfigEntity",      "XUsersLogEntity",       "XSystemLogEntity",       "XEnterpriseEntity",
        "XWindowTypeEntity",    "XWindowTypeParamEntity", "XSemiFinishedEntity",   "XPolylineEntity",
        "XPolylinePointEntity", "XPolylineSepEntity",    "XTagLineEntity",         "XTagAngleEntity",
        "XTagRadiusEntity",     "XLineMaterialEntity",   "XSlabMaterialEntity",    "XPartsMaterialEntity",
        "XGlueMaterialEntity",  "XCurveEntity",          "XSubWindowTypeEntity",   "XSeriesEntity",
        "XStraightLineEntity",  "XArcEntity",            "XRectangularEntity",     "XFlatOpeningFanEntity",
        "XSemiFinishedTypeEntity", "XWindowTypeScriptEntity", "XDoorWindowBrandEntity", "XMaterialTypeEntity",
        "XMaterialParamEntity", "XPolylineRegionTypeEntity", "XProjectEntity", "XEngineeringEntity", "XLatelyEntity",
        "XDoorWindowEntity", "XDoorWindowParamValueEntity", "XDoorWindowProposeParamValueEntity",
        "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity", "XDoorWindowImgEntity", "XProjectMaterialEntity",
        "XProjectParamEntity", "XBatchEntity", "XProcessDrawEntity", "XProcessDrawParamValueEntity",
        "XProcessDrawImgEntity", "XSectionPolylineEntity", "XSectionPolylinePointEntity", "XCurrencyParamEntity",
        "XCurrencyCostEntity",
        "XMaterialEntity", "XMaterialParamValueEntity", "XProjectUnitPriceEntity", "XProjectCostEntity",
        "XMaterialPlanEntity", "XPrintTemplateEntity"};
    return classes;
}

QString Put(XBaseEntity* entity, const QVariantMap& columns = {})
{
    std::unique_ptr<XBaseEntity> owned(entity);
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        entity->setProperty(it.key().toLatin1().constData(), it.value());
    XInfo info;
    return entity->Save(info) ? entity->GetId() : QString();
}

// Answers message boxes with the button of a given text and keeps what was asked.
struct Answers
{
    QStringList asked;
    QString button;
    XModalHook::Scope scope{[this](const XModalHook::Request& request) {
        if (auto* box = qobject_cast<QMessageBox*>(request.object)) {
            asked << box->text();
            for (QAbstractButton* one : box->buttons())
                if (one->text() == button)
                    one->click();
        } else {
            asked << request.object->metaObject()->className();
        }
        return QVariant();
    }};
};

// The program's enterprise with brand "B1" (series "S" holding A and B, series "S2" holding none),
// brand "B2" (series "S4", none), and the brandless series "S3" holding C. A: parameter "a" = 1,
// formula "x=a+f_tan(a)", outline "PL1", a product "G1", not symmetric, shown as frame lines.
struct World
{
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise =
        std::make_unique<qav::entity::customer::XEnterpriseEntity>();
    QString s, a, b, c, param, outline;

    World() { qav::X_APPLICATION.enterprise = enterprise.get(); }
    ~World()
    {
        if (qav::X_APPLICATION.enterprise == enterprise.get())
            qav::X_APPLICATION.enterprise = nullptr;
    }
    QString Series(const QString& brand, const QString& name)
    {
        auto* series = new doorwindow::XSeriesEntity(enterprise->GetId(), brand, name);
        XInfo info;
        series->Save(info);
        enterprise->GetSeriesList() << series;
        return series->GetId();
    }
    bool Seed()
    {
        const QString ent = enterprise->GetId();
        auto* brand1 = new doorwindow::XDoorWindowBrandEntity(ent);
        brand1->SetName(QStringLiteral("B1"));
        const QString b1 = Put(brand1);
        auto* brand2 = new doorwindow::XDoorWindowBrandEntity(ent);
        brand2->SetName(QStringLiteral("B2"));
        const QString b2 = Put(brand2);
        s = Series(b1, QStringLiteral("S"));
        Series(b1, QStringLiteral("S2"));
        const QString s3 = Series(qav::core::NULL_STRING, QStringLiteral("S3"));
        Series(b2, QStringLiteral("S4"));
        auto* type = new XWindowTypeEntity(ent, s, QStringLiteral("A"), QStringLiteral("CA"));
        type->AppendFormula(QStringLiteral("x=a+f_tan(a)"), false, 1);
        type->InitListToFormula();
        a = Put(type, {{"show_type", 1}, {"is_symmetric", false}});
        b = Put(new XWindowTypeEntity(ent, s, QStringLiteral("B"), QStringLiteral("CB")));
        c = Put(new XWindowTypeEntity(ent, s3, QStringLiteral("C"), QStringLiteral("CC")));
        param = Put(new doorwindow::XWindowTypeParamEntity(a, QStringLiteral("a"), 1, QStringLiteral("宽")));
        outline = Put(new doorwindow::XPolylineEntity(), {{"window_type_id", a}, {"name", QStringLiteral("PL1")}});
        Put(new qav::entity::produce::XSemiFinishedEntity(QStringLiteral("t1"), a, QStringLiteral("G1")));
        return !a.isEmpty() && !b.isEmpty() && !c.isEmpty() && !param.isEmpty() && !outline.isEmpty();
    }
};

// The view dock holding an editor and the property dock showing what is selected in it, wired as
// the main window wires them.
struct Docks
{
    qav::ui::dockwidget::XViewDockwidget views;
    qav::ui::dockwidget::XPropertyDockwidget properties{nullptr};
    explicit Docks(const QString& enterpriseId)
        : views(enterpriseId, QStringLiteral("用户"), QStringLiteral("张三"), 1, nullptr)
    {
        using Base = qav::ui::dockwidget::XBaseDockwidget;
        using Property = qav::ui::dockwidget::XPropertyDockwidget;
        properties.ConnectSourceDock(&views);
        QObject::connect(&views, qOverload<const QVector<XBaseEntity*>&>(&Base::SendPropertyRefreshEntity), &properties,
                         qOverload<const QVector<XBaseEntity*>&>(&Property::PropertyRefreshEntity));
        views.resize(1200, 800);
        views.show();
        properties.show();
    }
};

// The editor of a stored window type, loaded as the dispatcher loads it, shown; in the docks of
// the main window when `docked`.
struct Editor
{
    std::unique_ptr<Docks> docks; // outlives the view it holds
    std::unique_ptr<XWindowTypeEditView> view;
    qav::test::XViewHost host;
    XInfo info;
    bool opened = false;

    explicit Editor(const QString& id, int width = 1200, bool docked = false)
    {
        view = std::make_unique<XWindowTypeEditView>(
            id.isEmpty() ? nullptr : qav::service::doorwindow::XWindowTypeService::GetService().Get(id), nullptr);
        const QString enterprise = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
        host.Attach(view.get(), enterprise);
        if (docked)
            docks = std::make_unique<Docks>(enterprise);
        opened = docked ? docks->views.AddView(view.get()) : view->InitUiAndData(info);
        if (opened) {
            view->resize(width, 800);
            view->show();
            QTest::qWaitForWindowExposed(view.get());
        }
    }
    // A docked view is the view dock's: it closes it with its tab.
    ~Editor()
    {
        if (docks && opened)
            view.release();
    }
    XWindowTypeEntity* Type() const { return view->GetWindowType(); }
    // The texts of the editable cells of one property, row by row.
    QStringList Column(qav::ui::custom::XEnhanceTableWidget* table, const QString& property) const
    {
        QStringList texts;
        auto* grid = table->GetTableWidget();
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                QWidget* cell = grid->cellWidget(row, column);
                auto* edit = qobject_cast<qav::ui::custom::XLineEdit*>(cell);
                if (!edit && cell)
                    edit = cell->findChild<qav::ui::custom::XLineEdit*>();
                if (edit && edit->GetPropertyName() == property)
                    texts << edit->text();
            }
        }
        return texts;
    }
    QStringList Formulas() const
    {
        QStringList texts;
        for (const auto& formula : Type()->GetFormulaVector())
            texts << formula.formula;
        return texts;
    }
    // Puts `text` into the name cell of the parameter `from` as a user does, pasted from the
    // clipboard or typed through the input method (as Chinese is typed), and leaves it with Enter.
    // The questions asked on the way, each answered with 确定; "no name cell" without that cell.
    QStringList RenameInCell(const QString& from, const QString& text, bool pasted)
    {
        emit view->GetParamTable()->SendPaging();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* grid = view->GetParamTable()->GetTableWidget();
        const auto* param = Type()->GetParamByName(from);
        const QString id = param ? param->GetId() : QString();
        Answers answers;
        answers.button = XLanguage::Tr(15);
        bool entered = false;
        if (!pasted) {
            entered = qav::test::TypeIntoCell(grid, id, 0, text);
        } else if (QLineEdit* cell = qav::test::FocusCellEditor(grid, id, 0)) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(cell, Qt::Key_Return);
            entered = true;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return entered ? answers.asked : QStringList{QStringLiteral("no name cell ") + from};
    }
};

QStringList TabTexts(QTabWidget* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// Mouse events delivered at once to the design widget, at the pixel of a world point.
void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
QPoint Pixel(qav::ui::custom::XOpenglEs20Widget* widget, const QVector3D& world)
{
    return qav::core::XGeometricTool::GetSpaceScreen(widget->GetOpenglParam()->GetPVMMatrix(),
                                                     widget->GetOpenglParam()->viewSize, world);
}
void ClickAt(qav::ui::custom::XOpenglEs20Widget* widget, const QVector3D& world)
{
    const QPoint pos = Pixel(widget, world);
    SendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
    SendMouse(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// The placed materials of a window type by material type name: name -> element names, and the
// lengths of the bars ("name:length", rounded).
struct Placed
{
    QMap<QString, QStringList> byType;
    QStringList bars;
    QList<doorwindow::XSlabMaterialEntity*> sheets;
    explicit Placed(XWindowTypeEntity* type)
    {
        QMap<QString, QString> typeNames;
        for (auto* mt : qav::X_APPLICATION.enterprise->GetMaterialTypeList())
            typeNames.insert(mt->GetId(), mt->GetName());
        for (XBaseEntity* sub : type->GetSubList(false, false)) {
            auto* placed = qobject_cast<qav::core::XOpenglMaterialBaseEntity*>(sub);
            if (!placed)
                continue;
            const QString name = typeNames.value(placed->GetMaterialTypeId());
            byType[name] << placed->GetName();
            // A bar bent by a curve is marked "~".
            if (auto* bar = qobject_cast<doorwindow::XLineMaterialEntity*>(sub))
                bars << name + QLatin1Char(':') + QString::number(qRound(bar->GetLength()))
                            + (bar->GetBendingCurves().isEmpty() ? QString() : QStringLiteral("~"));
            if (auto* sheet = qobject_cast<doorwindow::XSlabMaterialEntity*>(sub))
                sheets << sheet;
        }
        bars.sort();
    }
};

// Builds the first window of a workshop in the editor of window type B, as a user does: the
// rectangle, one vertical divider placed with the mouse and put at 750 in the parameter table,
// the right-hand region made a sash in the property sheet. Every message of type error is kept,
// and the texts of the warnings.
struct FirstWindow
{
    Editor editor;
    QList<XInfo> errors;
    QStringList warnings;
    doorwindow::XPolylineEntity* outline = nullptr;
    explicit FirstWindow(const QString& id, bool docked = false) : editor(id, 1200, docked)
    {
        QObject::connect(editor.view.get(), &qav::ui::view::XBaseView::SendCommandMsg, editor.view.get(),
                         [this](XInfo& info) {
                             if (info.GetType() == 1)
                                 errors << info;
                             else if (info.GetType() == 3)
                                 warnings << info.GetInfo();
                         });
    }
    // What went wrong: the evaluation's message when it fails, then every error sent so far.
    QString Problems() const
    {
        XInfo evaluated;
        editor.Type()->BeginProperty(evaluated);
        QString out = evaluated.GetIsFunResult() ? QString() : evaluated.GetInfo();
        if (!errors.isEmpty())
            out += Errors();
        return out;
    }
    QString Errors() const
    {
        QStringList texts;
        for (const XInfo& info : errors)
            texts << info.GetInfo();
        return texts.join(QStringLiteral(" | "));
    }
    // The rectangle of 1500 x 1500 at the origin (or another model), seen from the front.
    bool Rectangle(qav::core::XOpenGLState model = qav::core::CreateRectByPolyline)
    {
        editor.view->StateSwitch(model);
        return Show();
    }
    // The drawing at a known size, seen from the front; false without an outline.
    bool Show()
    {
        XWindowTypeEditView* view = editor.view.get();
        view->resize(1100, 700);
        QTest::qWait(50);
        view->StateSwitch(qav::core::ParallelFrontView);
        view->GetDesignWidget()->grabFramebuffer();
        outline = editor.Type()->GetWtPolyline(false).value(0);
        return outline != nullptr;
    }
    bool Build()
    {
        XWindowTypeEditView* view = editor.view.get();
        auto* design = view->GetDesignWidget();
        if (!Rectangle())
            return false;
        view->StateSwitch(qav::core::CreateVPostByPolyline);
        ClickAt(design, QVector3D(760, 700, 0));
        if (outline->GetSepCount(false, false) != 1)
            return false;
        // The divider's position parameter, typed in the table.
        for (auto* param : editor.Type()->GetParamList())
            if (!param->GetIsDelEntityState() && param->GetPolylineId() == outline->GetId())
                emit view->GetParamTable()->SendEdit(param->GetId(), QStringLiteral("def_val"), 750.0);
        XInfo edit;
        return view->PropertyChanged({Right()->GetId()}, {QStringLiteral("region_type")}, {QStringLiteral("SK")}, edit);
    }
    // Types `text` into the 默认值 cell of the parameter `name` in the parameter table, as a user
    // does, and leaves it with Enter; false without that cell.
    bool TypeParam(const QString& name, const QString& text)
    {
        XWindowTypeEditView* view = editor.view.get();
        emit view->GetParamTable()->SendPaging();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList names = editor.Column(view->GetParamTable(), QStringLiteral("name"));
        qav::ui::custom::XLineEdit* cell = nullptr;
        int row = 0;
        for (auto* edit : view->GetParamTable()->GetTableWidget()->findChildren<qav::ui::custom::XLineEdit*>())
            if (edit->GetPropertyName() == QLatin1String("def_val") && row++ == names.indexOf(name))
                cell = edit;
        if (!cell)
            return false;
        cell->setFocus();
        cell->selectAll();
        QTest::keyClicks(cell, text);
        QTest::keyClick(cell, Qt::Key_Return);
        return true;
    }
    doorwindow::XPolylineEntity* Right() const
    {
        doorwindow::XPolylineEntity* right = nullptr;
        for (auto* region : outline->GetSubRegionVector())
            if (!right || region->GetRegionOrigin().x() > right->GetRegionOrigin().x())
                right = region;
        return right;
    }
};

// The first window saved as "首樘窗" (not symmetric) with project "P1", its job "工程1" and the
// instance "C1" of it: `pieces` pieces, W 1800 (or the type's own sizes). An id is empty when its
// record was not stored.
struct FirstInstance
{
    QString enterprise, project, job, instance;
    bool saved = false;
    FirstInstance(FirstWindow& window, const QString& enterpriseId, const QString& windowTypeId, int pieces,
                  bool ownSizes = false)
        : enterprise(enterpriseId)
    {
        window.editor.Type()->SetName(QStringLiteral("首樘窗"));
        window.editor.view->GetAsymmetricRadio()->click();
        saved = window.editor.view->BeginSave();
        project = Put(new qav::entity::customer::XProjectEntity(enterprise, QStringLiteral("P1")));
        job = Put(new qav::entity::customer::XEngineeringEntity(enterprise, project, QStringLiteral("工程1")));
        instance = Put(new doorwindow::XDoorWindowEntity(),
                       {{"enterprise_id", enterprise}, {"engineering_id", job}, {"window_type_id", windowTypeId},
                        {"name", QStringLiteral("C1")}, {"code", QStringLiteral("C1")},
                        {"amound", 0}, {"right_symmetric_amound", pieces}});
        if (ownSizes)
            return;
        QString w;
        for (auto* param : window.editor.Type()->GetParamList())
            if (param->GetName() == QLatin1String("W") && !param->GetIsDelEntityState())
                w = param->GetId();
        if (w.isEmpty() || Put(new doorwindow::XDoorWindowParamValueEntity(instance, w, 1800)).isEmpty())
            instance.clear();
    }
    bool Stored() const { return saved && !project.isEmpty() && !job.isEmpty() && !instance.isEmpty(); }
};

// The mean colour of the 11 x 11 pixels around a point of a picture.
QColor AverageColour(const QImage& picture, const QPoint& centre)
{
    int r = 0, g = 0, b = 0, n = 0;
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx) {
            const QPoint at = centre + QPoint(dx, dy);
            if (!picture.valid(at))
                continue;
            const QRgb c = picture.pixel(at);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
        }
    return n ? QColor(r / n, g / n, b / n) : QColor();
}

// The bounding box of a pane, "length x width".
QString PaneSize(doorwindow::XSlabMaterialEntity* sheet)
{
    QVector<double> xs, ys;
    for (auto* point : sheet->GetPolylineEntity()->GetPointVector()) {
        xs << point->GetBasePoint().x();
        ys << point->GetBasePoint().y();
    }
    if (xs.isEmpty())
        return QString();
    const auto [x0, x1] = std::minmax_element(xs.begin(), xs.end());
    const auto [y0, y1] = std::minmax_element(ys.begin(), ys.end());
    return QStringLiteral("%1x%2").arg(qRound(*x1 - *x0)).arg(qRound(*y1 - *y0));
}


// Every stored column of a record but those that name it or its owners, "name=value" in the
// record's own column order.
QString ColumnValues(XBaseEntity* entity)
{
    static const QStringList identity{"id", "createtime", "name", "enterprise_id", "window_type_id", "polyline_id"};
    QStringList values;
    for (const QString& column : entity->GetMappingProperties())
        if (!identity.contains(column))
            values << column + QLatin1Char('=') + entity->property(column.toLatin1().constData()).toString();
    return values.join(QLatin1Char(' '));
}

// The window type as a save writes it, one text a row: each live outline with its points and all
// its columns, its live separators (name, direction, position, level, region types, all columns),
// the regions cut out of it (type and size), the placed materials (type and size), the parameters
// with their defaults, the formulas, the area and size-text formulas, and whether the type evaluates.
QStringList SavedRows(XWindowTypeEntity* type)
{
    QStringList rows;
    for (doorwindow::XPolylineEntity* outline : type->GetWtPolyline(false)) {
        QStringList points;
        for (auto* point : outline->GetPointVector())
            points << QStringLiteral("%1,%2,%3")
                          .arg(point->GetBasePoint().x())
                          .arg(point->GetBasePoint().y())
                          .arg(point->GetArchHeight());
        rows << QStringLiteral("outline %1 %2").arg(outline->GetName(), points.join(QLatin1Char(' ')));
        rows << QStringLiteral("columns %1 %2").arg(outline->GetName(), ColumnValues(outline));
        for (auto* sep : outline->GetSepList())
            if (!sep->GetIsDelEntityState())
                rows << QStringLiteral("separator %1 %2 at %3,%4 level %5 %6/%7")
                            .arg(sep->GetName())
                            .arg(int(sep->GetDirection()))
                            .arg(sep->GetX())
                            .arg(sep->GetY())
                            .arg(sep->GetLevel())
                            .arg(sep->GetLeftRegionType(), sep->GetRightRegionType())
                     << QStringLiteral("columns %1 %2").arg(sep->GetName(), ColumnValues(sep));
        QVector<doorwindow::XPolylineEntity*> regions;
        outline->GetSubRegionByAll(regions);
        for (auto* region : regions)
            rows << QStringLiteral("region %1 %2 %3x%4")
                        .arg(region->GetRegionNameByRoot(), region->GetRegionType())
                        .arg(region->GetRegionSize().width())
                        .arg(region->GetRegionSize().height());
    }
    const Placed placed(type);
    QStringList materials = placed.bars;
    for (auto it = placed.byType.constBegin(); it != placed.byType.constEnd(); ++it)
        materials << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value().size());
    for (auto* sheet : placed.sheets)
        materials << QStringLiteral("sheet ") + PaneSize(sheet);
    materials.sort();
    for (const QString& material : qAsConst(materials))
        rows << QStringLiteral("material ") + material;
    QStringList params;
    for (auto* param : type->GetParamList())
        if (!param->GetIsDelEntityState())
            params << QStringLiteral("param %1=%2").arg(param->GetName()).arg(param->GetDefVal());
    params.sort();
    rows << params;
    QStringList formulas;
    for (const auto& formula : type->GetFormulaVector())
        formulas << QStringLiteral("formula ") + formula.formula;
    formulas.sort();
    rows << formulas;
    rows << QStringLiteral("area ") + type->GetAreaFormula() << QStringLiteral("specs ") + type->GetSpecsFormula();
    XInfo evaluated;
    type->BeginProperty(evaluated);
    rows << QStringLiteral("evaluates ") + (evaluated.GetIsFunResult() ? QStringLiteral("yes") : evaluated.GetInfo());
    return rows;
}

// The words of a text, as the test tables write steps and expected lists.
QStringList Words(const char* text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); }

// Rows of one list that the other lacks, for a failure message; the formulas only counted.
QString RowDifference(const QStringList& seen, const QStringList& expected)
{
    QStringList out;
    int formulas = 0;
    const auto note = [&](const QString& row, const QStringList& other, const QString& mark) {
        if (other.contains(row))
            return;
        if (row.startsWith(QLatin1String("formula ")))
            ++formulas;
        else
            out << mark + row;
    };
    for (const QString& row : seen)
        note(row, expected, QStringLiteral("+ "));
    for (const QString& row : expected)
        note(row, seen, QStringLiteral("- "));
    if (formulas)
        out << QStringLiteral("formulas differing: %1").arg(formulas);
    return out.join(QLatin1Char('\n'));
}

// The design of a window type as SavedRows gives it, and the formulas that are not the script's in
// their order as the table lists them (the order of evaluation). What the script builds on the
// outline (its materials, and its formulas in their place) is left out: a preset's undo and redo
// build it anew from the design.
QStringList ModelRows(XWindowTypeEntity* type)
{
    QStringList rows = SavedRows(type);
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const QString& row) { return row.startsWith(QLatin1String("material ")); }),
               rows.end());
    int n = 0;
    for (const auto& formula : type->GetFormulaVector())
        if (!formula.script)
            rows << QStringLiteral("listed %1: %2").arg(++n).arg(formula.formula);
    return rows;
}

// The steps of a design session, as a user takes them through the editor's tools: "rect" (the
// rectangle, 确认 when it asks), "v750" / "h400" (the divider tool, the cursor inside the window
// or on the left frame with "@frame", the distance typed into the tool's box, Enter, Esc),
// "vclick32" (the vertical divider tool clicked at x 32, inside the frame band), "h400@1100,250"
// (the divider tool with the cursor resting at that point), "sash" (the right-most pane made a
// sash in the property sheet: the outline itself before any divider), "move700" (the first divider put at 700
// in the property sheet), "bar" (a profile of the frame's type placed with the mouse),
// "del@750,1000" (in 选择 the mullion clicked at that point, the Delete key, 确定 to a question),
// "undo" (放弃), "redo" (重作), "ctrlz" / "ctrly" (the same by the keys in the drawing) and "save"
// (保存); the other presets by their words ("tri", "trap", "semi", "circle", "arch"); what a user
// types after a preset: "formula" (in the formula table 添加, "po0.x1=po0.x1+100" typed into the
// new row), "reformula" (the first formula of the table typed over with itself "*1"), "paramR" /
// "paramW" (in the parameter table 添加, the default 300 and the name typed into the new row),
// "area" and "specs" (a text typed over the area or size-text formula).
struct Session
{
    FirstWindow& window;
    explicit Session(FirstWindow& w) : window(w) {}
    XWindowTypeEditView* View() const { return window.editor.view.get(); }
    qav::ui::custom::XOpenglEs20Widget* Design() const { return View()->GetDesignWidget(); }
    void Escape()
    {
        Design()->setFocus();
        QTest::keyClick(Design(), Qt::Key_Escape);
    }
    bool Divider(bool vertical, const QString& typed, const QVector3D& cursor)
    {
        View()->StateSwitch(vertical ? qav::core::CreateVPostByPolyline : qav::core::CreateHPostByPolyline);
        SendMouse(Design(), QEvent::MouseMove, Pixel(Design(), cursor), Qt::NoButton, Qt::NoButton);
        auto* box = Design()->GetInputWidget()->findChild<QLineEdit*>();
        if (!box)
            return false;
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        Escape();
        return true;
    }
    bool Sash()
    {
        doorwindow::XPolylineEntity* outline = window.editor.Type()->GetWtPolyline(false).value(0);
        if (!outline)
            return false;
        QVector<doorwindow::XPolylineEntity*> regions;
        outline->GetSubRegionByAll(regions);
        doorwindow::XPolylineEntity* right = nullptr;
        for (auto* region : regions)
            if (region->GetSubRegionVector().isEmpty()
                && (!right || region->GetRegionOrigin().x() > right->GetRegionOrigin().x()))
                right = region;
        if (regions.isEmpty())
            right = outline;
        XInfo edit;
        return right && View()->PropertyChanged({right->GetId()}, {QStringLiteral("region_type")}, {QStringLiteral("SK")}, edit);
    }
    // The first live divider of the outline put at `value` in the property sheet (宽度).
    bool Move(double value)
    {
        doorwindow::XPolylineEntity* outline = window.editor.Type()->GetWtPolyline(false).value(0);
        if (!outline)
            return false;
        for (auto* sep : outline->GetSepList()) {
            if (sep->GetIsDelEntityState())
                continue;
            XInfo edit;
            return View()->PropertyChanged({sep->GetId()}, {QStringLiteral("value")}, {value}, edit);
        }
        return false;
    }
    bool Bar()
    {
        for (auto* type : qav::X_APPLICATION.enterprise->GetMaterialTypeList())
            if (type->GetName() == QLatin1String("PKK"))
                Design()->SetLineMaterialType(type->Clone());
        View()->StateSwitch(qav::core::CreateLineMaterial);
        ClickAt(Design(), QVector3D(300, 300, 0));
        Escape();
        return Design()->GetState() == qav::core::Select;
    }
    // In 选择 a click on each point (the drawing as the user sees it first), then the Delete key.
    bool DeleteAt(const QList<QVector3D>& points)
    {
        if (Design()->GetState() != qav::core::Select)
            return false;
        Design()->grabFramebuffer();
        for (const QVector3D& point : points)
            ClickAt(Design(), point);
        if (Design()->GetSelectedEntityList().size() != points.size())
            return false;
        Design()->setFocus();
        QTest::keyClick(Design(), Qt::Key_Delete);
        return Design()->GetSelectedEntityList().isEmpty();
    }
    // The preset a step's word names, or -1.
    static int Preset(const QString& word)
    {
        static const QMap<QString, int> presets{
            {QStringLiteral("rect"), qav::core::CreateRectByPolyline},
            {QStringLiteral("tri"), qav::core::CreateRightTriangleByPolyline},
            {QStringLiteral("trap"), qav::core::CreateTrapezoidByPolyline},
            {QStringLiteral("semi"), qav::core::CreateSemicircleByPolyline},
            {QStringLiteral("circle"), qav::core::CreateCircularByPolyline},
            {QStringLiteral("arch"), qav::core::CreateCircularSquareByPolyline}};
        return presets.value(word, -1);
    }
    // The texts the edit steps type.
    static QString TypedFormula() { return QStringLiteral("po0.x1=po0.x1+100"); }
    static QString TypedArea() { return QStringLiteral("2"); }
    static QString TypedSpecs() { return QStringLiteral("K{1}"); }
    // The id that 添加 made, empty without one.
    static QString NewId(const QStringList& idsBefore, const QStringList& idsAfter)
    {
        for (const QString& id : idsAfter)
            if (!idsBefore.contains(id))
                return id;
        return QString();
    }
    static QPushButton* AddButton(qav::ui::custom::XEnhanceTableWidget* table)
    {
        for (QPushButton* button : table->findChildren<QPushButton*>())
            if (button->text() == XLanguage::Tr(76))
                return button;
        return nullptr;
    }
    // The row's cell of `column` on the table's page that shows it (the last page after 添加).
    static bool TypeIntoNewRow(qav::ui::custom::XEnhanceTableWidget* table, const QString& id, int column, const QString& text)
    {
        qav::core::XPage& page = table->GetPage();
        if (!table->GetTableWidget()->GetRowByEntityId(id) && page.GetSumPageNum() > page.GetPageNum()) {
            page.SetPageNum(page.GetSumPageNum());
            emit table->SendPaging();
        }
        const bool typed = qav::test::TypeKeysIntoCell(table->GetTableWidget(), id, column, text);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return typed;
    }
    bool TypeFormula()
    {
        XWindowTypeEntity* type = window.editor.Type();
        View()->GetTabWidget()->setCurrentWidget(View()->GetFormulaPage());
        QPushButton* add = AddButton(View()->GetFormulaTable());
        if (!add)
            return false;
        QStringList before, after;
        for (const auto& formula : type->GetFormulaVector())
            before << formula.id;
        add->click();
        for (const auto& formula : type->GetFormulaVector())
            after << formula.id;
        const QString id = NewId(before, after);
        return !id.isEmpty() && TypeIntoNewRow(View()->GetFormulaTable(), id, 0, TypedFormula());
    }
    // The first formula of the list typed over with itself times 1 (the same value, another text).
    bool ChangeFirstFormula()
    {
        View()->GetTabWidget()->setCurrentWidget(View()->GetFormulaPage());
        const auto& formulas = window.editor.Type()->GetFormulaVector();
        return !formulas.isEmpty()
               && TypeIntoNewRow(View()->GetFormulaTable(), formulas.first().id, 0, formulas.first().formula + QStringLiteral("*1"));
    }
    bool AddParam(const QString& name)
    {
        XWindowTypeEntity* type = window.editor.Type();
        QPushButton* add = AddButton(View()->GetParamTable());
        if (!add)
            return false;
        QStringList before, after;
        for (auto* param : type->GetParamList())
            before << param->GetId();
        add->click();
        for (auto* param : type->GetParamList())
            after << param->GetId();
        const QString id = NewId(before, after);
        // The default first: a size named with the default 0 would be refused by the evaluation.
        return !id.isEmpty() && TypeIntoNewRow(View()->GetParamTable(), id, 1, QStringLiteral("300"))
               && TypeIntoNewRow(View()->GetParamTable(), id, 0, name);
    }
    bool TypeOver(qav::ui::custom::XLineEdit* edit, const QString& text)
    {
        View()->GetTabWidget()->setCurrentWidget(View()->GetFormulaPage());
        return edit && qav::test::EnterText(edit, QStringLiteral("typed"), text);
    }
    bool Do(const QString& step)
    {
        Answers answers;
        answers.button = QStringLiteral("确认");
        if (step.startsWith(QLatin1String("del@"))) {
            answers.button = XLanguage::Tr(15);
            const QStringList at = step.mid(4).split(QLatin1Char(','));
            return at.size() == 2 && DeleteAt({QVector3D(at.at(0).toFloat(), at.at(1).toFloat(), 0)});
        }
        if (Preset(step) >= 0) {
            View()->StateSwitch(qav::core::XOpenGLState(Preset(step)));
            return true;
        }
        if (step == QLatin1String("formula"))
            return TypeFormula();
        if (step == QLatin1String("reformula"))
            return ChangeFirstFormula();
        if (step.startsWith(QLatin1String("param")))
            return AddParam(step.mid(5));
        if (step == QLatin1String("area"))
            return TypeOver(View()->GetAreaFormulaEdit(), TypedArea());
        if (step == QLatin1String("specs"))
            return TypeOver(View()->GetSpecsFormulaEdit(), TypedSpecs());
        if (step == QLatin1String("undo") || step == QLatin1String("redo")) {
            View()->StateSwitch(step == QLatin1String("undo") ? qav::core::GiveUp : qav::core::Redo);
            return true;
        }
        if (step == QLatin1String("ctrlz") || step == QLatin1String("ctrly")) {
            Design()->setFocus();
            QTest::keyClick(Design(), step == QLatin1String("ctrlz") ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
            return true;
        }
        if (step == QLatin1String("save"))
            return View()->BeginSave();
        if (step == QLatin1String("sash"))
            return Sash();
        if (step == QLatin1String("bar"))
            return Bar();
        if (step == QLatin1String("move700"))
            return Move(700);
        if (step == QLatin1String("vclick32")) {
            View()->StateSwitch(qav::core::CreateVPostByPolyline);
            ClickAt(Design(), QVector3D(32, 700, 0));
            Escape();
            return true;
        }
        // The cursor rests inside the window, on the left frame ("v750@frame") or at a point
        // ("h400@1100,250").
        const QString typed = step.mid(1).section(QLatin1Char('@'), 0, 0);
        const QStringList at = step.section(QLatin1Char('@'), 1).split(QLatin1Char(','));
        QVector3D cursor = step.endsWith(QLatin1String("@frame")) ? QVector3D(20, 750, 0) : QVector3D(1100, 1000, 0);
        if (at.size() == 2)
            cursor = QVector3D(at.at(0).toFloat(), at.at(1).toFloat(), 0);
        if (step.startsWith(QLatin1Char('v')) || step.startsWith(QLatin1Char('h')))
            return Divider(step.startsWith(QLatin1Char('v')), typed, cursor);
        return false;
    }
};

// The instance view of a stored instance, opened as the dispatcher opens it and shown, with every
// message of type error it sent.
struct InstanceView
{
    std::unique_ptr<qav::ui::view::XDoorWindowView> view;
    qav::test::XViewHost host;
    QList<XInfo> errors;
    XInfo opened;
    bool ok = false;
    InstanceView(const QString& enterpriseId, const QString& instanceId)
        : view(std::make_unique<qav::ui::view::XDoorWindowView>(
              qav::service::doorwindow::XDoorWindowService::GetService().Get(instanceId), nullptr))
    {
        host.Attach(view.get(), enterpriseId);
        QObject::connect(view.get(), &qav::ui::view::XBaseView::SendCommandMsg, view.get(), [this](XInfo& info) {
            if (info.GetType() == 1)
                errors << info;
        });
        ok = view->InitUiAndData(opened);
        if (!ok)
            return;
        view->resize(1400, 900);
        view->show();
        ok = QTest::qWaitForWindowExposed(view.get());
    }
    XWindowTypeEntity* Model() const { return view->GetDoorWindow()->GetWindowTypeEntity(); }
};

// ---- the construction rules, measured on the window as drawn

// The tolerance of every position and length the rules measure, in millimetres.
constexpr double RULE_TOLERANCE = 0.5;

// One edge of a contour: the straight segment from a to b, or the arc from a to b about `centre`,
// turning anticlockwise (`turn` 1) or clockwise (-1).
struct XEdge
{
    QVector2D a, b, centre;
    double radius = 0.0;
    int turn = 0; // 0: straight
};
using XContour = QVector<XEdge>;

double Cross(const QVector2D& u, const QVector2D& v) { return double(u.x()) * v.y() - double(u.y()) * v.x(); }

// The angle that turns u onto v in the sense of `turn`, in [0, 2π).
double Turned(const QVector2D& u, const QVector2D& v, int turn)
{
    const double angle = turn * std::atan2(Cross(u, v), QVector2D::dotProduct(u, v));
    return angle < 0 ? angle + 2 * M_PI : angle;
}

// The contour through points (x, y, arch height), as an outline reads them: a positive arch height
// bulges its segment to the right of its direction, round a centre on its left.
XContour ContourOf(const QVector<QVector3D>& points)
{
    XContour edges;
    for (int i = 0; i < points.size(); ++i) {
        const QVector3D p = points.at(i), q = points.at((i + 1) % points.size());
        XEdge edge{p.toVector2D(), q.toVector2D(), {}, 0.0, 0};
        const double chord = (edge.b - edge.a).length();
        const double h = std::min(double(std::fabs(p.z())), chord / 2);
        if (h > 1e-6) {
            edge.turn = p.z() > 0 ? 1 : -1;
            edge.radius = (chord * chord / 4 + h * h) / (2 * h);
            const QVector2D along = (edge.b - edge.a) / float(chord);
            edge.centre = (edge.a + edge.b) / 2 + float(edge.turn * (edge.radius - h)) * QVector2D(-along.y(), along.x());
        }
        edges << edge;
    }
    return edges;
}

// The live points of a polyline as (x, y, arch height).
QVector<QVector3D> PointsOf(const QVector<doorwindow::XPolylinePointEntity*>& points)
{
    QVector<QVector3D> out;
    for (const auto* point : points)
        out << QVector3D(point->GetBasePoint().toVector2D(), float(point->GetArchHeight()));
    return out;
}

double EdgeLength(const XEdge& edge)
{
    return edge.turn == 0 ? double((edge.b - edge.a).length())
                          : edge.radius * Turned(edge.a - edge.centre, edge.b - edge.centre, edge.turn);
}

// How far p lies inside the edge (on the left of its direction; inside its arc's circle when the
// arc turns anticlockwise).
double Inward(const QVector2D& p, const XEdge& edge)
{
    if (edge.turn == 0)
        return Cross((edge.b - edge.a).normalized(), p - edge.a);
    return edge.turn * (edge.radius - (p - edge.centre).length());
}

// How far along the edge from a the point p lies (on an arc, the length of the arc to p's radius).
double Along(const QVector2D& p, const XEdge& edge)
{
    if (edge.turn == 0)
        return QVector2D::dotProduct((edge.b - edge.a).normalized(), p - edge.a);
    const double sweep = Turned(edge.a - edge.centre, edge.b - edge.centre, edge.turn);
    double angle = Turned(edge.a - edge.centre, p - edge.centre, edge.turn);
    if (angle > sweep / 2 + M_PI)
        angle -= 2 * M_PI;
    return edge.radius * angle;
}

// How far p lies inside a convex contour, negative beyond it: the least of Inward over its edges,
// where an arc bulging outwards bounds only what lies beyond its chord.
double Inside(const QVector2D& p, const XContour& contour)
{
    double least = std::numeric_limits<double>::max();
    for (const XEdge& edge : contour)
        if (edge.turn <= 0 || Cross(edge.b - edge.a, p - edge.a) < 0)
            least = std::min(least, Inward(p, edge));
    return least;
}

// Where two consecutive moved edges meet: of their crossings the one nearest to `near`, the corner
// they were moved from.
QVector2D Meet(const XEdge& first, const XEdge& second, const QVector2D& near)
{
    QVector<QVector2D> crossings;
    const auto onLine = [&crossings](const XEdge& line, const XEdge& arc) {
        const QVector2D d = (line.b - line.a).normalized(), w = line.a - arc.centre;
        const double half = QVector2D::dotProduct(d, w);
        const double rest = half * half - (double(w.lengthSquared()) - arc.radius * arc.radius);
        if (rest < 0)
            return;
        for (double t : {-half - std::sqrt(rest), -half + std::sqrt(rest)})
            crossings << line.a + float(t) * d;
    };
    if (first.turn == 0 && second.turn == 0) {
        const QVector2D d1 = first.b - first.a, d2 = second.b - second.a;
        const double across = Cross(d1, d2);
        crossings << (std::fabs(across) < 1e-9 ? second.a : first.a + float(Cross(second.a - first.a, d2) / across) * d1);
    } else if (first.turn == 0 || second.turn == 0) {
        first.turn == 0 ? onLine(first, second) : onLine(second, first);
    } else if ((first.centre - second.centre).length() < 0.01f) {
        crossings << second.centre + float(second.radius) * (near - second.centre).normalized();
    } else {
        const QVector2D between = second.centre - first.centre;
        const double d = between.length();
        const double x = (d * d + first.radius * first.radius - second.radius * second.radius) / (2 * d);
        const double y = std::sqrt(std::max(0.0, first.radius * first.radius - x * x));
        const QVector2D u = between / float(d), v(-u.y(), u.x());
        crossings << first.centre + float(x) * u + float(y) * v << first.centre + float(x) * u - float(y) * v;
    }
    QVector2D best = near;
    double distance = std::numeric_limits<double>::max();
    for (const QVector2D& crossing : qAsConst(crossings))
        if ((crossing - near).length() < distance) {
            distance = (crossing - near).length();
            best = crossing;
        }
    return best;
}

// The contour whose edges lie `depth` inside those of `contour` (negative: outside), met at their
// corners.
XContour Moved(const XContour& contour, double depth)
{
    const int n = contour.size();
    XContour moved = contour;
    for (XEdge& edge : moved) {
        if (edge.turn != 0) {
            edge.radius -= edge.turn * depth;
            continue;
        }
        const QVector2D along = (edge.b - edge.a).normalized(), left(-along.y(), along.x());
        edge.a += float(depth) * left;
        edge.b += float(depth) * left;
    }
    QVector<QVector2D> corners(n);
    for (int i = 0; i < n; ++i)
        corners[i] = Meet(moved.at((i + n - 1) % n), moved.at(i), contour.at(i).a);
    for (int i = 0; i < n; ++i) {
        moved[i].a = corners.at(i);
        moved[i].b = corners.at((i + 1) % n);
    }
    return moved;
}

// The size of the box round a contour, its arcs' furthest points included.
QSizeF BoxOf(const XContour& contour)
{
    QVector<QVector2D> points;
    for (const XEdge& edge : contour) {
        points << edge.a;
        if (edge.turn == 0)
            continue;
        for (const QVector2D& towards : {QVector2D(1, 0), QVector2D(-1, 0), QVector2D(0, 1), QVector2D(0, -1)}) {
            const QVector2D p = edge.centre + float(edge.radius) * towards;
            if (Along(p, edge) > 0 && Along(p, edge) < EdgeLength(edge))
                points << p;
        }
    }
    QVector3D low, high;
    QVector<QVector3D> all;
    for (const QVector2D& p : qAsConst(points))
        all << QVector3D(p, 0);
    qav::core::XGeometricTool::GetMinAndMaxPoint(all, low, high, true);
    return QSizeF(double(high.x() - low.x()), double(high.y() - low.y()));
}

QString PointText(const QVector2D& p) { return QStringLiteral("(%1,%2)").arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1); }

// A placed bar as drawn: its material type's name, its length, whether a curve bends it, and the
// points of its drawing in the plane of the window.
struct XDrawnBar
{
    QString type, name;
    double length = 0.0;
    bool bent = false;
    QVector<QVector2D> points;
};

QList<XDrawnBar> DrawnBars(XWindowTypeEntity* type, qav::core::XOpenglParam* param, QStringList& problems)
{
    QMap<QString, QString> typeNames;
    for (auto* mt : qav::X_APPLICATION.enterprise->GetMaterialTypeList())
        typeNames.insert(mt->GetId(), mt->GetName());
    QList<XDrawnBar> bars;
    for (XBaseEntity* sub : type->GetSubList(false, false)) {
        auto* bar = qobject_cast<doorwindow::XLineMaterialEntity*>(sub);
        if (!bar)
            continue;
        QVector<qav::core::XOpenglVerticesItem*> vertices;
        QVector<qav::core::XOpenglTexturesItem*> textures;
        XInfo drawn;
        if (!bar->GetOpenglVerticesAndTexturesList(param, vertices, textures, drawn))
            problems << bar->GetName() + QStringLiteral(" not drawn: ") + drawn.GetInfo();
        XDrawnBar one{typeNames.value(bar->GetMaterialTypeId()), bar->GetName(), bar->GetLength(),
                      !bar->GetBendingCurves().isEmpty(), {}};
        for (auto* item : vertices)
            for (const QVector3D& p : item->GetVerticesListByVector3D())
                one.points << p.toVector2D();
        qDeleteAll(vertices);
        qDeleteAll(textures);
        bars << one;
    }
    return bars;
}

// Takes out of `pool` one bar of `width` for each edge of `target`, of the bars that lie within
// their width inside the edge and about its length, the one whose outside (its points on the edge)
// runs furthest along it, and says what breaks the rules: the bar's outside runs from the edge's one
// corner to the other, it is bent where the edge is an arc, it is as long as that outside as drawn
// and as the edge, and no point of it lies beyond the contour.
void TakeBarsAlong(const XContour& target, double width, QList<XDrawnBar>& pool, const QString& what,
                   QStringList& problems, QStringList& lengths)
{
    const double reach = 100; // how far beyond its edge's corners a bar may be found
    for (int i = 0; i < target.size(); ++i) {
        const XEdge& edge = target.at(i);
        const double length = EdgeLength(edge);
        const QString where = QStringLiteral("%1 edge %2 %3..%4 (%5)")
                                  .arg(what)
                                  .arg(i)
                                  .arg(PointText(edge.a), PointText(edge.b))
                                  .arg(length, 0, 'f', 2);
        int best = -1;
        double from = 0.0, to = 0.0;
        for (int k = 0; k < pool.size(); ++k) {
            double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
            bool near = true;
            for (const QVector2D& p : pool.at(k).points) {
                const double along = Along(p, edge), inward = Inward(p, edge);
                near = near && inward > -reach && inward < 1.5 * width && along > -reach && along < length + reach;
                if (std::fabs(inward) > RULE_TOLERANCE)
                    continue;
                low = std::min(low, along);
                high = std::max(high, along);
            }
            if (near && high > low && (best < 0 || high - low > to - from)) {
                best = k;
                from = low;
                to = high;
            }
        }
        if (best < 0) {
            problems << where + QStringLiteral(": no bar along it");
            continue;
        }
        const XDrawnBar bar = pool.takeAt(best);
        const QString seen = QStringLiteral("%1: %2 %3 long, its outside from %4 to %5")
                                 .arg(where, bar.name)
                                 .arg(bar.length, 0, 'f', 2)
                                 .arg(from, 0, 'f', 2)
                                 .arg(to, 0, 'f', 2);
        if (std::fabs(from) > RULE_TOLERANCE || std::fabs(to - length) > RULE_TOLERANCE)
            problems << seen + QStringLiteral(" (not from corner to corner)");
        if (std::fabs(bar.length - (to - from)) > RULE_TOLERANCE || std::fabs(bar.length - length) > RULE_TOLERANCE)
            problems << seen + QStringLiteral(" (not as long as its outside)");
        if (bar.bent != (edge.turn != 0))
            problems << seen
                            + (bar.bent ? QStringLiteral(" (bent along a straight edge)") : QStringLiteral(" (straight along an arc)"));
        double beyond = 0.0;
        for (const QVector2D& p : bar.points)
            beyond = std::max(beyond, -Inside(p, target));
        if (beyond > RULE_TOLERANCE)
            problems << seen + QStringLiteral(" (reaches %1 beyond)").arg(beyond, 0, 'f', 2);
        lengths << bar.type + QLatin1Char(':') + QString::number(qav::core::XGeometricTool::RoundMm(bar.length));
    }
}

} // namespace

class TestWindowTypeEditView : public QObject
{
    Q_OBJECT
public:
    explicit TestWindowTypeEditView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QVERIFY(root_.isValid());
        qav::core::XDataRoot::SetPath(root_.path());
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("wteditor"), Classes(), &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        world_ = std::make_unique<World>();
        QVERIFY(world_->Seed());
        qav::service::ui::XUiConfigService::GetService().SetVal(81, false);
        qav::service::ui::XUiConfigService::GetService().SetVal(344, QString());
    }
    void cleanup() { world_.reset(); }

    void WithoutWindowTypeNothingIsBuilt()
    {
        Editor editor{QString()};
        QVERIFY(!editor.opened);
        QCOMPARE(editor.info.GetInfo(), XLanguage::Tr(10084));
        QVERIFY(!editor.view->GetDesignWidget());
        QVERIFY(!editor.view->GetTabWidget() && !editor.view->GetParamTable());
    }

    // The side panel, the basic data, the default script made once and the catalogue of the
    // other window types by brand and series, brandless last; a series that is gone shows no name.
    void OpensWithItsPanels()
    {
        Editor editor(world_->a, 1000);
        QVERIFY(editor.opened);
        XWindowTypeEditView* view = editor.view.get();
        QCOMPARE(view->GetTitle(), QStringLiteral("创建模型视图[A]"));
        QCOMPARE(TabTexts(view->GetTabWidget()), (QStringList{"默认", "公式", "物品", "脚本", "子模型"}));
        QCOMPARE(view->GetSeriesLabel()->text(), QStringLiteral("系列:S"));
        QCOMPARE(view->GetShowTypeCombo()->currentText(), QStringLiteral("框线"));
        QVERIFY(view->GetAsymmetricRadio()->isChecked());
        QVERIFY(!view->GetLeftTitleEdit()->isEnabled() && !view->GetRightTitleEdit()->isEnabled());
        QCOMPARE(editor.Column(view->GetParamTable(), QStringLiteral("name")), QStringList{"a"});
        QCOMPARE(editor.Column(view->GetFormulaTable(), QStringLiteral("c")), QStringList{"x=a+f_tan(a)"});
        QCOMPARE(editor.Column(view->GetSemiFinishedTable(), QStringLiteral("name")), QStringList{"G1"});

        QCOMPARE(view->GetScriptList().size(), 1);
        QCOMPARE(view->GetScriptCombo()->currentText(), QStringLiteral("默认模型脚本"));
        // The default script builds a whole window from the outline (frame, mullions, sashes, glass).
        QVERIFY(view->GetScriptEdit()->toPlainText().startsWith(QStringLiteral("/* 外框")));
        QVERIFY(view->GetScriptEdit()->toPlainText().contains(QStringLiteral("create PKK pkk;")));
        QCOMPARE(view->GetDesignWidget()->GetWindowTypeScript(), view->GetScriptList().first());
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type_script")).toInt(), 1);

        auto* brands = view->GetBrandTabWidget();
        QCOMPARE(brands->count(), 0); // built when first shown
        view->GetTabWidget()->setCurrentIndex(4);
        QCOMPARE(TabTexts(brands), (QStringList{"B1", "其它"}));
        QCOMPARE(TabTexts(qobject_cast<QTabWidget*>(brands->widget(0))), QStringList{"S"});
        QCOMPARE(TabTexts(qobject_cast<QTabWidget*>(brands->widget(1))), QStringList{"S3"});
        QStringList listed;
        for (XWindowTypeEntity* other : view->GetWindowTypeList())
            listed << other->GetName();
        listed.sort();
        QCOMPARE(listed, (QStringList{"B", "C"}));

        // The panel shown: 60 % to the drawing; hidden: everything.
        const QList<int> sizes = view->GetSplitter()->sizes();
        QVERIFY2(qAbs(sizes.at(0) - 1.5 * sizes.at(1)) <= 3, qPrintable(QString::number(sizes.at(0))));
        qav::test::Screenshot(view, QStringLiteral("window_type_editor.png"));
        qav::service::ui::XUiConfigService::GetService().SetVal(81, true);
        view->resize(1001, 800);
        QTRY_COMPARE(view->GetSplitter()->sizes().at(1), 0);

        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_series WHERE id = '%1'").arg(world_->s)));
        Editor orphan(world_->a);
        QVERIFY(orphan.opened);
        QCOMPARE(orphan.view->GetSeriesLabel()->text(), QStringLiteral("系列:"));
    }

    void SymmetryAndShowTypeFollowTheEditors()
    {
        Editor editor(world_->a);
        XWindowTypeEditView* view = editor.view.get();
        view->GetSymmetricRadio()->click();
        QVERIFY(editor.Type()->GetIsSymmetric());
        QVERIFY(view->GetLeftTitleEdit()->isEnabled() && view->GetRightTitleEdit()->isEnabled());
        QVERIFY(view->GetIsChanged());
        view->GetShowTypeCombo()->setCurrentIndex(2);
        emit view->GetShowTypeCombo()->SendActivated(2);
        QCOMPARE(editor.Type()->GetShowType(), 2);
        QCOMPARE(view->GetDesignWidget()->GetOpenglParam()->showType, 2);
        // A sub window type in the drawing opens its own editor through the dispatcher.
        emit view->GetDesignWidget()->SendOpenSubWindowTypeView(world_->b);
        QCOMPARE(editor.host.commands, (QList<QVariantList>{{6, 306, world_->b}}));
    }

    // A typed dimension moves the named parameters by their amounts; names of no parameter are told,
    // and a parameter the dimension would take beyond what its 默认值 cell takes is refused in the
    // cell's words, its default unchanged.
    void DimensionEditsMoveParameters()
    {
        Editor editor(world_->a);
        QStringList told;
        QObject::connect(editor.view.get(), &XWindowTypeEditView::SendCommandInfo, editor.view.get(),
                         [&told](const QString& text) { told << text; });
        XInfo moved;
        moved.SetIsFunResult(true);
        moved.AppendParam(QStringLiteral("valueMap"), QVariantMap{{"a", 5.0}});
        emit editor.view->GetDesignWidget()->SendWtParamChanged(moved);
        QCOMPARE(editor.Type()->GetParamByName(QStringLiteral("a"))->GetDefVal(), 6.0);
        QVERIFY(editor.view->GetIsChanged());
        XInfo unknown;
        unknown.SetIsFunResult(true);
        unknown.AppendParam(QStringLiteral("valueMap"), QVariantMap{{"PL1.x1", 5.0}});
        emit editor.view->GetDesignWidget()->SendWtParamChanged(unknown);
        QCOMPARE(told, QStringList{QStringLiteral("未查寻到需要修改的参数，当前尺寸由可能是公式生成的，内容：PL1.x1")});
        QCOMPARE(editor.Type()->GetParamByName(QStringLiteral("a"))->GetDefVal(), 6.0);
        XInfo beyond;
        beyond.SetIsFunResult(true);
        beyond.AppendParam(QStringLiteral("valueMap"), QVariantMap{{"a", 1e20}});
        editor.host.messages.clear();
        emit editor.view->GetDesignWidget()->SendWtParamChanged(beyond);
        QCOMPARE(editor.host.messages, QStringList{XLanguage::Tr(52) + QStringLiteral("(mm)：") + XLanguage::Tr(785)
                                                   + QStringLiteral("->-999999999999999~999999999999999")});
        QCOMPARE(editor.Type()->GetParamByName(QStringLiteral("a"))->GetDefVal(), 6.0);
    }

    void DefaultScriptSettingNamingNoScriptTakesTheFirst()
    {
        Put(new doorwindow::XWindowTypeScriptEntity(world_->enterprise->GetId(), QStringLiteral("S1")));
        Put(new doorwindow::XWindowTypeScriptEntity(world_->enterprise->GetId(), QStringLiteral("S2")));
        qav::service::ui::XUiConfigService::GetService().SetVal(344, XBaseEntity::GetNewId());
        Editor editor(world_->a);
        QCOMPARE(editor.view->GetScriptList().size(), 2);
        QCOMPARE(editor.view->GetScriptCombo()->currentText(), editor.view->GetScriptList().first()->GetName());
    }

    void FormulaResultsAreReported_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1.5") << QVariant(1.5) << "1.5";
        QTest::newRow("2.000") << QVariant(2.000) << "2";
        QTest::newRow("1.234") << QVariant(1.234) << "1.23";
        QTest::newRow("0") << QVariant(0.0) << "0";
    }
    void FormulaResultsAreReported()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        Editor editor(world_->a);
        editor.host.messages.clear();
        emit editor.Type()->SendFormulaResult(QStringLiteral("a=1.5"), 3, value);
        QCOMPARE(editor.host.messages, QStringList{QStringLiteral("公式3:a=1.5,计算结果:") + shown});
    }

    // Renaming a parameter in its name cell renames it in the formulas when the user agrees, whole
    // names only. A name typed or pasted with a line break or spaces around it is taken without
    // them; a text that is no name of the formulas is refused with a word, unasked, and nothing is
    // renamed: the cell shows the kept name again.
    void RenamingAParameterRenamesItInFormulas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("name"); // the name stored, "a" when refused
        QTest::newRow("typed") << "b" << false << "b";
        QTest::newRow("pasted spreadsheet cell") << "b\n" << true << "b";
        QTest::newRow("pasted with spaces and CRLF") << " b \r\n" << true << "b";
        QTest::newRow("typed Chinese with a line break") << "高度\n" << false << "高度";
        QTest::newRow("space inside") << "高 度" << false << "a";
        QTest::newRow("two cells pasted") << "b\nc\n" << true << "a";
        QTest::newRow("leading digit") << "2b" << false << "a";
        QTest::newRow("operator") << "b-c" << false << "a";
        QTest::newRow("function") << "f_sin" << false << "a";
        QTest::newRow("element property") << "PL1.x" << true << "a";
    }
    void RenamingAParameterRenamesItInFormulas()
    {
        QFETCH(QString, text);
        QFETCH(bool, pasted);
        QFETCH(QString, name);
        Editor editor(world_->a);
        editor.host.messages.clear();
        const bool refused = name == QLatin1String("a");
        QCOMPARE(editor.RenameInCell(QStringLiteral("a"), text, pasted),
                 refused ? QStringList() : QStringList{XLanguage::Tr(10298)});
        QCOMPARE(editor.Type()->GetParam(world_->param)->GetName(), name);
        const QString formula = QStringLiteral("x=%1+f_tan(%1)").arg(name);
        QCOMPARE(editor.Formulas(), QStringList{formula});
        QCOMPARE(editor.Column(editor.view->GetFormulaTable(), QStringLiteral("c")), QStringList{formula});
        QCOMPARE(editor.Column(editor.view->GetParamTable(), QStringLiteral("name")), QStringList{name});
        if (refused) {
            // The cell quotes the one line it took: two pasted cells are one line of two words.
            const QString word = QStringLiteral("参数名[") + qav::ui::custom::XLineEdit::OneLineText(text)
                                 + QStringLiteral("]不能在公式中使用：参数名由字母、数字和下划线组成，不以数字开头，"
                                                  "也不能是函数名或常量名");
            QVERIFY2(editor.host.messages.contains(word), qPrintable(editor.host.All()));
        }
        QVERIFY(editor.view->GetIsChanged());
    }

    // A confirmed rename in the parameter table's name cell renames every whole use in the formulas
    // and in the area and specs formulas, in any letters and back again, pasted with a spreadsheet
    // cell's line break or typed with spaces and a line break around it; the type evaluates.
    void RenamedParameterKeepsTheModelWhole()
    {
        QString why;
        QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        FirstWindow window(world_->b);
        QVERIFY(window.Rectangle());
        XWindowTypeEditView* view = window.editor.view.get();
        auto pointFormulas = [&window]() {
            QStringList texts;
            for (const auto& formula : window.editor.Type()->GetFormulaVector())
                if (!formula.script)
                    texts << formula.formula;
            texts.sort();
            return texts;
        };
        QCOMPARE(pointFormulas(), (QStringList{"po0.x1=W", "po0.x2=W", "po0.y2=H", "po0.y3=H"}));
        struct Rename
        {
            QString from, text;
            bool pasted;
            QString name;
        };
        const QVector<Rename> renames{{"H", "高度\n", true, "高度"}, {"高度", " H\n", false, "H"}, {"H", "HX", false, "HX"}};
        for (const auto& [from, text, pasted, name] : renames) {
            QCOMPARE(window.editor.RenameInCell(from, text, pasted), QStringList{XLanguage::Tr(10298)});
            QVERIFY(window.editor.Type()->GetParamByName(name));
            QCOMPARE(pointFormulas(), (QStringList{"po0.x1=W", "po0.x2=W", "po0.y2=" + name, "po0.y3=" + name}));
            const QStringList shown = window.editor.Column(view->GetFormulaTable(), QStringLiteral("c"));
            QVERIFY2(shown.contains("po0.y2=" + name) && !shown.contains(QStringLiteral("po0.y2=") + from),
                     qPrintable(shown.join(',')));
            QCOMPARE(window.editor.Type()->GetAreaFormula(), "W*" + name + "/1000000");
            QCOMPARE(view->GetAreaFormulaEdit()->text(), "W*" + name + "/1000000");
            QCOMPARE(window.editor.Type()->GetSpecsFormula(), "W*" + name);
            QCOMPARE(view->GetSpecsFormulaEdit()->text(), "W*" + name);
            XInfo evaluated;
            window.editor.Type()->BeginProperty(evaluated);
            QVERIFY2(evaluated.GetIsFunResult(), qPrintable(evaluated.GetInfo()));
            QCOMPARE(evaluated.GetParam(QStringLiteral("specs")).toString(), QStringLiteral("1500*1500"));
            QCOMPARE(window.outline->GetSize(), QSizeF(1500, 1500));
        }
        QVERIFY2(window.errors.isEmpty(), qPrintable(window.Errors()));
    }

    // Selected names filter the formulas; a filter without match shows none, from page 1.
    void SelectionFiltersTheFormulas()
    {
        Editor editor(world_->a);
        XWindowTypeEditView* view = editor.view.get();
        view->GetTabWidget()->setCurrentWidget(view->GetFormulaPage());
        view->GetFormulaTable()->GetPage().SetPageNum(3);
        doorwindow::XPolylineEntity stranger;
        stranger.SetName(QStringLiteral("ZZ"));
        emit view->GetDesignWidget()->SendSelected({&stranger});
        QCOMPARE(view->GetSelectedNames(), QVector<QString>{"ZZ"});
        QCOMPARE(view->GetFormulaTable()->GetTableWidget()->rowCount(), 0);
        QCOMPARE(view->GetFormulaTable()->GetPage().GetPageNum(), 1);
        emit view->GetDesignWidget()->SendSelected({});
        QCOMPARE(view->GetFormulaTable()->GetTableWidget()->rowCount(), 1);

        editor.host.messages.clear();
        emit view->GetFormulaTable()->SendExtendBtn(XLanguage::Tr(76) + XLanguage::Tr(490));
        QCOMPARE(editor.host.messages, QStringList{XLanguage::Tr(10090)});
        QCOMPARE(editor.Type()->GetFormulaVector().size(), 1);
    }

    // Typing an element's name and a point in a formula cell lists the element's properties.
    void FormulaCellsPromptElementProperties()
    {
        Editor editor(world_->a);
        auto* grid = editor.view->GetFormulaTable()->GetTableWidget();
        qav::ui::custom::XLineEdit* cell = nullptr;
        for (auto* edit : grid->findChildren<qav::ui::custom::XLineEdit*>())
            if (edit->GetPropertyName() == QLatin1String("c"))
                cell = edit;
        QVERIFY(cell);
        cell->setFocus();
        cell->selectAll();
        QTest::keyClicks(cell, QStringLiteral("PL1."));
        QListWidget* prompt = cell->GetInputPromptWidget();
        QVERIFY(prompt);
        QStringList items;
        for (int i = 0; i < prompt->count(); ++i)
            items << prompt->item(i)->text();
        QVERIFY2(items.contains(QStringLiteral("name")), qPrintable(items.join(',')));
    }

    // A save with a repeated element name writes nothing and keeps the changes; a clean save
    // round-trips the window type with its parameters, formulas, products and elements.
    void SaveRefusesRepeatedNamesAndRoundTrips()
    {
        Editor editor(world_->a);
        XWindowTypeEditView* view = editor.view.get();
        auto* twin = new doorwindow::XPolylineEntity();
        twin->SetWindowTypeId(world_->a);
        twin->SetName(QStringLiteral("PL1"));
        editor.Type()->AppendSubByList({twin});
        editor.Type()->SetName(QStringLiteral("W1"));
        view->Changed();
        QVERIFY(!view->BeginSave());
        QCOMPARE(editor.host.messages.last(), QStringLiteral("模型[W1]包含重复的图元名称：:PL1,PL1"));
        QVERIFY(view->GetIsChanged());
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_window_type WHERE id = '%1'").arg(world_->a)).toString(),
                 QStringLiteral("A"));

        twin->SetName(QStringLiteral("PL2"));
        emit view->GetParamTable()->AddBtnClick();
        emit view->GetFormulaTable()->AddBtnClick();
        const QString added = editor.Type()->GetFormulaVector().last().id;
        emit view->GetFormulaTable()->SendEdit(added, QStringLiteral("c"), QStringLiteral("PL2.x1=a"));
        QVERIFY(view->BeginSave());
        QVERIFY(!view->GetIsChanged());

        std::unique_ptr<XWindowTypeEntity> stored(qav::service::doorwindow::XWindowTypeService::GetService().Get(world_->a));
        QVERIFY(stored);
        QCOMPARE(stored->GetName(), QStringLiteral("W1"));
        QCOMPARE(stored->GetParamList().size(), 2);
        QCOMPARE(stored->GetSemiFinishedList().size(), 1);
        QStringList names;
        for (XBaseEntity* element : stored->GetSubList(false, false))
            names << element->GetName();
        names.sort();
        QCOMPARE(names, (QStringList{"PL1", "PL2"}));
        const QJsonArray formulas = QJsonDocument::fromJson(stored->GetFormula().toUtf8()).array();
        QCOMPARE(formulas.size(), 2);
        const QJsonObject last = formulas.at(1).toObject();
        QCOMPARE(last.value("c").toString(), QStringLiteral("PL2.x1=a"));
        QCOMPARE(last.value("s").toInt(), 2);
        QVERIFY(last.contains("b") && last.value("a") == QJsonValue(false));
    }

    // A name, code or formula pasted from a spreadsheet cell (with its line break) or typed with
    // blanks around it is stored on one line, and its field and the tab show what was stored.
    void OneLineFieldsStoreOneLine_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        const QList<QPair<const char*, QString>> texts{
            {"LF", QStringLiteral("X\n")}, {"CR LF", QStringLiteral("X\r\n")}, {"blanks", QStringLiteral(" X ")}};
        for (const char* column : {"name", "code", "area_formula", "specs_formula"})
            for (const char* way : {"pasted", "typed"})
                for (const auto& text : texts)
                    QTest::addRow("%s %s %s", column, way, text.first) << column << way << text.second;
    }
    void OneLineFieldsStoreOneLine()
    {
        QFETCH(QString, column);
        QFETCH(QString, way);
        QFETCH(QString, text);
        Editor editor(world_->a);
        QVERIFY(editor.opened);
        XWindowTypeEditView* view = editor.view.get();
        const QMap<QString, qav::ui::custom::XLineEdit*> fields{
            {QStringLiteral("name"), view->GetNameEdit()->GetLineEdit()},
            {QStringLiteral("code"), view->GetCodeEdit()->GetLineEdit()},
            {QStringLiteral("area_formula"), view->GetAreaFormulaEdit()},
            {QStringLiteral("specs_formula"), view->GetSpecsFormulaEdit()}};
        qav::ui::custom::XLineEdit* edit = fields.value(column);
        view->GetTabWidget()->setCurrentIndex(column.endsWith(QLatin1String("_formula")) ? 1 : 0);
        QVERIFY(qav::test::EnterText(edit, way, text));
        QVERIFY2(view->BeginSave(), qPrintable(editor.host.All()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT %1 FROM tb_window_type WHERE id = '%2'").arg(column, world_->a))
                     .toString(),
                 QStringLiteral("X"));
        QCOMPARE(edit->text(), QStringLiteral("X"));
        if (column == QLatin1String("name"))
            QCOMPARE(view->GetTitle(), QStringLiteral("创建模型视图[X]"));
    }

    // Deleted elements may take their formulas along; the question is cut after 2000 characters
    // and an element without a name takes none.
    void DeletedElementsOfferTheirFormulas()
    {
        Editor editor(world_->a);
        editor.Type()->AppendFormula(QStringLiteral("PL1.x1=a"), false);
        Answers answers;
        answers.button = XLanguage::Tr(16);
        doorwindow::XPolylineEntity unnamed;
        emit editor.view->GetDesignWidget()->SendDelEntity({&unnamed});
        QVERIFY(answers.asked.isEmpty());
        doorwindow::XPolylineEntity named;
        named.SetName(QStringLiteral("PL1"));
        emit editor.view->GetDesignWidget()->SendDelEntity({&named});
        QCOMPARE(answers.asked, QStringList{XLanguage::Tr(10026) + QStringLiteral("->PL1.x1=a")});
        QCOMPARE(editor.Type()->GetFormulaVector().size(), 2); // answered "取消"
        QVERIFY(!editor.view->GetIsChanged());
    }

    void LongQuestionsAreCut()
    {
        Editor editor(world_->a);
        const QString longFormula = QStringLiteral("PL1.x1=") + QString(2001 - 7, QLatin1Char('1'));
        editor.Type()->AppendFormula(longFormula, false);
        Answers answers;
        answers.button = XLanguage::Tr(15);
        doorwindow::XPolylineEntity named;
        named.SetName(QStringLiteral("PL1"));
        emit editor.view->GetDesignWidget()->SendDelEntity({&named});
        QCOMPARE(answers.asked, QStringList{XLanguage::Tr(10026) + QStringLiteral("->") + longFormula.left(2000)
                                            + QStringLiteral("...")});
        QCOMPARE(editor.Formulas(), QStringList{"x=a+f_tan(a)"});
        QVERIFY(editor.view->GetIsChanged());
    }

    // The rectangle outline of the ribbon appears in the drawing with its parameters and is stored
    // by the save; the screenshot shows the outline in the design widget.
    void RectangleOutlineIsDrawnAndSaved()
    {
        Editor editor(world_->b);
        XWindowTypeEditView* view = editor.view.get();
        QCOMPARE(view->GetParamTable()->GetTableWidget()->rowCount(), 0);
        view->StateSwitch(qav::core::CreateRectByPolyline);
        QTRY_VERIFY(view->GetParamTable()->GetTableWidget()->rowCount() > 0);
        QVERIFY(view->GetIsChanged());
        const QStringList params = editor.Column(view->GetParamTable(), QStringLiteral("name"));
        QVERIFY(!editor.Type()->GetSubList(false, false).isEmpty());
        // At the picture's size, the front view frames the outline.
        view->resize(1100, 600);
        QTest::qWait(100);
        view->StateSwitch(qav::core::ParallelFrontView);
        const QImage image(qav::test::Screenshot(view, QStringLiteral("window_type_editor_rectangle.png")));
        // The outline's edges are drawn in the drawing's left part, dark on the light background.
        int dark = 0;
        for (int x = 0; x < view->GetDesignWidget()->width(); ++x)
            dark += qGray(image.pixel(x, image.height() / 2)) < 200 ? 1 : 0;
        QVERIFY2(dark >= 2, qPrintable(QString::number(dark)));
        QVERIFY(view->BeginSave());
        QVERIFY(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_polyline WHERE window_type_id = '%1'").arg(world_->b))
                    .toInt() > 0);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type_param WHERE window_type_id = '%1'")
                                .arg(world_->b))
                     .toInt(),
                 params.size());
    }

    // A new product is stored at once and named after its type and the product count; one whose
    // save is refused is reported and not shown.
    void ProductsAreAddedWithTheirRealOutcome()
    {
        auto* type = new qav::entity::produce::XSemiFinishedTypeEntity();
        type->SetName(QStringLiteral("扇"));
        type->SetEnterpriseId(world_->enterprise->GetId());
        world_->enterprise->GetSemiFinishedTypeList() << type;
        Editor editor(world_->a);
        XModalHook::Scope choose([type](const XModalHook::Request& request) {
            if (auto* dialog = qobject_cast<qav::ui::dialog::XSelectSemiFinishedTypeDialog*>(request.object))
                dialog->OperationBtn(XLanguage::Tr(23), {type->GetId()});
            return QVariant();
        });
        QVERIFY(qav::test::Refuse(db_, QStringLiteral("tb_semi_finished"), QStringLiteral("INSERT"),
                                  db_.GetIsMySql() ? QStringLiteral("1=1") : QStringLiteral("1")));
        editor.host.messages.clear();
        emit editor.view->GetSemiFinishedTable()->AddBtnClick();
        QVERIFY2(editor.host.All().contains(QStringLiteral("refused")), qPrintable(editor.host.All()));
        QVERIFY(!editor.host.All().contains(XLanguage::Tr(800)));
        QCOMPARE(editor.Column(editor.view->GetSemiFinishedTable(), QStringLiteral("name")), QStringList{"G1"});
        QVERIFY(qav::test::DropRefusal(db_, QStringLiteral("tb_semi_finished")));
        emit editor.view->GetSemiFinishedTable()->AddBtnClick();
        QCOMPARE(editor.host.messages.last(), XLanguage::Tr(800));
        QCOMPARE(editor.Column(editor.view->GetSemiFinishedTable(), QStringLiteral("name")), (QStringList{"G1", "扇2"}));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_semi_finished")).toInt(), 2);
    }

    // Window type A deleted (删除, 保存) in its series' 模型视图 while its editor is open: 添加 of a
    // product there stores nothing, says that the window type is gone, leaves no unsaved mark, and no
    // product, parameter or outline row names a window type that is not stored.
    void ProductOfAWindowTypeDeletedInItsListIsRefused()
    {
        auto* type = new qav::entity::produce::XSemiFinishedTypeEntity();
        type->SetName(QStringLiteral("扇"));
        type->SetEnterpriseId(world_->enterprise->GetId());
        world_->enterprise->GetSemiFinishedTypeList() << type;
        Editor editor(world_->a);
        QVERIFY(editor.opened);
        {
            qav::ui::view::XWindowTypeView models(qav::service::doorwindow::XSeriesService::GetService().Get(world_->s),
                                                   nullptr);
            qav::test::XViewHost host;
            host.Attach(&models, world_->enterprise->GetId());
            XInfo opened;
            QVERIFY(models.InitUiAndData(opened));
            models.Del(world_->a);
            QVERIFY2(models.BeginSave(), qPrintable(host.All()));
        }
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type WHERE id = '%1'").arg(world_->a)).toInt(), 0);
        XModalHook::Scope choose([type](const XModalHook::Request& request) {
            if (auto* dialog = qobject_cast<qav::ui::dialog::XSelectSemiFinishedTypeDialog*>(request.object))
                dialog->OperationBtn(XLanguage::Tr(23), {type->GetId()});
            return QVariant();
        });
        editor.host.messages.clear();
        emit editor.view->GetSemiFinishedTable()->AddBtnClick();
        const QString word = XLanguage::Tr(30055).arg(QString(), XLanguage::Tr(XWindowTypeEntity().GetEntityName()));
        QVERIFY2(!editor.host.messages.filter(word).isEmpty(), qPrintable(editor.host.All()));
        QVERIFY(!editor.host.All().contains(XLanguage::Tr(800)));
        QCOMPARE(editor.Column(editor.view->GetSemiFinishedTable(), QStringLiteral("name")), QStringList{"G1"});
        QVERIFY(!editor.view->GetIsChanged());
        for (const char* table : {"tb_semi_finished", "tb_window_type_param", "tb_polyline"})
            QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE window_type_id NOT IN (SELECT id FROM tb_window_type)")
                                    .arg(QLatin1String(table)))
                         .toInt(),
                     0);
    }

    // The last script cannot go; a deleted one leaves the next current and goes with the save.
    void ScriptsKeepOneAndDeleteOnSave()
    {
        Editor editor(world_->a);
        XWindowTypeEditView* view = editor.view.get();
        view->GetAddScriptButton()->click();
        QCOMPARE(view->GetScriptCombo()->count(), 2);
        QCOMPARE(view->GetScriptCombo()->currentText(), XLanguage::Tr(2));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type_script")).toInt(), 2);
        view->GetDelScriptButton()->click();
        QCOMPARE(view->GetScriptCombo()->count(), 1);
        QCOMPARE(view->GetScriptCombo()->currentText(), QStringLiteral("默认模型脚本"));
        QCOMPARE(view->GetDesignWidget()->GetWindowTypeScript(), view->GetCurrentScript());
        editor.host.messages.clear();
        view->GetDelScriptButton()->click();
        QCOMPARE(editor.host.messages, QStringList{XLanguage::Tr(1092)});
        view->GetSaveScriptButton()->click();
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type_script")).toInt(), 1);
        QCOMPARE(view->GetSaveScriptButton()->text(), XLanguage::Tr(41));
    }

    // The help tree of the formula tab in its order, and the test of the area and size text
    // formulas with the decimals of setting 64.
    void FormulaTabHelpAndTest()
    {
        Editor editor(world_->a);
        XWindowTypeEditView* view = editor.view.get();
        editor.Type()->AppendFormula(QStringLiteral("var_k"), false, QStringLiteral("系数"));
        view->GetTabWidget()->setCurrentWidget(view->GetFormulaPage());
        QAbstractItemModel* model = view->GetAuxiliaryView()->model();
        QVERIFY(model);
        QStringList top;
        for (int row = 0; row < model->rowCount(); ++row)
            top << model->index(row, 0).data().toString();
        QCOMPARE(top, (QStringList{"自定义变量", "模型参数", "物品参数", "图元参数", "通用参数", "常量", "计算函数",
                                   "动画函数", "功能函数"}));
        QCOMPARE(model->index(0, 0, model->index(0, 0)).data().toString(), QStringLiteral("var_k(系数)"));
        QCOMPARE(model->index(0, 0, model->index(1, 0)).data().toString(), QStringLiteral("a(宽)"));

        qav::service::ui::XUiConfigService::GetService().SetVal(64, 2);
        editor.Type()->SetAreaFormula(QStringLiteral("a/3"));
        Answers answers;
        answers.button = XLanguage::Tr(15);
        // "x" is no property: the evaluation's message is the result.
        view->GetFormulaTestButton()->click();
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY2(answers.asked.first().contains(QStringLiteral("未查询到属性信息")), qPrintable(answers.asked.first()));
        QList<QVariant> ids;
        for (const auto& formula : editor.Type()->GetFormulaVector())
            ids << formula.id;
        editor.Type()->RemoveFormula(ids);
        answers.asked.clear();
        view->GetFormulaTestButton()->click();
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY2(answers.asked.first().startsWith(QStringLiteral("面积公式:0.33㎡\n规格公式:")),
                 qPrintable(answers.asked.first()));
    }

    // A refused script save keeps the marker and says so; a script edit counts as a change.
    void ScriptSaveTellsTheRealOutcome()
    {
        Editor editor(world_->a);
        XWindowTypeEditView* view = editor.view.get();
        QVERIFY(!view->GetIsChanged());
        view->GetScriptEdit()->setFocus();
        QTest::keyClicks(view->GetScriptEdit(), QStringLiteral("x"));
        QTRY_COMPARE(view->GetSaveScriptButton()->text(), QStringLiteral("保存*"));
        QVERIFY(view->GetIsChanged());
        QVERIFY(qav::test::Refuse(db_, QStringLiteral("tb_window_type_script"), QStringLiteral("UPDATE"),
                                  db_.GetIsMySql() ? QStringLiteral("1=1") : QStringLiteral("1")));
        editor.host.messages.clear();
        view->GetSaveScriptButton()->click();
        QCOMPARE(view->GetSaveScriptButton()->text(), QStringLiteral("保存*"));
        QVERIFY2(editor.host.All().contains(QStringLiteral("refused")), qPrintable(editor.host.All()));
        QVERIFY(qav::test::DropRefusal(db_, QStringLiteral("tb_window_type_script")));
        view->GetSaveScriptButton()->click();
        QCOMPARE(view->GetSaveScriptButton()->text(), QStringLiteral("保存"));
        QVERIFY(db_.Scalar(QStringLiteral("SELECT content FROM tb_window_type_script")).toString().contains('x'));
    }

    // The thumbnail is written when the editor closes with nothing unsaved; closing with unsaved
    // changes keeps the stored picture.
    void ClosingWritesTheThumbnailOfWhatIsStored()
    {
        XWindowTypeEntity probe;
        probe.SetId(world_->a);
        QFile::remove(probe.GetPath());
        {
            Editor editor(world_->a);
            editor.view->Close();
            QCOMPARE(editor.host.messages.last(), XLanguage::Tr(10157));
        }
        QVERIFY(QFile::exists(probe.GetPath()));
        QFile before(probe.GetPath());
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray old = before.readAll();
        before.close();
        QVERIFY(!QImage(probe.GetPath()).isNull());
        {
            Editor editor(world_->a, 700);
            editor.view->Changed();
            editor.view->Close();
        }
        QFile after(probe.GetPath());
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), old);
    }

    // On the base data, a new window type with the rectangle, one divider and a sash is a whole
    // window with the default script and no error: four frame bars of 1500, the mullion of 1380
    // between them, four sash bars over the opening of 650 x 1380 and the overlap of 10 on every
    // side, and a pane in each region (the sash's inside the sash), cut 4 short of it on every side.
    void DefaultWindowEvaluates()
    {
        QString why;
        QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        FirstWindow window(world_->b);
        QVERIFY(window.Build());
        QCOMPARE(window.Problems(), QString());
        const Placed placed(window.editor.Type());
        QCOMPARE(placed.bars, (QStringList{"PKK:1500", "PKK:1500", "PKK:1500", "PKK:1500", "SK:1400", "SK:1400",
                                           "SK:670", "SK:670", "ZT:1380"}));
        QCOMPARE(placed.byType.value("BL").size(), 2);
        QStringList panes;
        for (auto* sheet : placed.sheets)
            panes << PaneSize(sheet) + QLatin1Char('/') + QString::number(qRound(sheet->GetLength())) + QLatin1Char('x')
                         + QString::number(qRound(sheet->GetWidth()));
        panes.sort();
        // (a pane is drawn over its region and cut to its size)
        QCOMPARE(panes, (QStringList{"530x1260/522x1252", "650x1380/642x1372"}));
        const QImage shot(qav::test::Screenshot(window.editor.view.get(), QStringLiteral("window_type_editor_default_window.png")));
        QVERIFY(!shot.isNull());

        // Saved, and an instance of 1800 x 1500 opens with the window drawn, no error, and its
        // material list holds the bars at the instance's sizes.
        const FirstInstance first(window, world_->enterprise->GetId(), world_->b, 3);
        QVERIFY2(first.Stored(), qPrintable(window.editor.host.All()));
        const InstanceView instance(first.enterprise, first.instance);
        QVERIFY2(instance.ok, qPrintable(instance.opened.GetInfo()));
        QVERIFY(instance.errors.isEmpty());
        auto* view = instance.view.get();
        QVERIFY(!view->GetEvaluationErrorLabel());
        QCOMPARE(view->GetUnitAreaValueLabel()->text(), QStringLiteral("2.7㎡"));
        XWindowTypeEntity* model = instance.Model();
        QMap<QString, QString> typeNames;
        for (auto* mt : world_->enterprise->GetMaterialTypeList())
            typeNames.insert(mt->GetId(), mt->GetName());
        // The instance's material list: each bar's length and each pane's size with its count.
        const auto materialLines = [&]() {
            QList<qav::entity::material::XMaterialEntity*> materials;
            XInfo listed;
            model->GetMaterial(materials, listed, 0, {}, {}, false);
            QStringList lines;
            for (auto* record : materials) {
                const QString name = typeNames.value(record->GetTypeId());
                lines << name + QLatin1Char(':')
                             + (name == QLatin1String("BL") ? QString::number(qRound(record->GetLength())) + QLatin1Char('x')
                                                                  + QString::number(qRound(record->GetWidth()))
                                                            : QString::number(qRound(record->GetLength())))
                             + QLatin1Char('*') + QString::number(record->GetRightAmound());
            }
            qDeleteAll(materials);
            lines.sort();
            return lines;
        };
        // The divider stays at 750 from the left: the sash takes the 300 more.
        QCOMPARE(materialLines(), (QStringList{"BL:642x1372*3", "BL:822x1252*3", "PKK:1500*3", "PKK:1500*3", "PKK:1800*3",
                                               "PKK:1800*3", "SK:1400*3", "SK:1400*3", "SK:970*3", "SK:970*3", "ZT:1380*3"}));
        // The overlap and the clearance are the enterprise's general parameters: at 0 the sash
        // and the panes take the opening's sizes.
        for (auto* general : world_->enterprise->GetCurrencyParamList())
            general->SetValue(0);
        XInfo again;
        model->BeginProperty(again);
        QVERIFY2(again.GetIsFunResult(), qPrintable(again.GetInfo()));
        QCOMPARE(materialLines(), (QStringList{"BL:650x1380*3", "BL:810x1240*3", "PKK:1500*3", "PKK:1500*3", "PKK:1800*3",
                                               "PKK:1800*3", "SK:1380*3", "SK:1380*3", "SK:950*3", "SK:950*3", "ZT:1380*3"}));
        const QString path = qav::test::Screenshot(view, QStringLiteral("door_window_view_first_window.png"));
        QVERIFY(QFile::exists(path));
    }

    // The base data shipped with the program (初始化 in a local install) and the default script fit:
    // the same first window has its frame, mullion, sash and two panes in the shipped profiles'
    // widths, without an error.
    void ShippedBaseDataBuildsTheWindow()
    {
        {
            qav::ui::dockwidget::XResourcesDockwidget dock(nullptr);
            dock.LocalBaseDataInit();
        }
        QVERIFY(world_->enterprise->GetMaterialTypeList().size() >= 4);
        FirstWindow window(world_->b);
        QVERIFY(window.Build());
        QCOMPARE(window.Problems(), QString());
        const Placed placed(window.editor.Type());
        // PKK 60, ZT 80 and SK 70 wide in the base data; the sash overlaps by KSDJ 8, the panes are
        // cut BLJX 3 short on every side.
        QCOMPARE(placed.bars, (QStringList{"PKK:1500", "PKK:1500", "PKK:1500", "PKK:1500", "SK:1396", "SK:1396",
                                           "SK:666", "SK:666", "ZT:1380"}));
        QStringList panes;
        for (auto* sheet : placed.sheets)
            panes << PaneSize(sheet) + QLatin1Char('/') + QString::number(qRound(sheet->GetLength())) + QLatin1Char('x')
                         + QString::number(qRound(sheet->GetWidth()));
        panes.sort();
        QCOMPARE(panes, (QStringList{"526x1256/520x1250", "650x1380/644x1374"}));
        // The pointer leaves the drawing: nothing is shown highlighted in the picture.
        SendMouse(window.editor.view->GetDesignWidget(), QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
        QTest::qWait(300);
        XWindowTypeEditView* view = window.editor.view.get();
        const QImage shot(qav::test::Screenshot(view, QStringLiteral("window_type_editor_shipped_base_data.png")));
        QTest::qWait(100);
        // What the screen shows of the editor, beside the widget's own picture.
        const QImage screen = view->screen()->grabWindow(view->winId()).toImage();
        screen.save(QCoreApplication::applicationDirPath() + QStringLiteral("/window_type_editor_shipped_base_data_screen.png"));
        // Both panes look like glass: the sash's pane (under the region type's translucent opening
        // picture) as light and blue as the fixed one, not dark or red. The centres lie between
        // the opening picture's lines.
        auto* design = view->GetDesignWidget();
        const QPoint fixed = design->mapTo(view, Pixel(design, QVector3D(375, 750, 0)));
        const QPoint sash = design->mapTo(view, Pixel(design, QVector3D(1125, 750, 0)));
        for (const QImage& picture : {shot, screen}) {
            const QColor left = AverageColour(picture, fixed);
            const QColor right = AverageColour(picture, sash);
            const QString seen = QStringLiteral("fixed %1, sash %2").arg(left.name(), right.name());
            for (const QColor& pane : {left, right})
                QVERIFY2(qGray(pane.rgb()) > 170 && pane.blue() >= pane.red() && pane.blue() >= pane.green() - 10,
                         qPrintable(seen));
            QVERIFY2(std::abs(left.red() - right.red()) < 40 && std::abs(left.green() - right.green()) < 40
                         && std::abs(left.blue() - right.blue()) < 40,
                     qPrintable(seen));
        }
    }

    // The construction rules of the default script on every preset, plain and in the layouts a
    // user places (the whole outline one sash, a divider with or without a sash in a pane, a nested
    // divider round a sash, wide arches whose arcs' radii reach far beyond a curve's direction
    // points), measured on the bars as drawn: each frame bar's outside lies on the outline from
    // corner to corner, each sash's outside KSDJ beyond its opening (the frame's inside, a mullion's
    // side) from corner to corner and inside the outline, each bar is as long as its outside (one
    // bar bent along each arc of the frame and of a sash), and each pane fills the inside of the
    // bars round it and is cut BLJX short of its box on every side. Saved and opened again the type
    // is the same, and an instance of it at its own sizes lists those lengths in what its material
    // plan is made of and in the plan's bar cutting list.
    void ConstructionRulesHoldOnEveryPreset_data()
    {
        QTest::addColumn<int>("preset");
        // The preset's size parameters typed in the parameter table ("W=4500"); none keeps the
        // preset's own sizes.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("steps"); // as a Session takes them
        // Each preset with a point inside the pane right of a divider at the middle, and the
        // height of a divider nested in that pane.
        const struct
        {
            const char* name;
            qav::core::XOpenGLState state;
            QStringList typed;
            double width;
            QPointF pane;
            int nested;
            QPointF nestedIn;
        } presets[] = {
            {"矩形", qav::core::CreateRectByPolyline, {}, 1500, {1100, 250}, 400, {1100, 250}},
            // (the triangle's right-hand pane is too low for two sashes: the left-hand one is split)
            {"直角三角形", qav::core::CreateRightTriangleByPolyline, {}, 1500, {900, 150}, 400, {300, 250}},
            {"梯形", qav::core::CreateTrapezoidByPolyline, {}, 1500, {1100, 250}, 400, {1100, 250}},
            {"半圆", qav::core::CreateSemicircleByPolyline, {}, 1500, {1000, 150}, 250, {1000, 150}},
            {"上圆下方", qav::core::CreateCircularSquareByPolyline, {}, 1500, {1100, 250}, 1000, {1100, 250}},
            {"圆形", qav::core::CreateCircularByPolyline, {}, 1500, {1000, 400}, 750, {1000, 400}},
        };
        for (const auto& preset : presets) {
            const auto at = [](const QPointF& p) { return QStringLiteral("@%1,%2").arg(p.x()).arg(p.y()); };
            const QString divider = QStringLiteral("v%1").arg(preset.width / 2) + at(preset.pane);
            const QString nested = QStringLiteral("h%1").arg(preset.nested) + at(preset.nestedIn);
            const QList<std::pair<const char*, QStringList>> layouts{{"plain", {}},
                                                                     {"one sash", {"sash"}},
                                                                     {"divider", {divider}},
                                                                     {"divider, sash", {divider, "sash"}},
                                                                     {"nested divider, sash", {divider, nested, "sash"}}};
            for (const auto& [layout, steps] : layouts)
                QTest::addRow("%s, %s", preset.name, layout) << int(preset.state) << preset.typed << steps;
        }
        // Wide windows under shallow arches: arcs of radius 2250 to 6800, far beyond the 2000 of a
        // curve's start direction point, plain and with the right-hand half a sash.
        const struct
        {
            const char* name;
            qav::core::XOpenGLState state;
            QStringList typed;
            double width;
        } wide[] = {
            {"半圆 W 4500", qav::core::CreateSemicircleByPolyline, {"W=4500"}, 4500},
            {"半圆 W 4500 H 1000", qav::core::CreateSemicircleByPolyline, {"W=4500", "H=1000"}, 4500},
            {"上圆下方 W 4500", qav::core::CreateCircularSquareByPolyline, {"W=4500"}, 4500},
            {"上圆下方 W 3000 H 1700", qav::core::CreateCircularSquareByPolyline, {"W=3000", "H=1700"}, 3000},
            {"上圆下方 W 4000 H 1800", qav::core::CreateCircularSquareByPolyline, {"W=4000", "H=1800"}, 4000},
            {"圆形 R 2250", qav::core::CreateCircularByPolyline, {"R=2250"}, 4500},
            {"圆形 R 3000", qav::core::CreateCircularByPolyline, {"R=3000"}, 6000},
        };
        for (const auto& window : wide) {
            const QString divider = QStringLiteral("v%1@%2,250").arg(window.width / 2).arg(window.width / 2 + 350);
            QTest::addRow("%s, plain", window.name) << int(window.state) << window.typed << QStringList();
            QTest::addRow("%s, divider, sash", window.name)
                << int(window.state) << window.typed << QStringList{divider, QStringLiteral("sash")};
        }
    }
    void ConstructionRulesHoldOnEveryPreset()
    {
        QFETCH(int, preset);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, steps);
        using Data = qav::test::XWindowBaseData;
        QString why;
        QVERIFY2(Data::Seed(world_->enterprise.get(), &why), qPrintable(why));
        FirstWindow window(world_->b);
        QVERIFY(window.Rectangle(qav::core::XOpenGLState(preset)));
        for (const QString& size : typed) {
            const QString name = size.section(QLatin1Char('='), 0, 0);
            QVERIFY2(window.TypeParam(name, size.section(QLatin1Char('='), 1)), qPrintable(size));
            QCOMPARE(window.editor.Type()->GetParamByName(name)->GetDefVal(), size.section(QLatin1Char('='), 1).toDouble());
        }
        if (!typed.isEmpty())
            QVERIFY(window.Show());
        Session session(window);
        for (const QString& step : steps)
            QVERIFY2(session.Do(step), qPrintable(step));
        QCOMPARE(window.Problems(), QString());
        XWindowTypeEntity* type = window.editor.Type();
        doorwindow::XPolylineEntity* outline = type->GetWtPolyline(false).value(0);
        QVERIFY(outline);

        QStringList problems, lengths;
        QList<XDrawnBar> frames, sashes;
        int bent = 0;
        for (const XDrawnBar& bar : DrawnBars(type, window.editor.view->GetDesignWidget()->GetOpenglParam(), problems)) {
            bent += bar.bent ? 1 : 0;
            if (bar.type == QLatin1String("PKK"))
                frames << bar;
            else if (bar.type == QLatin1String("SK"))
                sashes << bar;
            else
                lengths << bar.type + QLatin1Char(':') + QString::number(qav::core::XGeometricTool::RoundMm(bar.length));
        }
        const XContour shape = ContourOf(PointsOf(outline->GetPointVector()));
        TakeBarsAlong(shape, Data::FRAME_WIDTH, frames, QStringLiteral("outline"), problems, lengths);
        for (const XDrawnBar& stray : qAsConst(frames))
            problems << QStringLiteral("frame bar %1 along no edge of the outline").arg(stray.name);
        for (const XDrawnBar& bar : qAsConst(sashes)) {
            double beyond = 0.0;
            for (const QVector2D& p : bar.points)
                beyond = std::max(beyond, -Inside(p, shape));
            if (beyond > RULE_TOLERANCE)
                problems << QStringLiteral("sash bar %1 reaches %2 beyond the outline").arg(bar.name).arg(beyond, 0, 'f', 2);
        }
        // The regions not divided further (the outline itself when nothing divides it): a sash's
        // opening is the region's edge, the frame's inside for the outline's own region; each one
        // holds a pane in the inside of the bars round it.
        QVector<doorwindow::XPolylineEntity*> regions;
        outline->GetSubRegionByAll(regions);
        if (regions.isEmpty())
            regions << outline;
        QList<std::pair<QString, XContour>> panes;
        for (doorwindow::XPolylineEntity* region : qAsConst(regions)) {
            if (!region->GetSubRegionVector().isEmpty())
                continue;
            const QString name = region == outline ? QStringLiteral("outline") : region->GetRegionNameByRoot();
            const XContour opening =
                region == outline ? Moved(shape, Data::FRAME_WIDTH) : ContourOf(PointsOf(region->GetPointVector()));
            if (region->GetRegionType() != QLatin1String("SK")) {
                panes.append({name, opening});
                continue;
            }
            const XContour sash = Moved(opening, -Data::SASH_OVERLAP);
            TakeBarsAlong(sash, Data::SASH_WIDTH, sashes, QStringLiteral("sash of ") + name, problems, lengths);
            panes.append({name + QStringLiteral(" (sash)"), Moved(sash, Data::SASH_WIDTH)});
        }
        for (const XDrawnBar& stray : qAsConst(sashes))
            problems << QStringLiteral("sash bar %1 along no edge of a sash").arg(stray.name);
        // Each pane where the inside of the bars round it lies, of its shape, BLJX short of its box.
        const Placed placed(type);
        for (auto* sheet : placed.sheets) {
            const XContour pane = ContourOf(PointsOf(sheet->GetPolylineEntity()->GetPointVector()));
            int found = -1;
            for (int k = 0; k < panes.size() && found < 0; ++k) {
                const XContour& inside = panes.at(k).second;
                bool same = inside.size() == pane.size();
                for (int i = 0; same && i < pane.size(); ++i)
                    same = (pane.at(i).a - inside.at(i).a).length() <= RULE_TOLERANCE && pane.at(i).turn == inside.at(i).turn
                           && std::fabs(pane.at(i).radius - inside.at(i).radius) <= RULE_TOLERANCE;
                if (same)
                    found = k;
            }
            QStringList corners;
            for (const XEdge& edge : pane)
                corners << PointText(edge.a);
            if (found < 0) {
                problems << QStringLiteral("pane %1 %2 fills no region's inside").arg(sheet->GetName(), corners.join(QLatin1Char(' ')));
                continue;
            }
            const QSizeF box = BoxOf(panes.at(found).second);
            const QString size = QStringLiteral("pane of %1: %2 x %3 in %4 x %5")
                                     .arg(panes.at(found).first)
                                     .arg(sheet->GetLength())
                                     .arg(sheet->GetWidth())
                                     .arg(box.width(), 0, 'f', 1)
                                     .arg(box.height(), 0, 'f', 1);
            // (a region's size is whole millimetres, cut down)
            if (sheet->GetLength() <= 0 || sheet->GetWidth() <= 0
                || std::fabs(sheet->GetLength() - (box.width() - 2 * Data::GLASS_CLEARANCE)) > 1
                || std::fabs(sheet->GetWidth() - (box.height() - 2 * Data::GLASS_CLEARANCE)) > 1)
                problems << size;
            panes.removeAt(found);
        }
        for (const auto& empty : qAsConst(panes))
            problems << QStringLiteral("no pane in ") + empty.first;
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        const QImage shot(qav::test::Screenshot(window.editor.view.get(),
                                                QStringLiteral("window_type_editor_rules_%1.png").arg(QTest::currentDataTag())
                                                    .replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char(','), QString())));
        QVERIFY(!shot.isNull());

        // Saved and opened again: the same type, with a curve for each bent bar.
        const FirstInstance first(window, world_->enterprise->GetId(), world_->b, 1, true);
        QVERIFY2(first.Stored(), qPrintable(window.editor.host.All()));
        const QStringList before = SavedRows(type);
        Editor again(world_->b);
        QVERIFY(again.opened);
        const QStringList reopened = SavedRows(again.Type());
        QVERIFY2(reopened == before, qPrintable(RowDifference(reopened, before)));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_curve WHERE window_type_id = '%1'").arg(world_->b)).toInt(),
                 bent);

        // The instance at the type's own sizes: its materials as a material plan collects them, and
        // the bar cutting list of those bars, each bar at its length.
        const InstanceView instance(first.enterprise, first.instance);
        QVERIFY2(instance.ok, qPrintable(instance.opened.GetInfo()));
        QVERIFY(instance.errors.isEmpty());
        const qav::entity::customer::XMaterialPlanSource source =
            qav::entity::customer::XEngineeringEntity::GetDefaultMaterialPlanSource();
        XInfo evaluated, listed;
        source.evaluate(instance.Model(), evaluated);
        QVERIFY2(evaluated.GetIsFunResult(), qPrintable(evaluated.GetInfo()));
        QList<qav::entity::material::XMaterialEntity*> materials;
        source.collect(instance.Model(), materials, listed);
        QVERIFY2(listed.GetIsFunResult(), qPrintable(listed.GetInfo()));
        // (pieces of one length and angles are counted together)
        QList<qav::entity::material::XMaterialEntity*> bars;
        QMap<QString, int> planned, demanded, expected, cut;
        for (auto* record : materials) {
            const auto* kind = world_->enterprise->GetMaterialTypeById(record->GetTypeId());
            if (!kind || kind->GetType() != 0)
                continue;
            bars << record;
            const int length = qav::core::XGeometricTool::RoundMm(record->GetLength());
            planned[kind->GetName() + QLatin1Char(':') + QString::number(length)] += record->GetRightAmound();
        }
        // Stock bars longer than every bar: none is made of parts.
        qav::service::ui::XUiConfigService::GetService().SetVal(300, 12000);
        const QList<qav::entity::produce::XOptimizeEntity*> jobs =
            qav::core::optimize::XPlanBarCutting::MakeJobs(bars, {first.enterprise, QString(), false});
        for (const auto* job : jobs)
            for (const auto* demand : job->GetDemandList())
                demanded[QString::number(demand->GetLength())] += demand->GetAmound();
        qDeleteAll(jobs);
        qDeleteAll(materials);
        for (const QString& length : qAsConst(lengths)) {
            ++expected[length];
            ++cut[length.section(QLatin1Char(':'), 1)];
        }
        const auto texts = [](const QMap<QString, int>& counted) {
            QStringList out;
            for (auto it = counted.constBegin(); it != counted.constEnd(); ++it)
                out << it.key() + QLatin1Char('*') + QString::number(it.value());
            return out;
        };
        QCOMPARE(texts(planned), texts(expected));
        QCOMPARE(texts(demanded), texts(cut));
    }

    // A distance typed into the divider tool's box places the divider through the pane at that
    // distance wherever the cursor last rested on its way to the box (on the frame by any edge, or
    // inside): the window is the one a click at that distance makes, the mullion of 1380 between
    // the frame bars and a pane in each region, without a formula error. A distance beyond the
    // outline or on its frame is refused and the tool waits on (panes empty).
    void TypedDividerDistanceIgnoresTheCursor_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QPointF>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("panes");
        const QStringList halves{"650x1380/644x1374", "650x1380/644x1374"};
        const QStringList at400{"1000x1380/994x1374", "300x1380/294x1374"};
        const QStringList across{"1380x650/1374x644", "1380x650/1374x644"};
        const QList<std::pair<const char*, QPointF>> cursors{{"left frame", {20, 750}},
                                                             {"right frame", {1480, 750}},
                                                             {"bottom frame", {750, 20}},
                                                             {"top frame", {750, 1480}},
                                                             {"inside", {1100, 1000}}};
        for (const auto& [where, at] : cursors)
            QTest::addRow("vertical 750, %s", where) << true << at << QStringLiteral("750") << halves;
        // Across a vertical divider only the frames above and below matter.
        for (const auto& [where, at] : cursors.mid(2))
            QTest::addRow("vertical 400, %s", where) << true << at << QStringLiteral("400") << at400;
        QTest::newRow("horizontal 750, left frame") << false << QPointF(20, 750) << QStringLiteral("750") << across;
        QTest::newRow("horizontal 750, right frame") << false << QPointF(1480, 750) << QStringLiteral("750") << across;
        QTest::newRow("beyond the outline") << true << QPointF(750, 20) << QStringLiteral("1600") << QStringList();
        QTest::newRow("on the frame") << true << QPointF(750, 20) << QStringLiteral("30") << QStringList();
    }
    void TypedDividerDistanceIgnoresTheCursor()
    {
        QFETCH(bool, vertical);
        QFETCH(QPointF, cursor);
        QFETCH(QString, typed);
        QFETCH(QStringList, panes);
        {
            qav::ui::dockwidget::XResourcesDockwidget dock(nullptr);
            dock.LocalBaseDataInit();
        }
        FirstWindow window(world_->b);
        QVERIFY(window.Rectangle());
        XWindowTypeEditView* view = window.editor.view.get();
        auto* design = view->GetDesignWidget();
        const auto tool = vertical ? qav::core::CreateVPostByPolyline : qav::core::CreateHPostByPolyline;
        view->StateSwitch(tool);
        SendMouse(design, QEvent::MouseMove, Pixel(design, QVector3D(float(cursor.x()), float(cursor.y()), 0)),
                  Qt::NoButton, Qt::NoButton);
        QCOMPARE(window.outline->GetSepCount(false, false), 1); // following the cursor
        window.editor.host.messages.clear();
        // Up to the tool's box, a click into it, the distance and Enter.
        auto* box = design->GetInputWidget()->findChild<QLineEdit*>();
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        if (panes.isEmpty()) {
            QVERIFY2(window.editor.host.All().contains(XLanguage::Tr(10279)), qPrintable(window.editor.host.All()));
            QCOMPARE(design->GetState(), tool);
            QTest::keyClick(design, Qt::Key_Escape);
            QCOMPARE(window.outline->GetSepCount(false, true), 0);
            return;
        }
        QCOMPARE(design->GetState(), qav::core::Select);
        QCOMPARE(window.outline->GetSepCount(false, false), 1);
        auto* divider = window.outline->GetSepList().first();
        QCOMPARE(vertical ? divider->GetX() : divider->GetY(), typed.toDouble());
        QCOMPARE(window.Problems(), QString());
        QVERIFY2(window.warnings.isEmpty(), qPrintable(window.warnings.join('|')));
        const Placed placed(window.editor.Type());
        QCOMPARE(placed.bars, (QStringList{"PKK:1500", "PKK:1500", "PKK:1500", "PKK:1500", "ZT:1380"}));
        QStringList made;
        for (auto* sheet : placed.sheets)
            made << PaneSize(sheet) + QLatin1Char('/') + QString::number(qRound(sheet->GetLength())) + QLatin1Char('x')
                        + QString::number(qRound(sheet->GetWidth()));
        made.sort();
        QCOMPARE(made, panes);
        if (QTest::currentDataTag() == QLatin1String("vertical 750, bottom frame")) {
            const QImage shot(qav::test::Screenshot(view, QStringLiteral("window_type_editor_typed_divider.png")));
            QVERIFY(!shot.isNull());
        }
    }

    // A divider's position typed as W0 in the parameter table outside the outline leaves the
    // divider out of the window: the command dock says so in a warning naming the divider and the
    // value, and the value stays as typed (W0 and the divider's position), so that the formula
    // still drives it: typed inside again, the mullion is back. A position inside says nothing new.
    void DividerOutsideItsOutlineIsSaid_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("outside");
        QTest::newRow("5000") << QStringLiteral("5000") << true;
        QTest::newRow("-100") << QStringLiteral("-100") << true;
        QTest::newRow("700") << QStringLiteral("700") << false;
    }
    void DividerOutsideItsOutlineIsSaid()
    {
        QFETCH(QString, typed);
        QFETCH(bool, outside);
        {
            qav::ui::dockwidget::XResourcesDockwidget dock(nullptr);
            dock.LocalBaseDataInit();
        }
        FirstWindow window(world_->b);
        QVERIFY(window.Build());
        XWindowTypeEditView* view = window.editor.view.get();
        auto* divider = window.outline->GetSepList().first();
        const auto w0 = [&window]() { return window.editor.Type()->GetParamByName(QStringLiteral("W0")); };
        QVERIFY(w0());
        // W0's 默认值 cell of the parameter table, typed into.
        const auto typeW0 = [&](const QString& text) { return window.TypeParam(QStringLiteral("W0"), text); };
        window.warnings.clear();
        window.editor.host.messages.clear();
        QVERIFY(typeW0(typed));
        const double value = typed.toDouble();
        QCOMPARE(w0()->GetDefVal(), value);
        QCOMPARE(divider->GetX(), value);
        const QString said = QStringLiteral("分隔po0.sep_i0的位置%1不在多边形po0的区域内").arg(typed);
        const auto mullions = [&window]() { return Placed(window.editor.Type()).byType.value("ZT").size(); };
        // (The cell itself refuses the lone "-" on the way to "-100", as an error and a warning.)
        const auto aboutDividers = [&window]() {
            return window.warnings.filter(QStringLiteral("分隔")).join(QLatin1Char('|'));
        };
        if (!outside) {
            QCOMPARE(aboutDividers(), QString());
            QCOMPARE(mullions(), 1);
            return;
        }
        QVERIFY2(aboutDividers().startsWith(said) && window.warnings.filter(QStringLiteral("分隔")).size() == 1,
                 qPrintable(window.warnings.join('|')));
        QVERIFY2(window.editor.host.All().contains(said), qPrintable(window.editor.host.All()));
        QCOMPARE(mullions(), 0);
        const QImage shot(qav::test::Screenshot(view, QStringLiteral("window_type_editor_divider_outside.png")));
        QVERIFY(!shot.isNull());
        // The formula still drives it: inside again, the mullion is back and nothing more is said.
        window.warnings.clear();
        window.errors.clear();
        QVERIFY(typeW0(QStringLiteral("750")));
        QCOMPARE(divider->GetX(), 750.0);
        QCOMPARE(mullions(), 1);
        QCOMPARE(aboutDividers(), QString());
        QCOMPARE(window.Problems(), QString());
    }

    // The first window (1500 x 1500, frames 60, mullion 80, sash 70 overlapping 10, panes 4 short)
    // at a size its bars or panes do not fit in, typed in the parameter table: the evaluation
    // fails with a message naming the first material whose size comes out zero or negative and
    // its formula (H or W 100: a frame bar; W 900: a sash bar, the sash narrower than its two
    // profiles; H 248 and W 978: the sash's pane, its opening 8 wide). A size of zero or less is
    // named itself, and no formula runs: the bars stay those of the good size. Sizes just large
    // enough (the smallest piece 1 mm) say nothing.
    void UndersizedWindowIsSaid_data()
    {
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said"); // empty: evaluates silently
        QTest::newRow("H 100") << "H" << "100" << "pkk1的length计算为-100，须大于0";
        QTest::newRow("W 100") << "W" << "100" << "pkk0的length计算为-100，须大于0";
        QTest::newRow("W 900") << "W" << "900" << "sk0的length计算为-70，须大于0";
        QTest::newRow("H 248") << "H" << "248" << "bl0的width计算为0，须大于0";
        QTest::newRow("W 978") << "W" << "978" << "bl0的length计算为0，须大于0";
        QTest::newRow("H -1500") << "H" << "-1500" << "尺寸高度(H)为-1500，须大于0";
        QTest::newRow("W 0") << "W" << "0" << "尺寸宽度(W)为0，须大于0";
        QTest::newRow("H 249") << "H" << "249" << QString();
        QTest::newRow("W 979") << "W" << "979" << QString();
    }
    void UndersizedWindowIsSaid()
    {
        QFETCH(QString, param);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        QString why;
        QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        FirstWindow window(world_->b);
        QVERIFY(window.Build());
        QCOMPARE(window.Problems(), QString());
        const QStringList goodBars = Placed(window.editor.Type()).bars;
        QVERIFY(window.TypeParam(param, typed));
        QCOMPARE(window.editor.Type()->GetParamByName(param)->GetDefVal(), typed.toDouble());
        if (said.isEmpty()) {
            QCOMPARE(window.Problems(), QString());
            for (const QString& bar : Placed(window.editor.Type()).bars)
                QVERIFY2(bar.section(QLatin1Char(':'), 1).toInt() >= 1, qPrintable(bar));
            return;
        }
        QVERIFY2(!window.errors.isEmpty(), qPrintable(window.warnings.join('|')));
        const QString message = window.errors.last().GetInfo();
        if (said.startsWith(QStringLiteral("尺寸"))) {
            QVERIFY2(message.endsWith(said), qPrintable(message));
            QCOMPARE(Placed(window.editor.Type()).bars, goodBars);
            return;
        }
        QVERIFY2(message.contains(said) && message.contains(XLanguage::Tr(1045)), qPrintable(message));
        // The material's own formula closes the message.
        const QString formula = message.split(XInfo::LINE_BREAK).last();
        const QString material = formula.section(QLatin1Char('.'), 0, 0);
        QVERIFY2(window.editor.Type()->GetSubByName(material) && window.editor.Formulas().contains(formula),
                 qPrintable(message));
        if (said.contains(QStringLiteral("须大于0")))
            QVERIFY2(message.contains(material + QStringLiteral("的")), qPrintable(message));
    }

    // The first window's instance C1 (1800 x 1500) at a size it cannot be built at (too small for
    // its bars, or zero or less), typed in the instance view, through the field's pop-up editor
    // or through the picture's dimension box: the message names what cannot be made, the picture
    // and the areas stay those of the good size, the typed value stays; the save refuses it with
    // the size and that message and stores nothing. Stored at that size (as saves stored such a
    // size before they were refused), 生成物品计划 of its job is refused naming the project, the job
    // and C1, storing no plan; the good size typed again in the view evaluates as before.
    void UndersizedInstanceIsRefused_data()
    {
        QTest::addColumn<QString>("param");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("way"); // "typed", "dialog" (the field's pop-up editor), "picture"
        QTest::addColumn<QString>("said");
        QTest::newRow("H 100 typed") << "H" << 100.0 << "typed" << "pkk1的length计算为-100，须大于0";
        QTest::newRow("W 100 typed") << "W" << 100.0 << "typed" << "pkk0的length计算为-100，须大于0";
        QTest::newRow("H 100 in the picture") << "H" << 100.0 << "picture" << "pkk1的length计算为-100，须大于0";
        QTest::newRow("W 100 in the picture") << "W" << 100.0 << "picture" << "pkk0的length计算为-100，须大于0";
        QTest::newRow("H -1500 typed") << "H" << -1500.0 << "typed" << "尺寸高度(H)为-1500，须大于0";
        QTest::newRow("W 0 typed") << "W" << 0.0 << "typed" << "尺寸宽度(W)为0，须大于0";
        QTest::newRow("H -1500 in the pop-up editor") << "H" << -1500.0 << "dialog" << "尺寸高度(H)为-1500，须大于0";
        QTest::newRow("H -1500 in the picture") << "H" << -1500.0 << "picture" << "尺寸高度(H)为-1500，须大于0";
        QTest::newRow("W 0 in the picture") << "W" << 0.0 << "picture" << "尺寸宽度(W)为0，须大于0";
    }
    void UndersizedInstanceIsRefused()
    {
        QFETCH(QString, param);
        QFETCH(double, value);
        QFETCH(QString, way);
        QFETCH(QString, said);
        QString why;
        QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        FirstWindow window(world_->b);
        QVERIFY(window.Build());
        const FirstInstance first(window, world_->enterprise->GetId(), world_->b, 2);
        QVERIFY2(first.Stored(), qPrintable(window.editor.host.All()));
        auto view = std::make_unique<qav::ui::view::XDoorWindowView>(
            qav::service::doorwindow::XDoorWindowService::GetService().Get(first.instance), nullptr);
        qav::test::XViewHost host;
        host.Attach(view.get(), first.enterprise);
        QStringList errors;
        QObject::connect(view.get(), &qav::ui::view::XBaseView::SendCommandMsg, view.get(), [&errors](XInfo& info) {
            if (info.GetType() == 1)
                errors << info.GetInfo();
        });
        XInfo opened;
        QVERIFY2(view->InitUiAndData(opened), qPrintable(opened.GetInfo()));
        view->resize(1400, 900);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        auto* picture = view->GetImageWidget();
        QTRY_VERIFY(picture->GetImageRegionSize().isValid());
        QCoreApplication::processEvents();
        const XWindowTypeEntity* model = view->GetDoorWindow()->GetWindowTypeEntity();
        const QString paramId = model->GetParamByName(param)->GetId();
        const double good = param == QLatin1String("W") ? 1800 : 1500;
        // What the user sees of the evaluation: the picture's pixels and the two areas.
        const auto seen = [&view, picture]() {
            QCoreApplication::processEvents();
            return std::make_pair(picture->GetTabDataList().first().imageLabelList.first()->grab().toImage(),
                                  view->GetUnitAreaValueLabel()->text() + QLatin1Char('|')
                                      + view->GetTotalAreaValueLabel()->text());
        };
        const auto typeInView = [&view, &paramId](double size) {
            qav::ui::custom::XLineEdit* edit = view->GetParamEditMap().value(paramId);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::number(size));
            QTest::keyClick(edit, Qt::Key_Return);
        };
        const auto typeInPicture = [&](double size) {
            return qav::test::TypeIntoDimension(picture, view->GetDoorWindow()->GetDoorWindowImgList().first(), good,
                                                QString::number(size));
        };
        const auto before = seen();
        QVERIFY(errors.isEmpty());
        QCOMPARE(before.second, QStringLiteral("2.7㎡|5.4㎡"));

        if (way == QLatin1String("picture"))
            QVERIFY(typeInPicture(value));
        else if (way == QLatin1String("dialog"))
            QVERIFY(qav::test::EnterText(view->GetParamEditMap().value(paramId), way, QString::number(value)));
        else
            typeInView(value);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(said), qPrintable(errors.first()));
        const auto failed = seen();
        QCOMPARE(failed.second, before.second);
        QVERIFY(failed.first == before.first);
        QVERIFY(view->GetIsChanged());
        double typed = 0;
        for (auto* own : view->GetDoorWindow()->GetDoorWindowParamValueList())
            if (own->GetWindowTypeParamId() == paramId)
                typed = own->GetValue();
        QCOMPARE(typed, value);
        QCOMPARE(view->GetParamEditMap().value(paramId)->text(), QString::number(value));
        const QString storedValue = QStringLiteral("SELECT value FROM tb_door_window_param_value WHERE door_window_id='%1' "
                                                   "AND window_type_param_id='%2'")
                                        .arg(first.instance, paramId);
        const QVariant storedBefore = db_.Scalar(storedValue);
        QCOMPARE(storedBefore.isNull() ? 0.0 : storedBefore.toDouble(), param == QLatin1String("W") ? 1800.0 : 0.0);
        view->Save();
        QVERIFY(view->GetIsChanged());
        const QString refusal = QStringLiteral("尺寸") + model->GetParamByName(param)->GetTitle() + QStringLiteral("=")
                                + QString::number(value) + QStringLiteral("算不出模型，数据没有保存：");
        QVERIFY2(host.messages.last().startsWith(refusal) && host.messages.last().contains(said),
                 qPrintable(host.messages.last()));
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors.last(), host.messages.last());
        QCOMPARE(db_.Scalar(storedValue), storedBefore);
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_door_window_param_value WHERE door_window_id='%1' AND "
                                        "window_type_param_id='%2'")
                             .arg(first.instance, paramId)));
        QVERIFY(!Put(new doorwindow::XDoorWindowParamValueEntity(first.instance, paramId, value)).isEmpty());

        // The plan as 生成物品计划 makes it, refused naming the instance.
        auto& jobs = qav::service::customer::XEngineeringService::GetService();
        std::unique_ptr<qav::entity::customer::XEngineeringEntity> planned(jobs.Get(first.job));
        QVERIFY(planned);
        jobs.QueryParam({planned.get()}, qav::core::XBeanTool::InitLoadMap({"emp", "edw", "dwpv", "dwppv", "rms", "ams",
                                                                            "wt", "wtp", "pel", "subWt"}));
        auto& projects = qav::service::customer::XProjectService::GetService();
        std::unique_ptr<qav::entity::customer::XProjectEntity> owner(projects.Get(first.project));
        QVERIFY(owner);
        planned->SetParentProject(owner.get());
        owner->SetEnterpriseEntity(world_->enterprise.get());
        projects.QueryParam({owner.get()}, qav::core::XBeanTool::InitLoadMap({"pm"}));
        XInfo plan;
        planned->GenerateMaterialPlan(plan);
        planned->SetParentProject(nullptr);
        QVERIFY(!plan.GetIsFunResult());
        QVERIFY2(plan.GetInfo().contains(QStringLiteral("位置：P1-工程1-C1")) && plan.GetInfo().contains(said),
                 qPrintable(plan.GetInfo()));
        QVERIFY(!plan.GetParamsMap().contains(QStringLiteral("materialList")));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_plan WHERE engineering_id='%1'").arg(first.job))
                     .toInt(),
                 0);

        // The good size typed again: evaluated as before, nothing more said.
        typeInView(good);
        QCOMPARE(errors.size(), 2);
        const auto again = seen();
        QCOMPARE(again.second, before.second);
        QVERIFY(qav::test::SamePicture(again.first, before.first, 8));
    }

    // The shipped base data's first window at 1800 x 1500, one piece, its series priced and given
    // the starter materials as a first instance gives them. The instance's cost analysis takes
    // each material at the size and count the plan cuts: the panes 644 x 1374 and 820 x 1250 (BLJX
    // 3 short of their regions on every side), the glass priced by that cut area, the profiles as
    // their share of a 6000 stock bar, which the material figure says. The project's materials
    // then name no type as still to be configured: each has its starter material.
    void ShippedWindowCostsWhatItsPlanCuts()
    {
        {
            qav::ui::dockwidget::XResourcesDockwidget dock(nullptr);
            dock.LocalBaseDataInit();
        }
        auto* enterprise = world_->enterprise.get();
        FirstWindow window(world_->b);
        QVERIFY(window.Build());
        QCOMPARE(window.Problems(), QString());
        const FirstInstance first(window, enterprise->GetId(), world_->b, 1);
        QVERIFY2(first.Stored(), qPrintable(window.editor.host.All()));
        const QString project = first.project, job = first.job, instance = first.instance;
        for (auto* series : enterprise->GetSeriesList())
            if (series->GetId() == world_->s)
                series->SetUnitPrice(300);
        XInfo starters;
        QVERIFY2(qav::service::produce::XProjectMaterialService::GetService().AppendStarterMaterials(
                     project, world_->s, qav::XLocalBaseData::StarterMaterials(enterprise->GetMaterialList()),
                     enterprise->GetMaterialTypeList(), starters),
                 qPrintable(starters.GetInfo()));
        QVERIFY(starters.GetParam(QStringLiteral("addedCount")).toInt() >= 4);

        QMap<QString, QString> typeNames;
        for (auto* mt : enterprise->GetMaterialTypeList())
            typeNames.insert(mt->GetId(), mt->GetName());
        // One material record as "type:length" (a pane "type:length x width"), rounded.
        const auto sized = [&typeNames](const qav::entity::material::XMaterialEntity* m) {
            const QString name = typeNames.value(m->GetTypeId());
            QString text = name + QLatin1Char(':') + QString::number(qRound(m->GetLength()));
            if (name == QLatin1String("BL"))
                text += QLatin1Char('x') + QString::number(qRound(m->GetWidth()));
            return text;
        };

        // The plan as 生成物品计划 makes it: the job with its instances, the project's materials.
        auto& jobs = qav::service::customer::XEngineeringService::GetService();
        std::unique_ptr<qav::entity::customer::XEngineeringEntity> planned(jobs.Get(job));
        QVERIFY(planned);
        jobs.QueryParam({planned.get()}, qav::core::XBeanTool::InitLoadMap({"emp", "edw", "dwpv", "dwppv", "rms", "ams",
                                                                            "wt", "wtp", "pel", "subWt"}));
        auto& projects = qav::service::customer::XProjectService::GetService();
        std::unique_ptr<qav::entity::customer::XProjectEntity> owner(projects.Get(project));
        QVERIFY(owner);
        planned->SetParentProject(owner.get());
        owner->SetEnterpriseEntity(enterprise);
        projects.QueryParam({owner.get()}, qav::core::XBeanTool::InitLoadMap({"pm"}));
        XInfo plan;
        planned->GenerateMaterialPlan(plan);
        planned->SetParentProject(nullptr);
        QVERIFY2(plan.GetIsFunResult(), qPrintable(plan.GetInfo()));
        const QList<qav::entity::material::XMaterialEntity*> bars =
            plan.GetParam(QStringLiteral("materialList")).value<QList<qav::entity::material::XMaterialEntity*>>();
        QMap<QString, int> planBars;
        double expected = 0; // the analysis' pricing of the plan's figures
        for (auto* bar : bars) {
            planBars[sized(bar)] += bar->GetRightAndLeftAmound();
            expected += bar->GetRightAndLeftAmound() * bar->GetLength() / bar->GetDefOptimizeLength() * bar->GetUnitPrice()
                * (1 + bar->GetLoss());
        }
        qDeleteAll(bars);
        QCOMPARE(planBars, (QMap<QString, int>{{"PKK:1500", 2}, {"PKK:1800", 2}, {"SK:1396", 2}, {"SK:966", 2},
                                               {"ZT:1380", 1}}));
        const QString glass = db_.Scalar(QStringLiteral("SELECT id FROM tb_material WHERE code='RM-BL22'")).toString();
        const double planGlass = db_.Scalar(QStringLiteral("SELECT amound FROM tb_material_plan WHERE engineering_id='%1' "
                                                           "AND material_id='%2'")
                                                .arg(job, glass))
                                     .toDouble();
        const auto choice = [&](const char* column) {
            return db_.Scalar(QStringLiteral("SELECT %1 FROM tb_project_material WHERE project_id='%2' AND material_id='%3'")
                                  .arg(QLatin1String(column), project, glass))
                .toDouble();
        };
        const double glassPrice = choice("unit_price");
        const double glassLoss = choice("loss");
        QVERIFY(qAbs(planGlass - (0.644 * 1.374 + 0.820 * 1.250)) < 1e-9);
        QCOMPARE(glassPrice, 95.0);

        qav::ui::view::XUnitCostAnalysisView analysis(instance, nullptr);
        XInfo opened;
        QVERIFY2(analysis.InitUiAndData(opened), qPrintable(opened.GetInfo()));
        analysis.resize(1500, 900);
        analysis.show();
        QVERIFY(QTest::qWaitForWindowExposed(&analysis));
        QMap<QString, int> analysedBars;
        QMap<QString, double> analysedPanes; // size -> area of the pieces, m²
        double glassCost = 0;
        for (auto* m : analysis.GetDoorWindowEntity()->GetUcaMaterialTable()) {
            if (typeNames.value(m->GetTypeId()) == QLatin1String("BL")) {
                analysedPanes[sized(m)] += m->GetRightAndLeftAmound() * m->GetSlabArea() / 1000000;
                glassCost += m->GetCalculationPrice();
            } else {
                analysedBars[sized(m)] += m->GetRightAndLeftAmound();
            }
        }
        QCOMPARE(analysedBars, planBars);
        QCOMPARE(analysedPanes.keys(), (QStringList{"BL:644x1374", "BL:820x1250"}));
        QVERIFY2(qAbs(analysedPanes.value("BL:644x1374") - 0.644 * 1.374) < 1e-9
                     && qAbs(analysedPanes.value("BL:820x1250") - 0.820 * 1.250) < 1e-9,
                 qPrintable(QString::number(analysedPanes.value("BL:644x1374")) + QLatin1Char(' ')
                            + QString::number(analysedPanes.value("BL:820x1250"))));
        QVERIFY2(qAbs(glassCost - planGlass * glassPrice * (1 + glassLoss)) < 1e-6, qPrintable(QString::number(glassCost)));
        expected += planGlass * glassPrice * (1 + glassLoss);
        QVERIFY2(qAbs(analysis.GetDoorWindowEntity()->GetUcaMaterialCost() - expected) < 1e-6,
                 qPrintable(QString::number(analysis.GetDoorWindowEntity()->GetUcaMaterialCost(), 'f', 6) + " != "
                            + QString::number(expected, 'f', 6)));

        // What the view shows: the panes' rows at their cut area and its price, and beside the
        // material figure how the profiles are priced.
        QStringList glassRows;
        for (auto* row : analysis.GetMaterialTable()->GetTableWidget()->GetRowList()) {
            QStringList cells;
            for (const auto* unit : row->GetUnitList())
                cells << unit->GetValue().toString();
            if (row->GetEntityId() == glass)
                glassRows << cells.mid(1, 7).join(QLatin1Char('|'));
        }
        glassRows.sort();
        // (name, price, unit, m² per piece, money, loss, with the loss)
        QCOMPARE(glassRows, (QStringList{QStringLiteral("入门中空玻璃5+12A+5|95|元/㎡|0.88|84.0613|0.02|85.7425"),
                                         QStringLiteral("入门中空玻璃5+12A+5|95|元/㎡|1.02|97.375|0.02|99.3225")}));
        QStringList material;
        for (auto* row : analysis.GetCostTable()->GetTableWidget()->GetRowList())
            if (row->GetUnitList().value(0) && row->GetUnitList().first()->GetValue().toString() == XLanguage::Tr(104))
                for (const auto* unit : row->GetUnitList())
                    material << unit->GetValue().toString();
        QCOMPARE(material.value(1), QStringLiteral("型材按定尺长度折算"));
        QCOMPARE(material.value(2), qav::core::XFormatTool::FormatMoney(expected));
        QCoreApplication::processEvents();
        QVERIFY(analysis.grab().save(QCoreApplication::applicationDirPath()
                                     + QStringLiteral("/unit_cost_analysis_first_window.png")));

        // Every type the window needs has its starter material: none is listed as to be configured.
        qav::ui::view::XProjectMaterialView materials(projects.Get(project), nullptr);
        XInfo listed;
        QVERIFY(materials.InitUiAndData(listed));
        QCOMPARE(materials.GetSeriesTables().size(), 1);
        QStringList labels;
        for (const auto& label : materials.GetTypeLabels())
            labels << label.label->text();
        labels.sort();
        QCOMPARE(labels, (QStringList{"中梃(1)", "平开扇(1)", "平开框(1)", "玻璃(1)"}));
        QCOMPARE(materials.GetSeriesTables().first().box->title(), QStringLiteral("系列名称:S,单价:300"));
    }

    // Undo of the divider takes its position parameter and formula and everything the script built
    // on its regions with it, and the window evaluates without error; redo brings all of it back.
    void DividerUndoTakesItsPartsAlong()
    {
        QString why;
        QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        FirstWindow window(world_->b);
        QVERIFY(window.Build());
        auto* design = window.editor.view->GetDesignWidget();
        const QStringList whole = Placed(window.editor.Type()).bars;
        auto sepFormulas = [&window]() {
            QStringList texts;
            for (const QString& text : window.editor.Formulas())
                if (text.contains(QStringLiteral("sep_i")))
                    texts << text;
            return texts;
        };
        auto params = [&window]() {
            QStringList names;
            for (auto* param : window.editor.Type()->GetParamList())
                if (!param->GetIsDelEntityState())
                    names << param->GetName();
            names.sort();
            return names;
        };
        QCOMPARE(sepFormulas(), QStringList{QStringLiteral("po0.sep_i0.value=W0")});
        QCOMPARE(params(), (QStringList{"H", "W", "W0"}));
        design->GiveUp(); // the sash (the region's type)
        QCOMPARE(Placed(window.editor.Type()).byType.value("SK").size(), 0);
        design->GiveUp(); // the divider
        QCOMPARE(window.outline->GetSepCount(false, false), 0);
        QCOMPARE(sepFormulas(), QStringList());
        QCOMPARE(params(), (QStringList{"H", "W"}));
        const Placed undone(window.editor.Type());
        QCOMPARE(undone.bars, (QStringList{"PKK:1500", "PKK:1500", "PKK:1500", "PKK:1500"}));
        QCOMPARE(undone.byType.value("BL").size(), 1);
        XInfo evaluated;
        window.editor.Type()->BeginProperty(evaluated);
        QVERIFY2(evaluated.GetIsFunResult(), qPrintable(evaluated.GetInfo()));
        design->Redo();
        design->Redo();
        QCOMPARE(window.outline->GetSepCount(false, false), 1);
        QCOMPARE(sepFormulas(), QStringList{QStringLiteral("po0.sep_i0.value=W0")});
        QCOMPARE(Placed(window.editor.Type()).bars, whole);
        QVERIFY2(window.errors.isEmpty(), qPrintable(window.Errors()));
    }

    // Undo and redo, in any order, give back exactly the window type before and after each step
    // (outlines, separators, regions, materials, parameters, formulas), as it was when the step
    // was first taken: an undone step comes back only by its own redo. What is saved afterwards
    // holds each separator and parameter once, under its own name, and is what the editor showed.
    void UndoAndRedoRestoreEachStep_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("shipped"); // the shipped base data, else the test's own profiles
        const auto steps = Words;
        QTest::newRow("both ways, outline undone, redone")
            << steps("rect v750 undo h750 undo redo redo undo undo redo") << false;
        QTest::newRow("outline redone after its divider was undone") << steps("rect v750 undo undo redo") << false;
        QTest::newRow("divider in the frame band undone, next typed") << steps("rect vclick32 undo v750") << false;
        QTest::newRow("shipped: divider in the frame band undone, next typed") << steps("rect vclick32 undo v750") << true;
        QTest::newRow("shipped: divider in the frame band undone, next typed on the frame")
            << steps("rect vclick32 undo v750@frame undo redo") << true;
        QTest::newRow("shipped: frame band, undone, both ways after")
            << steps("rect vclick32 undo v750 h400 undo undo redo redo") << true;
        QTest::newRow("nested dividers and a sash, back and forth")
            << steps("rect v750 h400 sash undo undo redo undo undo undo redo redo redo redo") << false;
        QTest::newRow("second rectangle over dividers")
            << steps("rect v750 h750 rect undo redo undo undo undo redo redo v400 undo redo") << false;
        QTest::newRow("first rectangle undone under the second")
            << steps("rect v750 rect undo undo undo redo redo redo undo undo undo redo") << false;
        QTest::newRow("sash and bar undone with the outline")
            << steps("rect v750 sash bar undo undo undo undo redo redo redo redo") << false;
        QTest::newRow("bars among dividers") << steps("rect bar v750 undo undo redo redo h400 undo undo undo redo redo") << false;
        QTest::newRow("saved between steps")
            << steps("rect v750 save undo h750 save undo undo redo redo save undo undo redo redo v400 save") << false;
        QTest::newRow("saved, then undone to the empty type") << steps("rect v750 h400 save undo undo undo") << false;
        QTest::newRow("divider moved in the property sheet")
            << steps("rect v750 move700 h400 undo undo redo undo undo undo redo redo redo") << false;
        QTest::newRow("outline undone with its dividers, redone step by step")
            << steps("rect v750 h400 undo undo undo redo redo redo undo undo undo redo redo redo") << false;
        QTest::newRow("sash on the outline, its divider undone and redone")
            << steps("rect sash v750 undo redo undo") << false;
        QTest::newRow("sash on the outline, two dividers back and forth")
            << steps("rect sash v750 h400 undo undo redo undo redo redo save undo undo") << false;
        QTest::newRow("sash in a pane split again, back and forth")
            << steps("rect v750 sash h400 undo redo undo undo redo redo") << false;
        QTest::newRow("dividers deleted, back and forth")
            << steps("rect v750 h400 del@1100,400 undo redo del@750,1000 undo undo redo redo h750") << false;
        QTest::newRow("saved dividers deleted, back and forth")
            << steps("rect v750 sash h400 save del@750,1000 save undo save redo save undo h1000 save") << false;
    }
    void UndoAndRedoRestoreEachStep()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, shipped);
        if (shipped) {
            qav::ui::dockwidget::XResourcesDockwidget dock(nullptr);
            dock.LocalBaseDataInit();
        } else {
            QString why;
            QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        }
        FirstWindow window(world_->b);
        XWindowTypeEditView* view = window.editor.view.get();
        Session session(window);
        // The type after each step still done or redoable, as it was when the step was first
        // taken (the empty type first); `at` indexes the one the editor should show now.
        QList<QStringList> done{SavedRows(window.editor.Type())};
        QStringList made{QString()}; // the step that made each of them
        int at = 0;
        QCOMPARE(steps.first(), QStringLiteral("rect"));
        for (int i = 0; i < steps.size(); ++i) {
            const QString& step = steps.at(i);
            // The first rectangle also turns the view to the front, where the mouse steps aim.
            const bool ok = i == 0 ? window.Rectangle() : session.Do(step);
            QVERIFY2(ok, qPrintable(QStringLiteral("step %1 (%2)").arg(i).arg(step) + window.editor.host.All().right(600)));
            if (step == QLatin1String("undo")) {
                at = qMax(0, at - 1);
            } else if (step == QLatin1String("redo")) {
                at = qMin(done.size() - 1, at + 1);
            } else if (step != QLatin1String("save")) {
                done = done.mid(0, at + 1);
                made = made.mid(0, at + 1);
                done << SavedRows(window.editor.Type());
                made << step;
                ++at;
                // Every step changes the type (else the sequence tests less than it says).
                QVERIFY2(done.at(at) != done.at(at - 1), qPrintable(QStringLiteral("step %1 (%2)").arg(i).arg(step)));
                continue;
            }
            const QStringList seen = SavedRows(window.editor.Type());
            QVERIFY2(seen == done.at(at),
                     qPrintable(QStringLiteral("step %1 (%2):\n%3").arg(i).arg(step).arg(RowDifference(seen, done.at(at)))));
        }
        // What undo left out is gone: the steps still done, taken alone on a new type, make the
        // same type (nothing undone before came back with a later step).
        {
            FirstWindow alone(world_->c);
            Session replay(alone);
            QVERIFY(at == 0 || alone.Rectangle());
            for (int k = 2; k <= at; ++k)
                QVERIFY2(replay.Do(made.at(k)), qPrintable(made.at(k)));
            const QStringList seen = SavedRows(alone.editor.Type());
            QVERIFY2(seen == done.at(at), qPrintable(made.mid(1, at).join(QLatin1Char(' ')) + QLatin1Char('\n')
                                                     + RowDifference(seen, done.at(at))));
        }
        QVERIFY2(view->BeginSave(), qPrintable(window.editor.host.All()));
        const QStringList last = SavedRows(window.editor.Type());
        // Each separator and parameter stored once, the same as the editor shows.
        const auto stored = [this](const QString& table, const QStringList& expected) {
            const QString where = QStringLiteral(" FROM %1 WHERE window_type_id = '%2'").arg(table, world_->b);
            QStringList wrong;
            if (db_.Scalar(QStringLiteral("SELECT COUNT(*)") + where).toInt() != expected.size())
                wrong << QStringLiteral("rows: ") + db_.Scalar(QStringLiteral("SELECT COUNT(*)") + where).toString();
            for (const QString& name : expected) {
                const int n = db_.Scalar(QStringLiteral("SELECT COUNT(*)") + where + QStringLiteral(" AND name = '%1'").arg(name)).toInt();
                if (n != 1)
                    wrong << QStringLiteral("%1 x%2").arg(name).arg(n);
            }
            return wrong.join(QLatin1Char(','));
        };
        QStringList separators, params;
        for (const QString& row : last) {
            if (row.startsWith(QLatin1String("separator ")))
                separators << row.section(QLatin1Char(' '), 1, 1);
            if (row.startsWith(QLatin1String("param ")))
                params << row.section(QLatin1Char(' '), 1).section(QLatin1Char('='), 0, 0);
        }
        separators.sort();
        params.sort();
        QCOMPARE(stored(QStringLiteral("tb_polyline_sep"), separators), QString());
        QCOMPARE(stored(QStringLiteral("tb_window_type_param"), params), QString());
        QCOMPARE(QSet<QString>(separators.begin(), separators.end()).size(), separators.size());
        QCOMPARE(QSet<QString>(params.begin(), params.end()).size(), params.size());
        // Each outline's row holds the fill the editor shows.
        for (doorwindow::XPolylineEntity* outline : window.editor.Type()->GetWtPolyline(false)) {
            const QString row = QStringLiteral(" FROM tb_polyline WHERE id = '%1'").arg(outline->GetId());
            QCOMPARE(db_.Scalar(QStringLiteral("SELECT region_type") + row).toString(), outline->GetRegionType());
            QCOMPARE(db_.Scalar(QStringLiteral("SELECT region_is_show") + row).toBool(), outline->GetRegionIsShow());
        }
        // Opened again, the stored type is the one the editor showed.
        Editor again(world_->b);
        QVERIFY(again.opened);
        const QStringList reopened = SavedRows(again.Type());
        QVERIFY2(reopened == last, qPrintable(RowDifference(reopened, last)));
    }

    // A divider takes the fill of the pane it splits on both sides: the outline's for the first,
    // the pane's for one across a side of an earlier divider. Saved and opened again, every sash is
    // there; undo gives back the pane as it was, redo the split with its sashes.
    void DividerTakesTheFillOfItsPane_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("panes"); // the types of the panes afterwards, sorted
        QTest::newRow("sash on the outline, split") << Words("rect sash v750") << Words("SK SK");
        QTest::newRow("sash in a pane, split") << Words("rect v750 sash h400") << Words("NC SK SK");
        QTest::newRow("sash in a pane, split twice") << Words("rect v750 sash h400 v1100") << Words("NC SK SK SK");
    }
    void DividerTakesTheFillOfItsPane()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, panes);
        QString why;
        QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        FirstWindow window(world_->b);
        Session session(window);
        const auto paneTypes = [](XWindowTypeEntity* type) {
            QStringList types;
            QVector<doorwindow::XPolylineEntity*> regions;
            if (auto* outline = type->GetWtPolyline(false).value(0))
                outline->GetSubRegionByAll(regions);
            for (auto* region : regions)
                if (region->GetSubRegionVector().isEmpty())
                    types << region->GetRegionType();
            types.sort();
            return types;
        };
        // The sashes the script built: four profiles of the sash type each.
        const auto sashes = [](XWindowTypeEntity* type) { return Placed(type).byType.value("SK").size() / 4; };
        QVERIFY(window.Rectangle());
        QStringList before;
        int sashesBefore = 0;
        for (int i = 1; i < steps.size(); ++i) {
            before = paneTypes(window.editor.Type());
            sashesBefore = sashes(window.editor.Type());
            QVERIFY2(session.Do(steps.at(i)), qPrintable(steps.at(i)));
        }
        QCOMPARE(paneTypes(window.editor.Type()), panes);
        QCOMPARE(sashes(window.editor.Type()), int(panes.count(QStringLiteral("SK"))));
        doorwindow::XPolylineSepEntity* last = nullptr;
        for (auto* sep : window.outline->GetSepList())
            if (!sep->GetIsDelEntityState() && (!last || sep->GetSort() > last->GetSort()))
                last = sep;
        QVERIFY(last);
        QCOMPARE(last->GetLeftRegionType() + QLatin1Char('/') + last->GetRightRegionType(), QStringLiteral("SK/SK"));

        XWindowTypeEditView* view = window.editor.view.get();
        QVERIFY2(view->BeginSave(), qPrintable(window.editor.host.All()));
        const QString row = QStringLiteral(" FROM tb_polyline_sep WHERE id = '%1'").arg(last->GetId());
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT left_region_type") + row).toString(), QStringLiteral("SK"));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT right_region_type") + row).toString(), QStringLiteral("SK"));
        {
            Editor again(world_->b);
            QVERIFY(again.opened);
            QCOMPARE(paneTypes(again.Type()), panes);
            QCOMPARE(sashes(again.Type()), int(panes.count(QStringLiteral("SK"))));
        }
        QVERIFY(session.Do(QStringLiteral("undo")));
        QCOMPARE(paneTypes(window.editor.Type()), before);
        QCOMPARE(sashes(window.editor.Type()), sashesBefore);
        QVERIFY(session.Do(QStringLiteral("redo")));
        QCOMPARE(paneTypes(window.editor.Type()), panes);
        QCOMPARE(sashes(window.editor.Type()), int(panes.count(QStringLiteral("SK"))));
        QVERIFY2(window.errors.isEmpty(), qPrintable(window.Errors()));
    }

    // Delete of dividers in 选择 (their mullions clicked, the Delete key, 确定 to a question) gives
    // back the window as it was before they were placed: no mullion of theirs in the rows or in the
    // picture, their panes one again with the fill of the pane they split, no parameter or formula
    // naming them, and a formula of the user's that names one offered for deletion. The save
    // stores that window, and it opens so again; undo gives the dividers with their mullions and
    // panes back, redo deletes them again.
    void DeletedDividerTakesItsPartsAlong_data()
    {
        QTest::addColumn<QStringList>("steps"); // the design before the delete
        QTest::addColumn<int>("kept");          // how many of the steps stand after the delete
        QTest::addColumn<QString>("clicked");   // the points of the mullions clicked, "x,y x,y"
        QTest::addColumn<QString>("formula");   // one of the user's, written before the delete
        QTest::addColumn<QString>("asked");     // the formulas the question names
        const QString w0 = QStringLiteral("po0.sep_i0.value=W0");
        QTest::newRow("plain") << Words("rect v750") << 1 << "750,1000" << QString() << w0;
        QTest::newRow("nested") << Words("rect v750 h400") << 2 << "1100,400" << QString() << "po0.sep_i1.value=H1";
        QTest::newRow("two selected at once")
            << Words("rect v750 h400") << 1 << "750,1000 1100,400" << QString() << "po0.sep_i0.value=W0;po0.sep_i1.value=H1";
        QTest::newRow("sash in a split pane") << Words("rect v750 sash") << 1 << "750,1000" << QString() << w0;
        QTest::newRow("sash on the outline") << Words("rect sash v750") << 2 << "750,1000" << QString() << w0;
        QTest::newRow("sashes on both sides of a nested one")
            << Words("rect v750 sash h400") << 3 << "1100,400" << QString() << "po0.sep_i1.value=H1";
        QTest::newRow("named in a formula of the user's")
            << Words("rect v750") << 1 << "750,1000" << "t=po0.sep_i0.l" << "po0.sep_i0.value=W0;t=po0.sep_i0.l";
    }
    void DeletedDividerTakesItsPartsAlong()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, kept);
        QFETCH(QString, clicked);
        QFETCH(QString, formula);
        QFETCH(QString, asked);
        QString why;
        QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        FirstWindow window(world_->b);
        XWindowTypeEditView* view = window.editor.view.get();
        auto* design = view->GetDesignWidget();
        Session session(window);
        // The window after each step: its rows, its picture, and what a save stores of its parts.
        struct Seen
        {
            QStringList rows;
            QImage picture;
            QStringList stored;
        };
        const auto sizes = [](XWindowTypeEntity* type) {
            QStringList texts;
            for (XBaseEntity* sub : type->GetSubList(false, false)) {
                if (auto* bar = qobject_cast<doorwindow::XLineMaterialEntity*>(sub))
                    texts << QStringLiteral("bar %1").arg(qRound(bar->GetLength()));
                if (auto* sheet = qobject_cast<doorwindow::XSlabMaterialEntity*>(sub))
                    texts << QStringLiteral("sheet %1x%2").arg(qRound(sheet->GetLength())).arg(qRound(sheet->GetWidth()));
            }
            for (doorwindow::XPolylineEntity* outline : type->GetWtPolyline(false))
                for (auto* sep : outline->GetSepList())
                    if (!sep->GetIsDelEntityState())
                        texts << QStringLiteral("separator ") + sep->GetName();
            texts.sort();
            return texts;
        };
        const auto see = [&]() {
            return Seen{SavedRows(window.editor.Type()), design->grabFramebuffer(), sizes(window.editor.Type())};
        };
        QVERIFY(window.Rectangle());
        QList<Seen> seen{see()};
        for (int i = 1; i < steps.size(); ++i) {
            QVERIFY2(session.Do(steps.at(i)), qPrintable(steps.at(i)));
            seen << see();
        }
        const Seen& expected = seen.at(kept - 1);
        const Seen& built = seen.last();
        if (!formula.isEmpty())
            window.editor.Type()->AppendFormula(formula, false);

        QList<QVector3D> points;
        for (const QString& point : clicked.split(QLatin1Char(' ')))
            points << QVector3D(point.section(QLatin1Char(','), 0, 0).toFloat(), point.section(QLatin1Char(','), 1, 1).toFloat(), 0);
        Answers answers;
        answers.button = XLanguage::Tr(15);
        QVERIFY(session.DeleteAt(points));
        QCOMPARE(answers.asked, QStringList{XLanguage::Tr(10026) + QStringLiteral("->") + asked});
        const Seen deleted = see();
        QVERIFY2(deleted.rows == expected.rows, qPrintable(RowDifference(deleted.rows, expected.rows)));
        QCOMPARE(deleted.stored, expected.stored);
        // Around each point clicked (the mullion with its edges) the picture is the one before the
        // mullion was placed, pixel for pixel.
        for (const QVector3D& point : qAsConst(points)) {
            const QRect around(Pixel(design, point) - QPoint(20, 20), QSize(41, 41));
            QVERIFY(built.picture.copy(around) != expected.picture.copy(around));
            QVERIFY(deleted.picture.copy(around) == expected.picture.copy(around));
        }
        if (QTest::currentDataTag() == QLatin1String("plain")) {
            const QImage shot(qav::test::Screenshot(view, QStringLiteral("window_type_editor_divider_deleted.png")));
            QVERIFY(!shot.isNull());
        }

        // The rows of the parts as the save stored them.
        QVERIFY2(view->BeginSave(), qPrintable(window.editor.host.All()));
        const auto column = [this](const QString& sql) {
            QStringList values;
            const QString joined = db_.Scalar(sql.arg(world_->b)).toString();
            for (const QString& value : joined.split(QLatin1Char(','), Qt::SkipEmptyParts))
                values << value;
            return values;
        };
        QStringList stored;
        for (const QString& name : column(QStringLiteral("SELECT GROUP_CONCAT(name) FROM tb_polyline_sep WHERE window_type_id = '%1'")))
            stored << QStringLiteral("separator ") + name;
        for (const QString& length : column(QStringLiteral("SELECT GROUP_CONCAT(length) FROM tb_line_material WHERE window_type_id = '%1'")))
            stored << QStringLiteral("bar %1").arg(qRound(length.toDouble()));
        const QStringList lengths = column(QStringLiteral("SELECT GROUP_CONCAT(length) FROM tb_slab_material WHERE window_type_id = '%1'"));
        const QStringList widths = column(QStringLiteral("SELECT GROUP_CONCAT(width) FROM tb_slab_material WHERE window_type_id = '%1'"));
        QCOMPARE(lengths.size(), widths.size());
        for (int i = 0; i < lengths.size(); ++i)
            stored << QStringLiteral("sheet %1x%2").arg(qRound(lengths.at(i).toDouble())).arg(qRound(widths.at(i).toDouble()));
        stored.sort();
        QCOMPARE(stored, expected.stored);
        // Of the plain window: the frame's four bars and one pane, the whole region less the glass
        // clearance (BLJX) on every side; no mullion, no separator.
        if (QTest::currentDataTag() == QLatin1String("plain")) {
            using Base = qav::test::XWindowBaseData;
            const int pane = qRound(1500 - 2 * Base::FRAME_WIDTH - 2 * Base::GLASS_CLEARANCE);
            QCOMPARE(stored, (QStringList{"bar 1500", "bar 1500", "bar 1500", "bar 1500",
                                          QStringLiteral("sheet %1x%1").arg(pane)}));
        }

        // Undo: the dividers with their mullions and panes; redo: deleted again.
        QVERIFY(session.Do(QStringLiteral("undo")));
        const QStringList undone = SavedRows(window.editor.Type());
        QVERIFY2(undone == built.rows, qPrintable(RowDifference(undone, built.rows)));
        QVERIFY(session.Do(QStringLiteral("redo")));
        const QStringList redone = SavedRows(window.editor.Type());
        QVERIFY2(redone == expected.rows, qPrintable(RowDifference(redone, expected.rows)));
        QVERIFY2(view->BeginSave(), qPrintable(window.editor.host.All()));
        Editor again(world_->b);
        QVERIFY(again.opened);
        const QStringList reopened = SavedRows(again.Type());
        QVERIFY2(reopened == expected.rows, qPrintable(RowDifference(reopened, expected.rows)));
        QVERIFY2(window.errors.isEmpty(), qPrintable(window.Errors()));
    }

    // A second preset replaces the first one's parameters and formulas, also those that name a
    // parameter inside an expression; save, undo and redo then evaluate without error, and undo
    // gives the first preset back.
    void SecondPresetReplacesTheFirst()
    {
        QString why;
        QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        FirstWindow window(world_->b);
        XWindowTypeEditView* view = window.editor.view.get();
        auto pointFormulas = [&window]() {
            QStringList texts;
            for (const auto& formula : window.editor.Type()->GetFormulaVector())
                if (!formula.script)
                    texts << formula.formula;
            return texts;
        };
        auto params = [&window]() {
            QStringList names;
            for (auto* param : window.editor.Type()->GetParamList())
                if (!param->GetIsDelEntityState())
                    names << param->GetName();
            return names;
        };
        auto evaluates = [&window]() {
            XInfo info;
            window.editor.Type()->BeginProperty(info);
            return info.GetIsFunResult() ? QString() : info.GetInfo();
        };
        view->StateSwitch(qav::core::CreateCircularByPolyline);
        QVERIFY(pointFormulas().contains(QStringLiteral("po0.x1=R*2")));
        view->StateSwitch(qav::core::CreateRectByPolyline);
        QCOMPARE(pointFormulas(), (QStringList{"po0.x1=W", "po0.x2=W", "po0.y2=H", "po0.y3=H"}));
        QCOMPARE(params(), (QStringList{"W", "H"}));
        QCOMPARE(evaluates(), QString());
        QCOMPARE(window.editor.Column(view->GetParamTable(), QStringLiteral("name")), (QStringList{"W", "H"}));
        QVERIFY2(view->BeginSave(), qPrintable(window.editor.host.All()));
        QCOMPARE(evaluates(), QString());
        view->GetDesignWidget()->GiveUp();
        QCOMPARE(params(), QStringList{"R"});
        QVERIFY(pointFormulas().contains(QStringLiteral("po0.x1=R*2")));
        QCOMPARE(window.editor.Type()->GetAreaFormula(), QStringLiteral("C_PI*R*R/1000000"));
        QCOMPARE(evaluates(), QString());
        view->GetDesignWidget()->Redo();
        QCOMPARE(pointFormulas(), (QStringList{"po0.x1=W", "po0.x2=W", "po0.y2=H", "po0.y3=H"}));
        QCOMPARE(params(), (QStringList{"W", "H"}));
        QCOMPARE(evaluates(), QString());
        QVERIFY2(window.errors.isEmpty(), qPrintable(window.Errors()));
        QVERIFY2(view->BeginSave(), qPrintable(window.editor.host.All()));
        std::unique_ptr<XWindowTypeEntity> stored(qav::service::doorwindow::XWindowTypeService::GetService().Get(world_->b));
        QVERIFY(!stored->GetFormula().contains(QStringLiteral("R*2")));
    }

    // A preset chosen after a divider asks first (确认/取消), then takes the divider away; undo of the preset is one step that
    // gives the whole window back (the divider with its region types, its position parameter at
    // the typed 750 and its formula, the sash and the panes), redo takes it away again.
    void PresetAfterDividerIsUndoneWhole()
    {
        QString why;
        QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        FirstWindow window(world_->b);
        QVERIFY(window.Build());
        XWindowTypeEditView* view = window.editor.view.get();
        auto state = [&window]() {
            QStringList texts;
            for (auto* param : window.editor.Type()->GetParamList())
                if (!param->GetIsDelEntityState())
                    texts << param->GetName() + QLatin1Char('=') + QString::number(param->GetDefVal());
            texts.sort();
            QStringList formulas;
            for (const auto& formula : window.editor.Type()->GetFormulaVector())
                if (!formula.script)
                    formulas << formula.formula;
            texts << formulas;
            texts << QStringLiteral("seps:%1").arg(window.outline->GetSepCount(false, false));
            for (auto* region : window.outline->GetSubRegionVector())
                texts << QStringLiteral("region:") + region->GetRegionType();
            return texts;
        };
        const QStringList whole = state();
        QVERIFY2(whole.contains(QStringLiteral("W0=750")) && whole.contains(QStringLiteral("po0.sep_i0.value=W0"))
                     && whole.contains(QStringLiteral("region:SK")),
                 qPrintable(whole.join(',')));
        const Placed built(window.editor.Type());
        // The preset asks before it takes the divider away: 取消 keeps the design as it is.
        Answers answers;
        answers.button = XLanguage::Tr(16);
        view->StateSwitch(qav::core::CreateCircularByPolyline);
        QCOMPARE(answers.asked, QStringList{XLanguage::Tr(10009)});
        QCOMPARE(state(), whole);
        answers.button = QStringLiteral("确认");
        view->StateSwitch(qav::core::CreateCircularByPolyline);
        QCOMPARE(answers.asked.size(), 2);
        QCOMPARE(window.outline->GetSepCount(false, false), 0);
        QVERIFY(!state().contains(QStringLiteral("W0=750")));
        QCOMPARE(Placed(window.editor.Type()).byType.value("SK").size(), 0);
        auto* design = view->GetDesignWidget();
        design->GiveUp();
        QCOMPARE(state(), whole);
        const Placed undone(window.editor.Type());
        QCOMPARE(undone.bars, built.bars);
        QCOMPARE(undone.byType.value("BL").size(), 2);
        QCOMPARE(window.Problems(), QString());
        design->Redo();
        QCOMPARE(window.outline->GetSepCount(false, false), 0);
        QCOMPARE(Placed(window.editor.Type()).byType.value("SK").size(), 0);
        design->GiveUp();
        QCOMPARE(state(), whole);
        QCOMPARE(Placed(window.editor.Type()).bars, built.bars);
        // The restored window is what is stored.
        QVERIFY2(view->BeginSave(), qPrintable(window.editor.host.All()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_polyline_sep")).toInt(), 1);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT def_val FROM tb_window_type_param WHERE name = 'W0'")).toDouble(), 750.0);
        QVERIFY2(window.errors.isEmpty(), qPrintable(window.Errors()));
        const QImage shot(qav::test::Screenshot(view, QStringLiteral("window_type_editor_preset_undone.png")));
        QVERIFY(!shot.isNull());
    }

    // Undo and redo of a preset change what the preset changed and nothing the user did after it:
    // a formula typed in the formula table, a parameter added in the parameter table, the area or
    // the size-text formula typed over the preset's stay as typed. N undos and N redos give back
    // the whole model as it was before them (outline, dividers, parameters, formulas in their
    // order, area and size-text formulas, the evaluation), on every preset; saved, it opens the same.
    void PresetUndoKeepsWhatWasTypedAfterIt_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("steps"); // after the preset and the edit: steps, undos, redos
        const QList<QPair<const char*, QString>> edits{{"a formula typed", QStringLiteral("formula")},
                                                       {"a formula of the preset's typed over", QStringLiteral("reformula")},
                                                       {"a parameter added", QStringLiteral("param")},
                                                       {"the area formula typed over", QStringLiteral("area")},
                                                       {"the size-text formula typed over", QStringLiteral("specs")}};
        const QList<QPair<const char*, QStringList>> sequences{
            {"one undo and redo", Words("undo redo")},
            {"a divider, two undos and two redos", Words("v750@500,300 undo undo redo redo")},
            {"many steps, saved between, by the ribbon and the keys",
             Words("save v750@500,300 trap v700@500,300 save semi v400@500,300 undo ctrlz undo ctrlz save undo ctrlz "
                   "redo ctrly redo save ctrly redo ctrly")}};
        // On MariaDB the rows that save between their steps: the others reach the database only by
        // the save at their end, which these rows make too.
        const bool mariadb = type_ == qav::core::XDST_MYSQL;
        for (const QString& preset : Words("rect tri trap semi circle arch"))
            for (const auto& edit : edits)
                for (const auto& sequence : sequences) {
                    if (mariadb && !sequence.second.contains(QStringLiteral("save")))
                        continue;
                    // The parameter is a size the preset does not make: one the preset knows nothing of.
                    const QString step = edit.second != QLatin1String("param") ? edit.second
                                         : preset == QLatin1String("circle") ? QStringLiteral("paramW")
                                                                             : QStringLiteral("paramR");
                    QTest::addRow("%s, %s after it, %s", qPrintable(preset), edit.first, sequence.first)
                        << preset << step << sequence.second;
                }
    }
    void PresetUndoKeepsWhatWasTypedAfterIt()
    {
        QFETCH(QString, preset);
        QFETCH(QString, edit);
        QFETCH(QStringList, steps);
        QString why;
        QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        FirstWindow window(world_->b);
        XWindowTypeEditView* view = window.editor.view.get();
        Session session(window);
        const QStringList empty = ModelRows(window.editor.Type());
        QVERIFY(window.Rectangle(qav::core::XOpenGLState(Session::Preset(preset))));
        const QStringList presetOnly = ModelRows(window.editor.Type());
        const QString changed = window.editor.Type()->GetFormulaVector().value(0).formula + QStringLiteral("*1");
        QVERIFY2(session.Do(edit), qPrintable(edit + window.editor.host.All().right(600)));
        QStringList last = ModelRows(window.editor.Type());
        // The rows that show the edit; the area and size text typed stand in for those of the type.
        const bool formula = edit == QLatin1String("formula") || edit == QLatin1String("reformula");
        const QString typed = edit == QLatin1String("formula") ? Session::TypedFormula()
                              : edit == QLatin1String("reformula") ? changed
                              : edit == QLatin1String("area")  ? Session::TypedArea()
                              : edit == QLatin1String("specs") ? Session::TypedSpecs()
                                                               : QString();
        const QString shown = formula                          ? QStringLiteral("formula ") + typed
                              : edit == QLatin1String("area")  ? QStringLiteral("area ") + typed
                              : edit == QLatin1String("specs") ? QStringLiteral("specs ") + typed
                                                               : QStringLiteral("param %1=300").arg(edit.mid(5));
        const auto withoutEdit = [&](QStringList rows) {
            rows.erase(std::remove_if(rows.begin(), rows.end(),
                                      [&](const QString& row) {
                                          return row == shown || row.startsWith(QLatin1String("evaluates "))
                                                 || (formula && row.contains(typed))
                                                 || (edit == QLatin1String("area") && row.startsWith(QLatin1String("area ")))
                                                 || (edit == QLatin1String("specs") && row.startsWith(QLatin1String("specs ")));
                                      }),
                       rows.end());
            return rows;
        };
        QVERIFY2(last.contains(shown) && last != presetOnly, qPrintable(RowDifference(last, presetOnly)));
        // The typed formula is evaluated after the preset's; the changed one keeps its place.
        if (edit == QLatin1String("reformula"))
            QVERIFY2(last.contains(QStringLiteral("listed 1: ") + typed), qPrintable(last.join('\n')));
        if (edit == QLatin1String("formula"))
            QVERIFY2(last.contains(QStringLiteral("listed 1: po0.%1").arg(preset == QLatin1String("circle") ? "y0=R" : "x1=W")),
                     qPrintable(last.join('\n')));
        const int undos = steps.count(QStringLiteral("undo")) + steps.count(QStringLiteral("ctrlz"));
        int undone = 0;
        QStringList whole; // the model before the first undo
        for (const QString& step : steps) {
            const bool undo = step == QLatin1String("undo") || step == QLatin1String("ctrlz");
            const bool keepsModel = undo || step == QLatin1String("redo") || step == QLatin1String("ctrly")
                                 || step == QLatin1String("save");
            if (undo && undone++ == 0)
                whole = ModelRows(window.editor.Type());
            QVERIFY2(session.Do(step), qPrintable(step + window.editor.host.All().right(600)));
            const QStringList now = ModelRows(window.editor.Type());
            if (!keepsModel) // each step does something, else the sequence tests less than it says
                QVERIFY2(now != last, qPrintable(step));
            last = now;
            // Undone to before the preset: the empty type, and what the user typed.
            if (undo && undone == undos) {
                QVERIFY2(now.contains(shown), qPrintable(now.join('\n')));
                QVERIFY2(withoutEdit(now) == withoutEdit(empty), qPrintable(RowDifference(withoutEdit(now), withoutEdit(empty))));
            }
        }
        QVERIFY2(last == whole, qPrintable(RowDifference(last, whole) + QLatin1Char('\n') + last.join('\n')));
        // Undone to the empty type, the typed formula names an outline that is gone: the evaluation
        // says so, and nothing else is said.
        for (const XInfo& error : qAsConst(window.errors))
            QVERIFY2(formula && error.GetInfo().contains(typed), qPrintable(window.Errors()));
        QVERIFY2(view->BeginSave(), qPrintable(window.editor.host.All()));
        Editor again(world_->b);
        QVERIFY(again.opened);
        const QStringList reopened = ModelRows(again.Type());
        QVERIFY2(reopened == whole, qPrintable(RowDifference(reopened, whole)));
    }

    // Values typed for the divider are applied or refused, never dropped: a distance typed in the
    // command dock places it that far from the base point; a formula typed as W0's default in the
    // parameter table is refused with the reason; 宽度 set in the property sheet moves the divider
    // and its parameter W0 follows, so the evaluation keeps it there; a formula there is refused.
    void DividerValuesAreAppliedOrRefused()
    {
        QString why;
        QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        FirstWindow window(world_->b);
        QVERIFY(window.Build());
        XWindowTypeEditView* view = window.editor.view.get();
        auto* design = view->GetDesignWidget();
        auto param = [&window](const QString& name) {
            for (auto* p : window.editor.Type()->GetParamList())
                if (!p->GetIsDelEntityState() && p->GetName() == name)
                    return p->GetDefVal();
            return -1.0;
        };
        QCOMPARE(param(QStringLiteral("W0")), 750.0);

        // A line of the command dock that names no command goes to the waiting tool.
        auto horizontalAt400 = [&window]() {
            QList<doorwindow::XPolylineEntity*> polylines{window.outline};
            polylines += window.outline->GetSubRegionVector().toList();
            int n = 0;
            for (auto* polyline : polylines)
                for (auto* sep : polyline->GetSepList())
                    n += !sep->GetIsDelEntityState() && std::fabs(sep->GetY() - sep->GetVy()) < 0.01
                         && std::fabs(sep->GetY() - 400.0) < 0.01;
            return n;
        };
        QVERIFY(!view->TypedInput(QStringLiteral("400")));
        view->StateSwitch(qav::core::CreateHPostByPolyline);
        // The cursor moves into the left region: the separator follows it.
        SendMouse(design, QEvent::MouseMove, Pixel(design, QVector3D(300, 700, 0)), Qt::NoButton, Qt::NoButton);
        QVERIFY(view->TypedInput(QStringLiteral("400")));
        QCOMPARE(design->GetState(), qav::core::Select);
        QCOMPARE(horizontalAt400(), 1);
        design->GiveUp();
        QCOMPARE(horizontalAt400(), 0);

        // The parameter table refuses "W/2" as a default and says why; the stored 750 stays.
        window.editor.host.messages.clear();
        emit view->GetParamTable()->SendPaging();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qav::ui::custom::XLineEdit* cell = nullptr;
        const QStringList names = window.editor.Column(view->GetParamTable(), QStringLiteral("name"));
        int row = 0;
        for (auto* edit : view->GetParamTable()->GetTableWidget()->findChildren<qav::ui::custom::XLineEdit*>())
            if (edit->GetPropertyName() == QLatin1String("def_val") && row++ == names.indexOf(QStringLiteral("W0")))
                cell = edit;
        QVERIFY(cell);
        {
            // Typed in the cell's 编辑 dialog (the cell's own validator takes no letters).
            XModalHook::Scope dialog([](const XModalHook::Request& request) {
                if (auto* edit = qobject_cast<qav::ui::dialog::XTextEditDialog*>(request.object))
                    edit->GetTextEdit()->setPlainText(QStringLiteral("W/2"));
                return QVariant(1);
            });
            QTest::mouseDClick(cell, Qt::LeftButton);
        }
        QCOMPARE(cell->text(), QStringLiteral("W/2"));
        QVERIFY2(window.editor.host.All().contains(XLanguage::Tr(149) + QStringLiteral("：") + XLanguage::Tr(10154)),
                 qPrintable(window.editor.host.All()));
        QCOMPARE(param(QStringLiteral("W0")), 750.0);
        // The parameter table itself says why it refused the cell, as an error of the window: that one
        // is expected; any other error after this point is not.
        for (const XInfo& info : window.errors)
            QVERIFY2(info.GetInfo().contains(XLanguage::Tr(10154)), qPrintable(window.Errors()));
        window.errors.clear();

        // 宽度 of the divider in the property sheet: the divider and W0 go to 700 and stay there.
        auto* divider = window.outline->GetSepList().first();
        XInfo edit;
        QVERIFY2(view->PropertyChanged({divider->GetId()}, {QStringLiteral("value")}, {700.0}, edit),
                 qPrintable(edit.GetInfo()));
        QCOMPARE(divider->GetX(), 700.0);
        QCOMPARE(param(QStringLiteral("W0")), 700.0);
        XInfo evaluated;
        window.editor.Type()->BeginProperty(evaluated);
        QVERIFY2(evaluated.GetIsFunResult(), qPrintable(evaluated.GetInfo()));
        QCOMPARE(divider->GetX(), 700.0);
        // A formula is no position: refused with the reason, nothing moves.
        XInfo formula;
        QVERIFY(!view->PropertyChanged({divider->GetId()}, {QStringLiteral("value")}, {QStringLiteral("po0.length/2")}, formula));
        QVERIFY(!formula.GetInfo().isEmpty());
        QCOMPARE(divider->GetX(), 700.0);
        QVERIFY2(window.errors.isEmpty(), qPrintable(window.Errors()));
    }

    // In 选择 a click selects the pane under the cursor, and the property dock names and edits that
    // pane, in every model: a vertical divider at 750, a horizontal one at 800 in the right pane, a
    // click on the upper right pane, 区域类型 扇 in the dock. The same once the type is saved and
    // opened again, its dividers read back from their rows (each pane keeps an identity of its own).
    void ClickedPaneIsTheOneTheDockEdits_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("reopened");
        QTest::newRow("矩形") << int(qav::core::CreateRectByPolyline) << false;
        QTest::newRow("上圆下方") << int(qav::core::CreateCircularSquareByPolyline) << false;
        QTest::newRow("矩形 saved and opened again") << int(qav::core::CreateRectByPolyline) << true;
        QTest::newRow("上圆下方 saved and opened again") << int(qav::core::CreateCircularSquareByPolyline) << true;
    }
    void ClickedPaneIsTheOneTheDockEdits()
    {
        QFETCH(int, model);
        QFETCH(bool, reopened);
        QString why;
        QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        // (the type to be reopened is built in the editor alone, whose host grants the save)
        auto first = std::make_unique<FirstWindow>(world_->b, !reopened);
        QVERIFY(first->editor.opened);
        QVERIFY(first->Rectangle(qav::core::XOpenGLState(model)));
        {
            Session session(*first);
            QVERIFY(session.Divider(true, QStringLiteral("750"), QVector3D(1100, 1000, 0)));
            QVERIFY(session.Divider(false, QStringLiteral("800"), QVector3D(1100, 400, 0)));
        }
        if (reopened) {
            QVERIFY2(first->editor.view->BeginSave(), qPrintable(first->editor.host.All().right(800)));
            first.reset();
            first = std::make_unique<FirstWindow>(world_->b, true);
            QVERIFY(first->editor.opened);
            QVERIFY(first->Show());
        }
        FirstWindow& window = *first;
        auto panes = [&window]() {
            QVector<doorwindow::XPolylineEntity*> regions, leaves;
            window.outline->GetSubRegionByAll(regions);
            for (auto* region : regions)
                if (region->GetSubRegionVector().isEmpty())
                    leaves << region;
            return leaves;
        };
        auto paneAt = [&panes](const QVector2D& point) {
            doorwindow::XPolylineEntity* found = nullptr;
            for (auto* pane : panes())
                if (pane->GetIsWithin(point))
                    found = pane;
            return found;
        };
        QCOMPARE(panes().size(), 3);
        const QVector2D upperRight(1150, 1150);
        doorwindow::XPolylineEntity* clicked = paneAt(upperRight);
        QVERIFY(clicked);
        QVERIFY(clicked != paneAt(QVector2D(300, 700)) && clicked != paneAt(QVector2D(1150, 400)));

        auto* design = window.editor.view->GetDesignWidget();
        QCOMPARE(design->GetState(), qav::core::Select);
        QVector<XBaseEntity*> selected;
        QObject::connect(design, &qav::ui::custom::XOpenglEs20Widget::SendSelected, design,
                         [&selected](const QVector<XBaseEntity*>& entities) { selected = entities; });
        design->grabFramebuffer();
        ClickAt(design, QVector3D(upperRight, 0));
        QStringList picked;
        for (XBaseEntity* entity : selected)
            picked << entity->metaObject()->className() + QStringLiteral(":") + entity->GetName();
        QVERIFY2(selected == QVector<XBaseEntity*>{clicked}, qPrintable(picked.join(',') + " want " + clicked->GetName()));
        // The dock names the clicked pane and shows its index.
        qav::ui::dockwidget::XPropertyDockwidget& dock = window.editor.docks->properties;
        XInfo title;
        clicked->ToTitle(title);
        QCOMPARE(dock.GetEntitySelector()->currentText(), title.GetInfo());
        QCOMPARE(dock.GetEntitySelector()->currentData().toString(), clicked->GetId());
        qav::ui::custom::XTableRow* index = nullptr;
        qav::ui::custom::XTableRow* type = nullptr;
        for (auto* row : dock.GetPropertyTable()->GetTableWidget()->GetRowList()) {
            // 区域索引, shown read-only.
            if (row->GetUnitList().value(0)->GetValue().toString() == XLanguage::Tr(1273) + XLanguage::Tr(1415))
                index = row;
            if (row->GetPropertyName() == QLatin1String("region_type"))
                type = row;
        }
        QVERIFY(index && type);
        QCOMPARE(index->GetUnitList().at(1)->GetValue().toInt(), clicked->GetRegionIndex());
        // 区域类型 扇 in the dock: the sash goes into the clicked pane, the others stay as they were.
        emit dock.GetPropertyTable()->SendEdit(type->GetEntityIdVector(), QStringLiteral("region_type"), QStringLiteral("SK"));
        QCOMPARE(paneAt(upperRight)->GetRegionType(), QStringLiteral("SK"));
        QVERIFY(paneAt(QVector2D(300, 700))->GetRegionType() != QLatin1String("SK"));
        QVERIFY(paneAt(QVector2D(1150, 400))->GetRegionType() != QLatin1String("SK"));
        QVERIFY2(window.errors.isEmpty(), qPrintable(window.Errors()));
    }

    // Undo and redo keep the tab's mark honest: Ctrl+Z back to what was saved unmarks the view,
    // redo marks it again; a change outside the design history keeps the mark through any undo.
    void UndoToTheSavePointUnmarks()
    {
        QString why;
        QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        FirstWindow window(world_->b);
        QVERIFY(window.Build());
        XWindowTypeEditView* view = window.editor.view.get();
        auto* design = view->GetDesignWidget();
        QVERIFY2(view->BeginSave(), qPrintable(window.editor.host.All()));
        QVERIFY(!view->GetIsChanged());
        QSignalSpy unmarked(view, &qav::ui::view::XBaseView::SendUnchanged);
        auto* divider = window.outline->GetSepList().first();
        XInfo edit;
        QVERIFY(view->PropertyChanged({divider->GetId()}, {QStringLiteral("value")}, {700.0}, edit));
        QVERIFY(view->GetIsChanged());
        design->setFocus();
        QTest::keyClick(design, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(divider->GetX(), 750.0);
        QVERIFY(!view->GetIsChanged());
        QCOMPARE(unmarked.count(), 1);
        QTest::keyClick(design, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(divider->GetX(), 700.0);
        QVERIFY(view->GetIsChanged());
        // The area formula is outside the design history: undo leaves the view marked.
        emit view->GetAreaFormulaEdit()->TextEdited(QStringLiteral("W*H/1000000*2"));
        QTest::keyClick(design, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(divider->GetX(), 750.0);
        QVERIFY(view->GetIsChanged());
        QCOMPARE(unmarked.count(), 1);
    }

    // Typing a default value in the parameter table builds no value of an unset type (Qt's warning
    // "Trying to construct an instance of an invalid type").
    void ParameterDefaultEditBuildsNoInvalidVariant()
    {
        QString why;
        QVERIFY2(qav::test::XWindowBaseData::Seed(world_->enterprise.get(), &why), qPrintable(why));
        FirstWindow window(world_->b);
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg)
                warnings << text;
        });
        QVERIFY(window.Build());
        emit window.editor.view->GetParamTable()->SendPaging();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qav::ui::custom::XLineEdit* cell = nullptr;
        for (auto* edit : window.editor.view->GetParamTable()->GetTableWidget()->findChildren<qav::ui::custom::XLineEdit*>())
            if (edit->GetPropertyName() == QLatin1String("def_val") && !cell)
                cell = edit;
        QVERIFY(cell);
        cell->setFocus();
        cell->selectAll();
        QTest::keyClicks(cell, QStringLiteral("1200"));
        QTest::keyClick(cell, Qt::Key_Return);
        QTest::qWait(20);
        qInstallMessageHandler(previous);
        QCOMPARE(window.editor.Type()->GetParamByName(QStringLiteral("W"))->GetDefVal(), 1200.0);
        for (const QString& text : warnings)
            QVERIFY2(!text.contains(QStringLiteral("invalid type")), qPrintable(text));
    }

private:
    XDataSourceType type_;
    QTemporaryDir root_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<World> world_;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Built once for each database (QAV_TEST_MYSQL: the MariaDB test server).
#ifdef QAV_TEST_MYSQL
    TestWindowTypeEditView test(qav::core::XDST_MYSQL);
#else
    TestWindowTypeEditView test(qav::core::XDST_SQLITE);
#endif
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_window_type_edit_view.moc"
