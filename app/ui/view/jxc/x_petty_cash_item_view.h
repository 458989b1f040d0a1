// The petty cash of one user.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// The petty cash of one user. This form opens the tab (view type 811, keyed by the id it is given) and names it;
// the table and its operations are built by the view's own work.
class XPettyCashItemView : public XBaseView
{
    Q_OBJECT
public:
    XPettyCashItemView(const QString& usersId, QWidget* parent);
    ~XPettyCashItemView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
};

} // namespace qav::ui::view
