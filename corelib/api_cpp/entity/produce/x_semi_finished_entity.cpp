// A semi-finished good of a window type (a sub-assembly made and counted on its own).
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/service/produce/x_semi_finished_service.h"

namespace qav::entity::produce {

// Describes a good by its columns and working values, and links it to window types in two
// directions: up to the one that owns it, and down to a model of its own. The upward link is a
// plain pointer that serves to build the nested name and to reach the enterprise and project. The
// model, the category and the materials belong to the good and are freed with it.
XSemiFinishedEntity::XSemiFinishedEntity() : XSemiFinishedEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString()) {}

XSemiFinishedEntity::XSemiFinishedEntity(const QString& typeId, const QString& windowTypeId, const QString& name)
    : XBaseEntity(name)
{
    SetWindowTypeId(windowTypeId);
    SetTypeId(typeId);
    SetPolylineId(qav::core::NULL_STRING);
}

// The members left out of this list start from their defaults, so a copy has zero for both the sum
// and the per-window-type amount. Whoever places the copy in a window type must set its owner
// again, or the parent lookups return null.
XSemiFinishedEntity::XSemiFinishedEntity(const XSemiFinishedEntity& other)
    : XBaseEntity(other), windowTypeId_(other.windowTypeId_), typeId_(other.typeId_), polylineId_(other.polylineId_),
      isMaterialLocking_(other.isMaterialLocking_), specsFormula_(other.specsFormula_),
      symmetricType_(other.symmetricType_), processDrawId_(other.processDrawId_), strAmound_(other.strAmound_),
      remainAmound_(other.remainAmound_), processAmound_(other.processAmound_), doorWindowId_(other.doorWindowId_),
      projectId_(other.projectId_), engineeringId_(other.engineeringId_),
      specsFormulaResult_(other.specsFormulaResult_), type_(other.type_ ? other.type_->Clone() : nullptr)
{
}

XSemiFinishedEntity::~XSemiFinishedEntity()
{
    // The owner is left alone here, since it is the one that holds this good.
    delete model_;
    delete type_;
    qDeleteAll(materials_);
}


X_COLUMN_SETTER(XSemiFinishedEntity, SetWindowTypeId, const QString&, windowTypeId_, "window_type_id")
X_COLUMN_SETTER(XSemiFinishedEntity, SetTypeId, const QString&, typeId_, "type_id")
X_COLUMN_SETTER(XSemiFinishedEntity, SetPolylineId, const QString&, polylineId_, "polyline_id")
X_COLUMN_SETTER(XSemiFinishedEntity, SetIsMaterialLocking, bool, isMaterialLocking_, "is_material_locking")
X_COLUMN_SETTER(XSemiFinishedEntity, SetSpecsFormula, const QString&, specsFormula_, "specs_formula")
X_COLUMN_SETTER(XSemiFinishedEntity, SetSymmetricType, int, symmetricType_, "symmetric_type")

XSemiFinishedEntity& XSemiFinishedEntity::SetProcessDrawId(const QString& value)
{
    processDrawId_ = value;
    return *this;
}

QMap<QVariant, QString> XSemiFinishedEntity::GetSymmetricTypeMay()
{
    // The keys must stay equal to the values of XSF_SymmetricType, because the column stores the
    // plain integer.
    return {{0, QStringLiteral("不区分对称")}, {1, QStringLiteral("右侧")}, {2, QStringLiteral("左侧")}};
}

void XSemiFinishedEntity::SetSemiFinishedTypeEntity(XSemiFinishedTypeEntity* type)
{
    // Giving the category already held changes nothing, which keeps it from being deleted and then
    // kept as a dangling pointer. Only the object is replaced: typeId_ stays as it was, so a
    // caller that changes the category must set the id as well.
    if (type != type_) {
        delete type_;
        type_ = type;
    }
}

XSemiFinishedEntity& XSemiFinishedEntity::SetMaterialList(const QList<qav::entity::material::XMaterialEntity*>& materials)
{
    qav::core::ReplaceOwnedList(materials_, materials);
    return *this;
}

XSemiFinishedEntity& XSemiFinishedEntity::AppendMaterial(qav::entity::material::XMaterialEntity* material)
{
    // Null is ignored, and so is a material already in the list: a second entry for the same
    // pointer would be deleted twice by the destructor. An appended material belongs to the good
    // from then on.
    if (material && !materials_.contains(material))
        materials_.append(material);
    return *this;
}

QString XSemiFinishedEntity::GetNameByParent() const
{
    QString result;
    const qav::entity::doorwindow::XWindowTypeEntity* windowType = owner_;
    // Bounded by the nesting depth; a model never encloses itself, but a broken link must not loop.
    for (int depth = 0; windowType && windowType->GetParentSubWindowType() && depth < 64; ++depth) {
        const auto* sub = windowType->GetParentSubWindowType();
        // Walks from the inside out and puts each name in front. For a good G in sub window type
        // B, itself inside A, the result is B, then A-B, and finally A-B-G.
        result = sub->GetName() + (result.isEmpty() ? QString() : QStringLiteral("-")) + result;
        windowType = sub->GetWindowTypeEntity();
    }
    // With no enclosing sub window type the result is still empty, so the good's name stands alone
    // without a leading dash.
    if (!result.isEmpty())
        result += QLatin1Char('-');
    return result + GetName();
}

void XSemiFinishedEntity::ToString(qav::core::XInfo& info)
{
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    info.Append(QLatin1Char('[') + qav::core::XLanguage::Tr(595) + QLatin1Char('=') + specsFormula_ + QLatin1Char(']'));
}


void XSemiFinishedEntity::SetWindowTypeEntity(qav::entity::doorwindow::XWindowTypeEntity* model)
{
    if (model == model_)
        return;
    delete model_;
    model_ = model;
    // The model gets a raw pointer back to this good, which stays valid because the good owns the
    // model and deletes it in its own destructor.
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
