// The goods issues of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include <QList>

namespace qav::ui::view {

// The goods issues of the enterprise. This form opens the tab (view type 813) and holds what the dispatcher hands it;
// the table and its operations are built by the view's own work.
class XOutStorageView : public XBaseView
{
    Q_OBJECT
public:
    explicit XOutStorageView(QWidget* parent);
    ~XOutStorageView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    // Takes over the handed-over lines for a new goods issue.
    void CreateOutStorage(const QList<qav::entity::jxc::XOutStorageItemEntity*>& items);
    const QList<qav::entity::jxc::XOutStorageItemEntity*>& GetWaitItemList() const { return waitItems; }

private:
    QList<qav::entity::jxc::XOutStorageItemEntity*> waitItems; // owned
};

} // namespace qav::ui::view
