// One line of a material plan: how much of a material an engineering job or a batch needs.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

class QFont;

namespace qav::core {
// The owner kind of a plan line: 0 engineering job, 1 production batch.
typedef qint32 XMaterialPlanType;
} // namespace qav::core

namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::entity::produce {
class XBatchEntity;
class XOptimizeEntity;
} // namespace qav::entity::produce

namespace qav::ui::print {
class XDefaultLayoutFrame;
}

namespace qav::entity::material {

// A plan line: material, quantity in the planning unit, unit price and whether the bar goes
// through cutting optimisation. Creation time and name are not columns.
class QAV_CORE_API XMaterialPlanEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_CLASSINFO("OwnerProperties", "engineering_id:XEngineeringEntity,batch_id:XBatchEntity")
    Q_CLASSINFO("FreeProperties", "material_id")
    Q_PROPERTY(QString engineering_id READ GetEngineeringId WRITE SetEngineeringId)
    Q_PROPERTY(QString batch_id READ GetBatchId WRITE SetBatchId)
    Q_PROPERTY(QString material_id READ GetMaterialId WRITE SetMaterialId)
    Q_PROPERTY(double length READ GetLength WRITE SetLength)
    Q_PROPERTY(double width READ GetWidth WRITE SetWidth)
    Q_PROPERTY(double amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(bool is_optimize_line READ GetIsOptimizeLine WRITE SetIsOptimizeLine)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(double unit_price READ GetUnitPrice WRITE SetUnitPrice)

public:
    XMaterialPlanEntity();
    XMaterialPlanEntity(qav::core::XMaterialPlanType type, const QString& ownerId, const QString& materialId,
                        double length, double width, double amound, double unitPrice, bool isOptimizeLine,
                        const QString& remark);
    // Copies the row and the project id and clones the owned records; the parents start empty.
    XMaterialPlanEntity(const XMaterialPlanEntity& other);
    XMaterialPlanEntity& operator=(const XMaterialPlanEntity&) = delete;
    ~XMaterialPlanEntity() override;
    XMaterialPlanEntity* Clone() override { return new XMaterialPlanEntity(*this); }

    Q_INVOKABLE const QString& GetEngineeringId() const { return engineeringId_; }
    Q_INVOKABLE XMaterialPlanEntity& SetEngineeringId(const QString& value);
    Q_INVOKABLE const QString& GetBatchId() const { return batchId_; }
    Q_INVOKABLE XMaterialPlanEntity& SetBatchId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialId() const { return materialId_; }
    Q_INVOKABLE XMaterialPlanEntity& SetMaterialId(const QString& value);
    Q_INVOKABLE double GetLength() const { return length_; }
    Q_INVOKABLE XMaterialPlanEntity& SetLength(double value);
    Q_INVOKABLE double GetWidth() const { return width_; }
    Q_INVOKABLE XMaterialPlanEntity& SetWidth(double value);
    Q_INVOKABLE double GetAmound() const { return amound_; }
    Q_INVOKABLE XMaterialPlanEntity& SetAmound(double value);
    Q_INVOKABLE bool GetIsOptimizeLine() const { return isOptimizeLine_; }
    Q_INVOKABLE XMaterialPlanEntity& SetIsOptimizeLine(bool value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XMaterialPlanEntity& SetRemark(const QString& value);
    Q_INVOKABLE double GetUnitPrice() const { return unitPrice_; }
    Q_INVOKABLE XMaterialPlanEntity& SetUnitPrice(double value);

    // The line's money, unit price x amount, unrounded. Its 小计 in the plan view and "subtotal" in
    // prints is this rounded once to the cent (GetSubtotalHundredths).
    double GetSubtotal() const { return unitPrice_ * amound_; }
    // The subtotal rounded once to the cent, as the plan view and prints show it: 650.75 x 6.18
    // gives 402164. False, and `hundredths` untouched, for a subtotal that is no number or lies
    // beyond 64 bits of hundredths.
    bool GetSubtotalHundredths(qint64& hundredths) const;
    // The plan's total in hundredths: the sum of the lines' subtotals as shown, each rounded once
    // to the cent, so that the shown lines add up to the shown 合计 (1499.985 + 1100.055 gives
    // 1499.99 + 1100.06 = 2600.05). A line whose subtotal cannot be rounded, or would carry the
    // sum beyond 64 bits, is left out and logged.
    static qint64 GetTotalHundredths(const QList<XMaterialPlanEntity*>& lines);
    // The same total in yuan (GetTotalHundredths / 100): the 合计 of the plan view and the owners'
    // "mpTotalAmount", so that the view and its print show one figure.
    static double GetTotal(const QList<XMaterialPlanEntity*>& lines);
    // The total row of a default material plan layout, `top` mm down the frame under the plan
    // table: 合计 across the columns before the subtotal, the owner's "mpTotalAmount" in the
    // subtotal column (x 180, 20 wide, as the table's widths place it). Returns where the row
    // ends (200), so that the page number takes the rest of the line under the remark column.
    static double AppendDefaultTotalRow(qav::entity::print::XPrintTemplateEntity* printTemplate,
                                      qav::ui::print::XDefaultLayoutFrame& frame, double top, const QFont& font);

    const QString& GetProjectId() const { return projectId_; }
    void SetProjectId(const QString& value) { projectId_ = value; }

    // The owner whose plan list holds the line (not owned, not copied); set by whoever places it.
    qav::entity::customer::XEngineeringEntity* GetParentEngineering() const { return parentEngineering_; }
    void SetParentEngineering(qav::entity::customer::XEngineeringEntity* job) { parentEngineering_ = job; }
    qav::entity::produce::XBatchEntity* GetParentBatch() const { return parentBatch_; }
    void SetParentBatch(qav::entity::produce::XBatchEntity* batch) { parentBatch_ = batch; }
    // Records loaded with the line (owned); each setter frees the one held before.
    qav::entity::customer::XEngineeringEntity* GetEngineeringEntity() const { return engineering_; }
    XMaterialPlanEntity& SetEngineeringEntity(qav::entity::customer::XEngineeringEntity* job);
    qav::entity::produce::XBatchEntity* GetBatchEntity() const { return batch_; }
    XMaterialPlanEntity& SetBatchEntity(qav::entity::produce::XBatchEntity* batch);
    qav::entity::produce::XOptimizeEntity* GetOptimizeEntity() const { return optimize_; }
    XMaterialPlanEntity& SetOptimizeEntity(qav::entity::produce::XOptimizeEntity* optimize);

    // The parent batch, else the loaded batch; null when none.
    qav::entity::produce::XBatchEntity* GetParentByBatch() const;
    // The project of the batch (its parent, else its loaded project), else of the engineering job
    // (parent job before loaded job); null when none.
    qav::entity::customer::XProjectEntity* GetParentByProject() const;

    // "order", "subtotal", and with the parameter "enterprise" "materialName", "code", "unit",
    // "specsFormula".
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    void ToString(qav::core::XInfo& info) override;
    // Inserts, updates or (when marked for deletion) removes the row; the database's outcome.
    bool Save(qav::core::XInfo& info) override;
    // Template types 5 and 6: the plan-line columns of the material plan table.
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;

private:
    QString engineeringId_;
    QString batchId_;
    QString materialId_;
    double length_ = 0;
    double width_ = 0;
    double amound_ = 0;
    bool isOptimizeLine_ = true;
    QString remark_;
    double unitPrice_ = 0;
    QString projectId_ = qav::core::NULL_STRING;
    qav::entity::customer::XEngineeringEntity* parentEngineering_ = nullptr; // not owned
    qav::entity::produce::XBatchEntity* parentBatch_ = nullptr;              // not owned
    qav::entity::customer::XEngineeringEntity* engineering_ = nullptr;       // owned
    qav::entity::produce::XBatchEntity* batch_ = nullptr;                    // owned
    qav::entity::produce::XOptimizeEntity* optimize_ = nullptr;              // owned
};

} // namespace qav::entity::material
