// The process drawing view with its real widgets and its real thumbnails (OpenGL under Xvfb), on
// SQLite and on the MariaDB test server: the thumbnails kept one per group of the instance, the
// parameter values by precedence, the panels, the edits of properties, parameters and dimensions,
// the keys it swallows, the save round trip, a refused save and the save of a size the model
// cannot be computed for; and the print request, whose materials are collected afresh on every
// print.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/dialog/x_image_dialog.h"
#include "api_cpp/ui/opengl/x_opengl_image_widget.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "ui/view/produce/x_process_draw_view.h"
#include "x_application.h"
#include "x_door_window_view_probe.h"
#include "x_test_database.h"
#include <QApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include "x_test_seed.h"
#include "core/x_project_deletion.h"
#include "x_gone_owner_writes.h"

using namespace qav::core;
using namespace qav::entity;
using qav::service::ui::XUiConfigService;
using qav::ui::custom::XLineEdit;
using qav::ui::view::XProcessDrawView;

namespace {

QString Tr(int id)
{
    return XLanguage::Tr(XLanguageContentType(id));
}

const QStringList& Classes()
{
    static const QStringList classes{
        "XWindowTypeEntity", "XWindowTypeParamEntity", "XSemiFinishedEntity", "XPolylineEntity",
        "XPolylinePointEntity", "XPolylineSepEntity", "XTagLineEntity", "XTagAngleEntity", "XTagRadiusEntity",
        "XLineMaterialEntity", "XSlabMaterialEntity", "XPartsMaterialEntity", "XGlueMaterialEntity", "XCurveEntity",
        "XSubWindowTypeEntity", "XStraightLineEntity", "XArcEntity", "XRectangularEntity", "XFlatOpeningFanEntity",
        "XEngineeringEntity", "XDoorWindowEntity", "XProjectEntity", "XDoorWindowParamValueEntity",
        "XDoorWindowProposeParamValueEntity", "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity",
        "XDoorWindowImgEntity", "XProjectMaterialEntity", "XProjectParamEntity", "XUiConfigEntity", "XBatchEntity",
        "XProcessDrawEntity", "XProcessDrawParamValueEntity", "XProcessDrawImgEntity", "XSeriesEntity",
        "XUsersLogEntity", "XMaterialEntity", "XMaterialTypeEntity", "XPrintTemplateEntity", "XMaterialPlanEntity",
        "XOptimizeEntity", "XWindowTypeDrawEntity"};
    return classes;
}

using qav::test::Put;

// The enterprise (the program's current one) with series "S60" and the part type "五金" (kind 2,
// in memory, as the program holds it); stored: project "P1" (make craft "P,") with job "工程1"
// ("E,"), window type "WN" (not symmetric) of a W x H rectangle outline with the area W*H/1000000
// and two pieces of a part per window. Parameters, with the instance's value, its proposed value
// and the drawing's value: W (宽, default 1500, 1400, 1500, 1000), H (高, 1200, 1100, -, -),
// P (深, 10, 20, 30, -) and D (厚, 900, -, -, -). Instance "C1" ("一层", "I") with thumbnails in
// the groups 0, 0, 1 (sorts 7, 8, 9); batch "B1" with drawing "图1" of 2 pieces whose thumbnails
// are in the groups 1 (twice, sorts 1 and -1) and 5, all with their files. Split, the outline shows
// its sizes and has a mullion at W0 = 600 (parameter W0, 分格) and a formula reading the width of the
// part right of it: a W below W0 leaves no right part, and the model cannot be computed.
struct DrawingWorld
{
    std::unique_ptr<customer::XEnterpriseEntity> enterprise = std::make_unique<customer::XEnterpriseEntity>();
    QString project, job, windowType, w, h, p, d, w0, instance, batch, drawing, group1, group1Again, group5;

    DrawingWorld() { qav::X_APPLICATION.enterprise = enterprise.get(); }
    ~DrawingWorld()
    {
        if (qav::X_APPLICATION.enterprise == enterprise.get())
            qav::X_APPLICATION.enterprise = nullptr;
    }

    QString Param(const char* name, const QString& remark, double def, QString* why) const
    {
        return Put(new doorwindow::XWindowTypeParamEntity(),
                   {{"window_type_id", windowType}, {"name", QString::fromLatin1(name)}, {"def_val", def},
                    {"remark", remark}},
                   why);
    }

