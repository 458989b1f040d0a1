// A window type: columns, ownership, copying, loading, dotted properties, saving and text forms.
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_animation_function_tool.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include <QFile>
#include <QJsonArray>

namespace qav::entity::doorwindow {

using qav::core::XBaseEntity;
using qav::core::XInfo;

namespace {
// Nesting of window types is shallow; the bound keeps a mistaken cycle of parents from hanging.
const int MAX_PARENT_DEPTH = 64;
const qav::core::XLanguageContentType CAPTION = 20;
const qav::core::XPT_TYPE EDIT_PRIVILEGE = 305;

// The first of the first `count` sub-entities that is a polyline with that id.
XPolylineEntity* FindPolyline(const QList<XBaseEntity*>& subs, int count, const QString& id)
{
    // The bound on subs.size() keeps the index valid even if a caller passes a count larger than
    // the list. Sub-entities of another class make the cast null and are passed over.
    for (int i = 0; i < count && i < subs.size(); ++i) {
        auto* polyline = qobject_cast<XPolylineEntity*>(subs.at(i));
        if (polyline && polyline->GetId() == id)
            return polyline;
    }
    return nullptr;
}

// Whether the last part of a dotted target names an identity column: the id, the creation time or a
// link to another record.
bool IsIdentityTarget(const QString& target)
{
    // Section -1 is the text after the last dot, or the whole text when there is no dot. So
    // "PL1.series_id" gives "series_id" and is refused, "id" alone is refused, and "PL1.width"
    // passes.
    const QString column = target.section(QLatin1Char('.'), -1);
    return column == QLatin1String("id") || column == QLatin1String("createtime")
        || column.endsWith(QLatin1String("_id"));
}
} // namespace

// Called from the body of each constructor that does not delegate, so it runs once per object. The
// tool is built with this object's own pointer, which is why a copy makes a new tool instead of
// taking the source's.
void XWindowTypeEntity::InitMembers()
{
    animationTool_ = std::make_unique<qav::core::XAnimationFunctionTool>(this, 30);
    SetEntityName(CAPTION);
    SetEditPrivilegesTypeList({EDIT_PRIVILEGE});
}

XWindowTypeEntity::XWindowTypeEntity() { InitMembers(); }

// The shorter constructors delegate to the four-argument one, which alone sets the columns. A
// series that is not given is passed as NULL_STRING, the same value the member starts with, and
// not as an empty string.
XWindowTypeEntity::XWindowTypeEntity(const QString& enterpriseId)
    : XWindowTypeEntity(enterpriseId, qav::core::NULL_STRING, QString(), QString())
{
}

XWindowTypeEntity::XWindowTypeEntity(const QString& enterpriseId, const QString& name, const QString& code)
    : XWindowTypeEntity(enterpriseId, qav::core::NULL_STRING, name, code)
{
}

XWindowTypeEntity::XWindowTypeEntity(const QString& enterpriseId, const QString& seriesId, const QString& name,
                                     const QString& code)
    : XBaseEntity(name)
{
    InitMembers();
    SetEnterpriseId(enterpriseId);
    SetSeriesId(seriesId);
    SetCode(code);
}

// Columns and formulas are copied by value, while the links up (instance, parent, sub window type,
// series, good) are copied as pointers, so the copy points at the same holders without owning
// them. Owned objects are cloned in the body, since both destructors free their own. Members not
// in the list, such as the formula table, the script sort counter and the animation flags, start
// at their defaults.
XWindowTypeEntity::XWindowTypeEntity(const XWindowTypeEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), seriesId_(other.seriesId_), code_(other.code_),
      remark_(other.remark_), areaFormula_(other.areaFormula_), specsFormula_(other.specsFormula_),
      isSymmetric_(other.isSymmetric_), leftSymmetricTitle_(other.leftSymmetricTitle_),
      rightSymmetricTitle_(other.rightSymmetricTitle_), showType_(other.showType_), xAngle_(other.xAngle_),
      yAngle_(other.yAngle_), isOrtho_(other.isOrtho_), scale_(other.scale_), xTranslation_(other.xTranslation_),
      yTranslation_(other.yTranslation_), luminance_(other.luminance_), contrast_(other.contrast_),
      sort_(other.sort_), formula_(other.formula_), formulas_(other.formulas_), hiddenSubIds_(other.hiddenSubIds_),
      doorWindow_(other.doorWindow_), parent_(other.parent_), subWindowType_(other.subWindowType_),
      seriesLink_(other.seriesLink_), semiFinished_(other.semiFinished_), seriesEnterprise_(other.seriesEnterprise_)
{
    InitMembers();
    // Deleted sub-entities are left behind; deleted parameters are kept so that saving the copy
    // still removes their rows.
    for (XBaseEntity* sub : other.subs_) {
        if (sub->GetIsDelEntityState())
            continue;
        XBaseEntity* clone = sub->Clone();
        // An outline's clone still names the source for its points and separators: it hands the
        // copy on to them (the drawable base's setter would stop at the outline).
        if (auto* polyline = qobject_cast<XPolylineEntity*>(clone))
            polyline->SetWindowTypeEntity(this);
        else if (auto* drawable = qobject_cast<qav::core::XOpenglBaseEntity*>(clone))
            drawable->SetWindowTypeEntity(this);
        // The clones go straight into the list, in the source's order. AppendSubByList is not
        // used, so no point or separator is moved into an outline here.
        subs_.append(clone);
    }
    for (XWindowTypeParamEntity* param : other.params_)
        params_.append(param->Clone());
    for (qav::entity::produce::XSemiFinishedEntity* good : other.goods_) {
        auto* clone = good->Clone();
        // The clone has to be linked to the copy, because GetParentByWindowType and
        // GetParentByEnterprise climb from a good's model through its owner window type.
        clone->SetOwnerWindowType(this);
        goods_.append(clone);
    }
    // This record is owned, unlike seriesLink_, so sharing the pointer would have both destructors
    // free it.
    if (other.seriesEntity_)
        seriesEntity_ = other.seriesEntity_->Clone();
}

// Frees only what the window type owns. The links up and the entities in basePointEntities_ belong
// to others and are left alone. Deleting a null seriesEntity_ does nothing.
XWindowTypeEntity::~XWindowTypeEntity()
{
    delete seriesEntity_;
    qDeleteAll(subs_);
    subs_.clear();
    qDeleteAll(params_);
    params_.clear();
    qDeleteAll(goods_);
    goods_.clear();
}


// Each line names the setter, its argument type, the member and the column. The column text equals
// the Q_PROPERTY name in the class, so a renamed property has to be changed here as well. The
// is_ortho property is a double there and reaches this bool setter through SetIsOrthoValue.
X_COLUMN_SETTER(XWindowTypeEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XWindowTypeEntity, SetSeriesId, const QString&, seriesId_, "series_id")
X_COLUMN_SETTER(XWindowTypeEntity, SetCode, const QString&, code_, "code")
X_COLUMN_SETTER(XWindowTypeEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XWindowTypeEntity, SetAreaFormula, const QString&, areaFormula_, "area_formula")
X_COLUMN_SETTER(XWindowTypeEntity, SetSpecsFormula, const QString&, specsFormula_, "specs_formula")
X_COLUMN_SETTER(XWindowTypeEntity, SetIsSymmetric, bool, isSymmetric_, "is_symmetric")
X_COLUMN_SETTER(XWindowTypeEntity, SetLeftSymmetricTitle, const QString&, leftSymmetricTitle_, "left_symmetric_title")
X_COLUMN_SETTER(XWindowTypeEntity, SetRightSymmetricTitle, const QString&, rightSymmetricTitle_, "right_symmetric_title")
X_COLUMN_SETTER(XWindowTypeEntity, SetShowType, int, showType_, "show_type")
X_COLUMN_SETTER(XWindowTypeEntity, SetXAngle, double, xAngle_, "x_angle")
X_COLUMN_SETTER(XWindowTypeEntity, SetYAngle, double, yAngle_, "y_angle")
X_COLUMN_SETTER(XWindowTypeEntity, SetIsOrtho, bool, isOrtho_, "is_ortho")
X_COLUMN_SETTER(XWindowTypeEntity, SetScale, double, scale_, "scale")
X_COLUMN_SETTER(XWindowTypeEntity, SetXTranslation, double, xTranslation_, "x_translation")
X_COLUMN_SETTER(XWindowTypeEntity, SetYTranslation, double, yTranslation_, "y_translation")
X_COLUMN_SETTER(XWindowTypeEntity, SetLuminance, double, luminance_, "luminance")
X_COLUMN_SETTER(XWindowTypeEntity, SetContrast, double, contrast_, "contrast")
X_COLUMN_SETTER(XWindowTypeEntity, SetSort, int, sort_, "sort")
X_COLUMN_SETTER(XWindowTypeEntity, SetFormula, const QString&, formula_, "formula")


void XWindowTypeEntity::AppendSubByList(const QList<XBaseEntity*>& subs)
{
    // The size is taken before the loop, so only outlines that were already in the list are
    // searched for an owner. A point or separator whose outline comes in the same call joins the
    // direct list instead.
    const int count = subs_.size();
    for (XBaseEntity* sub : subs) {
        // A null entry, or one already in the direct list, is skipped. A second entry would make
        // the destructor delete the same object twice.
        if (!sub || subs_.contains(sub))
            continue;
        // Parameters live in their own list and are tested first, because the drawable check below
        // would drop them.
        if (auto* param = qobject_cast<XWindowTypeParamEntity*>(sub)) {
            param->SetWindowTypeId(GetId());
            params_.append(param);
            continue;
        }
        auto* drawable = qobject_cast<qav::core::XOpenglBaseEntity*>(sub);
        // An entity that is neither a parameter nor a drawable is not taken over, so it stays with
        // the caller.
        if (!drawable)
            continue;
        // An outline hands the window type on to its points and separators.
        if (auto* polyline = qobject_cast<XPolylineEntity*>(sub))
            polyline->SetWindowTypeEntity(this);
        else
            drawable->SetWindowTypeEntity(this);
        // The id is set as well as the pointer: the pointer serves the objects in memory, the id
        // is the link stored in the row.
        drawable->SetWindowTypeId(GetId());
        if (auto* point = qobject_cast<XPolylinePointEntity*>(sub)) {
            if (XPolylineEntity* owner = FindPolyline(subs_, count, point->GetPolylineId())) {
                // From here the point belongs to the outline. It must not also enter subs_, or it
                // would be listed twice by a recursive GetSubList and freed by two owners.
                owner->AppendSub(point);
                continue;
            }
        } else if (auto* sep = qobject_cast<XPolylineSepEntity*>(sub)) {
            if (XPolylineEntity* owner = FindPolyline(subs_, count, sep->GetPolylineId())) {
                owner->AppendSep(sep);
                continue;
            }
        }
        subs_.append(sub);
    }
}

// With isRecursive each sub-entity is followed at once by its own children. When deleted ones are
// left out, a deleted outline is skipped together with its points and separators, even those not
// marked themselves.
QVector<XBaseEntity*> XWindowTypeEntity::GetSubList(bool isRecursive, bool isWithDeleted) const
{
    QVector<XBaseEntity*> list;
    for (XBaseEntity* sub : subs_) {
        if (!isWithDeleted && sub->GetIsDelEntityState())
            continue;
        list.append(sub);
        if (isRecursive)
            list += sub->GetSubList(true, isWithDeleted); // an outline lists its points and separators
    }
    return list;
}

// The search ends at the first live match, so with repeated names the earlier one in the list
// wins. The result is also null when that match is not a drawable.
qav::core::XOpenglBaseEntity* XWindowTypeEntity::GetSubByName(const QString& name) const
{
    for (XBaseEntity* sub : subs_) {
        if (!sub->GetIsDelEntityState() && sub->GetName() == name)
            return qobject_cast<qav::core::XOpenglBaseEntity*>(sub);
    }
    return nullptr;
}

// The window type itself is asked first, then each direct sub-entity, which searches its own
// children in turn. The first hit in list order is returned.
XBaseEntity* XWindowTypeEntity::GetSubById(const QString& id)
{
    if (XBaseEntity* self = XBaseEntity::GetSubById(id))
        return self;
    for (XBaseEntity* sub : subs_) {
        if (XBaseEntity* found = sub->GetSubById(id))
            return found;
    }
    return nullptr;
}

int XWindowTypeEntity::GetSubMaxIndex() const
{
    int max = -1;
    for (XBaseEntity* sub : subs_) {
        if (sub->GetIsDelEntityState())
            continue;
        const QString& name = sub->GetName();
        int start = name.size();
        // Steps back over the number at the end of the name: "po12" stops at 2 and gives 12, and
        // "a1b" has no number at its end.
        while (start > 0 && name.at(start - 1).isNumber())
            --start;
        bool ok = false;
        const int value = name.mid(start).toInt(&ok, 10);
        // The conversion fails for an empty ending and for a number too large for an int, and such
        // names do not count.
        if (ok && value > max)
            max = value;
    }
    return max;
}

// Deleted outlines are left out of the search, so with `create` set a window type whose outlines
// are all deleted gets a new one. Without `create` the result may be empty.
QVector<XPolylineEntity*> XWindowTypeEntity::GetWtPolyline(bool create)
{
    QVector<XPolylineEntity*> outlines;
    for (XBaseEntity* sub : GetSubList(false, false)) {
        auto* polyline = qobject_cast<XPolylineEntity*>(sub);
        if (polyline && polyline->GetIsDrawTag())
            outlines.append(polyline);
    }
    if (outlines.isEmpty() && create) {
        auto* outline = new XPolylineEntity(GetId());
        outline->SetIsDrawTag(true);
        outline->SetIsClose(true);
        // The number is one above the largest at the end of any live direct sub-entity's name,
        // whatever its kind, so the new name clashes with none of them. With "po3" and "PL7"
        // present the name is "po8"; with no numbered names the maximum is -1 and the name is
        // "po0".
        outline->SetName(QStringLiteral("po") + QString::number(GetSubMaxIndex() + 1));
        AppendSub(outline);
        outlines.append(outline);
    }
    return outlines;
}

// Reads subs_ directly, so deleted curves have to be filtered out here.
QList<XCurveEntity*> XWindowTypeEntity::GetCurveListBy() const
{
    QList<XCurveEntity*> curves;
    for (XBaseEntity* sub : subs_) {
        auto* curve = qobject_cast<XCurveEntity*>(sub);
        if (curve && !curve->GetIsDelEntityState() && !curve->GetEntityids().isEmpty())
            curves.append(curve);
    }
    return curves;
}

QList<XCurveEntity*> XWindowTypeEntity::GetCurveListByEntityId(const QString& id) const
{
    QList<XCurveEntity*> curves;
    for (XBaseEntity* sub : subs_) {
        auto* curve = qobject_cast<XCurveEntity*>(sub);
        if (!curve || curve->GetIsDelEntityState())
            continue;
        // The list is split at commas so that only whole ids match: "12" is found in "5,12" but
        // not in "5,112". The parts are not trimmed, so a blank after a comma belongs to the id.
        const QStringList parts = curve->GetEntityids().split(QLatin1Char(','));
        if (parts.contains(id) || parts.contains(QStringLiteral("all")))
            curves.append(curve);
    }
    return curves;
}

// A name such as "PL1.W" is split at the first dot, and the sub-entity "PL1" answers for "W". The
// rest may hold further dots, which that sub-entity resolves itself. When no live sub-entity has
// the name, the whole text goes to the base class, as does a name without a dot or with one in
// front.
void XWindowTypeEntity::GetProperty(const QString& name, XInfo& info)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        if (XBaseEntity* sub = GetSubByName(name.left(dot))) {
            sub->GetProperty(name.mid(dot + 1), info);
            return;
        }
    }
    XBaseEntity::GetProperty(name, info);
}

