// The messages of the signed-in user.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>

namespace qav::ui::view {

// The messages of the signed-in user. This form opens the tab (view type 10036) and holds what the dispatcher hands it;
// the table and its operations are built by the view's own work.
class XUsersMessageView : public XBaseView
{
    Q_OBJECT
public:
    explicit XUsersMessageView(QWidget* parent);
    ~XUsersMessageView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
};

} // namespace qav::ui::view
