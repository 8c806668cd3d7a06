#pragma once
// The second search's test of one record, free of windows: one or two targets, each an abnormal-value
// element or a damage item with a lower bound, an upper bound or both, combined with AND or OR. Values compare
// decimal-exactly with the bounds as typed; a damage figure of -999 or less (none given) passes no bound.
#include "shared/hazard/event_record.h"

#include <string>

namespace hazardlog {

struct Target {
    int mode = 0; // 1 lower bound only, 2 upper bound only, 3 both, else nothing passes
    int kind = 0; // 1 abnormal-value element, 2 damage item, 0 nothing chosen
    int code = 0;
    shared::hazard::ExactDecimal lower, upper;
};

// Whether one entry of the record with the target's code lies within its bounds. Every value entry (1..24) and
// damage entry (1..80) the record holds takes part.
bool target_passes(const Target& t, const shared::hazard::EventRecord& r);
// combination 1 AND, 2 OR (two targets); 0 with one target set.
bool record_qualifies(int combination, const Target& t1, const Target& t2, const shared::hazard::EventRecord& r);

} // namespace hazardlog