bool XWindowTypeEntity::SetPropertyVal(const QString& name, const QVariant& value, XInfo& info)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    // The dot must have text on both sides. "PL1." names no property, so it is passed to the base
    // class whole.
    if (!subs_.isEmpty() && dot > 0 && dot < name.size() - 1) {
        if (XBaseEntity* sub = GetSubByName(name.left(dot)))
            return sub->SetPropertyVal(name.mid(dot + 1), value, info);
    }
    return XBaseEntity::SetPropertyVal(name, value, info);
}

// The check looks at the last part of the target, so it holds at any depth of dotted names.
// Formulas could otherwise change the ids and links by which records find each other. Formula
// writes have to come through here, because SetPropertyVal itself makes no such check.
bool XWindowTypeEntity::SetPropertyValByFormula(const QString& target, const QVariant& value, XInfo& info)
{
    if (IsIdentityTarget(target)) {
        info.SetIsFunResult(false);
        info.SetError();
        info.Append(QStringLiteral("公式或脚本不可以修改标识列：") + target);
        return false;
    }
    return SetPropertyVal(target, value, info);
}

// Called by Save after the window type's own row, and the state found then chooses the branch: 4
// removes the children, anything else saves them. It stops at the first refusal and leaves the
// rollback to Save.
bool XWindowTypeEntity::SaveChildren(XInfo& info)
{
    if (GetEntityState() == 4) {
        // The rows of stored goods, parameters and sub-entities go with the window type's; those
        // never written are only marked.
        QVector<XBaseEntity*> records;
        // Goods and parameters are treated alike, so they are gathered in one list. The
        // sub-entities follow separately because SetEntityDel chooses their state.
        for (XBaseEntity* good : goods_)
            records.append(good);
        for (XBaseEntity* param : params_)
            records.append(param);
        for (XBaseEntity* record : records) {
            // State 0 goes to 4 without a call to the store, since there is no row to delete. A
            // record in state 1, for example, is set to 3 and saved, and that save removes its
            // row.
            if (record->GetEntityState() == 0 || record->GetEntityState() == 4) {
                record->SetEntityState(4);
                continue;
            }
            record->SetEntityState(3);
            if (!record->Save(info))
                return false;
        }
        for (XBaseEntity* sub : subs_) {
            sub->SetEntityDel();
            // Only a sub-entity that SetEntityDel leaves in state 3 has a row to remove; the
            // others need no save.
            if (sub->GetEntityState() == 3 && !sub->Save(info))
                return false;
        }
        return true;
    }
    for (qav::entity::produce::XSemiFinishedEntity* good : goods_) {
        if (!good->Save(info))
            return false;
    }
    for (XWindowTypeParamEntity* param : params_) {
        if (!param->Save(info))
            return false;
    }
    // Deleted sub-entities are included because their save is what removes the rows. The list is
    // not recursive: points and separators are left to the Save of the outline that holds them.
    for (XBaseEntity* sub : GetSubList(false, true)) {
        if (!sub->Save(info))
            return false;
    }
    return true;
}

