// The state table of the bar search on outlines: where the pieces of one job lie on one bar, kept
// across the patterns searched on it.
#pragma once
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "tool/optimize/x_demand_outline.h"
#include <QHash>
#include <QVector>
#include <QVector2D>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace qav::entity::produce {
class XOptimizeDemandEntity;
class XOptimizeEntity;
class XOptimizeOddmentsEntity;
} // namespace qav::entity::produce

namespace qav::core::optimize {

using qav::entity::produce::XOptimizeDemandEntity;
using qav::entity::produce::XOptimizeEntity;
using qav::entity::produce::XOptimizeOddmentsEntity;
using qav::entity::produce::XOptimizeResultEntity;

// A piece laid by the search of a pattern on outlines: its demand and what its sawing row will
// record.
struct XPiece
{
    const XOptimizeDemandEntity* demand;
    int leftTo;
    bool turned;
    int tipBegin;
    int tipEnd;
};

// The placement of the search on outlines for one job and bar, computed once per case and kept
// for every pattern searched on that bar: the free rest of a bar depends only on its last piece
// (the one furthest right), and the pieces a demand lays on a rest, one after another, only on
// that rest. Answers as the entities' own placement on a pattern of those pieces does. The search
// walks from state to state by pointers: each state reaches the runs laid on its rest, and each run
// the state the bar is in after each of its pieces, so a step of the search hashes nothing.
// Many states leave the very same rest (another piece ending at the same place with the same cut),
// so the runs belong to the rest, found by its points bit for bit, and each is laid once for all.
// It holds a state per distinct last piece and a rest per distinct free outline that the searches
// reach: the searches' node budgets bound them, up to millions on a long job.
class XBarCache
{
public:
    XBarCache(XOptimizeEntity* job, XOptimizeOddmentsEntity* oddments);

    // The demand's place among the job's demands, for Place (-1 for one the job does not hold).
    int Slot(const XOptimizeDemandEntity* demand) const { return slots_.value(demand, -1); }

    // A state of the bar: the piece that decides its rest, the first of those furthest right, as
    // a pattern finds it.
    struct XKey
    {
        const XOptimizeDemandEntity* demand = nullptr; // the last piece's: null for an empty bar
        int leftTo = 0;
        bool turned = false;
        bool operator==(const XKey& other) const
        {
            return demand == other.demand && leftTo == other.leftTo && turned == other.turned;
        }
        friend uint qHash(const XKey& key, uint seed)
        {
            quint64 h = seed;
            for (const quint64 part : {quint64(quintptr(key.demand)), quint64(uint(key.leftTo)), quint64(key.turned)})
                h = (h ^ part) * 0x9E3779B97F4A7C15ULL;
            return uint(h ^ (h >> 32));
        }
    };

    struct XRun;
    struct XState;
    // A state as the search keeps it on its stack, with what a step reads of it copied beside it:
    // taking a piece back then reads nothing but the stack.
    struct XStep
    {
        XState* state = nullptr;
        XDemandOutline::XRoom room;
        int length = 0;
        const quint64* none = nullptr; // the state's rest's XRest::none
    };
    // Runs found by their demand.
    using XRunList = std::vector<std::pair<const XOptimizeDemandEntity*, XRun*>>;
    // A free rest and the runs of pieces laid on it so far, shared by every state that leaves it.
    struct XRest
    {
        QVector<QVector2D> rest;
        XRunList runs;
        std::vector<XRun*> bySlot; // the runs by the demand's slot, once the rest has many
        std::vector<quint64> none; // bits by slot: the demands known to lay no piece on the rest
        XDemandOutline::XRoom room;
        int length = 0;
    };
    // A state: its key and the free rest it leaves (with where that anchors pieces and its rest
    // length), shared with the other states that leave the same. A run whose first piece does not
    // lie further right than the state's last piece leaves the bar in this state, not in the first
    // piece's: such runs (rare) are the state's own.
    struct XState
    {
        XKey key;
        XRest* shared = nullptr;
        XRunList own;
    };
    // The pieces one demand lays on a rest, one after another, and the state of the bar after each
    // of them (on a shared rest: as after a state whose last piece each first piece passes).
    struct XLaid
    {
        XPiece piece;
        XStep after;
    };
    struct XRun
    {
        std::vector<XLaid> laid;
        XStep last;              // the state after the last piece laid, beside the run's flags
        QVector<QVector2D> rest; // what the pieces leave
        int firstLeftTo = 0;     // the first piece's, once there is one
        bool done = false;
        // The state after the first `count` pieces.
        const XStep& After(int count) const { return count == int(laid.size()) ? last : laid[size_t(count) - 1].after; }
        // Lays `piece` next, the bar then in `after`.
        void Append(const XPiece& piece, const XStep& after)
        {
            if (laid.empty())
                firstLeftTo = piece.leftTo;
            laid.push_back({piece, after});
            last = after;
        }
    };

