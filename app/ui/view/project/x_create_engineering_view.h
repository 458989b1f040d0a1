// The create/edit view of one engineering job.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// Shows and edits one engineering job of a project. This form holds the project and the job and
// names its tab; the editing itself is built by the project views' work.
class XCreateEngineeringView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over both entities.
    XCreateEngineeringView(qav::core::XBaseEntity* project, qav::core::XBaseEntity* engineering, QWidget* parent);
    ~XCreateEngineeringView() override;

    qav::core::XBaseEntity* GetProject() const { return project; }
    qav::core::XBaseEntity* GetEngineering() const { return engineering; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::core::XBaseEntity* project;
    qav::core::XBaseEntity* engineering;
};

} // namespace qav::ui::view
