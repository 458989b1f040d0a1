// The user's own strings for the typed commands.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::dockwidget {
class XCommandDockwidget;
}

namespace qav::ui::view {

// The user's own strings for the typed commands of the command line. This form opens the tab (view
// type 605) and names it; the command table and its saving are built by the view's own work.
class XStrCommandView : public XBaseView
{
    Q_OBJECT
public:
    explicit XStrCommandView(QWidget* parent);
    // `commandDock` is the command line whose words the view edits (not owned).
    XStrCommandView(qav::ui::dockwidget::XCommandDockwidget* commandDock, QWidget* parent);
    ~XStrCommandView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    qav::ui::dockwidget::XCommandDockwidget* GetCommandDockwidget() const { return commandDock; }

private:
    qav::ui::dockwidget::XCommandDockwidget* commandDock = nullptr;
};

} // namespace qav::ui::view
