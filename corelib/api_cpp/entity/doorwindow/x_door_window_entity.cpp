// A door/window instance of an engineering job: columns, ownership, parents, quantities and texts.
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_entity_menu.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::entity::doorwindow {

using qav::core::XLanguage;

namespace {
const qav::core::XLanguageContentType CAPTION = 314;
const qav::core::XPT_TYPE EDIT_PRIVILEGE = 106;

// Adds an item that the list will own. Null is ignored, and so is a pointer already present,
// because the destructor runs qDeleteAll over these lists and a pointer listed twice would be
// deleted twice. The comparison is by address, not by id: two objects with the same id are both
// kept.
template <typename T>
void AppendOwned(QList<T*>& list, T* item)
{
    if (item && !list.contains(item))
        list.append(item);
}

// Deep copy that keeps the source order and skips null entries. It appends without clearing the
// target, which suits the copy constructor, where the lists still start out empty.
template <typename T>
void CloneInto(QList<T*>& target, const QList<T*>& source)
{
    for (T* item : source) {
        if (item)
            target.append(static_cast<T*>(item->Clone()));
    }
}

// Runs the lookup with the flag set; a lookup that finds the flag already set is a loop back here.
class LookupGuard
{
public:
    // The destructor writes false rather than the earlier value, so guards on one flag must not be
    // nested: callers test the flag before creating one. Being scope-bound, it also resets the
    // flag when the lookup returns early.
    explicit LookupGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~LookupGuard() { flag_ = false; }
    LookupGuard(const LookupGuard&) = delete;
    LookupGuard& operator=(const LookupGuard&) = delete;

private:
    // Held by reference, so the guard must not outlive the entity whose flag it sets.
    bool& flag_;
};
} // namespace

// Called by the main constructor and by the copy constructor, which does not delegate to it; a
// further constructor that does not delegate must call it too.
void XDoorWindowEntity::InitCaption()
{
    SetEntityName(CAPTION);
    SetEditPrivilegesTypeList({EDIT_PRIVILEGE});
}

XDoorWindowEntity::XDoorWindowEntity()
    : XDoorWindowEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, qav::core::NULL_STRING, QString())
{
}

// The default constructor passes NULL_STRING for the three ids. For the window type this matters
// later: SetWindowTypeEntity takes NULL_STRING as "not set yet" and fills in the id.
XDoorWindowEntity::XDoorWindowEntity(const QString& enterpriseId, const QString& engineeringId,
                                     const QString& windowTypeId, const QString& name)
    : XBaseEntity(name)
{
    InitCaption();
    SetEnterpriseId(enterpriseId);
    SetEngineeringId(engineeringId);
    SetWindowTypeId(windowTypeId);
}

// Two kinds of pointer are treated differently. Parent engineering, parent drawing, project and
// enterprise are not owned, so the copy points to the same objects. The window type, the
// engineering entity and the child lists are owned and deleted by the destructor, so they must be
// cloned; sharing them would delete them twice. The two material tables freed by the destructor
// are not carried over.
XDoorWindowEntity::XDoorWindowEntity(const XDoorWindowEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), engineeringId_(other.engineeringId_),
      windowTypeId_(other.windowTypeId_), code_(other.code_), amound_(other.amound_),
      rightSymmetricAmound_(other.rightSymmetricAmound_), position_(other.position_), remark_(other.remark_),
      makeCraft_(other.makeCraft_), installCraft_(other.installCraft_), sort_(other.sort_),
      specsFormula_(other.specsFormula_), parentEngineering_(other.parentEngineering_),
      parentProcessDraw_(other.parentProcessDraw_), project_(other.project_), enterprise_(other.enterprise_)
{
    InitCaption();
    if (other.windowType_) {
        windowType_ = other.windowType_->Clone();
        // The cloned window type has to be tied to this copy; otherwise its door/window parent
        // would not be the instance that owns it.
        windowType_->SetParentByDw(this);
    }
    if (other.engineering_)
        engineering_ = other.engineering_->Clone();
    CloneInto(images_, other.images_);
    CloneInto(paramValues_, other.paramValues_);
    CloneInto(proposeValues_, other.proposeValues_);
    CloneInto(aloneSelects_, other.aloneSelects_);
    CloneInto(repeatSelects_, other.repeatSelects_);
    for (qav::entity::produce::XProcessDrawEntity* drawing : other.processDraws_) {
        if (drawing)
            processDraws_.append(drawing->Clone());
    }
}

