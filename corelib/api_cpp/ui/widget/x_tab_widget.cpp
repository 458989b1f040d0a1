// The tab widget of the whole user interface.
#include "api_cpp/ui/widget/x_tab_widget.h"
#include <QTabBar>

namespace qav::ui::custom {

int XTabWidget::TAB_HEIGHT = 20;

XTabWidget::XTabWidget(QWidget* parent) : QTabWidget(parent)
{
    setStyleSheet(QStringLiteral("QTabBar::tab{height:%1px;}").arg(TAB_HEIGHT));
}

QSize XTabWidget::GetClientSize() const
{
    const QTabBar* bar = tabBar();
    if (!bar)
        return size();
    return QSize(width(), height() - bar->frameGeometry().height());
}

} // namespace qav::ui::custom
