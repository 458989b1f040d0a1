// The rectangle item of the print designer.
#include "api_cpp/ui/print/x_rect_item.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_language.h"
#include <QPainter>

namespace qav::ui::print {

// Keeps one rectangle, m_rect, and draws its outline. Corner drags, moves and property changes all
// compute a new rectangle and pass it to SetRect, the one place that tells the scene about changed
// geometry. The rectangle may have a negative width or height after a drag, so hit test and bounds
// work on a normalized copy. It starts as 100 by 100 at the origin until the stored properties are
// applied.
XRectItem::XRectItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view)
    : XBaseGraphics(entity, view), m_rect(0, 0, 100, 100)
{
    UpdatePropertyByJson();
}

void XRectItem::SetRect(const QRectF& rect)
{
    // Must run before m_rect changes, because boundingRect is computed from m_rect and the scene
    // needs the old bounds to update its index and repaint the area left behind.
    prepareGeometryChange();
    m_rect = rect;
}

bool XRectItem::IsSelected(const QPoint& point)
{
    if (!XBaseGraphics::IsSelected(point))
        return false;
    // The distances are to the endless lines through the edges; only the base check above can
    // limit the point along them. With a margin of 2 and the starting rectangle, (1, 50) hits and
    // (50, 50) does not.
    const QRectF rect = m_rect.normalized();
    const QPointF p(point);
    const double m = m_selectMargin;
    const bool nearVertical = qAbs(p.x() - rect.left()) <= m || qAbs(p.x() - rect.right()) <= m;
    const bool nearHorizontal = qAbs(p.y() - rect.top()) <= m || qAbs(p.y() - rect.bottom()) <= m;
    return nearVertical || nearHorizontal;
}

void XRectItem::SetPointByCorner(const QPoint& point, qav::core::XCorner corner)
{
    QRectF rect = m_rect;
    // The opposite corner stays fixed: moving corner 1 of the starting rectangle to (10, 20)
    // leaves 90 by 80. Any other corner number changes nothing.
    switch (corner) {
    case 1: rect.setTopLeft(point); break;
    case 2: rect.setTopRight(point); break;
    case 3: rect.setBottomLeft(point); break;
    case 4: rect.setBottomRight(point); break;
    default: return;
    }
    SetRect(rect);
}

void XRectItem::MoveItem(const double& dx, const double& dy) { SetRect(m_rect.translated(dx, dy)); }

bool XRectItem::SetProperty(const QString& key, const QVariant& value)
{
    // Works on a copy, so each key changes one aspect and keeps the others: "x" and "y" move the
    // rectangle without resizing it, "width" and "height" keep the top-left corner.
    QRectF rect = m_rect;
    if (key == QLatin1String("x"))
        rect.moveLeft(value.toDouble());
    else if (key == QLatin1String("y"))
        rect.moveTop(value.toDouble());
    else if (key == QLatin1String("width"))
        rect.setWidth(value.toDouble());
    else if (key == QLatin1String("height"))
        rect.setHeight(value.toDouble());
    else if (key == QLatin1String("rect")) {
        rect = value.toRectF(); // the null rectangle when the value is none
        SetProperty(QStringLiteral("x"), rect.x());
        SetProperty(QStringLiteral("y"), rect.y());
        SetProperty(QStringLiteral("width"), rect.width());
        return SetProperty(QStringLiteral("height"), rect.height());
    } else
        return XBaseGraphics::SetProperty(key, value);
    SetRect(rect);
    return true;
}

int XRectItem::ProPertyToJson(QJsonObject& json)
{
    using qav::core::XLanguage;
    int sort = XBaseGraphics::ProPertyToJson(json);
    AppendJsonProperty(json, QStringLiteral("x"), m_rect.left(), sort++, XLanguage::Tr(569));
    AppendJsonProperty(json, QStringLiteral("y"), m_rect.top(), sort++, XLanguage::Tr(570));
    AppendJsonProperty(json, QStringLiteral("width"), m_rect.width(), sort++, XLanguage::Tr(210));
    AppendJsonProperty(json, QStringLiteral("height"), m_rect.height(), sort++, XLanguage::Tr(211));
    return sort;
}

QRectF XRectItem::boundingRect() const
{
    // The bounds must cover both the outer half of the line and the zone where a click still hits.
    // A line size of 6 with a margin of 2 gives 3 on each side.
    const double margin = qMax(m_lineSize / 2.0, m_selectMargin);
    return m_rect.normalized().adjusted(-margin, -margin, margin, margin);
}

void XRectItem::GetEntityProperty(QVector<qav::core::XEntityProperty>& rows)
{
    using qav::core::XEntityProperty;
    XBaseGraphics::GetEntityProperty(rows);
    rows.append(XEntityProperty({569}, QStringLiteral("x"), m_rect.x(), {}, false, -99999, 99999, QString()));
    rows.append(XEntityProperty({570}, QStringLiteral("y"), m_rect.y(), {}, false, -99999, 99999, QString()));
    rows.append(XEntityProperty({210}, QStringLiteral("width"), m_rect.width(), {}, false, -99999, 99999, QString()));
    rows.append(XEntityProperty({211}, QStringLiteral("height"), m_rect.height(), {}, false, -99999, 99999, QString()));
}

void XRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    XBaseGraphics::paint(painter, option, widget);
    // The painter's pen is put back afterwards, so the item's line settings do not carry over to
    // later drawing.
    const QPen saved = painter->pen();
    painter->setPen(GetPaintPen());
    painter->drawRect(m_rect);
    painter->setPen(saved);
}

} // namespace qav::ui::print
