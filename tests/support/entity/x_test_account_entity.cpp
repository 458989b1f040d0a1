// Test fixture: an account record with a secret column.
#include "entity/x_test_account_entity.h"

namespace qav::test {

XTestAccountEntity::XTestAccountEntity() = default;

XTestAccountEntity& XTestAccountEntity::SetAccount(const QString& value)
{
    SetColumnValue(account_, "account", value);
    return *this;
}

XTestAccountEntity& XTestAccountEntity::SetPassword(const QString& value)
{
    SetColumnValue(password_, "password", value);
    return *this;
}

XTestAccountEntity& XTestAccountEntity::SetPin(int value)
{
    SetColumnValue(pin_, "pin", value);
    return *this;
}

// Lists its own columns after the base text, as entity classes do, through the display text.
void XTestAccountEntity::ToString(qav::core::XInfo& info)
{
    XBaseEntity::ToString(info);
    for (const QString& column : {QStringLiteral("account"), QStringLiteral("password"), QStringLiteral("pin")})
        info.Append(QLatin1Char('[') + column + QLatin1Char('=') + GetPropertyDisplayText(column) + QLatin1Char(']'));
}

} // namespace qav::test
