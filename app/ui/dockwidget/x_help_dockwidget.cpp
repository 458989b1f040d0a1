// The help dock: the user manual's pages with context help.
#include "ui/dockwidget/x_help_dockwidget.h"
#include "api_cpp/other/x_language.h"

namespace qav::ui::dockwidget {

XHelpDockwidget::XHelpDockwidget(QWidget* parent) : XBaseDockwidget(parent)
{
    setWindowTitle(qav::core::XLanguage::Tr(638));
}

XHelpDockwidget::~XHelpDockwidget() = default;

void XHelpDockwidget::ToTag(int tag)
{
    currentTag = tag;
    show();
    raise();
}

} // namespace qav::ui::dockwidget
