// The returns-and-exchanges list and its line view in real widgets on SQLite and MariaDB: a record
// added and stored at once, the seal's refusals and confirmation, a seal the database refuses left
// unsealed, a record read back with the unset time still open, 10310 before saving; the lines'
// prices and subtotals as money, the stock summary with the batch's stored returns, picks in order,
// an amount typed key by key at and beyond its range and the money ranges.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/jxc/x_select_in_storage_item_dialog.h"
#include "ui/view/jxc/x_returns_exchanges_item_view.h"
#include "ui/view/jxc/x_returns_exchanges_view.h"
#include "x_gone_owner_writes.h"
#include "x_jxc_view_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XReturnsExchangesEntity;
using qav::entity::jxc::XReturnsExchangesItemEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XBaseView;
using qav::ui::view::XReturnsExchangesItemView;
using qav::ui::view::XReturnsExchangesView;

namespace {

const QString ENTERPRISE = QStringLiteral("e1");

// Collects what a view tells the user and the commands it sends.
struct Listener {
    QStringList messages;
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    bool lineViewOpen = false;
    void Watch(XBaseView* view)
    {
        QObject::connect(view, &XBaseView::SendCommandMsg, view, [this](XInfo& info) { messages << info.GetInfo(); });
        QObject::connect(view, &XBaseView::SendCommand, view,
                         [this](qint32, qint32 type, const QMap<QString, QVariant>& params) { commands.append({type, params}); });
        QObject::connect(view, &XBaseView::SendIsOpenAndActivate, view,
                         [this](const QMetaObject&, XInfo&, const QString&, bool, bool& isOpen) { isOpen = lineViewOpen; });
    }
};

// Answers the seal's question with the button of that text.
QVariant Press(const XModalHook::Request& request, const QString& caption)
{
    if (auto* box = qobject_cast<QMessageBox*>(request.object))
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption)
                button->click();
    return QVariant();
}

QString StoreRecord(const QString& remark)
{
    auto* record = new XReturnsExchangesEntity(ENTERPRISE, QStringLiteral("u1"), QString());
    record->SetRemark(remark);
    const QString id = qav::test::Stored(qav::service::jxc::XReturnsExchangesService::GetService(), record);
    delete record;
    return id;
}

QString StoreLine(const QString& recordId, const QString& batchId, double amount)
{
    auto* line = new XReturnsExchangesItemEntity(recordId, batchId);
    line->SetAmound(amount);
    const QString id = qav::test::Stored(qav::service::jxc::XReturnsExchangesItemService::GetService(), line);
    delete line;
    return id;
}

} // namespace