// Frees what this instance owns. The parent engineering, parent drawing, project and enterprise
// pointers are left alone because they belong to others, so code that sets them must keep those
// objects alive while lookups may run.
XDoorWindowEntity::~XDoorWindowEntity()
{
    qDeleteAll(processDraws_);
    delete windowType_;
    qDeleteAll(images_);
    qDeleteAll(paramValues_);
    qDeleteAll(proposeValues_);
    qDeleteAll(aloneSelects_);
    qDeleteAll(repeatSelects_);
    delete engineering_;
    qDeleteAll(ucaMaterialTable_);
    qDeleteAll(pcTable_);
}

X_COLUMN_SETTER(XDoorWindowEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XDoorWindowEntity, SetEngineeringId, const QString&, engineeringId_, "engineering_id")
X_COLUMN_SETTER(XDoorWindowEntity, SetWindowTypeId, const QString&, windowTypeId_, "window_type_id")
X_COLUMN_SETTER(XDoorWindowEntity, SetCode, const QString&, code_, "code")
X_COLUMN_SETTER(XDoorWindowEntity, SetAmound, int, amound_, "amound")
X_COLUMN_SETTER(XDoorWindowEntity, SetRightSymmetricAmound, int, rightSymmetricAmound_, "right_symmetric_amound")
X_COLUMN_SETTER(XDoorWindowEntity, SetPosition, const QString&, position_, "position")
X_COLUMN_SETTER(XDoorWindowEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XDoorWindowEntity, SetMakeCraft, const QString&, makeCraft_, "make_craft")
X_COLUMN_SETTER(XDoorWindowEntity, SetInstallCraft, const QString&, installCraft_, "install_craft")
X_COLUMN_SETTER(XDoorWindowEntity, SetSort, int, sort_, "sort")

// ---------------------------------------------------------------- related entities and parents

XDoorWindowEntity& XDoorWindowEntity::SetWindowTypeEntity(XWindowTypeEntity* windowType)
{
    // Setting the same object again must stop here, since the next step would delete the very
    // object that is to be kept.
    if (windowType == windowType_)
        return *this;
    // This instance takes over the new window type and frees the old one, so earlier pointers to
    // the old one become invalid. Passing null just drops the entity; the window type id column
    // keeps its value.
    delete windowType_;
    windowType_ = windowType;
    if (windowType_) {
        windowType_->SetParentByDw(this);
        // An instance made in memory takes its window type's id; a loaded one keeps its column.
        if (windowTypeId_.isEmpty() || windowTypeId_ == qav::core::NULL_STRING)
            SetWindowTypeId(windowType_->GetId());
    }
    return *this;
}

XDoorWindowEntity& XDoorWindowEntity::SetEngineeringEntity(qav::entity::customer::XEngineeringEntity* engineering)
{
    // Ownership works as for the window type, including the check against deleting the object
    // being set. Here the engineering id column is not filled from the new entity.
    if (engineering != engineering_) {
        delete engineering_;
        engineering_ = engineering;
    }
    return *this;
}

qav::entity::customer::XEngineeringEntity* XDoorWindowEntity::GetParentByEngineering() const
{
    // A parent that holds this instance wins over the engineering entity that the instance owns
    // itself; the result is null when neither is set.
    return parentEngineering_ ? parentEngineering_ : engineering_;
}

