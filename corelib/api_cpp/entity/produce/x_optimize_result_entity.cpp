// A result row of a bar optimisation job: one cutting pattern, repeated on `amound` bars.
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_optimize_bar_geometry.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_oddments_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QMap>
#include <algorithm>

namespace qav::entity::produce {

using qav::core::XGeometricTool;
using qav::core::XLanguage;

namespace {
// Keeps one cutting pattern as an owned list of sawing rows and measures it with the help of its
// job. LayPieces does the geometry: it sets a piece on the free rest of the bar, cuts that piece
// and its kerf off and goes on. RecursionSawing turns the places into rows, which join the pattern
// only once they are appended. The length measures go back from those rows to the job's demand and
// offcut rows, so the job must be set first; without it they log and give 0.
void LogNoParent() { X_LOG_INFO << QStringLiteral("未设置父对象"); }
} // namespace

XOptimizeResultEntity::XOptimizeResultEntity() : XOptimizeResultEntity(qav::core::NULL_STRING, QString(), 0) {}

XOptimizeResultEntity::XOptimizeResultEntity(const QString& optimizeId, const QString& oddmentsId, int amound)
{
    SetOptimizeId(optimizeId);
    SetOddmentsId(oddmentsId);
    SetAmound(amound);
}

// Either pointer may be null and then leaves the null marker as its id; for the offcut that marker
// means a new stock bar. The job is stored in the body because a delegating constructor cannot
// initialise members itself.
XOptimizeResultEntity::XOptimizeResultEntity(XOptimizeEntity* job, XOptimizeOddmentsEntity* oddments)
    : XOptimizeResultEntity(job ? job->GetId() : qav::core::NULL_STRING,
                            oddments ? oddments->GetId() : qav::core::NULL_STRING, 0)
{
    parent_ = job;
}

// The sawing rows are cloned because each result deletes its own rows; the job is shared, as it is
// not owned.
XOptimizeResultEntity::XOptimizeResultEntity(const XOptimizeResultEntity& other)
    : XBaseEntity(other),
      optimizeId_(other.optimizeId_),
      oddmentsId_(other.oddmentsId_),
      amound_(other.amound_),
      parent_(other.parent_)
{
    for (XOptimizeSawingEntity* sawing : other.sawingList_)
        sawingList_.append(sawing->Clone());
}

XOptimizeResultEntity::~XOptimizeResultEntity() { qDeleteAll(sawingList_); }

void XOptimizeResultEntity::SetOptimizeId(const QString& value) { SetColumnValue(optimizeId_, "optimize_id", value); }
void XOptimizeResultEntity::SetOddmentsId(const QString& value) { SetColumnValue(oddmentsId_, "oddments_id", value); }
void XOptimizeResultEntity::SetAmound(int value) { SetColumnValue(amound_, "amound", value); }

// ---- sawing list

void XOptimizeResultEntity::AppendSawing(XOptimizeSawingEntity* sawing)
{
    if (!sawing)
        return;
    // Both ids are stamped here, so a row built for another pattern fits this one once appended.
    sawing->SetResultId(GetId());
    sawing->SetOptimizeId(optimizeId_);
    sawingList_.append(sawing);
}

// Takes the rows over as they are: unlike AppendSawing it stamps no ids, so they must already
// carry them, as rows from NewSawing do. None may be null, since the other methods dereference the
// rows unchecked.
void XOptimizeResultEntity::AppendSawingList(const QList<XOptimizeSawingEntity*>& sawings) { sawingList_ += sawings; }

void XOptimizeResultEntity::SetSawingList(const QList<XOptimizeSawingEntity*>& sawings)
{
    const QList<XOptimizeSawingEntity*> old = sawingList_;
    sawingList_.clear();
    // Rows present in both lists survive: going from A, B to B, C deletes only A.
    for (XOptimizeSawingEntity* sawing : old) {
        if (!sawings.contains(sawing))
            delete sawing;
    }
    AppendSawingList(sawings);
}

QList<XOptimizeSawingEntity*> XOptimizeResultEntity::GetSawingList(bool merge, int& shift)
{
    // Unmerged, each row stands for itself at its true place. `shift` is not written here, so the
    // caller must set it to 0 beforehand.
    if (!merge) {
        for (XOptimizeSawingEntity* sawing : sawingList_) {
            sawing->SetMergeAmound(1);
            sawing->SetMergeLeftTo(sawing->GetLeftTo());
        }
        return sawingList_;
    }
    QList<XOptimizeSawingEntity*> drawn;
    if (sawingList_.isEmpty())
        return drawn;
    shift = 0;
    int run = 1;
    // Needs the rows in left-to-right order, as only neighbours are compared. The last row of a
    // run stands for the run. With equal pieces at 0, 100 and 200 and another at 300, `shift`
    // grows to 200; the run is drawn once at 200 - 200 = 0 with amount 3, and the other piece
    // moves to 300 - 200 = 100.
    for (int i = 0; i < sawingList_.size(); ++i) {
        XOptimizeSawingEntity* sawing = sawingList_.at(i);
        const XOptimizeSawingEntity* next = sawingList_.value(i + 1, nullptr);
        if (next && next->GetDemandId() == sawing->GetDemandId() && next->GetIsOverturn() == sawing->GetIsOverturn()) {
            // Never reset between runs, because everything further right moves by all the lengths
            // collapsed before it.
            shift += next->GetLeftTo() - sawing->GetLeftTo();
            ++run;
            continue;
        }
        sawing->SetMergeLeftTo(sawing->GetLeftTo() - shift);
        sawing->SetMergeAmound(run);
        drawn.append(sawing);
        run = 1;
    }
    return drawn;
}

XOptimizeSawingEntity* XOptimizeResultEntity::GetSawingByIndex(int n) const
{
    if (n <= 0 || n > sawingList_.size())
        return nullptr;
    return sawingList_.at(n - 1);
}

// Goes by position on the bar, not by place in the list, so the list need not be sorted. DelEnd,
// in contrast, takes the end of the list, which is the same row only when the list is in order.
XOptimizeSawingEntity* XOptimizeResultEntity::GetLastSawing() const
{
    XOptimizeSawingEntity* last = nullptr;
    for (XOptimizeSawingEntity* sawing : sawingList_) {
        if (!last || sawing->GetLeftTo() > last->GetLeftTo())
            last = sawing;
    }
    return last;
}

XOptimizeSawingEntity* XOptimizeResultEntity::DelEnd() { return sawingList_.isEmpty() ? nullptr : sawingList_.takeLast(); }

void XOptimizeResultEntity::SortSawing()
{
    // Rows with the same left position may swap places, as std::sort is not stable.
    std::sort(sawingList_.begin(), sawingList_.end(),
              [](const XOptimizeSawingEntity* a, const XOptimizeSawingEntity* b) { return a->GetLeftTo() < b->GetLeftTo(); });
}

// ---- measures

XOptimizeDemandEntity* XOptimizeResultEntity::FindDemand(const QString& id) const
{
    return parent_ ? parent_->GetDemandById(id) : nullptr;
}

int XOptimizeResultEntity::GetSourceMaterialLength() const
{
    if (!parent_) {
        LogNoParent();
        return 0;
    }
    // The null marker selects the job's stock length. With any other id the bar is an offcut, and
    // an id the job does not know gives 0.
    if (oddmentsId_ == qav::core::NULL_STRING)
        return parent_->GetSourceMaterialLength();
    const XOptimizeOddmentsEntity* oddments = parent_->GetOddmentsById(oddmentsId_);
    return oddments ? oddments->GetLength() : 0;
}

// The cast comes before the multiplication, so the product is formed in 64 bits.
qint64 XOptimizeResultEntity::GetSourceMaterialSumLength() const { return qint64(GetSourceMaterialLength()) * amound_; }

qint64 XOptimizeResultEntity::GetDemandSumLength() const
{
    if (!parent_) {
        LogNoParent();
        return 0;
    }
    qint64 sum = 0;
    for (const XOptimizeSawingEntity* sawing : sawingList_) {
        // A row whose demand is no longer in the job adds nothing.
        if (const XOptimizeDemandEntity* demand = FindDemand(sawing->GetDemandId()))
            sum += demand->GetLength();
    }
    return sum * amound_;
}

// Sums the levels for a single bar; unlike GetDemandSumLength it is not multiplied by the amount.
int XOptimizeResultEntity::GetFactor() const
{
    if (!parent_) {
        LogNoParent();
        return 0;
    }
    int sum = 0;
    for (const XOptimizeSawingEntity* sawing : sawingList_) {
        if (const XOptimizeDemandEntity* demand = FindDemand(sawing->GetDemandId()))
            sum += demand->GetLevel();
    }
    return sum;
}

// Counts the pieces with the first row's demand anywhere in the pattern, not just the run at its
// start.
int XOptimizeResultEntity::GetOneNum() const
{
    if (sawingList_.isEmpty())
        return 0;
    const QString& first = sawingList_.first()->GetDemandId();
    return int(std::count_if(sawingList_.begin(), sawingList_.end(),
                             [&first](const XOptimizeSawingEntity* s) { return s->GetDemandId() == first; }));
}

// Needs a job; the callers test for it. False means the offcut row is not in the job, and the
// outline is then empty.
bool XOptimizeResultEntity::GetBarOutline(QVector<QVector2D>& outline) const
{
    // Cleared first because the offcut's GetPolylineVector appends its points.
    outline.clear();
    if (oddmentsId_ == qav::core::NULL_STRING) {
        parent_->GetSourceMaterialPolylineVector(outline);
        return true;
    }
    const XOptimizeOddmentsEntity* oddments = parent_->GetOddmentsById(oddmentsId_);
    if (!oddments)
        return false;
    oddments->GetPolylineVector(outline);
    return true;
}

void XOptimizeResultEntity::GetOddmentsPolylineVector(QVector<QVector2D>& outline) const
{
    if (!parent_) {
        LogNoParent();
        return;
    }
    // With no piece cut yet, the whole bar is the offcut.
    if (sawingList_.isEmpty()) {
        GetBarOutline(outline);
        return;
    }
    const XOptimizeSawingEntity* last = GetLastSawing();
    GetOddmentsPolylineVector(FindDemand(last->GetDemandId()), last->GetLeftTo(), last->GetIsOverturn(), outline);
}

void XOptimizeResultEntity::GetOddmentsPolylineVector(const XOptimizeDemandEntity* demand, int leftTo, bool overturn,
                                                      QVector<QVector2D>& outline) const
{
    if (!parent_) {
        LogNoParent();
        return;
    }
    // Without a demand the uncut bar outline is the result.
    if (!GetBarOutline(outline) || !demand)
        return;
    QVector<QVector2D> piece;
    demand->GetPolylineVector(piece, leftTo, overturn);
    QVector2D p;
    QVector2D q;
    // Points 1 and 2 are the right end of the piece. That edge and the kerf width give the cut
    // line p-q, and what lies left of it is taken off the bar.
    BarKerfLine(piece.at(1), piece.at(2), parent_->GetKerfWidth(), p, q);
    BarCutLeft(outline, p, q);
}

// The offcut runs along the bar's base line from the last cut (point 0) to the bar's end (point 1).
// A last kerf that runs past the bar's end takes only what was left: its cut then lies beyond
// point 1, and nothing is left, however far the kerf ran over.
int XOptimizeResultEntity::GetOddmentsLength() const
{
    QVector<QVector2D> outline;
    GetOddmentsPolylineVector(outline);
    // A distance has no sign, so an overrun must be caught here: with the bar's end at 6000 and
    // the cut at 6003, GetRestLength would give 3 where nothing is left.
    if (outline.size() == 4 && !(outline.at(1).x() > outline.at(0).x()))
        return 0;
    return GetRestLength(outline);
}

int XOptimizeResultEntity::GetRestLength(const QVector<QVector2D>& outline)
{
    // An outline left empty, as for an unknown offcut, ends here as 0.
    if (outline.size() != 4)
        return 0;
    return int(XGeometricTool::GetDistance(outline.at(0), outline.at(1)));
}

// `demand` must not be null. The caller owns the row until it is appended to a pattern.
XOptimizeSawingEntity* XOptimizeResultEntity::NewSawing(const XOptimizeDemandEntity* demand, int leftTo, bool turned,
                                                        int tipBegin, int tipEnd) const
{
    auto* sawing = new XOptimizeSawingEntity(parent_ ? parent_->GetId() : qav::core::NULL_STRING, GetId(), demand->GetId(), leftTo);
    sawing->SetIsOverturn(turned);
    sawing->SetIgnoreTipBegin(tipBegin);
    sawing->SetIgnoreTipEnd(tipEnd);
    sawing->SetLength(demand->GetLength());
    return sawing;
}

// The layout goes on piece by piece rather than by calling itself, so that a long bar of short
// pieces cannot exhaust the stack.
void XOptimizeResultEntity::RecursionSawing(const XOptimizeDemandEntity* demand, QVector<QVector2D>& outline,
                                            QVector<QVector2D>& turnedOutline, QVector<QVector2D>& rest, int count,
                                            QList<XOptimizeSawingEntity*>& sawings)
{
    // Rows already in `sawings` count towards the limit: with `count` 5 and 2 rows present, at
    // most 3 are added.
    QVector<XSawingPlace> places;
    LayPieces(demand, outline, turnedOutline, rest, count - sawings.size(), places);
    for (const XSawingPlace& place : qAsConst(places))
        sawings.append(NewSawing(demand, place.leftTo, place.turned, place.tipBegin, place.tipEnd));
}

void XOptimizeResultEntity::LayPieces(const XOptimizeDemandEntity* demand, const QVector<QVector2D>& outline,
                                      const QVector<QVector2D>& turnedOutline, QVector<QVector2D>& rest, int count,
                                      QVector<XSawingPlace>& places) const
{
    if (!parent_) {
        LogNoParent();
        return;
    }
    if (!demand || rest.size() < 4 || outline.size() < 4 || turnedOutline.size() < 4)
        return;
    const int tip = parent_->GetIgnoreTip();
    const auto append = [&](const QVector<QVector2D>& piece, bool turned, int tipBegin, int tipEnd) {
        places.append({int(piece.at(0).x()), turned, tipBegin, tipEnd});
    };
    // The piece is moved in a buffer of the thread's own: a copy of the outline per piece cost an
    // allocation each, millions of them in a search on outlines (which lays one piece a call).
    thread_local QVector<QVector2D> piece;
    for (int laid = 0; laid < count; ++laid) {
        // The angle at the rest's lower left corner, between its lower edge and its left end.
        const double a = XGeometricTool::GetAngle(rest.at(0), rest.at(1), rest.at(3));
        double b = demand->GetBeginAngle();
        bool turned = false;
        // Turning helps only when the two ends lean to opposite sides of 90. With a rest at 135
        // and a piece at 45, the turned piece begins at 180 - 45 = 135 and lies flush.
        if (parent_->GetIsOverturn() && ((b < 90 && a > 90) || (b > 90 && a < 90))) {
            turned = true;
            b = 180.0 - b;
        }
        const QVector<QVector2D>& shape = turned ? turnedOutline : outline;
        piece.resize(shape.size());
        std::copy(shape.cbegin(), shape.cend(), piece.begin());
        int t = 0;
        QVector2D anchor;
        int anchorIndex = 0;
        // The corner that touches first decides the anchor. If the rest's angle is at least the
        // piece's, the ends meet at the lower corner, point 0; otherwise the piece leans further
        // left at the top and meets the rest at point 3.
        if (a >= b) {
            // Only clearly different angles let the piece reach over the rest's tip: 90 against 45
            // gives 2 and shifts it left by the tip allowance, 90 against 80 gives 1.125 and does
            // not.
            if (a / b > 1.2)
                t = tip;
            anchor = QVector2D(rest.at(0).x() - float(t), rest.at(0).y());
        } else {
            // The same test on the supplementary angles: 90 against 135 gives 90 / 45 = 2, so the
            // tip is used.
            if ((180.0 - a) / (180.0 - b) > 1.2)
                t = tip;
            anchor = QVector2D(rest.at(3).x() - float(t), rest.at(3).y());
            anchorIndex = 3;
        }
        XGeometricTool::MovePolylineVector(anchor, piece, anchorIndex);
        // The left end fits by the choice of anchor, so only the two right corners are tested
        // against the rest.
        const bool lowerInside = XGeometricTool::GetPointInPolygonByCv(rest, piece.at(1), 2);
        const bool upperInside = XGeometricTool::GetPointInPolygonByCv(rest, piece.at(2), 2);
        if (lowerInside && upperInside) {
            append(piece, turned, t, 0);
            QVector2D p;
            QVector2D q;
            BarKerfLine(piece.at(1), piece.at(2), parent_->GetKerfWidth(), p, q);
            const float before = rest.at(0).x();
            // The next round measures its angle on this new left end, so the cut must come before
            // it.
            BarCutLeft(rest, p, q);
            // A rest that does not get shorter would take the same piece again and again.
            if (!(rest.at(0).x() > before))
                return;
            continue;
        }
        // With one right corner outside, the piece may still be the last one if that corner is no
        // further than the tip allowance from the rest's own corner. With an allowance of 10 and a
        // distance of 7.6 it is laid with an end tip of 7. `rest` is not cut for it.
        if (lowerInside || upperInside) {
            const double d = lowerInside ? XGeometricTool::GetDistance(rest.at(2), piece.at(2))
                                         : XGeometricTool::GetDistance(rest.at(1), piece.at(1));
            if (d <= tip)
                append(piece, turned, t, int(d));
        }
        return;
    }
}

// ---- print values

void XOptimizeResultEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type,
                                                 QList<qav::entity::print::XPrintWidgetEntity*>& list)
{
    using qav::entity::print::XPrintWidgetEntity;
    if (type != 10) {
        X_LOG_INFO << QStringLiteral("未处理的打印模板类型");
        return;
    }
    // These keys must match the names GetProperty answers; "amound" is the one that falls through
    // to the base as a column.
    const QList<QPair<const char*, qav::core::XLanguageContentType>> columns{
        {"order", 72}, {"amound", 73}, {"length", 74}, {"cuttingPlan", 383}, {"oddmentsLength", 64}};
    for (const auto& column : columns) {
        const QString text = XLanguage::Tr(column.second);
        // The cutting plan has an item type of its own, as its value is a picture and not text or
        // a number.
        const int itemType = QLatin1String(column.first) == QLatin1String("cuttingPlan") ? 3 : 1;
        list.append(new XPrintWidgetEntity(QString::fromLatin1(column.first), text, text, itemType));
    }
}

// The row's own keys are no columns; every other key goes to the base, which answers the columns.
void XOptimizeResultEntity::GetProperty(const QString& name, qav::core::XInfo& info)
{
    const QString value = QStringLiteral("value");
    if (name == QLatin1String("order")) {
        if (!parent_)
            return;
        // Looks for this very object, so a clone that is not in the job's list has no order and
        // returns without a value.
        const int index = parent_->GetResultList().indexOf(this);
        if (index < 0)
            return;
        info.AppendParam(value, index + 1);
    } else if (name == QLatin1String("length")) {
        info.AppendParam(value, GetSourceMaterialLength());
    } else if (name == QLatin1String("cuttingPlan")) {
        info.AppendParam(value, GetSawingPixmap(40));
    } else if (name == QLatin1String("oddmentsLength")) {
        info.AppendParam(value, GetOddmentsLength());
    } else {
        XBaseEntity::GetProperty(name, info);
        return;
    }
    // Reached only when one of the row's own keys has put in a value; the base call returns before
    // it.
    info.SetIsFunResult(true);
}

} // namespace qav::entity::produce
