// A bar optimisation job: stock length, kerf, offcut and elongation rules, and its rows.
#pragma once
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_oddments_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include <QHash>
#include <QMap>
#include <QVector2D>

namespace qav::entity::material {
class XMaterialEntity;
class XMaterialPlanEntity;
} // namespace qav::entity::material

namespace qav::entity::produce {

// Table tb_optimize. The demand, offcut and result rows (owned) have no tables: they are kept as
// one JSON text in optimize_data, written by InitListToOptimizeData and read back by
// InitOptimizeDataToList. A text that cannot be read is kept untouched: the job is then marked
// unreadable and refuses to save until its rows are set again, so the stored results survive.
class QAV_CORE_API XOptimizeEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "material_plan_id,material_id,batch_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString material_plan_id READ GetMaterialPlanId WRITE SetMaterialPlanId)
    Q_PROPERTY(QString material_id READ GetMaterialId WRITE SetMaterialId)
    Q_PROPERTY(int source_material_length READ GetSourceMaterialLength WRITE SetSourceMaterialLength)
    Q_PROPERTY(int kerf_width READ GetKerfWidth WRITE SetKerfWidth)
    Q_PROPERTY(int accept_oddments_length READ GetAcceptOddmentsLength WRITE SetAcceptOddmentsLength)
    Q_PROPERTY(bool is_odd READ GetIsOdd WRITE SetIsOdd)
    Q_PROPERTY(bool is_optimize READ GetIsOptimize WRITE SetIsOptimize)
    Q_PROPERTY(bool is_elongate READ GetIsElongate WRITE SetIsElongate)
    Q_PROPERTY(int min_elongate READ GetMinElongate WRITE SetMinElongate)
    Q_PROPERTY(int max_elongate READ GetMaxElongate WRITE SetMaxElongate)
    Q_PROPERTY(bool is_overturn READ GetIsOverturn WRITE SetIsOverturn)
    Q_PROPERTY(int ignore_tip READ GetIgnoreTip WRITE SetIgnoreTip)
    Q_PROPERTY(double line_width READ GetLineWidth WRITE SetLineWidth)
    Q_PROPERTY(bool is_merge_sawing READ GetIsMergeSawing WRITE SetIsMergeSawing)
    Q_PROPERTY(QString optimize_data READ GetOptimizeData WRITE SetOptimizeData)
    // The production batch of a job made for a batch's material plan: look-ups by batch use it.
    Q_PROPERTY(QString batch_id READ GetBatchId WRITE SetBatchId)

public:
    // 0 a free job, 1 a job of a material plan line.
    typedef qint32 XOE_TYPE;

    // What a job can hold and the bar optimiser can represent: the amount of one demand or offcut
    // row, the pieces of all demands together, every length (pieces, offcuts, stock bars, kerf,
    // accepted offcut, tip allowance) and the stock lengths tried in one run. The imports, the
    // editors and the jobs made from plans refuse more, and the optimiser refuses a job beyond them.
    static constexpr int MAX_AMOUNT = 100000;
    static constexpr qint64 MAX_PIECES = 100000;
    static constexpr int MAX_LENGTH = 100000;
    static constexpr int MAX_STOCK_LENGTHS = 1000;
    // The rows one list of a job (demands, offcuts) holds at most: an import beyond it is refused.
    static constexpr int MAX_ROWS = 100000;

