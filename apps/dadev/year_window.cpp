#include "apps/dadev/year_window.h"

#include "apps/dadev/program.h"
#include "apps/dadev/station_lists.h"
#include "platform/files/listing.h"
#include "platform/files/separators.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/settings_file.h"

namespace dadev {

namespace ui = platform::ui;
namespace files = platform::files;

namespace {
constexpr ui::Color kNavy = 0x00800000;
constexpr ui::Color kRed = 0x000000FF;

double path_size(const std::string& path) {
    return platform::text::len(path) >= 10 ? 12 : 17;
}

} // namespace

std::string with_separator(std::string path) {
    // A root chosen on this system is shown with its own "/" after it.
    return platform::files::with_trailing_separator(std::move(path));
}

YearWindow::YearWindow(ui::App& app, Dadev& p) : Form(app, "frmEdit"), p_(p) {
    make_mdi_child(p.frame);
    lstYear.on_click = [this] { lstYear_Click(); };
    cmdpath.on_click = [this] { p_.Form11.show(); };
    cmdzivirur.on_click = [this] { p_.Form2.show_file(kCommentaryFile); };
    cmdend.on_click = [this] { this->app().end(); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
}

void YearWindow::design() {
    caption("CD-ROMドライブの設定").move(0, 0, 6375, 6480);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    label5.move(240, 240, 1455, 375).caption("現在のパス").back_color(0x00000000).fore_color(0x00FFFFFF);
    label5.alignment(ui::align::Center).font("ＭＳ Ｐゴシック", 11.25);
    lblpath.move(1800, 240, 4335, 735).back_color(0x00FFFFFF).border_style(1).alignment(ui::align::Center);
    lblpath.word_wrap(true).font("ＭＳ Ｐゴシック", 12);
    cmdpath.move(1800, 1080, 1935, 375).caption("パスの設定").font("ＭＳ Ｐゴシック", 11.25);
    lblmsg.move(240, 1560, 5895, 375)
        .back_color(0x00008000)
        .fore_color(0x00FFFFFF)
        .font("ＭＳ ゴシック", 11.25);
    lstYear.move(240, 2040, 2175, 3015).font("ＭＳ ゴシック", 14.25);
    lblViewIds.move(2640, 2040, 3495, 1215).word_wrap(true).font("ＭＳ Ｐゴシック", 10.5);
    lblViewIds.caption(platform::files::native_separators(
        "設定パスのsurface\\genbo\\YYYY\\以下にインデックスファイル（idsYYYYMM.csv）が必要です。"));
    prgbar.move(2640, 3360, 3495, 255);
    cmdzivirur.move(2640, 4680, 1695, 375).caption("説明").font("ＭＳ Ｐゴシック", 11.25);
    cmdend.move(4440, 4680, 1695, 375).caption("終了").font("ＭＳ Ｐゴシック", 11.25);
    cmdstart.move(240, 5280, 5895, 615).caption("データ表示").font("ＭＳ Ｐゴシック", 14.25, true);
}

void YearWindow::on_load() {
    Module& m = p_.m;
    prgbar.visible(false);
    cmdstart.visible(false);
    left((p_.frame.scale_width() - width()) / 2);
    top(std::max(0, (p_.frame.scale_height() - height()) / 2 - 500));
    fill_word_tables(m);
    m.data_path =
        with_separator(shared::read_settings_file(p_.beside(kSettingsFile)).value_or(std::string()));
    // A settings file that is there but cannot be read is named with its reason; the start goes on as without
    // a setting.
    if (std::string failure = shared::settings_failure_text(p_.beside(kSettingsFile)); !failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    if (!m.data_path.empty()) {
        show_path();
        data_kensaku();
    } else {
        lblpath.fore_color(kRed).font_size(12);
        lblpath.caption(
            "ファイル(s10dm_zurude.txt)が無いか、中身がありませんでした。\r\nパスを設定して下さい。");
    }
}

void YearWindow::show_path() {
    const std::string& path = p_.m.data_path;
    lblpath.fore_color(kNavy).font_size(path_size(path)).caption(path);
}

void YearWindow::data_kensaku() {
    Module& m = p_.m;
    cmdstart.visible(false);
    m.nen_flag = 0;
    m.sel_year = 0;
    lstYear.clear();
    cmdstart.enabled(false);
    auto not_found = [this] {
        app().msgbox("旬・月統計値（s10dm）ファイルが見当たりません。\r\nパス名を設定し直してください\r\n"
                     "なお、ＱＪＦファイルの雲嶺局年報CDROMへの収録は平成１０(1998)年からです。",
                     ui::mb::Exclamation);
    };
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        // The year's folder itself, as a path: a data root with pattern characters in it stays a plain path.
        auto entry = files::entry_of(m.data_path + "surface\\10day_monthly\\" + std::to_string(y));
        if (!entry) {
            auto e = entry.error();
            if (e == files::FileError::file_not_found || e == files::FileError::path_not_found)
                continue;
            app().mouse_pointer(ui::pointer::Arrow);
            not_found();
            return;
        }
        lstYear.add_item(" " + std::to_string(y));
        m.nen_flag = 1;
    }
    lblmsg.caption("");
    if (m.nen_flag == 1) {
        cmdstart.visible(true);
        lblmsg.caption("リストにある年のデータが表示可能です。");
        lblmsg.refresh();
    } else {
        not_found();
    }
}

void YearWindow::lstYear_Click() {
    int i = lstYear.list_index();
    if (i < 0)
        return;
    p_.m.sel_year = static_cast<int>(platform::text::val(lstYear.list(i)));
    cmdstart.enabled(true);
}

void YearWindow::cmdstart_Click() {
    Module& m = p_.m;
    FrameWindow& f = p_.frame;
    p_.busy(true);
    StationRead r;
    if (m.sel_year < 1990) {
        std::string path = m.data_path + "surface\\smaster.index";
        if (!files::entry_of(path)) {
            p_.busy(false);
            app().msgbox("「smaster.index」が見つかりません。");
            return;
        }
        r = read_station_master(path, m.sel_year);
    } else {
        m.sel_month = 0;
        for (int k = 1; k <= 12; ++k) {
            bool there = static_cast<bool>(files::entry_of(station_index_path(m.data_path, m.sel_year, k)));
            f.mnuMonthselectMonth(k).enabled(there);
            if (there && m.sel_month == 0) {
                m.sel_month = k;
                f.check_month(k);
            }
        }
        if (m.sel_month == 0) {
            std::string y = std::to_string(m.sel_year);
            p_.busy(false);
            app().msgbox(platform::files::native_separators(m.data_path + "surface\\genbo\\" + y + "\\ids" +
                                                            y + "**.csv　が見つかりません。"));
            return;
        }
        r = read_station_index(station_index_path(m.data_path, m.sel_year, m.sel_month), m.sel_year, true);
    }
    m.chiten = std::move(r.stations);
    if (!read_flag_file(p_.beside(kKindFile), FlagFile::kind, m.flags))
        app().msgbox(
            "地点種別ファイル（tokushu.dat）が読み込めません。\r\nすべての地点を通常の地点として表示します。",
            ui::mb::Exclamation, kTitle);
    if (!read_flag_file(p_.beside(kSnowFile), FlagFile::snow, m.flags))
        app().msgbox("積雪地点ファイル（sekisetu.dat）が読み込めません。\r\n積雪の記号は表示されません。",
                     ui::mb::Exclamation, kTitle);
    if (r.capped)
        app().msgbox(capped_message(), ui::mb::Exclamation, kTitle);
    p_.busy(false);
    // Set before the window goes: the frame's activation that follows must not bring it back.
    m.yomikomi_flag = 1;
    unload();
    f.enable_menus(true);
}

} // namespace dadev
