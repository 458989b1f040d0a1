// Units, stock figures, descriptive texts and parameter groups of a material.
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QComboBox>

namespace qav::entity::material {

using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;

// ---------------------------------------------------------------- units

bool XMaterialEntity::GetUnitString(const XMaterialTypeEntity* type, XInfo& info) const
{
    // The text is put together by appends in a fixed order: content 900, a slash, then the unit
    // chosen here. A null or unknown type appends only content 10067 and returns false. Since
    // existing content is not cleared, callers wanting just the unit pass an empty XInfo.
    qav::core::XLanguageContentType unit = 0;
    switch (type ? type->GetType() : -1) {
    case XMT_LINE:
        unit = GetIsOptimizeLine(type) ? 605 : 682;
        break;
    case XMT_SLAB:
        unit = 271;
        break;
    case XMT_COUNT:
        unit = 606;
        break;
    case XMT_LIQUID:
        unit = 607;
        break;
    default:
        info.Append(qav::core::XLanguageContentType(10067));
        return false;
    }
    info.Append(qav::core::XLanguageContentType(900));
    info.Append(QStringLiteral("/"));
    info.Append(unit);
    return true;
}

// "B(12U/B)": the unit's name, its rate in base units and the name again.
QString XMaterialEntity::GetUnitText(const XMaterialExtendUnitEntity* unit, const XMaterialTypeEntity* type) const
{
    // The 'g' format with 6 significant digits drops trailing zeros: 12.0 prints as 12 and
    // 0.33333333 as 0.333333. Both pointers are dereferenced unchecked, so callers test the type
    // first.
    return unit->GetName() + QLatin1Char('(') + QString::number(unit->GetConversionRate(), 'g', 6)
        + type->GetBaseUnit() + QLatin1Char('/') + unit->GetName() + QLatin1Char(')');
}

QString XMaterialEntity::GetUnitName(const XMaterialTypeEntity* type, const QString& unitId) const
{
    if (!type)
        return QString();
    // An empty id and NULL_STRING both stand for the base unit. Any other id must belong to one of
    // this material's extended units; otherwise the miss is logged and the result is empty.
    if (unitId.isEmpty() || unitId == qav::core::NULL_STRING)
        return type->GetBaseUnit();
    if (const XMaterialExtendUnitEntity* unit = GetMaterialExtendUnit(unitId))
        return GetUnitText(unit, type);
    X_LOG_INFO << QStringLiteral("扩展单位主键不为空，又查询不到实体：unitId=") + unitId;
    return QString();
}

// Describes each extended unit by its rate: a unit 箱 of rate 12 over the base unit 个 gives
// "每箱12个", with several units joined by commas. Without extended units the base unit alone is
// returned.
QString XMaterialEntity::GetStrExtendUnit(const XMaterialTypeEntity* type) const
{
    if (!type)
        return QString();
    if (extendUnits_.isEmpty())
        return type->GetBaseUnit();
    QStringList parts;
    for (const XMaterialExtendUnitEntity* unit : extendUnits_) {
        parts.append(QStringLiteral("每") + unit->GetName() + QString::number(unit->GetConversionRate(), 'g', 6)
                     + type->GetBaseUnit());
    }
    return parts.join(QLatin1Char(','));
}

QMap<QVariant, QString> XMaterialEntity::GetMaterialExtendUnitSelectMap(const XMaterialTypeEntity* type) const
{
    QMap<QVariant, QString> map;
    if (!type)
        return map;
    // The base unit is stored under NULL_STRING, the same id that GetUnitName resolves back to it.
    // QMap orders entries by key, so the choices follow the ids and not the order of extendUnits_.
    map.insert(QVariant(qav::core::NULL_STRING), type->GetBaseUnit());
    for (const XMaterialExtendUnitEntity* unit : extendUnits_)
        map.insert(QVariant(unit->GetId()), GetUnitText(unit, type));
    return map;
}

void XMaterialEntity::UpdateComboBoxByExtendUnit(QComboBox* box, const XMaterialTypeEntity* type) const
{
    if (!box)
        return;
    // Clearing comes before the type is looked at, so a null type leaves the box empty. Each item
    // carries the unit id as its data, which is what should be read back after a selection. Qt
    // changes the current index during the clear and the first insert, so connected slots run
    // while the box is being filled.
    box->clear();
    const QMap<QVariant, QString> map = GetMaterialExtendUnitSelectMap(type);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        box->addItem(it.value(), it.key());
}

// Returns null when no unit has the id. GetUnitInAmound passes that null on to the stock item, so
// an item without an extended unit takes this path too.
XMaterialExtendUnitEntity* XMaterialEntity::GetMaterialExtendUnit(const QString& unitId) const
{
    for (XMaterialExtendUnitEntity* unit : extendUnits_) {
        if (unit->GetId() == unitId)
            return unit;
    }
    return nullptr;
}

// ---------------------------------------------------------------- stock

double XMaterialEntity::GetInAmound() const
{
    // Adds the items' own amounts without regard to their units: 2 boxes and 5 pieces count as 7.
    // GetUnitInAmound is the sum that takes the unit into account.
    double total = 0.0;
    for (const InStorageItem* item : inStorageItems_)
        total += item->GetAmound();
    return total;
}

double XMaterialEntity::GetOutAmound() const
{
    // Outgoing records are reached through the incoming item they hang on, so only those listed
    // under this material's incoming items are counted.
    double total = 0.0;
    for (const InStorageItem* item : inStorageItems_) {
        for (const qav::entity::jxc::XOutStorageItemEntity* out : item->GetOutStorageItemList())
            total += out->GetAmound();
    }
    return total;
}

// The sums in the base unit add in double without cutting: a fractional rest (0.6 m) stays.
double XMaterialEntity::GetUnitInAmound() const
{
    double total = 0.0;
    for (const InStorageItem* item : inStorageItems_)
        total += item->GetAmoundByUnit(GetMaterialExtendUnit(item->GetUnitId()));
    return total;
}

double XMaterialEntity::GetUnitOutAmound() const
{
    double total = 0.0;
    for (const InStorageItem* item : inStorageItems_)
        total += item->GetAmoundGoneOut(extendUnits_);
    return total;
}

double XMaterialEntity::GetUnitReturnsAmound()
{
    double total = 0.0;
    for (const InStorageItem* item : inStorageItems_)
        total += item->GetUnitReturnsAmound(extendUnits_);
    return total;
}

double XMaterialEntity::GetUnitExchangesAmound()
{
    double total = 0.0;
    for (const InStorageItem* item : inStorageItems_)
        total += item->GetUnitExchangesAmound(extendUnits_);
    return total;
}

// Each of the four terms is a base-unit sum, so 100 in, 30 out, 5 returned and 2 exchanged leave
// 63. Replacing one with GetInAmound or GetOutAmound would mix units. The result is not clamped
// and can go below zero.
double XMaterialEntity::GetUnitStorageAmound()
{
    return GetUnitInAmound() - GetUnitOutAmound() - GetUnitReturnsAmound() - GetUnitExchangesAmound();
}

// ---------------------------------------------------------------- texts

QString XMaterialEntity::GetSpecifications(const XMaterialTypeEntity* type, const QVector<double>& omittedAngles) const
{
    if (!type)
        return QString();
    if (type->GetType() == XMT_SLAB)
        return XFormatTool::FormatDouble(length_, 1) + QLatin1Char('*') + XFormatTool::FormatDouble(width_, 1);
    if (type->GetType() != XMT_LINE)
        return QString();
    QString text = XFormatTool::FormatDouble(length_, 1);
    // The tolerance treats a rounding remainder near zero as no finished length.
    if (qAbs(finished_) > 1e-12)
        text += QLatin1Char('/') + XFormatTool::FormatDouble(finished_, 1);
    text += XFormatTool::GetLineAngle(omittedAngles, beginAngle_, endAngle_);
    if (!qav::core::XGeometricTool::GetDoubleEqual(r_, 0.0, 2))
        text += QStringLiteral("(R=") + XFormatTool::FormatDouble(r_, 1) + QLatin1Char(')');
    return text;
}

// With all parts present the result is "name(code)[type title(type name)]". The type name is shown
// only inside the square brackets, so a type without a title contributes nothing.
QString XMaterialEntity::GetTitle(const XMaterialTypeEntity* type) const
{
    QString text = GetName();
    if (!code_.isEmpty())
        text += QLatin1Char('(') + code_ + QLatin1Char(')');
    if (type && !type->GetTitle().isEmpty()) {
        text += QLatin1Char('[') + type->GetTitle();
        if (!type->GetName().isEmpty())
            text += QLatin1Char('(') + type->GetName() + QLatin1Char(')');
        text += QLatin1Char(']');
    }
    return text;
}

// The result has two forms: one "#AARRGGBB" colour, or for a line with section shells a flat list
// "id,colour,id,colour". Two shells give four parts, so a reader must take them in pairs.
QString XMaterialEntity::GetColorData(const XMaterialTypeEntity* type) const
{
    if (!type)
        return QString();
    const QString typeColor = type->GetColor().name(QColor::HexArgb);
    if (type->GetType() != XMT_LINE)
        return typeColor;
    // The material's own shells take precedence; the type's are used only when it has none, and
    // the two sets are never merged.
    QList<XSectionPolylineEntity*> shells = GetSectionPolylineShellList();
    if (shells.isEmpty())
        shells = type->GetSectionPolylineShellList();
    if (shells.isEmpty())
        return typeColor;
    QStringList parts;
    for (const XSectionPolylineEntity* shell : shells)
        parts << shell->GetId() << shell->GetColor();
    return parts.join(QLatin1Char(','));
}

QString XMaterialEntity::GetPosition() const
{
    // A sole position is returned without its count, so {A: 2} reads "A". With more entries the
    // counts appear when above zero: {A: 2, B: 0} reads "A:2,B", and empty keys are skipped.
    if (positions_.size() == 1)
        return positions_.firstKey();
    QStringList parts;
    for (auto it = positions_.constBegin(); it != positions_.constEnd(); ++it) {
        if (it.key().isEmpty())
            continue;
        parts.append(it.value() > 0 ? it.key() + QLatin1Char(':') + QString::number(it.value()) : it.key());
    }
    return parts.join(QLatin1Char(','));
}

// Sort numbers 1 and 3 give "name(1,3)"; without any, the plain name is returned.
QString XMaterialEntity::GetNameAndProcessDrawMaterialPelSort() const
{
    if (pelSorts_.isEmpty())
        return GetName();
    QStringList numbers;
    for (int sort : pelSorts_)
        numbers.append(QString::number(sort));
    return GetName() + QLatin1Char('(') + numbers.join(QLatin1Char(',')) + QLatin1Char(')');
}

bool XMaterialEntity::IsFilter(const QString& text) const
{
    // An empty search text matches every material. A barcode has to match in full, whereas the
    // pinyin names match on any part and ignore case.
    if (text.isEmpty() || text == barcode_)
        return true;
    for (const QString& pinyin : pinyinNames_) {
        if (pinyin.contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- parameter groups

QString XMaterialEntity::GetDefaultParamGroup(const XMaterialTypeEntity* type) const
{
    if (!type)
        return QString();
    QString text;
    for (const XMaterialParamEntity* param : type->GetMaterialParamList()) {
        // Only the first entry of a comma-separated default is used, because the comma also
        // separates the parameters of the group. Splitting an empty default still gives one empty
        // element, so first() is valid.
        QString value = param->GetDefValue().split(QLatin1Char(',')).first();
        // A fixed parameter takes the value stored on this material if there is one. A parameter
        // chosen per use keeps the type's default even when a stored value exists.
        if (param->GetParamType() == XMPPT_FIXED) {
            for (const XMaterialParamValueEntity* stored : paramValues_) {
                if (stored->GetParamId() == param->GetId()) {
                    value = stored->GetValue();
                    break;
                }
            }
        }
        text += param->GetId() + QLatin1Char(':') + value + QLatin1Char(',');
    }
    // Each pair ends in a comma, as in "id1:a,id2:b,", so the last one is cut. For a type without
    // parameters the text is empty and chop does nothing.
    text.chop(1);
    return text;
}

// Turns a group of ids and values into readable text in the order of the type's parameters, such
// as "title(remark):value,title:a|b".
QString XMaterialEntity::TransformParamGroup(const XMaterialTypeEntity* type, const QString& group) const
{
    if (!type)
        return QString();
    const QMap<QString, QList<QString>> map = XMaterialParamEntity::GetMaterialParamValueMap(group);
    QString text;
    bool first = true;
    for (const XMaterialParamEntity* param : type->GetMaterialParamList()) {
        if (!first)
            text += QLatin1Char(',');
        first = false;
        text += param->GetTitle();
        if (!param->GetRemark().isEmpty())
            text += QLatin1Char('(') + param->GetRemark() + QLatin1Char(')');
        text += QLatin1Char(':');
        // Stays null when this material stores no value for the parameter; it is then passed on as
        // null together with the map parsed from the group.
        XMaterialParamValueEntity* stored = nullptr;
        for (XMaterialParamValueEntity* value : paramValues_) {
            if (value->GetParamId() == param->GetId()) {
                stored = value;
                break;
            }
        }
        const int valueType = param->GetValueType();
        // The range test relies on number, text and colour being the consecutive values 0 to 2 of
        // XMPValueType; a new value type needs its own handling here. A type outside both branches
        // leaves nothing after the colon.
        if (valueType >= XMPVT_NUMBER && valueType <= XMPVT_COLOR) {
            const QVariant value = param->GetValue(stored, map);
            // QColor::name() without a format gives "#RRGGBB", so transparency is not shown.
            text += valueType == XMPVT_COLOR ? value.value<QColor>().name() : value.toString();
        } else if (valueType == XMPVT_RADIO || valueType == XMPVT_MULTIPLE) {
            QMap<QVariant, QString> choices;
            QList<QString> chosen;
            param->GetMapAndValue(choices, chosen, stored, map);
            // Several choices are joined by a bar because the comma already separates parameters.
            text += QStringList(chosen).join(QLatin1Char('|'));
        }
    }
    return text;
}

// Marks the stored values whose parameter the material's current type does not have. They are
// flagged for deletion and stay in paramValues_, so code that walks the list afterwards still
// meets them.
void XMaterialEntity::DelMaterialParamValueByNotType(const QList<XMaterialTypeEntity*>& types)
{
    const XMaterialTypeEntity* type = nullptr;
    for (const XMaterialTypeEntity* candidate : types) {
        if (candidate->GetId() == typeId_) {
            type = candidate;
            break;
        }
    }
    // If the type is not in the given list nothing is marked; going on without it would leave no
    // parameters to compare against. A type that is found but has no parameters does mark every
    // value.
    if (!type)
        return;
    for (XMaterialParamValueEntity* value : paramValues_) {
        bool known = false;
        for (const XMaterialParamEntity* param : type->GetMaterialParamList())
            known = known || param->GetId() == value->GetParamId();
        if (!known)
            value->SetEntityDel();
    }
}

} // namespace qav::entity::material
