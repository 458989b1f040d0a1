// A shelf of a storehouse.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::jxc {

class XStorageEntity;

// A shelf (table tb_shelf) inside one storehouse; owns the loaded storehouse copy.
class QAV_CORE_API XShelfEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "storage_id:XStorageEntity")
    Q_PROPERTY(QString storage_id READ GetStorageId WRITE SetStorageId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(QString position READ GetPosition WRITE SetPosition)

public:
    // The length of the name, which its list, where it is renamed in place, holds it to.
    static constexpr int NAME_MAX_LENGTH = 50;

    XShelfEntity();
    XShelfEntity(const QString& storageId, const QString& name, const QString& remark);
    XShelfEntity(const XShelfEntity& other);
    XShelfEntity& operator=(const XShelfEntity&) = delete;
    ~XShelfEntity() override;
    XShelfEntity* Clone() override { return new XShelfEntity(*this); }
    // The row only; the database's outcome.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetStorageId() const { return storageId_; }
    Q_INVOKABLE XShelfEntity& SetStorageId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XShelfEntity& SetRemark(const QString& value);
    Q_INVOKABLE const QString& GetPosition() const { return position_; }
    Q_INVOKABLE XShelfEntity& SetPosition(const QString& value);

    // The loaded storehouse (owned); the setter frees the one held before.
    XStorageEntity* GetStorageEntity() const { return storage_; }
    void SetStorageEntity(XStorageEntity* storage);

private:
    QString storageId_ = qav::core::NULL_STRING;
    QString remark_;
    QString position_;
    XStorageEntity* storage_ = nullptr; // owned
};

} // namespace qav::entity::jxc
