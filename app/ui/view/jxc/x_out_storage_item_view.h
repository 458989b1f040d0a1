// The lines of one goods issue.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::entity::jxc {
class XOutStorageEntity;
}

namespace qav::ui::view {

// The lines of one goods issue. This form opens the tab (view type 816) for its record and names it; the table and its
// operations are built by the view's own work.
class XOutStorageItemView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity`.
    XOutStorageItemView(qav::entity::jxc::XOutStorageEntity* entity, QWidget* parent);
    ~XOutStorageItemView() override;

    qav::entity::jxc::XOutStorageEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::entity::jxc::XOutStorageEntity* entity;
};

} // namespace qav::ui::view
