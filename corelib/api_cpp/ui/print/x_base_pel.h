// Binding of a print designer item to its entity, and the item property JSON.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QJsonObject>
#include <QString>
#include <QVariant>

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::print {
class XPrintWidgetEntity;
}

namespace qav::ui::print {

class XGraphicsView;

// Mix-in of every designer item: the entity it shows (not owned), the designer view (not owned,
// null while a default layout is built), and the item's properties as named values and as JSON.
class QAV_CORE_API XBasePel
{
public:
    XBasePel(qav::core::XBaseEntity* entity, XGraphicsView* view);
    virtual ~XBasePel();
    XBasePel(const XBasePel&) = delete;
    XBasePel& operator=(const XBasePel&) = delete;

    qav::core::XBaseEntity* GetBaseEntity() const { return entity_; }
    qav::entity::print::XPrintWidgetEntity* GetPrintWidgetEntity() const;
    XGraphicsView* GetGraphicsView() const { return view_; }

    // Applies one named property; false when no class of the item knows the key.
    virtual bool SetProperty(const QString& key, const QVariant& value);
    // Adds the item's properties to `json`; returns the next free sort number.
    virtual int ProPertyToJson(QJsonObject& json);
    // The item's properties as compact JSON text, the form kept in "property_text".
    QString GetProPertyToJsonStr();

protected:
    // One member of the item property JSON: {"value", "sort"} and, when given, "title".
    static void AppendJsonProperty(QJsonObject& json, const QString& key, const QJsonValue& value, int sort,
                                   const QString& title = QString());

private:
    qav::core::XBaseEntity* entity_;
    XGraphicsView* view_;
};

} // namespace qav::ui::print
