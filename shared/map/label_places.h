#pragma once
// The labels of a map are its click areas: where one covers another, the one drawn later takes the clicks of
// both. keep_apart moves each label that covers one before it (in the map's order) the least distance that
// frees every label before it.
#include <span>
#include <vector>

namespace shared::map {

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

// True when the two boxes share an area (touching edges share none).
bool covers(const Box& a, const Box& b);

// boxes: in the map's order; fixed: the labels that stay where they are (a window's own places), which the
// others keep clear of; area: where a moved label may go (an empty area: anywhere). A label that no place in
// the area frees stays where it is.
void keep_apart(std::span<Box> boxes, const std::vector<bool>& fixed, const Box& area);

} // namespace shared::map
