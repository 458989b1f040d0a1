// The goods issues and their lines in real widgets on SQLite and MariaDB: issues made of handed-over
// lines (kept when the store fails), the submit's refusals, its approval at once in the personal
// edition, a sent-back issue submitted again and a submission the database refuses put back; rows by
// status and the hand-over confirmation; the lines' stock text with stored issues, units, missing
// records, picks, saves, a read-only issue and the closing refresh of the issues view; an amount or
// unit that would take what the lines take out of stock beyond 64 bits refused.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/produce/x_semi_finished_service.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/dialog/jxc/x_select_in_storage_item_dialog.h"
#include "ui/dialog/jxc/x_select_jxc_order_item_dialog.h"
#include "ui/view/jxc/x_out_storage_item_view.h"
#include "ui/view/jxc/x_out_storage_view.h"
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
using qav::entity::jxc::XInStorageItemEntity;
using qav::entity::jxc::XOutStorageEntity;
using qav::entity::jxc::XOutStorageItemEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XBaseView;
using qav::ui::view::XOutStorageItemView;
using qav::ui::view::XOutStorageView;

namespace {

const QString ENTERPRISE = QStringLiteral("e1");
const QString ME = QStringLiteral("u1");

QStringList Classes()
{
    QStringList classes = qav::test::WarehouseClasses();
    classes << "XRoleEntity" << "XRolePrivilegesEntity" << "XUsersPrivilegesEntity" << "XUsersRoleEntity"
            << "XPrivilegesParamEntity" << "XExamineEntity" << "XTaskFlowEntity" << "XJxcFileEntity"
            << "XWindowTypeEntity" << "XWindowTypeParamEntity" << "XDoorWindowEntity" << "XEngineeringEntity"
            << "XSeriesEntity" << "XSemiFinishedTypeEntity";
    return classes;
}

// A view as the view dock hosts it: ids and client type set, privileges answered, messages,
// commands and refresh requests kept, the lines view reported open or not.
template <typename View>
struct Hosted {
    std::unique_ptr<View> view;
    QStringList messages;
    QList<int> types; // the message types, beside the messages
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    bool lineViewOpen = false;
    bool privileged = true;
    template <typename... Args>
    explicit Hosted(qav::core::XClientType clientType, Args&&... args)
        : view(std::make_unique<View>(std::forward<Args>(args)..., nullptr))
    {
        view->SetEnterpriseId(ENTERPRISE);
        view->SetUsersId(ME);
        view->SetClientType(clientType);
        QObject::connect(view.get(), &XBaseView::SendGetIsPrivileges, view.get(),
                         [this](const QList<qav::core::XPT_TYPE>&, bool& result) { result = privileged; });
        QObject::connect(view.get(), &XBaseView::SendCommandMsg, view.get(),
                         [this](XInfo& info) {
                             messages << info.GetInfo();
                             types << int(info.GetType());
                         });
        QObject::connect(view.get(), &XBaseView::SendCommand, view.get(),
                         [this](qint32, qint32 type, const QMap<QString, QVariant>& params) {
                             commands.append({type, params});
                         });
        QObject::connect(view.get(), &XBaseView::SendIsOpenAndActivate, view.get(),
                         [this](const QMetaObject&, XInfo&, const QString&, bool, bool& isOpen) { isOpen = lineViewOpen; });
        view->resize(1400, 600);
        XInfo info;
        initOk = view->InitUiAndData(info);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }
    bool initOk = false;
    qav::ui::custom::XTableWidget* Grid() const { return view->GetTable()->GetTableWidget(); }
    QString Text(const QString& id, int column) const { return qav::test::TableText(Grid(), id, column); }
    qav::ui::custom::XTableUnit* Cell(const QString& id, int column) const { return qav::test::TableCell(Grid(), id, column); }
};

// Presses the button of that caption in the question box.
QVariant Press(const XModalHook::Request& request, const QString& caption)
{
    if (auto* box = qobject_cast<QMessageBox*>(request.object))
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption)
                button->click();
    return QVariant();
}

} // namespace

class TestOutStorageViews : public QObject
{
    Q_OBJECT
public:
    explicit TestOutStorageViews(qav::core::XDataSourceType type) : type_(type) {}

private:
    qav::core::XDataSourceType type_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::test::XWarehouseWorld> world_;
    QString receipt_;

