// A semi-finished good of a window type (a sub-assembly made and counted on its own).
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/service/produce/x_semi_finished_service.h"

namespace qav::entity::produce {

XSemiFinishedEntity::XSemiFinishedEntity() : XSemiFinishedEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString()) {}

XSemiFinishedEntity::XSemiFinishedEntity(const QString& typeId, const QString& windowTypeId, const QString& name)
    : XBaseEntity(name)
{
    SetTypeId(typeId);
    SetWindowTypeId(windowTypeId);
}

XSemiFinishedEntity::XSemiFinishedEntity(const XSemiFinishedEntity& other)
    : XBaseEntity(other), windowTypeId_(other.windowTypeId_), typeId_(other.typeId_), polylineId_(other.polylineId_),
      isMaterialLocking_(other.isMaterialLocking_), specsFormula_(other.specsFormula_), amound_(other.amound_),
      specsFormulaResult_(other.specsFormulaResult_), owner_(other.owner_)
{
    if (other.model_)
        SetWindowTypeEntity(other.model_->Clone());
}

XSemiFinishedEntity::~XSemiFinishedEntity() { delete model_; }


X_COLUMN_SETTER(XSemiFinishedEntity, SetWindowTypeId, const QString&, windowTypeId_, "window_type_id")
X_COLUMN_SETTER(XSemiFinishedEntity, SetTypeId, const QString&, typeId_, "type_id")
X_COLUMN_SETTER(XSemiFinishedEntity, SetPolylineId, const QString&, polylineId_, "polyline_id")
X_COLUMN_SETTER(XSemiFinishedEntity, SetIsMaterialLocking, bool, isMaterialLocking_, "is_material_locking")
X_COLUMN_SETTER(XSemiFinishedEntity, SetSpecsFormula, const QString&, specsFormula_, "specs_formula")


void XSemiFinishedEntity::SetWindowTypeEntity(qav::entity::doorwindow::XWindowTypeEntity* model)
{
    if (model == model_)
        return;
    delete model_;
    model_ = model;
    if (model_)
        model_->SetParentSemiFinished(this);
}

qav::entity::customer::XEnterpriseEntity* XSemiFinishedEntity::GetParentByEnterprise() const
{
    return owner_ ? owner_->GetParentByEnterprise() : nullptr;
}

qav::entity::customer::XProjectEntity* XSemiFinishedEntity::GetParentByProject() const
{
    return owner_ ? owner_->GetParentByProject() : nullptr;
}

bool XSemiFinishedEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XSemiFinishedService::GetService().Save(this, false, info);
}

} // namespace qav::entity::produce
