// An enterprise (workshop) with the catalogues and documents its views and statistics read.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/entity/x_entity_id_index.h"
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>

namespace qav::entity::basics {
class XUsersEntity;
}
namespace qav::entity::material {
class XMaterialBrandEntity;
class XMaterialEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material
namespace qav::entity::doorwindow {
class XDoorWindowBrandEntity;
class XPolylineRegionTypeEntity;
class XSeriesEntity;
} // namespace qav::entity::doorwindow
namespace qav::entity::print {
class XPrintTemplateEntity;
}
namespace qav::entity::produce {
class XCurrencyParamEntity;
class XSemiFinishedTypeEntity;
class XCurrencyCostEntity;
} // namespace qav::entity::produce
namespace qav::entity::jxc {
class XApplyCostEntity;
class XApplyCostItemEntity;
class XInStorageEntity;
class XJxcOrderEntity;
class XReturnsExchangesEntity;
class XOutStorageEntity;
} // namespace qav::entity::jxc

namespace qav::entity::customer {

class XCustomerEntity;
class XProjectEntity;

// The enterprise record and the container of its loaded catalogues: every list is owned, kept in
// the order loaded, and a list setter deletes the elements it no longer holds. Appenders ignore
// null, since the statistics walk the lists without checks.
class QAV_CORE_API XEnterpriseEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "users_id,create_users_id,jxc_apply_cost_def_accounting_cost_id")
    Q_PROPERTY(QString users_id READ GetUsersId WRITE SetUsersId)
    Q_PROPERTY(QString create_users_id READ GetCreateUsersId WRITE SetCreateUsersId)
    Q_PROPERTY(int jxc_advance_money_additional READ GetJxcAdvanceMoneyAdditional WRITE SetJxcAdvanceMoneyAdditional)
    Q_PROPERTY(QString jxc_apply_cost_def_accounting_cost_id READ GetJxcApplyCostDefAccountingCostId WRITE
                   SetJxcApplyCostDefAccountingCostId)
    Q_PROPERTY(int employees_count READ GetEmployeesCount WRITE SetEmployeesCount)

public:
    // At most this many pinyin-initial names are kept per material.
    static const int MAX_PINYIN_NAMES = 64;

    XEnterpriseEntity();
    XEnterpriseEntity(const QString& usersId, const QString& name);
    ~XEnterpriseEntity() override;
    XEnterpriseEntity(const XEnterpriseEntity&) = delete;
    XEnterpriseEntity& operator=(const XEnterpriseEntity&) = delete;

    Q_INVOKABLE const QString& GetUsersId() const { return usersId_; }
    Q_INVOKABLE XEnterpriseEntity& SetUsersId(const QString& value);
    Q_INVOKABLE const QString& GetCreateUsersId() const { return createUsersId_; }
    Q_INVOKABLE XEnterpriseEntity& SetCreateUsersId(const QString& value);
    Q_INVOKABLE int GetJxcAdvanceMoneyAdditional() const { return jxcAdvanceMoneyAdditional_; }
    Q_INVOKABLE XEnterpriseEntity& SetJxcAdvanceMoneyAdditional(int value);
    Q_INVOKABLE const QString& GetJxcApplyCostDefAccountingCostId() const { return jxcApplyCostDefAccountingCostId_; }
    Q_INVOKABLE XEnterpriseEntity& SetJxcApplyCostDefAccountingCostId(const QString& value);
    Q_INVOKABLE int GetEmployeesCount() const { return employeesCount_; }
    Q_INVOKABLE XEnterpriseEntity& SetEmployeesCount(int value);

    qav::entity::basics::XUsersEntity* GetUsersEntity() const { return users_; }
    // Deletes the user held before (unless it is the one given); a user also sets users_id.
    XEnterpriseEntity& SetUsersEntity(qav::entity::basics::XUsersEntity* users);

