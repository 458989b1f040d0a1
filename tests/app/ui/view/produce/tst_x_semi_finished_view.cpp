// The semi-finished goods view on a seeded job (SQLite and MariaDB): the amount text rule, the
// goods per door/window with their stock, the goods of a drawing, the materials and the picture
// of a good (two mirrored renders of a symmetric one), the print commands, a missing project or
// type, a failing formula and a row whose drawing is gone.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "ui/view/produce/x_semi_finished_view.h"
#include "x_application.h"
#include "x_test_database.h"
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include "x_test_seed.h"

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::view::XSemiFinishedView;
using namespace qav::entity;

namespace {

using qav::test::Put;

// The enterprise (the program's current one) with the type "框扇", a glass sheet material and a
// series; stored: the project "港湾" with job "一期" and
//   W1 symmetric ("左"/"右", parameter W 1200): good "扇" (type 框扇, right side, size (规格)
//      "W*800") made of sheets A (600×1500) and
//      B (300×500 beside it), sheet C of no good, and a sub window type "纱窗" of amount 3 whose
//      model W2 holds the good "纱扇" (框扇, no side, no materials);
//   D1 of W1, 2 left + 3 right, "一层"; D2 of W1, 1 left + 3 right, no drawings;
//   drawings "图1" (2 + 3) and "图2" (0 + 1) of D1 in batch "B1";
//   4 pieces of "扇" of "图1" taken into stock (confirmed), 1 of them issued (confirmed).
struct SemiFinishedWorld
{
    // Kept in memory: Seed stores the enterprise's series but not the enterprise, its types or its
    // glass. Those are reached through X_APPLICATION.enterprise, so this object has to outlive the
    // views of a test.
    std::unique_ptr<customer::XEnterpriseEntity> enterprise = std::make_unique<customer::XEnterpriseEntity>();
    // Ids of the seeded records, kept so that tests can address rows and compare parameters.
    // `type` and `otherType` are known after the constructor, the others after Seed().
    QString type, otherType, project, job, w1, w2, good, gauze, d1, d2, draw1, draw2, sheetA, sheetB;

    static const QStringList& Classes()
    {
        // Wider than what Seed writes: arcs, glue or cost items, for instance, get a table that
        // stays empty. The semi-finished types have no entry here, as they live in the
        // enterprise's list.
        static const QStringList classes{
            "XWindowTypeEntity", "XWindowTypeParamEntity", "XSemiFinishedEntity", "XPolylineEntity",
            "XPolylinePointEntity", "XPolylineSepEntity", "XTagLineEntity", "XTagAngleEntity", "XTagRadiusEntity",
            "XLineMaterialEntity", "XSlabMaterialEntity", "XPartsMaterialEntity", "XGlueMaterialEntity", "XCurveEntity",
            "XSubWindowTypeEntity", "XStraightLineEntity", "XArcEntity", "XRectangularEntity", "XFlatOpeningFanEntity",
            "XEngineeringEntity", "XDoorWindowEntity", "XProjectEntity", "XDoorWindowParamValueEntity",
            "XDoorWindowProposeParamValueEntity", "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity",
            "XProjectMaterialEntity", "XProjectParamEntity", "XUiConfigEntity", "XBatchEntity", "XProcessDrawEntity",
            "XProcessDrawParamValueEntity", "XInStorageEntity", "XInStorageItemEntity", "XOutStorageEntity",
            "XOutStorageItemEntity", "XApplyCostItemEntity", "XMaterialEntity", "XMaterialTypeEntity", "XSeriesEntity"};
        return classes;
    }

    SemiFinishedWorld()
    {
        // An entity has its id from construction on, so ids can be linked and noted here before
        // anything is stored.
        const QString ent = enterprise->GetId();
        auto* semiType = new produce::XSemiFinishedTypeEntity(ent, QStringLiteral("框扇"), QString());
        auto* other = new produce::XSemiFinishedTypeEntity(ent, QStringLiteral("其他"), QString());
        type = semiType->GetId();
        otherType = other->GetId();
        enterprise->SetSemiFinishedTypeList({semiType, other});
        auto* glassType = new material::XMaterialTypeEntity(ent, QStringLiteral("玻璃"), QStringLiteral("玻璃"), QString(),
                                                            material::XMT_SLAB, QColor(0, 160, 220));
        enterprise->AppendMaterialType(glassType);
        auto* glass = new material::XMaterialEntity(ent, glassType->GetId());
        glass->SetName(QStringLiteral("白玻"));
        glass->SetCode(QStringLiteral("G5"));
        enterprise->AppendMaterial(glass);
        auto* series = new doorwindow::XSeriesEntity(ent, QString(), QStringLiteral("S60"));
        enterprise->GetSeriesList() << series;
        glassTypeId = glassType->GetId();
        glassId = glass->GetId();
        seriesId = series->GetId();
        // Makes this world the current one, so it has to be built before a view is.
        qav::X_APPLICATION.enterprise = enterprise.get();
    }
    ~SemiFinishedWorld()
    {
        // The pointer is cleared just when it is still this world's. When a new world is assigned
        // over an old one, the new constructor runs first and the old destructor second; without
        // the check the old world would wipe out the new one's pointer.
        if (qav::X_APPLICATION.enterprise == enterprise.get())
            qav::X_APPLICATION.enterprise = nullptr;
    }

