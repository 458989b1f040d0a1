// A product line of an enterprise: its window types, brand and unit price.
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::entity::doorwindow {

namespace {
// Builds, copies, edits and frees a series along with the brand and window types it owns. Column
// values change through SetColumnValue, while the owned objects are plain pointers handled here. A
// window type taken in is pointed back at this series, so that link has to be set anew whenever a
// list is copied or replaced.
const qav::core::XLanguageContentType CAPTION = 557;
const qav::core::XPT_TYPE EDIT_PRIVILEGE = 302;
} // namespace

XSeriesEntity::XSeriesEntity() : XSeriesEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString()) {}

XSeriesEntity::XSeriesEntity(const QString& enterpriseId, const QString& brandId, const QString& name)
    : XBaseEntity(name)
{
    SetEntityName(CAPTION);
    SetEnterpriseId(enterpriseId);
    SetBrandId(brandId);
    SetEditPrivilegesTypeList({EDIT_PRIVILEGE});
}

// The enterprise pointer, window type count and project unit price are not taken over; in the copy
// they start as null, 0 and 0.
XSeriesEntity::XSeriesEntity(const XSeriesEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), brandId_(other.brandId_), remark_(other.remark_),
      unitPrice_(other.unitPrice_)
{
    SetEntityName(CAPTION);
    SetEditPrivilegesTypeList({EDIT_PRIVILEGE});
    if (other.brand_)
        brand_ = other.brand_->Clone();
    // Appending, rather than filling the list directly, makes each clone name the copy as its
    // series instead of the source.
    for (XWindowTypeEntity* windowType : other.windowTypes_)
        AppendWindowType(windowType->Clone());
}

XSeriesEntity::~XSeriesEntity()
{
    delete brand_;
    qDeleteAll(windowTypes_);
}

void XSeriesEntity::SetDoorWindowBrandEntity(XDoorWindowBrandEntity* brand)
{
    // Without this test, setting the brand already held would delete it and then keep the dangling
    // pointer.
    if (brand == brand_)
        return;
    delete brand_;
    brand_ = brand;
}

XSeriesEntity& XSeriesEntity::SetEnterpriseId(const QString& value)
{
    SetColumnValue(enterpriseId_, "enterprise_id", value);
    return *this;
}

XSeriesEntity& XSeriesEntity::SetBrandId(const QString& value)
{
    SetColumnValue(brandId_, "brand_id", value);
    return *this;
}

XSeriesEntity& XSeriesEntity::SetRemark(const QString& value)
{
    SetColumnValue(remark_, "remark", value);
    return *this;
}

XSeriesEntity& XSeriesEntity::SetUnitPrice(double value)
{
    SetColumnValue(unitPrice_, "unit_price", value);
    return *this;
}

XSeriesEntity& XSeriesEntity::AppendWindowType(XWindowTypeEntity* windowType)
{
    // The pointer must not be null and must not be in the list already, since the destructor
    // deletes each entry once.
    windowType->SetParentSeries(this);
    windowTypes_.append(windowType);
    return *this;
}

XSeriesEntity& XSeriesEntity::SetWindowTypeList(const QList<XWindowTypeEntity*>& windowTypes)
{
    // Only the old window types the new list does not hold are freed, so reusing some stays valid.
    for (XWindowTypeEntity* old : windowTypes_) {
        // With A and B held and B and C given, A is deleted, B survives and C joins. This must run
        // before the list is overwritten.
        if (!windowTypes.contains(old))
            delete old;
    }
    windowTypes_ = windowTypes;
    for (XWindowTypeEntity* windowType : windowTypes_)
        windowType->SetParentSeries(this);
    return *this;
}

bool XSeriesEntity::Save(qav::core::XInfo& info)
{
    return qav::service::doorwindow::XSeriesService::GetService().Save(this, false, info);
}

void XSeriesEntity::ToString(qav::core::XInfo& info)
{
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    using qav::core::XLanguage;
    // One text part: the brand when held, the remark and the unit price.
    QString text;
    // Depends on the brand object, not on brandId_: a series with only the id set prints no brand
    // part.
    if (brand_)
        text = QLatin1Char('[') + XLanguage::Tr(131) + QLatin1Char('=') + brand_->GetName() + QLatin1Char(']');
    info.Append(text + QLatin1Char('[') + XLanguage::Tr(46) + QLatin1Char('=') + remark_ + QStringLiteral("][")
                + XLanguage::Tr(867) + QLatin1Char('=') + qav::core::XFormatTool::FormatDouble(unitPrice_, 2)
                + QLatin1Char(']'));
}

} // namespace qav::entity::doorwindow
