// Service of the approval parameters of grants.
#pragma once
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_privileges_param_service.cpp.
extern template class qav::core::XBaseService<qav::entity::basics::XPrivilegesParamEntity>;

namespace qav::service::basics {

// Process-wide service of XPrivilegesParamEntity; records save themselves through it without the change signal.
class QAV_CORE_API XPrivilegesParamService : public qav::core::XBaseService<qav::entity::basics::XPrivilegesParamEntity>
{
public:
    ~XPrivilegesParamService() override;
    static XPrivilegesParamService& GetService();

    // Key "ppe": each parameter of a project cost review grant (810) receives a copy of its project,
    // of an engineering cost review grant (811) a copy of its engineering job, both read with id and
    // name only. Parameters without a grant, of other types or whose record is not found keep what
    // they hold.
    void QueryParam(const QList<qav::entity::basics::XPrivilegesParamEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XPrivilegesParamService();
};

} // namespace qav::service::basics