    QString Thumbnail(int group, int sort, QString* why) const
    {
        auto* image = new produce::XProcessDrawImgEntity(drawing, group, sort, true);
        QImage blue(200, 200, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        image->SetImage(blue);
        return Put(image, {}, why);
    }

    bool Seed(QString* why, bool split = false)
    {
        const QString ent = enterprise->GetId();
        auto* series = new doorwindow::XSeriesEntity(ent, QString(), QStringLiteral("S60"));
        enterprise->GetSeriesList() << series;
        // Stored: a window type is written only under a stored series.
        XInfo stored;
        if (!series->Save(stored)) {
            *why = stored.GetInfo();
            return false;
        }
        auto* part = new material::XMaterialTypeEntity(ent, QStringLiteral("part"), QStringLiteral("五金"), QString(),
                                                       material::XMaterialType(2), QColor(1, 2, 3));
        enterprise->AppendMaterialType(part);
        project = Put(new customer::XProjectEntity(ent, QStringLiteral("P1")), {{"make_craft", QStringLiteral("P,")}}, why);
        job = Put(new customer::XEngineeringEntity(ent, project, QStringLiteral("工程1")),
                  {{"make_craft", QStringLiteral("E,")}}, why);
        auto* type = new doorwindow::XWindowTypeEntity(ent, series->GetId(), QStringLiteral("WN"), QStringLiteral("T1"));
        QStringList formulas{"PL1.x1=W", "PL1.x2=W", "PL1.y2=H", "PL1.y3=H"};
        if (split)
            formulas << "PL1.sep_i0.value=W0" << "var_right=PL1.region1.length";
        for (int i = 0; i < formulas.size(); ++i)
            type->AppendFormula(formulas.at(i), false, i + 1);
        type->InitListToFormula();
        windowType = Put(type, {{"is_symmetric", false}, {"area_formula", QStringLiteral("W*H/1000000")}}, why);
        w = Param("W", QStringLiteral("宽"), 1500, why);
        h = Param("H", QStringLiteral("高"), 1200, why);
        p = Param("P", QStringLiteral("深"), 10, why);
        d = Param("D", QStringLiteral("厚"), 900, why);
        const QString outline = Put(new doorwindow::XPolylineEntity(),
                                    {{"window_type_id", windowType}, {"name", QStringLiteral("PL1")}, {"is_close", true},
                                     {"is_draw_tag", split}},
                                    why);
        const QList<QPointF> corners{{0, 0}, {1500, 0}, {1500, 1200}, {0, 1200}};
        for (int i = 0; i < corners.size(); ++i)
            Put(new doorwindow::XPolylinePointEntity(),
                {{"window_type_id", windowType}, {"polyline_id", outline}, {"sort", i}, {"x", corners[i].x()},
                 {"y", corners[i].y()}},
                why);
        if (split) {
            w0 = Param("W0", QStringLiteral("分格"), 600, why);
            Put(new doorwindow::XPolylineSepEntity(windowType, outline, QVector2D(600, 0), QVector2D(600, 1200)),
                {{"sort", 0}}, why);
        }
        Put(new doorwindow::XPartsMaterialEntity(windowType, part->GetId(), QStringLiteral("合页")), {{"amound", 2}}, why);
        instance = Put(new doorwindow::XDoorWindowEntity(),
                       {{"enterprise_id", ent}, {"engineering_id", job}, {"window_type_id", windowType},
                        {"name", QStringLiteral("C1")}, {"code", QStringLiteral("C1")}, {"amound", 0},
                        {"right_symmetric_amound", 3}, {"position", QStringLiteral("一层")},
                        {"make_craft", QStringLiteral("I")}},
                       why);
        Put(new doorwindow::XDoorWindowParamValueEntity(instance, w, 1400), {}, why);
        Put(new doorwindow::XDoorWindowParamValueEntity(instance, h, 1100), {}, why);
        Put(new doorwindow::XDoorWindowParamValueEntity(instance, p, 20), {}, why);
        Put(new doorwindow::XDoorWindowProposeParamValueEntity(instance, w, 1500), {}, why);
        Put(new doorwindow::XDoorWindowProposeParamValueEntity(instance, p, 30), {}, why);
        const QList<int> groups{0, 0, 1};
        for (int i = 0; i < groups.size(); ++i)
            Put(new doorwindow::XDoorWindowImgEntity(instance, QStringLiteral("图示%1").arg(i)),
                {{"group_index", groups.at(i)}, {"group_sort", i}, {"sort", 7 + i}}, why);
        batch = Put(new produce::XBatchEntity(ent, project, QStringLiteral("B1")), {}, why);
        drawing = Put(new produce::XProcessDrawEntity(ent, batch, instance, QStringLiteral("图1")),
                      {{"amound", 0}, {"right_symmetric_amound", 2}, {"sort", 1}}, why);
        Put(new produce::XProcessDrawParamValueEntity(drawing, w, 1000), {}, why);
        group1 = Thumbnail(1, 1, why);
        group1Again = Thumbnail(1, -1, why);
        group5 = Thumbnail(5, 5, why);
        return why->isEmpty();
    }
};

// The view of a stored drawing, opened as the dock opens it, with its host.
struct Shown
{
    std::unique_ptr<XProcessDrawView> view;
    qav::test::XViewHost host;
    QStringList infos; // SendCommandInfo texts
    bool opened = false;
    XInfo info;

    explicit Shown(const QString& drawingId)
    {
        view = std::make_unique<XProcessDrawView>(qav::service::produce::XProcessDrawService::GetService().Get(drawingId),
                                                  nullptr);
        host.Attach(view.get(), qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString());
        QObject::connect(view.get(), &XProcessDrawView::SendCommandInfo, view.get(),
                         [this](const QString& text) { infos << text; });
        opened = view->InitUiAndData(info);
        if (opened) {
            view->resize(1400, 1000);
            view->show();
            QTest::qWaitForWindowExposed(view.get());
        }
    }
    XLineEdit* Edit(const QString& property) const
    {
        for (XLineEdit* edit : view->findChildren<XLineEdit*>()) {
            if (edit->GetPropertyName() == property && !view->GetParamEditMap().values().contains(edit))
                return edit;
        }
        return nullptr;
    }
    XLineEdit* ParamEdit(const QString& id) const { return view->GetParamEditMap().value(id); }
    // Types the text into the editor as a user does and leaves it with Enter.
    static void Type(XLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QStringList MaterialRow(int index) const
    {
        QStringList cells;
        const auto& rows = view->GetMaterialTable()->GetTableWidget()->GetRowList();
        if (index >= rows.size())
            return cells;
        for (const auto* unit : rows.at(index)->GetUnitList())
            cells << unit->GetValue().toString();
        return cells;
    }
    // The label texts of the parameter form, top to bottom.
    QStringList ParamLabels() const
    {
        QStringList labels;
        for (QFormLayout* form : view->findChildren<QFormLayout*>()) {
            for (int row = 0; row < form->rowCount(); ++row) {
                if (auto* item = form->itemAt(row, QFormLayout::LabelRole))
                    if (auto* label = qobject_cast<QLabel*>(item->widget()))
                        labels << label->text();
            }
        }
        return labels;
    }
    bool HasLabel(const QString& text) const
    {
        for (QLabel* label : view->findChildren<QLabel*>())
            if (label->text() == text)
                return true;
        return false;
    }
};

// The number of pixels of the picture that are neither (nearly) white nor transparent.
int InkPixels(const QImage& picture)
{
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() > 0 && c.lightness() < 235)
                ++ink;
        }
    return ink;
}

} // namespace