    bool Refuse(const QString& event, const QString& table)
    {
        if (db_.GetIsMySql())
            return db_.Exec(QStringLiteral("CREATE TRIGGER refuse_it BEFORE %1 ON %2 FOR EACH ROW "
                                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused here'")
                                .arg(event, table));
        return db_.Exec(
            QStringLiteral("CREATE TRIGGER refuse_it BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused here'); END")
                .arg(event, table));
    }
    int Count(const QString& table, const QString& where) const
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }
    // An "other" batch of the bolt in the passed receipt: `amount` pieces.
    QString StoreBatch(double amount, const QString& materialId = QString())
    {
        auto* batch = new XInStorageItemEntity(receipt_);
        batch->SetType(2);
        batch->SetMaterialId(materialId.isEmpty() ? world_->bolt->GetId() : materialId);
        batch->SetAmound(amount);
        const QString id = qav::test::Stored(qav::service::jxc::XInStorageItemService::GetService(), batch);
        delete batch;
        return id;
    }
    // An issue of `applicant` in `status` with one line per amount, all from `batchId`.
    QString StoreIssue(int status, const QList<double>& amounts, const QString& batchId = QString(),
                       const QString& applicant = ME, const QString& unitId = qav::core::NULL_STRING)
    {
        XOutStorageEntity issue(ENTERPRISE, applicant);
        issue.SetProcessStatus(status);
        if (status != 0)
            issue.SetSubmitTime(QDateTime::currentDateTime().addSecs(-60));
        for (double amount : amounts) {
            auto* line = new XOutStorageItemEntity(issue.GetId(), batchId.isEmpty() ? QStringLiteral("b") : batchId, amount);
            line->SetUnitId(unitId);
            issue.AppendItem(line);
        }
        XInfo info;
        if (!issue.Save(info))
            qWarning() << "issue not stored:" << info.GetInfo();
        return issue.GetId();
    }
    std::unique_ptr<XOutStorageEntity> Stored(const QString& id)
    {
        return std::unique_ptr<XOutStorageEntity>(qav::service::jxc::XOutStorageService::GetService().Get(id));
    }
    void Submit(Hosted<XOutStorageView>& hosted, const QString& id, const QString& answer)
    {
        XModalHook::Scope scope([answer](const XModalHook::Request& r) { return Press(r, answer); });
        hosted.view->Operation(XLanguage::Tr(655), {id});
    }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("out_storage_views"), Classes(), &why), qPrintable(why));
        world_ = std::make_unique<qav::test::XWarehouseWorld>(ENTERPRISE);
        auto* user = new qav::entity::basics::XUsersEntity(ENTERPRISE, ME, QString(), QStringLiteral("139"),
                                                           QStringLiteral("领料员"));
        user->SetId(ME);
        qav::X_APPLICATION.users = user;
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        db_.Exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_it"));
        QVERIFY(world_->StoreMaterials());
        qDeleteAll(qav::X_APPLICATION.users->GetUPList());
        qav::X_APPLICATION.users->GetUPList().clear();
        auto* copy = qav::X_APPLICATION.users->Clone();
        qav::test::Stored(qav::service::basics::XUsersService::GetService(), copy);
        delete copy;
        auto* receipt = new qav::entity::jxc::XInStorageEntity(ENTERPRISE, ME);
        receipt->SetProcessStatus(3);
        receipt_ = qav::test::Stored(qav::service::jxc::XInStorageService::GetService(), receipt);
        delete receipt;
    }
    void cleanupTestCase()
    {
        delete qav::X_APPLICATION.users;
        qav::X_APPLICATION.users = nullptr;
        world_.reset();
        db_.Close();
    }

    void addStoresAtOnceUnderThePrivilege();
    void createdFromHandedOverLines();
    void submitRefusals_data();
    void submitRefusals();
    void submitPassesAndIsPutBackOnFailure();
    void submitGoesToTheExaminer();
    void submitRefusesMoreThanTheBatchHasLeft();
    void rowsByStatusAndConfirmation();
    void linesShowStockUnitsAndMissingRecords();
    void picksSavesAndOrderLines();
    void readOnlyIssue();
    void semiFinishedLine();
    void moneyBeyond64BitsRefused_data();
    void moneyBeyond64BitsRefused();
    void linesOfAnIssueDeletedInItsList();
};

// "添加" stores a new issue of the user at once, first in the list; without 806 or 825 it is
// refused with 507 and nothing is listed or stored.
void TestOutStorageViews::addStoresAtOnceUnderThePrivilege()
{
    const QString older = StoreIssue(0, {1}, StoreBatch(10));
    Hosted<XOutStorageView> hosted(1);
    hosted.privileged = false;
    hosted.view->Add();
    QCOMPARE(hosted.messages, QStringList({XLanguage::Tr(507)}));
    QCOMPARE(hosted.view->GetDocuments().size(), 1);
    hosted.privileged = true;
    QTest::qWait(1100); // a creation time after the stored issue's
    hosted.view->Add();
    QCOMPARE(hosted.view->GetDocuments().size(), 2);
    const QString added = hosted.view->GetDocuments().first()->GetId();
    QVERIFY(added != older);
    QVERIFY(Stored(added));
    QCOMPARE(Stored(added)->GetApplyUsersId(), ME);
    QCOMPARE(qav::test::TableRowIds(hosted.Grid()), QStringList({added, older}));
    QVERIFY(hosted.Text(added, 0).contains(QStringLiteral("领料员")));
    QCOMPARE(Count(XOutStorageEntity().GetTableName(), QStringLiteral("1 = 1")), 2);
}

// Two handed-over lines become one stored issue named after the user, listed with "2" lines; an
// empty hand-over makes nothing. When the store is refused the new issue stays listed and the view
// changed; saving once the database accepts stores it with its line.
void TestOutStorageViews::createdFromHandedOverLines()
{
    const QString batch = StoreBatch(10);
    Hosted<XOutStorageView> hosted(1);
    QVERIFY(hosted.initOk);
    hosted.view->CreateOutStorage({});
    QVERIFY(hosted.view->GetDocuments().isEmpty());
    hosted.view->CreateOutStorage({new XOutStorageItemEntity(qav::core::NULL_STRING, batch, 1),
                                   new XOutStorageItemEntity(qav::core::NULL_STRING, batch, 2)});
    QCOMPARE(hosted.view->GetDocuments().size(), 1);
    const QString id = hosted.view->GetDocuments().first()->GetId();
    QVERIFY(!hosted.view->GetIsChanged());
    const QString lines = XOutStorageItemEntity().GetTableName();
    QCOMPARE(Count(lines, QStringLiteral("out_storage_id = '%1'").arg(id)), 2);
    QCOMPARE(Stored(id)->GetConsumingUsersName(), QStringLiteral("领料员"));
    QCOMPARE(hosted.Text(id, 1), QStringLiteral("领料员"));
    QCOMPARE(hosted.Text(id, 4), QStringLiteral("2"));
    QVERIFY(hosted.view->GetDocuments().first()->GetItemList().first()->GetInStorageItemEntity());

    QVERIFY(Refuse(QStringLiteral("INSERT"), lines));
    hosted.view->CreateOutStorage({new XOutStorageItemEntity(qav::core::NULL_STRING, batch, 3)});
    QCOMPARE(hosted.messages.size(), 1);
    QVERIFY2(hosted.messages.first().contains(QStringLiteral("refused here")), qPrintable(hosted.messages.first()));
    QCOMPARE(hosted.view->GetDocuments().size(), 2);
    XOutStorageEntity* kept = hosted.view->GetDocuments().last();
    QCOMPARE(kept->GetItemSize(), 1);
    QVERIFY(hosted.view->GetIsChanged());
    QCOMPARE(hosted.Text(kept->GetId(), 4), QStringLiteral("1"));
    QVERIFY(!Stored(kept->GetId()));
    QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_it")));
    hosted.view->Save();
    QVERIFY(!hosted.view->GetIsChanged());
    QVERIFY(Stored(kept->GetId()));
    QCOMPARE(Count(lines, QStringLiteral("out_storage_id = '%1' AND amound = 3").arg(kept->GetId())), 1);
}

