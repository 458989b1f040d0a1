// Procurement inquiries in real windows on SQLite and MariaDB: the list (add, refusals of
// "询价完成", print command, hand-over of cost lines), the detail view (summary prices in 64 bits,
// one chosen reply per line, typed amounts in hundredths and their bounds), the price book by unit
// price and the comparison charts of eight bars, counted in the screen's pixels.
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_service.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_stacked_chart.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/jxc/x_material_price_book_view.h"
#include "ui/view/jxc/x_price_comparison_view.h"
#include "ui/view/jxc/x_procurement_inquiry_item_view.h"
#include "ui/view/jxc/x_procurement_inquiry_view.h"
#include "x_jxc_test_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QMessageBox>
#include <QScreen>
#include <QtTest>
#include <vector>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::jxc::XProcurementInquiryEntity;
using qav::entity::jxc::XProcurementInquiryItemEntity;
using qav::entity::jxc::XProcurementInquiryReplyEntity;
using qav::test::JXC_ENTERPRISE;
using qav::test::XJxcWorld;
using qav::ui::custom::XModalHook;
using namespace qav::ui::view;

namespace {

// Positions of the cells in a line row of the detail view. The enum is unscoped so that its values
// pass straight to the host's Text() as column numbers.
enum LineColumn { COUNT = 4, CONFIRMED = 5, SUPPLIER = 6, AVERAGE = 7, LOWEST = 8, HIGHEST = 9 };

// Saves the entity and, on failure, logs its class and the reason. It returns a bool because
// QVERIFY leaves the enclosing function with a plain return, which a function with a result cannot
// use; the caller checks the value.
bool Store(qav::core::XBaseEntity& entity)
{
    XInfo info;
    const bool ok = entity.Save(info);
    if (!ok)
        qWarning() << entity.metaObject()->className() << info.GetInfo();
    return ok;
}

// Builds the answer to a modal dialog: it clicks the message box button whose text equals `text`.
// A request for another kind of object, or a box without such a button, gets no click. The text is
// captured by value, so the answerer may outlive the argument.
XModalHook::Answerer Press(const QString& text)
{
    return [text](const XModalHook::Request& request) -> QVariant {
        if (auto* box = qobject_cast<QMessageBox*>(request.object))
            for (QAbstractButton* button : box->buttons())
                if (button->text() == text)
                    button->click();
        return QVariant();
    };
}

// One reply: supplier, money in hundredths, quotation time, chosen.
struct Reply {
    // Tests that do not look at the supplier put any short text here, such as "c" or "x", without
    // storing a customer for it.
    QString customer;
    qint64 money;
    // When left out it is invalid, and StoreInquiry uses the current time instead.
    QDateTime time;
    bool chosen = false;
};

} // namespace

