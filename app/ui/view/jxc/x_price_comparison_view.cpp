// The quotations of one material, side by side.
#include "ui/view/jxc/x_price_comparison_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XPriceComparisonView::XPriceComparisonView(const QString& materialId, const QString& materialParam,
                                           const QList<QVariant>& piList)
    : XBaseView(832, materialId + materialParam, nullptr)
    , materialId(materialId)
    , materialParam(materialParam)
    , piList(piList)
{
}

XPriceComparisonView::~XPriceComparisonView() = default;

bool XPriceComparisonView::InitUiAndData(qav::core::XInfo& info)
{
    if (materialId.isEmpty()) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(1358));
    return true;
}

} // namespace qav::ui::view
