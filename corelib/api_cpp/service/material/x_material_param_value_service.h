// The service singleton of the material parameter values.
#pragma once
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QJsonArray>
#include <QJsonObject>

// Compiled once, in x_material_param_value_service.cpp.
extern template class qav::core::XBaseService<qav::entity::material::XMaterialParamValueEntity>;

namespace qav::service::material {

// The generic service of XMaterialParamValueEntity over XMaterialParamValueRepository.
class QAV_CORE_API XMaterialParamValueService : public qav::core::XBaseService<qav::entity::material::XMaterialParamValueEntity>
{
public:
    ~XMaterialParamValueService() override;
    static XMaterialParamValueService& GetService();

private:
    XMaterialParamValueService();

    // Catalogue import of downloaded resources (x_material_param_value_service_import.cpp): one transaction, false and
    // nothing written when an element or row is refused.
public:
    bool SaveByJsonArray(const QJsonArray& array);
    bool SaveByJsonArray(const QJsonArray& array, qav::core::XInfo& info);
};

} // namespace qav::service::material
