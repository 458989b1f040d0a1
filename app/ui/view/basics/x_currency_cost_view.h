// The general cost items of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The general cost items of the enterprise. This form opens the tab (view type 603) with its title; the table and its
// operations are built by the view's own work.
class XCurrencyCostView : public XBaseView
{
    Q_OBJECT
public:
    explicit XCurrencyCostView(QWidget* parent);
    ~XCurrencyCostView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
};

} // namespace qav::ui::view
