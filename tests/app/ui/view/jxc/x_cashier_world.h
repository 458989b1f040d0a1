// A small shop for the cashier till's tests.
#pragma once
#include <QString>
#include <QStringList>

namespace qav::entity::customer {
class XEnterpriseEntity;
}

namespace qav::test {

// Stores, and adds to the enterprise's in-memory lists, one goods type (base unit "个") with:
//   "A12苹果"  code A12, barcode 6901, extend unit "箱" of 12; an approved stock batch of 100 at the
//             suggested retail price 2.50 (250)
//   "B7香蕉"   code B7, no stock batch (no retail price)
// and the member "老王" with the phone 13800000000. Materials are found by their names' pinyin
// list, which holds the names themselves here.
class XCashierWorld
{
public:
    // The tables the till reads and writes.
    static const QStringList& Classes();
    // false with `why` at the first row that could not be stored.
    bool Seed(qav::entity::customer::XEnterpriseEntity* enterprise, const QString& usersId, QString* why);

    QString type, apple, banana, box, batch, member;
};

} // namespace qav::test
