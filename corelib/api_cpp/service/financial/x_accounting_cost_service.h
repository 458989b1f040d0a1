// Service of the accounting cost items.
#pragma once
#include "api_cpp/entity/financial/x_accounting_cost_entity.h"
#include "api_h/service/x_base_service_decl.h"

namespace qav::ui::custom {
class XTreeWidget;
class XTreeWidgetItem;
} // namespace qav::ui::custom

// Compiled once, in x_accounting_cost_service.cpp.
extern template class qav::core::XBaseService<qav::entity::financial::XAccountingCostEntity>;

namespace qav::service::financial {

// Process-wide service of XAccountingCostEntity; its generic finders and writes and the tree.
class QAV_CORE_API XAccountingCostService : public qav::core::XBaseService<qav::entity::financial::XAccountingCostEntity>
{
public:
    ~XAccountingCostService() override;
    static XAccountingCostService& GetService();
    // The enterprise's items as trees of top-level items (owned by the caller), full names and
    // storage flags filled; an empty list when the rows cannot be read.
    QList<qav::entity::financial::XAccountingCostEntity*> GetAllEntity(const QString& enterpriseId);
    // Links the loaded items below `parent` (full names "A->B", storage flag inherited in memory),
    // or, for a null parent, appends the top items to `tops` and links below them. Items linked
    // are taken out of `all`, so a cycle of parent ids ends; what is left had no reachable parent.
    void RecurAppendData(qav::entity::financial::XAccountingCostEntity* parent,
                         QList<qav::entity::financial::XAccountingCostEntity*>& all,
                         QList<qav::entity::financial::XAccountingCostEntity*>& tops);
    // The item with `id` among the items and their descendants, depth first; null when none.
    qav::entity::financial::XAccountingCostEntity* GetByList(
        const QList<qav::entity::financial::XAccountingCostEntity*>& list, const QString& id);
    // Replaces the widget's items by the items and their descendants and restores what was
    // expanded; an empty list or a null widget leaves the widget as it is.
    void UpdateTreeWidgetShow(const QList<qav::entity::financial::XAccountingCostEntity*>& list,
                              qav::ui::custom::XTreeWidget* widget);
    // Adds the items not marked deleted and their descendants below `parent` (null: at the top).
    void UpdateTreeWidgetDataShow(const QList<qav::entity::financial::XAccountingCostEntity*>& list,
                                  qav::ui::custom::XTreeWidget* widget, qav::ui::custom::XTreeWidgetItem* parent);

private:
    XAccountingCostService();
};

} // namespace qav::service::financial