bool XWindowTypeEntity::Save(XInfo& info)
{
    // One transaction for the whole design (joined when the caller has one open); the guard rolls
    // back at the first refusal and puts the entity states back. Without a local database
    // (network mode) the guard is inactive and the save stops at the first refusal.
    qav::core::XTransactionGuard guard;
    // The window type's row goes first, and when it is refused the short circuit keeps the
    // children from being tried.
    if (!qav::service::doorwindow::XWindowTypeService::GetService().Save(this, false, info)
        || !SaveChildren(info)) {
        info.SetIsFunResult(false);
        guard.Rollback();
        return false;
    }
    // An inactive guard has nothing to commit, so without a local database the save goes on to its
    // end here.
    if (guard.GetIsActive() && !guard.Commit()) {
        info.Append(QStringLiteral("模型保存事务提交失败"));
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    // A deleted design takes its picture with it, once its rows are gone for good (not while an
    // outer transaction that could still roll back is open).
    if (GetEntityState() == 4 && qav::core::XDataSource::GetTransactionDepth() == 0 && GetExists())
        QFile::remove(GetPath());
    return true;
}

QJsonObject XWindowTypeEntity::ToJsonObject(const QMap<QString, QString>& names)
{
    QJsonObject json = XBaseEntity::ToJsonObject(names);
    QJsonArray subs;
    for (XBaseEntity* sub : GetSubList(false, false)) {
        QJsonObject item = sub->ToJsonObject(names);
        // For a class with Q_OBJECT the class name includes its namespaces, as in
        // "qav::entity::doorwindow::XPolylineEntity". It is what tells the kinds of entity apart
        // in the mixed list.
        item.insert(QStringLiteral("entityName"), QString::fromLatin1(sub->metaObject()->className()));
        subs.append(item);
    }
    json.insert(QStringLiteral("subList"), subs);
    QJsonArray params;
    for (XWindowTypeParamEntity* param : params_)
        params.append(param->ToJsonObject(names));
    json.insert(QStringLiteral("paramList"), params);
    return json;
}

// The base class writes its part first, and nothing is added when it reports a failure. Each value
// follows as "[caption=value]" with the caption in the current language, and the symmetric flag is
// written as 1 or 0.
void XWindowTypeEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    auto pair = [](qav::core::XLanguageContentType id, const QString& value) {
        return QLatin1Char('[') + qav::core::XLanguage::Tr(id) + QLatin1Char('=') + value + QLatin1Char(']');
    };
    info.Append(pair(120, code_) + pair(268, areaFormula_) + pair(595, specsFormula_) + pair(46, remark_)
                + pair(623, QString::number(isSymmetric_ ? 1 : 0)) + pair(626, leftSymmetricTitle_)
                + pair(627, rightSymmetricTitle_) + pair(168, QString::number(showType_)));
}

