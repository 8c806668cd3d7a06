#include "shared/map/label_places.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <unordered_map>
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

// The labels placed so far, in square cells a few labels wide: a box is checked against the labels of the
// cells it touches, not against every label of the map.
class Placed {
  public:
    explicit Placed(int cell) : cell_(std::max(cell, 1)) {}

    void add(const Box& b) {
        const int index = static_cast<int>(boxes_.size());
        boxes_.push_back(b);
        each_cell(b, [&](long long key) { cells_[key].push_back(index); });
    }

    bool free(const Box& b) const {
        bool hit = false;
        each_cell(b, [&](long long key) {
            if (hit)
                return;
            auto at = cells_.find(key);
            if (at == cells_.end())
                return;
            for (int i : at->second)
                if (covers(b, boxes_[static_cast<std::size_t>(i)])) {
                    hit = true;
                    return;
                }
        });
        return !hit;
    }

    // The labels whose cells meet the box grown by `reach` on every side.
    std::vector<Box> near(const Box& b, int reach) const {
        std::vector<int> found;
        each_cell({b.left - reach, b.top - reach, b.width + 2 * reach, b.height + 2 * reach},
                  [&](long long key) {
                      auto at = cells_.find(key);
                      if (at != cells_.end())
                          found.insert(found.end(), at->second.begin(), at->second.end());
                  });
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        std::vector<Box> out;
        for (int i : found) {
            const Box& o = boxes_[static_cast<std::size_t>(i)];
            if (o.right() > b.left - reach && o.left < b.right() + reach && o.bottom() > b.top - reach &&
                o.top < b.bottom() + reach)
                out.push_back(o);
        }
        return out;
    }

    const std::vector<Box>& all() const { return boxes_; }

  private:
    template <class F> void each_cell(const Box& b, F f) const {
        auto cell = [&](int v) { return v >= 0 ? v / cell_ : -((-v + cell_ - 1) / cell_); };
        const int x0 = cell(b.left), x1 = cell(std::max(b.left, b.right() - 1));
        const int y0 = cell(b.top), y1 = cell(std::max(b.top, b.bottom() - 1));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                f((static_cast<long long>(y) << 32) ^ static_cast<unsigned>(x));
    }

    int cell_;
    std::vector<Box> boxes_;
    std::unordered_map<long long, std::vector<int>> cells_;
};

// The nearest place for `b` that covers none of the placed labels, among the places where one of its edges
// meets an edge of one of `near` (the least move always ends so, or keeps one coordinate). Of places equally
// near, the first in the order of `near` wins.
std::optional<Box> nearest_free(const Box& b, const std::vector<Box>& near, const Placed& placed,
                                const Box& area) {
    std::vector<int> xs{b.left}, ys{b.top};
    for (const Box& o : near) {
        xs.push_back(o.left - b.width);
        xs.push_back(o.right());
        ys.push_back(o.top - b.height);
        ys.push_back(o.bottom());
    }
    // Nearest first along each axis, so that the search ends at the first place farther than the best; of
    // places equally near, the one first in the order of `near` wins, as an exhaustive search finds it.
    auto by_distance = [](const std::vector<int>& v, int from) {
        std::vector<std::pair<long long, std::size_t>> out;
        for (std::size_t i = 0; i < v.size(); ++i)
            out.emplace_back(static_cast<long long>(v[i] - from) * (v[i] - from), i);
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto dxs = by_distance(xs, b.left), dys = by_distance(ys, b.top);
    std::optional<Box> best;
    long long best_cost = std::numeric_limits<long long>::max();
    std::pair<std::size_t, std::size_t> best_at;
    for (const auto& [dx2, i] : dxs) {
        if (dx2 > best_cost)
            break;
        for (const auto& [dy2, j] : dys) {
            const long long cost = dx2 + dy2;
            if (cost > best_cost)
                break;
            if (cost == best_cost && std::pair(i, j) > best_at)
                continue;
            Box c{xs[i], ys[j], b.width, b.height};
            if (inside(c, area) && placed.free(c)) {
                best = c;
                best_cost = cost;
                best_at = {i, j};
            }
        }
    }
    return best;
}

} // namespace

void keep_apart(std::span<Box> boxes, const std::vector<bool>& fixed, const Box& area) {
    auto is_fixed = [&](std::size_t i) { return i < fixed.size() && fixed[i]; };
    auto shown = [](const Box& b) { return b.width > 0 && b.height > 0; };
    // Cells about two labels high: a label touches a few of them.
    int cell = 0;
    for (const Box& b : boxes)
        cell = std::max(cell, b.height);
    // Every label is checked against the fixed ones and the ones before it.
    Placed placed(2 * cell);
    for (std::size_t j = 0; j < boxes.size(); ++j)
        if (is_fixed(j) && shown(boxes[j]))
            placed.add(boxes[j]);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (is_fixed(i))
            continue;
        const Box b = boxes[i];
        if (!placed.free(b)) {
            // The labels close by give the places to try first; all of them only when those leave none.
            const std::vector<Box> near = placed.near(b, 3 * (b.width + b.height));
            auto to = nearest_free(b, near, placed, area);
            if (!to && near.size() < placed.all().size())
                to = nearest_free(b, placed.all(), placed, area);
            if (to)
                boxes[i] = *to;
        }
        if (shown(boxes[i]))
            placed.add(boxes[i]);
    }
}

} // namespace shared::map
