// A customer's project (building order) with its jobs and the materials it prices.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QDateTime>
#include <QList>
#include <functional>
#include <QMap>
#include <QVector>

namespace qav::entity::produce {
class XProjectMaterialEntity;
class XProjectParamEntity;
class XBatchEntity;
class XProjectCostEntity;
class XProjectUnitPriceEntity;
class XProcessDrawEntity;
class XCurrencyParamEntity;
} // namespace qav::entity::produce
namespace qav::entity::doorwindow {
class XDoorWindowEntity;
class XSeriesEntity;
class XWindowTypeEntity;
} // namespace qav::entity::doorwindow
namespace qav::entity::material {
class XMaterialEntity;
} // namespace qav::entity::material

namespace qav::entity::customer {

class XCustomerEntity;
class XEngineeringEntity;
class XEnterpriseEntity;

// A project of an enterprise: the parent of its engineering jobs and project materials; knows its
// enterprise (not owned) and, when loaded, its customer (owned). Appenders ignore null. Its customer
// is a link: a customer's deletion leaves the projects naming it as they are, but a project is
// stored only while the customer it names exists.
class QAV_CORE_API XProjectEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("LinkProperties", "customer_id:XCustomerEntity")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString customer_id READ GetCustomerId WRITE SetCustomerId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(QDateTime datetime READ GetDatetime WRITE SetDatetime)
    Q_PROPERTY(QString make_craft READ GetMakeCraft WRITE SetMakeCraft)
    Q_PROPERTY(QString install_craft READ GetInstallCraft WRITE SetInstallCraft)

public:
    XProjectEntity();
    explicit XProjectEntity(QString enterpriseId);
    XProjectEntity(QString enterpriseId, QString name);
    XProjectEntity(QString enterpriseId, QString name, QString remark);
    XProjectEntity(const QString& enterpriseId, const QString& name, const QString& remark, const QDateTime& datetime);
    // Copies the columns and clones the project materials; jobs and the customer stay with the
    // original, the enterprise is shared.
    XProjectEntity(const XProjectEntity& other);
    XProjectEntity& operator=(const XProjectEntity&) = delete;
    ~XProjectEntity() override;
    XProjectEntity* Clone() override { return new XProjectEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XProjectEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetCustomerId() const { return customerId_; }
    Q_INVOKABLE XProjectEntity& SetCustomerId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XProjectEntity& SetRemark(const QString& value);
    Q_INVOKABLE const QDateTime& GetDatetime() const { return datetime_; }
    Q_INVOKABLE XProjectEntity& SetDatetime(const QDateTime& value);
    Q_INVOKABLE const QString& GetMakeCraft() const { return makeCraft_; }
    Q_INVOKABLE XProjectEntity& SetMakeCraft(const QString& value);
    Q_INVOKABLE const QString& GetInstallCraft() const { return installCraft_; }
    Q_INVOKABLE XProjectEntity& SetInstallCraft(const QString& value);

    XEnterpriseEntity* GetEnterpriseEntity() const { return enterprise_; }
    void SetEnterpriseEntity(XEnterpriseEntity* enterprise) { enterprise_ = enterprise; }
    XCustomerEntity* GetCustomerEntity() const { return customer_; }
    // Deletes the customer held before (unless it is the one given) and keeps the given one.
    XProjectEntity& SetCustomerEntity(XCustomerEntity* customer);

    const QList<XEngineeringEntity*>& GetEngineeringList() const { return engineerings_; }
    // Deletes the jobs held before (except those passed again), takes the list, points each job back here.
    XProjectEntity& SetEngineeringList(const QList<XEngineeringEntity*>& jobs);
    XProjectEntity& AppendEngineering(XEngineeringEntity* job);

    const QList<qav::entity::produce::XBatchEntity*>& GetBatchList() const { return batches_; }
    // Deletes the batches held before (except those passed again), takes the list, points each back here.
    XProjectEntity& SetBatchList(const QList<qav::entity::produce::XBatchEntity*>& batches);
    XProjectEntity& AppendBatch(qav::entity::produce::XBatchEntity* batch);

    // Takes ownership; null is ignored.
    void AppendProjectMaterial(qav::entity::produce::XProjectMaterialEntity* material);
    QList<qav::entity::produce::XProjectMaterialEntity*>& GetProjectMaterialList() { return projectMaterials_; }
    XProjectEntity& SetProjectMaterialList(const QList<qav::entity::produce::XProjectMaterialEntity*>& materials);
    // The project's values of general parameters, in stored order. Takes ownership; null is ignored.
    QList<qav::entity::produce::XProjectParamEntity*>& GetProjectParamList() { return projectParams_; }
    void AppendProjectParam(qav::entity::produce::XProjectParamEntity* param);
    XProjectEntity& SetProjectParamList(const QList<qav::entity::produce::XProjectParamEntity*>& params);
    QList<qav::entity::produce::XProjectCostEntity*>& GetProjectCostList() { return projectCosts_; }
    XProjectEntity& SetProjectCostList(const QList<qav::entity::produce::XProjectCostEntity*>& costs);
    QList<qav::entity::produce::XProjectUnitPriceEntity*>& GetProjectUnitPriceList() { return projectUnitPrices_; }
    XProjectEntity& SetProjectUnitPriceList(const QList<qav::entity::produce::XProjectUnitPriceEntity*>& prices);
    // The project's unit price of the series, else the series' own price.
    double GetUnitPriceBySeries(qav::entity::doorwindow::XSeriesEntity* series) const;
    // The number of project costs that apply (open).
    int GetProjectCostSizeByOpen() const;

    // ---- lookups (first match in list order)
    XEngineeringEntity* GetEngineering(const QString& id) const;
    qav::entity::doorwindow::XDoorWindowEntity* GetDoorWindowById(const QString& id) const;
    QList<qav::entity::doorwindow::XDoorWindowEntity*> GetDoorWindowListByEngineering() const;
    qav::entity::produce::XBatchEntity* GetBatchById(const QString& id) const;
    qav::entity::produce::XProcessDrawEntity* GetProcessDrawById(const QString& id) const;
    QList<qav::entity::produce::XProcessDrawEntity*> GetProcessDrawListByBatch() const;

    // ---- areas, series and project materials
    double GetAreaByDw() const;
    double GetAreaByEngineering(const QString& engineeringId) const;
    double GetAreaBySeries(const QString& seriesId) const;
    double GetAreaByE_S(const QString& engineeringId, const QString& seriesId) const;
    double GetDoorWindowArea() const;
    QList<QVariant> GetSeriesIdByDw() const;
    QList<QVariant> GetWindowTypeIdByDw() const;
    QList<QVariant> GetSeriesIdListByProjectMaterial() const;
    bool GetIsDefProjectMaterial(const QList<qav::entity::material::XMaterialEntity*>& materials,
                                 const QString& seriesId, const QString& typeId) const;
    QList<qav::entity::produce::XProjectMaterialEntity*> GetProjectMaterialByRepeatMt(const QString& seriesId) const;
    QList<qav::core::XBaseEntity*> GetSeriesAndProjectMaterialList() const;
    void SortProjectMaterial();

    // Evaluates every instance's window type in job and instance order and stores each instance's
    // unit area ("area") and size text ("specs"). The first failure stops the pass with its
    // place, command type 306 and the window type's id; instances before it keep their new values.
    XProjectEntity& BeginPropertyByE_Dw_Wt(qav::core::XInfo& info);
    // Counts, for every parameter, the instances whose window-type formulas name it, and lists
    // them as "job->instance" separated by ","; unused parameters end with 0 and "".
    // Instances without a window type are skipped.
    XProjectEntity& InitCurrencyParamUse(const QList<qav::entity::produce::XCurrencyParamEntity*>& params);
    XProjectEntity& BeginPropertyByE_Dw_Wt(
        qav::core::XInfo& info,
        const std::function<void(qav::entity::doorwindow::XWindowTypeEntity*, qav::core::XInfo&)>& evaluate);

    int GetViewCommandType() const override { return 3; }
    int GetDelCommandType() const override { return 2; }
    QMenu* GetMenu(QWidget* parent) const override;
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    void ToString(qav::core::XInfo& info) override;
    // Saves this record alone and answers the database's outcome.
    bool Save(qav::core::XInfo& info) override;

private:
    QString enterpriseId_;
    QString customerId_;
    QString remark_;
    QDateTime datetime_;
    QString makeCraft_;
    QString installCraft_;
    XEnterpriseEntity* enterprise_ = nullptr; // not owned
    XCustomerEntity* customer_ = nullptr;     // owned
    QList<XEngineeringEntity*> engineerings_;
    QList<qav::entity::produce::XBatchEntity*> batches_;
    QList<qav::entity::produce::XProjectMaterialEntity*> projectMaterials_;
    QList<qav::entity::produce::XProjectParamEntity*> projectParams_;
    QList<qav::entity::produce::XProjectCostEntity*> projectCosts_;
    QList<qav::entity::produce::XProjectUnitPriceEntity*> projectUnitPrices_;

public:
    // The series ids of every instance's window type and its nested models, first appearance kept.
    QList<QVariant> GetSeriesIdBySubWt() const;
    // Adds the material-type use of every job, in order, to the map.
    void GetSIdAndMtIdAndWtIdAndPosition(QMap<QString, QMap<QString, QMap<QString, QVector<QString>>>>& map);
};

} // namespace qav::entity::customer
