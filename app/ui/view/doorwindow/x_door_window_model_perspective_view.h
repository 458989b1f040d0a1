// The 3-D perspective view of a door/window instance.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// Shows a door/window in perspective. This form exists so that the ribbon can recognise it; the
// view itself is built by the door/window work.
class XDoorWindowModelPerspectiveView : public XBaseView
{
    Q_OBJECT
public:
    explicit XDoorWindowModelPerspectiveView(QWidget* parent);
    XDoorWindowModelPerspectiveView(const QString& entityId, QWidget* parent);
    ~XDoorWindowModelPerspectiveView() override;
};

} // namespace qav::ui::view