void TestOutStorageViews::submitRefusals_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<QString>("message");
    QTest::newRow("no lines") << 0 << QList<double>{} << XLanguage::Tr(10333);
    QTest::newRow("amount 0") << 0 << QList<double>{2, 0} << XLanguage::Tr(10324);
    QTest::newRow("amount -1") << 0 << QList<double>{-1} << QStringLiteral("包含小于0的项");
    QTest::newRow("in review") << 1 << QList<double>{2} << XLanguage::Tr(1093);
    QTest::newRow("passed") << 3 << QList<double>{2} << XLanguage::Tr(1093);
}

// A refused submit asks nothing and changes nothing, in memory or stored.
void TestOutStorageViews::submitRefusals()
{
    QFETCH(int, status);
    QFETCH(QList<double>, amounts);
    QFETCH(QString, message);
    const QString id = StoreIssue(status, amounts, StoreBatch(10));
    Hosted<XOutStorageView> hosted(1);
    int asked = 0;
    {
        XModalHook::Scope scope([&asked](const XModalHook::Request& r) {
            ++asked;
            return Press(r, XLanguage::Tr(15));
        });
        hosted.view->Operation(XLanguage::Tr(655), {id});
    }
    QCOMPARE(asked, 0);
    QCOMPARE(hosted.messages, QStringList({message}));
    QCOMPARE(Stored(id)->GetProcessStatus(), status);
    QCOMPARE(hosted.view->GetDocuments().first()->GetProcessStatus(), status);
}

// Personal edition: "取消" leaves the issue new; "确定" passes it at once (10326, 10416) with its
// submit time; a sent-back issue is submitted again and passes; an open lines view and an unsaved
// edit refuse; a store the database refuses shows its message and puts status and time back.
void TestOutStorageViews::submitPassesAndIsPutBackOnFailure()
{
    const QString batch = StoreBatch(10);
    const QString fresh = StoreIssue(0, {3}, batch);
    const QString sentBack = StoreIssue(2, {1}, batch);
    const QString refused = StoreIssue(0, {1}, batch);
    Hosted<XOutStorageView> hosted(1);
    Submit(hosted, fresh, XLanguage::Tr(16));
    QCOMPARE(Stored(fresh)->GetProcessStatus(), 0);
    Submit(hosted, fresh, XLanguage::Tr(15));
    QCOMPARE(hosted.messages, QStringList({XLanguage::Tr(10326) + XLanguage::Tr(10416)}));
    auto stored = Stored(fresh);
    QCOMPARE(stored->GetProcessStatus(), 3);
    QVERIFY(stored->GetSubmitTime() != qav::core::NULL_DATETIME);
    QCOMPARE(hosted.Cell(fresh, 3)->GetBlockTitleColorMap().value(XLanguage::Tr({360, 955})), QStringLiteral("#00C957"));
    QVERIFY(hosted.Grid()->GetRowByEntityId(fresh)->GetIgnoreBtnNameList().contains(XLanguage::Tr(655)));

    Submit(hosted, sentBack, XLanguage::Tr(15));
    QCOMPARE(Stored(sentBack)->GetProcessStatus(), 3);

    // Vouchers: the attachments of a submitted issue can be looked at, not changed.
    QList<bool> editable;
    {
        XModalHook::Scope scope([&editable](const XModalHook::Request& request) {
            if (auto* dialog = qobject_cast<qav::ui::dialog::XJxcFileDialog*>(request.object))
                editable << dialog->GetIsEditable();
            return QVariant(0);
        });
        hosted.view->Operation(XLanguage::Tr(1131), {fresh});
        hosted.view->Operation(XLanguage::Tr(1131), {refused});
    }
    QCOMPARE(editable, QList<bool>({false, true}));

    hosted.messages.clear();
    hosted.lineViewOpen = true;
    Submit(hosted, refused, XLanguage::Tr(15));
    hosted.lineViewOpen = false;
    hosted.view->PropertyChange(refused, QStringLiteral("remark"), QStringLiteral("改"));
    Submit(hosted, refused, XLanguage::Tr(15));
    QCOMPARE(hosted.messages, QStringList({XLanguage::Tr(10322) + QStringLiteral(":") + XLanguage::Tr(1073),
                                           XLanguage::Tr(10310)}));
    hosted.view->Save();
    hosted.messages.clear();

    QVERIFY(Refuse(QStringLiteral("UPDATE"), XOutStorageEntity().GetTableName()));
    Submit(hosted, refused, XLanguage::Tr(15));
    QCOMPARE(hosted.messages.size(), 1);
    QVERIFY2(hosted.messages.first().contains(QStringLiteral("refused here")), qPrintable(hosted.messages.first()));
    XOutStorageEntity* inMemory = nullptr;
    for (XOutStorageEntity* document : hosted.view->GetDocuments())
        if (document->GetId() == refused)
            inMemory = document;
    QVERIFY(inMemory);
    QCOMPARE(inMemory->GetProcessStatus(), 0);
    QCOMPARE(inMemory->GetSubmitTime(), qav::core::NULL_DATETIME);
    QCOMPARE(Stored(refused)->GetProcessStatus(), 0);
    QCOMPARE(Stored(refused)->GetSubmitTime(), qav::core::NULL_DATETIME);
    QCOMPARE(Count(QStringLiteral("tb_task_flow"), QStringLiteral("params = '%1'").arg(refused)), 0);
    {
        const QString shot = qav::test::ScreenshotPath(db_.GetIsMySql() ? "out_storage_list_mysql.png" : "out_storage_list.png");
        QVERIFY(hosted.view->grab().save(shot));
    }
}

