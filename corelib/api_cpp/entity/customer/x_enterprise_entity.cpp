// An enterprise: the workshop that owns every other record.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"

namespace qav::entity::customer {

XEnterpriseEntity::XEnterpriseEntity() = default;

XEnterpriseEntity::XEnterpriseEntity(const QString& usersId, const QString& name) : XBaseEntity(name)
{
    Q_UNUSED(usersId);
}

XEnterpriseEntity::~XEnterpriseEntity() { qDeleteAll(printTemplates_); }

} // namespace qav::entity::customer
