// The goods receipts of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include <QList>

namespace qav::ui::view {

// The goods receipts of the enterprise. This form opens the tab (view type 809) and holds what the dispatcher hands it;
// the table and its operations are built by the view's own work.
class XInStorageView : public XBaseView
{
    Q_OBJECT
public:
    explicit XInStorageView(QWidget* parent);
    ~XInStorageView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    // Takes over the handed-over lines for a new goods receipt.
    void CreateInStorage(const QList<qav::entity::jxc::XInStorageItemEntity*>& items);
    const QList<qav::entity::jxc::XInStorageItemEntity*>& GetWaitItemList() const { return waitItems; }

private:
    QList<qav::entity::jxc::XInStorageItemEntity*> waitItems; // owned
};

} // namespace qav::ui::view
