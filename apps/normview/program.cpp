/*
 * Builds the program object with its windows, fills the state they share and opens the menu.
 * startup() reads the environment file first, because the data path in it locates the station
 * index, then copies the accepted stations into parallel arrays that count from 1. A file that
 * cannot be read stops the start with a message, while an index that is only partly usable gives a
 * warning and the program goes on.
 */
#include "apps/normview/program.h"

#include "apps/normview/menu_tables.h"
#include "platform/files/path.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/surface_station_index.h"

#include <algorithm>
#include <set>

namespace normview {

namespace ui = platform::ui;

// Members are built in the order the class declares them, not in the order of this list. Windows
// receive *this while later members do not exist yet, so their constructors may keep the reference
// but must not use those members. The two lambdas of Form8 touch Form2 and st only when they are
// called.
Normview::Normview(ui::App& a)
    : app(a), Form1(a, "Form1", kTitle, 0x00400000), form9(a), Form2(a, *this), Form3(a, *this), Form23(a),
      Form7(a, *this),
      Form8(a, {.picture_file = "normview_smile.png",
                .above_centre = 1000,
                .on_load = [this] { Form2.show(); },
                .on_pick = [this](const std::string& path) { st.data_path = path; }}), Form20(a, *this), Form14(a, *this), Form5(a, *this),
      Form4(a, *this), Form17(a, ten_day_class_design(*this)), Form10(a, *this),
      Form12(a, *this), Form13(a, *this), Form19(a, *this),
      Form11(a, *this), Form18(a, *this), Form22(a, *this), Form15(a, *this) {
    Form1.set_control_box(false);
}

// Slots 1 to 12 are the months, 13 the year and 14 to 25 the three-month spans, where 13 + m is
// the span that ends in month m: 14 is November to January and 25 October to December.
void fill_month_label(std::array<std::string, 26>& labels) {
    const char* const texts[26] = {
        "",        "１月",    "２月",    "３月",    "４月",    "５月",    "６月",    "７月",    "８月",
        "９月",    "10月",    "11月",    "12月",    "年",      "11-１月", "12-２月", "１-３月", "２-４月",
        "３-５月", "４-６月", "５-７月", "６-８月", "７-９月", "８-10月", "９-11月", "10-12月"};
    for (std::size_t i = 0; i < 26; ++i)
        labels[i] = texts[i];
}

bool Normview::startup() {
    Form1.show();
    // Draws the backdrop before the file reading begins.
    Form1.refresh();
    auto env = shared::read_environment_file(shared::viewer_environment_path(app.path()));
    if (!env) {
        app.msgbox(shared::kEnvironmentReadFailure, ui::mb::Critical);
        return false;
    }
    st.grid_color = env->color;
    st.data_path = env->data_path;
    st.grid_font = env->font;
    Form2.cmdstart.visible(false);

    const std::string index_path =
        st.data_path + "\\normal_surface\\" + shared::normals::kSurfaceStationIndexFile;
    const std::string not_found = "環境設定ファイルで指定された " + st.data_path +
                                  " ドライブにアクセスしましたが、環境設定ファイルが見つかりません。\r\n"
                                  "CD-ROMの確認、環境設定をおこなって下さい。\r\nプログラムを終了します。";
    auto index = shared::normals::read_surface_station_index(index_path);
    if (!index) {
        app.msgbox(shared::open_failure_text(not_found, "地点一覧ファイル", index_path), ui::mb::Critical);
        return false;
    }
    int n = 0;
    int left_out = 0;
    std::set<std::string> keys;
    for (const auto& s : index->stations) {
        // The arrays have slots 0 to 160, so the loop must stop before n could become 161.
        if (n >= kMaxStations)
            break;
        // The last three digits name the station's files and index every all-station table: a number that
        // is not such a key, or a key already taken, would put one station's values in another's row.
        const bool digits = s.number.size() == 5 &&
                            std::all_of(s.number.begin(), s.number.end(), [](char c) { return c >= '0' && c <= '9'; });
        // "47412" gives 412. A number that is not five digits gives 0, which the range test below
        // rejects, and substr is not reached for it.
        const int key = digits ? std::stoi(s.number.substr(2)) : 0;
        // A key is inserted only after it has passed the range test, and the first station to
        // claim it keeps it: after "89532", a "47532" would be left out.
        if (key < 401 || key > 991 || !keys.insert(s.number.substr(2)).second) {
            ++left_out;
            continue;
        }
        // Counting up first leaves slot 0 empty. The three arrays share this index, which
        // MenuWindow::lblchiten_Click depends on.
        ++n;
        st.chiten_list[static_cast<std::size_t>(n)] = shared::normals::station_list_entry(s);
        st.chiten_yomi[static_cast<std::size_t>(n)] = s.reading;
        st.chiten_ichi[static_cast<std::size_t>(n)] = shared::normals::station_position(s);
    }
    st.chiten_count = n;
    shared::fill_wind_direction_name(st.wind_direction_name);
    fill_month_label(st.month_label);
    // A longer index, or one cut inside its last record, still starts the program with what it holds; the
    // user is told that some stations are left out.
    if (index->records_over_limit > 0 || index->last_record_short || left_out > 0)
        app.msgbox("地点一覧ファイルの一部を読み込めませんでした。読み込めた " + std::to_string(n) +
                       " 地点を表示します。\r\n" + shared::unreadable_file_line(index_path),
                   ui::mb::Exclamation);
    return true;
}

void Normview::start() {
    if (!startup())
        app.end();
    Form2.show();
}

} // namespace normview

void register_normview() {
    // The name must be the one main() passes to run_desktop. The program object is built when the
    // lambda is called, not at registration.
    platform::ui::register_program(
        {"normview", normview::kTitle,
         [](platform::ui::App& a) { return std::make_unique<normview::Normview>(a); }, APP_FILES_DIR});
}
