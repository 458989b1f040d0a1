// A palette label of the print designer.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QLabel>
#include <QPoint>

namespace qav::ui::print {

// Starts a drag carrying the id of one palette item entity, as plain text, once the mouse has
// moved far enough with the left button held.
class QAV_CORE_API XDraggableLabel : public QLabel
{
    Q_OBJECT

public:
    XDraggableLabel(const QString& dragText, const QString& text, QWidget* parent = nullptr);

    const QString& GetDragText() const { return m_dragText; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString m_dragText;
    QPoint m_pressPosition;
};

} // namespace qav::ui::print
