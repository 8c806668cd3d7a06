/*
 * Builds normals lines, station index texts and the files that hold them, as input for the
 * readers. A line starts as a set of fields, is laid out in fixed columns, and is then written
 * with others under a root folder in code page 932. One writer spoils a good set of lines in a
 * chosen way before or after that step. The writers report failure as false.
 */
#include "shared/normals/fixtures.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/fixtures/fixture_tree.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace shared::fixtures {

namespace text = platform::text;

// Each part is padded to its width and followed by a blank, so the head takes 3 + 6 + 5 + 3 + 5 +
// 5 = 27 characters and the first cell starts in column 28. A month adds three more and moves it
// to 31; further keys push it on by their own lengths plus a blank.
std::string normals_line(const NormalsLineFields& fields) {
    std::string line = text::lset(fields.kind, 2) + " " + text::lset(fields.station, 5) + " " +
                       text::format_number(fields.element, "0000") + " " +
                       text::rset(std::to_string(fields.years), 2) + " " +
                       text::rset(std::to_string(fields.first_year), 4) + " " +
                       text::rset(std::to_string(fields.last_year), 4) + " ";
    if (fields.month > 0)
        line += text::rset(std::to_string(fields.month), 2) + " "; // the daily form: cells from column 31
    for (const std::string& k : fields.keys)
        line += k + " ";
    for (const NormalsCell& c : fields.cells) {
        // An empty raw text means the number is written; a field of blanks must therefore be given
        // as blanks, not as an empty string.
        std::string value = c.raw.empty() ? std::to_string(c.value) : c.raw;
        line += text::rset(value, 6) + " " + std::string(1, c.flag) + " ";
    }
    // A line with one cell has 27 + 9 = 36 characters, so four blanks bring the name to column 41.
    // A longer line gets no blanks and the name follows its end: with two cells, 45 characters, it
    // would start in column 46.
    if (!fields.name.empty()) {
        // Columns 41-50 of a one-cell line.
        while (text::len(line) < 40)
            line += " ";
        // The cut and the padding count characters, not bytes: a name of three characters gets
        // seven full-width spaces.
        std::string name = text::left(fields.name, 10);
        while (text::len(name) < 10)
            name += "　";
        line += name;
        if (!fields.katakana.empty()) {
            // Column 51 a blank, then columns 52-71 filled up with half-width blanks.
            line += " " + text::lset(text::left(fields.katakana, 20), 20);
        }
    }
    return line;
}

// The years keep the defaults of the struct, and month, keys and names stay unset; callers change
// the result before they lay it out.
NormalsLineFields normals_values(std::string kind, std::string station, int element,
                                 std::vector<int> values) {
    NormalsLineFields s;
    s.kind = std::move(kind);
    s.station = std::move(station);
    s.element = element;
    for (int v : values)
        s.cells.push_back(present(v));
    return s;
}

std::string monthly_normals_path(std::string_view station) {
    return "normal_surface/monthly/nml_sfc_m_" + std::string(station) + ".csv";
}
std::string three_month_normals_path(std::string_view station) {
    return "normal_surface/3month/nml_sfc_3m_" + std::string(station) + ".csv";
}
std::string seasonal_normals_path(std::string_view station) {
    return "normal_surface/seasonal_phenomena/nml_sfc_sph_" + std::string(station) + ".csv";
}
std::string ten_day_normals_path(std::string_view station) {
    return "normal_surface/month_basis_10day/nml_sfc_mb10d_" + std::string(station) + ".csv";
}
std::string pentad_normals_path(std::string_view station) {
    return "normal_surface/month_basis_5day/nml_sfc_mb5d_" + std::string(station) + ".csv";
}
std::string daily_normals_path(std::string_view station) {
    return "normal_surface/daily/nml_sfc_d_" + std::string(station) + ".csv";
}
std::string station_index_path() {
    return std::string("normal_surface/") + normals::kSurfaceStationIndexFile;
}

bool write_normals_file(const std::filesystem::path& root, std::string_view relative,
                        const std::vector<std::string>& lines) {
    // The last line gets its CR LF too, and an empty list gives an empty text.
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    return write_cp932(root, relative, text);
}

