// A stock-out document: goods issued from stock batches, approved like the other documents.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPair>

namespace qav::entity::basics {
class XUsersEntity;
}
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material

namespace qav::entity::jxc {

class XOutStorageItemEntity;

// The request to take goods out of the stores (table tb_out_storage): reviewed (process status
// 0 new, 1 in review, 2 changes asked, 3 passed) and confirmed by the storekeeper. A document in
// status 0 or 2 is still being edited, so its lines do not count as issued. Owns its lines and the
// two user copies it holds.
class QAV_CORE_API XOutStorageEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "apply_users_id,storage_manager_users_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString apply_users_id READ GetApplyUsersId WRITE SetApplyUsersId)
    Q_PROPERTY(QString storage_manager_users_id READ GetStorageManagerUsersId WRITE SetStorageManagerUsersId)
    Q_PROPERTY(QString consuming_users_name READ GetConsumingUsersName WRITE SetConsumingUsersName)
    Q_PROPERTY(QDateTime submit_time READ GetSubmitTime WRITE SetSubmitTime)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(int process_status READ GetProcessStatus WRITE SetProcessStatus)
    Q_PROPERTY(QString receive_remark READ GetReceiveRemark WRITE SetReceiveRemark)

public:
    XOutStorageEntity();
    XOutStorageEntity(const QString& enterpriseId, const QString& applyUsersId);
    XOutStorageEntity(const XOutStorageEntity& other);
    ~XOutStorageEntity() override;
    XOutStorageEntity& operator=(const XOutStorageEntity&) = delete;
    XOutStorageEntity* Clone() override { return new XOutStorageEntity(*this); }
    // The document and its lines in one transaction; a deleted document takes its line rows with
    // it. The database's outcome.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XOutStorageEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetApplyUsersId() const { return applyUsersId_; }
    Q_INVOKABLE XOutStorageEntity& SetApplyUsersId(const QString& value);
    Q_INVOKABLE const QString& GetStorageManagerUsersId() const { return storageManagerUsersId_; }
    Q_INVOKABLE XOutStorageEntity& SetStorageManagerUsersId(const QString& value);
    Q_INVOKABLE const QString& GetConsumingUsersName() const { return consumingUsersName_; }
    Q_INVOKABLE XOutStorageEntity& SetConsumingUsersName(const QString& value);
    Q_INVOKABLE const QDateTime& GetSubmitTime() const { return submitTime_; }
    Q_INVOKABLE XOutStorageEntity& SetSubmitTime(const QDateTime& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XOutStorageEntity& SetRemark(const QString& value);
    Q_INVOKABLE int GetProcessStatus() const { return processStatus_; }
    Q_INVOKABLE XOutStorageEntity& SetProcessStatus(int value);
    Q_INVOKABLE const QString& GetReceiveRemark() const { return receiveRemark_; }
    Q_INVOKABLE XOutStorageEntity& SetReceiveRemark(const QString& value);

    qav::core::XOSIE_ProcessStatus GetProcessStatusToEnum() const { return processStatus_; }
    XOutStorageEntity& SetProcessStatusToEnum(qav::core::XOSIE_ProcessStatus value) { return SetProcessStatus(value); }

    // The user copies (owned); a setter frees the one held before and leaves the id columns alone.
    qav::entity::basics::XUsersEntity* GetApplyUsersEntity() const { return applyUsers_; }
    void SetApplyUsersEntity(qav::entity::basics::XUsersEntity* user);
    qav::entity::basics::XUsersEntity* GetStorageManagerUsersEntity() const { return storageManagerUsers_; }
    void SetStorageManagerUsersEntity(qav::entity::basics::XUsersEntity* user);

    // The document's lines (owned, in loaded order). Null and lines already held are not taken
    // again; the setter deletes the lines it no longer holds.
    QList<XOutStorageItemEntity*>& GetItemList() { return items_; }
    const QList<XOutStorageItemEntity*>& GetItemList() const { return items_; }
    void AppendItem(XOutStorageItemEntity* item);
    void SetItemList(const QList<XOutStorageItemEntity*>& items);
    int GetItemSize() const { return items_.size(); }

    bool GetIsEdit() const { return processStatus_ == 0 || processStatus_ == 2; }
    bool GetIsConfirm() const
    {
        return processStatus_ == qav::core::XOSIE_Pass && storageManagerUsersId_ != qav::core::NULL_STRING;
    }
    // The submit check on the review status (in review or passed: 1093), so that a document sent
    // back for changes can be submitted again; appends the first failure and returns false.
    bool GetIsSubmit(qav::core::XInfo& info) const;
    // Whether `line` may take `amount` in the unit `unitId`: what the lines take out of stock at
    // their batches' valuation (base units × the price per base unit, as the period's outbound cost
    // adds them) stays in 64 bits, line by line and summed. The editors refuse a keystroke that
    // fails this.
    bool AcceptsLineMoney(const XOutStorageItemEntity* line, double amount, const QString& unitId,
                          const QList<qav::entity::material::XMaterialEntity*>& materials) const;
    // Whether no batch gives more than it has left: the lines of one batch, in base units, against
    // the batch's remaining (`XInStorageItemEntity::GetRemainingAmound`, so the lines' batches must
    // hold their issues, sales, returns and exchanges). Every batch over its remaining is named, with
    // its goods and what is left, as a warning.
    bool GetIsWithinStock(const QList<qav::entity::material::XMaterialEntity*>& materials,
                          const QList<qav::entity::material::XMaterialTypeEntity*>& types,
                          qav::core::XInfo& info) const;
    QPair<QString, QColor> GetProcessStatusTitleAndColor() const;

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString applyUsersId_ = qav::core::NULL_STRING;
    QString storageManagerUsersId_ = qav::core::NULL_STRING;
    QString consumingUsersName_;
    QDateTime submitTime_ = qav::core::NULL_DATETIME;
    QString remark_;
    int processStatus_ = 0;
    QString receiveRemark_;
    qav::entity::basics::XUsersEntity* applyUsers_ = nullptr;          // owned
    qav::entity::basics::XUsersEntity* storageManagerUsers_ = nullptr; // owned
    QList<XOutStorageItemEntity*> items_;                             // owned
};

} // namespace qav::entity::jxc
