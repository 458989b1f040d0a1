// An enterprise's general parameter: a named number that window-type formulas read by its name.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::produce {

// A general parameter of an enterprise; a project may give it another value (XProjectParamEntity).
class QAV_CORE_API XCurrencyParamEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString title READ GetTitle WRITE SetTitle)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(double value READ GetValue WRITE SetValue)

public:
    XCurrencyParamEntity();
    XCurrencyParamEntity(const QString& enterpriseId, const QString& name, const QString& title, const QString& remark, double value);
    XCurrencyParamEntity(const XCurrencyParamEntity& other);
    XCurrencyParamEntity& operator=(const XCurrencyParamEntity&) = delete;
    XCurrencyParamEntity* Clone() override { return new XCurrencyParamEntity(*this); }
    // Writes the row through its service; false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;
    void ToString(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XCurrencyParamEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetTitle() const { return title_; }
    Q_INVOKABLE XCurrencyParamEntity& SetTitle(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XCurrencyParamEntity& SetRemark(const QString& value);
    Q_INVOKABLE double GetValue() const { return value_; }
    Q_INVOKABLE XCurrencyParamEntity& SetValue(double value);

    // Where window-type formulas use the parameter (filled by the project's scan, not stored):
    // the number of uses and the places, each "job->instance", separated by ",".
    int GetUseCount() const { return useCount_; }
    XCurrencyParamEntity& SetUseCount(int value)
    {
        useCount_ = value;
        return *this;
    }
    const QString& GetUsePosition() const { return usePosition_; }
    XCurrencyParamEntity& SetUsePosition(const QString& value)
    {
        usePosition_ = value;
        return *this;
    }
    bool GetUse() const { return useCount_ > 0; }
    // A clearance (BLJX 玻璃间隙, KSDJ 框扇搭接, JF 锯缝, YXJX 压线间隙) is what the formulas take off a
    // part against its opening: a negative one makes the part larger (BLJX -3 cuts a pane 6 mm wider
    // than its opening), so a view asks before it takes one.
    bool GetIsClearance() const;

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString title_;
    QString remark_;
    double value_ = 0.0;
    int useCount_ = 0;
    QString usePosition_;
};

} // namespace qav::entity::produce