    // A rectangular sheet of the glass type on `windowType` for `goodId`.
    QString Sheet(const QString& windowType, const QString& goodId, const QString& name, double x0, double y0, double x1,
                  double y1, QString* why)
    {
        // Stores the sheet, then its closed outline, then the corner points, since each record
        // needs the id of the one before. Length and width follow from the corners: 0,0 to
        // 600,1500 gives 600 × 1500. An empty `goodId` makes a sheet of no good.
        const QString sheet = Put(new doorwindow::XSlabMaterialEntity(), {{"window_type_id", windowType},
                                                                          {"material_type_id", glassTypeId},
                                                                          {"semi_finished_id", goodId},
                                                                          {"name", name},
                                                                          {"amound", 1},
                                                                          {"length", x1 - x0},
                                                                          {"width", y1 - y0}},
                                  why);
        const QString region = Put(new doorwindow::XPolylineEntity(),
                                   {{"window_type_id", windowType}, {"slab_material_id", sheet}, {"is_close", true}}, why);
        // The corners go round the rectangle, and `sort` records that sequence. Storing them
        // crosswise would make the outline cut through itself.
        const QList<QPointF> corners{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        for (int i = 0; i < corners.size(); ++i)
            Put(new doorwindow::XPolylinePointEntity(),
                {{"window_type_id", windowType}, {"polyline_id", region}, {"sort", i}, {"x", corners[i].x()},
                 {"y", corners[i].y()}},
                why);
        return sheet;
    }

    // `why` has to come in empty: apart from a failed series save, which returns at once, success
    // is judged at the end by whether it is still empty. Records are stored before those that
    // refer to them.
    bool Seed(QString* why)
    {
        const QString ent = enterprise->GetId();
        // The series is stored: a window type is written only under a stored series.
        for (doorwindow::XSeriesEntity* series : enterprise->GetSeriesList()) {
            XInfo stored;
            if (!series->Save(stored)) {
                *why = stored.GetInfo();
                return false;
            }
        }
        project = Put(new customer::XProjectEntity(ent, QStringLiteral("港湾")), {}, why);
        job = Put(new customer::XEngineeringEntity(ent, project, QStringLiteral("一期")), {}, why);
        w2 = Put(new doorwindow::XWindowTypeEntity(ent, seriesId, QStringLiteral("W2"), QStringLiteral("W2")),
                 {{"is_symmetric", false}}, why);
        w1 = Put(new doorwindow::XWindowTypeEntity(ent, seriesId, QStringLiteral("W1"), QStringLiteral("W1")),
                 {{"is_symmetric", true}, {"left_symmetric_title", QStringLiteral("左")},
                  {"right_symmetric_title", QStringLiteral("右")}, {"specs_formula", QStringLiteral("1000x1500")}},
                 why);
        // The good's size formula refers to this parameter. The door/windows get no value of their
        // own, so the default counts: "W*800" is shown as "1200*800", with W replaced and the star
        // kept as text, not as the product 960000.
        Put(new doorwindow::XWindowTypeParamEntity(), {{"window_type_id", w1}, {"name", QStringLiteral("W")}, {"def_val", 1200.0}},
            why);
        // Side 1 is the right side: in a symmetric window with 2 left and 3 right the amount reads
        // "右3,左2".
        good = Put(new produce::XSemiFinishedEntity(type, w1, QStringLiteral("扇")),
                   {{"symmetric_type", 1}, {"specs_formula", QStringLiteral("W*800")}}, why);
        // A good of the same window type but of the other semi-finished type; the rows must not
        // contain it.
        Put(new produce::XSemiFinishedEntity(otherType, w1, QStringLiteral("其他件")), {}, why);
        gauze = Put(new produce::XSemiFinishedEntity(type, w2, QStringLiteral("纱扇")), {}, why);
        // A spans x 0 to 600 over the full height, B x 700 to 1000 for a third of it. The good is
        // therefore lopsided, and a mirrored picture can be told from a plain one.
        sheetA = Sheet(w1, good, QStringLiteral("A"), 0, 0, 600, 1500, why);
        sheetB = Sheet(w1, good, QStringLiteral("B"), 700, 0, 1000, 500, why);
        // Lies apart from both sheets, at y 1600 to 1800, and names no good, so it may not turn up
        // among the materials.
        Sheet(w1, QString(), QStringLiteral("C"), 0, 1600, 1000, 1800, why);
        auto* sub = new doorwindow::XSubWindowTypeEntity(w1, w2);
        // The 3 multiplies the number of windows: 2 + 3 windows need 15 "纱扇", 1 + 3 need 12.
        Put(sub, {{"name", QStringLiteral("纱窗")}, {"amound", 3}}, why);
        // The sheets name just a material type. This record ties the project and the series to the
        // glass itself, whose name and code the material table is expected to show.
        Put(new produce::XProjectMaterialEntity(),
            {{"project_id", project}, {"material_id", glassId}, {"series_id", seriesId}, {"is_enable", true},
             {"is_def", true}, {"is_process_draw_show", true}},
            why);
        // `amound` holds the left count and `right_symmetric_amound` the right one. The code
        // doubles as the name and begins the row names, as in "C1-扇".
        auto doorWindow = [&](const char* code, int left, int right) {
            return Put(new doorwindow::XDoorWindowEntity(),
                       {{"enterprise_id", ent}, {"engineering_id", job}, {"window_type_id", w1},
                        {"name", QString::fromLatin1(code)}, {"code", QString::fromLatin1(code)}, {"amound", left},
                        {"right_symmetric_amound", right}, {"position", QStringLiteral("一层")}},
                       why);
        };
        d1 = doorWindow("C1", 2, 3);
        d2 = doorWindow("C2", 1, 3);
        const QString batch = Put(new produce::XBatchEntity(ent, project, QStringLiteral("B1")), {}, why);
        // The drawings carry their own counts, independent of the door/window's: 2 + 3 here, 0 + 1
        // for the next. The 0 is there to show that an empty side is still printed, as "左0".
        draw1 = Put(new produce::XProcessDrawEntity(ent, batch, d1, QStringLiteral("图1")),
                    {{"amound", 2}, {"right_symmetric_amound", 3}, {"sort", 2}}, why);
        draw2 = Put(new produce::XProcessDrawEntity(ent, batch, d1, QStringLiteral("图2")),
                    {{"amound", 0}, {"right_symmetric_amound", 1}, {"sort", 1}}, why);
        const QString in = Put(new jxc::XInStorageEntity(),
                               {{"enterprise_id", ent}, {"process_status", int(qav::core::XISIE_Pass)},
                                {"storage_manager_users_id", QStringLiteral("u1")}},
                               why);
        // Stock is booked on a drawing and a good together, so these 4 pieces count for "扇" of
        // "图1" and leave "图2" and the second door/window at zero.
        const QString line = Put(new jxc::XInStorageItemEntity(),
                                 {{"in_storage_id", in}, {"process_draw_id", draw1}, {"semi_finished_id", good}, {"amound", 4.0}},
                                 why);
        const QString out = Put(new jxc::XOutStorageEntity(),
                                {{"enterprise_id", ent}, {"process_status", int(qav::core::XISIE_Pass)},
                                 {"storage_manager_users_id", QStringLiteral("u1")}},
                                why);
        // The issue points at the stock line, not at the good, so drawing and good are found
        // through that line. 4 in and 1 out leave 3.
        Put(new jxc::XOutStorageItemEntity(), {{"out_storage_id", out}, {"in_storage_item_id", line}, {"amound", 1.0}}, why);
        return why->isEmpty();
    }

    // Set by the constructor and needed by Seed() and Sheet(), which link records to the glass and
    // the series by id.
    QString glassTypeId, glassId, seriesId;
};

// A view on a job and a type, with the messages and commands it sends. The slots capture `this`,
// so the object must not be moved after construction.
struct ShownGoods
{
    std::unique_ptr<XSemiFinishedView> view;
    QStringList messages;
    // The type and the parameters of each command sent, in order of sending. The signal's first
    // number is not kept.
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    bool initialised = false;
    XInfo info;

