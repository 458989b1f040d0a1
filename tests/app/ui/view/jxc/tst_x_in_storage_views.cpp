// The goods receipt view and its lines view in real widgets on SQLite and MariaDB: submission by
// edition and examiner (a sent-back receipt routed again), a refused submission that stores
// nothing, the storekeeper's confirmation against the placed amounts, receipts made from handed-over
// lines (kept when the store fails), who sees which receipts; on the lines: units and received
// counts, typed prices, the key that takes a line's money or the receipt's sum beyond 64 bits
// refused, the warehouse text, type changes, drops and deleted batches, and a line naming a material
// deleted before its save refused.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/jxc/x_select_apply_cost_item_dialog.h"
#include "ui/view/jxc/x_in_storage_item_view.h"
#include "ui/view/jxc/x_in_storage_view.h"
#include "x_gone_owner_writes.h"
#include "x_jxc_view_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QMimeData>
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::entity::basics::XUsersEntity;
using qav::entity::jxc::XApplyCostEntity;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::jxc::XInStorageEntity;
using qav::entity::jxc::XInStorageItemEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XBaseView;

namespace {

const QString E1 = QStringLiteral("E1");

bool Store(XBaseEntity& record)
{
    XInfo info;
    const bool ok = record.Save(info);
    if (!ok)
        qWarning() << record.metaObject()->className() << info.GetInfo();
    return ok;
}

// Presses "确定" on every question.
QVariant AnswerYes(const XModalHook::Request& request)
{
    if (auto* box = qobject_cast<QMessageBox*>(request.object))
        for (QAbstractButton* button : box->buttons())
            if (button->text() == XLanguage::Tr(15))
                button->click();
    return QVariant();
}

// A view as the view dock hosts it: ids and client type set, save privilege answered, messages and
// commands kept.
template <typename View>
struct Hosted {
    std::unique_ptr<View> view;
    QStringList messages;
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    bool initOk = false;
    bool privileged = true;
    bool linesOpen = false;
    template <typename... Args>
    explicit Hosted(XClientType clientType, Args&&... args)
        : view(std::make_unique<View>(std::forward<Args>(args)..., nullptr))
    {
        view->SetEnterpriseId(E1);
        view->SetUsersId(qav::X_APPLICATION.users->GetId());
        view->SetClientType(clientType);
        QObject::connect(view.get(), &XBaseView::SendGetIsPrivileges, view.get(),
                         [this](const QList<XPT_TYPE>&, bool& result) { result = privileged; });
        QObject::connect(view.get(), &XBaseView::SendIsOpenAndActivate, view.get(),
                         [this](const QMetaObject&, XInfo&, const QString&, bool, bool& open) { open = linesOpen; });
        QObject::connect(view.get(), &XBaseView::SendCommandMsg, view.get(),
                         [this](XInfo& info) { messages << info.GetInfo(); });
        QObject::connect(view.get(), &XBaseView::SendCommand, view.get(),
                         [this](qint32, qint32 type, const QMap<QString, QVariant>& params) {
                             commands.append({type, params});
                         });
        view->resize(1500, 600);
        XInfo info;
        initOk = view->InitUiAndData(info);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }
    qav::ui::custom::XTableWidget* Grid() const { return view->GetTable()->GetTableWidget(); }
    QString Text(const QString& id, int column) const { return qav::test::TableText(Grid(), id, column); }
    qav::ui::custom::XTableUnit* Cell(const QString& id, int column) const
    {
        return qav::test::TableCell(Grid(), id, column);
    }
    void Press(const QString& button, const QString& id) { emit view->GetTable()->OperationBtnClicked(button, {id}); }
};

void Drop(QWidget* view, const QString& text)
{
    QMimeData mime;
    mime.setText(text);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(view)->event(&drop); // Qt delivers drops only to its drag target
}

} // namespace

class TestInStorageViews : public QObject
{
    Q_OBJECT
public:
    explicit TestInStorageViews(XDataSourceType type) : type_(type) {}

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::test::XWarehouseWorld> world_;
    std::unique_ptr<XUsersEntity> me_;

