// Base of the print designer items that embed a Qt widget (text, table, image table, chart, image).
#pragma once
#include "api_cpp/other/x_map.h"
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

    QRectF GetRect() const override { return geometry(); }
    void SetRect(const QRectF& rect) override { setGeometry(rect); }
    void MoveItem(const double& dx, const double& dy) override { moveBy(dx, dy); }

    bool SetProperty(const QString& key, const QVariant& value) override;
    int ProPertyToJson(QJsonObject& json) override;
    // The position and size rows always; every other row only when the item follows its signal.
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    const QFont& GetFont() const { return m_font; }
    // The style text UpdateStyleSheet would give the embedded widget.
    QString GetStyleSheetText() const;

    // Rows or columns a designer table shows at most; the stored count is kept as it is, so a
    // template from elsewhere with an absurd count neither stalls the designer nor changes. Fills
    // and renderers of templates bound their counts by it too.
    static constexpr int MAX_SHOWN_LINES = 1000;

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
    // Stores one style property under its selector (in insertion order); does not restyle.
    void SetStyleSheetProperty(const QString& selector, const QString& property, const QVariant& value);
    // Gives the embedded widget the style text of the whole map; an empty map changes nothing.
    void UpdateStyleSheet();
    bool SetGeometryProperty(const QString& key, const QVariant& value);
    bool SetStyleProperty(const QString& key, const QVariant& value);

    qav::core::XMap<QString, qav::core::XMap<QString, QString>> m_styleMap;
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
