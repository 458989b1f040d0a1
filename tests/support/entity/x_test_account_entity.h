// Test fixture: an account record with a secret column.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::test {

// Columns: id, createtime, name, account, password, pin; "password" and "pin" are marked secret.
class XTestAccountEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("SecretProperties", "password,pin")
    Q_PROPERTY(QString account READ GetAccount WRITE SetAccount)
    Q_PROPERTY(QString password READ GetPassword WRITE SetPassword)
    Q_PROPERTY(int pin READ GetPin WRITE SetPin)

public:
    XTestAccountEntity();
    XTestAccountEntity(const XTestAccountEntity& other) = default;
    XTestAccountEntity* Clone() override { return new XTestAccountEntity(*this); }

    const QString& GetAccount() const { return account_; }
    XTestAccountEntity& SetAccount(const QString& value);
    const QString& GetPassword() const { return password_; }
    XTestAccountEntity& SetPassword(const QString& value);
    int GetPin() const { return pin_; }
    XTestAccountEntity& SetPin(int value);

    void ToString(qav::core::XInfo& info) override;

private:
    QString account_;
    QString password_;
    int pin_ = 0;
};

} // namespace qav::test
