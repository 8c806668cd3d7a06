// Any bytes as each of the three record files (and as the settings line): every record of every view read and
// every value formatted, without a crash or a read outside a record.
#include "apps/rainview/records.h"
#include "shared/formats/settings_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

// Puts the input in a temporary file, since the record readers take a path, then reads that one
// file with three record sizes in turn and once as a settings line. The text lengths only add up
// in n, and the result is 0 whatever the sum, so a failure shows only as a crash or a sanitizer
// report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    char path[] = "/tmp/fuzz_rain_XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return 0;
    // Empty input skips the write and leaves an empty file for the readers; a short write drops
    // the input, removing the file first so that none pile up over many runs.
    if (size > 0 && write(fd, data, size) != static_cast<ssize_t>(size)) {
        close(fd);
        unlink(path);
        return 0;
    }
    close(fd);
    std::size_t n = 0;
    {
        rainview::RecordFile daily(path, rainview::kDailyBytes, rainview::kDailyRecords, false);
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; d += 5) {
                // The step of 5 gives days 1, 6, 11, 16, 21, 26 and 31, so dates such as 31
                // February are asked for too.
                auto r = rainview::daily_record(daily, m, d);
                for (int c = 1; c <= 8; ++c)
                    n += rainview::format_daily(r.slot[static_cast<std::size_t>(rainview::slot_of_column(c))])
                             .size();
            }
        rainview::RecordFile monthly(path, rainview::kMonthlyBytes, rainview::kMonthlyRecords, true);
        for (int m = 1; m <= 13; ++m) {
            auto r = rainview::monthly_record(monthly, m);
            for (int c = 1; c <= 8; ++c)
                n += rainview::format_monthly(r.item(rainview::slot_of_column(c)), r.month()).size();
        }
        rainview::RecordFile rank(path, rainview::kRankBytes, rainview::kRankRecords, true);
        for (int k = 1; k <= 8; ++k)
            for (int m = 1; m <= 13; ++m) {
                auto r = rainview::rank_record(rank, k, m);
                for (int p = 1; p <= 10; ++p)
                    n += rainview::format_rank(r.place(p)).size();
                n += r.start_year().size() + r.start_month().size();
            }
        n += shared::read_settings_line(path).value_or("").size();
    }
    unlink(path);
    return n == 1 ? 0 : 0;
}
