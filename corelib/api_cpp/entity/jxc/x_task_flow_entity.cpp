// One to-do of one user: a review to make, a purchase to handle or a notice to read.
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/entity/x_column_setter.h"

namespace qav::entity::jxc {

using qav::core::NULL_STRING;

XTaskFlowEntity::XTaskFlowEntity() : XTaskFlowEntity(NULL_STRING, NULL_STRING, QString(), 0) {}

XTaskFlowEntity::XTaskFlowEntity(const QString& enterpriseId, const QString& usersId, const QString& params,
                                 int taskType)
    : XBaseEntity(QString())
{
    SetEnterpriseId(enterpriseId);
    SetUsersId(usersId);
    SetParams(params);
    SetTaskType(taskType);
    SetCompleteTime(qav::core::NULL_DATETIME);
}

XTaskFlowEntity::XTaskFlowEntity(const XTaskFlowEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      usersId_(other.usersId_),
      params_(other.params_),
      completeTime_(other.completeTime_),
      taskType_(other.taskType_)
{
}

XTaskFlowEntity::~XTaskFlowEntity() = default;

XTaskFlowEntity* XTaskFlowEntity::Clone() { return new XTaskFlowEntity(*this); }

X_COLUMN_SETTER(XTaskFlowEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XTaskFlowEntity, SetUsersId, const QString&, usersId_, "users_id")
X_COLUMN_SETTER(XTaskFlowEntity, SetParams, const QString&, params_, "params")

// The column's name does not mark it as a date-time for the readers, so a stored NULL can arrive
// as an invalid date-time: both mean "open" and are kept as the unset time.
XTaskFlowEntity& XTaskFlowEntity::SetCompleteTime(const QDateTime& value)
{
    SetColumnValue(completeTime_, "completetime", value.isValid() ? value : qav::core::NULL_DATETIME);
    return *this;
}
X_COLUMN_SETTER(XTaskFlowEntity, SetTaskType, int, taskType_, "task_type")

QList<XTaskFlowEntity*> XTaskFlowEntity::GetOutmodedTfIdList(const QList<XTaskFlowEntity*>& tasks,
                                                             const QList<QVariant>& ids)
{
    QList<XTaskFlowEntity*> outmoded;
    for (XTaskFlowEntity* task : tasks) {
        if (task && !ids.contains(QVariant(task->GetParams())))
            outmoded.append(task);
    }
    return outmoded;
}

} // namespace qav::entity::jxc
