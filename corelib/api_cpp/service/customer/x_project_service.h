// Service of the projects.
#pragma once
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_project_service.cpp.
extern template class qav::core::XBaseService<qav::entity::customer::XProjectEntity>;

namespace qav::service::customer {

// Process-wide service of XProjectEntity: key loads of projects, a project opened from one of its
// descendants, a project with its customer, project counts per customer and a project's area.
class QAV_CORE_API XProjectService : public qav::core::XBaseService<qav::entity::customer::XProjectEntity>
{
public:
    ~XProjectService() override;
    static XProjectService& GetService();

    // Relations named in `params`: "e" the engineering jobs in ascending `sort` (loaded without
    // "ep"), "pm" project materials, "pp" parameters, "b" batches, "pc" costs, "pup" unit prices,
    // "c" an own copy of the customer. One statement per present key; a failed read keeps what
    // the project held. Every project keeps its state (XRelationLoader::XKeptStates).
    void QueryParam(const QList<qav::entity::customer::XProjectEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

    // The project of the chain starting at record `id` ("pd_b_p" process drawing, "b_p" batch,
    // "e_p" engineering job, "dw_e_p" door/window), holding only the path down to that record, each
    // level loaded with `params` less the keys that would reload the level below. Null (nothing
    // kept) for another chain type, a missing record or a failed read; the caller owns the project.
    qav::entity::customer::XProjectEntity* QueryParamAndParent(const QString& id, const QString& type,
                                                               const QMap<QString, QVariant>& params);

    // The project with that id and an own copy of its customer (none when the project names none
    // or that customer is gone); null for the null marker, an unknown id or a failed read.
    qav::entity::customer::XProjectEntity* GetEntity(const QString& id);
    // Clears `counts`, then holds the number of projects of each of the customers that has any.
    void GetNumByCustomer(const QList<QVariant>& customerIds, QMap<QString, int>& counts);
    bool GetNumByCustomer(const QList<QVariant>& customerIds, QMap<QString, int>& counts, qav::core::XInfo& info);
    // The sum of `unit_area` over the door/windows of the project's jobs; true only when the
    // statement succeeded, else false with the database's message in `info`.
    bool GetArea(const QString& id, double& area, qav::core::XInfo& info);

private:
    XProjectService();
};

} // namespace qav::service::customer
