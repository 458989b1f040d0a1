// A project's value of an enterprise's general parameter.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::produce {

// Overrides the value of the general parameter `currency_param_id` within one project.
class QAV_CORE_API XProjectParamEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_CLASSINFO("OwnerProperties", "project_id:XProjectEntity")
    Q_CLASSINFO("FreeProperties", "currency_param_id")
    Q_PROPERTY(QString currency_param_id READ GetCurrencyParamId WRITE SetCurrencyParamId)
    Q_PROPERTY(QString project_id READ GetProjectId WRITE SetProjectId)
    Q_PROPERTY(double value READ GetValue WRITE SetValue)

public:
    XProjectParamEntity();
    XProjectParamEntity(const QString& currencyParamId, const QString& projectId, double value);
    XProjectParamEntity(const XProjectParamEntity& other);
    XProjectParamEntity& operator=(const XProjectParamEntity&) = delete;
    XProjectParamEntity* Clone() override { return new XProjectParamEntity(*this); }
    // Writes the row through its service; false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;
    void ToString(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetCurrencyParamId() const { return currencyParamId_; }
    Q_INVOKABLE XProjectParamEntity& SetCurrencyParamId(const QString& value);
    Q_INVOKABLE const QString& GetProjectId() const { return projectId_; }
    Q_INVOKABLE XProjectParamEntity& SetProjectId(const QString& value);
    Q_INVOKABLE double GetValue() const { return value_; }
    Q_INVOKABLE XProjectParamEntity& SetValue(double value);

private:
    QString currencyParamId_ = qav::core::NULL_STRING;
    QString projectId_ = qav::core::NULL_STRING;
    double value_ = 0.0;
};

} // namespace qav::entity::produce
