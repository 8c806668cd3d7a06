/*
 * Owns the windows and the State they share, and carries the user's choice of month from the files
 * to the menu. month_load is the centre: it resets the month's arrays, numbers the stations of the
 * month file, joins them with the index, loads the country, weather and cloud tables, and then
 * opens the menu anew. The other windows call back into World to move between windows and to
 * report files that cannot be read, are damaged or are too long. The design functions at the top
 * only describe the shared windows, which World builds from them.
 */
#include "apps/world/program.h"

#include "platform/files/io.h"
#include "platform/files/operations.h"
#include "platform/files/separators.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"

namespace world {

namespace ui = platform::ui;
namespace text = platform::text;
namespace files = platform::files;

// Gives the folder prefix of a year's data, to which callers add a file name directly. A year
// outside kFirstYear to kLastYear gets an empty text; it is static because the result is a
// reference and must outlive the call.
const std::string& State::base_of(int year) const {
    static const std::string none;
    if (year < kFirstYear || year > kLastYear)
        return none;
    return year_base[static_cast<std::size_t>(year - kFirstYear)];
}

namespace {

// Describes the splash window. The positions sit in a callback, which works on the window it is
// handed rather than on one built here.
shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.form_name = "frmEdit";
    d.title = "環宇天候記録";
    d.version = "1.0";
    d.office = "気候資料表示ソフトウェア";
    d.notice = "世界各地の地上気象通報から求めた月別・日別の統計値です";
    d.picture1 = "world_splash1.png";
    d.picture2 = "world_splash2.png";
    d.title_size = 45;
    d.version_size = 55;
    d.adjust_design = [](shared::SplashWindow& w) {
        w.move(0, 0, 8325, 5415).back_color(0x00EEEEEE);
        w.Label1.move(0, 0, 8325, 1335).back_color(0x00C08040);
        w.Label2.move(0, 120, 8325, 1095).fore_color(0x00FFFFFF);
        w.Image1.move(360, 1515, 3615, 2055);
        w.Image2.move(4350, 1515, 3615, 2055);
        w.Label6.move(1800, 3795, 1095, 615);
        w.Label5.move(2880, 3555, 3615, 1095).fore_color(0x00804000);
        w.Label3.move(1035, 4710, 6255, 315);
        w.Label4.move(0, 5100, 8325, 315);
    };
    // Half a thousand twips above the centre, clear of the notes window that opens behind it.
    d.above_centre = 500;
    return d;
}

// A path of 16 characters or more is set smaller, at 12 instead of 17.
double current_path_size(const std::string& path) {
    return text::len(path) >= 16 ? 12 : 17;
}

// Runs in World's initializer list, while World is still being built. It therefore just stores the
// address of data_path and a reference to World; p's windows may be used in on_saved but not in
// the body here.
shared::PathDialogOptions path_options(World& p) {
    shared::PathDialogOptions o;
    o.form_name = "Form12";
    o.caption = "";
    o.settings_file = kSettingsFile;
    o.current_prefix = " ";
    o.default_path = "d:\\";
    o.fallback_tail = " に設定しました。";
    o.current_size = current_path_size;
    o.new_size = current_path_size;
    o.data_path = &p.st.data_path;
    // Keeps the path on Form8 in step with the one saved. Its limit for the smaller size is 10
    // characters, not the 16 used in the dialog.
    o.on_saved = [&p] {
        const std::string& dp = p.st.data_path;
        p.Form8.lblpath.font_size(text::len(dp) >= 10 ? 12 : 17).caption(" " + dp);
    };
    o.adjust_design = [](shared::PathDialog& d) {
        d.move(0, 0, 6885, 5895);
        d.Shape1.move(1920, 120, 3015, 615).back_color(0x00FF80FF).border_color(0x00FF80FF);
        d.Label1.move(2280, 240, 2295, 375).fore_color(0x00C00000).font("ＭＳ Ｐゴシック", 20.25, true);
        d.Label3.move(240, 960, 1695, 975).back_color(0x00008000).fore_color(0x00FFFFFF);
        d.lblcurrentpath.move(1920, 960, 4695, 975).back_color(0x00E0E0E0).fore_color(0x00800000);
        d.lblcurrentpath.font("ＭＳ ゴシック", 12).word_wrap(true);
        d.Frame1.move(240, 2040, 6375, 3015).fore_color(0x00FF0000).font("ＭＳ Ｐゴシック", 14.25);
        d.Drive1.move(240, 360, 2535, 300);
        d.Dir1.move(2880, 360, 3255, 1140);
        d.lblnewpath.move(240, 1680, 5895, 735).back_color(0x00008000).fore_color(0x00FFFFFF);
        d.lblnewpath.font("ＭＳ ゴシック", 14.25).word_wrap(true);
        d.Label2.move(720, 2520, 5415, 375)
            .caption(platform::files::native_separators("注意　　\\world以降はプログラムで設定されます"));
        d.Label2.fore_color(0x000000FF).font("ＭＳ Ｐゴシック", 11.25);
        d.Line1.line(1200, 2415, 1200, 2520);
        d.Line2.line(1320, 2415, 1320, 2520);
        d.cmdcancel.move(3360, 5280, 1455, 375).back_color(0x00C0E0FF).style(1);
        d.cmdgo.move(5160, 5280, 1455, 375).back_color(0x00FFC0C0).style(1);
    };
    return o;
}

shared::ProgressDesign progress_design() {
    shared::ProgressDesign d;
    d.form_name = "Form7";
    d.caption = "作業の進捗状況";
    d.message_frame = true;
    d.balloon = true;
    d.adjust_design = [](shared::ProgressWindow& w) {
        w.move(0, 0, 4635, 2070).border_style(ui::border::FixedSingle).min_button(false).max_button(false);
        // Shape1, Line1 and Line2 are reached through pointers, unlike the labels, so they must
        // exist by the time this callback runs.
        w.Shape1->move(240, 240, 4215, 855).shape(4).back_style(0).border_color(0x00404040);
        w.lblmsg.move(360, 360, 3975, 615).back_color(0x00C0C0C0).fore_color(0x00000000).border_style(0);
        w.lblmsg.font("ＭＳ Ｐゴシック", 11.25).word_wrap(true);
        w.Line1->line(3840, 1095, 3960, 1320);
        w.Line2->line(4200, 1095, 4080, 1320);
        w.prgbar1.move(240, 1560, 3015, 255);
        w.Image1.move(3720, 1320, 480, 480).picture(shared::program_picture(w.app(), "world_progress.png"));
        w.Image2.visible(false);
        w.Image3.visible(false);
        w.Image4.visible(false);
    };
    d.place = [](shared::ProgressWindow& w) { w.center_on_screen(); };
    return d;
}

} // namespace

