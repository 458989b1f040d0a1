// Test fixture: the repository singleton of the test orders, with hand-written join queries.
#pragma once
#include "api_h/repository/x_base_repository_decl.h"
#include "entity/x_test_order_entity.h"

// Compiled once, in x_test_order_repository.cpp.
extern template class qav::core::XBaseRepository<qav::test::XTestOrderEntity>;

namespace qav::test {

// Singleton repository of XTestOrderEntity; its hand-written queries exercise XHandQuery.
class XTestOrderRepository : public qav::core::XBaseRepository<XTestOrderEntity>
{
public:
    ~XTestOrderRepository() override;
    static XTestOrderRepository& GetRepository();

    // The orders with the given code, each holding its lines (read through a LEFT JOIN), in code,
    // id and line-quantity order. Orders without lines hold none.
    QList<XTestOrderEntity*> GetAllWithLinesByCode(const QString& code);
    // For each given order id, in the given order, the number of its lines; 0 where none was read.
    QList<int> GetLineCountByOrderIds(const QList<QVariant>& ids);
    // Sets the amount of the orders with the given code; false when the statement failed.
    bool SetAmountByCode(const QString& code, int amount);

private:
    XTestOrderRepository();
};

} // namespace qav::test
