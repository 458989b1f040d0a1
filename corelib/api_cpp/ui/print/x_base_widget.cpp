// Base of the print designer items that embed a Qt widget.
#include "api_cpp/ui/print/x_base_widget.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/other/x_log.h"
#include <QJsonObject>
#include <QMetaMethod>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace qav::ui::print {

namespace {
// A colour given as a colour or as any colour name.
QColor ToColor(const QVariant& value)
{
    // Handles both sources of a value: a ready QColor, or text such as the "#aarrggbb" that
    // ProPertyToJson writes. A name Qt does not know gives an invalid colour.
    if (value.userType() == QMetaType::QColor)
        return value.value<QColor>();
    return QColor(value.toString());
}
} // namespace

XBaseWidget::XBaseWidget(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view)
    : QGraphicsProxyWidget(nullptr), XBasePel(entity, view), m_font(QStringLiteral("宋体"))
{
    QPalette palette = this->palette();
    // The transparent window brush and the disabled auto-fill keep the item itself from painting a
    // background, which is left to the embedded widget.
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::transparent));
    setPalette(palette);
    setAutoFillBackground(false);
}

bool XBaseWidget::SetProperty(const QString& key, const QVariant& value)
{
    // The first handler that accepts the key ends the chain, so a key taken by XBasePel never
    // reaches the geometry or style part. False means that none of the three knows it.
    return XBasePel::SetProperty(key, value) || SetGeometryProperty(key, value) || SetStyleProperty(key, value);
}

bool XBaseWidget::SetGeometryProperty(const QString& key, const QVariant& value)
{
    if (key == QLatin1String("x")) {
        // Each coordinate arrives alone, so the other one is taken from the current position.
        setPos(value.toDouble(), pos().y());
    } else if (key == QLatin1String("y")) {
        setPos(pos().x(), value.toDouble());
    } else if (key == QLatin1String("width") || key == QLatin1String("height")) {
        // Without an embedded widget a size has nothing to act on; the key still counts as handled
        // and the method returns true.
        if (QWidget* embedded = widget()) {
            const bool isWidth = key == QLatin1String("width");
            // Truncated to whole pixels within what a widget can be (no overflow of the int).
            const int size = int(qBound(0.0, value.toDouble(), double(QWIDGETSIZE_MAX)));
            // The widget is resized first and the item then copies its actual size, because the
            // widget may hold to its own minimum or maximum. A height of 5 on a widget with
            // minimum 20 leaves both at 20. A value of 12.7 becomes 12, a negative one 0.
            embedded->resize(isWidth ? size : embedded->width(), isWidth ? embedded->height() : size);
            resize(embedded->size());
        }
    } else if (key == QLatin1String("rect")) {
        const QRectF rect = value.toRectF();
        // The four parts go through the virtual SetProperty, not directly to this method, so an
        // overriding item and XBasePel see each key as if it had been set singly.
        SetProperty(QStringLiteral("x"), rect.left());
        SetProperty(QStringLiteral("y"), rect.top());
        SetProperty(QStringLiteral("width"), rect.width());
        SetProperty(QStringLiteral("height"), rect.height());
    } else {
        return false;
    }
    return true;
}

