#include "shared/map/label_places.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace shared::map {

bool covers(const Box& a, const Box& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

namespace {

bool inside(const Box& b, const Box& area) {
    if (area.width <= 0 || area.height <= 0)
        return true;
    return b.left >= area.left && b.top >= area.top && b.right() <= area.right() &&
           b.bottom() <= area.bottom();
}

bool free_of(const Box& b, const std::vector<Box>& others) {
    return std::none_of(others.begin(), others.end(), [&](const Box& o) { return covers(b, o); });
}

// The nearest place for `b` that covers none of `others`, among the places where one of its edges meets an
// edge of one of `near` (the least move always ends so, or keeps one coordinate).
std::optional<Box> nearest_free(const Box& b, const std::vector<Box>& near, const std::vector<Box>& others,
                                const Box& area) {
    std::vector<int> xs{b.left}, ys{b.top};
    for (const Box& o : near) {
        xs.push_back(o.left - b.width);
        xs.push_back(o.right());
        ys.push_back(o.top - b.height);
        ys.push_back(o.bottom());
    }
    std::optional<Box> best;
    long long best_cost = std::numeric_limits<long long>::max();
    for (int x : xs)
        for (int y : ys) {
            long long dx = x - b.left, dy = y - b.top, cost = dx * dx + dy * dy;
            if (cost >= best_cost)
                continue;
            Box c{x, y, b.width, b.height};
            if (inside(c, area) && free_of(c, others)) {
                best = c;
                best_cost = cost;
            }
        }
    return best;
}

} // namespace

void keep_apart(std::span<Box> boxes, const std::vector<bool>& fixed, const Box& area) {
    auto is_fixed = [&](std::size_t i) { return i < fixed.size() && fixed[i]; };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (is_fixed(i))
            continue;
        std::vector<Box> others;
        for (std::size_t j = 0; j < boxes.size(); ++j)
            if (j != i && (j < i || is_fixed(j)) && boxes[j].width > 0 && boxes[j].height > 0)
                others.push_back(boxes[j]);
        const Box b = boxes[i];
        if (free_of(b, others))
            continue;
        // The labels close by give the places to try first; all of them only when those leave none.
        const int reach = 3 * (b.width + b.height);
        std::vector<Box> near;
        for (const Box& o : others)
            if (o.right() > b.left - reach && o.left < b.right() + reach && o.bottom() > b.top - reach &&
                o.top < b.bottom() + reach)
                near.push_back(o);
        auto to = nearest_free(b, near, others, area);
        if (!to && near.size() < others.size())
            to = nearest_free(b, others, others, area);
        if (to)
            boxes[i] = *to;
    }
}

} // namespace shared::map
