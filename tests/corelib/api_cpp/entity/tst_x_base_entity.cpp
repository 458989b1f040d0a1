// Entity base: table naming, identity, states, change tracking, reflection by name, shared caches.
#include "api_cpp/entity/x_base_entity.h"
#include "api_h/tool/x_bean_tool.h"
#include "entity/x_test_account_entity.h"
#include "entity/x_test_order_entity.h"
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

using qav::core::XBaseEntity;
using qav::core::XBeanTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::test::XTestAccountEntity;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderLineEntity;
using qav::test::XTestRecordEntity;

// Classes that exist only for their names: the table name comes from the run-time class name.
namespace qav::test::entity::jxc {
// Checks the entity base through small classes declared here and through the order, line, record
// and account fixtures. Many tests are data driven: a function ending in _data fills the rows, and
// its partner builds a new entity for each row, acts on it and compares states, recorded names,
// signals or messages. An entity starts in state 0, where setters record no names, so tests of
// change tracking first put it in state 2. The language setting and the column lists are shared by
// all entities; init resets the first, and the last test checks the second under threads.
class XJxcOrderEntity : public XBaseEntity { Q_OBJECT };
class XProcurementInquiryReplyEntity : public XBaseEntity { Q_OBJECT };
} // namespace qav::test::entity::jxc
namespace qav::test::entity::doorwindow {
class XFlatOpeningFanEntity : public XBaseEntity { Q_OBJECT };
class XDoorWindowParamValueEntity : public XBaseEntity { Q_OBJECT };
// Three capitals in a row: each one starts a word of its own, so the table becomes tb_a_b_c_part
// and not tb_abc_part.
class XABCPartEntity : public XBaseEntity { Q_OBJECT };
class XSeries2dEntity : public XBaseEntity { Q_OBJECT };
class XWindowTypeDraft : public XBaseEntity { Q_OBJECT };
} // namespace qav::test::entity::doorwindow
// Declared outside any namespace on purpose. The table name then keeps the leading X as a word,
// tb_x_global_plain, while the class name and the domain come back empty.
class XGlobalPlainEntity : public XBaseEntity { Q_OBJECT };
// The class info entry is present but empty, which is a different case from having no entry:
// beanToolEdgeCases expects one empty name in the list of non-mapping properties.
class XEmptyEntryEntity : public XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "")
};

// Classes whose name caches no other test touches, for the race between threads.
namespace qav::test::race {
// Has one property of each kind: size becomes a column after the inherited id, createtime and
// name, while m_flag is kept out by the class info entry. The property names must match that entry
// exactly for the exclusion to work.
class XRaceOneEntity : public XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "m_flag")
    Q_PROPERTY(int m_flag READ GetFlag)
    Q_PROPERTY(int size READ GetSize WRITE SetSize)
public:
    int GetFlag() const { return 0; }
    int GetSize() const { return size_; }
    // Passes the field together with its column name, so that the base can store the value and
    // track the change under that name. The text must equal the property name, as the tests
    // compare recorded names with the column list.
    void SetSize(int value) { SetColumnValue(size_, "size", value); }
private:
    int size_ = 0;
};
// Takes an inherited column away: name, a column in the parent class, is listed as non-mapping
// here. The columns are then id, createtime, size and code, and the non-mapping list grows from
// parent to child as objectName, m_flag, name.
class XRaceTwoEntity : public XRaceOneEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "name")
    Q_PROPERTY(QString code READ GetCode WRITE SetCode)
public:
    const QString& GetCode() const { return code_; }
    void SetCode(const QString& value) { SetColumnValue(code_, "code", value); }
private:
    QString code_;
};
} // namespace qav::test::race

namespace {
// Turns a comma list into the vector type the column getters return. The length check matters
// because splitting an empty text gives one empty part, whereas an empty expectation must mean no
// names. A trailing comma does give an empty last name: "objectName," becomes two entries.
QVector<QString> Names(const char* commaList)
{
    QVector<QString> names;
    if (std::strlen(commaList) > 0) {
        for (const QString& part : QString::fromLatin1(commaList).split(QLatin1Char(',')))
            names.append(part);
    }
    return names;
}

// Builds an order that behaves like a stored record: state 2 makes the next column write move it
// to state 1 and record the name. The caller owns the result.
XTestOrderEntity* LoadedOrder()
{
    auto* order = new XTestOrderEntity(QStringLiteral("North"));
    order->SetEntityState(2);
    return order;
}
} // namespace

// QTest::addColumn and QFETCH carry values through QVariant, so the factory type has to be
// declared to the meta-type system, at global scope and before its first use below.
Q_DECLARE_METATYPE(std::function<XBaseEntity*()>)


// Keeps what SendChanged reported, as "name:old>new".
class XChangeCatcher : public QObject
{
    Q_OBJECT
public:
    QStringList seen;
public slots:
    // The entity type is written with its full namespace because the SIGNAL and SLOT connection
    // compares signatures as text. With the short alias here, the slot text used in
    // newRecordReportsToEveryKindOfReceiver would not match.
    void Catch(qav::core::XBaseEntity*, const QString& name, const QVariant& oldValue, const QVariant& newValue)
    {
        seen << name + QLatin1Char(':') + oldValue.toString() + QLatin1Char('>') + newValue.toString();
    }
};