    ShownGoods(const QString& jobId, const QString& typeId)
    {
        // The job is read from the database, so the world has to be seeded first; an unknown id
        // would not give a usable job.
        view = std::make_unique<XSemiFinishedView>(qav::service::customer::XEngineeringService::GetService().Get(jobId),
                                                   typeId);
        QObject::connect(view.get(), &XSemiFinishedView::SendCommandMsg, view.get(),
                         [this](XInfo& message) { messages << message.GetInfo(); });
        QObject::connect(view.get(), &XSemiFinishedView::SendCommand, view.get(),
                         [this](int, int type, const QMap<QString, QVariant>& params) { commands << qMakePair(type, params); });
        // The slots are connected by now, so signals sent while the tables are built are recorded
        // too. The outcome is just stored: a QVERIFY in a constructor would leave the constructor
        // but not the test, so each test checks `initialised` itself.
        initialised = view->InitUiAndData(info);
    }
    static QStringList Row(XEnhanceTableWidget* table, int index)
    {
        // Takes the values held by the row's units, turned to text, in column order. The index
        // must be within the rows, as at() does not accept another.
        QStringList cells;
        auto* row = table->GetTableWidget()->GetRowList().at(index);
        for (const auto* unit : row->GetUnitList())
            cells << unit->GetValue().toString();
        return cells;
    }
    static QList<QStringList> Rows(XEnhanceTableWidget* table)
    {
        QList<QStringList> rows;
        for (int i = 0; i < table->GetTableWidget()->GetRowList().size(); ++i)
            rows << Row(table, i);
        return rows;
    }
    // Picks `caption` from the row's operation menu, as a user does.
    static bool Press(XEnhanceTableWidget* table, const QString& rowId, const QString& caption)
    {
        // Searches the rows with this id, then their cell widgets, then the push buttons inside.
        // If the first row with the id lacks the caption, the search goes on to the next. False
        // means that no such entry was found, which is why callers wrap the call in QVERIFY.
        auto* grid = table->GetTableWidget();
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (grid->GetRowList().at(r)->GetEntityId() != rowId)
                continue;
            for (int c = 0; c < grid->columnCount(); ++c) {
                QWidget* cell = grid->cellWidget(r, c);
                if (!cell)
                    continue;
                for (QPushButton* button : cell->findChildren<QPushButton*>()) {
                    // A button with a menu is judged by its actions, not by its own text. The
                    // action is triggered directly, so no popup has to open; a plain button gets a
                    // real mouse click.
                    if (button->menu()) {
                        for (QAction* action : button->menu()->actions())
                            if (action->text() == caption) {
                                action->trigger();
                                // Returns at once: the handler has run by now and may have
                                // refilled a table, so the cells and buttons gathered above are
                                // not touched again.
                                return true;
                            }
                    } else if (button->text() == caption) {
                        QTest::mouseClick(button, Qt::LeftButton);
                        return true;
                    }
                }
            }
        }
        return false;
    }
};

// Near-white counts as white: each channel has to be 246 or more, so 250,250,250 passes and
// 245,255,255 does not. The glass colour 0,160,220 is far from it.
bool IsWhite(QRgb pixel) { return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245; }

} // namespace