    int Tip() const { return tip_; }

    // The outlines of the demand's piece.
    XDemandOutline& Shape(const XOptimizeDemandEntity* demand)
    {
        XDemandOutline& shape = shapes_[demand];
        if (!shape.ready)
            shape.Make(demand, overturn_);
        return shape;
    }

    // The empty bar.
    XStep Empty() { return StepOf(State(XKey())); }

    static XStep StepOf(XState* state)
    {
        return {state, state->shared->room, state->shared->length, state->shared->none.data()};
    }

    // True when the run's first piece lies further right than the state's last piece (or there is
    // none): the bar is then in the first piece's state after it, as the run records.
    static bool Passes(const XState* state, const XRun* run)
    {
        return !state->key.demand || run->laid.empty() || run->firstLeftTo > state->key.leftTo;
    }

    // True when the demand in `slot` is known to lay no piece in the step's state: Place would
    // answer no pieces, and the search need not look at the run.
    static bool LaysNone(const XStep& step, int slot)
    {
        return slot >= 0 && ((step.none[size_t(slot) >> 6] >> (unsigned(slot) & 63U)) & 1U) != 0;
    }

    // The state after `piece` is laid in state `before`: the piece decides the rest when it lies
    // further right than the piece that did (strictly: the first furthest right stays).
    XState* After(XState* before, const XPiece& piece)
    {
        if (before->key.demand && !(piece.leftTo > before->key.leftTo))
            return before;
        return State(KeyOf(piece));
    }

    static XKey KeyOf(const XPiece& piece)
    {
        XKey key;
        key.demand = piece.demand;
        key.leftTo = piece.leftTo;
        key.turned = piece.turned;
        return key;
    }

    // The run of the first `count` pieces (or fewer, the second of the pair) that `demand` lays on
    // the rest of a state.
    //
    // Inline, the case of most steps: a run laid before on a rest that finds its runs by slot, as
    // long as asked for or ended, whose first piece passes the state's last one.
    std::pair<const XRun*, int> Place(XState* state, const XOptimizeDemandEntity* demand, int slot, int count)
    {
        const XRest* shared = state->shared;
        if (slot >= 0 && !shared->bySlot.empty()) {
            const XRun* run = shared->bySlot[size_t(slot)];
            if (run && (run->done || int(run->laid.size()) >= count) && Passes(state, run))
                return {run, std::min(count, int(run->laid.size()))};
        }
        return PlaceAll(state, demand, slot, count);
    }

    // Place in every case: finds or makes the run, lays pieces as far as asked, and gives a state
    // whose last piece the first does not pass a run of its own.
    Q_NEVER_INLINE std::pair<const XRun*, int> PlaceAll(XState* state, const XOptimizeDemandEntity* demand, int slot, int count);

private:
    static constexpr size_t MANY_RUNS = 8;