// One instance runs all tests against one database type. Qt Test runs the private slots as tests,
// with init() before each one and before each data row; the helpers sit in a plain private section
// so that they are not taken for tests.
class TestProcurementInquiryViews : public QObject
{
    Q_OBJECT
public:
    explicit TestProcurementInquiryViews(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // Some expectations are literal Chinese text and others come from XLanguage::Tr, so the
        // language is fixed before any view is built.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        // A failure here makes Qt Test skip the test functions, and `why` puts the reason in the
        // report.
        QVERIFY2(db_.Open(type_, QStringLiteral("jxc_inquiry_views"),
                          {"XProcurementInquiryEntity", "XProcurementInquiryItemEntity", "XProcurementInquiryReplyEntity",
                           "XUsersEntity", "XCustomerEntity", "XUsersLogEntity", "XMaterialEntity"},
                          &why),
                 qPrintable(why));
    }
    void init()
    {
        QString why;
        // Several tests count whole tables or expect an exact number of rows, so each has to start
        // without the rows of the one before.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void addListsANewInquiry();
    void deleteLeavesNoChildrenAndHostileNamesRoundTrip();
    void finishRefusals_data();
    void finishRefusals();
    void finishStampsAndPrintSends836();
    void handOverPricesPerUnit();
    void summaryPrices_data();
    void summaryPrices();
    void chosenReplyAndTypedAmounts();
    void priceBookByUnitPrice();
    void comparisonCharts_data();
    void comparisonCharts();
    void comparisonBarsOnScreen();

private:
    int Count(const QString& table, const QString& where = QStringLiteral("1=1")) const
    {
        // Both texts go into a single arg() call, which replaces the two markers in one pass, so a
        // percent sign inside `where` is not taken for a marker. The default condition counts the
        // whole table.
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }
    // An inquiry with one line per entry: material, quantity and its replies; `submitted` stamps it.
    QString StoreInquiry(const XJxcWorld& world, const QString& name,
                         const QList<std::tuple<QString, int, QList<Reply>>>& lines, bool submitted = false,
                         const QString& param = QString())
    {
        XProcurementInquiryEntity inquiry(JXC_ENTERPRISE, world.user->GetId(), name);
        if (submitted)
            inquiry.SetSubmitTime(QDateTime::currentDateTime().addDays(-1));
        // Lines and replies are attached to the inquiry first, and the one Store() at the end
        // writes the whole tree.
        for (const auto& [material, amount, replies] : lines) {
            auto* line = new XProcurementInquiryItemEntity(inquiry.GetId(), material);
            line->SetAmound(amount);
            line->SetMaterialParam(param);
            // The replies are created one second apart, in list order.
            const QDateTime created = QDateTime::currentDateTime();
            for (const Reply& r : replies) {
                auto* reply = new XProcurementInquiryReplyEntity(line->GetId(), r.customer);
                // The size is read before the reply is appended, so the first reply gets +0 s, the
                // second +1 s and so on. Tests that later pick a reply by its index rely on this
                // order.
                reply->SetCreatetime(created.addSecs(line->GetItemList().size()));
                reply->SetMoneyInt64(r.money);
                reply->SetQuotationTime(r.time.isValid() ? r.time : QDateTime::currentDateTime());
                reply->SetIsSelect(r.chosen);
                line->AppendItem(reply);
            }
            inquiry.AppendItem(line);
        }
        // A failed save gives an empty id, with the reason already logged by Store().
        return Store(inquiry) ? inquiry.GetId() : QString();
    }
    // Whether the stored inquiry carries a submit time (the null marker reads as none).
    bool Submitted(const QString& id) const
    {
        const QDateTime time =
            db_.Scalar(QStringLiteral("SELECT submit_time FROM tb_procurement_inquiry WHERE id = '%1'").arg(id)).toDateTime();
        // A missing value converts to an invalid time and a date in 1970 counts as the marker;
        // both give false. A stamp from 1971 on gives true.
        return time.isValid() && time.date().year() > 1970;
    }
    // Reads a stored inquiry afresh. The comparison tests keep the result in a unique_ptr and
    // delete it themselves, while the detail view tests pass it straight to the view.
    XProcurementInquiryEntity* Load(const QString& id)
    {
        return qav::service::jxc::XProcurementInquiryService::GetService().Get(id);
    }

    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// "+" stores an inquiry named "关于....的询价单" by the current user, shown at once as not submitted.
void TestProcurementInquiryViews::addListsANewInquiry()
{
    XJxcWorld world;
    QVERIFY(Store(*world.user));
    qav::test::XHostedJxcView<XProcurementInquiryView> list(world, 2, nullptr);
    QVERIFY(list.initOk);
    QTest::mouseClick(list.AddButton(), Qt::LeftButton);
    QCOMPARE(list.RowIds().size(), 1);
    const QString id = list.RowIds().first();
    // The row is looked up before any BeginSave(), so the add button itself must have written the
    // inquiry, including its name and the current user as tabulator.
    QCOMPARE(Count("tb_procurement_inquiry", QStringLiteral("id = '%1' AND name = '%2' AND tabulator_id = '%3'")
                                                .arg(id, XLanguage::Tr(10440), world.user->GetId())),
             1);
    QCOMPARE(list.Text(id, 1), world.user->GetName());
    QCOMPARE(list.Text(id, 3), XLanguage::Tr(1083));
    // A rename marks the view; operations wait for the save.
    QVERIFY(list.Type(id, 0, QStringLiteral("铝型材询价")));
    QVERIFY(list.view->GetIsChanged());
    // The same operation is tried twice: with the rename pending it only gives a message, and
    // after BeginSave() it sends 829, the command that a jump from a comparison chart sends too.
    list.view->Operation(XLanguage::Tr(1091), {id});
    QCOMPARE(list.messages.last(), XLanguage::Tr(10310));
    QVERIFY(list.commands.isEmpty());
    QVERIFY(list.view->BeginSave());
    list.view->Operation(XLanguage::Tr(1091), {id});
    QCOMPARE(list.commands.size(), 1);
    QCOMPARE(list.commands.first().first, 829);
}

// An inquiry deleted and saved takes its lines and replies along; a hostile name is stored and read
// back unchanged.
void TestProcurementInquiryViews::deleteLeavesNoChildrenAndHostileNamesRoundTrip()
{
    XJxcWorld world;
    // The inquiry to be deleted holds one line with two replies and the other holds none, so after
    // the save the child tables must be empty while one inquiry is left.
    const QString gone = StoreInquiry(world, QStringLiteral("甲"),
                                      {std::make_tuple(world.profile->GetId(), 2, QList<Reply>{{"c", 100}, {"d", 200}})});
    const QString kept = StoreInquiry(world, QStringLiteral("乙"), {});
    // Quotes, a backslash, comment openers and wildcards all mean something in SQL; the name comes
    // back equal only if it is written and read as plain data.
    const QString hostile = QStringLiteral("a'b\"c\\d;--e/*f*/%_g<GO>");
    {
        // This view is destroyed at the end of the block, so the second view below has to take the
        // name from the database.
        qav::test::XHostedJxcView<XProcurementInquiryView> list(world, 2, nullptr);
        QVERIFY(list.Type(kept, 0, hostile));
        list.view->Del({gone});
        QVERIFY(!list.RowIds().contains(gone));
        QVERIFY(list.view->BeginSave());
    }
    QCOMPARE(Count("tb_procurement_inquiry"), 1);
    QCOMPARE(Count("tb_procurement_inquiry_item"), 0);
    QCOMPARE(Count("tb_procurement_inquiry_reply"), 0);
    qav::test::XHostedJxcView<XProcurementInquiryView> again(world, 2, nullptr);
    QCOMPARE(again.Text(kept, 0), hostile);
}

// Each refusal of "询价完成" shows its text and writes nothing.
void TestProcurementInquiryViews::finishRefusals_data()
{
    // `kind` selects the one defect or condition that finishRefusals() builds into an otherwise
    // complete inquiry, so that no other refusal can apply.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    // The bracketed prefix names what is refused: the inquiry "甲" when it has no lines, the
    // material "60框" when one of its lines is at fault.
    QTest::newRow("no lines") << 0 << QStringLiteral("[甲]") + XLanguage::Tr(10439);
    QTest::newRow("unknown material") << 1 << XLanguage::Tr(10236);
    QTest::newRow("no replies") << 2 << QStringLiteral("[60框]") + XLanguage::Tr(10441);
    QTest::newRow("none chosen") << 3 << QStringLiteral("[60框]请在多个价格中选中一个，做为当前询价单中确认的价格。");
    QTest::newRow("quantity 0") << 4 << QStringLiteral("[60框]") + XLanguage::Tr(10324);
    QTest::newRow("detail view open") << 5 << XLanguage::Tr(10322) + QStringLiteral(":") + XLanguage::Tr(1338);
    QTest::newRow("no save privilege") << 6 << XLanguage::Tr(507);
}

void TestProcurementInquiryViews::finishRefusals()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);
    XJxcWorld world;
    const QString material = kind == 1 ? QStringLiteral("gone") : world.profile->GetId();
    QList<Reply> replies;
    // Kind 2 leaves the list empty and kind 3 adds a reply that is not chosen; the other kinds get
    // one chosen reply.
    if (kind != 2)
        replies << Reply{QStringLiteral("c"), 100, {}, kind != 3};
    QList<std::tuple<QString, int, QList<Reply>>> lines;
    if (kind != 0)
        lines << std::make_tuple(material, kind == 4 ? 0 : 2, replies);
    const QString id = StoreInquiry(world, QStringLiteral("甲"), lines);
    qav::test::XHostedJxcView<XProcurementInquiryView> list(world, 2, nullptr);
    // The last two kinds leave the stored data complete and change only the host: a detail view
    // reported as open, or the privilege taken away.
    if (kind == 5)
        list.openLineViews << id;
    if (kind == 6)
        list.privileged = false;
    {
        // Any confirmation would be accepted here, so an inquiry that stays unsubmitted was
        // stopped by the checks and not by a cancelled dialog.
        XModalHook::Scope hook(Press(XLanguage::Tr(15)));
        list.view->Operation(XLanguage::Tr(1357), {id});
    }
    // Comparing the whole list also proves that exactly one message was shown.
    QCOMPARE(list.messages, QStringList{expected});
    QVERIFY(!Submitted(id));
}

