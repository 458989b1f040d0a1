// The unit price of a door/window series within one project.
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/produce/x_project_unit_price_service.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::entity::produce {

// Ties a price to a project id and a series id, and can also hold the project and series objects
// themselves. Giving it an object takes ownership and pulls the matching id column along, and the
// destructor frees both. The text form names whichever objects are held, and saving goes through
// the service.
XProjectUnitPriceEntity::XProjectUnitPriceEntity()
    : XProjectUnitPriceEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, 0)
{
}

XProjectUnitPriceEntity::XProjectUnitPriceEntity(const QString& projectId, const QString& seriesId, double unitPrice)
{
    SetEntityName(909);
    SetEditPrivilegesTypeList({13});
    SetProjectId(projectId);
    SetSeriesId(seriesId);
    SetUnitPrice(unitPrice);
}

XProjectUnitPriceEntity::XProjectUnitPriceEntity(const XProjectUnitPriceEntity& other)
    : XBaseEntity(other), projectId_(other.projectId_), seriesId_(other.seriesId_), unitPrice_(other.unitPrice_)
{
    SetEntityName(909);
    SetEditPrivilegesTypeList({13});
    // Both objects are cloned because each entity deletes its own in the destructor; a shared
    // pointer would be freed twice. The ids come from the other entity's columns, not from the
    // clones.
    if (other.project_)
        project_ = other.project_->Clone();
    if (other.series_)
        series_ = other.series_->Clone();
}

XProjectUnitPriceEntity::~XProjectUnitPriceEntity()
{
    delete project_;
    delete series_;
}

X_COLUMN_SETTER(XProjectUnitPriceEntity, SetProjectId, const QString&, projectId_, "project_id")
X_COLUMN_SETTER(XProjectUnitPriceEntity, SetSeriesId, const QString&, seriesId_, "series_id")
X_COLUMN_SETTER(XProjectUnitPriceEntity, SetUnitPrice, double, unitPrice_, "unit_price")

void XProjectUnitPriceEntity::SetProjectEntity(qav::entity::customer::XProjectEntity* project)
{
    // Without this check, passing the object already held would delete it and then store and read
    // the dangling pointer.
    if (project == project_)
        return;
    delete project_;
    project_ = project;
    if (project_)
        SetProjectId(project_->GetId());
}

void XProjectUnitPriceEntity::SetSeriesEntity(qav::entity::doorwindow::XSeriesEntity* series)
{
    if (series == series_)
        return;
    delete series_;
    series_ = series;
    // Runs after the new pointer is stored, so the id is read from the new series, never from the
    // one just freed.
    if (series_)
        SetSeriesId(series_->GetId());
}

void XProjectUnitPriceEntity::ToString(qav::core::XInfo& info)
{
    using qav::core::XLanguage;
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    auto pair = [](const QString& caption, const QString& value) {
        return QLatin1Char('[') + caption + QLatin1Char('=') + value + QLatin1Char(']');
    };
    // Collected first and appended once. The project and series parts appear only when their
    // objects are held, even if the ids are set; the price part is always there.
    QString text;
    if (project_)
        text += pair(XLanguage::Tr(3), project_->GetName());
    if (series_)
        text += pair(XLanguage::Tr(557), series_->GetName());
    text += pair(XLanguage::Tr(867), qav::core::XFormatTool::FormatDouble(unitPrice_, 2));
    info.Append(text);
}

bool XProjectUnitPriceEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XProjectUnitPriceService::GetService().Save(this, false, info);
}

} // namespace qav::entity::produce
