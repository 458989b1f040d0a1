// The door/window instance view with its real widgets and its real picture (OpenGL under Xvfb), on
// SQLite and on the MariaDB test server: counts and drawings by symmetry, areas following typed
// sizes, a count edit, an evaluation failure after an edit (the last good picture and areas kept),
// dimension edits in the picture (also after a failed size, from the sizes the picture shows), the
// commands it sends, the save round trip, a refused save, and instances whose job, project or
// window type is gone or whose window type cannot be evaluated; in the real main window, a size
// the model cannot be computed for refused by every way of saving, the view reopened on such a
// stored size, and the status bar's progress after 生成物品计划 fails on that model or is refused.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/ui/opengl/x_opengl_image_widget.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/material/x_set_alone_material_dialog.h"
#include "ui/dialog/material/x_set_def_material_dialog.h"
#include "ui/dialog/material/x_set_formula_material_dialog.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/statusbar/x_main_statusbar.h"
#include "ui/view/doorwindow/x_door_window_model_perspective_view.h"
#include "ui/view/doorwindow/x_door_window_view.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "x_application.h"
#include "core/x_project_deletion.h"
#include "x_door_window_view_probe.h"
#include "x_gone_owner_writes.h"
#include "x_line_edit_entry.h"
#include "x_main_window_driver.h"
#include "x_test_database.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include "x_test_seed.h"

using namespace qav::entity;
using qav::core::XBaseEntity;
using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XLineEdit;
using qav::ui::view::XDoorWindowView;

namespace {

QString Tr(int id)
{
    return XLanguage::Tr(qav::core::XLanguageContentType(id));
}

const QStringList& Classes()
{
    static const QStringList classes{"XWindowTypeEntity",
                                     "XWindowTypeParamEntity",
                                     "XSemiFinishedEntity",
                                     "XPolylineEntity",
                                     "XPolylinePointEntity",
                                     "XPolylineSepEntity",
                                     "XTagLineEntity",
                                     "XTagAngleEntity",
                                     "XTagRadiusEntity",
                                     "XLineMaterialEntity",
                                     "XSlabMaterialEntity",
                                     "XPartsMaterialEntity",
                                     "XGlueMaterialEntity",
                                     "XCurveEntity",
                                     "XSubWindowTypeEntity",
                                     "XStraightLineEntity",
                                     "XArcEntity",
                                     "XRectangularEntity",
                                     "XFlatOpeningFanEntity",
                                     "XEngineeringEntity",
                                     "XDoorWindowEntity",
                                     "XProjectEntity",
                                     "XDoorWindowParamValueEntity",
                                     "XDoorWindowProposeParamValueEntity",
                                     "XRepeatMaterialSelectEntity",
                                     "XAloneMaterialSelectEntity",
                                     "XDoorWindowImgEntity",
                                     "XProjectMaterialEntity",
                                     "XProjectParamEntity",
                                     "XUiConfigEntity",
                                     "XBatchEntity",
                                     "XProcessDrawEntity",
                                     "XProcessDrawParamValueEntity",
                                     "XProcessDrawImgEntity",
                                     "XSeriesEntity",
                                     "XUsersLogEntity",
                                     "XMaterialEntity",
                                     "XMaterialTypeEntity",
                                     "XMaterialPlanEntity",
                                     "XLatelyEntity",
                                     "XDoorWindowBrandEntity",
                                     "XWindowTypeScriptEntity",
                                     "XWindowTypeDrawEntity",
                                     "XOptimizeEntity",
                                     "XProjectCostEntity",
                                     "XProjectUnitPriceEntity"};
    return classes;
}

using qav::test::Put;

// The enterprise (the program's current one) with series "S60"; stored: project "P1" with job
// "工程1" and window types of a 1500 x 1200 rectangle outline with parameters W 1500 and H 1200
// (its right and top edges following them) and the area W*H/1000000: "WS" symmetric ("左"/"右"), "WN" not. Instance
// "C1" of the chosen type, 1 + 1 pieces, with W stored as 1500; drawings "图1" (3 + 2, batch "B1") and "图2" (0 + 4,
// its batch gone). A split model has a mullion at W0 = 600 (parameter W0, bound by a formula) and a formula
// reading the width of the part right of it, as a sash's formula would: a W below W0 leaves no right part,
// and the model cannot be computed.
struct InstanceWorld
{
    std::unique_ptr<customer::XEnterpriseEntity> enterprise = std::make_unique<customer::XEnterpriseEntity>();
    QString seriesId, project, job, windowType, w, h, w0, instance, draw1, draw2;

    InstanceWorld() { qav::X_APPLICATION.enterprise = enterprise.get(); }
    ~InstanceWorld()
    {
        if (qav::X_APPLICATION.enterprise == enterprise.get())
            qav::X_APPLICATION.enterprise = nullptr;
    }

    bool Seed(bool symmetric, QString* why, bool split = false)
    {
        const QString ent = enterprise->GetId();
        // The series is stored and held by the enterprise, as the program holds it.
        auto* series = new doorwindow::XSeriesEntity(ent, QString(), QStringLiteral("S60"));
        enterprise->GetSeriesList() << series;
        seriesId = series->GetId();
        XInfo info;
        if (!series->Save(info)) {
            *why = info.GetInfo();
            return false;
        }
        project = Put(new customer::XProjectEntity(ent, QStringLiteral("P1")), {}, why);
        job = Put(new customer::XEngineeringEntity(ent, project, QStringLiteral("工程1")), {}, why);
        // The outline's right edge follows W and its top edge H.
        auto* type = new doorwindow::XWindowTypeEntity(
            ent, seriesId, symmetric ? QStringLiteral("WS") : QStringLiteral("WN"), QStringLiteral("T1"));
        QStringList formulas{"PL1.x1=W", "PL1.x2=W", "PL1.y2=H", "PL1.y3=H"};
        if (split)
            formulas << "PL1.sep_i0.value=W0" << "var_right=PL1.region1.length";
        for (int i = 0; i < formulas.size(); ++i)
            type->AppendFormula(formulas.at(i), false, i + 1);
        type->InitListToFormula();
        windowType = Put(type,
                         {{"is_symmetric", symmetric},
                          {"left_symmetric_title", QStringLiteral("左")},
                          {"right_symmetric_title", QStringLiteral("右")},
                          {"area_formula", QStringLiteral("W*H/1000000")}},
                         why);
        w = Put(new doorwindow::XWindowTypeParamEntity(),
                {{"window_type_id", windowType},
                 {"name", QStringLiteral("W")},
                 {"def_val", 1500.0},
                 {"remark", QStringLiteral("宽")}},
                why);
        h = Put(new doorwindow::XWindowTypeParamEntity(),
                {{"window_type_id", windowType},
                 {"name", QStringLiteral("H")},
                 {"def_val", 1200.0},
                 {"remark", QStringLiteral("高")}},
                why);
        const QString outline = Put(new doorwindow::XPolylineEntity(),
                                    {{"window_type_id", windowType},
                                     {"name", QStringLiteral("PL1")},
                                     {"is_close", true},
                                     {"is_draw_tag", split}},
                                    why);
        const QList<QPointF> corners{{0, 0}, {1500, 0}, {1500, 1200}, {0, 1200}};
        for (int i = 0; i < corners.size(); ++i)
            Put(new doorwindow::XPolylinePointEntity(),
                {{"window_type_id", windowType},
                 {"polyline_id", outline},
                 {"sort", i},
                 {"x", corners[i].x()},
                 {"y", corners[i].y()}},
                why);
        if (split) {
            w0 = Put(new doorwindow::XWindowTypeParamEntity(),
                {{"window_type_id", windowType},
                 {"name", QStringLiteral("W0")},
                 {"def_val", 600.0},
                 {"remark", QStringLiteral("分格")}},
                why);
            Put(new doorwindow::XPolylineSepEntity(windowType, outline, QVector2D(600, 0), QVector2D(600, 1200)),
                {{"sort", 0}}, why);
        }
        instance = Put(new doorwindow::XDoorWindowEntity(),
                       {{"enterprise_id", ent},
                        {"engineering_id", job},
                        {"window_type_id", windowType},
                        {"name", QStringLiteral("C1")},
                        {"code", QStringLiteral("C1")},
                        {"amound", 1},
                        {"right_symmetric_amound", 1}},
                       why);
        Put(new doorwindow::XDoorWindowParamValueEntity(instance, w, 1500), {}, why);
        const QString batch = Put(new produce::XBatchEntity(ent, project, QStringLiteral("B1")), {}, why);
        draw1 = Put(new produce::XProcessDrawEntity(ent, batch, instance, QStringLiteral("图1")),
                    {{"amound", 3}, {"right_symmetric_amound", 2}, {"sort", 2}}, why);
        // A drawing is stored only under a stored batch: this one's batch is deleted after it.
        const QString gone = Put(new produce::XBatchEntity(ent, project, QStringLiteral("B2")), {}, why);
        draw2 = Put(new produce::XProcessDrawEntity(ent, gone, instance, QStringLiteral("图2")),
                    {{"amound", 0}, {"right_symmetric_amound", 4}, {"sort", 1}}, why);
        auto* batch2 = new produce::XBatchEntity();
        batch2->SetId(gone);
        batch2->SetEntityState(2);
        batch2->SetEntityDel();
        Put(batch2, {}, why);
        return why->isEmpty();
    }
};

// The view of a stored instance, opened as the dock opens it, with its host.
struct Shown
{
    std::unique_ptr<XDoorWindowView> view;
    qav::test::XViewHost host;
    QStringList infos; // SendCommandInfo texts
    bool opened = false;
    XInfo info;

