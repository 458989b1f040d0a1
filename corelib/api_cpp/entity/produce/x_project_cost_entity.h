// A project's setting of one general cost item.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::produce {

// Overrides the value of the general cost item `currency_cost_id` within one project (per series
// when `series_id` names one) and switches it on or off.
class QAV_CORE_API XProjectCostEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_PROPERTY(QString currency_cost_id READ GetCurrencyCostId WRITE SetCurrencyCostId)
    Q_PROPERTY(QString project_id READ GetProjectId WRITE SetProjectId)
    Q_PROPERTY(QString series_id READ GetSeriesId WRITE SetSeriesId)
    Q_PROPERTY(double value READ GetValue WRITE SetValue)
    Q_PROPERTY(bool is_open READ GetIsOpen WRITE SetIsOpen)

public:
    XProjectCostEntity();
    XProjectCostEntity* Clone() override { return new XProjectCostEntity(*this); }
    // Writes the row through its service; false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetCurrencyCostId() const { return currencyCostId_; }
    Q_INVOKABLE XProjectCostEntity& SetCurrencyCostId(const QString& value);
    Q_INVOKABLE const QString& GetProjectId() const { return projectId_; }
    Q_INVOKABLE XProjectCostEntity& SetProjectId(const QString& value);
    Q_INVOKABLE const QString& GetSeriesId() const { return seriesId_; }
    Q_INVOKABLE XProjectCostEntity& SetSeriesId(const QString& value);
    Q_INVOKABLE double GetValue() const { return value_; }
    Q_INVOKABLE XProjectCostEntity& SetValue(double value);
    Q_INVOKABLE bool GetIsOpen() const { return isOpen_; }
    Q_INVOKABLE XProjectCostEntity& SetIsOpen(bool value);

private:
    QString currencyCostId_ = qav::core::NULL_STRING;
    QString projectId_ = qav::core::NULL_STRING;
    QString seriesId_ = qav::core::NULL_STRING;
    double value_ = 0.0;
    bool isOpen_ = true;
};

} // namespace qav::entity::produce
