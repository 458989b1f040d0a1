// A customer of the enterprise.
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"

namespace qav::entity::customer {

XCustomerEntity::XCustomerEntity() { SetJxcClassifyId(qav::core::NULL_STRING); }

XCustomerEntity::XCustomerEntity(const QString& name) : XBaseEntity(name) { SetJxcClassifyId(qav::core::NULL_STRING); }

// The category copy is cloned; projects stay with the original.
XCustomerEntity::XCustomerEntity(const XCustomerEntity& other)
    : XBaseEntity(other), jxcClassifyId_(other.jxcClassifyId_),
      jxcClassify_(other.jxcClassify_ ? other.jxcClassify_->Clone() : nullptr), projectNum_(other.projectNum_)
{
}

XCustomerEntity::~XCustomerEntity()
{
    delete jxcClassify_;
    qDeleteAll(projects_);
}

XCustomerEntity& XCustomerEntity::SetJxcClassifyId(const QString& value)
{
    SetColumnValue(jxcClassifyId_, "jxcClassify_id", value);
    return *this;
}

void XCustomerEntity::SetJxcClassifyEntity(qav::entity::jxc::XJxcClassifyEntity* category)
{
    if (category == jxcClassify_)
        return;
    delete jxcClassify_;
    jxcClassify_ = category;
    SetJxcClassifyId(category ? category->GetId() : qav::core::NULL_STRING);
}

void XCustomerEntity::SetProjectList(const QList<XProjectEntity*>& projects)
{
    for (XProjectEntity* project : qAsConst(projects_)) {
        if (!projects.contains(project))
            delete project;
    }
    projects_ = projects;
}

} // namespace qav::entity::customer
