#include "apps/dadev/day_window.h"

#include "apps/dadev/program.h"
#include "apps/dadev/table_grid.h"
#include "apps/dadev/tables.h"
#include "platform/files/io.h"
#include "platform/text/strings.h"
#include "shared/formats/file_limit.h"
#include "shared/shd/shd_text_file.h"

namespace dadev {

namespace ui = platform::ui;
namespace shd = shared::shd;

namespace {
// Separators stand before days 6, 11, 16, 21 and 26 only: day 31 ends the fifth block of six.
int day_row(int d) {
    return 1 + d + std::min((d - 1) / 5, 5);
}
} // namespace

DayTable::DayTable() {
    for (auto& d : value)
        d.fill(2);
}

DayTable read_day_table(std::string_view bytes, int station, int month) {
    DayTable t;
    std::size_t end = bytes.find("\r\n");
    std::size_t first = end == std::string_view::npos ? bytes.size() : end;
    t.long_line = !(first == 520 || first == 550);
    t.bad_length = !bytes.empty() && !shd::valid_line_length(first);
    if (t.bad_length)
        return t;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t e = bytes.find("\r\n", i);
        std::string_view line = bytes.substr(i, e == std::string_view::npos ? std::string_view::npos : e - i);
        i = e == std::string_view::npos ? bytes.size() : e + 2;
        shd::DayLine d(line);
        if (d.station() != station || d.month() != month)
            continue;
        int day = d.day(), n = d.days_in_month();
        if (day < 1 || day > 31 || n > 31 || n < 0)
            continue;
        t.days = n;
        for (int c = 1; c <= kDayFields; ++c)
            t.value[std::size_t(day)][std::size_t(c)] =
                shd::field_number(line, {day_field_start(c, t.long_line), day_field_width(c)});
        if (t.long_line) {
            t.day_groups[std::size_t(day)] = line.size() >= 1520 ? std::string(line.substr(1500, 20)) : "";
            t.night_groups[std::size_t(day)] = line.size() >= 1540 ? std::string(line.substr(1520, 20)) : "";
        }
    }
    return t;
}

DailyValuesWindow::DailyValuesWindow(ui::App& app, Dadev& p) : Form(app, "frmday"), p_(p) {
    make_mdi_child(p.frame);
    mnuclip.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lblhyodai.caption()); };
    mnuchiten.on_click = [this] { p_.chiten.show(); };
    mnuprint.on_click = [this] { mnuprint_Click(); };
    mnuclose.on_click = [this] { unload(); };
}

void DailyValuesWindow::design() {
    caption("日別値").move(0, 0, 11535, 7905);
    border_style(ui::border::FixedDialog).min_button(false).max_button(false).show_in_taskbar(false);
    MSFlexGrid1.move(360, 720, 10935, 6375);
    MSFlexGrid1.fixed_rows(2).fixed_cols(1).back_color_fixed(0x00C0E0EE);
    lblshubetu.move(6480, 240, 4695, 375)
        .border_style(1)
        .fore_color(0x00000000)
        .font("ＭＳ Ｐゴシック", 11.25);
    lblchugaki.move(360, 7200, 11055, 615).word_wrap(true).font("ＭＳ Ｐゴシック", 9);
    lblhyodai.move(360, 120, 6015, 495).back_color(0x00000000).fore_color(0x00FFFFFF).border_style(1);
    lblhyodai.alignment(ui::align::Center).font("ＭＳ Ｐ明朝", 18);
    mnucopy.caption("コピー");
    mnuclip.caption("クリップボードに貼り付け（タブ区切り）").under(mnucopy);
    mnuprint.caption("印刷出力");
    mnuchiten.caption("地点の変更");
    mnuclose.caption("閉じる（戻る）");
}

void DailyValuesWindow::on_load() {
    mnuprint.enabled(false);
    center_on_screen();
    lblshubetu.visible(false);
    mnuclose.enabled(true);
    mnuprint.enabled(true);
    mnuchiten.enabled(p_.m.tuki_click_flag == 0);
    MSFlexGrid1.visible(true);
}

