// Service of the approval parameters of grants.
#include "api_cpp/service/basics/x_privileges_param_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/repository/basics/x_privileges_param_repository.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::basics {

using qav::entity::basics::XPrivilegesParamEntity;

namespace {

// Privilege types whose parameters name a project or an engineering job.
const qav::core::XPT_TYPE PROJECT_COST_REVIEW = 810;
// The type sits on the grant, not on the parameter, so an entity_id alone doesn't say which kind
// of record it names: the same id means a project under 810 and an engineering job under 811.
const qav::core::XPT_TYPE ENGINEERING_COST_REVIEW = 811;

// Gives each parameter of the group a copy of the record its entity_id names (id and name read).
template <typename E, typename Service>
void AttachRecords(Service& service, const QList<XPrivilegesParamEntity*>& group, const QList<QVariant>& ids)
{
    // A batch with only 810 grants arrives here with no engineering ids, so its second call costs
    // no query.
    if (ids.isEmpty())
        return;
    // Only these two columns are read. "id" has to stay among them, because the lookup below
    // matches records to parameters by it.
    QList<E*> records = service.GetAllByProperty(ids, {QStringLiteral("id"), QStringLiteral("name")});
    for (XPrivilegesParamEntity* param : group) {
        // Each parameter gets its own clone because several may name one record: two parameters
        // with the same entity_id are served by one record and receive two separate objects.
        // Without a match the setter isn't called.
        if (E* record = qav::core::XRelationLoader::FindById(records, param->GetEntityId()))
            param->SetEntity(record->Clone());
    }
    // The records read here were only templates for the clones. They can go only after the loop,
    // which still searches them.
    qDeleteAll(records);
}

} // namespace

XPrivilegesParamService::XPrivilegesParamService() : XBaseService(qav::repository::basics::XPrivilegesParamRepository::GetRepository()) {}
XPrivilegesParamService::~XPrivilegesParamService() = default;

XPrivilegesParamService& XPrivilegesParamService::GetService()
{
    // Built on the first call and then shared by all callers; C++ guarantees that concurrent first
    // calls construct it once.
    static XPrivilegesParamService service;
    return service;
}

void XPrivilegesParamService::QueryParam(const QList<XPrivilegesParamEntity*>& entities,
                                         const QMap<QString, QVariant>& params)
{
    // Declared before the first return and destroyed on leaving the method, so it spans every
    // SetEntity call made below.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    if (entities.isEmpty() || !params.contains(QStringLiteral("ppe")))
        return;
    QList<XPrivilegesParamEntity*> projects;
    QList<XPrivilegesParamEntity*> engineerings;
    QList<QVariant> projectIds;
    QList<QVariant> engineeringIds;
    // One pass splits the batch by grant type, so that each kind of record is fetched in one go
    // instead of once per parameter. Ids are gathered as they come, duplicates included; the later
    // matching goes by id and not by list position.
    for (XPrivilegesParamEntity* param : entities) {
        const qav::entity::basics::XPrivilegesEntity* grant = param->GetPrivilegesEntity();
        if (!grant)
            continue;
        if (grant->GetPrivilegesType() == PROJECT_COST_REVIEW) {
            projects.append(param);
            projectIds.append(param->GetEntityId());
        } else if (grant->GetPrivilegesType() == ENGINEERING_COST_REVIEW) {
            engineerings.append(param);
            engineeringIds.append(param->GetEntityId());
        }
    }
    // The entity type is spelled out because it can't be deduced from the arguments; the service
    // type can.
    AttachRecords<qav::entity::customer::XProjectEntity>(qav::service::customer::XProjectService::GetService(),
                                                         projects, projectIds);
    AttachRecords<qav::entity::customer::XEngineeringEntity>(
        qav::service::customer::XEngineeringService::GetService(), engineerings, engineeringIds);
}

} // namespace qav::service::basics

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::basics::XPrivilegesParamEntity>;