class TestSemiFinishedView : public QObject
{
    Q_OBJECT
public:
    explicit TestSemiFinishedView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("semi_finished"), SemiFinishedWorld::Classes(), &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // Every test gets an emptied database and a new world, in this order, since Seed writes
        // into the tables that Reset has just prepared.
        world_ = std::make_unique<SemiFinishedWorld>();
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        // Set anew for each test because one of them changes it. With 0x10 the tables have a stock
        // column, with 0x1 alone they have none.
        qav::X_APPLICATION.moduleFlags = 0x1 | 0x10;
    }
    // Frees the world after each test, which also takes its enterprise out of X_APPLICATION.
    void cleanup() { world_.reset(); }
    void cleanupTestCase() { db_.Close(); }

    void amountText_data();
    void amountText();
    void goodsPerDoorWindowWithStock();
    void withoutStockModuleNoStockColumn();
    void goodsOfTheDrawingsOfADoorWindow();
    void materialsAndSymmetricPictureOfAGood();
    void goodWithoutMaterialsSaysSo();
    void printButtonsSendTheForms();
    void missingProjectOrTypeFails();
    void failingFormulaOffersTheModel();

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<SemiFinishedWorld> world_;
};

void TestSemiFinishedView::amountText_data()
{
    // `a` is the amount per window and `n` the number of windows. The left and right counts are
    // the same in each case and stand in the call itself.
    QTest::addColumn<bool>("symmetric");
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("a");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    // Q (left) 2, QR (right) 3, titles "L" and "R".
    QTest::newRow("plain, no side") << false << 0 << 1.5 << 4 << "6";
    // In a plain window the side just selects the title: 1 gives "R", 2 gives "L", followed by a ×
    // n = 4.
    QTest::newRow("plain, right side") << false << 1 << 1.0 << 4 << "R4";
    QTest::newRow("plain, left side") << false << 2 << 1.0 << 4 << "L4";
    // Without a side the hands do not matter: 3 × 5 = 15, with 5 being 2 left plus 3 right.
    QTest::newRow("symmetric, no side") << true << 0 << 3.0 << 5 << "15";
    // A right good stays right in the 3 right windows and becomes left in the 2 left ones. For a
    // left good, in the next case, the two counts change places.
    QTest::newRow("symmetric, right side") << true << 1 << 1.0 << 5 << "R3,L2";
    QTest::newRow("symmetric, left side") << true << 2 << 1.0 << 5 << "R2,L3";
    // 0.333 is cut to two decimals, while the 6 and the 15 above show that whole numbers carry
    // none.
    QTest::newRow("two decimals") << false << 0 << 0.333 << 1 << "0.33";
}

