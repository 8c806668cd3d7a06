#pragma once
// rrank.txt, the network's national rank file: one 218-character line (CR LF, 220 bytes) per station, item
// and month, stations in ascending number. The record and its rank fields, the sampled search of an area's
// block with its station list, and the per-station read that the station table and its ten-rank window use.
#include "platform/files/io.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorudovu {

inline constexpr int kLineLength = 218;
inline constexpr int kRecordBytes = 220;
inline constexpr int kSampleStep = 1000;
inline constexpr int kSamples = 211;
inline constexpr int kMaxScanStations = 1900; // the room of one scan's station arrays
inline constexpr int kMaxAreaStations = 100;  // the room of an area's station list
inline constexpr int kMaxItem = 27;

// One rank of a record: 15 characters as they stand, and their numbers read leniently.
struct RankField {
    std::string text;             // the 15 characters
    long value = 0;               // positions 1-6
    int direction = 0;            // item 1: positions 1-3
    int speed = 0;                // item 1: positions 4-6
    int remark = 0;               // position 7
    std::string year, month, day; // positions 8-11, 12-13, 14-15 as stored
};
RankField cut_rank_field(std::string_view field);

struct NetworzenitRecord {
    int item = 0;
    long station = 0;
    int area = 0;
    int month = 0;
    std::string name;                   // columns 11-25 as stored
    std::string period;                 // columns 57-68
    std::array<std::string, 10> fields; // columns 69-218, 15 each
    int first_rank_year() const;
};
// A record from its bytes; a short block reads as if padded with blanks.
NetworzenitRecord cut_record(std::string_view bytes);

// The rank file open for reading by record number (1-based), with a small read-ahead, since the readers
// walk it record after record.
class RankFile {
  public:
    // error: empty when open; else what went wrong in the program's words.
    explicit RankFile(const std::string& path);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // A file whose last record is cut inside its 218 characters offers its whole records; a reader that
    // reaches the end of them tells this message, naming the cut (empty: the file is whole).
    const std::string& cut() const { return cut_; }
    long records() const { return records_; }
    // The record's bytes; empty past the end.
    std::string_view record(long n);
    // The record number at a 1-based byte position (a position inside a record rounds down).
    static long record_at(long offset) { return offset < 1 ? 1 : (offset - 1) / kRecordBytes + 1; }
    static long offset_of(long n) { return 1 + (n - 1) * static_cast<long>(kRecordBytes); }

  private:
    platform::files::InputFile file_;
    std::string error_;
    std::string cut_;
    long records_ = 0;
    long first_ = 0; // the first record held in buf_
    std::string buf_;
};

inline constexpr const char* kCutShort = "が途中で切れています。切れた行の前までを表示します。";
inline constexpr const char* kNotOpened = "を開けません。ディスクが入っているか確認してください。";
inline constexpr const char* kBadLength = "の形式が違います。１行目が218文字ではありません。";

struct ScanStation {
    long no = 0;
    std::string name;  // without blanks
    int kind_code = 0; // 10000 rain + 1000 wind + 100 temperature + 10 sunshine + snow
};

struct AreaSearch {
    long region_offset = 1;
    std::vector<ScanStation> stations; // as the scan gathered them: the next area's first one may end it
    std::string message;               // a refusal or a limit met, in the program's words; empty: none
};

// rankdata_read: the sampled index of every 1000th record, the step back to the area, the forward pass. A
// search that reaches the end of a file cut short gives its stations and the cut as its message.
AreaSearch rankdata_read(RankFile& file, int area_code);
AreaSearch rankdata_read(const std::string& work_path, int area_code);

// The kind mark and kind number of a station's element flags.
std::string kind_mark(int kind_code);
int kind_number(std::string_view mark);

// The records of one station from region_offset: station (item, month) cells, rank 0 the station and
// period, ranks 1-10 the fields.
class StationRanks {
  public:
    static constexpr int kItems = 28, kMonths = 14, kRanks = 11;
    StationRanks() : cells_(static_cast<std::size_t>(kItems * kMonths * kRanks)) {}
    const std::string& at(int item, int month, int rank) const;
    void clear();
    // Reads the station's block; records of another item or month range are skipped. `on_item` follows
    // the records taken. Returns the message of a file that cannot be read, or of the cut of one whose
    // records it read to their end (RankFile::cut), and empty when read.
    std::string read(const std::string& work_path, long region_offset, long station,
                     const std::function<void(int)>& on_item = {});
    void set(int item, int month, int rank, std::string v) {
        cells_[index(item, month, rank)] = std::move(v);
    }

  private:
    static std::size_t index(int i, int m, int r) {
        return static_cast<std::size_t>((i * kMonths + m) * kRanks + r);
    }
    std::vector<std::string> cells_;
};

// The area's block from region_offset for the table windows: records of a lower area are passed over, the
// first record of a higher area ends the read, and so does the end of the file. Each record of the area is
// offered to `take` once for every place (1-based) of `numbers`, the three-digit numbers within the area,
// that it matches; records whose item lies above 27 or whose month lies outside 1..13 are skipped. Returns
// the message of a file that cannot be read, or of the cut of one whose records it read to their end
// (RankFile::cut), and empty when read.
std::string read_area_block(const std::string& work_path, long region_offset, int area_code,
                            const std::vector<int>& numbers,
                            const std::function<void(const NetworzenitRecord&, int place)>& take);

} // namespace vorudovu
