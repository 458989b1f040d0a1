// The sheet plan: tempering label at the threshold, merged pieces with their positions stored
// once, the table without the stock module, label print quantities, the cutting job "优化" saves
// (exactly one, with a demand per piece) and a batch whose project is gone.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "x_application.h"
#include <memory>
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "x_test_table.h"
#include "ui/view/produce/x_sheet_plan_view.h"
#include "x_test_database.h"
#include "x_test_seed.h"
#include <QDialog>
#include <QLabel>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QtTest>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::produce::XBatchEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XSheetPlanView;

namespace {

// A gathered piece as the window-type model hands it over: glass "m1" of job "j1".
XMaterialEntity* Piece(const QString& placement, double length, double width, int right, const QString& position,
                       const QString& job = QStringLiteral("j1"))
{
    auto* piece = new XMaterialEntity(QStringLiteral("e1"), QStringLiteral("t1"));
    piece->SetId(QStringLiteral("m1"));
    piece->SetName(QStringLiteral("glass"));
    piece->SetWindowTypeMaterialId(placement);
    piece->SetLength(length);
    piece->SetWidth(width);
    piece->SetRightAmound(right);
    piece->SetSlabArea(length * width);
    piece->SetStrSpecifications(QStringLiteral("%1*%2").arg(length).arg(width));
    if (!position.isEmpty())
        piece->SetPosition(position, 0);
    auto* engineering = new XEngineeringEntity(QStringLiteral("e1"), QStringLiteral("p1"), QStringLiteral("工程一"));
    engineering->SetId(job);
    piece->SetEngineeringEntity(engineering);
    return piece;
}

struct ShownPlan {
    XSheetPlanView view;
    QStringList messages;
    QList<QMap<QString, QVariant>> commands;
    explicit ShownPlan(QList<XMaterialEntity*> pieces, qav::entity::customer::XEnterpriseEntity* enterprise = nullptr)
        : view(new XBatchEntity(QStringLiteral("e1"), QStringLiteral("p1"), QStringLiteral("批次一")), QStringLiteral("m1"))
    {
        view.SetEnterpriseId(QStringLiteral("e1"));
        QObject::connect(&view, &XSheetPlanView::SendCommandMsg, &view, [this](XInfo& info) { messages << info.GetInfo(); });
        QObject::connect(&view, &XSheetPlanView::SendCommand, &view,
                         [this](int, int type, const QMap<QString, QVariant>& params) {
                             auto copy = params;
                             copy.insert(QStringLiteral("type"), type);
                             commands << copy;
                         });
        view.SetCurrentEnterprise(enterprise);
        view.ShowPieces(new XProjectEntity(QStringLiteral("e1"), QStringLiteral("项目一")), pieces);
    }
    QStringList Row(int index) const
    {
        QStringList cells;
        const auto* row = view.GetTable()->GetTableWidget()->GetRowList().at(index);
        for (const auto* unit : const_cast<qav::ui::custom::XTableRow*>(row)->GetUnitList())
            cells << unit->GetValue().toString();
        return cells;
    }
};

// The enterprise with the sheet material type "t1" of the pieces.
void AddSheetType(qav::entity::customer::XEnterpriseEntity& enterprise)
{
    auto* type = new qav::entity::material::XMaterialTypeEntity(QStringLiteral("e1"), QStringLiteral("玻璃"), QStringLiteral("玻璃"),
                                                               QString(), qav::entity::material::XMT_SLAB, Qt::cyan);
    type->SetId(QStringLiteral("t1"));
    enterprise.GetMaterialTypeList() << type;
}

// Stores `entity` through `service` and gives its id (empty when the save failed).
template <typename Service, typename Entity> QString Store(Service& service, Entity& entity)
{
    XInfo info;
    return service.Save(&entity, false, info) ? entity.GetId() : QString();
}

// A cost application of status `status` with one line of material "m1" of `length` × `width` and
// `amount` pieces; the line's id.
QString StoreCostLine(int status, double length, double width, int amount)
{
    qav::entity::jxc::XApplyCostEntity application(QStringLiteral("e1"), QStringLiteral("u1"));
    application.SetProcessStatus(status);
    const QString applicationId = Store(qav::service::jxc::XApplyCostService::GetService(), application);
    qav::entity::jxc::XApplyCostItemEntity line(QStringLiteral("e1"), applicationId);
    line.SetMaterialId(QStringLiteral("m1"));
    line.SetLength(length);
    line.SetWidth(width);
    line.SetAmound(amount);
    return Store(qav::service::jxc::XApplyCostItemService::GetService(), line);
}

// A receipt of status `status` of `amount` for the cost line; the receipt line's id.
QString StoreReceipt(const QString& costLineId, int status, double amount)
{
    qav::entity::jxc::XInStorageEntity receipt(QStringLiteral("e1"), QStringLiteral("u1"));
    receipt.SetProcessStatus(status);
    qav::entity::jxc::XInStorageItemEntity line(Store(qav::service::jxc::XInStorageService::GetService(), receipt));
    line.SetMaterialId(QStringLiteral("m1"));
    line.SetApplyCostItemId(costLineId);
    line.SetAmound(amount);
    return Store(qav::service::jxc::XInStorageItemService::GetService(), line);
}

void StoreIssue(const QString& receiptLineId, int status, double amount)
{
    qav::entity::jxc::XOutStorageEntity issue(QStringLiteral("e1"), QStringLiteral("u1"));
    issue.SetProcessStatus(status);
    qav::entity::jxc::XOutStorageItemEntity line(Store(qav::service::jxc::XOutStorageService::GetService(), issue),
                                                 receiptLineId, amount);
    Store(qav::service::jxc::XOutStorageItemService::GetService(), line);
}

// The purchase-sale-inventory module switched on for one test.
struct StockModuleOn {
    int before = qav::X_APPLICATION.moduleFlags;
    StockModuleOn() { qav::X_APPLICATION.moduleFlags |= 0x10; }
    ~StockModuleOn() { qav::X_APPLICATION.moduleFlags = before; }
};

} // namespace

