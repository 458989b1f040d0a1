// The stock batch picker in real widgets on SQLite and MariaDB: which batches are listed (exhausted,
// negative, fractional remainders, show-all), their order by type and id, the quantity columns with an
// open exchange, the filter bar (time range ends included, material filter and its picker), paging in
// memory, picks in send mode and a fresh read of the quantities on every opening.
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/jxc/x_select_in_storage_item_dialog.h"
#include "x_jxc_view_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>
#include <algorithm>

using qav::core::XLanguage;
using qav::entity::jxc::XInStorageItemEntity;
using qav::ui::custom::XModalHook;
using qav::ui::dialog::XSelectInStorageItemDialog;

namespace {

const QString ENTERPRISE = QStringLiteral("e1");

QString StoreReceipt(const QString& enterpriseId, const QDateTime& submitted)
{
    auto* receipt = new qav::entity::jxc::XInStorageEntity(enterpriseId, QStringLiteral("u1"));
    receipt->SetProcessStatus(3);
    receipt->SetSubmitTime(submitted);
    const QString id = qav::test::Stored(qav::service::jxc::XInStorageService::GetService(), receipt);
    delete receipt;
    return id;
}

// A batch of `type` on the receipt: type 0 through a cost-application line of the material, type 2
// with the material itself, type 1 without drawing.
QString StoreBatch(const QString& receiptId, int type, const QString& materialId, double amount,
                   const QString& id = QString())
{
    auto* batch = new XInStorageItemEntity(receiptId);
    if (!id.isEmpty())
        batch->SetId(id);
    batch->SetType(type);
    batch->SetAmound(amount);
    if (type == 0) {
        auto* line = new qav::entity::jxc::XApplyCostItemEntity(ENTERPRISE, QString());
        line->SetMaterialId(materialId);
        batch->SetApplyCostItemId(qav::test::Stored(qav::service::jxc::XApplyCostItemService::GetService(), line));
        delete line;
    } else if (type == 2) {
        batch->SetMaterialId(materialId);
    }
    const QString stored = qav::test::Stored(qav::service::jxc::XInStorageItemService::GetService(), batch);
    delete batch;
    return stored;
}

// Issues `amount` base units of the batch on a passed out-storage record.
void StoreIssue(const QString& batchId, double amount)
{
    auto* record = new qav::entity::jxc::XOutStorageEntity(ENTERPRISE, QStringLiteral("u1"));
    record->SetProcessStatus(3);
    const QString recordId = qav::test::Stored(qav::service::jxc::XOutStorageService::GetService(), record);
    delete record;
    auto* line = new qav::entity::jxc::XOutStorageItemEntity(recordId, batchId, amount);
    qav::test::Stored(qav::service::jxc::XOutStorageItemService::GetService(), line);
    delete line;
}

// A returns (type 0, sealed) or exchanges (type 1, open) line of `amount` for the batch.
void StoreMovement(const QString& batchId, int type, double amount)
{
    auto* record = new qav::entity::jxc::XReturnsExchangesEntity(ENTERPRISE, QStringLiteral("u1"), QString());
    record->SetType(type);
    if (type == 0)
        record->SetSubmitTime(QDateTime::currentDateTime().addDays(-1));
    const QString recordId = qav::test::Stored(qav::service::jxc::XReturnsExchangesService::GetService(), record);
    delete record;
    auto* line = new qav::entity::jxc::XReturnsExchangesItemEntity(recordId, batchId);
    line->SetAmound(amount);
    qav::test::Stored(qav::service::jxc::XReturnsExchangesItemService::GetService(), line);
    delete line;
}

qav::ui::custom::XTableWidget* Grid(XSelectInStorageItemDialog& dialog) { return dialog.GetTable()->GetTableWidget(); }

QStringList Column(XSelectInStorageItemDialog& dialog, int column)
{
    QStringList texts;
    for (const QString& id : qav::test::TableRowIds(Grid(dialog)))
        texts << qav::test::TableText(Grid(dialog), id, column);
    return texts;
}

// Switches the filter bar on (or off) as the user does, with its check button.
void SetScreening(XSelectInStorageItemDialog& dialog, bool on)
{
    QPushButton* button = dialog.GetTable()->GetScreenBtn();
    if (button->isChecked() != on)
        button->click();
}

qav::ui::custom::XDateOrDatetimeEditWidget* TimeEditor(XSelectInStorageItemDialog& dialog, int index)
{
    return qobject_cast<qav::ui::custom::XDateOrDatetimeEditWidget*>(dialog.GetTable()->GetScreenWidgetList().at(index));
}

} // namespace

