#include "apps/hazardlog/search/second_search.h"

namespace hazardlog {

namespace hz = shared::hazard;

namespace {

bool within(const Target& t, const hz::ExactDecimal& x) {
    switch (t.mode) {
    case 1:
        return compare(x, t.lower) >= 0;
    case 2:
        return compare(x, t.upper) <= 0;
    case 3:
        return compare(x, t.lower) >= 0 && compare(x, t.upper) <= 0;
    default:
        return false;
    }
}

} // namespace

bool target_passes(const Target& t, const hz::EventRecord& r) {
    if (t.kind == 1) {
        for (int k = 1; k <= r.value_count(); ++k) {
            const auto& e = r.values[static_cast<std::size_t>(k)];
            if (e.element_code == t.code &&
                within(t, hz::ExactDecimal::of_tenths(hz::decode_value(e.element_code, e.stored_value).tenths)))
                return true;
        }
        return false;
    }
    if (t.kind == 2) {
        for (int k = 1; k <= r.damage_count(); ++k) {
            const auto& e = r.damage[static_cast<std::size_t>(k)];
            if (e.item_code == t.code && e.item_value > -999 &&
                within(t, hz::ExactDecimal::of_tenths(static_cast<std::int64_t>(e.item_value) * 10)))
                return true;
        }
    }
    return false;
}

bool record_qualifies(int combination, const Target& t1, const Target& t2, const hz::EventRecord& r) {
    bool one = t1.kind != 0, two = t2.kind != 0;
    if (one && two) {
        if (combination == 1)
            return target_passes(t1, r) && target_passes(t2, r);
        if (combination == 2)
            return target_passes(t1, r) || target_passes(t2, r);
        return false;
    }
    if (one)
        return target_passes(t1, r);
    if (two)
        return target_passes(t2, r);
    return false;
}

} // namespace hazardlog
