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
    QPoint GetStartPosition() const { return m_line.p1().toPoint(); }
    QPoint GetEndPosition() const { return m_line.p2().toPoint(); }
    void SetStartPosition(const QPoint& point) { SetLine(QLineF(point, m_line.p2())); }
    void SetEndPosition(const QPoint& point) { SetLine(QLineF(m_line.p1(), point)); }

    // The rectangle spanned by the two ends, normalised.
    QRectF GetRect() const override { return QRectF(m_line.p1(), m_line.p2()).normalized(); }
    // Each end keeps its corner: a corner drag resizes a rising line as a rising line.
    void SetRect(const QRectF& rect) override;
    // Near the line: within the bounding rectangle grown by the select margin and at most the
    // margin from the straight line through both ends.
    bool IsSelected(const QPoint& point) override;
    void MoveItem(const double& dx, const double& dy) override;

    bool SetProperty(const QString& key, const QVariant& value) override;
    int ProPertyToJson(QJsonObject& json) override;
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void SetLine(const QLineF& line);

    QLineF m_line;
};

} // namespace qav::ui::print