void XWindowTypeEntity::SetSeriesEntity(XSeriesEntity* series)
{
    // Setting the record already held must do nothing, or the delete below would free the object
    // that is then kept.
    if (series == seriesEntity_)
        return;
    delete seriesEntity_;
    seriesEntity_ = series;
}

// Climbs one holder at a time, trying the sub window type link first, then the good, then the
// parent set directly, and stops at a window type with none of them. That may be this object
// itself. A link that is set but whose holder has no window type gives null, which differs from
// having no link at all.
XWindowTypeEntity* XWindowTypeEntity::GetParentByWindowType() const
{
    const XWindowTypeEntity* current = this;
    for (int depth = 0; depth < MAX_PARENT_DEPTH; ++depth) {
        if (current->subWindowType_) {
            current = current->subWindowType_->GetWindowTypeEntity();
            if (!current) {
                X_LOG_INFO << QStringLiteral("子模型父对象未设置");
                return nullptr;
            }
        } else if (current->semiFinished_) {
            current = current->semiFinished_->GetOwnerWindowType();
            if (!current) {
                X_LOG_INFO << QStringLiteral("半成品父对象未设置");
                return nullptr;
            }
        } else if (current->parent_) {
            current = current->parent_;
        } else {
            return const_cast<XWindowTypeEntity*>(current);
        }
    }
    // Reached when 64 passes found no top. The last pass can only recognise the top, so a chain of
    // up to 63 links is resolved and a longer one or a cycle gives null.
    return nullptr;
}

