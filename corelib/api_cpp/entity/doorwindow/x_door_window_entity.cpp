// A door/window instance of a project: a window type with the instance's material choices.
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"

namespace qav::entity::doorwindow {

XDoorWindowEntity::XDoorWindowEntity() = default;

X_COLUMN_SETTER(XDoorWindowEntity, SetEngineeringId, const QString&, engineeringId_, "engineering_id")
X_COLUMN_SETTER(XDoorWindowEntity, SetWindowTypeId, const QString&, windowTypeId_, "window_type_id")
X_COLUMN_SETTER(XDoorWindowEntity, SetCode, const QString&, code_, "code")

XDoorWindowEntity::XDoorWindowEntity(const XDoorWindowEntity& other)
    : XBaseEntity(other), engineeringId_(other.engineeringId_), windowTypeId_(other.windowTypeId_), code_(other.code_),
      amound_(other.amound_), rightSymmetricAmound_(other.rightSymmetricAmound_),
      unitArea_(other.unitArea_), specsFormula_(other.specsFormula_)
{
    if (other.windowType_)
        SetWindowTypeEntity(other.windowType_->Clone());
}

XDoorWindowEntity::~XDoorWindowEntity()
{
    delete windowType_;
    delete engineering_;
    qDeleteAll(aloneSelects_);
    qDeleteAll(repeatSelects_);
    qDeleteAll(paramValues_);
    qDeleteAll(proposeValues_);
}

void XDoorWindowEntity::AppendAloneMaterialSelect(XAloneMaterialSelectEntity* select)
{
    if (select)
        aloneSelects_.append(select);
}

void XDoorWindowEntity::AppendRepeatMaterialSelect(XRepeatMaterialSelectEntity* select)
{
    if (select)
        repeatSelects_.append(select);
}

void XDoorWindowEntity::SetWindowTypeEntity(XWindowTypeEntity* windowType)
{
    if (windowType == windowType_)
        return;
    delete windowType_;
    windowType_ = windowType;
    if (windowType_) {
        windowType_->SetParentByDw(this);
        // An instance made in memory takes its window type's id; a loaded one keeps its column.
        if (windowTypeId_.isEmpty() || windowTypeId_ == qav::core::NULL_STRING)
            SetWindowTypeId(windowType_->GetId());
    }
}

int XDoorWindowEntity::GetAmoundByWindowType() const
{
    const bool symmetric = windowType_ && windowType_->GetIsSymmetric();
    return amound_ + (symmetric ? rightSymmetricAmound_ : 0);
}

void XDoorWindowEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type,
                                             QList<qav::entity::print::XPrintWidgetEntity*>& list)
{
    using qav::entity::print::XPrintWidgetEntity;
    struct Column {
        const char* name;
        qav::core::XLanguageContentType title;
        int itemType;
    };
    QList<Column> columns;
    if (type == 3)
        columns = {{"code", 120, 1}, {"specsFormula", 300, 1}, {"amoundByWt", 73, 1}, {"areaByWt", 267, 1},
                   {"positionAndAmound", 249, 1}};
    else if (type == 4)
        columns = {{"img", 263, 3}, {"baseAbstract", 367, 1}, {"positionAndAmound", 249, 1}};
    else
        X_LOG_INFO << QStringLiteral("未处理的打印模型类型");
    for (const Column& column : columns)
        list.append(new XPrintWidgetEntity(QString::fromLatin1(column.name), qav::core::XLanguage::Tr(column.title),
                                           QString(), column.itemType));
}

void XDoorWindowEntity::AppendDoorWindowParamValue(XDoorWindowParamValueEntity* value)
{
    if (value)
        paramValues_.append(value);
}

void XDoorWindowEntity::AppendDoorWindowProposeParamValue(XDoorWindowProposeParamValueEntity* value)
{
    if (value)
        proposeValues_.append(value);
}

QList<XAloneMaterialSelectEntity*> XDoorWindowEntity::GetAloneMaterialSelectListByType(int type) const
{
    QList<XAloneMaterialSelectEntity*> selects;
    for (XAloneMaterialSelectEntity* select : aloneSelects_) {
        if (select->GetType() == type)
            selects.append(select);
    }
    return selects;
}

XDoorWindowEntity& XDoorWindowEntity::SetEngineeringEntity(qav::entity::customer::XEngineeringEntity* engineering)
{
    if (engineering != engineering_) {
        delete engineering_;
        engineering_ = engineering;
    }
    return *this;
}

qav::entity::customer::XEngineeringEntity* XDoorWindowEntity::GetParentByEngineering() const
{
    return parentEngineering_ ? parentEngineering_ : engineering_;
}

qav::entity::customer::XProjectEntity* XDoorWindowEntity::GetParentByProject() const
{
    if (project_)
        return project_;
    return parentProcessDraw_ ? parentProcessDraw_->GetParentByProject() : nullptr;
}

} // namespace qav::entity::doorwindow
