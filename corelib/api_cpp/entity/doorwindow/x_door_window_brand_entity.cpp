// A door/window brand: the name under which an enterprise files its window-type series.
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_door_window_brand_service.h"

namespace qav::entity::doorwindow {

namespace {
const qav::core::XLanguageContentType CAPTION = 235;
const qav::core::XPT_TYPE EDIT_PRIVILEGE = 304;
} // namespace

XDoorWindowBrandEntity::XDoorWindowBrandEntity() : XDoorWindowBrandEntity(qav::core::NULL_STRING) {}

// The default constructor delegates here with NULL_STRING, so each path that does not copy sets
// caption, privilege and owner in this one place, and the series count keeps its initial 0.
XDoorWindowBrandEntity::XDoorWindowBrandEntity(QString enterpriseId)
{
    SetEntityName(CAPTION);
    SetEditPrivilegesTypeList({EDIT_PRIVILEGE});
    SetEnterpriseId(enterpriseId);
}

// A copy does not run the constructor above, so caption and edit privilege are set here as well;
// owner and series count come from the source.
XDoorWindowBrandEntity::XDoorWindowBrandEntity(const XDoorWindowBrandEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), seriesCount_(other.seriesCount_)
{
    SetEntityName(CAPTION);
    SetEditPrivilegesTypeList({EDIT_PRIVILEGE});
}

X_COLUMN_SETTER(XDoorWindowBrandEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")

void XDoorWindowBrandEntity::ToString(qav::core::XInfo& info)
{
    XBaseEntity::ToString(info);
    // When the base reports failure through info, nothing more is appended, so the count never
    // follows a failed text.
    if (!info.GetIsFunResult())
        return;
    // Prints the count last given to SetSeriesCount; for a brand on which it was never called that
    // is 0, whatever is filed under it.
    info.Append(QLatin1Char('[') + qav::core::XLanguage::Tr(1018) + QLatin1Char('=') + QString::number(seriesCount_)
                + QLatin1Char(']'));
}

bool XDoorWindowBrandEntity::Save(qav::core::XInfo& info)
{
    return qav::service::doorwindow::XDoorWindowBrandService::GetService().Save(this, false, info);
}

} // namespace qav::entity::doorwindow
