// A general cost item of an enterprise.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::core {
// Charging unit of a general cost item: per m² of door/window area, a sum per engineering job or
// per project spread over its door/window area, a proportion of the selling price.
enum XCCE_TYPE { XCCE_AREA = 0, XCCE_ENGINEERING = 1, XCCE_PROJECT = 2, XCCE_PROPORTION = 3 };
} // namespace qav::core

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
    XCurrencyCostEntity(const QString& enterpriseId, const QString& name, double value, const QString& remark,
                        int type);
    XCurrencyCostEntity(const XCurrencyCostEntity& other);
    XCurrencyCostEntity& operator=(const XCurrencyCostEntity&) = delete;
    XCurrencyCostEntity* Clone() override { return new XCurrencyCostEntity(*this); }
    void ToString(qav::core::XInfo& info) override;
    // Appends the three parts of the unit text of the type ("元", "/", "㎡" for type 0); nothing
    // for an unknown type.
    void GetTypeString(qav::core::XInfo& info) const;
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
    qav::core::XCCE_TYPE GetTypeToEnum() const { return qav::core::XCCE_TYPE(type_); }
    XCurrencyCostEntity& SetTypeToEnum(qav::core::XCCE_TYPE type) { return SetType(int(type)); }

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString remark_ = QString();
    double value_ = 0.0;
    int type_ = 0;
};

} // namespace qav::entity::produce
