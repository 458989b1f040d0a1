// A small shop for the cashier till's tests.
#include "x_cashier_world.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_info.h"
#include <QDateTime>

namespace qav::test {

namespace {
// Saves one entity and turns a failure into text: the entity's runtime class name, a colon and the
// message that Save left in `info`. `why` may be null, in which case only the false result reports
// the failure. On success `why` is left untouched.
bool Store(qav::core::XBaseEntity* entity, QString* why)
{
    qav::core::XInfo info;
    if (entity->Save(info))
        return true;
    if (why)
        *why = entity->metaObject()->className() + QStringLiteral(": ") + info.GetInfo();
    return false;
}
} // namespace

const QStringList& XCashierWorld::Classes()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const QStringList classes{
        "XEnterpriseEntity",         "XUsersEntity",          "XCustomerEntity",         "XMaterialEntity",
        "XMaterialTypeEntity",       "XMaterialExtendUnitEntity", "XMaterialImageEntity", "XMaterialParamEntity",
        "XMaterialParamValueEntity", "XInStorageEntity",      "XInStorageItemEntity",    "XWarehouseLocationEntity",
        "XApplyCostEntity",          "XApplyCostItemEntity",  "XOutStorageEntity",       "XOutStorageItemEntity",
        "XJxcOrderEntity",           "XJxcOrderItemEntity",   "XReturnsExchangesEntity", "XReturnsExchangesItemEntity",
        "XUiConfigEntity",           "XPrintTemplateEntity",  "XPrintWidgetEntity",      "XUsersLogEntity",
        "XSystemLogEntity",          "XExamineEntity",        "XStorageEntity",          "XShelfEntity",
        "XLatelyEntity",             "XTaskFlowEntity",       "XUsersPrivilegesEntity"};
    return classes;
}

// `enterprise` must not be null. Rows go in parent first: type, materials, unit, stock document,
// its line, then the member. A failure returns at once and undoes nothing: rows already stored and
// entries already appended stay. The id fields are filled before the matching Store call, so a set
// id alone does not prove that its row exists.
bool XCashierWorld::Seed(qav::entity::customer::XEnterpriseEntity* enterprise, const QString& usersId, QString* why)
{
    const QString e = enterprise->GetId();
    auto* goods = new qav::entity::material::XMaterialTypeEntity();
    goods->SetEnterpriseId(e);
    goods->SetName(QStringLiteral("商品"));
    goods->SetBaseUnit(QStringLiteral("个"));
    type = goods->GetId();
    enterprise->AppendMaterialType(goods);
    if (!Store(goods, why))
        return false;

    // Reads the field `type`, so it must run after that is set. It only builds the material and
    // appends it to the enterprise; storing is left to the caller.
    const auto material = [&](const QString& name, const QString& code, const QString& barcode) {
        auto* m = new qav::entity::material::XMaterialEntity(e, type);
        m->SetName(name);
        m->SetCode(code);
        m->SetBarcode(barcode);
        m->SetPinyinNameList({name});
        enterprise->AppendMaterial(m);
        return m;
    };
    qav::entity::material::XMaterialEntity* a = material(QStringLiteral("A12苹果"), QStringLiteral("A12"), QStringLiteral("6901"));
    qav::entity::material::XMaterialEntity* b = material(QStringLiteral("B7香蕉"), QStringLiteral("B7"), QStringLiteral("6902"));
    apple = a->GetId();
    banana = b->GetId();
    auto* unit = new qav::entity::material::XMaterialExtendUnitEntity(apple);
    unit->SetName(QStringLiteral("箱"));
    unit->SetConversionRate(12);
    box = unit->GetId();
    a->AppendMaterialExtendUnitItem(unit);
    // The `||` chain stops at the first failure, so `why` names that row. The unit has its own
    // call, after the apple whose id it carries.
    if (!Store(a, why) || !Store(b, why) || !Store(unit, why))
        return false;

    // The document and its line are locals that join no list of the enterprise. They are gone when
    // Seed returns, leaving the stored rows and the id in `batch`.
    qav::entity::jxc::XInStorageEntity in(e, usersId);
    in.SetProcessStatus(3);
    // Relative to the clock, so the batch is a day old whenever the test runs.
    in.SetSubmitTime(QDateTime::currentDateTime().addDays(-1));
    qav::entity::jxc::XInStorageItemEntity line(in.GetId());
    line.SetType(2);
    line.SetMaterialId(apple);
    line.SetAmound(100);
    line.SetSuggestedRetailPriceInt64(250);
    batch = line.GetId();
    if (!Store(&in, why) || !Store(&line, why))
        return false;

    auto* wang = new qav::entity::customer::XCustomerEntity(e, QStringLiteral("老王"));
    wang->SetContactsInfo(QStringLiteral("13800000000"));
    member = wang->GetId();
    enterprise->AppendCustomer(wang);
    return Store(wang, why);
}

} // namespace qav::test