// A complete inquiry is stamped after "确定"; its row shows the time and loses the button and the
// editable name. "打印" sends 836 with the inquiry, the chosen template and type 0.
void TestProcurementInquiryViews::finishStampsAndPrintSends836()
{
    XJxcWorld world;
    const QString id = StoreInquiry(world, QStringLiteral("甲"),
                                    {std::make_tuple(world.profile->GetId(), 2, QList<Reply>{{"c", 100, {}, true}})});
    qav::test::XHostedJxcView<XProcurementInquiryView> list(world, 2, nullptr);
    {
        // The dialog is first answered with the other button, which must leave the inquiry
        // unsubmitted. The second try is the same operation with only the answer changed.
        XModalHook::Scope hook(Press(XLanguage::Tr(16)));
        list.view->Operation(XLanguage::Tr(1357), {id});
    }
    QVERIFY(!Submitted(id));
    {
        XModalHook::Scope hook(Press(XLanguage::Tr(15)));
        list.view->Operation(XLanguage::Tr(1357), {id});
    }
    const QDateTime stamped =
        db_.Scalar(QStringLiteral("SELECT submit_time FROM tb_procurement_inquiry WHERE id = '%1'").arg(id)).toDateTime();
    // The stamp need only lie within two minutes of now, in either direction, which leaves room
    // for a slow run and for times stored without fractions of a second.
    QVERIFY(qAbs(stamped.secsTo(QDateTime::currentDateTime())) < 120);
    QVERIFY(list.Row(id)->GetIgnoreBtnNameList().contains(XLanguage::Tr(1357)));
    QVERIFY(!list.Cell(id, 0)->GetIsEdit());
    QVERIFY(list.Cell(id, 3)->GetValue().toDateTime().isValid());

    // The template has to be selected before the print command is given; its id "tpl-1" must then
    // come back as curEntityId.
    list.view->SendPrintTemplateSelected(XLanguage::Tr(1385), QStringLiteral("tpl-1"));
    list.view->Operation(XLanguage::Tr(81), {id});
    QCOMPARE(list.commands.size(), 1);
    QCOMPARE(list.commands.first().first, 836);
    const QMap<QString, QVariant>& params = list.commands.first().second;
    QCOMPARE(params.value(QStringLiteral("curEntityId")).toString(), QStringLiteral("tpl-1"));
    QCOMPARE(params.value(QStringLiteral("XPrintTemplateType")).toInt(), 0);
    // The entity travels in the QVariant as a QObject pointer. The cast gives null for any other
    // class, hence the check before it is used.
    auto* printed = qobject_cast<XProcurementInquiryEntity*>(params.value(QStringLiteral("baseEntity")).value<QObject*>());
    QVERIFY(printed);
    QCOMPARE(printed->GetId(), id);
}

