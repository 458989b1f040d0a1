// The content widget of every dock.
#include "ui/dockwidget/x_dock_main_widget.h"

namespace qav::ui::custom {

XDockMainWidget::XDockMainWidget(QWidget* parent) : QWidget(parent)
{
}

} // namespace qav::ui::custom
