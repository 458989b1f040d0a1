// The general parameters of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The general parameters of the enterprise. This form opens the tab (view type 602) with its title; the table and its
// operations are built by the view's own work.
class XCurrencyParamView : public XBaseView
{
    Q_OBJECT
public:
    explicit XCurrencyParamView(QWidget* parent);
    ~XCurrencyParamView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
};

} // namespace qav::ui::view
