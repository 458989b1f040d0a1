// The lines of one goods receipt.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::entity::jxc {
class XInStorageEntity;
}

namespace qav::ui::view {

// The lines of one goods receipt. This form opens the tab (view type 810) for its record and names it; the
// table and its operations are built by the view's own work.
class XInStorageItemView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity`.
    XInStorageItemView(qav::entity::jxc::XInStorageEntity* entity, QWidget* parent);
    ~XInStorageItemView() override;

    qav::entity::jxc::XInStorageEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::entity::jxc::XInStorageEntity* entity;
};

} // namespace qav::ui::view
