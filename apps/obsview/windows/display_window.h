#pragma once
// obsview's display window (form Form4): one table of the chosen station and period at a time in its grid.
// Its six tables are its public procedures (their bodies are windows/table_*.cpp: each takes what it shows
// from readers/ and fills the grid); this file holds the window, its load and menus, the heading procedures
// of the one-day and the two month tables, and the two writers of the register file's weather summaries.
// The cover table is in cover_table.cpp.
#include "apps/obsview/module.h"
#include "apps/obsview/windows/remarks_window.h"
#include "platform/files/error.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/formats/sd_register_file.h"
#include "shared/shd/shd_text_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace obsview {

class ObservationTableWindow : public platform::ui::Form {
  public:
    ObservationTableWindow(platform::ui::App& app, Module& m);

    Module& module() { return m_; }

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lbltenki{*this, "lbltenki"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::PictureBox Picture1{*this, "Picture1"};

    platform::ui::Menu mnuProgEnd{*this, "mnuProgEnd"};
    platform::ui::Menu mnu_file{*this, "mnu_file"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_dummy0{*this, "mnu_dummy0"};
    platform::ui::Menu mnu_filecopy{*this, "mnu_filecopy"};
    platform::ui::Menu mnuDataPrint{*this, "mnuDataPrint"};
    platform::ui::Menu mnu_preview{*this, "mnu_preview"};
    platform::ui::Menu mnu_dummy1{*this, "mnu_dummy1"};
    platform::ui::Menu mnu_printout{*this, "mnu_printout"};
    platform::ui::Menu mnu_selectyear{*this, "mnu_selectyear"};
    platform::ui::Menu mnu_point{*this, "mnu_point"};
    platform::ui::Menu mnu_yymmdd{*this, "mnu_yymmdd"};
    platform::ui::Menu mnu_selectmonth{*this, "mnu_selectmonth"};
    platform::ui::Menu mnu_dummy2{*this, "mnu_dummy2"};
    platform::ui::Menu mnu_selectday{*this, "mnu_selectday"};
    platform::ui::Menu mnu_kiji{*this, "mnu_kiji"};
    platform::ui::Menu mnu_hyoji{*this, "mnu_hyoji"};
    platform::ui::Menu mnu_nichijikeiretu{*this, "mnu_nichijikeiretu"};
    platform::ui::Menu mnu_dummy3{*this, "mnu_dummy3"};
    platform::ui::Menu mnu_jijikeiretu{*this, "mnu_jijikeiretu"};
    platform::ui::Menu mnu_dummy4{*this, "mnu_dummy4"};
    platform::ui::Menu mnu_hyoshi{*this, "mnu_hyoshi"};
    platform::ui::Menu mnu_dummy5{*this, "mnu_dummy5"};
    platform::ui::Menu mnu_nichi{*this, "mnu_nichi"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};
    // The save dialog of the CSV file when the frame window carries none.
    platform::ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    // The target of the next print: 1 the printer, 0 the preview.
    int print_mode = 1;

    // The table on show, as the readers leave it for the copy, the file save and the prints: the grid row
    // offset of the table (0 for every table) and its column offset (1 for the one-day tables, 0 for the
    // month tables), its extent in rows and columns counted from row 0 and column 0, and the number of day
    // rows of a month table.
    int base_row = 0;
    int col_offset = 0;
    int max_row = 0;
    int max_col = 0;
    int day_count = 0;
    // The first day of its month that the month's register last opened does not hold whole; 0: none.
    int cut_day = 0;
    // The remarks of the register day on show: 11 lines of 80 bytes of code page 932 text as stored; row r,
    // column c of the remarks window's matrix (1-based) is remark_rows[r - 1][c - 1]; columns 81 to 88 stay
    // 0.
    RemarkRows remark_rows{};

    // The remarks window of the day on show (one for the program).
    RemarksWindow& remarks_window() { return remarks_; }

    // --- The tables (one day, the hourly values of a month, the daily values of a month)
    // ----------------------- From the register file at `path` (a copy of genbo_path): day sel_day.
    void datafileread(std::string& path);
    // From the daily text file of chiten_no and sel_year: day sel_day of sel_month.
    void sdp_datafileread();
    // From the register file at genbo_path / the daily text file.
    void genbo_jijikei();
    void sdp_jijikei();
    void genbo_nichijikei();
    void sdp_nichijikei2();

    // --- Headings and weather summaries
    // ------------------------------------------------------------------------ The fixed texts of the one-day
    // table (rows base_row + 0 to 2, 28 to 30, 33 to 35, 38, 39).
    void nichi_yoso_hyoji();
    // The three heading rows of the hourly series (columns 0 to 16).
    void jijikei_yoso_hyoji();
    // The three heading rows of the daily series (columns 0 to 34, and 35 to 40 for the daily text file).
    void nichijikei_yoso_hyoji();
    // Four summary bytes as one text (each piece followed by a blank) into the cell (base_row + y, x).
    void tenkigain(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4, int x, int y);

    // The cover data of the register file at read_path (its header record).
    void hyoshid();

    // --- Menu commands (also reached by the change windows and tests through the menus)
    void mnu_close_Click();
    void mnu_point_Click();
    void mnu_hyoshi_Click();
    void mnu_nichi_Click();
    void mnu_jijikeiretu_Click();
    void mnu_nichijikeiretu_Click();
    void mnu_kiji_Click();
    void mnu_clip_Click();
    void mnu_filecopy_Click();
    void MSFlexGrid1_Click();

  protected:
    void design() override;
    void on_load() override;
    void on_query_unload(bool& cancel, int mode) override;
    void on_unload(bool& cancel) override;

  private:
    // Four summary bytes one piece a cell along row base_row + y, the first piece in column x - 1.
    void tenkigai_hyoji(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4, int x, int y);

    // The grid's current cell and its text in one step.
    void put(int row, int col, const std::string& text);
    void put(int row, int col, const std::string& text, int alignment);
    void title(const std::string& text);
    // Sizes the grid whatever its shape was before.
    void shape(int rows, int cols, int fixed_rows, int fixed_cols);
    // The one-day table stands in the window's own face, which its grid has from the window: an hourly
    // series set a face of its own, which is not the one-day table's when the user goes back to it.
    void one_day_face();

    enum class Problem { missing, unreadable, cut_short, bad_line_length, bad_line_end, bad_header };
    // Tells the user that the data file could not be shown, in the program's words; the table stays empty.
    void data_file_message(Problem problem, const std::string& path, int day = 0);
    static Problem problem_of(platform::files::FileError error);
    // Opens the month's register file for the month tables and sets day_count to the days it holds whole;
    // a missing or unreadable file sets `problem` (and day_count 0), one that lacks a day of its month sets
    // it and cut_day.
    platform::files::Result<shared::sd::RegisterFile> open_month_register(std::optional<Problem>& problem);
    static Problem problem_of(shared::shd::Error error);

    // The views' enabled states of the menu items (cover, one day, hourly and daily values of the month).
    enum class View { cover, one_day, hourly, daily };
    void menu_states(View view);
    // A message box with the code's text, when the table has one.
    void show_present_weather(const std::string& cell);
    void show_phenomenon(int col, const std::string& cell);
    // The windows that work on this window and must not outlive it.
    void close_companions();
    void show_window(const char* name);

    Module& m_;
    RemarksWindow remarks_;
};

} // namespace obsview
