// The cost-application lines of one material.
#include "ui/view/jxc/x_apply_cost_item_by_material_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XApplyCostItemByMaterialView::XApplyCostItemByMaterialView(const QString& materialId, QWidget* parent)
    : XBaseView(840, materialId, parent)
{
}

XApplyCostItemByMaterialView::~XApplyCostItemByMaterialView() = default;

bool XApplyCostItemByMaterialView::InitUiAndData(qav::core::XInfo& info)
{
    if (GetEntityId().isEmpty()) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1067}));
    return true;
}

} // namespace qav::ui::view
