// The material price book of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The material price book of the enterprise. This form opens the tab (view type 831) with its title; the table and its
// operations are built by the view's own work.
class XMaterialPriceBookView : public XBaseView
{
    Q_OBJECT
public:
    explicit XMaterialPriceBookView(QWidget* parent);
    ~XMaterialPriceBookView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
};

} // namespace qav::ui::view