void TestSemiFinishedView::amountText()
{
    QFETCH(bool, symmetric);
    QFETCH(int, side);
    QFETCH(double, a);
    QFETCH(int, n);
    QFETCH(QString, text);
    // A static call, so the rule is tested without a view; 2 and 3 are the left and the right
    // count.
    QCOMPARE(XSemiFinishedView::AmountText(symmetric, side, a, n, 2, 3, QStringLiteral("L"), QStringLiteral("R")), text);
}

// One row per good of the type (the other type's good is left out), the sub window type's good
// counted 3 per window: D1 (2 + 3) gives 15, D2 (1 + 3) gives 12. D1's drawing "图1" took 4 "扇"
// into stock and issued 1.
void TestSemiFinishedView::goodsPerDoorWindowWithStock()
{
    ShownGoods shown(world_->job, world_->type);
    QVERIFY2(shown.initialised, qPrintable(shown.info.GetInfo()));
    QCOMPARE(shown.view->GetTitle(), QStringLiteral("半成品框扇[一期]"));
    // Job id and type id joined, so two types of the same job give views with different ids.
    QCOMPARE(shown.view->GetEntityId(), world_->job + world_->type);
    // Name, size, amount, position and stock. The drawings' table has no position, hence one
    // column fewer.
    QCOMPARE(shown.view->GetDoorWindowTable()->GetColumnList().size(), 5);
    QCOMPARE(shown.view->GetProcessDrawTable()->GetColumnList().size(), 4);
    const QString stock = QStringLiteral("入库4出库1库存3");
    const QString none = QStringLiteral("入库0出库0库存0");
    QList<QStringList> rows = ShownGoods::Rows(shown.view->GetDoorWindowTable());
    // Sorted by the first cell, since the order of the rows is not what is checked.
    std::sort(rows.begin(), rows.end());
    // "纱扇" has no size formula, so its size is empty. The stock shows at C1 alone, because it was
    // booked on a drawing of that door/window.
    const QList<QStringList> expected{
        {"C1-扇", "1200*800", "右3,左2", "一层", stock},
        {"C1-纱窗-纱扇", "", "15", "一层", none},
        {"C2-扇", "1200*800", "右3,左1", "一层", none},
        {"C2-纱窗-纱扇", "", "12", "一层", none},
    };
    QCOMPARE(rows, expected);
    QCOMPARE(shown.view->GetViewExtendBtnMap().GetKeys(), (QList<QString>{"打印", "合并打印", "分类打印"}));
    QVERIFY(shown.messages.isEmpty());
}

void TestSemiFinishedView::withoutStockModuleNoStockColumn()
{
    // Changed before the view is built, as the columns are made during initialisation.
    qav::X_APPLICATION.moduleFlags = 0x1;
    ShownGoods shown(world_->job, world_->type);
    QVERIFY2(shown.initialised, qPrintable(shown.info.GetInfo()));
    QCOMPARE(shown.view->GetDoorWindowTable()->GetColumnList().size(), 4);
    QCOMPARE(shown.view->GetProcessDrawTable()->GetColumnList().size(), 3);
    QCOMPARE(ShownGoods::Rows(shown.view->GetDoorWindowTable()).size(), 4);
    // The rows have to shrink along with the header: 4 cells each, not 5 with an empty one.
    for (const QStringList& row : ShownGoods::Rows(shown.view->GetDoorWindowTable()))
        QCOMPARE(row.size(), 4);
}

