// The door/window table of one engineering job.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// Lists the door/windows of one engineering job. This form holds the job and names its tab; the
// table itself is built by the production views' work.
class XDoorWindowTableView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over the job.
    XDoorWindowTableView(qav::core::XBaseEntity* engineering, QWidget* parent);
    ~XDoorWindowTableView() override;

    qav::core::XBaseEntity* GetEngineering() const { return engineering; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::core::XBaseEntity* engineering;
};

} // namespace qav::ui::view