// With a holder of 824 the enterprise edition sends the issue to review: status 1, "本次操作将由…审核"
// naming the examiner and a review task of type 2; the personal edition passes it all the same.
void TestOutStorageViews::submitGoesToTheExaminer()
{
    auto* examiner = new qav::entity::basics::XUsersEntity(ENTERPRISE, QStringLiteral("u2"), QString(),
                                                           QStringLiteral("222"), QStringLiteral("审核员"));
    examiner->SetId(QStringLiteral("u2"));
    qav::test::Stored(qav::service::basics::XUsersService::GetService(), examiner);
    delete examiner;
    qav::entity::basics::XUsersPrivilegesEntity grant(ENTERPRISE, QStringLiteral("u2"), 824);
    XInfo info;
    QVERIFY2(grant.Save(info), qPrintable(info.GetInfo()));
    const QString batch = StoreBatch(10);
    const QString enterprise = StoreIssue(0, {1}, batch);
    const QString personal = StoreIssue(0, {1}, batch);
    {
        Hosted<XOutStorageView> hosted(2);
        Submit(hosted, enterprise, XLanguage::Tr(15));
        QCOMPARE(hosted.messages.size(), 1);
        QVERIFY2(hosted.messages.first().startsWith(QStringLiteral("本次操作将由"))
                     && hosted.messages.first().contains(QStringLiteral("审核员")),
                 qPrintable(hosted.messages.first()));
        QVERIFY(hosted.Grid()->GetRowByEntityId(enterprise)->GetIgnoreBtnNameList().contains(XLanguage::Tr(655)));
    }
    QCOMPARE(Stored(enterprise)->GetProcessStatus(), 1);
    QCOMPARE(Count(QStringLiteral("tb_task_flow"),
                   QStringLiteral("task_type = 2 AND params = '%1' AND users_id = 'u2'").arg(enterprise)),
             1);
    Hosted<XOutStorageView> hosted(1);
    Submit(hosted, personal, XLanguage::Tr(15));
    QCOMPARE(Stored(personal)->GetProcessStatus(), 3);
    QCOMPARE(Count(QStringLiteral("tb_task_flow"), QStringLiteral("params = '%1'").arg(personal)), 0);
}

// An issue never takes more than its batch has left: the lines of one batch together, against what
// passed issues and till sales left of it; the refusal is a warning naming the goods, the batch and
// what is left, asks nothing and changes nothing. A batch the till sold below zero gives nothing.
// The list's line count says that it counts lines.
void TestOutStorageViews::submitRefusesMoreThanTheBatchHasLeft()
{
    const QString batch = StoreBatch(10);
    StoreIssue(3, {8}, batch);
    const QString over = StoreIssue(0, {2, 1}, batch);
    const QString exact = StoreIssue(0, {2}, batch);
    const QString oversold = StoreBatch(10);
    {
        auto* order = new qav::entity::jxc::XJxcOrderEntity(ENTERPRISE, qav::core::NULL_STRING, ME,
                                                            qav::entity::jxc::XJxcOrderEntity::TillSaleName(), QString());
        order->SetProcessStatus(3);
        order->SetSubmitTime(QDateTime::currentDateTime());
        auto* line = new qav::entity::jxc::XJxcOrderItemEntity(ENTERPRISE, order->GetId(), world_->bolt->GetId());
        line->SetInStorageItemId(oversold);
        line->SetAmound(50);
        order->AppendItem(line);
        XInfo info;
        QVERIFY2(order->Save(info), qPrintable(info.GetInfo()));
        delete order;
    }
    const QString fromOversold = StoreIssue(0, {1}, oversold);
    Hosted<XOutStorageView> hosted(1);
    QCOMPARE(hosted.Grid()->GetColumnList().at(4).GetName(), QStringLiteral("明细条数"));
    QCOMPARE(hosted.Text(over, 4), QStringLiteral("2"));
    int asked = 0;
    const auto submit = [&](const QString& id) {
        XModalHook::Scope scope([&asked](const XModalHook::Request& r) {
            ++asked;
            return Press(r, XLanguage::Tr(15));
        });
        hosted.view->Operation(XLanguage::Tr(655), {id});
    };
    submit(over);
    QCOMPARE(asked, 0);
    QCOMPARE(hosted.messages.size(), 1);
    const QString refusal = hosted.messages.first();
    for (const QString& part : {QStringLiteral("出库物品[螺栓]"), QStringLiteral("入库批次[其它(借)"),
                                QStringLiteral("剩余2(个)"), QStringLiteral("出库数量3(个)")})
        QVERIFY2(refusal.contains(part), qPrintable(refusal));
    QCOMPARE(hosted.types.last(), int(qav::core::XInfoType(3)));
    QCOMPARE(Stored(over)->GetProcessStatus(), 0);

    hosted.messages.clear();
    submit(fromOversold);
    QCOMPARE(asked, 0);
    QCOMPARE(hosted.messages.size(), 1);
    QVERIFY2(hosted.messages.first().contains(QStringLiteral("剩余-40(个)")), qPrintable(hosted.messages.first()));
    QCOMPARE(Stored(fromOversold)->GetProcessStatus(), 0);

    // Exactly what is left passes (at once in the personal edition); then the first is still refused.
    hosted.messages.clear();
    submit(exact);
    QCOMPARE(asked, 1);
    QCOMPARE(Stored(exact)->GetProcessStatus(), 3);
    hosted.messages.clear();
    submit(over);
    QVERIFY2(hosted.messages.first().contains(QStringLiteral("剩余0(个)")), qPrintable(hosted.messages.first()));
}

