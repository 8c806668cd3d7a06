#include "apps/tablebook/station_files.h"

#include "platform/files/io.h"
#include "platform/files/listing.h"
#include "platform/files/operations.h"
#include "platform/text/cp932.h"
#include "platform/text/statements.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/s10dm/s10dm_data.h"

#include <cmath>

namespace tablebook {

namespace files = platform::files;
namespace text = platform::text;

namespace {
const std::string kNoName = text::lset("*", 30);

bool is_missing(files::FileError e) {
    using files::FileError;
    return e == FileError::file_not_found || e == FileError::path_not_found ||
           e == FileError::bad_file_name || e == FileError::bad_file_name_or_number;
}

std::string joined(std::string_view data_path, std::string_view sub) {
    std::string p(data_path);
    if (p.empty() || p.back() != '\\')
        p += '\\';
    return p + std::string(sub);
}
} // namespace

StationNames::StationNames() {
    names.fill(kNoName);
}

const std::string& StationNames::name(int index) const {
    if (index < kFirstIndex || index > kLastIndex)
        return kNoName;
    return names[static_cast<std::size_t>(index - kFirstIndex)];
}

bool StationNames::is_listed(int index) const {
    return index >= kFirstIndex && index <= kLastIndex && listed[static_cast<std::size_t>(index - kFirstIndex)];
}

StationNames parse_station_names(std::string_view cp932, int* ignored) {
    StationNames n;
    text::InputReader in(text::cp932_to_utf8(cp932));
    int skipped = 0;
    while (!in.eof()) {
        auto number = in.input_text();
        if (!number)
            break;
        auto name = in.eof() ? text::Checked<std::string>{} : in.input_text();
        if (!name)
            break;
        double v = std::round(text::val(*number));
        if (!(v >= kFirstIndex && v <= kLastIndex)) {
            ++skipped;
            continue;
        }
        auto i = static_cast<std::size_t>(static_cast<int>(v) - kFirstIndex);
        n.names[i] = text::lset(*name, 30);
        n.listed[i] = 1;
    }
    if (ignored)
        *ignored = skipped;
    return n;
}

std::optional<StationNames> read_station_names(const std::string& windows_path, int* ignored) {
    auto bytes = files::read_file(windows_path);
    if (!bytes)
        return std::nullopt;
    return parse_station_names(*bytes, ignored);
}

std::string annual_folder(std::string_view data_path, std::string_view year) {
    return joined(data_path, "surface\\annually\\" + std::string(year) + "\\");
}

std::string annual_path(std::string_view data_path, std::string_view year, int index) {
    return annual_folder(data_path, year) + "sa" + std::string(year) + "." + std::to_string(index);
}

std::string s10dm_path(std::string_view data_path, std::string_view year, int index) {
    return joined(data_path, "surface\\10day_monthly\\" + std::string(year) + "\\s10dm" + std::string(year) +
                                 "." + std::to_string(index));
}

namespace {

// Reads a file into the slot; a missing file leaves the slot as it is. False (and the failure set) when the
// file is there but cannot be read.
template <class Parse> bool read_into(const std::string& path, StationData& d, Parse parse) {
    auto bytes = files::read_file(path);
    if (bytes) {
        // A file with bytes that are no text still gives what it holds; the user learns which file it was and
        // why. A last line without its end is read as it stands.
        if (std::string damage = shared::text_damage(*bytes); !damage.empty())
            d.notes.push_back("ファイルの内容が正しくありません。読み込めた値を表示します。\r\n" +
                              shared::damaged_file_line(path, damage));
        parse(*bytes);
        return true;
    }
    // A lookup that found nothing may have met a file that is there but cannot be reached (a link in a loop).
    if (is_missing(bytes.error()) && !files::read_refusal(path).there)
        return true;
    d.failure = "ファイルを読み込めませんでした。\r\n" + shared::unreadable_file_line(path);
    return false;
}

void begin(const ReadProgress& p, const std::string& t, int max) {
    if (p.begin)
        p.begin(t, max);
}
void step(const ReadProgress& p, int v) {
    if (p.step)
        p.step(v);
}

void read_s10dm(std::string_view data_path, std::string_view year, const std::vector<int>& index,
                StationData& d, const ReadProgress& progress, int max) {
    begin(progress, "月別値の読み込み中", max);
    for (int i = 1; i <= d.count; ++i) {
        int n = index[static_cast<std::size_t>(i)];
        if (n >= kFirstIndex && n <= kLastIndex) {
            auto& slot = d.s10dm[static_cast<std::size_t>(i)];
            if (!read_into(s10dm_path(data_path, year, n), d, [&](const std::string& b) {
                    slot = shared::s10dm::s10dm_read(shared::s10dm::File::from_bytes(b)).data;
                }))
                return;
        }
        step(progress, i);
    }
}

} // namespace

StationData read_chosen(std::string_view data_path, std::string_view year, const std::vector<int>& sel_no,
                        const ReadProgress& progress) {
    StationData d;
    d.count = sel_no.empty() ? 0 : static_cast<int>(sel_no.size()) - 1;
    d.sa.assign(static_cast<std::size_t>(d.count) + 1, SaData{});
    d.s10dm.assign(static_cast<std::size_t>(d.count) + 1, S10dmData{});
    begin(progress, "年別値の読み込み中", d.count);
    for (int i = 1; i <= d.count; ++i) {
        auto& slot = d.sa[static_cast<std::size_t>(i)];
        if (!read_into(annual_path(data_path, year, sel_no[static_cast<std::size_t>(i)]), d,
                       [&](const std::string& b) { slot = sa_read(b); }))
            return d;
        step(progress, i);
    }
    read_s10dm(data_path, year, sel_no, d, progress, d.count);
    return d;
}

StationData read_all(std::string_view data_path, std::string_view year, const ReadProgress& progress) {
    StationData d;
    d.sa.assign(1, SaData{});
    d.s10dm.assign(1, S10dmData{});
    begin(progress, "年別値の読み込み中", kAllStations);
    std::string folder = annual_folder(data_path, year);
    // A folder in a file's place is read too, so that it is named rather than its station left out.
    files::ListOptions entries;
    entries.folders = true;
    auto listed = files::list_folder(folder, "sa" + std::string(year) + ".*", entries);
    if (!listed) {
        if (!is_missing(listed.error()) && listed.error() != files::FileError::path_not_found &&
            listed.error() != files::FileError::disk_not_ready)
            d.failure = "年別値のフォルダを読み込めませんでした。\r\n" + shared::failed_folder_line(folder);
        return d;
    }
    for (const auto& e : *listed) {
        if (text::right_view(e.name, 3) == "532")
            continue;
        if (d.count == kAllStations) {
            d.notes.push_back("年別値のファイルが" + std::to_string(kAllStations) + "地点を超えています。\r\n" +
                              std::to_string(kAllStations + 1) + "地点目以降は読み込みません。");
            break;
        }
        SaData sa;
        if (!read_into(folder + e.name, d, [&](const std::string& b) { sa = sa_read(b); }))
            return d;
        ++d.count;
        d.sa.push_back(sa);
        step(progress, d.count);
    }
    d.s10dm.assign(static_cast<std::size_t>(d.count) + 1, S10dmData{});
    std::vector<int> index(static_cast<std::size_t>(d.count) + 1, 0);
    for (int i = 1; i <= d.count; ++i)
        index[static_cast<std::size_t>(i)] = d.sa[static_cast<std::size_t>(i)].station_index;
    read_s10dm(data_path, year, index, d, progress, kAllStations);
    return d;
}

} // namespace tablebook
