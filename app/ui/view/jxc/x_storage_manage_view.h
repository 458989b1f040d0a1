// One warehouse: its stock, its semi-finished goods and its shelves.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include "ui/view/x_name_lookup.h"
#include <QList>
#include <QMap>
#include <QVariant>

class QHBoxLayout;

namespace qav::entity::jxc {
class XInStorageItemEntity;
class XShelfEntity;
class XStorageEntity;
} // namespace qav::entity::jxc
namespace qav::entity::material {
class XMaterialEntity;
}
namespace qav::entity::produce {
class XProcessDrawEntity;
}
namespace qav::ui::custom {
class XEnhanceImageListWidget;
class XEnhanceTableWidget;
class XTabWidget;
} // namespace qav::ui::custom

namespace qav::ui::view {

// One warehouse on three tabs: the stock batches placed in it, grouped by material and parameter
// text, with stock, received, issued, returned and exchanged amounts in base units; the
// semi-finished goods stored in it, one row per process drawing and kind; and its shelves, which
// are added, renamed and deleted here. Everything is computed once on opening and paged (and
// filtered by name and code) in memory. Batches whose related records are missing (material, material type, cost-application
// line, drawing and its door/window, job, project, batch or kind) are left out with one log line
// each and one warning that counts them.
class XStorageManageView : public XJxcDocumentView
{
    Q_OBJECT
public:
    // Takes over `storage` with its shelves and locations.
    XStorageManageView(qav::entity::jxc::XStorageEntity* storage, QWidget* parent);
    ~XStorageManageView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

    // Groups batches of types 0 and 2 by (material id, parameter text) through a hash, keeping the
    // order of first occurrence, then sorts the groups by material code. Each group is a copy of
    // the enterprise's material that owns its batches; a batch whose material, or that material's
    // type, is not in the enterprise's lists goes to `leftOut` (the caller owns those). The caller
    // owns the groups.
    static QList<qav::entity::material::XMaterialEntity*> GroupStock(
        const QList<qav::entity::jxc::XInStorageItemEntity*>& lines,
        QList<qav::entity::jxc::XInStorageItemEntity*>& leftOut);

    qav::entity::jxc::XStorageEntity* GetStorage() const { return storage_; }
    const QList<qav::entity::material::XMaterialEntity*>& GetMaterialGroups() const { return groups_; }
    const QList<QVariant>& GetSemiFinishedKeys() const { return semiFinishedKeys_; }
    int GetLeftOutCount() const { return leftOutCount_; }
    qav::ui::custom::XTabWidget* GetTabWidget() const { return tabs_; }
    qav::ui::custom::XEnhanceTableWidget* GetStockTable() const { return stockTable_; }
    qav::ui::custom::XEnhanceTableWidget* GetSemiFinishedTable() const { return semiTable_; }
    qav::ui::custom::XEnhanceImageListWidget* GetShelfListWidget() const { return shelfList_; }

public slots:
    void Save() override;

private slots:
    void Paging();
    void SemiFinishedPagin();
    void OperationBtnClicked(const QString& btnName, const QList<QVariant>& entityIdList);
    void ShelfAdd();
    void ShelfNameChanged(const QString& id, const QString& label);
    void ShelfDel(const QString& id);
    void ShelfOpen(const QString& id);

private:
    void RefreshShelfList();
    void BuildUi();
    bool LoadStock(QList<qav::entity::jxc::XInStorageItemEntity*>& lines, qav::core::XInfo& info);
    void LoadProcessDrawings(const QList<qav::entity::jxc::XInStorageItemEntity*>& lines);
    void CollectSemiFinishedKeys(const QList<qav::entity::jxc::XInStorageItemEntity*>& lines);
    void Group(const QList<qav::entity::jxc::XInStorageItemEntity*>& lines);
    void LeaveOut(qav::entity::jxc::XInStorageItemEntity* line, const QString& why);
    qav::entity::produce::XProcessDrawEntity* FindDrawing(const QString& id) const;
    qav::entity::jxc::XShelfEntity* FindShelf(const QString& id) const;
    // Whether a warehouse place names the shelf; a failed read answers with its message in `info`
    // and counts as used.
    bool GetIsShelfUsed(const QString& shelfId, qav::core::XInfo& info) const;

    qav::entity::jxc::XStorageEntity* storage_ = nullptr;                 // owned
    QList<qav::entity::material::XMaterialEntity*> groups_;               // owned, with their batches
    QList<qav::entity::produce::XProcessDrawEntity*> drawings_;           // owned, with their batches
    XNameLookup brandNames_;
    QList<QVariant> semiFinishedKeys_;
    int leftOutCount_ = 0;
    QHBoxLayout* layout_ = nullptr;
    qav::ui::custom::XTabWidget* tabs_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* stockTable_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* semiTable_ = nullptr;
    qav::ui::custom::XEnhanceImageListWidget* shelfList_ = nullptr;
};

} // namespace qav::ui::view