class TestSelectInStorageItemDialog : public QObject
{
    Q_OBJECT
public:
    explicit TestSelectInStorageItemDialog(qav::core::XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("stock_picker"), qav::test::WarehouseClasses(), &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void remainderDecidesListing_data();
    void remainderDecidesListing();
    void orderByTypeThenKeyThenId();
    void quantityColumnsCountAnExchangeAsExchanged();
    void sameMaterialInOrdinalIdOrder();
    void filterBarTimeRangeIncludesItsEnds();
    void filterBarTimeRangeAcrossDaylightSavingChanges();
    void materialFilterAndItsPicker();
    void pagingWorksOnTheKeptBatches();
    void picksInSendModeAndFreshQuantitiesOnReopening();

private:
    qav::core::XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

void TestSelectInStorageItemDialog::remainderDecidesListing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("received");
    QTest::addColumn<double>("issued");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("remaining");
    QTest::newRow("other, exhausted") << 2 << 5.0 << 5.0 << false << QStringLiteral("0(个)");
    // Less than nothing left (sold beyond what was booked in) is nothing an issue can take.
    QTest::newRow("other, negative") << 2 << 5.0 << 6.0 << false << QStringLiteral("-1(个)");
    QTest::newRow("cost, negative") << 0 << 3.0 << 43.0 << false << QStringLiteral("-40(个)");
    QTest::newRow("other, 0.6 left") << 2 << 5.0 << 4.4 << true << QStringLiteral("0.6(个)");
    QTest::newRow("cost, exhausted") << 0 << 3.0 << 3.0 << false << QStringLiteral("0(个)");
    QTest::newRow("cost, 0.6 left") << 0 << 3.6 << 3.0 << true << QStringLiteral("0.6(个)");
    QTest::newRow("semi-finished, exhausted") << 1 << 2.0 << 2.0 << false << QStringLiteral("0");
    QTest::newRow("semi-finished, left") << 1 << 2.0 << 1.5 << true << QStringLiteral("0.5");
}

// Hidden when nothing or less than nothing is left (within rounding); fractional remainders stay
// listed; show-all lists every batch.
void TestSelectInStorageItemDialog::remainderDecidesListing()
{
    QFETCH(int, type);
    QFETCH(double, received);
    QFETCH(double, issued);
    QFETCH(bool, listed);
    QFETCH(QString, remaining);
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString receipt = StoreReceipt(ENTERPRISE, QDateTime::currentDateTime());
    const QString batch = StoreBatch(receipt, type, world.bolt->GetId(), received);
    StoreIssue(batch, issued);
    XSelectInStorageItemDialog picker(ENTERPRISE, {0, 1, 2}, true, false, nullptr);
    QCOMPARE(qav::test::TableRowIds(Grid(picker)).contains(batch), listed);
    XSelectInStorageItemDialog all(ENTERPRISE, {0, 1, 2}, true, true, nullptr);
    QCOMPARE(qav::test::TableRowIds(Grid(all)), QStringList{batch});
    QCOMPARE(qav::test::TableText(Grid(all), batch, 6), remaining);
}

// Offered as 0, 2, 1 the types list as 0, 1, 2; within a type by material (type 0 through its
// cost-application line), then by id; another enterprise's batches are not offered.
void TestSelectInStorageItemDialog::orderByTypeThenKeyThenId()
{
    qav::test::XWarehouseWorld world(ENTERPRISE, {QStringLiteral("螺栓"), QStringLiteral("垫片")});
    const QString bolt = world.bolt->GetId();
    const QString washer = world.enterprise->GetMaterialList().at(1)->GetId();
    const QString first = bolt < washer ? bolt : washer;
    const QString second = bolt < washer ? washer : bolt;
    const QString receipt = StoreReceipt(ENTERPRISE, QDateTime::currentDateTime());
    const QString otherB = StoreBatch(receipt, 2, second, 1, QStringLiteral("b-other-2"));
    const QString otherTieLate = StoreBatch(receipt, 2, first, 1, QStringLiteral("b-other-1z"));
    const QString semi = StoreBatch(receipt, 1, QString(), 1);
    const QString otherTieEarly = StoreBatch(receipt, 2, first, 1, QStringLiteral("b-other-1a"));
    const QString cost = StoreBatch(receipt, 0, second, 1);
    StoreBatch(StoreReceipt(QStringLiteral("e2"), QDateTime::currentDateTime()), 2, first, 1);

    XSelectInStorageItemDialog picker(ENTERPRISE, {0, 2, 1}, true, false, nullptr);
    QCOMPARE(qav::test::TableRowIds(Grid(picker)), (QStringList{cost, semi, otherTieEarly, otherTieLate, otherB}));
    QCOMPARE(Column(picker, 0), (QStringList{XLanguage::Tr(1066), XLanguage::Tr(791),
                                             XLanguage::Tr(515) + "(" + XLanguage::Tr(1143) + ")",
                                             XLanguage::Tr(515) + "(" + XLanguage::Tr(1143) + ")",
                                             XLanguage::Tr(515) + "(" + XLanguage::Tr(1143) + ")"}));
    // The type choices of the filter bar follow the offered types, by number, after "全部", which is
    // what the bar shows and applies until a type is chosen.
    auto* types = qobject_cast<QComboBox*>(picker.GetTable()->GetScreenWidgetList().at(1));
    QVERIFY(types);
    QCOMPARE(types->count(), 4);
    QCOMPARE(types->itemText(0), QStringLiteral("全部"));
    QCOMPARE(types->currentText(), QStringLiteral("全部"));
    QCOMPARE(types->itemText(1), XLanguage::Tr(1066));
    QCOMPARE(types->itemText(3), XLanguage::Tr(515));
    SetScreening(picker, true);
    QCOMPARE(qav::test::TableRowIds(Grid(picker)), (QStringList{cost, semi, otherTieEarly, otherTieLate, otherB}));
    types->setCurrentIndex(types->findData(0));
    SetScreening(picker, false);
    SetScreening(picker, true);
    QCOMPARE(qav::test::TableRowIds(Grid(picker)), QStringList{cost});
    types->setCurrentIndex(0);
    SetScreening(picker, false);
    SetScreening(picker, true);
    QCOMPARE(qav::test::TableRowIds(Grid(picker)).size(), 5);
}

// Batches of one material in ordinal order of their ids, whether the first characters decide
// (upper case before lower case, a shorter text before its extensions, Latin-1 and CJK after ASCII)
// or only later ones do.
void TestSelectInStorageItemDialog::sameMaterialInOrdinalIdOrder()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString receipt = StoreReceipt(ENTERPRISE, QDateTime::currentDateTime());
    const QStringList ids{QStringLiteral("ab"),         QStringLiteral("abcdf"), QString::fromUtf8("a\u00e9"),
                          QStringLiteral("Zz"),         QStringLiteral("abcd"),  QStringLiteral("abcde"),
                          QString::fromUtf8("\u87ba\u6813"), QStringLiteral("a"), QStringLiteral("abc~"),
                          QStringLiteral("abc")};
    for (const QString& id : ids)
        StoreBatch(receipt, 2, world.bolt->GetId(), 1, id);
    QStringList expected = ids;
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    QCOMPARE(expected.first(), QStringLiteral("Zz"));
    XSelectInStorageItemDialog picker(ENTERPRISE, {2}, true, false, nullptr);
    QCOMPARE(qav::test::TableRowIds(Grid(picker)), expected);
}

