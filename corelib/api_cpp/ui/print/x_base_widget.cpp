// Base of the print designer items that embed a Qt widget.
#include "api_cpp/ui/print/x_base_widget.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include <QJsonObject>
#include <QPalette>
#include <QWidget>

namespace qav::ui::print {

namespace {
// A colour given as a colour or as any colour name.
QColor ToColor(const QVariant& value)
{
    if (value.userType() == QMetaType::QColor)
        return value.value<QColor>();
    return QColor(value.toString());
}
} // namespace

XBaseWidget::XBaseWidget(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view)
    : QGraphicsProxyWidget(nullptr), XBasePel(entity, view), m_font(QStringLiteral("宋体"))
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::transparent));
    setPalette(palette);
    setAutoFillBackground(false);
}

bool XBaseWidget::SetProperty(const QString& key, const QVariant& value)
{
    return XBasePel::SetProperty(key, value) || SetGeometryProperty(key, value) || SetStyleProperty(key, value);
}

bool XBaseWidget::SetGeometryProperty(const QString& key, const QVariant& value)
{
    if (key == QLatin1String("x")) {
        setPos(value.toDouble(), pos().y());
    } else if (key == QLatin1String("y")) {
        setPos(pos().x(), value.toDouble());
    } else if (key == QLatin1String("width") || key == QLatin1String("height")) {
        if (QWidget* embedded = widget()) {
            const bool isWidth = key == QLatin1String("width");
            embedded->resize(isWidth ? int(value.toDouble()) : embedded->width(),
                             isWidth ? embedded->height() : int(value.toDouble()));
            resize(embedded->size());
        }
    } else if (key == QLatin1String("rect")) {
        const QRectF rect = value.toRectF();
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
        emit SendFontChanged(m_font);
    } else if (key == QLatin1String("fontColor")) {
        emit SendFontColorChanged(m_fontColor = ToColor(value));
    } else if (key == QLatin1String("backgroundColor")) {
        emit SendBackgroundColorChanged(m_backgroundColor = ToColor(value));
    } else if (key == QLatin1String("borderColor")) {
        emit SendBorderColorChanged(m_borderColor = ToColor(value));
    } else if (key == QLatin1String("gridlineColor")) {
        emit SendGridlineColorChanged(m_gridlineColor = ToColor(value));
    } else if (key == QLatin1String("fontAlignment")) {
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
        return false;
    }
    return true;
}

int XBaseWidget::ProPertyToJson(QJsonObject& json)
{
    int sort = XBasePel::ProPertyToJson(json);
    const QRectF rect = GetRect();
    const auto color = [](const QColor& c) { return c.name(QColor::HexArgb); };
    AppendJsonProperty(json, QStringLiteral("x"), rect.left(), sort++);
    AppendJsonProperty(json, QStringLiteral("y"), rect.top(), sort++);
    AppendJsonProperty(json, QStringLiteral("width"), rect.width(), sort++);
    AppendJsonProperty(json, QStringLiteral("height"), rect.height(), sort++);
    QJsonObject font;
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

} // namespace qav::ui::print
