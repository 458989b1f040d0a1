// The examiner's decisions on documents that wait for approval.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_h/tool/x_bean_tool.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_examine_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "ui/view/jxc/x_approval_workflow.h"
#include <QDate>
#include <QDateTime>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::entity::basics::XUsersEntity;
using qav::entity::jxc::XApplyCostEntity;
using qav::entity::jxc::XExamineEntity;
using qav::entity::jxc::XTaskFlowEntity;

namespace qav::ui::view {

namespace {

using Result = XApprovalWorkflow::DecideResult;

// Selects the one row whose id equals the given text. ReadStatus and StoreStatus both build their
// query here, so the status that is checked and the status that is written belong to the same
// document.
XQueryObject ById(const QString& id)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL, id, true));
    return query;
}

// The stored status of a document: false with the database's text when the read failed; -1 when
// the document is gone.
template <typename S>
bool ReadStatus(S& service, const QString& id, int& status, XInfo& info)
{
    // Reads the one column from the database instead of loading the entity, so the document held
    // in memory keeps its values and may differ from what is found here.
    XQueryObject query = ById(id);
    const QList<QVariant> values = service.FindProperty(query, QStringLiteral("process_status"), info);
    if (!info.GetIsFunResult())
        return false;
    // A successful read without a row gives -1. GetIsWaiting accepts -1 for no kind, so Decide
    // answers Gone for a deleted document without a separate test.
    status = values.isEmpty() ? -1 : values.first().toInt();
    return true;
}

// Writes process_status alone, so other unsaved changes in the loaded document are not stored
// along with a decision.
template <typename S>
bool StoreStatus(S& service, const QString& id, int status, XInfo& info)
{
    XQueryObject query = ById(id);
    return service.Update({QStringLiteral("process_status")}, {QVariant(status)}, query, false, info);
}

// Wraps a plain text for the message list. Failure below serves the steps that already carry an
// XInfo of their own.
XInfo Message(const QString& text, qav::core::XInfoType type)
{
    XInfo info(text, type);
    return info;
}

// A failed read or write as a message of its own.
Result Failure(XInfo& step, QList<XInfo>& messages)
{
    // A step can fail without leaving a text. The general text is added then, so the caller never
    // receives an empty failure message.
    if (step.GetIsEmpty())
        step.Append(QStringLiteral("数据库操作失败"));
    step.SetError();
    step.SetIsFunResult(false);
    messages << step;
    return Result::Failed;
}

} // namespace

// Each kind waits at exactly one status value, compared as a whole and not bit by bit.
// Applications and write-offs share one document type but wait at different values: a cost
// document stored as 50 is open for a write-off record and closed for an application record.
bool XApprovalWorkflow::GetIsWaiting(int sourceType, int status)
{
    switch (sourceType) {
    case qav::core::XEE_ApplyCost:
        return status == 2;
    case qav::core::XEE_WriteOff:
        return status == 50;
    case qav::core::XEE_InStorage:
    case qav::core::XEE_OutStorage:
    case qav::core::XEE_JxcOrder:
        return status == 1;
    default:
        return false;
    }
}

// Gives the flow type under which a kind is reviewed. Decide uses it to find the examiner's open
// flows and to address the next examiner of stock documents and orders; the -1 also serves there
// as the test for a kind that cannot be decided.
int XApprovalWorkflow::ReviewTaskType(int sourceType)
{
    switch (sourceType) {
    case qav::core::XEE_ApplyCost:
        return qav::core::XTT_ApplyCostExamine;
    case qav::core::XEE_InStorage:
        return qav::core::XTT_InStorageExamine;
    case qav::core::XEE_OutStorage:
        return qav::core::XTT_OutStorageExamine;
    case qav::core::XEE_WriteOff:
        return qav::core::XTT_WriteOffExamine;
    case qav::core::XEE_JxcOrder:
        return qav::core::XTT_JxcOrderExamine;
    default:
        return -1;
    }
}

