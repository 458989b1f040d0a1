// The service singleton of the materials.
#pragma once
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_h/service/x_base_service.h"
#include <QJsonArray>
#include <QJsonObject>

namespace qav::service::material {

// The generic service of XMaterialEntity over XMaterialRepository.
class QAV_CORE_API XMaterialService : public qav::core::XBaseService<qav::entity::material::XMaterialEntity>
{
public:
    ~XMaterialService() override;
    static XMaterialService& GetService();

    // Load keys: "mi" the image records of the materials (by "material_id"), which then go to the
    // image service's QueryParam with the same keys. A failed read leaves the materials' images as
    // they were.
    void QueryParam(const QList<qav::entity::material::XMaterialEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XMaterialService();

    // Catalogue import of downloaded resources (x_material_service_import.cpp): one transaction, false and
    // nothing written when an element or row is refused.
public:
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array);
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array, qav::core::XInfo& info);
};

} // namespace qav::service::material
