// The load of the enterprise's stock documents that the till and the stock views work out their
// figures from.
#pragma once
#include <future>

namespace qav::entity::customer {
class XEnterpriseEntity;
}

namespace qav::ui::view {

// Loads what the enterprise's stock figures (InitMaterialByInStock, InitMaterialTotalSalesDays,
// the customers' spending) read: receipts with their batches, the batches' cost lines and
// warehouse locations, issues, orders and returns with their lines; on request also the cost
// applications with their lines, which the turnover ratios value stock with. Each kind is loaded
// on its own: the enterprise's load hands every key of one map down every relation it follows, so
// one map for all kinds made every batch, issue line and cost line load the other kinds again.
// The kinds load side by side on threads of their own, and their relations over many documents
// in parts (XEnterpriseService::QueryParamSideBySide); the caller waits for all of them.
//
// The records a load replaces are taken out of the enterprise first (a marker record stands in;
// a failed load of a kind leaves the marker, and the old records go back, as the enterprise keeps
// a list whose load failed). ReleaseReplaced deletes them on a helper thread: call it once the
// figures are worked out anew (until then materials may still point into the old batches). The
// next Load and the destructor wait for that deletion.
class XStockRecordsLoader
{
public:
    XStockRecordsLoader() = default;
    ~XStockRecordsLoader();
    XStockRecordsLoader(const XStockRecordsLoader&) = delete;
    XStockRecordsLoader& operator=(const XStockRecordsLoader&) = delete;

    void Load(qav::entity::customer::XEnterpriseEntity* enterprise, bool costApplications);
    void ReleaseReplaced();
    // Waits until the records of the last release are deleted.
    void Wait();
    // How long the last Load took, in milliseconds (0 before the first and for no enterprise): the
    // part of a view's open that is its records.
    double GetLastLoadMs() const { return lastLoadMs_; }

private:
    struct XReplaced;
    XReplaced* replaced_ = nullptr;
    std::future<void> deleting_;
    double lastLoadMs_ = 0;
};

} // namespace qav::ui::view
