// The approval inbox of the signed-in user.
#pragma once
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "ui/view/jxc/x_jxc_document_view.h"
#include <QList>
#include <QMap>

class QVBoxLayout;

namespace qav::entity::basics {
class XUsersEntity;
}
namespace qav::entity::jxc {
class XExamineEntity;
}
namespace qav::ui::custom {
class XTabWidget;
}

namespace qav::ui::view {

// The approval inbox (view type 803): one tab per document kind the user may examine (cost
// applications, stock-in, stock-out, write-offs, orders), each with the documents waiting for the
// user's decision and a paged table of the decisions taken. The pending rows come from the user's
// open review task flows; the decisions go through the approval workflow, one unit per record.
class XExamineView : public XJxcDocumentView
{
    Q_OBJECT
public:
    // The kinds in tab order.
    enum Kind { ApplyCost = 0, InStorage, OutStorage, WriteOff, JxcOrder, KindCount };

    explicit XExamineView(QWidget* parent);
    ~XExamineView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    // Turns the open review flows not seen before into pending rows of documents still waiting;
    // flows whose document no longer waits are deleted once the documents' read succeeded.
    void AppendTaskFlow(const QList<qav::entity::jxc::XTaskFlowEntity*>& taskFlows) override;
    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;
    const QList<qav::entity::jxc::XTaskFlowEntity*>& GetTaskFlowList() const { return taskFlows; }

    // The kind's tables (null when its tab is not built) and lists, for the program's own checks.
    qav::ui::custom::XEnhanceTableWidget* GetPendingTable(int kind) const { return pendingTables[kind]; }
    qav::ui::custom::XEnhanceTableWidget* GetReviewedTable(int kind) const { return reviewedTables[kind]; }
    const QList<qav::entity::jxc::XExamineEntity*>& GetPendingList(int kind) const { return pendingLists[kind]; }
    const QList<qav::entity::jxc::XExamineEntity*>& GetReviewedCache(int kind) const { return reviewedCaches[kind]; }
    qav::ui::custom::XTabWidget* GetTabWidget() const { return tabWidget; }
    double GetMonthOwnAuthoritySum() const { return monthOwnAuthoritySum; }
    // The examine source type and review task type of a kind.
    static int SourceType(int kind);
    static int TaskType(int kind);

public slots:
    void PagingApplyCost();
    void PagingNewApplyCost();
    void PagingInStorage();
    void PagingNewInStorage();
    void PagingOutStorage();
    void PagingNewOutStorage();
    void PagingWriteOffApplyCost();
    void PagingNewWriteOffApplyCost();
    void PagingJxcOrder();
    void PagingNewJxcOrder();
    // A row button; the records are found by their ids (pending lists first, then the caches).
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);

private:
    QList<qav::ui::custom::XTableColumn> Columns(int kind, bool reviewed) const;
    QList<QString> PendingButtons(int kind) const;
    void FillPending(int kind);
    void FillReviewed(int kind);
    void FillCells(int kind, bool reviewed, qav::entity::jxc::XExamineEntity* record, qav::ui::custom::XTableRow* row);
    bool GetIsKindDocument(int kind, const qav::entity::jxc::XExamineEntity* record) const;
    // The button of a row of `kind`'s pending (or reviewed) table.
    void OperationOn(int kind, bool pending, const QString& btnName, const QList<QVariant>& ids);
    void Decide(int kind, int decision, const QString& decisionText, const QList<QVariant>& ids);
    // Deletes the view's open review flows of `kind` for a document that no longer waits.
    void RemoveFlowsOf(int kind, const QString& documentId);
    void Details(int kind, bool pending, const QString& id);
    void Voucher(const QString& id);
    QString ExaminerText(const qav::entity::jxc::XExamineEntity* record) const;
    QString UsersText(const qav::entity::basics::XUsersEntity* user) const;

    double monthOwnAuthoritySum = 0;
    bool isViewAll = false;
    QList<qav::entity::jxc::XExamineEntity*> pendingLists[KindCount];
    QList<qav::entity::jxc::XExamineEntity*> reviewedCaches[KindCount];
    QList<qav::entity::basics::XUsersEntity*> examiners;
    QList<qav::entity::basics::XUsersEntity*> handlers;
    QVBoxLayout* layout = nullptr;
    qav::ui::custom::XTabWidget* tabWidget = nullptr;
    qav::ui::custom::XEnhanceTableWidget* pendingTables[KindCount] = {};
    qav::ui::custom::XEnhanceTableWidget* reviewedTables[KindCount] = {};
    QList<qav::entity::jxc::XTaskFlowEntity*> taskFlows;
};

} // namespace qav::ui::view
