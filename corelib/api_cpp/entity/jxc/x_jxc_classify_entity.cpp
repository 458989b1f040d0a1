// A node of an enterprise's classification trees (storehouses, customers, departments).
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"

namespace qav::entity::jxc {

XJxcClassifyEntity::XJxcClassifyEntity() = default;

XJxcClassifyEntity::XJxcClassifyEntity(const QString& enterpriseId, const QString& name, const QString& remark)
    : XTreeItemBaseEntity(enterpriseId, name, remark)
{
}

XJxcClassifyEntity::XJxcClassifyEntity(const XJxcClassifyEntity& other) : XTreeItemBaseEntity(other) {}

XJxcClassifyEntity::~XJxcClassifyEntity() = default;

XJxcClassifyEntity* XJxcClassifyEntity::Clone() { return new XJxcClassifyEntity(*this); }

} // namespace qav::entity::jxc
