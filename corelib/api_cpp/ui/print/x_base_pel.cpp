// Binding of a print designer item to its entity, and the item property JSON.
#include "api_cpp/ui/print/x_base_pel.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/print/x_graphics_view.h"
#include <QGraphicsItem>
#include <QJsonDocument>
#include <QLineF>
#include <QPainter>
#include <QtMath>

namespace qav::ui::print {

// Ties a designer item to its entity and view, and moves its properties between the live item,
// JSON text and property-sheet rows. Derived classes extend the virtual property methods, and the
// text writer and the stored-JSON reader reach those extensions through virtual calls. Hit tests
// and the selection frame share one margin, while the rectangle itself comes from the derived
// item.
XBasePel::XBasePel(qav::core::XBaseEntity* entity, XGraphicsView* view) : entity_(entity), view_(view) {}

XBasePel::~XBasePel() = default;

qav::entity::print::XPrintWidgetEntity* XBasePel::GetPrintWidgetEntity() const
{
    return qobject_cast<qav::entity::print::XPrintWidgetEntity*>(entity_);
}

qav::entity::print::XPrintTemplateEntity* XBasePel::GetPrintTemplateEntity() const
{
    return qobject_cast<qav::entity::print::XPrintTemplateEntity*>(entity_);
}

void XBasePel::SetSelected(bool selected)
{
    m_selected = selected;
    // This class is not a QGraphicsItem, so the cast goes across to the other base of the complete
    // object and gives null if there is none.
    if (auto* item = dynamic_cast<QGraphicsItem*>(this))
        item->update();
}

bool XBasePel::SetProperty(const QString& key, const QVariant& value)
{
    if (key != QLatin1String("zOrder"))
        return false;
    if (auto* item = dynamic_cast<QGraphicsItem*>(this))
        item->setZValue(value.toInt());
    // The key counts as known even when there is no graphics item to take the value.
    return true;
}

int XBasePel::ProPertyToJson(QJsonObject& json)
{
    const auto* item = dynamic_cast<const QGraphicsItem*>(this);
    AppendJsonProperty(json, QStringLiteral("zOrder"), item ? item->zValue() : 0.0, 0,
                       qav::core::XLanguage::Tr(QList<qav::core::XLanguageContentType>{436, 157}));
    // zOrder has sort number 0, so derived classes number on from 1.
    return 1;
}

bool XBasePel::IsSelected(const QPoint& point)
{
    // With the margin of 2, a rectangle from 10 to 50 in x is hit from 8 to 52.
    const QRectF rect = GetRect().adjusted(-m_selectMargin, -m_selectMargin, m_selectMargin, m_selectMargin);
    return rect.contains(QPointF(point));
}

QRectF XBasePel::GetRect() const { return QRectF(0, 0, 0, 0); }
void XBasePel::SetRect(const QRectF& rect) { Q_UNUSED(rect); }

void XBasePel::GetEntityProperty(QVector<qav::core::XEntityProperty>& rows)
{
    const auto* item = dynamic_cast<const QGraphicsItem*>(this);
    rows.append(qav::core::XEntityProperty({436, 157}, QStringLiteral("zOrder"), item ? item->zValue() : 0.0, {},
                                           false, -10, 10, QString()));
}

void XBasePel::SetPointByCorner(const QPoint& point, qav::core::XCorner corner)
{
    // The base has no corner to drag; an item that can be resized overrides this.
    Q_UNUSED(point);
    Q_UNUSED(corner);
}

void XBasePel::MoveItem(const double& dx, const double& dy)
{
    Q_UNUSED(dx);
    Q_UNUSED(dy);
}

qav::core::XCorner XBasePel::GetPointInCorner(const QPoint& point) const
{
    const QRectF rect = GetRect();
    // The order must match the XCorner numbers, since the result is the index plus one. When
    // corners lie close together the first match wins: in a 2 by 2 rectangle, a point on the
    // bottom-right corner still returns 1, for top-left.
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()};
    for (int i = 0; i < 4; ++i) {
        if (QLineF(QPointF(point), corners[i]).length() <= 4.0)
            return i + 1;
    }
    return 0;
}

QString XBasePel::GetProPertyToJsonStr()
{
    QJsonObject json;
    ProPertyToJson(json);
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

int XBasePel::GetPixelSizeByGraphicsViewPointSize(double size) const
{
    const double dpi = view_ ? view_->physicalDpiX() : 70.0;
    // Rounded up to a whole number: size 10 at 96 dpi gives 254 / 96 = 2.65, so 3. Without a view
    // 70 dpi is used, which gives 4; the same value replaces a dpi of zero, which would otherwise
    // be a divisor.
    return int(qCeil(size * 25.4 / (dpi > 0 ? dpi : 70.0)));
}

void XBasePel::AppendJsonProperty(QJsonObject& json, const QString& key, const QJsonValue& value, int sort,
                                  const QString& title)
{
    QJsonObject member{{QStringLiteral("value"), value}, {QStringLiteral("sort"), sort}};
    // Only a null title is left out; an empty but non-null string would still be written.
    if (!title.isNull())
        member.insert(QStringLiteral("title"), title);
    json.insert(key, member);
}

void XBasePel::DrawSelectedRect(QPainter* painter, const QRectF& rect) const
{
    if (!painter || !m_selected)
        return;
    painter->save();
    painter->setPen(QPen(Qt::blue, 1, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(Qt::blue, Qt::SolidPattern));
    const double r = m_selectMargin;
    const auto disc = [&](const QPointF& centre, int startDegrees) {
        // Qt counts pie angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // The top-left disc starts at 270 and spans 90, which is the quarter inside the frame.
        painter->drawPie(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), startDegrees * 16, 90 * 16);
    };
    disc(rect.topLeft(), 270);
    disc(rect.bottomLeft(), 0);
    disc(rect.bottomRight(), 90);
    disc(rect.topRight(), 180);
    painter->restore();
}

void XBasePel::UpdatePropertyByJson()
{
    const auto* entity = GetPrintWidgetEntity();
    // Without a print widget entity, or with text that is not a JSON object, the item keeps its
    // current values.
    if (!entity)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(entity->GetPropertyText().toUtf8());
    if (!document.isObject())
        return;
    // QJsonObject lists its keys in ascending order: that is the order in which they apply.
    const QJsonObject json = document.object();
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        const QJsonObject member = it.value().toObject();
        // The call is virtual, so run from a base class constructor it would miss the keys of
        // derived classes. A member without "value" passes an invalid QVariant, which reads as 0
        // for a number. Unknown keys are ignored, as the result is not used.
        SetProperty(it.key(), member.contains(QStringLiteral("value")) ? member.value(QStringLiteral("value")).toVariant()
                                                                       : QVariant());
    }
}

} // namespace qav::ui::print
