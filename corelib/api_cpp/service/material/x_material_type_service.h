// The service singleton of the material types.
#pragma once
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_h/service/x_base_service.h"
#include <QJsonArray>
#include <QJsonObject>

namespace qav::service::material {

// The generic service of XMaterialTypeEntity over XMaterialTypeRepository.
class QAV_CORE_API XMaterialTypeService : public qav::core::XBaseService<qav::entity::material::XMaterialTypeEntity>
{
public:
    ~XMaterialTypeService() override;
    static XMaterialTypeService& GetService();

private:
    XMaterialTypeService();

    // Catalogue import of downloaded resources (x_material_type_service_import.cpp): one transaction, false and
    // nothing written when an element or row is refused.
public:
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array);
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array, qav::core::XInfo& info);
    // One material type with its parameters ("materialParamList", each given this type); the text is not read.
    bool SaveByJsonObject(const QString& enterpriseId, const QJsonObject& object, QString& text);
    bool SaveByJsonObject(const QString& enterpriseId, const QJsonObject& object, qav::core::XInfo& info);
};

} // namespace qav::service::material
