// One warehouse.
#include "ui/view/jxc/x_storage_manage_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XStorageManageView::XStorageManageView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(808, entity ? entity->GetId() : QString(), parent), entity(entity)
{
}

XStorageManageView::~XStorageManageView()
{
    delete entity;
}

bool XStorageManageView::InitUiAndData(qav::core::XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1068, 140}) + QStringLiteral("[") + entity->GetName()
             + QStringLiteral("]"));
    return true;
}

} // namespace qav::ui::view