// Only the outermost window type's link counts; a link set on a nested model is not read. The
// result is also null, without a log line, when the outermost one has no instance.
XDoorWindowEntity* XWindowTypeEntity::GetParentByDoorWindow() const
{
    XWindowTypeEntity* top = GetParentByWindowType();
    if (!top) {
        X_LOG_INFO << QStringLiteral("未知异常");
        return nullptr;
    }
    return top->doorWindow_;
}

// The good must not be null or already in the list, because the window type takes ownership and
// its destructor deletes every entry. The back link lets the good's model find its way up to this
// window type.
void XWindowTypeEntity::AppendSemiFinished(qav::entity::produce::XSemiFinishedEntity* good)
{
    good->SetOwnerWindowType(this);
    good->SetWindowTypeId(GetId());
    goods_.append(good);
}

void XWindowTypeEntity::AppendSemiFinishedList(const QVector<qav::entity::produce::XSemiFinishedEntity*>& goods)
{
    for (auto* good : goods) {
        good->SetOwnerWindowType(this);
        goods_.append(good);
    }
}

void XWindowTypeEntity::SetSemiFinishedList(const QVector<qav::entity::produce::XSemiFinishedEntity*>& goods)
{
    // Only the old goods the new list does not hold are freed, so reusing some stays valid.
    for (auto* old : goods_) {
        if (!goods.contains(old))
            delete old;
    }
    goods_.clear();
    // Goods that were kept are linked again along with the new ones, and the order of the new list
    // becomes the order here.
    AppendSemiFinishedList(goods);
}

