// Any bytes as a month's 10-minute file: the search for a station taken from the first bytes, the read and
// the conversion, without a crash or a read outside the file or the arrays; the day count stays in range.
#include "apps/fineview/day_file.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {
class Bytes : public fineview::ByteSource {
  public:
    Bytes(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    std::uint64_t length() const override { return n_; }
    bool read(std::uint64_t offset, char* dest, std::size_t count) const override {
        if (offset > n_ || count > n_ - offset)
            return false;
        std::memcpy(dest, d_ + offset, count);
        return true;
    }

  private:
    const std::uint8_t* d_;
    std::size_t n_;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    static fineview::MonthData& m = *new fineview::MonthData();
    long n = 11001 + (data[0] * 256 + data[1]) * 3;
    int days = 1 + data[2] % 3; // small months keep the runs quick
    Bytes file(data + 3, size - 3);
    fineview::read_station_month(file, n, days, m);
    if (m.day_count < 0 || m.day_count > fineview::kMaxDays)
        __builtin_trap();
    fineview::data_henkan(m);
    return 0;
}
