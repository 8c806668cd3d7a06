/*
 * Runs the phenology viewer's windows: a folder is found, its table of normals is read into the
 * shared Phenology object, and the table is then shown by station, by phenomenon or beside the
 * class divisions. start() takes one of two ways in, the menu where the user picks the folder or
 * environment_route(), which gets it from the environment file. Either way phenology_dir and the
 * table are set before frmTokeiHyo is shown, since its load copies names out of the table and
 * ClassWindow later looks for its own file in that folder. The table and class windows replace
 * each other by show() and unload().
 */
#include "apps/phenology/program.h"

#include "platform/files/drives.h"
#include "platform/files/io.h"
#include "platform/files/operations.h"
#include "platform/files/path.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"

namespace phenology {

namespace ui = platform::ui;
namespace files = platform::files;

namespace {
constexpr ui::Color kPaleGreen = 0x00C0FFC0;
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kGothic = "ＭＳ ゴシック";
} // namespace

// ---- frmMenu ----

MenuWindow::MenuWindow(ui::App& app, Phenology& p) : Form(app, "frmMenu"), p_(p) {
    // A drive change cascades: Drive1 sets Dir1, and Dir1's own handler below passes the folder on
    // to File1. A drive that has no letter, is not in the table or is not ready brings only the
    // message, and Dir1 keeps its folder.
    Drive1.on_change = [this] {
        auto letter = files::drive_letter_of(Drive1.drive());
        auto table = files::DriveTable::current();
        const files::Drive* d = letter ? table.find(*letter) : nullptr;
        if (!d || !d->ready) {
            this->app().msgbox("ドライブが準備できていません", ui::mb::Exclamation);
            return;
        }
        Dir1.path(d->mount_point.string());
    };
    Dir1.on_change = [this] { File1.path(Dir1.path()); };
    cmdDatayomi.on_click = [this] { cmdDatayomi_Click(); };
    cmdExit.on_click = [this] { this->app().end(); };
}

void MenuWindow::design() {
    caption("ドライブ、フォルダ選択").move(0, 0, 5790, 4950).back_color(kPaleGreen).font(kPGothic, 9.75);
    Label1.move(120, 240, 5535, 1215).alignment(ui::align::Center).back_color(0x00C0FFFF).word_wrap(true);
    Label1.font(kPGothic, 14.25, true);
    Label1.caption("生物季節観測平年値（nml_phenology."
                   "csv）のドライブとフォルダを選択してください。　下段の欄にファイル名"
                   "が表示されましたら 「選択」をクリックしてください。");
    Drive1.move(360, 1800, 3375, 345);
    Dir1.move(360, 2400, 3375, 1665);
    File1.move(360, 4320, 3375, 315).pattern("nml_phenology.csv").font(kPGothic, 11.25);
    cmdDatayomi.move(4320, 1800, 1215, 855).caption("選 択").font(kPGothic, 18);
    cmdExit.move(4320, 3960, 1215, 615).caption("終了").font(kPGothic, 18);
}

void MenuWindow::on_load() {
    window_state(ui::window_state::Normal);
    center_on_screen();
    Drive1.list_drives();
    // Dir1's handler is set aside while the starting folder is put in, so File1 gets it from the
    // one explicit call below and not from a change event. Without the restore, later folder
    // choices would no longer reach File1.
    auto keep = std::move(Dir1.on_change);
    Dir1.path(files::current_folder().string());
    Dir1.on_change = std::move(keep);
    File1.path(Dir1.path());
}

// Fills p_.table and tells the user what went wrong. Only an unreadable file gives false; a short
// file or one without text brings a warning but still gives true, so the caller goes on with the
// values that were read.
bool MenuWindow::read_table(const std::string& path) {
    TableRead r = read_phenology_table(path, p_.table);
    if (r == TableRead::unreadable) {
        app().msgbox("生物季節観測平年値ファイルを読み込めませんでした。\r\n" + shared::bad_file_line(path),
                     ui::mb::Exclamation);
        return false;
    }
    if (r == TableRead::short_file || r == TableRead::no_text)
        app().msgbox(
            "生物季節観測平年値ファイルの内容が正しくありません。読み込めなかった値は空欄になります。\r\n" +
                shared::damaged_file_line(path,
                                          r == TableRead::no_text ? shared::kNoTextBytes : shared::kCutShort),
            ui::mb::Exclamation);
    return true;
}

// Finds the table with no choice by the user. False tells start() to end the program, either
// because the environment file gave nothing or because the table is absent. A data_path of D:\data
// leads to D:\data\normal_phenology\nml_phenology.csv.
bool MenuWindow::environment_route() {
    auto env = shared::read_environment_file(shared::viewer_environment_path(app().path()));
    if (!env) {
        app().msgbox(shared::kEnvironmentReadFailure, ui::mb::Critical);
        return false;
    }
    const std::string base = env->data_path + "\\";
    // Keeps its closing separator, because ClassWindow::on_load() appends a bare file name to it.
    p_.phenology_dir = base + "normal_phenology\\";
    const std::string path = base + "normal_phenology\\nml_phenology.csv";
    // A table that is there but cannot be reached (a folder or a pipe in its place, a link in a loop) is no
    // missing one: the read below names it with its reason.
    if (!files::file_exists(path) && !files::read_refusal(path).there) {
        app().msgbox(shared::normals_data_not_found(base) + "\r\n" + shared::unreadable_file_line(path),
                     ui::mb::Critical);
        return false;
    }
    // A table that cannot be read at all still opens the windows, empty, after the message.
    read_table(path);
    return true;
}

// The file is opened here only to sort the failures by their error; the content is read by path in
// read_table(). A missing file or an unusable name ends the program, which is harsher than the
// other failures.
void MenuWindow::cmdDatayomi_Click() {
    std::string dir = Dir1.path();
    bool ends = !dir.empty() && (dir.back() == '\\' || dir.back() == '/');
    std::string path = dir + (ends ? "" : "\\") + "nml_phenology.csv";
    auto f = files::open_read(path);
    if (!f && (shared::absent(path, f.error()) || f.error() == files::FileError::bad_file_name ||
               f.error() == files::FileError::bad_file_name_or_number)) {
        app().msgbox("nml_phenology.csv がありません。\r\n" + shared::unreadable_file_line(path),
                     ui::mb::Critical);
        app().end();
        return;
    }
    p_.phenology_dir = dir + (ends ? "" : "\\");
    // Another failure (no permission, a cut file) is told, and the window stays for another choice.
    if (!read_table(path))
        return;
    // The window is a member of Phenology and not owned by the platform, so p_ can still be used
    // after unload().
    unload();
    p_.frmTokeiHyo.show();
}

// ---- frmFile_in ----

NoticeWindow::NoticeWindow(ui::App& app) : Form(app, "frmFile_in") {}

// The notice has just a label and wires no handler, so showing it and taking it down are left to
// the code that uses it.
void NoticeWindow::design() {
    caption("印刷処理").move(0, 0, 3840, 1290).back_color(0x0080FFFF).font(kPGothic, 12, true);
    Label1.move(600, 360, 2655, 495).caption(" 印刷処理中").back_color(0x00FFFFFF).border_style(1);
    Label1.font(kGothic, 21.75);
}

void NoticeWindow::on_load() {
    center_on_screen();
}

// ---- frmTokeiHyo ----

TableWindow::TableWindow(ui::App& app, Phenology& p) : Form(app, "frmTokeiHyo"), p_(p) {
    Command2.on_click = [this] { by_station(); };
    Command3.on_click = [this] { by_phenomenon(); };
    Command4.on_click = [this] {
        // The class window is shown before this one unloads, so the backdrop is not left standing
        // alone in between.
        p_.frmKaikyu.show();
        unload();
    };
    Command1.on_click = [this] { this->app().end(); };
    // The lists count from 0 but stations and phenomena from 1, so the first item, index 0, prints
    // number 1. This holds only while on_load() fills the lists in table order, with no item
    // skipped or sorted.
    Command5.on_click = [this] { print_by_station(p_, Combo1.list_index() + 1); };
    Command6.on_click = [this] { print_by_phenomenon(p_, Combo2.list_index() + 1); };
}

void TableWindow::design() {
    caption("平年値の表示・印刷").move(0, 0, 11880, 8595).back_color(kPaleGreen).font(kPGothic, 12, true);
    ui::FontChoice frame_font{kGothic, 20.25, true, true};
    Frame1.move(240, 240, 6375, 7335).caption("官署別").fore_color(0x000000FF).back_color(kPaleGreen);
    Frame1.font(frame_font);
    Combo1.in(Frame1).move(1200, 600, 1695, 375).font(kPGothic, 12.75);
    Command2.in(Frame1).move(3480, 480, 975, 615).caption("表示").font(kGothic, 18);
    Command5.in(Frame1).move(4920, 480, 975, 615).caption("印刷").font(kPGothic, 18);
    Label1.in(Frame1)
        .move(480, 1320, 1095, 375)
        .caption("官署名：")
        .back_color(kPaleGreen)
        .font(kPGothic, 14.25, true);
    Text1.in(Frame1).move(1560, 1320, 1695, 345).font(kPGothic, 14.25, true);
    MSFlexGrid1.in(Frame1).move(360, 1800, 5655, 5175);
    Frame2.move(7080, 240, 4455, 7335).caption("種目別").fore_color(0x000000FF).back_color(kPaleGreen);
    Frame2.font(frame_font);
    // Controls put in a frame are placed from the frame's corner: 360 here lies inside Frame2,
    // although Frame2 itself starts at 7080.
    Combo2.in(Frame2).move(360, 600, 3615, 375).font(kPGothic, 12.75);
    Command3.in(Frame2).move(1560, 1200, 975, 615).caption("表示").font(kPGothic, 18);
    Command6.in(Frame2).move(3000, 1200, 975, 615).caption("印刷").font(kPGothic, 18);
    Label2.in(Frame2)
        .move(120, 2040, 975, 375)
        .caption("種目名：")
        .back_color(kPaleGreen)
        .font(kPGothic, 12.75, true);
    Text2.in(Frame2).move(1080, 2040, 3135, 300).font(kPGothic, 11.25, true);
    MSFlexGrid2.in(Frame2).move(360, 2520, 3735, 4455);
    // The note's box ends at the window's lower edge; its two lines fit.
    Label3.move(240, 7800, 5055, 795).back_color(kPaleGreen).word_wrap(true);
    Label3.caption("[注] 「年数」とは統計年数を、「代替」の＊印は" + std::string(64, ' ') +
                   "代替種目による観測を示す。");
    Command4.move(6000, 7800, 3615, 615).caption("階級区分  表示(印刷)").font(kPGothic, 18);
    Command1.move(10320, 7800, 1335, 615).caption("終 了").font(ui::FontChoice{kPGothic, 18, true, true});
}

namespace {
// Gives both grids of the table window one shape: a heading row, a fixed name column and four
// value columns. rows includes the heading, so callers pass one more than the number of names. The
// heads array starts at 0 and the value columns at 1, hence c - 1.
void grid_frame(ui::Grid& g, int rows, int col0, int col12) {
    g.rows(rows).cols(5).fixed_rows(1).fixed_cols(1);
    g.col_width(0, col0).col_width(1, col12).col_width(2, col12).col_width(3, 650).col_width(4, 650);
    for (int r = 0; r < rows; ++r)
        g.row_height(r, 355);
    const char* heads[] = {"月", "日", "年数", "代替"};
    for (int c = 1; c <= 4; ++c)
        g.text_matrix(0, c, heads[c - 1]);
}

// grid_cells() turns the two stored numbers into the texts of columns 1 to 4, in the order of the
// headings from grid_frame(). Column 0 is left alone, because on_load() has put the name there.
void write_pair(ui::Grid& g, int row, long v, long w) {
    auto cells = grid_cells(v, w);
    for (int c = 1; c <= 4; ++c)
        g.text_matrix(row, c, cells[static_cast<std::size_t>(c - 1)]);
}
} // namespace

// Copies names only, so the table must have been read before the window is shown. The values are
// written later, when a 表示 button calls by_station() or by_phenomenon().
void TableWindow::on_load() {
    center_on_screen();
    const PhenologyTable& t = p_.table;
    // Emptied first, so that a second load, after coming back from frmKaikyu, cannot append the
    // names to an old list.
    Combo1.clear();
    for (int s = 1; s <= kStations; ++s)
        Combo1.add_item(t.kansho_name[static_cast<std::size_t>(s)]);
    // Selecting the first item gives the show and print buttons a valid number from the start.
    Combo1.list_index(0);
    Combo2.clear();
    for (int k = 1; k <= kPhenomena; ++k)
        Combo2.add_item(t.syumoku_name[static_cast<std::size_t>(k)]);
    Combo2.list_index(0);
    grid_frame(MSFlexGrid1, kPhenomena + 1, 3150, 435);
    for (int k = 1; k <= kPhenomena; ++k)
        MSFlexGrid1.text_matrix(k, 0, t.syumoku_name[static_cast<std::size_t>(k)]);
    grid_frame(MSFlexGrid2, kStations + 1, 1200, 445);
    for (int s = 1; s <= kStations; ++s)
        MSFlexGrid2.text_matrix(s, 0, t.kansho_name[static_cast<std::size_t>(s)]);
}

// Shows one station over all phenomena: the list fixes s, and k runs down the rows. With the third
// station picked, list_index() is 2, s is 3, and row 2 takes heinen_table[2][3].
void TableWindow::by_station() {
    const PhenologyTable& t = p_.table;
    auto s = static_cast<std::size_t>(Combo1.list_index() + 1);
    Text1.text(t.kansho_name[s]);
    for (std::size_t k = 1; k <= kPhenomena; ++k)
        write_pair(MSFlexGrid1, static_cast<int>(k), t.heinen_table[k][s][0], t.heinen_table[k][s][1]);
}

// The counterpart of by_station() on the same array: here the first index stays and the middle one
// runs, so row s of the second grid is station s.
void TableWindow::by_phenomenon() {
    const PhenologyTable& t = p_.table;
    auto k = static_cast<std::size_t>(Combo2.list_index() + 1);
    Text2.text(t.syumoku_name[k]);
    for (std::size_t s = 1; s <= kStations; ++s)
        write_pair(MSFlexGrid2, static_cast<int>(s), t.heinen_table[k][s][0], t.heinen_table[k][s][1]);
}

// ---- frmKaikyu ----

ClassWindow::ClassWindow(ui::App& app, Phenology& p) : Form(app, "frmKaikyu"), p_(p) {
    Command5.on_click = [this] { print_class_division(p_); };
    Command2.on_click = [this] { back(); };
}

void ClassWindow::design() {
    caption("平年差階級区分").move(0, 0, 11880, 8595).back_color(kPaleGreen);
    Frame1.move(120, 120, 11655, 8415)
        .caption("平年差階級区分")
        .fore_color(0x000000FF)
        .back_color(kPaleGreen);
    Frame1.font(ui::FontChoice{kGothic, 20.25, true, true});
    MSFlexGrid1.in(Frame1).move(120, 480, 11415, 6855).font(kPGothic, 11.25, true);
    MSFlexGrid1.back_color_fixed(0x00C0FFFF).back_color_sel(0x00808080);
    Label2.in(Frame1).move(360, 7440, 6615, 375).back_color(kPaleGreen).font(kPGothic, 12.75, true);
    Label2.caption("［注］官署数とは、階級区分を平均した官署の数を示す。");
    Label1.in(Frame1).move(960, 7800, 6375, 495).back_color(kPaleGreen).font(kPGothic, 12.75, true);
    Label1.caption("階級区分の符号は、マイナスは平年より早く、プラスは平年より遅いことを示す。");
    Command5.in(Frame1).move(8280, 7560, 1215, 615).caption("印 刷").font(kPGothic, 18);
    Command2.in(Frame1).move(10080, 7560, 1095, 615).caption("終了").back_color(0x00C0C0C0).style(1);
    Command2.font(ui::FontChoice{kGothic, 18, true, true});
}

// Relies on phenology_dir and on the phenomenon names in p_.table. Only a missing file ends the
// program; the other bad results warn and go on, and the grid then shows what read_class_file()
// left in p_.classes.
void ClassWindow::on_load() {
    center_on_screen();
    const std::string path = p_.phenology_dir + "rnk_phenology.txt";
    ClassRead r = read_class_file(path, p_.classes);
    if (r == ClassRead::missing) {
        app().msgbox("rnk_phenology.txt を　nml_phenology.csv　と同じディレクトリに入れて下さい。\r\n" +
                         shared::unreadable_file_line(path),
                     ui::mb::Critical);
        app().end();
        // Keeps the grid from being built out of classes that were not read.
        return;
    }
    if (r == ClassRead::unreadable)
        app().msgbox("階級区分ファイルを読み込めませんでした。読み込めなかった行は空欄になります。\r\n" +
                         shared::bad_file_line(path),
                     ui::mb::Exclamation);
    else if (r != ClassRead::ok)
        // A file of fewer than its 123 lines is cut; bytes that are no text are told as such, never as a cut.
        app().msgbox("階級区分ファイルの内容が正しくありません。読み込めなかった行は空欄になります。\r\n" +
                         shared::damaged_file_line(path, r == ClassRead::no_text ? shared::kNoTextBytes
                                                                                 : shared::kCutShort),
                     ui::mb::Exclamation);
    ui::Grid& g = MSFlexGrid1;
    g.rows(kPhenomena + 1).cols(5).fixed_rows(1).fixed_cols(1);
    const int widths[] = {3150, 2500, 2100, 2500, 800};
    for (int c = 0; c < 5; ++c)
        g.col_width(c, widths[c]);
    for (int row = 0; row <= kPhenomena; ++row)
        g.row_height(row, 355);
    g.text_matrix(0, 1, "(かなり)｜    早い     ");
    g.text_matrix(0, 2, "       平年並       ");
    g.text_matrix(0, 3, "　  　遅い    ｜(かなり)");
    g.text_matrix(0, 4, "官署数 ");
    const ClassTable& c = p_.classes;
    for (std::size_t k = 1; k <= kPhenomena; ++k) {
        const auto& f = c.kaikyu_table[k];
        int row = static_cast<int>(k);
        g.text_matrix(row, 0, p_.table.syumoku_name[k]);
        // Fields 2 and 3 share the early column, 4 goes to the normal one and 5 to the late one.
        // The runs of spaces set the days under the parts of the headings, so headings, widths and
        // padding have to change together.
        g.text_matrix(row, 1, "    " + f[2] + "日         " + f[3] + "日");
        g.text_matrix(row, 2, std::string(16, ' ') + f[4] + "日");
        g.text_matrix(row, 3, std::string(9, ' ') + f[5] + "日");
        int n = c.kaikyu_value[k][0];
        // A count of 0 or more gets a space where a minus sign would stand: 12 becomes " 12",
        // while -1 stays "-1".
        g.text_matrix(row, 4, (n < 0 ? "" : " ") + std::to_string(n));
    }
}

void ClassWindow::back() {
    p_.frmTokeiHyo.show();
    unload();
}

// The close box goes back to the tables, as "終了" does: closing only this window would leave nothing but the
// backdrop.
void ClassWindow::on_query_unload(bool& cancel, int mode) {
    // back() unloads the window itself, so the close under way is cancelled first. Other kinds of
    // unload pass through untouched.
    if (mode == ui::unload_mode::FormControlMenu) {
        cancel = true;
        back();
    }
}

// ---- the program ----

Phenology::Phenology(ui::App& a)
    : app(a), Form1(a, "Form1", kTitle, 0x00400000), frmMenu(a, *this), frmFile_in(a), frmTokeiHyo(a, *this),
      frmKaikyu(a, *this) {}

void Phenology::start() {
    Form1.show();
    Form1.refresh();
    // folder_route must be set before start() runs; nothing looks at it again here.
    if (folder_route) {
        frmMenu.show();
        return;
    }
    // The reason for a failure has already been shown by environment_route(), so only the ending
    // is left to do.
    if (!frmMenu.environment_route()) {
        app.end();
        return;
    }
    frmTokeiHyo.show();
}

} // namespace phenology

// Registers a factory and builds nothing yet: a Phenology with its windows is made when the
// platform calls the lambda with an App. The full platform::ui name is needed because the ui alias
// lives inside namespace phenology.
void register_phenology() {
    platform::ui::register_program(
        {"phenology", phenology::kTitle,
         [](platform::ui::App& a) { return std::make_unique<phenology::Phenology>(a); }, APP_FILES_DIR});
}
