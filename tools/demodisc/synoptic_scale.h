#pragma once
// The measure of how far the climate's days reach (demodisc --synoptic-scale).
#include <ostream>

namespace demodisc {

// Tells on `out` the offices sharing a record day far apart, the country's two ends on opposite sides of their
// season, and the least correlation of neighbours' days; non-zero when more than three offices 1000 km or more
// apart share a record day, or neighbours within 30 km correlate at 0.9 or less.
int synoptic_scale(std::ostream& out);

} // namespace demodisc
