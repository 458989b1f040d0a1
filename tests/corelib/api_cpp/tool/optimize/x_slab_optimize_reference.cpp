// Test-only reference of the sheet cutting optimiser, written out literally.
#include "x_slab_optimize_reference.h"
#include <QMap>
#include <algorithm>
#include <limits>

namespace qav::test {

XSlabOptimizeReference::~XSlabOptimizeReference() { ClearResult(); }

void XSlabOptimizeReference::AppendDemand(int width, int height, int amount)
{
    demand_.append(Item(QSize(width, height), amount));
}

void XSlabOptimizeReference::AppendOddments(int width, int height, int amount)
{
    oddments_.append(Item(QSize(width, height), amount));
}

// The result list owns the root slab of each layout, so the slabs are deleted before the list is
// emptied. Begin calls this before a run and again when a run fails midway, so no partial result
// remains.
void XSlabOptimizeReference::ClearResult()
{
    for (const auto& entry : result_)
        delete entry.first;
    result_.clear();
}

// Reports the line as width*height*amount, for example 300*200*4, and clears the function result
// flag, which Begin tests after AnalysisGrade.
void XSlabOptimizeReference::Fail(qav::core::XInfo& info, const Item& line) const
{
    info.Append(63);
    info.Append(785);
    info.Append(QStringLiteral(":"));
    info.Append(QString::number(line.GetWidth()) + "*" + QString::number(line.GetHeight()) + "*"
                + QString::number(line.GetAmound()));
    info.SetIsFunResult(false);
    info.SetWarning();
}

// Algorithm 2: one run.
void XSlabOptimizeReference::Begin(qav::core::XInfo& info)
{
    qint64 total = 0;
    for (const Item& line : demand_)
        total += line.GetAmound();
    // With nothing to cut, the run counts as completed at rate 0 and adds no progress entry. Past
    // this point at least one line has a positive amount, so the first pass of the loop has work
    // to do.
    if (demand_.isEmpty() || total <= 0) {
        completed_ = true;
        completedRate_ = 0.0;
        completedSheets_ = 0;
        return;
    }
    progress_.append(20);
    ClearResult();
    for (Item& line : demand_)
        line.SetOAmound(0);
    AnalysisGrade(info);
    if (!info.GetIsFunResult()) {
        progress_.append(100);
        return;
    }
    // Sorting has to come before any layout is built, because slabs refer to lines by their
    // address in the list and Committed compares those addresses.
    SortByGrade();
    if (isOdd_) {
        for (Item& sheet : oddments_)
            sheet.SetOAmound(0);
    }
    int j = 0;
    double placed = 0.0;
    double used = 0.0;
    int sheets = 0;
    auto done = [this] {
        for (const Item& line : demand_) {
            if (line.GetOAmound() < line.GetAmound())
                return false;
        }
        return true;
    };
    do {
        Item* oddment = nullptr;
        if (isOdd_) {
            // Oddments with sheets left are used before stock. The start index moves one step per
            // failed layout, not to the failed oddment: if oddment 0 is spent and oddment 1 fails
            // at j = 0, oddment 1 is tried once more at j = 1 before j = 2 passes it.
            for (int o = j; o < oddments_.size() && !oddment; ++o) {
                if (oddments_[o].GetOAmound() < oddments_[o].GetAmound())
                    oddment = &oddments_[o];
            }
        }
        auto* root = new Slab(oddment ? oddment->GetSize() : stock_, nullptr);
        Solve(root);
        // Algorithm 6: the pieces per line of the layout and the sheets it can be cut on.
        QMap<int, int> counts;
        for (int i = 0; i < demand_.size(); ++i) {
            const int c = CountIn(root, &demand_[i]);
            if (c > 0)
                counts.insert(i, c);
        }
        int n = 0;
        if (!counts.isEmpty()) {
            n = std::numeric_limits<int>::max();
            // The layout repeats until the scarcest line runs out. With 10 pieces open at 3 per
            // sheet and 4 open at 2 per sheet, the quotients are 3 and 2, so n is 2.
            for (auto it = counts.begin(); it != counts.end(); ++it)
                n = std::min(n, (demand_[it.key()].GetAmound() - demand_[it.key()].GetOAmound()) / it.value());
        }
        if (n > 0) {
            if (oddment) {
                n = std::min(n, oddment->GetAmound() - oddment->GetOAmound());
                oddment->SetOAmound(oddment->GetOAmound() + n);
            }
            // The next layout sees these amounts through Committed, so it only places what is
            // still open.
            for (auto it = counts.begin(); it != counts.end(); ++it)
                demand_[it.key()].SetOAmound(demand_[it.key()].GetOAmound() + n * it.value());
            result_.append({root, n});
            for (auto it = counts.begin(); it != counts.end(); ++it)
                placed += double(it.value()) * n;
            progress_.append(int(placed / double(total) * 100.0));
            used += double(root->GetWidth()) * root->GetHeight() * n;
            sheets += n;
        } else {
            delete root;
            // An oddment that takes nothing is just skipped, but a stock sheet that takes nothing
            // would do so again on the next pass. The run therefore ends here, naming the first
            // unfinished line.
            if (!oddment) {
                for (const Item& line : demand_) {
                    if (line.GetOAmound() < line.GetAmound()) {
                        Fail(info, line);
                        break;
                    }
                }
                ClearResult();
                progress_.append(100);
                return;
            }
            ++j;
        }
    } while (!done());
    progress_.append(100);
    qint64 area = 0;
    for (const Item& line : demand_)
        area += qint64(line.GetWidth()) * line.GetHeight() * line.GetAmound();
    // Demanded piece area over the area of all sheets used: 3,000,000 on 4,000,000 gives 0.75. The
    // divisor is positive because the loop is left this way only after a layout was accepted.
    rate_ = double(area) / used;
    sheets_ = sheets;
    completed_ = true;
    completedRate_ = rate_;
    completedSheets_ = sheets;
}

// Algorithm 3, with lines of no area failing first.
void XSlabOptimizeReference::AnalysisGrade(qav::core::XInfo& info)
{
    qint64 area = 0;
    qint64 amount = 0;
    for (const Item& line : demand_) {
        area += qint64(line.GetWidth()) * line.GetHeight() * line.GetAmound();
        amount += line.GetAmound();
    }
    // Mean area per piece, rounded down. Two pieces of 100x100 and one of 400x100 give 60000 / 3 =
    // 20000, so the lines get grades 1 and 2 and the larger piece is tried first.
    const qint64 a = amount == 0 ? 0 : area / amount;
    for (Item& line : demand_) {
        if (line.GetWidth() <= 0 || line.GetHeight() <= 0) {
            Fail(info, line);
            return;
        }
        if (a == 0)
            continue;
        // Only the stock size is tested, so a line that fits nothing but an oddment fails the run.
        const bool fits = (stock_.width() >= line.GetWidth() && stock_.height() >= line.GetHeight())
                          || (isRotate_ && stock_.width() >= line.GetHeight() && stock_.height() >= line.GetWidth());
        if (!fits) {
            Fail(info, line);
            return;
        }
    }
    if (a == 0)
        return;
    for (Item& line : demand_) {
        const qint64 grade = qint64(line.GetWidth()) * line.GetHeight() * line.GetAmound() / a;
        line.SetGrade(int(std::max<qint64>(std::min<qint64>(grade, std::numeric_limits<int>::max()),
                                           std::numeric_limits<int>::min())));
    }
    info.SetIsFunResult(true);
}

// Algorithm 4: highest grade first, equal grades in list order (insertion sort).
void XSlabOptimizeReference::SortByGrade()
{
    for (int i = 1; i < demand_.size(); ++i) {
        // The strict comparison keeps equal grades in place. Solve takes the first line that fits,
        // so this order shapes the layout.
        for (int k = i; k > 0 && demand_[k - 1].GetGrade() < demand_[k].GetGrade(); --k)
            demand_.swapItemsAt(k - 1, k);
    }
}

// Algorithm 5.
void XSlabOptimizeReference::Solve(Slab* region)
{
    if (demand_.isEmpty() || !region || region->GetWidth() <= 0 || region->GetHeight() <= 0)
        return;
    const int W = region->GetWidth();
    const int H = region->GetHeight();
    bool unturned = false;
    bool turned = false;
    for (int i = 0; i < demand_.size(); ++i) {
        Item* line = &demand_[i];
        // Lines whose demand is already used up by earlier layouts or by this tree are passed
        // over, so a later line can fill the region.
        const int b = Committed(region, line);
        if (b >= line->GetAmound())
            continue;
        const bool square = line->GetWidth() == line->GetHeight();
        if (!unturned && W >= line->GetWidth() && H >= line->GetHeight()) {
            PlaceUnturned(region, line);
            unturned = true;
        }
        // The turned piece may come from another line than the unturned one. In a 300x500 region,
        // a 400x200 line fits only turned, and a later 100x100 line can still compete unturned.
        if (isRotate_ && !turned && !square && W >= line->GetHeight() && H >= line->GetWidth()) {
            PlaceTurned(region, line);
            turned = true;
        }
        // A square line with pieces left also ends the search once an unturned piece is placed, as
        // turning it would change nothing.
        if (unturned && (!isRotate_ || turned || square))
            break;
    }
}

// Tries both ways of splitting the rest. For a 300x200 piece in 1000x800 with kerf 4, pair 0 is
// 696x200 and 1000x596, pair 1 is 696x800 and 300x596. A side may come out zero or negative, and
// Solve leaves such a child empty.
void XSlabOptimizeReference::PlaceUnturned(Slab* region, Item* line)
{
    const int W = region->GetWidth();
    const int H = region->GetHeight();
    const int w = line->GetWidth();
    const int h = line->GetHeight();
    region->SetItem(line);
    Slab* c0 = region->CreateChild(0, QSize(W - kerf_ - w, h));
    Slab* c1 = region->CreateChild(1, QSize(W, H - kerf_ - h));
    Slab* c2 = region->CreateChild(2, QSize(W - kerf_ - w, H));
    Slab* c3 = region->CreateChild(3, QSize(w, H - kerf_ - h));
    // Order matters within a pair: the second child is solved knowing the pieces in the first,
    // through Committed. The other pair is an alternative and is not counted.
    Solve(c0);
    Solve(c1);
    Solve(c2);
    Solve(c3);
    const qint64 a1 = PairArea(region, 0);
    const qint64 a2 = PairArea(region, 1);
    int keptPair = 1;
    qint64 kept = a2;
    // On equal areas pair 1 stays.
    if (a1 > a2) {
        FreePair(region, 1);
        keptPair = 0;
        kept = a1;
    } else {
        FreePair(region, 0);
    }
    // If a turned piece was placed earlier, only its better pair still exists, so the first one
    // found decides. The areas compared are those of the child pairs, without the region's own
    // piece, and a tie keeps the unturned piece.
    for (int turnedPair = 2; turnedPair <= 3; ++turnedPair) {
        if (region->GetRotatedItem() && region->GetChild(turnedPair * 2)) {
            if (PairArea(region, turnedPair) <= kept) {
                FreePair(region, turnedPair);
                region->SetRotatedItem(nullptr);
            } else {
                FreePair(region, keptPair);
                region->SetItem(nullptr);
            }
            break;
        }
    }
}

// Mirrors PlaceUnturned with the piece's sides swapped and children 4 to 7.
void XSlabOptimizeReference::PlaceTurned(Slab* region, Item* line)
{
    const int W = region->GetWidth();
    const int H = region->GetHeight();
    const int w = line->GetHeight();
    const int h = line->GetWidth();
    region->SetRotatedItem(line);
    Slab* c4 = region->CreateChild(4, QSize(W - kerf_ - w, h));
    Slab* c5 = region->CreateChild(5, QSize(W, H - kerf_ - h));
    Slab* c6 = region->CreateChild(6, QSize(W - kerf_ - w, H));
    Slab* c7 = region->CreateChild(7, QSize(w, H - kerf_ - h));
    Solve(c4);
    Solve(c5);
    Solve(c6);
    Solve(c7);
    const qint64 a3 = PairArea(region, 2);
    const qint64 a4 = PairArea(region, 3);
    int keptPair = 3;
    qint64 kept = a4;
    if (a3 > a4) {
        FreePair(region, 3);
        keptPair = 2;
        kept = a3;
    } else {
        FreePair(region, 2);
    }
    for (int unturnedPair = 0; unturnedPair <= 1; ++unturnedPair) {
        if (region->GetItem() && region->GetChild(unturnedPair * 2)) {
            // A tie again drops the turned piece, so the outcome of equal areas does not depend on
            // which orientation was placed first.
            if (kept <= PairArea(region, unturnedPair)) {
                FreePair(region, keptPair);
                region->SetRotatedItem(nullptr);
            } else {
                FreePair(region, unturnedPair);
                region->SetItem(nullptr);
            }
            break;
        }
    }
}

// The o-amount, one per ancestor holding the line, and the line's pieces in the sibling region
// of every level from the region up to the root.
int XSlabOptimizeReference::Committed(Slab* region, const Item* line) const
{
    int b = line->GetOAmound();
    for (const Slab* a = region->GetParent(); a; a = a->GetParent()) {
        // While two orientations compete, an ancestor holds both pieces, and either one counts
        // against its line.
        if (a->GetItem() == line || a->GetRotatedItem() == line)
            ++b;
    }
    for (const Slab* n = region; n->GetParent(); n = n->GetParent()) {
        const Slab* parent = n->GetParent();
        const int index = parent->IndexOfChild(n);
        // Flipping the lowest bit gives the other child of the pair: 0 with 1, 2 with 3. With 2
        // pieces from earlier layouts, one ancestor and one piece in a sibling, the result is 4,
        // so a line of 5 may place one more.
        b += CountIn(parent->GetChild(index ^ 1), line);
    }
    return b;
}

int XSlabOptimizeReference::CountIn(const Slab* node, const Item* line)
{
    if (!node)
        return 0;
    const Item* placed = node->GetItem() ? node->GetItem() : node->GetRotatedItem();
    int count = placed && placed == line ? 1 : 0;
    for (int i = 0; i < Slab::CHILD_COUNT; ++i)
        count += CountIn(node->GetChild(i), line);
    return count;
}

qint64 XSlabOptimizeReference::Area(const Slab* node)
{
    // A slab without a piece adds nothing and its children are not visited.
    if (!node || (!node->GetItem() && !node->GetRotatedItem()))
        return 0;
    const Item* placed = node->GetItem() ? node->GetItem() : node->GetRotatedItem();
    qint64 area = qint64(placed->GetWidth()) * placed->GetHeight();
    for (int i = 0; i < Slab::CHILD_COUNT; ++i)
        area += Area(node->GetChild(i));
    return area;
}

qint64 XSlabOptimizeReference::PairArea(const Slab* region, int pair)
{
    return Area(region->GetChild(pair * 2)) + Area(region->GetChild(pair * 2 + 1));
}

void XSlabOptimizeReference::FreePair(Slab* region, int pair)
{
    region->FreeChild(pair * 2);
    region->FreeChild(pair * 2 + 1);
}

} // namespace qav::test