// Received 2 boxes (24 pieces): a sealed return of 3, an open exchange of 4 and an issue of 5 leave 12.
void TestSelectInStorageItemDialog::quantityColumnsCountAnExchangeAsExchanged()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString receipt = StoreReceipt(ENTERPRISE, QDateTime::currentDateTime());
    auto* boxed = new XInStorageItemEntity(receipt);
    boxed->SetType(2);
    boxed->SetMaterialId(world.bolt->GetId());
    boxed->SetAmound(2);
    boxed->SetUnitId(world.box->GetId());
    const QString batch = qav::test::Stored(qav::service::jxc::XInStorageItemService::GetService(), boxed);
    delete boxed;
    StoreMovement(batch, 0, 3);
    StoreMovement(batch, 1, 4);
    StoreIssue(batch, 5);
    XSelectInStorageItemDialog picker(ENTERPRISE, {0, 1, 2}, true, false, nullptr);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QCOMPARE(qav::test::TableText(Grid(picker), batch, 1), QStringLiteral("螺栓"));
    QCOMPARE(qav::test::TableText(Grid(picker), batch, 2), QStringLiteral("2(箱)"));
    QCOMPARE(qav::test::TableText(Grid(picker), batch, 3), QStringLiteral("3(个)"));
    QCOMPARE(qav::test::TableText(Grid(picker), batch, 4), QStringLiteral("4(个)"));
    QCOMPARE(qav::test::TableText(Grid(picker), batch, 5), QStringLiteral("5(个)"));
    QCOMPARE(qav::test::TableText(Grid(picker), batch, 6), QStringLiteral("12(个)"));
    // The cells show their texts as items of the grid (no label widget per cell), the same texts.
    for (int column = 0; column <= 6; ++column) {
        const QTableWidgetItem* item = Grid(picker)->GetTextItem(qav::test::TableCell(Grid(picker), batch, column));
        QVERIFY2(item, qPrintable(QString::number(column)));
        QCOMPARE(item->text(), qav::test::TableText(Grid(picker), batch, column));
    }
    QCOMPARE(picker.windowTitle(), XLanguage::Tr({23, 1071}));
    QVERIFY(picker.grab().save(qav::test::ScreenshotPath(db_.GetIsMySql() ? "stock_picker_mysql.png" : "stock_picker.png")));
}