// Qt Test finds the private slots through the meta-object and runs them in the order they are
// declared. Slots ending in _data are not tests themselves; they supply the rows for the slot with
// the same name.
class TestXBaseEntity : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and again before each data row. writeByName leaves the
    // language at 1 when its loop ends, and without this reset that value would carry over into
    // whatever runs next.
    void init() { XLanguage::LANGUAGE_TYPE = 0; }

    void naming_data()
    {
        QTest::addColumn<std::function<XBaseEntity*()>>("make");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("domain");
        // Each lambda below has a type of its own. Taking the factory as std::function converts
        // them all to the one type the column was declared with; streaming a bare lambda into the
        // row would not match it.
        auto row = [](const char* tag, std::function<XBaseEntity*()> make, const char* table,
                      const char* className, const char* domain) {
            QTest::newRow(tag) << make << QString::fromLatin1(table) << QString::fromLatin1(className)
                               << QString::fromLatin1(domain);
        };
        using namespace qav::test::entity;
        // The pattern for the ordinary rows: namespaces, the leading X and the Entity suffix are
        // dropped, then each capital starts a lower-case word. XJxcOrderEntity gives JxcOrder and
        // so tb_jxc_order, while the domain is the innermost namespace, jxc.
        row("jxc order", [] { return new jxc::XJxcOrderEntity; }, "tb_jxc_order", "XJxcOrderEntity", "jxc");
        row("inquiry reply", [] { return new jxc::XProcurementInquiryReplyEntity; },
            "tb_procurement_inquiry_reply", "XProcurementInquiryReplyEntity", "jxc");
        row("flat opening fan", [] { return new doorwindow::XFlatOpeningFanEntity; }, "tb_flat_opening_fan",
            "XFlatOpeningFanEntity", "doorwindow");
        row("param value", [] { return new doorwindow::XDoorWindowParamValueEntity; },
            "tb_door_window_param_value", "XDoorWindowParamValueEntity", "doorwindow");
        row("capitals in a row", [] { return new doorwindow::XABCPartEntity; }, "tb_a_b_c_part",
            "XABCPartEntity", "doorwindow");
        row("digits get nothing", [] { return new doorwindow::XSeries2dEntity; }, "tb_series2d",
            "XSeries2dEntity", "doorwindow");
        row("no Entity suffix", [] { return new doorwindow::XWindowTypeDraft; }, "tb_window_type_draft",
            "XWindowTypeDraft", "doorwindow");
        row("no namespace keeps the X", [] { return new XGlobalPlainEntity; }, "tb_x_global_plain", "", "");
        // Classes directly in qav::core or qav::test have no domain, though they do have a
        // namespace. The class name is still reported in full, unlike for the global class above.
        row("core class", [] { return new XBaseEntity; }, "tb_base", "XBaseEntity", "");
        row("test fixture", [] { return new XTestOrderLineEntity; }, "tb_test_order_line",
            "XTestOrderLineEntity", "");
    }

    void naming()
    {
        QFETCH(std::function<XBaseEntity*()>, make);
        QFETCH(QString, table);
        QFETCH(QString, className);
        QFETCH(QString, domain);
        // The entity is created here and not in the data function, so the row holds just a recipe
        // and the pointer deletes the object even when a comparison below returns early.
        const std::unique_ptr<XBaseEntity> entity(make());
        QCOMPARE(entity->GetTableName(), table);
        QCOMPARE(entity->GetEntityClassName(), className);
        QCOMPARE(entity->GetParentNamespaceName(), domain);
    }

    void newEntityIdentity()
    {
        XTestOrderEntity first;
        XTestOrderEntity second;
        // Matches the bare form of an id: lower-case hexadecimal in groups of 8-4-4-4-12, without
        // the braces that QUuid::toString adds by default.
        const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
        QVERIFY2(uuid.match(first.GetId()).hasMatch(), qPrintable(first.GetId()));
        QVERIFY(first.GetId() != second.GetId());
        QCOMPARE(first.GetEntityState(), 0);
        QCOMPARE(first.GetEntityName(), 1032);
        QVERIFY(first.GetName().isEmpty());
        // The clock moves on between construction and this check, so a gap under five seconds in
        // either direction is accepted.
        QVERIFY(qAbs(first.GetCreatetime().secsTo(QDateTime::currentDateTime())) < 5);
        QCOMPARE(XBaseEntity(QStringLiteral("n"), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7))).GetCreatetime(),
                 QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
        // A new record has nothing to update: its setters record no names.
        first.SetCode(QStringLiteral("A")).SetAmount(3);
        first.SetName(QStringLiteral("x"));
        QVERIFY(first.GetUpdatePropertyNameVector().isEmpty());
        QCOMPARE(first.GetEntityState(), 0);
    }

    // Ids are random version-4 UUIDs, also when many threads make them at once (each thread has a
    // generator of its own: equal seeds would repeat ids); the creation time is the local time of
    // the moment the entity was built.
    void idsAndCreationTimeAcrossThreads()
    {
        const int threadCount = 8;
        const int perThread = 4000;
        // One slot per thread, sized before the threads start. Each thread writes to its own index
        // and the vectors are not resized or copied meanwhile, so no lock is needed. Appending to
        // one common list would be a data race.
        QVector<QStringList> ids(threadCount);
        QVector<int> badTimes(threadCount, 0);
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            // The index is captured by value because the loop goes on changing it while the thread
            // runs; by reference, several threads could write to the same slot.
            threads.emplace_back([&, t] {
                for (int i = 0; i < perThread; ++i) {
                    const QDateTime before = QDateTime::currentDateTime();
                    XTestOrderEntity entity;
                    const QDateTime after = QDateTime::currentDateTime();
                    ids[t].append(entity.GetId());
                    const QDateTime made = entity.GetCreatetime();
                    // Wrong times are counted and checked later on the test thread. QVERIFY in
                    // here would merely return from the lambda, and the test function would carry
                    // on. The two clock readings around the constructor give exact bounds, so no
                    // tolerance is needed.
                    if (made.timeSpec() != Qt::LocalTime || made < before || made > after)
                        ++badTimes[t];
                }
            });
        }
        // The ids and counters may be read only after every thread has ended, and a std::thread
        // destroyed while still joinable would terminate the program.
        for (std::thread& thread : threads)
            thread.join();
        QSet<QString> distinct;
        // Stricter than the pattern in newEntityIdentity: the third group must start with 4, the
        // version, and the fourth with 8, 9, a or b, the variant bits of a standard UUID.
        const QRegularExpression v4(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        for (int t = 0; t < threadCount; ++t) {
            QCOMPARE(badTimes.at(t), 0);
            for (const QString& id : qAsConst(ids.at(t))) {
                QVERIFY2(v4.match(id).hasMatch(), qPrintable(id));
                distinct.insert(id);
            }
        }
        // The set drops duplicates, so its size equals 8 x 4000 = 32000 only if no id was
        // repeated, within a thread or between threads.
        QCOMPARE(distinct.size(), threadCount * perThread);
        QCOMPARE(QUuid::fromString(ids.at(0).at(0)).version(), QUuid::Random);
        QCOMPARE(QUuid::fromString(ids.at(0).at(0)).variant(), QUuid::DCE);
    }

    void constantsAndNullMarkers()
    {
        QCOMPARE(qav::core::NULL_STRING, QStringLiteral("Null|*&Null"));
        QCOMPARE(qav::core::NULL_STRING.size(), 11);
        QCOMPARE(qav::core::NULL_DATE, QDate(1970, 1, 1));
        QCOMPARE(qav::core::NULL_DATETIME, QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::LocalTime));
        quint64 bits = 0;
        // The value is compared bit by bit because QCOMPARE is fuzzy for doubles. The pattern is
        // the sign bit plus the lowest fraction bit, about -4.9e-324: the negative number closest
        // to zero, not the lowest double, so it cannot serve as a lower bound for ordinary
        // negative values.
        std::memcpy(&bits, &XBaseEntity::MIN_DOUBLE, sizeof bits);
        QCOMPARE(bits, Q_UINT64_C(0x8000000000000001));
        QCOMPARE(XBaseEntity::MAX_DOUBLE, 1.7e308);
        QCOMPARE(XBaseEntity::DATETIME_FORMAT, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(XBaseEntity::DATE_FORMAT, QStringLiteral("yyyy-MM-dd"));
        // Fixture columns that are left unset hold the markers.
        XTestOrderEntity order;
        QCOMPARE(order.GetOrderDate(), qav::core::NULL_DATE);
        QCOMPARE(order.GetSubmitTime(), qav::core::NULL_DATETIME);
        QCOMPARE(XTestOrderLineEntity().GetOrderId(), qav::core::NULL_STRING);
    }

    // Each row: start state, operation, expected state, whether the id changes.
    void states_data()
    {
        // The rows give these rules. Deleting leads to 4 from state 0 and to 3 from 1 or 2, so a
        // deleted record still shows whether it was new. SetEntityNew undoes this: 3 goes back to
        // 1, and 4 goes back to 0 with a new id. An update moves 2 to 1 and leaves the other
        // states alone, and a setter on a deleted record does not revive it.
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("newId");
        struct Row { int start; const char* op; int expected; bool newId; };
        const Row rows[] = {
            {0, "del", 4, false}, {1, "del", 3, false}, {2, "del", 3, false}, {3, "del", 3, false},
            {4, "del", 4, false}, {0, "new", 0, false}, {1, "new", 1, false}, {2, "new", 2, false},
            {3, "new", 1, false}, {4, "new", 0, true},  {0, "update", 0, false}, {1, "update", 1, false},
            {2, "update", 1, false}, {3, "update", 3, false}, {4, "update", 4, false},
            {2, "updateNew", 0, true}, {3, "updateNew", 0, true}, {2, "setter", 1, false},
            {0, "setter", 0, false}, {3, "setter", 3, false},
        };
        // The row name is built from state and operation, for example "4 new", so a failure report
        // points at one transition.
        for (const Row& r : rows)
            QTest::addRow("%d %s", r.start, r.op) << r.start << QString::fromLatin1(r.op) << r.expected << r.newId;
    }

    void states()
    {
        QFETCH(int, start);
        QFETCH(QString, operation);
        QFETCH(int, expected);
        QFETCH(bool, newId);
        XTestOrderEntity order;
        order.SetEntityState(start);
        // The id is read after the start state is set, so the comparison below sees just what the
        // operation itself did to it.
        const QString id = order.GetId();
        if (operation == QLatin1String("del"))
            order.SetEntityDel();
        else if (operation == QLatin1String("new"))
            order.SetEntityNew();
        else if (operation == QLatin1String("update"))
            order.SetEntityUpdate();
        else if (operation == QLatin1String("updateNew"))
            order.UpdateNewEntity();
        else
            order.SetCode(QStringLiteral("c"));
        QCOMPARE(order.GetEntityState(), expected);
        QCOMPARE(order.GetId() != id, newId);
        QCOMPARE(order.GetIsDelEntityState(), expected == 3 || expected == 4);
    }

    // Setter calls on a loaded order, and the updated names that result.
    void changeTracking_data()
    {
        // A direct setter and a write by name differ: the setter records and signals even when the
        // value stays the same, while SetPropertyVal compares first and leaves an equal value
        // alone.
        QTest::addColumn<QString>("calls");
        QTest::addColumn<QString>("names");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("signalCount");
        QTest::newRow("none") << "" << "" << 2 << 0;
        QTest::newRow("one column") << "code" << "code" << 1 << 1;
        // Five calls give five signals but three names. The second price and the second code do
        // not add or move an entry, so the order stays that of the first change: price, code,
        // amount.
        QTest::newRow("first change order, each once") << "price,code,price,amount,code" << "price,code,amount" << 1 << 5;
        QTest::newRow("same value still counts") << "same_code,same_code" << "code" << 1 << 2;
        QTest::newRow("non-mapping helper") << "line_count" << "" << 2 << 0;
        QTest::newRow("inherited column") << "name,submit_time" << "name,submit_time" << 1 << 2;
        // The text "0" converts to the integer 0 that amount already holds. The call returns true,
        // yet no name is recorded, no signal is sent and the state stays 2.
        QTest::newRow("by name, same value") << "byname_same_amount" << "" << 2 << 0;
        QTest::newRow("by name, new value") << "byname_amount" << "amount" << 1 << 1;
    }

    void changeTracking()
    {
        QFETCH(QString, calls);
        QFETCH(QString, names);
        QFETCH(int, state);
        QFETCH(int, signalCount);
        std::unique_ptr<XTestOrderEntity> order(LoadedOrder());
        QSignalSpy spy(order.get(), &XBaseEntity::SendChanged);
        XInfo info;
        // Skipping empty parts lets the "none" row run no calls at all; otherwise its empty text
        // would give one empty call name.
        for (const QString& call : calls.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // Values are built from the number of signals so far, so that repeated calls write
            // different ones. In the row price, code, price, amount, code they are 0.5, C1, 2.5, 4
            // and C4.
            if (call == QLatin1String("code"))
                order->SetCode(QStringLiteral("C") + QString::number(spy.count()));
            else if (call == QLatin1String("same_code"))
                order->SetCode(order->GetCode());
            else if (call == QLatin1String("price"))
                order->SetPrice(spy.count() + 0.5);
            else if (call == QLatin1String("amount"))
                order->SetAmount(spy.count() + 1);
            else if (call == QLatin1String("line_count"))
                order->SetLineCount(9);
            else if (call == QLatin1String("name"))
                order->SetName(QStringLiteral("South"));
            else if (call == QLatin1String("submit_time"))
                order->SetSubmitTime(QDateTime::currentDateTime());
            else if (call == QLatin1String("byname_same_amount"))
                QVERIFY(order->SetPropertyVal(QStringLiteral("amount"), QVariant(QStringLiteral("0")), info));
            else if (call == QLatin1String("byname_amount"))
                QVERIFY(order->SetPropertyVal(QStringLiteral("amount"), QVariant(7), info));
        }
        QCOMPARE(order->GetUpdatePropertyNameVector(), Names(names.toLatin1().constData()));
        QCOMPARE(order->GetEntityState(), state);
        QCOMPARE(spy.count(), signalCount);
        // Setting state 2 also clears the recorded names: the record counts as unchanged again,
        // and later writes start a new list.
        order->SetEntityState(2);
        QVERIFY(order->GetUpdatePropertyNameVector().isEmpty());
    }

    void changeSignalCarriesOldAndNewValue()
    {
        std::unique_ptr<XTestOrderEntity> order(LoadedOrder());
        // Done before the spy exists, so this write is not counted, and it gives the next one an
        // old value that differs from the default 0.
        order->SetAmount(4);
        QSignalSpy spy(order.get(), &XBaseEntity::SendChanged);
        order->SetAmount(6);
        QCOMPARE(spy.count(), 1);
        const QList<QVariant> args = spy.takeFirst();
        QCOMPARE(args.at(0).value<XBaseEntity*>(), order.get());
        QCOMPARE(args.at(1).toString(), QStringLiteral("amount"));
        QCOMPARE(args.at(2).toInt(), 4);
        QCOMPARE(args.at(3).toInt(), 6);
        QVERIFY(QMetaType::type("qav::core::XBaseEntity*") != QMetaType::UnknownType);
    }

    // A new record reports column writes only to receivers of SendChanged, however they were
    // connected; once they are gone it reports nothing again.
    void newRecordReportsToEveryKindOfReceiver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("signal spy") << "spy";
        QTest::newRow("member function") << "member";
        QTest::newRow("functor") << "functor";
        QTest::newRow("signal and slot texts") << "texts";
    }

    void newRecordReportsToEveryKindOfReceiver()
    {
        QFETCH(QString, kind);
        XTestOrderEntity order;
        QCOMPARE(order.GetEntityState(), 0);
        // The value is stored all the same: it shows up later as the old value in "amount:3>6".
        order.SetAmount(3); // no receiver yet: nothing to report
        XChangeCatcher catcher;
        // Created just for its own row. A spy is a receiver too, and if it were present in the
        // other rows it would hide a connection kind that the entity fails to notice.
        std::unique_ptr<QSignalSpy> spy;
        if (kind == QLatin1String("spy"))
            spy = std::make_unique<QSignalSpy>(&order, &XBaseEntity::SendChanged);
        else if (kind == QLatin1String("member"))
            QVERIFY(QObject::connect(&order, &XBaseEntity::SendChanged, &catcher, &XChangeCatcher::Catch));
        else if (kind == QLatin1String("functor"))
            QVERIFY(QObject::connect(&order, &XBaseEntity::SendChanged, &catcher,
                                     [&catcher](XBaseEntity* entity, const QString& name, const QVariant& oldValue,
                                                const QVariant& newValue) { catcher.Catch(entity, name, oldValue, newValue); }));
        else
            QVERIFY(QObject::connect(&order, SIGNAL(SendChanged(qav::core::XBaseEntity*, QString, QVariant, QVariant)),
                                     &catcher, SLOT(Catch(qav::core::XBaseEntity*, QString, QVariant, QVariant))));
        order.SetAmount(6);
        order.SetCode(QStringLiteral("N1"));
        QStringList seen = catcher.seen;
        if (spy) {
            // Puts the spied arguments into the same form that Catch writes, so one expected list
            // serves all four kinds. The code was empty before, hence nothing between colon and
            // arrow in "code:>N1".
            for (const QList<QVariant>& args : qAsConst(*spy))
                seen << args.at(1).toString() + QLatin1Char(':') + args.at(2).toString() + QLatin1Char('>') + args.at(3).toString();
        }
        QCOMPARE(seen, QStringList({"amount:3>6", "code:>N1"}));
        // Reporting to a receiver does not turn on tracking: the record is still new and has no
        // names to update.
        QCOMPARE(order.GetEntityState(), 0);
        QVERIFY(order.GetUpdatePropertyNameVector().isEmpty());

        // The spy goes first, which ends its own connection. The disconnect that follows, with
        // null for receiver and method, then removes the remaining connections to this signal,
        // whichever way they were made.
        spy.reset();
        QObject::disconnect(&order, &XBaseEntity::SendChanged, nullptr, nullptr);
        catcher.seen.clear();
        order.SetAmount(9);
        QVERIFY(catcher.seen.isEmpty());
        QCOMPARE(order.GetAmount(), 9);
        QCOMPARE(order.GetCode(), QStringLiteral("N1"));
    }

    void columnLists_data()
    {
        QTest::addColumn<std::function<XBaseEntity*()>>("make");
        QTest::addColumn<QString>("mapping");
        QTest::addColumn<QString>("nonMapping");
        QTest::newRow("base") << std::function<XBaseEntity*()>([] { return new XBaseEntity; })
                              << "id,createtime,name" << "objectName";
        QTest::newRow("own non-mapping") << std::function<XBaseEntity*()>([] { return new XTestOrderEntity; })
                                         << "id,createtime,name,code,amount,price,is_paid,order_date,submit_time"
                                         << "objectName,line_count,m_total";
        // The line's parent record type has already moved createtime and name to the non-mapping
        // side and added enterprise_id and remark. The line adds its own columns after those, so
        // the list runs from the base class to the most derived one.
        QTest::newRow("inherited columns") << std::function<XBaseEntity*()>([] { return new XTestOrderLineEntity; })
                                           << "id,enterprise_id,remark,order_id,quantity,length"
                                           << "objectName,createtime,name,m_cost";
    }

    void columnLists()
    {
        QFETCH(std::function<XBaseEntity*()>, make);
        QFETCH(QString, mapping);
        QFETCH(QString, nonMapping);
        const std::unique_ptr<XBaseEntity> entity(make());
        QCOMPARE(entity->GetMappingProperties(), Names(mapping.toLatin1().constData()));
        QCOMPARE(entity->GetNonMappingProperties(), Names(nonMapping.toLatin1().constData()));
        // The tool must give the same lists from a meta-object alone, by pointer and by reference,
        // as the entity gives from an instance.
        QCOMPARE(XBeanTool::GetMappingPropertiesVector(entity->metaObject()), entity->GetMappingProperties());
        QCOMPARE(XBeanTool::GetMappingPropertiesVector(*entity->metaObject()), entity->GetMappingProperties());
        QCOMPARE(XBeanTool::GetNonMappingPropertiesVector(*entity->metaObject()), entity->GetNonMappingProperties());
    }

    void beanToolEdgeCases()
    {
        QCOMPARE(XBeanTool::GetNonMappingPropertiesVector(XTestRecordEntity::staticMetaObject),
                 Names("objectName,createtime,name"));
        QCOMPARE(XBeanTool::GetMappingPropertiesVector(XTestRecordEntity::staticMetaObject),
                 Names("id,enterprise_id,remark"));
        // An empty entry adds one empty name and leaves the columns alone.
        QCOMPARE(XBeanTool::GetNonMappingPropertiesVector(&XEmptyEntryEntity::staticMetaObject), Names("objectName,"));
        QCOMPARE(XBeanTool::GetMappingPropertiesVector(&XEmptyEntryEntity::staticMetaObject), Names("id,createtime,name"));
        // The check covers inherited properties and also non-mapping ones such as m_total. It
        // respects case, so ID is not id, and quantity fails because it belongs to the line and
        // not to the order.
        QVERIFY(XBeanTool::GetIsProperties(&XTestOrderEntity::staticMetaObject, QStringLiteral("id")));
        QVERIFY(XBeanTool::GetIsProperties(&XTestOrderEntity::staticMetaObject, QStringLiteral("m_total")));
        QVERIFY(!XBeanTool::GetIsProperties(&XTestOrderEntity::staticMetaObject, QStringLiteral("ID")));
        QVERIFY(!XBeanTool::GetIsProperties(&XTestOrderEntity::staticMetaObject, QStringLiteral("quantity")));
        // The expected message has to be announced before the call that logs it. It is also a
        // check in itself: Qt Test fails the function if the message does not arrive.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("XBeanTool::GetIsProperties中参数pMetaObject为空")));
        QVERIFY(!XBeanTool::GetIsProperties(nullptr, QStringLiteral("id")));
    }

    void readByName()
    {
        XTestOrderEntity order(QStringLiteral("North"));
        order.SetAmount(5);
        XInfo info;
        order.GetProperty(QStringLiteral("amount"), info);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(info.GetParam(QStringLiteral("value")).toInt(), 5);
        // The same info object serves three reads. Without clearing, the result flag or value of
        // the previous read could satisfy the next check.
        info.Clear();
        // This name is in neither the column list nor the non-mapping list of the order; reading
        // it gives the current time instead of a stored value.
        order.GetProperty(QStringLiteral("curdatetime"), info);
        QVERIFY(info.GetIsFunResult());
        QVERIFY(qAbs(info.GetParam(QStringLiteral("value")).toDateTime().secsTo(QDateTime::currentDateTime())) < 5);
        info.Clear();
        order.GetProperty(QStringLiteral("nothing"), info);
        QVERIFY(!info.GetIsFunResult());
        // The failure text names the entity by its own name, here North, followed by the property
        // asked for.
        QCOMPARE(info.GetInfo(), QStringLiteral("在North中获取nothing属性值失败!"));
    }

    void writeByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("isEqual");
        QTest::addColumn<QString>("message"); // expected message; ids as {n}
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("digits into int") << "amount" << QVariant(QStringLiteral("12")) << true << false << "" << QVariant(12);
        QTest::newRow("double into int") << "amount" << QVariant(7.0) << true << false << "" << QVariant(7);
        // An equal value counts as success, and isEqual in the info lets a caller tell it from a
        // real write.
        QTest::newRow("equal value") << "amount" << QVariant(0) << true << true << "" << QVariant(0);
        QTest::newRow("text into double") << "price" << QVariant(QStringLiteral("2.5")) << true << false << "" << QVariant(2.5);
        QTest::newRow("bool") << "is_paid" << QVariant(true) << true << false << "" << QVariant(true);
        QTest::newRow("ISO text into date-time") << "submit_time" << QVariant(QStringLiteral("2021-03-04T05:06:07"))
                                                 << true << false << ""
                                                 << QVariant(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
        // Property names are case-sensitive. The expected stored value is an invalid QVariant,
        // which tells writeByName to skip the read-back, as there is no property to read.
        QTest::newRow("no such property") << "Amount" << QVariant(3) << false << false << "Amount=3,{10093},{10089}" << QVariant();
        QTest::newRow("not convertible") << "amount" << QVariant(QStringLiteral("abc")) << false << false
                                         << "amount=abc,{10093},{10150}" << QVariant(0);
        // Ends in the same message id as a value that cannot be converted; an unknown name gets a
        // different one. The stored value must still be 0 after the refusal.
        QTest::newRow("read-only") << "m_total" << QVariant(1.5) << false << false << "m_total=1.5,{10093},{10150}" << QVariant(0.0);
    }

    void writeByName()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(bool, ok);
        QFETCH(bool, isEqual);
        QFETCH(QString, message);
        QFETCH(QVariant, stored);
        // Each row runs in both languages, with a new order and info each time so that the first
        // pass leaves nothing behind. The placeholders are filled after the language is set:
        // {10093} becomes XLanguage::Tr(10093) in that language.
        for (int language = 0; language < 2; ++language) {
            XLanguage::LANGUAGE_TYPE = language;
            XTestOrderEntity order;
            XInfo info;
            QCOMPARE(order.SetPropertyVal(name, value, info), ok);
            QCOMPARE(info.GetParamByBool(QStringLiteral("isEqual")), isEqual);
            QString expected = message;
            for (int id : {10093, 10089, 10150})
                expected.replace(QStringLiteral("{%1}").arg(id), XLanguage::Tr(id));
            QCOMPARE(info.GetInfo(), expected);
            // Reads back through QObject::property, independently of the write path under test.
            // For refused writes this proves that the old value was kept.
            if (stored.isValid())
                QCOMPARE(order.property(name.toLatin1().constData()), stored);
        }
    }

    void writeSeveralStopsAtFirstFailure()
    {
        XTestOrderEntity order;
        // The test relies on the map keeping the order of insertion. Sorted by key, name would
        // come before price and would be written before the failure.
        qav::core::XMap<QString, QVariant> values;
        values.Append(QStringLiteral("code"), QStringLiteral("A1"));
        values.Append(QStringLiteral("amount"), 0); // equal: not a failure
        values.Append(QStringLiteral("price"), QStringLiteral("x"));
        values.Append(QStringLiteral("name"), QStringLiteral("never"));
        XInfo info;
        QVERIFY(!order.SetPropertyVal(values, info));
        // What was written before the failure stays: code keeps A1, nothing is rolled back, and
        // name, which follows the failing price, is not reached.
        QCOMPARE(order.GetCode(), QStringLiteral("A1"));
        QVERIFY(order.GetName().isEmpty());
        values = qav::core::XMap<QString, QVariant>();
        values.Append(QStringLiteral("amount"), 2);
        values.Append(QStringLiteral("name"), QStringLiteral("n"));
        QVERIFY(order.SetPropertyVal(values, info));
        QCOMPARE(order.GetAmount(), 2);
    }

    void secretColumnsNeverShown()
    {
        XTestAccountEntity account;
        account.SetAccount(QStringLiteral("north"));
        account.SetPassword(QStringLiteral("hunter2"));
        account.SetPin(4711);
        QCOMPARE(account.GetSecretProperties(), Names("password,pin"));
        QVERIFY(account.GetIsSecretProperty(QStringLiteral("password")));
        QVERIFY(!account.GetIsSecretProperty(QStringLiteral("account")));
        QVERIFY(XTestOrderEntity().GetSecretProperties().isEmpty());
        // Still ordinary columns: stored and readable by name.
        QVERIFY(account.GetMappingProperties().contains(QStringLiteral("password")));
        // The display text shows an ordinary column as it is and replaces a secret one with the
        // fixed SECRET_TEXT, so neither the value nor its length can be read from it.
        QCOMPARE(account.GetPropertyDisplayText(QStringLiteral("account")), QStringLiteral("north"));
        QCOMPARE(account.GetPropertyDisplayText(QStringLiteral("password")), XBaseEntity::SECRET_TEXT);

        XInfo text;
        account.ToString(text);
        QVERIFY(text.GetInfo().contains(QStringLiteral("[account=north]")));
        // The object's text is checked for the text secret and the numeric one alike, since the
        // two have different types but must both stay out.
        QVERIFY(!text.GetInfo().contains(QStringLiteral("hunter2")));
        QVERIFY(!text.GetInfo().contains(QStringLiteral("4711")));

        XInfo failed; // a failed write names the column but not the value offered
        // The text cannot become an integer, so the write fails and builds the usual "name=value,"
        // message. That message would repeat the offered input if secret columns were not treated
        // separately.
        QVERIFY(!account.SetPropertyVal(QStringLiteral("pin"), QStringLiteral("12ab"), failed));
        QVERIFY(failed.GetInfo().startsWith(QStringLiteral("pin=") + XBaseEntity::SECRET_TEXT + QLatin1Char(',')));
        QVERIFY(!failed.GetInfo().contains(QStringLiteral("12ab")));
    }

    void copyKeepsIdentityButNotHistory()
    {
        std::unique_ptr<XTestOrderEntity> order(LoadedOrder());
        // Prepares everything the copy could wrongly take over: a recorded name with state 1, an
        // extra text, an undo step and a sub-entity.
        order->SetCode(QStringLiteral("K"));
        order->SetPrependToString(QStringLiteral("extra"));
        order->AddGiveUpAndRedo(1);
        auto* line = new XTestOrderLineEntity;
        order->AppendSub(line);
        const std::unique_ptr<XTestOrderEntity> copy(order->Clone());
        QCOMPARE(copy->GetId(), order->GetId());
        // The state is copied but the recorded names are not, so the copy is in state 1 with an
        // empty list of changes. Code that relies on the names must not expect them on a clone.
        QCOMPARE(copy->GetEntityState(), 1);
        QCOMPARE(copy->GetCode(), QStringLiteral("K"));
        QCOMPARE(copy->GetName(), QStringLiteral("North"));
        QVERIFY(copy->GetUpdatePropertyNameVector().isEmpty());
        QVERIFY(copy->GetPrependToString().isEmpty());
        // GiveUp returns 0 here: the undo step added to the original is not available on the copy.
        QCOMPARE(copy->GiveUp(), 0);
        QCOMPARE(copy->GetLineList().size(), 1);
        QVERIFY(copy->GetLineList().first() != line);
        // The copy shares the id of its original until this call, which gives it a new one and
        // returns it to state 0, ready to be stored as a separate record.
        copy->UpdateNewEntity();
        QVERIFY(copy->GetId() != order->GetId());
        QCOMPARE(copy->GetEntityState(), 0);
    }

    void subEntities()
    {
        XTestOrderEntity order;
        // Null is ignored and leaves no entry behind; the full list further down has three
        // members, not four.
        order.AppendSub(nullptr);
        auto* a = new XTestOrderLineEntity;
        auto* b = new XTestOrderLineEntity;
        auto* c = new XTestOrderLineEntity;
        order.AppendSubByList({a, b, c});
        // Appending also links the line to its order by setting its order_id, which was the null
        // marker before.
        QCOMPARE(a->GetOrderId(), order.GetId());
        QCOMPARE(order.GetSubById(b->GetId()), b);
        QCOMPARE(order.GetSubById(order.GetId()), &order);
        // The result lists what was deleted, with the null skipped. The lines were new, so each
        // goes from state 0 to 4.
        QCOMPARE(order.DelSubEntity({nullptr, a}), QVector<XBaseEntity*>{a});
        QCOMPARE(order.DelSubEntityById(c->GetId()), QVector<XBaseEntity*>{c});
        QCOMPARE(a->GetEntityState(), 4);
        QCOMPARE(order.GetSubById(a->GetId()), nullptr);
        // Deleted lines stay in the order but are hidden: the search by id does not find them, and
        // the list contains them only when the second argument is true. Here that gives one line
        // against three.
        QCOMPARE(order.GetSubList(false, false), QVector<XBaseEntity*>{b});
        QCOMPARE(order.GetSubList(false, true).size(), 3);

        XBaseEntity base; // the base finds itself unless it is deleted
        QVERIFY(base.GetSubList(true, true).isEmpty());
        QVERIFY(base.DelSubEntityById(base.GetId()).isEmpty());
        QCOMPARE(base.GetSubById(base.GetId()), &base);
        QCOMPARE(base.GetSubById(QStringLiteral("other")), nullptr);
        for (int state : {3, 4}) {
            base.SetEntityState(state);
            QCOMPARE(base.GetSubById(base.GetId()), nullptr);
        }
    }

    void baseDefaults()
    {
        XBaseEntity base;
        XInfo info;
        // The plain base has nothing to store and still reports success, so a caller may save any
        // entity without asking for its type first.
        QVERIFY(base.Save(info));
        QCOMPARE(base.GetViewCommandType(), 0);
        QCOMPARE(base.GetDelCommandType(), 0);
        QCOMPARE(base.GetMenu(nullptr), nullptr);
        QVERIFY(base.GetEditPrivilegesTypeList().isEmpty());
    }

    // Several threads build entities of classes never seen before at the same moment: every thread
    // sees the same complete lists, held once.
    void columnCachesSharedAcrossThreads()
    {
        using qav::test::race::XRaceOneEntity;
        using qav::test::race::XRaceTwoEntity;
        const int threadCount = 8;
        // Holds the addresses of the lists and not copies, because the test is about identity: all
        // threads must end up with the very same vector objects.
        QVector<const QVector<QString>*> one(threadCount), two(threadCount), twoNon(threadCount);
        QVector<int> failures(threadCount, 0);
        std::vector<std::thread> threads;
        std::atomic<bool> go{false};
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([&, t] {
                // Threads wait here until all of them have been started. Otherwise the first could
                // fill the caches before the last one exists, and there would be no race to test.
                while (!go.load())
                    std::this_thread::yield();
                for (int i = 0; i < 200; ++i) {
                    XRaceOneEntity first;
                    XRaceTwoEntity second;
                    // State 2 makes the following write record its name, so each round also uses
                    // the column list to decide whether code counts as a change.
                    second.SetEntityState(2);
                    second.SetCode(QStringLiteral("c"));
                    first.SetSize(i);
                    // The address is kept beyond the life of the entity and read after the threads
                    // have ended, so the list has to belong to the class and not to the instance.
                    one[t] = &first.GetMappingProperties();
                    two[t] = &second.GetMappingProperties();
                    twoNon[t] = &second.GetNonMappingProperties();
                    if (second.GetUpdatePropertyNameVector() != QVector<QString>{QStringLiteral("code")})
                        ++failures[t];
                }
            });
        }
        go = true;
        for (std::thread& thread : threads)
            thread.join();
        for (int t = 0; t < threadCount; ++t) {
            QCOMPARE(failures.at(t), 0);
            // Compares pointers, so a second list with equal contents would fail too. The contents
            // are checked once below, which is enough when all addresses agree.
            QCOMPARE(one.at(t), one.at(0));
            QCOMPARE(two.at(t), two.at(0));
            QCOMPARE(twoNon.at(t), twoNon.at(0));
        }
        QCOMPARE(*one.at(0), Names("id,createtime,name,size"));
        QCOMPARE(*two.at(0), Names("id,createtime,size,code"));
        QCOMPARE(*twoNon.at(0), Names("objectName,m_flag,name"));
    }
};

// Called from main in tst_main.cpp. The test object lives on the stack for the length of the run,
// and qExec returns the number of failed tests, which main adds to its total.
int RunXBaseEntityTests(int argc, char** argv)
{
    TestXBaseEntity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_base_entity.moc"
