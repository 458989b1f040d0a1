// A material as a project prices and uses it.
#include "api_cpp/entity/produce/x_project_material_entity.h"

namespace qav::entity::produce {

XProjectMaterialEntity::XProjectMaterialEntity() = default;

XProjectMaterialEntity::XProjectMaterialEntity(const XProjectMaterialEntity& other)
    : XBaseEntity(other), materialId_(other.materialId_), seriesId_(other.seriesId_), isEnable_(other.isEnable_),
      isDef_(other.isDef_), position_(other.position_), isProcessDrawSort_(other.isProcessDrawSort_)
{
}

XProjectMaterialEntity& XProjectMaterialEntity::SetMaterialId(const QString& value)
{
    SetColumnValue(materialId_, "material_id", value);
    return *this;
}

XProjectMaterialEntity& XProjectMaterialEntity::SetSeriesId(const QString& value)
{
    SetColumnValue(seriesId_, "series_id", value);
    return *this;
}

XProjectMaterialEntity& XProjectMaterialEntity::SetIsEnable(bool value)
{
    SetColumnValue(isEnable_, "is_enable", value);
    return *this;
}

XProjectMaterialEntity& XProjectMaterialEntity::SetIsDef(bool value)
{
    SetColumnValue(isDef_, "is_def", value);
    return *this;
}

XProjectMaterialEntity& XProjectMaterialEntity::SetPosition(const QString& value)
{
    SetColumnValue(position_, "position", value);
    return *this;
}

XProjectMaterialEntity& XProjectMaterialEntity::SetIsProcessDrawSort(bool value)
{
    SetColumnValue(isProcessDrawSort_, "is_process_draw_sort", value);
    return *this;
}

} // namespace qav::entity::produce