// The windows receive *this while it is still under construction, so their constructors may keep
// the reference but must not rely on windows built after them.
World::World(ui::App& a)
    : app(a), Form13(a, "Form13", "", 0x00000000), frmEdit(a, splash_design()),
      Form12(a, path_options(*this)), Form7(a, progress_design()), Form8(a, *this), Form1(a, *this),
      Form3(a, *this), Form9(a, *this), Form10(a, *this), Form11(a, *this), Form2(a, *this), Form4(a, *this),
      Form5(a, *this) {
    Form13.set_ends_program(true);
}

void World::start() {
    Form8.show();
}

// Tells at once about a single file. Loops over many files use read_data and tell_unreadable
// instead, to avoid a message for each.
void World::file_unreadable(const std::string& file) {
    // The program's own files are named without their folder; a data file as it lies on the disc. The line
    // after says why: the system's reason, or what is wrong with the text of a file that reads.
    const bool own = file.find_first_of("\\/:") == std::string::npos;
    const std::string path = own ? app.path() + "\\" + file : file;
    app.msgbox("ファイル(" + (own ? file : shared::shown_path(path)) +
                   ")が見つからないか、読み込めませんでした。\r\n" + shared::text_file_line(path),
               ui::mb::Exclamation);
}

// Returns the content, or nothing if the read fails. An absent file is normal and passes silently;
// one that is there but fails is added to unreadable, which the caller hands to tell_unreadable
// when its reading is done.
std::optional<std::string> World::read_data(const std::string& path, std::vector<std::string>& unreadable) {
    auto bytes = files::read_file(path);
    if (bytes)
        return std::move(*bytes);
    if (!shared::absent(path, bytes.error()))
        unreadable.push_back(path);
    return std::nullopt;
}

void World::tell_unreadable(const std::vector<std::string>& paths) {
    if (!paths.empty())
        app.msgbox(shared::unreadable_text("ファイル", paths), ui::mb::Exclamation);
}

// Reports damaged text without stopping the reading. Just the last path told is remembered, so a
// second call for the same file is silent, while another damaged file in between makes the first
// one be told again.
void World::tell_damage(const std::string& path, std::string_view bytes) {
    std::string damage = shared::text_damage(bytes);
    if (damage.empty() || damage_told_ == path)
        return;
    damage_told_ = path;
    app.msgbox(shared::damaged_file_text(path, damage), ui::mb::Exclamation);
}

// Gives the message alone; the cut to limit entries has already been made by the parser, whose
// over mark leads here.
void World::file_too_long(const std::string& file, std::size_t limit) {
    const bool own = file.find_first_of("\\/:") == std::string::npos;
    app.msgbox("ファイル(" + (own ? file : shared::shown_path(file)) + ")の記録が多すぎます。初めの" +
                   std::to_string(limit) + "件だけを使います。",
               ui::mb::Exclamation);
}

