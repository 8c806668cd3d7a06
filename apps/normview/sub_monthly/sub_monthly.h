#pragma once
// What the one-station sub-monthly windows share: the path of a station's file of a kind, the warning when it
// cannot be read, the value texts and the statistics cells.
#include "apps/normview/all_station/all_station.h"
#include "platform/ui/app.h"

#include <cstdint>
#include <string>
#include <vector>

namespace normview {

// data_path + "\normal_surface\" + folder + "\" + prefix + station + ".csv"
std::string normals_path(const std::string& data_path, const char* folder, const char* prefix,
                         const std::string& station);
inline constexpr const char* k10DayFolder = "month_basis_10day";
inline constexpr const char* k10DayPrefix = "nml_sfc_mb10d_";
inline constexpr const char* kPentadFolder = "month_basis_5day";
inline constexpr const char* kPentadPrefix = "nml_sfc_mb5d_";
inline constexpr const char* kDailyFolder = "daily";
inline constexpr const char* kDailyPrefix = "nml_sfc_d_";
inline constexpr const char* kMonthlyFolder = "monthly";
inline constexpr const char* kMonthlyPrefix = "nml_sfc_m_";

// "「Ａ４タテ」用紙  2 枚  印刷されます。印刷を続けますか？" with the paper words given.
std::string portrait_question(const std::string& paper, int sheets);

// The table window's warning when a station's files cannot be read, naming the paths: the window still opens
// with its headings and blank values. A file larger than any normals file is named as too large, with the
// reader's bound, in a box of its own.
// Files read whose text is damaged (`damaged`, each as shared::damaged_file_line tells it) are named in a
// box of their own after them: their values are shown.
void warn_unread(platform::ui::App& app, const std::vector<std::string>& paths,
                 const std::vector<std::string>& damaged = {});
inline void warn_unread(platform::ui::App& app, const std::string& path) {
    warn_unread(app, std::vector<std::string>{path});
}

// "-" for not applicable, " " for missing, else the value in tenths ("##0.0" or another format) or whole.
std::string normals_text(std::int32_t v, bool tenths, const char* tenths_format = "##0.0");
// The statistics cells of a record's years: blank when the years are 0, 888888 or 999999.
bool no_years(std::int32_t years);
std::string period_text(std::int32_t years, std::int32_t first, std::int32_t last);
std::string years_text(std::int32_t years, const char* format = nullptr);

// The value a flag stores: true and the value for "8", "0" and "6"; false for another flag.
bool flagged_value(const shared::normals::NormalsCell& c, std::int32_t& out);

} // namespace normview

namespace normview {

// A sub-monthly print's run on A4 (portrait unless asked): the question, the progress window, the hourglass
// and the grid's redraw around `draw`, then "プリント出力しました。" once the job was accepted, or the job
// abandoned with the notice.
void station_print(platform::ui::App& app, shared::ProgressWindow& progress, platform::ui::Grid* grid,
                   const std::string& question, int bar_max,
                   const std::function<void(const shared::print::PrintSurface&)>& draw,
                   bool landscape = false);

} // namespace normview
