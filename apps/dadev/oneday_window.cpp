#include "apps/dadev/oneday_window.h"

#include "apps/dadev/program.h"
#include "apps/dadev/table_grid.h"
#include "apps/dadev/tables.h"
#include "shared/formats/file_limit.h"

#include <algorithm>

namespace dadev {

namespace ui = platform::ui;
namespace shd = shared::shd;

namespace {

OneDayEntry take(const shd::DayLine& d, bool long_line) {
    OneDayEntry e;
    e.station = d.station();
    for (int c = 1; c <= 9; ++c) {
        int from = kOneDayFromDay[std::size_t(c - 1)];
        e.value[std::size_t(c)] =
            shd::field_number(d.bytes(), {day_field_start(from, long_line), day_field_width(from)});
    }
    if (long_line) {
        std::string_view b = d.bytes();
        e.day_groups = b.size() >= 1520 ? std::string(b.substr(1500, 20)) : "";
        e.night_groups = b.size() >= 1540 ? std::string(b.substr(1520, 20)) : "";
    }
    return e;
}

const char* const kHeadings[] = {"平均気温(℃)",   "最高気温(℃)",    "最低気温(℃)",  "相対湿度(％)",
                                 "最大風速(m/s)", "同風向(16方位)", "日照時間(ｈ)", "降 水 量(㎜)",
                                 "降 雪 量(㎝)",  "天気概況(昼)",   "天気概況(夜)"};
const char* const kCopyHeadings[] = {"平均気温 (℃)",   "最高気温 (℃)",      "最低気温 (℃)",  "相対湿度 (％)",
                                     "最大風速 (m/s)", "同  風向 (16方位)", "日照時間 (ｈ)", "降 水 量 (㎜)",
                                     "降 雪 量 (㎝)",  "天気概況(昼)",      "天気概況(夜)"};

} // namespace

std::optional<OneDayEntry> search_day(shd::RecordReader& file, int station, int month, int day) {
    if (!file.ok())
        return std::nullopt;
    bool long_line = !(file.line_length() == 520 || file.line_length() == 550);
    std::optional<OneDayEntry> found;
    std::size_t next = 0;
    auto skip = [&next](long n) { next += static_cast<std::size_t>(std::max(0L, n)); };
    while (next < file.record_count()) {
        auto line = file.record(next);
        if (!line)
            break;
        ++next;
        if (line->station() != station)
            continue;
        int mo = line->month(), d = line->day();
        if (mo == month) {
            if (d == day) {
                found = take(*line, long_line);
                continue;
            }
            if (d > day)
                break;
            skip(day - d - 1);
            continue;
        }
        if (mo > month)
            break;
        if (mo == month - 1)
            skip(line->days_in_month() - d);
        else
            skip(static_cast<long>(month - mo - 1) * 27);
    }
    return found;
}

std::array<std::string, 12> oneday_cells(const Module& m, int year, const OneDayEntry& e) {
    std::array<std::string, 12> t;
    for (int c = 1; c <= 9; ++c)
        t[std::size_t(c)] = day_cell(m, year, kOneDayFromDay[std::size_t(c - 1)], e.value[std::size_t(c)]);
    t[10] = summary_words(m, e.day_groups);
    t[11] = summary_words(m, e.night_groups);
    return t;
}

OneDayTableWindow::OneDayTableWindow(ui::App& app, Dadev& p) : Form(app, "frmoneday"), p_(p) {
    make_mdi_child(p.frame);
    lstdayselect.on_dblclick = [this] { display(); };
    mnudayselect.on_click = [this] { day_change(); };
    mnuprint.on_click = [this] { mnuprint_Click(); };
    mnuclip.on_click = [this] {
        copy_table(this->app(), MSFlexGrid1, lblhyodai.caption(),
                   [](int r, int c) -> std::optional<std::string> {
                       if (r == 0 && c >= 1 && c <= 11)
                           return std::string(kCopyHeadings[c - 1]);
                       return std::nullopt;
                   });
    };
    mnuclose.on_click = [this] { unload(); };
}

void OneDayTableWindow::design() {
    caption("全国気象表").move(0, 0, 11610, 8160);
    border_style(ui::border::FixedDialog).min_button(false).max_button(false).show_in_taskbar(false);
    MSFlexGrid1.move(360, 720, 8415, 6495);
    MSFlexGrid1.fixed_rows(1).fixed_cols(1).back_color_fixed(0x00C0E0EE);
    // A day's table is widened over the day list and covers it until the day is changed.
    MSFlexGrid1.zorder(0);
    lstdayselect.move(9000, 1320, 2295, 2940).columns(3).font("ＭＳ Ｐゴシック", 12);
    lbllist.move(9000, 720, 2295, 615).caption("日付をダブルクリックしてください").word_wrap(true);
    lbllist.fore_color(0x00FFFFFF).back_color(0x00008000).border_style(1).font("ＭＳ Ｐゴシック", 12);
    lblchugaki.move(360, 7320, 10935, 735).word_wrap(true).font("ＭＳ Ｐゴシック", 9);
    lblhyodai.move(360, 120, 5775, 495).back_color(0x00000000).fore_color(0x00FFFFFF).border_style(1);
    lblhyodai.alignment(ui::align::Center).font("ＭＳ Ｐ明朝", 18);
    mnucopy.caption("コピー");
    mnuclip.caption("クリップボードに貼り付け（タブ区切り）").under(mnucopy);
    mnuprint.caption("印刷出力");
    mnudayselect.caption("日付の変更");
    mnuclose.caption("閉じる（戻る）");
}

void OneDayTableWindow::on_load() {
    Module& m = p_.m;
    center_on_screen();
    m.hyoji_tuki = m.sel_month;
    mnuprint.enabled(false);
    mnudayselect.enabled(false);
    lblhyodai.visible(true).caption(std::to_string(m.sel_year) + "年" + std::to_string(m.hyoji_tuki) +
                                    "月の日別値が表示可能です");
    MSFlexGrid1.width(8300);
    fill_days(m.hyoji_tuki);
}

void OneDayTableWindow::fill_days(int month) {
    lstdayselect.clear();
    int days = days_of_month(p_.m.sel_year, month);
    for (int d = 1; d <= days; ++d)
        lstdayselect.add_item((d < 10 ? " " : "") + std::to_string(d) + " 日");
}

void OneDayTableWindow::display() {
    Module& m = p_.m;
    int at = lstdayselect.list_index();
    if (at < 0)
        return;
    mnuprint.enabled(false);
    lblhyodai.visible(true);
    m.sel_day = at + 1;
    m.hyoji_tuki = m.sel_month;
    key = m.key(4);
    key.month = m.hyoji_tuki;
    shown_day = m.sel_day;
    oneday_print_cell.assign(std::size_t(key.count() + 1), {});
    entries.clear();
    bad_files.clear();
    auto& work = p_.Form1;
    work.show();
    work.prgbar1.visible(true);
    work.prgbar1.max(std::max(160, key.count()));
    work.lblmsg.caption(std::to_string(key.year) + "年" + std::to_string(key.month) + "月" +
                        std::to_string(shown_day) + "日の全国データを読んでいます");
    work.refresh();
    p_.busy(true);
    std::vector<std::string> unreadable;
    for (int p = 1; p <= key.count(); ++p) {
        work.step(p);
        const Station& s = *key.at(p);
        const std::string path =
            shd::text_file_path(m.data_path, std::to_string(key.year), std::to_string(s.no));
        auto file = shd::RecordReader::open(path);
        if (file.error() == shd::Error::missing)
            continue;
        if (file.error() == shd::Error::unreadable) {
            unreadable.push_back(shared::text_file_line(path));
            continue;
        }
        if (file.error() == shd::Error::bad_line_length) {
            bad_files.push_back(s.no);
            continue;
        }
        if (auto e = search_day(file, s.no, key.month, shown_day); e && entries.size() < 160)
            entries.push_back(std::move(*e));
    }
    work.unload();
    tell_unreadable(app(), "日別値ファイル", unreadable);

    ui::Grid& g = MSFlexGrid1;
    g.width(11000).visible(true);
    g.redraw(false);
    g.clear();
    int n = static_cast<int>(entries.size());
    g.cols(12).rows(std::max(n + 32, rows_needed(n, 1) + 1));
    g.col_width(0, 1450);
    for (int c = 1; c <= 9; ++c)
        g.col_width(c, 1500);
    g.col_width(10, 2500).col_width(11, 2500);
    for (int r = 0; r <= g.rows() - 2; ++r)
        g.row_height(r, 250);
    g.text_matrix(0, 0, "地点＼要素");
    for (int c = 1; c <= 11; ++c) {
        g.text_matrix(0, c, kHeadings[c - 1]);
        g.fixed_alignment(c, ui::grid_align::LeftCenter);
        g.col_alignment(c, c <= 9 ? ui::grid_align::RightCenter : ui::grid_align::LeftCenter);
    }
    separator_rows(g, n, 1, 24);
    for (int k = 1; k <= n; ++k) {
        int row = station_row(k, 1);
        const OneDayEntry& e = entries[std::size_t(k - 1)];
        int position = 0;
        for (int p = 1; p <= key.count(); ++p)
            if (key.at(p)->no == e.station) {
                position = p;
                break;
            }
        std::string name = position ? key.at(position)->name : std::string();
        g.text_matrix(row, 0,
                      station_mark(m.flags.kind(e.station), key.year, key.month, "  ") +
                          std::to_string(e.station) + " " + name);
        auto cells = oneday_cells(m, key.year, e);
        for (int c = 1; c <= 11; ++c) {
            g.text_matrix(row, c, cells[std::size_t(c)]);
            if (position)
                oneday_print_cell[std::size_t(position)][std::size_t(c)] = cells[std::size_t(c)];
        }
    }
    lblchugaki.caption(value_legend(key.year, true));
    lblhyodai.caption(std::to_string(key.year) + "年" + std::to_string(key.month) + "月" +
                      std::to_string(shown_day) + "日の全国気象表");
    p_.busy(false);
    mnuprint.enabled(true);
    mnudayselect.enabled(true);
    g.redraw(true);
    if (!bad_files.empty()) {
        std::string list;
        for (int s : bad_files)
            list += (list.empty() ? "" : "、") + std::to_string(s);
        app().msgbox("次の地点の日別値ファイルは行の長さが正しくないため、表に入れていません。\r\n" + list,
                     ui::mb::Exclamation, kTitle);
    }
}

void OneDayTableWindow::day_change() {
    Module& m = p_.m;
    MSFlexGrid1.width(8300);
    lblhyodai.caption("");
    if (m.nen_flag == 1)
        m.hyoji_tuki = m.sel_month;
    mnudayselect.enabled(false);
    lblhyodai.visible(true).caption(std::to_string(m.sel_year) + "年" + std::to_string(m.hyoji_tuki) +
                                    "月の日別値が表示可能です");
    fill_days(m.hyoji_tuki);
    if (m.sel_day >= 1 && m.sel_day <= lstdayselect.list_count())
        lstdayselect.list_index(m.sel_day - 1);
}

} // namespace dadev
