// A material as a project prices and uses it.
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::entity::produce {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialParamEntity;

// Holds how one project series prices, optimises and shows a material. NewForMaterial is the way
// to start from a material's own data, while the plain constructors start from the field defaults.
// Attaching a material or project object hands over its ownership and rewrites the matching id
// column, so object and id agree at that moment. Copies clone both objects, and Save passes the
// row to the service inside a transaction guard.
XProjectMaterialEntity::XProjectMaterialEntity()
    : XProjectMaterialEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, qav::core::NULL_STRING, true, true)
{
}

XProjectMaterialEntity::XProjectMaterialEntity(const QString& projectId, const QString& seriesId,
                                               const QString& materialId, bool isEnable, bool isDef)
{
    SetEntityName(259);
    SetEditPrivilegesTypeList({6});
    SetProjectId(projectId);
    SetSeriesId(seriesId);
    SetMaterialId(materialId);
    SetIsEnable(isEnable);
    SetIsDef(isDef);
    // The label is stored as plain text in whatever language is current when the object is built;
    // it is column data and is not translated again later.
    SetTemperingLabel(XLanguage::Tr(1249));
    SetSupplierId(qav::core::NULL_STRING);
}

// These are filled during static initialisation, so static objects in other source files cannot
// count on them while they are being built themselves.
const QString XProjectMaterialEntity::PRICE_PARAM = QStringLiteral("DJ");
const QString XProjectMaterialEntity::STOCK_LENGTH_PARAM = QStringLiteral("DC");

XProjectMaterialEntity* XProjectMaterialEntity::NewForMaterial(const QString& projectId, const QString& seriesId,
                                                               const qav::entity::material::XMaterialEntity& material,
                                                               const qav::entity::material::XMaterialTypeEntity* type,
                                                               bool isDef)
{
    // The record gets just the material's id. GetMaterialEntity stays null until SetMaterialEntity
    // is called, so the caller's material is neither kept nor owned.
    auto* record = new XProjectMaterialEntity(projectId, seriesId, material.GetId(), true, isDef);
    record->SetColorData(material.GetColorData(type));
    double value = 0.0;
    // Zero is a valid price, while a negative one such as -5 is ignored and the default of 0.0
    // stays.
    if (XMaterialParamEntity::GetNumberOf(type, material, PRICE_PARAM, value) && value >= 0.0)
        record->SetUnitPrice(value);
    // A length below 1 is ignored: 0 or 0.5 leaves the default of 6000. The variable may still
    // hold the price, but it is used only after GetNumberOf has returned true for the length.
    if (XMaterialParamEntity::GetNumberOf(type, material, STOCK_LENGTH_PARAM, value) && value >= 1.0)
        record->SetDefOptimizeLength(value);
    return record;
}

// The material and project are cloned because the destructor deletes them, and two records must
// not share one object. The parent project is not taken over, so a copy belongs to no list until
// SetParentProject is called.
XProjectMaterialEntity::XProjectMaterialEntity(const XProjectMaterialEntity& other)
    : XBaseEntity(other), projectId_(other.projectId_), materialId_(other.materialId_), seriesId_(other.seriesId_),
      isEnable_(other.isEnable_), isDef_(other.isDef_), isOptimizeLine_(other.isOptimizeLine_),
      defOptimizeLength_(other.defOptimizeLength_), position_(other.position_), unitPrice_(other.unitPrice_),
      loss_(other.loss_), isProcessDrawShow_(other.isProcessDrawShow_), isProcessDrawSort_(other.isProcessDrawSort_),
      colorData_(other.colorData_), temperingArea_(other.temperingArea_), temperingLabel_(other.temperingLabel_),
      supplierId_(other.supplierId_), optimizeThreshold_(other.optimizeThreshold_),
      optimizeMinElongate_(other.optimizeMinElongate_), optimizeMaxElongate_(other.optimizeMaxElongate_),
      material_(other.material_ ? other.material_->Clone() : nullptr),
      project_(other.project_ ? other.project_->Clone() : nullptr)
{
}

XProjectMaterialEntity::~XProjectMaterialEntity()
{
    // Either pointer may be null, which delete accepts. The parent project is left alone because
    // it is not owned.
    delete material_;
    delete project_;
}

