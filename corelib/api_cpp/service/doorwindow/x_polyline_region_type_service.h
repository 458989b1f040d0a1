// The service singleton of the region types.
#pragma once
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QJsonArray>
#include <QJsonObject>

// Compiled once, in x_polyline_region_type_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XPolylineRegionTypeEntity>;

namespace qav::service::doorwindow {

// The generic service of XPolylineRegionTypeEntity over XPolylineRegionTypeRepository.
class QAV_CORE_API XPolylineRegionTypeService : public qav::core::XBaseService<qav::entity::doorwindow::XPolylineRegionTypeEntity>
{
public:
    ~XPolylineRegionTypeService() override;
    static XPolylineRegionTypeService& GetService();

    // "prti": the pictures of the region types, from their files under the data root, or with
    // "prtin" too from the cloud service (GET "/client/getImage"); pictures stay in memory. A failed
    // request is logged and changes nothing.
    void QueryParam(const QList<qav::entity::doorwindow::XPolylineRegionTypeEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

    // Stores the region types of the array that are not stored yet (each needs "id", "name" and
    // "code"; one without is logged and passed over), in the enterprise, in one transaction: a
    // refused row or an id that is no UUID writes nothing and gives false. After the commit each
    // new region type's picture in `images` (id -> Base64 of the file) is written to its file
    // through QSaveFile; a picture that is no image is logged and the row stays. On success `info`
    // carries "addedCount" and "existingCount" as the catalogue imports do.
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array, const QJsonObject& images);
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array, const QJsonObject& images,
                         qav::core::XInfo& info);

private:
    XPolylineRegionTypeService();
};

} // namespace qav::service::doorwindow