// "查看加工图纸" on D1 lists its two drawings' goods with the drawing's own counts; on D2 (no
// drawings) the table becomes empty. "打开加工图纸" opens the drawing, "打开实例视图" the door/window.
void TestSemiFinishedView::goodsOfTheDrawingsOfADoorWindow()
{
    ShownGoods shown(world_->job, world_->type);
    QVERIFY2(shown.initialised, qPrintable(shown.info.GetInfo()));
    auto* doorWindows = shown.view->GetDoorWindowTable();
    auto* drawings = shown.view->GetProcessDrawTable();
    QVERIFY(ShownGoods::Press(doorWindows, world_->d1, QStringLiteral("查看加工图纸")));
    QList<QStringList> rows = ShownGoods::Rows(drawings);
    std::sort(rows.begin(), rows.end());
    // The counts are the drawing's, not the door/window's: for "图2" the 0 + 1 windows with 3 "纱扇"
    // each give 3, and "扇" reads "右1,左0".
    const QList<QStringList> expected{
        {"B1-图1-扇", "1200*800", "右3,左2", QStringLiteral("入库4出库1库存3")},
        {"B1-图1-纱窗-纱扇", "", "15", QStringLiteral("入库0出库0库存0")},
        {"B1-图2-扇", "1200*800", "右1,左0", QStringLiteral("入库0出库0库存0")},
        {"B1-图2-纱窗-纱扇", "", "3", QStringLiteral("入库0出库0库存0")},
    };
    QCOMPARE(rows, expected);
    // A row id here is the drawing's id followed by the good's, 36 characters each, so a row can
    // be addressed by joining the two.
    QVERIFY(drawings->GetTableWidget()->GetRowList().first()->GetEntityId().size() == 72);

    QVERIFY(ShownGoods::Press(drawings, world_->draw2 + world_->good, QStringLiteral("打开加工图纸")));
    QVERIFY(ShownGoods::Press(doorWindows, world_->d2, QStringLiteral("打开实例视图")));
    // Two commands for three presses so far: showing the drawings of a door/window stays inside
    // the view, while the two open entries go to the host.
    QCOMPARE(shown.commands.size(), 2);
    QCOMPARE(shown.commands.at(0).first, 208);
    // The command carries the drawing's id alone, the first half of the row id.
    QCOMPARE(shown.commands.at(0).second.value("curEntityId").toString(), world_->draw2);
    QCOMPARE(shown.commands.at(1).first, 112);
    QCOMPARE(shown.commands.at(1).second.value("curEntityId").toString(), world_->d2);

    // The table was filled for the other door/window before, so this shows that old rows are
    // cleared and not merely left unfilled.
    QVERIFY(ShownGoods::Press(doorWindows, world_->d2, QStringLiteral("查看加工图纸")));
    QVERIFY(drawings->GetTableWidget()->GetRowList().isEmpty());
}

