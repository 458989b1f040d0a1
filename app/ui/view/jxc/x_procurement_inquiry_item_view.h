// The lines of one purchase inquiry.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// The lines of one purchase inquiry. This form opens the tab (view type 829) for its entity and names it; the table
// and its operations are built by the view's own work.
class XProcurementInquiryItemView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity`.
    XProcurementInquiryItemView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XProcurementInquiryItemView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::core::XBaseEntity* entity;
};

} // namespace qav::ui::view