// Reads one of the program's own text files. They are stored in code page 932, and the parsers get
// them as UTF-8. A failure is told here, so callers need only skip their step.
std::optional<std::string> World::program_file(const std::string& file) {
    auto bytes = files::read_all(app.path() + "\\" + file, 1u << 20);
    if (!bytes) {
        file_unreadable(file);
        return std::nullopt;
    }
    return text::cp932_to_utf8(*bytes);
}

// Shows the menu as it stands. After a new month has been loaded open_menu_for_month is needed
// instead, as it builds the list again.
void World::show_menu() {
    Form3.show();
}

void World::show_station() {
    // A station chosen while the window still shows another is read afresh, never shown stale.
    if (Form2.loaded())
        Form2.unload();
    Form2.show();
}

// Loads all that depends on the chosen year and month. On both ways out the progress window is
// unloaded, the pointer restored and the menu opened, so the user is not left without a window.
void World::month_load() {
    State& s = st;
    auto message = [this](const char* m) {
        Form7.lblmsg.visible(true).caption(m);
        Form7.lblmsg.refresh();
    };
    Form7.show();
    Form7.prgbar1.visible(true).max(static_cast<int>(kMaxMonthLines));
    message("データのある地点を認識しています");

    // Nothing of an earlier month stays: a line the index lacks shows its number alone.
    const std::size_t n = kMaxMonthLines + 1;
    s.mn_chiten_no.assign(n, 0);
    s.mn_chiten_name.assign(n, "");
    s.mn_country.assign(n, "");
    s.mn_ido.assign(n, -9999);
    s.mn_keido.assign(n, -99999);
    s.mn_kiatukei.assign(n, -999);
    s.mn_jisa.assign(n, 0);
    s.mn_count = 0;

    const std::string& base = s.base_of(s.sel_nen);
    const std::string month_name = base + month_file(s.sel_nen, s.sel_tuki);
    // A stray byte of no text spoils its own line at most: every line is read, and the file is named.
    auto bytes = files::read_all(month_name);
    // Comes before tell_damage so that loading the same month again tells its damage again. The
    // month window's later check of the same file then adds no second message.
    forget_damage();
    if (bytes) {
        tell_damage(month_name, *bytes);
        auto lines = parse_month_numbers(*bytes);
        for (std::size_t j = 1; j <= lines.items.size(); ++j) {
            s.mn_chiten_no[j] = lines.items[j - 1];
            // The bar moves once in 256 lines, which keeps drawing from slowing the loop; the
            // exact count is set after it.
            if (j % 256 == 0)
                Form7.prgbar1.value(static_cast<int>(j));
        }
        // Stays 0 when the month file cannot be read; the joining loop below then does nothing.
        s.mn_count = static_cast<int>(lines.items.size());
        Form7.prgbar1.value(s.mn_count);
        // The report is read line by line to its end: a last line without its line end is one of them.
        if (lines.over)
            file_too_long(month_name, kMaxMonthLines);
    } else {
        file_unreadable(month_name);
    }

    message("インデックスを読み込んでいます");
    std::string index_name = base + "world.idx";
    // The second name is tried only if the first is truly not there. A file that exists but
    // refuses to be read counts as there and is reported further down, not replaced.
    if (!files::file_exists(index_name) && !files::read_refusal(index_name).there)
        index_name = base + "world.index";
    if (!files::file_exists(index_name) && !files::read_refusal(index_name).there) {
        // Without an index the countries are emptied and the menu opens at once. The steps after
        // this, weather and cloud tables included, are skipped and those tables keep what they
        // held.
        app.msgbox("地点情報ファイルが見つかりません。\r\n" +
                       shared::unreadable_file_line(base + "world.idx"),
                   ui::mb::Critical);
        clear_countries();
        Form7.unload();
        app.mouse_pointer(ui::pointer::Arrow);
        open_menu_for_month();
        return;
    }
    Form7.prgbar1.max(static_cast<int>(kMaxIndexLines));
    Bounded<IndexEntry> index;
    if (auto bytes = files::read_all(index_name)) {
        index = parse_index(*bytes);
        // The entries up to the limit are still used; the message says that the rest was left out.
        if (index.over)
            file_too_long(index_name, kMaxIndexLines);
    } else {
        file_unreadable(index_name);
    }
    Form7.prgbar1.value(static_cast<int>(index.items.size()));

    message("日本読みの国名データを読み込んでいます");
    // Emptied before the file is read, so a country file that fails leaves an empty list and not
    // the former one.
    clear_countries();
    if (auto t = program_file(kCountryFile)) {
        auto c = parse_countries(*t);
        for (const Country& r : c.items) {
            // push_back puts the first country at index 1, because clear_countries leaves one
            // filler at 0. Three countries give vectors of four, and country_count is 3.
            s.country_chiku.push_back(r.chiku);
            s.country_key.push_back(r.key);
            s.country_name.push_back(r.name);
        }
        s.country_count = static_cast<int>(c.items.size());
        if (c.over)
            file_too_long(kCountryFile, kMaxCountries);
    }

    message("データのある地点にインデックスの情報を記憶させています");
    // The maximum stays at least 1, even when the month file gave no line.
    Form7.prgbar1.max(std::max(1, s.mn_count));
    // Both files are in station order: one pass over the index, resuming at the last match.
    std::size_t p = 0;
    for (int j = 1; j <= s.mn_count; ++j) {
        // Starts at the last match itself, so a station number repeated in the month file finds
        // its entry again. With index 3, 5, 8 and stations 3, 4, 5, the search for 4 runs to the
        // end without moving p, and 5 is still found. An entry lying before p is not found, hence
        // the need for sorted files.
        for (std::size_t m = p; m < index.items.size(); ++m) {
            const IndexEntry& e = index.items[m];
            if (e.number != s.mn_chiten_no[static_cast<std::size_t>(j)])
                continue;
            const auto jj = static_cast<std::size_t>(j);
            s.mn_chiten_name[jj] = e.name;
            s.mn_country[jj] = e.country;
            s.mn_ido[jj] = e.ido;
            s.mn_keido[jj] = e.keido;
            s.mn_kiatukei[jj] = e.kiatukei;
            s.mn_jisa[jj] = e.jisa;
            p = m;
            break;
        }
    }
    Form7.prgbar1.value(std::max(1, s.mn_count));
    app.mouse_pointer(ui::pointer::Arrow);

    message("天気データを読み込んでいます");
    // The arrays have a fixed size and may be filled only in part, so old codes and texts are
    // wiped first.
    s.tenki_code.fill(0);
    s.tenki_text.fill("");
    if (auto t = program_file(kWeatherFile)) {
        auto w = parse_weather(*t);
        for (std::size_t i = 0; i < w.items.size(); ++i) {
            // i goes straight into the array, so the limit in parse_weather must not exceed the
            // array's size.
            s.tenki_code[i] = w.items[i].code;
            s.tenki_text[i] = w.items[i].text;
        }
        if (w.over)
            file_too_long(kWeatherFile, kMaxWeather);
    }

    message("雲の状態データを読み込んでいます");
    // The order low, middle, high must match the sections of parse_cloud and the order in which
    // the hourly window hands over the same tables.
    std::array<std::array<int, 12>*, 3> codes = {&s.cloud_low_code, &s.cloud_mid_code, &s.cloud_high_code};
    std::array<std::array<std::string, 12>*, 3> texts = {&s.cloud_low_text, &s.cloud_mid_text,
                                                         &s.cloud_high_text};
    for (std::size_t k = 0; k < 3; ++k) {
        // Done before the file is opened, so a failed read leaves empty tables. Each has 12
        // places, which kMaxCloud must not exceed.
        codes[k]->fill(0);
        texts[k]->fill("");
    }
    if (auto t = program_file(kCloudFile)) {
        Cloud c = parse_cloud(*t);
        bool over = false;
        for (std::size_t k = 0; k < 3; ++k) {
            for (std::size_t i = 0; i < c.section[k].items.size(); ++i) {
                (*codes[k])[i] = c.section[k].items[i].code;
                (*texts[k])[i] = c.section[k].items[i].text;
            }
            // Gathers the three sections into one mark, so the file is named once however many of
            // them were too long.
            over = over || c.section[k].over;
        }
        if (over)
            file_too_long(kCloudFile, kMaxCloud);
    }
    Form7.unload();
    app.mouse_pointer(ui::pointer::Arrow);
    open_menu_for_month();
}

// Leaves one filler at index 0 in each list, so that countries count from 1 and the three lists
// stay in step.
void World::clear_countries() {
    st.country_count = 0;
    st.country_chiku.assign(1, 0);
    st.country_key.assign(1, "");
    st.country_name.assign(1, "");
}

// Unloading comes first because showing a window that is still loaded would keep its old list.
void World::open_menu_for_month() {
    // The menu left open behind the notes window ("ドライブの変更") still lists the month before.
    if (Form3.loaded())
        Form3.unload();
    Form3.show();
}

} // namespace world

// Must run before the desktop starts, as main does, and the name here must equal the one main
// passes. The factory builds World on the heap for the App it is given and hands over ownership.
void register_world() {
    platform::ui::register_program({"world", world::kTitle,
                                    [](platform::ui::App& a) { return std::make_unique<world::World>(a); },
                                    APP_FILES_DIR});
}
