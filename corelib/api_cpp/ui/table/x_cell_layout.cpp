// Layouts of table cells made in bulk, set without posting a layout request.
#include "api_cpp/ui/table/x_cell_layout.h"
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QWidget>

namespace qav::ui::custom {

namespace {
class PolishedFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::PolishRequest && watched->isWidgetType()
               && static_cast<QWidget*>(watched)->testAttribute(Qt::WA_WState_Polished);
    }
};
} // namespace

QHBoxLayout* XCellLayout::Row()
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

void XCellLayout::Set(QWidget* widget, QLayout* layout, bool activate)
{
    // A layout without a widget marks itself unlaid at its first change and posts nothing, so
    // setting it here posts no request either.
    layout->invalidate();
    widget->setLayout(layout);
    if (activate)
        layout->activate();
}

void XCellLayout::DropLatePolishRequest(QWidget* button)
{
    static QPointer<PolishedFilter> filter;
    if (!filter)
        filter = new PolishedFilter(qApp);
    button->installEventFilter(filter);
}

} // namespace qav::ui::custom