    XOptimizeEntity();
    XOptimizeEntity(const QString& enterpriseId, const QString& materialPlanId, const QString& name,
                    int sourceMaterialLength, int kerfWidth, int acceptOddmentsLength, bool isOdd, bool isOptimize);
    XOptimizeEntity(const QString& enterpriseId, const QString& name, int sourceMaterialLength, int kerfWidth,
                    int acceptOddmentsLength, bool isOdd, bool isOptimize);
    // Clones every row; the clones belong to the copy (their parent) and report to it, so the copy
    // stays whole when the job it was made from goes. No plan line and no material are copied.
    XOptimizeEntity(const XOptimizeEntity& other);
    ~XOptimizeEntity() override;
    XOptimizeEntity* Clone() override { return new XOptimizeEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XOptimizeEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialPlanId() const { return materialPlanId_; }
    Q_INVOKABLE XOptimizeEntity& SetMaterialPlanId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialId() const { return materialId_; }
    Q_INVOKABLE XOptimizeEntity& SetMaterialId(const QString& value);
    Q_INVOKABLE int GetSourceMaterialLength() const { return sourceMaterialLength_; }
    Q_INVOKABLE XOptimizeEntity& SetSourceMaterialLength(int value);
    Q_INVOKABLE int GetKerfWidth() const { return kerfWidth_; }
    Q_INVOKABLE XOptimizeEntity& SetKerfWidth(int value);
    Q_INVOKABLE int GetAcceptOddmentsLength() const { return acceptOddmentsLength_; }
    Q_INVOKABLE XOptimizeEntity& SetAcceptOddmentsLength(int value);
    Q_INVOKABLE bool GetIsOdd() const { return isOdd_; }
    Q_INVOKABLE XOptimizeEntity& SetIsOdd(bool value);
    Q_INVOKABLE bool GetIsOptimize() const { return isOptimize_; }
    Q_INVOKABLE XOptimizeEntity& SetIsOptimize(bool value);
    Q_INVOKABLE bool GetIsElongate() const { return isElongate_; }
    Q_INVOKABLE XOptimizeEntity& SetIsElongate(bool value);
    Q_INVOKABLE int GetMinElongate() const { return minElongate_; }
    Q_INVOKABLE XOptimizeEntity& SetMinElongate(int value);
    Q_INVOKABLE int GetMaxElongate() const { return maxElongate_; }
    Q_INVOKABLE XOptimizeEntity& SetMaxElongate(int value);
    Q_INVOKABLE bool GetIsOverturn() const { return isOverturn_; }
    Q_INVOKABLE XOptimizeEntity& SetIsOverturn(bool value);
    Q_INVOKABLE int GetIgnoreTip() const { return ignoreTip_; }
    Q_INVOKABLE XOptimizeEntity& SetIgnoreTip(int value);
    Q_INVOKABLE double GetLineWidth() const { return lineWidth_; }
    Q_INVOKABLE XOptimizeEntity& SetLineWidth(double value);
    Q_INVOKABLE bool GetIsMergeSawing() const { return isMergeSawing_; }
    Q_INVOKABLE XOptimizeEntity& SetIsMergeSawing(bool value);
    Q_INVOKABLE const QString& GetOptimizeData() const { return optimizeData_; }
    Q_INVOKABLE XOptimizeEntity& SetOptimizeData(const QString& value);
    Q_INVOKABLE const QString& GetBatchId() const { return batchId_; }
    Q_INVOKABLE XOptimizeEntity& SetBatchId(const QString& value);

    // ---- demand rows (owned)
    Q_INVOKABLE const QList<XOptimizeDemandEntity*>& GetDemandList() const { return demandList_; }
    Q_INVOKABLE XOptimizeEntity& AppendDemand(XOptimizeDemandEntity* row);
    // Adds pieces: merged into rows of equal length and angles, split into square-jointed parts
    // when longer than the stock (a stock length of 0 or less cannot split: the piece stays whole).
    Q_INVOKABLE XOptimizeEntity& AppendDemand(int length, int amound, double beginAngle, double endAngle);
    Q_INVOKABLE XOptimizeEntity& AppendDemandList(const QList<XOptimizeDemandEntity*>& rows);
    Q_INVOKABLE XOptimizeEntity& SetDemandList(const QList<XOptimizeDemandEntity*>& rows);
    Q_INVOKABLE XOptimizeEntity& DelDemand(const QList<QVariant>& ids);
    Q_INVOKABLE XOptimizeEntity& DelDemandAll();
    Q_INVOKABLE void DemandPropertyChange(const QString& id, const QString& name, const QVariant& value);

    // ---- offcut rows (owned)
    Q_INVOKABLE const QList<XOptimizeOddmentsEntity*>& GetOddmentsList() const { return oddmentsList_; }
    Q_INVOKABLE XOptimizeEntity& AppendOddments(XOptimizeOddmentsEntity* row);
    Q_INVOKABLE XOptimizeEntity& AppendOddmentsList(const QList<XOptimizeOddmentsEntity*>& rows);
    Q_INVOKABLE XOptimizeEntity& SetOddmentsList(const QList<XOptimizeOddmentsEntity*>& rows);
    Q_INVOKABLE XOptimizeEntity& DelOddments(const QList<QVariant>& ids);
    Q_INVOKABLE XOptimizeEntity& DelOddmentsAll();
    Q_INVOKABLE void OddmentsPropertyChange(const QString& id, const QString& name, const QVariant& value);

    // ---- result rows (owned)
    Q_INVOKABLE const QList<XOptimizeResultEntity*>& GetResultList() const { return resultList_; }
    Q_INVOKABLE XOptimizeEntity& AppendResult(XOptimizeResultEntity* row);
    Q_INVOKABLE XOptimizeEntity& SetResultList(const QList<XOptimizeResultEntity*>& rows);
    Q_INVOKABLE XOptimizeEntity& UpdateResultList(const QList<XOptimizeResultEntity*>& rows);
    Q_INVOKABLE void SortDemand();
    Q_INVOKABLE void SortResult();

    // The first row with the id (deleted rows included); null when there is none. Demand rows are
    // found through an index of their ids, so the optimiser's look-ups per pattern stay constant.
    XOptimizeDemandEntity* GetDemandById(const QString& id) const;
    XOptimizeOddmentsEntity* GetOddmentsById(const QString& id) const;

    // ---- counts and sums over the rows in use (not in a deleted state)
    Q_INVOKABLE int GetDemandAmound() const;
    // Rows at the cells' bounds (length and amount 100000, up to MAX_ROWS rows) pass int: the sums
    // are 64-bit.
    Q_INVOKABLE qint64 GetDemandSumAmound() const;
    Q_INVOKABLE qint64 GetDemandSumLength() const;
    // Adds length × amount and the amount of every row in use to the two sums.
    void GetDemandSumLengthAndSumAmound(qint64& sumLength, qint64& sumAmound) const;
    // The same into ints, each sum held at the int range instead of wrapping.
    void GetDemandSumLengthAndSumAmound(int& sumLength, int& sumAmound) const;
    Q_INVOKABLE int GetDemandAverAmound() const;
    Q_INVOKABLE int GetDemandAverLength() const;
    Q_INVOKABLE XOptimizeDemandEntity* GetDemandByEnd() const;
    static int GetDemandIndex(QList<XOptimizeDemandEntity*>& list, XOptimizeDemandEntity* row);
    void GetDemandListByNotDel(QList<XOptimizeDemandEntity*>& list) const;
    Q_INVOKABLE int GetDemandOAmound(const QString& id) const;
    Q_INVOKABLE QString GetDemandStr() const;
    Q_INVOKABLE QString GetStrDemand(double ignoreAngle) const;
    Q_INVOKABLE int GetOddmentsAmound() const;
    void GetOddmentsListByNotDel(QList<XOptimizeOddmentsEntity*>& list) const;
    Q_INVOKABLE int GetResultSumAmound() const;
    Q_INVOKABLE qint64 GetResultSumLength() const;

    // ---- placed counts of one run
    void AddOAmound(XOptimizeResultEntity* result);
    void AddOAmound(const QList<XOptimizeResultEntity*>& results);
    Q_INVOKABLE void ClearOAmound();

    // The rate shown and printed, in percent (result rows); the const form is a fraction over the
    // demand rows in use against the stock used.
    Q_INVOKABLE double GetOptimizeRate();
    double GetOptimizeRate() const;
    Q_INVOKABLE double GetOptimizeThreshold() const { return optimizeThreshold_; }
    Q_INVOKABLE XOptimizeEntity& SetOptimizeThreshold(double value);
    Q_INVOKABLE void AppendParam(const QString& name, const QVariant& value) { params_.insert(name, value); }
    Q_INVOKABLE QVariant GetParam(const QString& name) const { return params_.value(name); }
    void GetSourceMaterialPolylineVector(QVector<QVector2D>& points) const;
    XOE_TYPE GetType() const;

    // The material plan line the job optimises (owned); the loading service puts it here.
    qav::entity::material::XMaterialPlanEntity* GetMaterialPlanEntity() const { return materialPlan_; }
    XOptimizeEntity& SetMaterialPlanEntity(qav::entity::material::XMaterialPlanEntity* materialPlan);
    // Material of the job (owned), printed as the material picture.
    qav::entity::material::XMaterialEntity* GetMaterialEntity() const { return material_; }
    XOptimizeEntity& SetMaterialEntity(qav::entity::material::XMaterialEntity* material);

    // ---- optimisation data
    XOptimizeEntity& InitListToOptimizeData();
    XOptimizeEntity& InitOptimizeDataToList();
    // True after reading a text that is not a JSON object; cleared by reading a readable text and
    // by setting the rows again (SetDemandList, SetOddmentsList, SetResultList).
    bool GetIsOptimizeDataUnreadable() const { return isDataUnreadable_; }

    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    int GetViewCommandType() const override { return 214; }
    void ToString(qav::core::XInfo& info) override;
    // Writes the rows into optimize_data and saves the job; the database's outcome is returned. A
    // job whose stored text could not be read writes nothing and fails with a message.
    bool Save(qav::core::XInfo& info) override;
    // Saves the job with optimize_data as it stands, for an owner that has written the rows with
    // InitListToOptimizeData where they were made (a worker thread) and changed none since; fails
    // like Save for a job whose stored text could not be read.
    bool SaveAsWritten(qav::core::XInfo& info);
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;
    void GetDefPrintPropertyList(qav::entity::print::XPrintTemplateEntity* printTemplate, int layout) override;

signals:
    void SendOptimize();

private slots:
    void OnIsOptimize(qav::core::XBaseEntity* entity, const QString& name, const QVariant& oldValue,
                      const QVariant& newValue);

private:
    void TakeDemand(XOptimizeDemandEntity* row);
    void TakeOddments(XOptimizeOddmentsEntity* row);
    // Keeps demandIndex_ in step with demandList_: IndexDemand adds the row at a position unless an
    // earlier row has its id, IndexDemands builds the index afresh after the list was reordered,
    // emptied or thinned.
    void IndexDemand(int position);
    void IndexDemands();
    void FlagRows(const char* name);
    void ClearRows();
    // The print value of a key the plan line's project or batch answers: "" without a plan line,
    // false (no value) when the plan line lacks the project or batch.
    bool GetPlanLineValue(const QString& name, QVariant& value) const;
    // The material of the print: material_id for a free job, else the plan line's material.
    QString GetPrintMaterialId() const;
    QString GetMaterialName(qav::core::XInfo& info) const;

    QString enterpriseId_ = qav::core::NULL_STRING;
    QString materialPlanId_ = qav::core::NULL_STRING;
    QString materialId_ = qav::core::NULL_STRING;
    int sourceMaterialLength_ = 6000;
    int kerfWidth_ = 4;
    int acceptOddmentsLength_ = 200;
    bool isOdd_ = false;
    bool isOptimize_ = false;
    bool isElongate_ = false;
    int minElongate_ = 5000;
    int maxElongate_ = 7000;
    bool isOverturn_ = false;
    int ignoreTip_ = 0;
    double lineWidth_ = 60.0;
    bool isMergeSawing_ = true;
    QString optimizeData_;
    QString batchId_ = qav::core::NULL_STRING;

    QList<XOptimizeDemandEntity*> demandList_;     // owned
    // Position in demandList_ of the first row with each id. A row whose id is changed in place
    // leaves a stale entry: GetDemandById checks the row it points at and otherwise scans the list.
    QHash<QString, int> demandIndex_;
    QList<XOptimizeOddmentsEntity*> oddmentsList_; // owned
    QList<XOptimizeResultEntity*> resultList_;     // owned
    double optimizeThreshold_ = 0.0;
    QMap<QString, QVariant> params_;
    qav::entity::material::XMaterialEntity* material_ = nullptr;         // owned
    qav::entity::material::XMaterialPlanEntity* materialPlan_ = nullptr; // owned
    bool isDataUnreadable_ = false;
};

} // namespace qav::entity::produce