// Not submitted: "未提交" and nothing sent. Submitted with two lines: two cost lines, each priced at
// the chosen (else first) reply over the quantity; 100.00 for 4 gives 2500 and "报价人：" + supplier.
void TestProcurementInquiryViews::handOverPricesPerUnit()
{
    XJxcWorld world;
    auto* supplier = world.AddCustomer(QStringLiteral("华美"));
    const QString open = StoreInquiry(world, QStringLiteral("甲"),
                                      {std::make_tuple(world.profile->GetId(), 4, QList<Reply>{{supplier->GetId(), 10000}})});
    // The first line has an unchosen reply in front of the chosen one: 10000 / 4 gives 2500,
    // whereas the first reply would give 24975. The second line has quantity 0 and one unchosen
    // reply, so its 700 must come through undivided.
    const QString done = StoreInquiry(world, QStringLiteral("乙"),
                                      {std::make_tuple(world.profile->GetId(), 4,
                                                       QList<Reply>{{"x", 99900}, {supplier->GetId(), 10000, {}, true}}),
                                       std::make_tuple(world.glass->GetId(), 0, QList<Reply>{{"x", 700}})},
                                      true);
    qav::test::XHostedJxcView<XProcurementInquiryView> list(world, 2, nullptr);
    list.view->Operation(XLanguage::Tr(1066), {open});
    QCOMPARE(list.messages, QStringList{XLanguage::Tr(1083)});
    QVERIFY(list.commands.isEmpty());
    list.view->Operation(XLanguage::Tr(1066), {done});
    QCOMPARE(list.commands.size(), 2);
    // The test receives the commands in place of a real page, so it takes over the cost entities
    // and deletes them through these pointers.
    std::vector<std::unique_ptr<XApplyCostItemEntity>> sent;
    for (const auto& command : list.commands) {
        QCOMPARE(command.first, 823);
        sent.emplace_back(qobject_cast<XApplyCostItemEntity*>(command.second.value(QStringLiteral("pEntity")).value<QObject*>()));
        QVERIFY(sent.back());
    }
    // The two commands may arrive in either order, so the lines are told apart by their material.
    const XApplyCostItemEntity* frame = sent.at(0)->GetMaterialId() == world.profile->GetId() ? sent.at(0).get() : sent.at(1).get();
    const XApplyCostItemEntity* glass = frame == sent.at(0).get() ? sent.at(1).get() : sent.at(0).get();
    QCOMPARE(frame->GetMoneyInt64(), qint64(2500));
    QCOMPARE(frame->GetAmound(), 4);
    QCOMPARE(frame->GetCustomerId(), supplier->GetId());
    QCOMPARE(frame->GetRemark(), QStringLiteral("报价人：华美"));
    QCOMPARE(glass->GetMoneyInt64(), qint64(700));

    // The detail view hands over its lines the same way, once the inquiry is submitted.
    qav::test::XHostedJxcView<XProcurementInquiryItemView> draft(world, 2, Load(open), nullptr);
    // value(0) gives an empty id when there is no row, so a missing line shows up as a failed
    // comparison and not as an index out of range.
    draft.view->Operation(XLanguage::Tr(1066), {draft.RowIds().value(0)});
    QCOMPARE(draft.messages, QStringList{XLanguage::Tr(1345) + QStringLiteral("[甲]") + XLanguage::Tr(1083)});
    QVERIFY(draft.commands.isEmpty());
    qav::test::XHostedJxcView<XProcurementInquiryItemView> closed(world, 2, Load(done), nullptr);
    // A submitted inquiry opens read-only: the view is not editable and has no add button, yet
    // handing over its lines still works.
    QVERIFY(!closed.view->GetIsEditable());
    QVERIFY(!closed.AddButton());
    closed.view->Operation(XLanguage::Tr(1066), {closed.RowIds().value(0), closed.RowIds().value(1)});
    QCOMPARE(closed.commands.size(), 2);
    // Adding up the amounts makes the check independent of the order: 2500 + 700 = 3200.
    qint64 total = 0;
    for (const auto& command : closed.commands) {
        std::unique_ptr<XApplyCostItemEntity> cost(
            qobject_cast<XApplyCostItemEntity*>(command.second.value(QStringLiteral("pEntity")).value<QObject*>()));
        QVERIFY(cost);
        total += cost->GetMoneyInt64();
    }
    QCOMPARE(total, qint64(2500 + 700));
}

