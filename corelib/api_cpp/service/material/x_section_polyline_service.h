// The service singleton of the section polylines.
#pragma once
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QJsonArray>
#include <QJsonObject>

// Compiled once, in x_section_polyline_service.cpp.
extern template class qav::core::XBaseService<qav::entity::material::XSectionPolylineEntity>;

namespace qav::service::material {

// The generic service of XSectionPolylineEntity over XSectionPolylineRepository.
class QAV_CORE_API XSectionPolylineService : public qav::core::XBaseService<qav::entity::material::XSectionPolylineEntity>
{
public:
    ~XSectionPolylineService() override;
    static XSectionPolylineService& GetService();

    // With any key present the outlines are named "1", "2", ... by list position; key "point" also
    // loads their points (one statement) in ascending "sort".
    void QueryParam(const QList<qav::entity::material::XSectionPolylineEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XSectionPolylineService();

    // Catalogue import of downloaded resources (x_section_polyline_service_import.cpp): one transaction, false and
    // nothing written when an element or row is refused.
public:
    // Section polylines with their points (the objects of `points` whose "polyline_id" is the new polyline).
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& polylines, const QJsonArray& points);
    bool SaveByJsonArray(const QString& enterpriseId, const QJsonArray& polylines, const QJsonArray& points,
                         qav::core::XInfo& info);
};

} // namespace qav::service::material