bool XBaseWidget::SetStyleProperty(const QString& key, const QVariant& value)
{
    if (key == QLatin1String("font")) {
        if (value.userType() == QMetaType::QFont)
            m_font = value.value<QFont>();
        else // a map applies only the members it holds
            qav::core::XDataTypeTool::JsonObjectToFont(m_font, QJsonObject::fromVariantMap(value.toMap()));
        // The stored font keeps its points; the shown one is sized for the millimetre-scaled scene.
        QFont shown = m_font;
        const int pixels = GetPixelSizeByGraphicsViewPointSize(m_font.pointSizeF());
        // setPixelSize needs a value above zero. If the conversion yields none, as may happen for
        // a font without a point size, the shown font keeps the size it has.
        if (pixels > 0)
            shown.setPixelSize(pixels);
        emit SendFontChanged(shown);
    } else if (key == QLatin1String("fontColor")) {
        // The assignment inside the argument stores the value before the signal goes out, so a
        // connected slot that reads the member already finds the new one. The branches below work
        // the same way.
        emit SendFontColorChanged(m_fontColor = ToColor(value));
    } else if (key == QLatin1String("backgroundColor")) {
        emit SendBackgroundColorChanged(m_backgroundColor = ToColor(value));
    } else if (key == QLatin1String("borderColor")) {
        emit SendBorderColorChanged(m_borderColor = ToColor(value));
    } else if (key == QLatin1String("gridlineColor")) {
        emit SendGridlineColorChanged(m_gridlineColor = ToColor(value));
    } else if (key == QLatin1String("fontAlignment")) {
        // Alignment and line styles are stored as plain int, which goes into the JSON unchanged,
        // and are cast to the Qt type just for the signal.
        emit SendFontCenterChanged(Qt::AlignmentFlag(m_fontAlignment = value.toInt()));
    } else if (key == QLatin1String("borderStyle")) {
        emit SendBorderStyleChanged(Qt::PenStyle(m_borderStyle = value.toInt()));
    } else if (key == QLatin1String("gridlineStyle")) {
        emit SendGridlineStyleChanged(Qt::PenStyle(m_gridlineStyle = value.toInt()));
    } else if (key == QLatin1String("borderWidth")) {
        emit SendBorderWidthChanged(m_borderWidth = value.toDouble());
    } else if (key == QLatin1String("gridlineWidth")) {
        emit SendGridlineWidthChanged(m_gridlineWidth = value.toDouble());
    } else if (key == QLatin1String("zoomFont")) {
        emit SendZoomFontChanged(m_zoomFont = value.toBool());
    } else if (key == QLatin1String("newlineFont")) {
        emit SendNewlineFontChanged(m_newlineFont = value.toBool());
    } else {
        // Reached only for a key that no branch knows; a known key returns true whatever its
        // value.
        return false;
    }
    return true;
}

int XBaseWidget::ProPertyToJson(QJsonObject& json)
{
    // The order number continues where the base stopped, and the next free one is returned so that
    // a derived item can go on from it. If the base returns 3, x gets 3 and the 16 entries here
    // end with a return of 19.
    int sort = XBasePel::ProPertyToJson(json);
    const QRectF rect = GetRect();
    // The alpha part is written too, so a transparent colour survives saving: opaque white becomes
    // "#ffffffff". ToColor reads this form back.
    const auto color = [](const QColor& c) { return c.name(QColor::HexArgb); };
    // The key names here must match those in SetGeometryProperty and SetStyleProperty, or a saved
    // value would not be recognised on loading.
    AppendJsonProperty(json, QStringLiteral("x"), rect.left(), sort++);
    AppendJsonProperty(json, QStringLiteral("y"), rect.top(), sort++);
    AppendJsonProperty(json, QStringLiteral("width"), rect.width(), sort++);
    AppendJsonProperty(json, QStringLiteral("height"), rect.height(), sort++);
    QJsonObject font;
    // Writes the stored font, not the pixel-sized one sent to the widget, so repeated saving and
    // loading does not convert the size again and again.
    qav::core::XDataTypeTool::FontToJsonObject(font, m_font);
    AppendJsonProperty(json, QStringLiteral("font"), font, sort++);
    AppendJsonProperty(json, QStringLiteral("fontColor"), color(m_fontColor), sort++);
    AppendJsonProperty(json, QStringLiteral("backgroundColor"), color(m_backgroundColor), sort++);
    AppendJsonProperty(json, QStringLiteral("fontAlignment"), m_fontAlignment, sort++);
    AppendJsonProperty(json, QStringLiteral("zoomFont"), m_zoomFont, sort++);
    AppendJsonProperty(json, QStringLiteral("newlineFont"), m_newlineFont, sort++);
    AppendJsonProperty(json, QStringLiteral("borderColor"), color(m_borderColor), sort++);
    AppendJsonProperty(json, QStringLiteral("borderWidth"), m_borderWidth, sort++);
    AppendJsonProperty(json, QStringLiteral("borderStyle"), m_borderStyle, sort++);
    AppendJsonProperty(json, QStringLiteral("gridlineColor"), color(m_gridlineColor), sort++);
    AppendJsonProperty(json, QStringLiteral("gridlineWidth"), m_gridlineWidth, sort++);
    AppendJsonProperty(json, QStringLiteral("gridlineStyle"), m_gridlineStyle, sort++);
    return sort;
}