class TestSheetPlanView : public QObject
{
    Q_OBJECT
public:
    explicit TestSheetPlanView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("sheet_plan"),
                          {"XOptimizeSlabEntity", "XOptimizeSlabDemandEntity", "XOptimizeSlabOddmentsEntity",
                           "XProjectEntity", "XBatchEntity", "XEngineeringEntity", "XProjectMaterialEntity",
                           "XProjectParamEntity", "XDoorWindowEntity", "XApplyCostEntity", "XApplyCostItemEntity",
                           "XInStorageEntity", "XInStorageItemEntity", "XOutStorageEntity", "XOutStorageItemEntity",
                           "XMaterialEntity"},
                          &why),
                 qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // The material "m1" the receipt lines name: a line is stored only while its material is.
        QVERIFY2(!qav::test::Put(new qav::entity::material::XMaterialEntity(), {{QStringLiteral("id"), QStringLiteral("m1")}}, &why)
                      .isEmpty(),
                 qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void positionText_data();
    void positionText();
    void temperingLabelAboveTheThresholdOnly();
    void equalPiecesMergeIntoOneRowWithBothPositionsOnce();
    void labelQuantity_data();
    void labelQuantity();
    void optimizeSavesOneJobWithADemandPerPiece();
    void printAndLabelsHandTheWholePlan();
    void irregularPieceShowsItsShapeButton();
    void cellsStandUnderTheirHeadersWhenShown_data();
    void cellsStandUnderTheirHeadersWhenShown();
    void stockModuleShowsCostAndStockFiguresPerSize();
    void applyCostHandsOneLinePerRowToCommand823();
    void batchWithoutProjectFails();
    void engineeringWithoutDoorWindowsFails();

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

void TestSheetPlanView::positionText_data()
{
    QTest::addColumn<QString>("doorWindow");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("text");
    QTest::newRow("both empty") << "" << "" << "";
    QTest::newRow("piece only") << "" << "A" << "A";
    QTest::newRow("door/window only") << "C1" << "" << "C1";
    QTest::newRow("both") << "C1" << "A" << "C1->A";
}

void TestSheetPlanView::positionText()
{
    QFETCH(QString, doorWindow);
    QFETCH(QString, piece);
    QFETCH(QString, text);
    QCOMPARE(XSheetPlanView::PositionText(doorWindow, piece), text);
}

// 1000 × 1500 mm is exactly 1.5 m², the default threshold: the specification alone; 1000 × 1501
// is above it and gets " 钢化". Five columns without the stock module.
// With the stock module the table gets the three figure columns and "申请费用". Over the stored
// lines of material "m1": a submitted application (status 2) and a reviewed one (2 plus the pass
// flag) of the piece's size count, an unsubmitted one and a line of another size do not; receipts
// count while in review or passed, and so do the issues of those receipt lines.
void TestSheetPlanView::stockModuleShowsCostAndStockFiguresPerSize()
{
    StockModuleOn module;
    const QString submitted = StoreCostLine(qav::core::XACIE_Submit, 1000, 1500, 4);
    const QString reviewed = StoreCostLine(qav::core::XACIE_Submit | qav::core::XACIE_Pass, 1000, 1500, 3);
    const QString unsubmitted = StoreCostLine(qav::core::XACIE_New, 1000, 1500, 50);
    StoreCostLine(qav::core::XACIE_Submit, 800, 600, 7);
    QVERIFY(!submitted.isEmpty() && !reviewed.isEmpty() && !unsubmitted.isEmpty());
    const QString received = StoreReceipt(submitted, 3, 4);
    StoreReceipt(submitted, 0, 20);   // a new receipt: not counted
    StoreReceipt(unsubmitted, 3, 30); // of an unsubmitted application: not counted
    StoreReceipt(reviewed, 1, 2.5);
    StoreIssue(received, 1, 1.5);
    StoreIssue(received, 2, 9); // returned for changes: not counted

    ShownPlan shown({Piece("a", 1000, 1500, 2, "A"), Piece("b", 800, 600, 1, "B", "j2")});
    const auto& columns = shown.view.GetTable()->GetTableWidget()->GetColumnList();
    QCOMPARE(columns.size(), 8);
    QCOMPARE(columns.at(5).GetName(), QStringLiteral("费用申请已提交"));
    QCOMPARE(columns.at(6).GetName(), QStringLiteral("费用申请已审核"));
    QCOMPARE(columns.at(7).GetName(), QStringLiteral("入库/出库/库存数量"));
    // Row 0 is job j2's 800 × 600 piece, row 1 the 1000 × 1500 one.
    QCOMPARE(shown.Row(0).mid(5), QStringList({"=合计:7", "=合计:0", "0/0/0"}));
    QCOMPARE(shown.Row(1).mid(5), QStringList({"=合计:4", "=合计:3", "6.5/1.5/5"}));
}

// "申请费用" on two rows sends command 823 once per row, each with a new cost line of that piece:
// its material, size, pieces, money (unit price over the area, in hundredths) and remark.
void TestSheetPlanView::applyCostHandsOneLinePerRowToCommand823()
{
    StockModuleOn module;
    XMaterialEntity* big = Piece("a", 1000, 1500, 2, "A");
    auto* price = new qav::entity::produce::XProjectMaterialEntity(QStringLiteral("p1"), QString(), QStringLiteral("m1"), true, true);
    price->SetUnitPrice(12.5);
    big->SetProjectMaterialEntity(price);
    ShownPlan shown({big, Piece("b", 800, 600, 1, "B", "j2")});
    shown.view.OperationBtn(XLanguage::Tr(1125), {QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(shown.commands.size(), 2);
    QList<qav::entity::jxc::XApplyCostItemEntity*> lines;
    for (const auto& command : shown.commands) {
        QCOMPARE(command.value(QStringLiteral("type")).toInt(), 823);
        lines << qobject_cast<qav::entity::jxc::XApplyCostItemEntity*>(command.value(QStringLiteral("pEntity")).value<QObject*>());
        QVERIFY(lines.last());
    }
    std::unique_ptr<qav::entity::jxc::XApplyCostItemEntity> first(lines.at(0));
    std::unique_ptr<qav::entity::jxc::XApplyCostItemEntity> second(lines.at(1));
    QCOMPARE(first->GetMaterialId(), QStringLiteral("m1"));
    QCOMPARE(first->GetApplyCostId(), qav::core::NULL_STRING);
    QCOMPARE(first->GetLength(), 1000.0);
    QCOMPARE(first->GetWidth(), 1500.0);
    QCOMPARE(first->GetAmound(), 2);
    QCOMPARE(first->GetMoneyInt64(), qint64(1875)); // 12.5 yuan/m² × 1.5 m²
    QCOMPARE(first->GetRemark(), QStringLiteral("面积:1.50㎡,单价:12.50元/㎡"));
    QCOMPARE(second->GetLength(), 800.0);
    QCOMPARE(second->GetAmound(), 1);
}

void TestSheetPlanView::temperingLabelAboveTheThresholdOnly()
{
    qav::entity::customer::XEnterpriseEntity enterprise(QStringLiteral("u1"), QStringLiteral("enterprise"));
    AddSheetType(enterprise);
    ShownPlan shown({Piece("a", 1000, 1500, 2, "A"), Piece("b", 1000, 1501, 1, "B", "j2")}, &enterprise);
    QCOMPARE(shown.view.GetTable()->GetTableWidget()->GetColumnList().size(), 5);
    QCOMPARE(shown.view.GetPieces().size(), 2);
    // Sorted by job id descending: j2 first.
    QCOMPARE(shown.Row(0), QStringList({"1000*1501 钢化", "1", "1.501", "1.5", "工程一:B"}));
    QCOMPARE(shown.Row(1), QStringList({"1000*1500", "2", "1.5", "3", "工程一:A"}));
    QCOMPARE(shown.view.GetTitle(), QStringLiteral("板材计划[批次一]"));
}

// Two equal pieces from two door/windows: one row, amounts added, the position "A,B" stored once
// with the count of both pieces.
void TestSheetPlanView::equalPiecesMergeIntoOneRowWithBothPositionsOnce()
{
    ShownPlan shown({Piece("a", 800, 600, 2, "A"), Piece("b", 800, 600, 3, "B")});
    QCOMPARE(shown.view.GetPieces().size(), 1);
    const XMaterialEntity* merged = shown.view.GetPieces().first();
    QCOMPARE(merged->GetRightAmound(), 5);
    QMap<QString, int> expected{{QStringLiteral("A,B"), 5}};
    QCOMPARE(merged->GetPositionMap(), expected);
    QCOMPARE(shown.Row(0).mid(1), QStringList({"5", "0.48", "2.4", "工程一:A,B"}));
    QCOMPARE(shown.view.GetTable()->GetTableWidget()->GetRowList().size(), 1);
}

void TestSheetPlanView::labelQuantity_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("sent");
    QTest::newRow("accepted 3") << int(QDialog::Accepted) << 3 << true;
    QTest::newRow("0 is raised to the least quantity 1") << int(QDialog::Accepted) << 0 << true;
    QTest::newRow("cancelled") << int(QDialog::Rejected) << 3 << false;
}

// The quantity dialog starts at the piece's right amount; 0 or a cancel sends nothing.
void TestSheetPlanView::labelQuantity()
{
    QFETCH(int, answer);
    QFETCH(int, quantity);
    QFETCH(bool, sent);
    ShownPlan shown({Piece("a", 800, 600, 4, "A")});
    int initial = -1;
    QString title;
    XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
        title = request.title;
        auto* spin = request.object->findChild<QDoubleSpinBox*>();
        initial = spin->value();
        spin->setValue(quantity);
        return answer;
    });
    shown.view.OperationBtn(XLanguage::Tr(1238), {QStringLiteral("a")});
    QCOMPARE(initial, 4);
    QCOMPARE(title, QStringLiteral("打印数量"));
    QCOMPARE(shown.commands.size(), sent ? 1 : 0);
    if (sent) {
        const auto& command = shown.commands.first();
        QCOMPARE(command.value("type").toInt(), 215);
        QCOMPARE(command.value("printNum").toInt(), qMax(quantity, 1));
        const auto list = command.value("materialList").value<QList<XMaterialEntity*>>();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first(), shown.view.GetPieces().first());
        QVERIFY(command.contains("batch") && command.contains("project") && !command.contains("engineering"));
    }
    shown.view.OperationBtn(XLanguage::Tr(1238), {});
    QCOMPARE(shown.commands.size(), sent ? 1 : 0);
}

