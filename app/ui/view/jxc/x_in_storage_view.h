// The goods receipts of the enterprise.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include <QList>
#include <QMap>

namespace qav::ui::view {

// The goods receipts of the enterprise (view type 809), paged newest first (only the user's own
// without privilege 816 or 833): created empty or from the lines other views handed over (command
// 824), remarks edited, deleted while editable, opened in their lines view, submitted into
// approval, given vouchers and confirmed by a storekeeper once every line lies in the warehouses.
class XInStorageView : public XJxcDocumentView
{
    Q_OBJECT
public:
    explicit XInStorageView(QWidget* parent);
    ~XInStorageView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;
    // A new receipt of the current user holding `lines` (taken over), stored at once. When it
    // cannot be stored it stays listed unsaved and the view changed, so a later save keeps the lines.
    void CreateInStorage(const QList<qav::entity::jxc::XInStorageItemEntity*>& lines);
    // Submits one receipt into approval: refused while its lines view is open or by the receipt's
    // own check, asked once, then one unit of the workflow.
    void Submit(qav::entity::jxc::XInStorageEntity* document);
    // Records the current user as storekeeper when every line is placed (stored by the next save).
    void Confirm(qav::entity::jxc::XInStorageEntity* document);

    const QList<qav::entity::jxc::XInStorageEntity*>& GetDocuments() const { return documents; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }
    bool GetMayViewAll() const { return mayViewAll; }
    bool GetMayConfirm() const { return mayConfirm; }

public slots:
    void Save() override;

private slots:
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void OnExtendBtn(const QString& btnName);

private:
    // The receipt is editable and the user handles it, or the user created the enterprise.
    bool GetIsRowEditable(const qav::entity::jxc::XInStorageEntity* document) const;
    QList<qav::ui::custom::XTableColumn> Columns() const;
    void FillRow(qav::entity::jxc::XInStorageEntity* document, qav::ui::custom::XTableRow* row);
    // A new, empty receipt of the current user.
    qav::entity::jxc::XInStorageEntity* NewDocument() const;

    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    QMap<QString, QVariant> loadMap;
    QList<qav::entity::jxc::XInStorageEntity*> documents; // owned
    bool mayViewAll = false;
    bool mayConfirm = false;
};

} // namespace qav::ui::view
