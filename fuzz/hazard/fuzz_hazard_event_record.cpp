// An event record of any length: both readings (by length, and as a short record whatever its length), every
// entry decoded and compared, and the writer's bytes of what was read read back to the same numbers.
#include "shared/hazard/event_record.h"
#include "shared/hazard/fixtures.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace hz = shared::hazard;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    for (bool length_test : {true, false}) {
        hz::EventRecord r = hz::parse_event_record(bytes, length_test);
        auto bound = hz::ExactDecimal::parse(r.no_times_mark);
        for (int k = 1; k <= r.value_count(); ++k) {
            const auto& v = r.values[static_cast<std::size_t>(k)];
            auto d = hz::decode_value(v.element_code, v.stored_value);
            (void)compare(hz::ExactDecimal::of_tenths(d.tenths), bound);
        }
        std::string again = hz::fixtures::record_bytes(r, r.layout);
        hz::EventRecord back = hz::parse_event_record(again);
        for (int k = 1; k <= r.value_count(); ++k)
            if (back.values[static_cast<std::size_t>(k)].stored_value != r.values[static_cast<std::size_t>(k)].stored_value)
                __builtin_trap();
        for (int k = 1; k <= r.damage_count(); ++k)
            if (back.damage[static_cast<std::size_t>(k)].item_value != r.damage[static_cast<std::size_t>(k)].item_value)
                __builtin_trap();
    }
    return 0;
}
