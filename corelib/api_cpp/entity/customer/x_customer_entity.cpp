// A customer of the enterprise.
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_owned_list.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/customer/x_customer_service.h"

namespace qav::entity::customer {

using qav::core::XInfo;
using qav::core::XLanguage;

// Builds, copies and frees a customer, and writes it out as text for an XInfo. The held
// classification node, projects and collections belong to the customer: the setters replace them,
// the copy constructor clones them and the destructor deletes them. Column values go through the
// macro-made setters, and ToTitle reads its values back by property name. Saving is left to the
// customer service.
XCustomerEntity::XCustomerEntity() : XCustomerEntity(qav::core::NULL_STRING, QString()) {}

XCustomerEntity::XCustomerEntity(const QString& enterpriseId, const QString& name) : XBaseEntity(name)
{
    SetEntityName(44);
    SetEditPrivilegesTypeList({602});
    SetJxcClassifyId(qav::core::NULL_STRING);
    SetEnterpriseId(enterpriseId);
}

// Every held object is cloned, so the copy outlives its source.
XCustomerEntity::XCustomerEntity(const XCustomerEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), address_(other.address_), contacts_(other.contacts_),
      contactsInfo_(other.contactsInfo_), remark_(other.remark_), jxcClassifyId_(other.jxcClassifyId_),
      jxcClassify_(other.jxcClassify_ ? other.jxcClassify_->Clone() : nullptr), projectNum_(other.projectNum_),
      paidTotalMoney_(other.paidTotalMoney_), unPaidTotalMoney_(other.unPaidTotalMoney_),
      totalMoney_(other.totalMoney_), projectAmount_(other.projectAmount_), projects_(CloneList(other.projects_)),
      collections_(CloneList(other.collections_)),
      orderMoneyInt64_(other.orderMoneyInt64_)
{
    // Copying does not run the body of the other constructor, so these two values are set again
    // here; keep both places the same.
    SetEntityName(44);
    SetEditPrivilegesTypeList({602});
}

XCustomerEntity::~XCustomerEntity()
{
    // The header only forward-declares these types, so the deletes belong here, where the full
    // definitions are included.
    delete jxcClassify_;
    qDeleteAll(projects_);
    qDeleteAll(collections_);
}

X_COLUMN_SETTER(XCustomerEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XCustomerEntity, SetAddress, const QString&, address_, "address")
X_COLUMN_SETTER(XCustomerEntity, SetContacts, const QString&, contacts_, "contacts")
X_COLUMN_SETTER(XCustomerEntity, SetContactsInfo, const QString&, contactsInfo_, "contacts_info")
X_COLUMN_SETTER(XCustomerEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XCustomerEntity, SetJxcClassifyId, const QString&, jxcClassifyId_, "jxcClassify_id")

void XCustomerEntity::SetJxcClassifyEntity(qav::entity::jxc::XJxcClassifyEntity* category)
{
    if (category != jxcClassify_)
        delete jxcClassify_;
    jxcClassify_ = category;
    // The id is taken from the node now; a later change of the node's own id is not followed.
    SetJxcClassifyId(category ? category->GetId() : qav::core::NULL_STRING);
}

// projectNum_ is not derived from this list; it changes only through SetProjectNum.
void XCustomerEntity::SetProjectList(const QList<XProjectEntity*>& projects) { ReplaceOwnedList(projects_, projects); }

void XCustomerEntity::SetCollectionList(const QList<qav::entity::jxc::XCollectionEntity*>& collections)
{
    ReplaceOwnedList(collections_, collections);
}

void XCustomerEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    // If the flag is false after the base has run, the customer's own pairs are left out.
    if (!info.GetIsFunResult())
        return;
    const QList<QPair<qav::core::XLanguageContentType, QString>> pairs{
        {386, address_}, {384, contacts_}, {385, contactsInfo_}, {46, remark_}, {901, QString::number(projectNum_)}};
    QString text;
    for (const auto& pair : pairs)
        text += QLatin1Char('[') + XLanguage::Tr(pair.first) + QLatin1Char('=') + pair.second + QLatin1Char(']');
    info.Append(text);
}

void XCustomerEntity::ToTitle(XInfo& info)
{
    info.SetIsFunResult(true);
    QStringList parts;
    for (const char* name : {"name", "contacts", "contacts_info"}) {
        // Values are read by property name, and QObject answers an unknown name with an invalid
        // value, which is skipped as empty. A renamed property would therefore vanish from the
        // title without an error.
        const QString value = property(name).toString();
        if (!value.isEmpty())
            parts.append(value);
    }
    // Empty values leave no stray dash: name "North", no contacts and contacts_info "12" give
    // "North-12".
    info.Append(parts.join(QLatin1Char('-')));
}

bool XCustomerEntity::Save(XInfo& info)
{
    return qav::service::customer::XCustomerService::GetService().Save(this, false, info);
}

} // namespace qav::entity::customer
