// The stock replenishment of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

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

    // Loads what the enterprise's stock figures (InitMaterialByInStock, InitMaterialTotalSalesDays)
    // read: receipts with their batches, the batches' cost lines and warehouse locations, issues,
    // orders and returns with their lines; with `costApplications` also the cost applications with
    // their lines, which the turnover ratios value stock with. Each kind is loaded on its own, so
    // no record loads a second copy of another kind it is not read through (one map for all kinds
    // made every batch, issue line and cost line load the others again).
    static void LoadStock(qav::entity::customer::XEnterpriseEntity* enterprise, bool costApplications);

private:
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::view
