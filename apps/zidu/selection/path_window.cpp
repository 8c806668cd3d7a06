// MDIForm1, the frame window, Form7, the path and year-month window with the scan of the data root, and
// Form8, the year-month change window.
#include "apps/zidu/program.h"
#include "apps/zidu/selection/windows.h"
#include "apps/zidu/tables/output.h"

#include "platform/files/listing.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"

#include <map>
#include <set>

namespace zidu {

namespace ui = platform::ui;
namespace files = platform::files;
namespace tx = platform::text;

// ---- FrameWindow (MDIForm1)

void FrameWindow::design() {
    caption(kTitle).back_color(0x00400000).window_state(ui::window_state::Maximized);
    picture(shared::program_picture(app(), "zidu_back.png"));
    mnu_end.caption("プログラムの終了");
    seltype.caption("データの種類の選択");
    setu.caption("設定");
    window.caption("ウィンドウ");
    spl.caption("指定気圧面").under(seltype);
    mosta.caption("月統計値").under(seltype);
    sig.caption("観測点").under(seltype);
    tah.caption("気温湿度").under(sig);
    das.caption("風").under(sig);
    index.caption("ｲﾝﾃﾞｯｸｽ(付属情報)").under(seltype);
}

FrameWindow::FrameWindow(ui::App& app, Zidu& p) : Form(app, "MDIForm1"), p_(p) {
    make_mdi_frame();
    mnu_end.on_click = [this] { this->app().end(); };
    spl.on_click = [this] { open_new_table(p_, kind::spl, nullptr); };
    mosta.on_click = [this] { open_new_table(p_, kind::mon, nullptr); };
    tah.on_click = [this] { open_new_table(p_, kind::tem, nullptr); };
    das.on_click = [this] { open_new_table(p_, kind::win, nullptr); };
    index.on_click = [this] { open_new_table(p_, kind::ind, nullptr); };
}

void FrameWindow::on_load() {
    p_.Form1.show();
    p_.Form1.refresh();
    app().mouse_pointer(ui::pointer::Hourglass);
    Module& m = p_.m;
    // Slots 0 and 1 (slot 1 present and never used). A window already made keeps its slot: the frame loads
    // first in a run, and discarding a live window would pull it from under its own load.
    if (m.table_forms.empty()) {
        m.table_forms.resize(1);
        m.form_slot_state.assign(1, shared::WindowSlot{});
        m.slot_second.assign(1, 0);
    }
    m.shori_name.clear();
    seltype.visible(false);
    setu.visible(false);
    window.visible(false);
    m.sel_kind = kind::mon;
    m.obs_time = 4;
    p_.form7.show();
    p_.Form1.unload();
    app().mouse_pointer(ui::pointer::Default);
}

// ---- PathYearMonthWindow (Form7)

void PathYearMonthWindow::design() {
    caption("パスと年月の指定").move(0, 0, 6420, 4440);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false).back_color(0x00C0C0C0);
    Shape1.move(1560, 120, 3255, 615).shape(2).back_style(1).back_color(0x00FFFFC0).border_color(0x00C00000);
    Label1.move(1680, 240, 3015, 375).caption("パスと年月の指定").alignment(ui::align::Center).back_style(0);
    Label1.fore_color(0x00C00000).font("ＭＳ Ｐゴシック", 14.25, true);
    Label8.move(120, 900, 1215, 315).caption("現在のパス").font("ＭＳ Ｐゴシック", 10.5);
    lblpath.move(1320, 840, 3615, 495).alignment(ui::align::Center).back_color(0x00000000);
    lblpath.fore_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 17).border_style(1).word_wrap(true);
    cmdpath.move(5040, 840, 1215, 495).caption("パスの指定").font("ＭＳ Ｐゴシック", 10.5);
    Label2.move(360, 1500, 1095, 255).caption("年").alignment(ui::align::Center);
    List1.move(360, 1800, 1095, 1815).sorted(true).font("ＭＳ ゴシック", 11.25);
    Label3.move(1680, 1500, 855, 255).caption("月").alignment(ui::align::Center);
    List2.move(1680, 1800, 855, 1815).font("ＭＳ ゴシック", 11.25);
    Label5.move(2880, 1800, 975, 375).alignment(ui::align::Right).font("ＭＳ Ｐゴシック", 15.75, true);
    Label9.add(0).move(3900, 1800, 375, 375).caption("年").font("ＭＳ Ｐゴシック", 12);
    Label6.move(2880, 2280, 975, 375).alignment(ui::align::Right).font("ＭＳ Ｐゴシック", 15.75, true);
    Label9.add(1).move(3900, 2280, 375, 375).caption("月").font("ＭＳ Ｐゴシック", 12);
    Image1.move(4440, 1560, 1815, 1335).stretch(true);
    Image1.picture(shared::program_picture(app(), "zidu_sonde.png"));
    cmdzivirur.move(2880, 3000, 615, 495).caption("？").font("ＭＳ Ｐゴシック", 14.25, true);
    cmdclose.move(3600, 3000, 1215, 495).caption("終了");
    cmdgo.move(4920, 3000, 1335, 495).caption("データ表示").font("ＭＳ Ｐゴシック", 10.5, true);
}