// "物品" on "扇" of "图1": the good's two sheets (not sheet C, which belongs to no good), and a
// picture of 340 × 272 holding both hands: the mirrored render left, a white gap of 5 pixels,
// the plain render right (the mirror image of the left one, the drawing itself asymmetric).
void TestSemiFinishedView::materialsAndSymmetricPictureOfAGood()
{
    ShownGoods shown(world_->job, world_->type);
    QVERIFY2(shown.initialised, qPrintable(shown.info.GetInfo()));
    shown.view->resize(1200, 900);
    shown.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.view.get()));
    QVERIFY(ShownGoods::Press(shown.view->GetDoorWindowTable(), world_->d1, QStringLiteral("查看加工图纸")));
    QVERIFY(ShownGoods::Press(shown.view->GetProcessDrawTable(), world_->draw1 + world_->good, QStringLiteral("物品")));
    QVERIFY(shown.messages.isEmpty());
    QList<QStringList> rows = ShownGoods::Rows(shown.view->GetMaterialTable());
    QCOMPARE(rows.size(), 2);
    for (const QStringList& row : rows) {
        // Name, code and type of the glass. The fourth cell is not checked.
        QCOMPARE(row.mid(0, 3), (QStringList{"白玻", "G5", "玻璃"}));
        // Each sheet has amount 1 and "图1" covers 2 + 3 windows, so 5 pieces.
        QCOMPARE(row.at(4), QStringLiteral("5块"));
    }
    QStringList ids;
    // The rows carry the sheets' ids, so a comparison of ids proves that it is A and B that are
    // listed, and not C. Both lists are sorted, as the read order is open.
    for (const auto* row : shown.view->GetMaterialTable()->GetTableWidget()->GetRowList())
        ids << row->GetEntityId();
    std::sort(ids.begin(), ids.end());
    QStringList sheets{world_->sheetA, world_->sheetB};
    std::sort(sheets.begin(), sheets.end());
    QCOMPARE(ids, sheets);

    // Converted to a format without alpha, so that the colour test sees plain red, green and blue.
    const QImage picture = shown.view->GetPictureLabel()->GetImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(340, 272));
    // The gap between the halves is white; each half has coloured pieces.
    for (int x = 168; x < 171; ++x)
        for (int y = 0; y < 272; y += 4)
            QVERIFY2(IsWhite(picture.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    // The left half takes columns 0 to 166, the gap 167 to 171, and the right half starts at 172.
    // Each pixel is reduced to white or coloured before the halves are compared.
    int left = 0, right = 0, mirroredMatch = 0, straightMatch = 0, bottom = 0;
    for (int y = 0; y < 268; ++y) {
        for (int x = 0; x < 167; ++x) {
            const bool l = !IsWhite(picture.pixel(x, y));
            const bool r = !IsWhite(picture.pixel(172 + x, y));
            left += l;
            right += r;
            // Counted from the far edge of the right half: x 0 is paired with 338 and x 166 with
            // 172. The count below pairs x with 172 + x, as if the right half were a plain copy.
            mirroredMatch += l == !IsWhite(picture.pixel(172 + 166 - x, y));
            straightMatch += l == r;
        }
    }
    // The last 4 rows, 268 to 271, lie under both halves and have to stay white over the full
    // width.
    for (int y = 268; y < 272; ++y)
        for (int x = 0; x < 340; ++x)
            bottom += !IsWhite(picture.pixel(x, y));
    // Without this check two blank halves would pass as a perfect mirror image.
    QVERIFY2(left > 2000 && right > 2000, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    QCOMPARE(bottom, 0);
    const int pixels = 167 * 268;
    // 167 × 268 is 44756 pixels, of which more than 43413 have to agree. The 3 percent left over
    // allow for drawn edges that do not mirror to the exact pixel.
    QVERIFY2(mirroredMatch > pixels * 97 / 100, qPrintable(QString::number(mirroredMatch)));
    // That the drawing itself is asymmetric depends on its framing, which follows the order the
    // good's sheets are read in: SQLite hands them in the order they were stored, MariaDB in id
    // order (random ids), and in some of those orders the larger sheet fills each half. The mirror
    // check above holds either way.
    if (type_ == qav::core::XDST_SQLITE)
        QVERIFY2(straightMatch < pixels * 90 / 100, qPrintable(QString::number(straightMatch)));
    // Lets pending paint events run before the window is grabbed.
    QTest::qWait(50);
    // The path is relative to the working directory. It is created first, because saving an image
    // does not create missing folders.
    QDir().mkpath(QStringLiteral("screenshots"));
    QVERIFY(shown.view->grab().save(QStringLiteral("screenshots/semi_finished_view.png")));
}

// "纱扇" has no materials: the material table empties, the picture is cleared and "未绑定物品" shown.
// A row whose drawing is no longer in the job does nothing.
void TestSemiFinishedView::goodWithoutMaterialsSaysSo()
{
    ShownGoods shown(world_->job, world_->type);
    QVERIFY2(shown.initialised, qPrintable(shown.info.GetInfo()));
    // A good with materials is shown first, so that the emptying of the table and the picture
    // afterwards is a visible change.
    QVERIFY(ShownGoods::Press(shown.view->GetDoorWindowTable(), world_->d1, QStringLiteral("查看加工图纸")));
    QVERIFY(ShownGoods::Press(shown.view->GetProcessDrawTable(), world_->draw1 + world_->good, QStringLiteral("物品")));
    QCOMPARE(ShownGoods::Rows(shown.view->GetMaterialTable()).size(), 2);
    QVERIFY(!shown.view->GetPictureLabel()->GetImage().isNull());
    QVERIFY(ShownGoods::Press(shown.view->GetProcessDrawTable(), world_->draw1 + world_->gauze, QStringLiteral("物品")));
    QVERIFY(ShownGoods::Rows(shown.view->GetMaterialTable()).isEmpty());
    QVERIFY(shown.view->GetPictureLabel()->GetImage().isNull());
    QCOMPARE(shown.messages, QStringList{QStringLiteral("未绑定物品")});

    QVERIFY(ShownGoods::Press(shown.view->GetProcessDrawTable(), world_->draw1 + world_->good, QStringLiteral("物品")));
    // No row has such an id, so the handler is called directly. 36 letters keep the id at its
    // usual length: first the drawing is unknown, then the good.
    shown.view->OnOperationBtnClicked(QStringLiteral("物品"), {QString(36, QLatin1Char('x')) + world_->good});
    shown.view->OnOperationBtnClicked(QStringLiteral("物品"), {world_->draw1 + QString(36, QLatin1Char('x'))});
    // Both calls leave the two sheets of the last good in the table, and the one message is still
    // that of "纱扇".
    QCOMPARE(ShownGoods::Rows(shown.view->GetMaterialTable()).size(), 2);
    QCOMPARE(shown.messages.size(), 1);
}

void TestSemiFinishedView::printButtonsSendTheForms()
{
    ShownGoods shown(world_->job, world_->type);
    QVERIFY2(shown.initialised, qPrintable(shown.info.GetInfo()));
    shown.view->ViewExtendBtn(QStringLiteral("打印"));
    shown.view->ViewExtendBtn(QStringLiteral("合并打印"));
    shown.view->ViewExtendBtn(QStringLiteral("分类打印"));
    QCOMPARE(shown.commands.size(), 3);
    const auto& table = shown.commands.at(0);
    // The plain print goes out as 503 with the type under "type_id"; the other two share 504 and
    // use "semiFinishedTypeId", so a receiver has to read a different key for each.
    QCOMPARE(table.first, 503);
    QCOMPARE(table.second.value("curEntityId").toString(), world_->job);
    QCOMPARE(table.second.value("type_id").toString(), world_->type);
    // The parameter is the view's own project object, not a copy, so a receiver may use it no
    // longer than the view exists.
    QCOMPARE(table.second.value("project").value<customer::XProjectEntity*>(), shown.view->GetProject());
    for (int i = 1; i < 3; ++i) {
        const auto& details = shown.commands.at(i);
        QCOMPARE(details.first, 504);
        // i - 1 gives 0 for "合并打印" and 1 for "分类打印", which is all that tells the two commands
        // apart here.
        QCOMPARE(details.second.value("printType").toInt(), i - 1);
        QCOMPARE(details.second.value("semiFinishedTypeId").toString(), world_->type);
        QCOMPARE(details.second.value("project").value<customer::XProjectEntity*>(), shown.view->GetProject());
    }
    QCOMPARE(shown.view->GetProject()->GetName(), QStringLiteral("港湾"));
}

// A type that is not the enterprise's, or a job whose project is gone: "未查询到信息" and false,
// no tables. The job is freed with the view either way (the sanitizer checks).
void TestSemiFinishedView::missingProjectOrTypeFails()
{
    {
        ShownGoods shown(world_->job, QStringLiteral("unknown-type"));
        QVERIFY(!shown.initialised);
        QCOMPARE(shown.info.GetInfo(), QStringLiteral("未查询到信息"));
        // A null table shows that the view stopped before building anything, so callers have to
        // check the result before they use the tables.
        QVERIFY(!shown.view->GetDoorWindowTable());
    }
    // Just the project goes; the job's record stays, so the job is still found and the lookup of
    // its project is what fails.
    QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_project")));
    ShownGoods shown(world_->job, world_->type);
    QVERIFY(!shown.initialised);
    QCOMPARE(shown.info.GetInfo(), QStringLiteral("未查询到信息"));
    QVERIFY(!shown.view->GetDoorWindowTable());
    // A view without a job can be built and destroyed; its initialisation returns false.
    XSemiFinishedView nothing(nullptr, world_->type);
    XInfo info;
    QVERIFY(!nothing.InitUiAndData(info));
}

// A formula of W1 that cannot be evaluated: the message names the model and offers the
// window-type editor on it; nothing is built.
void TestSemiFinishedView::failingFormulaOffersTheModel()
{
    // Written by SQL after seeding, straight into the stored record. "W*" lacks its right operand,
    // so the evaluation fails while the view initialises.
    QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET area_formula='W*' WHERE id='%1'").arg(world_->w1)));
    ShownGoods shown(world_->job, world_->type);
    QVERIFY(!shown.initialised);
    // Just the beginning is compared, up to the colon; the text after it is left open.
    QVERIFY2(shown.info.GetInfo().startsWith(QStringLiteral("模型[W1]在计算公式时出现异常：")), qPrintable(shown.info.GetInfo()));
    // The offer travels inside the XInfo, as a command type with the model's id as parameter, not
    // through SendCommand.
    QCOMPARE(shown.info.GetCommandType(), 306);
    QCOMPARE(shown.info.GetParam(QStringLiteral("curEntityId")).toString(), world_->w1);
    QVERIFY(!shown.view->GetDoorWindowTable());
    QVERIFY(shown.view->GetViewExtendBtnMap().GetKeys().isEmpty());
}

int main(int argc, char** argv)
{
    // One QApplication serves both runs, since a process may have just one at a time and the
    // widgets need it.
    QApplication app(argc, argv);
    int failed = 0;
    {
        // The braces end the first test object before the second run begins. Both runs get the
        // same arguments, so a test function named on the command line runs on both databases.
        TestSemiFinishedView sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestSemiFinishedView mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    // The sum of both failure counts, so the exit code is 0 when both runs passed.
    return failed;
}

#include "tst_x_semi_finished_view.moc"