    static XRun* FindRun(const XRunList& list, const XOptimizeDemandEntity* demand)
    {
        for (const auto& entry : list) {
            if (entry.first == demand)
                return entry.second;
        }
        return nullptr;
    }
    // A new empty run of the demand, listed in `list`.
    XRun* AddRun(XRunList& list, const XOptimizeDemandEntity* demand)
    {
        runs_.emplace_back();
        list.emplace_back(demand, &runs_.back());
        return &runs_.back();
    }

    XState* State(const XKey& key);

    // Where an unturned piece ends and its end angle, bit for bit.
    struct XEndKey
    {
        int end = 0;
        quint64 angle = 0;
        static XEndKey Of(int end, double angle)
        {
            XEndKey key;
            key.end = end;
            std::memcpy(&key.angle, &angle, sizeof(angle));
            return key;
        }
        bool operator==(const XEndKey& other) const { return end == other.end && angle == other.angle; }
        friend uint qHash(const XEndKey& key, uint seed)
        {
            const quint64 h = (quint64(uint(key.end)) * 0x9E3779B97F4A7C15ULL) ^ (key.angle + seed) * 0xC2B2AE3D27D4EB4FULL;
            return uint(h ^ (h >> 32));
        }
    };

    // A rest found by its points bit for bit: equal points that differ in sign of a zero could
    // lay pieces otherwise.
    struct XRestKey
    {
        QVector<QVector2D> points;
        bool operator==(const XRestKey& other) const
        {
            return points.size() == other.points.size()
                   && std::memcmp(points.constData(), other.points.constData(), size_t(points.size()) * sizeof(QVector2D)) == 0;
        }
        friend uint qHash(const XRestKey& key, uint seed)
        {
            return qHashBits(key.points.constData(), size_t(key.points.size()) * sizeof(QVector2D), seed);
        }
    };

    const XOptimizeResultEntity probe_; // an empty pattern on the bar: the placement and the rests
    QVector<XOptimizeResultEntity::XSawingPlace> places_; // what Place lays, kept for its room
    bool overturn_;
    int tip_;
    QHash<const XOptimizeDemandEntity*, const XOptimizeDemandEntity*> byId_;
    QHash<const XOptimizeDemandEntity*, int> slots_;
    QHash<const XOptimizeDemandEntity*, XDemandOutline> shapes_;
    // The states by key in one open-addressed table: a cache holds up to millions of them, which
    // a QHash made a node each.
    class XStateTable
    {
    public:
        XState* Find(const XKey& key) const
        {
            if (entries_.empty())
                return nullptr;
            for (size_t at = qHash(key, 0U) & mask_;; at = (at + 1) & mask_) {
                const XEntry& entry = entries_[at];
                if (!entry.state)
                    return nullptr;
                if (entry.key == key)
                    return entry.state;
            }
        }
        void Insert(const XKey& key, XState* state)
        {
            if ((used_ + 1) * 4 > entries_.size() * 3)
                Grow();
            Put(key, state);
            ++used_;
        }

    private:
        struct XEntry
        {
            XKey key;
            XState* state = nullptr;
        };
        void Put(const XKey& key, XState* state)
        {
            size_t at = qHash(key, 0U) & mask_;
            while (entries_[at].state)
                at = (at + 1) & mask_;
            entries_[at] = {key, state};
        }
        void Grow()
        {
            std::vector<XEntry> old(std::max<size_t>(64, entries_.size() * 2));
            old.swap(entries_);
            mask_ = entries_.size() - 1;
            for (const XEntry& entry : old) {
                if (entry.state)
                    Put(entry.key, entry.state);
            }
        }
        std::vector<XEntry> entries_;
        size_t mask_ = 0;
        size_t used_ = 0;
    };
    XStateTable states_;
    QHash<XRestKey, XRest*> rests_;
    QHash<XEndKey, XRest*> byEnd_;
    std::deque<XState> stateStore_; // stays where it is while the cache lives
    std::deque<XRest> restStore_;
    std::deque<XRun> runs_;
};

} // namespace qav::core::optimize