// Without 820 or 825 only the user's own issues are listed; with 825 all are. A new issue offers
// its recipient, remark, delete and submit; a passed one none of them, but its receive remark and,
// for a holder of 825, "领用确认", which records the user as storekeeper once saved.
void TestOutStorageViews::rowsByStatusAndConfirmation()
{
    const QString batch = StoreBatch(10);
    const QString mine = StoreIssue(0, {1}, batch);
    const QString passed = StoreIssue(3, {1}, batch);
    const QString other = StoreIssue(3, {1}, batch, QStringLiteral("u2"));
    {
        Hosted<XOutStorageView> plain(1);
        QCOMPARE(plain.view->GetDocuments().size(), 2);
        QVERIFY(!qav::test::TableRowIds(plain.Grid()).contains(other));
        QVERIFY(plain.Grid()->GetRowByEntityId(passed)->GetIgnoreBtnNameList().contains(XOutStorageView::ConfirmCaption()));
    }
    qav::X_APPLICATION.users->GetUPList().append(new qav::entity::basics::XUsersPrivilegesEntity(ENTERPRISE, ME, 825));
    Hosted<XOutStorageView> hosted(1);
    QCOMPARE(hosted.view->GetDocuments().size(), 3);
    auto* newRow = hosted.Grid()->GetRowByEntityId(mine);
    QVERIFY(newRow->GetIgnoreBtnNameList().contains(XOutStorageView::ConfirmCaption()));
    QVERIFY(!newRow->GetIgnoreBtnNameList().contains(XLanguage::Tr(655)));
    QVERIFY(!newRow->GetIsIgnoreDelBtn());
    QVERIFY(hosted.Cell(mine, 1)->GetIsEdit());
    QVERIFY(hosted.Cell(mine, 2)->GetIsEdit());
    auto* passedRow = hosted.Grid()->GetRowByEntityId(passed);
    QVERIFY(passedRow->GetIgnoreBtnNameList().contains(XLanguage::Tr(655)));
    QVERIFY(!passedRow->GetIgnoreBtnNameList().contains(XOutStorageView::ConfirmCaption()));
    QVERIFY(passedRow->GetIsIgnoreDelBtn());
    QVERIFY(!hosted.Cell(passed, 1)->GetIsEdit());
    QVERIFY(hosted.Cell(passed, 6)->GetIsEdit());
    QCOMPARE(hosted.Text(passed, 5), QString());

    // A new issue is not confirmed even when asked to.
    hosted.view->Operation(XOutStorageView::ConfirmCaption(), {mine});
    QVERIFY(!hosted.view->GetIsChanged());
    QCOMPARE(hosted.Text(mine, 5), QString());
    // A delete of the passed issue is ignored; of the new one it takes the issue with its line.
    hosted.view->Del({passed, mine});
    hosted.view->Save();
    QVERIFY(!Stored(mine));
    QCOMPARE(Count(XOutStorageItemEntity().GetTableName(), QStringLiteral("out_storage_id = '%1'").arg(mine)), 0);
    QVERIFY(Stored(passed));
    // The receive remark edited and not saved: the confirmation waits for the save.
    hosted.messages.clear();
    hosted.view->PropertyChange(passed, QStringLiteral("receive_remark"), QStringLiteral("已领"));
    hosted.view->Operation(XOutStorageView::ConfirmCaption(), {passed});
    QCOMPARE(hosted.messages, QStringList({XLanguage::Tr(10310)}));
    hosted.view->Save();
    hosted.view->Operation(XOutStorageView::ConfirmCaption(), {passed});
    QVERIFY(hosted.view->GetIsChanged());
    QVERIFY(hosted.Text(passed, 5).contains(QStringLiteral("领料员")));
    QVERIFY(!hosted.Cell(passed, 6)->GetIsEdit());
    QVERIFY(hosted.Grid()->GetRowByEntityId(passed)->GetIgnoreBtnNameList().contains(XOutStorageView::ConfirmCaption()));
    hosted.view->Save();
    QCOMPARE(Stored(passed)->GetStorageManagerUsersId(), ME);
    QCOMPARE(Stored(passed)->GetReceiveRemark(), QStringLiteral("已领"));
    QCOMPARE(Stored(passed)->GetProcessStatus(), 3);
}

