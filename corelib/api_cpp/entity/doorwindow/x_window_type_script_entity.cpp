// The stored text of a window-type script, kept per enterprise.
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/doorwindow/x_window_type_script_service.h"

namespace qav::entity::doorwindow {

namespace {
// Builds, copies and saves the script record. The default constructor delegates to the one that
// takes an enterprise id and a name, so both set the caption and the enterprise in the same place.
const qav::core::XLanguageContentType CAPTION = 1250;
} // namespace

XWindowTypeScriptEntity::XWindowTypeScriptEntity() : XWindowTypeScriptEntity(qav::core::NULL_STRING, QString()) {}

XWindowTypeScriptEntity::XWindowTypeScriptEntity(const QString& enterpriseId, const QString& name)
    : XBaseEntity(name)
{
    SetEntityName(CAPTION);
    SetEnterpriseId(enterpriseId);
}

// The base copy comes first, then the three own fields are copied directly without going through
// their setters.
XWindowTypeScriptEntity::XWindowTypeScriptEntity(const XWindowTypeScriptEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), remark_(other.remark_), content_(other.content_)
{
}

XWindowTypeScriptEntity::~XWindowTypeScriptEntity() = default;

// Each macro line supplies the body of a setter declared in the class; its last argument matches
// the Q_PROPERTY name, so change both together.
X_COLUMN_SETTER(XWindowTypeScriptEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XWindowTypeScriptEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XWindowTypeScriptEntity, SetContent, const QString&, content_, "content")

bool XWindowTypeScriptEntity::Save(qav::core::XInfo& info)
{
    return qav::service::doorwindow::XWindowTypeScriptService::GetService().Save(this, false, info);
}

} // namespace qav::entity::doorwindow
