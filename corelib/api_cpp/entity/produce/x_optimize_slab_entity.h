// A stored sheet optimisation job: stock sheet, kerf, switches, demand rows and offcut rows.
#pragma once
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_oddments_entity.h"
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::produce {

// Columns: id, createtime, name (inherited), enterprise_id, source_material_width,
// source_material_height, kerf_width, is_odd, is_rotate. Owns its demand and offcut rows; a copy
// owns clones of them.
class QAV_CORE_API XOptimizeSlabEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(int source_material_width READ GetSourceMaterialWidth WRITE SetSourceMaterialWidth)
    Q_PROPERTY(int source_material_height READ GetSourceMaterialHeight WRITE SetSourceMaterialHeight)
    Q_PROPERTY(int kerf_width READ GetKerfWidth WRITE SetKerfWidth)
    Q_PROPERTY(bool is_odd READ GetIsOdd WRITE SetIsOdd)
    Q_PROPERTY(bool is_rotate READ GetIsRotate WRITE SetIsRotate)

public:
    // The rows one list of a job (demands, offcuts) holds at most: an import beyond it is refused.
    static constexpr int MAX_ROWS = 100000;

    XOptimizeSlabEntity();
    XOptimizeSlabEntity(const QString& enterpriseId, const QString& name, int sourceMaterialWidth,
                        int sourceMaterialHeight, int kerfWidth, bool isOdd, bool isRotate);
    XOptimizeSlabEntity(const XOptimizeSlabEntity& other);
    ~XOptimizeSlabEntity() override;
    XOptimizeSlabEntity* Clone() override { return new XOptimizeSlabEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE void SetEnterpriseId(const QString& value);
    Q_INVOKABLE int GetSourceMaterialWidth() const { return sourceMaterialWidth_; }
    Q_INVOKABLE void SetSourceMaterialWidth(int value);
    Q_INVOKABLE int GetSourceMaterialHeight() const { return sourceMaterialHeight_; }
    Q_INVOKABLE void SetSourceMaterialHeight(int value);
    Q_INVOKABLE int GetKerfWidth() const { return kerfWidth_; }
    Q_INVOKABLE void SetKerfWidth(int value);
    Q_INVOKABLE bool GetIsOdd() const { return isOdd_; }
    Q_INVOKABLE void SetIsOdd(bool value);
    Q_INVOKABLE bool GetIsRotate() const { return isRotate_; }
    Q_INVOKABLE void SetIsRotate(bool value);

    const QList<XOptimizeSlabDemandEntity*>& GetDemandList() const { return demandList_; }
    const QList<XOptimizeSlabOddmentsEntity*>& GetOddmentsList() const { return oddmentsList_; }
    void AppendDemand(XOptimizeSlabDemandEntity* row);
    void AppendDemandList(const QList<XOptimizeSlabDemandEntity*>& rows);
    void SetDemandList(const QList<XOptimizeSlabDemandEntity*>& rows);
    void AppendOddments(XOptimizeSlabOddmentsEntity* row);
    void AppendOddmentsList(const QList<XOptimizeSlabOddmentsEntity*>& rows);
    void SetOddmentsList(const QList<XOptimizeSlabOddmentsEntity*>& rows);
    void DelDemand(const QList<QVariant>& ids);
    void DelOddments(const QList<QVariant>& ids);
    void DemandPropertyChange(const QString& id, const QString& name, const QVariant& value);
    void OddmentsPropertyChange(const QString& id, const QString& name, const QVariant& value);
    int GetDemandSumAmound() const;

    // Writes the job and its rows in one transaction: rows marked for deletion are deleted, a
    // deleted job takes its stored rows with it, and any failure leaves the database as it was.
    bool Save(qav::core::XInfo& info) override;

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    int sourceMaterialWidth_ = 2200;
    int sourceMaterialHeight_ = 1800;
    int kerfWidth_ = 4;
    bool isOdd_ = true;
    bool isRotate_ = true;
    QList<XOptimizeSlabDemandEntity*> demandList_;     // owned
    QList<XOptimizeSlabOddmentsEntity*> oddmentsList_; // owned
};

} // namespace qav::entity::produce