PathYearMonthWindow::PathYearMonthWindow(ui::App& app, Zidu& p) : Form(app, "Form7"), p_(p) {
    List1.on_click = [this] { List1_Click(); };
    List2.on_click = [this] {
        if (List2.list_index() < 0)
            return;
        Label6.caption(List2.list(List2.list_index()));
        p_.m.sel_month = static_cast<int>(tx::val(Label6.caption()));
        if (p_.m.sel_month > 0)
            cmdgo.visible(true);
    };
    cmdgo.on_click = [this] {
        if (!Label6.caption().empty() && !Label5.caption().empty()) {
            unload();
            p_.form5.show();
            p_.form5.lblmsg.caption("地点名または船名をクリックして下さい");
        } else {
            this->app().msgbox("年，月，種類を正しく選択して下さい", ui::mb::Exclamation, "注意");
        }
    };
    cmdclose.on_click = [this] { this->app().end(); };
    cmdpath.on_click = [this] { p_.Form6.show(); };
    cmdzivirur.on_click = [this] { p_.show_commentary(); };
}

void PathYearMonthWindow::on_load() {
    left((app().screen_width() - width()) / 2);
    top((app().screen_height() - height()) / 2 - 500);
    Label5.caption("");
    Label6.caption("");
    Label2.visible(true);
    List1.visible(true);
    data_kensaku();
    cmdgo.visible(false);
    cmdzivirur.visible(true);
}

void PathYearMonthWindow::path_message(const std::string& text) {
    lblpath.alignment(ui::align::Left).font_size(11).back_color(0x000000A0).caption(text);
}

namespace {

// The monthly statistics files of the scanned folders, by lower-case name; each folder is listed once.
class ScanFolders {
  public:
    // False on a failure of the file system other than an absent folder.
    bool exists(const std::string& path, bool& failed) {
        auto cut = path.rfind('\\');
        std::string folder = path.substr(0, cut + 1);
        std::string name = tx::lcase(path.substr(cut + 1));
        auto key = tx::lcase(folder);
        auto it = folders_.find(key);
        if (it == folders_.end()) {
            std::set<std::string> names;
            auto list = files::list_files(folder, "*.mon");
            if (list) {
                for (const auto& e : *list)
                    names.insert(tx::lcase(e.name));
            } else if (list.error() != files::FileError::path_not_found &&
                       list.error() != files::FileError::file_not_found) {
                failed = true;
            }
            it = folders_.emplace(key, std::move(names)).first;
        }
        return it->second.count(name) != 0;
    }

