// A palette label of the print designer.
#include "api_cpp/ui/print/x_draggable_label.h"
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace qav::ui::print {

// A left press records where the button went down, and later moves measure their distance from
// that point, so a click or a slight jitter stays an ordinary label event while a longer pull runs
// a drag.
XDraggableLabel::XDraggableLabel(const QString& dragText, const QString& text, QWidget* parent)
    : QLabel(text, parent), m_dragText(dragText)
{
    setMouseTracking(true);
}

void XDraggableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->pos();
    QLabel::mousePressEvent(event);
}

void XDraggableLabel::mouseMoveEvent(QMouseEvent* event)
{
    // With a start distance of 10, a pull of (6, 4) starts nothing and (6, 5) does.
    if (!(event->buttons() & Qt::LeftButton)
        || (event->pos() - m_pressPosition).manhattanLength() <= QApplication::startDragDistance()) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    auto* drag = new QDrag(this); // parented: deleted with the label
    auto* mime = new QMimeData;
    mime->setText(m_dragText);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}

} // namespace qav::ui::print
