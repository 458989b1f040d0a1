// The collections of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The collections of the enterprise. This form opens the tab (view type 812) with its title; the table and its
// operations are built by the view's own work.
class XCollectionView : public XBaseView
{
    Q_OBJECT
public:
    explicit XCollectionView(QWidget* parent);
    ~XCollectionView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
};

} // namespace qav::ui::view