// A line of 1 box from a batch of 10 pieces, with 2.4 issued on a passed issue and 5 on an issue
// still edited: "10/2.4/7(个)" (7.6 cut to 7), also on a second line of that batch; the unit choices base and "箱(12个/箱)"; a unit
// that is not the material's falls back to the base unit. A batch whose material is gone and a
// semi-finished batch without drawing open with empty cells.
void TestOutStorageViews::linesShowStockUnitsAndMissingRecords()
{
    const QString batch = StoreBatch(10);
    StoreIssue(3, {2.4}, batch);
    StoreIssue(0, {5}, batch);
    const QString gone = StoreBatch(4, QStringLiteral("no-such-material"));
    auto* semi = new XInStorageItemEntity(receipt_);
    semi->SetType(1);
    semi->SetAmound(2);
    const QString semiBatch = qav::test::Stored(qav::service::jxc::XInStorageItemService::GetService(), semi);
    delete semi;
    XOutStorageEntity issue(ENTERPRISE, ME);
    auto* boxLine = new XOutStorageItemEntity(issue.GetId(), batch, 1);
    boxLine->SetUnitId(world_->box->GetId());
    issue.AppendItem(boxLine);
    issue.AppendItem(new XOutStorageItemEntity(issue.GetId(), gone, 1));
    issue.AppendItem(new XOutStorageItemEntity(issue.GetId(), semiBatch, 1));
    issue.AppendItem(new XOutStorageItemEntity(issue.GetId(), batch, 2));
    XInfo info;
    QVERIFY(issue.Save(info));
    const QString boxId = boxLine->GetId();
    const QString goneId = issue.GetItemList().at(1)->GetId();
    const QString semiId = issue.GetItemList().at(2)->GetId();
    const QString twinId = issue.GetItemList().at(3)->GetId();

    Hosted<XOutStorageItemView> hosted(1, Stored(issue.GetId()).release());
    QVERIFY(hosted.initOk);
    QVERIFY(hosted.view->GetIsEditable());
    QStringList rows = qav::test::TableRowIds(hosted.Grid());
    rows.sort();
    QStringList expected{boxId, goneId, semiId, twinId};
    expected.sort();
    QCOMPARE(rows, expected);
    QCOMPARE(hosted.Text(boxId, 1), QStringLiteral("螺栓"));
    QCOMPARE(hosted.Text(boxId, 2), QStringLiteral("10/2.4/7(个)"));
    // A second line of the same batch shows the same stock.
    QCOMPARE(hosted.Text(twinId, 2), QStringLiteral("10/2.4/7(个)"));
    const QMap<QVariant, QString> units = hosted.Cell(boxId, 4)->GetEnumParam();
    QCOMPARE(units.value(QVariant(qav::core::NULL_STRING)), QStringLiteral("个"));
    QCOMPARE(units.value(QVariant(world_->box->GetId())), QStringLiteral("箱(12个/箱)"));
    QCOMPARE(hosted.Text(boxId, 4), world_->box->GetId());
    for (const QString& empty : {goneId, semiId}) {
        QCOMPARE(hosted.Text(empty, 1), QString());
        QCOMPARE(hosted.Text(empty, 2), QString());
        QCOMPARE(hosted.Text(empty, 4), QString());
    }
    XOutStorageItemEntity* shown = nullptr;
    for (XOutStorageItemEntity* line : hosted.view->GetEntity()->GetItemList())
        if (line->GetId() == boxId)
            shown = line;
    QVERIFY(shown);
    // Only a line of a material offers the order-line picker.
    QCOMPARE(hosted.Cell(boxId, 6)->GetStyle(), qav::ui::custom::XTUS_SelectBtn);
    int dialogs = 0;
    bool chosen = false;
    QString title;
    {
        XModalHook::Scope scope([&dialogs](const XModalHook::Request&) {
            ++dialogs;
            return QVariant(0);
        });
        hosted.view->SelectJxcOrderItemBtn(semiId, QStringLiteral("jxc_order_item_id"), chosen, title);
    }
    QCOMPARE(dialogs, 0);
    QVERIFY(!chosen);
    hosted.view->PropertyChange(boxId, QStringLiteral("unit_id"), QStringLiteral("not-a-unit"));
    QCOMPARE(shown->GetUnitId(), qav::core::NULL_STRING);
    hosted.view->PropertyChange(boxId, QStringLiteral("unit_id"), world_->box->GetId());
    QCOMPARE(shown->GetUnitId(), world_->box->GetId());
    {
        const QString shot = qav::test::ScreenshotPath(db_.GetIsMySql() ? "out_storage_lines_mysql.png" : "out_storage_lines.png");
        QVERIFY(hosted.view->grab().save(shot));
    }
}

