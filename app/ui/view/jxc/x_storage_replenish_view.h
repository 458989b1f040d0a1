// The stock replenishment of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "ui/view/jxc/x_stock_records_loader.h"

namespace qav::entity::customer {
class XEnterpriseEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// Every material of the current enterprise with its stock limits, average daily sales, stock and the
// quantity to order so that the stock reaches its upper limit (the material's "lower_limit", which
// the material view titles the recommended upper limit). Read-only; filled once on opening.
class XStorageReplenishView : public XBaseView
{
    Q_OBJECT
public:
    explicit XStorageReplenishView(QWidget* parent);
    ~XStorageReplenishView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    // How long the last open spent loading the stock records, in milliseconds.
    double GetRecordsLoadMs() const { return stockLoader_.GetLastLoadMs(); }

private:
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    XStockRecordsLoader stockLoader_;
};

} // namespace qav::ui::view
