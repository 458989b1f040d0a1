// The sales orders of the enterprise.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include "ui/view/x_name_lookup.h"
#include <QList>
#include <QMap>
#include <QVariant>

namespace qav::entity::jxc {
class XJxcOrderEntity;
}
namespace qav::service::jxc {
class XJxcOrderService;
class XTaskFlowService;
} // namespace qav::service::jxc
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The sales orders of the enterprise in one paged, editable table: orders are created with the
// month's next number, edited and marked for deletion in memory and saved together; an order is
// submitted for approval together with its approver's task, or approved at once when nobody
// approves. The loaded orders are the view's cache; pages read only the orders not yet in it.
class XJxcOrderView : public XJxcDocumentView
{
    Q_OBJECT
public:
    explicit XJxcOrderView(QWidget* parent);
    ~XJxcOrderView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;

    const QList<qav::entity::jxc::XJxcOrderEntity*>& GetOrders() const { return orders_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    // The number the next order created in the month of `date` gets: "DD" + yyyyMM + the largest
    // running number stored for that month + 1 (the month's count + 1 when none is readable).
    // False with the read's message when the month's numbers could not be read.
    bool NextNumber(const QDate& date, int& number, qav::core::XInfo& info) const;

public slots:
    void Save() override;
    void Paging();
    void Add();
    void Del(const QList<QVariant>& ids);
    void Operation(const QString& caption, const QList<QVariant>& ids);
    void PropertyChange(const QString& id, const QString& property, const QVariant& value);

private:
    qav::entity::jxc::XJxcOrderEntity* Find(const QString& id) const;
    bool GetIsDesignModule() const;
    // Reads the names of the customers, projects and jobs of `shown` that the view does not know yet.
    void LearnNames(const QList<qav::entity::jxc::XJxcOrderEntity*>& shown);
    // Submits the orders in order; an order without lines or a failed write ends the submission.
    void Submit(const QList<QVariant>& ids);
    // Submits one order: its status, submit time, row and approver task in one write.
    bool SubmitOne(qav::entity::jxc::XJxcOrderEntity* order);
    void Message(qav::core::XInfo info, qav::core::XInfoType type);

    QList<qav::entity::jxc::XJxcOrderEntity*> orders_; // owned
    XNameLookup projects_;
    XNameLookup jobs_;
    XNameLookup customers_;
    QMap<QString, QVariant> loadMap_;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    qav::service::jxc::XJxcOrderService* orderService_;
    qav::service::jxc::XTaskFlowService* taskFlowService_;
};

} // namespace qav::ui::view