// "优化" stores one job named project-batch with a demand per piece (sizes rounded to the nearest
// millimetre, as the drawing shows them: a pane worked out as 799.9999 is cut at 800, not 799) and
// opens the list without materials, so the list makes no second job.
void TestSheetPlanView::optimizeSavesOneJobWithADemandPerPiece()
{
    ShownPlan shown({Piece("a", 799.9999, 600.2, 2, "A"), Piece("b", 1200, 900, 3, "B", "j2")});
    shown.view.ViewExtendBtn(XLanguage::Tr(819));
    QVERIFY(shown.messages.isEmpty());
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_optimize_slab").toInt(), 1);
    QCOMPARE(db_.Scalar("SELECT name FROM tb_optimize_slab").toString(), QStringLiteral("项目一-批次一"));
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_optimize_slab_demand").toInt(), 2);
    QCOMPARE(db_.Scalar("SELECT SUM(width * height * amound) FROM tb_optimize_slab_demand").toInt(),
             1200 * 900 * 3 + 800 * 600 * 2);
    QCOMPARE(shown.commands.size(), 1);
    QCOMPARE(shown.commands.first().value("type").toInt(), 10029);
    QVERIFY(!shown.commands.first().contains("materialList"));

    // A failed save is reported and the list is opened all the same.
    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_optimize_slab_demand")));
    shown.view.ViewExtendBtn(XLanguage::Tr(819));
    QCOMPARE(shown.messages.size(), 1);
    QCOMPARE(shown.commands.size(), 2);
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_optimize_slab").toInt(), 1);
    QString why;
    QVERIFY2(db_.CreateSchema({"XOptimizeSlabDemandEntity"}, &why), qPrintable(why));
}

