// The purchase to-dos of the signed-in user.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include <QList>
#include <QMap>

namespace qav::service::jxc {
class XApplyCostService;
class XTaskFlowService;
} // namespace qav::service::jxc

namespace qav::ui::view {

// The purchase to-dos of the signed-in user (view type 805): above, the approved cost applications
// whose to-dos arrived since the view opened; below, every application the user handles from its
// approval on, paged newest first. Either table prints an application with the chosen to-do
// template (each print counted), opens its vouchers or its lines.
class XPurchaseView : public XJxcDocumentView
{
    Q_OBJECT
public:
    explicit XPurchaseView(QWidget* parent);
    ~XPurchaseView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    // Takes over the open purchase flows (type 6) not seen before: their applications join the
    // waiting table with a print count of 0 and the flows are completed; flows whose application
    // is gone are deleted. The flows stay owned by the dispatcher's cache.
    void AppendTaskFlow(const QList<qav::entity::jxc::XTaskFlowEntity*>& taskFlows) override;

    const QList<qav::entity::jxc::XTaskFlowEntity*>& GetTaskFlowList() const { return taskFlows; }
    const QList<qav::entity::jxc::XApplyCostEntity*>& GetApplications() const { return applications; }
    const QList<qav::entity::jxc::XApplyCostEntity*>& GetWaitApplications() const { return waitApplications; }
    const QString& GetPrintTemplateId() const { return printTemplateId; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }
    qav::ui::custom::XEnhanceTableWidget* GetWaitTable() const { return waitTable; }

private slots:
    void WaitForPaging();
    void Paging();
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void SendPrintTemplateSelected(const QString& title, const QVariant& value);

private:
    QList<qav::ui::custom::XTableColumn> Columns() const;
    void FillRow(qav::entity::jxc::XApplyCostEntity* application, qav::ui::custom::XTableRow* row) const;
    // Writes `count` as the stored print count of `application` and, once stored, into every
    // copy of it the view holds; false with the database's message shown.
    bool StorePrintCount(qav::entity::jxc::XApplyCostEntity* application, int count);
    void Print(qav::entity::jxc::XApplyCostEntity* application);

    qav::service::jxc::XApplyCostService* applyCostService;
    qav::service::jxc::XTaskFlowService* taskFlowService;
    qav::ui::custom::XEnhanceTableWidget* waitTable = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    QMap<QString, QVariant> loadMap;
    QString printTemplateId;
    QList<qav::entity::jxc::XApplyCostEntity*> applications;      // owned
    QList<qav::entity::jxc::XApplyCostEntity*> waitApplications;  // owned
    QList<qav::entity::jxc::XTaskFlowEntity*> taskFlows;          // handed over, owned by the dispatcher
};

} // namespace qav::ui::view
