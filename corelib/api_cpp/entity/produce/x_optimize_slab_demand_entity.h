// A demand row of a sheet optimisation job: a piece size with its amount.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::produce {

// Columns: id (inherited), optimize_slab_id, width, height, amound. Read from pasted text with
// GetDemandByText.
class QAV_CORE_API XOptimizeSlabDemandEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_CLASSINFO("OwnerProperties", "optimize_slab_id:XOptimizeSlabEntity")
    Q_PROPERTY(QString optimize_slab_id READ GetOptimizeSlabId WRITE SetOptimizeSlabId)
    Q_PROPERTY(int width READ GetWidth WRITE SetWidth)
    Q_PROPERTY(int height READ GetHeight WRITE SetHeight)
    Q_PROPERTY(int amound READ GetAmound WRITE SetAmound)

public:
    XOptimizeSlabDemandEntity();
    XOptimizeSlabDemandEntity(const QString& optimizeSlabId, int width, int height, int amound);
    XOptimizeSlabDemandEntity(const XOptimizeSlabDemandEntity& other);
    XOptimizeSlabDemandEntity* Clone() override { return new XOptimizeSlabDemandEntity(*this); }

    Q_INVOKABLE const QString& GetOptimizeSlabId() const { return optimizeSlabId_; }
    Q_INVOKABLE XOptimizeSlabDemandEntity& SetOptimizeSlabId(const QString& value);
    Q_INVOKABLE int GetWidth() const { return width_; }
    Q_INVOKABLE XOptimizeSlabDemandEntity& SetWidth(int value);
    Q_INVOKABLE int GetHeight() const { return height_; }
    Q_INVOKABLE XOptimizeSlabDemandEntity& SetHeight(int value);
    Q_INVOKABLE int GetAmound() const { return amound_; }
    Q_INVOKABLE XOptimizeSlabDemandEntity& SetAmound(int value);

    bool Save(qav::core::XInfo& info) override;

    // Rows of tab-separated lines "width, height, amount[, anything]"; lines that do not read as
    // three whole numbers are skipped. The caller owns the rows.
    static QList<XOptimizeSlabDemandEntity*> GetDemandByText(const QString& text);

private:
    QString optimizeSlabId_ = qav::core::NULL_STRING;
    int width_ = 1;
    int height_ = 1;
    int amound_ = 1;
};

} // namespace qav::entity::produce
