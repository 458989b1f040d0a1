// Service of the customer orders.
#pragma once
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_h/service/x_base_service_decl.h"

namespace qav::entity::basics {
class XUsersEntity;
}

// Compiled once, in x_jxc_order_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XJxcOrderEntity>;

namespace qav::service::jxc {

// Process-wide service of XJxcOrderEntity with its approver routing.
class QAV_CORE_API XJxcOrderService : public qav::core::XBaseService<qav::entity::jxc::XJxcOrderEntity>
{
public:
    ~XJxcOrderService() override;
    static XJxcOrderService& GetService();

    // Keys: "u" the assignee (id, name, phone, enterprise), "joi" the lines, "ex" the approval
    // records oldest first, "p" the project, "e" the engineering job, "fs" the attachment count,
    // "c" the customer. Every order ends in the loaded state, also for an empty map.
    void QueryParam(const QList<qav::entity::jxc::XJxcOrderEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

    // The approver asked next about the order (a copy the caller owns), never `excludedUsersId`:
    // the 828 holders with a parameter, by its sort number (ties keep the users service's order);
    // a holder who decided (passed or rejected) since the order's current "submit_time" is passed
    // over. Null: nobody is asked. A failed
    // read gives null with false in `info`: the caller must not pass the document then.
    qav::entity::basics::XUsersEntity* GetNextExamineUsers(const QString& excludedUsersId,
                                                           qav::entity::jxc::XJxcOrderEntity* entity,
                                                           qav::core::XInfo& info);
    // The same without the failure report; a failed read is logged as a warning.
    qav::entity::basics::XUsersEntity* GetNextExamineUsers(const QString& excludedUsersId,
                                                           qav::entity::jxc::XJxcOrderEntity* entity);

    // The running number the next order of the enterprise created on `date` takes: one past the
    // largest stored number of that month ("DD", year, month, number), never a number in use.
    // Orders without a number are not counted. A failed read is false with the database's message.
    bool GetNextNumber(const QString& enterpriseId, const QDate& date, int& number, qav::core::XInfo& info);

private:
    XJxcOrderService();
};

} // namespace qav::service::jxc
