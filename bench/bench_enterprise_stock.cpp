// Enterprise figures the cashier loads: each customer's passed order money over 1,000 customers
// and 10,000 order lines, pinyin initials of 1,000 material names, and the materials sharing a
// code. Prints ms per call (target: the cashier's load under 1 s).
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

using namespace qav::entity;

namespace {

double Time(const std::function<void()>& work, int rounds)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        work();
    return double(timer.nsecsElapsed()) / 1e6 / rounds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    customer::XEnterpriseEntity enterprise;
    QList<customer::XCustomerEntity*> customers;
    for (int i = 0; i < 1000; ++i) {
        customers.append(new customer::XCustomerEntity(enterprise.GetId(), QStringLiteral("C%1").arg(i)));
        enterprise.AppendCustomer(customers.last());
    }
    QList<jxc::XJxcOrderEntity*> orders;
    for (int i = 0; i < 2500; ++i) {
        auto* order = new jxc::XJxcOrderEntity();
        order->SetCustomerId(customers[i % customers.size()]->GetId());
        order->SetProcessStatus(i % 5 == 0 ? 2 : 3);
        for (int j = 0; j < 4; ++j) {
            auto* item = new jxc::XJxcOrderItemEntity();
            item->SetMaterialId(QString::number(j));
            item->SetAmound(1 + j);
            item->SetMoneyInt64(150 + j);
            order->AppendItem(item);
        }
        orders.append(order);
    }
    enterprise.SetJxcOrderList(orders);
    const QString readings = QStringLiteral("铝合金门窗型材玻璃五金配件密封胶条");
    QHash<QChar, QList<QChar>> initials;
    for (int i = 0; i < readings.size(); ++i)
        initials.insert(readings[i], i % 2 ? QList<QChar>{'a', 'b'} : QList<QChar>{'c'});
    for (int i = 0; i < 1000; ++i) {
        auto* material = new material::XMaterialEntity();
        material->SetName(readings.mid(i % 7, 6 + i % 10));
        material->SetCode(QStringLiteral("M%1").arg(i % 700));
        enterprise.AppendMaterial(material);
    }
    std::printf("InitCustomerConsumptionAmount, 1000 customers x 10000 order lines: %.2f ms\n",
                Time([&] { enterprise.InitCustomerConsumptionAmount(); }, 5));
    std::printf("InitMaterialNamePinYin, 1000 materials: %.2f ms\n",
                Time([&] { enterprise.InitMaterialNamePinYin(initials); }, 5));
    std::printf("GetRepeatMaterialByCode, 1000 materials: %.2f ms\n",
                Time([&] { enterprise.GetRepeatMaterialByCode({}); }, 20));
    return 0;
}