// The same batch picked twice in one opening gives two lines of amount 0; an amount is edited and
// saved with them; an order line of the material is chosen through its picker; a semi-finished
// line offers none. Closing the view asks the issues view to reload the issue.
void TestOutStorageViews::picksSavesAndOrderLines()
{
    const QString batch = StoreBatch(10);
    const QString id = StoreIssue(0, {});
    auto* order = new qav::entity::jxc::XJxcOrderEntity(ENTERPRISE, QStringLiteral("c1"), ME, QStringLiteral("订单"),
                                                        QString());
    order->SetProcessStatus(3);
    order->SetNumber(7);
    order->SetSubmitTime(QDateTime::currentDateTime());
    const QString orderId = qav::test::Stored(qav::service::jxc::XJxcOrderService::GetService(), order);
    auto* orderLine = new qav::entity::jxc::XJxcOrderItemEntity(ENTERPRISE, orderId, world_->bolt->GetId());
    const QString orderLineId = qav::test::Stored(qav::service::jxc::XJxcOrderItemService::GetService(), orderLine);
    orderLine->SetJxcOrderEntity(order->Clone());
    const QString orderNumber = orderLine->GetNumberByJo();
    delete orderLine;

    QStringList refreshed;
    auto hosted = std::make_unique<Hosted<XOutStorageItemView>>(1, Stored(id).release());
    connect(hosted->view.get(), &XBaseView::SendRefreshParentView, this,
            [&refreshed](const QString& name, const QString&, const QMap<QString, QVariant>& params) {
                if (params.contains(QStringLiteral("outStorageId")))
                    refreshed << name << params.value(QStringLiteral("outStorageId")).toString();
            });
    XOutStorageItemView* view = hosted->view.get();
    QVERIFY(view->GetPicker());
    {
        XModalHook::Scope scope([view, batch](const XModalHook::Request& request) {
            if (request.object == view->GetPicker())
                for (int i = 0; i < 2; ++i)
                    view->GetPicker()->OperationBtn(XLanguage::Tr(23), {batch});
            return QVariant(0);
        });
        view->Add();
    }
    QCOMPARE(view->GetEntity()->GetItemSize(), 2);
    for (const XOutStorageItemEntity* line : view->GetEntity()->GetItemList()) {
        QCOMPARE(line->GetInStorageItemId(), batch);
        QCOMPARE(line->GetAmound(), 0.0);
    }
    QVERIFY(view->GetIsChanged());
    const QString first = view->GetEntity()->GetItemList().first()->GetId();
    QCOMPARE(hosted->Text(first, 2), QStringLiteral("10/0/10(个)"));
    view->PropertyChange(first, QStringLiteral("amound"), 4);

    bool chosen = false;
    QString title;
    {
        XModalHook::Scope scope([orderLineId](const XModalHook::Request& request) -> QVariant {
            if (auto* picker = qobject_cast<qav::ui::dialog::XSelectJxcOrderItemDialog*>(request.object)) {
                picker->Paging();
                picker->OperationBtn(XLanguage::Tr(23), {orderLineId});
                return picker->result();
            }
            return QVariant(0);
        });
        view->SelectJxcOrderItemBtn(first, QStringLiteral("jxc_order_item_id"), chosen, title);
    }
    QVERIFY(chosen);
    QCOMPARE(title, orderNumber);
    QCOMPARE(view->GetEntity()->GetItemList().first()->GetJxcOrderItemId(), orderLineId);
    view->Save();
    QVERIFY(!view->GetIsChanged());
    const QString lines = XOutStorageItemEntity().GetTableName();
    QCOMPARE(Count(lines, QStringLiteral("out_storage_id = '%1'").arg(id)), 2);
    QCOMPARE(Count(lines, QStringLiteral("id = '%1' AND amound = 4 AND jxc_order_item_id = '%2'").arg(first, orderLineId)), 1);
    delete order;
    hosted.reset();
    QCOMPARE(refreshed, QStringList({QStringLiteral("qav::ui::view::XOutStorageView"), id}));
}

// A passed issue opens read-only: no add or delete, fixed amount, remark and order cells, the unit
// the amount is counted in, no picker.
void TestOutStorageViews::readOnlyIssue()
{
    const QString batch = StoreBatch(24);
    const QString id = StoreIssue(3, {2}, batch, ME, world_->box->GetId());
    Hosted<XOutStorageItemView> hosted(1, Stored(id).release());
    QVERIFY(hosted.initOk);
    QVERIFY(!hosted.view->GetIsEditable());
    QVERIFY(!hosted.view->GetTable()->GetIsAdd());
    QVERIFY(!hosted.view->GetPicker());
    const QString line = hosted.view->GetEntity()->GetItemList().first()->GetId();
    for (int column : {3, 4, 5, 6})
        QVERIFY2(!hosted.Cell(line, column)->GetIsEdit(), qPrintable(QString::number(column)));
    QCOMPARE(hosted.Text(line, 4), QStringLiteral("箱(12个/箱)"));
    QVERIFY(hosted.Cell(line, 6)->GetStyle() != qav::ui::custom::XTUS_SelectBtn);
    QCOMPARE(hosted.Text(line, 2), QStringLiteral("24/24/0(个)"));
}

// A batch of 4 semi-finished goods "扇" made for a drawing, 1 issued on a passed issue: the good's
// name with the size text of its model in brackets, "4/1/3" without unit, no unit choice.
void TestOutStorageViews::semiFinishedLine()
{
    auto* model = new qav::entity::doorwindow::XWindowTypeEntity(ENTERPRISE, QStringLiteral("W1"), QStringLiteral("W1"));
    model->setProperty("specs_formula", QStringLiteral("1000x1500"));
    const QString modelId = qav::test::Stored(qav::service::doorwindow::XWindowTypeService::GetService(), model);
    delete model;
    auto* good = new qav::entity::produce::XSemiFinishedEntity(QString(), modelId, QStringLiteral("扇"));
    const QString goodId = qav::test::Stored(qav::service::produce::XSemiFinishedService::GetService(), good);
    delete good;
    auto* instance = new qav::entity::doorwindow::XDoorWindowEntity();
    instance->setProperty("enterprise_id", ENTERPRISE);
    instance->setProperty("window_type_id", modelId);
    instance->setProperty("name", QStringLiteral("C1"));
    const QString instanceId = qav::test::Stored(qav::service::doorwindow::XDoorWindowService::GetService(), instance);
    delete instance;
    auto* drawing = new qav::entity::produce::XProcessDrawEntity(ENTERPRISE, qav::core::NULL_STRING, instanceId,
                                                                 QStringLiteral("图1"));
    const QString drawingId = qav::test::Stored(qav::service::produce::XProcessDrawService::GetService(), drawing);
    delete drawing;
    auto* semi = new XInStorageItemEntity(receipt_);
    semi->SetType(1);
    semi->SetProcessDrawId(drawingId);
    semi->SetSemiFinishedId(goodId);
    semi->SetAmound(4);
    const QString batch = qav::test::Stored(qav::service::jxc::XInStorageItemService::GetService(), semi);
    delete semi;
    const QString id = StoreIssue(3, {1}, batch);
    Hosted<XOutStorageItemView> hosted(1, Stored(id).release());
    QVERIFY(hosted.initOk);
    const QString line = hosted.view->GetEntity()->GetItemList().first()->GetId();
    const QString goods = hosted.Text(line, 1);
    QCOMPARE(goods, QStringLiteral("扇(1000x1500)"));
    QCOMPARE(hosted.Text(line, 2), QStringLiteral("4/1/3"));
    QCOMPARE(hosted.Text(line, 4), QString());
    QCOMPARE(hosted.Text(line, 0), XInStorageItemEntity::GetTypeMap().value(1));
}