// Average (integer mean of the hundredths), lowest and highest, in 64 bits; no replies, no prices.
void TestProcurementInquiryViews::summaryPrices_data()
{
    QTest::addColumn<QList<qint64>>("money");
    QTest::addColumn<QStringList>("expected"); // count, average, lowest, highest
    // The sum is 45001, and 45001 / 3 is 15000 as an integer, shown as "150". Trailing zeros are
    // dropped, while 20001 keeps both decimals as "200.01".
    QTest::newRow("three replies") << QList<qint64>{10000, 15000, 20001} << QStringList{"3", "150", "100", "200.01"};
    // Both amounts exceed the signed 32-bit limit of 2147483647, and so does their sum of
    // 8000000000; the mean of 4000000000 hundredths is 40000000.
    QTest::newRow("beyond 32 bits") << QList<qint64>{3000000000, 5000000000}
                                    << QStringList{"2", "40000000", "30000000", "50000000"};
    // Without replies the count reads "0" and the prices are blank, so the mean must not be
    // divided by zero.
    QTest::newRow("none") << QList<qint64>{} << QStringList{"0", "", "", ""};
}

void TestProcurementInquiryViews::summaryPrices()
{
    QFETCH(QList<qint64>, money);
    QFETCH(QStringList, expected);
    XJxcWorld world;
    QList<Reply> replies;
    for (qint64 m : money)
        replies << Reply{QStringLiteral("c"), m};
    const QString id = StoreInquiry(world, QStringLiteral("甲"), {std::make_tuple(world.profile->GetId(), 2, replies)});
    qav::test::XHostedJxcView<XProcurementInquiryItemView> detail(world, 2, Load(id), nullptr);
    QVERIFY(detail.initOk);
    const QString line = detail.RowIds().first();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QStringList{detail.Text(line, COUNT), detail.Text(line, AVERAGE), detail.Text(line, LOWEST),
                          detail.Text(line, HIGHEST)}),
             expected);
    // No reply is chosen in any data row, so the confirmed price stays blank even where the
    // summary prices are filled.
    QCOMPARE(detail.Text(line, CONFIRMED), QString());
}