// "打印" and "打印标签" hand the batch, the project and every piece to the forms; the header names
// the material, its code and brand from the enterprise's lists.
void TestSheetPlanView::printAndLabelsHandTheWholePlan()
{
    qav::entity::customer::XEnterpriseEntity enterprise(QStringLiteral("u1"), QStringLiteral("enterprise"));
    auto* brand = new qav::entity::material::XMaterialBrandEntity(QStringLiteral("e1"), QStringLiteral("品牌甲"));
    auto* material = new XMaterialEntity(QStringLiteral("e1"), QStringLiteral("t1"));
    material->SetId(QStringLiteral("m1"));
    material->SetName(QStringLiteral("白玻5mm"));
    material->SetCode(QStringLiteral("G5"));
    material->SetBrandId(brand->GetId());
    enterprise.GetMaterialBrandList() << brand;
    enterprise.GetMaterialList() << material;
    AddSheetType(enterprise);
    ShownPlan shown({Piece("a", 800, 600, 2, "A"), Piece("b", 1200, 900, 3, "", "j2"), Piece("c", 1000, 1600, 1, "C", "j2")},
                    &enterprise);
    shown.view.resize(900, 400);
    shown.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
    const QString header = shown.view.findChild<QLabel*>()->text();
    QCOMPARE(header, QStringLiteral("名称:白玻5mm,代号:G5,品牌:品牌甲"));
    shown.view.ViewExtendBtn(XLanguage::Tr(81));
    shown.view.ViewExtendBtn(XLanguage::Tr(1238));
    QCOMPARE(shown.commands.size(), 2);
    QCOMPARE(shown.commands.at(0).value("type").toInt(), 211);
    QCOMPARE(shown.commands.at(1).value("type").toInt(), 215);
    for (const auto& command : shown.commands) {
        QCOMPARE(command.value("materialList").value<QList<XMaterialEntity*>>(), shown.view.GetPieces());
        QCOMPARE(command.value("project").value<XProjectEntity*>(), shown.view.GetProject());
        QVERIFY(command.value("batch").value<XBatchEntity*>() != nullptr);
        QVERIFY(!command.contains("printNum"));
    }
    QCOMPARE(shown.view.GetPieces().size(), 3);
    QDir().mkpath(QStringLiteral("screenshots"));
    QVERIFY(shown.view.grab().save(QStringLiteral("screenshots/sheet_plan_view.png")));
}

