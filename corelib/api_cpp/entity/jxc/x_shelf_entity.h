// A shelf of a warehouse.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::jxc {

// So far its columns; what the services do with it comes with them.
class QAV_CORE_API XShelfEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString storage_id READ GetStorageId WRITE SetStorageId)

public:
    XShelfEntity();
    XShelfEntity(const XShelfEntity& other);
    XShelfEntity* Clone() override { return new XShelfEntity(*this); }

    Q_INVOKABLE const QString& GetStorageId() const { return storageId_; }
    Q_INVOKABLE XShelfEntity& SetStorageId(const QString& value);

private:
    QString storageId_ = qav::core::NULL_STRING;
};

} // namespace qav::entity::jxc