    explicit Shown(const QString& instanceId)
    {
        view = std::make_unique<XDoorWindowView>(
            qav::service::doorwindow::XDoorWindowService::GetService().Get(instanceId), nullptr);
        host.Attach(view.get(), qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString());
        QObject::connect(view.get(), &XDoorWindowView::SendCommandInfo, view.get(),
                         [this](const QString& text) { infos << text; });
        opened = view->InitUiAndData(info);
        if (opened) {
            view->resize(1400, 900);
            view->show();
            QTest::qWaitForWindowExposed(view.get());
        }
    }
    // The instance's own editor of a property (the parameters are named W and H).
    XLineEdit* Edit(const QString& property) const
    {
        for (XLineEdit* edit : view->findChildren<XLineEdit*>()) {
            if (edit->GetPropertyName() == property)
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
        // Key by key with the character as the event's text, also for Chinese characters.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QStringList Row(int index) const
    {
        QStringList cells;
        auto* row = view->GetProcessDrawTable()->GetTableWidget()->GetRowList().at(index);
        for (const auto* unit : row->GetUnitList())
            cells << unit->GetValue().toString();
        return cells;
    }
};

// The signed-in user of the main window, holding every privilege, for one test.
struct SignedIn
{
    std::unique_ptr<basics::XUsersEntity> user;

    explicit SignedIn(const QString& enterpriseId)
        : user(std::make_unique<basics::XUsersEntity>(enterpriseId, QStringLiteral("li"), QString(),
                                                       QStringLiteral("13812345678"), QStringLiteral("李工")))
    {
        QList<basics::XUsersPrivilegesEntity*> grants;
        const auto& map = basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            grants.append(new basics::XUsersPrivilegesEntity(enterpriseId, user->GetId(), it.key()));
        user->SetUPList(grants);
        qav::X_APPLICATION.moduleFlags = 0x1;
        qav::X_APPLICATION.clientType = 1;
        qav::X_APPLICATION.users = user.get();
    }
    ~SignedIn() { qav::X_APPLICATION.users = nullptr; }
};

// Stands in for the view dock's status line: what the views send to "OnStatusInfo".
class StatusProbe : public QWidget
{
    Q_OBJECT
public:
    QStringList texts;
public slots:
    void OnStatusInfo(const QString& text) { texts << text; }
};

// The smallest rectangle holding the picture's dark lines and texts.
QRect InkBox(const QImage& picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qAlpha(p) > 96 && qGray(p) < 128)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// The number of pixels of the picture that are not (nearly) white nor the clear colour's black.
int InkPixels(const QImage& picture)
{
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.lightness() < 235)
                ++ink;
        }
    return ink;
}

} // namespace

class TestDoorWindowView : public QObject
{
    Q_OBJECT
public:
    explicit TestDoorWindowView(XDataSourceType type) : type_(type) {}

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
        const QString path = dir + QLatin1Char('/') + name + (type_ == qav::core::XDST_MYSQL ? "_mysql.png" : ".png");
        QCoreApplication::processEvents();
        widget->grab().save(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        qRegisterMetaType<qav::core::XTreeRefreshType>("qav::core::XTreeRefreshType");
        QVERIFY(root_.isValid());
        qav::core::XDataRoot::SetPath(root_.path());
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("dwview"), Classes(), &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        world_ = std::make_unique<InstanceWorld>();
    }
    void cleanup() { world_.reset(); }
    void cleanupTestCase()
    {
        db_.Close();
        qav::core::XDataRoot::SetPath(QString());
    }

    // A symmetric window type shows a count field per hand and "left/right" per drawing; another one
    // field, bound to the right-hand count, and that count alone. A drawing whose batch is gone says
    // so. The instance without pictures gets one named "图示", stored while the view opens.
    void countsByKind_data()
    {
        QTest::addColumn<bool>("symmetric");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("symmetric") << true << QStringList{"B1", "图1", "3/2"} << QStringList{Tr(560), "图2", "0/4"};
        QTest::newRow("plain") << false << QStringList{"B1", "图1", "2"} << QStringList{Tr(560), "图2", "4"};
    }
    void countsByKind()
    {
        QFETCH(bool, symmetric);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QString why;
        QVERIFY2(world_->Seed(symmetric, &why), qPrintable(why));
        Shown shown(world_->instance);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        QCOMPARE(shown.view->GetTitle(), QStringLiteral("实例[C1]"));
        QCOMPARE(shown.Edit(QStringLiteral("amound")) != nullptr, symmetric);
        QVERIFY(shown.Edit(QStringLiteral("right_symmetric_amound")));
        // Listed in the instance's order: descending sort.
        QCOMPARE(shown.Row(0).mid(0, 3), first);
        QCOMPARE(shown.Row(1).mid(0, 3), second);
        // W 1500 (stored), H 1200 (default): 1.8 m² a piece.
        QCOMPARE(shown.view->GetUnitAreaValueLabel()->text(), QStringLiteral("1.8㎡"));
        QCOMPARE(shown.view->GetTotalAreaValueLabel()->text(),
                 symmetric ? QStringLiteral("3.6㎡") : QStringLiteral("1.8㎡"));
        QCOMPARE(shown.ParamEdit(world_->w)->text(), QStringLiteral("1500"));
        QCOMPARE(Count("tb_door_window_img", QStringLiteral("door_window_id='%1'").arg(world_->instance)), 1);
        QCOMPARE(
            Scalar(
                QStringLiteral("SELECT name FROM tb_door_window_img WHERE door_window_id='%1'").arg(world_->instance)),
            Tr(425));
        // Its picture file holds the rendered thumbnail.
        auto* stored = shown.view->GetDoorWindow()->GetDoorWindowImgList().first();
        QVERIFY(stored->GetExists());
        QVERIFY(!QImage(stored->GetPath()).isNull());
        QVERIFY(!shown.view->GetIsChanged());
        // The picture's region takes the square thumbnail's shape, as large as its client area allows.
        auto* picture = shown.view->GetImageWidget();
        const QSize client = picture->GetImgClientSize();
        QTRY_COMPARE(picture->GetImageRegionSize(),
                     QSize(qMin(client.width(), client.height()), qMin(client.width(), client.height())));
        const QString path =
            Screenshot(shown.view.get(), symmetric ? "door_window_view_symmetric" : "door_window_view");
        QVERIFY(QFile::exists(path));
    }