class TestReturnsExchangesViews : public QObject
{
    Q_OBJECT
public:
    explicit TestReturnsExchangesViews(qav::core::XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("returns_views"), qav::test::WarehouseClasses(), &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void addedRecordIsStoredAndOpen();
    void sealRefusalsAndConfirmation();
    void sealTheDatabaseRefusesStaysUnsealed();
    void linesShowMoneyAndStoredReturns();
    void picksBecomeLinesInOrder();
    void recordsBeyondTheFirstReadComeWithTheirPage();
    void lineAmountWithinItsRanges_data();
    void lineAmountWithinItsRanges();
    void linesOfARecordDeletedInItsList();

private:
    std::unique_ptr<XReturnsExchangesView> OpenList(Listener& listener)
    {
        auto view = std::make_unique<XReturnsExchangesView>(nullptr);
        view->SetEnterpriseId(ENTERPRISE);
        view->SetUsersId(QStringLiteral("u1"));
        listener.Watch(view.get());
        XInfo info;
        if (!view->InitUiAndData(info))
            return nullptr;
        view->resize(1100, 500);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
        return view;
    }
    qav::ui::custom::XTableWidget* Grid(XReturnsExchangesView* view) { return view->GetTable()->GetTableWidget(); }

    qav::core::XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// Add stores the record at once under the current user: "未提交", "封存" offered, the applicant's
// name; a remark edited and not saved answers 10310 on both buttons; read back it is still open.
void TestReturnsExchangesViews::addedRecordIsStoredAndOpen()
{
    auto* user = new qav::entity::basics::XUsersEntity(QStringLiteral("u1"), QStringLiteral("王仓管"));
    user->SetEnterpriseId(ENTERPRISE);
    qav::test::Stored(qav::service::basics::XUsersService::GetService(), user);
    delete user;
    Listener listener;
    auto view = OpenList(listener);
    QVERIFY(view);
    QVERIFY(view->GetRecords().isEmpty());
    view->Add();
    QCOMPARE(listener.messages, QStringList({XLanguage::Tr(175)}));
    listener.messages.clear();
    QCOMPARE(view->GetRecords().size(), 1);
    const QString id = view->GetRecords().first()->GetId();
    QVERIFY(!view->GetIsChanged());
    std::unique_ptr<XReturnsExchangesEntity> stored(qav::service::jxc::XReturnsExchangesService::GetService().Get(id));
    QVERIFY(stored);
    QCOMPARE(stored->GetApplyUsersId(), QStringLiteral("u1"));
    QCOMPARE(qav::test::TableText(Grid(view.get()), id, 4), XLanguage::Tr(1083));
    auto* applicant = qav::test::TableCell(Grid(view.get()), id, 0);
    QVERIFY(applicant);
    QCOMPARE(applicant->GetEnumParam().value(QStringLiteral("u1")), QStringLiteral("王仓管"));
    QVERIFY(!Grid(view.get())->GetRowByEntityId(id)->GetIgnoreBtnNameList().contains(XLanguage::Tr(1305)));
    // While open the type (退货/换货) can be changed.
    QVERIFY(qav::test::TableCell(Grid(view.get()), id, 2)->GetIsEdit());
    QCOMPARE(qav::test::TableCell(Grid(view.get()), id, 2)->GetEnumParam().value(1), XLanguage::Tr(1384));

    view->PropertyChange(id, QStringLiteral("remark"), QStringLiteral("退回供应商"));
    QVERIFY(view->GetIsChanged());
    view->Operation(XLanguage::Tr(1091), {id});
    view->Operation(XLanguage::Tr(1305), {id});
    QCOMPARE(listener.messages, QStringList({XLanguage::Tr(10310), XLanguage::Tr(10310)}));
    QVERIFY(listener.commands.isEmpty());
    view->Save();
    QVERIFY(!view->GetIsChanged());
    view->Operation(XLanguage::Tr(1091), {id});
    QCOMPARE(listener.commands.size(), 1);
    QCOMPARE(listener.commands.first().first, 835);
    QCOMPARE(listener.commands.first().second.value(QStringLiteral("curEntityId")).toString(), id);
    QCOMPARE(listener.commands.first().second.value(QStringLiteral("parentViewClassName")).toString(),
             QStringLiteral("qav::ui::view::XReturnsExchangesView"));

    // Read back, the unset submit time is the 1970 marker: still open.
    Listener again;
    auto reopened = OpenList(again);
    QVERIFY(reopened);
    QCOMPARE(reopened->GetRecords().size(), 1);
    QVERIFY(!reopened->GetRecords().first()->GetIsSealed());
    QCOMPARE(qav::test::TableText(Grid(reopened.get()), id, 4), XLanguage::Tr(1083));
    QCOMPARE(qav::test::TableText(Grid(reopened.get()), id, 1), QStringLiteral("退回供应商"));
    {
        const QString shotPath = qav::test::ScreenshotPath(db_.GetIsMySql() ? "returns_list_mysql.png" : "returns_list.png");
        QVERIFY(reopened->grab().save(shotPath));
    }
}

// Refusals in order: no lines, a line of 0, the line view open; then "确定" seals: the submit time
// is stored, the row loses "封存" and its delete control and its remark is read-only; sealing again
// answers 已提交. Cancelling leaves the time unset.
void TestReturnsExchangesViews::sealRefusalsAndConfirmation()
{
    const QString empty = StoreRecord(QStringLiteral("空"));
    const QString zero = StoreRecord(QStringLiteral("零"));
    StoreLine(zero, QStringLiteral("b0"), 0);
    const QString good = StoreRecord(QStringLiteral("好"));
    StoreLine(good, QStringLiteral("b1"), 2);
    Listener listener;
    auto view = OpenList(listener);
    QVERIFY(view);
    view->Operation(XLanguage::Tr(1305), {empty});
    view->Operation(XLanguage::Tr(1305), {zero});
    listener.lineViewOpen = true;
    view->Operation(XLanguage::Tr(1305), {good});
    listener.lineViewOpen = false;
    QCOMPARE(listener.messages, QStringList({XLanguage::Tr(10449), XLanguage::Tr(10324),
                                             XLanguage::Tr(10322) + QStringLiteral(":") + XLanguage::Tr(1382)}));
    {
        XModalHook::Scope scope([](const XModalHook::Request& r) { return Press(r, XLanguage::Tr(16)); });
        view->Operation(XLanguage::Tr(1305), {good});
    }
    std::unique_ptr<XReturnsExchangesEntity> stored(qav::service::jxc::XReturnsExchangesService::GetService().Get(good));
    QVERIFY(!stored->GetIsSealed());
    {
        XModalHook::Scope scope([](const XModalHook::Request& r) { return Press(r, XLanguage::Tr(15)); });
        view->Operation(XLanguage::Tr(1305), {good});
    }
    stored.reset(qav::service::jxc::XReturnsExchangesService::GetService().Get(good));
    QVERIFY(stored->GetIsSealed());
    auto* row = Grid(view.get())->GetRowByEntityId(good);
    QVERIFY(row);
    QVERIFY(row->GetIgnoreBtnNameList().contains(XLanguage::Tr(1305)));
    QVERIFY(row->GetIsIgnoreDelBtn());
    QVERIFY(!qav::test::TableCell(Grid(view.get()), good, 1)->GetIsEdit());
    QCOMPARE(qav::test::TableText(Grid(view.get()), good, 2), XLanguage::Tr(1383));
    QVERIFY(qav::test::TableText(Grid(view.get()), good, 4) != XLanguage::Tr(1083));
    listener.messages.clear();
    view->Operation(XLanguage::Tr(1305), {good});
    QCOMPARE(listener.messages, QStringList({XLanguage::Tr(1093)}));
    {
        const QString shotPath = qav::test::ScreenshotPath(db_.GetIsMySql() ? "returns_sealed_mysql.png" : "returns_sealed.png");
        QVERIFY(view->grab().save(shotPath));
    }
}

// A trigger refuses the record's update: the failure is shown as an error, the record stays open in
// memory and in the database, and it can be sealed once the trigger is gone.
void TestReturnsExchangesViews::sealTheDatabaseRefusesStaysUnsealed()
{
    const QString good = StoreRecord(QStringLiteral("好"));
    StoreLine(good, QStringLiteral("b1"), 2);
    Listener listener;
    auto view = OpenList(listener);
    QVERIFY(view);
    const QString table = XReturnsExchangesEntity().GetTableName();
    const QString trigger = db_.GetIsMySql()
        ? QStringLiteral("CREATE TRIGGER refuse_seal BEFORE UPDATE ON %1 FOR EACH ROW "
                         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by trigger'")
        : QStringLiteral("CREATE TRIGGER refuse_seal BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END");
    QString why;
    QVERIFY2(db_.Exec(trigger.arg(table), &why), qPrintable(why));
    {
        XModalHook::Scope scope([](const XModalHook::Request& r) { return Press(r, XLanguage::Tr(15)); });
        view->Operation(XLanguage::Tr(1305), {good});
    }
    QVERIFY2(db_.Exec(QStringLiteral("DROP TRIGGER refuse_seal"), &why), qPrintable(why));
    QCOMPARE(listener.messages.size(), 1);
    QVERIFY2(listener.messages.first().contains(QStringLiteral("refused")), qPrintable(listener.messages.first()));
    QVERIFY(!view->GetRecords().first()->GetIsSealed());
    QCOMPARE(view->GetRecords().first()->GetEntityState(), 2);
    QCOMPARE(qav::test::TableText(Grid(view.get()), good, 4), XLanguage::Tr(1083));
    std::unique_ptr<XReturnsExchangesEntity> stored(qav::service::jxc::XReturnsExchangesService::GetService().Get(good));
    QVERIFY(!stored->GetIsSealed());
    {
        XModalHook::Scope scope([](const XModalHook::Request& r) { return Press(r, XLanguage::Tr(15)); });
        view->Operation(XLanguage::Tr(1305), {good});
    }
    stored.reset(qav::service::jxc::XReturnsExchangesService::GetService().Get(good));
    QVERIFY(stored->GetIsSealed());
}

namespace {
// A cost batch of the bolt (price 12.50 a piece) and an "other" batch of it, in one approved receipt.
struct Batches {
    QString cost;
    QString other;
};
Batches StoreBatches(const qav::test::XWarehouseWorld& world, qint64 costPrice = 1250)
{
    auto* receipt = new qav::entity::jxc::XInStorageEntity(ENTERPRISE, QStringLiteral("u1"));
    receipt->SetProcessStatus(3);
    const QString receiptId = qav::test::Stored(qav::service::jxc::XInStorageService::GetService(), receipt);
    delete receipt;
    auto* costLine = new qav::entity::jxc::XApplyCostItemEntity(ENTERPRISE, QString());
    costLine->SetMaterialId(world.bolt->GetId());
    costLine->SetMoneyInt64(costPrice);
    const QString costLineId = qav::test::Stored(qav::service::jxc::XApplyCostItemService::GetService(), costLine);
    delete costLine;
    Batches batches;
    auto* cost = new qav::entity::jxc::XInStorageItemEntity(receiptId);
    cost->SetType(0);
    cost->SetApplyCostItemId(costLineId);
    cost->SetAmound(10);
    batches.cost = qav::test::Stored(qav::service::jxc::XInStorageItemService::GetService(), cost);
    delete cost;
    auto* other = new qav::entity::jxc::XInStorageItemEntity(receiptId);
    other->SetType(2);
    other->SetMaterialId(world.bolt->GetId());
    other->SetAmound(5);
    batches.other = qav::test::Stored(qav::service::jxc::XInStorageItemService::GetService(), other);
    delete other;
    return batches;
}
} // namespace

// Stored lines: the cost batch 1250 × 2 shows "12.5/个" and "25" (money, not hundredths); the other
// batch "0/个" and "0"; a sealed return of 3 from another record shows in the summary as 退货3.
void TestReturnsExchangesViews::linesShowMoneyAndStoredReturns()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const Batches batches = StoreBatches(world);
    const QString record = StoreRecord(QStringLiteral("本单"));
    const QString costLine = StoreLine(record, batches.cost, 2);
    const QString otherLine = StoreLine(record, batches.other, 1);
    auto* earlier = new XReturnsExchangesEntity(ENTERPRISE, QStringLiteral("u1"), QString());
    earlier->SetSubmitTime(QDateTime::currentDateTime().addDays(-1));
    const QString earlierId = qav::test::Stored(qav::service::jxc::XReturnsExchangesService::GetService(), earlier);
    delete earlier;
    StoreLine(earlierId, batches.cost, 3);

    // Declared before the view: the view's destructor reports into it.
    QStringList refreshed;
    auto view = std::make_unique<XReturnsExchangesItemView>(
        qav::service::jxc::XReturnsExchangesService::GetService().Get(record), nullptr);
    view->SetEnterpriseId(ENTERPRISE);
    connect(view.get(), &XBaseView::SendRefreshParentView, this,
            [&refreshed](const QString& name, const QString&, const QMap<QString, QVariant>& params) {
                if (params.contains(QStringLiteral("returnsExchangesId")))
                    refreshed << name << params.value(QStringLiteral("returnsExchangesId")).toString();
            });
    view->SetParentViewClassName(QStringLiteral("qav::ui::view::XReturnsExchangesView"));
    XInfo info;
    QVERIFY(view->InitUiAndData(info));
    QVERIFY(view->GetIsEditable());
    view->resize(1300, 400);
    view->show();
    QTest::qWaitForWindowExposed(view.get());
    auto* grid = view->GetTable()->GetTableWidget();
    // Both lines were stored within one second: their order is the database's.
    QStringList rows = qav::test::TableRowIds(grid);
    rows.sort();
    QStringList expected{costLine, otherLine};
    expected.sort();
    QCOMPARE(rows, expected);
    QCOMPARE(qav::test::TableText(grid, costLine, 1), QStringLiteral("螺栓"));
    QCOMPARE(qav::test::TableText(grid, costLine, 4), QStringLiteral("12.5/个"));
    QCOMPARE(qav::test::TableText(grid, costLine, 5), QStringLiteral("25"));
    QCOMPARE(qav::test::TableText(grid, otherLine, 4), QStringLiteral("0/个"));
    QCOMPARE(qav::test::TableText(grid, otherLine, 5), QStringLiteral("0"));
    const QString summary = qav::test::TableText(grid, costLine, 7);
    QVERIFY2(summary.startsWith(XLanguage::Tr(1070) + QStringLiteral("10/")), qPrintable(summary));
    QVERIFY2(summary.contains(XLanguage::Tr(1383) + QStringLiteral("3")), qPrintable(summary));
    // The amount follows an edit and the subtotal shown with it; a sealed record opens read-only.
    view->PropertyChange(costLine, QStringLiteral("amound"), 4);
    QVERIFY(qav::test::CellsUnderHeaders(grid, grid->GetRowByEntityId(costLine)->GetIndex())
                .contains(XLanguage::Tr(632) + QStringLiteral("=50")));
    view->Save();
    QVERIFY(!view->GetIsChanged());
    std::unique_ptr<XReturnsExchangesItemEntity> line(
        qav::service::jxc::XReturnsExchangesItemService::GetService().Get(costLine));
    QCOMPARE(line->GetAmound(), 4.0);
    {
        const QString shotPath = qav::test::ScreenshotPath(db_.GetIsMySql() ? "returns_lines_mysql.png" : "returns_lines.png");
        QVERIFY(view->grab().save(shotPath));
    }
    view.reset();
    QCOMPARE(refreshed, QStringList({QStringLiteral("qav::ui::view::XReturnsExchangesView"), record}));

    XReturnsExchangesItemView sealed(qav::service::jxc::XReturnsExchangesService::GetService().Get(earlierId), nullptr);
    sealed.SetEnterpriseId(ENTERPRISE);
    QVERIFY(sealed.InitUiAndData(info));
    QVERIFY(!sealed.GetIsEditable());
    QVERIFY(!sealed.GetTable()->GetIsAdd());
    QCOMPARE(sealed.GetTable()->GetTableWidget()->GetRowList().size(), 1);
    QVERIFY(!qav::test::TableCell(sealed.GetTable()->GetTableWidget(), sealed.GetLines().first()->GetId(), 2)->GetIsEdit());
}

// Three picks in one opening of the picker become three new lines in the order picked, base unit
// and amount 0; nothing is stored until the save.
void TestReturnsExchangesViews::picksBecomeLinesInOrder()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const Batches first = StoreBatches(world);
    const Batches second = StoreBatches(world);
    const QString record = StoreRecord(QStringLiteral("挑选"));
    XReturnsExchangesItemView view(qav::service::jxc::XReturnsExchangesService::GetService().Get(record), nullptr);
    view.SetEnterpriseId(ENTERPRISE);
    XInfo info;
    QVERIFY(view.InitUiAndData(info));
    QVERIFY(view.GetPicker());
    QCOMPARE(view.GetPicker()->GetBatches().size(), 4);
    const QStringList picks{second.other, first.cost, second.cost};
    {
        XModalHook::Scope scope([&view, &picks](const XModalHook::Request& request) {
            if (request.object == view.GetPicker())
                for (const QString& id : picks)
                    view.GetPicker()->OperationBtn(XLanguage::Tr(23), {id});
            return QVariant(0);
        });
        view.Add();
    }
    QCOMPARE(view.GetLines().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(view.GetLines().at(i)->GetInStorageItemId(), picks.at(i));
        QCOMPARE(view.GetLines().at(i)->GetAmound(), 0.0);
        QCOMPARE(view.GetLines().at(i)->GetUnitId(), qav::core::NULL_STRING);
    }
    QVERIFY(view.GetIsChanged());
    QVERIFY(qav::service::jxc::XReturnsExchangesItemService::GetService()
                .GetAll(QStringLiteral("returns_exchanges_id"), QVariant(record))
                .isEmpty());
}

// 65 records: the first read holds 60 (setting 500); the last page of 20 reads the 5 older ones,
// numbered 61 to 65, the oldest with its line count.
void TestReturnsExchangesViews::recordsBeyondTheFirstReadComeWithTheirPage()
{
    QStringList ids;
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    for (int i = 0; i < 65; ++i) {
        auto* record = new XReturnsExchangesEntity(ENTERPRISE, QStringLiteral("u1"), QString());
        record->SetCreatetime(base.addSecs(i));
        ids << qav::test::Stored(qav::service::jxc::XReturnsExchangesService::GetService(), record);
        delete record;
    }
    StoreLine(ids.first(), QStringLiteral("b1"), 1);
    StoreLine(ids.first(), QStringLiteral("b2"), 1);
    Listener listener;
    auto view = OpenList(listener);
    QVERIFY(view);
    QCOMPARE(view->GetRecords().size(), 60);
    qav::core::XPage& page = view->GetTable()->GetPage();
    QCOMPARE(page.GetTotalCount(), 65);
    page.SetPageNum(page.GetSumPageNum());
    view->Paging();
    QCOMPARE(view->GetRecords().size(), 65);
    auto* grid = Grid(view.get());
    QCOMPARE(grid->GetRowList().size(), 5);
    QCOMPARE(grid->GetRowList().last()->GetEntityId(), ids.first());
    QCOMPARE(grid->GetRowList().first()->GetNum(), QStringLiteral("61"));
    QCOMPARE(qav::test::TableText(grid, ids.first(), 5), QStringLiteral("2"));
}

// An amount typed key by key into a line of a cost batch: up to 99999999 every key is taken, the
// subtotal following it; the key that makes a number beyond is refused with the range named in the
// dock (the editor red with the refused text), the line at the amount before that key. A key that
// would take the line's subtotal or the record's total beyond 0~999999999999999 is refused, named
// by that figure, the editor back at the amount before it. The stored row holds the line's amount.
void TestReturnsExchangesViews::lineAmountWithinItsRanges_data()
{
    QTest::addColumn<qint64>("price");       // of the cost line, per piece
    QTest::addColumn<double>("otherAmount"); // a first line of the same batch; 0: none
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("storedAmount");
    QTest::addColumn<QString>("refusal"); // the error in the dock; empty: taken without one
    const QString range = XLanguage::Tr(785) + QStringLiteral("->");
    const QString money = range + QStringLiteral("0~999999999999999");
    const QString nines20 = QStringLiteral("99999999999999999999");
    const qint64 e14 = 100000000000000; // 10^12 yuan
    QTest::newRow("amount at the top") << qint64(1250) << 0.0 << "99999999" << "99999999" << 99999999.0 << QString();
    QTest::newRow("amount beyond the top") << qint64(1250) << 0.0 << nines20 << nines20 << 99999999.0
                                           << XLanguage::Tr(73) + "：" + range + "1~99999999";
    QTest::newRow("subtotal at the top") << e14 << 0.0 << "999" << "999" << 999.0 << QString();
    QTest::newRow("subtotal beyond the top") << e14 << 0.0 << "1000" << "100" << 100.0
                                             << XLanguage::Tr(632) + "：" + money;
    QTest::newRow("total at the top") << e14 << 500.0 << "499" << "499" << 499.0 << QString();
    QTest::newRow("total beyond the top") << e14 << 500.0 << "500" << "50" << 50.0
                                          << XLanguage::Tr({1382, 1256}) + "：" + money;
}

void TestReturnsExchangesViews::lineAmountWithinItsRanges()
{
    QFETCH(qint64, price);
    QFETCH(double, otherAmount);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(double, storedAmount);
    QFETCH(QString, refusal);
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const Batches batches = StoreBatches(world, price);
    const QString record = StoreRecord(QStringLiteral("本单"));
    if (otherAmount != 0)
        StoreLine(record, batches.cost, otherAmount);
    const QString lineId = StoreLine(record, batches.cost, 1);
    Listener listener;
    XReturnsExchangesItemView view(qav::service::jxc::XReturnsExchangesService::GetService().Get(record), nullptr);
    view.SetEnterpriseId(ENTERPRISE);
    listener.Watch(&view);
    XInfo info;
    QVERIFY(view.InitUiAndData(info));
    view.resize(1300, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* grid = view.GetTable()->GetTableWidget();
    enum { AMOUNT = 2 };

    QVERIFY(qav::test::TypeKeysIntoCell(grid, lineId, AMOUNT, keys));
    const QString said = listener.messages.join(QLatin1Char('|'));
    if (refusal.isEmpty())
        QVERIFY2(!said.contains(XLanguage::Tr(785)), qPrintable(said));
    else
        QVERIFY2(listener.messages.contains(refusal), qPrintable(said));
    auto* editor = qobject_cast<QLineEdit*>(qav::test::TableCell(grid, lineId, AMOUNT)->GetWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), shown);
    XReturnsExchangesItemEntity* line = nullptr;
    for (XReturnsExchangesItemEntity* candidate : view.GetLines())
        if (candidate->GetId() == lineId)
            line = candidate;
    QVERIFY(line);
    QCOMPARE(line->GetAmound(), storedAmount);
    const QString subtotal = XLanguage::Tr(632) + QStringLiteral("=")
        + qav::core::XFormatTool::FormatMoneyInt64(qRound64(storedAmount * double(price)));
    const QStringList cells = qav::test::CellsUnderHeaders(grid, grid->GetRowByEntityId(lineId)->GetIndex());
    QVERIFY2(cells.contains(subtotal), qPrintable(cells.join(QLatin1Char('|'))));
    view.Save();
    QCOMPARE(db_.Scalar("SELECT amound FROM tb_returns_exchanges_item WHERE id = '" + lineId + "'").toDouble(),
             storedAmount);
}

// The record deleted (保存) in its list while its lines view is open, which takes its lines: a batch
// picked (添加) and 保存, an edit of the line and 删除 in the lines view each store nothing and say
// that the record is gone; no line is left without its record.
void TestReturnsExchangesViews::linesOfARecordDeletedInItsList()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const Batches batches = StoreBatches(world);
    const QString record = StoreRecord(QStringLiteral("删除"));
    const QString lineId = StoreLine(record, batches.other, 1);
    Listener lines;
    XReturnsExchangesItemView view(qav::service::jxc::XReturnsExchangesService::GetService().Get(record), nullptr);
    view.SetEnterpriseId(ENTERPRISE);
    lines.Watch(&view);
    XInfo info;
    QVERIFY(view.InitUiAndData(info));
    QVERIFY(view.GetIsEditable() && view.GetPicker());
    {
        Listener listed;
        auto list = OpenList(listed);
        QVERIFY(list);
        emit list->GetTable()->DelBtnClick({QVariant(record)});
        QVERIFY(list->BeginSave());
    }
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_returns_exchanges WHERE id = '" + record + "'").toInt(), 0);
    qav::test::RefuseEveryWrite(
        view, lines.messages, XLanguage::Tr(XReturnsExchangesEntity().GetEntityName()),
        {{QStringLiteral("添加"),
          [&]() {
              XModalHook::Scope scope([&view, &batches](const XModalHook::Request& request) {
                  if (request.object == view.GetPicker())
                      view.GetPicker()->OperationBtn(XLanguage::Tr(23), {batches.cost});
                  return QVariant(0);
              });
              view.Add();
          }},
         {QStringLiteral("an edit"), [&]() { view.PropertyChange(lineId, QStringLiteral("amound"), 2); }},
         {QStringLiteral("删除"), [&]() { emit view.GetTable()->DelBtnClick({QVariant(lineId)}); }}});
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_returns_exchanges_item")).toInt(), 0);
}

int main(int argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestReturnsExchangesViews sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestReturnsExchangesViews mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_returns_exchanges_views.moc"
