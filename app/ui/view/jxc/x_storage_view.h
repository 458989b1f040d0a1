// The warehouses of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>

class QHBoxLayout;

namespace qav::entity::jxc {
class XStorageEntity;
}
namespace qav::ui::custom {
class XEnhanceImageListWidget;
}

namespace qav::ui::view {

// The warehouses of the current enterprise as an icon list: a new warehouse is stored at once,
// renames, classifications and deletions with the next save; a double click on a stored warehouse
// opens its management view (808) and "补货明细" the replenishment view (844). A warehouse that a
// warehouse place or a stock-in line names cannot be deleted.
class XStorageView : public XBaseView
{
    Q_OBJECT
public:
    explicit XStorageView(QWidget* parent);
    ~XStorageView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void ViewExtendBtn(const QString& caption) override;

    const QList<qav::entity::jxc::XStorageEntity*>& GetStorageList() const { return storages_; }
    qav::ui::custom::XEnhanceImageListWidget* GetImageListWidget() const { return imageList_; }

public slots:
    void Save() override;

private slots:
    void Add();
    void NameChanged(QString strEntityId, QString name);
    void Del(QString strEntityId);
    void Open(QString strEntityId);
    void MenuClicked(QString title, QString entityId);

private:
    void RefreshList();
    qav::entity::jxc::XStorageEntity* Find(const QString& id) const;
    // Whether a warehouse place or a stock-in line names the warehouse; a failed read answers
    // with its message in `info` and counts as used.
    bool GetIsUsed(const QString& storageId, qav::core::XInfo& info) const;

    QList<qav::entity::jxc::XStorageEntity*> storages_; // owned
    QHBoxLayout* layout_ = nullptr;
    qav::ui::custom::XEnhanceImageListWidget* imageList_ = nullptr;
};

} // namespace qav::ui::view
