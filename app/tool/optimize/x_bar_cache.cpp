// The state table of the bar search on outlines.
#include "tool/optimize/x_bar_cache.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include <algorithm>

namespace qav::core::optimize {

XBarCache::XBarCache(XOptimizeEntity* job, XOptimizeOddmentsEntity* oddments)
    : probe_(job, oddments), overturn_(job->GetIsOverturn()), tip_(job->GetIgnoreTip())
{
    // The pattern finds the last piece's demand by its id: the first demand of the job with it.
    QHash<QString, const XOptimizeDemandEntity*> firstWithId;
    for (const XOptimizeDemandEntity* demand : job->GetDemandList()) {
        if (!firstWithId.contains(demand->GetId()))
            firstWithId.insert(demand->GetId(), demand);
        byId_.insert(demand, firstWithId.value(demand->GetId()));
        slots_.insert(demand, slots_.size());
    }
}

std::pair<const XBarCache::XRun*, int> XBarCache::PlaceAll(XState* state, const XOptimizeDemandEntity* demand, int slot, int count)
{
    XRest* shared = state->shared;
    const bool dense = slot >= 0 && !shared->bySlot.empty();
    XRun* run = dense ? shared->bySlot[size_t(slot)] : FindRun(shared->runs, demand);
    if (!run) {
        run = AddRun(shared->runs, demand);
        if (dense) {
            shared->bySlot[size_t(slot)] = run;
        } else if (shared->runs.size() == MANY_RUNS) {
            // A rest many demands are tried on (the empty bar, short first pieces) finds them
            // by slot rather than by a scan.
            shared->bySlot.assign(size_t(slots_.size()), nullptr);
            for (const auto& entry : shared->runs) {
                const int at = Slot(entry.first);
                if (at >= 0)
                    shared->bySlot[size_t(at)] = entry.second;
            }
        }
        run->rest = shared->rest;
        if (Shape(demand).CannotFit(shared->room))
            run->done = true;
    }
    // One piece at a time, as the placement goes on: a piece that leaves the rest no shorter
    // (one laid over the end by the tip, or one that cuts nothing) is its last.
    while (!run->done && int(run->laid.size()) < count) {
        const XDemandOutline& shape = Shape(demand);
        // The rest left by the pieces so far may be too short for another: the placement would
        // lay none (most runs end so), found without its polygon tests.
        if (shape.CannotFit(run->rest, tip_)) {
            run->done = true;
            break;
        }
        const float before = run->rest.at(0).x();
        QVector<XOptimizeResultEntity::XSawingPlace>& places = places_;
        places.resize(0);
        probe_.LayPieces(demand, shape.outline, shape.turned, run->rest, 1, places);
        for (const XOptimizeResultEntity::XSawingPlace& place : qAsConst(places)) {
            const XPiece piece{demand, place.leftTo, place.turned, place.tipBegin, place.tipEnd};
            run->Append(piece, StepOf(run->laid.empty() ? State(KeyOf(piece)) : After(run->last.state, piece)));
        }
        run->done = places.isEmpty() || !(run->rest.at(0).x() > before);
    }
    if (run->done && run->laid.empty() && slot >= 0)
        shared->none[size_t(slot) >> 6] |= quint64(1) << (unsigned(slot) & 63U);
    const int laid = std::min(count, int(run->laid.size()));
    if (Passes(state, run))
        return {run, laid};
    // The first piece does not pass the state's last one: the bar stays in this state after it.
    XRun* own = FindRun(state->own, demand);
    if (!own)
        own = AddRun(state->own, demand);
    while (int(own->laid.size()) < laid) {
        const XPiece& piece = run->laid[own->laid.size()].piece;
        own->Append(piece, StepOf(After(own->laid.empty() ? state : own->last.state, piece)));
    }
    return {own, laid};
}

XBarCache::XState* XBarCache::State(const XKey& key)
{
    if (XState* known = states_.Find(key))
        return known;
    stateStore_.emplace_back();
    XState* state = &stateStore_.back();
    states_.Insert(key, state);
    state->key = key;
    // The rest after an unturned piece is the bar cut at the piece's right end: it follows
    // from where that end lies and from its cut angle alone (the end's float x is the exact
    // sum of the start and the length), so pieces ending alike share it without the geometry.
    const XOptimizeDemandEntity* demand = key.demand ? byId_.value(key.demand) : nullptr;
    XRest** byEnd = nullptr;
    if (demand && !key.turned) {
        byEnd = &byEnd_[XEndKey::Of(std::max(0, key.leftTo) + demand->GetLength(), demand->GetEndAngle())];
        if (*byEnd) {
            state->shared = *byEnd;
            return state;
        }
    }
    QVector<QVector2D> rest;
    if (demand)
        probe_.GetOddmentsPolylineVector(demand, key.leftTo, key.turned, rest);
    else
        probe_.GetOddmentsPolylineVector(rest);
    XRest*& shared = rests_[XRestKey{rest}];
    if (!shared) {
        restStore_.emplace_back();
        shared = &restStore_.back();
        shared->rest = rest;
        shared->none.assign((size_t(slots_.size()) + 63) / 64, 0);
        shared->room = XDemandOutline::XRoom(shared->rest, tip_);
        shared->length = XOptimizeResultEntity::GetRestLength(shared->rest);
    }
    if (byEnd)
        *byEnd = shared;
    state->shared = shared;
    return state;
}

} // namespace qav::core::optimize