// Ticking one reply unticks the others, shows its amount (in the money text) and supplier and makes
// its line current; typed amounts are rounded to the hundredth (12.34 is stored as 1234); an amount beyond ±99,999,999,999.99 is refused.
void TestProcurementInquiryViews::chosenReplyAndTypedAmounts()
{
    XJxcWorld world;
    auto* supplier = world.AddCustomer(QStringLiteral("华美"));
    // The first reply starts out chosen, so that ticking the second has something to untick.
    // 234567891 has more digits than the six Qt prints for a double by default, so a text in
    // exponent form would be noticed.
    const QString id = StoreInquiry(world, QStringLiteral("甲"),
                                    {std::make_tuple(world.profile->GetId(), 2,
                                                     QList<Reply>{{"x", 100, {}, true}, {supplier->GetId(), 234567891}})});
    qav::test::XHostedJxcView<XProcurementInquiryItemView> detail(world, 2, Load(id), nullptr);
    const QString line = detail.RowIds().first();
    detail.view->Operation(QStringLiteral("询价明细"), {line});
    QCOMPARE(detail.view->GetCurrentLineId(), line);
    const QStringList replyIds = qav::test::TableRowIds(detail.view->GetReplyTable()->GetTableWidget());
    QCOMPARE(replyIds.size(), 2);
    // This points into the inquiry held by the view, so each later change made through the view
    // can be read here without loading again.
    const XProcurementInquiryItemEntity* item = detail.view->GetInquiry()->GetItem(line);
    const QString second = item->GetItemList().at(1)->GetId();
    // PropertyChange() is called directly with the reply's id, the property name and the new
    // value, standing in for an edit in the reply table.
    detail.view->PropertyChange(second, QStringLiteral("is_select"), true);
    QVERIFY(!item->GetItemList().at(0)->GetIsSelect());
    QVERIFY(item->GetItemList().at(1)->GetIsSelect());
    QCOMPARE(detail.Text(line, CONFIRMED), QStringLiteral("2345678.91"));
    QCOMPARE(detail.Text(line, SUPPLIER), QStringLiteral("华美"));

    // Typed amounts are rounded to the hundredth, never cut: 0.29 is 29, 12.346 is 1235.
    const QList<QPair<double, qint64>> typed{{0.29, 29}, {12.346, 1235}, {-0.294, -29}, {12.34, 1234}};
    for (const auto& [amount, hundredths] : typed) {
        detail.view->PropertyChange(second, QStringLiteral("money_int64"), amount);
        QCOMPARE(item->GetItemList().at(1)->GetMoneyInt64(), hundredths);
    }
    // Earlier messages are dropped so that the first entry afterwards belongs to the refused
    // amount.
    detail.messages.clear();
    detail.messageTypes.clear();
    // 1e30 does not fit into 64 bits even before it is turned into hundredths, so it has to be
    // refused ahead of the conversion; the old 1234 stays.
    detail.view->PropertyChange(second, QStringLiteral("money_int64"), 1e30);
    QCOMPARE(item->GetItemList().at(1)->GetMoneyInt64(), qint64(1234));
    QVERIFY(detail.messages.value(0).startsWith(XLanguage::Tr(785)));
    const auto& replyColumns = detail.view->GetReplyTable()->GetColumnList();
    // The amount column carries the same limit, in whole units: 99999999999.99 is 9999999999999
    // hundredths, well inside 64 bits.
    QCOMPARE(replyColumns.at(1).GetTop().toDouble(), 99999999999.99);
    QVERIFY(detail.view->BeginSave());
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT money_int64 FROM tb_procurement_inquiry_reply WHERE id = '%1'").arg(second))
                 .toLongLong(),
             qint64(1234));
    // One chosen row in the whole table shows that the unticked first reply was saved along with
    // the ticked one.
    QCOMPARE(Count("tb_procurement_inquiry_reply", QStringLiteral("is_select = 1")), 1);
}

