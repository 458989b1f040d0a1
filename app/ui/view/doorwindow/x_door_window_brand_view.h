// The door/window brands of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The door/window brands of the enterprise. This form opens the tab (view type 302) with its title; the table and its
// operations are built by the view's own work.
class XDoorWindowBrandView : public XBaseView
{
    Q_OBJECT
public:
    explicit XDoorWindowBrandView(QWidget* parent);
    ~XDoorWindowBrandView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
};

} // namespace qav::ui::view