  private:
    std::map<std::string, std::set<std::string>> folders_;
};

// The years with data into the list; returns their count and the last of them.
int list_years(ui::ListBox& list, const Module& m, int& last) {
    int count = 0;
    for (int year = kFirstYear; year <= kLastYear; ++year)
        if (m.year_has_data(year)) {
            list.add_item(std::to_string(year));
            ++count;
            last = year;
        }
    return count;
}

// The months of the year with data on any platform into the list; returns their count.
int list_months_of(ui::ListBox& list, const Module& m, int year) {
    list.clear();
    int count = 0;
    for (int month = 1; month <= 12; ++month)
        if (m.month_has_data(year, month)) {
            list.add_item(std::to_string(month));
            ++count;
        }
    return count;
}

} // namespace

void PathYearMonthWindow::data_kensaku() {
    Module& m = p_.m;
    app().mouse_pointer(ui::pointer::Hourglass);
    for (auto& k : m.data_avail)
        for (auto& y : k)
            y.fill(0);
    m.year_avail.fill(0);

    const std::string settings = app().path() + "\\" + kSettingsFile;
    auto item = shared::read_settings_file(settings);
    // A settings file that is there but cannot be read is named with its reason; the start goes on as without
    // a setting.
    if (std::string failure = shared::settings_failure_text(settings); !failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    if (!item || item->empty()) {
        app().mouse_pointer(ui::pointer::Default);
        path_message("ファイル(zidu_zurude.txt)が無いか、中身がありません。パスを指定して下さい。");
        return;
    }
    std::string root = *item;
    m.data_path = root;
    int n = shared::character_count(root);
    lblpath.alignment(ui::align::Center).back_color(0x00000000).fore_color(0x00FFFFFF);
    lblpath.font_size(n >= 1 && n <= 15 ? 17 : 11).caption(root);
    m.data_dirs = data_dirs_of(root);

    ScanFolders scan;
    bool failed = false;
    std::string failed_name; // a file of the folder that could not be looked into
    for (int k = 1; k <= 7 && !failed; ++k) {
        for (int year = kFirstYear; year <= kLastYear && !failed; ++year) {
            for (int month = 1; month <= 12; ++month) {
                std::string name = scan_name(m.data_dirs, k, year, month);
                if (name.empty())
                    break;
                const bool there = scan.exists(name, failed);
                if (failed && failed_name.empty())
                    failed_name = name;
                if (there) {
                    m.data_avail[static_cast<std::size_t>(k)][static_cast<std::size_t>(year - kFirstYear)]
                                [static_cast<std::size_t>(month)] = 1;
                    m.year_avail[static_cast<std::size_t>(year - kFirstYear)] = 1;
                }
            }
        }
    }
    app().mouse_pointer(ui::pointer::Default);
    std::string no_data =
        "指定された「" + root + "」下にデータファイルがありません。パスを再指定して下さい。";
    m.year_count = 0;
    List1.clear();
    List2.clear();
    if (failed) {
        // A folder that is there but may not be looked into is named with its reason: no file is missing.
        path_message(shared::unreadable_text("データファイル", {failed_name}));
        return;
    }
    int only = 0;
    m.year_count = list_years(List1, m, only);
    if (m.year_count == 0) {
        path_message(no_data);
    } else if (m.year_count == 1) {
        Label2.visible(false);
        List1.visible(false);
        m.sel_year = only;
        Label5.caption(std::to_string(only));
        m.month_count = list_months_of(List2, m, only);
    } else {
        Label2.visible(true);
        List1.visible(true);
    }
}

void PathYearMonthWindow::List1_Click() {
    if (List1.list_index() < 0)
        return;
    Module& m = p_.m;
    Label5.caption(List1.list(List1.list_index()));
    m.sel_year = static_cast<int>(tx::val(Label5.caption()));
    m.month_count = list_months_of(List2, m, m.sel_year);
}

// ---- YearMonthChangeWindow (Form8)

void YearMonthChangeWindow::design() {
    caption("年月の変更").move(0, 0, 5280, 4515);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false).back_color(0x00C0C0C0);
    Shape1.move(1200, 120, 2895, 615).shape(2).back_style(1).back_color(0x00FFFFC0).border_color(0x00C00000);
    Label1.move(1320, 240, 2655, 375).caption("年月の変更").alignment(ui::align::Center).back_style(0);
    Label1.fore_color(0x00C00000).font("ＭＳ Ｐゴシック", 14.25, true);
    Label2.move(240, 900, 1095, 255).caption("年").alignment(ui::align::Center);
    List1.move(240, 1200, 1095, 2055).font("ＭＳ ゴシック", 11.25);
    Label3.move(1560, 900, 855, 255).caption("月").alignment(ui::align::Center);
    List2.move(1560, 1200, 855, 2055).font("ＭＳ ゴシック", 11.25);
    lblyear.move(2760, 1200, 975, 375).alignment(ui::align::Right).font("ＭＳ Ｐゴシック", 15.75, true);
    Label5.move(3780, 1200, 375, 375).caption("年").font("ＭＳ Ｐゴシック", 12);
    lblmonth.move(2760, 1680, 975, 375).alignment(ui::align::Right).font("ＭＳ Ｐゴシック", 15.75, true);
    Label7.move(3780, 1680, 375, 375).caption("月").font("ＭＳ Ｐゴシック", 12);
    lblnodata.move(240, 1200, 4695, 1095).visible(false).word_wrap(true).alignment(ui::align::Left);
    lblnodata.back_color(192).fore_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 11);
    Image1.move(2760, 2160, 2175, 1215).stretch(true);
    Image1.picture(shared::program_picture(app(), "zidu_sonde.png"));
    cmdclose.move(600, 3420, 1815, 435).caption("キャンセル");
    cmdgo.move(2760, 3420, 1815, 435).caption("データ表示").font("ＭＳ Ｐゴシック", 10.5, true);
}