// An irregular piece shows "异型" in place of its specification; without a sheet shape its button
// opens nothing.
void TestSheetPlanView::irregularPieceShowsItsShapeButton()
{
    XMaterialEntity* irregular = Piece("a", 800, 600, 2, "A");
    irregular->SetIsIrregular(true);
    ShownPlan shown({irregular});
    QCOMPARE(shown.Row(0).first(), QStringLiteral("异型"));
    shown.view.OperationBtn(XLanguage::Tr(829), {QStringLiteral("a")});
    shown.view.OperationBtn(XLanguage::Tr(829), {QStringLiteral("unknown")});
    QVERIFY(shown.commands.isEmpty());
}

// A batch whose project is not stored: the view fails with a message instead of reading a null project.
void TestSheetPlanView::cellsStandUnderTheirHeadersWhenShown_data()
{
    QTest::addColumn<bool>("stock");
    QTest::newRow("without the stock module") << false;
    QTest::newRow("with the stock module") << true;
}

// Each cell of a piece stands under the header of its own column the moment the view is shown,
// before the grid has had an event turn (what a screenshot then takes), and after it settled.
void TestSheetPlanView::cellsStandUnderTheirHeadersWhenShown()
{
    QFETCH(bool, stock);
    std::unique_ptr<StockModuleOn> module(stock ? new StockModuleOn : nullptr);
    ShownPlan shown({Piece("a", 800, 600, 2, "A")});
    shown.view.resize(1200, 400);
    shown.view.show();
    const auto* grid = shown.view.GetTable()->GetTableWidget();
    QStringList expected;
    const QStringList cells = shown.Row(0);
    for (int k = 0; k < grid->GetColumnList().size(); ++k)
        if (!grid->GetColumnList().at(k).GetIsExtendWin())
            expected << grid->GetColumnList().at(k).GetName() + QLatin1Char('=') + cells.at(k);
    QCOMPARE(expected.size(), 5);
    QCOMPARE(qav::test::CellsUnderHeaders(grid, 0).join(" | "), expected.join(" | "));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
    QTest::qWait(50);
    QCOMPARE(qav::test::CellsUnderHeaders(grid, 0).join(" | "), expected.join(" | "));
}

