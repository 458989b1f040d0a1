// The arithmetic of the cashier till: member tiers, discount, rounding off and line money.
#pragma once
#include <QString>
#include <QtGlobal>

namespace qav::ui::view {

// Small pure functions over amounts in hundredths; the till's panel and line editor use them so
// that the receipt and the stored order show the same cents.
class XCashierPricing
{
public:
    // The three member tiers: thresholds in whole currency units, discount factors (0.98 ...).
    struct Tiers
    {
        qint64 threshold[3] = {1, 10000, 50000};
        double discount[3] = {0.98, 0.95, 0.9};
    };

    // A member's spending for the tiers: what was spent before plus this sale; beyond 64 bits the
    // largest amount, which reaches every tier.
    static qint64 Spending(qint64 accumulated, qint64 settlement);
    // The tier (1 to 3) that spending in hundredths reaches, 0 below tier 1. Thresholds are
    // compared in hundredths, so 9999.99 stays below a threshold of 10000.
    static int Tier(qint64 spendingHundredths, const Tiers& tiers);
    // The discount factor of a tier, 1 for tier 0.
    static double Discount(int tier, const Tiers& tiers);
    // The member label's text after "会员：": "***95折" style marks, "是" for tier 0.
    static QString TierLabel(int tier, const Tiers& tiers);
    // settlement × discount, truncated toward zero; the factor is taken in ten-thousandths so that
    // the product is exact (10001 at 0.98 gives 9800).
    static qint64 Receivable(qint64 settlement, double discount);
    // The rounding unit of a round-off level (its value modulo 4): 10, 100, 1000, 10000 hundredths.
    static qint64 RoundOffUnit(int level);
    // The amount received: receivable truncated toward zero to a multiple of the level's unit.
    static qint64 Received(qint64 receivable, int level);
    // The money of `quantity` units at `unitMoney`, truncated as the order's own sum truncates.
    // False, and `money` untouched, when it leaves 64 bits.
    static bool LineMoney(double quantity, qint64 unitMoney, qint64& money);
    // As above; 0 for money beyond 64 bits, which the till's line editor never lets a line hold.
    static qint64 LineMoney(double quantity, qint64 unitMoney);
    // The unit money a fixed subtotal gives for `quantity`, truncated toward zero; 0 for quantity 0.
    // False, and `unitMoney` untouched, when it leaves 64 bits (a large subtotal over a tiny quantity).
    static bool UnitMoneyFromSubtotal(qint64 subtotal, double quantity, qint64& unitMoney);
    // As above; 0 for a unit money beyond 64 bits.
    static qint64 UnitMoneyFromSubtotal(qint64 subtotal, double quantity);
    // The remark of an open sale: "[" label price "]\n" when discounted, "[抹零" rest "元]" when rounded.
    static QString Remark(const QString& memberLabel, qint64 settlement, qint64 receivable, qint64 received);
    // Typed money text into hundredths; text without digits is 0. False for text that is no amount.
    static bool TypedMoney(const QString& text, qint64& hundredths);
};

} // namespace qav::ui::view
