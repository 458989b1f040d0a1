// The settlements of the enterprise.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include <QList>
#include <QMap>
#include <QSet>

namespace qav::ui::view {

// The settlements of the enterprise (view type 815): above, the written-off cost-application lines
// that no payment holds yet, ticked and merged per settlement party into a new payment; below, the
// payments with their money totals, opened in their lines view, given vouchers, sealed, annotated
// and deleted. A payment, the links of its lines, released lines and the settled status of fully
// sealed applications are written as one unit.
class XSettlementView : public XJxcDocumentView
{
    Q_OBJECT
public:
    explicit XSettlementView(QWidget* parent);
    ~XSettlementView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;

    const QList<qav::entity::jxc::XApplyCostItemEntity*>& GetUnsettledItems() const { return unsettled; }
    const QList<qav::entity::jxc::XPaymentEntity*>& GetPayments() const { return payments; }
    qav::ui::custom::XEnhanceTableWidget* GetItemTable() const { return itemTable; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }

    // The settlement party of a line as the tables show it ("经办人:…" or "往来客户:…"), and the id
    // that tells parties apart when merging (write-off user or customer).
    static QString PartyTitle(qav::entity::jxc::XApplyCostItemEntity* item, const QString& enterpriseId);
    static QString PartyId(const qav::entity::jxc::XApplyCostItemEntity* item);

public slots:
    void Save() override;

signals:
    // Once per payment stored new, with the ids of its lines.
    void SendPayment(const QList<QVariant>& strApplyCostItemIdList);

private slots:
    void Paging();
    void Del(const QList<QVariant>& entityIdList);
    void ApplyCostItemAdd(const QString& btnName, const QList<QVariant>& entityIdList);
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void OperationApplyCostItem(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);

private:
    QList<qav::ui::custom::XTableColumn> ItemColumns() const;
    QList<qav::ui::custom::XTableColumn> Columns() const;
    void FillItemRow(qav::entity::jxc::XApplyCostItemEntity* item, qav::ui::custom::XTableRow* row);
    void FillRow(qav::entity::jxc::XPaymentEntity* payment, qav::ui::custom::XTableRow* row);
    void ItemPaging();
    // Reads the unsettled lines; false with the database's message shown when the read fails.
    bool LoadUnsettled();
    // The writes of one save, inside its unit: payments, their lines' links, releases, statuses.
    bool WritePayments(qav::core::XInfo& info, QSet<QString>& settledApplications);
    // Links the lines of a payment stored new; refuses a line that another payment holds already.
    bool LinkLines(qav::entity::jxc::XPaymentEntity* payment, qav::core::XInfo& info);
    // The applications of `payment`'s lines all of whose lines lie in sealed payments after this save.
    bool CollectSettled(const QSet<QString>& candidates, qav::core::XInfo& info, QSet<QString>& settled);
    bool GetIsSealedAfterSave(const QString& paymentId, qav::core::XInfo& info, bool& sealed);
    bool MarkSettled(const QString& applyCostId, qav::core::XInfo& info);
    // After a stored save: deleted payments leave the cache and their lines return to the lines table.
    void AfterSave(const QList<qav::entity::jxc::XPaymentEntity*>& stored, const QSet<QString>& settled);
    bool GetIsOpen(const qav::entity::jxc::XPaymentEntity* payment) const;

    qav::ui::custom::XEnhanceTableWidget* itemTable = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    QMap<QString, QVariant> loadMap;
    QList<qav::entity::jxc::XApplyCostItemEntity*> unsettled; // owned
    QList<qav::entity::jxc::XPaymentEntity*> payments;        // owned, each with its lines
};

} // namespace qav::ui::view
