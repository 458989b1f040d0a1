// The load of the enterprise's stock documents (see the header).
#include "ui/view/jxc/x_stock_records_loader.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/thread/x_run_parts.h"
#include "api_h/tool/x_bean_tool.h"
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVector>
#include <optional>
#include <vector>

namespace qav::ui::view {

namespace {

// One of the enterprise's document lists over a reload: its records are taken out and a marker
// record put in their place. A load that replaces the list deletes the marker with it and leaves
// the old records to the caller; a failed load leaves the list alone, and the old records go back
// in place of the marker.
template <typename T> class ReloadedList
{
public:
    explicit ReloadedList(QList<T*>& held) : held_(held), marker_(new T())
    {
        old_.swap(held_);
        held_.append(marker_);
    }
    ReloadedList(const ReloadedList&) = delete;
    ReloadedList& operator=(const ReloadedList&) = delete;
    ~ReloadedList() { Finish(); }

    // Whether the load replaced the list (before Finish).
    bool GetIsReplaced() const { return !(held_.size() == 1 && held_.first() == marker_); }

    // The records the load replaced (the caller's to delete); none when the load failed.
    QList<T*> Finish()
    {
        if (marker_ && held_.size() == 1 && held_.first() == marker_) {
            held_.clear();
            delete marker_;
            held_.swap(old_);
        }
        marker_ = nullptr;
        QList<T*> replaced;
        replaced.swap(old_);
        return replaced;
    }

private:
    QList<T*>& held_;
    T* marker_;
    QList<T*> old_;
};

QMap<QString, QVariant> Keys(const QStringList& keys)
{
    return qav::core::XBeanTool::InitLoadMap(keys);
}

// Gives each batch of the receipts its own copy of the cost line it names, taken from the cost
// applications' lines just loaded (the same rows, read in the same load); the batches naming a
// line no application of the enterprise holds read theirs by id, as the batches' own load does.
void LinkCostLines(const QList<qav::entity::jxc::XApplyCostEntity*>& applications,
                   const QList<qav::entity::jxc::XInStorageEntity*>& receipts)
{
    using namespace qav::entity::jxc;
    QHash<QString, XApplyCostItemEntity*> lines;
    for (const XApplyCostEntity* application : applications)
        for (XApplyCostItemEntity* line : application->GetItemList())
            if (!lines.contains(line->GetId()))
                lines.insert(line->GetId(), line);
    QVector<XInStorageItemEntity*> batches;
    for (const XInStorageEntity* receipt : receipts)
        for (XInStorageItemEntity* batch : receipt->GetItemList())
            batches.append(batch);
    // The copies are made in consecutive ranges on several threads: each batch is written by one
    // range only, and the lines are only read.
    const int count = qav::XPartCount(batches.size(), 5000);
    std::vector<QList<XInStorageItemEntity*>> unlinkedOf(static_cast<size_t>(count));
    qav::XRunParts(count, [&](int part) {
        const int end = qav::XPartBegin(batches.size(), part + 1, count);
        for (int i = qav::XPartBegin(batches.size(), part, count); i < end; ++i) {
            XInStorageItemEntity* batch = batches.at(i);
            const QString& key = batch->GetApplyCostItemId();
            if (key.isEmpty() || key == qav::core::NULL_STRING)
                continue;
            if (XApplyCostItemEntity* line = lines.value(key, nullptr))
                batch->SetApplyCostItemEntity(line->Clone());
            else
                unlinkedOf[size_t(part)].append(batch);
        }
    });
    QList<XInStorageItemEntity*> unlinked;
    for (const QList<XInStorageItemEntity*>& part : unlinkedOf)
        unlinked << part;
    if (!unlinked.isEmpty())
        qav::service::jxc::XInStorageItemService::GetService().QueryParam(unlinked, Keys({QStringLiteral("aci")}));
}

} // namespace

struct XStockRecordsLoader::XReplaced
{
    QList<qav::entity::jxc::XApplyCostEntity*> applyCosts;
    QList<qav::entity::jxc::XInStorageEntity*> inStorages;
    QList<qav::entity::jxc::XOutStorageEntity*> outStorages;
    QList<qav::entity::jxc::XJxcOrderEntity*> orders;
    QList<qav::entity::jxc::XReturnsExchangesEntity*> returns;