void XBaseWidget::GetEntityProperty(QVector<qav::core::XEntityProperty>& rows)
{
    using qav::core::XEntityProperty;
    XBasePel::GetEntityProperty(rows);
    const QRectF rect = GetRect();
    rows.append(XEntityProperty({575}, QStringLiteral("x"), rect.x(), {}, false, -99999, 99999, QString()));
    rows.append(XEntityProperty({576}, QStringLiteral("y"), rect.y(), {}, false, -99999, 99999, QString()));
    rows.append(XEntityProperty({210}, QStringLiteral("width"), rect.width(), {}, false, -99999, 99999, QString()));
    rows.append(XEntityProperty({211}, QStringLiteral("height"), rect.height(), {}, false, -99999, 99999, QString()));

    // A signal with at least one connection counts as followed, whoever connected to it. An item
    // must therefore connect its signals before its rows are requested, and connecting one is all
    // it takes to offer the setting.
    const auto followed = [this](auto signal) { return isSignalConnected(QMetaMethod::fromSignal(signal)); };
    const auto row = [&rows](const QVector<QVariant>& titles, const char* key, const QVariant& value,
                             const QVector<QVariant>& tips, const QVariant& bottom, const QVariant& top) {
        // The returned pointer leads into the vector and is valid only until the next append,
        // which may move the elements. Callers complete the row at once and do not keep it.
        rows.append(XEntityProperty(titles, QString::fromLatin1(key), value, tips, false, bottom, top, QString()));
        return &rows.last();
    };
    const auto penStyles = [](XEntityProperty* property) {
        // The choices 0 to 3 have the values of Qt::PenStyle from no line to dotted, since
        // SetStyleProperty casts the chosen number directly to that type.
        property->isEnum = true;
        property->enumParams.Append(0, QStringLiteral("无边框"));
        for (int i = 1; i <= 3; ++i)
            property->enumParams.Append(i, 33 + i); // texts 34 to 36: solid, dash, dot
    };
    if (followed(&XBaseWidget::SendBorderColorChanged))
        row({24}, "borderColor", m_borderColor, {}, 0, 0);
    if (followed(&XBaseWidget::SendBorderWidthChanged))
        row({974, 210}, "borderWidth", m_borderWidth, {QStringLiteral("模板编辑时，显示最小宽度1mm")}, 0, 99999);
    if (followed(&XBaseWidget::SendBorderStyleChanged))
        penStyles(row({974, 33}, "borderStyle", m_borderStyle, {}, 0, 0));
    if (followed(&XBaseWidget::SendGridlineColorChanged))
        row({1389, 40}, "gridlineColor", m_gridlineColor, {}, 0, 0);
    if (followed(&XBaseWidget::SendGridlineWidthChanged))
        row({1389, 210}, "gridlineWidth", m_gridlineWidth, {}, 0, 99999);
    if (followed(&XBaseWidget::SendGridlineStyleChanged))
        penStyles(row({1389, 33}, "gridlineStyle", m_gridlineStyle, {}, 0, 0));
    if (followed(&XBaseWidget::SendFontChanged))
        row({207}, "font", m_font, {}, 0, 0);
    if (followed(&XBaseWidget::SendFontColorChanged))
        row({207, 40}, "fontColor", m_fontColor, {}, 0, 0);
    if (followed(&XBaseWidget::SendFontCenterChanged)) {
        // The row is completed through the pointer before anything else is appended to the list.
        XEntityProperty* alignment = row({207, 1466}, "fontAlignment", m_fontAlignment, {}, 0, 0);
        alignment->isEnum = true;
        // The values are sums of Qt alignment flags: left 1, right 2, horizontal centre 4, top 32,
        // bottom 64, vertical centre 128. So 129 is left and vertically centred, 132 equals
        // Qt::AlignCenter, the default of m_fontAlignment, and 66 is bottom right. A new choice
        // must be such a sum, because the number is cast to the flag type.
        alignment->enumParams.Append(129, qav::core::XLanguage::Tr(QList<qav::core::XLanguageContentType>{1259, 1466}));
        alignment->enumParams.Append(130, qav::core::XLanguage::Tr(QList<qav::core::XLanguageContentType>{1260, 1466}));
        alignment->enumParams.Append(132, qav::core::XLanguage::Tr(QList<qav::core::XLanguageContentType>{1436, 1466}));
        alignment->enumParams.Append(33, QStringLiteral("左上"));
        alignment->enumParams.Append(65, QStringLiteral("左下"));
        alignment->enumParams.Append(34, QStringLiteral("右上"));
        alignment->enumParams.Append(66, QStringLiteral("右下"));
    }
    if (followed(&XBaseWidget::SendZoomFontChanged))
        row({207, 768}, "zoomFont", m_zoomFont, {QStringLiteral("是否自动缩放字体，以填充显示区域")}, 0, 0);
    if (followed(&XBaseWidget::SendNewlineFontChanged))
        row({207, QStringLiteral("换行")}, "newlineFont", m_newlineFont,
            {QStringLiteral("是否自动换行字体，以填充显示区域")}, 0, 0);
    if (followed(&XBaseWidget::SendBackgroundColorChanged))
        row({22}, "backgroundColor", m_backgroundColor, {}, 0, 0);
}

