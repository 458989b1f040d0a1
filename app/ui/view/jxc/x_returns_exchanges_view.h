// The returns and exchanges of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The returns and exchanges of the enterprise. This form opens the tab (view type 834) with its title; the
// table and its operations are built by the view's own work.
class XReturnsExchangesView : public XBaseView
{
    Q_OBJECT
public:
    explicit XReturnsExchangesView(QWidget* parent);
    ~XReturnsExchangesView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
};

} // namespace qav::ui::view
