// A process drawing: the production record of one door/window instance inside a batch.
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/service/produce/x_process_draw_service.h"

namespace qav::entity::produce {

namespace {
const qav::core::XLanguageContentType CAPTION = 177;
const qav::core::XPT_TYPE EDIT_PRIVILEGE = 206;
} // namespace

void XProcessDrawEntity::InitCaption()
{
    SetEntityName(CAPTION);
    SetEditPrivilegesTypeList({EDIT_PRIVILEGE});
}

XProcessDrawEntity::XProcessDrawEntity()
    : XProcessDrawEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, qav::core::NULL_STRING, QString())
{
}

XProcessDrawEntity::XProcessDrawEntity(const QString& enterpriseId, const QString& batchId,
                                       const QString& doorWindowId, const QString& name)
{
    InitCaption();
    SetEnterpriseId(enterpriseId);
    SetBatchId(batchId);
    SetDoorWindowId(doorWindowId);
    SetName(name);
}

XProcessDrawEntity::XProcessDrawEntity(const XProcessDrawEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), batchId_(other.batchId_),
      doorWindowId_(other.doorWindowId_), amound_(other.amound_), rightSymmetricAmound_(other.rightSymmetricAmound_),
      makeCraft_(other.makeCraft_), installCraft_(other.installCraft_), sort_(other.sort_),
      unitArea_(other.unitArea_), number_(other.number_), parentBatch_(other.parentBatch_),
      parentEngineering_(other.parentEngineering_)
{
    InitCaption();
}

XProcessDrawEntity::~XProcessDrawEntity()
{
    delete batch_;
    delete doorWindow_;
    qDeleteAll(paramValues_);
}

X_COLUMN_SETTER(XProcessDrawEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XProcessDrawEntity, SetBatchId, const QString&, batchId_, "batch_id")
X_COLUMN_SETTER(XProcessDrawEntity, SetDoorWindowId, const QString&, doorWindowId_, "door_window_id")
X_COLUMN_SETTER(XProcessDrawEntity, SetAmound, int, amound_, "amound")
X_COLUMN_SETTER(XProcessDrawEntity, SetRightSymmetricAmound, int, rightSymmetricAmound_, "right_symmetric_amound")
X_COLUMN_SETTER(XProcessDrawEntity, SetMakeCraft, const QString&, makeCraft_, "make_craft")
X_COLUMN_SETTER(XProcessDrawEntity, SetInstallCraft, const QString&, installCraft_, "install_craft")
X_COLUMN_SETTER(XProcessDrawEntity, SetSort, int, sort_, "sort")
X_COLUMN_SETTER(XProcessDrawEntity, SetUnitArea, double, unitArea_, "unit_area")
X_COLUMN_SETTER(XProcessDrawEntity, SetNumber, const QString&, number_, "number")

XProcessDrawEntity& XProcessDrawEntity::SetBatchEntity(XBatchEntity* batch)
{
    if (batch != batch_) {
        delete batch_;
        batch_ = batch;
    }
    return *this;
}

XProcessDrawEntity& XProcessDrawEntity::SetDoorWindowEntity(qav::entity::doorwindow::XDoorWindowEntity* doorWindow)
{
    // The drawing owns its instance, so the one held before goes (keeping it would leak it).
    if (doorWindow != doorWindow_) {
        delete doorWindow_;
        doorWindow_ = doorWindow;
    }
    if (doorWindow_)
        doorWindow_->SetParentProcessDraw(this);
    return *this;
}

qav::entity::customer::XEngineeringEntity* XProcessDrawEntity::GetEngineeringEntity() const
{
    if (parentEngineering_)
        return parentEngineering_;
    if (!doorWindow_)
        return nullptr;
    if (doorWindow_->GetEngineeringEntity())
        return doorWindow_->GetEngineeringEntity();
    return doorWindow_->GetParentEngineering();
}

qav::entity::customer::XProjectEntity* XProcessDrawEntity::GetParentByProject() const
{
    if (parentBatch_ && parentBatch_->GetParentProject())
        return parentBatch_->GetParentProject();
    return batch_ ? batch_->GetParentProject() : nullptr;
}

bool XProcessDrawEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XProcessDrawService::GetService().Save(this, false, info);
}

} // namespace qav::entity::produce
