#pragma once
// hazardlog on the headless driver, in a program folder and a data tree of its own: the code tables beside the
// program, record files under data/sgdata/fukenNN, the search table, and the settings file that points at
// them, all written by the fixture writers.
#include "apps/hazardlog/program.h"
#include "platform/files/drives.h"
#include "platform/files/error.h"
#include "platform/headless/driver.h"
#include "platform/text/cp932.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/hazard/fixtures.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace hazardlog::testing {

namespace hz = shared::hazard;
namespace fx = shared::hazard::fixtures;

inline void register_once() {
    static std::once_flag once;
    std::call_once(once, [] { register_hazardlog(); });
}

// One record of a test tree: where it lies and what it holds.
struct Rec {
    hz::EventRecord record;
    hz::Layout layout = hz::Layout::short_little_endian;
};

inline hz::EventRecord event(int office, int area, int year, int serial, int month, int day, int end_month = 0,
                             int end_day = 0) {
    hz::EventRecord r;
    r.header = fx::header(office, area, year, serial, month, day, end_month, end_day);
    return r;
}

class Tree {
  public:
    Tree() : program(dir / "program"), data(dir / "data" / "sgdata") {
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(data);
        tables = fx::sample_code_tables();
    }

    shared::fixtures::TempFolder dir{"hazardlog"};
    std::filesystem::path program, data;
    hz::CodeTables tables;

    std::string data_dir() const { return data.string(); }
    std::string table_path() const { return (data / "sgtable.stb").string(); }

    void code_tables() const {
        shared::fixtures::write_cp932(program, "ijoint2.tbl", fx::code_table_text(tables));
    }
    // A record file in its area folder, named as the lists name it (four-digit year).
    void record(const hz::EventRecord& r, hz::Layout layout = hz::Layout::short_little_endian,
                fx::Padding pad = fx::Padding::nul) const {
        int year = hz::year_of_word(r.header.word(3));
        shared::fixtures::write_bytes(data, fx::record_path(r.header.word(2), year, r.header.word(4), r.header.word(1)),
                                      fx::record_bytes(r, layout, pad));
    }
    void table(const std::vector<hz::EventRecord>& records) const {
        std::vector<hz::RecordHeader> headers;
        for (auto& r : records)
            headers.push_back(r.header);
        shared::fixtures::write_bytes(data, "sgtable.stb", fx::search_table_bytes(headers));
    }
    void settings(const std::string& data_dir, const std::string& table_file) const {
        shared::fixtures::write_cp932(program, "inifile.dat", data_dir + "\r\n" + table_file + "\r\n");
    }
    void settings() const { settings(data_dir(), table_path()); }
    std::string settings_text() const {
        auto bytes = platform::text::cp932_to_utf8(read(program / "inifile.dat"));
        return bytes;
    }
    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// A driver over a tree: start() runs the program up to the search window (the start screen answered).
class Hazardlog {
  public:
    explicit Hazardlog(Tree& t) : tree(t) { register_once(); }
    ~Hazardlog() { platform::files::DriveTable::use_system(); }

    void start(bool answer_start_screen = true) {
        platform::headless::DriverOptions o;
        o.dir = tree.program.string();
        o.bare = true;
        d.start("hazardlog", o);
        if (answer_start_screen && d.form("Form1").visible())
            d.click("Form1.Command1");
    }
    SearchWindow& search() { return dynamic_cast<SearchWindow&>(d.form("Form8")); }
    // 資料ファイルを開く on the frame's menu bar, as a user reaches it: while a window with menus of its own (a
    // record sheet) is the active one, its menus stand in the frame's bar, so the user clicks the search window
    // first.
    void click_open_menu() {
        platform::ui::Form& frame = d.form("MDIForm1");
        if (&d.menu_bar_form(frame) != &frame && d.form("Form8").visible())
            d.click("Form8");
        d.click("MDIForm1.mnuFOpen");
    }
    Module& module() { return program_of(d.app()).module(); }
    void run(const std::function<void()>& work) {
        d.backend().post_and_wait([&] { d.app().dispatch(work); });
    }
    // The first search with the tick boxes given (indexes of Check2), started and confirmed.
    void first_search(const std::vector<int>& boxes) {
        for (int b : boxes)
            d.click("Form8.Check2(" + std::to_string(b) + ")");
        d.click("Form8.Command1");
        d.answer("ok");
    }

    Tree& tree;
    platform::headless::Driver d;
};

} // namespace hazardlog::testing

namespace hazardlog::testing {

// The box on show: its text and title.
// The texts of a printed document, page after page.
// Where the wind line's label stands apart on the sheets (sheet centimetres, 9-point faces): "風速" after
// the direction's field of three full-width characters from 6.4 cm and a blank of a third of an em; "m/s"
// where the label's own blanks put it, this far from "風向".
constexpr double kSpeedWord = 6.4 + (3 + 1.0 / 3) * 9 * 20 / 567, kMps = (4 + 25.0 / 3) * 9 * 20 / 567;
// The short sheet's label starts further right: its "m/s" ends 0.06 cm before the value cell's rule at 10.0.
inline double short_sheet_mps() {
    return 10.0 - 0.06 - platform::draw::text_width_twips(platform::draw::Font{"ＭＳ Ｐ明朝", 9}, "m/s") / 567;
}

inline std::vector<const platform::draw::TextItem*> printed_texts(const platform::draw::Document& doc) {
    std::vector<const platform::draw::TextItem*> out;
    for (auto& page : doc.pages)
        for (auto& item : page.items)
            if (auto* t = std::get_if<platform::draw::TextItem>(&item))
                out.push_back(t);
    return out;
}

inline std::string box_text(platform::headless::Driver& d) {
    auto* b = d.box();
    return b && b->kind == platform::headless::Box::MsgBox ? b->msg.prompt : std::string("(no box)");
}
// The readers' words for a record file that could not be opened: not there, or there without leave to read
// it, each naming the file and the system's reason.
inline std::string record_not_found_text(const std::filesystem::path& file) {
    return "ファイルが見つかりません\rファイルの存在を確認して下さい\r" + file.string() + ": " +
           platform::files::system_error_text(ENOENT);
}
inline std::string record_not_readable_text(const std::filesystem::path& file) {
    return "ファイルを読み込めませんでした。\r" + file.string() + ": " + platform::files::system_error_text(EACCES);
}
inline std::string box_title(platform::headless::Driver& d) {
    auto* b = d.box();
    return b ? b->msg.title : std::string();
}

// A drive table of test folders: each letter a CD-ROM drive at its folder.
inline void drives(const std::vector<std::pair<char, std::filesystem::path>>& list) {
    platform::files::DriveTable t;
    for (auto& [letter, folder] : list) {
        platform::files::Drive d;
        d.letter = letter;
        d.mount_point = folder;
        d.kind = platform::files::DriveKind::optical;
        d.ready = std::filesystem::exists(folder);
        t.set(d);
    }
    platform::files::DriveTable::set_current(t);
}

} // namespace hazardlog::testing
