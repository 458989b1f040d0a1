// The arithmetic of the cashier till: member tiers, discount, rounding off and line money.
#include "ui/view/jxc/x_cashier_pricing.h"
#include "api_cpp/tool/x_format_tool.h"
#include <QtMath>
#include <limits>

namespace qav::ui::view {

qint64 XCashierPricing::Spending(qint64 accumulated, qint64 settlement)
{
    qint64 spending = 0;
    if (qav::core::XFormatTool::AddMoney(accumulated, settlement, spending))
        return spending;
    return settlement < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

int XCashierPricing::Tier(qint64 spendingHundredths, const Tiers& tiers)
{
    for (int tier = 3; tier >= 1; --tier) {
        if (spendingHundredths >= tiers.threshold[tier - 1] * 100)
            return tier;
    }
    return 0;
}

double XCashierPricing::Discount(int tier, const Tiers& tiers)
{
    return tier >= 1 && tier <= 3 ? tiers.discount[tier - 1] : 1.0;
}

QString XCashierPricing::TierLabel(int tier, const Tiers& tiers)
{
    if (tier < 1 || tier > 3)
        return QStringLiteral("是");
    return QString(tier, QLatin1Char('*')) + QString::number(Discount(tier, tiers) * 100, 'g', 6)
        + QStringLiteral("折");
}

qint64 XCashierPricing::Receivable(qint64 settlement, double discount)
{
    const qint64 perTenThousand = qRound64(discount * 10000.0);
    if (perTenThousand == 10000)
        return settlement;
    // Split so that the product cannot overflow for any settlement a till can hold.
    const qint64 whole = settlement / 10000;
    const qint64 rest = settlement % 10000;
    return whole * perTenThousand + rest * perTenThousand / 10000;
}

qint64 XCashierPricing::RoundOffUnit(int level)
{
    static const qint64 units[4] = {10, 100, 1000, 10000};
    return units[((level % 4) + 4) % 4];
}

qint64 XCashierPricing::Received(qint64 receivable, int level)
{
    const qint64 unit = RoundOffUnit(level);
    return receivable / unit * unit;
}

bool XCashierPricing::LineMoney(double quantity, qint64 unitMoney, qint64& money)
{
    return qav::core::XFormatTool::MultiplyMoney(quantity, unitMoney, money);
}

qint64 XCashierPricing::LineMoney(double quantity, qint64 unitMoney)
{
    qint64 money = 0;
    LineMoney(quantity, unitMoney, money);
    return money;
}

bool XCashierPricing::UnitMoneyFromSubtotal(qint64 subtotal, double quantity, qint64& unitMoney)
{
    if (qFuzzyIsNull(quantity)) {
        unitMoney = 0;
        return true;
    }
    // A whole quantity divides exactly in 64 bits, cut toward zero: the same quotient as a double's
    // below 2^53 hundredths, to the cent beyond, where a line's money may still lie.
    if (std::trunc(quantity) == quantity && std::fabs(quantity) < 9223372036854775808.0) {
        unitMoney = subtotal / qint64(quantity);
        return true;
    }
    // Otherwise the quotient taken as an amount of single hundredths: the checked product then
    // truncates it toward zero exactly as a plain conversion would, and refuses what leaves 64 bits.
    return qav::core::XFormatTool::MultiplyMoney(double(subtotal) / quantity, 1, unitMoney);
}

qint64 XCashierPricing::UnitMoneyFromSubtotal(qint64 subtotal, double quantity)
{
    qint64 unitMoney = 0;
    UnitMoneyFromSubtotal(subtotal, quantity, unitMoney);
    return unitMoney;
}

QString XCashierPricing::Remark(const QString& memberLabel, qint64 settlement, qint64 receivable, qint64 received)
{
    QString remark;
    if (receivable != settlement)
        remark += QLatin1Char('[') + memberLabel + qav::core::XFormatTool::FormatMoneyInt64(receivable)
            + QStringLiteral("]\n");
    if (received != receivable)
        remark += QStringLiteral("[抹零") + qav::core::XFormatTool::FormatMoneyInt64(receivable - received)
            + QStringLiteral("元]");
    return remark;
}

bool XCashierPricing::TypedMoney(const QString& text, qint64& hundredths)
{
    return qav::core::XFormatTool::ParseMoneyInt64(text, hundredths);
}

} // namespace qav::ui::view
