#include "apps/baiu/baiu_file.h"

#include "shared/formats/bad_content.h"

#include "platform/files/io.h"
#include "platform/files/operations.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"

#include <cmath>

namespace baiu {

namespace text = platform::text;

void BaiuTable::clear() {
    for (auto& region : cell)
        for (auto& slot : region)
            slot.fill(kMissing);
}

int BaiuTable::at(int region, int slot, int field) const {
    if (region < kFirstRegion || region > kLastRegion || slot < 1 || slot > 10 || field < 1 || field > 4)
        return kMissing;
    return cell[static_cast<std::size_t>(region)][static_cast<std::size_t>(slot)]
               [static_cast<std::size_t>(field)];
}

int slot_of(int element) {
    switch (element) {
    case 9300:
        return 1;
    case 9322:
        return 2;
    case 9323:
        return 3;
    case 9324:
        return 4;
    case 9325:
        return 5;
    case 9400:
        return 6;
    case 9422:
        return 7;
    case 9423:
        return 8;
    case 9424:
        return 9;
    case 9425:
        return 10;
    default:
        return 0;
    }
}

namespace {
// A number field as the old lenient reading gave it, held in 16 bits as the table's cells are.
int number(std::string_view line, std::size_t start, std::size_t len) {
    double v = text::field_val_chars(line, start, len);
    if (!(v > -32768.5 && v < 32767.5))
        return 0;
    return static_cast<int>(std::nearbyint(v));
}
} // namespace

void apply_baiu_record(std::string_view line, BaiuTable& t) {
    if (text::field_chars(line, 1, 2) != "66")
        return;
    int region = number(line, 4, 5);
    int slot = slot_of(number(line, 10, 4));
    if (slot == 0 || region == 0)
        return;
    // A region without a row in the table: every store of the line would fail, so the line changes nothing.
    if (region < kFirstRegion || region > kLastRegion)
        return;
    auto& c = t.cell[static_cast<std::size_t>(region)][static_cast<std::size_t>(slot)];
    std::string_view flag = text::field_chars(line, 34, 1);
    if (flag == "8") {
        long v = static_cast<long>(number(line, 28, 2)) * 100 + number(line, 31, 2);
        c[1] = static_cast<int>(v > 32767 || v < -32768 ? kMissing : v);
    } else if (flag == "0") {
        c[1] = kMissing;
    }
    c[2] = number(line, 15, 2);
    c[3] = number(line, 18, 4);
    c[4] = number(line, 23, 4);
}

BaiuRead read_baiu_file(const std::string& path, BaiuTable& t) {
    t.clear();
    auto f = platform::files::open_read(path);
    // A lookup that found nothing may have met a file that is there but cannot be reached (a link in a loop).
    if (!f)
        return (f.error() == platform::files::FileError::file_not_found ||
                f.error() == platform::files::FileError::path_not_found) &&
                       !platform::files::read_refusal(path).there
                   ? BaiuRead::missing
                   : BaiuRead::unreadable;
    // The file holds a few dozen lines, a few KB; a megabyte is far more than 16 times that and refuses only
    // a runaway file.
    constexpr std::uint64_t kMaxBytes = 1 << 20;
    if (f->length() > kMaxBytes)
        return BaiuRead::unreadable;
    auto bytes = f->read_all();
    if (!bytes)
        return BaiuRead::unreadable;
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        std::size_t nl = rest.find('\n');
        std::string_view raw = rest.substr(0, nl);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        apply_baiu_record(text::cp932_to_utf8(raw), t);
        if (nl == std::string_view::npos)
            break;
        rest.remove_prefix(nl + 1);
    }
    // Bytes of no text are no whole table: what its lines gave is shown after the message.
    return shared::no_text(*bytes) ? BaiuRead::unreadable : BaiuRead::ok;
}

std::string date_text(int v) {
    if (v == kMissing)
        return " ";
    if (v == 8888)
        return "-";
    int month = v / 100, day = v % 100;
    return std::to_string(month) + (day < 10 ? "月 " : "月") + std::to_string(day) + "日頃";
}

std::string period_text(const BaiuTable& t, int region, int slot) {
    int date = t.at(region, slot, 1);
    if (date == kMissing)
        return " ";
    if (date == 8888)
        return "-";
    return std::to_string(t.at(region, slot, 3)) + "-" + std::to_string(t.at(region, slot, 4)) + "(" +
           std::to_string(t.at(region, slot, 2)) + ")";
}

} // namespace baiu
