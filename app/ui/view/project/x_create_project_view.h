// The create/edit view of one project.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// Shows and edits one project. This form holds the project and names its tab; the editing itself
// is built by the project views' work.
class XCreateProjectView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `project`.
    XCreateProjectView(qav::core::XBaseEntity* project, QWidget* parent);
    ~XCreateProjectView() override;

    qav::core::XBaseEntity* GetProject() const { return project; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::core::XBaseEntity* project;
};

} // namespace qav::ui::view
