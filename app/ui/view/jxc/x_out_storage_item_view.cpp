// The lines of one goods issue.
#include "ui/view/jxc/x_out_storage_item_view.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XOutStorageItemView::XOutStorageItemView(qav::entity::jxc::XOutStorageEntity* entity, QWidget* parent)
    : XBaseView(816, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XOutStorageItemView::~XOutStorageItemView()
{
    delete entity;
}

bool XOutStorageItemView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1072}) + QStringLiteral("[")
             + entity->GetCreatetime().toString(qav::core::XBaseEntity::DATETIME_FORMAT) + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
