// The line item of the print designer.
#pragma once
#include "api_cpp/ui/print/x_base_graphics.h"
#include <QLineF>

namespace qav::entity::print {
class XPrintWidgetEntity;
}

namespace qav::ui::print {

// A straight line from a start to an end point, in page millimetres, drawn with the line settings.
class QAV_CORE_API XLineItem : public XBaseGraphics
{
public:
    XLineItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view);

    const QLineF& GetLine() const { return m_line; }
    QRectF GetRect() const override { return QRectF(m_line.p1(), m_line.p2()); }
    // The rectangle's top-left becomes the start, its bottom-right the end point.
    void SetRect(const QRectF& rect) override;
    void SetPointByCorner(const QPoint& point, qav::core::XCorner corner) override;
    void MoveItem(const double& dx, const double& dy) override;

    bool SetProperty(const QString& key, const QVariant& value) override;
    int ProPertyToJson(QJsonObject& json) override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void SetLine(const QLineF& line);

    QLineF m_line;
};

} // namespace qav::ui::print
