// The service singleton of the material brands.
#pragma once
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QJsonArray>
#include <QJsonObject>

// Compiled once, in x_material_brand_service.cpp.
extern template class qav::core::XBaseService<qav::entity::material::XMaterialBrandEntity>;

namespace qav::service::material {

// The generic service of XMaterialBrandEntity over XMaterialBrandRepository.
class QAV_CORE_API XMaterialBrandService : public qav::core::XBaseService<qav::entity::material::XMaterialBrandEntity>
{
public:
    ~XMaterialBrandService() override;
    static XMaterialBrandService& GetService();

private:
    XMaterialBrandService();

    // Catalogue import of downloaded resources (x_material_brand_service_import.cpp): one transaction, false and
    // nothing written when an element or row is refused.
public:
    bool SaveByJsonObject(const QString& enterpriseId, const QJsonObject& object);
    bool SaveByJsonObject(const QString& enterpriseId, const QJsonObject& object, qav::core::XInfo& info);
};

} // namespace qav::service::material
