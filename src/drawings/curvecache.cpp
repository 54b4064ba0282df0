// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed curves of the views, each sampled once.
#include "curvecache.h"

#include "numeric/polynomial.h"

#include <algorithm>
#include <vector>

namespace obrylan {

namespace {

// Enough for every view of both windows (the presentation, three views a zero in each); the
// oldest goes first.
constexpr std::size_t KeptViews = 40;
// A start of one's own is drawn again as its view widens and when it is stepped back to; the
// starts before it are seldom come back to, and each holds up to 4,000 points (96 KiB).
constexpr std::size_t KeptOwnStarts = 4;

struct Entry {
    double start;
    Extended bound;
    double step;
    std::shared_ptr<const PointStore> store;
};

std::vector<Entry> &Cache(CurveKind kind)
{
    static std::vector<Entry> views;
    static std::vector<Entry> ownStarts;
    return kind == CurveKind::View ? views : ownStarts;
}

std::shared_ptr<const PointStore> Sample(double start, Extended bound, double step)
{
    auto store = std::make_shared<PointStore>();
    if (start <= bound) {
        store->points.reserve(static_cast<std::size_t>(static_cast<double>((bound - start) / step))
                              + 2);
        // Accumulated, never start + k * step: that would sample one point too many at the end.
        for (double x = start; x <= bound; x = static_cast<double>(static_cast<Extended>(x) + step))
            store->points.push_back({x, PolyValue(x), SeriesColour, false});
        store->points.shrink_to_fit();
    }
    return store;
}

} // namespace

std::shared_ptr<const PointStore> SampledCurve(double start, Extended bound, double step,
                                               CurveKind kind)
{
    std::vector<Entry> &entries = Cache(kind);
    const auto hit = std::find_if(entries.begin(), entries.end(), [&](const Entry &e) {
        return e.start == start && e.bound == bound && e.step == step;
    });
    if (hit != entries.end()) {
        // The latest used goes last, so that the oldest is the first let go.
        std::rotate(hit, hit + 1, entries.end());
        return entries.back().store;
    }
    if (entries.size() >= (kind == CurveKind::View ? KeptViews : KeptOwnStarts))
        entries.erase(entries.begin());
    entries.push_back({start, bound, step, Sample(start, bound, step)});
    return entries.back().store;
}

} // namespace obrylan
