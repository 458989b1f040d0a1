// A project's setting of one general cost item.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::produce {

class XCurrencyCostEntity;

// Overrides the value of the general cost item `currency_cost_id` within one project (per series
// when `series_id` names one) and switches it on or off.
class QAV_CORE_API XProjectCostEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_CLASSINFO("OwnerProperties", "project_id:XProjectEntity")
    Q_CLASSINFO("FreeProperties", "currency_cost_id,series_id")
    Q_PROPERTY(QString currency_cost_id READ GetCurrencyCostId WRITE SetCurrencyCostId)
    Q_PROPERTY(QString project_id READ GetProjectId WRITE SetProjectId)
    Q_PROPERTY(QString series_id READ GetSeriesId WRITE SetSeriesId)
    Q_PROPERTY(double value READ GetValue WRITE SetValue)
    Q_PROPERTY(bool is_open READ GetIsOpen WRITE SetIsOpen)

public:
    XProjectCostEntity();
    XProjectCostEntity(const QString& currencyCostId, const QString& projectId, const QString& seriesId, double value);
    XProjectCostEntity(const QString& currencyCostId, const QString& projectId, double value);
    // Copies the columns and clones the general item; the current price and share start empty.
    XProjectCostEntity(const XProjectCostEntity& other);
    XProjectCostEntity& operator=(const XProjectCostEntity&) = delete;
    ~XProjectCostEntity() override;
    XProjectCostEntity* Clone() override { return new XProjectCostEntity(*this); }
    // "cName", "strValue", "price" and "proportion" beside the columns.
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;
    void ToString(qav::core::XInfo& info) override;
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

    // The general cost item (owned; a new one frees the old).
    XCurrencyCostEntity* GetCurrencyCostEntity() const { return currencyCost_; }
    XProjectCostEntity& SetCurrencyCostEntity(XCurrencyCostEntity* cost);
    // The item's amount for the piece last analysed and its share of the selling price (not stored).
    double GetCurPrice() const { return curPrice_; }
    void SetCurPrice(double value) { curPrice_ = value; }
    const QString& GetProportion() const { return proportion_; }
    void SetProportion(const QString& value) { proportion_ = value; }

private:
    XCurrencyCostEntity* currencyCost_ = nullptr; // owned
    double curPrice_ = 0;
    QString proportion_;
    QString currencyCostId_ = qav::core::NULL_STRING;
    QString projectId_ = qav::core::NULL_STRING;
    QString seriesId_ = qav::core::NULL_STRING;
    double value_ = 0.0;
    bool isOpen_ = true;
};

} // namespace qav::entity::produce