// With the bar on: a batch submitted exactly at the begin or the end is listed, one a second outside
// is not; an empty end means no upper bound; off again, every batch is back.
void TestSelectInStorageItemDialog::filterBarTimeRangeIncludesItsEnds()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QDateTime begin(QDate(2026, 3, 1), QTime(8, 0, 0));
    const QDateTime end(QDate(2026, 3, 31), QTime(18, 0, 0));
    const QString atBegin = StoreBatch(StoreReceipt(ENTERPRISE, begin), 2, world.bolt->GetId(), 1);
    const QString atEnd = StoreBatch(StoreReceipt(ENTERPRISE, end), 2, world.bolt->GetId(), 1);
    const QString before = StoreBatch(StoreReceipt(ENTERPRISE, begin.addSecs(-1)), 2, world.bolt->GetId(), 1);
    const QString after = StoreBatch(StoreReceipt(ENTERPRISE, end.addSecs(1)), 2, world.bolt->GetId(), 1);
    XSelectInStorageItemDialog picker(ENTERPRISE, {0, 2, 1}, true, false, nullptr);
    QCOMPARE(qav::test::TableRowIds(Grid(picker)).size(), 4);
    auto* types = qobject_cast<QComboBox*>(picker.GetTable()->GetScreenWidgetList().at(1));
    types->setCurrentIndex(types->findData(2));
    TimeEditor(picker, 2)->SetCurrentDateTime(begin);
    SetScreening(picker, true);
    QStringList rows = qav::test::TableRowIds(Grid(picker));
    rows.sort();
    QStringList expected{atBegin, atEnd, after};
    expected.sort();
    QCOMPARE(rows, expected);
    TimeEditor(picker, 3)->SetCurrentDateTime(end);
    SetScreening(picker, false);
    SetScreening(picker, true);
    rows = qav::test::TableRowIds(Grid(picker));
    rows.sort();
    expected = QStringList{atBegin, atEnd};
    expected.sort();
    QCOMPARE(rows, expected);
    // Only semi-finished batches chosen: none of these.
    types->setCurrentIndex(types->findData(1));
    SetScreening(picker, false);
    SetScreening(picker, true);
    QVERIFY(qav::test::TableRowIds(Grid(picker)).isEmpty());
    SetScreening(picker, false);
    QCOMPARE(qav::test::TableRowIds(Grid(picker)).size(), 4);
    Q_UNUSED(before);
}