    QList<XProjectEntity*>& GetProjectList() { return projects_; }
    XEnterpriseEntity& SetProjectList(const QList<XProjectEntity*>& list);
    // Points the project back at this enterprise.
    XEnterpriseEntity& AppendProject(XProjectEntity* project);
    QList<qav::entity::doorwindow::XSeriesEntity*>& GetSeriesList() { return series_; }
    XEnterpriseEntity& SetSeriesList(const QList<qav::entity::doorwindow::XSeriesEntity*>& list);
    XEnterpriseEntity& AppendSeries(qav::entity::doorwindow::XSeriesEntity* series);
    QList<qav::entity::doorwindow::XDoorWindowBrandEntity*>& GetDoorWindowBrandList() { return doorWindowBrands_; }
    XEnterpriseEntity& SetDoorWindowBrandList(const QList<qav::entity::doorwindow::XDoorWindowBrandEntity*>& list);
    XEnterpriseEntity& AppendDoorWindowBrand(qav::entity::doorwindow::XDoorWindowBrandEntity* brand);
    // The list handed out for reading or change: its index by id checks it before its next answer.
    QList<qav::entity::material::XMaterialTypeEntity*>& GetMaterialTypeList()
    {
        materialTypeIndex_.MarkUnchecked();
        return materialTypes_;
    }
    XEnterpriseEntity& SetMaterialTypeList(const QList<qav::entity::material::XMaterialTypeEntity*>& list);
    XEnterpriseEntity& AppendMaterialType(qav::entity::material::XMaterialTypeEntity* type);
    // The catalogue as read from its table: whoever takes it (a view's cells, a picker) has read
    // that table, as with the customers below.
    QList<qav::entity::material::XMaterialEntity*>& GetMaterialList();
    XEnterpriseEntity& SetMaterialList(const QList<qav::entity::material::XMaterialEntity*>& list);
    XEnterpriseEntity& AppendMaterial(qav::entity::material::XMaterialEntity* material);
    // Appends many materials at once, as AppendMaterial one by one would (in order, none twice, no
    // null), in time linear in the two lists: a workbook import of 100,000 rows. The enterprise owns
    // what it took; an element it already held or that was given twice stays where it was.
    XEnterpriseEntity& AppendMaterialList(const QList<qav::entity::material::XMaterialEntity*>& list);
    // Of the material ids `named` (an empty id and the null marker name none), those that no
    // material of the list holds: a material whose deletion is saved has left the list (the
    // catalogue's save takes it out; one still held there in the deleted state counts as gone too),
    // so what is stored of it (a stock batch, an order line, a project material) names a material
    // that is gone. Every picker of such records asks this before it offers one. One walk of the
    // list per call.
    QSet<QString> GetGoneMaterialIds(const QSet<QString>& named) const;
    QList<qav::entity::material::XMaterialBrandEntity*>& GetMaterialBrandList()
    {
        materialBrandIndex_.MarkUnchecked();
        return materialBrands_;
    }
    XEnterpriseEntity& SetMaterialBrandList(const QList<qav::entity::material::XMaterialBrandEntity*>& list);
    XEnterpriseEntity& AppendMaterialBrand(qav::entity::material::XMaterialBrandEntity* brand);
    // The first material type (brand) of the list whose id is `id`, as a walk of the list in order
    // finds it; null when none. Every look-up of a material's type or brand goes through these: an
    // index by id that follows the list answers in constant time, so that a walk over all materials
    // (the picker's filter, a print, the stock figures) stays linear at 15,000 types.
    qav::entity::material::XMaterialTypeEntity* GetMaterialTypeById(const QString& id) const;
    qav::entity::material::XMaterialBrandEntity* GetMaterialBrandById(const QString& id) const;
    // The indexes behind them, for their counters.
    const qav::core::XEntityIdIndex<qav::entity::material::XMaterialTypeEntity>& GetMaterialTypeIndex() const
    {
        return materialTypeIndex_;
    }
    const qav::core::XEntityIdIndex<qav::entity::material::XMaterialBrandEntity>& GetMaterialBrandIndex() const
    {
        return materialBrandIndex_;
    }
    // The region types loaded for the enterprise, in stored order.
    QList<qav::entity::doorwindow::XPolylineRegionTypeEntity*>& GetRegionTypeList() { return regionTypes_; }
    XEnterpriseEntity& SetRegionTypeList(const QList<qav::entity::doorwindow::XPolylineRegionTypeEntity*>& list);
    XEnterpriseEntity& AppendRegionType(qav::entity::doorwindow::XPolylineRegionTypeEntity* type);
    // The general parameters that window-type formulas read by name, in stored order.
    QList<qav::entity::produce::XCurrencyParamEntity*>& GetCurrencyParamList() { return currencyParams_; }
    XEnterpriseEntity& SetCurrencyParamList(const QList<qav::entity::produce::XCurrencyParamEntity*>& list);
    XEnterpriseEntity& AppendCurrencyParam(qav::entity::produce::XCurrencyParamEntity* param);
    QList<qav::entity::produce::XCurrencyCostEntity*>& GetCurrencyCostList() { return currencyCosts_; }
    XEnterpriseEntity& SetCurrencyCostList(const QList<qav::entity::produce::XCurrencyCostEntity*>& list);
    XEnterpriseEntity& AppendCurrencyCost(qav::entity::produce::XCurrencyCostEntity* cost);
    QList<qav::entity::produce::XSemiFinishedTypeEntity*>& GetSemiFinishedTypeList() { return semiFinishedTypes_; }
    XEnterpriseEntity& SetSemiFinishedTypeList(const QList<qav::entity::produce::XSemiFinishedTypeEntity*>& list);
    XEnterpriseEntity& AppendSemiFinishedType(qav::entity::produce::XSemiFinishedTypeEntity* type);
    // The customers as read from their table: whoever takes them (a view's customer box, a name
    // look-up, the till) has read that table, so that a view showing them counts as out of date
    // once a customer is written (XTableChanges).
    QList<XCustomerEntity*>& GetCustomerList();
    XEnterpriseEntity& SetCustomerList(const QList<XCustomerEntity*>& list);
    XEnterpriseEntity& AppendCustomer(XCustomerEntity* customer);
    QList<qav::entity::print::XPrintTemplateEntity*>& GetPrintTemplateList() { return printTemplates_; }
    XEnterpriseEntity& SetPrintTemplateList(const QList<qav::entity::print::XPrintTemplateEntity*>& list);
    QList<qav::entity::jxc::XApplyCostEntity*>& GetApplyCostList() { return applyCosts_; }
    XEnterpriseEntity& SetApplyCostList(const QList<qav::entity::jxc::XApplyCostEntity*>& list);
    QList<qav::entity::jxc::XInStorageEntity*>& GetInStorageList() { return inStorages_; }
    XEnterpriseEntity& SetInStorageList(const QList<qav::entity::jxc::XInStorageEntity*>& list);
    QList<qav::entity::jxc::XOutStorageEntity*>& GetOutStorageList() { return outStorages_; }
    XEnterpriseEntity& SetOutStorageList(const QList<qav::entity::jxc::XOutStorageEntity*>& list);
    QList<qav::entity::jxc::XJxcOrderEntity*>& GetJxcOrderList() { return orders_; }
    XEnterpriseEntity& SetJxcOrderList(const QList<qav::entity::jxc::XJxcOrderEntity*>& list);
    QList<qav::entity::jxc::XReturnsExchangesEntity*>& GetReturnsExchangesList() { return returnsExchanges_; }
    XEnterpriseEntity& SetReturnsExchangesList(const QList<qav::entity::jxc::XReturnsExchangesEntity*>& list);
    QList<XCustomerEntity*>& GetAraCustomerList() { return araCustomers_; }
    XEnterpriseEntity& SetAraCustomerList(const QList<XCustomerEntity*>& list);