    QString Me() const { return me_->GetId(); }
    QString User(const QString& name, const QString& phone)
    {
        XUsersEntity user(E1, name, QString(), phone, name);
        return Store(user) ? user.GetId() : QString();
    }
    // A grant of the receipt review with its approval parameter: the holder examines receipts.
    bool Examiner(const QString& usersId)
    {
        qav::entity::basics::XUsersPrivilegesEntity grant(E1, usersId, 823);
        grant.AppendPrivilegesParam(
            new qav::entity::basics::XPrivilegesParamEntity(grant.GetId(), NULL_STRING, NULL_STRING, 0));
        return Store(grant);
    }
    void Hold(QList<XPT_TYPE> privileges)
    {
        qDeleteAll(me_->GetUPList());
        me_->GetUPList().clear();
        for (XPT_TYPE type : privileges)
            me_->GetUPList().append(new qav::entity::basics::XUsersPrivilegesEntity(E1, Me(), type));
    }
    // A receipt of `handler` in `status` with one line of `amount` bolts per entry of `amounts`.
    QString Receipt(int status, const QList<double>& amounts, const QString& handler = QString())
    {
        XInStorageEntity receipt(E1, handler.isEmpty() ? Me() : handler);
        receipt.SetProcessStatus(status);
        for (double amount : amounts) {
            auto* line = new XInStorageItemEntity(receipt.GetId());
            line->SetType(XISIE_Other);
            line->SetMaterialId(world_->bolt->GetId());
            line->SetAmound(amount);
            receipt.AppendItem(line);
        }
        return Store(receipt) ? receipt.GetId() : QString();
    }
    QString FirstLine(const QString& receiptId) const
    {
        return db_.Scalar("SELECT id FROM tb_in_storage_item WHERE in_storage_id = '" + receiptId + "'").toString();
    }
    // A place made `minutes` after the first one.
    bool Place(const QString& lineId, const QString& storageId, double amount, const QString& shelfId = NULL_STRING,
               int minutes = 0)
    {
        qav::entity::jxc::XWarehouseLocationEntity place(lineId, storageId);
        place.SetCreatetime(QDateTime(QDate(2026, 12, 1), QTime(8, 0)).addSecs(60 * minutes));
        place.SetShelfId(shelfId);
        place.SetAmound(amount);
        return Store(place);
    }
    // An approved cost application handled by `handler` with one line of 5 boxes of bolts.
    QString WaitingLine(const QString& handler, int status = 18)
    {
        XApplyCostEntity application(E1, Me(), QStringLiteral("采购螺栓"), QStringLiteral("补货"), QString());
        application.SetNumber(QStringLiteral("FY2026121"));
        application.SetProcessStatus(status);
        application.SetWoUsersId(handler);
        auto* line = new XApplyCostItemEntity(E1, application.GetId());
        line->SetMaterialId(world_->bolt->GetId());
        line->SetAmound(5);
        line->SetUnitId(world_->box->GetId());
        line->SetNumber(QStringLiteral("1"));
        application.AppendItem(line);
        return Store(application) ? line->GetId() : QString();
    }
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
    int Count(const QString& sql) const { return db_.Scalar(sql).toInt(); }
    XInStorageEntity* Loaded(const QString& id)
    {
        return qav::service::jxc::XInStorageService::GetService().Get(id);
    }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QStringList classes = qav::test::WarehouseClasses();
        classes << "XUsersPrivilegesEntity" << "XRoleEntity" << "XRolePrivilegesEntity" << "XUsersRoleEntity"
                << "XPrivilegesParamEntity" << "XExamineEntity" << "XTaskFlowEntity" << "XUsersMessageEntity"
                << "XJxcFileEntity" << "XDoorWindowEntity" << "XWindowTypeEntity";
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("in_storage_views"), classes, &why), qPrintable(why));
        world_ = std::make_unique<qav::test::XWarehouseWorld>(E1, QStringList{QStringLiteral("螺栓"), QStringLiteral("螺母")});
        me_ = std::make_unique<XUsersEntity>(E1, QStringLiteral("保管员"), QString(), QStringLiteral("111"),
                                             QStringLiteral("保管员"));
        qav::X_APPLICATION.users = me_.get();
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        db_.Exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_it"));
        QVERIFY(world_->StoreMaterials());
        QVERIFY(Store(*me_));
        Hold({833});
    }
    void cleanupTestCase()
    {
        qav::X_APPLICATION.users = nullptr;
        world_.reset();
        db_.Close();
    }

    // Edition and examiner decide the route; a receipt sent back after the examiner's decision is
    // routed to him again instead of passing, because the routing counts from the new submit time.
    void submission_data()
    {
        QTest::addColumn<int>("clientType");
        QTest::addColumn<bool>("examiner");
        QTest::addColumn<bool>("sentBack");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString passed = QStringLiteral("没有配置审核人员本次操作将自动通过");
        const QString review = QStringLiteral("本次操作将由审核员(222)审核，请等待处理");
        QTest::newRow("personal edition with examiner") << 1 << true << false << 3 << passed;
        QTest::newRow("enterprise edition with examiner") << 2 << true << false << 1 << review;
        QTest::newRow("enterprise edition without examiner") << 2 << false << false << 3 << passed;
        QTest::newRow("sent back and submitted again") << 2 << true << true << 1 << review;
    }
    void submission()
    {
        QFETCH(int, clientType);
        QFETCH(bool, examiner);
        QFETCH(bool, sentBack);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString examinerId = User(QStringLiteral("审核员"), QStringLiteral("222"));
        if (examiner)
            QVERIFY(Examiner(examinerId));
        const QString id = Receipt(sentBack ? 2 : 0, {10});
        if (sentBack) {
            QVERIFY(db_.Exec("UPDATE tb_in_storage SET submit_time = '2026-01-01 08:00:00' WHERE id = '" + id + "'"));
            qav::entity::jxc::XExamineEntity decision(E1, examinerId, XEE_InStorage, id, nullptr);
            decision.SetExamineStatusToEnum(XEE_Modify);
            decision.SetCreatetime(QDateTime(QDate(2026, 1, 1), QTime(9, 0)));
            QVERIFY(Store(decision));
        }
        Hosted<qav::ui::view::XInStorageView> hosted(clientType);
        QCOMPARE(hosted.Text(id, 7), XLanguage::Tr(1083));
        {
            XModalHook::Scope hook(AnswerYes);
            hosted.Press(XLanguage::Tr(655), id);
        }
        QCOMPARE(hosted.messages.last(), message);
        QCOMPARE(Count("SELECT process_status FROM tb_in_storage WHERE id = '" + id + "'"), status);
        const int flows = Count("SELECT COUNT(*) FROM tb_task_flow WHERE task_type = 1 AND users_id = '" + examinerId
                                + "' AND params = '" + id + "'");
        QCOMPARE(flows, status == 1 ? 1 : 0);
        // The row shows the new status and submit time and no longer offers the submit button.
        QVERIFY(hosted.Text(id, 7) != XLanguage::Tr(1083));
        auto* row = hosted.Grid()->GetRowByEntityId(id);
        QVERIFY(row->GetIgnoreBtnNameList().contains(XLanguage::Tr(655)));
        QVERIFY(row->GetIsIgnoreDelBtn());
    }

    // A refused review task or a failed read of the examiners: nothing is stored (a failed read
    // never passes the receipt), the receipt is new in memory and in its row, and a second try once
    // the database answers goes through.
    void refusedSubmissionStoresNothing_data()
    {
        QTest::addColumn<bool>("readFails");
        QTest::newRow("review task refused") << false;
        QTest::newRow("examiner read fails") << true;
    }
    void refusedSubmissionStoresNothing()
    {
        QFETCH(bool, readFails);
        QVERIFY(Examiner(User(QStringLiteral("审核员"), QStringLiteral("222"))));
        const QString id = Receipt(0, {4});
        Hosted<qav::ui::view::XInStorageView> hosted(2);
        hosted.messages.clear();
        if (readFails)
            QVERIFY(db_.Exec(QStringLiteral("ALTER TABLE tb_users_privileges RENAME TO tb_users_privileges_away")));
        else
            QVERIFY(Refuse(QStringLiteral("INSERT"), QStringLiteral("tb_task_flow")));
        {
            XModalHook::Scope hook(AnswerYes);
            hosted.Press(XLanguage::Tr(655), id);
        }
        if (readFails)
            QVERIFY(db_.Exec(QStringLiteral("ALTER TABLE tb_users_privileges_away RENAME TO tb_users_privileges")));
        else
            QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_it")));
        QVERIFY(!hosted.messages.isEmpty());
        if (!readFails)
            QVERIFY2(hosted.messages.last().contains(QStringLiteral("refused here")), qPrintable(hosted.messages.last()));
        QVERIFY2(!hosted.messages.last().contains(QStringLiteral("本次操作将自动通过")), qPrintable(hosted.messages.last()));
        QCOMPARE(Count("SELECT process_status FROM tb_in_storage WHERE id = '" + id + "'"), 0);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_task_flow")), 0);
        XInStorageEntity* shown = hosted.view->GetDocuments().first();
        QCOMPARE(shown->GetProcessStatus(), 0);
        QCOMPARE(shown->GetSubmitTime(), NULL_DATETIME);
        QCOMPARE(hosted.Text(id, 7), XLanguage::Tr(1083));
        QVERIFY(!hosted.Grid()->GetRowByEntityId(id)->GetIgnoreBtnNameList().contains(XLanguage::Tr(655)));
        {
            XModalHook::Scope hook(AnswerYes);
            hosted.Press(XLanguage::Tr(655), id);
        }
        QCOMPARE(Count("SELECT process_status FROM tb_in_storage WHERE id = '" + id + "'"), 1);
        // A receipt in review is not deleted, whatever the caller asks.
        emit hosted.view->GetTable()->DelBtnClick({id});
        hosted.view->Save();
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_in_storage WHERE id = '" + id + "'"), 1);
        // Checks of the receipt itself stop before the question: no lines.
        const QString empty = Receipt(0, {});
        emit hosted.view->GetTable()->SendPaging();
        hosted.Press(XLanguage::Tr(655), empty);
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(10333));
    }

    // A passed receipt of 10 placed 6 + 4 is confirmed (stored by the save, the status kept);
    // placed 6 only it is refused and its row counts 0 placed lines; an unpassed one waits for review.
    void confirmation_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<double>>("places");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("placedCount");
        QTest::addColumn<double>("placedLater");
        QTest::newRow("placed 6 + 4") << 3 << QList<double>{6, 4} << QString() << QStringLiteral("1") << 0.0;
        // The last 4 placed in another view (the lines' places) after the list read the receipt.
        QTest::newRow("placed 6, then 4 elsewhere") << 3 << QList<double>{6} << QString() << QStringLiteral("0") << 4.0;
        QTest::newRow("placed 6") << 3 << QList<double>{6} << QStringLiteral("全部入库明细需要指定仓库")
                                  << QStringLiteral("0") << 0.0;
        QTest::newRow("in review") << 1 << QList<double>{6, 4} << XLanguage::Tr(1110) << QStringLiteral("1") << 0.0;
    }
    void confirmation()
    {
        QFETCH(int, status);
        QFETCH(QList<double>, places);
        QFETCH(QString, refusal);
        QFETCH(QString, placedCount);
        QFETCH(double, placedLater);
        qav::entity::jxc::XStorageEntity storage(E1, QStringLiteral("A"), QString());
        QVERIFY(Store(storage));
        const QString id = Receipt(status, {10});
        for (double amount : places)
            QVERIFY(Place(FirstLine(id), storage.GetId(), amount));
        Hosted<qav::ui::view::XInStorageView> hosted(2);
        QCOMPARE(hosted.Text(id, 4), placedCount);
        const QString caption = XLanguage::Tr(1070) + XLanguage::Tr(1182);
        QVERIFY(!hosted.Grid()->GetRowByEntityId(id)->GetIgnoreBtnNameList().contains(caption));
        if (placedLater > 0)
            QVERIFY(Place(FirstLine(id), storage.GetId(), placedLater));
        hosted.Press(caption, id);
        if (!refusal.isEmpty()) {
            QCOMPARE(hosted.messages.last(), refusal);
            QVERIFY(!hosted.view->GetIsChanged());
            QCOMPARE(hosted.view->GetDocuments().first()->GetStorageManagerUsersId(), NULL_STRING);
            return;
        }
        QCOMPARE(hosted.Text(id, 4), QStringLiteral("保管员(111)"));
        QVERIFY(hosted.Cell(id, 0)->GetBlockTitleColorMap().value(caption).compare(QStringLiteral("#20ff20"),
                                                                                   Qt::CaseInsensitive) == 0);
        // The status block first, then the confirmation ("入库确认" would sort first).
        QCOMPARE(hosted.Cell(id, 0)->GetBlockTitles(), QStringList({XLanguage::Tr({360, 955}), caption}));
        QVERIFY(hosted.Grid()->GetRowByEntityId(id)->GetIgnoreBtnNameList().contains(caption));
        hosted.view->Save();
        QCOMPARE(db_.Scalar("SELECT storage_manager_users_id FROM tb_in_storage WHERE id = '" + id + "'").toString(), Me());
        QCOMPARE(Count("SELECT process_status FROM tb_in_storage WHERE id = '" + id + "'"), 3);
    }

    // Add stores a receipt at once (refused without privilege 805, nothing kept); an edited remark
    // holds the operations back until saved; "明细" opens the lines; a submit waits while they are open.
    void addEditAndOperate()
    {
        Hosted<qav::ui::view::XInStorageView> hosted(2);
        hosted.privileged = false;
        emit hosted.view->GetTable()->AddBtnClick();
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(507));
        QVERIFY(hosted.view->GetDocuments().isEmpty());
        hosted.privileged = true;
        emit hosted.view->GetTable()->AddBtnClick();
        QCOMPARE(hosted.view->GetDocuments().size(), 1);
        const QString id = hosted.view->GetDocuments().first()->GetId();
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_in_storage WHERE id = '" + id + "' AND handled_by_users_id = '" + Me() + "'"), 1);
        QCOMPARE(qav::test::TableRowIds(hosted.Grid()), QStringList{id});
        emit hosted.view->GetTable()->SendChange(id, QStringLiteral("remark"), QVariant(QStringLiteral("到货")));
        hosted.Press(XLanguage::Tr(1091), id);
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(10310));
        QVERIFY(hosted.commands.isEmpty());
        hosted.view->Save();
        QCOMPARE(db_.Scalar("SELECT remark FROM tb_in_storage WHERE id = '" + id + "'").toString(), QStringLiteral("到货"));
        hosted.Press(XLanguage::Tr(1091), id);
        QCOMPARE(hosted.commands.size(), 1);
        QCOMPARE(hosted.commands.first().first, 810);
        QCOMPARE(hosted.commands.first().second.value(QStringLiteral("curEntityId")).toString(), id);
        hosted.linesOpen = true;
        hosted.Press(XLanguage::Tr(655), id);
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(10322) + QStringLiteral(":") + XLanguage::Tr(1071));
    }

    // Lines handed over become one stored receipt; when the store fails the receipt stays listed
    // with its lines, the view changed, and the next save stores it whole.
    void receiptFromHandedOverLines()
    {
        Hosted<qav::ui::view::XInStorageView> hosted(2);
        auto lines = [this]() {
            QList<XInStorageItemEntity*> made;
            for (double amount : {3.0, 5.0}) {
                auto* line = new XInStorageItemEntity(NULL_STRING);
                line->SetType(XISIE_Other);
                line->SetMaterialId(world_->bolt->GetId());
                line->SetAmound(amount);
                made << line;
            }
            return made;
        };
        hosted.view->CreateInStorage(lines());
        QCOMPARE(hosted.view->GetDocuments().size(), 1);
        const QString stored = hosted.view->GetDocuments().first()->GetId();
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_in_storage_item WHERE in_storage_id = '" + stored + "'"), 2);
        QCOMPARE(hosted.Text(stored, 3), QStringLiteral("2"));
        QCOMPARE(hosted.Text(stored, 1), QStringLiteral("保管员(111)"));
        QVERIFY(!hosted.view->GetIsChanged());

        QVERIFY(Refuse(QStringLiteral("INSERT"), QStringLiteral("tb_in_storage_item")));
        hosted.view->CreateInStorage(lines());
        QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_it")));
        QVERIFY2(hosted.messages.last().contains(QStringLiteral("refused here")), qPrintable(hosted.messages.last()));
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_in_storage")), 1);
        QCOMPARE(hosted.view->GetDocuments().size(), 2);
        const QString kept = hosted.view->GetDocuments().last()->GetId();
        QCOMPARE(hosted.view->GetDocuments().last()->GetItemSize(), 2);
        QCOMPARE(hosted.Grid()->GetRowList().first()->GetEntityId(), kept);
        QVERIFY(hosted.view->GetIsChanged());
        hosted.view->Save();
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_in_storage_item WHERE in_storage_id = '" + kept + "'"), 2);
        QVERIFY(!hosted.view->GetIsChanged());
        QCOMPARE(qav::test::TableRowIds(hosted.Grid()).size(), 2);
        QVERIFY(hosted.view->grab().save(qav::test::ScreenshotPath(QStringLiteral("in_storage_view.png"))));
    }

    // Without privileges 816 and 833 a user sees his own receipts only and may not list the
    // receipts waiting for places; either privilege shows all.
    void whoSeesWhat_data()
    {
        QTest::addColumn<QList<XPT_TYPE>>("privileges");
        QTest::addColumn<int>("rows");
        QTest::newRow("none") << QList<XPT_TYPE>{} << 1;
        QTest::newRow("view all") << QList<XPT_TYPE>{816} << 2;
        QTest::newRow("confirm") << QList<XPT_TYPE>{833} << 2;
    }
    void whoSeesWhat()
    {
        QFETCH(QList<XPT_TYPE>, privileges);
        QFETCH(int, rows);
        Hold(privileges);
        const QString own = Receipt(0, {1});
        const QString other = Receipt(0, {1}, User(QStringLiteral("别人"), QStringLiteral("333")));
        Hosted<qav::ui::view::XInStorageView> hosted(2);
        QCOMPARE(qav::test::TableRowIds(hosted.Grid()).size(), rows);
        QVERIFY(qav::test::TableRowIds(hosted.Grid()).contains(own));
        // Another's editable receipt offers no submit button.
        if (rows == 2)
            QVERIFY(hosted.Grid()->GetRowByEntityId(other)->GetIgnoreBtnNameList().contains(XLanguage::Tr(655)));
        emit hosted.view->GetTable()->SendExtendBtn(QStringLiteral("查询未完成仓储配置记录"));
        if (privileges.isEmpty()) {
            QCOMPARE(hosted.messages.last(), XLanguage::Tr(406));
            QVERIFY(hosted.commands.isEmpty());
        } else {
            QCOMPARE(hosted.commands.size(), 1);
            QCOMPARE(hosted.commands.first().first, 843);
        }
        // The confirmation needs privilege 833 even when its button is pressed on a hidden row.
        if (!privileges.contains(833)) {
            hosted.messages.clear();
            hosted.view->Confirm(hosted.view->GetDocuments().first());
            QCOMPARE(hosted.messages, QStringList{XLanguage::Tr(406)});
        }
    }

    // An extension unit reads "箱(12个/箱)"; 2 boxes received on a passed receipt count 24 towards
    // the cost-application line; a new line shows each unset price empty and 12.34 typed stores 1234;
    // places A (no shelf, 6) and B on S1 (4) read "A-6B-S1-4".
    void lineCells()
    {
        const QString source = WaitingLine(Me());
        const QString passed = Receipt(3, {});
        XInStorageItemEntity received(passed);
        received.SetApplyCostItemId(source);
        received.SetUnitId(world_->box->GetId());
        received.SetAmound(2);
        QVERIFY(Store(received));
        const QString id = Receipt(0, {10});
        XInStorageItemEntity costLine(id);
        costLine.SetApplyCostItemId(source);
        costLine.SetUnitId(world_->box->GetId());
        costLine.SetAmound(1);
        QVERIFY(Store(costLine));
        qav::entity::jxc::XStorageEntity a(E1, QStringLiteral("A"), QString()), b(E1, QStringLiteral("B"), QString());
        QVERIFY(Store(a) && Store(b));
        qav::entity::jxc::XShelfEntity shelf(b.GetId(), QStringLiteral("S1"), QString());
        QVERIFY(Store(shelf));
        const QString bolts = db_.Scalar("SELECT id FROM tb_in_storage_item WHERE in_storage_id = '" + id
                                         + "' AND type = 2").toString();
        // Stored in the other order: the text follows when the places were made.
        QVERIFY(Place(bolts, b.GetId(), 4, shelf.GetId(), 1));
        QVERIFY(Place(bolts, a.GetId(), 6));

        Hosted<qav::ui::view::XInStorageItemView> hosted(2, Loaded(id));
        QVERIFY(hosted.initOk);
        QCOMPARE(hosted.view->GetWaitLines().size(), 1);
        QVERIFY2(hosted.Text(costLine.GetId(), 1).startsWith(QStringLiteral("FY2026121-1 ")),
                 qPrintable(hosted.Text(costLine.GetId(), 1)));
        QCOMPARE(hosted.Text(costLine.GetId(), 3), QStringLiteral("5箱(12个/箱)/24个"));
        QCOMPARE(hosted.Cell(costLine.GetId(), 5)->GetEnumParam().value(world_->box->GetId()), QStringLiteral("箱(12个/箱)"));
        QCOMPARE(hosted.Text(bolts, 12), QStringLiteral("A-6B-S1-4"));
        QCOMPARE(hosted.Text(costLine.GetId(), 13), QStringLiteral("采购螺栓"));

        auto* table = hosted.view->GetTable();
        emit table->AddBtnClick();
        XInStorageItemEntity* added = hosted.view->GetEntity()->GetItemList().last();
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_in_storage_item WHERE id = '" + added->GetId() + "'"), 1);
        const QStringList prices{QStringLiteral("purchase_unit_price_int64"), QStringLiteral("recommended_selling_price_int64"),
                                 QStringLiteral("suggested_retail_price_int64")};
        for (int k = 0; k < prices.size(); ++k) {
            // An unset price (-1) shows as an empty cell, not as -0.01; emptied again it is unset.
            QCOMPARE(hosted.Cell(added->GetId(), 9 + k)->GetValue().toString(), QString());
            emit table->SendChange(added->GetId(), prices.at(k), QVariant(QString()));
            QCOMPARE(added->property(prices.at(k).toLatin1().constData()).toLongLong(), qint64(-1));
            emit table->SendChange(added->GetId(), prices.at(k), QVariant(12.34));
            QCOMPARE(added->property(prices.at(k).toLatin1().constData()).toLongLong(), qint64(1234));
        }
        // A unit that is not one of the material's falls back to the base unit.
        emit table->SendChange(costLine.GetId(), QStringLiteral("unit_id"), QVariant(QStringLiteral("no-such-unit")));
        QCOMPARE(hosted.view->GetEntity()->GetItem(costLine.GetId())->GetUnitId(), NULL_STRING);
        auto* unitBox = qobject_cast<QComboBox*>(hosted.Cell(costLine.GetId(), 5)->GetWidget());
        QVERIFY(unitBox);
        QCOMPARE(unitBox->currentText(), QStringLiteral("个"));
        hosted.view->Save();
        for (const QString& price : prices)
            QCOMPARE(db_.Scalar("SELECT " + price + " FROM tb_in_storage_item WHERE id = '" + added->GetId() + "'")
                         .toLongLong(),
                     qint64(1234));
        QVERIFY(hosted.view->grab().save(qav::test::ScreenshotPath(QStringLiteral("in_storage_item_view.png"))));
    }

    // A negative price or shelf life has no meaning on a receipt line: refused by the table with the
    // reason in the dock, the line and its stored row unchanged, whether the price was unset (an
    // empty text cell) or set; a valid price is taken and stored.
    void negativePriceOrShelfLifeRefused()
    {
        const QString id = Receipt(0, {10});
        const QString lineId = FirstLine(id);
        Hosted<qav::ui::view::XInStorageItemView> hosted(2, Loaded(id));
        QVERIFY(hosted.initOk);
        XInStorageItemEntity* line = hosted.view->GetEntity()->GetItem(lineId);
        QVERIFY(line);
        auto stored = [&](const QString& field) {
            hosted.view->Save();
            return db_.Scalar("SELECT " + field + " FROM tb_in_storage_item WHERE id = '" + lineId + "'").toLongLong();
        };
        const QString range = XLanguage::Tr(785) + QStringLiteral("->");
        const QString priceReason = XLanguage::Tr(QList<qav::core::XLanguageContentType>{1472, 867}) + "：" + range
            + "0~999999999999999";
        enum { SHELF_LIFE = 8, PURCHASE_PRICE = 9 };

        QVERIFY(qav::test::TypeIntoCell(hosted.Grid(), lineId, PURCHASE_PRICE, QStringLiteral("-3")));
        QVERIFY2(hosted.messages.contains(priceReason), qPrintable(hosted.messages.join(QLatin1Char('|'))));
        QCOMPARE(line->GetPurchaseUnitPriceInt64(), qint64(-1));
        QCOMPARE(stored(QStringLiteral("purchase_unit_price_int64")), qint64(-1));

        QVERIFY(qav::test::TypeIntoCell(hosted.Grid(), lineId, PURCHASE_PRICE, QStringLiteral("12.5")));
        QCOMPARE(line->GetPurchaseUnitPriceInt64(), qint64(1250));
        QCOMPARE(stored(QStringLiteral("purchase_unit_price_int64")), qint64(1250));
        QMetaObject::invokeMethod(hosted.view.get(), "Paging"); // the set price is a number cell now
        hosted.messages.clear();
        QVERIFY(qav::test::TypeIntoCell(hosted.Grid(), lineId, PURCHASE_PRICE, QStringLiteral("-3")));
        QVERIFY2(hosted.messages.contains(priceReason), qPrintable(hosted.messages.join(QLatin1Char('|'))));
        QCOMPARE(line->GetPurchaseUnitPriceInt64(), qint64(1250));
        QCOMPARE(stored(QStringLiteral("purchase_unit_price_int64")), qint64(1250));

        const int days = line->GetShelfLifeDays();
        QVERIFY(qav::test::TypeIntoCell(hosted.Grid(), lineId, SHELF_LIFE, QStringLiteral("-1")));
        QVERIFY2(hosted.messages.contains(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1470, 1471}) + "："
                                          + range + "0~"),
                 qPrintable(hosted.messages.join(QLatin1Char('|'))));
        QCOMPARE(line->GetShelfLifeDays(), days);
        QCOMPARE(stored(QStringLiteral("shelf_life_days")), qint64(days));
    }

    // Amount and recommended price typed key by key: the key that would take the line's money or the
    // receipt's sum at that price beyond 64 bits is refused with "金额超出范围", the editor back at the
    // text before that key, the line and its stored row at the value of that text. Up to the range
    // every key is taken.
    void moneyBeyond64BitsRefusedByTheKey_data()
    {
        QTest::addColumn<double>("amount"); // the typed line as stored
        QTest::addColumn<qint64>("price");  // its recommended price; -1 unset
        QTest::addColumn<qint64>("otherPrice"); // a first line of amount 1 at this price; 0: none
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("storedAmount");
        QTest::addColumn<qint64>("storedPrice");
        QTest::addColumn<bool>("refused");
        enum { AMOUNT = 4, RECOMMENDED = 10 };
        const qint64 e14 = 100000000000000;
        QTest::newRow("amount at the range") << 1.0 << e14 << qint64(0) << int(AMOUNT) << "92233" << "92233" << 92233.0
                                             << e14 << false;
        QTest::newRow("amount beyond the range") << 1.0 << e14 << qint64(0) << int(AMOUNT) << "92234" << "9223"
                                                 << 9223.0 << e14 << true;
        QTest::newRow("price at the range") << 1e6 << qint64(-1) << qint64(0) << int(RECOMMENDED) << "92233720368"
                                            << "92233720368" << 1e6 << qint64(9223372036800) << false;
        QTest::newRow("price beyond the range") << 1e6 << qint64(-1) << qint64(0) << int(RECOMMENDED) << "92233720369"
                                                << "9223372036" << 1e6 << qint64(922337203600) << true;
        QTest::newRow("amount beyond the receipt's sum") << 1.0 << e14 << qint64(9200000000000000000) << int(AMOUNT)
                                                         << "234" << "23" << 23.0 << e14 << true;
    }
    void moneyBeyond64BitsRefusedByTheKey()
    {
        QFETCH(double, amount);
        QFETCH(qint64, price);
        QFETCH(qint64, otherPrice);
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(double, storedAmount);
        QFETCH(qint64, storedPrice);
        QFETCH(bool, refused);
        XInStorageEntity receipt(E1, Me());
        auto addLine = [&](double lineAmount, qint64 linePrice) {
            auto* line = new XInStorageItemEntity(receipt.GetId());
            line->SetType(XISIE_Other);
            line->SetMaterialId(world_->bolt->GetId());
            line->SetAmound(lineAmount);
            line->SetRecommendedSellingPriceInt64(linePrice);
            receipt.AppendItem(line);
            return line->GetId();
        };
        if (otherPrice != 0)
            addLine(1, otherPrice);
        const QString lineId = addLine(amount, price);
        QVERIFY(Store(receipt));
        Hosted<qav::ui::view::XInStorageItemView> hosted(2, Loaded(receipt.GetId()));
        QVERIFY(hosted.initOk);
        XInStorageItemEntity* line = hosted.view->GetEntity()->GetItem(lineId);
        QVERIFY(line);

        QVERIFY(qav::test::TypeKeysIntoCell(hosted.Grid(), lineId, column, keys));
        QCOMPARE(hosted.messages.contains(XLanguage::Tr(QList<qav::core::XLanguageContentType>{924, 785})), refused);
        auto* editor = qobject_cast<QLineEdit*>(hosted.Cell(lineId, column)->GetWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), shown);
        QCOMPARE(line->GetAmound(), storedAmount);
        QCOMPARE(line->GetRecommendedSellingPriceInt64(), storedPrice);
        hosted.view->Save();
        QCOMPARE(db_.Scalar("SELECT amound FROM tb_in_storage_item WHERE id = '" + lineId + "'").toDouble(), storedAmount);
        QCOMPARE(db_.Scalar("SELECT recommended_selling_price_int64 FROM tb_in_storage_item WHERE id = '" + lineId + "'")
                     .toLongLong(),
                 storedPrice);
    }

    // A type change drops the references of the old type and the unit (the new type's reference is
    // chosen afresh), so that a stale cost-application line is no longer received for its application.
    void typeChangeClearsReferences_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("cost line to other") << 0 << 2;
        QTest::newRow("other to semi-finished") << 2 << 1;
        QTest::newRow("semi-finished to cost line") << 1 << 0;
    }
    void typeChangeClearsReferences()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        const QString id = Receipt(0, {});
        XInStorageItemEntity line(id);
        line.SetType(from);
        line.SetApplyCostItemId(from == 0 ? WaitingLine(Me()) : NULL_STRING);
        line.SetMaterialId(from == 2 ? world_->bolt->GetId() : NULL_STRING);
        line.SetProcessDrawId(from == 1 ? QStringLiteral("drawing") : NULL_STRING);
        line.SetSemiFinishedId(from == 1 ? QStringLiteral("good") : NULL_STRING);
        line.SetUnitId(world_->box->GetId());
        line.SetAmound(2);
        QVERIFY(Store(line));
        Hosted<qav::ui::view::XInStorageItemView> hosted(2, Loaded(id));
        if (from == 1) {
            // A stored good that is not one of the drawing's falls back to "请选择".
            QCOMPARE(hosted.Cell(line.GetId(), 2)->GetValue().toString(), NULL_STRING);
            QCOMPARE(hosted.Cell(line.GetId(), 2)->GetEnumParam().value(NULL_STRING), XLanguage::Tr(173));
        }
        emit hosted.view->GetTable()->SendChange(line.GetId(), QStringLiteral("type"), QVariant(to));
        QCOMPARE(hosted.Cell(line.GetId(), 0)->GetValue().toInt(), to);
        hosted.view->Save();
        const auto column = [&](const QString& name) {
            const QVariant value = db_.Scalar("SELECT " + name + " FROM tb_in_storage_item WHERE id = '" + line.GetId() + "'");
            return value.isNull() ? NULL_STRING : value.toString();
        };
        QCOMPARE(column(QStringLiteral("type")).toInt(), to);
        QCOMPARE(column(QStringLiteral("unit_id")), NULL_STRING);
        QCOMPARE(column(QStringLiteral("apply_cost_item_id")), NULL_STRING);
        QCOMPARE(column(QStringLiteral("material_id")), NULL_STRING);
        QCOMPARE(column(QStringLiteral("process_draw_id")), NULL_STRING);
        QCOMPARE(column(QStringLiteral("semi_finished_id")), NULL_STRING);
    }

    // A semi-finished batch offers "请选择" and the goods of its drawing's window type; the third
    // cell's choice is the line's good.
    void semiFinishedChoice()
    {
        qav::entity::doorwindow::XWindowTypeEntity model(E1, QString(), QStringLiteral("W1"), QStringLiteral("W1"));
        QVERIFY(Store(model));
        qav::entity::produce::XSemiFinishedEntity glass(QStringLiteral("t1"), model.GetId(), QStringLiteral("玻璃"));
        qav::entity::produce::XSemiFinishedEntity sash(QStringLiteral("t1"), model.GetId(), QStringLiteral("扇"));
        QVERIFY(Store(glass) && Store(sash));
        qav::entity::doorwindow::XDoorWindowEntity door(E1, NULL_STRING, model.GetId(), QStringLiteral("C1"));
        QVERIFY(Store(door));
        qav::entity::produce::XProcessDrawEntity drawing(E1, NULL_STRING, door.GetId(), QStringLiteral("图1"));
        QVERIFY(Store(drawing));
        const QString id = Receipt(0, {});
        XInStorageItemEntity line(id);
        line.SetType(XISIE_SemiFinished);
        line.SetProcessDrawId(drawing.GetId());
        line.SetSemiFinishedId(glass.GetId());
        line.SetAmound(3);
        QVERIFY(Store(line));
        Hosted<qav::ui::view::XInStorageItemView> hosted(2, Loaded(id));
        qav::ui::custom::XTableUnit* choice = hosted.Cell(line.GetId(), 2);
        QCOMPARE(choice->GetValue().toString(), glass.GetId());
        QCOMPARE(choice->GetEnumParam().size(), 3);
        QCOMPARE(choice->GetEnumParam().value(NULL_STRING), XLanguage::Tr(173));
        QVERIFY(choice->GetEnumParam().value(sash.GetId()).contains(QStringLiteral("扇")));
        QCOMPARE(hosted.Text(line.GetId(), 1), QStringLiteral("图1"));
        QCOMPARE(hosted.Text(line.GetId(), 17), QStringLiteral("图1"));
        emit hosted.view->GetTable()->SendChange(line.GetId(), QStringLiteral("material_param"), QVariant(sash.GetId()));
        hosted.view->Save();
        QCOMPARE(db_.Scalar("SELECT semi_finished_id FROM tb_in_storage_item WHERE id = '" + line.GetId() + "'").toString(),
                 sash.GetId());
    }

    // Drops: a material adds an "other" line; a waiting cost-application line adds a type-0 line; a
    // line of an application another user handles is ignored with a message; nothing is added to a
    // receipt in review.
    void drops()
    {
        const QString mine = WaitingLine(Me());
        const QString foreign = WaitingLine(User(QStringLiteral("别人"), QStringLiteral("333")));
        const QString id = Receipt(0, {});
        Hosted<qav::ui::view::XInStorageItemView> hosted(2, Loaded(id));
        auto& lines = hosted.view->GetEntity()->GetItemList();
        Drop(hosted.view.get(), QStringLiteral("{\"materialId\": \"%1\"}").arg(world_->bolt->GetId()));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.last()->GetType(), int(XISIE_Other));
        Drop(hosted.view.get(), QStringLiteral("{\"applyCostItemId\": \"%1\"}").arg(mine));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.last()->GetApplyCostItemId(), mine);
        QCOMPARE(lines.last()->GetUnitId(), world_->box->GetId());
        hosted.messages.clear();
        Drop(hosted.view.get(), QStringLiteral("{\"applyCostItemId\": \"%1\"}").arg(foreign));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(hosted.messages.size(), 1);
        Drop(hosted.view.get(), QStringLiteral("not json"));
        QCOMPARE(lines.size(), 2);
        hosted.view->Save();
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_in_storage_item WHERE in_storage_id = '" + id + "'"), 2);

        const QString inReview = Receipt(1, {2});
        Hosted<qav::ui::view::XInStorageItemView> review(2, Loaded(inReview));
        QVERIFY(!review.view->GetIsCellsEditable());
        // Its batch is not deleted either.
        emit review.view->GetTable()->DelBtnClick({FirstLine(inReview)});
        review.view->Save();
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_in_storage_item WHERE in_storage_id = '" + inReview + "'"), 1);
        Drop(review.view.get(), QStringLiteral("{\"materialId\": \"%1\"}").arg(world_->bolt->GetId()));
        Drop(review.view.get(), QStringLiteral("{\"applyCostItemId\": \"%1\"}").arg(mine));
        QCOMPARE(review.view->GetEntity()->GetItemSize(), 1);
        // "仓储配置" stays offered and hands a copy of the line over.
        const QString placed = Receipt(3, {7});
        Hosted<qav::ui::view::XInStorageItemView> passedView(2, Loaded(placed));
        emit passedView.view->GetTable()->OperationBtnClicked(XLanguage::Tr(1475) + XLanguage::Tr(334), {FirstLine(placed)});
        QCOMPARE(passedView.commands.size(), 1);
        QCOMPARE(passedView.commands.first().first, 842);
        std::unique_ptr<QObject> copy(passedView.commands.first().second.value(QStringLiteral("entity")).value<QObject*>());
        auto* batch = qobject_cast<XInStorageItemEntity*>(copy.get());
        QVERIFY(batch);
        QCOMPARE(batch->GetId(), FirstLine(placed));
    }

    // The "项目" choosers: a waiting cost-application line gives its id and unit; another material
    // gives its id with the base unit and its default parameters.
    void choosers()
    {
        const QString waiting = WaitingLine(Me());
        const QString id = Receipt(0, {});
        XInStorageItemEntity costLine(id), other(id);
        costLine.SetAmound(2);
        other.SetType(XISIE_Other);
        other.SetMaterialId(world_->bolt->GetId());
        other.SetUnitId(world_->box->GetId());
        other.SetAmound(1);
        QVERIFY(Store(costLine) && Store(other));
        qav::entity::material::XMaterialEntity* nut = nullptr;
        for (auto* material : world_->enterprise->GetMaterialList())
            if (material->GetName() == QStringLiteral("螺母"))
                nut = material;
        QVERIFY(nut);
        Hosted<qav::ui::view::XInStorageItemView> hosted(2, Loaded(id));
        auto* table = hosted.view->GetTable();
        bool isSelect = false;
        QString title;
        {
            XModalHook::Scope hook([&waiting](const XModalHook::Request& request) -> QVariant {
                if (auto* dialog = qobject_cast<qav::ui::dialog::XSelectApplyCostItemDialog*>(request.object))
                    dialog->OperationBtn(XLanguage::Tr(23), {waiting});
                return QVariant();
            });
            emit table->SendSelectBtnClicked(costLine.GetId(), QStringLiteral("resource_id"), isSelect, title);
        }
        XInStorageItemEntity* chosen = hosted.view->GetEntity()->GetItem(costLine.GetId());
        QCOMPARE(chosen->GetApplyCostItemId(), waiting);
        QCOMPARE(chosen->GetUnitId(), world_->box->GetId());
        QVERIFY(hosted.Text(costLine.GetId(), 1).startsWith(QStringLiteral("FY2026121-1 ")));
        {
            XModalHook::Scope hook([nut](const XModalHook::Request& request) -> QVariant {
                if (auto* dialog = qobject_cast<qav::ui::dialog::XSelectMaterialDialog*>(request.object))
                    emit dialog->GetTable()->OperationBtnClicked(XLanguage::Tr(23), {nut->GetId()});
                return QVariant();
            });
            emit table->SendSelectBtnClicked(other.GetId(), QStringLiteral("resource_id"), isSelect, title);
        }
        XInStorageItemEntity* changed = hosted.view->GetEntity()->GetItem(other.GetId());
        QCOMPARE(changed->GetMaterialId(), nut->GetId());
        QCOMPARE(changed->GetUnitId(), NULL_STRING);
        QVERIFY(hosted.view->GetIsChanged());
        hosted.view->Save();
        QCOMPARE(db_.Scalar("SELECT apply_cost_item_id FROM tb_in_storage_item WHERE id = '" + costLine.GetId() + "'").toString(),
                 waiting);
        QCOMPARE(db_.Scalar("SELECT material_id FROM tb_in_storage_item WHERE id = '" + other.GetId() + "'").toString(),
                 nut->GetId());
    }

    // A material deleted in the catalogue, then read again as the refresh of a closing child view
    // reads it: the line's material picker does not offer it (a click on it is not possible), the
    // line keeps its material and nothing naming the deleted one is stored.
    void materialDeletedInTheCatalogueIsNotOffered()
    {
        const QString id = Receipt(0, {5});
        const QString line = FirstLine(id);
        qav::entity::material::XMaterialEntity* nut = world_->enterprise->GetMaterialList().last();
        QCOMPARE(nut->GetName(), QStringLiteral("螺母"));
        nut->SetEntityDel();
        XInfo saved;
        QVERIFY2(nut->Save(saved), qPrintable(saved.GetInfo()));
        qav::service::material::XMaterialService::GetService().QueryParam(
            {nut}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("meu")}));
        Hosted<qav::ui::view::XInStorageItemView> hosted(2, Loaded(id));
        QStringList offered;
        {
            XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
                auto* dialog = qobject_cast<qav::ui::dialog::XSelectMaterialDialog*>(request.object);
                if (!dialog)
                    return QVariant();
                qav::ui::custom::XTableWidget* grid = dialog->GetTable()->GetTableWidget();
                offered = qav::test::TableRowIds(grid);
                if (grid->GetRowByEntityId(nut->GetId()))
                    emit dialog->GetTable()->OperationBtnClicked(XLanguage::Tr(23), {nut->GetId()});
                return QVariant(dialog->result());
            });
            bool isSelect = false;
            QString title;
            emit hosted.view->GetTable()->SendSelectBtnClicked(line, QStringLiteral("resource_id"), isSelect, title);
        }
        QCOMPARE(offered, QStringList{world_->bolt->GetId()});
        QCOMPARE(hosted.view->GetEntity()->GetItem(line)->GetMaterialId(), world_->bolt->GetId());
        QVERIFY(!hosted.view->GetIsChanged());
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_in_storage_item WHERE material_id = '" + nut->GetId() + "'").toInt(), 0);
    }

    // A line's material is picked anew with the cell's "..." button; before 保存 another program
    // deletes that material's row: the save is refused with the word naming the material, 保存成功
    // is never said, and no stored line names the gone material (the line keeps the bolt).
    void materialDeletedBeforeTheSaveIsRefused()
    {
        const QString id = Receipt(0, {5});
        const QString line = FirstLine(id);
        qav::entity::material::XMaterialEntity* nut = world_->enterprise->GetMaterialList().last();
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_material WHERE id = '" + nut->GetId() + "'"), 1);
        Hosted<qav::ui::view::XInStorageItemView> hosted(2, Loaded(id));
        qav::ui::custom::XTableUnit* cell = hosted.Cell(line, 1);
        QWidget* shown = cell ? qobject_cast<QWidget*>(cell->GetWidget()) : nullptr;
        QPushButton* pick = shown && shown->parentWidget() ? shown->parentWidget()->findChild<QPushButton*>() : nullptr;
        QVERIFY(pick);
        {
            XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
                auto* dialog = qobject_cast<qav::ui::dialog::XSelectMaterialDialog*>(request.object);
                if (!dialog)
                    return QVariant();
                emit dialog->GetTable()->OperationBtnClicked(XLanguage::Tr(23), {nut->GetId()});
                return QVariant(dialog->result());
            });
            QTest::mouseClick(pick, Qt::LeftButton);
        }
        QCOMPARE(hosted.view->GetEntity()->GetItem(line)->GetMaterialId(), nut->GetId());
        QVERIFY(hosted.view->GetIsChanged());
        QVERIFY(db_.Exec("DELETE FROM tb_material WHERE id = '" + nut->GetId() + "'"));
        // The line is named as its row shows it, by its material's name, and so is the gone material.
        const QString named = qav::core::XFormatTool::QuoteValue(nut->GetName());
        qav::test::RefuseWriteOfAGoneLink(*hosted.view, hosted.messages, XLanguage::Tr(nut->GetEntityName()) + named, named);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_in_storage_item WHERE material_id = '" + nut->GetId() + "'"), 0);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_in_storage_item WHERE id = '" + line + "' AND material_id = '"
                       + world_->bolt->GetId() + "'"),
                 1);
    }

    // Places read again after the place view closes; a deleted line takes its warehouse places with
    // it; a refused delete keeps both.
    void deletedLineTakesItsPlaces()
    {
        qav::entity::jxc::XStorageEntity storage(E1, QStringLiteral("A"), QString());
        QVERIFY(Store(storage));
        const QString id = Receipt(0, {5});
        const QString line = FirstLine(id);
        QVERIFY(Place(line, storage.GetId(), 5));
        Hosted<qav::ui::view::XInStorageItemView> hosted(2, Loaded(id));
        QCOMPARE(hosted.Text(line, 12), QStringLiteral("A-5"));
        // A closed warehouse-place view has the places read again; the line's own edit stays.
        emit hosted.view->GetTable()->SendChange(line, QStringLiteral("remark"), QVariant(QStringLiteral("改过")));
        QVERIFY(db_.Exec("UPDATE tb_warehouse_location SET amound = 3 WHERE in_storage_item_id = '" + line + "'"));
        hosted.view->SubViewAskRefresh({{QStringLiteral("inStorageItemId"), line}});
        QCOMPARE(hosted.Text(line, 12), QStringLiteral("A-3"));
        hosted.view->Save();
        QCOMPARE(db_.Scalar("SELECT remark FROM tb_in_storage_item WHERE id = '" + line + "'").toString(), QStringLiteral("改过"));
        emit hosted.view->GetTable()->DelBtnClick({line});
        QVERIFY(Refuse(QStringLiteral("DELETE"), QStringLiteral("tb_in_storage_item")));
        hosted.view->Save();
        QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_it")));
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_warehouse_location WHERE in_storage_item_id = '" + line + "'"), 1);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_in_storage_item WHERE id = '" + line + "'"), 1);
        QVERIFY(hosted.view->GetIsChanged());
        hosted.view->Save();
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_warehouse_location WHERE in_storage_item_id = '" + line + "'"), 0);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_in_storage_item WHERE id = '" + line + "'"), 0);
    }
    // The receipt deleted (保存) in its list while its lines view is open, which takes its lines:
    // 添加, a dropped material, an edit of the line and 删除 in the lines view each store nothing
    // and say that the receipt is gone; no line is left without its receipt.
    void linesOfAReceiptDeletedInItsList()
    {
        const QString id = Receipt(0, {10});
        const QString lineId = FirstLine(id);
        QVERIFY(!lineId.isEmpty());
        Hosted<qav::ui::view::XInStorageItemView> lines(2, Loaded(id));
        QVERIFY(lines.initOk);
        {
            Hosted<qav::ui::view::XInStorageView> list(2);
            emit list.view->GetTable()->DelBtnClick({QVariant(id)});
            QVERIFY(list.view->BeginSave());
        }
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_in_storage WHERE id = '" + id + "'"), 0);
        enum { PURCHASE_PRICE = 9 };
        qav::test::RefuseEveryWrite(
            *lines.view, lines.messages, XLanguage::Tr(XInStorageEntity().GetEntityName()),
            {{QStringLiteral("添加"), [&]() { emit lines.view->GetTable()->AddBtnClick(); }, false},
             {QStringLiteral("a dropped material"),
              [&]() { Drop(lines.view.get(), QStringLiteral("{\"materialId\": \"%1\"}").arg(world_->bolt->GetId())); }},
             {QStringLiteral("an edit"),
              [&]() { QVERIFY(qav::test::TypeIntoCell(lines.Grid(), lineId, PURCHASE_PRICE, QStringLiteral("12.5"))); }},
             {QStringLiteral("删除"), [&]() { emit lines.view->GetTable()->DelBtnClick({QVariant(lineId)}); }}});
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_in_storage_item"), 0);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestInStorageViews sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestInStorageViews mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}
#include "tst_x_in_storage_views.moc"
