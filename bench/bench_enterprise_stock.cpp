// Enterprise figures the cashier and the stock views load: per-material stock figures and one
// turnover ratio over 1,000 materials, 10,000 stock-in lines and 10,000 issue and order lines
// drawn from them, each customer's passed order money over 1,000 customers, pinyin initials of
// 1,000 material names, and the materials sharing a code. Prints ms per call (target: the
// cashier's load under 1 s).
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "x_bench_quick.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

using namespace qav::entity;

namespace {

// Returns the mean milliseconds per round, first round included, so one-time costs raise the
// figure. `rounds` must be above zero.
double Time(const std::function<void()>& work, int rounds)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        work();
    return double(timer.nsecsElapsed()) / 1e6 / rounds;
}

} // namespace

// Builds the whole enterprise in memory, linking stock-in lines, issues and orders by id, and only
// then times the five calculations one after another on that same object. Results are printed
// without a pass or fail, so the exit code is 0.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    customer::XEnterpriseEntity enterprise;
    QList<customer::XCustomerEntity*> customers;
    const int count = qav::bench::Sized(1000, 100);
    const int documents = qav::bench::Sized(2500, 250);
    for (int i = 0; i < count; ++i) {
        customers.append(new customer::XCustomerEntity(enterprise.GetId(), QStringLiteral("C%1").arg(i)));
        enterprise.AppendCustomer(customers.last());
    }
    auto* type = new material::XMaterialTypeEntity();
    type->SetBaseUnit(QStringLiteral("支"));
    enterprise.AppendMaterialType(type);
    QList<material::XMaterialEntity*> materials;
    for (int i = 0; i < count; ++i) {
        materials.append(new material::XMaterialEntity());
        materials.last()->SetTypeId(type->GetId());
    }
    // 10,000 passed stock-in lines in 2,500 documents, bought through cost lines of the materials.
    auto* application = new jxc::XApplyCostEntity();
    // Flat list of all stock-in lines, kept so that issue and order lines below can pick one by
    // index across documents.
    QList<jxc::XInStorageItemEntity*> inLines;
    QList<jxc::XInStorageEntity*> inStorages;
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
    for (int i = 0; i < documents; ++i) {
        auto* document = new jxc::XInStorageEntity();
        document->SetProcessStatus(3);
        // One document an hour: 2,500 of them run from 1 January to 15 April 2026, inside the year
        // the turnover call asks for.
        document->SetSubmitTime(start.addSecs(3600 * i));
        for (int j = 0; j < 4; ++j) {
            auto* cost = new jxc::XApplyCostItemEntity();
            // Walks through the materials in turn: document 0 buys materials 0 to 3, and with
            // 1,000 materials document 250 starts again at 0. Each material gets ten lines.
            cost->SetMaterialId(materials[(4 * i + j) % materials.size()]->GetId());
            cost->SetAmound(20);
            cost->SetWriteOffMoneyInt64(2000);
            auto* line = new jxc::XInStorageItemEntity();
            line->SetApplyCostItemId(cost->GetId());
            // The line receives its own clone while the original goes to the application below.
            // The clone has to be taken after the setters above, or it would lack the material,
            // amount and money.
            line->SetApplyCostItemEntity(cost->Clone());
            line->SetAmound(20);
            line->SetSuggestedRetailPriceInt64(150);
            application->AppendItem(cost);
            document->AppendItem(line);
            inLines.append(line);
        }
        inStorages.append(document);
    }
    enterprise.SetApplyCostList({application});
    enterprise.SetInStorageList(inStorages);
    QList<jxc::XOutStorageEntity*> outStorages;
    for (int i = 0; i < documents; ++i) {
        auto* document = new jxc::XOutStorageEntity();
        document->SetProcessStatus(3);
        document->SetSubmitTime(start.addSecs(3600 * i + 1800));
        for (int j = 0; j < 4; ++j) {
            auto* line = new jxc::XOutStorageItemEntity();
            line->SetInStorageItemId(inLines[(4 * i + j * 7) % inLines.size()]->GetId());
            // Amounts are 1 to 4 against 20 bought per line. With the order lines, which use each
            // stock-in line once as well, at most 8 of the 20 are taken, so no line runs out.
            line->SetAmound(1 + j);
            document->AppendItem(line);
        }
        outStorages.append(document);
    }
    enterprise.SetOutStorageList(outStorages);
    QList<jxc::XJxcOrderEntity*> orders;
    for (int i = 0; i < documents; ++i) {
        auto* order = new jxc::XJxcOrderEntity();
        order->SetCustomerId(customers[i % customers.size()]->GetId());
        order->SetSubmitTime(start.addSecs(3600 * i + 2400));
        // Every fifth order gets status 2 instead of 3, so the data mixes both. As 5 divides the
        // customer count, these orders fall on the same customers each time: 0, 5, 10 and so on.
        order->SetProcessStatus(i % 5 == 0 ? 2 : 3);
        for (int j = 0; j < 4; ++j) {
            auto* item = new jxc::XJxcOrderItemEntity();
            item->SetMaterialId(materials[(4 * i + j) % materials.size()]->GetId());
            item->SetInStorageItemId(inLines[(4 * i + j * 3) % inLines.size()]->GetId());
            item->SetAmound(1 + j);
            // The four items come to 150 + 151 + 152 + 153 = 606 per order.
            item->SetMoneyInt64(150 + j);
            order->AppendItem(item);
        }
        orders.append(order);
    }
    enterprise.SetJxcOrderList(orders);
    const QString readings = QStringLiteral("铝合金门窗型材玻璃五金配件密封胶条");
    QHash<QChar, QList<QChar>> initials;
    // Characters at odd positions get two possible initials and the others one, so names contain
    // characters with more than one reading. "金" occurs twice, both times at an even position, so
    // its second insert changes nothing.
    for (int i = 0; i < readings.size(); ++i)
        initials.insert(readings[i], i % 2 ? QList<QChar>{'a', 'b'} : QList<QChar>{'c'});
    for (int i = 0; i < materials.size(); ++i) {
        // Names start at one of seven offsets and ask for 6 to 15 characters. mid() returns what
        // is left when the text ends first: material 69 starts at 6, asks for 15 and gets 11.
        materials[i]->SetName(readings.mid(i % 7, 6 + i % 10));
        // With 1,000 materials, numbers 700 to 999 reuse the codes M0 to M299, which makes 300
        // pairs for the repeat search. A count of 700 or less yields no repeats.
        materials[i]->SetCode(QStringLiteral("M%1").arg(i % 700));
        // Appended only now, with type, name and code already set. The stock lines above needed
        // just the ids.
        enterprise.AppendMaterial(materials[i]);
    }
    // Each stock-in, issue and order document has four lines, so one figure serves all the printed
    // counts.
    const int lines = 4 * documents;
    std::printf("InitMaterialByInStock, %d materials x %d in-lines, %d out and order lines: %.2f ms\n", count, lines, lines,
                Time([&] { enterprise.InitMaterialByInStock(); }, 5));
    // The year must match the dates given to the documents above, otherwise the call would have
    // none of them to work on.
    std::printf("GetInventoryTurnoverRatioByYear, all materials: %.2f ms\n",
                Time([&] { enterprise.GetInventoryTurnoverRatioByYear(qav::core::NULL_STRING, 2026); }, 5));
    std::printf("InitCustomerConsumptionAmount, %d customers x %d order lines: %.2f ms\n", count, lines,
                Time([&] { enterprise.InitCustomerConsumptionAmount(); }, 5));
    std::printf("InitMaterialNamePinYin, %d materials: %.2f ms\n", count,
                Time([&] { enterprise.InitMaterialNamePinYin(initials); }, 5));
    // Runs 20 rounds where the other calls run 5, averaging over more calls.
    std::printf("GetRepeatMaterialByCode, %d materials: %.2f ms\n", count,
                Time([&] { enterprise.GetRepeatMaterialByCode({}); }, 20));
    return 0;
}
