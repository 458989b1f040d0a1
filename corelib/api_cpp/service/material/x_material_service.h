// The service singleton of the materials.
#pragma once
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QJsonArray>
#include <QJsonObject>

// Compiled once, in x_material_service.cpp.
extern template class qav::core::XBaseService<qav::entity::material::XMaterialEntity>;

namespace qav::service::material {

// The generic service of XMaterialEntity over XMaterialRepository, with the material's related
// records in one statement per key, pages of material ids and counts per brand.
class QAV_CORE_API XMaterialService : public qav::core::XBaseService<qav::entity::material::XMaterialEntity>
{
public:
    ~XMaterialService() override;
    static XMaterialService& GetService();

    // Keys, in this order: "isi" stock lines of the storage place "strStorageId" (appended; with
    // "osi" each carries its out-storage lines), "mi" pictures (loaded further with the same keys,
    // so "min" downloads them), "mpv" parameter values, "meu" extension units, "ms" section
    // outlines ("msp" with their points), "aci" cost-application lines (loaded further without
    // "acim"). Listed relations are replaced, oldest first. Every material
    // keeps its state (XRelationLoader::XKeptStates).
    void QueryParam(const QList<qav::entity::material::XMaterialEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

    // The ids of one page of materials (joined with their type), newest first.
    QList<QVariant> Paging(qav::core::XQueryObject& query, qav::core::XPage& page);
    // Per given brand id its number of materials (0 when none).
    QMap<QString, int> GetNumByBrand(const QList<QVariant>& brandIds);

private:
    XMaterialService();
    void LoadStock(const QList<qav::entity::material::XMaterialEntity*>& entities, const QMap<QString, QVariant>& params);

    // Catalogue import of downloaded resources (x_material_service_import.cpp): one transaction, false and
    // nothing written when an element or row is refused.
public:
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array);
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array, qav::core::XInfo& info);
};

} // namespace qav::service::material
