// Submitting purchase-sale-inventory documents into approval.
#include "ui/view/jxc/x_approval_workflow.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_message_service.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include <QDateTime>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XUsersEntity;
using qav::entity::jxc::XApplyCostEntity;

namespace qav::ui::view {

namespace {
// Takes a failed step's message into the caller's record as an error.
bool Failed(XInfo& info, XInfo& step)
{
    // A step can fail without leaving any text, so a general database message fills in and the
    // user never gets an error with nothing in it.
    if (step.GetIsEmpty())
        step.Append(QStringLiteral("数据库操作失败"));
    info.Append(step);
    info.SetError();
    info.SetIsFunResult(false);
    return false;
}
} // namespace

// The user pointer is kept but not owned, so it must stay valid for as long as submissions run. It
// may be null: the submit steps then use an empty name or id.
XApprovalWorkflow::XApprovalWorkflow(const QString& enterpriseId, XUsersEntity* currentUser,
                                     qav::core::XClientType clientType, const QString& creatorUsersId)
    : enterpriseId_(enterpriseId), currentUser_(currentUser), clientType_(clientType), creatorUsersId_(creatorUsersId)
{
}

// An examiner alone does not decide it: with an examiner found and client type 1 the result is
// still false, and the document passes at once.
bool XApprovalWorkflow::GetIsToReview(bool hasNextExaminer, qav::core::XClientType clientType)
{
    return hasNextExaminer && clientType != 1;
}

QString XApprovalWorkflow::NoticeContent(const QString& handlerNameAndPhone)
{
    return QStringLiteral("有用户提交了费用申请，您还没有配置审核人，此申请已经默认审核通过，由待办人") + handlerNameAndPhone
        + QStringLiteral("处理！");
}

// Shared path of the five kinds: remember the old values, stamp the time, find the examiner, then
// write everything in one unit. The kind supplies what differs, and both failure exits put the old
// values back before reporting.
bool XApprovalWorkflow::Submit(qav::core::XBaseEntity* document, const Kind& kind, const NextExaminer& next,
                               const std::function<bool(XInfo&)>& onPass, XInfo& info)
{
    // This test must stay first. The callers hand over a null document together with an empty kind
    // and empty functions, and calling an empty std::function throws.
    if (!document) {
        info.Append(10064);
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }
    // What the submission changes in memory, put back when it cannot be stored.
    QList<QVariant> before;
    // Only the listed columns are remembered. Whatever stamp, setStatus or onPass changes on the
    // document has to be named in kind.columns, or it would keep its new value after a failed
    // submission.
    for (const QByteArray& column : kind.columns)
        before << document->property(column.constData());
    // Values are matched to columns by position, so both lists keep the same order and length.
    auto restore = [&]() {
        for (int i = 0; i < kind.columns.size(); ++i)
            document->setProperty(kind.columns.at(i).constData(), before.at(i));
    };
    // The routing counts decisions made since the current submission, so the time comes first.
    kind.stamp();
    XInfo readInfo;
    // The examiner returned by next is owned here and freed on every exit. The lookup runs before
    // the unit opens, so a failed read leaves nothing to roll back.
    std::unique_ptr<XUsersEntity> examiner(next(readInfo));
    // A null examiner is a normal answer meaning nobody is due; only the result flag of the read
    // tells a failure from it.
    if (!readInfo.GetIsFunResult()) {
        restore();
        return Failed(info, readInfo);
    }
    const bool review = GetIsToReview(examiner != nullptr, clientType_);
    XInfo writeInfo;
    // Any false returned inside the unit makes the submission fail as a whole, so the status, the
    // task flow and the document cannot be stored apart from each other.
    const bool stored = qav::entity::jxc::XJxcDocumentSave::Run(writeInfo, [&](XInfo& unit) {
        if (review) {
            kind.setStatus(kind.reviewStatus);
            if (!qav::service::jxc::XTaskFlowService::GetService().Create(enterpriseId_, examiner->GetId(),
                                                                         kind.reviewTask, document->GetId(), unit))
                return false;
        } else {
            kind.setStatus(kind.passStatus);
            if (onPass && !onPass(unit))
                return false;
        }
        // The document is saved last because onPass may still change it: for a cost application it
        // sets the handler, which this save has to include.
        return document->Save(unit);
    });
    if (!stored) {
        restore();
        return Failed(info, writeInfo);
    }
    // The user's message is added only after the unit succeeded, so a refused submission never
    // reports an examiner or an approval.
    if (review) {
        info.Append(XLanguage::Tr(10417).arg(examiner->GetNameAndPhone(enterpriseId_)));
    } else {
        info.Append(10326);
        info.Append(10416);
    }
    info.SetIsFunResult(true);
    return true;
}

bool XApprovalWorkflow::SubmitApplyCost(XApplyCostEntity* application, XInfo& info)
{
    if (!application)
        return Submit(nullptr, {}, {}, {}, info);
    // The handler is chosen before the unit opens: a failed read of the 814 holders refuses the
    // submission instead of making the applicant the handler.
    QString handlerId = application->GetApplyUsersId();
    QString handlerName = currentUser_ ? currentUser_->GetNameAndPhone(enterpriseId_) : QString();
    // Lets the holders be read at most once per submission; the result stays in the captured
    // handlerId and handlerName.
    bool handlerRead = false;
    XInfo holderInfo;
    auto chooseHandler = [&]() -> bool {
        // Client type 1 skips the read, so the applicant remains the handler there.
        if (handlerRead || clientType_ == 1)
            return true;
        handlerRead = true;
        const QList<XUsersEntity*> holders = qav::service::basics::XUsersService::GetService().GetAllUsersByPrivilegesType(
            application->GetEnterpriseId(), {814}, holderInfo);
        const bool ok = holderInfo.GetIsFunResult();
        // An empty list is no failure: the applicant set above stays the handler. Id and name are
        // taken before the holders are deleted below.
        if (ok && !holders.isEmpty()) {
            handlerId = holders.first()->GetId();
            handlerName = holders.first()->GetNameAndPhone(enterpriseId_);
        }
        qDeleteAll(holders);
        return ok;
    };
    // On pass, Submit calls setStatus(18), and the lambda turns everything but 2 into 16, so
    // SetProcessStatusToEnum receives 16; on review it receives 2. The column wo_users_id is
    // listed because the pass step writes the handler into it.
    Kind kind{2,
              18,
              qav::core::XTT_ApplyCostExamine,
              {"process_status", "submit_time", "wo_users_id"},
              [application]() { application->SetSubmitTime(QDateTime::currentDateTime()); },
              [application](int status) { application->SetProcessStatusToEnum(status == 2 ? 2 : 16); }};
    auto next = [&](XInfo& readInfo) -> XUsersEntity* {
        XUsersEntity* user =
            qav::service::jxc::XApplyCostService::GetService().GetNextExamineUsers(qav::core::NULL_STRING, application,
                                                                                   readInfo);
        // The conditions run left to right: the handler is looked for only when the examiner read
        // succeeded and the application will pass without review. A failure there is handed on as
        // a failed routing read, which stops Submit before it writes.
        if (readInfo.GetIsFunResult() && !GetIsToReview(user != nullptr, clientType_) && !chooseHandler()) {
            delete user;
            readInfo = holderInfo;
            readInfo.SetIsFunResult(false);
            return nullptr;
        }
        return user;
    };
    // Runs inside the unit and only on a pass. By then next has settled handlerId and handlerName,
    // which are captured by reference.
    auto pass = [&](XInfo& unit) -> bool {
        application->SetWoUsersId(handlerId);
        auto& flows = qav::service::jxc::XTaskFlowService::GetService();
        if (!flows.Create(enterpriseId_, handlerId, qav::core::XTT_Purchase, application->GetId(), unit))
            return false;
        const QString messageId = qav::service::basics::XUsersMessageService::GetService().CreateSystem(
            creatorUsersId_, XLanguage::Tr(1351), NoticeContent(handlerName), unit);
        // The notice flow below points to the message by its id, so an empty id ends the unit.
        if (messageId.isEmpty())
            return false;
        return flows.Create(enterpriseId_, creatorUsersId_, qav::core::XTT_Notice, messageId, unit);
    };
    return Submit(application, kind, next, pass, info);
}

bool XApprovalWorkflow::SubmitWriteOff(XApplyCostEntity* application, XInfo& info)
{
    if (!application)
        return Submit(nullptr, {}, {}, {}, info);
    const QString submitter = currentUser_ ? currentUser_->GetId() : QString();
    // Here wo_users_id is set in the stamp, before routing and on both outcomes, whereas a cost
    // application gets it only on a pass. The statuses 32 and 128 reach the document unchanged.
    Kind kind{32,
              128,
              qav::core::XTT_WriteOffExamine,
              {"process_status", "wo_submit_time", "wo_users_id"},
              [application, submitter]() {
                  application->SetWoSubmitTime(QDateTime::currentDateTime());
                  application->SetWoUsersId(submitter);
              },
              [application](int status) { application->SetProcessStatusToEnum(status); }};
    auto next = [application](XInfo& readInfo) {
        return qav::service::jxc::XApplyCostService::GetService().GetNextWriteOffExamineUsers(qav::core::NULL_STRING,
                                                                                            application, readInfo);
    };
    // The empty pass function means an approved write-off only changes its status and is saved,
    // with no to-do or notice.
    return Submit(application, kind, next, {}, info);
}

namespace {
// The stock and order documents: review 1, pass 3, the submit time stamped.
template <typename D>
std::function<void()> StampSubmit(D* document)
{
    // The time is taken when Submit calls the function, not when the kind is built. The document
    // is held by pointer and must outlive the kind.
    return [document]() { document->SetSubmitTime(QDateTime::currentDateTime()); };
}
} // namespace

bool XApprovalWorkflow::SubmitInStorage(qav::entity::jxc::XInStorageEntity* document, XInfo& info)
{
    if (!document)
        return Submit(nullptr, {}, {}, {}, info);
    // No handler is involved, so the status and submit time are all that a failure has to put
    // back.
    Kind kind{qav::core::XISIE_Submit, qav::core::XISIE_Pass, qav::core::XTT_InStorageExamine,
              {"process_status", "submit_time"}, StampSubmit(document),
              [document](int status) { document->SetProcessStatusToEnum(status); }};
    auto next = [document](XInfo& readInfo) {
        return qav::service::jxc::XInStorageService::GetService().GetNextExamineUsers(qav::core::NULL_STRING, document,
                                                                                     readInfo);
    };
    return Submit(document, kind, next, {}, info);
}

bool XApprovalWorkflow::SubmitOutStorage(qav::entity::jxc::XOutStorageEntity* document, XInfo& info)
{
    if (!document)
        return Submit(nullptr, {}, {}, {}, info);
    Kind kind{qav::core::XOSIE_Submit, qav::core::XOSIE_Pass, qav::core::XTT_OutStorageExamine,
              {"process_status", "submit_time"}, StampSubmit(document),
              [document](int status) { document->SetProcessStatusToEnum(status); }};
    // The examiner returned here passes into the ownership of Submit, so this lambda must not keep
    // or delete it.
    auto next = [document](XInfo& readInfo) {
        return qav::service::jxc::XOutStorageService::GetService().GetNextExamineUsers(qav::core::NULL_STRING,
                                                                                      document, readInfo);
    };
    return Submit(document, kind, next, {}, info);
}

bool XApprovalWorkflow::SubmitOrder(qav::entity::jxc::XJxcOrderEntity* order, XInfo& info)
{
    if (!order)
        return Submit(nullptr, {}, {}, {}, info);
    // The setter lambda forwards the status as it is, so the review and pass values given here are
    // exactly what the order receives.
    Kind kind{qav::core::XJOE_Submit, qav::core::XJOE_Pass, qav::core::XTT_JxcOrderExamine,
              {"process_status", "submit_time"}, StampSubmit(order),
              [order](int status) { order->SetProcessStatusToEnum(status); }};
    auto next = [order](XInfo& readInfo) {
        return qav::service::jxc::XJxcOrderService::GetService().GetNextExamineUsers(qav::core::NULL_STRING, order,
                                                                                    readInfo);
    };
    return Submit(order, kind, next, {}, info);
}

} // namespace qav::ui::view