qav::entity::customer::XProjectEntity* XDoorWindowEntity::GetParentByProject() const
{
    // Sources are tried in turn, and one that yields null falls through to the next: parent
    // engineering, the project set directly, the parent drawing, then the owned engineering
    // entity. For example, with a parent engineering that has no project and project_ set,
    // project_ is returned.
    if (parentEngineering_ && parentEngineering_->GetParentProject())
        return parentEngineering_->GetParentProject();
    if (project_)
        return project_;
    // If the drawing's own lookup comes back to this instance, the flag is already set, so the
    // inner call skips the drawing and goes on to the owned engineering entity instead of
    // recursing without end. The enterprise lookup uses the same flag, so neither lookup enters
    // the drawing while the other is doing so.
    if (parentProcessDraw_ && !inParentLookup_) {
        LookupGuard guard(inParentLookup_);
        if (qav::entity::customer::XProjectEntity* project = parentProcessDraw_->GetParentByProject())
            return project;
    }
    return engineering_ ? engineering_->GetParentProject() : nullptr;
}

qav::entity::customer::XEnterpriseEntity* XDoorWindowEntity::GetParentByEnterprise() const
{
    // Unlike the project lookup, the directly set enterprise comes first here, ahead of the parent
    // engineering. Changing the order changes the result when the two disagree.
    if (enterprise_)
        return enterprise_;
    if (parentEngineering_ && parentEngineering_->GetParentByEnterprise())
        return parentEngineering_->GetParentByEnterprise();
    if (parentProcessDraw_ && !inParentLookup_) {
        LookupGuard guard(inParentLookup_);
        if (qav::entity::customer::XEnterpriseEntity* enterprise = parentProcessDraw_->GetParentByEnterprise())
            return enterprise;
    }
    return engineering_ ? engineering_->GetParentByEnterprise() : nullptr;
}

// ---------------------------------------------------------------- child lists

double XDoorWindowEntity::GetProposedParamValue(const XWindowTypeParamEntity* param) const
{
    // The proposed value wins over the stored one, and the parameter's default is the last resort.
    // With proposed 1180, stored 1200 and default 900 the result is 1180; without the proposal it
    // is 1200, and with neither 900. The first entry with a matching parameter id decides. The
    // parameter and the list entries must not be null.
    for (const XDoorWindowProposeParamValueEntity* value : proposeValues_)
        if (value->GetWindowTypeParamId() == param->GetId())
            return value->GetValue();
    for (const XDoorWindowParamValueEntity* value : paramValues_)
        if (value->GetWindowTypeParamId() == param->GetId())
            return value->GetValue();
    return param->GetDefVal();
}

// An appended object belongs to this instance from then on, so the caller must not delete it. The
// same holds for the other append methods below.
void XDoorWindowEntity::AppendDoorWindowImg(XDoorWindowImgEntity* image) { AppendOwned(images_, image); }
void XDoorWindowEntity::AppendDoorWindowParamValue(XDoorWindowParamValueEntity* value) { AppendOwned(paramValues_, value); }
void XDoorWindowEntity::AppendDoorWindowProposeParamValue(XDoorWindowProposeParamValueEntity* value)
{
    AppendOwned(proposeValues_, value);
}
void XDoorWindowEntity::AppendAloneMaterialSelect(XAloneMaterialSelectEntity* select) { AppendOwned(aloneSelects_, select); }
void XDoorWindowEntity::AppendRepeatMaterialSelect(XRepeatMaterialSelectEntity* select) { AppendOwned(repeatSelects_, select); }

XDoorWindowEntity& XDoorWindowEntity::AppendProcessDraw(qav::entity::produce::XProcessDrawEntity* processDraw)
{
    AppendOwned(processDraws_, processDraw);
    return *this;
}

void XDoorWindowEntity::SetDoorWindowImgList(const QList<XDoorWindowImgEntity*>& list)
{
    qav::core::ReplaceOwnedList(images_, list);
}

