// A user's application to spend money, line by line.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_acie_process_status.h"

namespace qav::entity::jxc {

class XApplyCostItemEntity;

// A cost application that owns its lines. So far what the users' petty-cash sums read: the
// write-off user, the workflow status and the lines.
class QAV_CORE_API XApplyCostEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString apply_users_id READ GetApplyUsersId WRITE SetApplyUsersId)
    Q_PROPERTY(QString wo_users_id READ GetWoUsersId WRITE SetWoUsersId)
    Q_PROPERTY(int process_status READ GetProcessStatus WRITE SetProcessStatus)

public:
    XApplyCostEntity();
    XApplyCostEntity(const QString& enterpriseId, const QString& applyUsersId);
    // Copies the columns and clones every line.
    XApplyCostEntity(const XApplyCostEntity& other);
    ~XApplyCostEntity() override;

    XApplyCostEntity* Clone() override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XApplyCostEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetApplyUsersId() const { return applyUsersId_; }
    Q_INVOKABLE XApplyCostEntity& SetApplyUsersId(const QString& value);
    Q_INVOKABLE const QString& GetWoUsersId() const { return woUsersId_; }
    Q_INVOKABLE XApplyCostEntity& SetWoUsersId(const QString& value);
    Q_INVOKABLE int GetProcessStatus() const { return processStatus_; }
    Q_INVOKABLE XApplyCostEntity& SetProcessStatus(int value);

    // Whether the flag's bit is set in the stored status.
    bool GetProcessStatusToEnum(qav::core::XACIE_ProcessStatus flag) const { return (processStatus_ & flag) != 0; }
    QList<XApplyCostItemEntity*>& GetItemList() { return itemList_; }
    // Deletes the held lines, then takes the given ones.
    void SetItemList(const QList<XApplyCostItemEntity*>& list);
    // The first line with that id over the applications in order, or null.
    static XApplyCostItemEntity* GetItem(const QList<XApplyCostEntity*>& applications, const QString& id);

private:
    QString enterpriseId_;
    QString applyUsersId_;
    QString woUsersId_ = qav::core::NULL_STRING;
    int processStatus_ = 1;
    QList<XApplyCostItemEntity*> itemList_; // owned
};

} // namespace qav::entity::jxc
