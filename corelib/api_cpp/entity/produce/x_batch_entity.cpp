// A production batch: what a workshop builds in one run for one project.
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/service/produce/x_batch_service.h"

namespace qav::entity::produce {

namespace {
// Implements the batch record: construction, column setters, and the lists and pointers that tie a
// batch to its drawings, plan lines and project. The batch deletes its drawings, its plan lines
// and the loaded project, but not the parent project, which it merely points to. Adding a drawing
// or a plan line also sets this batch as its parent, so children can reach the batch while it
// lives. Replacing a list or the project has to spare the objects that stay in use.
const qav::core::XLanguageContentType CAPTION = 287;
const qav::core::XPT_TYPE EDIT_PRIVILEGE = 201;
} // namespace

// Shared by the constructors, including the copy constructor, so that a copy gets the same caption
// and edit privilege set explicitly.
void XBatchEntity::InitCaption()
{
    SetEntityName(CAPTION);
    SetEditPrivilegesTypeList({EDIT_PRIVILEGE});
}

XBatchEntity::XBatchEntity() : XBatchEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString()) {}

XBatchEntity::XBatchEntity(const QString& enterpriseId, const QString& projectId, const QString& name)
    : XBaseEntity(name)
{
    InitCaption();
    SetEnterpriseId(enterpriseId);
    SetProjectId(projectId);
}

// The loaded project is cloned because each batch deletes its own in the destructor; the parent
// project is a borrowed pointer, so both batches name the same one.
XBatchEntity::XBatchEntity(const XBatchEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), projectId_(other.projectId_),
      beginDatetime_(other.beginDatetime_), endDatetime_(other.endDatetime_), drafting_(other.drafting_),
      proofreader_(other.proofreader_), approver_(other.approver_), designer_(other.designer_), sort_(other.sort_),
      remark_(other.remark_), parentProject_(other.parentProject_),
      project_(other.project_ ? other.project_->Clone() : nullptr)
{
    InitCaption();
}

XBatchEntity::~XBatchEntity()
{
    qDeleteAll(processDraws_);
    qDeleteAll(materialPlans_);
    delete project_;
}

// Each line pairs a field with the column name that the header's Q_PROPERTY also uses, so a
// renamed column has to change in both places.
X_COLUMN_SETTER(XBatchEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XBatchEntity, SetProjectId, const QString&, projectId_, "project_id")
X_COLUMN_SETTER(XBatchEntity, SetBeginDatetime, const QDateTime&, beginDatetime_, "begin_datetime")
X_COLUMN_SETTER(XBatchEntity, SetEndDatetime, const QDateTime&, endDatetime_, "end_datetime")
X_COLUMN_SETTER(XBatchEntity, SetDrafting, const QString&, drafting_, "drafting")
X_COLUMN_SETTER(XBatchEntity, SetProofreader, const QString&, proofreader_, "proofreader")
X_COLUMN_SETTER(XBatchEntity, SetApprover, const QString&, approver_, "approver")
X_COLUMN_SETTER(XBatchEntity, SetDesigner, const QString&, designer_, "designer")
X_COLUMN_SETTER(XBatchEntity, SetSort, int, sort_, "sort")
X_COLUMN_SETTER(XBatchEntity, SetRemark, const QString&, remark_, "remark")

XBatchEntity& XBatchEntity::AppendProcessDraw(XProcessDrawEntity* processDraw)
{
    // There is no duplicate check here: a drawing must not be appended twice, since the destructor
    // deletes every entry of the list.
    if (processDraw) {
        processDraw->SetParentBatch(this);
        processDraws_.append(processDraw);
    }
    return *this;
}

XBatchEntity& XBatchEntity::SetProcessDrawList(const QList<XProcessDrawEntity*>& processDraws)
{
    // Drawings the new list still holds must survive the swap.
    for (XProcessDrawEntity* old : processDraws_) {
        // With [A, B] replaced by [B, C], A is deleted, while B stays alive and is appended again
        // below.
        if (!processDraws.contains(old))
            delete old;
    }
    processDraws_.clear();
    // Going through AppendProcessDraw sets the parent batch on each drawing and drops null
    // entries.
    for (XProcessDrawEntity* processDraw : processDraws)
        AppendProcessDraw(processDraw);
    return *this;
}

XBatchEntity& XBatchEntity::SetProjectEntity(qav::entity::customer::XProjectEntity* project)
{
    // Setting the project already held must do nothing; deleting first would leave project_
    // pointing at freed memory.
    if (project != project_) {
        delete project_;
        project_ = project;
    }
    return *this;
}

qav::entity::customer::XEnterpriseEntity* XBatchEntity::GetParentByEnterprise() const
{
    // A parent project without an enterprise does not end the search: the loaded project is asked
    // next, and the result may still be null.
    if (parentProject_ && parentProject_->GetEnterpriseEntity())
        return parentProject_->GetEnterpriseEntity();
    return project_ ? project_->GetEnterpriseEntity() : nullptr;
}

XBatchEntity& XBatchEntity::AppendMaterialPlan(qav::entity::material::XMaterialPlanEntity* line)
{
    // A line already in the list is skipped, so it keeps its place and the destructor meets it
    // once.
    if (line && !materialPlans_.contains(line)) {
        line->SetParentBatch(this);
        materialPlans_.append(line);
    }
    return *this;
}

XBatchEntity& XBatchEntity::SetMaterialPlanList(const QList<qav::entity::material::XMaterialPlanEntity*>& lines)
{
    // The swap comes first because the loop below walks materialPlans_, which by then has to hold
    // the new lines.
    qav::core::ReplaceOwnedList(materialPlans_, lines);
    // The lines learn their batch so that their row number and the print values of the
    // optimisation jobs made from them reach it.
    for (qav::entity::material::XMaterialPlanEntity* line : qAsConst(materialPlans_))
        line->SetParentBatch(this);
    return *this;
}

bool XBatchEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XBatchService::GetService().Save(this, false, info);
}

} // namespace qav::entity::produce
