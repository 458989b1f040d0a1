// The customers of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QVariant>

namespace qav::entity::customer {
class XCustomerEntity;
}
namespace qav::service::customer {
class XCustomerService;
}
namespace qav::service::jxc {
class XCollectionService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The customers of the enterprise in one paged, editable table: customers are added, edited,
// classified and marked for deletion (refused while they have collection records) in memory, saved
// together, and exported to a workbook. The loaded customers are the view's cache; pages read only
// the customers not yet in it.
class XCustomerView : public XBaseView
{
    Q_OBJECT
public:
    explicit XCustomerView(QWidget* parent);
    ~XCustomerView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void ViewExtendBtn(const QString& caption) override;

    const QList<qav::entity::customer::XCustomerEntity*>& GetCustomers() const { return customers_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

public slots:
    void Save() override;
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void SelectBtn(const QString& strEntityId, const QString& strPropertyName, bool& isSelect, QString& strTitle);

private:
    qav::entity::customer::XCustomerEntity* Find(const QString& id) const;
    int Setting(int type, int fallback) const;
    // Writes every live customer of the enterprise to a workbook the user names.
    void Export();
    // Sends command 608 for the ticked customers.
    void ReceivablesAnalysis();
    void Message(qav::core::XInfo info, qav::core::XInfoType type);

    QList<qav::entity::customer::XCustomerEntity*> customers_; // owned
    qav::service::customer::XCustomerService* customerService_;
    qav::service::jxc::XCollectionService* collectionService_;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::view