// The goods stay in the list and in memory, only marked. Their rows are removed by the next Save,
// so taking them out here would leave the rows behind.
void XWindowTypeEntity::DelAllSemiFinished()
{
    for (auto* good : goods_)
        good->SetEntityDel();
}

// The id is compared as text. Like DelAllSemiFinished this only marks the good; when none has the
// id, a message is added to info and the result is false.
bool XWindowTypeEntity::DelSemiFinished(const QVariant& id, XInfo& info)
{
    for (auto* good : goods_) {
        if (good->GetId() == id.toString()) {
            good->SetEntityDel();
            return true;
        }
    }
    info.Append(10064);
    return false;
}

bool XWindowTypeEntity::SetSemiFinishedPropertyValue(const QString& id, const QString& propertyName,
                                                     const QVariant& value, XInfo& info)
{
    for (auto* good : goods_) {
        if (good->GetId() == id)
            return good->SetPropertyVal(propertyName, value, info);
    }
    info.Append(10105);
    return false;
}

void XWindowTypeEntity::GetSemiFinishedListByRecursion(QVector<qav::entity::produce::XSemiFinishedEntity*>& goods,
                                                       const QString& typeId)
{
    for (auto* good : goods_) {
        // The amount is set afresh on every call. Without this a second call would multiply the
        // amounts left by the first.
        good->SetAmound(1);
        if (typeId.isEmpty() || good->GetTypeId() == typeId)
            goods.append(good);
    }
    for (XBaseEntity* sub : subs_) {
        auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub);
        // Nested models that are deleted, not loaded or used zero times or fewer add no goods.
        if (!nested || nested->GetIsDelEntityState() || !nested->GetSubWindowTypeEntity() || nested->GetAmound() <= 0)
            continue;
        // The nested goods are gathered in a list of their own so that only they are multiplied,
        // not those already in `goods`. A good in a model used 2 times, inside a model used 3
        // times, starts at 1, becomes 2 one level up and 6 at the top.
        QVector<qav::entity::produce::XSemiFinishedEntity*> inner;
        nested->GetSubWindowTypeEntity()->GetSemiFinishedListByRecursion(inner, typeId);
        for (auto* good : inner)
            good->SetAmound(good->GetAmound() * nested->GetAmound());
        goods += inner;
    }
}