void TestSheetPlanView::batchWithoutProjectFails()
{
    XSheetPlanView view(new XBatchEntity(QStringLiteral("e1"), QStringLiteral("gone"), QStringLiteral("批次")),
                        QStringLiteral("m1"));
    XInfo info;
    QVERIFY(!view.InitUiAndData(info));
    QVERIFY(!info.GetInfo().isEmpty());
    QVERIFY(view.GetPieces().isEmpty());
}

// A stored job without door/windows: "未查询到实例信息" and false; the project read for it holds the
// job from then on (the sanitizer sees it deleted once, with the view).
void TestSheetPlanView::engineeringWithoutDoorWindowsFails()
{
    XProjectEntity project(QStringLiteral("e1"), QStringLiteral("项目一"));
    XInfo saved;
    QVERIFY2(project.Save(saved), qPrintable(saved.GetInfo()));
    XEngineeringEntity job(QStringLiteral("e1"), project.GetId(), QStringLiteral("工程一"));
    QVERIFY2(job.Save(saved), qPrintable(saved.GetInfo()));
    XSheetPlanView view(job.Clone(), QStringLiteral("m1"));
    QCOMPARE(view.GetEntityId(), job.GetId() + QStringLiteral("m1"));
    XInfo info;
    QVERIFY(!view.InitUiAndData(info));
    QVERIFY2(info.GetInfo().contains(QStringLiteral("未查询到实例信息")), qPrintable(info.GetInfo()));
    QVERIFY(view.GetProject() != nullptr);
    QCOMPARE(view.GetProject()->GetName(), QStringLiteral("项目一"));
    QVERIFY(view.GetPieces().isEmpty());
}

int RunSheetPlanViewTests(XDataSourceType type, int argc, char** argv)
{
    TestSheetPlanView test(type);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_sheet_plan_view.moc"
