// An enterprise (workshop) with the catalogues and documents its views and statistics read.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_owned_list.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_table_changes.h"

namespace qav::entity::customer {

namespace {
// Takes ownership of an item unless it is null or already in the list. The test compares pointers,
// not ids, and keeps the destructor from deleting one object twice; two objects with the same id
// are both kept. It searches the whole list per call, so adding many items this way takes
// quadratic time, which AppendMaterialList avoids for materials.
template <typename T>
void AppendOwned(QList<T*>& list, T* item)
{
    if (item && !list.contains(item))
        list.append(item);
}
} // namespace

// The ids start as the null marker rather than as empty strings, which GetGoneMaterialIds, for
// one, tests for separately.
XEnterpriseEntity::XEnterpriseEntity() : XEnterpriseEntity(qav::core::NULL_STRING, QString()) {}

// The given user is recorded both as creator and as current user. SetUsersEntity later changes the
// current user alone.
XEnterpriseEntity::XEnterpriseEntity(const QString& usersId, const QString& name) : XBaseEntity(name)
{
    SetCreateUsersId(usersId);
    SetUsersId(usersId);
    SetJxcApplyCostDefAccountingCostId(qav::core::NULL_STRING);
}

// Deletes the user and the elements of every list. Each object may therefore sit in one list only:
// customers_ and araCustomers_ have the same element type, and a customer placed in both would be
// deleted twice. A new owned list in the header needs its line here too.
XEnterpriseEntity::~XEnterpriseEntity()
{
    delete users_;
    qDeleteAll(projects_);
    qDeleteAll(series_);
    qDeleteAll(materialTypes_);
    qDeleteAll(materials_);
    qDeleteAll(materialBrands_);
    qDeleteAll(regionTypes_);
    qDeleteAll(currencyParams_);
    qDeleteAll(semiFinishedTypes_);
    qDeleteAll(currencyCosts_);
    qDeleteAll(customers_);
    qDeleteAll(orders_);
    qDeleteAll(returnsExchanges_);
    qDeleteAll(printTemplates_);
    qDeleteAll(applyCosts_);
    qDeleteAll(outStorages_);
    qDeleteAll(araCustomers_);
    qDeleteAll(doorWindowBrands_);
    qDeleteAll(inStorages_);
}

// The column strings repeat the Q_PROPERTY names in the header, so a renamed column has to be
// changed in both places.
X_COLUMN_SETTER(XEnterpriseEntity, SetUsersId, const QString&, usersId_, "users_id")
X_COLUMN_SETTER(XEnterpriseEntity, SetCreateUsersId, const QString&, createUsersId_, "create_users_id")
X_COLUMN_SETTER(XEnterpriseEntity, SetJxcAdvanceMoneyAdditional, int, jxcAdvanceMoneyAdditional_,
                "jxc_advance_money_additional")
X_COLUMN_SETTER(XEnterpriseEntity, SetJxcApplyCostDefAccountingCostId, const QString&, jxcApplyCostDefAccountingCostId_,
                "jxc_apply_cost_def_accounting_cost_id")
X_COLUMN_SETTER(XEnterpriseEntity, SetEmployeesCount, int, employeesCount_, "employees_count")

XEnterpriseEntity& XEnterpriseEntity::SetUsersEntity(qav::entity::basics::XUsersEntity* users)
{
    // Without this test, setting the same user again would delete the object whose id is read just
    // below.
    if (users != users_)
        delete users_;
    users_ = users;
    // Passing null drops the user object but leaves users_id as it was.
    if (users_)
        SetUsersId(users_->GetId());
    return *this;
}

// The list setters: delete what is no longer held, take the given list.
#define X_ENTERPRISE_LIST_SETTER(Setter, Type, field)                                                                  \
    XEnterpriseEntity& XEnterpriseEntity::Setter(const QList<Type*>& list)                                             \
    {                                                                                                                  \
        ReplaceOwnedList(field, list);                                                                                 \
        return *this;                                                                                                  \
    }
// Fits lists that have no index by id. The material type and brand lists are written out further
// down, because their index must also hear of the change.
#define X_ENTERPRISE_APPENDER(Appender, Type, field)                                                                   \
    XEnterpriseEntity& XEnterpriseEntity::Appender(Type* item)                                                         \
    {                                                                                                                  \
        AppendOwned(field, item);                                                                                      \
        return *this;                                                                                                  \
    }

X_ENTERPRISE_LIST_SETTER(SetSeriesList, qav::entity::doorwindow::XSeriesEntity, series_)
X_ENTERPRISE_LIST_SETTER(SetMaterialList, qav::entity::material::XMaterialEntity, materials_)
X_ENTERPRISE_LIST_SETTER(SetRegionTypeList, qav::entity::doorwindow::XPolylineRegionTypeEntity, regionTypes_)
X_ENTERPRISE_LIST_SETTER(SetCustomerList, XCustomerEntity, customers_)
X_ENTERPRISE_LIST_SETTER(SetPrintTemplateList, qav::entity::print::XPrintTemplateEntity, printTemplates_)
X_ENTERPRISE_LIST_SETTER(SetApplyCostList, qav::entity::jxc::XApplyCostEntity, applyCosts_)
X_ENTERPRISE_LIST_SETTER(SetOutStorageList, qav::entity::jxc::XOutStorageEntity, outStorages_)
X_ENTERPRISE_LIST_SETTER(SetAraCustomerList, XCustomerEntity, araCustomers_)
X_ENTERPRISE_APPENDER(AppendSeries, qav::entity::doorwindow::XSeriesEntity, series_)
X_ENTERPRISE_APPENDER(AppendMaterial, qav::entity::material::XMaterialEntity, materials_)

// The type and brand lists tell their indexes of every change made here.
XEnterpriseEntity& XEnterpriseEntity::SetMaterialTypeList(
    const QList<qav::entity::material::XMaterialTypeEntity*>& list)
{
    // Types that are no longer held are deleted here, so the index could still refer to them. It
    // has to be marked before the next look-up.
    ReplaceOwnedList(materialTypes_, list);
    materialTypeIndex_.MarkUnchecked();
    return *this;
}

XEnterpriseEntity& XEnterpriseEntity::AppendMaterialType(qav::entity::material::XMaterialTypeEntity* type)
{
    // The index is marked even when the type was null or already held; that costs a check at the
    // next look-up and changes no answer.
    AppendOwned(materialTypes_, type);
    materialTypeIndex_.MarkUnchecked();
    return *this;
}

XEnterpriseEntity& XEnterpriseEntity::SetMaterialBrandList(
    const QList<qav::entity::material::XMaterialBrandEntity*>& list)
{
    // Same rule as for the types: replace, then mark, since brands dropped from the list are
    // deleted.
    ReplaceOwnedList(materialBrands_, list);
    materialBrandIndex_.MarkUnchecked();
    return *this;
}

XEnterpriseEntity& XEnterpriseEntity::AppendMaterialBrand(qav::entity::material::XMaterialBrandEntity* brand)
{
    AppendOwned(materialBrands_, brand);
    materialBrandIndex_.MarkUnchecked();
    return *this;
}

qav::entity::material::XMaterialTypeEntity* XEnterpriseEntity::GetMaterialTypeById(const QString& id) const
{
    // The index is given the current list on each call and is mutable, so a const look-up can
    // bring it up to date. Marking happens when the list is fetched or changed through this class,
    // so code that edits the list should fetch it again after a look-up instead of keeping an old
    // reference.
    return materialTypeIndex_.Find(materialTypes_, id);
}

qav::entity::material::XMaterialBrandEntity* XEnterpriseEntity::GetMaterialBrandById(const QString& id) const
{
    return materialBrandIndex_.Find(materialBrands_, id);
}

XEnterpriseEntity& XEnterpriseEntity::AppendMaterialList(const QList<qav::entity::material::XMaterialEntity*>& list)
{
    AppendOwnedList(materials_, list);
    return *this;
}

// Works by elimination: starts from all usable ids and strikes out those that a living material
// carries. For the ids "a", "b" and an empty one, with "a" held normally and "b" held in state 4,
// the empty id is dropped first, "a" is struck out and the result is "b".
QSet<QString> XEnterpriseEntity::GetGoneMaterialIds(const QSet<QString>& named) const
{
    QSet<QString> gone;
    for (const QString& id : named)
        if (!id.isEmpty() && id != qav::core::NULL_STRING)
            gone.insert(id);
    // Stops as soon as every id has been found. The member is read directly, not through
    // GetMaterialList, so this question does not register as a read of the material table.
    for (auto it = materials_.cbegin(); it != materials_.cend() && !gone.isEmpty(); ++it)
        if (*it && (*it)->GetEntityState() != 4) // one whose deletion is stored is gone wherever it is
            gone.remove((*it)->GetId());
    return gone;
}

X_ENTERPRISE_APPENDER(AppendRegionType, qav::entity::doorwindow::XPolylineRegionTypeEntity, regionTypes_)
X_ENTERPRISE_APPENDER(AppendCustomer, XCustomerEntity, customers_)

QList<XCustomerEntity*>& XEnterpriseEntity::GetCustomerList()
{
    // The table name is worked out once, at the first call, and depends only on the class. The
    // read is noted at every call, even when the caller wants the list in order to change it.
    static const QString table = XBaseEntity::GetTableName(&XCustomerEntity::staticMetaObject);
    qav::core::XTableChanges::NoteRead(table);
    return customers_;
}

QList<qav::entity::material::XMaterialEntity*>& XEnterpriseEntity::GetMaterialList()
{
    // As with the customers, code that uses materials_ directly skips this note.
    static const QString table = XBaseEntity::GetTableName(&qav::entity::material::XMaterialEntity::staticMetaObject);
    qav::core::XTableChanges::NoteRead(table);
    return materials_;
}
X_ENTERPRISE_LIST_SETTER(SetSemiFinishedTypeList, qav::entity::produce::XSemiFinishedTypeEntity, semiFinishedTypes_)
X_ENTERPRISE_APPENDER(AppendSemiFinishedType, qav::entity::produce::XSemiFinishedTypeEntity, semiFinishedTypes_)
X_ENTERPRISE_LIST_SETTER(SetCurrencyCostList, qav::entity::produce::XCurrencyCostEntity, currencyCosts_)
X_ENTERPRISE_APPENDER(AppendCurrencyCost, qav::entity::produce::XCurrencyCostEntity, currencyCosts_)
X_ENTERPRISE_LIST_SETTER(SetJxcOrderList, qav::entity::jxc::XJxcOrderEntity, orders_)
X_ENTERPRISE_LIST_SETTER(SetReturnsExchangesList, qav::entity::jxc::XReturnsExchangesEntity, returnsExchanges_)
X_ENTERPRISE_LIST_SETTER(SetCurrencyParamList, qav::entity::produce::XCurrencyParamEntity, currencyParams_)
X_ENTERPRISE_LIST_SETTER(SetDoorWindowBrandList, qav::entity::doorwindow::XDoorWindowBrandEntity, doorWindowBrands_)
X_ENTERPRISE_APPENDER(AppendDoorWindowBrand, qav::entity::doorwindow::XDoorWindowBrandEntity, doorWindowBrands_)
X_ENTERPRISE_LIST_SETTER(SetInStorageList, qav::entity::jxc::XInStorageEntity, inStorages_)
X_ENTERPRISE_APPENDER(AppendCurrencyParam, qav::entity::produce::XCurrencyParamEntity, currencyParams_)

XEnterpriseEntity& XEnterpriseEntity::SetProjectList(const QList<XProjectEntity*>& list)
{
    // Projects missing from the new list are deleted; those that stay keep their objects.
    ReplaceOwnedList(projects_, list);
    // Nulls must go before the loop, which calls each project without a test. qAsConst keeps the
    // loop from detaching the shared list, which would copy it.
    projects_.removeAll(nullptr);
    for (XProjectEntity* project : qAsConst(projects_))
        project->SetEnterpriseEntity(this);
    return *this;
}

XEnterpriseEntity& XEnterpriseEntity::AppendProject(XProjectEntity* project)
{
    if (project) {
        // The back pointer is set even for a project already in the list, which is then not added
        // a second time.
        project->SetEnterpriseEntity(this);
        AppendOwned(projects_, project);
    }
    return *this;
}

qav::entity::jxc::XApplyCostItemEntity* XEnterpriseEntity::GetApplyCostItem(const QString& id) const
{
    // A plain walk in list order, so the first match wins when an id occurs twice. Null lines are
    // passed over, but the applications are used untested, so applyCosts_ must not hold a null.
    // The cost grows with the number of lines.
    for (qav::entity::jxc::XApplyCostEntity* application : applyCosts_) {
        for (qav::entity::jxc::XApplyCostItemEntity* item : application->GetItemList()) {
            if (item && item->GetId() == id)
                return item;
        }
    }
    return nullptr;
}

void XEnterpriseEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type,
                                             QList<qav::entity::print::XPrintWidgetEntity*>& list)
{
    XBaseEntity::GetPrintPropertyList(type, list);
    // Type 9 needs no more than the base class entries. Other types get the same entries, plus a
    // line in the log.
    if (type != 9)
        X_LOG_INFO << QStringLiteral("未处理的打印模板类型");
}

// An enterprise has no default layout: the template is left untouched, and the base class version
// is not called either.
void XEnterpriseEntity::GetDefPrintPropertyList(qav::entity::print::XPrintTemplateEntity* printTemplate, int mode)
{
    Q_UNUSED(printTemplate);
    Q_UNUSED(mode);
}

} // namespace qav::entity::customer