// Reads the link of the outermost window type, so a nested model answers with the series of the
// design that contains it and not with its own.
XSeriesEntity* XWindowTypeEntity::GetParentBySeries() const
{
    XWindowTypeEntity* top = GetParentByWindowType();
    return top ? top->seriesLink_ : nullptr;
}

// Goes up a single step, unlike GetParentByWindowType. The parent set directly comes first here,
// whereas that walk takes it last.
XWindowTypeEntity* XWindowTypeEntity::GetParentWindowType() const
{
    if (parent_)
        return parent_;
    if (subWindowType_)
        return subWindowType_->GetWindowTypeEntity();
    return semiFinished_ ? semiFinished_->GetOwnerWindowType() : nullptr;
}

// A link counts only when it really leads to an enterprise; otherwise the next one is tried, so a
// holder that is not yet connected does not end the search. The owned series record and the
// enterprise set directly come after the holders, and the parent window type is asked last,
// repeating the same order from there.
qav::entity::customer::XEnterpriseEntity* XWindowTypeEntity::GetParentByEnterprise() const
{
    // The links in their order of trust; each parent answers through its own chain.
    if (seriesLink_ && seriesLink_->GetEnterpriseEntity())
        return seriesLink_->GetEnterpriseEntity();
    if (doorWindow_ && doorWindow_->GetParentByEnterprise())
        return doorWindow_->GetParentByEnterprise();
    if (subWindowType_ && subWindowType_->GetParentByEnterprise())
        return subWindowType_->GetParentByEnterprise();
    if (semiFinished_ && semiFinished_->GetParentByEnterprise())
        return semiFinished_->GetParentByEnterprise();
    if (seriesEntity_ && seriesEntity_->GetEnterpriseEntity())
        return seriesEntity_->GetEnterpriseEntity();
    if (seriesEnterprise_)
        return seriesEnterprise_;
    return parent_ ? parent_->GetParentByEnterprise() : nullptr;
}

// Works like GetParentByEnterprise but without the series, which is not asked for a project. An
// unconnected holder is passed over, and the parent window type is the last resort.
qav::entity::customer::XProjectEntity* XWindowTypeEntity::GetParentByProject() const
{
    if (doorWindow_ && doorWindow_->GetParentByProject())
        return doorWindow_->GetParentByProject();
    if (subWindowType_ && subWindowType_->GetParentByProject())
        return subWindowType_->GetParentByProject();
    if (semiFinished_ && semiFinished_->GetParentByProject())
        return semiFinished_->GetParentByProject();
    return parent_ ? parent_->GetParentByProject() : nullptr;
}

} // namespace qav::entity::doorwindow