// In a zone with daylight saving, submission times on ordinary summer and winter days and on the
// days the clocks change compare with the range as the instants they are: a day's offset is not
// taken for another day, nor the offset before a change for the times after it.
void TestSelectInStorageItemDialog::filterBarTimeRangeAcrossDaylightSavingChanges()
{
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    const auto restore = qScopeGuard([&] {
        if (hadZone)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
    });
    QVERIFY(QDateTime(QDate(2026, 7, 1), QTime(12, 0)).offsetFromUtc() == 7200);
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const auto at = [](int month, int day, int hour, int minute, int second = 0) {
        return QDateTime(QDate(2026, month, day), QTime(hour, minute, second));
    };
    // Clocks go from 02:00 to 03:00 on 29 March and from 03:00 back to 02:00 on 25 October.
    const QList<QDateTime> times{at(1, 15, 12, 0), at(3, 28, 23, 30), at(3, 29, 1, 0),  at(3, 29, 1, 59, 59),
                                 at(3, 29, 3, 0),  at(3, 29, 3, 30),  at(3, 29, 4, 0),  at(7, 1, 11, 30),
                                 at(7, 1, 12, 30), at(10, 25, 1, 30), at(10, 25, 3, 30), at(10, 25, 4, 30),
                                 at(10, 26, 9, 0)};
    QStringList batches;
    for (const QDateTime& time : times)
        batches << StoreBatch(StoreReceipt(ENTERPRISE, time), 2, world.bolt->GetId(), 1);
    XSelectInStorageItemDialog picker(ENTERPRISE, {2}, true, false, nullptr);
    QCOMPARE(qav::test::TableRowIds(Grid(picker)).size(), times.size());
    const auto listed = [&](const QDateTime& begin, const QDateTime& end) {
        TimeEditor(picker, 2)->SetCurrentDateTime(begin);
        TimeEditor(picker, 3)->SetCurrentDateTime(end);
        SetScreening(picker, false);
        SetScreening(picker, true);
        QStringList rows = qav::test::TableRowIds(Grid(picker));
        rows.sort();
        return rows;
    };
    const auto expect = [&](const QList<int>& indexes) {
        QStringList rows;
        for (int index : indexes)
            rows << batches.at(index);
        rows.sort();
        return rows;
    };
    // 01:30 (00:30 UTC) to 03:30 (01:30 UTC) on the spring day: 01:59:59, 03:00 and 03:30.
    QCOMPARE(listed(at(3, 29, 1, 30), at(3, 29, 3, 30)), expect({3, 4, 5}));
    // 12:00 in summer to 04:00 after the autumn change: 12:30, 01:30 and 03:30 of that day.
    QCOMPARE(listed(at(7, 1, 12, 0), at(10, 25, 4, 0)), expect({8, 9, 10}));
    // The winter evening before the spring change up to 12:00 on 1 July.
    QCOMPARE(listed(at(3, 28, 23, 0), at(7, 1, 12, 0)), expect({1, 2, 3, 4, 5, 6, 7}));
}

