// A small enterprise for the warehouse view tests: one material type (base unit "个"), materials with
// an extension unit "箱" of rate 12, stock documents and batches of the kinds the views tell apart,
// stored in the test database (the materials too, when one is open) and held by the application's
// enterprise.
#pragma once
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_info.h"
#include "x_application.h"
#include "x_test_seed.h"
#include <QStringList>
#include <memory>

namespace qav::test {

// Every table the warehouse views read, directly or through their load maps.
inline QStringList WarehouseClasses()
{
    return {"XInStorageEntity",        "XInStorageItemEntity",  "XOutStorageEntity",       "XOutStorageItemEntity",
            "XReturnsExchangesEntity", "XReturnsExchangesItemEntity", "XStorageEntity",    "XShelfEntity",
            "XWarehouseLocationEntity", "XJxcClassifyEntity",   "XCustomerEntity",         "XUsersEntity",
            "XApplyCostEntity",        "XApplyCostItemEntity",  "XProcessDrawEntity",      "XBatchEntity",
            "XProjectEntity",          "XSemiFinishedEntity",   "XJxcOrderEntity",         "XJxcOrderItemEntity",
            "XUsersLogEntity",         "XMaterialEntity",       "XMaterialTypeEntity",     "XMaterialExtendUnitEntity",
            "XSystemLogEntity"};
}

// Stores `entity` through its service's Save (as new) and returns its id; the caller keeps it.
template <typename Service, typename Entity> QString Stored(Service& service, Entity* entity)
{
    qav::core::XInfo info;
    if (!service.Save(entity, false, info))
        qWarning() << "store failed:" << info.GetInfo();
    return entity->GetId();
}

struct XWarehouseWorld
{
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise;
    qav::entity::material::XMaterialTypeEntity* type = nullptr;       // owned by the enterprise
    qav::entity::material::XMaterialEntity* bolt = nullptr;           // with the unit "箱"
    qav::entity::material::XMaterialExtendUnitEntity* box = nullptr;  // owned by the material

    // An enterprise of `id` with one type and the materials named, the first with the box unit.
    explicit XWarehouseWorld(const QString& id, const QStringList& materials = {QStringLiteral("螺栓")})
        : enterprise(std::make_unique<qav::entity::customer::XEnterpriseEntity>(QStringLiteral("u1"), QStringLiteral("企业")))
    {
        enterprise->SetId(id);
        type = new qav::entity::material::XMaterialTypeEntity();
        type->SetEnterpriseId(id);
        type->SetName(QStringLiteral("五金"));
        type->SetBaseUnit(QStringLiteral("个"));
        enterprise->GetMaterialTypeList().append(type);
        for (const QString& name : materials) {
            auto* material = new qav::entity::material::XMaterialEntity(id, type->GetId());
            material->SetName(name);
            enterprise->GetMaterialList().append(material);
        }
        bolt = enterprise->GetMaterialList().first();
        box = new qav::entity::material::XMaterialExtendUnitEntity(bolt->GetId());
        box->SetName(QStringLiteral("箱"));
        box->SetConversionRate(12);
        bolt->AppendMaterialExtendUnitItem(box);
        qav::X_APPLICATION.enterprise = enterprise.get();
        StoreMaterials();
    }
    ~XWarehouseWorld() { qav::X_APPLICATION.enterprise = nullptr; }
    // Stores the materials as new rows in the open test database, as the catalogue does; a world
    // kept over several tests stores them again after each reset of the database.
    bool StoreMaterials() const { return StoreAsNew(enterprise->GetMaterialList()); }
};

} // namespace qav::test
