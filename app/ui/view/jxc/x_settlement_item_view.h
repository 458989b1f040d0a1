// The lines of one settlement (a payment).
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include <QList>

namespace qav::ui::view {

// The cost-application lines of one payment (view type 818) with each line's price, subtotal,
// petty cash, write-off and settlement money and its application's data; vouchers of the lines'
// applications open from the rows (read-only once the payment is sealed). Closing it asks the
// settlement view to reload the payment.
class XSettlementItemView : public XJxcDocumentView
{
    Q_OBJECT
public:
    // Takes over `payment` (freed when it is no payment).
    XSettlementItemView(qav::core::XBaseEntity* payment, QWidget* parent);
    ~XSettlementItemView() override;

    qav::core::XBaseEntity* GetEntity() const { return payment; }
    bool InitUiAndData(qav::core::XInfo& info) override;

    const QList<qav::entity::jxc::XApplyCostItemEntity*>& GetItems() const { return items; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }

public slots:
    void Save() override;

private slots:
    void Paging();
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);

private:
    QList<qav::ui::custom::XTableColumn> Columns() const;
    void FillRow(qav::entity::jxc::XApplyCostItemEntity* item, qav::ui::custom::XTableRow* row);

    qav::entity::jxc::XPaymentEntity* payment; // owned
    QList<qav::entity::jxc::XApplyCostItemEntity*> items; // owned
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
};

} // namespace qav::ui::view
