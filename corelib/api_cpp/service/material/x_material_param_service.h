// The service singleton of the material parameters.
#pragma once
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QJsonArray>
#include <QJsonObject>

// Compiled once, in x_material_param_service.cpp.
extern template class qav::core::XBaseService<qav::entity::material::XMaterialParamEntity>;

namespace qav::service::material {

// The generic service of XMaterialParamEntity over XMaterialParamRepository.
class QAV_CORE_API XMaterialParamService : public qav::core::XBaseService<qav::entity::material::XMaterialParamEntity>
{
public:
    ~XMaterialParamService() override;
    static XMaterialParamService& GetService();

private:
    XMaterialParamService();

    // Catalogue import of downloaded resources (x_material_param_service_import.cpp): one transaction, false and
    // nothing written when an element or row is refused.
public:
    bool SaveByJsonArray(const QJsonArray& array);
    bool SaveByJsonArray(const QJsonArray& array, qav::core::XInfo& info);
};

} // namespace qav::service::material
