// A stock-in document: goods received into a warehouse, approved like the other documents.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QDateTime>
#include <QList>

namespace qav::entity::jxc {

class XInStorageItemEntity;

// So far what the stock and approval queries read: the enterprise, the process status (0 new,
// 1 in review, 2 to be modified, 3 passed), the submission time and the confirming storage manager.
class QAV_CORE_API XInStorageEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(int process_status READ GetProcessStatus WRITE SetProcessStatus)
    Q_PROPERTY(QDateTime submit_time READ GetSubmitTime WRITE SetSubmitTime)
    Q_PROPERTY(QString storage_manager_users_id READ GetStorageManagerUsersId WRITE SetStorageManagerUsersId)

public:
    XInStorageEntity();
    XInStorageEntity(const XInStorageEntity& other);
    ~XInStorageEntity() override;
    XInStorageEntity& operator=(const XInStorageEntity&) = delete;
    XInStorageEntity* Clone() override { return new XInStorageEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XInStorageEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE int GetProcessStatus() const { return processStatus_; }
    Q_INVOKABLE XInStorageEntity& SetProcessStatus(int value);
    Q_INVOKABLE const QDateTime& GetSubmitTime() const { return submitTime_; }
    Q_INVOKABLE XInStorageEntity& SetSubmitTime(const QDateTime& value);
    Q_INVOKABLE const QString& GetStorageManagerUsersId() const { return storageManagerUsersId_; }
    Q_INVOKABLE XInStorageEntity& SetStorageManagerUsersId(const QString& value);

    // The document's lines (owned, in loaded order). Null and lines already held are not taken
    // again; the setter deletes the lines it no longer holds.
    const QList<XInStorageItemEntity*>& GetItemList() const { return items_; }
    void AppendItem(XInStorageItemEntity* item);
    void SetItemList(const QList<XInStorageItemEntity*>& items);
    // The first line with that id over the documents in order; null when none has it.
    static XInStorageItemEntity* GetItem(const QList<XInStorageEntity*>& documents, const QString& id);

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    int processStatus_ = 0;
    QDateTime submitTime_ = qav::core::NULL_DATETIME;
    QString storageManagerUsersId_ = qav::core::NULL_STRING;
    QList<XInStorageItemEntity*> items_; // owned
};

} // namespace qav::entity::jxc
