// The user's own strings for the typed commands.
#include "ui/view/basics/x_str_command_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XStrCommandView::XStrCommandView(QWidget* parent) : XBaseView(605, parent)
{
}

XStrCommandView::XStrCommandView(qav::ui::dockwidget::XCommandDockwidget* commandDock, QWidget* parent)
    : XBaseView(605, parent), commandDock(commandDock)
{
}

XStrCommandView::~XStrCommandView() = default;

bool XStrCommandView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(864));
    return true;
}

} // namespace qav::ui::view
