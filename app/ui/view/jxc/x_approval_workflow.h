// Submitting purchase-sale-inventory documents into approval.
#pragma once
#include "api_cpp/other/x_client_type.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_jxc_enums.h"
#include <QString>
#include <QVariant>
#include <functional>

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::basics {
class XUsersEntity;
}
namespace qav::entity::jxc {
class XApplyCostEntity;
class XExamineEntity;
class XInStorageEntity;
class XJxcOrderEntity;
class XOutStorageEntity;
class XTaskFlowEntity;
} // namespace qav::entity::jxc

namespace qav::ui::view {

// The submit steps of the five approved document kinds (cost application, its write-off,
// stock-in, stock-out, order), without widgets. A document goes to the next examiner with a review
// task when one is due and the edition is not the personal one (client type 1); otherwise it is
// approved at once. An approved cost application gets a handler (the first holder of 814, else its
// applicant), the handler's to-do and a notice to the enterprise's creator.
//
// Every submission is one unit: the status, the times, the handler, the task flows, the notice and
// the document are written in one transaction (one batch in network mode). A failed routing read,
// a failed read of the 814 holders or any failed write stops it with the database's message: the
// document's status, times and handler are put back in memory and nothing is stored.
class XApprovalWorkflow
{
public:
    // `currentUser` names the submitter (the notice names him when the applicant becomes the
    // handler); `creatorUsersId` is the enterprise creator who receives the notice.
    XApprovalWorkflow(const QString& enterpriseId, qav::entity::basics::XUsersEntity* currentUser,
                      qav::core::XClientType clientType, const QString& creatorUsersId);

    // Whether a submission goes to review: an examiner is due and the edition is not personal.
    static bool GetIsToReview(bool hasNextExaminer, qav::core::XClientType clientType);

    // Each gives true when the document was stored in its new status; `info` then holds the
    // message for the user (text 10417 naming the examiner, or texts 10326 and 10416), else the
    // reason of the failure.
    bool SubmitApplyCost(qav::entity::jxc::XApplyCostEntity* application, qav::core::XInfo& info);
    bool SubmitWriteOff(qav::entity::jxc::XApplyCostEntity* application, qav::core::XInfo& info);
    bool SubmitInStorage(qav::entity::jxc::XInStorageEntity* document, qav::core::XInfo& info);
    bool SubmitOutStorage(qav::entity::jxc::XOutStorageEntity* document, qav::core::XInfo& info);
    bool SubmitOrder(qav::entity::jxc::XJxcOrderEntity* order, qav::core::XInfo& info);

    // The notice text of an approval without examiner, naming the handler.
    static QString NoticeContent(const QString& handlerNameAndPhone);

    // What became of one examiner's decision on one pending examine record.
    enum class DecideResult {
        Decided, // stored whole: status, flows, the saved record and the completed review flows
        Skipped, // nothing stored and nothing failed (no document, no handler, no such decision)
        Gone,    // the document no longer waits for review: refused, the pending record is obsolete
        Failed   // a read or a write failed: nothing stored, memory put back as it was
    };
    // Asked when the examiner may pass a cost application on his own authority; true uses it.
    using AskOwnAuthority = std::function<bool()>;

    // The examiner's decision `decision` (4 pass, 3 reject, 1 modify) on a pending record that
    // holds its document. The stored status is read first; the next examiner (or the own-authority
    // question for a cost application, with the month's own-authority sum read now) decides the
    // new status; the status, the outdating of earlier passes, the next review flow or the
    // handler's to-do, the record (taking the decision time as its createtime) and the completion
    // of the examiner's open review flows of the kind for that document (among `flows`) are
    // written as one unit. On failure nothing is stored and the record, the document's status and
    // the flows' completion times are as before. `messages` receives what the user is to be shown.
    DecideResult Decide(qav::entity::jxc::XExamineEntity* record, int decision,
                        const QList<qav::entity::jxc::XTaskFlowEntity*>& flows, const AskOwnAuthority& ask,
                        QList<qav::core::XInfo>& messages);
    // Whether a document of the examine source type waits for review in stored status `status`.
    static bool GetIsWaiting(int sourceType, int status);
    // The review task type of an examine source type (-1 for none).
    static int ReviewTaskType(int sourceType);

private:
    // The next examiner (owned by the caller) or null; false in `info` when the read failed.
    using NextExaminer = std::function<qav::entity::basics::XUsersEntity*(qav::core::XInfo&)>;
    // What a kind stores: its status on review and on pass, its review task, the columns the
    // submission writes (put back on failure) and the stamp of its submit time.
    struct Kind {
        int reviewStatus;
        int passStatus;
        qav::core::XTaskType reviewTask;
        QList<QByteArray> columns;
        std::function<void()> stamp;
        std::function<void(int)> setStatus;
    };
    bool Submit(qav::core::XBaseEntity* document, const Kind& kind, const NextExaminer& next,
                const std::function<bool(qav::core::XInfo&)>& onPass, qav::core::XInfo& info);
    // The handler, to-do and notice of an approved cost application, written inside the unit.
    bool PassApplyCost(qav::entity::jxc::XApplyCostEntity* application, qav::core::XInfo& info);

    QString enterpriseId_;
    qav::entity::basics::XUsersEntity* currentUser_;
    qav::core::XClientType clientType_;
    QString creatorUsersId_;
};

} // namespace qav::ui::view
