// One to-do of one user: a review to make, a purchase to handle or a notice to read.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_jxc_enums.h"

namespace qav::entity::jxc {

// A task (table tb_task_flow); open while its completion time is the unset time. Tasks are
// written through the task-flow service only: Save is the base's.
class QAV_CORE_API XTaskFlowEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "users_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString users_id READ GetUsersId WRITE SetUsersId)
    Q_PROPERTY(QString params READ GetParams WRITE SetParams)
    Q_PROPERTY(QDateTime completetime READ GetCompleteTime WRITE SetCompleteTime)
    Q_PROPERTY(int task_type READ GetTaskType WRITE SetTaskType)

public:
    XTaskFlowEntity();
    XTaskFlowEntity(const QString& enterpriseId, const QString& usersId, const QString& params, int taskType);
    XTaskFlowEntity(const XTaskFlowEntity& other);
    XTaskFlowEntity& operator=(const XTaskFlowEntity&) = delete;
    ~XTaskFlowEntity() override;

    XTaskFlowEntity* Clone() override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XTaskFlowEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetUsersId() const { return usersId_; }
    Q_INVOKABLE XTaskFlowEntity& SetUsersId(const QString& value);
    Q_INVOKABLE const QString& GetParams() const { return params_; }
    Q_INVOKABLE XTaskFlowEntity& SetParams(const QString& value);
    Q_INVOKABLE const QDateTime& GetCompleteTime() const { return completeTime_; }
    Q_INVOKABLE XTaskFlowEntity& SetCompleteTime(const QDateTime& value);
    Q_INVOKABLE int GetTaskType() const { return taskType_; }
    Q_INVOKABLE XTaskFlowEntity& SetTaskType(int value);
    XTaskFlowEntity& SetTaskTypeByEnum(qav::core::XTaskType value) { return SetTaskType(value); }
    qav::core::XTaskType GetTaskTypeByEnum() const { return taskType_; }
    bool GetIsComplete() const { return completeTime_ != qav::core::NULL_DATETIME && !completeTime_.isNull(); }

    // The tasks whose params equal none of the ids (the same objects, in list order).
    static QList<XTaskFlowEntity*> GetOutmodedTfIdList(const QList<XTaskFlowEntity*>& tasks, const QList<QVariant>& ids);

private:
    QString enterpriseId_;
    QString usersId_;
    QString params_;
    QDateTime completeTime_ = qav::core::NULL_DATETIME;
    int taskType_ = 0;
};

} // namespace qav::entity::jxc
