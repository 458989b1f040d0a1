// The lines of one settlement (a payment).
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// The lines of one settlement (a payment). This form opens the tab (view type 818) for its record and names
// it; the table and its operations are built by the view's own work.
class XSettlementItemView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity`.
    XSettlementItemView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XSettlementItemView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::core::XBaseEntity* entity;
};

} // namespace qav::ui::view
