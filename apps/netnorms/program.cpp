/*
 * Builds the program object with its windows and brings it up in a fixed order. start calls
 * initialize, which shows the backdrop and takes the data path, colour and font from the
 * environment file; only then is the menu shown, whose loading calls read_index to fill the
 * station table from that path. Both steps report their own failures in a message box and return
 * false.
 */
#include "apps/netnorms/program.h"

#include "apps/netnorms/menu/menu_tables.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/file_limit.h"
#include "shared/network/files.h"
#include "shared/network/station_index.h"

namespace netnorms {

namespace ui = platform::ui;

namespace {
shared::ProgressDesign progress_design() {
    shared::ProgressDesign d;
    d.place = [](shared::ProgressWindow& w) {
        // Centred on the screen, then shifted 500 to the left and 700 up.
        w.left((w.app().screen_width() - w.width()) / 2 - 500);
        w.top((w.app().screen_height() - w.height()) / 2 - 700);
    };
    return d;
}

// The class window's half-year menus refill it from the 10-day window.
shared::TenDayClassDesign ten_day_class_design(Netnorms& p) {
    // Only a reference is captured here. Form10 is not touched until a menu is used, when the
    // whole program object exists.
    return {.on_period = [&p](int kikan) {
        p.Form10.period(kikan);
        return true;
    }};
}
} // namespace

// Members are built in the order of their declaration in the class, and the windows receive *this
// before it is complete. Their constructors may keep the reference but must not use windows
// declared after them.
Netnorms::Netnorms(ui::App& a)
    : app(a), Form4(a, "Form4", kTitle, 4194304), form9(a, progress_design()), Form2(a, *this),
      Form3(a, *this), Form23(a),
      Form8(a, {.picture_file = "netnorms_smile.png",
                .above_centre = 1000,
                .on_load = {},
                .on_pick = [this](const std::string& path) { st.data_path = path; }}),
      Form21(a, *this), Form10(a, *this), Form17(a, ten_day_class_design(*this)), Form12(a, *this),
      Form7(a, *this), Form13(a, *this), Form14(a, *this), Form11(a, *this), Form18(a, *this),
      Form15(a, *this), Form20(a, *this) {
    Form4.set_control_box(false);
}

bool Netnorms::initialize() {
    Form4.show();
    Form4.refresh();
    auto env = shared::read_environment_file(shared::viewer_environment_path(app.path()));
    if (!env) {
        app.msgbox(shared::kEnvironmentReadFailure, ui::mb::Critical);
        return false;
    }
    st.grid_color = env->color;
    st.data_path = env->data_path;
    st.grid_font = env->font;
    fill_month_label(st.month_label);
    return true;
}

bool Netnorms::read_index() {
    const std::string path = st.data_path + "\\normal_vovezo\\vovezo_station_index.csv";
    // An index that is there but cannot be read is as good as none.
    auto bytes = shared::network::read_bytes(path);
    // Nothing has been stored yet at this point, so a failed read leaves the station table as it
    // was.
    if (!bytes) {
        app.msgbox(shared::open_failure_text(
                       "環境設定ファイルで指定された " + st.data_path +
                           " ドライブにアクセスしましたが、ファイルが見つかりません。\r\n"
                           "CD-ROMの確認、環境設定を行ってください\r\nプログラムを終了します。",
                       "地点一覧ファイル", path),
                   ui::mb::Critical);
        return false;
    }
    auto index = shared::network::parse_station_index(*bytes, kMaxIndexStations);
    int left_out = 0;
    // Slot 0 is a blank filler so that stations count from 1; this also discards an earlier
    // reading. With three stations the vector has four entries and the count becomes 3.
    st.index_chiten_list.assign(1, "");
    st.index_position_list.assign(1, "");
    for (const auto& e : index.entries) {
        // A record without number, name or reading stops the whole reading, whereas unknown flags
        // below only leave out that one station.
        if (std::string fault = record_fault(e); !fault.empty()) {
            app.msgbox(fault, ui::mb::OK);
            return false;
        }
        // Every item must end in one of the four kind suffixes that the menu and the tables go by.
        auto kind = station_kind(e.flags);
        if (!kind) {
            ++left_out;
            continue;
        }
        // Both lists grow together, so one index gives a station's item and its position.
        st.index_chiten_list.push_back(station_item(e, *kind));
        st.index_position_list.push_back(station_position(e));
    }
    st.index_chiten_count = static_cast<int>(st.index_chiten_list.size()) - 1;
    // Too many stations is not a failure: the first kMaxIndexStations entries are used and the
    // user is told.
    if (index.truncated)
        app.msgbox("地点一覧の地点数が" + std::to_string(kMaxIndexStations) + "を超えています。最初の" +
                       std::to_string(kMaxIndexStations) + "地点を使います。",
                   ui::mb::Exclamation);
    if (left_out > 0)
        app.msgbox("地点一覧に観測要素の組み合わせが分からない地点が " + std::to_string(left_out) +
                       " 地点あります。これらの地点は表示しません。\r\n" + shared::unreadable_file_line(path),
                   ui::mb::Exclamation);
    return true;
}

void Netnorms::start() {
    if (!initialize())
        app.end();
    Form2.show();
}

} // namespace netnorms

void register_netnorms() {
    // The name has to match the one main passes to run_desktop. The program object is created only
    // when the factory is called, not at registration.
    platform::ui::register_program(
        {"netnorms", netnorms::kTitle,
         [](platform::ui::App& a) { return std::make_unique<netnorms::Netnorms>(a); }, APP_FILES_DIR});
}