YearMonthChangeWindow::YearMonthChangeWindow(ui::App& app, Zidu& p) : Form(app, "Form8"), p_(p) {
    List1.on_click = [this] {
        if (List1.list_index() < 0)
            return;
        lblyear.caption(List1.list(List1.list_index()));
        year_ = static_cast<int>(tx::val(lblyear.caption()));
        month_ = 0;
        lblmonth.caption("");
        cmdgo.visible(false);
        list_months(year_);
    };
    List2.on_click = [this] {
        if (List2.list_index() < 0)
            return;
        lblmonth.caption(List2.list(List2.list_index()));
        month_ = static_cast<int>(tx::val(lblmonth.caption()));
        if (month_ > 0)
            cmdgo.visible(true);
    };
    cmdgo.on_click = [this] {
        // Only the display button takes the choice; until then the table on show keeps its month.
        Module& m = p_.m;
        m.sel_year = year_;
        m.sel_month = month_;
        m.month_count = 0;
        for (int month = 1; month <= 12; ++month)
            m.month_count += m.month_has_data(year_, month) ? 1 : 0;
        p_.form5.show();
        unload();
    };
    cmdclose.on_click = [this] { unload(); };
}

void YearMonthChangeWindow::list_months(int year) {
    list_months_of(List2, p_.m, year);
}

void YearMonthChangeWindow::on_load() {
    left((app().screen_width() - width()) / 2);
    top((app().screen_height() - height()) / 2 - 500);
    cmdgo.visible(false);
    year_ = month_ = 0;
    Module& m = p_.m;
    m.year_count = 0;
    List1.clear();
    List2.clear();
    int only = 0;
    m.year_count = list_years(List1, m, only);
    if (m.year_count == 0) {
        // No year to offer: say why instead of showing empty lists.
        for (ui::Control* c : {static_cast<ui::Control*>(&Label2), static_cast<ui::Control*>(&List1),
                               static_cast<ui::Control*>(&Label3), static_cast<ui::Control*>(&List2)})
            c->visible(false);
        lblnodata.visible(true).caption("設定された「" + m.data_path +
                                        "」下にデータファイルがありません。パスを再設定して下さい。");
    } else if (m.year_count == 1) {
        Label2.visible(false);
        List1.visible(false);
        year_ = only;
        lblyear.caption(std::to_string(only));
        list_months(only);
    }
}

} // namespace zidu
