#pragma once
// fsi.txt, the cold-season phenomena of the surface stations: one line per station and cold-season year,
// fields at fixed character columns of the decoded line; and the arrays of the data window that its readers
// fill.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frostbook {

inline constexpr int kFirstSeason = 1951, kLastSeason = 2010;
inline constexpr int kMaxColumns = 160; // s 1..160

// One decoded line. value/flag are indexed by the one-station column s 1..9 (first, last, days of frost,
// snow, ice; the days columns have no flag); the texts by the index the arrays use.
struct FsiLine {
    int station = 0;
    int season_year = 0;
    std::array<long, 10> value{};
    std::array<long, 10> flag{};
    std::array<std::string, 4> earliest, latest; // 1 frost, 2 snow, 3 ice (9 characters)
    std::array<std::string, 9> start;            // 1, 2, 4, 5, 7, 8 (4 characters)
};

FsiLine decode_fsi_line(std::string_view utf8_line);
// The lines of a decoded file (CR LF or LF).
std::vector<std::string> split_lines(std::string_view text);

// The arrays of Form5: k 0..9, s 0..160, y 1951..2010. They keep their contents for the whole run.
class FsiArrays {
  public:
    FsiArrays() : value_(kCells), flag_(kCells) {}
    short& value(int k, int s, int y) { return value_[index(k, s, y)]; }
    short& flag(int k, int s, int y) { return flag_[index(k, s, y)]; }
    std::string& earliest(int k, int s) { return earliest_[text_index(k, s)]; }
    std::string& latest(int k, int s) { return latest_[text_index(k, s)]; }
    std::string& start(int k, int s) { return start_[text_index(k, s)]; }

  private:
    static constexpr int kYears = kLastSeason - kFirstSeason + 1;
    static constexpr std::size_t kCells = 10u * (kMaxColumns + 1) * kYears;
    static std::size_t index(int k, int s, int y) {
        return (static_cast<std::size_t>(k) * (kMaxColumns + 1) + static_cast<std::size_t>(s)) * kYears +
               static_cast<std::size_t>(y - kFirstSeason);
    }
    static std::size_t text_index(int k, int s) {
        return static_cast<std::size_t>(k) * (kMaxColumns + 1) + static_cast<std::size_t>(s);
    }
    std::vector<short> value_, flag_;
    std::array<std::string, 10 * (kMaxColumns + 1)> earliest_, latest_, start_;
};

// What a read left out: lines of the wanted station outside the tables (a year beyond 1951..2010, or a code
// that does not fit 16 bits). Empty error: the file was read.
struct ReadResult {
    std::string error;
    int skipped = 0;
};

// The file's decoded lines, or nothing when it cannot be read: what each reader below reads, from a path or
// from bytes already in memory (the fuzz target).
using FsiText = std::optional<std::vector<std::string>>;
FsiText read_fsi_text(const std::string& data_file);
FsiText fsi_text(std::string_view cp932_bytes);

// fsi_chiten_read: the one-station layout (k 1) of the station whose code is `code`.
ReadResult fsi_chiten_read(FsiArrays& a, const std::string& data_file, int code);
ReadResult fsi_chiten_read(FsiArrays& a, const FsiText& text, int code);

// fsi_kyoku_read: the 13-character earliest and latest blocks (date and statistics start) of every station of
// the file, k 1..3, slot j in file order (a station split by another opens a new slot). `codes` gets the
// station code of each slot; stations beyond kMaxColumns are left out and counted in `skipped`.
ReadResult fsi_kyoku_read(FsiArrays& a, const std::string& data_file, std::vector<int>& codes);
ReadResult fsi_kyoku_read(FsiArrays& a, const FsiText& text, std::vector<int>& codes);

// What an all-station read keeps of each line: fsi_value/fsi_flag entry k from one-station column s.
struct ReadItem {
    int k, s;
};
// fsi_all_read1/2 and fsi_nen_read: every station of the file in slot j (file order), the items' values and
// flags for every year, the 1990 break rule per item. `record_item` 1..6 (items 1 to 6 of the all-station
// table) also keeps that item's RecordDate (fsi_earliest or fsi_latest m, j) and start year (fsi_start 1, j).
ReadResult fsi_all_read(FsiArrays& a, const std::string& data_file, const std::vector<ReadItem>& items,
                        int record_item, std::vector<int>& codes);
ReadResult fsi_all_read(FsiArrays& a, const FsiText& text, const std::vector<ReadItem>& items,
                        int record_item, std::vector<int>& codes);

// The probe of the menu: the largest season_year of the first 301 lines; found when the file exists and
// either holds 300 lines or fewer or a year of at least 1000 among them.
struct FsiProbe {
    bool found = false;
    int max_year = 0;
    // What is wrong with the text of a file that is there and reads (see shared::text_damage); its lines are
    // read all the same. Empty otherwise.
    std::string damage;
};
FsiProbe probe_fsi(const std::string& path);

// The probe over the file's first bytes (nothing: no file).
FsiProbe probe_fsi_head(const std::optional<std::string>& head);

} // namespace frostbook
