// A material as a project prices and uses it.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QColor>

namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material

namespace qav::entity::customer {
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::entity::produce {

// The setting of one material for one series of a project: enabled, default choice, price and
// loss, bar optimisation (stock length, elongation limits, threshold), process drawings, colour,
// supplier and tempering. Owns the material and project objects it is given; the parent project
// is not owned.
class QAV_CORE_API XProjectMaterialEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_CLASSINFO("OwnerProperties", "project_id:XProjectEntity")
    Q_CLASSINFO("FreeProperties", "material_id,series_id,supplier_id")
    Q_PROPERTY(QString project_id READ GetProjectId WRITE SetProjectId)
    Q_PROPERTY(QString material_id READ GetMaterialId WRITE SetMaterialId)
    Q_PROPERTY(QString series_id READ GetSeriesId WRITE SetSeriesId)
    Q_PROPERTY(bool is_enable READ GetIsEnable WRITE SetIsEnable)
    Q_PROPERTY(bool is_def READ GetIsDef WRITE SetIsDef)
    Q_PROPERTY(bool is_optimize_line READ GetIsOptimizeLine WRITE SetIsOptimizeLine)
    Q_PROPERTY(double def_optimize_length READ GetDefOptimizeLength WRITE SetDefOptimizeLength)
    Q_PROPERTY(QString position READ GetPosition WRITE SetPosition)
    Q_PROPERTY(double unit_price READ GetUnitPrice WRITE SetUnitPrice)
    Q_PROPERTY(double loss READ GetLoss WRITE SetLoss)
    Q_PROPERTY(bool is_process_draw_show READ GetIsProcessDrawShow WRITE SetIsProcessDrawShow)
    Q_PROPERTY(bool is_process_draw_sort READ GetIsProcessDrawSort WRITE SetIsProcessDrawSort)
    Q_PROPERTY(QString color_data READ GetColorData WRITE SetColorData)
    Q_PROPERTY(double tempering_area READ GetTemperingArea WRITE SetTemperingArea)
    Q_PROPERTY(QString tempering_label READ GetTemperingLabel WRITE SetTemperingLabel)
    Q_PROPERTY(QString supplier_id READ GetSupplierId WRITE SetSupplierId)
    Q_PROPERTY(double optimize_threshold READ GetOptimizeThreshold WRITE SetOptimizeThreshold)
    Q_PROPERTY(int optimize_min_elongate READ GetOptimizeMinElongate WRITE SetOptimizeMinElongate)
    Q_PROPERTY(int optimize_max_elongate READ GetOptimizeMaxElongate WRITE SetOptimizeMaxElongate)

public:
    XProjectMaterialEntity();
    XProjectMaterialEntity(const QString& projectId, const QString& seriesId, const QString& materialId, bool isEnable,
                           bool isDef);
    XProjectMaterialEntity(const XProjectMaterialEntity& other);
    ~XProjectMaterialEntity() override;
    XProjectMaterialEntity* Clone() override { return new XProjectMaterialEntity(*this); }

    // The fixed material parameters a new record takes its unit price and stock bar length from.
    static const QString PRICE_PARAM;        // "DJ" 单价
    static const QString STOCK_LENGTH_PARAM; // "DC" 定尺长度
    // A new, enabled record of `material` (of type `type`) for a series of a project: its colour
    // from the material and type, its unit price and stock bar length from the material's
    // parameters PRICE_PARAM and STOCK_LENGTH_PARAM where its type has them (else the defaults).
    // The caller owns it.
    static XProjectMaterialEntity* NewForMaterial(const QString& projectId, const QString& seriesId,
                                                  const qav::entity::material::XMaterialEntity& material,
                                                  const qav::entity::material::XMaterialTypeEntity* type, bool isDef);

    Q_INVOKABLE const QString& GetProjectId() const { return projectId_; }
    Q_INVOKABLE XProjectMaterialEntity& SetProjectId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialId() const { return materialId_; }
    Q_INVOKABLE XProjectMaterialEntity& SetMaterialId(const QString& value);
    Q_INVOKABLE const QString& GetSeriesId() const { return seriesId_; }
    Q_INVOKABLE XProjectMaterialEntity& SetSeriesId(const QString& value);
    Q_INVOKABLE bool GetIsEnable() const { return isEnable_; }
    Q_INVOKABLE XProjectMaterialEntity& SetIsEnable(bool value);
    Q_INVOKABLE bool GetIsDef() const { return isDef_; }
    Q_INVOKABLE XProjectMaterialEntity& SetIsDef(bool value);
    Q_INVOKABLE bool GetIsOptimizeLine() const { return isOptimizeLine_; }
    Q_INVOKABLE XProjectMaterialEntity& SetIsOptimizeLine(bool value);
    Q_INVOKABLE double GetDefOptimizeLength() const { return defOptimizeLength_; }
    Q_INVOKABLE XProjectMaterialEntity& SetDefOptimizeLength(double value);
    Q_INVOKABLE const QString& GetPosition() const { return position_; }
    Q_INVOKABLE XProjectMaterialEntity& SetPosition(const QString& value);
    Q_INVOKABLE double GetUnitPrice() const { return unitPrice_; }
    Q_INVOKABLE XProjectMaterialEntity& SetUnitPrice(double value);
    Q_INVOKABLE double GetLoss() const { return loss_; }
    Q_INVOKABLE XProjectMaterialEntity& SetLoss(double value);
    Q_INVOKABLE bool GetIsProcessDrawShow() const { return isProcessDrawShow_; }
    Q_INVOKABLE XProjectMaterialEntity& SetIsProcessDrawShow(bool value);
    Q_INVOKABLE bool GetIsProcessDrawSort() const { return isProcessDrawSort_; }
    Q_INVOKABLE XProjectMaterialEntity& SetIsProcessDrawSort(bool value);
    Q_INVOKABLE const QString& GetColorData() const { return colorData_; }
    Q_INVOKABLE XProjectMaterialEntity& SetColorData(const QString& value);
    Q_INVOKABLE double GetTemperingArea() const { return temperingArea_; }
    Q_INVOKABLE XProjectMaterialEntity& SetTemperingArea(double value);
    Q_INVOKABLE const QString& GetTemperingLabel() const { return temperingLabel_; }
    Q_INVOKABLE XProjectMaterialEntity& SetTemperingLabel(const QString& value);
    Q_INVOKABLE const QString& GetSupplierId() const { return supplierId_; }
    Q_INVOKABLE XProjectMaterialEntity& SetSupplierId(const QString& value);
    Q_INVOKABLE double GetOptimizeThreshold() const { return optimizeThreshold_; }
    Q_INVOKABLE XProjectMaterialEntity& SetOptimizeThreshold(double value);
    Q_INVOKABLE int GetOptimizeMinElongate() const { return optimizeMinElongate_; }
    Q_INVOKABLE XProjectMaterialEntity& SetOptimizeMinElongate(int value);
    Q_INVOKABLE int GetOptimizeMaxElongate() const { return optimizeMaxElongate_; }
    Q_INVOKABLE XProjectMaterialEntity& SetOptimizeMaxElongate(int value);

    // The drawing colour: white for an empty text, the named colour for "#...", else the colour
    // named by the second comma-separated field (invalid when there is none).
    QColor GetColorByFirst() const;

    qav::entity::material::XMaterialEntity* GetMaterialEntity() const { return material_; }
    // Takes ownership (the object held before is deleted unless it is the one given) and sets
    // material_id from it, or to the null marker for null.
    XProjectMaterialEntity& SetMaterialEntity(qav::entity::material::XMaterialEntity* material);
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    XProjectMaterialEntity& SetProjectEntity(qav::entity::customer::XProjectEntity* project);
    // The project whose list holds this setting (not owned).
    qav::entity::customer::XProjectEntity* GetParentProject() const { return parentProject_; }
    void SetParentProject(qav::entity::customer::XProjectEntity* project) { parentProject_ = project; }

    void ToString(qav::core::XInfo& info) override;
    // Saves the row in its own transaction; the database's outcome is returned.
    bool Save(qav::core::XInfo& info) override;

private:
    QString projectId_ = qav::core::NULL_STRING;
    QString materialId_ = qav::core::NULL_STRING;
    QString seriesId_ = qav::core::NULL_STRING;
    bool isEnable_ = true;
    bool isDef_ = true;
    bool isOptimizeLine_ = true;
    double defOptimizeLength_ = 6000.0;
    QString position_;
    double unitPrice_ = 0.0;
    double loss_ = double(0.02f);
    bool isProcessDrawShow_ = true;
    bool isProcessDrawSort_ = false;
    QString colorData_ = QStringLiteral("#FFFFFFFF");
    double temperingArea_ = 1.5;
    QString temperingLabel_;
    QString supplierId_ = qav::core::NULL_STRING;
    double optimizeThreshold_ = 0.95;
    int optimizeMinElongate_ = 5000;
    int optimizeMaxElongate_ = 7000;
    qav::entity::material::XMaterialEntity* material_ = nullptr; // owned
    qav::entity::customer::XProjectEntity* project_ = nullptr;   // owned
    qav::entity::customer::XProjectEntity* parentProject_ = nullptr; // not owned
};

} // namespace qav::entity::produce
