// Base of the print designer items that embed a Qt widget (text, table, image table, chart, image).
#pragma once
#include "api_cpp/ui/print/x_base_pel.h"
#include <QColor>
#include <QFont>
#include <QGraphicsProxyWidget>

namespace qav::entity::print {
class XPrintWidgetEntity;
}

namespace qav::ui::print {

// A proxy widget with the common text, colour, border and grid-line settings of the widget items.
// Applying a setting emits its signal, through which the concrete item restyles its widget.
class QAV_CORE_API XBaseWidget : public QGraphicsProxyWidget, public XBasePel
{
    Q_OBJECT

public:
    XBaseWidget(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view);

    QRectF GetRect() const { return geometry(); }
    void SetRect(const QRectF& rect) { setGeometry(rect); }

    bool SetProperty(const QString& key, const QVariant& value) override;
    int ProPertyToJson(QJsonObject& json) override;

signals:
    void SendFontChanged(const QFont& font);
    void SendFontCenterChanged(Qt::AlignmentFlag alignment);
    void SendFontColorChanged(const QColor& color);
    void SendBackgroundColorChanged(const QColor& color);
    void SendBorderColorChanged(const QColor& color);
    void SendBorderWidthChanged(double width);
    void SendBorderStyleChanged(Qt::PenStyle style);
    void SendGridlineColorChanged(const QColor& color);
    void SendGridlineWidthChanged(double width);
    void SendGridlineStyleChanged(Qt::PenStyle style);
    void SendZoomFontChanged(bool zoom);
    void SendNewlineFontChanged(bool newline);

protected:
    bool SetGeometryProperty(const QString& key, const QVariant& value);
    bool SetStyleProperty(const QString& key, const QVariant& value);

    double m_borderWidth = 1.0;
    QColor m_borderColor = Qt::black;
    int m_borderStyle = 1;
    double m_gridlineWidth = 1.0;
    QColor m_gridlineColor = Qt::black;
    int m_gridlineStyle = 1;
    QFont m_font;
    QColor m_fontColor = Qt::black;
    int m_fontAlignment = Qt::AlignCenter;
    QColor m_backgroundColor = Qt::white;
    bool m_zoomFont = false;
    bool m_newlineFont = false;
};

} // namespace qav::ui::print
