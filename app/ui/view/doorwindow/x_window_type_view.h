// The window types of one series.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// The window types of one series. This form opens the tab (view type 305) for its entity and names it; the table
// and its operations are built by the view's own work.
class XWindowTypeView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity`.
    XWindowTypeView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XWindowTypeView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::core::XBaseEntity* entity;
};

} // namespace qav::ui::view
