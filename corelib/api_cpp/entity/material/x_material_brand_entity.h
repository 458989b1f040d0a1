// A manufacturer name of an enterprise that materials refer to.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::material {

// A brand; the material count is filled in by the brand list and never stored.
class QAV_CORE_API XMaterialBrandEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)

public:
    XMaterialBrandEntity();
    XMaterialBrandEntity(const QString& enterpriseId, const QString& name);
    XMaterialBrandEntity(const XMaterialBrandEntity& other);
    XMaterialBrandEntity* Clone() override { return new XMaterialBrandEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE void SetEnterpriseId(const QString& value);
    int GetMaterialCount() const { return materialCount_; }
    void SetMaterialCount(int count) { materialCount_ = count; }

    // Saves the row in its own transaction; the database's outcome is returned.
    bool Save(qav::core::XInfo& info) override;

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    int materialCount_ = 0;
};

} // namespace qav::entity::material
