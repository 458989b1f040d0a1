// The lines of one write-off (a cost application).
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include <QList>
#include <QMap>

namespace qav::entity::customer {
class XCustomerEntity;
}
namespace qav::entity::jxc {
class XApplyCostEntity;
class XApplyCostItemEntity;
} // namespace qav::entity::jxc

namespace qav::ui::view {

// The lines of one write-off (view type 817): per line what was applied for and received, and,
// while the write-off is open, the money actually spent and the party to be paid (a customer or
// the handler). Two extension buttons fill the applied subtotal as write-off money and copy the
// first line's party to all lines. Closing asks the write-off view to reload the application.
class XWriteOffItemView : public XJxcDocumentView
{
    Q_OBJECT
public:
    // Takes over `entity`.
    XWriteOffItemView(qav::entity::jxc::XApplyCostEntity* entity, QWidget* parent);
    ~XWriteOffItemView() override;

    qav::entity::jxc::XApplyCostEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

    bool GetIsEditable() const { return editable; }
    const QList<qav::entity::jxc::XApplyCostItemEntity*>& GetLines() const { return lines; }
    const QMap<QVariant, QString>& GetSettlementChoices() const { return choices; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }

    static QString DefaultMoneyCaption() { return QStringLiteral("填写默认核销金额"); }
    static QString CopyPartyCaption() { return QStringLiteral("拷贝第一项结算客户"); }

public slots:
    void Save() override;

private slots:
    void Paging();
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void OnExtendBtn(const QString& btnName);

private:
    void FillRow(qav::entity::jxc::XApplyCostItemEntity* line, qav::ui::custom::XTableRow* row);

    qav::entity::jxc::XApplyCostEntity* entity;                  // owned
    QList<qav::entity::jxc::XApplyCostItemEntity*> lines;        // owned
    QList<qav::entity::customer::XCustomerEntity*> customers;    // owned
    QMap<QVariant, QString> choices;
    bool editable = false;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
};

} // namespace qav::ui::view
