// What chosen customers have paid and still owe.
#include "ui/view/customer/x_accounts_receivable_analysis_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XAccountsReceivableAnalysisView::XAccountsReceivableAnalysisView(const QList<QVariant>& customerIdList)
    : XBaseView(608, nullptr), customerIdList(customerIdList)
{
}

XAccountsReceivableAnalysisView::~XAccountsReceivableAnalysisView() = default;

bool XAccountsReceivableAnalysisView::InitUiAndData(qav::core::XInfo& info)
{
    if (customerIdList.isEmpty()) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(1252));
    return true;
}

} // namespace qav::ui::view
