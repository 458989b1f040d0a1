// The warehouse locations of one stock batch.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// The warehouse locations of one stock batch. This form opens the tab (view type 842) for its record and
// names it; the table and its operations are built by the view's own work.
class XWarehouseLocationView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity`.
    XWarehouseLocationView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XWarehouseLocationView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::core::XBaseEntity* entity;
};

} // namespace qav::ui::view
