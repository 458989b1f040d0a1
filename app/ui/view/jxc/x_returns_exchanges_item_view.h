// The lines of one return or exchange.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QVariant>

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::jxc {
class XInStorageItemEntity;
class XReturnsExchangesEntity;
class XReturnsExchangesItemEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}
namespace qav::ui::dialog {
class XSelectInStorageItemDialog;
}

namespace qav::ui::view {

// The lines of one returns-and-exchanges record: each sends back an amount of one stock batch,
// picked in the stock-batch picker. While the record is unsealed lines are added, deleted and their
// amount and remark edited; a sealed record opens read-only. Each row shows the batch's kind, the
// goods, the unit price and subtotal as money and the batch's stock movements.
class XReturnsExchangesItemView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity` (the record, an XReturnsExchangesEntity).
    XReturnsExchangesItemView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XReturnsExchangesItemView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

    bool GetIsEditable() const { return isEditable_; }
    const QList<qav::entity::jxc::XReturnsExchangesItemEntity*>& GetLines() const { return lines_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    qav::ui::dialog::XSelectInStorageItemDialog* GetPicker() const { return picker_; }

public slots:
    void Save() override;
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void AddItem(qav::entity::jxc::XInStorageItemEntity* batch);

private:
    qav::core::XBaseEntity* entity;
    qav::entity::jxc::XReturnsExchangesEntity* record_ = nullptr; // the same object as `entity`
    QList<qav::entity::jxc::XReturnsExchangesItemEntity*> lines_; // owned
    bool isEditable_ = false;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    qav::ui::dialog::XSelectInStorageItemDialog* picker_ = nullptr; // owned
};

} // namespace qav::ui::view