// A line of a batch valued at 10^14 hundredths a piece: the amount typed key by key, or the box of
// 12 chosen, that would take the line's value or the issue's sum beyond 64 bits is refused with
// "金额超出范围", the editor back at the text before that key, the line and its stored row at the
// value of that text and at its unit. Up to the range every key is taken.
void TestOutStorageViews::moneyBeyond64BitsRefused_data()
{
    QTest::addColumn<double>("otherAmount"); // a first line of the same batch; 0: none
    QTest::addColumn<QString>("keys");       // empty: the box is chosen instead
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("storedAmount");
    QTest::addColumn<bool>("refused");
    QTest::newRow("amount at the range") << 0.0 << "92233" << "92233" << 92233.0 << false;
    QTest::newRow("amount beyond the range") << 0.0 << "92234" << "9223" << 9223.0 << true;
    QTest::newRow("amount beyond the issue's sum") << 92000.0 << "234" << "23" << 23.0 << true;
    QTest::newRow("box beyond the range") << 0.0 << "" << "10000" << 10000.0 << true;
}

void TestOutStorageViews::moneyBeyond64BitsRefused()
{
    QFETCH(double, otherAmount);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(double, storedAmount);
    QFETCH(bool, refused);
    auto* valued = new XInStorageItemEntity(receipt_);
    valued->SetType(2);
    valued->SetMaterialId(world_->bolt->GetId());
    valued->SetAmound(1);
    valued->SetPurchaseUnitPriceInt64(100000000000000);
    const QString batch = qav::test::Stored(qav::service::jxc::XInStorageItemService::GetService(), valued);
    delete valued;
    XOutStorageEntity issue(ENTERPRISE, ME);
    if (otherAmount != 0)
        issue.AppendItem(new XOutStorageItemEntity(issue.GetId(), batch, otherAmount));
    auto* typed = new XOutStorageItemEntity(issue.GetId(), batch, keys.isEmpty() ? 10000 : 1);
    issue.AppendItem(typed);
    XInfo info;
    QVERIFY(issue.Save(info));
    const QString lineId = typed->GetId();
    Hosted<XOutStorageItemView> hosted(1, Stored(issue.GetId()).release());
    QVERIFY(hosted.initOk);
    XOutStorageItemEntity* line = nullptr;
    for (XOutStorageItemEntity* candidate : hosted.view->GetEntity()->GetItemList())
        if (candidate->GetId() == lineId)
            line = candidate;
    QVERIFY(line);
    enum { AMOUNT = 3 };

    if (keys.isEmpty())
        hosted.view->PropertyChange(lineId, QStringLiteral("unit_id"), world_->box->GetId());
    else
        QVERIFY(qav::test::TypeKeysIntoCell(hosted.Grid(), lineId, AMOUNT, keys));
    QCOMPARE(hosted.messages.contains(XLanguage::Tr(QList<qav::core::XLanguageContentType>{924, 785})), refused);
    auto* editor = qobject_cast<QLineEdit*>(hosted.Cell(lineId, AMOUNT)->GetWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), shown);
    QCOMPARE(line->GetAmound(), storedAmount);
    QCOMPARE(line->GetUnitId(), qav::core::NULL_STRING);
    hosted.view->Save();
    QCOMPARE(db_.Scalar("SELECT amound FROM tb_out_storage_item WHERE id = '" + lineId + "'").toDouble(), storedAmount);
    QCOMPARE(db_.Scalar("SELECT unit_id FROM tb_out_storage_item WHERE id = '" + lineId + "'").toString(), QString());
}

// The issue deleted (保存) in its list while its lines view is open, which takes its lines: a batch
// picked (添加) and 保存, an edit of the line and 删除 in the lines view each store nothing and say
// that the issue is gone. No line is left without its issue, so the batch counts nothing issued.
void TestOutStorageViews::linesOfAnIssueDeletedInItsList()
{
    const QString batch = StoreBatch(10);
    const QString id = StoreIssue(0, {2}, batch);
    const QString lineId = db_.Scalar(QStringLiteral("SELECT id FROM tb_out_storage_item WHERE out_storage_id = '%1'").arg(id)).toString();
    QVERIFY(!lineId.isEmpty());
    Hosted<XOutStorageItemView> lines(1, Stored(id).release());
    QVERIFY(lines.initOk);
    XOutStorageItemView* view = lines.view.get();
    QVERIFY(view->GetIsEditable() && view->GetPicker());
    {
        Hosted<XOutStorageView> list(1);
        emit list.view->GetTable()->DelBtnClick({QVariant(id)});
        QVERIFY(list.view->BeginSave());
    }
    QCOMPARE(Count(QStringLiteral("tb_out_storage"), QStringLiteral("id = '%1'").arg(id)), 0);
    qav::test::RefuseEveryWrite(
        *view, lines.messages, XLanguage::Tr(XOutStorageEntity().GetEntityName()),
        {{QStringLiteral("添加"),
          [&]() {
              XModalHook::Scope scope([view, batch](const XModalHook::Request& request) {
                  if (request.object == view->GetPicker())
                      view->GetPicker()->OperationBtn(XLanguage::Tr(23), {batch});
                  return QVariant(0);
              });
              view->Add();
          }},
         {QStringLiteral("an edit"), [&]() { view->PropertyChange(lineId, QStringLiteral("amound"), 4); }},
         {QStringLiteral("删除"), [&]() { emit view->GetTable()->DelBtnClick({QVariant(lineId)}); }}});
    QCOMPARE(Count(QStringLiteral("tb_out_storage_item"), QStringLiteral("1=1")), 0);
}

int main(int argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestOutStorageViews sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestOutStorageViews mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_out_storage_views.moc"