// Runs in three stages: checks and reads that may still leave without a change, one unit of
// writes, and the restoring of memory if that unit fails. Skipped means the decision did not apply
// or lacked something, Gone that the stored document no longer waits, Failed that a read or write
// broke, Decided that everything was stored. Keep new reads and questions ahead of the unit,
// because the early returns there have nothing to undo. Neither the record nor the flows are
// deleted here.
XApprovalWorkflow::DecideResult XApprovalWorkflow::Decide(XExamineEntity* record, int decision,
                                                          const QList<XTaskFlowEntity*>& flows,
                                                          const AskOwnAuthority& ask, QList<XInfo>& messages)
{
    if (!record)
        return Result::Skipped;
    const int sourceType = record->GetSourceTypeToEnum();
    qav::core::XBaseEntity* document = record->GetSourceEntity();
    // qobject_cast yields null for a missing document as well as for one of another class, so the
    // test below catches both cases at once.
    auto* application = qobject_cast<XApplyCostEntity*>(document);
    auto* receipt = qobject_cast<qav::entity::jxc::XInStorageEntity*>(document);
    auto* issue = qobject_cast<qav::entity::jxc::XOutStorageEntity*>(document);
    auto* order = qobject_cast<qav::entity::jxc::XJxcOrderEntity*>(document);
    const bool costKind = sourceType == qav::core::XEE_ApplyCost || sourceType == qav::core::XEE_WriteOff;
    // Past this test the document exists and matches its kind. The later branches rely on that:
    // they test only costKind, receipt and issue, and take what remains to be an order.
    if ((costKind && !application) || (sourceType == qav::core::XEE_InStorage && !receipt)
        || (sourceType == qav::core::XEE_OutStorage && !issue) || (sourceType == qav::core::XEE_JxcOrder && !order)
        || ReviewTaskType(sourceType) < 0) {
        qInfo().noquote() << QStringLiteral("x_examine_view审核时，审核实体为空，主键：") + record->GetSourceId();
        return Result::Skipped;
    }
    // The decisions each kind offers; any other is logged and changes nothing.
    const bool offered = decision == qav::core::XEE_Pass
        || (decision == qav::core::XEE_Reject
            && (sourceType == qav::core::XEE_ApplyCost || sourceType == qav::core::XEE_InStorage
                || sourceType == qav::core::XEE_OutStorage))
        || (decision == qav::core::XEE_Modify
            && (sourceType == qav::core::XEE_ApplyCost || sourceType == qav::core::XEE_WriteOff
                || sourceType == qav::core::XEE_JxcOrder));
    // The status switch further down depends on this filter. A rejected write-off, for instance,
    // has no branch of its own there and would run into the branches of a pass.
    if (!offered) {
        qInfo().noquote() << QStringLiteral("未处理审核类型！") << decision;
        return Result::Skipped;
    }
    const QString documentId = document->GetId();

    // The stored status first: another examiner or another running copy may have decided already.
    XInfo readInfo;
    int stored = -1;
    bool read = false;
    // Both cost kinds go through the same service; the others are told apart by the pointer that
    // the casts filled.
    if (costKind)
        read = ReadStatus(qav::service::jxc::XApplyCostService::GetService(), documentId, stored, readInfo);
    else if (receipt)
        read = ReadStatus(qav::service::jxc::XInStorageService::GetService(), documentId, stored, readInfo);
    else if (issue)
        read = ReadStatus(qav::service::jxc::XOutStorageService::GetService(), documentId, stored, readInfo);
    else
        read = ReadStatus(qav::service::jxc::XJxcOrderService::GetService(), documentId, stored, readInfo);
    // A failed read must not look like a vanished document: it is reported as Failed, while Gone
    // is kept for a read that succeeded.
    if (!read)
        return Failure(readInfo, messages);
    if (!GetIsWaiting(sourceType, stored)) {
        messages << Message(QStringLiteral("该单据已不在待审核状态(已被其他审核人处理、撤回或删除)，不能再审核"),
                            qav::core::XInfoType(3));
        return Result::Gone;
    }

    // A pass of a cost application needs its handler.
    if (sourceType == qav::core::XEE_ApplyCost && decision == qav::core::XEE_Pass
        && application->GetWoUsersId() == qav::core::NULL_STRING) {
        // The handler becomes the receiver of the purchase flow once the application is finally
        // passed. It is demanded at every pass, even when another examiner still follows.
        messages << Message(QStringLiteral("请选择经办人"), qav::core::XInfoType(3));
        return Result::Skipped;
    }

    const QString currentId = currentUser_ ? currentUser_->GetId() : qav::core::NULL_STRING;
    // The next examiner of a pass, read before anything is written.
    std::unique_ptr<XUsersEntity> next;
    // After a successful lookup, a null next means that nobody has to examine after this user,
    // which makes the pass final. For the other decisions next stays null and is not consulted.
    if (decision == qav::core::XEE_Pass) {
        XInfo nextInfo;
        XUsersEntity* user = nullptr;
        if (sourceType == qav::core::XEE_ApplyCost)
            user = qav::service::jxc::XApplyCostService::GetService().GetNextExamineUsers(currentId, application, nextInfo);
        else if (sourceType == qav::core::XEE_WriteOff)
            user = qav::service::jxc::XApplyCostService::GetService().GetNextWriteOffExamineUsers(currentId, application,
                                                                                                nextInfo);
        else if (receipt)
            user = qav::service::jxc::XInStorageService::GetService().GetNextExamineUsers(currentId, receipt, nextInfo);
        else if (issue)
            user = qav::service::jxc::XOutStorageService::GetService().GetNextExamineUsers(currentId, issue, nextInfo);
        else
            user = qav::service::jxc::XJxcOrderService::GetService().GetNextExamineUsers(currentId, order, nextInfo);
        // The unique_ptr takes the user over before the result is checked, so the object is freed
        // on the failure return too.
        next.reset(user);
        if (!nextInfo.GetIsFunResult())
            return Failure(nextInfo, messages);
    }

    // Own authority: a cost application with a further examiner due may be passed by this one
    // within his limits. The month's sum is read now, so other views and a new month count.
    bool ownAuthority = false;
    double amount = 0;
    // Without a further examiner the pass is final anyway, so limits matter only when next is set.
    if (sourceType == qav::core::XEE_ApplyCost && next && currentUser_) {
        // Money is held in hundredths, while the limit check takes whole units with decimals:
        // 123456 becomes 1234.56. The month's sum is converted the same way below.
        amount = application->GetMoneyInt64() * 0.01;
        bool sumRead = false;
        double monthSum = 0;
        const QList<qav::entity::basics::XPrivilegesEntity*> privileges = currentUser_->GetPrivilegesList(true);
        for (qav::entity::basics::XPrivilegesEntity* privilege : privileges) {
            const QList<qav::entity::basics::XPrivilegesParamEntity*>& params = privilege->GetPrivilegesParamList();
            // A privilege without parameters states no limits to check against and is passed over.
            if (params.isEmpty())
                continue;
            qav::entity::basics::XPrivilegesParamEntity* applies = nullptr;
            const int type = privilege->GetPrivilegesTypeToEnum();
            for (qav::entity::basics::XPrivilegesParamEntity* param : params) {
                // Type 809 applies to every application, 810 only when the parameter names the
                // application's project, 811 only when it names its engineering id. The first
                // matching parameter of a privilege is the one used.
                if (type == 809 || (type == 810 && param->GetEntityId() == application->GetProjectId())
                    || (type == 811 && param->GetEntityId() == application->GetEngineeringId())) {
                    applies = param;
                    break;
                }
            }
            if (!applies)
                continue;
            // The sum is read when the first applicable privilege turns up and then reused, so a
            // user without one costs no query and a user with several costs one.
            if (!sumRead) {
                XInfo sumInfo;
                const QDate today = QDate::currentDate();
                // The frame runs from the first of this month at midnight to the first of the
                // next: on 17 December it is 1 December to 1 January, the year change being
                // handled by addMonths.
                const QDateTime from(QDate(today.year(), today.month(), 1), QTime(0, 0));
                const qint64 sum = qav::service::jxc::XExamineService::GetService().GetApprovedSumMoneyByTimeFrameInt64(
                    enterpriseId_, currentId, qav::core::XEE_ApplyCost, from, from.addMonths(1), true, sumInfo);
                if (!sumInfo.GetIsFunResult())
                    return Failure(sumInfo, messages);
                monthSum = sum * 0.01;
                sumRead = true;
            }
            XInfo authInfo;
            applies->IsInAuth(amount, monthSum, authInfo);
            // The outcome is reported whether or not the limits allow the pass. After a refusal
            // the loop goes on, since another privilege may still allow it.
            messages << authInfo;
            if (authInfo.GetIsFunResult()) {
                // The examiner is asked once at most, and either answer ends the search. On a no,
                // or with no callback given, the application goes on to the next examiner as
                // usual. Asking here keeps the question out of the write unit.
                ownAuthority = ask && ask();
                break;
            }
        }
    }

    // The earlier passes that a request for modification outdates, read before the unit opens (the
    // selection gives the same rows before and after the new status is stored).
    QList<QVariant> outdatedIds;
    if (decision == qav::core::XEE_Modify) {
        XQueryObject query;
        query.AppendParam(XQueryParam(QStringLiteral("source_id"), qav::core::XQPO_EQUAL, documentId, true));
        query.AppendParam(XQueryParam(QStringLiteral("examine_status"), qav::core::XQPO_EQUAL, int(qav::core::XEE_Pass), true));
        // The status belongs to the cost document and not to the examine row, hence the join. Bit
        // 16 is clear in 2 and in the 6 that replaces it, and set in both 50 (32+16+2) and 82
        // (64+16+2), so the condition holds equally before and after the change.
        if (costKind) {
            query.GetQueryProjections().AppendJoin(
                QStringLiteral("INNER JOIN tb_apply_cost AS tbac ON tbac.id=entity.source_id "));
            query.AppendParam(XQueryParam(QStringLiteral("tbac.process_status"),
                                          sourceType == qav::core::XEE_ApplyCost ? qav::core::XQPO_BIT_NOT_SET
                                                                                 : qav::core::XQPO_BIT_SET,
                                          16, true));
        }
        XInfo findInfo;
        outdatedIds = qav::service::jxc::XExamineService::GetService().FindProperty(query, QStringLiteral("id"), findInfo);
        if (!findInfo.GetIsFunResult())
            return Failure(findInfo, messages);
    }

    // The new stored status (-1: unchanged) and the flow the decision creates.
    int newStatus = -1;
    // While this stays -1 no flow is created, as with a rejection, a request for modification or
    // the last pass of a write-off.
    int createType = -1;
    QString createFor;
    switch (sourceType) {
    case qav::core::XEE_ApplyCost:
        if (decision == qav::core::XEE_Modify) {
            // The cost statuses are sums of bits. From the waiting 2, modification adds 4 to give
            // 6, rejection adds 8 to give 10, and the final pass adds 16 to give 18.
            newStatus = 6;
        } else if (decision == qav::core::XEE_Reject) {
            newStatus = 10;
        } else if (next && !ownAuthority) {
            // The status is left alone on purpose: the document must remain at its waiting value,
            // or the next examiner's decision would end as Gone.
            createType = qav::core::XTT_ApplyCostExamine;
            createFor = next->GetId();
        } else {
            newStatus = 18;
            createType = qav::core::XTT_Purchase;
            createFor = application->GetWoUsersId();
        }
        break;
    case qav::core::XEE_WriteOff:
        if (decision == qav::core::XEE_Modify) {
            // The waiting write-off is 50. Modification replaces its bit 32 by 64, giving 82; the
            // final pass keeps all bits and adds 128, giving 178.
            newStatus = 82;
        } else if (next) {
            createType = qav::core::XTT_WriteOffExamine;
            createFor = next->GetId();
        } else {
            newStatus = 178;
        }
        break;
    // Only the two storage kinds and the order arrive here, as unsupported kinds have already
    // returned. All three wait at 1 and share the results 2 and 3.
    default:
        // Stock documents and orders: a rejection or a request for modification returns the
        // document to its submitter (status 2), who corrects and submits it again.
        if (decision != qav::core::XEE_Pass) {
            newStatus = 2;
        } else if (next) {
            createType = ReviewTaskType(sourceType);
            createFor = next->GetId();
        } else {
            newStatus = 3;
        }
        break;
    }

    // The examiner's open review flows of this kind for the document.
    QList<XTaskFlowEntity*> toComplete;
    // The caller's list may hold null entries, finished flows and flows of other documents. A
    // flow's params carry the document id, which ties it to this decision; flows in entity state 4
    // are left out.
    for (XTaskFlowEntity* flow : flows) {
        if (flow && !flow->GetIsComplete() && flow->GetEntityState() != 4 && flow->GetTaskType() == ReviewTaskType(sourceType)
            && flow->GetParams() == documentId)
            toComplete << flow;
    }

    // What the unit changes in memory, put back when it cannot be stored.
    const QVariant statusBefore = document->property("process_status");
    const int examineBefore = record->GetExamineStatus();
    const bool authBefore = record->GetIsUseAuth();
    const QDateTime createdBefore = record->GetCreatetime();
    // Runs parallel to toComplete, index by index, so neither list may be changed between here and
    // the restoring loop.
    QList<QDateTime> completedBefore;
    for (XTaskFlowEntity* flow : toComplete)
        completedBefore << flow->GetCompleteTime();

    XInfo writeInfo;
    // The steps run in a fixed order and the first one that fails returns false, which skips the
    // rest. Each step writes its messages to the same unit info. Anything newly changed in memory
    // in here also needs a saved value above and a line in the restoring block below.
    const bool ok = qav::entity::jxc::XJxcDocumentSave::Run(writeInfo, [&](XInfo& unit) {
        if (newStatus >= 0) {
            bool stored = false;
            if (costKind) {
                // The setter receives only the newly added bit, whereas StoreStatus receives the
                // whole sum: 6 goes with 4, 10 with 8, 18 with 16, 82 with 64, and the remaining
                // 178 with 128. The other kinds use one and the same number for both.
                application->SetProcessStatusToEnum(newStatus == 6 ? 4 : newStatus == 10 ? 8 : newStatus == 18 ? 16
                                                                     : newStatus == 82  ? 64
                                                                                        : 128);
                stored = StoreStatus(qav::service::jxc::XApplyCostService::GetService(), documentId, newStatus, unit);
            } else if (receipt) {
                receipt->SetProcessStatusToEnum(newStatus);
                stored = StoreStatus(qav::service::jxc::XInStorageService::GetService(), documentId, newStatus, unit);
            } else if (issue) {
                issue->SetProcessStatusToEnum(newStatus);
                stored = StoreStatus(qav::service::jxc::XOutStorageService::GetService(), documentId, newStatus, unit);
            } else {
                order->SetProcessStatusToEnum(newStatus);
                stored = StoreStatus(qav::service::jxc::XJxcOrderService::GetService(), documentId, newStatus, unit);
            }
            if (!stored)
                return false;
        }
        // The list is filled only for a request for modification that found earlier passes.
        // Without ids the update is skipped, so no query with an empty IN list is built.
        if (!outdatedIds.isEmpty()) {
            XQueryObject query;
            query.AppendParam(XQueryParam(QStringLiteral("id"), qav::core::XQPO_IN, outdatedIds, true));
            if (!qav::service::jxc::XExamineService::GetService().Update({QStringLiteral("examine_status")},
                                                                         {QVariant(int(qav::core::XEE_Outmoded))},
                                                                         query, false, unit))
                return false;
        }
        if (createType >= 0
            && !qav::service::jxc::XTaskFlowService::GetService().Create(enterpriseId_, createFor, createType, documentId,
                                                                         unit))
            return false;
        record->SetExamineStatusToEnum(decision);
        // The mark is only ever set here, never cleared, so a record decided without own authority
        // keeps the value it had.
        if (ownAuthority)
            record->SetIsUseAuth(true);
        // The record's creation time is replaced by the moment of the decision; the former value
        // survives only in createdBefore.
        record->SetCreatetime(QDateTime::currentDateTime());
        if (!record->Save(unit))
            return false;
        // The last step's result is the result of the whole unit, so flows that cannot be
        // completed also make the decision fail.
        return qav::service::jxc::XTaskFlowService::GetService().Complete(toComplete, unit);
    });
    if (!ok) {
        // The raw property is written back, just as it was read, instead of going through
        // SetProcessStatusToEnum, which takes single bits for cost documents. It also lets one
        // line serve all document classes.
        document->setProperty("process_status", statusBefore);
        record->SetExamineStatus(examineBefore);
        record->SetIsUseAuth(authBefore);
        record->SetCreatetime(createdBefore);
        for (int i = 0; i < toComplete.size(); ++i)
            toComplete.at(i)->SetCompleteTime(completedBefore.at(i));
        return Failure(writeInfo, messages);
    }
    // Names the next examiner only if a review flow went to him. With own authority next is still
    // set, but the flow created is the purchase flow for the handler, so no such message appears.
    if (createType >= 0 && createType != qav::core::XTT_Purchase && next)
        messages << Message(XLanguage::Tr(10417).arg(next->GetNameAndPhone(enterpriseId_)), qav::core::XInfoType(0));
    // A passed application shows its users as stored now.
    if (sourceType == qav::core::XEE_ApplyCost && decision == qav::core::XEE_Pass)
        qav::service::jxc::XApplyCostService::GetService().QueryParam({application},
                                                                     qav::core::XBeanTool::InitLoadMap({QStringLiteral("u")}));
    // Reached only after the unit was stored; the reload above does not affect the result.
    return Result::Decided;
}

} // namespace qav::ui::view