QRectF XBaseWidget::boundingRect() const
{
    const QWidget* embedded = widget();
    // In item coordinates, so it starts at 0,0 whatever the position; GetRect gives the place in
    // the parent. The size is the widget's, which is why SetGeometryProperty keeps item and widget
    // equally large. Without a widget the item has no area.
    return embedded ? QRectF(0, 0, embedded->width(), embedded->height()) : QRectF();
}

void XBaseWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // The widget is painted first so that the selection mark, drawn afterwards, lies on top of it.
    QGraphicsProxyWidget::paint(painter, option, widget);
    DrawSelectedRect(painter, boundingRect());
}

void XBaseWidget::SetStyleSheetProperty(const QString& selector, const QString& property, const QVariant& value)
{
    // Works on a copy of the selector's properties and writes it back, so properties stored
    // earlier under the same selector are kept. A selector seen for the first time starts with an
    // empty map.
    qav::core::XMap<QString, QString> properties;
    if (m_styleMap.Contains(selector))
        properties = m_styleMap.Value(selector);
    properties.Insert(property, value.toString());
    m_styleMap.Insert(selector, properties);
}

QString XBaseWidget::GetStyleSheetText() const
{
    QString text;
    // Builds one block per selector. "QLabel" with color red and border none gives
    // "QLabel{color:red;border:none;}". Keys and values are paired by index, which relies on
    // GetKeys and GetValues listing them in the same order.
    for (const QString& selector : m_styleMap.GetKeys()) {
        const qav::core::XMap<QString, QString>& properties = m_styleMap.Value(selector);
        text += selector + QLatin1Char('{');
        for (int i = 0; i < properties.Size(); ++i)
            text += properties.GetKeys().at(i) + QLatin1Char(':') + properties.GetValues().at(i) + QLatin1Char(';');
        text += QLatin1Char('}');
    }
    return text;
}

void XBaseWidget::UpdateStyleSheet()
{
    // Returning here matters: an empty text passed to setStyleSheet would wipe a style the widget
    // got elsewhere.
    if (m_styleMap.Size() == 0)
        return;
    const QString text = GetStyleSheetText();
    X_LOG_DEBUG << "UpdateStyleSheet" << QStringLiteral("设置控件属性：") + text;
    // setStyleSheet replaces the widget's whole sheet, so the text must come from the complete map
    // and not just from the last change. Several SetStyleSheetProperty calls can therefore be
    // followed by a single update. Without a widget the text is only logged, and the map keeps it
    // for a later call.
    if (QWidget* embedded = widget())
        embedded->setStyleSheet(text);
}

} // namespace qav::ui::print
