// Stock documents in memory: submit and seal checks (amounts below 0 refused), titles, base-unit
// amounts, expiry, same goods, the movement balances of a batch (with a randomised property test),
// the write-off check against received stock, storage places and the classification tree walks.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_stock_amount_check.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "x_test_database.h"
#include <QRandomGenerator>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace qav::core;
using namespace qav::entity::jxc;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialExtendUnitEntity;

namespace {

// Each call makes a new unit with an id of its own, which the tests use to tell two units apart.
// The caller owns the result: most tests wrap it in a unique_ptr and pass plain pointers on in
// lists.
XMaterialExtendUnitEntity* Unit(double rate)
{
    auto* unit = new XMaterialExtendUnitEntity();
    unit->SetConversionRate(rate);
    return unit;
}

// Builds a stock-out line of batch "B" for the balance tests. Without a unit id the amount is
// already in base units. The status goes on a document created here, because the balance reads it
// from there and not from the line.
XOutStorageItemEntity* Issue(double amount, int status, const QString& unitId = NULL_STRING)
{
    auto* line = new XOutStorageItemEntity(NULL_STRING, QStringLiteral("B"), amount);
    line->SetUnitId(unitId);
    // A negative status leaves the line without a document, the case movementsWithoutTheirDocument
    // and the random test need.
    if (status >= 0) {
        auto* document = new XOutStorageEntity();
        document->SetProcessStatus(status);
        line->SetOutStorageEntity(document);
    }
    return line;
}

// A returns-and-exchanges line of a document of the given type, sealed or open; no document for
// type -1.
XReturnsExchangesItemEntity* Movement(double amount, int type, bool sealed, const QString& unitId = NULL_STRING)
{
    auto* line = new XReturnsExchangesItemEntity(NULL_STRING, QStringLiteral("B"));
    // The constructor takes no amount, unlike that of the stock-out line, so amount and unit are
    // set in a chain.
    line->SetAmound(amount).SetUnitId(unitId);
    if (type >= 0) {
        auto* document = new XReturnsExchangesEntity();
        document->SetType(type);
        // Sealing shows in the submit time here, not in a process status, so an open document is
        // one whose submit time was left alone. The date itself does not matter.
        if (sealed)
            document->SetSubmitTime(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
        line->SetReturnsExchangesEntity(document);
    }
    return line;
}

// Builds a place that holds part of batch "B". Storage and shelf are optional, so a test can have
// a place with an amount alone, with a storage, or with both.
XWarehouseLocationEntity* Place(double amount, const QString& storage = QString(), const QString& shelf = QString())
{
    auto* location = new XWarehouseLocationEntity(QStringLiteral("B"), QStringLiteral("S"));
    location->SetAmound(amount);
    // An empty name attaches no entity at all, which differs from a storage with an empty name:
    // GetWarehouseInfo leaves out the part that is missing.
    if (!storage.isEmpty())
        location->SetStorageEntity(new XStorageEntity(QStringLiteral("E"), storage, QString()));
    if (!shelf.isEmpty())
        location->SetShelfEntity(new XShelfEntity(QStringLiteral("S"), shelf, QString()));
    return location;
}

// Whether a logged line holds the text.
bool Logged(const qav::test::XStatementCounter& counter, const QString& text)
{
    // A substring is enough, so the tests quote a fixed fragment of the warning and do not depend
    // on ids or amounts around it.
    for (const QString& line : counter.GetLogLines()) {
        if (line.contains(text))
            return true;
    }
    return false;
}

// Unscoped, so the values turn into int for the test table by themselves; submitAndSealChecks
// casts them back with Kind(kind).
enum Kind { InKind, OutKind, ReKind };

// A document of the kind with one line per amount (goods named), in the given status; for
// returns and exchanges the status says sealed (non-zero) or open.
bool Submit(Kind kind, int status, const QList<double>& amounts, XInfo& info)
{
    // Every branch keeps its document on the stack and runs the check before returning, so the
    // lines are still alive when they are read.
    if (kind == InKind) {
        XInStorageEntity document(QStringLiteral("E"), QStringLiteral("U"));
        document.SetProcessStatus(status);
        for (double amount : amounts) {
            auto* line = new XInStorageItemEntity(document.GetId());
            // The material id names the goods. Without it the check would stop with the text for
            // missing goods, and the rows about amounts would test the wrong step.
            line->SetMaterialId(QStringLiteral("M")).SetAmound(amount);
            document.AppendItem(line);
        }
        return document.GetIsSubmit(info);
    }
    if (kind == OutKind) {
        XOutStorageEntity document(QStringLiteral("E"), QStringLiteral("U"));
        document.SetProcessStatus(status);
        if (status != 0) // submitted once: the submit time stays set
            document.SetSubmitTime(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
        // A stock-out line names its goods through the batch id, the second constructor argument,
        // so no material is needed.
        for (double amount : amounts)
            document.AppendItem(new XOutStorageItemEntity(document.GetId(), QStringLiteral("B"), amount));
        return document.GetIsSubmit(info);
    }
    XReturnsExchangesEntity document(QStringLiteral("E"), QStringLiteral("U"), QString());
    // This document gets no process status here; any non-zero status in the table just means that
    // a submit time is present.
    if (status != 0)
        document.SetSubmitTime(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
    for (double amount : amounts) {
        auto* line = new XReturnsExchangesItemEntity(document.GetId(), QStringLiteral("B"));
        line->SetAmound(amount);
        document.AppendItem(line);
    }
    return document.GetIsSubmit(info);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and its namesake then runs once per row. Each test builds its own entities, so none depends on
// the order of the slots.
class TestStockEntities : public QObject
{
    Q_OBJECT

private slots:
    // The first failing step names itself; amounts below 0 are refused like 0, with their own text.
    void submitAndSealChecks_data()
    {
        // Column names and types must match the QFETCH calls in submitAndSealChecks, or the fetch
        // fails at run time.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QString>("message"); // empty: passes
        // Taken from the same function that supplies the text, so a change of wording does not
        // break the rows.
        const QString negative = GetNegativeAmountText();
        // The same five rows run for all three kinds. The kind's number starts the row name to
        // keep the names distinct.
        for (int kind : {InKind, OutKind, ReKind}) {
            const QByteArray k = QByteArray::number(kind);
            // 0.001 passes: an amount has to be above 0, with no smallest step beyond that.
            QTest::newRow(k + " passes") << kind << 0 << QList<double>{5, 0.001} << QString();
            // The valid 5 comes first, so the row also shows that the check goes on past the first
            // line.
            QTest::newRow(k + " zero") << kind << 0 << QList<double>{5, 0} << XLanguage::Tr(10324);
            QTest::newRow(k + " negative") << kind << 0 << QList<double>{-1} << negative;
            // With {0, -2} both lines are wrong, and the text for zero wins because its line comes
            // first.
            QTest::newRow(k + " negative after zero") << kind << 0 << QList<double>{0, -2} << XLanguage::Tr(10324);
            // The amount is valid, so the refusal can only come from the state: status 1 for the
            // stock documents, a submit time for returns and exchanges.
            QTest::newRow(k + " submitted") << kind << 1 << QList<double>{5} << XLanguage::Tr(1093);
        }
        QTest::newRow("in empty") << int(InKind) << 0 << QList<double>{} << XLanguage::Tr(10333);
        QTest::newRow("out empty") << int(OutKind) << 0 << QList<double>{} << XLanguage::Tr(10333);
        // Returns and exchanges have their own text for an empty document; the two stock documents
        // share one.
        QTest::newRow("returns empty") << int(ReKind) << 0 << QList<double>{} << XLanguage::Tr(10449);
        // Sent back for changes (status 2): both stock documents may be submitted again, although
        // the stock-out's submit time is still set.
        QTest::newRow("in resubmitted") << int(InKind) << 2 << QList<double>{5} << QString();
        // Submit sets a submit time for every non-zero status, so this row fails if the stock-out
        // check looks at the time instead of the status.
        QTest::newRow("out resubmitted") << int(OutKind) << 2 << QList<double>{5} << QString();
        // Status 3 is refused with the same text as status 1, so of the non-zero statuses tried
        // here status 2 alone reopens a document.
        QTest::newRow("in passed") << int(InKind) << 3 << QList<double>{5} << XLanguage::Tr(1093);
        QTest::newRow("out passed") << int(OutKind) << 3 << QList<double>{5} << XLanguage::Tr(1093);
    }
    void submitAndSealChecks()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QList<double>, amounts);
        QFETCH(QString, message);
        XInfo info;
        // An empty message means the check must return true, so one column states both the result
        // and the text.
        QCOMPARE(Submit(Kind(kind), status, amounts, info), message.isEmpty());
        QCOMPARE(info.GetInfo(), message);
        // The submit check answers through its return value and leaves the flag in XInfo false
        // even when it passes. GetIsSetConfirm works the other way round and reports through that
        // flag.
        QVERIFY(!info.GetIsFunResult());
    }

    // A stock-in line must name its goods: any one of the four ids will do.
    void stockInLinesNameTheirGoods()
    {
        XInStorageEntity document;
        auto* line = new XInStorageItemEntity(document.GetId());
        line->SetAmound(1);
        document.AppendItem(line);
        // Appending also links the line back to its document, here the one on the stack.
        QCOMPARE(line->GetParent(), &document);
        // Each call gets a new XInfo, so a text left by an earlier refusal cannot be taken for the
        // result of the next call.
        XInfo none;
        QVERIFY(!document.GetIsSubmit(none));
        QCOMPARE(none.GetInfo(), XLanguage::Tr(10236));
        // The same line now passes with a semi-finished id alone, still without a material.
        line->SetSemiFinishedId(QStringLiteral("SF"));
        XInfo semiFinished;
        QVERIFY(document.GetIsSubmit(semiFinished));
        QCOMPARE(semiFinished.GetInfo(), QString());
        // NULL_STRING as batch id leaves a stock-out line without goods. The amount 3 is valid, so
        // the missing batch is the sole reason for the refusal.
        auto* missing = new XOutStorageItemEntity(NULL_STRING, NULL_STRING, 3);
        XOutStorageEntity issue;
        issue.AppendItem(missing);
        XInfo noBatch;
        QVERIFY(!issue.GetIsSubmit(noBatch));
        QCOMPARE(noBatch.GetInfo(), XLanguage::Tr(10236));
    }

    void statusTitlesAndTypes()
    {
        XInStorageEntity in;
        // The position in the list is the status, 0 to 3. The fifth pair holds what an unknown
        // status gives.
        const QList<QPair<QString, QString>> inTitles{{XLanguage::Tr(2), "#FAEBD7"},
                                                      {XLanguage::Tr(1081), "#7FFFD4"},
                                                      {XLanguage::Tr({360, 1184}), "#FF9912"},
                                                      {XLanguage::Tr({360, 955}), "#00C957"},
                                                      {QString(), QString()}};
        for (int status = 0; status < inTitles.size(); ++status) {
            // Index 4 is swapped for 7, a status outside the list, to reach the fallback of empty
            // title and empty colour.
            in.SetProcessStatus(status == 4 ? 7 : status);
            QCOMPARE(in.GetProcessStatusTitle(), inTitles.at(status).first);
            QCOMPARE(in.GetProcessStatusColor(), inTitles.at(status).second);
        }
        XOutStorageEntity out;
        // A stock-out treats an unknown status differently from a stock-in: it falls back to a
        // real title and white instead of empty strings.
        out.SetProcessStatus(9);
        QCOMPARE(out.GetProcessStatusTitleAndColor().first, XLanguage::Tr(2));
        QCOMPARE(out.GetProcessStatusTitleAndColor().second, QColor("#FFFFFF"));
        out.SetProcessStatus(2);
        QCOMPARE(out.GetProcessStatusTitleAndColor().first, XLanguage::Tr({360, 1184}));

        // Confirmed needs the storekeeper as well as the passed review.
        in.SetProcessStatus(3);
        // Status 3 alone is not enough, as no storekeeper is set yet.
        QVERIFY(!in.GetIsConfirm());
        in.SetStorageManagerUsersId(QStringLiteral("K"));
        QVERIFY(in.GetIsConfirm());

        XInStorageItemEntity line;
        // A price that was never entered reads as -1, which keeps it apart from a price of 0.
        QCOMPARE(line.GetPurchaseUnitPriceInt64(), qint64(-1));
        QCOMPARE(line.GetRecommendedSellingPriceInt64(), qint64(-1));
        QCOMPARE(line.GetSuggestedRetailPriceInt64(), qint64(-1));
        QCOMPARE(line.GetShelfLifeDays(), 0);
        // A new line starts with the current time as its production date. Five seconds of slack
        // cover the time between creating the line and comparing.
        QVERIFY(qAbs(line.GetProductionDate().secsTo(QDateTime::currentDateTime())) < 5);
        QCOMPARE(line.GetTypeTitle(), XLanguage::Tr(1066));
        line.SetType(2);
        QCOMPARE(line.GetTypeTitle(), XLanguage::Tr(515) + "(" + XLanguage::Tr(1143) + ")");
        line.SetType(5);
        QCOMPARE(line.GetTypeTitle(), XLanguage::Tr(264));
        XOutStorageItemEntity issue;
        issue.SetType(1);
        QCOMPARE(issue.GetTypeTitle(), QStringLiteral("生产加工"));
        issue.SetType(2);
        // The stock-out shares the word of Tr(515) with the stock-in line but puts another suffix
        // after it, so the two titles for type 2 are not interchangeable.
        QCOMPARE(issue.GetTypeTitle(), XLanguage::Tr(515) + QStringLiteral("(还)"));
        XReturnsExchangesEntity re;
        re.SetType(1);
        QCOMPARE(re.GetStrType(), XLanguage::Tr(1384));
        re.SetType(5);
        // An unknown type gives an empty title, not that of a neighbouring type.
        QCOMPARE(re.GetStrType(), QString());
        re.SetApplyUsersName(QStringLiteral("张三"));
        // The applicant's name must survive Clone.
        std::unique_ptr<XReturnsExchangesEntity> copy(re.Clone());
        QCOMPARE(copy->GetApplyUsersName(), QStringLiteral("张三"));
    }

    // Base units: an extension unit holds `rate` base units; a unit that is not loaded counts 0
    // (with a log line) except where the list form of a stock-in line takes the amount itself.
    void baseUnitAmounts()
    {
        // Different rates, 6 and 4, make a mix-up visible: 3 in box is 18 base units, 3 in other
        // would be 12.
        std::unique_ptr<XMaterialExtendUnitEntity> box(Unit(6));
        std::unique_ptr<XMaterialExtendUnitEntity> other(Unit(4));
        XInStorageItemEntity in;
        in.SetAmound(3);
        // The line has no unit id yet, so 3 is already in base units and a null unit does no harm.
        QCOMPARE(in.GetAmoundByUnit(static_cast<XMaterialExtendUnitEntity*>(nullptr)), 3.0);
        in.SetUnitId(box->GetId());
        QCOMPARE(in.GetAmoundByUnit(box.get()), 18.0);
        // The list form finds the unit by id, not by position; taking the first entry would give
        // 12.
        QCOMPARE(in.GetAmoundByUnit(QList<XMaterialExtendUnitEntity*>{other.get(), box.get()}), 18.0);
        // The line's unit is not in the list, and this form then returns the stored 3 unconverted.
        QCOMPARE(in.GetAmoundByUnit(QList<XMaterialExtendUnitEntity*>{other.get()}), 3.0);
        qav::test::XStatementCounter counter;
        // Same null argument as at the start, but the line now has a unit id, so the amount cannot
        // be converted and counts 0.
        QCOMPARE(in.GetAmoundByUnit(static_cast<XMaterialExtendUnitEntity*>(nullptr)), 0.0);
        QVERIFY(Logged(counter, QStringLiteral("扩展单位")));

        XOutStorageItemEntity out(NULL_STRING, QStringLiteral("B"), 2);
        // A line without a unit id ignores the list.
        QCOMPARE(out.GetAmoundByUnit({box.get()}), 2.0);
        out.SetUnitId(box->GetId());
        QCOMPARE(out.GetAmoundByUnit({other.get(), box.get()}), 12.0);
        // Here a missing unit gives 0, where the list form of the stock-in line returned the bare
        // amount. Swapping one for the other changes balances.
        QCOMPARE(out.GetAmoundByUnit({other.get()}), 0.0);
        // 2 times the rate 4 of the unit passed in, although the line itself names box.
        QCOMPARE(out.GetUnitOutStorageAmound(other.get()), 8.0); // the given unit, id not compared
        QCOMPARE(out.GetUnitOutStorageAmound(nullptr), 0.0);

        XReturnsExchangesItemEntity re;
        re.SetAmound(2.5).SetUnitId(box->GetId());
        QCOMPARE(re.GetUnitAmound(box.get()), 15.0);
        QCOMPARE(re.GetUnitAmound(nullptr), 0.0);

        std::unique_ptr<XMaterialExtendUnitEntity> dozen(Unit(12));
        XWarehouseLocationEntity location;
        location.SetAmound(2.5);
        QCOMPARE(location.GetAmoundByUnit({dozen.get()}), 2.5);
        location.SetUnitId(dozen->GetId());
        // A storage place whose unit is missing from the list keeps its stored amount, 2.5, as the
        // stock-in line does; with the unit present it is 2.5 * 12 = 30.
        QCOMPARE(location.GetAmoundByUnit({}), 2.5);
        QCOMPARE(location.GetAmoundByUnit({dozen.get()}), 30.0);
    }

    void expiry_data()
    {
        // Shelf life and age are in days; near is the expected answer for a warning share of 0.8.
        QTest::addColumn<int>("shelfLife");
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("near");
        // The warning starts at 100 * 0.8 = 80 days. This row and the next sit on either side of
        // it, and day 80 itself already counts.
        QTest::newRow("day 79 of 100") << 100 << 79 << false;
        QTest::newRow("day 80 of 100") << 100 << 80 << true;
        // A shelf life of 0 (the default) is goods that do not expire, however old.
        QTest::newRow("day 0 of 0") << 0 << 0 << false;
        QTest::newRow("day 400 of 0") << 0 << 400 << false;
        QTest::newRow("day 0 of 1") << 1 << 0 << true; // 0.8 truncates to 0
        // 2 * 0.8 = 1.6 is cut to 1, so day 1 is already near; rounding to 2 would make this row
        // fail.
        QTest::newRow("day 1 of 2") << 2 << 1 << true;
        QTest::newRow("day 0 of 2") << 2 << 0 << false;
        // The limit is 8 days, far from day 1.
        QTest::newRow("day 1 of 10") << 10 << 1 << false;
    }
    void expiry()
    {
        QFETCH(int, shelfLife);
        QFETCH(int, age);
        QFETCH(bool, near);
        XInStorageItemEntity line;
        // Without a moment given, the line measures its age against the current time, so the
        // production date has to be set relative to now.
        line.SetShelfLifeDays(shelfLife).SetProductionDate(QDateTime::currentDateTime().addDays(-age));
        QCOMPARE(line.GetIsApproachingExpiration(0.8), near);
        // At a moment given by the caller.
        const QDateTime at(QDate(2025, 6, 1), QTime(12, 0));
        // The same table must hold at a fixed moment, which takes the clock out of the result.
        line.SetProductionDate(at.addDays(-age));
        QCOMPARE(line.GetIsApproachingExpiration(0.8, at), near);
    }

    void sameGoodsAndIdLists()
    {
        // Makes a line of type 2, which carries material and parameter itself instead of reading
        // them from a cost line.
        auto other = [](const QString& material, const QString& param) {
            auto* line = new XInStorageItemEntity();
            line->SetType(2);
            line->SetMaterialId(material).SetMaterialParam(param);
            return line;
        };
        std::unique_ptr<XInStorageItemEntity> a(other("M1", "HD:5")), b(other("M1", "HD:6")), c(other("M1", "HD:5"));
        QVERIFY(a->GetCompareByMaterial(c.get()));
        // The material is the same; the differing parameter alone makes them different goods.
        QVERIFY(!a->GetCompareByMaterial(b.get()));
        QVERIFY(!a->GetCompareByMaterial(nullptr));
        // A line that names no material matches nothing, not even itself, so lines without goods
        // are not lumped together.
        std::unique_ptr<XInStorageItemEntity> none(other(NULL_STRING, ""));
        QVERIFY(!none->GetCompareByMaterial(none.get()));
        // A bought line compares through its cost-application line.
        auto* bought = new XInStorageItemEntity();
        // For a line of type 0, the default, the goods and the size sit on this cost line.
        auto* cost = new XApplyCostItemEntity(QStringLiteral("E"), QStringLiteral("A"));
        cost->SetMaterialId(QStringLiteral("M1")).SetMaterialParam(QStringLiteral("HD:5")).SetLength(2400).SetWidth(30);
        bought->SetApplyCostItemEntity(cost);
        bought->SetLength(1).SetWidth(1); // type 0 reads the cost line's size
        // Type 0 and type 2 compare as equal: what counts is the material and parameter each one
        // ends up with, not where they are stored.
        QVERIFY(bought->GetCompareByMaterial(a.get()));
        QCOMPARE(bought->GetLength(), 2400.0);
        // Reading through the Qt property follows the same rule as the getter: 30 from the cost
        // line, not the 1 set on the batch.
        QCOMPARE(bought->property("width").toDouble(), 30.0);
        // A type 1 line has neither a comparison by material nor a size of its own, so the length
        // of 5 set below still reads as 0.
        auto* semi = new XInStorageItemEntity(QStringLiteral("PD"), QStringLiteral("SF"), 2);
        semi->SetType(1);
        semi->SetLength(5);
        QVERIFY(!semi->GetCompareByMaterial(semi));
        QCOMPARE(semi->property("length").toDouble(), 0.0);
        const QList<XInStorageItemEntity*> lines{a.get(), bought, b.get(), semi, none.get()};
        // Three of the lines share "M1" and it appears once, in order of first sight; what has no
        // material leaves a single NULL_STRING.
        QCOMPARE(XInStorageItemEntity::GetMaterialId(lines), (QList<QVariant>{"M1", NULL_STRING}));
        QCOMPARE(XInStorageItemEntity::GetBatchId(lines), QList<QVariant>{});
        // These two are held by raw pointers and the list does not own its elements, so they are
        // freed by hand; the others belong to unique_ptrs.
        delete bought;
        delete semi;
    }

    // The must-hold examples of the batch balances.
    void batchBalances()
    {
        std::unique_ptr<XMaterialExtendUnitEntity> box(Unit(6));
        const QList<XMaterialExtendUnitEntity*> units{box.get()};
        XInStorageItemEntity batch;
        // A fractional amount, so that any cut to whole numbers on the way shows up in the results
        // below.
        batch.SetAmound(10.9);
        QCOMPARE(batch.GetUnitStorageAmound(units), 10.9);

        // Issues of documents in review (1) and passed (3) count; status 0 and 2 do not.
        batch.AppendOutStorageItem(Issue(1, 1));
        batch.AppendOutStorageItem(Issue(1, 2, box->GetId()));
        batch.AppendOutStorageItem(Issue(0.5, 3, box->GetId()));
        batch.AppendOutStorageItem(Issue(7, 0));
        QCOMPARE(batch.GetAmoundByOutStorage(units), 4.0);
        QCOMPARE(batch.GetUnitStorageAmound(units), 10.9 - 4.0); // not cut to 6

        // Returns count once sealed; exchanges only while open.
        batch.SetReturnsExchangesItemList({Movement(2.6, 0, true), Movement(2.6, 0, true), Movement(9, 0, false),
                                           Movement(5, 1, false), Movement(3, 1, true)});
        QCOMPARE(batch.GetUnitReturnsAmound(units), 5.2); // 2.6 + 2.6, no cut after each line
        // Type 1 is an exchange: the open 5 counts, the sealed 3 does not. The rule is the reverse
        // of the one for returns, where the open 9 is left out.
        QCOMPARE(batch.GetUnitExchangesAmound(units), 5.0);
        qav::test::XStatementCounter counter;
        // Compared with a tolerance, as the sums may be added in another order. The negative
        // figure is returned and not raised to 0; the warning is what points it out.
        QVERIFY(qAbs(batch.GetUnitStorageAmound(units) - (10.9 - 4 - 5.2 - 5)) < 1e-9); // -3.3, as it is
        QVERIFY(Logged(counter, QStringLiteral("库存为负数")));

        // A repeated id is refused and the list keeps its elements.
        std::unique_ptr<XOutStorageItemEntity> again(batch.GetOutStorageItemList().first()->Clone());
        // The clone keeps the id, which is what makes it a repeat. A refused line stays with the
        // caller, so the unique_ptr frees it.
        QVERIFY(!batch.AppendOutStorageItem(again.get()));
        QVERIFY(!batch.AppendOutStorageItem(nullptr));
        QCOMPARE(batch.GetOutStorageItemList().size(), 4);

        // A batch counted in a unit that is not loaded received nothing.
        XInStorageItemEntity boxed;
        boxed.SetAmound(3).SetUnitId(box->GetId());
        QCOMPARE(boxed.GetUnitStorageAmound(units), 18.0);
        // The 3 boxes cannot be converted, so the balance is 0. It does not take over the bare 3
        // that the list form of GetAmoundByUnit would return.
        QCOMPARE(boxed.GetUnitStorageAmound({}), 0.0);
    }

    // Goods sold over the counter leave the batch as an issue does: lines of approved orders, in
    // the unit they were sold in, except returned and exchanged lines; a line without its order
    // counts, with a warning. The material's figures over its batches agree.
    void tillSalesLeaveTheBatch()
    {
        std::unique_ptr<XMaterialExtendUnitEntity> box(Unit(6));
        const QList<XMaterialExtendUnitEntity*> units{box.get()};
        // A sale of the given amount on an order with the given status. Mark 0 is a plain sale, 1
        // and 2 are the returned or exchanged lines, and a negative status leaves the order out.
        auto sale = [](double amount, int status, int mark, const QString& unitId = NULL_STRING) {
            auto* line = new XJxcOrderItemEntity();
            line->SetAmound(amount);
            line->SetUnitId(unitId);
            line->SetReturnsExchanges(mark);
            if (status >= 0) {
                auto* order = new XJxcOrderEntity();
                order->SetProcessStatus(status);
                line->SetJxcOrderEntity(order);
            }
            return line;
        };
        XInStorageItemEntity batch;
        batch.SetAmound(20);
        batch.AppendOutStorageItem(Issue(5, 3));
        // Three of the five must not count: the 4 belongs to an order in status 0, and the last
        // two carry the marks 2 and 1.
        batch.SetJxcOrderItemList({sale(2, 3, 0), sale(0.5, 3, 0, box->GetId()), sale(4, 0, 0), sale(1, 3, 2),
                                   sale(1, 3, 1)});
        QCOMPARE(batch.GetAmoundBySale(units), 5.0);          // 2 + 0.5 boxes of 6
        QCOMPARE(batch.GetAmoundGoneOut(units), 10.0);        // and the issue of 5
        // 20 received minus 10 gone out.
        QCOMPARE(batch.GetUnitStorageAmound(units), 10.0);
        std::unique_ptr<XInStorageItemEntity> copy(batch.Clone());
        // The copy reaches the same balance only if Clone takes along the issues and sales
        // together with their documents, since the statuses are read there.
        QCOMPARE(copy->GetUnitStorageAmound(units), 10.0);

        qav::test::XStatementCounter counter;
        // The setter replaces the earlier sales, so the batch is left with the issue of 5 and this
        // 3: 20 - 5 - 3 = 12.
        batch.SetJxcOrderItemList({sale(3, -1, 0)});
        QCOMPARE(batch.GetUnitStorageAmound(units), 12.0);
        QVERIFY(Logged(counter, QStringLiteral("订单明细缺少订单")));

        XMaterialEntity material;
        // The material gets clones, because box belongs to a unique_ptr and the batch lives on the
        // stack. It converts with its own list of units, so its getters take no argument.
        material.AppendMaterialExtendUnitItem(box->Clone());
        material.AppendInStorageItem(batch.Clone());
        // Goods gone out of the single batch: the issue of 5 and the sale of 3.
        QCOMPARE(material.GetUnitOutAmound(), 8.0);
        QCOMPARE(material.GetUnitStorageAmound(), 12.0);
    }

    // A movement whose document is not loaded counts as moved (never as stock) and says so.
    void movementsWithoutTheirDocument()
    {
        XInStorageItemEntity batch;
        batch.SetAmound(10);
        batch.AppendOutStorageItem(Issue(3, -1));
        batch.AppendReturnsExchangesItem(Movement(2, -1, false));
        qav::test::XStatementCounter counter;
        // 10 - 3 - 2 = 5. Leaving out the unknown movements would show more stock than may be
        // there. The empty unit list does not matter, as no line has a unit id.
        QCOMPARE(batch.GetUnitStorageAmound({}), 5.0);
        QVERIFY(Logged(counter, QStringLiteral("出库明细缺少出库单")));
        QVERIFY(Logged(counter, QStringLiteral("退换货明细缺少退换货单")));
    }

    // Random issues, returns and exchanges over documents of every status: what remains is what
    // was received minus the counted movements, and a negative remainder always logs a warning.
    void remainingStockProperty()
    {
        // A fixed seed gives the same 300 rounds on each run, so a failure can be repeated. Adding
        // or moving a draw changes all cases after it.
        QRandomGenerator random(20240531);
        std::unique_ptr<XMaterialExtendUnitEntity> box(Unit(4));
        const QList<XMaterialExtendUnitEntity*> units{box.get()};
        for (int round = 0; round < 300; ++round) {
            XInStorageItemEntity batch;
            const bool boxed = random.bounded(2) == 1;
            // Amounts run from 0 to 39.99 in steps of 0.01; a boxed batch is therefore worth up to
            // 159.96 base units.
            batch.SetAmound(random.bounded(4000) / 100.0).SetUnitId(boxed ? box->GetId() : NULL_STRING);
            // The factor 4 repeats the rate of box by hand, so the expected value does not rest on
            // the conversion under test. Both must be changed together.
            const double receivedAmount = batch.GetAmound() * (boxed ? 4 : 1);
            double issued = 0.0;
            const int issues = random.bounded(5);
            for (int i = 0; i < issues; ++i) {
                const double amount = random.bounded(1000) / 100.0;
                // bounded(5) gives 0 to 4, so the status runs from -1 to 3 and covers each case
                // that Issue knows.
                const int status = random.bounded(5) - 1; // -1: no document
                const bool inBox = random.bounded(3) == 0;
                batch.AppendOutStorageItem(Issue(amount, status, inBox ? box->GetId() : NULL_STRING));
                // Counted are -1 (no document), 1 and 3, the rule shown by hand in batchBalances
                // and movementsWithoutTheirDocument.
                if (status != 0 && status != 2)
                    issued += amount * (inBox ? 4 : 1);
            }
            double returned = 0.0;
            double exchanged = 0.0;
            const int moves = random.bounded(5);
            for (int i = 0; i < moves; ++i) {
                const double amount = random.bounded(800) / 100.0;
                const int type = random.bounded(3) - 1; // -1: no document
                const bool sealed = random.bounded(2) == 1;
                batch.AppendReturnsExchangesItem(Movement(amount, type, sealed));
                // A movement without a document counts whatever the seal says, since Movement has
                // nowhere to put it. Open returns and sealed exchanges fall through and add
                // nothing.
                if (type == -1 || (type == 0 && sealed))
                    returned += amount;
                else if (type == 1 && !sealed)
                    exchanged += amount;
            }
            const double expected = receivedAmount - issued - returned - exchanged;
            // Made anew in every round, so a warning from an earlier round cannot satisfy the
            // check below.
            qav::test::XStatementCounter counter;
            const double remaining = batch.GetUnitStorageAmound(units);
            // The difference is printed on failure, as the plain condition would not show how far
            // off the balance is.
            QVERIFY2(qAbs(remaining - expected) < 1e-9, qPrintable(QString::number(remaining - expected)));
            // Tested in both directions: a shortage must log, and a balance of 0 or more must not.
            // The small margin keeps a rounding remainder just below 0 from counting as a
            // shortage.
            QCOMPARE(Logged(counter, QStringLiteral("库存为负数")), remaining < -1e-9);
        }
    }

    void placementsAndConfirmation()
    {
        XInStorageItemEntity batch;
        batch.SetAmound(10);
        batch.AppendWl(Place(3, "A", "S1"));
        batch.AppendWl(Place(2.5, "B"));
        // Each place reads storage-shelf-amount, with a missing shelf skipped, and places follow
        // one another without a separator: "A-S1-3" and then "B-2.5".
        QCOMPARE(batch.GetWarehouseInfo(), QStringLiteral("A-S1-3B-2.5"));
        QCOMPARE(batch.GetWarehouseAmound(), 5.5);

        XInStorageEntity document;
        XInfo empty;
        // A document without lines cannot be confirmed, and it gets the same text as an empty one
        // on submission.
        document.GetIsSetConfirm(empty);
        QVERIFY(!empty.GetIsFunResult());
        QCOMPARE(empty.GetInfo(), XLanguage::Tr(10333));
        auto* line = new XInStorageItemEntity(document.GetId());
        line->SetAmound(10);
        // 9.98 of 10 is placed, too little to confirm. The line stays this way for the next two
        // attempts.
        line->AppendWl(Place(9.98));
        document.AppendItem(line);
        document.SetProcessStatus(1);
        XInfo inReview;
        // Set to true beforehand to show that a refusal resets the flag and does not just leave it
        // alone.
        inReview.SetIsFunResult(true);
        document.GetIsSetConfirm(inReview);
        QVERIFY(!inReview.GetIsFunResult());
        // The document is both in review and short of places; the text is about the status, so
        // that is checked first.
        QCOMPARE(inReview.GetInfo(), XLanguage::Tr(1110));
        document.SetProcessStatus(3);
        XInfo short_;
        document.GetIsSetConfirm(short_);
        QVERIFY(!short_.GetIsFunResult());
        // Now that the status is right, the gap of 0.02 is what stops it. Further down a gap of
        // 0.005 is accepted, so the tolerance lies between the two.
        QCOMPARE(short_.GetInfo(), QStringLiteral("全部入库明细需要指定仓库"));
        // A refused attempt must not count as a confirmation; the successful one below raises the
        // number to 1.
        QCOMPARE(document.GetConfirmNum(), 0);
        line->SetWlList({Place(9.995)});
        XInfo placed;
        document.GetIsSetConfirm(placed);
        QVERIFY(placed.GetIsFunResult());
        QCOMPARE(document.GetConfirmNum(), 1);
    }

    // Received stock per cost line, the write-off check, issued amounts of orders.
    void receivedAndIssued()
    {
        std::unique_ptr<XMaterialExtendUnitEntity> dozen(Unit(12));
        // Makes a batch with a stock-in document of its own, since received amounts depend on that
        // document's status. No unit is set, so the amount is in base units.
        auto received = [](double amount, int status) {
            auto* line = new XInStorageItemEntity();
            line->SetAmound(amount);
            auto* document = new XInStorageEntity();
            document->SetProcessStatus(status);
            line->SetInStorageEntity(document);
            return line;
        };
        XApplyCostItemEntity cost(QStringLiteral("E"), QStringLiteral("A"));
        cost.SetInStorageItemList({received(1.5, 3), received(1.5, 3)});
        // The result is a whole number and each line is cut before adding: 1 + 1 = 2, not 3.
        QCOMPARE(cost.GetAmoundByIsi({}), 2);
        cost.SetInStorageItemList({received(1.5, 3), received(1.5, 1), new XInStorageItemEntity()});
        // Status 1 and the line without a document are left out, and the remaining 1.5 is cut to
        // 1.
        QCOMPARE(cost.GetAmoundByIsi({}), 1);
        // This method takes the statuses to count, here 1 and 3, and keeps fractions, so its
        // result differs from GetAmoundByIsi for the same lines.
        QCOMPARE(cost.GetInStorageAmound({1, 3}, {}), 3.0); // 1.5 + 1.5, not cut after each line
        // Large enough that Qt's default number format with six digits would print 1.23457e+06;
        // the text must show the amount in full.
        cost.SetInStorageItemList({received(1234567.5, 3)});
        QVERIFY(cost.GetInStorageInfo(nullptr, nullptr).endsWith(QStringLiteral(" : 1234567.5")));

        XApplyCostEntity application(QStringLiteral("E"), QStringLiteral("U"));
        application.SetNumber(QStringLiteral("FY2024031"));
        auto* line = new XApplyCostItemEntity(QStringLiteral("E"), application.GetId());
        // Applied for in dozens: with the amount of 10 this makes 120 base units. The id must be
        // read here, before dozen is released to the material further down.
        line->SetMaterialId(QStringLiteral("M")).SetUnitId(dozen->GetId()).SetNumber(QStringLiteral("1"));
        line->SetAmound(10);
        line->SetInStorageItemList({received(100, 3)});
        application.AppendItem(line);
        // This line names no material. The check has to pass over it, as the successful case below
        // still contains it.
        application.AppendItem(new XApplyCostItemEntity(QStringLiteral("E"), application.GetId())); // free text
        XMaterialEntity material;
        material.SetId(QStringLiteral("M"));
        material.AppendMaterialExtendUnitItem(dozen.release());
        // Status 50 is turned away before any amounts are compared, while 82 lets the check go on
        // to the stock.
        application.SetProcessStatus(50);
        XInfo sealed;
        QVERIFY(!application.GetIsWoSubmit({&material}, sealed));
        QCOMPARE(sealed.GetInfo(), QStringLiteral("费用申请需要审核通过，并且没有核销提交。"));
        application.SetProcessStatus(82);
        XInfo shortOf;
        QVERIFY(!application.GetIsWoSubmit({&material}, shortOf));
        // Both figures are in base units, 10 * 12 = 120 against 100, and the brackets join the
        // application's number with the line's.
        QCOMPARE(shortOf.GetInfo(), QStringLiteral("费用申请[FY2024031-1]物品申请数量120,已入库100"));
        // Receiving exactly the amount applied for is enough.
        line->SetInStorageItemList({received(120, 3)});
        XInfo enough;
        QVERIFY(application.GetIsWoSubmit({&material}, enough));
        // Without the line's material the check cannot compare: it fails and names the line.
        XInfo missing;
        QVERIFY(!application.GetIsWoSubmit({}, missing));
        QCOMPARE(missing.GetInfo(), XLanguage::Tr(10236) + QStringLiteral("费用申请[FY2024031-1]"));

        XJxcOrderEntity order;
        for (double amount : {1.5, 1.5}) {
            auto* item = new XJxcOrderItemEntity();
            item->SetOsiList({Issue(amount, 3)});
            order.AppendItem(item);
        }
        // As with GetAmoundByIsi, each line is cut to a whole number first: 1 + 1 = 2.
        QCOMPARE(order.GetAmoundByOutStorage(), 2);
    }

    // Returned goods of cost applications valued at their price per base unit.
    void returnedMoney()
    {
        XMaterialEntity material;
        material.SetId(QStringLiteral("M"));
        // Builds a returned line whose batch points to a cost line priced at 333. The batch type
        // decides whether that cost line is used.
        auto line = [](double amount, int batchType) {
            auto* item = new XReturnsExchangesItemEntity();
            item->SetAmound(amount);
            auto* batch = new XInStorageItemEntity();
            batch->SetType(batchType);
            auto* cost = new XApplyCostItemEntity(QStringLiteral("E"), QStringLiteral("A"));
            cost->SetMaterialId(QStringLiteral("M")).SetMoneyInt64(333);
            batch->SetApplyCostItemEntity(cost);
            item->SetInStorageItemEntity(batch);
            return item;
        };
        XReturnsExchangesEntity document;
        document.AppendItem(line(1.5, 0));
        // 333 * 1.5 = 499.5, cut to 499.
        QCOMPARE(document.GetTotalMoneyByApplyCost({&material}), qint64(499));
        document.AppendItem(line(1.5, 0));
        document.AppendItem(line(4, 1));
        document.AppendItem(line(4, 2));
        // The second line adds another 499. The cut is made line by line, as 333 * 3 on the total
        // would give 999. The batches of type 1 and 2 add nothing, although they carry a cost line
        // too.
        QCOMPARE(document.GetTotalMoneyByApplyCost({&material}), qint64(998));
        // Without the material the price per base unit cannot be worked out, so the line is worth
        // 0.
        QCOMPARE(document.GetTotalMoneyByApplyCost({}), qint64(0));
    }

    void descriptions()
    {
        XInStorageItemEntity other;
        other.SetType(2);
        other.SetLength(2.5).SetWidth(1.25).SetAmound(3);
        XInfo info;
        other.ToString(info);
        // Here the flag does report success, unlike after the submit check.
        QVERIFY(info.GetIsFunResult());
        const QString type = "[" + XLanguage::Tr(47) + ":" + XLanguage::Tr(515) + "(" + XLanguage::Tr(1143) + ")]";
        // Numbers appear without trailing zeros, and the parts have a fixed order: type, size,
        // amount.
        QCOMPARE(info.GetInfo(), type + "[" + XLanguage::Tr(300) + ":2.5*1.25][" + XLanguage::Tr(1148) + ":3]");

        // A semi-finished batch describes its drawing, door/window, window type and its own good
        // among the window type's goods.
        auto* windowType = new qav::entity::doorwindow::XWindowTypeEntity();
        // A second good of the same window type, put first, so that a lookup taking the first
        // entry would print the wrong name.
        windowType->AppendSemiFinished(new qav::entity::produce::XSemiFinishedEntity("T", "", QStringLiteral("玻璃扇")));
        auto* good = new qav::entity::produce::XSemiFinishedEntity("T", "", QStringLiteral("纱扇"));
        windowType->AppendSemiFinished(good);
        auto* doorWindow = new qav::entity::doorwindow::XDoorWindowEntity();
        doorWindow->SetWindowTypeEntity(windowType);
        auto* drawing = new qav::entity::produce::XProcessDrawEntity();
        drawing->SetName(QStringLiteral("PD-7"));
        drawing->SetDoorWindowEntity(doorWindow);
        // The batch holds just the ids of the drawing and the good. The good's name has to be
        // found by id through drawing, door/window and window type.
        XInStorageItemEntity semi(drawing->GetId(), good->GetId(), 2);
        semi.SetType(1);
        semi.SetProcessDrawEntity(drawing);
        QCOMPARE(semi.GetProcessDrawId(), drawing->GetId());
        XInfo chain;
        semi.ToString(chain);
        const QString text = chain.GetInfo();
        QVERIFY(text.startsWith("[" + XLanguage::Tr(47) + ":" + XLanguage::Tr(791) + "]"));
        QVERIFY2(text.contains(QStringLiteral("PD-7")) && text.contains(QStringLiteral("纱扇")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("玻璃扇")), qPrintable(text));
        QVERIFY(text.endsWith("[" + XLanguage::Tr(1148) + ":2]"));

        XOutStorageItemEntity issue;
        auto* engineering = new qav::entity::customer::XEngineeringEntity();
        engineering->SetName(QStringLiteral("E1"));
        issue.SetEngineeringEntity(engineering);
        // Setting the entity also fills the id column.
        QCOMPARE(issue.GetEngineeringId(), engineering->GetId());
        XInfo onlyJob;
        issue.ToString(onlyJob);
        // Without a project the text has no project part and no stray comma.
        QVERIFY(onlyJob.GetInfo().endsWith("[" + XLanguage::Tr(5) + ":E1]"));
        auto* project = new qav::entity::customer::XProjectEntity();
        project->SetName(QStringLiteral("P1"));
        // Kept as a copy, because the project is freed before the comparison.
        const QString projectId = project->GetId();
        issue.SetProjectEntity(project);
        issue.SetProjectEntity(nullptr); // frees the copy, leaves the column
        QCOMPARE(issue.GetProjectId(), projectId);
        // The first project is gone, so a new one is needed for the text with both parts.
        project = new qav::entity::customer::XProjectEntity();
        project->SetName(QStringLiteral("P1"));
        issue.SetProjectEntity(project);
        XInfo both;
        issue.ToString(both);
        QVERIFY(both.GetInfo().endsWith("[" + XLanguage::Tr(3) + ":P1," + XLanguage::Tr(5) + ":E1]"));
        issue.SetOutStorageEntity(nullptr);
        QCOMPARE(issue.GetOutStorageId(), NULL_STRING);
    }

    void storagePlaces()
    {
        // On the heap, so that it can be destroyed before its copy is examined.
        auto* source = new XStorageEntity(QStringLiteral("E"), QStringLiteral("A"), QString());
        source->SetShelfList({new XShelfEntity(source->GetId(), "S1", ""), new XShelfEntity(source->GetId(), "S2", ""),
                              new XShelfEntity(source->GetId(), "S3", "")});
        source->SetWlList({Place(1), Place(2)});
        // One entry per place, repeats included, unlike XInStorageItemEntity::GetMaterialId, which
        // lists a material once.
        QCOMPARE(source->GetIsiIdListByWarehouseLocation(), (QList<QVariant>{"B", "B"}));
        // A list setter frees only what it no longer holds (the sanitizer sees a double free).
        source->SetShelfList({source->GetShelfList().at(1), new XShelfEntity(source->GetId(), "S4", "")});
        // S2 is in both the old and the new list, so it must stay alive while S1 and S3 are
        // dropped.
        QCOMPARE(source->GetShelfList().first()->GetName(), QStringLiteral("S2"));
        // Keeps both current shelves and adds one, the case where nothing may be freed.
        source->SetShelfList({source->GetShelfList().at(0), source->GetShelfList().at(1),
                              new XShelfEntity(source->GetId(), "S5", "")});
        std::unique_ptr<XStorageEntity> copy(source->Clone());
        // Anything the copy still shared with the source would now be dangling, so the checks
        // below prove that shelves and places were copied in depth.
        delete source;
        QCOMPARE(copy->GetShelfList().size(), 3);
        QCOMPARE(copy->GetWlList().size(), 2);
        QCOMPARE(copy->GetShelfList().last()->GetName(), QStringLiteral("S5"));

        copy->SetEntityState(2);
        copy->SetJxcClassifyEntity(new XJxcClassifyEntity(QStringLiteral("E"), QStringLiteral("仓"), QString()));
        // Put back to 2 after the first setter, so that the 1 checked below can only come from
        // setting null.
        copy->SetEntityState(2);
        copy->SetJxcClassifyEntity(nullptr);
        // Null clears the id column here, whereas SetProjectEntity(nullptr) on a stock-out line
        // leaves it. The column name must also be noted for the update.
        QCOMPARE(copy->GetJxcClassifyId(), NULL_STRING);
        QCOMPARE(copy->GetEntityState(), 1);
        QVERIFY(copy->GetUpdatePropertyNameVector().contains(QStringLiteral("jxcClassify_id")));

        XWarehouseLocationEntity location(QStringLiteral("B"), QStringLiteral("S"));
        location.SetPosNumber(QStringLiteral("7-3"));
        XInfo rows;
        // Reads a property by name. The answer comes back in XInfo: the flag tells whether it
        // worked, and the parameter "value" holds the data.
        location.GetProperty(QStringLiteral("dsrMaterialList"), rows);
        QVERIFY(rows.GetIsFunResult());
        // A place without materials gives an empty list and still counts as a success.
        QVERIFY(rows.GetParam("value").value<QList<XBaseEntity*>>().isEmpty());
        location.SetMaterialList({new XMaterialEntity(), new XMaterialEntity()});
        XInfo two;
        location.GetProperty(QStringLiteral("dsrMaterialList"), two);
        QCOMPARE(two.GetParam("value").value<QList<XBaseEntity*>>().size(), 2);
        XInfo amount;
        // The same call serves a plain number as well as a list.
        location.GetProperty(QStringLiteral("amound"), amount);
        QVERIFY(amount.GetIsFunResult());
        std::unique_ptr<XWarehouseLocationEntity> clone(location.Clone());
        QCOMPARE(clone->GetPosNumber(), QStringLiteral("7-3"));
        QCOMPARE(clone->GetMaterialList().size(), 2);
    }

    void classificationTree()
    {
        using qav::entity::customer::XCustomerEntity;
        XJxcClassifyEntity fresh;
        QCOMPARE(fresh.GetType(), 0);
        QCOMPARE(fresh.GetEnterpriseId(), NULL_STRING);

        // The tree is root with child and deleted below it, and grandchild below child, so walks
        // have to go two levels down and skip one branch.
        XJxcClassifyEntity root(QStringLiteral("E"), QStringLiteral("客户"), QString(), XJCT_Customer);
        auto* child = new XJxcClassifyEntity(QStringLiteral("E"), QStringLiteral("华东"), QString(), XJCT_Customer);
        auto* grandchild = new XJxcClassifyEntity(QStringLiteral("E"), QStringLiteral("上海"), QString(), XJCT_Customer);
        auto* deleted = new XJxcClassifyEntity(QStringLiteral("E"), QStringLiteral("旧"), QString(), XJCT_Customer);
        root.AppendSub(child);
        root.AppendSub(deleted);
        child->AppendSub(grandchild);
        // Puts a customer into a node's list. The customer gets a copy of the node, not the node
        // itself. State 2 is set last, so a change to 1 later on shows that the customer was
        // marked as changed.
        auto customer = [](XJxcClassifyEntity* node, const QString& id) {
            auto* member = new XCustomerEntity();
            member->SetId(id);
            member->SetJxcClassifyEntity(node->CloneNode());
            member->SetEntityState(2);
            node->AppendCustomerInitList(member);
        };
        customer(&root, "c0");
        customer(grandchild, "c2");
        customer(grandchild, "c3");
        customer(deleted, "cx");
        // State 3 marks the node as deleted. The node stays in the tree with its customer, so the
        // walk itself has to leave it out.
        deleted->SetEntityState(3);

        QList<XCustomerEntity*> all;
        root.GetCustomerList(all);
        QCOMPARE(all.size(), 3); // the deleted child's subtree is left out
        // An unknown id changes nothing; the counts and states checked below would show it.
        root.ClearCustomerJxcClassify(QStringLiteral("nobody"));
        root.ClearCustomerJxcClassify(QStringLiteral("c2"));
        // Found from the root two levels down. The classification is cleared and the state goes
        // from 2 to 1, but the customer stays in the node's list.
        QCOMPARE(grandchild->GetCustomerInitList().first()->GetJxcClassifyId(), NULL_STRING);
        QCOMPARE(grandchild->GetCustomerInitList().first()->GetEntityState(), 1);
        QCOMPARE(grandchild->GetCustomerInitList().size(), 2);
        // Emptied first, so the next count holds the result of the second walk alone.
        all.clear();
        root.GetCustomerList(all);
        // c0 and c3 are left: a customer whose classification was cleared is no longer collected,
        // although its node still lists it.
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.first()->GetId(), QStringLiteral("c0")); // pre-order

        // Removal works on the node's own list only.
        auto* user = new qav::entity::basics::XUsersEntity();
        child->AppendUsers(user);
        // The user hangs on the child, so calling this on the root has no effect; unlike
        // ClearCustomerJxcClassify it does not go down the tree.
        root.RemoveUsers(user->GetId());
        QCOMPARE(child->GetUsersList().size(), 1);
        child->RemoveUsers(user->GetId());
        QVERIFY(child->GetUsersList().isEmpty());

        XJxcClassifyEntity storehouses(QStringLiteral("E"), QStringLiteral("仓库"), QString());
        storehouses.AppendStorageInitList(new XStorageEntity(QStringLiteral("E"), QStringLiteral("A"), QString()));
        storehouses.AppendStorageInitList(new XStorageEntity(QStringLiteral("E"), QStringLiteral("B"), QString()));
        storehouses.AppendSub(new XJxcClassifyEntity(QStringLiteral("E"), QStringLiteral("子"), QString()));
        storehouses.AppendUsers(new qav::entity::basics::XUsersEntity());
        // Clone keeps the id and copies the storages as new objects, but leaves out children,
        // users and the parent. Code that needs the whole tree cannot rely on it.
        std::unique_ptr<XJxcClassifyEntity> copy(storehouses.Clone());
        QCOMPARE(copy->GetId(), storehouses.GetId());
        QCOMPARE(copy->GetStorageInitList().size(), 2);
        QVERIFY(copy->GetStorageInitList().first() != storehouses.GetStorageInitList().first());
        QVERIFY(copy->GetSubList().isEmpty() && copy->GetUsersList().isEmpty() && !copy->GetParent());
        QCOMPARE(copy->GetFullName(), QStringLiteral("[仓库]"));
        // CloneNode copies still less: the node's own fields without its storages. The customer
        // helper above uses it to give each customer its classification.
        std::unique_ptr<XJxcClassifyEntity> node(storehouses.CloneNode());
        QVERIFY(node->GetStorageInitList().isEmpty());
        QCOMPARE(node->GetName(), QStringLiteral("仓库"));
    }
};

// Supplies main with a QCoreApplication, so the tests need no display. The include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStockEntities)
#include "tst_stock_entities.moc"
