// An additional unit in which one material is bought or stocked (a box of 12, say).
#pragma once
#include <QDateTime>
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::material {

// The unit's name, its conversion rate to the material type's base unit and a remark.
class QAV_CORE_API XMaterialExtendUnitEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "material_id:XMaterialEntity")
    Q_CLASSINFO("NonMappingProperties", "createtime")
    Q_PROPERTY(QString material_id READ GetMaterialId WRITE SetMaterialId)
    Q_PROPERTY(double conversion_rate READ GetConversionRate WRITE SetConversionRate)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)

public:
    XMaterialExtendUnitEntity();
    explicit XMaterialExtendUnitEntity(const QString& materialId);
    XMaterialExtendUnitEntity(const XMaterialExtendUnitEntity& other);
    XMaterialExtendUnitEntity* Clone() override { return new XMaterialExtendUnitEntity(*this); }

    Q_INVOKABLE const QString& GetMaterialId() const { return materialId_; }
    Q_INVOKABLE XMaterialExtendUnitEntity& SetMaterialId(const QString& value);
    Q_INVOKABLE double GetConversionRate() const { return conversionRate_; }
    Q_INVOKABLE XMaterialExtendUnitEntity& SetConversionRate(double value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XMaterialExtendUnitEntity& SetRemark(const QString& value);

    // Saves the row in its own transaction; the database's outcome is returned.
    bool Save(qav::core::XInfo& info) override;

    // Working figures of the enterprise's stock statistics in this unit (never stored).
    double m_inAmount = 0;
    double m_outAmount = 0;
    qint64 m_lastPriceInt64 = -1;
    QDateTime m_lastInTime;

private:
    QString materialId_ = qav::core::NULL_STRING;
    double conversionRate_ = 1.0;
    QString remark_;
};

} // namespace qav::entity::material
