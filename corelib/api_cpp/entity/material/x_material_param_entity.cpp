// A parameter that a material type defines for its materials (colour, thickness, surface ...).
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include <QColor>

namespace qav::entity::material {

using qav::core::XInfo;
using qav::core::XLanguage;

// Defines a parameter of a material type and resolves what a given material or parameter group
// makes of it. The default text is the starting point: a stored value replaces it, and a group
// entry, as parsed by GetMaterialParamValueMap, replaces both. For choice parameters the same
// default text is also the list of choices, which limits what stored and group items can select.
// Columns change through SetColumnValue, and the held type object is deleted with the parameter.
XMaterialParamEntity::XMaterialParamEntity() : XBaseEntity(QString())
{
    SetTypeId(qav::core::NULL_STRING);
    SetParamType(0);
    SetValueType(0);
    SetDefValue(QStringLiteral("0"));
    SetRemark(QString());
    SetSort(0);
}

XMaterialParamEntity::XMaterialParamEntity(const QString& typeId, const QString& name, XMPParamType paramType,
                                           XMPValueType valueType, const QString& defValue, const QString& remark,
                                           int sort)
    : XBaseEntity(name)
{
    SetTypeId(typeId);
    SetParamType(int(paramType));
    SetValueType(int(valueType));
    SetDefValue(defValue);
    SetRemark(remark);
    SetSort(sort);
}

// The held type is cloned because each parameter deletes its own in the destructor; a shared
// pointer value would be deleted twice.
XMaterialParamEntity::XMaterialParamEntity(const XMaterialParamEntity& other)
    : XBaseEntity(other), typeId_(other.typeId_), defValue_(other.defValue_), title_(other.title_),
      remark_(other.remark_), valueType_(other.valueType_), paramType_(other.paramType_), sort_(other.sort_),
      materialType_(other.materialType_ ? other.materialType_->Clone() : nullptr)
{
}

XMaterialParamEntity::~XMaterialParamEntity() { delete materialType_; }

XMaterialParamEntity& XMaterialParamEntity::SetTypeId(const QString& value)
{
    SetColumnValue(typeId_, "type_id", value);
    return *this;
}

XMaterialParamEntity& XMaterialParamEntity::SetDefValue(const QString& value)
{
    SetColumnValue(defValue_, "def_value", value);
    return *this;
}

XMaterialParamEntity& XMaterialParamEntity::SetTitle(const QString& value)
{
    SetColumnValue(title_, "title", value);
    return *this;
}

XMaterialParamEntity& XMaterialParamEntity::SetRemark(const QString& value)
{
    SetColumnValue(remark_, "remark", value);
    return *this;
}

XMaterialParamEntity& XMaterialParamEntity::SetValueType(int value)
{
    SetColumnValue(valueType_, "value_type", value);
    return *this;
}

XMaterialParamEntity& XMaterialParamEntity::SetParamType(int value)
{
    SetColumnValue(paramType_, "param_type", value);
    return *this;
}

XMaterialParamEntity& XMaterialParamEntity::SetSort(int value)
{
    SetColumnValue(sort_, "sort", value);
    return *this;
}

QString XMaterialParamEntity::GetValueTypeStr() const
{
    // The value type is the index into this table, so the bound below must match its five entries;
    // a number outside 0 to 4 gives an empty string.
    static const qav::core::XLanguageContentType ids[] = {1331, 1332, 40, 1353, 809};
    return valueType_ >= 0 && valueType_ < 5 ? XLanguage::Tr(ids[valueType_]) : QString();
}

QString XMaterialParamEntity::GetParamTypeStr() const
{
    if (paramType_ == 0)
        return XLanguage::Tr(QList<qav::core::XLanguageContentType>{1058, 134});
    if (paramType_ == 1)
        return XLanguage::Tr(QList<qav::core::XLanguageContentType>{1333, 134});
    return QString();
}

XMaterialParamEntity& XMaterialParamEntity::SetMaterialTypeEntity(XMaterialTypeEntity* type)
{
    if (materialType_ != type)
        delete materialType_;
    materialType_ = type;
    // A null type drops the held object but leaves the type id as it was.
    if (type)
        SetTypeId(type->GetId());
    return *this;
}

QVariant XMaterialParamEntity::GetValue(XMaterialParamValueEntity* value,
                                        const QMap<QString, QList<QString>>& group) const
{
    // Each later source overwrites the text only when it has one: default "2", stored "3" and a
    // group entry "5" give "5", while an empty stored value and no group entry leave "2".
    QString text = defValue_;
    if (value && !value->GetValue().isEmpty())
        text = value->GetValue();
    // Only the first item of the group entry counts; when that one is empty, the remaining items
    // are not tried.
    const auto entry = group.constFind(GetId());
    if (entry != group.constEnd() && !entry->isEmpty() && !entry->first().isEmpty())
        text = entry->first();
    if (valueType_ == XMPVT_NUMBER)
        return text.toDouble(); // 0 when the text is no number
    if (valueType_ == XMPVT_COLOR) {
        QColor color;
        // A text that is no colour name or code gives an invalid QColor, still wrapped in the
        // variant.
        color.setNamedColor(text);
        return color;
    }
    return text;
}

void XMaterialParamEntity::GetMapAndValue(QMap<QVariant, QString>& valueMap, QList<QString>& chosen,
                                          XMaterialParamValueEntity* value,
                                          const QMap<QString, QList<QString>>& group) const
{
    QList<QString> choices;
    QList<QString> selection;
    // An item repeated in the default text is a preselected choice: "red,blue,blue" gives the
    // choices red and blue with blue selected. A third "blue" changes nothing, as the selection
    // takes an item once.
    for (const QString& element : defValue_.split(QLatin1Char(','))) {
        if (element.isEmpty())
            continue;
        if (choices.contains(element)) {
            if (!selection.contains(element))
                selection.append(element);
        } else {
            choices.append(element);
            valueMap.insert(QVariant(element), element);
        }
    }
    // Keeps only items that are still among the choices, so a value stored before a choice was
    // removed from the default text cannot be selected.
    const auto pick = [&choices](const QList<QString>& items) {
        QList<QString> picked;
        for (const QString& item : items) {
            if (!item.isEmpty() && choices.contains(item))
                picked.append(item);
        }
        return picked;
    };
    // With the choices red and blue, a stored "blue,green" selects blue alone; a stored "green"
    // leaves nothing, and the preselected items stand.
    if (value && !value->GetValue().isEmpty()) {
        const QList<QString> stored = pick(value->GetValue().split(QLatin1Char(',')));
        if (!stored.isEmpty())
            selection = stored;
    }
    // Looked at last so that the group wins over the stored value, again only if one of its items
    // is a known choice.
    const auto entry = group.constFind(GetId());
    if (entry != group.constEnd()) {
        const QList<QString> grouped = pick(*entry);
        if (!grouped.isEmpty())
            selection = grouped;
    }
    // With nothing selected, the caller's list stays untouched, though the choices have already
    // been filled in.
    if (selection.isEmpty())
        return;
    // A radio parameter takes a single item, so of a selection "red,blue" it gets red.
    if (valueType_ == XMPVT_RADIO)
        chosen.append(selection.first());
    else
        chosen = selection;
}

QString XMaterialParamEntity::GetValueTextOf(const XMaterialEntity& material) const
{
    // The first stored value with this parameter's id decides, even if its text is empty; unlike
    // in GetValue, the default applies only when no value is stored.
    for (const XMaterialParamValueEntity* stored : material.GetMaterialParamValueList()) {
        if (stored->GetParamId() == GetId())
            return stored->GetValue();
    }
    return GetDefValue();
}

QString XMaterialParamEntity::NumberText(double value)
{
    return qav::core::XFormatTool::FormatDouble(value, NUMBER_DECIMALS);
}

bool XMaterialParamEntity::GetNumberOf(const XMaterialTypeEntity* type, const XMaterialEntity& material,
                                       const QString& name, double& value)
{
    if (!type)
        return false;
    // The first fixed parameter of that name settles the result: if its text is no number, the
    // search ends with false and the caller's value is unchanged.
    for (const XMaterialParamEntity* param : type->GetMaterialParamList()) {
        if (param->GetParamType() != XMPPT_FIXED || param->GetName() != name)
            continue;
        bool ok = false;
        const double number = param->GetValueTextOf(material).toDouble(&ok);
        if (ok)
            value = number;
        return ok;
    }
    return false;
}

QMap<QString, QList<QString>> XMaterialParamEntity::GetMaterialParamValueMap(const QString& text)
{
    QMap<QString, QList<QString>> map;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // A part needs exactly one key and one value piece: "P1:" and "P1:a:b" are both skipped
        // without an error.
        const QStringList pieces = part.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (pieces.size() != 2)
            continue;
        const QString key = pieces.at(0).trimmed();
        QList<QString> values;
        // Spaces are trimmed around the key and the whole value piece but not around each item, so
        // "P2: x | y" gives "x " and " y".
        for (const QString& v : pieces.at(1).trimmed().split(QLatin1Char('|'), Qt::SkipEmptyParts))
            values.append(v);
        // A key that occurs twice keeps the values of its last part.
        map.insert(key, values);
    }
    return map;
}

