// A stored sheet optimisation job: stock sheet, kerf, switches, demand rows and offcut rows.
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/repository/x_shown_names.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/produce/x_optimize_slab_demand_service.h"
#include "api_cpp/service/produce/x_optimize_slab_oddments_service.h"
#include "api_cpp/service/produce/x_optimize_slab_service.h"

namespace qav::entity::produce {

namespace {
// Keeps a sheet job together with the demand and offcut rows it owns, and writes them as one unit.
// The append methods stamp the job's id on a row and take it over, and the destructor deletes what
// the two lists hold. The Del methods only mark rows, which stay in their list until Save passes
// the mark on to the database. Save writes the job first and then either removes its stored rows
// or saves each row in turn, all under one transaction guard.
template <typename Row>
void MarkDeleted(const QList<Row*>& rows, const QList<QVariant>& ids)
{
    for (Row* row : rows) {
        if (ids.contains(QVariant(row->GetId())))
            row->SetEntityDel();
    }
}

// Only the first row with this id is changed, and an unknown id changes nothing. The outcome of
// SetPropertyVal stays in the local XInfo, so callers get no result from this.
template <typename Row>
void ChangeProperty(const QList<Row*>& rows, const QString& id, const QString& name, const QVariant& value)
{
    for (Row* row : rows) {
        if (row->GetId() == id) {
            qav::core::XInfo info;
            row->SetPropertyVal(name, value, info);
            return;
        }
    }
}

// Each row as the job's editor numbers it: by its place in its list, deleted ones counted.
template <typename Row>
void NumberRows(const QList<Row*>& rows, qav::core::XShownNames& shown)
{
    for (int i = 0; i < rows.size(); ++i)
        shown.SetRow(rows.at(i), i + 1);
}

// Stops at the first row that fails, leaving the reason in info. Rows saved before it are undone
// only because Save then never commits.
template <typename Row>
bool SaveRows(const QList<Row*>& rows, qav::core::XInfo& info)
{
    for (Row* row : rows) {
        if (!row->Save(info))
            return false;
    }
    return true;
}
} // namespace

XOptimizeSlabEntity::XOptimizeSlabEntity()
{
    SetEntityName(1200);
    SetEnterpriseId(qav::core::NULL_STRING);
    SetSourceMaterialWidth(2200);
    SetSourceMaterialHeight(1800);
    SetKerfWidth(4);
    SetIsOdd(true);
    SetIsRotate(true);
}

XOptimizeSlabEntity::XOptimizeSlabEntity(const QString& enterpriseId, const QString& name, int sourceMaterialWidth,
                                         int sourceMaterialHeight, int kerfWidth, bool isOdd, bool isRotate)
    : XBaseEntity(name)
{
    SetEntityName(1200);
    SetEnterpriseId(enterpriseId);
    SetSourceMaterialWidth(sourceMaterialWidth);
    SetSourceMaterialHeight(sourceMaterialHeight);
    SetKerfWidth(kerfWidth);
    SetIsOdd(isOdd);
    SetIsRotate(isRotate);
}

// The copy owns clones of the rows, so that each job deletes only its own.
XOptimizeSlabEntity::XOptimizeSlabEntity(const XOptimizeSlabEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      sourceMaterialWidth_(other.sourceMaterialWidth_),
      sourceMaterialHeight_(other.sourceMaterialHeight_),
      kerfWidth_(other.kerfWidth_),
      isOdd_(other.isOdd_),
      isRotate_(other.isRotate_)
{
    // The clones are appended directly, not through AppendDemand, so they keep the
    // optimize_slab_id of the rows they were copied from.
    for (const XOptimizeSlabDemandEntity* row : other.demandList_)
        demandList_.append(new XOptimizeSlabDemandEntity(*row));
    for (const XOptimizeSlabOddmentsEntity* row : other.oddmentsList_)
        oddmentsList_.append(new XOptimizeSlabOddmentsEntity(*row));
}

XOptimizeSlabEntity::~XOptimizeSlabEntity()
{
    qDeleteAll(demandList_);
    qDeleteAll(oddmentsList_);
}

void XOptimizeSlabEntity::SetEnterpriseId(const QString& value) { SetColumnValue(enterpriseId_, "enterprise_id", value); }

void XOptimizeSlabEntity::SetSourceMaterialWidth(int value)
{
    SetColumnValue(sourceMaterialWidth_, "source_material_width", value);
}

void XOptimizeSlabEntity::SetSourceMaterialHeight(int value)
{
    SetColumnValue(sourceMaterialHeight_, "source_material_height", value);
}

void XOptimizeSlabEntity::SetKerfWidth(int value) { SetColumnValue(kerfWidth_, "kerf_width", value); }
void XOptimizeSlabEntity::SetIsOdd(bool value) { SetColumnValue(isOdd_, "is_odd", value); }
void XOptimizeSlabEntity::SetIsRotate(bool value) { SetColumnValue(isRotate_, "is_rotate", value); }

// Takes ownership of the row and overwrites its job id with this job's current one, whatever it
// held before. A null row is ignored.
void XOptimizeSlabEntity::AppendDemand(XOptimizeSlabDemandEntity* row)
{
    if (!row)
        return;
    row->SetOptimizeSlabId(GetId());
    demandList_.append(row);
}

void XOptimizeSlabEntity::AppendDemandList(const QList<XOptimizeSlabDemandEntity*>& rows)
{
    for (XOptimizeSlabDemandEntity* row : rows)
        AppendDemand(row);
}

void XOptimizeSlabEntity::SetDemandList(const QList<XOptimizeSlabDemandEntity*>& rows)
{
    // Rows found in both lists must survive, so only those missing from the new list are deleted.
    // With [A, B] held and [B, C] given, A is deleted and the job ends up with [B, C].
    const QList<XOptimizeSlabDemandEntity*> old = demandList_;
    demandList_.clear();
    for (XOptimizeSlabDemandEntity* row : old) {
        if (!rows.contains(row))
            delete row;
    }
    AppendDemandList(rows);
}

void XOptimizeSlabEntity::AppendOddments(XOptimizeSlabOddmentsEntity* row)
{
    if (!row)
        return;
    row->SetOptimizeSlabId(GetId());
    oddmentsList_.append(row);
}

void XOptimizeSlabEntity::AppendOddmentsList(const QList<XOptimizeSlabOddmentsEntity*>& rows)
{
    for (XOptimizeSlabOddmentsEntity* row : rows)
        AppendOddments(row);
}

void XOptimizeSlabEntity::SetOddmentsList(const QList<XOptimizeSlabOddmentsEntity*>& rows)
{
    const QList<XOptimizeSlabOddmentsEntity*> old = oddmentsList_;
    oddmentsList_.clear();
    for (XOptimizeSlabOddmentsEntity* row : old) {
        if (!rows.contains(row))
            delete row;
    }
    AppendOddmentsList(rows);
}

void XOptimizeSlabEntity::DelDemand(const QList<QVariant>& ids) { MarkDeleted(demandList_, ids); }
void XOptimizeSlabEntity::DelOddments(const QList<QVariant>& ids) { MarkDeleted(oddmentsList_, ids); }

void XOptimizeSlabEntity::DemandPropertyChange(const QString& id, const QString& name, const QVariant& value)
{
    ChangeProperty(demandList_, id, name, value);
}

void XOptimizeSlabEntity::OddmentsPropertyChange(const QString& id, const QString& name, const QVariant& value)
{
    ChangeProperty(oddmentsList_, id, name, value);
}

// Amounts of 2 and 3 give 5, and an empty list gives 0.
int XOptimizeSlabEntity::GetDemandSumAmound() const
{
    int sum = 0;
    for (const XOptimizeSlabDemandEntity* row : demandList_)
        sum += row->GetAmound();
    return sum;
}

bool XOptimizeSlabEntity::Save(qav::core::XInfo& info)
{
    using namespace qav::service::produce;
    // Open past the commit: a network batch refuses its rows only when it is sent.
    qav::core::XShownNames shown;
    shown.SetRecord(GetId(), GetName());
    // Each list is numbered from 1 on its own, so a demand and an offcut can both be row 1.
    NumberRows(demandList_, shown);
    NumberRows(oddmentsList_, shown);
    // Declared after the shown names, so it is destroyed before them and they still stand while
    // the transaction ends.
    qav::core::XTransactionGuard guard;
    bool ok = XOptimizeSlabService::GetService().Save(this, false, info);
    // The state is read after the job's own save, and 4 is the value that means the job is gone.
    // Its rows are then removed by job id, without saving them one by one.
    if (ok && GetEntityState() == 4) {
        ok = XOptimizeSlabDemandService::GetService().RemoveByOptimizeSlabId(GetId(), info)
             && XOptimizeSlabOddmentsService::GetService().RemoveByOptimizeSlabId(GetId(), info);
        if (ok) {
            // The rows in memory follow only once both removals have succeeded, so that they too
            // count as gone.
            for (XOptimizeSlabDemandEntity* row : demandList_)
                row->SetEntityState(4);
            for (XOptimizeSlabOddmentsEntity* row : oddmentsList_)
                row->SetEntityState(4);
        }
    } else if (ok) {
        ok = SaveRows(demandList_, info) && SaveRows(oddmentsList_, info);
    }
    // Commit is tried only when every step succeeded. Otherwise the guard leaves scope
    // uncommitted, which is what keeps a half-written job out of the database.
    if (ok && !guard.Commit()) {
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    info.SetIsFunResult(ok);
    if (!ok)
        info.SetError();
    return ok;
}

} // namespace qav::entity::produce