// Two parameter groups of one material give two rows; prices are per unit (1000 for 4 pieces is
// 2.5); equal quotation times keep the reply met first; "价格对比" sends 832 with the row's key.
void TestProcurementInquiryViews::priceBookByUnitPrice()
{
    XJxcWorld world;
    const QDateTime t(QDate(2026, 3, 1), QTime(9, 0));
    const QString white = world.colour->GetId() + QStringLiteral(":白");
    // Both replies share the time t. Per unit they cost 1000 / 4 = 250 and 2000 / 4 = 500
    // hundredths, so "2.5" in column 2 shows that the first reply was kept.
    StoreInquiry(world, QStringLiteral("甲"),
                 {std::make_tuple(world.profile->GetId(), 4, QList<Reply>{{"a", 1000, t}, {"b", 2000, t}})}, false, white);
    // Same material but another parameter text, so this must form a row of its own and not merge
    // with the white one.
    StoreInquiry(world, QStringLiteral("乙"), {std::make_tuple(world.profile->GetId(), 1, QList<Reply>{{"c", 300, t.addDays(-1)}})},
                 false, world.colour->GetId() + QStringLiteral(":灰"));
    qav::test::XHostedJxcView<XMaterialPriceBookView> book(world, 2, nullptr);
    QVERIFY(book.initOk);
    QCOMPARE(book.RowIds().size(), 2);
    // A row's key is the material id followed directly by the parameter text, with nothing in
    // between.
    const QString key = world.profile->GetId() + white;
    QVERIFY(book.RowIds().contains(key));
    QCOMPARE(book.Text(key, 2), QStringLiteral("2.5"));
    QCOMPARE(book.Text(key, 3), QStringLiteral("2.5"));
    QCOMPARE(book.Text(key, 4), QStringLiteral("5"));
    book.view->Operation(XLanguage::Tr(1358), {key});
    QCOMPARE(book.commands.size(), 1);
    QCOMPARE(book.commands.first().first, 832);
    QCOMPARE(book.commands.first().second.value(QStringLiteral("materialId")).toString(), world.profile->GetId());
    QCOMPARE(book.commands.first().second.value(QStringLiteral("materialParam")).toString(), white);
    // The list has two entries although only one inquiry holds the white parameter.
    QCOMPARE(book.commands.first().second.value(QStringLiteral("piList")).toList().size(), 2);
}

// 8, 9, 16 and 17 quotations give 1, 2, 2 and 3 charts; the earliest is the first bar; a
// double-click target sends 829 with the inquiry that holds the quotation.
void TestProcurementInquiryViews::comparisonCharts_data()
{
    // The rows sit on both sides of each multiple of eight: the number of charts is the number of
    // replies divided by 8, rounded up.
    QTest::addColumn<int>("replies");
    QTest::addColumn<int>("charts");
    QTest::newRow("8") << 8 << 1;
    QTest::newRow("9") << 9 << 2;
    QTest::newRow("16") << 16 << 2;
    QTest::newRow("17") << 17 << 3;
}

void TestProcurementInquiryViews::comparisonCharts()
{
    QFETCH(int, replies);
    QFETCH(int, charts);
    XJxcWorld world;
    const QDateTime t(QDate(2026, 3, 1), QTime(9, 0));
    QList<Reply> list;
    // With 8 replies the first stored costs 1000 at t + 8 days and the last 1007 at t + 1 day, so
    // a view that kept the stored order would start with the wrong bar.
    for (int i = 0; i < replies; ++i)
        list << Reply{QStringLiteral("c"), 1000 + i, t.addDays(replies - i)}; // stored newest first
    const QString id = StoreInquiry(world, QStringLiteral("甲"), {std::make_tuple(world.profile->GetId(), 1, list)});
    // The variants passed to the view hold plain pointers. The inquiry is declared before the
    // views and is therefore destroyed after them.
    std::unique_ptr<XProcurementInquiryEntity> inquiry(Load(id));
    qav::service::jxc::XProcurementInquiryService::GetService().QueryParam(
        {inquiry.get()}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("pii"), QStringLiteral("pir")}));
    qav::test::XHostedJxcView<XPriceComparisonView> comparison(
        world, 2, world.profile->GetId(), QString(), QList<QVariant>{QVariant::fromValue<QObject*>(inquiry.get())});
    QVERIFY(comparison.initOk);
    QCOMPARE(comparison.view->GetCharts().size(), charts);
    const auto& first = comparison.view->GetCharts().first()->GetData();
    QCOMPARE(first.size(), qMin(replies, 8));
    // A bar's values are keyed by inquiry id and then by the translated series name. The earliest
    // reply was stored last, so 8 replies give 1007 * 0.01 = 10.07.
    QCOMPARE(first.first().data.value(id).value(XLanguage::Tr(924)), double(1000 + replies - 1) * 0.01);
    // The chart's signal is emitted directly in place of a real double-click; only the step from
    // signal to command is tested here.
    emit comparison.view->GetCharts().first()->SendPageJump(id);
    QCOMPARE(comparison.commands.size(), 1);
    QCOMPARE(comparison.commands.first().first, 829);
    QCOMPARE(comparison.commands.first().second.value(QStringLiteral("curEntityId")).toString(), id);
    // Another parameter text matches nothing.
    qav::test::XHostedJxcView<XPriceComparisonView> other(
        world, 2, world.profile->GetId(), QStringLiteral("x"), QList<QVariant>{QVariant::fromValue<QObject*>(inquiry.get())});
    // The stored line has an empty parameter text, so "x" must leave the view without any chart.
    QCOMPARE(other.view->GetCharts().size(), 0);
}

