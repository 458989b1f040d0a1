// A material of an enterprise's master data, and the usage line made from it.
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/material/x_material_extend_unit_service.h"
#include "api_cpp/service/material/x_material_service.h"

namespace qav::entity::material {

using qav::core::XInfo;
using qav::core::XLanguage;

namespace {

// Carries out the material's life cycle: building, deep copying, editing and releasing the owned
// objects, and saving. The helpers at the top hold the ownership rules: cloning gives a copy its
// own objects, and replacing deletes what is no longer held. Column setters pass on their column's
// name, and the copy constructor uses them for most columns. Values of the project material are
// read from the attached object or fall back to fixed defaults. Save writes the material first and
// its dependants after it, and commits last.
template <typename T>
QList<T*> CloneAll(const QList<T*>& list)
{
    QList<T*> copies;
    // Each element is dereferenced, so the list must hold no null; the append methods below keep
    // null out.
    for (T* element : list)
        copies.append(static_cast<T*>(element->Clone()));
    return copies;
}

// Replaces an owned list: the elements that the new list does not hold are deleted.
template <typename T>
void ReplaceOwned(QList<T*>& held, const QList<T*>& given)
{
    // Deleting has to precede the assignment, while the old elements are still known. With a and b
    // held and b and c given, a is deleted, b stays alive and c is taken over. Passing the held
    // list itself deletes nothing.
    for (T* element : held) {
        if (!given.contains(element))
            delete element;
    }
    // From here on the entity owns the given pointers, so the caller must not delete them.
    held = given;
}

// Replaces an owned object: the held one is deleted unless it is the one given.
template <typename T>
void ReplaceOwned(T*& held, T* given)
{
    // Without this test, setting the object that is already held would delete it and keep a
    // dangling pointer. A held null needs no check, because deleting null does nothing.
    if (held != given)
        delete held;
    held = given;
}

// Lets the copy constructor treat optional related objects uniformly: one that is not attached
// stays null in the copy.
template <typename T>
T* CloneOrNull(T* object)
{
    return object ? static_cast<T*>(object->Clone()) : nullptr;
}

} // namespace

XMaterialEntity::XMaterialEntity() : XMaterialEntity(qav::core::NULL_STRING, qav::core::NULL_STRING) {}

XMaterialEntity::XMaterialEntity(const QString& enterpriseId, const QString& typeId)
{
    SetEntityName(104);
    SetEditPrivilegesTypeList({402});
    // Set through the setters rather than in an initializer list, so that the ids go through the
    // same column handling as a later change.
    SetEnterpriseId(enterpriseId);
    SetTypeId(typeId);
    SetBrandId(qav::core::NULL_STRING);
}

// The working figures and some columns are copied in the initializer list, the other columns
// through their setters, and the children are cloned. Sharing the child pointers instead would
// make both destructors delete the same objects.
XMaterialEntity::XMaterialEntity(const XMaterialEntity& other)
    : XBaseEntity(other), detail_(other.detail_), upperLimit_(other.upperLimit_), lowerLimit_(other.lowerLimit_),
      lowerLimitRectification_(other.lowerLimitRectification_), isDisplayPrompt_(other.isDisplayPrompt_),
      windowTypeMaterialId_(other.windowTypeMaterialId_), semiFinishedId_(other.semiFinishedId_),
      length_(other.length_), finished_(other.finished_), width_(other.width_), rightAmound_(other.rightAmound_),
      leftAmound_(other.leftAmound_), sort_(other.sort_), positions_(other.positions_),
      beginAngle_(other.beginAngle_), endAngle_(other.endAngle_), isIrregular_(other.isIrregular_),
      calculationPrice_(other.calculationPrice_), useNum_(other.useNum_), r_(other.r_), slabArea_(other.slabArea_)
{
    // The copy constructor does not run the two-id constructor, so the entity name and the edit
    // privileges are set again here.
    SetEntityName(104);
    SetEditPrivilegesTypeList({402});
    SetEnterpriseId(other.enterpriseId_);
    SetBrandId(other.brandId_);
    SetTypeId(other.typeId_);
    SetCode(other.code_);
    SetDefLineWidth(other.defLineWidth_);
    SetAccessoriesImageType(other.accessoriesImageType_);
    SetAccessoriesWidth(other.accessoriesWidth_);
    SetAccessoriesHeight(other.accessoriesHeight_);
    SetAccessoriesImagePath(other.accessoriesImagePath_);
    SetRemark(other.remark_);
    SetSectionX(other.sectionX_);
    SetSectionY(other.sectionY_);
    SetSectionZ(other.sectionZ_);
    SetBarcode(other.barcode_);
    SetModelData(other.modelData_);
    SetNeutralAxisX(other.neutralAxisX_);
    SetNeutralAxisY(other.neutralAxisY_);
    SetNeutralAxisLength(other.neutralAxisLength_);
    // Plain assignment is enough for the lists and pointers: a material under construction holds
    // nothing yet that would have to be deleted first.
    paramValues_ = CloneAll(other.paramValues_);
    sections_ = CloneAll(other.sections_);
    inStorageItems_ = CloneAll(other.inStorageItems_);
    applyCostItems_ = CloneAll(other.applyCostItems_);
    extendUnits_ = CloneAll(other.extendUnits_);
    engineering_ = CloneOrNull(other.engineering_);
    projectMaterial_ = CloneOrNull(other.projectMaterial_);
    slabMaterial_ = CloneOrNull(other.slabMaterial_);
    brand_ = CloneOrNull(other.brand_);
    // The copied columns were reported as changes; a copy of a loaded record is loaded as well.
    if (other.GetEntityState() == 2)
        SetEntityState(2);
}

// Releases what the entity owns. This has to stay in the source file, where the full definitions
// of the related types are included; deleting through a merely forward-declared type would not run
// its destructor properly. m_lastInStorageItem is left alone because it is not owned.
XMaterialEntity::~XMaterialEntity()
{
    qDeleteAll(paramValues_);
    qDeleteAll(sections_);
    delete slabMaterial_;
    qDeleteAll(images_);
    delete engineering_;
    qDeleteAll(inStorageItems_);
    qDeleteAll(extendUnits_);
    qDeleteAll(applyCostItems_);
    delete projectMaterial_;
    delete latestPrice_;
    delete lowestPrice_;
    delete highestPrice_;
    delete brand_;
}

// ---------------------------------------------------------------- columns

X_COLUMN_SETTER(XMaterialEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XMaterialEntity, SetBrandId, const QString&, brandId_, "brand_id")
X_COLUMN_SETTER(XMaterialEntity, SetTypeId, const QString&, typeId_, "type_id")
X_COLUMN_SETTER(XMaterialEntity, SetCode, const QString&, code_, "code")
X_COLUMN_SETTER(XMaterialEntity, SetDefLineWidth, double, defLineWidth_, "def_line_width")
X_COLUMN_SETTER(XMaterialEntity, SetAccessoriesImageType, int, accessoriesImageType_, "accessories_image_type")
X_COLUMN_SETTER(XMaterialEntity, SetAccessoriesImagePath, const QString&, accessoriesImagePath_, "accessories_image_path")
X_COLUMN_SETTER(XMaterialEntity, SetAccessoriesWidth, double, accessoriesWidth_, "accessories_width")
X_COLUMN_SETTER(XMaterialEntity, SetAccessoriesHeight, double, accessoriesHeight_, "accessories_height")
X_COLUMN_SETTER(XMaterialEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XMaterialEntity, SetSectionX, double, sectionX_, "section_x")
X_COLUMN_SETTER(XMaterialEntity, SetSectionY, double, sectionY_, "section_y")
X_COLUMN_SETTER(XMaterialEntity, SetSectionZ, double, sectionZ_, "section_z")
X_COLUMN_SETTER(XMaterialEntity, SetDetail, const QString&, detail_, "detail")
X_COLUMN_SETTER(XMaterialEntity, SetModelData, const QString&, modelData_, "model_data")
X_COLUMN_SETTER(XMaterialEntity, SetNeutralAxisX, double, neutralAxisX_, "neutral_axis_x")
X_COLUMN_SETTER(XMaterialEntity, SetNeutralAxisY, double, neutralAxisY_, "neutral_axis_y")
X_COLUMN_SETTER(XMaterialEntity, SetNeutralAxisLength, double, neutralAxisLength_, "neutral_axis_length")
X_COLUMN_SETTER(XMaterialEntity, SetBarcode, const QString&, barcode_, "barcode")
X_COLUMN_SETTER(XMaterialEntity, SetUpperLimit, double, upperLimit_, "upper_limit")
X_COLUMN_SETTER(XMaterialEntity, SetLowerLimit, double, lowerLimit_, "lower_limit")
X_COLUMN_SETTER(XMaterialEntity, SetLowerLimitRectification, double, lowerLimitRectification_, "lower_limit_rectification")
X_COLUMN_SETTER(XMaterialEntity, SetIsDisplayPrompt, bool, isDisplayPrompt_, "is_display_prompt")

bool XMaterialEntity::GetAccessoriesImageTypeToStr(XInfo& info) const
{
    // The array index is the stored type number: 0 gives text 167, 1 gives 162, 2 gives 166 and 3
    // gives 165. The ids are not in ascending order, so the table cannot be replaced by an offset.
    static const qav::core::XLanguageContentType ids[] = {167, 162, 166, 165};
    // Guards the array access below. A stored 4 or -1 appends text 264 and reports failure instead
    // of reading outside the table.
    if (accessoriesImageType_ < 0 || accessoriesImageType_ > 3) {
        info.Append(qav::core::XLanguageContentType(264));
        return false;
    }
    info.Append(ids[accessoriesImageType_]);
    return true;
}

// The columns are doubles but QVector2D holds floats, so digits beyond float precision are lost in
// the returned point.
QVector2D XMaterialEntity::GetSectionInsertPoint() const { return QVector2D(float(sectionX_), float(sectionY_)); }

QVector3D XMaterialEntity::GetSectionInsert3DPoint() const
{
    return QVector3D(float(sectionX_), float(sectionY_), float(sectionZ_));
}

// The coordinates arrive as floats and are widened to double: a point with x = 0.1 stores about
// 0.1000000015. Reading a point and setting it back can therefore alter the columns slightly.
void XMaterialEntity::SetSectionInsertPoint(const QVector2D& p)
{
    SetSectionX(p.x());
    SetSectionY(p.y());
}

// Unlike the two-dimensional setter, this one also overwrites section_z.
void XMaterialEntity::SetSectionInsert3DPoint(const QVector3D& p)
{
    SetSectionX(p.x());
    SetSectionY(p.y());
    SetSectionZ(p.z());
}

QVector2D XMaterialEntity::GetSectionNeutralAxisPoint() const
{
    return QVector2D(float(neutralAxisX_), float(neutralAxisY_));
}

// The length of the neutral axis is a column of its own and keeps its value.
void XMaterialEntity::SetSectionNeutralAxisPoint(const QVector2D& p)
{
    SetNeutralAxisX(p.x());
    SetNeutralAxisY(p.y());
}

// ---------------------------------------------------------------- positions

void XMaterialEntity::SetPosition(const QString& name, int count)
{
    // Clearing comes before the name test, so an empty name leaves the material without positions
    // rather than with the old ones.
    positions_.clear();
    if (!name.isEmpty())
        positions_.insert(name, count);
}

void XMaterialEntity::AppendPosition(const QString& name, int count)
{
    // The map's operator creates a missing name with count 0 before adding. Appending 2 and then 3
    // under one name gives 5, and a negative count lowers the sum without removing the entry.
    if (!name.isEmpty())
        positions_[name] += count;
}

void XMaterialEntity::AppendPosition(const QMap<QString, int>& positions)
{
    // Merges name by name: {A: 2} held and {A: 1, B: 4} given result in {A: 3, B: 4}. Going
    // through the single-name overload drops entries with an empty name.
    for (auto it = positions.constBegin(); it != positions.constEnd(); ++it)
        AppendPosition(it.key(), it.value());
}

// ---------------------------------------------------------------- related objects

void XMaterialEntity::SetBrandEntity(XMaterialBrandEntity* brand) { ReplaceOwned(brand_, brand); }
void XMaterialEntity::SetProjectMaterialEntity(ProjectMaterial* projectMaterial)
{
    ReplaceOwned(projectMaterial_, projectMaterial);
}
void XMaterialEntity::SetEngineeringEntity(qav::entity::customer::XEngineeringEntity* engineering)
{
    ReplaceOwned(engineering_, engineering);
}
void XMaterialEntity::SetSlabMaterialEntity(qav::entity::doorwindow::XSlabMaterialEntity* slab)
{
    ReplaceOwned(slabMaterial_, slab);
}
void XMaterialEntity::SetLatestPrice(InquiryReply* reply) { ReplaceOwned(latestPrice_, reply); }
void XMaterialEntity::SetHistoricalLowestPrice(InquiryReply* reply) { ReplaceOwned(lowestPrice_, reply); }
void XMaterialEntity::SetHistoricalHighestPrice(InquiryReply* reply) { ReplaceOwned(highestPrice_, reply); }

// ---------------------------------------------------------------- child lists

void XMaterialEntity::AppendMaterialParamValue(XMaterialParamValueEntity* value)
{
    if (value)
        paramValues_.append(value);
}

void XMaterialEntity::SetMaterialParamValueList(const QList<XMaterialParamValueEntity*>& values)
{
    ReplaceOwned(paramValues_, values);
}

void XMaterialEntity::AppendMaterialImage(XMaterialImageEntity* image)
{
    // Returns early because the image is dereferenced in the next step, unlike in the other append
    // methods, which just store the pointer.
    if (!image)
        return;
    // Gives the image its way back to this material; an image that came from another material is
    // redirected here.
    image->SetMaterialEntity(this);
    images_.append(image);
}

void XMaterialEntity::SetMaterialImageList(const QList<XMaterialImageEntity*>& images)
{
    ReplaceOwned(images_, images);
    // Runs over the new list after the replacement, since images that dropped out are already
    // deleted. Every element is dereferenced, so the given list must not contain null.
    for (XMaterialImageEntity* image : images_)
        image->SetMaterialEntity(this);
}

XMaterialImageEntity* XMaterialEntity::GetDefMaterialImage() const
{
    // If several images are marked as default, the first in list order wins.
    for (XMaterialImageEntity* image : images_) {
        if (image->GetIsDef())
            return image;
    }
    // With no marked image the first one stands in, so null is returned just for a material
    // without images.
    return images_.isEmpty() ? nullptr : images_.first();
}

void XMaterialEntity::AppendSectionPolyline(XSectionPolylineEntity* polyline)
{
    if (polyline)
        sections_.append(polyline);
}

void XMaterialEntity::SetSectionPolylineList(const QList<XSectionPolylineEntity*>& polylines)
{
    ReplaceOwned(sections_, polylines);
}

void XMaterialEntity::AppendMaterialExtendUnitItem(XMaterialExtendUnitEntity* unit)
{
    if (unit)
        extendUnits_.append(unit);
}

void XMaterialEntity::SetMaterialExtendUnitList(const QList<XMaterialExtendUnitEntity*>& units)
{
    ReplaceOwned(extendUnits_, units);
}

void XMaterialEntity::AppendInStorageItem(InStorageItem* item)
{
    if (item)
        inStorageItems_.append(item);
}

void XMaterialEntity::SetInStorageItemList(const QList<InStorageItem*>& items) { ReplaceOwned(inStorageItems_, items); }

void XMaterialEntity::AppendApplyCostItem(ApplyCostItem* item)
{
    if (item)
        applyCostItems_.append(item);
}

void XMaterialEntity::SetApplyCostItemList(const QList<ApplyCostItem*>& items) { ReplaceOwned(applyCostItems_, items); }

// ---------------------------------------------------------------- project material values

double XMaterialEntity::GetUnitPrice() const { return projectMaterial_ ? projectMaterial_->GetUnitPrice() : 0.0; }
// The fallback depends on whether a project material is attached, not on its value, so a loss of 0
// can mean either case.
double XMaterialEntity::GetLoss() const { return projectMaterial_ ? projectMaterial_->GetLoss() : 0.0; }
double XMaterialEntity::GetDefOptimizeLength() const
{
    // The 6000 applies when no project material is attached; an attached one that holds 0 returns
    // 0, not the default.
    return projectMaterial_ ? projectMaterial_->GetDefOptimizeLength() : 6000.0;
}
double XMaterialEntity::GetTemperingArea() const
{
    // As with the optimize length, 1.5 stands in for a missing object, not for a missing value in
    // it.
    return projectMaterial_ ? projectMaterial_->GetTemperingArea() : 1.5;
}
QString XMaterialEntity::GetTemperingLabel() const
{
    return projectMaterial_ ? projectMaterial_->GetTemperingLabel() : QStringLiteral("钢化");
}
bool XMaterialEntity::GetIsProcessDrawShow() const
{
    // Shown by default, so a material without a project material is not dropped from the drawing.
    return projectMaterial_ ? projectMaterial_->GetIsProcessDrawShow() : true;
}

bool XMaterialEntity::GetIsOptimizeLine(const XMaterialTypeEntity* type) const
{
    // The type decides first: a missing type or one other than XMT_LINE gives false, whatever the
    // project material says.
    if (!type || type->GetType() != XMT_LINE)
        return false;
    // A line material without a project material counts as optimized.
    return projectMaterial_ ? projectMaterial_->GetIsOptimizeLine() : true;
}

// ---------------------------------------------------------------- sections

QList<XSectionPolylineEntity*> XMaterialEntity::GetSectionPolylineShellList() const
{
    // Worked out from the section list on each call, so the result follows later changes to the
    // sections.
    return XSectionPolylineEntity::GetShellList(sections_);
}

void XMaterialEntity::InitSectionPolylineListByShell()
{
    // Arcs count as their chords here; the material type uses 4 points per arc.
    sections_ = XSectionPolylineEntity::ArrangeShellsAndHoles(sections_, 0);
}

// ---------------------------------------------------------------- record operations

void XMaterialEntity::ToString(XInfo& info)
{
    // The base class writes its part and its result first; if that result is negative, nothing is
    // added to it.
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    // Formats one entry: a label Code with the value A7 becomes [Code=A7].
    const auto pair = [](qav::core::XLanguageContentType id, const QString& value) {
        return QLatin1Char('[') + XLanguage::Tr(id) + QLatin1Char('=') + value + QLatin1Char(']');
    };
    QString text;
    const QMap<QString, QVariant>& params = info.GetParamsMap();
    // A missing parameter, or an object of another class, makes the cast return null, and the
    // brand entry is simply left out. The type entry below works the same way.
    if (auto* brand = qobject_cast<XMaterialBrandEntity*>(params.value(QStringLiteral("materialBrand")).value<QObject*>()))
        text += pair(131, brand->GetName());
    if (auto* type = qobject_cast<XMaterialTypeEntity*>(params.value(QStringLiteral("materialType")).value<QObject*>()))
        text += pair(47, type->GetName());
    // Appended without a test, so a material with no code still shows the label with nothing after
    // the equals sign.
    text += pair(120, code_);
    info.Append(text);
}

void XMaterialEntity::ToTitle(XInfo& info)
{
    // No step here can fail, so the result is set to true regardless of what info held before.
    info.SetIsFunResult(true);
    // The name Bar with the code B1 gives Bar(B1); without a code the name stands alone, without
    // empty brackets.
    info.Append(code_.isEmpty() ? GetName() : GetName() + QLatin1Char('(') + code_ + QLatin1Char(')'));
}

bool XMaterialEntity::Save(XInfo& info)
{
    // Opened before the first write, so that the material, its units and its parameter values
    // share one transaction. The early returns below leave without committing.
    qav::core::XTransactionGuard guard;
    if (!qav::service::material::XMaterialService::GetService().Save(this, false, info))
        return false;
    // A deleted material takes its parameter values and its extension units along, in the same
    // transaction; the units by their material, also those this copy never loaded.
    if (GetIsDelEntityState()) {
        // This just marks the values; the loop further down saves them and so carries out the
        // deletion.
        for (XMaterialParamValueEntity* value : paramValues_)
            value->SetEntityDel();
        qav::core::XQueryObject units;
        units.AppendParam(qav::core::XQueryParam(QStringLiteral("material_id"), qav::core::XQPO_EQUAL, GetId(), true));
        if (!qav::service::material::XMaterialExtendUnitService::GetService().Remove(units, false, info))
            return false;
    }
    // Runs for deleted and kept materials alike. The first value that fails ends the save before
    // the commit, with its message in the shared info.
    for (XMaterialParamValueEntity* value : paramValues_) {
        if (!value->Save(info))
            return false;
    }
    // Commit is called just for an active transaction; in the other case the results of the saves
    // above decide.
    if (guard.GetIsActive() && !guard.Commit()) { // no transaction in network mode
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    return true;
}

} // namespace qav::entity::material
