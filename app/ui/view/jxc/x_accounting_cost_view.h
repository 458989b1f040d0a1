// The accounting cost items of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The accounting cost items of the enterprise. This form opens the tab (view type 801) with its title; the
// table and its operations are built by the view's own work.
class XAccountingCostView : public XBaseView
{
    Q_OBJECT
public:
    explicit XAccountingCostView(QWidget* parent);
    ~XAccountingCostView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
};

} // namespace qav::ui::view