// A material chosen in the filter keeps that material's batches and drops the semi-finished ones;
// two materials chosen change nothing; cancelling the picker clears the filter.
void TestSelectInStorageItemDialog::materialFilterAndItsPicker()
{
    qav::test::XWarehouseWorld world(ENTERPRISE, {QStringLiteral("螺栓"), QStringLiteral("垫片")});
    auto* washer = world.enterprise->GetMaterialList().at(1);
    washer->SetCode(QStringLiteral("W-1"));
    const QString receipt = StoreReceipt(ENTERPRISE, QDateTime::currentDateTime());
    const QString boltCost = StoreBatch(receipt, 0, world.bolt->GetId(), 1);
    const QString washerCost = StoreBatch(receipt, 0, washer->GetId(), 1);
    const QString washerOther = StoreBatch(receipt, 2, washer->GetId(), 1);
    const QString semi = StoreBatch(receipt, 1, QString(), 1);
    XSelectInStorageItemDialog picker(ENTERPRISE, {0, 1, 2}, true, false, nullptr);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QWidget* materialScreen = picker.GetTable()->GetScreenWidgetList().at(0);
    auto* choose = materialScreen->findChild<QPushButton*>();
    auto* shown = materialScreen->findChild<QLabel*>();
    QVERIFY(choose && shown);
    auto* types = qobject_cast<QComboBox*>(picker.GetTable()->GetScreenWidgetList().at(1));

    // Switching the bar on with no material keeps the semi-finished batch of the chosen type.
    types->setCurrentIndex(types->findData(1));
    SetScreening(picker, true);
    QCOMPARE(qav::test::TableRowIds(Grid(picker)), QStringList{semi});

    // The material picker answers as its user: a row's "选择", or closing it accepted with nothing
    // chosen, or cancelled.
    QString chosen = washer->GetId();
    int result = 1;
    XModalHook::Scope scope([&chosen, &result](const XModalHook::Request& request) {
        if (auto* dialog = qobject_cast<qav::ui::dialog::XSelectMaterialDialog*>(request.object))
            if (!chosen.isEmpty())
                emit dialog->GetTable()->OperationBtnClicked(XLanguage::Tr(23), {chosen});
        return QVariant(result);
    });
    types->setCurrentIndex(types->findData(0));
    choose->click();
    QCOMPARE(shown->text(), QStringLiteral("垫片(W-1)"));
    QCOMPARE(qav::test::TableRowIds(Grid(picker)), QStringList{washerCost});
    types->setCurrentIndex(types->findData(2));
    SetScreening(picker, false);
    SetScreening(picker, true);
    QCOMPARE(qav::test::TableRowIds(Grid(picker)), QStringList{washerOther});
    types->setCurrentIndex(types->findData(1));
    SetScreening(picker, false);
    SetScreening(picker, true);
    QVERIFY(qav::test::TableRowIds(Grid(picker)).isEmpty());

    // Accepted without exactly one material: the filter stays.
    chosen.clear();
    types->setCurrentIndex(types->findData(0));
    choose->click();
    QCOMPARE(shown->text(), QStringLiteral("垫片(W-1)"));
    QCOMPARE(qav::test::TableRowIds(Grid(picker)), QStringList{washerCost});

    // Cancelled: no material, and both cost batches are back.
    result = 0;
    choose->click();
    QCOMPARE(shown->text(), QString());
    QStringList rows = qav::test::TableRowIds(Grid(picker));
    rows.sort();
    QStringList expected{boltCost, washerCost};
    expected.sort();
    QCOMPARE(rows, expected);
}

// 45 listed batches and 5 exhausted: page 2 of 20 shows kept batches 21 to 40 numbered 21 to 40, the
// total is 45; a page change reads nothing from the database.
void TestSelectInStorageItemDialog::pagingWorksOnTheKeptBatches()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString receipt = StoreReceipt(ENTERPRISE, QDateTime::currentDateTime());
    QStringList kept;
    for (int i = 0; i < 50; ++i) {
        const QString id = StoreBatch(receipt, 2, world.bolt->GetId(), 1, QStringLiteral("b%1").arg(i, 2, 10, QChar('0')));
        if (i % 10 == 3)
            StoreIssue(id, 1);
        else
            kept << id;
    }
    qav::test::XStatementCounter construction;
    XSelectInStorageItemDialog picker(ENTERPRISE, {2}, true, false, nullptr);
    // Construction reads the lines once, joined with their receipts for the enterprise, then at
    // most one statement per relation key (eleven keys).
    const QStringList read = construction.GetStatements();
    QVERIFY2(!read.isEmpty() && read.size() <= 12, qPrintable(read.join('\n')));
    QVERIFY2(read.first().contains(QStringLiteral("FROM tb_in_storage_item AS entity INNER JOIN tb_in_storage AS tbis")),
             qPrintable(read.first()));
    QCOMPARE(read.filter(QStringLiteral("FROM tb_in_storage_item AS entity")).size(), 1);
    qav::core::XPage& page = picker.GetTable()->GetPage();
    page.SetNumPerPage(20);
    page.SetPageNum(2);
    qav::test::XStatementCounter counter;
    picker.Paging();
    QCOMPARE(counter.GetCount(), 0);
    QCOMPARE(page.GetTotalCount(), 45);
    QCOMPARE(qav::test::TableRowIds(Grid(picker)), kept.mid(20, 20));
    const auto rows = Grid(picker)->GetRowList();
    QCOMPARE(rows.first()->GetNum(), QStringLiteral("21"));
    QCOMPARE(rows.last()->GetNum(), QStringLiteral("40"));
}

