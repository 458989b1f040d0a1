// The rectangle item of the print designer.
#pragma once
#include "api_cpp/ui/print/x_base_graphics.h"
#include <QRectF>

namespace qav::entity::print {
class XPrintWidgetEntity;
}

namespace qav::ui::print {

// A rectangle drawn with the item's line settings; its position and size are in page millimetres.
class QAV_CORE_API XRectItem : public XBaseGraphics
{
public:
    XRectItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view);

    QRectF GetRect() const override { return m_rect; }
    void SetRect(const QRectF& rect) override;
    // Hits only near the outline: within the select margin of one of the four edges.
    bool IsSelected(const QPoint& point) override;
    void SetPointByCorner(const QPoint& point, qav::core::XCorner corner) override;
    void MoveItem(const double& dx, const double& dy) override;

    bool SetProperty(const QString& key, const QVariant& value) override;
    int ProPertyToJson(QJsonObject& json) override;
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF m_rect;
};

} // namespace qav::ui::print
