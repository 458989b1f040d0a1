// Base of the designer items that paint themselves (line, rectangle, page).
#include "api_cpp/ui/print/x_base_graphics.h"
#include "api_cpp/other/x_language.h"
#include <QPainter>
#include <QPen>

namespace qav::ui::print {

// Gives self-painting designer items a line width, colour and style, readable and writable by
// property name, as JSON and as property-sheet rows. Each of these three paths runs the XBasePel
// version first and then adds the line values, so the key names must match across them. The pens
// are built from the same fields on request.
XBaseGraphics::XBaseGraphics(qav::core::XBaseEntity* entity, XGraphicsView* view)
    : QGraphicsItem(nullptr), XBasePel(entity, view)
{
}

void XBaseGraphics::SetLineSize(const double& lineSize)
{
    // Qt needs this call before the change, because the scene indexes items by their bounding
    // rectangle, which may depend on the line width.
    prepareGeometryChange();
    m_lineSize = lineSize;
}

bool XBaseGraphics::SetProperty(const QString& key, const QVariant& value)
{
    // The base gets the key first. False at the end tells a derived class that the key is still
    // unclaimed.
    if (XBasePel::SetProperty(key, value))
        return true;
    if (key == QLatin1String("lineSize"))
        SetLineSize(value.toDouble());
    else if (key == QLatin1String("lineColor"))
        m_lineColor = QColor(value.toString());
    else if (key == QLatin1String("lineStyle"))
        m_lineStyle = value.toInt();
    else
        return false;
    return true;
}

int XBaseGraphics::ProPertyToJson(QJsonObject& json)
{
    // Numbering goes on from the base: it returns 1, so the line values take 1 to 3 and the caller
    // gets 4.
    int sort = XBasePel::ProPertyToJson(json);
    AppendJsonProperty(json, QStringLiteral("lineSize"), m_lineSize, sort++, qav::core::XLanguage::Tr(1395));
    // HexArgb keeps the alpha channel, so opaque black is stored as #ff000000 and SetProperty can
    // read it back.
    AppendJsonProperty(json, QStringLiteral("lineColor"), m_lineColor.name(QColor::HexArgb), sort++,
                       qav::core::XLanguage::Tr(40));
    AppendJsonProperty(json, QStringLiteral("lineStyle"), m_lineStyle, sort++, qav::core::XLanguage::Tr(33));
    return sort;
}

void XBaseGraphics::GetEntityProperty(QVector<qav::core::XEntityProperty>& rows)
{
    using qav::core::XEntityProperty;
    XBasePel::GetEntityProperty(rows);
    rows.append(XEntityProperty({700}, QStringLiteral("lineSize"), m_lineSize, {}, false, 0.1, 10, QString()));
    rows.append(XEntityProperty({1409, 40}, QStringLiteral("lineColor"), m_lineColor, {}, false, 0, 0, QString()));
    XEntityProperty style({33}, QStringLiteral("lineStyle"), m_lineStyle, {}, false, 0, 0, QString());
    style.isEnum = true;
    for (int i = 1; i <= 5; ++i)
        style.enumParams.Append(i, 33 + i); // texts 34 to 38: solid, dash, dot, dash-dot, dash-dot-dot
    rows.append(style);
}

QPen XBaseGraphics::GetPen() const
{
    QPen pen(m_lineColor);
    // Keeps fractions: 0.5 stays 0.5 here, while GetPaintPen cuts it to 0.
    pen.setWidthF(m_lineSize);
    pen.setStyle(Qt::PenStyle(m_lineStyle));
    return pen;
}

QPen XBaseGraphics::GetPaintPen() const
{
    QPen pen;
    pen.setWidth(int(m_lineSize));
    pen.setColor(m_lineColor);
    pen.setStyle(Qt::PenStyle(m_lineStyle));
    return pen;
}

void XBaseGraphics::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    // A rectangle with negative width or height is normalized first, so that each corner mark
    // faces inwards.
    DrawSelectedRect(painter, GetRect().normalized());
}

} // namespace qav::ui::print