bool drop_last_line_end(const std::filesystem::path& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec)
        return false;
    // Binary mode keeps CR LF as two bytes, so that positions in the text agree with the size on
    // disk.
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the cut, since Windows can refuse to shorten a file that is still open.
    in.close();
    // Takes off all CR and LF bytes at the end, so empty last lines go as well: "a", CR LF, CR LF
    // becomes "a".
    while (size > 0 && (bytes[size - 1] == '\n' || bytes[size - 1] == '\r'))
        --size;
    std::filesystem::resize_file(file, size, ec);
    return !ec;
}

std::vector<SoundNormalsCase> sound_normals_cases() {
    return {{"a blank last flag", SoundNormals::blank_last_flag, false},
            {"a short last line", SoundNormals::short_last_line, false},
            {"an empty file", SoundNormals::empty, false},
            {"a last line without its end", SoundNormals::no_last_end, false},
            {"a byte of no text in the middle", SoundNormals::no_text_byte, true}};
}

// The lines come by value, so the changes stay in this copy and a caller can use one set for
// several kinds.
bool write_sound_normals_file(const std::filesystem::path& root, std::string_view relative,
                              std::vector<std::string> lines, SoundNormals kind, int cells,
                              std::size_t first_column) {
    // With three lines or more, the line at size / 2 is neither the first nor the last (3 / 2 =
    // 1). At least one cell keeps cells - 1 from going below zero before the cast.
    if (lines.size() < 3 || cells < 1)
        return false;
    // Refers into the vector, so it must not be used once the lines are cleared.
    std::string& last = lines.back();
    // The lines are written from ASCII heads and cells: a column is a byte.
    const std::size_t last_flag = first_column + 9 * static_cast<std::size_t>(cells - 1) + 7;
    switch (kind) {
    case SoundNormals::blank_last_flag:
        if (last.size() < last_flag)
            return false;
        last[last_flag - 1] = ' ';
        break;
    case SoundNormals::short_last_line:
        // Ends the line just before the last cell's value: with 13 cells from column 28 that is 28
        // + 108 - 1 = 135 characters. The minimum keeps a shorter line from growing by NUL bytes.
        last.resize(std::min(last.size(), first_column + 9 * static_cast<std::size_t>(cells - 1) - 1));
        break;
    case SoundNormals::empty:
        lines.clear();
        break;
    case SoundNormals::no_last_end:
        break;
    case SoundNormals::no_text_byte:
        lines[lines.size() / 2][2] = '\x01';
        break;
    }
    if (!write_normals_file(root, relative, lines))
        return false;
    // This kind needs the finished file, because the writer ends every line; the end is cut off on
    // disk afterwards.
    return kind != SoundNormals::no_last_end || drop_last_line_end(root / std::filesystem::path(relative));
}

// Both header records hold nine items, which the index parser relies on when it skips them by
// counting items. The station texts are joined without quotes, so they must hold no comma.
std::string surface_station_index_text(const std::vector<normals::SurfaceStation>& stations) {
    std::string text = "地点番号,地点名,区分,よみ,緯度,緯度分,経度,経度分,標高\r\n"
                       "(番号),(名称),(-),(かな),(度),(分),(度),(分),(m)\r\n";
    for (const auto& s : stations)
        text += s.number + "," + s.name + "," + s.unused + "," + s.reading + "," + s.latitude_degrees + "," +
                text::cstr(s.latitude_minutes) + "," + s.longitude_degrees + "," +
                text::cstr(s.longitude_minutes) + "," + s.elevation + "\r\n";
    return text;
}

bool write_surface_station_index(const std::filesystem::path& data_root,
                                 const std::vector<normals::SurfaceStation>& stations) {
    return write_cp932(data_root, station_index_path(), surface_station_index_text(stations));
}

// The position and height are fixed sample values; a test that needs others sets them on the
// result.
normals::SurfaceStation surface_station(std::string number, std::string name, std::string reading) {
    normals::SurfaceStation s;
    s.number = std::move(number);
    s.name = std::move(name);
    s.unused = "1";
    s.reading = std::move(reading);
    s.latitude_degrees = "43";
    s.latitude_minutes = 24.9f;
    s.longitude_degrees = "141";
    s.longitude_minutes = 41.0f;
    s.elevation = "2.8";
    return s;
}

} // namespace shared::fixtures
