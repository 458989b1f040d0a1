// The lines of one goods issue.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include <QList>
#include <QMap>
#include <QVariant>

namespace qav::entity::jxc {
class XInStorageItemEntity;
class XOutStorageEntity;
class XOutStorageItemEntity;
} // namespace qav::entity::jxc
namespace qav::ui::dialog {
class XSelectInStorageItemDialog;
}

namespace qav::ui::view {

// The lines of one goods issue (view type 816): each takes an amount of one stock batch picked in
// the batch picker, in the material's base unit or one of its extension units, and may name the
// order line it serves. Each row shows what the batch received, what was issued from it and what
// is left. While the issue is new or sent back lines are added, deleted and edited; otherwise the
// view is read-only. Closing it asks the issues view to reload the issue.
class XOutStorageItemView : public XJxcDocumentView
{
    Q_OBJECT
public:
    // Takes over `document`.
    XOutStorageItemView(qav::entity::jxc::XOutStorageEntity* document, QWidget* parent);
    ~XOutStorageItemView() override;

    qav::entity::jxc::XOutStorageEntity* GetEntity() const { return document; }
    bool InitUiAndData(qav::core::XInfo& info) override;

    bool GetIsEditable() const { return isEditable; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }
    qav::ui::dialog::XSelectInStorageItemDialog* GetPicker() const { return picker; }
    // "received/issued/remaining(unit)" of a line's batch, the remainder cut to a whole number; empty
    // when the batch or what it names is missing.
    static QString StockText(const qav::entity::jxc::XInStorageItemEntity* batch);

public slots:
    void Save() override;
    void Paging();
    void Add();
    void AddItem(qav::entity::jxc::XInStorageItemEntity* inStorageItem);
    void Del(const QList<QVariant>& entityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void SelectJxcOrderItemBtn(const QString& strEntityId, const QString& strPropertyName, bool& isSelect,
                               QString& strTitle);

private:
    QList<qav::ui::custom::XTableColumn> Columns() const;
    void FillRow(qav::entity::jxc::XOutStorageItemEntity* line, qav::ui::custom::XTableRow* row);
    qav::entity::jxc::XOutStorageItemEntity* FindLine(const QString& id) const;

    qav::entity::jxc::XOutStorageEntity* document; // owned, with its lines
    bool isEditable = false;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    qav::ui::dialog::XSelectInStorageItemDialog* picker = nullptr; // owned
};

} // namespace qav::ui::view
