// A stock-out document, as far as the stock figures of materials read it.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QDateTime>
#include <QList>

namespace qav::entity::jxc {

class XOutStorageItemEntity;

// So far its process status and storage manager: a document in status 0 or 2 is still being
// edited, so its lines do not count as issued yet.
class QAV_CORE_API XOutStorageEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(int process_status READ GetProcessStatus WRITE SetProcessStatus)
    Q_PROPERTY(QString storage_manager_user_id READ GetStorageManagerUserId WRITE SetStorageManagerUserId)
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QDateTime submit_time READ GetSubmitTime WRITE SetSubmitTime)

public:
    XOutStorageEntity();
    XOutStorageEntity(const XOutStorageEntity& other);
    ~XOutStorageEntity() override;
    XOutStorageEntity& operator=(const XOutStorageEntity&) = delete;
    XOutStorageEntity* Clone() override { return new XOutStorageEntity(*this); }

    Q_INVOKABLE int GetProcessStatus() const { return processStatus_; }
    Q_INVOKABLE XOutStorageEntity& SetProcessStatus(int value);
    Q_INVOKABLE const QString& GetStorageManagerUserId() const { return storageManagerUserId_; }
    Q_INVOKABLE XOutStorageEntity& SetStorageManagerUserId(const QString& value);

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XOutStorageEntity& SetEnterpriseId(const QString& value);

    // When the document was submitted for approval.
    Q_INVOKABLE const QDateTime& GetSubmitTime() const { return submitTime_; }
    Q_INVOKABLE XOutStorageEntity& SetSubmitTime(const QDateTime& value);

    // The document's lines (owned, in loaded order). Null and lines already held are not taken
    // again; the setter deletes the lines it no longer holds.
    const QList<XOutStorageItemEntity*>& GetItemList() const { return items_; }
    void AppendItem(XOutStorageItemEntity* item);
    void SetItemList(const QList<XOutStorageItemEntity*>& items);

    bool GetIsEdit() const { return processStatus_ == 0 || processStatus_ == 2; }
    bool GetIsConfirm() const { return processStatus_ == 3 && storageManagerUserId_ != qav::core::NULL_STRING; }

private:
    int processStatus_ = 0;
    QString storageManagerUserId_ = qav::core::NULL_STRING;
    QString enterpriseId_ = qav::core::NULL_STRING;
    QDateTime submitTime_ = qav::core::NULL_DATETIME;
    QList<XOutStorageItemEntity*> items_; // owned
};

} // namespace qav::entity::jxc
