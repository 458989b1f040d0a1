// A customer's project (building order) with the materials it prices.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>

namespace qav::entity::produce {
class XProjectMaterialEntity;
} // namespace qav::entity::produce

namespace qav::entity::customer {

// So far its project materials, owned, in their stored order.
class QAV_CORE_API XProjectEntity : public qav::core::XBaseEntity
{
    Q_OBJECT

public:
    XProjectEntity();
    ~XProjectEntity() override;
    XProjectEntity(const XProjectEntity&) = delete;
    XProjectEntity& operator=(const XProjectEntity&) = delete;

    // Takes ownership.
    void AppendProjectMaterial(qav::entity::produce::XProjectMaterialEntity* material);
    QList<qav::entity::produce::XProjectMaterialEntity*>& GetProjectMaterialList() { return projectMaterials_; }

private:
    QList<qav::entity::produce::XProjectMaterialEntity*> projectMaterials_;
};

} // namespace qav::entity::customer