void XDoorWindowEntity::SetDoorWindowParamValueList(const QList<XDoorWindowParamValueEntity*>& list)
{
    qav::core::ReplaceOwnedList(paramValues_, list);
}

void XDoorWindowEntity::SetDoorWindowProposeParamValueList(const QList<XDoorWindowProposeParamValueEntity*>& list)
{
    qav::core::ReplaceOwnedList(proposeValues_, list);
}

void XDoorWindowEntity::SetRepeatMaterialSelectList(const QList<XRepeatMaterialSelectEntity*>& list)
{
    qav::core::ReplaceOwnedList(repeatSelects_, list);
}

XDoorWindowEntity& XDoorWindowEntity::SetProcessDrawList(const QList<qav::entity::produce::XProcessDrawEntity*>& list)
{
    qav::core::ReplaceOwnedList(processDraws_, list);
    return *this;
}

void XDoorWindowEntity::SetAloneMaterialSelectList(const QList<XAloneMaterialSelectEntity*>& list)
{
    aloneSelects_.clear();
    for (XAloneMaterialSelectEntity* select : list)
        AppendOwned(aloneSelects_, select);
}

// ---------------------------------------------------------------- quantities and queries

int XDoorWindowEntity::GetAmoundByWindowType() const
{
    // Without a loaded window type it is unknown whether the left quantity counts, so 0 is
    // returned. A caller cannot tell this from a real quantity of zero and should load the window
    // type first.
    if (!windowType_) {
        X_LOG_INFO << QStringLiteral("获取实例真实数量，需要加载模型实体。");
        return 0;
    }
    // A symmetric type has left and right pieces: 3 left and 2 right give 5. For any other type
    // only the right-hand column holds the quantity, so the same numbers give 2. AmoundText
    // follows the same rule.
    return windowType_->GetIsSymmetric() ? amound_ + rightSymmetricAmound_ : rightSymmetricAmound_;
}

// Turns a left/right pair into display text for both the ordered and the drawn quantities. The
// text is empty while no window type is loaded, since the form depends on its symmetry.
QString XDoorWindowEntity::AmoundText(int left, int right) const
{
    if (!windowType_)
        return QString();
    if (!windowType_->GetIsSymmetric())
        return QString::number(right);
    // With left 3, right 2 and the titles L and R this gives "5(L3,R2)"; a type that is not
    // symmetric has already returned "2" above.
    return QString::number(left + right) + QLatin1Char('(') + windowType_->GetLeftSymmetricTitle()
        + QString::number(left) + QLatin1Char(',') + windowType_->GetRightSymmetricTitle() + QString::number(right)
        + QLatin1Char(')');
}

QString XDoorWindowEntity::GetStrAmound() const { return AmoundText(amound_, rightSymmetricAmound_); }

// Counts what the process drawings hold rather than this instance's own columns, so the text can
// differ from GetStrAmound. With no drawings both sums stay 0, and a loaded window type still
// yields a text with zeros.
QString XDoorWindowEntity::GetStrAmoundByPd() const
{
    int left = 0;
    int right = 0;
    for (const qav::entity::produce::XProcessDrawEntity* drawing : processDraws_) {
        left += drawing->GetAmound();
        right += drawing->GetRightSymmetricAmound();
    }
    return AmoundText(left, right);
}

// The list is new but its entries are still owned by this instance, so callers must not delete
// them. It is empty when no selection has the type.
QList<XAloneMaterialSelectEntity*> XDoorWindowEntity::GetAloneMaterialSelectListByType(int type) const
{
    QList<XAloneMaterialSelectEntity*> selects;
    for (XAloneMaterialSelectEntity* select : aloneSelects_) {
        if (select->GetType() == type)
            selects.append(select);
    }
    return selects;
}

