#include "apps/depthview/program.h"

#include "platform/files/io.h"
#include "platform/files/listing.h"
#include "platform/files/operations.h"
#include "platform/files/path.h"
#include "platform/files/separators.h"
#include "platform/text/strings.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"
#include "shared/network/files.h"

#include <algorithm>

namespace depthview {

namespace ui = platform::ui;

namespace {
shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.form_name = "form10";
    d.title = kTitle;
    d.version = "1.4A";
    d.office = "気候資料表示ソフトウェア";
    d.notice = "表示される値は地域気象観測の委託積雪観測を編集したものです";
    d.picture1 = "dpv_splash1.png";
    d.title_size = 26;
    d.adjust_design = [](shared::SplashWindow& w) {
        w.move(0, 0, 6675, 5160).back_color(0x00EEEEEE);
        w.Label1.move(0, 0, 6675, 1215);
        w.Label2.move(0, 240, 6675, 855);
        w.Image1.move(1890, 1335, 2895, 1935);
        w.Image2.visible(false);
        w.Label6.move(1560, 3360, 1095, 615);
        w.Label5.move(2640, 3240, 3615, 1095);
        w.Label3.move(240, 4395, 6195, 375);
        w.Label4.move(0, 4800, 6675, 315);
    };
    return d;
}

struct Box {
    int left, top, width, height;
};

// Form7 and Form6 are the shared commentary window with a close menu, modal, the caret left where it is.
shared::CommentaryDesign explanation_design(const std::string& form, const std::string& caption,
                                            const std::string& heading, const std::string& close_name,
                                            const std::string& close_caption, Box window, Box shape,
                                            Box label, Box text, int scroll_bars) {
    shared::CommentaryDesign d;
    d.form_name = form;
    d.caption = caption;
    d.heading = heading;
    d.text_box = "txtzivirur";
    d.text_size = 11.25;
    d.modal = true;
    d.caret_at_start = true;
    d.close_menu = true;
    d.close_name = close_name;
    d.close_caption = close_caption;
    d.adjust_design = [=](shared::CommentaryWindow& w) {
        w.move(window.left, window.top, window.width, window.height).control_box(false);
        w.Shape1.move(shape.left, shape.top, shape.width, shape.height).back_color(0x00FFC0C0);
        w.Shape1.border_color(0x00FF8080);
        w.Label1.move(label.left, label.top, label.width, label.height).fore_color(0x00800000);
        w.Label1.font("ＭＳ Ｐゴシック", 18);
        w.Text1.move(text.left, text.top, text.width, text.height).scroll_bars(scroll_bars);
    };
    return d;
}

shared::CommentaryDesign commentary_design() {
    return explanation_design("Form7", "説明", "プログラムの説明", "mnu_close", "閉じる(戻る)",
                              {0, 0, 11610, 7815}, {3720, 0, 4095, 615}, {4440, 120, 2775, 375},
                              {240, 840, 11055, 6615}, 3);
}

shared::CommentaryDesign symbol_design() {
    return explanation_design("Form6", "記号等の説明", "記号等の説明", "mnuclose", "閉じる（戻る）",
                              {0, 0, 8355, 3450}, {2400, 120, 3375, 615}, {2880, 240, 2535, 375},
                              {240, 960, 7815, 2055}, 0);
}

double current_size(const std::string& path) {
    return platform::text::len(path) <= 4 ? 17 : 12;
}

double new_size(const std::string& path) {
    return platform::text::len(path) <= 4 ? 18 : 12;
}

shared::PathDialogOptions path_options(Depthview& p) {
    shared::PathDialogOptions o;
    o.form_name = "Form12";
    o.caption = "パスの設定";
    o.settings_file = kSettingsFile;
    o.current_prefix = " ";
    o.default_path.clear(); // this program never writes a default
    o.no_setting_text = "ファイル(dpv_zurude.txt)が無いか、中身がありませでした。";
    o.current_size = current_size;
    o.new_size = new_size;
    o.data_path = &p.st.data_path;
    o.on_saved = [&p] {
        p.Form1.show_path(p.Form1.lblpath, 17);
        p.Form1.data_kensaku();
    };
    o.adjust_design = [](shared::PathDialog& d) {
        d.move(0, 0, 6885, 5880);
        d.Shape1.move(1560, 120, 3735, 615);
        d.Label1.move(1680, 210, 3495, 435);
        d.Label3.move(240, 960, 1575, 375).back_color(0x00008000);
        d.lblcurrentpath.move(1920, 900, 4695, 615).back_color(0x00C0C0C0).fore_color(0x00000000);
        d.lblcurrentpath.font("ＭＳ ゴシック", 12);
        d.Frame1.move(240, 1680, 6375, 3255);
        d.Drive1.move(240, 375, 2775, 300);
        d.Dir1.move(240, 795, 2775, 2280);
        d.Label2.move(3240, 795, 2895, 615)
            .caption(platform::files::native_separators("注意　　\\vovezo以降はプログラムで設定されます。"));
        d.Label2.fore_color(0x000000FF);
        d.Line1.line(4560, 1410, 4560, 1800);
        d.Line2.line(4680, 1410, 4680, 1800);
        d.lblnewpath.move(3240, 1800, 2895, 1095).back_color(0x00C0C0C0).fore_color(0x00000000);
        d.lblnewpath.font("ＭＳ ゴシック", 14.25);
        d.cmdcancel.move(240, 5160, 2175, 495);
        d.cmdgo.move(4440, 5160, 2175, 495);
    };
    return o;
}
} // namespace

