#include "platform/render/damaged_regions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/render/draw_list.h"

namespace platform {
namespace {

/// How far ahead a call is looked for in the other frame: calls come and go in runs (a figure
/// shown or hidden), so a lost match costs at most this many calls redrawn.
constexpr size_t kLookAhead = 48;
/// Two regions are drawn as one when that adds fewer pixels than this: every region replays the
/// calls that reach it, which costs about as much as drawing this many pixels more.
constexpr int64_t kRegionCost = 48 * 48;
constexpr size_t kMostRegions = 12;
/// Past this share of the output, one region over all of it is cheaper than many.
constexpr double kWholeShare = 0.6;

int64_t Area(const SDL_Rect& rect) {
    return static_cast<int64_t>(rect.w) * rect.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

/// The pixels merging `a` and `b` adds beyond drawing them apart.
int64_t Growth(const SDL_Rect& a, const SDL_Rect& b) {
    return Area(Union(a, b)) - Area(a) - Area(b);
}

/// Adds `rect` to `regions`, merged with every region it is cheaper to draw together with.
void Gather(std::vector<SDL_Rect>& regions, SDL_Rect rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    for (size_t i = 0; i < regions.size();) {
        if (Growth(regions[i], rect) < kRegionCost) {
            rect = Union(regions[i], rect);
            regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    regions.push_back(rect);
}

/// Merges the two regions that grow least together until at most kMostRegions are left.
void Limit(std::vector<SDL_Rect>& regions) {
    while (regions.size() > kMostRegions) {
        size_t best = 0;
        size_t other = 1;
        int64_t least = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < regions.size(); ++i)
            for (size_t j = i + 1; j < regions.size(); ++j)
                if (const int64_t growth = Growth(regions[i], regions[j]); growth < least) {
                    least = growth;
                    best = i;
                    other = j;
                }
        regions[best] = Union(regions[best], regions[other]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(other));
    }
}

}  // namespace

std::vector<SDL_Rect> DamagedRegions(const DrawList& before, const DrawList& after) {
    const SDL_Rect output = after.output();
    const SDL_Rect previous = before.output();
    if (output.w != previous.w || output.h != previous.h) return {output};
    const auto& old = before.commands();
    const auto& now = after.commands();
    // Calls matched in order form a sequence both frames draw alike; what is left over changed.
    std::vector<SDL_Rect> regions;
    size_t next = 0;
    for (const auto& command : now) {
        const size_t end = std::min(old.size(), next + kLookAhead);
        size_t found = next;
        while (found < end && !after.Same(command, before, old[found])) ++found;
        if (found == end) {
            Gather(regions, command.bounds);
            continue;
        }
        for (; next < found; ++next) Gather(regions, old[next].bounds);
        next = found + 1;
    }
    for (; next < old.size(); ++next) Gather(regions, old[next].bounds);
    Limit(regions);
    int64_t damaged = 0;
    for (const SDL_Rect& region : regions) damaged += Area(region);
    if (static_cast<double>(damaged) > kWholeShare * static_cast<double>(Area(output)))
        return {output};
    return regions;
}

}  // namespace platform
