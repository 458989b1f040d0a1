// The cost applications of the enterprise.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include "ui/view/x_name_lookup.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include <QList>
#include <QMap>

namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::ui::view {

// The cost applications of the enterprise (view type 800): above, the lines other views proposed
// (command 823), edited, ticked and merged into a new application; below, the applications,
// paged newest first (only the user's own without privilege 803), created, deleted, edited in
// their cells, opened in their lines view, submitted into approval and given vouchers.
class XApplyCostView : public XJxcDocumentView
{
    Q_OBJECT
public:
    explicit XApplyCostView(QWidget* parent);
    ~XApplyCostView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;
    // Takes over the handed-over application lines into the waiting table.
    void AppendWaitItemList(const QList<qav::entity::jxc::XApplyCostItemEntity*>& items);
    // Submits one application into approval: refused while its lines view is open, when it was
    // submitted already or has no lines; otherwise one unit of the workflow.
    void Submit(qav::entity::jxc::XApplyCostEntity* application);

    const QList<qav::entity::jxc::XApplyCostItemEntity*>& GetWaitItemList() const { return waitItems; }
    const QList<qav::entity::jxc::XApplyCostEntity*>& GetApplications() const { return applications; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }
    qav::ui::custom::XEnhanceTableWidget* GetWaitTable() const { return waitTable; }
    // The number a new application of `createtime` gets ("FY", year, month, n); empty with the
    // database's message in `info` when the month's applications cannot be counted.
    QString NextNumber(const QDateTime& createtime, qav::core::XInfo& info) const;

public slots:
    void Save() override;

private slots:
    void WaitForPaging();
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void ApplyCostItemAdd(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void PropertyChangeItem(const QString& entityId, const QString& propertyName, const QVariant& value);
    // Waiting lines: the delete buttons and the parameter select button of that table.
    void DelWaitItem(const QList<QVariant>& entityIdList);
    void WaitItemSelect(const QString& entityId, const QString& propertyName, bool& isSelect, QString& title);

private:
    // A new application of the current user with the default texts and its number; null (the
    // message shown) when it cannot be numbered.
    qav::entity::jxc::XApplyCostEntity* NewApplication();
    // Stores the cache in order; false at the first refusal (shown).
    bool SaveApplications();
    QList<qav::ui::custom::XTableColumn> WaitColumns() const;
    QList<qav::ui::custom::XTableColumn> Columns() const;
    void FillRow(qav::entity::jxc::XApplyCostEntity* application, qav::ui::custom::XTableRow* row);
    void FillWaitRow(qav::entity::jxc::XApplyCostItemEntity* item, qav::ui::custom::XTableRow* row);

    qav::ui::custom::XEnhanceTableWidget* waitTable = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    QMap<QString, QVariant> loadMap;
    QList<qav::entity::jxc::XApplyCostEntity*> applications;         // owned
    QList<qav::entity::jxc::XApplyCostItemEntity*> waitItems;        // owned until merged
    QList<qav::entity::customer::XProjectEntity*> projects;          // owned
    QList<qav::entity::customer::XEngineeringEntity*> engineerings;  // owned
    XNameLookup projectChoices;
    XNameLookup jobNames;
};

} // namespace qav::ui::view
