// The goods receipts waiting for their locations.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The goods receipts waiting for their locations. This form opens the tab (view type 843) with its title;
// the table and its operations are built by the view's own work.
class XInStorageWlView : public XBaseView
{
    Q_OBJECT
public:
    explicit XInStorageWlView(QWidget* parent);
    ~XInStorageWlView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
};

} // namespace qav::ui::view
