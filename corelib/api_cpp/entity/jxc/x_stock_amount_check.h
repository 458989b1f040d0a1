// The amount test that the submit and seal checks of the stock documents share.
#pragma once
#include "api_cpp/other/x_info.h"

namespace qav::entity::jxc {

// Text of a line whose amount is below zero: stock never goes negative silently.
inline const QString& GetNegativeAmountText()
{
    static const QString text = QStringLiteral("包含小于0的项");
    return text;
}

// False with the message appended when a line's amount is 0 (10324) or below 0 (a text of its
// own); a stock movement of such an amount would leave stock that exists only on paper.
inline bool GetIsAmountSubmittable(double amount, qav::core::XInfo& info)
{
    if (amount == 0.0) {
        info.Append(10324);
        return false;
    }
    if (amount < 0.0) {
        info.Append(GetNegativeAmountText());
        return false;
    }
    return true;
}

} // namespace qav::entity::jxc