class TestProcessDrawView : public QObject
{
    Q_OBJECT
public:
    explicit TestProcessDrawView(XDataSourceType type) : type_(type) {}

private:
    QString Scalar(const QString& sql) const { return db_.Scalar(sql).toString(); }
    int Count(const QString& table, const QString& where) const
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") + where).toInt();
    }
    QString Screenshot(QWidget* widget, const QString& name) const
    {
        const QString dir = QStringLiteral(QAV_SCREENSHOT_DIR);
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name + (type_ == XDST_MYSQL ? "_mysql.png" : ".png");
        QCoreApplication::processEvents();
        widget->grab().save(path);
        return path;
    }
    double DrawingValue(const QString& param) const
    {
        return db_.Scalar(QStringLiteral("SELECT value FROM tb_process_draw_param_value WHERE process_draw_id='%1' AND "
                                         "window_type_param_id='%2'")
                              .arg(world_->drawing, param))
            .toDouble();
    }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        qRegisterMetaType<XTreeRefreshType>("qav::core::XTreeRefreshType");
        QVERIFY(root_.isValid());
        XDataRoot::SetPath(root_.path());
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("pdview"), Classes(), &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        XUiConfigService::GetService().SetVal(250, true); // list the parts without project materials
        XUiConfigService::GetService().SetVal(257, QString());
        world_ = std::make_unique<DrawingWorld>();
    }
    void cleanup() { world_.reset(); }
    void cleanupTestCase()
    {
        db_.Close();
        XDataRoot::SetPath(QString());
    }

    // Opening keeps one drawing thumbnail per group of the instance: group 0 is new (open, the sort
    // of the instance's first thumbnail), one of the two of group 1 is kept, the other and the
    // group-5 record go with their files. The
    // thumbnail tab shows the window drawn by OpenGL, and the new thumbnail's file holds it.
    void thumbnailsFollowTheInstance()
    {
        QString why;
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        const QString group5File = produce::XProcessDrawImgEntity::GetDir() + QLatin1Char('/') + world_->group5 +
                                   QStringLiteral(".png");
        QVERIFY(QFile::exists(group5File));
        Shown shown(world_->drawing);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        QCOMPARE(shown.view->GetTitle(), QStringLiteral("加工图纸[图1]"));
        QCOMPARE(shown.view->GetEntityId(), world_->drawing);
        const QString mine = QStringLiteral("process_draw_id='%1'").arg(world_->drawing);
        QCOMPARE(Count("tb_process_draw_img", mine), 2);
        QCOMPARE(Count("tb_process_draw_img", QStringLiteral("id='%1'").arg(world_->group5)), 0);
        QVERIFY(!QFile::exists(group5File));
        // One of the two of group 1 stays, the other goes with its file.
        const QString kept = Scalar(QStringLiteral("SELECT id FROM tb_process_draw_img WHERE %1 AND group_index=1").arg(mine));
        QVERIFY(kept == world_->group1 || kept == world_->group1Again);
        const QString gone = kept == world_->group1 ? world_->group1Again : world_->group1;
        QCOMPARE(Count("tb_process_draw_img", QStringLiteral("id='%1'").arg(gone)), 0);
        QVERIFY(!QFile::exists(produce::XProcessDrawImgEntity::GetDir() + QLatin1Char('/') + gone + QStringLiteral(".png")));
        QVERIFY(QFile::exists(produce::XProcessDrawImgEntity::GetDir() + QLatin1Char('/') + kept + QStringLiteral(".png")));
        const QString fresh = Scalar(QStringLiteral("SELECT id FROM tb_process_draw_img WHERE %1 AND group_index=0").arg(mine));
        QVERIFY(!fresh.isEmpty());
        QCOMPARE(Scalar(QStringLiteral("SELECT sort FROM tb_process_draw_img WHERE id='%1'").arg(fresh)).toInt(), 7);
        QVERIFY(db_.Scalar(QStringLiteral("SELECT is_open FROM tb_process_draw_img WHERE id='%1'").arg(fresh)).toBool());
        QCOMPARE(shown.view->GetImageWidget()->GetTabDataList().size(), 2);

        // The first render after the region fit writes every file again.
        auto* picture = shown.view->GetImageWidget();
        QTRY_VERIFY(picture->GetImageRegionSize().isValid() && !picture->GetImageRegionSize().isEmpty());
        const QList<qav::ui::custom::XImageLabel*> labels = picture->findChildren<qav::ui::custom::XImageLabel*>();
        QVERIFY(!labels.isEmpty());
        QTRY_VERIFY(InkPixels(labels.first()->pixmap(Qt::ReturnByValue).toImage()) > 100);
        const QImage file(produce::XProcessDrawImgEntity::GetDir() + QLatin1Char('/') + fresh + QStringLiteral(".png"));
        // The render at the thumbnail size (settings 501 x 502), not the placeholder.
        QCOMPARE(file.size(), QSize(XUiConfigService::GetService().GetIntVal(501),
                                    XUiConfigService::GetService().GetIntVal(502)));
        QVERIFY(InkPixels(file) > 100);
        QVERIFY(QFile::exists(Screenshot(shown.view.get(), "process_draw_view")));
        QVERIFY(!shown.view->GetIsChanged());
    }

    // The parameter form: the drawing's value over the proposed over the instance's over the
    // default, stored for the parameters that had none; the label names a proposed value. The
    // panels show the instance, the counts, the areas and the joined crafts.
    void parametersAndPanels()
    {
        QString why;
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        Shown shown(world_->drawing);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        const QList<QPair<QString, QString>> expected{{world_->w, "1000"}, {world_->h, "1100"}, {world_->p, "30"},
                                                      {world_->d, "900"}};
        for (const auto& value : expected) {
            QCOMPARE(shown.ParamEdit(value.first)->text(), value.second);
            QCOMPARE(DrawingValue(value.first), value.second.toDouble());
        }
        QCOMPARE(Count("tb_process_draw_param_value", QStringLiteral("process_draw_id='%1'").arg(world_->drawing)), 4);
        // In the window type's order of parameters (by name).
        QCOMPARE(shown.ParamLabels(), (QStringList{"厚(D)", "高(H)", "深(P=30)", "宽(W=1500)"}));
        // The instance's area from its own values (1400 x 1100), the drawing's from its (1000 x 1100).
        QCOMPARE(shown.view->GetProcessDraw()->GetUnitArea(), 1.1);
        QVERIFY(shown.HasLabel(QStringLiteral("单樘面积(m²):1.54")));
        QVERIFY(shown.HasLabel(QStringLiteral("总面积(m²):4.62")));
        QCOMPARE(shown.view->GetProcessAreaLabel()->text(), QStringLiteral("加工面积:2.2㎡"));
        QVERIFY(shown.HasLabel(QStringLiteral("数量(樘):3(出图数量:2)")));
        QVERIFY(shown.HasLabel(QStringLiteral("制作工艺:P,E,I")));
        QVERIFY(shown.HasLabel(QStringLiteral("系列名称:S60")));
        QVERIFY(shown.HasLabel(QStringLiteral("安装位置:一层")));
        // Not symmetric: one count editor, on the right-hand count.
        QVERIFY(!shown.Edit(QStringLiteral("amound")));
        QCOMPARE(shown.Edit(QStringLiteral("right_symmetric_amound"))->text(), QStringLiteral("2"));
        // Two hinges a window, two windows.
        QCOMPARE(shown.MaterialRow(0).value(2), QStringLiteral("五金"));
        QCOMPARE(shown.MaterialRow(0).value(6), QStringLiteral("4个"));
        QVERIFY2(shown.host.messages.isEmpty(), qPrintable(shown.host.All()));
    }

    // A parameter value the database refuses while the view opens: the message is sent, the form
    // shows the inherited value, and a dimension change of +20 then makes a value of 920 for the
    // drawing, as +20 on the drawing's 1000 makes 1020. A change naming no parameter is reported;
    // one that would take W beyond what its field takes is refused in the field's words, and no
    // size of it changes.
    void dimensionChanges()
    {
        QString why;
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        QVERIFY(qav::test::Refuse(db_, QStringLiteral("tb_process_draw_param_value"), QStringLiteral("INSERT"),
                                  QStringLiteral("NEW.value = 900")));
        Shown shown(world_->drawing);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        QVERIFY2(shown.host.All().contains(QStringLiteral("refused")), qPrintable(shown.host.All()));
        QCOMPARE(shown.ParamEdit(world_->d)->text(), QStringLiteral("900"));
        QCOMPARE(shown.view->GetProcessDraw()->GetParamValueList().size(), 3);
        QVERIFY(qav::test::DropRefusal(db_, QStringLiteral("tb_process_draw_param_value")));

        XInfo none;
        none.SetIsFunResult(true);
        none.GetParamsMap().insert(QStringLiteral("valueMap"), QVariantMap{{"Z1", 10.0}, {"Z2", 5.0}});
        shown.view->OnWtParamChanged(none);
        QCOMPARE(shown.infos, QStringList{QStringLiteral("未查寻到需要修改的参数，当前尺寸由可能是公式生成的，内容：Z1")});
        QVERIFY(!shown.view->GetIsChanged());

        XInfo change;
        change.SetIsFunResult(true);
        change.GetParamsMap().insert(QStringLiteral("valueMap"), QVariantMap{{"W", 20.0}, {"D", 20.0}});
        shown.view->OnWtParamChanged(change);
        QCOMPARE(shown.ParamEdit(world_->w)->text(), QStringLiteral("1020"));
        QCOMPARE(shown.ParamEdit(world_->d)->text(), QStringLiteral("920"));
        const auto& values = shown.view->GetProcessDraw()->GetParamValueList();
        QCOMPARE(values.size(), 4);
        QCOMPARE(values.last()->GetWindowTypeParamId(), world_->d);
        QCOMPARE(values.last()->GetValue(), 920.0);
        // 1020 x 1100, two windows.
        QCOMPARE(shown.view->GetProcessAreaLabel()->text(), QStringLiteral("加工面积:2.24㎡"));
        QVERIFY(shown.view->GetIsChanged());

        XInfo beyond;
        beyond.SetIsFunResult(true);
        beyond.GetParamsMap().insert(QStringLiteral("valueMap"), QVariantMap{{"D", -20.0}, {"W", 1e20}});
        const int said = shown.host.messages.size();
        shown.view->OnWtParamChanged(beyond);
        QCOMPARE(shown.host.messages.size(), said + 1);
        const QString range = Tr(785) + QStringLiteral("->-999999999999999~999999999999999");
        // The field names itself by its caption in the form, which shows the proposed value.
        QCOMPARE(shown.host.messages.last(), QStringLiteral("宽(W=1500)：") + range);
        QCOMPARE(shown.ParamEdit(world_->w)->text(), QStringLiteral("1020"));
        QCOMPARE(shown.ParamEdit(world_->d)->text(), QStringLiteral("920"));
        QCOMPARE(values.size(), 4);
        QCOMPARE(values.last()->GetValue(), 920.0);
        QCOMPARE(shown.view->GetProcessAreaLabel()->text(), QStringLiteral("加工面积:2.24㎡"));

        // A failure reported by the picture goes up as it is.
        XInfo failed(QStringLiteral("bad dimension"));
        failed.SetIsFunResult(false);
        const int before = shown.host.messages.size();
        shown.view->OnWtParamChanged(failed);
        QCOMPARE(shown.host.messages.size(), before + 1);
        QVERIFY(shown.host.messages.last().contains(QStringLiteral("bad dimension")));
    }

    // A count edit refreshes the processing area and the materials; a name edit re-evaluates the
    // unit area only, leaving the label and the list as they were. A typed parameter re-renders.
    void editsRefreshWhatTheyChange()
    {
        QString why;
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        Shown shown(world_->drawing);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        Shown::Type(shown.Edit(QStringLiteral("right_symmetric_amound")), QStringLiteral("3"));
        QCOMPARE(shown.view->GetProcessDraw()->GetRightSymmetricAmound(), 3);
        QCOMPARE(shown.view->GetProcessAreaLabel()->text(), QStringLiteral("加工面积:3.3㎡"));
        QCOMPARE(shown.MaterialRow(0).value(6), QStringLiteral("6个"));
        QVERIFY(shown.view->GetIsChanged());

        // A mark on the listed material shows whether the list was built again.
        shown.view->GetMaterialList().value(0)->SetName(QStringLiteral("marked"));
        shown.view->GetProcessDraw()->GetDoorWindowEntity()->GetWindowTypeEntity()->SetAreaFormula(QStringLiteral("2"));
        Shown::Type(shown.Edit(QStringLiteral("name")), QStringLiteral("图9"));
        QCOMPARE(shown.view->GetProcessDraw()->GetName(), QStringLiteral("图9"));
        QCOMPARE(shown.view->GetProcessDraw()->GetUnitArea(), 2.0);
        QCOMPARE(shown.view->GetProcessAreaLabel()->text(), QStringLiteral("加工面积:3.3㎡"));
        QCOMPARE(shown.view->GetMaterialList().value(0)->GetName(), QStringLiteral("marked"));
        QCOMPARE(shown.MaterialRow(0).value(6), QStringLiteral("6个"));

        const qint64 before = shown.view->GetImageWidget()->GetImage().cacheKey();
        Shown::Type(shown.ParamEdit(world_->h), QStringLiteral("1300"));
        QCOMPARE(shown.view->GetProcessDraw()->GetParamValueList().size(), 4);
        QVERIFY(shown.view->GetImageWidget()->GetImage().cacheKey() != before);
        QVERIFY(shown.view->GetMaterialList().value(0)->GetName() != QStringLiteral("marked"));
        QCOMPARE(shown.view->GetProcessAreaLabel()->text(), QStringLiteral("加工面积:6㎡"));
        QVERIFY2(shown.host.messages.isEmpty(), qPrintable(shown.host.All()));
    }

    // The arrow keys up and down are swallowed; other keys take the default way.
    void arrowKeysConsumed_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("up") << int(Qt::Key_Up) << true;
        QTest::newRow("down") << int(Qt::Key_Down) << true;
        QTest::newRow("left") << int(Qt::Key_Left) << false;
    }
    void arrowKeysConsumed()
    {
        QFETCH(int, key);
        QFETCH(bool, accepted);
        QString why;
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        Shown shown(world_->drawing);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(shown.view.get(), &press);
        QCOMPARE(press.isAccepted(), accepted);
    }

    // Edits saved in one transaction and read back by a new view: the name, the count, the typed
    // and dimension-changed values, the thumbnails and their files. The tab title follows the name.
    void saveAndReload()
    {
        QString why;
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        {
            Shown shown(world_->drawing);
            QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
            Shown::Type(shown.Edit(QStringLiteral("name")), QStringLiteral("图2"));
            Shown::Type(shown.Edit(QStringLiteral("right_symmetric_amound")), QStringLiteral("5"));
            Shown::Type(shown.ParamEdit(world_->h), QStringLiteral("1250"));
            XInfo change;
            change.SetIsFunResult(true);
            change.GetParamsMap().insert(QStringLiteral("valueMap"), QVariantMap{{"W", 20.0}});
            shown.view->OnWtParamChanged(change);
            QSignalSpy titles(shown.view.get(), &XProcessDrawView::OnEditTabTitle);
            QSignalSpy tree(shown.view.get(), &XProcessDrawView::SendTreeRefresh);
            shown.view->ViewExtendBtn(Tr(41));
            QVERIFY2(!shown.view->GetIsChanged(), qPrintable(shown.host.All()));
            QCOMPARE(titles.size(), 1);
            QCOMPARE(titles.first().first().toString(), QStringLiteral("加工图纸[图2]"));
            QCOMPARE(tree.size(), 1);
        }
        QCOMPARE(Scalar(QStringLiteral("SELECT name FROM tb_process_draw WHERE id='%1'").arg(world_->drawing)),
                 QStringLiteral("图2"));
        QCOMPARE(DrawingValue(world_->w), 1020.0);
        QCOMPARE(DrawingValue(world_->h), 1250.0);

        Shown again(world_->drawing);
        QVERIFY2(again.opened, qPrintable(again.info.GetInfo()));
        QCOMPARE(again.view->GetTitle(), QStringLiteral("加工图纸[图2]"));
        QCOMPARE(again.Edit(QStringLiteral("right_symmetric_amound"))->text(), QStringLiteral("5"));
        QCOMPARE(again.ParamEdit(world_->w)->text(), QStringLiteral("1020"));
        QCOMPARE(again.ParamEdit(world_->h)->text(), QStringLiteral("1250"));
        QCOMPARE(again.view->GetProcessAreaLabel()->text(), QStringLiteral("加工面积:6.38㎡"));
        QCOMPARE(Count("tb_process_draw_img", QStringLiteral("process_draw_id='%1'").arg(world_->drawing)), 2);
        const auto& images = again.view->GetProcessDraw()->GetProcessDrawImgList();
        QCOMPARE(images.size(), 2);
        for (auto* image : images) {
            QVERIFY(image->GetExists());
            QVERIFY(!QImage(image->GetPath()).isNull());
        }
        QVERIFY(!again.view->GetIsChanged());
    }

    // A parameter value the database refuses: the drawing row of the same save is not written, the
    // message is shown and the view stays changed; the same save goes through once the fault is gone.
    void refusedSaveStoresNothing()
    {
        QString why;
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        Shown shown(world_->drawing);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        QVERIFY(qav::test::Refuse(db_, QStringLiteral("tb_process_draw_param_value"), QStringLiteral("UPDATE"),
                                  QStringLiteral("NEW.value = 1600")));
        Shown::Type(shown.Edit(QStringLiteral("name")), QStringLiteral("图3"));
        Shown::Type(shown.ParamEdit(world_->w), QStringLiteral("1600"));
        QSignalSpy tree(shown.view.get(), &XProcessDrawView::SendTreeRefresh);
        shown.view->ViewExtendBtn(Tr(41));
        QVERIFY(shown.view->GetIsChanged());
        QVERIFY2(shown.host.All().contains(QStringLiteral("refused")), qPrintable(shown.host.All()));
        QCOMPARE(Scalar(QStringLiteral("SELECT name FROM tb_process_draw WHERE id='%1'").arg(world_->drawing)),
                 QStringLiteral("图1"));
        QCOMPARE(DrawingValue(world_->w), 1000.0);
        QCOMPARE(tree.size(), 0);

        QVERIFY(qav::test::DropRefusal(db_, QStringLiteral("tb_process_draw_param_value")));
        shown.view->ViewExtendBtn(Tr(41));
        QVERIFY2(!shown.view->GetIsChanged(), qPrintable(shown.host.All()));
        QCOMPARE(Scalar(QStringLiteral("SELECT name FROM tb_process_draw WHERE id='%1'").arg(world_->drawing)),
                 QStringLiteral("图3"));
        QCOMPARE(DrawingValue(world_->w), 1600.0);
    }

    // A size the split model cannot be computed for (W 100 typed into the dimension box of the
    // width the thumbnail shows, H 0 or -1500 into H's field), saved by 保存: refused with the word
    // that names the size and what does not fit, never 保存成功; nothing stored, the view changed,
    // the typed value in its field and the material list of the last size that could be computed.
    // A size that can be computed typed over it is then stored.
    void refusedSizeIsNeverSaved_data()
    {
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("reason");
        QTest::newRow("W 100") << "W" << "100" << "尺寸宽(W)=100算不出模型，数据没有保存：" << "PL1.region1.length";
        QTest::newRow("H 0") << "H" << "0" << "尺寸高(H)=0算不出模型，数据没有保存：" << "尺寸高(H)为0，须大于0";
        QTest::newRow("H -1500") << "H" << "-1500" << "尺寸高(H)=-1500算不出模型，数据没有保存："
                                 << "尺寸高(H)为-1500，须大于0";
    }
    void refusedSizeIsNeverSaved()
    {
        QFETCH(QString, param);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        QFETCH(QString, reason);
        QString why;
        QVERIFY2(world_->Seed(&why, true), qPrintable(why));
        Shown shown(world_->drawing);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        const QString paramId = param == QLatin1String("W") ? world_->w : world_->h;
        // The drawing's stored values, by parameter, and their number.
        const auto stored = [this]() {
            QStringList rows;
            for (const QString& id : {world_->w, world_->h, world_->p, world_->d, world_->w0})
                rows << QString::number(DrawingValue(id));
            rows << QString::number(Count("tb_process_draw_param_value",
                                          QStringLiteral("process_draw_id='%1'").arg(world_->drawing)));
            return rows;
        };
        const QStringList before = stored();
        // W stored, H, P, D and W0 completed on opening.
        QCOMPARE(before, (QStringList{"1000", "1100", "30", "900", "600", "5"}));
        XLineEdit* field = shown.ParamEdit(paramId);
        QVERIFY(field);
        const QStringList materials = shown.MaterialRow(0);
        if (param == QLatin1String("W")) {
            auto* picture = shown.view->GetImageWidget();
            QTRY_VERIFY(picture->GetImageRegionSize().isValid() && !picture->GetImageRegionSize().isEmpty());
            const auto& tab = picture->GetTabDataList().first();
            QVERIFY(qav::test::TypeIntoDimension(picture, tab.imageList.first(), 1000, typed));
        } else {
            Shown::Type(field, typed);
        }
        QVERIFY(shown.view->GetIsChanged());
        QVERIFY2(shown.host.All().contains(reason), qPrintable(shown.host.All()));

        const int sent = shown.host.messages.size();
        shown.view->ViewExtendBtn(Tr(41));
        QCOMPARE(stored(), before);
        QCOMPARE(shown.host.messages.size(), sent + 1);
        QVERIFY2(shown.host.messages.last().startsWith(said) && shown.host.messages.last().contains(reason),
                 qPrintable(shown.host.messages.last()));
        QVERIFY2(!shown.host.All().contains(Tr(175)), qPrintable(shown.host.All()));
        QVERIFY(shown.view->GetIsChanged());
        QCOMPARE(field->text(), typed);
        QCOMPARE(shown.MaterialRow(0), materials);

        Shown::Type(field, QStringLiteral("1300"));
        shown.view->ViewExtendBtn(Tr(41));
        QVERIFY2(!shown.view->GetIsChanged(), qPrintable(shown.host.All()));
        QVERIFY(shown.host.messages.last().contains(Tr(175)));
        QStringList after = before;
        after[param == QLatin1String("W") ? 0 : 1] = QStringLiteral("1300");
        QCOMPARE(stored(), after);
    }

    // The drawing's batch deleted (删除批次: the batch with its drawings) while the drawing is open: a
    // typed name and 保存 store nothing, say that the batch is gone, never 保存成功, and leave no
    // unsaved mark; no drawing or drawing value names a record that is not stored.
    void drawingOfABatchDeletedElsewhereStoresNothing()
    {
        QString why;
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        Shown shown(world_->drawing);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        XInfo removed;
        QVERIFY2(qav::core::XProjectDeletion::RemoveBatch(world_->batch, removed), qPrintable(removed.GetInfo()));
        QCOMPARE(Count("tb_process_draw", QStringLiteral("id='%1'").arg(world_->drawing)), 0);
        qav::test::RefuseEveryWrite(*shown.view, shown.host.messages, Tr(produce::XBatchEntity().GetEntityName()),
                                    {{QStringLiteral("a typed name"), [&]() {
                                          Shown::Type(shown.Edit(QStringLiteral("name")), QStringLiteral("图3"));
                                      }}});
        QCOMPARE(Count("tb_process_draw", QStringLiteral("batch_id NOT IN (SELECT id FROM tb_batch)")), 0);
        QCOMPARE(Count("tb_process_draw_param_value", QStringLiteral("process_draw_id NOT IN (SELECT id FROM tb_process_draw)")), 0);
    }

    // A user without the save privilege (206) is told so and nothing is stored.
    void saveNeedsPrivilege()
    {
        QString why;
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        Shown shown(world_->drawing);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        Shown::Type(shown.Edit(QStringLiteral("name")), QStringLiteral("图4"));
        shown.host.privileged = false;
        shown.view->ViewExtendBtn(Tr(41));
        QVERIFY2(shown.host.All().contains(Tr(507)), qPrintable(shown.host.All()));
        QVERIFY(shown.view->GetIsChanged());
        QCOMPARE(Scalar(QStringLiteral("SELECT name FROM tb_process_draw WHERE id='%1'").arg(world_->drawing)),
                 QStringLiteral("图1"));
    }

    // A symmetric window type: an editor per hand, labelled with the type's titles, both counted;
    // the sums of all drawings per hand and the instance's hands in the position. The tool buttons
    // send the instance view (112) and the window-type editor (306).
    void symmetricPanelsAndSkips()
    {
        QString why;
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET is_symmetric=1, left_symmetric_title='左', "
                                        "right_symmetric_title='右'")));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_process_draw SET amound=1")));
        Shown shown(world_->drawing);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        QCOMPARE(shown.Edit(QStringLiteral("amound"))->text(), QStringLiteral("1"));
        QCOMPARE(shown.Edit(QStringLiteral("right_symmetric_amound"))->text(), QStringLiteral("2"));
        QVERIFY(shown.HasLabel(QStringLiteral("左(樘)")));
        QVERIFY(shown.HasLabel(QStringLiteral("右(樘)")));
        QVERIFY(shown.HasLabel(QStringLiteral("数量(樘):3(出图数量左:1,右:2)")));
        QVERIFY(shown.HasLabel(QStringLiteral("安装位置:一层,右3樘")));
        // Three pieces of 1.1 m².
        QCOMPARE(shown.view->GetProcessAreaLabel()->text(), QStringLiteral("加工面积:3.3㎡"));
        Shown::Type(shown.Edit(QStringLiteral("amound")), QStringLiteral("4"));
        QCOMPARE(shown.view->GetProcessAreaLabel()->text(), QStringLiteral("加工面积:6.6㎡"));

        const QList<QToolButton*> buttons = shown.view->findChildren<QToolButton*>();
        QToolButton* toInstance = nullptr;
        QToolButton* toType = nullptr;
        for (QToolButton* button : buttons) {
            if (button->toolTip() == Tr(314) + Tr(7))
                toInstance = button;
            else if (button->toolTip() == Tr(807))
                toType = button;
        }
        QVERIFY(toInstance && toType);
        toInstance->click();
        toType->click();
        const QList<QVariantList> expected{{6, 112, world_->instance}, {6, 306, world_->windowType}};
        QCOMPARE(shown.host.commands, expected);
    }

    // A drawing of a symmetric window with both hands side by side in its composite: the width
    // and the height of either hand, double-clicked at their digits, open the box for that size,
    // and a value typed without a click and Return changes the drawing's parameter.
    void dimensionBoxOfEitherHand_data()
    {
        QTest::addColumn<bool>("left");
        QTest::newRow("left hand, mirrored") << true;
        QTest::newRow("right hand") << false;
    }
    void dimensionBoxOfEitherHand()
    {
        QFETCH(bool, left);
        QString why;
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET is_symmetric=1")));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_polyline SET is_draw_tag=1, is_show_vtag=1")));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_process_draw SET amound=1")));
        Shown shown(world_->drawing);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        auto* picture = shown.view->GetImageWidget();
        QTRY_VERIFY(picture->GetImageRegionSize().isValid() && !picture->GetImageRegionSize().isEmpty());
        const auto& tab = picture->GetTabDataList().first();
        QVERIFY(tab.processDrawImg);
        const struct
        {
            double shown;
            bool horizontal;
            const char* typed;
            QString param;
        } steps[] = {{1000, true, "1100", world_->w}, {1100, false, "1200", world_->h}};
        for (const auto& step : steps) {
            const QString name = QString::number(step.shown) + (step.horizontal ? " wide" : " high");
            qav::test::XShownDimension text;
            for (const qav::test::XShownDimension& d : qav::test::ShownDimensions(picture, tab.imageList.first())) {
                if (qAbs(d.params.value("value").toDouble() - step.shown) < 0.005
                    && d.params.value("hOrV").toBool() == step.horizontal
                    && (d.at.x() < d.label->GetSize().width() / 2) == left)
                    text = d;
            }
            QVERIFY2(text.label, qPrintable(name + " not shown"));
            QString failed;
            const QMap<QString, QVariant> opened = qav::test::TypeOverDimension(picture, text, step.typed, &failed);
            QVERIFY2(!opened.isEmpty(), qPrintable(name + ": " + failed));
            QCOMPARE(opened.value("value"), text.params.value("value"));
            QCOMPARE(opened.value("hOrV"), text.params.value("hOrV"));
            QCOMPARE(shown.ParamEdit(step.param)->text(), QString::fromLatin1(step.typed));
        }
        QVERIFY(shown.view->GetIsChanged());
    }

    // A triangular sheet is irregular: its size-text cell is the button "异型", which opens the
    // image dialog on the sheet's outline; the regular part's row offers none, and another button
    // name or a row without id opens nothing.
    void irregularSheetOpensItsPicture()
    {
        QString why;
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        auto* glass = new material::XMaterialTypeEntity(world_->enterprise->GetId(), QStringLiteral("glass"),
                                                        QStringLiteral("玻璃"), QString(), material::XMaterialType(1),
                                                        QColor(4, 5, 6));
        world_->enterprise->AppendMaterialType(glass);
        const QString sheet = Put(new doorwindow::XSlabMaterialEntity(),
                                  {{"window_type_id", world_->windowType}, {"material_type_id", glass->GetId()},
                                   {"name", QStringLiteral("三角玻璃")}, {"amound", 1}},
                                  &why);
        // The sheet is stored with a rectangular region; its corners become a triangle's.
        const QString region =
            Scalar(QStringLiteral("SELECT id FROM tb_polyline WHERE slab_material_id='%1'").arg(sheet));
        QVERIFY(!region.isEmpty());
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_polyline_point WHERE polyline_id='%1'").arg(region)));
        const QList<QPointF> corners{{0, 0}, {800, 0}, {0, 600}};
        for (int i = 0; i < corners.size(); ++i)
            Put(new doorwindow::XPolylinePointEntity(),
                {{"window_type_id", world_->windowType}, {"polyline_id", region}, {"sort", i}, {"x", corners[i].x()},
                 {"y", corners[i].y()}},
                &why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        Shown shown(world_->drawing);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        int sheetRow = -1;
        int partRow = -1;
        for (int i = 0; i < shown.view->GetMaterialList().size(); ++i)
            (shown.MaterialRow(i).value(2) == QStringLiteral("玻璃") ? sheetRow : partRow) = i;
        QVERIFY(sheetRow >= 0 && partRow >= 0);
        QCOMPARE(shown.MaterialRow(sheetRow).value(4), Tr(829));
        QVERIFY(shown.MaterialRow(partRow).value(4) != Tr(829));
        const auto& rows = shown.view->GetMaterialTable()->GetTableWidget()->GetRowList();
        auto* dialog = shown.view->GetImageDialog();
        shown.view->OperationBtn(Tr(829), {rows.at(partRow)->GetEntityId()});
        shown.view->OperationBtn(QStringLiteral("其他"), {rows.at(sheetRow)->GetEntityId()});
        shown.view->OperationBtn(Tr(829), {});
        QVERIFY(!dialog->isVisible());
        shown.view->OperationBtn(Tr(829), {rows.at(sheetRow)->GetEntityId()});
        QVERIFY(dialog->isVisible());
        QVERIFY2(!dialog->GetPixmap().isNull(), qPrintable(shown.host.All()));
        QVERIFY(InkPixels(dialog->GetPixmap().toImage()) > 0);
        dialog->hide();
    }

    // Drawings that open no view, with the reason: the instance has no thumbnails, the window type
    // cannot be evaluated, the batch is gone, or a thumbnail of a lost group cannot be deleted (then
    // its row and file stay).
    void unopenableDrawing_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("refuseDelete");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no thumbnails") << QStringLiteral("DELETE FROM tb_door_window_img") << false << Tr(10039);
        QTest::newRow("evaluation") << QStringLiteral("UPDATE tb_window_type SET area_formula='W*('") << false
                                    << QStringLiteral("[WN]");
        QTest::newRow("batch gone") << QStringLiteral("DELETE FROM tb_batch") << false << Tr(10055);
        QTest::newRow("thumbnail kept") << QString() << true << QStringLiteral("refused");
    }
    void unopenableDrawing()
    {
        QFETCH(QString, sql);
        QFETCH(bool, refuseDelete);
        QFETCH(QString, reason);
        QString why;
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        if (!sql.isEmpty())
            QVERIFY(db_.Exec(sql));
        if (refuseDelete)
            QVERIFY(qav::test::Refuse(db_, QStringLiteral("tb_process_draw_img"), QStringLiteral("DELETE"),
                                      QStringLiteral("OLD.group_index = 5")));
        const QString group5File = produce::XProcessDrawImgEntity::GetDir() + QLatin1Char('/') + world_->group5 +
                                   QStringLiteral(".png");
        {
            Shown shown(world_->drawing);
            QVERIFY(!shown.opened);
            QVERIFY2((shown.info.GetInfo() + shown.host.All()).contains(reason),
                     qPrintable(shown.info.GetInfo() + shown.host.All()));
        }
        if (refuseDelete)
            QVERIFY(qav::test::DropRefusal(db_, QStringLiteral("tb_process_draw_img")));
        if (refuseDelete || sql.contains(QStringLiteral("tb_door_window_img"))) {
            QCOMPARE(Count("tb_process_draw_img", QStringLiteral("id='%1'").arg(world_->group5)), 1);
            QVERIFY(QFile::exists(group5File));
        }
    }

    // A drawing of 2 pieces with two parts (two and one per piece); the amount is edited between
    // two prints, and each print lists the materials of the drawing as it is then.
    void printRefillsMaterials()
    {
        customer::XEnterpriseEntity enterprise;
        auto* wt = new doorwindow::XWindowTypeEntity(enterprise.GetId(), QStringLiteral("W1"), QStringLiteral("c"));
        wt->SetIsSymmetric(false);
        wt->SetSeriesEnterprise(&enterprise);
        for (int i = 0; i < 2; ++i) {
            auto* type = new material::XMaterialTypeEntity(enterprise.GetId(), QStringLiteral("T%1").arg(i), QString(),
                                                           QString(), material::XMaterialType(2), QColor(1, 2, 3));
            type->SetSort(i);
            enterprise.AppendMaterialType(type);
            auto* placed = new doorwindow::XPartsMaterialEntity(wt->GetId(), type->GetId(), QStringLiteral("p%1").arg(i));
            placed->SetAmound(2 - i);
            wt->AppendSub(placed);
        }
        auto* doorWindow = new doorwindow::XDoorWindowEntity();
        doorWindow->SetWindowTypeEntity(wt);
        auto* drawing = new produce::XProcessDrawEntity(enterprise.GetId(), QString(), doorWindow->GetId(), QStringLiteral("D1"));
        drawing->SetDoorWindowEntity(doorWindow);
        drawing->SetRightSymmetricAmound(2);
        XUiConfigService::GetService().SetVal(257, QStringLiteral("tpl-1"));
        {
            XProcessDrawView view(drawing, nullptr);
            QList<QPair<int, QMap<QString, QVariant>>> commands;
            connect(&view, &XProcessDrawView::SendCommand, this,
                    [&commands](XCommandOrigin, XCommandType type, const QMap<QString, QVariant>& params) {
                        commands.append({type, params});
                    });
            view.Print();
            QCOMPARE(commands.size(), 1);
            QCOMPARE(commands.at(0).first, 836);
            const auto params = commands.at(0).second;
            QCOMPARE(params.value(QStringLiteral("baseEntity")).value<QObject*>(), static_cast<QObject*>(drawing));
            QCOMPARE(params.value(QStringLiteral("curEntityId")).toString(), QStringLiteral("tpl-1"));
            QCOMPARE(params.value(QStringLiteral("XPrintTemplateType")).toInt(), 7);
            QCOMPARE(drawing->GetMaterialList().size(), 2);
            QCOMPARE(drawing->GetMaterialList().at(0)->GetRightAndLeftAmound(), 4);
            QCOMPARE(drawing->GetMaterialList().at(1)->GetRightAndLeftAmound(), 2);

            drawing->SetRightSymmetricAmound(5);
            // Choosing "默认" makes the next print use the drawing's default layout, and is kept.
            view.SendPrintTemplateSelected(Tr(818), QString());
            view.Print();
            QCOMPARE(commands.size(), 2);
            QCOMPARE(commands.at(1).second.value(QStringLiteral("curEntityId")).toString(), QString());
            QCOMPARE(XUiConfigService::GetService().GetStrVal(257), QString());
            QCOMPARE(drawing->GetMaterialList().size(), 2);
            QCOMPARE(drawing->GetMaterialList().at(0)->GetRightAndLeftAmound(), 10);
            QCOMPARE(drawing->GetMaterialList().at(1)->GetRightAndLeftAmound(), 5);
            wt->SetSeriesEnterprise(nullptr);
        }
    }

    // Without a window type nothing is printed and the reason is reported.
    void printWithoutWindowTypeRefuses()
    {
        auto* drawing = new produce::XProcessDrawEntity();
        XProcessDrawView view(drawing, nullptr);
        int commands = 0;
        connect(&view, &XProcessDrawView::SendCommand, this, [&commands] { ++commands; });
        QSignalSpy messages(&view, &XProcessDrawView::SendCommandMsg);
        view.Print();
        QCOMPARE(commands, 0);
        QCOMPARE(messages.size(), 1);
    }

private:
    XDataSourceType type_;
    QTemporaryDir root_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<DrawingWorld> world_;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestProcessDrawView sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestProcessDrawView mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_process_draw_view.moc"
