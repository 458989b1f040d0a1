// The signature block of a window type drawing: customer, engineering job and the names that sign it.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::produce {

// The names that sign the window-type drawings of one customer's engineering job; stored through its service.
class QAV_CORE_API XWindowTypeDrawEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_CLASSINFO("FreeProperties", "customer_id,engineering_id")
    Q_PROPERTY(QString customer_id READ GetCustomerId WRITE SetCustomerId)
    Q_PROPERTY(QString engineering_id READ GetEngineeringId WRITE SetEngineeringId)
    Q_PROPERTY(QString drafting READ GetDrafting WRITE SetDrafting)
    Q_PROPERTY(QString proofreader READ GetProofreader WRITE SetProofreader)
    Q_PROPERTY(QString approver READ GetApprover WRITE SetApprover)

public:
    XWindowTypeDrawEntity();
    XWindowTypeDrawEntity(const XWindowTypeDrawEntity& other);
    XWindowTypeDrawEntity* Clone() override { return new XWindowTypeDrawEntity(*this); }

    Q_INVOKABLE const QString& GetCustomerId() const { return customerId_; }
    Q_INVOKABLE XWindowTypeDrawEntity& SetCustomerId(const QString& value);
    Q_INVOKABLE const QString& GetEngineeringId() const { return engineeringId_; }
    Q_INVOKABLE XWindowTypeDrawEntity& SetEngineeringId(const QString& value);
    Q_INVOKABLE const QString& GetDrafting() const { return drafting_; }
    Q_INVOKABLE XWindowTypeDrawEntity& SetDrafting(const QString& value);
    Q_INVOKABLE const QString& GetProofreader() const { return proofreader_; }
    Q_INVOKABLE XWindowTypeDrawEntity& SetProofreader(const QString& value);
    Q_INVOKABLE const QString& GetApprover() const { return approver_; }
    Q_INVOKABLE XWindowTypeDrawEntity& SetApprover(const QString& value);

    // Writes the row through its service; the database's outcome.
    bool Save(qav::core::XInfo& info) override;

private:
    QString customerId_ = qav::core::NULL_STRING;
    QString engineeringId_ = qav::core::NULL_STRING;
    QString drafting_ = QString();
    QString proofreader_ = QString();
    QString approver_ = QString();
};

} // namespace qav::entity::produce
