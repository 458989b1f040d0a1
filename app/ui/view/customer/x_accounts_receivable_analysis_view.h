// What chosen customers have paid and still owe.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QVariant>

namespace qav::ui::view {

// What the chosen customers have paid of their projects and what they still owe. This form opens
// the tab (view type 608) with the customer ids and names it; the charts and their print are built
// by the view's own work.
class XAccountsReceivableAnalysisView : public XBaseView
{
    Q_OBJECT
public:
    // No parent: the view dock takes it.
    explicit XAccountsReceivableAnalysisView(const QList<QVariant>& customerIdList);
    ~XAccountsReceivableAnalysisView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    const QList<QVariant>& GetCustomerIdList() const { return customerIdList; }

private:
    QList<QVariant> customerIdList;
};

} // namespace qav::ui::view
