// The service singleton of the section polylines.
#pragma once
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_h/service/x_base_service.h"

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
};

} // namespace qav::service::material
