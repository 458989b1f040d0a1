// The general parameters of one project.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// The general parameters of one project. This form opens the tab (view type 5) for its entity and names it; the table
// and its operations are built by the view's own work.
class XProjectCurrencyParamView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity`.
    XProjectCurrencyParamView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XProjectCurrencyParamView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::core::XBaseEntity* entity;
};

} // namespace qav::ui::view
