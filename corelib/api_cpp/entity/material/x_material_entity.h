// A material of an enterprise's master data.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::material {

// So far the id of its material type, through which placed materials find their project material.
class QAV_CORE_API XMaterialEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString type_id READ GetTypeId WRITE SetTypeId)

public:
    XMaterialEntity();
    XMaterialEntity(const XMaterialEntity& other);
    XMaterialEntity* Clone() override { return new XMaterialEntity(*this); }

    Q_INVOKABLE const QString& GetTypeId() const { return typeId_; }
    Q_INVOKABLE XMaterialEntity& SetTypeId(const QString& value);

private:
    QString typeId_ = qav::core::NULL_STRING;
};

} // namespace qav::entity::material
