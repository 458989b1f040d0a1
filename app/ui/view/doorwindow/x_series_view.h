// The series of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The series of the enterprise. This form opens the tab (view type 301) with its title; the table and its
// operations are built by the view's own work.
class XSeriesView : public XBaseView
{
    Q_OBJECT
public:
    explicit XSeriesView(QWidget* parent);
    ~XSeriesView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
};

} // namespace qav::ui::view
