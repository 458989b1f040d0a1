// The line item of the print designer.
#include "api_cpp/ui/print/x_line_item.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QPainter>

namespace qav::ui::print {

// Keeps a line as its two end points and derives the rectangle, the hit test, the saved values and
// the drawing from them. Dragging, moving and property edits each work out a new line and hand it
// to SetLine, the one place that stores it. The order of the ends matters, since it carries the
// direction of the line.
XLineItem::XLineItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view)
    : XBaseGraphics(entity, view)
{
    UpdatePropertyByJson();
}

void XLineItem::SetLine(const QLineF& line)
{
    // Must come before the assignment: boundingRect() is computed from m_line, and the scene has
    // to be told while the old bounds still hold.
    prepareGeometryChange();
    m_line = line;
}

void XLineItem::SetRect(const QRectF& rect)
{
    // Records which corner the start occupies. A line from (0, 10) to (20, 0) starts left and at
    // the bottom, so the rectangle from (0, 0) to (40, 30) turns it into (0, 30) to (40, 0).
    const bool startLeft = m_line.x1() <= m_line.x2();
    const bool startTop = m_line.y1() <= m_line.y2();
    const QPointF start(startLeft ? rect.left() : rect.right(), startTop ? rect.top() : rect.bottom());
    const QPointF end(startLeft ? rect.right() : rect.left(), startTop ? rect.bottom() : rect.top());
    SetLine(QLineF(start, end));
}

bool XLineItem::IsSelected(const QPoint& point)
{
    // The distance below is measured to the endless line, so without this test points far beyond
    // either end would count as hits.
    if (!XBaseGraphics::IsSelected(point))
        return false;
    return qav::core::XGeometricTool::GetPointToLineDistance(m_line.p1(), m_line.p2(), QPointF(point)) <= m_selectMargin;
}

void XLineItem::MoveItem(const double& dx, const double& dy) { SetLine(m_line.translated(dx, dy)); }

bool XLineItem::SetProperty(const QString& key, const QVariant& value)
{
    QLineF line = m_line;
    // A value that is not a number converts to 0.
    const double number = value.toDouble();
    if (key == QLatin1String("x"))
        line.setP1(QPointF(number, line.y1()));
    else if (key == QLatin1String("y"))
        line.setP1(QPointF(line.x1(), number));
    else if (key == QLatin1String("endX"))
        line.setP2(QPointF(number, line.y2()));
    else if (key == QLatin1String("endY"))
        line.setP2(QPointF(line.x2(), number));
    else if (key == QLatin1String("lineLength")) {
        // The start stays put and the end moves along the direction: (0, 0) to (3, 4) has length
        // 5, and setting 10 moves the end to (6, 8). Otherwise the key is still accepted, with the
        // line unchanged.
        if (line.length() > 0) // a line whose ends coincide has no direction to grow in
            line.setLength(number);
    } else
        return XBaseGraphics::SetProperty(key, value);
    SetLine(line);
    return true;
}

int XLineItem::ProPertyToJson(QJsonObject& json)
{
    using qav::core::XLanguage;
    int sort = XBaseGraphics::ProPertyToJson(json);
    // The length is not written, as it follows from the two ends.
    AppendJsonProperty(json, QStringLiteral("x"), m_line.x1(), sort++, XLanguage::Tr(569));
    AppendJsonProperty(json, QStringLiteral("y"), m_line.y1(), sort++, XLanguage::Tr(570));
    AppendJsonProperty(json, QStringLiteral("endX"), m_line.x2(), sort++, XLanguage::Tr(571));
    AppendJsonProperty(json, QStringLiteral("endY"), m_line.y2(), sort++, XLanguage::Tr(572));
    return sort;
}

QRectF XLineItem::boundingRect() const
{
    // Half the thickness sticks out on each side of the line; the larger of that and the select
    // margin is used, so 4 thick with a margin of 3 gives 3. The padding also gives a level or
    // upright line a rectangle with an area.
    const double margin = qMax(m_lineSize / 2.0, m_selectMargin);
    return GetRect().normalized().adjusted(-margin, -margin, margin, margin);
}

void XLineItem::GetEntityProperty(QVector<qav::core::XEntityProperty>& rows)
{
    using qav::core::XEntityProperty;
    XBaseGraphics::GetEntityProperty(rows);
    rows.append(XEntityProperty({569}, QStringLiteral("x"), m_line.x1(), {}, false, -99999, 99999, QString()));
    rows.append(XEntityProperty({570}, QStringLiteral("y"), m_line.y1(), {}, false, -99999, 99999, QString()));
    rows.append(XEntityProperty({571}, QStringLiteral("endX"), m_line.x2(), {}, false, -99999, 99999, QString()));
    rows.append(XEntityProperty({572}, QStringLiteral("endY"), m_line.y2(), {}, false, -99999, 99999, QString()));
    rows.append(XEntityProperty({74}, QStringLiteral("lineLength"), m_line.length(), {}, false, -99999, 99999, QString()));
}

void XLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    XBaseGraphics::paint(painter, option, widget);
    const QPen saved = painter->pen();
    painter->setPen(GetPaintPen());
    painter->drawLine(m_line);
    painter->setPen(saved);
}

} // namespace qav::ui::print