void DailyValuesWindow::daydisplay(int month) {
    Module& m = p_.m;
    if (!loaded())
        show();
    m.hyoji_tuki = month > 0 ? month : m.sel_month;
    shown_year = m.sel_year;
    shown_month = m.hyoji_tuki;
    shown_station = m.sel_chiten;
    std::string path =
        shd::text_file_path(m.data_path, std::to_string(m.sel_year), std::to_string(m.sel_chiten));
    p_.busy(true);
    auto& work = p_.Form1;
    work.show();
    work.lblmsg.caption("地点のデータを検索しています。");
    work.prgbar1.max(31);
    work.refresh();
    for (auto& d : day_print_cell)
        d.fill({});
    DayTable t;
    bool bad = false;
    std::vector<std::string> unreadable;
    if (auto bytes = platform::files::read_file(path)) {
        t = read_day_table(bytes.value(), m.sel_chiten, m.hyoji_tuki);
        bad = t.bad_length;
    } else if (!shared::absent(path, bytes.error()))
        unreadable.push_back(shared::text_file_line(path));
    work.prgbar1.value(std::min(31, t.days));
    shown_days = t.days;

    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    const auto& headings = m.layout.section(3);
    int n = static_cast<int>(headings.size());
    g.clear();
    g.cols(n + 1).rows(t.days + 7);
    g.col_width(0, 1100);
    for (int c = 1; c <= n; ++c)
        g.col_width(c, c <= 22 ? 1300 : 3000);
    g.text_matrix(0, 0, "日付＼要素");
    for (int c = 1; c <= n; ++c) {
        g.text_matrix(0, c, headings[std::size_t(c - 1)].heading1);
        g.text_matrix(1, c, headings[std::size_t(c - 1)].heading2);
        g.fixed_alignment(c, ui::grid_align::LeftCenter);
        g.col_alignment(c, c <= 22 ? ui::grid_align::RightCenter : ui::grid_align::LeftCenter);
    }
    const std::string hyphens(31, '-');
    for (int d = 1; d <= t.days; ++d) {
        int row = day_row(d);
        if (d > 5 && d <= 26 && d % 5 == 1)
            for (int c = 0; c <= n; ++c)
                g.text_matrix(row - 1, c, hyphens);
        g.text_matrix(row, 0, (d < 10 ? "      " : "     ") + std::to_string(d) + "日");
    }
    work.unload();
    for (int d = 1; d <= t.days; ++d) {
        int row = day_row(d);
        for (int c = 1; c <= std::min(n, 24); ++c) {
            std::string text;
            if (c <= kDayFields)
                text = day_cell(m, m.sel_year, c, t.value[std::size_t(d)][std::size_t(c)]);
            else
                text =
                    summary_words(m, c == 23 ? t.day_groups[std::size_t(d)] : t.night_groups[std::size_t(d)]);
            g.text_matrix(row, c, text);
            day_print_cell[std::size_t(d)][std::size_t(c)] = std::move(text);
        }
    }

    lblshubetu.visible(false).caption("");
    const Station* found = nullptr;
    for (const auto& s : m.chiten)
        if (s.no == m.sel_chiten)
            found = &s;
    if (found) {
        std::int32_t flag = m.flags.kind(found->no);
        int ym = m.sel_year * 100 + m.hyoji_tuki;
        if (flag == 1) {
            lblshubetu.visible(true).caption("目視観測回数２回");
        } else if (flag == 2) {
            lblshubetu.visible(true).caption("山岳用自動地上観測装置による観測");
        } else if (flag >= 199000) {
            lblshubetu.visible(true).caption(ym < flag ? "目視観測回数２回"
                                                       : "自動地上気象観測装置による観測");
        } else if (flag != 0) {
            lblshubetu.visible(true);
        }
        station_name = found->name;
        if (m.sel_year >= 2000) {
            std::size_t space = station_name.find("　");
            // The space is sought among the first ten characters (three bytes each in UTF-8 at most).
            if (space != std::string::npos && platform::text::len(station_name.substr(0, space)) < 10)
                station_name = station_name.substr(0, space);
        }
    } else if (ui::Label* l = p_.chiten.map.lblchiten.find(m.sel_chiten)) {
        // A station the year's list does not hold: the map's name for it, not the last station's.
        station_name = l->caption();
    } else {
        station_name = std::to_string(m.sel_chiten);
    }
    lblhyodai.caption(std::to_string(m.sel_year) + "年" + std::to_string(m.hyoji_tuki) + "月の日別値 （" +
                      station_name + "）");
    lblchugaki.caption(value_legend(m.sel_year, false));
    g.redraw(true);
    p_.busy(false);
    if (bad)
        app().msgbox("日別値ファイルの行の長さが正しくありません。\r\n" + path, ui::mb::Exclamation, kTitle);
    tell_unreadable(app(), "日別値ファイル", unreadable);
}

} // namespace dadev
