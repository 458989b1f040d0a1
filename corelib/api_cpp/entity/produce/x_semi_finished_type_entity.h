// The category of semi-finished goods (an enterprise's list of kinds of sub-assemblies).
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::produce {

// A semi-finished type: its name names the category; goods refer to it by `type_id`.
class QAV_CORE_API XSemiFinishedTypeEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)

public:
    XSemiFinishedTypeEntity();
    XSemiFinishedTypeEntity(const QString& enterpriseId, const QString& name, const QString& remark);
    XSemiFinishedTypeEntity(const XSemiFinishedTypeEntity& other);
    XSemiFinishedTypeEntity& operator=(const XSemiFinishedTypeEntity&) = delete;
    ~XSemiFinishedTypeEntity() override;
    XSemiFinishedTypeEntity* Clone() override { return new XSemiFinishedTypeEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XSemiFinishedTypeEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XSemiFinishedTypeEntity& SetRemark(const QString& value);

    void ToString(qav::core::XInfo& info) override;
    // Writes the row; false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;

private:
    void InitCaption();

    QString enterpriseId_ = qav::core::NULL_STRING;
    QString remark_;
};

} // namespace qav::entity::produce
