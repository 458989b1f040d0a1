// A stock-in document: goods received into a warehouse, approved like the other documents.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include <QDateTime>
#include <QList>

namespace qav::entity::basics {
class XUsersEntity;
}

namespace qav::entity::jxc {

class XInStorageItemEntity;

// The receipt of goods (table tb_in_storage): handled by a user, reviewed (process status 0 new,
// 1 in review, 2 changes asked, 3 passed) and confirmed by the storekeeper once every line lies in
// warehouse locations. Owns its lines and the two user copies it holds.
class QAV_CORE_API XInStorageEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "handled_by_users_id,storage_manager_users_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString handled_by_users_id READ GetHandledByUsersId WRITE SetHandledByUsersId)
    Q_PROPERTY(QDateTime submit_time READ GetSubmitTime WRITE SetSubmitTime)
    Q_PROPERTY(int process_status READ GetProcessStatus WRITE SetProcessStatus)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(QString storage_manager_users_id READ GetStorageManagerUsersId WRITE SetStorageManagerUsersId)
    Q_PROPERTY(QString receive_remark READ GetReceiveRemark WRITE SetReceiveRemark)

public:
    XInStorageEntity();
    XInStorageEntity(const QString& enterpriseId, const QString& handledByUsersId);
    // Copies the columns, the user copies and the lines (whose link back stays empty).
    XInStorageEntity(const XInStorageEntity& other);
    ~XInStorageEntity() override;
    XInStorageEntity& operator=(const XInStorageEntity&) = delete;
    XInStorageEntity* Clone() override { return new XInStorageEntity(*this); }
    // The document and its lines in one transaction; a deleted document takes its line rows with
    // it. The database's outcome.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XInStorageEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetHandledByUsersId() const { return handledByUsersId_; }
    Q_INVOKABLE XInStorageEntity& SetHandledByUsersId(const QString& value);
    Q_INVOKABLE const QDateTime& GetSubmitTime() const { return submitTime_; }
    Q_INVOKABLE XInStorageEntity& SetSubmitTime(const QDateTime& value);
    Q_INVOKABLE int GetProcessStatus() const { return processStatus_; }
    Q_INVOKABLE XInStorageEntity& SetProcessStatus(int value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XInStorageEntity& SetRemark(const QString& value);
    Q_INVOKABLE const QString& GetStorageManagerUsersId() const { return storageManagerUsersId_; }
    Q_INVOKABLE XInStorageEntity& SetStorageManagerUsersId(const QString& value);
    Q_INVOKABLE const QString& GetReceiveRemark() const { return receiveRemark_; }
    Q_INVOKABLE XInStorageEntity& SetReceiveRemark(const QString& value);

    qav::core::XISIE_ProcessStatus GetProcessStatusToEnum() const { return processStatus_; }
    XInStorageEntity& SetProcessStatusToEnum(qav::core::XISIE_ProcessStatus value) { return SetProcessStatus(value); }

    // The user copies (owned); a setter frees the one held before and leaves the id columns alone.
    qav::entity::basics::XUsersEntity* GetHandledByUsersEntity() const { return handledByUsers_; }
    void SetHandledByUsersEntity(qav::entity::basics::XUsersEntity* user);
    qav::entity::basics::XUsersEntity* GetStorageManagerUsersEntity() const { return storageManagerUsers_; }
    void SetStorageManagerUsersEntity(qav::entity::basics::XUsersEntity* user);

    // The document's lines (owned, in loaded order). AppendItem sets the line's link back; null and
    // lines already held are not taken again; the setter deletes the lines it no longer holds.
    QList<XInStorageItemEntity*>& GetItemList() { return items_; }
    const QList<XInStorageItemEntity*>& GetItemList() const { return items_; }
    void AppendItem(XInStorageItemEntity* item);
    void SetItemList(const QList<XInStorageItemEntity*>& items);
    int GetItemSize() const { return items_.size(); }
    XInStorageItemEntity* GetItem(const QString& id) const;
    // The first line with that id over the documents in order; null when none has it.
    static XInStorageItemEntity* GetItem(const QList<XInStorageEntity*>& documents, const QString& id);
    // Marks the lines with these ids deleted (they stay in the list).
    XInStorageEntity& RemoveItemByStatus(const QList<QVariant>& ids);
    // Largest amount first.
    void SortItemByAmound();
    // Whether `line` may take `amount` at the unit prices `purchase`, `recommended` and `retail`
    // (hundredths; -1 unset): its money at each set price and the document's sum at each price
    // (over the lines not marked for deletion, added in double as stock values are) stay in 64
    // bits. The editors refuse a keystroke that fails this.
    bool AcceptsLineMoney(const XInStorageItemEntity* line, double amount, qint64 purchase, qint64 recommended,
                          qint64 retail) const;

    bool GetIsEdit() const { return processStatus_ == 0 || processStatus_ == 2; }
    bool GetIsConfirm() const
    {
        return processStatus_ == qav::core::XISIE_Pass && storageManagerUsersId_ != qav::core::NULL_STRING;
    }
    // The submit check: appends the first failure's message and returns false; changes nothing.
    bool GetIsSubmit(qav::core::XInfo& info) const;
    QString GetProcessStatusTitle() const;
    QString GetProcessStatusColor() const;

    // Lines whose placed amount equals their amount to two decimals.
    int GetConfirmNum() const;
    // The confirmation check: the outcome is the function-result flag of `info`.
    void GetIsSetConfirm(qav::core::XInfo& info) const;

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString handledByUsersId_ = qav::core::NULL_STRING;
    QDateTime submitTime_ = qav::core::NULL_DATETIME;
    int processStatus_ = 0;
    QString remark_;
    QString storageManagerUsersId_ = qav::core::NULL_STRING;
    QString receiveRemark_;
    qav::entity::basics::XUsersEntity* handledByUsers_ = nullptr;     // owned
    qav::entity::basics::XUsersEntity* storageManagerUsers_ = nullptr; // owned
    QList<XInStorageItemEntity*> items_;                              // owned
};

} // namespace qav::entity::jxc
