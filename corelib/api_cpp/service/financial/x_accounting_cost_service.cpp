// Service of the accounting cost items.
#include "api_cpp/service/financial/x_accounting_cost_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/financial/x_accounting_cost_repository.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"

namespace qav::service::financial {

// Builds the cost items of one enterprise into trees, searches such trees and mirrors them in a
// tree widget. Rows are read flat through the generic finder and turned into trees by the entity's
// own BuildTree; RecurAppendData does the linking for a list that a caller has already loaded.
// Lookup and display then walk the sub lists recursively, so both expect linked items and not flat
// rows. The class adds no fields of its own, so its methods share nothing but the entities passed
// in.
XAccountingCostService::XAccountingCostService() : XBaseService(qav::repository::financial::XAccountingCostRepository::GetRepository()) {}
XAccountingCostService::~XAccountingCostService() = default;

XAccountingCostService& XAccountingCostService::GetService()
{
    static XAccountingCostService service;
    return service;
}

QList<qav::entity::financial::XAccountingCostEntity*> XAccountingCostService::GetAllEntity(const QString& enterpriseId)
{
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, enterpriseId, true));
    // Row order: the order in which the items were created.
    query.GetQueryProjections().SetOrderList({QStringLiteral("createtime")});
    query.GetQueryProjections().SetDescList({false});
    // The outcome of the read stays in this local report, so an empty list stands for no rows as
    // well as for a failed read.
    qav::core::XInfo info;
    const QList<qav::entity::financial::XAccountingCostEntity*> rows = GetAll(query, info);
    return qav::entity::financial::XAccountingCostEntity::BuildTree(rows);
}

void XAccountingCostService::RecurAppendData(qav::entity::financial::XAccountingCostEntity* parent,
                                             QList<qav::entity::financial::XAccountingCostEntity*>& all,
                                             QList<qav::entity::financial::XAccountingCostEntity*>& tops)
{
    using qav::entity::financial::XAccountingCostEntity;
    QList<XAccountingCostEntity*> linked;
    // The index moves on just for items that stay, because removing one shifts the next into the
    // same position.
    for (int i = 0; i < all.size();) {
        XAccountingCostEntity* item = all.at(i);
        const bool below = parent ? item->GetParentId() == parent->GetId() : item->GetParentId() == qav::core::NULL_STRING;
        if (!below) {
            ++i;
            continue;
        }
        all.removeAt(i);
        if (parent) {
            // Needs the parent's full name to be complete: a parent "A->B" with a child "C" gives
            // "A->B->C".
            item->SetFullName(parent->GetFullName() + QStringLiteral("->") + item->GetName());
            if (parent->GetIsInStorage())
                item->SetIsInStorage(true);
            item->SetParent(parent);
            parent->AppendSub(item);
        } else {
            item->SetFullName(item->GetName());
            tops.append(item);
        }
        item->SetEntityState(2);
        linked.append(item);
    }
    // Descends after the scan because the recursion removes from the same `all` and would upset
    // the index above. From B (below A), A and C (below B), the top pass takes A, the next one B
    // and the last one C.
    for (XAccountingCostEntity* item : linked)
        RecurAppendData(item, all, tops);
}

qav::entity::financial::XAccountingCostEntity* XAccountingCostService::GetByList(
    const QList<qav::entity::financial::XAccountingCostEntity*>& list, const QString& id)
{
    for (auto* item : list) {
        if (item->GetId() == id)
            return item;
        if (auto* found = GetByList(item->GetSubList(), id))
            return found;
    }
    return nullptr;
}

void XAccountingCostService::UpdateTreeWidgetShow(const QList<qav::entity::financial::XAccountingCostEntity*>& list,
                                                  qav::ui::custom::XTreeWidget* widget)
{
    if (list.isEmpty() || !widget)
        return;
    widget->Clear();
    UpdateTreeWidgetDataShow(list, widget, nullptr);
    // Runs last, since there is nothing to expand until the new items are in the widget.
    widget->RefreshExpanded();
}

void XAccountingCostService::UpdateTreeWidgetDataShow(const QList<qav::entity::financial::XAccountingCostEntity*>& list,
                                                      qav::ui::custom::XTreeWidget* widget,
                                                      qav::ui::custom::XTreeWidgetItem* parent)
{
    using qav::ui::custom::XTreeWidgetItem;
    // Also ends the recursion at items without sub items.
    if (list.isEmpty() || !widget)
        return;
    const QIcon icon(QStringLiteral(":/jxc/accountingCost.png"));
    for (auto* entity : list) {
        // Skipped before the recursion, so the descendants of a deleted item are not shown either.
        if (entity->GetIsDelEntityState())
            continue;
        QString text = entity->GetName();
        if (entity->GetIsInStorage())
            text += QLatin1Char('(') + qav::core::XLanguage::Tr(104) + QLatin1Char(')');
        XTreeWidgetItem* item = parent ? new XTreeWidgetItem(entity->GetId(), parent, 1001, text, nullptr, icon)
                                       : new XTreeWidgetItem(entity->GetId(), widget, 1001, text, nullptr, icon);
        widget->append(item); // the widget owns its items
        UpdateTreeWidgetDataShow(entity->GetSubList(), widget, item);
    }
}

} // namespace qav::service::financial

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::financial::XAccountingCostEntity>;