Depthview::Depthview(ui::App& a)
    : app(a), Form8(a, "Form8", kTitle, 0x00000000), form10(a, splash_design()),
      Form7(a, commentary_design()), Form6(a, symbol_design()), Form12(a, path_options(*this)),
      Form1(a, *this), Form2(a, *this), Form5(a, *this), Form3(a, *this), Form4(a, "Form4") {
    Form8.set_control_box(false);
}

void Depthview::start() {
    Form1.show();
}

std::optional<std::vector<std::string>> Depthview::season_lines(std::string* failure) {
    if (st.season_path.empty())
        return std::nullopt;
    constexpr std::uint64_t kLimit = 64u << 20;
    auto bytes = platform::files::read_file(st.season_path, kLimit);
    if (!bytes) {
        if (failure)
            *failure = shared::read_failure_text("ファイル", st.season_path, bytes.error(), kLimit);
        return std::nullopt;
    }
    // The file may hold any lines: those of another area, year or month, or no record at all (a heading),
    // are passed over by the readers. A stray byte that no text holds spoils its own line at most: every
    // line is read, and the file is named.
    if (std::string damage = shared::text_damage(*bytes); damage.empty()) {
        damage_told.clear();
    } else if (damage_told != st.season_path) {
        damage_told = st.season_path;
        app.msgbox(shared::damaged_file_text(st.season_path, damage), ui::mb::Exclamation);
    }
    std::vector<std::string> lines = shared::network::split_lines(*bytes);
    return lines;
}

bool season_file_present(const std::string& path) {
    // A file that is there but cannot be read is listed, so that choosing it names it.
    return platform::files::file_exists(path) || platform::files::read_refusal(path).there;
}

SeasonFolder::SeasonFolder(std::string_view data_path, int calendar_year)
    : folder_(season_folder(data_path, calendar_year)) {
    namespace files = platform::files;
    // Every entry counts, as it does for season_file_present: a folder, a link that leads nowhere, a pipe.
    files::ListOptions all;
    all.folders = true;
    all.hidden = true;
    auto listed = files::list_folder(folder_, "*", all);
    if (listed) {
        for (files::Entry& e : *listed)
            names_.push_back(std::move(e.name));
        listed_ = true;
    } else {
        listed_ = listed.error() == files::FileError::path_not_found;
    }
}

bool SeasonFolder::present(const std::string& path) const {
    if (!listed_ || !path.starts_with(folder_))
        return season_file_present(path);
    const std::string_view name = std::string_view(path).substr(folder_.size());
    for (const std::string& n : names_)
        if (platform::files::same_name_ignoring_case(n, name))
            return true;
    return false;
}

std::string no_data_text(const std::string& failure, const std::string& path) {
    if (!failure.empty())
        return "データがありませんでした\r" + failure;
    // A season file that went after the season was chosen is named, with the system's words for it.
    if (!path.empty())
        return "データがありませんでした\r" + shared::unreadable_file_line(path);
    return "データがありませんでした";
}

void Depthview::show_symbols() {
    Form6.show_file(kSymbolFile);
}

void Depthview::table_closed(int table) {
    Form1.cmdstart.visible(false);
    Form3.table_changed(table);
}

} // namespace depthview

void register_depthview() {
    platform::ui::register_program(
        {"depthview", depthview::kTitle,
         [](platform::ui::App& a) { return std::make_unique<depthview::Depthview>(a); }, APP_FILES_DIR});
}
