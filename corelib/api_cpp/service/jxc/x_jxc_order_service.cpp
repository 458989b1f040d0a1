// Service of the customer orders.
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/repository/jxc/x_jxc_order_repository.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/jxc/x_examine_routing.h"

namespace qav::service::jxc {

XJxcOrderService::XJxcOrderService() : XBaseService(qav::repository::jxc::XJxcOrderRepository::GetRepository()) {}
XJxcOrderService::~XJxcOrderService() = default;

XJxcOrderService& XJxcOrderService::GetService()
{
    static XJxcOrderService service;
    return service;
}

qav::entity::basics::XUsersEntity* XJxcOrderService::GetNextExamineUsers(const QString& excludedUsersId,
                                                                qav::entity::jxc::XJxcOrderEntity* entity,
                                                                qav::core::XInfo& info)
{
    using qav::entity::basics::XUsersEntity;
    info.SetIsFunResult(entity != nullptr);
    if (!entity) {
        // Routing without a document must not read as "no approver needed".
        info.SetError();
        info.Append(QStringLiteral("没有需要审核的单据"));
        return nullptr;
    }
    return XExamineRouting::GetNextUsers(
        excludedUsersId, entity->GetEnterpriseId(), entity->GetId(), {828}, qav::core::XEE_JxcOrder,
        XExamineRouting::XRR_DECIDED, QDateTime(),
        [](const QList<XUsersEntity*>& holders, QList<XExamineCandidate>& candidates, qav::core::XInfo&) {
            candidates = XExamineRouting::GetSortCandidates(holders, 828);
            return true;
        },
        info);
}

qav::entity::basics::XUsersEntity* XJxcOrderService::GetNextExamineUsers(const QString& excludedUsersId,
                                                                qav::entity::jxc::XJxcOrderEntity* entity)
{
    qav::core::XInfo info;
    qav::entity::basics::XUsersEntity* user = GetNextExamineUsers(excludedUsersId, entity, info);
    if (!info.GetIsFunResult())
        X_LOG_WARNING << QStringLiteral("查询审核人失败：") + info.GetInfo();
    return user;
}

} // namespace qav::service::jxc
