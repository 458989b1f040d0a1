// The catalogue import of XSectionPolylineService.
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "api_cpp/service/material/x_section_polyline_point_service.h"
#include "api_cpp/service/x_catalogue_import.h"

namespace qav::service::material {

bool XSectionPolylineService::SaveByJsonArray(const QString& enterpriseId, const QJsonArray& polylines,
                                              const QJsonArray& points)
{
    qav::core::XInfo info;
    return SaveByJsonArray(enterpriseId, polylines, points, info);
}

bool XSectionPolylineService::SaveByJsonArray(const QString& enterpriseId, const QJsonArray& polylines,
                                              const QJsonArray& points, qav::core::XInfo& info)
{
    auto savePoints = [&points](qav::core::XBaseEntity* polyline, const QJsonObject&, qav::core::XInfo& saved) {
        QJsonArray own;
        for (const QJsonValue& value : points) {
            const QJsonObject point = value.toObject();
            if (point.value(QStringLiteral("polyline_id")).toString() != polyline->GetId())
                continue;
            if (!point.contains(QStringLiteral("id")) || !point.contains(QStringLiteral("bulge"))
                || !point.contains(QStringLiteral("sort"))) {
                X_LOG_INFO << QStringLiteral("截面点属性未定义");
                continue;
            }
            own.append(point);
        }
        return qav::core::XCatalogueImport::SaveArray(XSectionPolylinePointService::GetService(), QString(), own,
                                                      {QStringLiteral("id")}, QString(), saved);
    };
    return qav::core::XCatalogueImport::SaveArray(*this, enterpriseId, polylines,
                                                  {"id", "enterprise_id", "color", "group_index", "is_shell", "roughness"},
                                                  QStringLiteral("截面属性未定义"), info, savePoints);
}

} // namespace qav::service::material
