// The register-file reader on arbitrary bytes: every header field, day record, item, time and summary text of
// whatever the bytes say, and the path rule on the same bytes as a path.
#include "shared/formats/remark_code.h"
#include "shared/formats/sd_register_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace sd = shared::sd;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    auto parts = sd::check_path(bytes);
    if (parts)
        (void)sd::station_from_extension(parts->extension);
    // The stated length may differ from what was read (a file that shrank): use both.
    std::uint64_t length = size >= 2 ? size * static_cast<std::uint64_t>(data[0] + 1) : size;
    for (auto file : {sd::RegisterFile::from_bytes(bytes), sd::RegisterFile::from_bytes(bytes, length)}) {
        auto h = file.header();
        (void)h.address.size();
        for (int d = 0; d <= file.days_available() + 1; ++d) {
            auto rec = file.day(d);
            (void)rec.day_of_month();
            for (int n = 0; n <= 513; ++n) {
                auto it = sd::decode_item(rec.daily(n));
                (void)sd::day_marked_time(it);
                (void)shared::remark_append("1.0", it.r, "d");
            }
            for (int k = 0; k <= 9; ++k) {
                int count = 0;
                (void)sd::summary_pieces(rec.summary(k), count);
            }
            for (int k = 0; k <= 12; ++k)
                (void)rec.remark_line(k).size();
            for (int hr = 0; hr <= 25; ++hr)
                for (int i = 0; i <= 43; ++i)
                    (void)sd::present_weather_word(sd::decode_item(rec.hourly(hr, i)).q);
        }
    }
    return 0;
}
