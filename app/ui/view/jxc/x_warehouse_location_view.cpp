// The warehouse locations of one stock batch.
#include "ui/view/jxc/x_warehouse_location_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XWarehouseLocationView::XWarehouseLocationView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(842, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XWarehouseLocationView::~XWarehouseLocationView()
{
    delete entity;
}

bool XWarehouseLocationView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1068, 249}) + QStringLiteral("[")
             + entity->GetCreatetime().toString(qav::core::XBaseEntity::DATETIME_FORMAT) + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
