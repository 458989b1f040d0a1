// Base of the self-painted chart widgets.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QFrame>
#include <QLineF>

namespace qav::ui::custom {

// A frame that draws connectors: one to three straight segments ending in a filled arrowhead.
class QAV_CORE_API XBaseChart : public QFrame
{
    Q_OBJECT

public:
    // How a connector leaves its start or reaches its end.
    enum XChartDirection { Direct = 0, Horizontal = 1, Vertical = 2 };

    explicit XBaseChart(QWidget* parent = nullptr);
    ~XBaseChart() override;

protected:
    // Draws `line` from its first to its second point, shaped by the two directions, with a head
    // `size` long and wide at the end (none for a size of 0 or less).
    void DrawArrow(QPainter& painter, const QColor& color, double size, const QLineF& line, XChartDirection start,
                   XChartDirection end);
};

} // namespace qav::ui::custom
