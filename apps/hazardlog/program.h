#pragma once
// hazardlog, the records of abnormal weather and weather disasters: its module state and its windows, made
// fresh for each run. The windows reach each other through the program object.
#include "apps/hazardlog/damage_summary_edit/damage_edit_window.h"
#include "apps/hazardlog/damage_summary_edit/summary_edit_window.h"
#include "apps/hazardlog/edit/header_edit_window.h"
#include "apps/hazardlog/preview/preview_window.h"
#include "apps/hazardlog/search/condition_dialog.h"
#include "apps/hazardlog/search/search_window.h"
#include "apps/hazardlog/sheet/record_sheet_window.h"
#include "apps/hazardlog/startup/drive_dialog.h"
#include "apps/hazardlog/startup/frame_window.h"
#include "apps/hazardlog/startup/start_screen.h"
#include "apps/hazardlog/startup/table_builder.h"
#include "apps/hazardlog/value_rows/value_edit_window.h"
#include "platform/ui/app.h"
#include "shared/hazard/code_tables.h"
#include "shared/windows/find_free_index.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hazardlog {

// The program's title, the caption of its main window and start screen.
inline constexpr const char* kTitle = "異常気象・気象災害資料検索";
inline constexpr const char* kSettingsFile = "inifile.dat";

// The 3 x 5 table of the second search's targets: row 0 the combination, rows 1 and 2 the targets (mode,
// kind, code, lower bound, upper bound). The bounds are kept as typed too, so that they compare exactly.
struct SearchCondition {
    std::array<std::array<double, 5>, 3> cell{};
    std::array<std::string, 3> lower_text, upper_text;
    void clear() { *this = SearchCondition{}; }
};

struct Module {
    shared::hazard::CodeTables tables;
    std::string data_dir, table_file, inifile_path;
    std::string sg_file;
    int sg_not_found = 0;
    int drive_cancel = 0;
    int joken_cancel = 0;
    SearchCondition condition;
    int paper_a4 = 0;
    // The caption of the sheet window whose record the preview shows.
    std::string preview_caption;
    // The failed checks of the header, abnormal-value and damage edit screens since each last loaded: while
    // any is not 0 every edit screen's save asks to check again.
    int sigaimei_error_count = 0, kishouchi_error_count = 0, higai_error_count = 0;
};

class HazardlogProgram : public platform::ui::Program {
  public:
    explicit HazardlogProgram(platform::ui::App& app);
    void start() override;

    platform::ui::App& app() { return app_; }
    Module& module() { return module_; }
    FrameWindow& frame() { return frame_; }
    StartScreen& start_screen() { return start_screen_; }
    DriveDialog& drive_dialog() { return drive_dialog_; }
    TableBuildWindow& builder() { return builder_; }
    SearchWindow& search() { return search_; }
    ConditionDialog& conditions() { return conditions_; }
    // The record sheet window's default instance, which the main window's record-open menu uses.
    RecordSheetWindow& default_sheet() { return default_sheet_; }
    // The print preview, one at a time.
    RecordPreviewWindow& preview() { return preview_; }
    // The edit screens, one of each. Nothing in the program opens them: the sheet window's openers are kept
    // for a menu to call, and the screens with them.
    HeaderEditWindow& header_edit() { return header_edit_; }
    ValueEditWindow& value_edit() { return value_edit_; }
    DamageEditWindow& damage_edit() { return damage_edit_; }
    SummaryEditWindow& summary_edit() { return summary_edit_; }

    // The sheet windows the result lists open, one per record, in slots that closed windows free.
    std::vector<std::unique_ptr<RecordSheetWindow>> sheets;
    std::vector<shared::WindowSlot> sheet_free;
    RecordSheetWindow& new_sheet();

    // inifile.dat in the program's folder, written whole and atomically with data_dir and table_file; false
    // (after saying so) when it could not be written.
    bool write_settings();
    // The end of the program from the main window or a sheet window: the settings, then the end.
    [[noreturn]] void end_program();
    // True while a search or a table build runs (closing the windows is then refused).
    bool busy() const;

  private:
    platform::ui::App& app_;
    Module module_;
    FrameWindow frame_;
    StartScreen start_screen_;
    DriveDialog drive_dialog_;
    TableBuildWindow builder_;
    SearchWindow search_;
    ConditionDialog conditions_;
    RecordSheetWindow default_sheet_;
    RecordPreviewWindow preview_;
    HeaderEditWindow header_edit_;
    ValueEditWindow value_edit_;
    DamageEditWindow damage_edit_;
    SummaryEditWindow summary_edit_;
};

HazardlogProgram& program_of(platform::ui::App& app);

// Tells that the record file at `path` could not be opened: the readers' own words for a file that is not
// there, or that it is there but cannot be read; then the file and why, under the readers' title "注意".
void tell_record_not_opened(platform::ui::App& app, const std::string& path);

// Names the record files that are there but could not be read, or that hold no whole record (cut short,
// bytes of no format), each with why, under the title "注意". Nothing for none.
void tell_records_not_read(platform::ui::App& app, const std::vector<std::string>& paths);

// The record at `path`, held to shared::hazard::whole_record, for a window that shows or prints it; where
// there is none the reason is told (tell_record_not_opened or tell_records_not_read) and nothing comes back.
std::optional<shared::hazard::EventRecord> read_told_record(platform::ui::App& app, const std::string& path);

} // namespace hazardlog

void register_hazardlog();
