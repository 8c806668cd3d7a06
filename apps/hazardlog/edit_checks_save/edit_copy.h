#pragma once
// The edit screens' own copy of one short record (3072 bytes, either byte order), its readers and its save.
// Each screen holds one copy; the readers fill it from the record file, the screen puts its own part on top,
// and the save writes the whole copy back in the byte order read, atomically and after a backup beside it.
#include "shared/hazard/event_record.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform::ui {
class App;
class Form;
} // namespace platform::ui

namespace hazardlog {

struct Module;

// Arrays are numbered from 1, as the record numbers its words and entries.
struct EditCopy {
    std::string edit_path;
    std::array<std::int16_t, 25> edit_header{};
    std::array<std::int16_t, 13> value_code{};
    std::array<std::int32_t, 13> value_data{};
    std::array<std::array<std::int16_t, 6>, 13> value_words{}; // [entry][1..5]
    std::array<std::string, 13> value_site_name{};            // 16 characters
    std::string event_text;                                     // 336 characters
    std::array<std::int16_t, 26> damage_code{};
    std::array<std::int32_t, 26> damage_value{};
    std::string damage_source, report_publication; // 50 characters
    std::uint8_t spare_byte = 0;
    std::string date_omit_mark; // 5 characters
    // The summary's 2048 bytes as stored: written back as they are unless the summary screen re-flowed it.
    std::string summary_stored;
    std::string summary_text;    // decoded, cut at its first NUL, blank-padded to 2048 characters
    std::string summary_display; // summary_text with each LF as CR LF, cut to 2048 characters
    bool summary_reflowed = false;
    int edit_big_endian = 0;
};


// What a reading takes from the file.
enum class EditRead {
    load,        // at a screen's load: the path from sg_file, every field
    reread,      // before a save: the path kept, every field
    keep_values, // before the value screen's save: the path kept, the value entries kept as edited
};

// The copy filled from a record's bytes (exactly 3072); the path is not touched.
void fill_edit_copy(EditCopy& copy, std::string_view bytes, EditRead what);
// The record's 3072 bytes of the copy in its byte order: texts in code page 932 cut at a character boundary
// and blank-padded; the summary as stored, or from summary_display when re-flowed (in a big-endian record
// U+3000 as two blanks).
std::string edit_copy_bytes(const EditCopy& copy);

// The backup beside a record: its file name's extension replaced by "bak" ("sg199805.662" -> "sg199805.bak"),
// a name without one gets ".bak"; a "." in a folder's name does not count.
std::string backup_path_of(const std::string& record_path);

// Reads the record into the copy with its messages: a missing file says "ファイルが見つかりません", a file that
// is not a short record "この資料ファイルは編集できません"; either leaves the copy as it was and gives false.
// sg_not_found is 1 after a file that cannot be opened.
bool sg_data_read(platform::ui::App& app, Module& m, EditCopy& copy, EditRead what);

// The save of every edit screen: the check question while a screen's count is not 0, the closing question,
// the overwrite question, then the record written atomically with its backup. The screen is unloaded after a
// save and when the user ends without saving; a failed write says so and leaves the record and the screen as
// they were.
void sg_data_save(platform::ui::App& app, Module& m, EditCopy& copy, platform::ui::Form& screen);

} // namespace hazardlog
