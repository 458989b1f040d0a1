// The lines of one goods receipt.
#include "ui/view/jxc/x_in_storage_item_view.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XInStorageItemView::XInStorageItemView(qav::entity::jxc::XInStorageEntity* entity, QWidget* parent)
    : XBaseView(810, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XInStorageItemView::~XInStorageItemView()
{
    delete entity;
}

bool XInStorageItemView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1070}) + QStringLiteral("[")
             + entity->GetCreatetime().toString(qav::core::XBaseEntity::DATETIME_FORMAT) + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