// As a person sees it: 9 quotations show 8 orange-red bars in the upper chart and 1 in the lower,
// counted as runs of (255, 69, 0) along a row of the screen through each chart.
void TestProcurementInquiryViews::comparisonBarsOnScreen()
{
    XJxcWorld world;
    const QDateTime t(QDate(2026, 3, 1), QTime(9, 0));
    QList<Reply> list;
    // All amounts are equal, so the bars have the same height and one row of pixels can cross all
    // of them.
    for (int i = 0; i < 9; ++i)
        list << Reply{QStringLiteral("c"), 50000, t.addDays(i)};
    const QString id = StoreInquiry(world, QStringLiteral("甲"), {std::make_tuple(world.profile->GetId(), 1, list)});
    std::unique_ptr<XProcurementInquiryEntity> inquiry(Load(id));
    qav::service::jxc::XProcurementInquiryService::GetService().QueryParam(
        {inquiry.get()}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("pii"), QStringLiteral("pir")}));
    qav::test::XHostedJxcView<XPriceComparisonView> comparison(
        world, 2, world.profile->GetId(), QString(), QList<QVariant>{QVariant::fromValue<QObject*>(inquiry.get())});
    // The window is put at the screen's origin and on top, since anything covering it would end up
    // in the grabbed picture.
    comparison.view->resize(1400, 900);
    comparison.view->move(0, 0);
    comparison.view->raise();
    // The event loop has to run for a moment so that the resized charts are laid out and painted
    // before the grab.
    QTest::qWait(200);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    // The picture is saved before the bars are counted, so it is there to look at when a count
    // fails.
    QVERIFY(screen.save(qav::test::ScreenshotPath(
        QStringLiteral("jxc_price_comparison_%1.png").arg(db_.GetIsMySql() ? "mysql" : "sqlite"))));
    QCOMPARE(comparison.view->GetCharts().size(), 2);
    // Global widget coordinates are used directly as pixel positions in the picture. This needs a
    // primary screen that starts at (0, 0) and a device pixel ratio of 1.
    auto bars = [&](const qav::ui::custom::XStackedChart* chart) {
        // The most runs of the bar colour along any row of the chart.
        const QRect area(chart->mapToGlobal(QPoint(0, 0)), chart->size());
        int most = 0;
        for (int y = area.top(); y < area.bottom(); y += 2) {
            int runs = 0;
            bool inside = false;
            for (int x = area.left(); x < area.right(); ++x) {
                const bool orange = QColor(screen.pixel(x, y)) == QColor(255, 69, 0);
                // A run is counted at its first pixel only: plain, orange, orange, plain, orange
                // gives 2.
                runs += orange && !inside;
                inside = orange;
            }
            // Rows above the bars or through the labels meet fewer bars or none, so the largest
            // count is the one that stands for the chart.
            most = qMax(most, runs);
        }
        return most;
    };
    QCOMPARE(bars(comparison.view->GetCharts().at(0)), 8);
    QCOMPARE(bars(comparison.view->GetCharts().at(1)), 1);
}

int main(int argc, char** argv)
{
    // The variable has to be set before QApplication exists, because the xcb platform plugin reads
    // it while starting. It turns off the plugin's OpenGL integration.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    // qExec() returns the number of failed tests; the sum of both runs becomes the exit code, so a
    // failure on either database makes it non-zero.
    int failed = 0;
    {
        // Each run has its own block, so the SQLite object is gone before the MariaDB one is
        // created.
        TestProcurementInquiryViews sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestProcurementInquiryViews mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_procurement_inquiry_views.moc"