X_COLUMN_SETTER(XProjectMaterialEntity, SetProjectId, const QString&, projectId_, "project_id")
X_COLUMN_SETTER(XProjectMaterialEntity, SetMaterialId, const QString&, materialId_, "material_id")
X_COLUMN_SETTER(XProjectMaterialEntity, SetSeriesId, const QString&, seriesId_, "series_id")
X_COLUMN_SETTER(XProjectMaterialEntity, SetIsEnable, bool, isEnable_, "is_enable")
X_COLUMN_SETTER(XProjectMaterialEntity, SetIsDef, bool, isDef_, "is_def")
X_COLUMN_SETTER(XProjectMaterialEntity, SetIsOptimizeLine, bool, isOptimizeLine_, "is_optimize_line")
X_COLUMN_SETTER(XProjectMaterialEntity, SetDefOptimizeLength, double, defOptimizeLength_, "def_optimize_length")
X_COLUMN_SETTER(XProjectMaterialEntity, SetPosition, const QString&, position_, "position")
X_COLUMN_SETTER(XProjectMaterialEntity, SetUnitPrice, double, unitPrice_, "unit_price")
X_COLUMN_SETTER(XProjectMaterialEntity, SetLoss, double, loss_, "loss")
X_COLUMN_SETTER(XProjectMaterialEntity, SetIsProcessDrawShow, bool, isProcessDrawShow_, "is_process_draw_show")
X_COLUMN_SETTER(XProjectMaterialEntity, SetIsProcessDrawSort, bool, isProcessDrawSort_, "is_process_draw_sort")
X_COLUMN_SETTER(XProjectMaterialEntity, SetColorData, const QString&, colorData_, "color_data")
X_COLUMN_SETTER(XProjectMaterialEntity, SetTemperingArea, double, temperingArea_, "tempering_area")
X_COLUMN_SETTER(XProjectMaterialEntity, SetTemperingLabel, const QString&, temperingLabel_, "tempering_label")
X_COLUMN_SETTER(XProjectMaterialEntity, SetSupplierId, const QString&, supplierId_, "supplier_id")
X_COLUMN_SETTER(XProjectMaterialEntity, SetOptimizeThreshold, double, optimizeThreshold_, "optimize_threshold")
X_COLUMN_SETTER(XProjectMaterialEntity, SetOptimizeMinElongate, int, optimizeMinElongate_, "optimize_min_elongate")
X_COLUMN_SETTER(XProjectMaterialEntity, SetOptimizeMaxElongate, int, optimizeMaxElongate_, "optimize_max_elongate")

QColor XProjectMaterialEntity::GetColorByFirst() const
{
    if (colorData_.isEmpty())
        return QColor(Qt::white);
    // The whole text is handed to QColor, so a list whose first field starts with '#' is not split
    // and gives an invalid colour. The default "#FFFFFFFF" is read as alpha, red, green and blue:
    // opaque white.
    if (colorData_.startsWith(QLatin1Char('#')))
        return QColor(colorData_);
    const QStringList fields = colorData_.split(QLatin1Char(','));
    // For example, "A,#FF0000,B" splits into three fields and gives red from index 1, while "red"
    // alone has one field and gives an invalid colour.
    return fields.size() > 1 ? QColor(fields.at(1)) : QColor();
}

XProjectMaterialEntity& XProjectMaterialEntity::SetMaterialEntity(qav::entity::material::XMaterialEntity* material)
{
    // Giving the same object again keeps it alive and just refreshes the id. Any other object, or
    // null, frees the old one, so pointers taken earlier from GetMaterialEntity must not be used
    // afterwards.
    if (material_ != material)
        delete material_;
    material_ = material;
    // The id is read once, at this call; if the material's id changes later, material_id does not
    // follow.
    SetMaterialId(material ? material->GetId() : qav::core::NULL_STRING);
    return *this;
}

XProjectMaterialEntity& XProjectMaterialEntity::SetProjectEntity(qav::entity::customer::XProjectEntity* project)
{
    // Follows the same ownership rule as SetMaterialEntity. An object that belongs to someone else
    // must go to SetParentProject instead, or it would be deleted here.
    if (project_ != project)
        delete project_;
    project_ = project;
    SetProjectId(project ? project->GetId() : qav::core::NULL_STRING);
    return *this;
}

void XProjectMaterialEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    // When the base class reports failure, nothing is added to its text.
    if (!info.GetIsFunResult())
        return;
    // Builds one "[caption=value]" part; with flag below, an enabled record gives text 257
    // followed by "=1".
    const auto pair = [](qav::core::XLanguageContentType id, const QString& value) {
        return QLatin1Char('[') + XLanguage::Tr(id) + QLatin1Char('=') + value + QLatin1Char(']');
    };
    const auto flag = [](bool value) { return QString::number(value ? 1 : 0); };
    QString text;
    // Name and code come from the attached object, so a record that has just a material_id is
    // written without them.
    if (material_)
        text += pair(381, material_->GetName()) + pair(120, material_->GetCode());
    // This is a selection of the columns; colour, tempering, supplier, threshold and elongation
    // limits do not appear in the text.
    text += pair(257, flag(isEnable_)) + pair(258, flag(isDef_)) + pair(608, flag(isOptimizeLine_))
        + pair(609, qav::core::XFormatTool::FormatDouble(defOptimizeLength_, 2)) + pair(249, position_)
        + pair(867, qav::core::XFormatTool::FormatDouble(unitPrice_, 2))
        + pair(926, qav::core::XFormatTool::FormatDouble(loss_, 2)) + pair(932, flag(isProcessDrawShow_));
    info.Append(text);
}

bool XProjectMaterialEntity::Save(XInfo& info)
{
    // Created before the service call so that the write falls inside the transaction.
    qav::core::XTransactionGuard guard;
    if (!qav::service::produce::XProjectMaterialService::GetService().Save(this, false, info))
        return false;
    // With an inactive guard there is nothing to commit, and the service's success stands as the
    // result.
    if (guard.GetIsActive() && !guard.Commit()) { // no transaction in network mode
        // The service has already reported success by now, so the reason for the failed commit has
        // to be added separately.
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    return true;
}

} // namespace qav::entity::produce