    ~XReplaced()
    {
        qDeleteAll(applyCosts);
        qDeleteAll(inStorages);
        qDeleteAll(outStorages);
        qDeleteAll(orders);
        qDeleteAll(returns);
    }
};

XStockRecordsLoader::~XStockRecordsLoader()
{
    delete replaced_;
    Wait();
}

void XStockRecordsLoader::Load(qav::entity::customer::XEnterpriseEntity* enterprise, bool costApplications)
{
    QElapsedTimer timer;
    timer.start();
    lastLoadMs_ = 0;
    Wait();
    if (!enterprise)
        return;
    if (!replaced_)
        replaced_ = new XReplaced();
    using namespace qav::entity::jxc;
    // Each kind fills its own list of the enterprise and reads plain records: the kinds load side
    // by side, their large relations in parts.
    std::optional<ReloadedList<XApplyCostEntity>> applyCosts;
    if (costApplications)
        applyCosts.emplace(enterprise->GetApplyCostList());
    ReloadedList<XInStorageEntity> inStorages(enterprise->GetInStorageList());
    ReloadedList<XOutStorageEntity> outStorages(enterprise->GetOutStorageList());
    ReloadedList<XJxcOrderEntity> orders(enterprise->GetJxcOrderList());
    ReloadedList<XReturnsExchangesEntity> returns(enterprise->GetReturnsExchangesList());
    QList<QMap<QString, QVariant>> groups;
    // With the cost applications the batches' cost lines are the applications' lines: they are
    // copied from those after the load instead of being read a second time.
    if (costApplications)
        groups << Keys({QStringLiteral("ac"), QStringLiteral("aci")})
               << Keys({QStringLiteral("is"), QStringLiteral("isi"), QStringLiteral("isiwl")});
    else
        groups << Keys({QStringLiteral("is"), QStringLiteral("isi"), QStringLiteral("aci"), QStringLiteral("isiwl")});
    groups << Keys({QStringLiteral("os"), QStringLiteral("osi")})
           << Keys({QStringLiteral("jxcO"), QStringLiteral("joi")})
           << Keys({QStringLiteral("jxcRe"), QStringLiteral("rei")});
    qav::service::customer::XEnterpriseService::GetService().QueryParamSideBySide({enterprise}, groups);
    if (applyCosts && inStorages.GetIsReplaced()) {
        // Applications that failed to load leave no lines to copy: every batch reads its own.
        static const QList<XApplyCostEntity*> none;
        LinkCostLines(applyCosts->GetIsReplaced() ? enterprise->GetApplyCostList() : none,
                      enterprise->GetInStorageList());
    }
    if (applyCosts)
        replaced_->applyCosts << applyCosts->Finish();
    replaced_->inStorages << inStorages.Finish();
    replaced_->outStorages << outStorages.Finish();
    replaced_->orders << orders.Finish();
    replaced_->returns << returns.Finish();
    lastLoadMs_ = double(timer.nsecsElapsed()) / 1e6;
}

void XStockRecordsLoader::ReleaseReplaced()
{
    if (!replaced_)
        return;
    Wait();
    XReplaced* replaced = replaced_;
    replaced_ = nullptr;
    // Nothing holds these records any more: deleting a few hundred thousand of them takes long
    // enough to be worth not waiting for.
    deleting_ = std::async(std::launch::async, [replaced] { delete replaced; });
}

void XStockRecordsLoader::Wait()
{
    if (deleting_.valid())
        deleting_.get();
}

} // namespace qav::ui::view
