// Test fixture: the repository singleton of the test orders, with hand-written join queries.
#include "repository/x_test_order_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_hand_query.h"

X_REGISTER_ENTITY(qav::test::XTestOrderEntity)

namespace qav::test {

using qav::core::XBeanTool;
using qav::core::XHandQuery;

XTestOrderRepository::XTestOrderRepository() = default;
XTestOrderRepository::~XTestOrderRepository() = default;

XTestOrderRepository& XTestOrderRepository::GetRepository()
{
    static XTestOrderRepository repository;
    return repository;
}

QList<XTestOrderEntity*> XTestOrderRepository::GetAllWithLinesByCode(const QString& code)
{
    const QVector<QString>& orderColumns = GetMappingPropertiesVector();
    const QVector<QString> lineColumns = XTestOrderLineEntity().GetMappingProperties();
    XHandQuery query(QStringLiteral("GetAllWithLinesByCode"),
                     QStringLiteral("SELECT ") + XBeanTool::GetSqlAs(orderColumns, QStringLiteral("o")) + QLatin1Char(',')
                         + XBeanTool::GetSqlAs(lineColumns, QStringLiteral("l"))
                         + QStringLiteral(" FROM tb_test_order AS o LEFT JOIN tb_test_order_line AS l ON l.order_id=o.id"
                                          " WHERE o.code='")
                         + XHandQuery::Escape(code) + QStringLiteral("' ORDER BY o.code,o.id,l.quantity"));
    QList<XTestOrderEntity*> result;
    if (!query.Read())
        return result;
    QList<XTestOrderEntity*> orders = query.GetEntities<XTestOrderEntity>(orderColumns, QStringLiteral("o"));
    QList<XTestOrderLineEntity*> lines = query.GetEntities<XTestOrderLineEntity>(lineColumns, QStringLiteral("l"));
    // One order per row: the first of each id is kept and takes the lines of its rows; a row
    // whose LEFT JOIN found no line yields an empty line, which is deleted.
    QMap<QString, XTestOrderEntity*> kept;
    for (int i = 0; i < orders.size(); ++i) {
        XTestOrderEntity* order = orders.at(i);
        XTestOrderLineEntity* line = i < lines.size() ? lines.at(i) : nullptr;
        XTestOrderEntity* holder = kept.value(order->GetId());
        if (!holder) {
            holder = order;
            kept.insert(order->GetId(), order);
            result.append(order);
        } else {
            delete order;
        }
        // The join key tells a real line from the empty one of a row without partner (whose
        // columns are NULL: the reference reads as the null marker).
        if (line && line->GetOrderId() == holder->GetId())
            holder->AppendSubByList({line});
        else
            delete line;
    }
    return result;
}

QList<int> XTestOrderRepository::GetLineCountByOrderIds(const QList<QVariant>& ids)
{
    QList<int> counts;
    for (int i = 0; i < ids.size(); ++i)
        counts.append(0);
    if (ids.isEmpty())
        return counts;
    XHandQuery query(QStringLiteral("GetLineCountByOrderIds"),
                     QStringLiteral("SELECT order_id,COUNT(id) FROM tb_test_order_line WHERE order_id IN (")
                         + XBeanTool::GetIn(ids) + QStringLiteral(") GROUP BY order_id"));
    if (!query.Read())
        return counts;
    for (const QList<QVariant>& row : query.GetRows()) {
        for (int i = 0; i < ids.size(); ++i) {
            if (row.size() > 1 && ids.at(i).toString() == row.at(0).toString())
                counts[i] = row.at(1).toInt();
        }
    }
    return counts;
}

bool XTestOrderRepository::SetAmountByCode(const QString& code, int amount)
{
    XHandQuery query(QStringLiteral("SetAmountByCode"),
                     QStringLiteral("UPDATE tb_test_order SET amount=") + QString::number(amount)
                         + QStringLiteral(" WHERE code='") + XHandQuery::Escape(code) + QLatin1Char('\''));
    return query.Update();
}

} // namespace qav::test

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::test::XTestOrderEntity>;
