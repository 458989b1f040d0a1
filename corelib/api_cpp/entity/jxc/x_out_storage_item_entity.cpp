// A stock-out line issued from one stock batch.
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/jxc/x_gone_material_check.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"

namespace qav::entity::jxc {

using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::core::XLanguage;

namespace {
// Keeps one line of a stock-out document, with owned copies of the objects its id columns refer
// to, and converts its amount to base units. Copying clones each loaded object and leaves null as
// null, while the entity setters free the old object before keeping the new one. Some of these
// setters also update the matching id column, so column and object agree at that moment. Save asks
// a material check for permission before the row goes to the service.
template <typename T>
T* CloneOf(T* entity)
{
    return entity ? static_cast<T*>(entity->Clone()) : nullptr;
}

// Frees the object held unless it is the given one, then keeps the given one.
template <typename T>
void Replace(T*& held, T* given)
{
    // Passing the object already held changes nothing, and passing null frees it and leaves the
    // member empty. T must be a complete type here for delete to run its destructor; the included
    // entity headers provide that.
    if (held != given)
        delete held;
    held = given;
}
} // namespace

XOutStorageItemEntity::XOutStorageItemEntity() : XOutStorageItemEntity(NULL_STRING, NULL_STRING, 0.0) {}

XOutStorageItemEntity::XOutStorageItemEntity(const QString& outStorageId, const QString& inStorageItemId, double amound)
{
    SetEntityName(1073);
    SetOutStorageId(outStorageId);
    SetInStorageItemId(inStorageItemId);
    SetAmound(amound);
    // The null marker stands for the base unit, so a new line counts its amount unconverted until
    // a unit is chosen.
    SetUnitId(NULL_STRING);
    SetProjectId(NULL_STRING);
    SetEngineeringId(NULL_STRING);
    SetJxcOrderItemId(NULL_STRING);
}

// Cloning a loaded document also clones that document's users and lines, so copying one line can
// copy many objects.
XOutStorageItemEntity::XOutStorageItemEntity(const XOutStorageItemEntity& other)
    : XBaseEntity(other), outStorageId_(other.outStorageId_), inStorageItemId_(other.inStorageItemId_),
      amound_(other.amound_), remark_(other.remark_), unitId_(other.unitId_), type_(other.type_),
      projectId_(other.projectId_), engineeringId_(other.engineeringId_), jxcOrderItemId_(other.jxcOrderItemId_),
      inStorageItem_(CloneOf(other.inStorageItem_)), outStorage_(CloneOf(other.outStorage_)),
      project_(CloneOf(other.project_)), engineering_(CloneOf(other.engineering_)), orderItem_(CloneOf(other.orderItem_))
{
}

XOutStorageItemEntity::~XOutStorageItemEntity()
{
    delete inStorageItem_;
    // The document deletes its own lines in turn. The one held here must therefore be a separate
    // copy and not the document whose list contains this line, or the two would delete each other.
    delete outStorage_;
    delete project_;
    delete engineering_;
    delete orderItem_;
}

X_COLUMN_SETTER(XOutStorageItemEntity, SetOutStorageId, const QString&, outStorageId_, "out_storage_id")
X_COLUMN_SETTER(XOutStorageItemEntity, SetInStorageItemId, const QString&, inStorageItemId_, "in_storage_item_id")
X_COLUMN_SETTER(XOutStorageItemEntity, SetAmound, double, amound_, "amound")
X_COLUMN_SETTER(XOutStorageItemEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XOutStorageItemEntity, SetUnitId, const QString&, unitId_, "unit_id")
X_COLUMN_SETTER(XOutStorageItemEntity, SetType, int, type_, "type")
X_COLUMN_SETTER(XOutStorageItemEntity, SetProjectId, const QString&, projectId_, "project_id")
X_COLUMN_SETTER(XOutStorageItemEntity, SetEngineeringId, const QString&, engineeringId_, "engineering_id")
X_COLUMN_SETTER(XOutStorageItemEntity, SetJxcOrderItemId, const QString&, jxcOrderItemId_, "jxc_order_item_id")

void XOutStorageItemEntity::SetInStorageItemEntity(XInStorageItemEntity* batch) { Replace(inStorageItem_, batch); }

void XOutStorageItemEntity::SetOutStorageEntity(XOutStorageEntity* document)
{
    Replace(outStorage_, document);
    // The id is copied now; if the document gets another id later, this column does not follow and
    // the setter must be called again.
    SetOutStorageId(document ? document->GetId() : NULL_STRING);
}

void XOutStorageItemEntity::SetProjectEntity(qav::entity::customer::XProjectEntity* project)
{
    Replace(project_, project);
    // Null only drops the loaded copy. The column keeps its id, so the row still belongs to the
    // project.
    if (project)
        SetProjectId(project->GetId());
}

void XOutStorageItemEntity::SetEngineeringEntity(qav::entity::customer::XEngineeringEntity* engineering)
{
    Replace(engineering_, engineering);
    if (engineering)
        SetEngineeringId(engineering->GetId());
}

void XOutStorageItemEntity::SetJxcOrderItemEntity(XJxcOrderItemEntity* item)
{
    Replace(orderItem_, item);
    if (item)
        SetJxcOrderItemId(item->GetId());
}

// A type outside the three named ones gives an empty title.
QString XOutStorageItemEntity::GetTypeTitle() const
{
    switch (type_) {
    case qav::core::XOSIE_Order: return XLanguage::Tr(1451);
    case qav::core::XOSIE_Produce: return QStringLiteral("生产加工");
    case qav::core::XOSIE_Other: return XLanguage::Tr(515) + QStringLiteral("(还)");
    default: return QString();
    }
}

double XOutStorageItemEntity::GetAmoundByUnit(const QList<Unit*>& units) const
{
    if (unitId_ == NULL_STRING)
        return amound_;
    for (const Unit* unit : units) {
        // An amount of 3 in a unit with a conversion rate of 12 gives 36 base units.
        if (unit && unit->GetId() == unitId_)
            return amound_ * unit->GetConversionRate();
    }
    // A 0 from here means that the list lacked the line's unit, not that nothing was issued;
    // callers must pass the units of the batch's material.
    X_LOG_INFO << QStringLiteral("需要加载扩展单位实体：unitId=") + unitId_;
    return 0.0;
}

// For callers that have already looked up the unit, as GetIsWithinStock does. A base-unit line
// ignores the argument; otherwise 4 at a rate of 25 gives 100, and a null unit gives 0 without a
// log line.
double XOutStorageItemEntity::GetUnitOutStorageAmound(const Unit* unit) const
{
    if (unitId_ == NULL_STRING)
        return amound_;
    return unit ? amound_ * unit->GetConversionRate() : 0.0;
}

void XOutStorageItemEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    // If the base text failed, its result stays as it is and nothing is added.
    if (!info.GetIsFunResult())
        return;
    QString text;
    if (inStorageItem_) {
        // The batch writes into its own info, so a failure there only leaves out the batch text
        // and does not spoil the line's result.
        XInfo batch;
        inStorageItem_->ToString(batch);
        if (batch.GetIsFunResult())
            text += batch.GetInfo();
    }
    if (project_ || engineering_) {
        QString group = QStringLiteral("[");
        if (project_)
            group += XLanguage::Tr(3) + QLatin1Char(':') + project_->GetName();
        // The comma is added only when a project stands before it, so an engineering entry alone
        // gives a group without a leading comma.
        if (engineering_)
            group += (project_ ? QStringLiteral(",") : QString()) + XLanguage::Tr(5) + QLatin1Char(':')
                + engineering_->GetName();
        text += group + QLatin1Char(']');
    }
    if (!text.isEmpty())
        info.Append(text);
}

// The check runs before the service call and reports its reason through info, so a refused line
// reaches no write.
bool XOutStorageItemEntity::Save(XInfo& info)
{
    // Nothing more is written on a batch or an order line whose material is gone; a delete goes.
    if (!qav::repository::jxc::XGoneMaterialCheck::AcceptsWrite(*this, inStorageItemId_, jxcOrderItemId_, info))
        return false;
    return qav::service::jxc::XOutStorageItemService::GetService().Save(this, false, info);
}

} // namespace qav::entity::jxc
