// The stock replenishment of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The stock replenishment of the enterprise. This form opens the tab (view type 844) with its title; the table and its
// operations are built by the view's own work.
class XStorageReplenishView : public XBaseView
{
    Q_OBJECT
public:
    explicit XStorageReplenishView(QWidget* parent);
    ~XStorageReplenishView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
};

} // namespace qav::ui::view
