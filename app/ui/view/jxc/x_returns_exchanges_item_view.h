// The lines of one return or exchange.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// The lines of one return or exchange. This form opens the tab (view type 835) for its record and names it;
// the table and its operations are built by the view's own work.
class XReturnsExchangesItemView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity`.
    XReturnsExchangesItemView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XReturnsExchangesItemView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::core::XBaseEntity* entity;
};

} // namespace qav::ui::view