// In send mode two presses of "选择" send two batches and the dialog stays open; the next opening
// shows the quantities after an issue saved in between, and an exhausted batch is gone. Outside send
// mode a choice closes with 1.
void TestSelectInStorageItemDialog::picksInSendModeAndFreshQuantitiesOnReopening()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString receipt = StoreReceipt(ENTERPRISE, QDateTime::currentDateTime());
    const QString a = StoreBatch(receipt, 2, world.bolt->GetId(), 5);
    const QString b = StoreBatch(receipt, 0, world.bolt->GetId(), 3);
    XSelectInStorageItemDialog picker(ENTERPRISE, {0, 1, 2}, true, false, nullptr);
    // The receivers' way: the batch is read (cloned) when it arrives.
    QStringList sent;
    connect(&picker, &XSelectInStorageItemDialog::SendSelected, this,
            [&sent](XInStorageItemEntity* batch) { sent << batch->GetId(); });
    bool stayedOpen = false;
    QStringList firstTexts;
    {
        XModalHook::Scope scope([&](const XModalHook::Request& request) {
            if (request.object == &picker) {
                firstTexts = Column(picker, 6);
                picker.OperationBtn(XLanguage::Tr(23), {a});
                picker.OperationBtn(XLanguage::Tr(23), {b});
                picker.OperationBtn(XLanguage::Tr(16), {a});
                stayedOpen = picker.isVisible();
                for (QPushButton* button : picker.findChildren<QPushButton*>())
                    if (button->text() == XLanguage::Tr(16))
                        button->click();
            }
            return QVariant(0);
        });
        QCOMPARE(XModalHook::Exec(&picker), 0);
    }
    QVERIFY(stayedOpen);
    QCOMPARE(sent, (QStringList{a, b}));
    QCOMPARE(firstTexts, (QStringList{QStringLiteral("3(个)"), QStringLiteral("5(个)")}));

    StoreIssue(a, 2);
    StoreIssue(b, 3);
    QStringList rows;
    QStringList texts;
    {
        XModalHook::Scope scope([&](const XModalHook::Request& request) {
            if (request.object == &picker) {
                rows = qav::test::TableRowIds(Grid(picker));
                texts = Column(picker, 6);
            }
            return QVariant(0);
        });
        QCOMPARE(XModalHook::Exec(&picker), 0);
    }
    QCOMPARE(rows, QStringList{a});
    QCOMPARE(texts, QStringList{QStringLiteral("3(个)")});

    XSelectInStorageItemDialog single(ENTERPRISE, {2}, false, false, nullptr);
    int signalled = 0;
    connect(&single, &XSelectInStorageItemDialog::SendSelected, this, [&signalled]() { ++signalled; });
    {
        XModalHook::Scope scope([&](const XModalHook::Request& request) {
            if (request.object == &single)
                single.OperationBtn(XLanguage::Tr(23), {a});
            return QVariant(0);
        });
        QCOMPARE(XModalHook::Exec(&single), 1);
    }
    QCOMPARE(signalled, 0);
    QVERIFY(single.GetSelected());
    QCOMPARE(single.GetSelected()->GetId(), a);
}

int main(int argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestSelectInStorageItemDialog sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestSelectInStorageItemDialog mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_select_in_storage_item_dialog.moc"
