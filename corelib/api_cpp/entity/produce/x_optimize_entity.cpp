// A bar optimisation job: stock length, kerf, offcut and elongation rules, and its rows.
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include <climits>
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QSet>
#include <algorithm>

namespace qav::entity::produce {

using qav::core::XGeometricTool;
using qav::core::XLanguage;

namespace {
// Rows can stay in a list while marked as deleted. The counts, sums and texts over the demand rows
// pass them through this test, while the look-ups by id still see them.
template <typename Row>
bool InUse(const Row* row)
{
    return !row->GetIsDelEntityState();
}

// Ids are compared as text, so an id handed over as a number matches a row id with the same
// digits. The set keeps DeleteMatching to one hash look-up per row.
QSet<QString> IdSet(const QList<QVariant>& ids)
{
    QSet<QString> set;
    for (const QVariant& id : ids)
        set.insert(id.toString());
    return set;
}

// Frees the rows of `held` that the new list does not take over, then empties `held`.
template <typename Row>
void ReleaseRows(QList<Row*>& held, const QList<Row*>& kept)
{
    // Works on a copy so that `held` is already empty while rows are being freed. `kept` is
    // searched by pointer, not by id: a different row object with the same id does not save the
    // old one.
    const QList<Row*> old = held;
    held.clear();
    for (Row* row : old) {
        if (!kept.contains(row))
            delete row;
    }
}

// Frees the matching rows for good instead of marking them deleted. Every row whose id is in the
// list goes, duplicates included; ids without a row are ignored.
template <typename Row>
void DeleteMatching(QList<Row*>& rows, const QList<QVariant>& ids)
{
    const QSet<QString> set = IdSet(ids);
    // Runs from the back because takeAt shifts the later rows down: going forward, the row after
    // each removed one would be skipped.
    for (int i = rows.size() - 1; i >= 0; --i) {
        if (set.contains(rows.at(i)->GetId()))
            delete rows.takeAt(i);
    }
}

// Changes one row at most: with duplicate ids the first in list order is changed, and an unknown
// id changes nothing.
template <typename Row>
void ChangeFirst(const QList<Row*>& rows, const QString& id, const QString& name, const QVariant& value)
{
    for (Row* row : rows) {
        if (row->GetId() == id) {
            qav::core::XInfo info;
            row->SetPropertyVal(name, value, info);
            return;
        }
    }
}

// The inputs of a run: a change of one of these on the job itself makes OnIsOptimize raise
// is_optimize. The last two are not columns but the names FlagRows passes when a row list changes.
// A name spelled differently here and at its caller is silently ignored.
const QStringList& JobOptimizeNames()
{
    static const QStringList names{"source_material_length", "kerf_width",    "accept_oddments_length", "is_odd",
                                   "is_elongate",            "min_elongate",  "max_elongate",           "is_overturn",
                                   "ignore_tip",             "line_width",    "m_demandList",           "m_oddmentsList"};
    return names;
}
} // namespace

// Fields not set here, such as the elongation limits and the line width, keep the initial values
// given in the class.
XOptimizeEntity::XOptimizeEntity()
{
    SetEntityName(61);
    SetEnterpriseId(qav::core::NULL_STRING);
    SetMaterialPlanId(qav::core::NULL_STRING);
    SetSourceMaterialLength(6000);
    SetKerfWidth(4);
    SetAcceptOddmentsLength(200);
    SetIsOdd(false);
    SetIsOptimize(false);
    SetMaterialId(qav::core::NULL_STRING);
}

// The numbers are taken as given, without a range check. The job starts without a material, so a
// caller that has one sets it afterwards.
XOptimizeEntity::XOptimizeEntity(const QString& enterpriseId, const QString& materialPlanId, const QString& name,
                                 int sourceMaterialLength, int kerfWidth, int acceptOddmentsLength, bool isOdd,
                                 bool isOptimize)
    : XBaseEntity(name)
{
    SetEntityName(61);
    SetEnterpriseId(enterpriseId);
    SetMaterialPlanId(materialPlanId);
    SetSourceMaterialLength(sourceMaterialLength);
    SetKerfWidth(kerfWidth);
    SetAcceptOddmentsLength(acceptOddmentsLength);
    SetIsOdd(isOdd);
    SetIsOptimize(isOptimize);
    SetMaterialId(qav::core::NULL_STRING);
}

// Builds a free job: the plan id is NULL_STRING, which GetType reports as 0.
XOptimizeEntity::XOptimizeEntity(const QString& enterpriseId, const QString& name, int sourceMaterialLength,
                                 int kerfWidth, int acceptOddmentsLength, bool isOdd, bool isOptimize)
    : XOptimizeEntity(enterpriseId, qav::core::NULL_STRING, name, sourceMaterialLength, kerfWidth, acceptOddmentsLength,
                      isOdd, isOptimize)
{
}

// The unreadable mark is copied together with the stored text, so a copy of a job that refuses to
// save refuses as well. material_ and materialPlan_ are left out of the list and stay null; both
// are owned, and sharing the pointers would free them twice.
XOptimizeEntity::XOptimizeEntity(const XOptimizeEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      materialPlanId_(other.materialPlanId_),
      materialId_(other.materialId_),
      sourceMaterialLength_(other.sourceMaterialLength_),
      kerfWidth_(other.kerfWidth_),
      acceptOddmentsLength_(other.acceptOddmentsLength_),
      isOdd_(other.isOdd_),
      isOptimize_(other.isOptimize_),
      isElongate_(other.isElongate_),
      minElongate_(other.minElongate_),
      maxElongate_(other.maxElongate_),
      isOverturn_(other.isOverturn_),
      ignoreTip_(other.ignoreTip_),
      lineWidth_(other.lineWidth_),
      isMergeSawing_(other.isMergeSawing_),
      optimizeData_(other.optimizeData_),
      batchId_(other.batchId_),
      optimizeThreshold_(other.optimizeThreshold_),
      params_(other.params_),
      isDataUnreadable_(other.isDataUnreadable_)
{
    // The clones are wired by hand instead of through AppendDemand, which would call FlagRows and
    // raise is_optimize. The copy thus keeps the flag value it took from the other job.
    for (XOptimizeDemandEntity* row : other.demandList_) {
        XOptimizeDemandEntity* clone = row->Clone();
        clone->SetParent(this);
        connect(clone, &XBaseEntity::SendChanged, this, &XOptimizeEntity::OnIsOptimize);
        demandList_.append(clone);
    }
    // The index is built from the clones rather than copied, so it describes this job's own list.
    IndexDemands();
    for (XOptimizeOddmentsEntity* row : other.oddmentsList_) {
        XOptimizeOddmentsEntity* clone = row->Clone();
        clone->SetParent(this);
        connect(clone, &XBaseEntity::SendChanged, this, &XOptimizeEntity::OnIsOptimize);
        oddmentsList_.append(clone);
    }
    // Result clones are not connected to OnIsOptimize: results are what a run produces, and a
    // change in them does not call for a new run.
    for (XOptimizeResultEntity* row : other.resultList_) {
        XOptimizeResultEntity* clone = row->Clone();
        clone->SetParent(this);
        resultList_.append(clone);
    }
}

// Deleting a null material or plan line does nothing, so a job that never got one needs no check.
XOptimizeEntity::~XOptimizeEntity()
{
    ClearRows();
    delete material_;
    delete materialPlan_;
}

// Frees the rows without a change report, unlike DelDemandAll and DelOddmentsAll. The index is
// emptied with the demand list, since its positions would otherwise point at rows that are gone.
void XOptimizeEntity::ClearRows()
{
    qDeleteAll(demandList_);
    demandList_.clear();
    demandIndex_.clear();
    qDeleteAll(oddmentsList_);
    oddmentsList_.clear();
    qDeleteAll(resultList_);
    resultList_.clear();
}

// Each line defines one setter. The quoted column name has to match the Q_PROPERTY in the header
// and, for an input of a run, the entry in JobOptimizeNames.
X_COLUMN_SETTER(XOptimizeEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XOptimizeEntity, SetMaterialPlanId, const QString&, materialPlanId_, "material_plan_id")
X_COLUMN_SETTER(XOptimizeEntity, SetMaterialId, const QString&, materialId_, "material_id")
X_COLUMN_SETTER(XOptimizeEntity, SetSourceMaterialLength, int, sourceMaterialLength_, "source_material_length")
X_COLUMN_SETTER(XOptimizeEntity, SetKerfWidth, int, kerfWidth_, "kerf_width")
X_COLUMN_SETTER(XOptimizeEntity, SetAcceptOddmentsLength, int, acceptOddmentsLength_, "accept_oddments_length")
X_COLUMN_SETTER(XOptimizeEntity, SetIsOdd, bool, isOdd_, "is_odd")
X_COLUMN_SETTER(XOptimizeEntity, SetIsOptimize, bool, isOptimize_, "is_optimize")
X_COLUMN_SETTER(XOptimizeEntity, SetIsElongate, bool, isElongate_, "is_elongate")
X_COLUMN_SETTER(XOptimizeEntity, SetMinElongate, int, minElongate_, "min_elongate")
X_COLUMN_SETTER(XOptimizeEntity, SetMaxElongate, int, maxElongate_, "max_elongate")
X_COLUMN_SETTER(XOptimizeEntity, SetIsOverturn, bool, isOverturn_, "is_overturn")
X_COLUMN_SETTER(XOptimizeEntity, SetLineWidth, double, lineWidth_, "line_width")
X_COLUMN_SETTER(XOptimizeEntity, SetIsMergeSawing, bool, isMergeSawing_, "is_merge_sawing")
X_COLUMN_SETTER(XOptimizeEntity, SetOptimizeData, const QString&, optimizeData_, "optimize_data")
X_COLUMN_SETTER(XOptimizeEntity, SetBatchId, const QString&, batchId_, "batch_id")

XOptimizeEntity& XOptimizeEntity::SetIgnoreTip(int value)
{
    // Negative values are stored as 0, so -5 becomes 0 and 12 stays 12. This limit is why the
    // setter is written out instead of using X_COLUMN_SETTER.
    SetColumnValue(ignoreTip_, "ignore_tip", qMax(0, value));
    return *this;
}

XOptimizeEntity& XOptimizeEntity::SetOptimizeThreshold(double value)
{
    // Plain assignment without SetColumnValue: the threshold has no column and is no input in
    // JobOptimizeNames, so changing it does not raise is_optimize.
    optimizeThreshold_ = value;
    return *this;
}

XOptimizeEntity& XOptimizeEntity::SetMaterialEntity(qav::entity::material::XMaterialEntity* material)
{
    // The job takes ownership and frees the material it held before. Setting the same pointer
    // again must not free it, hence the comparison; null just drops the held one.
    if (material_ != material)
        delete material_;
    material_ = material;
    return *this;
}

XOptimizeEntity& XOptimizeEntity::SetMaterialPlanEntity(qav::entity::material::XMaterialPlanEntity* materialPlan)
{
    // Same ownership rule as SetMaterialEntity: the old plan line is freed unless it is the one
    // being set. The materialPlanId_ column is not touched, so GetType does not change with this
    // call.
    if (materialPlan_ != materialPlan)
        delete materialPlan_;
    materialPlan_ = materialPlan;
    return *this;
}

// ---- change reports

void XOptimizeEntity::OnIsOptimize(qav::core::XBaseEntity* entity, const QString& name, const QVariant& oldValue,
                                   const QVariant& newValue)
{
    // The values play no part in the decision; the sender and the property name settle it. That
    // lets FlagRows pass dummies.
    Q_UNUSED(oldValue);
    Q_UNUSED(newValue);
    if (!entity)
        return;
    bool needed = false;
    if (entity == this) {
        needed = JobOptimizeNames().contains(name);
    } else {
        const QLatin1String className(entity->metaObject()->className());
        // className() gives the full name with its namespaces, and the comparison is exact, so a
        // class derived from either row type would not count. Of a row's properties only these
        // four call for a new run: a demand row reporting "length" raises the flag, while a change
        // of any other name passes without effect. "amound" is the spelling the rows use.
        needed = (className == QLatin1String("qav::entity::produce::XOptimizeDemandEntity")
                  || className == QLatin1String("qav::entity::produce::XOptimizeOddmentsEntity"))
            && (name == QLatin1String("length") || name == QLatin1String("amound")
                || name == QLatin1String("begin_angle") || name == QLatin1String("end_angle"));
    }
    if (!needed)
        return;
    // The flag is set before the signal, so a slot connected to SendOptimize already reads
    // is_optimize as true. The signal goes out for each change that counts, even when the flag was
    // set before.
    SetIsOptimize(true);
    emit SendOptimize();
}

// Adding or removing rows changes no column, so the list methods report it by calling the slot
// directly with the job as sender. `name` must be one of the list names in JobOptimizeNames.
void XOptimizeEntity::FlagRows(const char* name)
{
    OnIsOptimize(this, QString::fromLatin1(name), QVariant(0), QVariant(0));
}

// ---- demand rows

void XOptimizeEntity::TakeDemand(XOptimizeDemandEntity* row)
{
    // Ties the row to this job and listens to its changes. The row must not be null: AppendDemand
    // checks that, but the methods taking whole lists do not, so their lists must hold no null.
    // Putting the row in the list and the index is left to the caller.
    row->SetOptimizeId(GetId());
    row->SetParent(this);
    connect(row, &XBaseEntity::SendChanged, this, &XOptimizeEntity::OnIsOptimize);
}

// The first row with an id keeps the entry: for rows with the ids A, B, A the index holds A at 0
// and B at 1. This agrees with the scan in GetDemandById, which also returns the first match.
void XOptimizeEntity::IndexDemand(int position)
{
    const QString& id = demandList_.at(position)->GetId();
    if (!demandIndex_.contains(id))
        demandIndex_.insert(id, position);
}

void XOptimizeEntity::IndexDemands()
{
    demandIndex_.clear();
    demandIndex_.reserve(demandList_.size());
    for (int i = 0; i < demandList_.size(); ++i)
        IndexDemand(i);
}

// The counterpart of TakeDemand for offcuts. Offcuts have no id index, so nothing has to be kept
// in step after the list changes.
void XOptimizeEntity::TakeOddments(XOptimizeOddmentsEntity* row)
{
    row->SetOptimizeId(GetId());
    row->SetParent(this);
    connect(row, &XBaseEntity::SendChanged, this, &XOptimizeEntity::OnIsOptimize);
}

// Takes ownership of the row and adds it as it is, with no merging and no splitting even when it
// is longer than the stock. Null is ignored.
XOptimizeEntity& XOptimizeEntity::AppendDemand(XOptimizeDemandEntity* row)
{
    if (!row)
        return *this;
    TakeDemand(row);
    demandList_.append(row);
    // List and index are complete before FlagRows emits SendOptimize, so a slot can already find
    // the new row by its id.
    IndexDemand(demandList_.size() - 1);
    FlagRows("m_demandList");
    return *this;
}

// An amount or a length of 0 or less adds nothing. The loop runs at most twice: a piece that is
// too long is split in the first pass, and its last part, which now fits, is stored in the second.
XOptimizeEntity& XOptimizeEntity::AppendDemand(int length, int amound, double beginAngle, double endAngle)
{
    if (amound <= 0)
        return *this;
    while (length > 0) {
        const int stock = sourceMaterialLength_;
        // Only a positive stock length can split a piece; otherwise the part count never settles.
        if (stock > 0 && length > stock) {
            // Looks for the smallest number of parts, from 2 up, whose length fits the stock. For
            // a length of 15000 and a stock of 6000, 2 parts give 7500, which is too long, and 3
            // parts give 5000. The search ends because the stock is at least 1 here.
            int parts = 2;
            while (length / parts > stock)
                ++parts;
            const int part = length / parts;
            // The first part keeps the begin angle and gets a square end, the middle parts are
            // square at both ends, and the last keeps the end angle. With 3 parts and an amount of
            // 2, that is 2 first, 2 middle and 2 last pieces. The part fits the stock, so the
            // inner call does not split again.
            AppendDemand(part, amound, beginAngle, 90.0);
            // Sums of amounts stop at the largest int: the optimiser refuses such a row by name.
            if (parts > 2)
                AppendDemand(part, int(qMin<qint64>(INT_MAX, qint64(amound) * (parts - 2))), 90.0, 90.0);
            // Leaves the last part to the next pass, with its begin angle now square to meet the
            // part before it.
            length = part;
            beginAngle = 90.0;
            continue;
        }
        bool merged = false;
        for (XOptimizeDemandEntity* row : demandList_) {
            // Rows marked deleted are passed over, since pieces added to them would be missing
            // from the sums. Angles are doubles and are therefore compared with a tolerance.
            if (InUse(row) && row->GetLength() == length && XGeometricTool::GetDoubleEqual(row->GetBeginAngle(), beginAngle, 1)
                && XGeometricTool::GetDoubleEqual(row->GetEndAngle(), endAngle, 1)) {
                row->SetAmound(int(qMin<qint64>(INT_MAX, qint64(row->GetAmound()) + amound)));
                merged = true;
            }
        }
        if (!merged)
            AppendDemand(new XOptimizeDemandEntity(GetId(), length, amound, beginAngle, endAngle));
        break;
    }
    return *this;
}

XOptimizeEntity& XOptimizeEntity::AppendDemandList(const QList<XOptimizeDemandEntity*>& rows)
{
    for (XOptimizeDemandEntity* row : rows)
        TakeDemand(row);
    // Only the new positions need indexing, as the earlier rows did not move: with 3 rows held and
    // 2 added, positions 3 and 4 are entered. The change is reported once for the whole list, not
    // once per row.
    const int first = demandList_.size();
    demandList_ += rows;
    for (int i = first; i < demandList_.size(); ++i)
        IndexDemand(i);
    FlagRows("m_demandList");
    return *this;
}

XOptimizeEntity& XOptimizeEntity::SetDemandList(const QList<XOptimizeDemandEntity*>& rows)
{
    // Setting the rows replaces a stored text that could not be read, so the job may be saved
    // again.
    isDataUnreadable_ = false;
    // Filling an empty list raises no flag; only replacing rows that were there does. A job can
    // thus be given its rows without being marked for a new run.
    if (!demandList_.isEmpty()) {
        ReleaseRows(demandList_, rows);
        FlagRows("m_demandList");
    }
    for (XOptimizeDemandEntity* row : rows)
        TakeDemand(row);
    demandList_ += rows;
    IndexDemands();
    return *this;
}

XOptimizeEntity& XOptimizeEntity::DelDemand(const QList<QVariant>& ids)
{
    DeleteMatching(demandList_, ids);
    // Removing rows shifts the positions of those behind them, so the whole index is rebuilt
    // before the change is reported.
    IndexDemands();
    FlagRows("m_demandList");
    return *this;
}

XOptimizeEntity& XOptimizeEntity::DelDemandAll()
{
    qDeleteAll(demandList_);
    demandList_.clear();
    demandIndex_.clear();
    FlagRows("m_demandList");
    return *this;
}

void XOptimizeEntity::DemandPropertyChange(const QString& id, const QString& name, const QVariant& value)
{
    ChangeFirst(demandList_, id, name, value);
    // After an id change, entries for the old and the new id would both be wrong. Other properties
    // do not affect the index.
    if (name == QLatin1String("id"))
        IndexDemands();
}

// ---- offcut rows

XOptimizeEntity& XOptimizeEntity::AppendOddments(XOptimizeOddmentsEntity* row)
{
    // Null is ignored; otherwise the job owns the row from here on and frees it.
    if (!row)
        return *this;
    TakeOddments(row);
    oddmentsList_.append(row);
    FlagRows("m_oddmentsList");
    return *this;
}

XOptimizeEntity& XOptimizeEntity::AppendOddmentsList(const QList<XOptimizeOddmentsEntity*>& rows)
{
    for (XOptimizeOddmentsEntity* row : rows)
        TakeOddments(row);
    oddmentsList_ += rows;
    FlagRows("m_oddmentsList");
    return *this;
}

XOptimizeEntity& XOptimizeEntity::SetOddmentsList(const QList<XOptimizeOddmentsEntity*>& rows)
{
    // As with the demand rows, setting offcuts lifts the refusal to save, and is_optimize is
    // raised only when offcuts were already held.
    isDataUnreadable_ = false;
    if (!oddmentsList_.isEmpty()) {
        ReleaseRows(oddmentsList_, rows);
        FlagRows("m_oddmentsList");
    }
    for (XOptimizeOddmentsEntity* row : rows)
        TakeOddments(row);
    oddmentsList_ += rows;
    return *this;
}

XOptimizeEntity& XOptimizeEntity::DelOddments(const QList<QVariant>& ids)
{
    // Offcut rows are looked up by scanning, so unlike DelDemand there is no index to rebuild.
    DeleteMatching(oddmentsList_, ids);
    FlagRows("m_oddmentsList");
    return *this;
}

XOptimizeEntity& XOptimizeEntity::DelOddmentsAll()
{
    qDeleteAll(oddmentsList_);
    oddmentsList_.clear();
    FlagRows("m_oddmentsList");
    return *this;
}

void XOptimizeEntity::OddmentsPropertyChange(const QString& id, const QString& name, const QVariant& value)
{
    ChangeFirst(oddmentsList_, id, name, value);
}

// ---- result rows

XOptimizeEntity& XOptimizeEntity::AppendResult(XOptimizeResultEntity* row)
{
    // Results are the outcome of a run, so adding one neither raises is_optimize nor connects the
    // row to it.
    if (row)
        resultList_.append(row);
    return *this;
}

XOptimizeEntity& XOptimizeEntity::SetResultList(const QList<XOptimizeResultEntity*>& rows)
{
    isDataUnreadable_ = false;
    ReleaseRows(resultList_, rows);
    for (XOptimizeResultEntity* row : rows) {
        row->SetParent(this);
        resultList_.append(row);
    }
    return *this;
}

XOptimizeEntity& XOptimizeEntity::UpdateResultList(const QList<XOptimizeResultEntity*>& rows)
{
    // Unlike SetResultList, this writes the job's id into the rows and their sawings, and it
    // leaves isDataUnreadable_ as it is: a job whose stored text could not be read still refuses
    // to save afterwards.
    ReleaseRows(resultList_, rows);
    for (XOptimizeResultEntity* row : rows) {
        row->SetOptimizeId(GetId());
        for (XOptimizeSawingEntity* sawing : row->GetSawingList())
            sawing->SetOptimizeId(GetId());
        resultList_.append(row);
    }
    return *this;
}

// Stable sorts, so that equal keys keep their order and a result never depends on the sort's luck.
void XOptimizeEntity::SortDemand()
{
    // Higher levels come first and, within a level, longer pieces. Level 0 with 3000, level 1 with
    // 500 and level 0 with 4000 end up as 500, 4000, 3000.
    std::stable_sort(demandList_.begin(), demandList_.end(),
                     [](const XOptimizeDemandEntity* a, const XOptimizeDemandEntity* b) {
                         if (a->GetLevel() != b->GetLevel())
                             return a->GetLevel() > b->GetLevel();
                         return a->GetLength() > b->GetLength();
                     });
    // Sorting moves the rows, so every stored position may be out of date.
    IndexDemands();
}

void XOptimizeEntity::SortResult()
{
    // Shorter stock comes first and, for equal stock, the larger number of bars: 6000 × 2, 5000 ×
    // 1, 6000 × 7 become 5000 × 1, 6000 × 7, 6000 × 2. Each row then sorts its own sawings.
    std::stable_sort(resultList_.begin(), resultList_.end(),
                     [](const XOptimizeResultEntity* a, const XOptimizeResultEntity* b) {
                         const int lengthA = a->GetSourceMaterialLength();
                         const int lengthB = b->GetSourceMaterialLength();
                         if (lengthA != lengthB)
                             return lengthA < lengthB;
                         return a->GetAmound() > b->GetAmound();
                     });
    for (XOptimizeResultEntity* row : resultList_)
        row->SortSawing();
}

XOptimizeDemandEntity* XOptimizeEntity::GetDemandById(const QString& id) const
{
    // -1 stands for an id that is not indexed. The position is checked against the list size as
    // well as the id, because SetDemandList reports its change while the list is empty and the
    // index still holds the old positions.
    const int position = demandIndex_.value(id, -1);
    if (position >= 0 && position < demandList_.size() && demandList_.at(position)->GetId() == id)
        return demandList_.at(position);
    // Not indexed, or the indexed row's id was changed in place: the list answers.
    for (XOptimizeDemandEntity* row : demandList_) {
        if (row->GetId() == id)
            return row;
    }
    return nullptr;
}

XOptimizeOddmentsEntity* XOptimizeEntity::GetOddmentsById(const QString& id) const
{
    for (XOptimizeOddmentsEntity* row : oddmentsList_) {
        if (row->GetId() == id)
            return row;
    }
    return nullptr;
}

// ---- counts and sums

int XOptimizeEntity::GetDemandAmound() const
{
    // Counts rows, not pieces: one row with an amount of 50 counts as 1. GetDemandSumAmound gives
    // the pieces.
    return int(std::count_if(demandList_.begin(), demandList_.end(), InUse<XOptimizeDemandEntity>));
}

qint64 XOptimizeEntity::GetDemandSumAmound() const
{
    qint64 sumLength = 0;
    qint64 sumAmound = 0;
    GetDemandSumLengthAndSumAmound(sumLength, sumAmound);
    return sumAmound;
}

qint64 XOptimizeEntity::GetDemandSumLength() const
{
    qint64 sumLength = 0;
    qint64 sumAmound = 0;
    GetDemandSumLengthAndSumAmound(sumLength, sumAmound);
    return sumLength;
}

void XOptimizeEntity::GetDemandSumLengthAndSumAmound(qint64& sumLength, qint64& sumAmound) const
{
    // Adds to what the caller passes in and does not reset it, so both sums must start at a known
    // value, normally 0.
    for (const XOptimizeDemandEntity* row : demandList_) {
        if (!InUse(row))
            continue;
        // Widened before multiplying: 100000 × 100000 is 10000000000, far beyond the int range.
        sumLength += qint64(row->GetLength()) * row->GetAmound();
        sumAmound += row->GetAmound();
    }
}

void XOptimizeEntity::GetDemandSumLengthAndSumAmound(int& sumLength, int& sumAmound) const
{
    // The starting values count towards the sums here too. Each sum is limited on its own, so a
    // length of 3000000000 becomes 2147483647 while a small amount stays exact.
    qint64 length = sumLength;
    qint64 amound = sumAmound;
    GetDemandSumLengthAndSumAmound(length, amound);
    const auto held = [](qint64 value) { return int(qBound<qint64>(INT_MIN, value, INT_MAX)); };
    sumLength = held(length);
    sumAmound = held(amound);
}

int XOptimizeEntity::GetDemandAverAmound() const
{
    const int rows = GetDemandAmound();
    // Pieces per row in use, rounded down: 7 pieces in 2 rows give 3.
    return rows == 0 ? 0 : int(GetDemandSumAmound() / rows);
}

// A mean of int lengths (weighted by the amounts) is an int again.
int XOptimizeEntity::GetDemandAverLength() const
{
    qint64 sumLength = 0;
    qint64 sumAmound = 0;
    GetDemandSumLengthAndSumAmound(sumLength, sumAmound);
    // Weighted by amount: 2 pieces of 3000 and 1 of 6000 give 12000 / 3 = 4000. Without pieces the
    // answer is 0, which also avoids dividing by zero.
    return sumAmound == 0 ? 0 : int(sumLength / sumAmound);
}

XOptimizeDemandEntity* XOptimizeEntity::GetDemandByEnd() const
{
    // Searches from the back for a row that still has pieces to place. After SortDemand this is
    // the shortest open row of the lowest level. Null means that every row in use is fully placed.
    for (int i = demandList_.size() - 1; i >= 0; --i) {
        XOptimizeDemandEntity* row = demandList_.at(i);
        if (InUse(row) && row->GetOAmound() < row->GetAmound())
            return row;
    }
    return nullptr;
}

int XOptimizeEntity::GetDemandIndex(QList<XOptimizeDemandEntity*>& list, XOptimizeDemandEntity* row)
{
    // Compares pointers within the list passed in, which need not be the job's own; -1 when the
    // row is not in it.
    return list.indexOf(row);
}

void XOptimizeEntity::GetDemandListByNotDel(QList<XOptimizeDemandEntity*>& list) const
{
    for (XOptimizeDemandEntity* row : demandList_) {
        if (InUse(row))
            list.append(row);
    }
}

int XOptimizeEntity::GetDemandOAmound(const QString& id) const
{
    const XOptimizeDemandEntity* first = GetDemandById(id);
    if (!first)
        return -1;
    if (InUse(first))
        return first->GetAmound() - first->GetOAmound();
    // The first row with the id is deleted: a later one in use answers.
    for (const XOptimizeDemandEntity* row : demandList_) {
        if (InUse(row) && row->GetId() == id)
            return row->GetAmound() - row->GetOAmound();
    }
    return -1;
}

QString XOptimizeEntity::GetDemandStr() const
{
    // Gives text such as 3000:2,1500:4, length before amount; empty when no row is in use.
    QStringList parts;
    for (const XOptimizeDemandEntity* row : demandList_) {
        if (InUse(row))
            parts << QString::number(row->GetLength()) + QLatin1Char(':') + QString::number(row->GetAmound());
    }
    return parts.join(QLatin1Char(','));
}

QString XOptimizeEntity::GetStrDemand(double ignoreAngle) const
{
    QStringList parts;
    for (const XOptimizeDemandEntity* row : demandList_) {
        if (!InUse(row))
            continue;
        parts << QString::number(row->GetLength())
                + qav::core::XFormatTool::GetLineAngle({ignoreAngle}, row->GetBeginAngle(), row->GetEndAngle())
                + QLatin1Char('*') + QString::number(row->GetAmound());
    }
    return parts.join(QStringLiteral(", "));
}

int XOptimizeEntity::GetOddmentsAmound() const
{
    return int(std::count_if(oddmentsList_.begin(), oddmentsList_.end(), InUse<XOptimizeOddmentsEntity>));
}

void XOptimizeEntity::GetOddmentsListByNotDel(QList<XOptimizeOddmentsEntity*>& list) const
{
    for (XOptimizeOddmentsEntity* row : oddmentsList_) {
        if (InUse(row))
            list.append(row);
    }
}

int XOptimizeEntity::GetResultSumAmound() const
{
    int sum = 0;
    for (const XOptimizeResultEntity* row : resultList_) {
        if (InUse(row))
            sum += row->GetAmound();
    }
    return sum;
}

qint64 XOptimizeEntity::GetResultSumLength() const
{
    qint64 sum = 0;
    for (const XOptimizeResultEntity* row : resultList_) {
        if (InUse(row))
            sum += row->GetSourceMaterialSumLength();
    }
    return sum;
}

// ---- placed counts

void XOptimizeEntity::AddOAmound(XOptimizeResultEntity* result)
{
    if (!result)
        return;
    // A result row describes one cutting pattern, repeated on as many bars as its amount. The
    // sawings are counted per demand first, so a pattern with demand A twice and B once on 5 bars
    // adds 10 to A and 5 to B. The counts add up, so passing the same result twice counts it
    // twice; call ClearOAmound before counting afresh.
    QMap<QString, int> counts;
    for (const XOptimizeSawingEntity* sawing : result->GetSawingList())
        ++counts[sawing->GetDemandId()];
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        // A sawing whose demand id matches no row of the job is skipped.
        if (XOptimizeDemandEntity* row = GetDemandById(it.key()))
            row->SetOAmound(row->GetOAmound() + result->GetAmound() * it.value());
    }
}

void XOptimizeEntity::AddOAmound(const QList<XOptimizeResultEntity*>& results)
{
    for (XOptimizeResultEntity* result : results)
        AddOAmound(result);
}

void XOptimizeEntity::ClearOAmound()
{
    // Rows marked deleted are reset too, as AddOAmound can reach them through their id.
    for (XOptimizeDemandEntity* row : demandList_)
        row->SetOAmound(0);
    for (XOptimizeOddmentsEntity* row : oddmentsList_)
        row->SetOAmound(0);
}

// ---- rates and geometry

double XOptimizeEntity::GetOptimizeRate()
{
    double used = 0.0;
    double stock = 0.0;
    for (const XOptimizeResultEntity* row : resultList_) {
        // The kerf is made a double first, so the whole product is computed in floating point and
        // cannot overflow int. With a piece length of 5700, a kerf of 4, an amount of 1 and a
        // GetNum of 3, used is 5712; against 6000 of stock the rate is 95.2.
        used += double(row->GetDemandSumLength()) + double(kerfWidth_) * row->GetAmound() * row->GetNum();
        stock += row->GetSourceMaterialSumLength();
    }
    if (XGeometricTool::GetDoubleEqual(stock, 0.0, 2))
        return 0.0;
    return used / stock * 100.0;
}

double XOptimizeEntity::GetOptimizeRate() const
{
    // A call on a const job picks this overload, so the same expression yields a fraction here and
    // a percentage on a non-const job. Pieces come from the demand rows, and one kerf is added
    // beyond one per piece: 3 pieces of 1900 with a kerf of 4 on 6000 of stock give 5716 / 6000,
    // about 0.953.
    const qint64 stock = GetResultSumLength();
    if (stock == 0)
        return 0.0;
    qint64 sumLength = 0;
    qint64 sumAmound = 0;
    GetDemandSumLengthAndSumAmound(sumLength, sumAmound);
    return (double(kerfWidth_) * double(sumAmound) + double(sumLength) + kerfWidth_) / double(stock);
}

void XOptimizeEntity::GetSourceMaterialPolylineVector(QVector<QVector2D>& points) const
{
    const float length = float(sourceMaterialLength_);
    const float width = float(lineWidth_);
    // Appends the four corners of the bar without clearing `points` or repeating the first corner.
    // A length of 6000 and a width of 60 give (0,0), (6000,0), (6000,60), (0,60).
    points << QVector2D(0, 0) << QVector2D(length, 0) << QVector2D(length, width) << QVector2D(0, width);
}

XOptimizeEntity::XOE_TYPE XOptimizeEntity::GetType() const { return materialPlanId_ == qav::core::NULL_STRING ? 0 : 1; }

// ---- text and saving

void XOptimizeEntity::ToString(qav::core::XInfo& info)
{
    XBaseEntity::ToString(info);
    // When the base class reports a failure, its outcome stays in info and no job text is added.
    if (!info.GetIsFunResult())
        return;
    const auto item = [](const QString& caption, const QString& value) {
        return QLatin1Char('[') + caption + QLatin1Char('=') + value + QLatin1Char(']');
    };
    const auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
    QString text = item(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1323, 74}),
                        QString::number(sourceMaterialLength_))
        + item(XLanguage::Tr(66), QString::number(kerfWidth_))
        + item(XLanguage::Tr(310), QString::number(acceptOddmentsLength_)) + item(XLanguage::Tr(68), flag(isOdd_))
        + item(XLanguage::Tr(608), flag(isOptimize_)) + item(XLanguage::Tr(684), flag(isElongate_));
    const auto lengthAndAmount = [](int length, int amound) {
        return QLatin1Char('[') + XLanguage::Tr(74) + QLatin1Char('=') + QString::number(length) + QLatin1Char(',')
            + XLanguage::Tr(73) + QLatin1Char('=') + QString::number(amound) + QLatin1Char(']');
    };
    if (!demandList_.isEmpty()) {
        text += QLatin1Char('[') + XLanguage::Tr(63) + QLatin1Char('=');
        for (const XOptimizeDemandEntity* row : demandList_) {
            if (InUse(row))
                text += lengthAndAmount(row->GetLength(), row->GetAmound());
        }
        text += QLatin1Char(']');
    }
    if (!oddmentsList_.isEmpty()) {
        text += QLatin1Char('[') + XLanguage::Tr(68) + QLatin1Char('=');
        for (const XOptimizeOddmentsEntity* row : oddmentsList_)
            text += lengthAndAmount(row->GetLength(), row->GetAmound());
        text += QLatin1Char(']');
    }
    info.Append(text);
}

bool XOptimizeEntity::Save(qav::core::XInfo& info)
{
    // The rows have no tables of their own, so they must be in optimize_data before the job is
    // written; otherwise changes to them since the last writing would be lost.
    InitListToOptimizeData();
    return SaveAsWritten(info);
}

bool XOptimizeEntity::SaveAsWritten(qav::core::XInfo& info)
{
    // Checked before the service is called, so the stored text in the database is not overwritten.
    // The caller gets the message, the error mark and a false result.
    if (isDataUnreadable_) {
        X_LOG_WARNING << QStringLiteral("线材优化数据无法解析，未保存:") << GetId();
        info.Append(XLanguage::Tr(61) + QLatin1Char(':') + GetName() + QLatin1Char(','));
        info.Append(QStringLiteral("优化数据无法解析，为保留已存的结果未保存"));
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }
    const bool ok = qav::service::produce::XOptimizeService::GetService().Save(this, false, info);
    // The result is written for success as well as failure, so one left in info by an earlier step
    // does not stand. The error mark is only ever set here, not cleared.
    info.SetIsFunResult(ok);
    if (!ok)
        info.SetError();
    return ok;
}

} // namespace qav::entity::produce
