// One line of a material plan: how much of a material an engineering job or a batch needs.
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/material/x_material_plan_service.h"

namespace qav::entity::material {

// Builds, copies and frees a material plan line, and resolves which batch and project it belongs
// to. Column values go through the setters generated below, and the loaded job, batch and
// optimisation records are owned by the line, while the parent pointers are only borrowed. Lookups
// try a borrowed parent before the loaded record of the same kind. Saving is handed to the
// material plan service.
XMaterialPlanEntity::XMaterialPlanEntity()
{
    SetEngineeringId(qav::core::NULL_STRING);
    SetBatchId(qav::core::NULL_STRING);
    SetMaterialId(qav::core::NULL_STRING);
}

// The type decides which id column receives ownerId: 0 fills engineering_id and puts NULL_STRING
// in batch_id, 1 does the reverse, so such a line names a single owner.
XMaterialPlanEntity::XMaterialPlanEntity(qav::core::XMaterialPlanType type, const QString& ownerId,
                                         const QString& materialId, double length, double width, double amound,
                                         double unitPrice, bool isOptimizeLine, const QString& remark)
{
    if (type == 0) {
        SetEngineeringId(ownerId);
        SetBatchId(qav::core::NULL_STRING);
    } else if (type == 1) {
        SetBatchId(ownerId);
        SetEngineeringId(qav::core::NULL_STRING);
    }
    SetMaterialId(materialId);
    SetLength(length);
    SetWidth(width);
    SetAmound(amound);
    SetUnitPrice(unitPrice);
    SetIsOptimizeLine(isOptimizeLine);
    SetRemark(remark);
    SetProjectId(qav::core::NULL_STRING);
}

// The owned records are cloned because both lines delete theirs on destruction; copying the
// pointers would free each record twice.
XMaterialPlanEntity::XMaterialPlanEntity(const XMaterialPlanEntity& other)
    : XBaseEntity(other), engineeringId_(other.engineeringId_), batchId_(other.batchId_),
      materialId_(other.materialId_), length_(other.length_), width_(other.width_), amound_(other.amound_),
      isOptimizeLine_(other.isOptimizeLine_), remark_(other.remark_), unitPrice_(other.unitPrice_),
      projectId_(other.projectId_), engineering_(other.engineering_ ? other.engineering_->Clone() : nullptr),
      batch_(other.batch_ ? other.batch_->Clone() : nullptr),
      optimize_(other.optimize_ ? other.optimize_->Clone() : nullptr)
{
}

XMaterialPlanEntity::~XMaterialPlanEntity()
{
    delete engineering_;
    delete batch_;
    delete optimize_;
}

// The last argument of each setter matches a Q_PROPERTY name in the class, "amound" included, so
// renaming a column means changing both places.
X_COLUMN_SETTER(XMaterialPlanEntity, SetEngineeringId, const QString&, engineeringId_, "engineering_id")
X_COLUMN_SETTER(XMaterialPlanEntity, SetBatchId, const QString&, batchId_, "batch_id")
X_COLUMN_SETTER(XMaterialPlanEntity, SetMaterialId, const QString&, materialId_, "material_id")
X_COLUMN_SETTER(XMaterialPlanEntity, SetLength, double, length_, "length")
X_COLUMN_SETTER(XMaterialPlanEntity, SetWidth, double, width_, "width")
X_COLUMN_SETTER(XMaterialPlanEntity, SetAmound, double, amound_, "amound")
X_COLUMN_SETTER(XMaterialPlanEntity, SetIsOptimizeLine, bool, isOptimizeLine_, "is_optimize_line")
X_COLUMN_SETTER(XMaterialPlanEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XMaterialPlanEntity, SetUnitPrice, double, unitPrice_, "unit_price")

namespace {

template <typename T>
void ReplaceOwned(T*& held, T* given)
{
    // Handing back the pointer already held must do nothing, or the record would be deleted and
    // then kept as a dangling pointer. Passing null frees the old record and leaves the member
    // empty.
    if (held != given) {
        delete held;
        held = given;
    }
}

} // namespace

// The line takes ownership of the job, so a pointer obtained earlier from GetEngineeringEntity is
// invalid once a different one is set.
XMaterialPlanEntity& XMaterialPlanEntity::SetEngineeringEntity(qav::entity::customer::XEngineeringEntity* job)
{
    ReplaceOwned(engineering_, job);
    return *this;
}

XMaterialPlanEntity& XMaterialPlanEntity::SetBatchEntity(qav::entity::produce::XBatchEntity* batch)
{
    ReplaceOwned(batch_, batch);
    return *this;
}

XMaterialPlanEntity& XMaterialPlanEntity::SetOptimizeEntity(qav::entity::produce::XOptimizeEntity* optimize)
{
    ReplaceOwned(optimize_, optimize);
    return *this;
}

qav::entity::produce::XBatchEntity* XMaterialPlanEntity::GetParentByBatch() const
{
    return parentBatch_ ? parentBatch_ : batch_;
}

qav::entity::customer::XProjectEntity* XMaterialPlanEntity::GetParentByProject() const
{
    // A batch without any project does not end the search; control falls through to the
    // engineering job.
    if (const auto* batch = GetParentByBatch()) {
        if (batch->GetParentProject())
            return batch->GetParentProject();
        if (batch->GetProjectEntity())
            return batch->GetProjectEntity();
    }
    // Only one job is asked: when a parent job is set but has no project, the loaded job is not
    // tried and the result is null.
    const auto* job = parentEngineering_ ? parentEngineering_ : engineering_;
    if (!job)
        return nullptr;
    return job->GetParentProject() ? job->GetParentProject() : job->GetProjectEntity();
}

bool XMaterialPlanEntity::Save(qav::core::XInfo& info)
{
    return qav::service::material::XMaterialPlanService::GetService().Save(this, false, info);
}

} // namespace qav::entity::material