QString XMaterialParamEntity::GetMaterialParamValueStr(const QMap<QString, QList<QString>>& map)
{
    // Entries come out in key order, as QMap iterates, not in the order they were read. Nothing is
    // escaped, so keys and items must be free of ",", ":" and "|" to read back unchanged.
    QStringList entries;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        entries.append(it.key() + QLatin1Char(':') + QStringList(it.value()).join(QLatin1Char('|')));
    return entries.join(QLatin1Char(','));
}

void XMaterialParamEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    // When the base part has failed, its message is left as it stands and nothing is added.
    if (!info.GetIsFunResult())
        return;
    const auto pair = [](qav::core::XLanguageContentType id, const QString& value) {
        return QLatin1Char('[') + XLanguage::Tr(id) + QLatin1Char('=') + value + QLatin1Char(']');
    };
    QString text;
    if (materialType_)
        text += pair(237, materialType_->GetName());
    if (!title_.isEmpty())
        text += pair(254, title_);
    if (!remark_.isEmpty())
        text += pair(46, remark_);
    text += pair(52, defValue_);
    info.Append(text);
}

bool XMaterialParamEntity::Save(XInfo& info)
{
    qav::core::XTransactionGuard guard;
    // A refused save returns before the commit, with the service's reason in info.
    if (!qav::service::material::XMaterialParamService::GetService().Save(this, false, info))
        return false;
    if (guard.GetIsActive() && !guard.Commit()) { // no transaction in network mode
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    return true;
}

} // namespace qav::entity::material
