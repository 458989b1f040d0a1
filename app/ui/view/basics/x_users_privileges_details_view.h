// The privilege details of one user.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::custom {
class XCheckBox;
}

namespace qav::ui::view {

// Every privilege of the list as a disabled check box, grouped as the list groups them: checked
// where the user holds it directly or through a role, with one tooltip line per source (the direct
// grant first). Nothing in it can change.
class XUsersPrivilegesDetailsView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity` (the user).
    XUsersPrivilegesDetailsView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XUsersPrivilegesDetailsView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

    // The box of a privilege type, or null.
    qav::ui::custom::XCheckBox* GetBox(int type) const;

private:
    qav::core::XBaseEntity* entity;
};

} // namespace qav::ui::view
