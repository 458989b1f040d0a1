// A general cost item of an enterprise.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::produce {

// A named cost with its value in the charging unit of its type (0 per square metre, 1 per job,
// 2 per project, 3 per piece).
class QAV_CORE_API XCurrencyCostEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(double value READ GetValue WRITE SetValue)
    Q_PROPERTY(int type READ GetType WRITE SetType)

public:
    XCurrencyCostEntity();
    XCurrencyCostEntity* Clone() override { return new XCurrencyCostEntity(*this); }
    // Writes the row through its service; false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XCurrencyCostEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XCurrencyCostEntity& SetRemark(const QString& value);
    Q_INVOKABLE double GetValue() const { return value_; }
    Q_INVOKABLE XCurrencyCostEntity& SetValue(double value);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XCurrencyCostEntity& SetType(int value);

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString remark_ = QString();
    double value_ = 0.0;
    int type_ = 0;
};

} // namespace qav::entity::produce
