// Base of the designer items that paint themselves (line, rectangle, page).
#pragma once
#include "api_cpp/ui/print/x_base_pel.h"
#include <QColor>
#include <QGraphicsItem>

namespace qav::ui::print {

// A graphics item with a line width, colour and style.
class QAV_CORE_API XBaseGraphics : public QGraphicsItem, public XBasePel
{
public:
    XBaseGraphics(qav::core::XBaseEntity* entity, XGraphicsView* view);

    double GetLineSize() const { return m_lineSize; }
    void SetLineSize(const double& lineSize);

    bool SetProperty(const QString& key, const QVariant& value) override;
    int ProPertyToJson(QJsonObject& json) override;
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    // Draws the selection frame; derived items paint themselves first, then call this.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QPen GetPen() const;
    // The pen the scene paints with: the line size truncated to whole units, so that sizes below
    // one paint with the thin pen of width 0.
    QPen GetPaintPen() const;

protected:

    double m_lineSize = 1.0;
    QColor m_lineColor = Qt::black;
    int m_lineStyle = 1; // Qt::PenStyle
};

} // namespace qav::ui::print