    // The first cost-application line with that id, over the applications in order; null if none.
    qav::entity::jxc::XApplyCostItemEntity* GetApplyCostItem(const QString& id) const;

    // ---- statistics
    // They read the loaded lists only. Lines whose material, material type or cost-application
    // line is not loaded are skipped with an information line. Lines are matched through
    // indexes built per call, in list order, so the figures equal the nested walk over the lists.
    // The stock value of the material's cost-application batches (all materials for the null
    // marker) from passed documents submitted before `time`, truncated after each step.
    qint64 GetInventoryAmountDuringThePeriod(const QString& materialId, const QDateTime& time) const;
    // The cost of the passed issues submitted in [begin, end); 0 when an issue's batch is not loaded.
    qint64 GetOutboundCostDuringThePeriod(const QString& materialId, const QDateTime& begin,
                                          const QDateTime& end) const;
    // Issue cost over the mean of the stock values at both ends; 0 for an empty period or a mean
    // within 0.01 of 0. The week begins on Monday 00:00, local time.
    double GetInventoryTurnoverRatioByTime(const QString& materialId, const QDateTime& begin,
                                           const QDateTime& end) const;
    double GetInventoryTurnoverRatioByWeek(const QString& materialId, const QDateTime& time) const;
    double GetInventoryTurnoverRatioByMonth(const QString& materialId, const QDateTime& time) const;
    double GetInventoryTurnoverRatioByYear(const QString& materialId, const QDateTime& time) const;
    double GetInventoryTurnoverRatioByYear(const QString& materialId, int year) const;
    // Resets and fills every material's stock figures and movement history from the passed
    // stock-in lines and the issues, orders and returns drawn from them; idempotent.
    void InitMaterialByInStock();
    // Each material's days between the first and latest order of each batch, plus the days since
    // its latest order.
    void InitMaterialTotalSalesDays();
    // Pinyin-initial names of every material's name: each character contributes the initials of
    // its readings (itself when the table has none); at most MAX_PINYIN_NAMES names per material.
    // Books the lines of the order being made on their materials: ordered and issued amounts and
    // one movement entry each; nothing for a null order. Lines whose material or material type is
    // not loaded are skipped with an information line.
    void InitMaterialByInStockAppendOrder(qav::entity::jxc::XJxcOrderEntity* order);
    // Each customer's money of passed orders (without returned lines).
    void InitCustomerConsumptionAmount();
    void InitMaterialNamePinYin(const QHash<QChar, QList<QChar>>& initials);
    // Materials that share a code, group by group in the order of each group's first member.
    QList<qav::entity::material::XMaterialEntity*> GetRepeatMaterialByCode(
        const QList<qav::entity::material::XMaterialEntity*>& materials) const;

    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;
    void GetDefPrintPropertyList(qav::entity::print::XPrintTemplateEntity* printTemplate, int mode) override;

private:
    QString usersId_;
    QString createUsersId_;
    int jxcAdvanceMoneyAdditional_ = 100;
    QString jxcApplyCostDefAccountingCostId_;
    int employeesCount_ = 3;
    qav::entity::basics::XUsersEntity* users_ = nullptr;
    QList<XProjectEntity*> projects_;
    QList<qav::entity::doorwindow::XSeriesEntity*> series_;
    QList<qav::entity::material::XMaterialTypeEntity*> materialTypes_;
    QList<qav::entity::material::XMaterialEntity*> materials_;
    QList<qav::entity::material::XMaterialBrandEntity*> materialBrands_;
    mutable qav::core::XEntityIdIndex<qav::entity::material::XMaterialTypeEntity> materialTypeIndex_;
    mutable qav::core::XEntityIdIndex<qav::entity::material::XMaterialBrandEntity> materialBrandIndex_;
    QList<qav::entity::doorwindow::XPolylineRegionTypeEntity*> regionTypes_;
    QList<qav::entity::produce::XCurrencyParamEntity*> currencyParams_;
    QList<qav::entity::produce::XSemiFinishedTypeEntity*> semiFinishedTypes_;
    QList<qav::entity::produce::XCurrencyCostEntity*> currencyCosts_;
    QList<XCustomerEntity*> customers_;
    QList<qav::entity::print::XPrintTemplateEntity*> printTemplates_;
    QList<qav::entity::jxc::XApplyCostEntity*> applyCosts_;
    QList<qav::entity::jxc::XOutStorageEntity*> outStorages_;
    QList<qav::entity::jxc::XJxcOrderEntity*> orders_;
    QList<qav::entity::jxc::XReturnsExchangesEntity*> returnsExchanges_;
    QList<XCustomerEntity*> araCustomers_;
    QList<qav::entity::doorwindow::XDoorWindowBrandEntity*> doorWindowBrands_;
    QList<qav::entity::jxc::XInStorageEntity*> inStorages_;
};

} // namespace qav::entity::customer
