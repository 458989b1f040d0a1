// Binding of a print designer item to its entity, and the item property JSON.
#include "api_cpp/ui/print/x_base_pel.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_language.h"
#include <QGraphicsItem>
#include <QJsonDocument>

namespace qav::ui::print {

XBasePel::XBasePel(qav::core::XBaseEntity* entity, XGraphicsView* view) : entity_(entity), view_(view) {}

XBasePel::~XBasePel() = default;

qav::entity::print::XPrintWidgetEntity* XBasePel::GetPrintWidgetEntity() const
{
    return qobject_cast<qav::entity::print::XPrintWidgetEntity*>(entity_);
}

bool XBasePel::SetProperty(const QString& key, const QVariant& value)
{
    if (key != QLatin1String("zOrder"))
        return false;
    if (auto* item = dynamic_cast<QGraphicsItem*>(this))
        item->setZValue(value.toInt());
    return true;
}

int XBasePel::ProPertyToJson(QJsonObject& json)
{
    const auto* item = dynamic_cast<const QGraphicsItem*>(this);
    AppendJsonProperty(json, QStringLiteral("zOrder"), item ? item->zValue() : 0.0, 0,
                       qav::core::XLanguage::Tr(QList<qav::core::XLanguageContentType>{436, 157}));
    return 1;
}

QString XBasePel::GetProPertyToJsonStr()
{
    QJsonObject json;
    ProPertyToJson(json);
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

void XBasePel::AppendJsonProperty(QJsonObject& json, const QString& key, const QJsonValue& value, int sort,
                                  const QString& title)
{
    QJsonObject member{{QStringLiteral("value"), value}, {QStringLiteral("sort"), sort}};
    if (!title.isNull())
        member.insert(QStringLiteral("title"), title);
    json.insert(key, member);
}

} // namespace qav::ui::print
