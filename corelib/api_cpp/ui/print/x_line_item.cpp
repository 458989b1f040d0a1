// The line item of the print designer.
#include "api_cpp/ui/print/x_line_item.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_language.h"
#include <QPainter>

namespace qav::ui::print {

XLineItem::XLineItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view)
    : XBaseGraphics(entity, view)
{
    UpdatePropertyByJson();
}

void XLineItem::SetLine(const QLineF& line)
{
    prepareGeometryChange();
    m_line = line;
}

void XLineItem::SetRect(const QRectF& rect) { SetLine(QLineF(rect.topLeft(), rect.bottomRight())); }

void XLineItem::SetPointByCorner(const QPoint& point, qav::core::XCorner corner)
{
    QRectF rect = GetRect();
    switch (corner) {
    case 1: rect.setTopLeft(point); break;
    case 2: rect.setTopRight(point); break;
    case 3: rect.setBottomLeft(point); break;
    case 4: rect.setBottomRight(point); break;
    default: return;
    }
    SetRect(rect);
}

void XLineItem::MoveItem(const double& dx, const double& dy) { SetLine(m_line.translated(dx, dy)); }

bool XLineItem::SetProperty(const QString& key, const QVariant& value)
{
    QLineF line = m_line;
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
        if (line.length() > 0)
            line.setLength(number);
        else // a line without direction grows along x
            line.setP2(QPointF(line.x1() + number, line.y1()));
    } else
        return XBaseGraphics::SetProperty(key, value);
    SetLine(line);
    return true;
}

int XLineItem::ProPertyToJson(QJsonObject& json)
{
    using qav::core::XLanguage;
    int sort = XBaseGraphics::ProPertyToJson(json);
    AppendJsonProperty(json, QStringLiteral("x"), m_line.x1(), sort++, XLanguage::Tr(569));
    AppendJsonProperty(json, QStringLiteral("y"), m_line.y1(), sort++, XLanguage::Tr(570));
    AppendJsonProperty(json, QStringLiteral("endX"), m_line.x2(), sort++, XLanguage::Tr(571));
    AppendJsonProperty(json, QStringLiteral("endY"), m_line.y2(), sort++, XLanguage::Tr(572));
    return sort;
}

QRectF XLineItem::boundingRect() const
{
    const double margin = qMax(m_lineSize / 2.0, m_selectMargin);
    return GetRect().normalized().adjusted(-margin, -margin, margin, margin);
}

void XLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->setPen(GetPen());
    painter->drawLine(m_line);
    XBaseGraphics::paint(painter, option, widget);
}

} // namespace qav::ui::print
