// A customer's project (building order) with the materials it prices.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>

namespace qav::entity::produce {
class XProjectMaterialEntity;
class XProjectParamEntity;
} // namespace qav::entity::produce

namespace qav::entity::customer {

// A project of an enterprise; so far its project materials, owned, in their stored order.
class QAV_CORE_API XProjectEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)

public:
    XProjectEntity();
    // Copies the record's columns; the loaded project materials stay with the original.
    XProjectEntity(const XProjectEntity& other);
    XProjectEntity& operator=(const XProjectEntity&) = delete;
    ~XProjectEntity() override;
    XProjectEntity* Clone() override { return new XProjectEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XProjectEntity& SetEnterpriseId(const QString& value);

    // Takes ownership.
    void AppendProjectMaterial(qav::entity::produce::XProjectMaterialEntity* material);
    QList<qav::entity::produce::XProjectMaterialEntity*>& GetProjectMaterialList() { return projectMaterials_; }
    // The project's values of general parameters; owned, in stored order. Takes ownership; null
    // is ignored.
    QList<qav::entity::produce::XProjectParamEntity*>& GetProjectParamList() { return projectParams_; }
    void AppendProjectParam(qav::entity::produce::XProjectParamEntity* param);

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QList<qav::entity::produce::XProjectMaterialEntity*> projectMaterials_;
    QList<qav::entity::produce::XProjectParamEntity*> projectParams_;
};

} // namespace qav::entity::customer
