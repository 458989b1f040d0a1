// A kind of material (profile, glass, hardware ...) of an enterprise's master data.
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include <algorithm>

namespace qav::entity::material {

using qav::core::XInfo;
using qav::core::XLanguage;

// Builds and keeps up a material type together with the two pointer lists it owns, its parameters
// and its section polylines. Objects enter these lists by append, replace or clone, and leave them
// by delete, which the copy constructor, destructor and list setters have to agree on. Small
// helpers turn stored columns into colours, points and display texts, and look up parameters by
// name code. Usage data is gathered in maps and lists that drop repeated values. Save writes the
// type first and its parameters after it, and commits once both have succeeded.
XMaterialTypeEntity::XMaterialTypeEntity()
    : XMaterialTypeEntity(qav::core::NULL_STRING, QString(), QString(), QString(), XMT_LINE, QColor(255, 0, 0, 255))
{
}

// The default constructor delegates here with NULL_STRING as enterprise id, empty texts, XMT_LINE
// and opaque red, so both ways of creating a type run the same setup.
XMaterialTypeEntity::XMaterialTypeEntity(const QString& enterpriseId, const QString& name, const QString& title,
                                         const QString& remark, XMaterialType type, const QColor& color)
    : XBaseEntity(name)
{
    SetEntityName(237);
    SetEditPrivilegesTypeList({406});
    SetEnterpriseId(enterpriseId);
    SetTitle(title);
    SetRemark(remark);
    SetType(int(type));
    SetColorRed(color.red());
    SetColorGreen(color.green());
    SetColorBlue(color.blue());
    SetColorAlpha(color.alpha());
}

// Plain values are copied, but parameters and polylines are cloned. Both objects delete their
// lists on destruction, so shared pointers would be deleted twice.
XMaterialTypeEntity::XMaterialTypeEntity(const XMaterialTypeEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), remark_(other.remark_), type_(other.type_),
      title_(other.title_), colorRed_(other.colorRed_), colorGreen_(other.colorGreen_), colorBlue_(other.colorBlue_),
      colorAlpha_(other.colorAlpha_), sort_(other.sort_), baseUnit_(other.baseUnit_), sectionX_(other.sectionX_),
      sectionY_(other.sectionY_), sectionZ_(other.sectionZ_), modelData_(other.modelData_),
      neutralAxisX_(other.neutralAxisX_), neutralAxisY_(other.neutralAxisY_),
      neutralAxisLength_(other.neutralAxisLength_), positions_(other.positions_),
      windowTypeIds_(other.windowTypeIds_), useNum_(other.useNum_)
{
    for (XMaterialParamEntity* param : other.params_)
        params_.append(param->Clone());
    // Clone copies a polyline with its points and the holes hung under it, so an arranged section
    // stays arranged in the copy.
    for (XSectionPolylineEntity* polyline : other.sections_)
        sections_.append(polyline->Clone());
}

XMaterialTypeEntity::~XMaterialTypeEntity()
{
    // Deletes whatever the lists still hold. A pointer got from GetMaterialParamList or
    // GetSectionPolylineList must not be used after this.
    qDeleteAll(params_);
    qDeleteAll(sections_);
}

// These macro lines supply the column setters declared in the header. The quoted name has to match
// the Q_PROPERTY name there, as sectionX_ goes with "section_x".
X_COLUMN_SETTER(XMaterialTypeEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XMaterialTypeEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XMaterialTypeEntity, SetType, int, type_, "type")
X_COLUMN_SETTER(XMaterialTypeEntity, SetTitle, const QString&, title_, "title")
X_COLUMN_SETTER(XMaterialTypeEntity, SetColorRed, int, colorRed_, "color_red")
X_COLUMN_SETTER(XMaterialTypeEntity, SetColorGreen, int, colorGreen_, "color_green")
X_COLUMN_SETTER(XMaterialTypeEntity, SetColorBlue, int, colorBlue_, "color_blue")
X_COLUMN_SETTER(XMaterialTypeEntity, SetColorAlpha, int, colorAlpha_, "color_alpha")
X_COLUMN_SETTER(XMaterialTypeEntity, SetSort, int, sort_, "sort")
X_COLUMN_SETTER(XMaterialTypeEntity, SetBaseUnit, const QString&, baseUnit_, "base_unit")
X_COLUMN_SETTER(XMaterialTypeEntity, SetSectionX, double, sectionX_, "section_x")
X_COLUMN_SETTER(XMaterialTypeEntity, SetSectionY, double, sectionY_, "section_y")
X_COLUMN_SETTER(XMaterialTypeEntity, SetSectionZ, double, sectionZ_, "section_z")
X_COLUMN_SETTER(XMaterialTypeEntity, SetModelData, const QString&, modelData_, "model_data")
X_COLUMN_SETTER(XMaterialTypeEntity, SetNeutralAxisX, double, neutralAxisX_, "neutral_axis_x")
X_COLUMN_SETTER(XMaterialTypeEntity, SetNeutralAxisY, double, neutralAxisY_, "neutral_axis_y")
X_COLUMN_SETTER(XMaterialTypeEntity, SetNeutralAxisLength, double, neutralAxisLength_, "neutral_axis_length")

QColor XMaterialTypeEntity::GetColor() const { return QColor(colorRed_, colorGreen_, colorBlue_, colorAlpha_); }

// Splits the colour over four integer columns, from which GetColor puts it together again.
// QColor(255, 0, 0, 128) is kept as 255, 0, 0 and 128.
XMaterialTypeEntity& XMaterialTypeEntity::SetColor(const QColor& color)
{
    SetColorRed(color.red());
    SetColorGreen(color.green());
    SetColorBlue(color.blue());
    SetColorAlpha(color.alpha());
    return *this;
}

// The columns are doubles but QVector2D holds floats, so a coordinate with more than about seven
// significant digits comes back rounded. Read GetSectionX and GetSectionY where the full value
// matters.
QVector2D XMaterialTypeEntity::GetSectionInsertPoint() const { return QVector2D(float(sectionX_), float(sectionY_)); }

QVector3D XMaterialTypeEntity::GetSectionInsert3DPoint() const
{
    return QVector3D(float(sectionX_), float(sectionY_), float(sectionZ_));
}

// Leaves sectionZ_ as it was; SetSectionInsert3DPoint is the one that replaces the three
// coordinates together.
void XMaterialTypeEntity::SetSectionInsertPoint(const QVector2D& p)
{
    SetSectionX(p.x());
    SetSectionY(p.y());
}

void XMaterialTypeEntity::SetSectionInsert3DPoint(const QVector3D& p)
{
    SetSectionX(p.x());
    SetSectionY(p.y());
    SetSectionZ(p.z());
}

QVector2D XMaterialTypeEntity::GetSectionNeutralAxisPoint() const
{
    return QVector2D(float(neutralAxisX_), float(neutralAxisY_));
}

// Moves the point only; neutralAxisLength_ keeps its value and has to be set separately.
void XMaterialTypeEntity::SetSectionNeutralAxisPoint(const QVector2D& p)
{
    SetNeutralAxisX(p.x());
    SetNeutralAxisY(p.y());
}

QString XMaterialTypeEntity::GetTypeToStr() const
{
    // Indexed by type_, so the order of the ids has to follow the numbers of XMaterialType. Type 0
    // gives text 121 and type 3 gives 1162, while -1 or 4 falls back to text 301 and so stays
    // within the array.
    static const qav::core::XLanguageContentType ids[] = {121, 122, 1161, 1162};
    return XLanguage::Tr(type_ >= 0 && type_ < 4 ? ids[type_] : 301);
}

// ---------------------------------------------------------------- parameters

XMaterialTypeEntity& XMaterialTypeEntity::AppendMaterialParam(XMaterialParamEntity* param)
{
    // Null is ignored. A parameter that is appended belongs to this type from now on.
    if (param)
        params_.append(param);
    return *this;
}

void XMaterialTypeEntity::SetMaterialParamList(const QList<XMaterialParamEntity*>& params)
{
    // Parameters found in both lists survive and the rest of the old ones are deleted: replacing
    // [A, B] by [B, C] deletes A and keeps B. This lets a caller pass a reordered or shortened
    // copy of the current list.
    for (XMaterialParamEntity* param : params_) {
        if (!params.contains(param))
            delete param;
    }
    params_ = params;
}

void XMaterialTypeEntity::ClearMaterialParam()
{
    qDeleteAll(params_);
    // qDeleteAll frees the objects but leaves their pointers in the list, so it has to be emptied
    // as well.
    params_.clear();
}

void XMaterialTypeEntity::SortByParamTypeValueType()
{
    // Orders by parameter type, then by value type. The pairs (1,2), (0,3), (1,0) become (0,3),
    // (1,0), (1,2). The sort is stable, so parameters equal in both keep the order they had.
    std::stable_sort(params_.begin(), params_.end(), [](const XMaterialParamEntity* a, const XMaterialParamEntity* b) {
        if (a->GetParamType() != b->GetParamType())
            return a->GetParamType() < b->GetParamType();
        return a->GetValueType() < b->GetValueType();
    });
}

bool XMaterialTypeEntity::GetIsUnfixedParam() const
{
    // One parameter of type 1 is enough; an empty list gives false.
    return std::any_of(params_.begin(), params_.end(), [](const XMaterialParamEntity* p) { return p->GetParamType() == 1; });
}

// Writes one bracket per parameter that is not marked deleted, with no separator between brackets.
// Title "Length", name "CD" and value "100" give [Length/CD/100]; without a title it is [CD/100],
// and with neither title nor name [100].
QString XMaterialTypeEntity::GetMaterialParamDetails(const QList<XMaterialParamValueEntity*>& values) const
{
    QString text;
    for (const XMaterialParamEntity* param : params_) {
        if (param->GetIsDelEntityState())
            continue;
        // The definition's default stands unless `values` holds an entry for this parameter id.
        // The first such entry wins, even if its value is empty.
        QString value = param->GetDefValue();
        for (const XMaterialParamValueEntity* v : values) {
            if (v->GetParamId() == param->GetId()) {
                value = v->GetValue();
                break;
            }
        }
        // Stays empty until a title or name has been written, so a bracket does not begin with a
        // slash.
        QString separator;
        text += QLatin1Char('[');
        if (!param->GetTitle().isEmpty()) {
            text += param->GetTitle();
            separator = QStringLiteral("/");
        }
        if (!param->GetName().isEmpty()) {
            text += separator + param->GetName();
            separator = QStringLiteral("/");
        }
        text += separator + value + QLatin1Char(']');
    }
    return text;
}

// Gives the type's name, a dot and the parameter's name, such as P1.CD for a type named P1, or an
// empty string when no parameter matches. The order of params_ decides between several matches,
// not the order of `codes`.
QString XMaterialTypeEntity::GetParamNameByCode(const QStringList& codes) const
{
    for (const XMaterialParamEntity* param : params_) {
        if (codes.contains(param->GetName()))
            return GetName() + QLatin1Char('.') + param->GetName();
    }
    return QString();
}

QString XMaterialTypeEntity::GetLengthParamName() const { return GetParamNameByCode({QStringLiteral("CD")}); }
QString XMaterialTypeEntity::GetWidthParamName() const
{
    // Accepts two codes. If a type has both, the one standing earlier in params_ is taken, so
    // sorting the parameters can change the answer.
    return GetParamNameByCode({QStringLiteral("DM"), QStringLiteral("KD")});
}
QString XMaterialTypeEntity::GetThicknessParamName() const { return GetParamNameByCode({QStringLiteral("HD")}); }
QString XMaterialTypeEntity::GetXMWidthParamName() const { return GetParamNameByCode({QStringLiteral("XM")}); }
QString XMaterialTypeEntity::GetNCWidthParamName() const { return GetParamNameByCode({QStringLiteral("NCKD")}); }

// ---------------------------------------------------------------- sections

XMaterialTypeEntity& XMaterialTypeEntity::AppendSectionPolyline(XSectionPolylineEntity* polyline)
{
    if (polyline)
        sections_.append(polyline);
    return *this;
}

XMaterialTypeEntity& XMaterialTypeEntity::SetSectionPolylineList(const QList<XSectionPolylineEntity*>& polylines)
{
    // Works like SetMaterialParamList: a polyline missing from the new list is deleted, one
    // present in both is kept, and the new list is owned afterwards.
    for (XSectionPolylineEntity* polyline : sections_) {
        if (!polylines.contains(polyline))
            delete polyline;
    }
    sections_ = polylines;
    return *this;
}

void XMaterialTypeEntity::InitSectionPolylineListByShell()
{
    // Nothing is deleted here although the list may get shorter. A hole that touches a shell now
    // belongs to that shell and is freed with it, so the old list must not be kept beside the new
    // one.
    sections_ = XSectionPolylineEntity::ArrangeShellsAndHoles(sections_, 4);
}

QList<XSectionPolylineEntity*> XMaterialTypeEntity::GetSectionPolylineShellList() const
{
    // GetShellList refreshes the rightmost point stored in the shells, so this const call still
    // writes to the polylines.
    return XSectionPolylineEntity::GetShellList(sections_);
}

// ---------------------------------------------------------------- usage data

namespace {
// Adds `value` under `key`: a new key gets [value] (or nothing for an empty value), a known key
// gets a non-empty value it does not hold yet.
void AppendToListMap(QMap<QString, QList<QVariant>>& map, const QString& key, const QString& value)
{
    // Repeated calls are harmless: key A with "5", "5" and "" ends as A holding just "5". A key
    // first seen with an empty value is still entered, with an empty list.
    auto found = map.find(key);
    if (found == map.end()) {
        map.insert(key, value.isEmpty() ? QList<QVariant>() : QList<QVariant>{value});
        return;
    }
    if (!value.isEmpty() && !found->contains(value))
        found->append(value);
}
} // namespace

void XMaterialTypeEntity::AppendPositionList(const QString& position, const QString& value)
{
    // An empty position is not dropped but filed under text 818, so the usage still shows up in
    // GetPosition.
    AppendToListMap(positions_, position.isEmpty() ? XLanguage::Tr(818) : position, value);
}

// QMap returns its keys sorted, so the text does not depend on the order of the appends: W2
// followed by W1 gives W1,W2.
QString XMaterialTypeEntity::GetPosition() const { return QStringList(positions_.keys()).join(QLatin1Char(',')); }

void XMaterialTypeEntity::AppendFormulaMap(const QString& key, const QString& value)
{
    // Unlike a position, an empty key has no substitute text here and is ignored along with its
    // value.
    if (!key.isEmpty())
        AppendToListMap(formulas_, key, value);
}

void XMaterialTypeEntity::AppendWindowTypeId(const QString& id)
{
    // Keeps the ids unique and in the order they first came.
    if (!id.isEmpty() && !windowTypeIds_.contains(id))
        windowTypeIds_.append(id);
}

XMaterialTypeEntity& XMaterialTypeEntity::SetUsePostitionByLastTime(const QString& value)
{
    usePositionByLastTime_ = value;
    return *this;
}

// ---------------------------------------------------------------- record operations

void XMaterialTypeEntity::UpdateNewEntity()
{
    // Has to come first, because the parameters below take over the id this entity has after it.
    XBaseEntity::UpdateNewEntity();
    for (XMaterialParamEntity* param : params_) {
        param->UpdateNewEntity();
        param->SetTypeId(GetId());
    }
    // Parameters move on to the new record, but the polylines are deleted, so it starts without a
    // cross-section. The use count starts again at 0.
    qDeleteAll(sections_);
    sections_.clear();
    useNum_ = 0;
}

void XMaterialTypeEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    // If the base reports failure, its message is left as it is and nothing is added.
    if (!info.GetIsFunResult())
        return;
    const auto pair = [](qav::core::XLanguageContentType id, const QString& value) {
        return QLatin1Char('[') + XLanguage::Tr(id) + QLatin1Char('=') + value + QLatin1Char(']');
    };
    // QColor::name() gives the form #rrggbb, so the default colour appears as #ff0000 and the
    // alpha value is not part of the text.
    info.Append(pair(46, remark_) + pair(561, QString::number(type_)) + pair(254, title_)
                + pair(157, QString::number(sort_)) + pair(40, GetColor().name()));
}

bool XMaterialTypeEntity::Save(XInfo& info)
{
    // Lives until the method returns. The early returns below leave it uncommitted, so commit has
    // to stay the last step, after the type and its parameters.
    qav::core::XTransactionGuard guard;
    if (!qav::service::material::XMaterialTypeService::GetService().Save(this, false, info))
        return false;
    // A deleted type takes its parameter definitions along, in the same transaction.
    if (GetIsDelEntityState()) {
        for (XMaterialParamEntity* param : params_)
            param->SetEntityDel();
    }
    // Runs for deleted types too, since marking a parameter deleted changes no row until it is
    // saved. The first failure ends the loop, with the reason left in `info`.
    for (XMaterialParamEntity* param : params_) {
        if (!param->Save(info))
            return false;
    }
    if (guard.GetIsActive() && !guard.Commit()) { // no transaction in network mode
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    return true;
}

} // namespace qav::entity::material
