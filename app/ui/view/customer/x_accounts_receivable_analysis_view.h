// What chosen customers have paid and still owe.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QString>
#include <QVariant>

class QHBoxLayout;
class QVBoxLayout;

namespace qav::entity::customer {
class XCustomerEntity;
class XEnterpriseEntity;
}
namespace qav::service::customer {
class XCustomerService;
}
namespace qav::ui::custom {
class XComboBox;
class XStackedChart;
}

namespace qav::ui::view {

// What the chosen customers have paid of their projects' contract value and what they still owe,
// as stacked bar charts of eight customers each, ranked by total, unpaid or paid amount; the print
// button hands the ranked customers to the receivables report form (command 609).
class XAccountsReceivableAnalysisView : public XBaseView
{
    Q_OBJECT
public:
    // No parent: the view dock takes it.
    explicit XAccountsReceivableAnalysisView(const QList<QVariant>& customerIdList);
    ~XAccountsReceivableAnalysisView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void ViewExtendBtn(const QString& name) override;

    const QList<QVariant>& GetCustomerIdList() const { return customerIdList; }
    // The customers in the current ranking order.
    const QList<qav::entity::customer::XCustomerEntity*>& GetCustomerList() const { return customers; }
    const QList<qav::ui::custom::XStackedChart*>& GetChartList() const { return charts; }
    qav::ui::custom::XComboBox* GetRankComboBox() const { return rankBox; }
    qav::ui::custom::XComboBox* GetPrintTemplateComboBox() const { return printTemplateBox; }
    const QString& GetPrintTemplateId() const { return printTemplateId; }

    // Works out the contract total, the paid and the unpaid amount of the customer and its amounts per
    // project from its loaded projects (evaluated door/windows, unit prices) and collections.
    static void ComputeAmounts(qav::entity::customer::XCustomerEntity& customer,
                               qav::entity::customer::XEnterpriseEntity* enterprise);

public slots:
    void OnRank(int index);
    void OnPrintTemplateChanged(int index);

private:
    void BuildTopRow();
    // Loads the customers in the order of the ids; false with the reason in `info`.
    bool LoadCustomers(qav::core::XInfo& info);

    QList<qav::entity::customer::XCustomerEntity*> customers; // owned, in ranking order
    QList<qav::entity::customer::XCustomerEntity*> loadOrder_; // the same customers in the order of the ids
    QList<QVariant> customerIdList;
    QVBoxLayout* mainLayout = nullptr;
    QHBoxLayout* topLayout = nullptr;
    qav::ui::custom::XComboBox* rankBox = nullptr;
    qav::ui::custom::XComboBox* printTemplateBox = nullptr;
    QList<qav::ui::custom::XStackedChart*> charts;
    QString printTemplateId;
    qav::service::customer::XCustomerService* customerService = nullptr; // not owned
};

} // namespace qav::ui::view
