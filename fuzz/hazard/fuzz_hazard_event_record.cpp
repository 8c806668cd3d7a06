// An event record of any length: both readings (by length, and as a short record whatever its length), every
// entry decoded and compared, the writer's bytes of what was read read back to the same numbers, and the texts
// of the sheet's tabs, of the record's export line and of both printed sheets and their previews made from it.
#include "apps/hazardlog/record_sheet_print/sheet_print.h"
#include "apps/hazardlog/sheet/record_csv.h"
#include "apps/hazardlog/sheet/sheet_texts.h"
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
        static const hz::CodeTables tables = hz::fixtures::sample_code_tables();
        bool shown = hazardlog::times_shown(r);
        for (int k = 1; k <= r.value_count(); ++k)
            (void)hazardlog::value_row(tables, r.values[static_cast<std::size_t>(k)], shown);
        auto damage = hazardlog::damage_rows(tables, r);
        if (damage.rows.size() > 24)
            __builtin_trap();
        if (hazardlog::summary_lines(r.summary_text, r.is_long() ? 90 : 78).size() > 50)
            __builtin_trap();
        (void)hazardlog::period_text(r.header);
        (void)hazardlog::record_csv_line(tables, r, {"a", "b", "c", "d"});
        // The sheets cost most of an input: the second reading draws them only where it differs from the
        // first, which is only for bytes of a long record's length.
        if (!length_test && size != hz::kLongRecordBytes)
            continue;
        platform::draw::Surface surface;
        auto target = shared::print::PrintSurface::drawing(surface);
        hazardlog::SheetInput in{tables, r, "a", "b"};
        if (r.is_long()) {
            for (int page = 1; page <= (hazardlog::needs_second_page(r) ? 2 : 1); ++page) {
                auto st = hazardlog::PrintState::long_sheet();
                hazardlog::long_sheet_page(target, st, in, page);
            }
            // The preview's page 1 and a zoomed page 2.
            auto preview = hazardlog::PrintState::long_sheet(0.8, -1, -1);
            hazardlog::long_sheet_page(target, preview, in, 1);
            auto zoomed = hazardlog::PrintState::long_sheet(1.2, -17, -12);
            zoomed.bold = true;
            hazardlog::long_sheet_page(target, zoomed, in, 2);
        } else {
            // The print, the preview and a zoomed view: every text stays above the sheet's foot, the extra rows
            // of the value lines included.
            for (auto st : {hazardlog::PrintState::short_sheet(), hazardlog::PrintState::short_sheet(0.8, -1, -1),
                            hazardlog::PrintState::short_sheet(1.1, -1, -5)}) {
                platform::draw::Surface sheet;
                auto t = shared::print::PrintSurface::drawing(sheet);
                hazardlog::short_sheet_page(t, st, in, hazardlog::short_sheet_routines());
                for (auto* item : sheet.items())
                    if (auto* text = std::get_if<platform::draw::TextItem>(item); text && text->y > st.sheet_bottom)
                        __builtin_trap();
            }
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