// Searches the semi-finished goods of the loaded window type. Null means either that no window
// type is loaded or that no entry has the id. The result is the listed object itself, not a copy.
qav::entity::produce::XSemiFinishedEntity* XDoorWindowEntity::GetSemiFinishedEntity(const QString& id) const
{
    if (!windowType_)
        return nullptr;
    for (qav::entity::produce::XSemiFinishedEntity* good : windowType_->GetSemiFinishedList()) {
        if (good && good->GetId() == id)
            return good;
    }
    return nullptr;
}

// ---------------------------------------------------------------- texts and menu

void XDoorWindowEntity::ToString(qav::core::XInfo& info)
{
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    auto pair = [](const QString& caption, const QString& value) {
        return QLatin1Char('[') + caption + QLatin1Char('=') + value + QLatin1Char(']');
    };
    using qav::core::XFormatTool;
    // The whole text is collected first and appended to info in one call at the end.
    QString text;
    if (parentEngineering_)
        text += pair(XLanguage::Tr(5), parentEngineering_->GetName());
    if (windowType_) {
        text += pair(XLanguage::Tr(20), windowType_->GetName());
        // Each stored value is matched by id to its parameter in the window type, which supplies
        // the name. A value whose parameter is not found there is left out of the text.
        for (const XDoorWindowParamValueEntity* value : paramValues_) {
            const XWindowTypeParamEntity* param = nullptr;
            for (const XWindowTypeParamEntity* candidate : windowType_->GetParamList()) {
                if (candidate->GetId() == value->GetWindowTypeParamId()) {
                    param = candidate;
                    break;
                }
            }
            if (!param)
                continue;
            QString part = QLatin1Char('[') + param->GetName() + QLatin1Char('=')
                + XFormatTool::FormatDouble(value->GetValue(), 2);
            // A proposed value follows the stored one after a comma: parameter W with stored 1200
            // and proposed 1180 reads [W=1200,1180], apart from how FormatDouble writes the
            // decimals. Without a proposal only the stored value appears. A proposal that has no
            // stored value is not shown, because the outer loop runs over stored values.
            for (const XDoorWindowProposeParamValueEntity* propose : proposeValues_) {
                if (propose->GetWindowTypeParamId() == value->GetWindowTypeParamId()) {
                    part += QLatin1Char(',') + XFormatTool::FormatDouble(propose->GetValue(), 2);
                    break;
                }
            }
            text += part + QLatin1Char(']');
        }
    }
    // From here on the columns are written whether or not a window type is loaded; an empty one
    // still shows its caption, with nothing after the equals sign.
    text += pair(XLanguage::Tr(120), code_);
    text += pair(XLanguage::Tr({624, 941, 382}), QString::number(amound_));
    text += pair(XLanguage::Tr(625), QString::number(rightSymmetricAmound_));
    text += pair(XLanguage::Tr(249), position_);
    text += pair(XLanguage::Tr(46), remark_);
    text += pair(XLanguage::Tr(274), makeCraft_);
    text += pair(XLanguage::Tr(275), installCraft_);
    text += pair(XLanguage::Tr(157), QString::number(sort_));
    info.Append(text);
}

// Builds a new menu on each call. Qt deletes it together with the parent widget; with a null
// parent the caller has to delete it.
QMenu* XDoorWindowEntity::GetMenu(QWidget* parent) const
{
    using qav::entity::customer::AddEntityAction;
    auto* menu = new QMenu(parent);
    const QString id = GetId();
    AddEntityAction(menu, XLanguage::Tr(79), 112, &id);
    AddEntityAction(menu, XLanguage::Tr(77), 111, &id);
    AddEntityAction(menu, XLanguage::Tr(896), 11, &id);
    AddEntityAction(menu, XLanguage::Tr({1434, 7}), 117, &id);
    // This entry is given the window type's id, while the entries above get the id of this
    // instance.
    AddEntityAction(menu, XLanguage::Tr({20, 170, 7}), 306, &windowTypeId_);
    return menu;
}

} // namespace qav::entity::doorwindow
