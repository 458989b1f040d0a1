// The category of semi-finished goods (an enterprise's list of kinds of sub-assemblies).
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/produce/x_semi_finished_type_service.h"

namespace qav::entity::produce {

namespace {
// Keeps a category's name, remark and enterprise id, and writes it through its service. Both the
// three-argument and the copy constructor call one shared helper for the caption and edit
// privilege, so these two constants are the single place to change them.
const qav::core::XLanguageContentType CAPTION = 437;
const qav::core::XPT_TYPE EDIT_PRIVILEGE = 501;
} // namespace

void XSemiFinishedTypeEntity::InitCaption()
{
    SetEntityName(CAPTION);
    SetEditPrivilegesTypeList({EDIT_PRIVILEGE});
}

XSemiFinishedTypeEntity::XSemiFinishedTypeEntity()
    : XSemiFinishedTypeEntity(qav::core::NULL_STRING, QString(), QString())
{
}

XSemiFinishedTypeEntity::XSemiFinishedTypeEntity(const QString& enterpriseId, const QString& name,
                                                 const QString& remark)
    : XBaseEntity(name)
{
    // The name has already gone to the base constructor; the enterprise id and remark follow
    // through their column setters.
    InitCaption();
    SetEnterpriseId(enterpriseId);
    SetRemark(remark);
}

XSemiFinishedTypeEntity::XSemiFinishedTypeEntity(const XSemiFinishedTypeEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), remark_(other.remark_)
{
    // Needed here because a copy does not pass through the three-argument constructor.
    InitCaption();
}

XSemiFinishedTypeEntity::~XSemiFinishedTypeEntity() = default;

X_COLUMN_SETTER(XSemiFinishedTypeEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XSemiFinishedTypeEntity, SetRemark, const QString&, remark_, "remark")

bool XSemiFinishedTypeEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XSemiFinishedTypeService::GetService().Save(this, false, info);
}

void XSemiFinishedTypeEntity::ToString(qav::core::XInfo& info)
{
    XBaseEntity::ToString(info);
    // The remark is added only after the base class has succeeded; otherwise info keeps what the
    // base left in it. An empty remark still prints its caption with nothing after the equals
    // sign.
    if (!info.GetIsFunResult())
        return;
    info.Append(QLatin1Char('[') + qav::core::XLanguage::Tr(46) + QLatin1Char('=') + remark_ + QLatin1Char(']'));
}

} // namespace qav::entity::produce
