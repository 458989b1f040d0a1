// A door/window instance of a project: a window type with the instance's material choices.
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"

namespace qav::entity::doorwindow {

XDoorWindowEntity::XDoorWindowEntity() = default;

X_COLUMN_SETTER(XDoorWindowEntity, SetEngineeringId, const QString&, engineeringId_, "engineering_id")
X_COLUMN_SETTER(XDoorWindowEntity, SetWindowTypeId, const QString&, windowTypeId_, "window_type_id")
X_COLUMN_SETTER(XDoorWindowEntity, SetCode, const QString&, code_, "code")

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
    if (windowType_)
        windowType_->SetParentByDw(this);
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