    // W typed 1500 -> 2000 with H 1200: the picture is drawn again and the areas follow (2.4 m² a
    // piece, two pieces). A count edit then changes the total, and the picture of both hands is
    // drawn again for its caption of that hand's amount; a count typed unchanged draws nothing.
    void areasFollowTypedSizes()
    {
        QString why;
        QVERIFY2(world_->Seed(true, &why), qPrintable(why));
        Shown shown(world_->instance);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        const qint64 before = shown.view->GetImageWidget()->GetImage().cacheKey();
        Shown::Type(shown.ParamEdit(world_->w), QStringLiteral("2000"));
        QCOMPARE(shown.view->GetUnitAreaValueLabel()->text(), QStringLiteral("2.4㎡"));
        QCOMPARE(shown.view->GetTotalAreaValueLabel()->text(), QStringLiteral("4.8㎡"));
        QVERIFY(shown.view->GetIsChanged());
        const qint64 evaluated = shown.view->GetImageWidget()->GetImage().cacheKey();
        QVERIFY(evaluated != before);
        QCOMPARE(shown.view->GetDoorWindow()->GetDoorWindowParamValueList().size(), 1);
        QCOMPARE(shown.view->GetDoorWindow()->GetDoorWindowParamValueList().first()->GetValue(), 2000.0);

        QCOMPARE(shown.view->GetImageWidget()->HandCaption(true), QStringLiteral("左1"));
        QCOMPARE(shown.view->GetImageWidget()->HandCaption(false), QStringLiteral("右1"));
        Shown::Type(shown.Edit(QStringLiteral("right_symmetric_amound")), QStringLiteral("3"));
        QCOMPARE(shown.view->GetDoorWindow()->GetRightSymmetricAmound(), 3);
        QCOMPARE(shown.view->GetUnitAreaValueLabel()->text(), QStringLiteral("2.4㎡"));
        QCOMPARE(shown.view->GetTotalAreaValueLabel()->text(), QStringLiteral("9.6㎡"));
        QCOMPARE(shown.view->GetImageWidget()->HandCaption(false), QStringLiteral("右3"));
        const qint64 counted = shown.view->GetImageWidget()->GetImage().cacheKey();
        QVERIFY(counted != evaluated);
        Shown::Type(shown.Edit(QStringLiteral("right_symmetric_amound")), QStringLiteral("3"));
        QCOMPARE(shown.view->GetImageWidget()->GetImage().cacheKey(), counted);
        Screenshot(shown.view.get(), "door_window_view_2000");
        QVERIFY(shown.host.messages.isEmpty());
        // The picture is shown much smaller than its render: the outline's horizontal edges stay
        // dark lines across the shown picture (rows mostly dark), not faded away by the scaling.
        const QList<qav::ui::custom::XImageLabel*> labels =
            shown.view->GetImageWidget()->findChildren<qav::ui::custom::XImageLabel*>();
        QVERIFY(!labels.isEmpty());
        const QImage picture = labels.first()->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY(!picture.isNull());
        int edgeRows = 0;
        for (int y = 0; y < picture.height(); ++y) {
            int dark = 0;
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 96 && qGray(picture.pixel(x, y)) < 128)
                    ++dark;
            if (dark > picture.width() / 2)
                ++edgeRows;
        }
        QVERIFY2(edgeRows >= 2, qPrintable(QString::number(edgeRows) + QStringLiteral(" of ") + QString::number(labels.size())
                                           + QStringLiteral(" ") + QString::number(picture.width()) + QStringLiteral("x")
                                           + QString::number(picture.height())));
    }

    // A good size (W 1000), then one the split model cannot be computed for (W 500, no part right
    // of the mullion at 600), typed or through the picture's dimension box: the evaluation's message
    // is sent and stands above the view, the typed value stays on the instance and the view is
    // changed; the picture's pixels and both areas stay those of the good size. The good size
    // typed again in W's editor evaluates as before, and the message goes.
    void failingEvaluationKeepsValue_data()
    {
        QTest::addColumn<bool>("popup");
        QTest::newRow("typed") << false;
        QTest::newRow("in the picture") << true;
    }
    void failingEvaluationKeepsValue()
    {
        QFETCH(bool, popup);
        QString why;
        QVERIFY2(world_->Seed(false, &why, true), qPrintable(why));
        Shown shown(world_->instance);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        auto* picture = shown.view->GetImageWidget();
        QTRY_VERIFY(picture->GetImageRegionSize().isValid());
        // Typed in W's editor, or into the dimension box of the overall width the picture shows.
        const auto type = [&](const QString& text, double shownWidth) {
            if (!popup) {
                Shown::Type(shown.ParamEdit(world_->w), text);
                return true;
            }
            return qav::test::TypeIntoDimension(picture, shown.view->GetDoorWindow()->GetDoorWindowImgList().first(),
                                                shownWidth, text);
        };
        // What the user sees of the evaluation: the picture's pixels and the two areas.
        const auto seen = [&shown, picture]() {
            QCoreApplication::processEvents();
            return std::make_pair(picture->GetTabDataList().first().imageLabelList.first()->grab().toImage(),
                                  shown.view->GetUnitAreaValueLabel()->text() + QLatin1Char('|')
                                      + shown.view->GetTotalAreaValueLabel()->text());
        };
        QVERIFY(type(QStringLiteral("1000"), 1500));
        const auto good = seen();
        QCOMPARE(good.second, QStringLiteral("1.2㎡|1.2㎡"));
        QVERIFY(shown.host.messages.isEmpty());

        QVERIFY(type(QStringLiteral("500"), 1000));
        QCOMPARE(shown.host.messages.size(), 1);
        QVERIFY2(shown.host.messages.first().contains(QStringLiteral("PL1.region1.length")), qPrintable(shown.host.All()));
        QVERIFY(shown.view->GetIsChanged());
        auto& values = shown.view->GetDoorWindow()->GetDoorWindowParamValueList();
        QCOMPARE(values.size(), 1);
        QCOMPARE(values.first()->GetWindowTypeParamId(), world_->w);
        QCOMPARE(values.first()->GetValue(), 500.0);
        QCOMPARE(shown.ParamEdit(world_->w)->text(), QStringLiteral("500"));
        const auto failed = seen();
        QCOMPARE(failed.second, good.second);
        QVERIFY(failed.first == good.first);
        QLabel* error = shown.view->GetEvaluationErrorLabel();
        QVERIFY(error && error->isVisible());
        QCOMPARE(error->text(), shown.host.messages.first().split(XInfo::LINE_BREAK).join(QLatin1Char('\n')));

        // (The picture still shows 1000, so the size goes in through W's editor.)
        Shown::Type(shown.ParamEdit(world_->w), QStringLiteral("1000"));
        QCOMPARE(shown.host.messages.size(), 1);
        QVERIFY(!error->isVisible());
        const auto again = seen();
        QCOMPARE(again.second, good.second);
        QVERIFY(qav::test::SamePicture(again.first, good.first, 8));
    }

    // After a size the split model cannot be computed for, typed in W's editor, the picture still
    // shows the 1500-wide window: the overall width typed into its dimension box sets W to exactly
    // that width, also when it is the width shown, and the model is computed again for it (no
    // message but the first one, the areas and the width's dimension of that size).
    void popupAfterFailedSize_data()
    {
        QTest::addColumn<QString>("failed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("expected");
        QTest::newRow("the width shown") << "100" << "1500" << 1500.0;
        QTest::newRow("wider than shown") << "100" << "1600" << 1600.0;
        QTest::newRow("narrower than shown") << "500" << "900" << 900.0;
    }
    void popupAfterFailedSize()
    {
        QFETCH(QString, failed);
        QFETCH(QString, typed);
        QFETCH(double, expected);
        QString why;
        QVERIFY2(world_->Seed(false, &why, true), qPrintable(why));
        Shown shown(world_->instance);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        auto* picture = shown.view->GetImageWidget();
        QTRY_VERIFY(picture->GetImageRegionSize().isValid());
        auto* image = shown.view->GetDoorWindow()->GetDoorWindowImgList().first();

        Shown::Type(shown.ParamEdit(world_->w), failed);
        QCOMPARE(shown.host.messages.size(), 1);
        QCOMPARE(shown.view->GetUnitAreaValueLabel()->text(), QStringLiteral("1.8㎡"));

        QVERIFY(qav::test::TypeIntoDimension(picture, image, 1500, typed));
        QVERIFY2(shown.host.messages.size() == 1 && shown.infos.isEmpty(),
                 qPrintable(shown.host.All() + QLatin1Char('|') + shown.infos.join(QLatin1Char('|'))));
        auto& values = shown.view->GetDoorWindow()->GetDoorWindowParamValueList();
        QCOMPARE(values.size(), 1);
        QCOMPARE(values.first()->GetValue(), expected);
        QCOMPARE(shown.ParamEdit(world_->w)->text(), typed);
        QLabel* error = shown.view->GetEvaluationErrorLabel();
        QVERIFY(error && !error->isVisible());
        const QString area = QString::number(expected * 1200 / 1000000) + QStringLiteral("㎡");
        QCOMPARE(shown.view->GetUnitAreaValueLabel()->text(), area);
        QCOMPARE(shown.view->GetTotalAreaValueLabel()->text(), area);
        bool widthShown = false;
        for (const auto* item : image->GetOpenglTexturesItemVector()) {
            const QVariant value = item->GetExtraParamMap().value(QStringLiteral("value"));
            widthShown = widthShown || (value.isValid() && qAbs(value.toDouble() - expected) < 0.005);
        }
        QVERIFY(widthShown);
    }

    // Both hands of a symmetric instance side by side, with its overall and partial widths and its
    // height dimensioned: each text of a hand, double-clicked at its digits, opens the box for
    // that size, and a value typed without a click and Return changes the parameter the size
    // comes from (the overall width W, the height H, either partial width the mullion's W0).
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
        QVERIFY2(world_->Seed(true, &why, true), qPrintable(why));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_polyline SET is_show_vtag=1")));
        Shown shown(world_->instance);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        auto* picture = shown.view->GetImageWidget();
        QTRY_VERIFY(picture->GetImageRegionSize().isValid());
        auto* image = shown.view->GetDoorWindow()->GetDoorWindowImgList().first();
        struct Step
        {
            double shown;
            bool horizontal;
            const char* typed;
            QString param;
            const char* expected;
        };
        // The right part is W - W0: 1600 - 700 = 900 typed over as 1000 moves the mullion to 600.
        const QList<Step> steps{{1500, true, "1600", world_->w, "1600"},
                                {1200, false, "1300", world_->h, "1300"},
                                {600, true, "700", world_->w0, "700"},
                                {900, true, "1000", world_->w0, "600"}};
        for (const Step& step : steps) {
            const QString name = QString::number(step.shown) + (step.horizontal ? " wide" : " high");
            qav::test::XShownDimension text;
            for (const qav::test::XShownDimension& d : qav::test::ShownDimensions(picture, image)) {
                // The mirrored hand is the left one of the pair.
                if (qAbs(d.params.value("value").toDouble() - step.shown) < 0.005
                    && d.params.value("hOrV").toBool() == step.horizontal
                    && (d.at.x() < d.label->GetSize().width() / 2) == left)
                    text = d;
            }
            QVERIFY2(text.label, qPrintable(name + " not shown"));
            QString failed;
            const QMap<QString, QVariant> opened = qav::test::TypeOverDimension(picture, text, step.typed, &failed);
            QVERIFY2(!opened.isEmpty(), qPrintable(name + ": " + failed));
            QCOMPARE(opened, text.params);
            QCOMPARE(shown.ParamEdit(step.param)->text(), QString::fromLatin1(step.expected));
        }
        QVERIFY2(shown.host.messages.isEmpty(), qPrintable(shown.host.All()));
        QVERIFY(shown.view->GetIsChanged());
    }

    // A dimension typed in the picture adds its change to the parameter and shows it in the editor;
    // a change naming no parameter reports the first name and changes nothing.
    void dimensionEdits()
    {
        QString why;
        QVERIFY2(world_->Seed(false, &why), qPrintable(why));
        Shown shown(world_->instance);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        XInfo none;
        none.SetIsFunResult(true);
        none.GetParamsMap().insert(QStringLiteral("valueMap"), QVariantMap{{"Z1", 10.0}, {"Z2", 5.0}});
        shown.view->OnWtParamChanged(none);
        QCOMPARE(shown.infos,
                 QStringList{QStringLiteral("未查寻到需要修改的参数，当前尺寸由可能是公式生成的，内容：Z1")});
        QVERIFY(!shown.view->GetIsChanged());

        XInfo change;
        change.SetIsFunResult(true);
        change.GetParamsMap().insert(QStringLiteral("valueMap"), QVariantMap{{"H", -200.0}, {"W", 500.0}});
        shown.view->OnWtParamChanged(change);
        QCOMPARE(shown.ParamEdit(world_->w)->text(), QStringLiteral("2000"));
        QCOMPARE(shown.ParamEdit(world_->h)->text(), QStringLiteral("1000"));
        QCOMPARE(shown.view->GetUnitAreaValueLabel()->text(), QStringLiteral("2㎡"));
        QVERIFY(shown.view->GetIsChanged());
    }

    // The recommended machining values follow the instance's sizes, typed or changed in the
    // picture, until one is set of its own: that one stays, and following stores nothing.
    void proposedValuesFollowTheSizes()
    {
        QString why;
        QVERIFY2(world_->Seed(false, &why), qPrintable(why));
        Shown shown(world_->instance);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        XLineEdit* proposedW = shown.view->GetProposeEditMap().value(world_->w);
        XLineEdit* proposedH = shown.view->GetProposeEditMap().value(world_->h);
        QVERIFY(proposedW && proposedH && proposedW != shown.ParamEdit(world_->w));
        QCOMPARE(proposedW->text(), QStringLiteral("1500"));
        QCOMPARE(proposedH->text(), QStringLiteral("1200"));
        // The drawings' 加工参数 column reads the same sizes.
        QVERIFY2(shown.Row(0).at(3).contains(QStringLiteral("W(宽)=1500")), qPrintable(shown.Row(0).at(3)));
        Shown::Type(shown.ParamEdit(world_->w), QStringLiteral("1800"));
        QCOMPARE(proposedW->text(), QStringLiteral("1800"));
        for (int row = 0; row < 2; ++row)
            QVERIFY2(shown.Row(row).at(3).contains(QStringLiteral("W(宽)=1800")), qPrintable(shown.Row(row).at(3)));
        XInfo change;
        change.SetIsFunResult(true);
        change.GetParamsMap().insert(QStringLiteral("valueMap"), QVariantMap{{"H", -200.0}});
        shown.view->OnWtParamChanged(change);
        QCOMPARE(proposedH->text(), QStringLiteral("1000"));
        QCOMPARE(proposedW->text(), QStringLiteral("1800"));
        QVERIFY2(shown.Row(0).at(3).contains(QStringLiteral("H(高)=1000")), qPrintable(shown.Row(0).at(3)));
        QVERIFY(shown.view->GetDoorWindow()->GetDoorWindowProposeParamValueList().isEmpty());

        Shown::Type(proposedW, QStringLiteral("1790"));
        Shown::Type(shown.ParamEdit(world_->w), QStringLiteral("2000"));
        QCOMPARE(proposedW->text(), QStringLiteral("1790"));
        QCOMPARE(shown.ParamEdit(world_->w)->text(), QStringLiteral("2000"));
        const auto& proposals = shown.view->GetDoorWindow()->GetDoorWindowProposeParamValueList();
        QCOMPARE(proposals.size(), 1);
        QCOMPARE(proposals.first()->GetValue(), 1790.0);
        Screenshot(shown.view.get(), "door_window_view_proposed_follow");
    }

    // Open sends 208 with the drawing, the window-type button 306 with the type, the cost analysis
    // 11 with the instance.
    void commands()
    {
        QString why;
        QVERIFY2(world_->Seed(false, &why), qPrintable(why));
        Shown shown(world_->instance);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        auto* table = shown.view->GetProcessDrawTable();
        emit table->OperationBtnClicked(Tr(79), {QVariant(world_->draw1)});
        for (QToolButton* button : shown.view->findChildren<QToolButton*>())
            if (button->toolTip() == Tr(20) + Tr(170))
                button->click();
        shown.view->ViewExtendBtn(Tr(896));
        QCOMPARE(
            shown.host.commands,
            (QList<QVariantList>{{6, 208, world_->draw1}, {6, 306, world_->windowType}, {6, 11, world_->instance}}));
        // The material buttons: without privilege 106 nothing opens; with it each opens its
        // dialog on the instance (and the project), modally, and a change it reports marks the view.
        QStringList opened;
        qav::ui::custom::XModalHook::Scope hook([&](const qav::ui::custom::XModalHook::Request& request) {
            QObject* dialog = request.object;
            opened << QString::fromLatin1(dialog->metaObject()->className());
            auto* def = qobject_cast<qav::ui::dialog::XSetDefMaterialDialog*>(dialog);
            const bool sameInstance =
                def ? def->GetDoorWindow() == shown.view->GetDoorWindow() &&
                          def->GetProject() == shown.view->GetProjectEntity()
                    : (qobject_cast<qav::ui::dialog::XSetAloneMaterialDialog*>(dialog)
                           ? qobject_cast<qav::ui::dialog::XSetAloneMaterialDialog*>(dialog)->GetDoorWindow()
                           : qobject_cast<qav::ui::dialog::XSetFormulaMaterialDialog*>(dialog)->GetDoorWindow()) ==
                          shown.view->GetDoorWindow();
            if (!sameInstance)
                opened << QStringLiteral("another instance");
            if (def)
                emit def->SendChanged();
            return QVariant(1);
        });
        shown.host.privileged = false;
        emit table->SendExtendBtn(Tr(345), QList<QVariant>{});
        QCOMPARE(shown.host.messages, QStringList{Tr(507)});
        QVERIFY(opened.isEmpty());
        shown.host.privileged = true;
        for (int text : {346, 352, 345})
            emit table->SendExtendBtn(Tr(text), QList<QVariant>{});
        QCOMPARE(opened,
                 (QStringList{"qav::ui::dialog::XSetAloneMaterialDialog", "qav::ui::dialog::XSetFormulaMaterialDialog",
                              "qav::ui::dialog::XSetDefMaterialDialog"}));
        QCOMPARE(shown.host.messages.size(), 1);
        QVERIFY(shown.view->GetIsChanged());
    }

    // The save stores the instance, its values, proposed values and picture; a new name refreshes
    // the tree and renames the tab.
    void saveRoundTrip()
    {
        QString why;
        QVERIFY2(world_->Seed(false, &why), qPrintable(why));
        Shown shown(world_->instance);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        QSignalSpy tree(shown.view.get(), &XDoorWindowView::SendTreeRefresh);
        QSignalSpy tab(shown.view.get(), &XDoorWindowView::OnEditTabTitle);
        Shown::Type(shown.ParamEdit(world_->w), QStringLiteral("2000"));
        Shown::Type(shown.ParamEdit(world_->h), QStringLiteral("1300"));
        Shown::Type(shown.Edit(QStringLiteral("name")), QStringLiteral("C1-改"));
        Shown::Type(shown.Edit(QStringLiteral("position")), QStringLiteral("二层"));
        XLineEdit* proposed = nullptr;
        for (XLineEdit* edit : shown.view->findChildren<XLineEdit*>())
            if (edit->GetPropertyName() == QLatin1String("W") && edit != shown.ParamEdit(world_->w))
                proposed = edit;
        QVERIFY(proposed);
        Shown::Type(proposed, QStringLiteral("1990"));
        shown.view->ViewExtendBtn(Tr(41));
        QVERIFY2(!shown.view->GetIsChanged(), qPrintable(shown.host.All()));
        const QString id = world_->instance;
        QCOMPARE(Scalar(QStringLiteral("SELECT name FROM tb_door_window WHERE id='%1'").arg(id)),
                 QStringLiteral("C1-改"));
        QCOMPARE(Scalar(QStringLiteral("SELECT position FROM tb_door_window WHERE id='%1'").arg(id)),
                 QStringLiteral("二层"));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT value FROM tb_door_window_param_value WHERE door_window_id='%1' AND "
                                           "window_type_param_id='%2'")
                                .arg(id, world_->w))
                     .toDouble(),
                 2000.0);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT value FROM tb_door_window_param_value WHERE door_window_id='%1' AND "
                                           "window_type_param_id='%2'")
                                .arg(id, world_->h))
                     .toDouble(),
                 1300.0);
        QCOMPARE(Count("tb_door_window_param_value", QStringLiteral("door_window_id='%1'").arg(id)), 2);
        QCOMPARE(
            db_.Scalar(QStringLiteral("SELECT value FROM tb_door_window_propose_param_value WHERE door_window_id='%1' "
                                      "AND window_type_param_id='%2'")
                           .arg(id, world_->w))
                .toDouble(),
            1990.0);
        QCOMPARE(Count("tb_door_window_img", QStringLiteral("door_window_id='%1'").arg(id)), 1);
        QCOMPARE(tree.size(), 1);
        QCOMPARE(tab.size(), 1);
        QCOMPARE(tab.first().first().toString(), QStringLiteral("实例[C1-改]"));
        QVERIFY(shown.host.All().contains(Tr(175)));

        // A second view reads back what the first stored.
        Shown again(id);
        QVERIFY2(again.opened, qPrintable(again.info.GetInfo()));
        QCOMPARE(again.ParamEdit(world_->h)->text(), QStringLiteral("1300"));
        QCOMPARE(again.view->GetUnitAreaValueLabel()->text(), QStringLiteral("2.6㎡"));
        QCOMPARE(again.view->GetDoorWindow()->GetDoorWindowProposeParamValueList().size(), 1);
        // Saving without a name change neither refreshes the tree nor renames the tab.
        QSignalSpy quietTree(again.view.get(), &XDoorWindowView::SendTreeRefresh);
        Shown::Type(again.Edit(QStringLiteral("code")), QStringLiteral("C9"));
        again.view->ViewExtendBtn(Tr(41));
        QVERIFY(!again.view->GetIsChanged());
        QCOMPARE(quietTree.size(), 0);
        QCOMPARE(Scalar(QStringLiteral("SELECT code FROM tb_door_window WHERE id='%1'").arg(id)), QStringLiteral("C9"));
    }

    // Every way into an instance parameter or count passes the field's check: inside its range the
    // value is stored by 保存, a text or a number beyond it is refused with the range, the view is not
    // changed by it and the stored value stays. The picture's dimension box of the width it shows
    // (1500, the split model's outline showing its sizes) is one more way into W: what W would
    // become there is refused in the field's words.
    void instanceFieldsByEveryWay_data()
    {
        QTest::addColumn<QString>("field"); // "W" for the parameter, else the instance's property
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal"); // the word said, empty when stored
        const QString range = Tr(785) + QStringLiteral("->");
        const QString count = Tr(73) + QStringLiteral("(") + Tr(365) + QStringLiteral(")：");
        for (const QString& way : qav::test::LineEditEntryWays()) {
            const auto row = [&way](const char* name) -> QTestData& { return qav::test::NewWayRow(way, name); };
            row("parameter inside") << "W" << way << "2000" << "";
            row("parameter text") << "W" << way << "abc" << QStringLiteral("宽(W)：") + Tr(10154);
            row("parameter beyond a double's digits")
                << "W" << way << "1234567890123456" << QStringLiteral("宽(W)：") + range + "-999999999999999~999999999999999";
            row("count at top") << "right_symmetric_amound" << way << "99999" << "";
            row("count beyond") << "right_symmetric_amound" << way << "100000" << count + range + "0~99999";
        }
        const QString beyond = QStringLiteral("宽(W)：") + range + "-999999999999999~999999999999999";
        QTest::newRow("picture parameter inside") << "W" << "picture" << "2000" << "";
        QTest::newRow("picture parameter beyond a double's digits") << "W" << "picture" << "1234567890123456" << beyond;
        QTest::newRow("picture parameter 1e20") << "W" << "picture" << "1e20" << beyond;
    }
    void instanceFieldsByEveryWay()
    {
        QFETCH(QString, field);
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QString why;
        QVERIFY2(world_->Seed(false, &why, way == QLatin1String("picture")), qPrintable(why));
        const QString id = world_->instance;
        const QString stored = field == QLatin1String("W")
                                   ? QStringLiteral("SELECT value FROM tb_door_window_param_value WHERE door_window_id='%1' "
                                                    "AND window_type_param_id='%2'")
                                         .arg(id, world_->w)
                                   : QStringLiteral("SELECT %1 FROM tb_door_window WHERE id='%2'").arg(field, id);
        const double before = db_.Scalar(stored).toDouble();
        Shown shown(id);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        XLineEdit* edit = field == QLatin1String("W") ? shown.ParamEdit(world_->w) : shown.Edit(field);
        QVERIFY(edit);
        const QString start = edit->text();
        if (way == QLatin1String("picture")) {
            auto* picture = shown.view->GetImageWidget();
            QTRY_VERIFY(picture->GetImageRegionSize().isValid());
            QVERIFY(qav::test::TypeIntoDimension(picture, shown.view->GetDoorWindow()->GetDoorWindowImgList().first(),
                                                 1500, text));
        } else {
            QVERIFY(qav::test::EnterText(edit, way, text));
        }
        if (refusal.isEmpty()) {
            QVERIFY(shown.view->GetIsChanged());
        } else {
            QVERIFY2(shown.host.messages.contains(refusal), qPrintable(shown.host.All()));
            QCOMPARE(edit->text(), start);
            QVERIFY(!shown.view->GetIsChanged());
        }
        shown.view->ViewExtendBtn(Tr(41));
        QCOMPARE(db_.Scalar(stored).toDouble(), refusal.isEmpty() ? text.toDouble() : before);
    }

    // The instance's job deleted (删除工程: the job with its instances) while the instance is open: a
    // typed name and 保存 store nothing, say that the job is gone, never 保存成功, and leave no unsaved
    // mark; no instance or value row names a record that is not stored.
    void instanceOfAJobDeletedElsewhereStoresNothing()
    {
        QString why;
        QVERIFY2(world_->Seed(false, &why), qPrintable(why));
        Shown shown(world_->instance);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        XInfo removed;
        QVERIFY2(qav::core::XProjectDeletion::RemoveEngineering(world_->job, removed), qPrintable(removed.GetInfo()));
        QCOMPARE(Count("tb_door_window", QStringLiteral("id='%1'").arg(world_->instance)), 0);
        qav::test::RefuseEveryWrite(*shown.view, shown.host.messages, Tr(customer::XEngineeringEntity().GetEntityName()),
                                    {{QStringLiteral("a typed name"), [&]() {
                                          Shown::Type(shown.Edit(QStringLiteral("name")), QStringLiteral("C1-改"));
                                      }}});
        QCOMPARE(Count("tb_door_window", QStringLiteral("engineering_id NOT IN (SELECT id FROM tb_engineering)")), 0);
        QCOMPARE(Count("tb_door_window_param_value", QStringLiteral("door_window_id NOT IN (SELECT id FROM tb_door_window)")), 0);
    }

    // A child row the database refuses: nothing of the save is written, the message is shown, the
    // view stays changed, and the same save goes through once the fault is gone.
    void refusedChildWritesNothing()
    {
        QString why;
        QVERIFY2(world_->Seed(false, &why), qPrintable(why));
        Shown shown(world_->instance);
        QVERIFY2(shown.opened, qPrintable(shown.info.GetInfo()));
        QVERIFY(qav::test::Refuse(db_, QStringLiteral("tb_door_window_param_value"), QStringLiteral("INSERT"),
                                  QStringLiteral("NEW.value > 0")));
        Shown::Type(shown.Edit(QStringLiteral("name")), QStringLiteral("C2"));
        Shown::Type(shown.ParamEdit(world_->w), QStringLiteral("2000"));
        Shown::Type(shown.ParamEdit(world_->h), QStringLiteral("1300"));
        QSignalSpy tree(shown.view.get(), &XDoorWindowView::SendTreeRefresh);
        shown.view->ViewExtendBtn(Tr(41));
        QVERIFY(shown.view->GetIsChanged());
        QVERIFY2(shown.host.All().contains(QStringLiteral("refused")), qPrintable(shown.host.All()));
        const QString id = world_->instance;
        QCOMPARE(Scalar(QStringLiteral("SELECT name FROM tb_door_window WHERE id='%1'").arg(id)), QStringLiteral("C1"));
        QCOMPARE(
            db_.Scalar(QStringLiteral("SELECT value FROM tb_door_window_param_value WHERE door_window_id='%1'").arg(id))
                .toDouble(),
            1500.0);
        QCOMPARE(Count("tb_door_window_param_value", QStringLiteral("door_window_id='%1'").arg(id)), 1);
        QCOMPARE(tree.size(), 0);

        QVERIFY(qav::test::DropRefusal(db_, QStringLiteral("tb_door_window_param_value")));
        shown.view->ViewExtendBtn(Tr(41));
        QVERIFY2(!shown.view->GetIsChanged(), qPrintable(shown.host.All()));
        QCOMPARE(Scalar(QStringLiteral("SELECT name FROM tb_door_window WHERE id='%1'").arg(id)), QStringLiteral("C2"));
        QCOMPARE(Count("tb_door_window_param_value", QStringLiteral("door_window_id='%1'").arg(id)), 2);
        QCOMPARE(tree.size(), 1);
    }

    // An instance whose job (or that job's project) or window type is gone opens no view: false
    // with the reason, and nothing is dereferenced.
    void unopenableInstance_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("reason");
        QTest::newRow("job") << QStringLiteral("DELETE FROM tb_engineering") << Tr(10074);
        QTest::newRow("project") << QStringLiteral("DELETE FROM tb_project") << Tr(10074);
        QTest::newRow("window type") << QStringLiteral("DELETE FROM tb_window_type") << Tr(10084);
    }
    void unopenableInstance()
    {
        QFETCH(QString, sql);
        QFETCH(QString, reason);
        QString why;
        QVERIFY2(world_->Seed(false, &why), qPrintable(why));
        QVERIFY(db_.Exec(sql));
        Shown shown(world_->instance);
        QVERIFY(!shown.opened);
        QVERIFY2(shown.info.GetInfo().contains(reason), qPrintable(shown.info.GetInfo()));
    }

    // An instance of a window type whose formulas fail opens all the same: the evaluation's message
    // stands above the view and goes out as an error. Failing whatever the size, the model keeps no
    // save from storing: a typed name and size are stored by 保存. A later edit that evaluates takes
    // the message away.
    void failingWindowTypeOpensWithTheError()
    {
        QString why;
        QVERIFY2(world_->Seed(false, &why), qPrintable(why));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET formula='[{\"a\":false,\"b\":\"\",\"c\":\"PL1.x1=R*2\",\"s\":1}]'")));
        QList<XInfo> errors;
        auto view = std::make_unique<XDoorWindowView>(
            qav::service::doorwindow::XDoorWindowService::GetService().Get(world_->instance), nullptr);
        qav::test::XViewHost host;
        host.Attach(view.get(), world_->enterprise->GetId());
        QObject::connect(view.get(), &qav::ui::view::XBaseView::SendCommandMsg, view.get(), [&errors](XInfo& info) {
            if (info.GetType() == 1)
                errors << info;
        });
        XInfo info;
        QVERIFY2(view->InitUiAndData(info), qPrintable(info.GetInfo()));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().GetInfo().contains(QStringLiteral("R")), qPrintable(errors.first().GetInfo()));
        QLabel* shownError = view->GetEvaluationErrorLabel();
        QVERIFY(shownError);
        QCOMPARE(shownError->text(), errors.first().GetInfo().split(XInfo::LINE_BREAK).join(QLatin1Char('\n')));
        view->resize(1400, 900);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QVERIFY(shownError->isVisible());
        Screenshot(view.get(), "door_window_view_failing_window_type");
        Shown::Type(view->GetParamEditMap().value(world_->w), QStringLiteral("2000"));
        for (XLineEdit* edit : view->findChildren<XLineEdit*>())
            if (edit->GetPropertyName() == QLatin1String("name"))
                Shown::Type(edit, QStringLiteral("C1-改"));
        view->ViewExtendBtn(Tr(41));
        QVERIFY2(!view->GetIsChanged(), qPrintable(host.All()));
        QCOMPARE(Scalar(QStringLiteral("SELECT name FROM tb_door_window WHERE id='%1'").arg(world_->instance)),
                 QStringLiteral("C1-改"));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT value FROM tb_door_window_param_value WHERE door_window_id='%1' AND "
                                           "window_type_param_id='%2'")
                                .arg(world_->instance, world_->w))
                     .toDouble(),
                 2000.0);
        // The window type mended in memory: the next edit evaluates and the message goes.
        view->GetDoorWindow()->GetWindowTypeEntity()->RemoveFormula(
            {view->GetDoorWindow()->GetWindowTypeEntity()->GetFormulaVector().first().id});
        XLineEdit* h = view->GetParamEditMap().value(world_->h);
        QVERIFY(h);
        Shown::Type(h, QStringLiteral("1000"));
        QVERIFY(!shownError->isVisible());
    }

    // A size the split model cannot be computed for, typed in the main window (W 100 into the
    // dimension box of the overall width the picture shows, H 0 or -1500 into H's field), then
    // saved by each way a user saves: refused with the word that names the size and what does not
    // fit, never 保存成功; nothing stored, the tab still open and marked "*", the typed value in its
    // field. A size that can be computed typed over it is then saved by the same way.
    void refusedSizeIsNeverSaved_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        // The word said: the refusal, then (after "|") a part of the evaluation's own word.
        const auto said = [](const char* refusal, const char* reason) {
            return QString::fromUtf8(refusal) + QLatin1Char('|') + QString::fromUtf8(reason);
        };
        qav::test::NewSaveDoorRows({{"W", "100", said("尺寸宽(W)=100算不出模型，数据没有保存：", "PL1.region1.length")},
                                    {"H", "0", said("尺寸高(H)=0算不出模型，数据没有保存：", "尺寸高(H)为0，须大于0")},
                                    {"H", "-1500", said("尺寸高(H)=-1500算不出模型，数据没有保存：", "尺寸高(H)为-1500，须大于0")}});
    }
    void refusedSizeIsNeverSaved()
    {
        QFETCH(QString, door);
        QFETCH(QString, param);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        QString why;
        QVERIFY2(world_->Seed(false, &why, true), qPrintable(why));
        SignedIn signedIn(world_->enterprise->GetId());
        qav::ui::custom::XModalHook::Scope quiet([](const qav::ui::custom::XModalHook::Request&) { return QVariant(); });
        qav::ui::XMainWindow window(nullptr);
        QVERIFY(window.Init());
        QApplication::instance()->installEventFilter(&window);
        const auto unfilter = qScopeGuard([&window]() { QApplication::instance()->removeEventFilter(&window); });
        window.resize(1600, 1000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString ran = qav::test::RunCommand(window, 112, {{QStringLiteral("curEntityId"), world_->instance}});
        auto* view = qobject_cast<XDoorWindowView*>(qav::test::CurrentView(window));
        QVERIFY2(view, qPrintable(ran));
        QVERIFY(QTest::qWaitFor([view]() { return view->GetImageWidget()->GetImageRegionSize().isValid(); }, 30000));
        auto* dock = window.GetViewDockwidget();
        auto* messages = window.GetCommandDockwidget();
        const auto tabText = [dock, view]() { return dock->GetTabWidget()->tabText(dock->GetViewIndex(view)); };
        const QString paramId = param == QLatin1String("W") ? world_->w : world_->h;
        // What is stored of the instance's sizes: W's value and the number of values.
        const auto stored = [this]() {
            const double w = db_.Scalar(QStringLiteral("SELECT value FROM tb_door_window_param_value WHERE "
                                                       "door_window_id='%1' AND window_type_param_id='%2'")
                                            .arg(world_->instance, world_->w))
                                 .toDouble();
            const int all = Count("tb_door_window_param_value", QStringLiteral("door_window_id='%1'").arg(world_->instance));
            return QStringLiteral("W=%1, %2 rows").arg(w).arg(all);
        };
        const QString before = stored();
        QCOMPARE(before, QStringLiteral("W=1500, 1 rows"));

        XLineEdit* field = view->GetParamEditMap().value(paramId);
        QVERIFY(field);
        if (param == QLatin1String("W"))
            QVERIFY(qav::test::TypeIntoDimension(view->GetImageWidget(),
                                                 view->GetDoorWindow()->GetDoorWindowImgList().first(), 1500, typed));
        else
            Shown::Type(field, typed);
        QVERIFY(view->GetIsChanged());
        QVERIFY(view->GetEvaluationErrorLabel() && view->GetEvaluationErrorLabel()->isVisible());
        QVERIFY(tabText().endsWith(QLatin1Char('*')));

        QVERIFY(qav::test::SaveThrough(window, door));
        QCoreApplication::processEvents();
        QCOMPARE(stored(), before);
        QVERIFY2(messages->GetMsgText().contains(said.section(QLatin1Char('|'), 0, 0))
                     && messages->GetMsgText().section(said.section(QLatin1Char('|'), 0, 0), 1)
                            .contains(said.section(QLatin1Char('|'), 1)),
                 qPrintable(messages->GetMsgText()));
        QVERIFY2(!messages->GetMsgText().contains(Tr(175)), qPrintable(messages->GetMsgText()));
        QVERIFY(window.isVisible());
        QCOMPARE(qav::test::CurrentView(window), view);
        QVERIFY(view->GetIsChanged());
        QVERIFY(tabText().endsWith(QLatin1Char('*')));
        QCOMPARE(field->text(), typed);
        if (door == QStringLiteral("保存 button") && param == QLatin1String("W"))
            Screenshot(&window, "door_window_view_refused_size_in_main_window");

        // A size the model is computed for, typed in the same field, is stored by the same way.
        const QString good = param == QLatin1String("W") ? QStringLiteral("1300") : QStringLiteral("1400");
        Shown::Type(field, good);
        QVERIFY(!view->GetEvaluationErrorLabel()->isVisible());
        QVERIFY(qav::test::SaveThrough(window, door));
        QTRY_VERIFY2(messages->GetMsgText().contains(Tr(175)), qPrintable(messages->GetMsgText()));
        QCOMPARE(stored(), param == QLatin1String("W") ? QStringLiteral("W=1300, 1 rows") : QStringLiteral("W=1500, 2 rows"));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT value FROM tb_door_window_param_value WHERE door_window_id='%1' AND "
                                           "window_type_param_id='%2'")
                                .arg(world_->instance, paramId))
                     .toDouble(),
                 good.toDouble());
        if (door == QLatin1String("closing the tab"))
            QCOMPARE(dock->GetViewIndex(view), -1);
        else if (door == QLatin1String("closing the program"))
            QVERIFY(!window.isVisible());
        else
            QVERIFY(!view->GetIsChanged() && !tabText().endsWith(QLatin1Char('*')));
    }

    // In the main window, W typed 500 on an instance of the model split at W0 = 600: the model
    // cannot be computed. The open view says so in red above it and keeps the picture and the
    // areas of the 1500-wide window it last computed; 保存 refuses the size, and the tab closed
    // without saving leaves W 1500 stored. The view reopened on an instance stored with W 500 (as
    // saves stored such a size before they were refused) shows the same error, no area (0㎡) and
    // the picture of the model as far as it was computed, not the 1500-wide one. 生成物品计划 of the job then fails on that model, and one for a job whose project is
    // gone is refused: after each the status bar's progress has ended, as a run that goes through
    // leaves it.
    void failedSizeShowsWhatReopeningShows()
    {
        QString why;
        QVERIFY2(world_->Seed(false, &why, true), qPrintable(why));
        SignedIn signedIn(world_->enterprise->GetId());
        qav::ui::custom::XModalHook::Scope quiet([](const qav::ui::custom::XModalHook::Request&) { return QVariant(); });
        qav::ui::XMainWindow window(nullptr);
        QVERIFY(window.Init());
        window.resize(1600, 1000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* status = window.GetMainStatusBar();
        const auto progressEnded = [status]() {
            for (QProgressBar* bar : status->GetTaskBars())
                if (!bar->objectName().isEmpty())
                    return false;
            return status->GetMainProgressBar()->isHidden();
        };
        const auto open = [&window, this]() -> XDoorWindowView* {
            const QString said =
                qav::test::RunCommand(window, 112, {{QStringLiteral("curEntityId"), world_->instance}});
            auto* view = qobject_cast<XDoorWindowView*>(qav::test::CurrentView(window));
            if (!view)
                qWarning() << "no instance view:" << said;
            return view;
        };
        // What the view shows of the evaluation: the message above it, its colour, both areas.
        const auto shownState = [](XDoorWindowView* view) {
            QLabel* error = view->GetEvaluationErrorLabel();
            return QStringList{error && error->isVisible() ? error->text() : QStringLiteral("(no error)"),
                               error ? error->palette().color(error->foregroundRole()).name() : QString(),
                               view->GetUnitAreaValueLabel()->text(), view->GetTotalAreaValueLabel()->text()};
        };
        const auto fitted = [](XDoorWindowView* view) {
            return QTest::qWaitFor([view]() { return view->GetImageWidget()->GetImageRegionSize().isValid(); }, 30000);
        };

        XDoorWindowView* view = open();
        QVERIFY(view);
        QVERIFY(fitted(view));
        QVERIFY(progressEnded());
        QCOMPARE(shownState(view).mid(2), (QStringList{"1.8㎡", "1.8㎡"}));
        QVERIFY(!view->GetEvaluationErrorLabel());
        const QImage whole = view->GetImageWidget()->GetImage();

        Shown::Type(view->GetParamEditMap().value(world_->w), QStringLiteral("500"));
        const QStringList typed = shownState(view);
        QVERIFY2(typed.first().contains(QStringLiteral("PL1.region1.length")), qPrintable(typed.join('|')));
        QCOMPARE(typed.at(1), QStringLiteral("#c00000"));
        QCOMPARE(typed.mid(2), (QStringList{"1.8㎡", "1.8㎡"}));
        QVERIFY2(window.GetCommandDockwidget()->GetMsgText().contains(QStringLiteral("PL1.region1.length")),
                 qPrintable(window.GetCommandDockwidget()->GetMsgText()));
        QVERIFY(view->GetImageWidget()->GetImage() == whole);
        Screenshot(&window, "door_window_view_failed_size_in_main_window");

        QPushButton* save = qav::test::DockButton(window, Tr(41));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(view->GetIsChanged());
        auto* dock = window.GetViewDockwidget();
        {
            qav::ui::custom::XModalHook::Scope discard(qav::test::ClickBoxButton(Tr(782)));
            QVERIFY(dock->TabClose(dock->GetViewIndex(view)));
        }
        const QString storedW = QStringLiteral("door_window_id='%1' AND window_type_param_id='%2'").arg(world_->instance, world_->w);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT value FROM tb_door_window_param_value WHERE ") + storedW).toDouble(), 1500.0);
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_door_window_param_value SET value=500 WHERE ") + storedW));
        XDoorWindowView* reopened = open();
        QVERIFY(reopened);
        QVERIFY(fitted(reopened));
        QCOMPARE(reopened->GetParamEditMap().value(world_->w)->text(), QStringLiteral("500"));
        QCOMPARE(shownState(reopened), (QStringList{typed.at(0), typed.at(1), "0㎡", "0㎡"}));
        // The 500-wide outline and the mullion beside it, not the 1500-wide window.
        const QRect reopenedInk = InkBox(reopened->GetImageWidget()->GetImage());
        QVERIFY2(reopenedInk.width() < InkBox(whole).width() * 3 / 4,
                 qPrintable(QStringLiteral("%1 of %2").arg(reopenedInk.width()).arg(InkBox(whole).width())));

        // 生成物品计划 fails on the model, then is refused without the job's project.
        QVERIFY(progressEnded());
        const QString failed = qav::test::RunCommand(window, 104, {{QStringLiteral("curEntityId"), world_->job}});
        QVERIFY2(failed.contains(QStringLiteral("PL1.region1.length")), qPrintable(failed));
        QVERIFY(progressEnded());
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_project")));
        const QString refused = qav::test::RunCommand(window, 104, {{QStringLiteral("curEntityId"), world_->job}});
        QVERIFY2(refused.contains(QStringLiteral("需要加载父对象")), qPrintable(refused));
        QVERIFY(progressEnded());
    }

    // The 3-D model of a stored instance: drawn, titled by the instance, its editor codes handed
    // to the design widget as they are (an unknown one as 0), "重置" back to the opening camera, the
    // cursor's model coordinate in the status line; nothing to save.
    void modelViewOfAnInstance()
    {
        QString why;
        QVERIFY2(world_->Seed(false, &why), qPrintable(why));
        auto view = std::make_unique<qav::ui::view::XDoorWindowModelPerspectiveView>(
            qav::service::doorwindow::XDoorWindowService::GetService().Get(world_->instance), nullptr);
        qav::test::XViewHost host;
        host.Attach(view.get(), world_->enterprise->GetId());
        StatusProbe status;
        view->SetViewDockwidget(&status);
        XInfo info;
        QVERIFY2(view->InitUiAndData(info), qPrintable(info.GetInfo()));
        QCOMPARE(view->GetTitle(), QStringLiteral("创建模型视图[C1]"));
        QCOMPARE(view->GetEntityId(), world_->instance);
        auto* widget = view->GetDesignWidget();
        QVERIFY(widget);
        view->resize(900, 700);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QTest::qWait(300);
        const QImage frame = widget->grabFramebuffer();
        Screenshot(view.get(), QStringLiteral("door_window_model_view"));
        QVERIFY2(InkPixels(frame) > 100, qPrintable(QString::number(InkPixels(frame))));

        emit widget->OnCurCoordinate(QVector3D(1200, 0, -35.5f));
        QCOMPARE(status.texts.last(), QStringLiteral("x:1200,y:0,z:-35.5"));
        QMouseEvent move(QEvent::MouseMove, QPointF(450, 350), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QCOMPARE(status.texts.size(), 2);
        QVERIFY2(status.texts.last().startsWith(QStringLiteral("x:")), qPrintable(status.texts.last()));

        view->StateSwitch(28);
        QCOMPARE(static_cast<int>(widget->GetState()), 28);
        view->StateSwitch(0);
        QCOMPARE(static_cast<int>(widget->GetState()), 0);
        const QVector3D eye = widget->GetOpenglParam()->eye;
        view->StateSwitch(qav::core::TopLeftView);
        QVERIFY(widget->GetOpenglParam()->eye != eye);
        view->ViewExtendBtn(Tr(151));
        QCOMPARE(widget->GetOpenglParam()->eye, eye);

        // Nothing changes in the view: a save with the privilege says nothing, without it 507.
        view->ViewExtendBtn(Tr(41));
        QVERIFY2(!host.All().contains(Tr(175)), qPrintable(host.All()));
        host.privileged = false;
        view->ViewExtendBtn(Tr(41));
        QVERIFY2(host.All().contains(Tr(507)), qPrintable(host.All()));
        QVERIFY(!view->GetIsChanged());
    }

    // Without an instance, or with its job or project gone, the 3-D view opens nothing.
    void modelViewUnopenable_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no instance") << QString() << Tr(10169);
        QTest::newRow("job") << QStringLiteral("DELETE FROM tb_engineering") << Tr(10073);
        QTest::newRow("project") << QStringLiteral("DELETE FROM tb_project") << Tr(10073);
        QTest::newRow("window type") << QStringLiteral("DELETE FROM tb_window_type") << Tr(10084);
    }
    void modelViewUnopenable()
    {
        QFETCH(QString, sql);
        QFETCH(QString, reason);
        QString why;
        QVERIFY2(world_->Seed(false, &why), qPrintable(why));
        if (!sql.isEmpty())
            QVERIFY(db_.Exec(sql));
        qav::core::XBaseEntity* instance =
            sql.isEmpty() ? nullptr : qav::service::doorwindow::XDoorWindowService::GetService().Get(world_->instance);
        qav::ui::view::XDoorWindowModelPerspectiveView view(instance, nullptr);
        XInfo info;
        QVERIFY(!view.InitUiAndData(info));
        QVERIFY2(info.GetInfo().contains(reason), qPrintable(info.GetInfo()));
        QVERIFY(!view.GetDesignWidget());
    }

private:
    XDataSourceType type_;
    QTemporaryDir root_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<InstanceWorld> world_;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestDoorWindowView sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestDoorWindowView mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_door_window_view.moc"
