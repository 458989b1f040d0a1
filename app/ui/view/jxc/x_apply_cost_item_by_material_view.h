// The cost-application lines of one material.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The cost-application lines of one material. This form opens the tab (view type 840, keyed by the id it is
// given) and names it; the table and its operations are built by the view's own work.
class XApplyCostItemByMaterialView : public XBaseView
{
    Q_OBJECT
public:
    XApplyCostItemByMaterialView(const QString& materialId, QWidget* parent);
    ~XApplyCostItemByMaterialView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
};

} // namespace qav::ui::view
