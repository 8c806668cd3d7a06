/*
 * Builds the map window and the table window, fills the table from the normals file and gives it
 * out as tab-separated text or as a printed sheet. On loading, the table window takes the data
 * folder from the environment file, reads the normals into its table and turns them into label
 * captions. Copying and printing read those captions back, not the table, so data_output has to
 * run before either. kRegions sets the rows throughout: its code picks a row's labels, its
 * map_index a name on the map.
 */
#include "apps/baiu/table_window.h"

#include "apps/baiu/program.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"
#include "shared/print/print_surface.h"
#include "shared/windows/splash_window.h"

namespace baiu {

namespace ui = platform::ui;
namespace print = shared::print;

// The order here is the order of the rows on the window, in the copy and on paper. The codes have
// gaps (23 is followed by 26), so they serve as keys and never as row numbers. The map index
// equals the code only for 18 and 19; the other ten use 0 to 9.
const Region kRegions[12] = {{18, "東北北部", 18}, {19, "東北南部", 19}, {20, "関東甲信地方", 0},
                             {21, "北陸地方", 1},  {22, "東海地方", 2},  {23, "近畿地方", 3},
                             {26, "中国地方", 4},  {29, "四国地方", 5},  {30, "九州北部地方", 6},
                             {32, "九州南部", 7},  {33, "奄美地方", 8},  {34, "沖縄地方", 9}};

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
// The room that the table's labels take: the window is sized so that its inside holds them, whatever the
// caption and menu bar take of its outer size.
constexpr int kWidth = 11580, kHeight = 8190;
} // namespace

// ---- Form1, the map of the regions ----

MapWindow::MapWindow(ui::App& app) : Form(app, "Form1") {
    // Elements are made under the map index, the same key design() uses to place them.
    for (const auto& r : kRegions)
        lblchiiki.add(r.map_index);
    mnu_close.on_click = [this] { unload(); };
}

// Lays out the map: the picture first, then a name label for each region over it and a broken line
// that cuts off one corner.
void MapWindow::design() {
    caption("地域区分").move(0, 0, 9180, 8175);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false).back_color(0x00000000);
    Image1.move(120, 0, 8895, 8055).stretch(true);
    Image1.picture(shared::program_picture(app(), "baiu_map.png"));
    struct Place {
        int index, left, top;
    };
    // The indexes are those in the last column of kRegions and must stay the same set: an index
    // not found there would leave its label without a name. The order is free, since the names are
    // looked up below.
    const Place places[] = {{18, 7200, 960}, {19, 7560, 2520}, {0, 6240, 3720}, {1, 5160, 2760},
                            {2, 5280, 4800}, {3, 3840, 4440},  {4, 2520, 4440}, {5, 2760, 5400},
                            {6, 600, 5280},  {7, 1320, 6840},  {8, 7920, 5760}, {9, 6360, 7320}};
    for (const auto& pl : places) {
        const char* name = "";
        for (const auto& r : kRegions)
            if (r.map_index == pl.index)
                name = r.name;
        // Indexes 0 and 6 are 関東甲信地方 and 九州北部地方, six characters long; the other names have four
        // and fit the narrower label.
        int w = (pl.index == 0 || pl.index == 6) ? 1455 : 975;
        lblchiiki(pl.index).move(pl.left, pl.top, w, 255).caption(name).back_style(0).fore_color(0x0000FFFF);
        lblchiiki(pl.index).font(kPGothic, 12);
    }
    Label1.move(120, 240, 6255, 1335).caption("　地域区分").back_color(0x00000000).fore_color(0x00E0E0E0);
    Label1.alignment(ui::align::Center).font(kPGothic, 26.25);
    Label2.move(240, 1560, 4695, 1815).back_color(0x00000000);
    // The three lines join end to end: up from (4680, 8040) to (4680, 7680), across to (8640,
    // 5040), then right to 9000. They set off the lower right corner with 奄美地方 and 沖縄地方, so moving
    // one shared end means moving its neighbour too.
    Line4.line(4680, 7680, 8640, 5040).border_color(0x00C0C000);
    Line3.line(4680, 7680, 4680, 8040).border_color(0x00C0C000);
    Line1.line(8640, 5040, 9000, 5040).border_color(0x00C0C000);
    mnu_close.caption("前の表示に戻る（閉じる）");
}

void MapWindow::on_load() {
    // Centred, then pushed 1200 to the right, because the table window centres itself and would
    // otherwise lie squarely behind the map. With a width of 9180 on a screen of 15360 the left
    // edge is 3090 + 1200 = 4290.
    left((app().screen_width() - width()) / 2 + 1200);
    top((app().screen_height() - height()) / 2);
}

// ---- Form2, the table ----

TableWindow::TableWindow(ui::App& app, Baiu& p) : Form(app, "Form2"), p_(p) {
    // The array index is the slot number of BaiuTable: 1 to 5 for the onset, 6 to 10 for the end.
    // Element 0 stays a null pointer and must not be dereferenced. The arrays have to exist before
    // the loop below adds to them.
    for (int i = 1; i <= 10; ++i)
        lbldata[static_cast<std::size_t>(i)] =
            std::make_unique<ui::ControlArray<ui::Label>>(*this, "lbldata" + std::to_string(i));
    // Each region gets 14 labels, two names, two periods and ten dates, all under its code, so one
    // code reaches the whole row in both blocks.
    for (const auto& r : kRegions) {
        lblchiiki.add(r.code);
        lblkikan.add(r.code);
        lblchiiki2.add(r.code);
        lblkikan2.add(r.code);
        for (int i = 1; i <= 10; ++i)
            lbldata[static_cast<std::size_t>(i)]->add(r.code);
    }
    // The map belongs to the program object, so it is reached through p_, and choosing the menu
    // again shows the same window instead of making a second one.
    mnu_picture.on_click = [this] {
        p_.Form1.show();
        p_.Form1.zorder(0);
    };
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { data_print(); };
    // The this-> is needed: a plain app would name the constructor's parameter, which hides the
    // member function and is not captured.
    mnu_end.on_click = [this] { this->app().end(); };
}

// Sets places, colours and fixed texts only; the dates and periods are filled in by data_output().
// The row labels' captions set here are also the region names in the copy and the print.
void TableWindow::design() {
    caption("梅雨").move(0, 0, kWidth, kHeight).back_color(0x00C0C0C0);
    auto boxed = [](ui::Label& l, int x, int y, int w, int h, const char* text, ui::Color back, double size) {
        l.move(x, y, w, h).caption(text).border_style(1).back_color(back).alignment(ui::align::Center);
        l.font(kPGothic, size);
    };
    lbltitle.move(240, 120, 4575, 375).caption("梅雨入り・梅雨明けの時期").fore_color(0x00008000);
    lbltitle.back_color(0x00C0C0C0).font(kPGothic, 20.25);
    lblyoso(0)
        .move(240, 650, 2535, 375)
        .caption("梅雨入りの時期")
        .fore_color(0x00FF0000)
        .back_color(0x00C0C0C0);
    lblyoso(0).font(kPGothic, 14.25);
    // The last onset row ends at 1440 + 11 * 240 + 255 = 4335, so this caption at 4370 just clears
    // it. The end block has no header boxes of its own and relies on those above the first block.
    lblyoso(1)
        .move(240, 4370, 2535, 375)
        .caption("梅雨明けの時期")
        .fore_color(0x00FF0000)
        .back_color(0x00C0C0C0);
    lblyoso(1).font(kPGothic, 14.25);
    boxed(Label12, 4800, 650, 6495, 325, "解説用階級区分値", 0x00C0FFC0, 12);
    boxed(Label11, 240, 960, 1455, 375, "地域名", 0x00C0FFC0, 14.25);
    boxed(Label5, 1680, 960, 1455, 375, "統計期間（年数）", 0x00FFFFFF, 9.75);
    boxed(Label2, 3360, 960, 1215, 375, "平年値", 0x00FFFFC0, 14.25);
    // The three class boxes start 2160 apart but are 2175 wide, so their borders overlap by 15.
    // Together they run from 4800 to 11295, exactly the span of Label12 above them.
    boxed(Label6, 4800, 960, 2175, 375, "早い", 0x00C0C0FF, 14.25);
    boxed(Label8, 6960, 960, 2175, 375, "平年並", 0x00C0FFFF, 14.25);
    boxed(Label9, 9120, 960, 2175, 375, "遅い", 0x00FFC0C0, 14.25);
    // The two "かなり" marks keep the window's own font.
    Label7.move(4800, 1080, 735, 255).caption("かなり").border_style(1).back_color(0x00FF80FF);
    Label7.fore_color(0x00000000).alignment(ui::align::Center);
    Label10.move(10560, 1080, 735, 255).caption("かなり").border_style(1).back_color(0x00FF8080);
    Label10.alignment(ui::align::Center);
    // Each mark joins a division in the header to the boundary column below it: 5520, for
    // instance, lies over the column from 4800 to 6015. They fill the gap down to the first row at
    // 1440.
    const int marks[] = {5520, 6960, 9120, 10560};
    ui::Line* lines[] = {&Line1, &Line2, &Line3, &Line4};
    for (int i = 0; i < 4; ++i)
        lines[i]->line(marks[i], 1320, marks[i], 1440);
    // The normal date comes first, under Label2, then the four class boundaries from early to
    // late.
    const int data_left[] = {3360, 4800, 6360, 8520, 10080};
    int row = 0;
    for (const auto& r : kRegions) {
        for (int block = 0; block < 2; ++block) {
            // Rows are 240 apart and 255 high, so neighbouring borders overlap. The last row of
            // the second block starts at 4680 + 240 * 11 = 7320 and ends at 7575, above the notes
            // at 7680; a thirteenth region would not fit.
            int top = (block == 0 ? 1440 : 4680) + 240 * row;
            auto cell = [&](ui::Label& l, int x, int w, ui::Color back) {
                l.move(x, top, w, 255).border_style(1).back_color(back).font(kPGothic, 9.75);
            };
            cell((block == 0 ? lblchiiki : lblchiiki2)(r.code), 240, 1455, 0x00C0FFC0);
            (block == 0 ? lblchiiki : lblchiiki2)(r.code).caption(r.name);
            cell((block == 0 ? lblkikan : lblkikan2)(r.code), 1680, 1455, 0x00FFFFFF);
            // k counts from 0 here, so block 1 with k = 0 gives slot 6, the normal date of the
            // end.
            for (int k = 0; k < 5; ++k)
                cell((*lbldata[static_cast<std::size_t>(block * 5 + k + 1)])(r.code), data_left[k], 1215,
                     0x00FFFFFF);
        }
        ++row;
    }
    lblmsg.move(240, 7680, 11055, 255).fore_color(0x000000C0).back_color(0x00C0C0C0).font(kPGothic, 9.75);
    lblmsg.caption(
        "【注意】梅雨は季節現象であり、その入り明けは、平均的に５日間程度の「移り変わり」の期間があります。");
    lblmsg2.move(840, 7920, 10455, 255).fore_color(0x000000C0).back_color(0x00C0C0C0).font(kPGothic, 9.75);
    lblmsg2.caption("資料年数は、統計に用いた資料の年数であり、時期を特定できなかった年は除いています");
    mnu_picture.caption("地域区分図表示");
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼りつけ(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_end.caption("終了");
}

// Reading comes before output, and a failed read returns at once after end(), so the labels are
// not filled for a program that is closing.
void TableWindow::on_load() {
    window_state(ui::window_state::Normal);
    center_on_screen();
    if (!data_read()) {
        app().end();
        return;
    }
    data_output();
}

// Works in two steps, environment file and then normals file, because the first gives the folder
// of the second. A failure has its message shown here, so the caller only has to end the program.
bool TableWindow::data_read() {
    auto env = shared::read_environment_file(shared::viewer_environment_path(app().path()));
    if (!env) {
        app().msgbox(shared::kEnvironmentReadFailure, ui::mb::Critical);
        return false;
    }
    const std::string data_path = env->data_path;
    baiu_table_.clear();
    const std::string path = data_path + "\\normal_baiu\\nml_baiu_period.csv";
    // Only a missing file stops the program. An unreadable one may have filled part of the table,
    // and that part is worth showing.
    BaiuRead r = read_baiu_file(path, baiu_table_);
    // Each message names the file and the system's reason after the program's own words.
    if (r == BaiuRead::missing) {
        app().msgbox(shared::normals_data_not_found(data_path) + "\r\n" + shared::unreadable_file_line(path),
                     ui::mb::Critical);
        return false;
    }
    // No return here: cells that were not read still hold 9999, which date_text() turns into a
    // blank.
    if (r == BaiuRead::unreadable)
        app().msgbox("梅雨の平年値ファイルを読み込めませんでした。読み込めなかった値は空欄になります。\r\n" +
                     shared::bad_file_line(path));
    app().mouse_pointer(ui::pointer::Arrow);
    return true;
}

// Writes every date and period caption from the table. Regions that the table can hold but
// kRegions does not list, such as 24, are not shown.
void TableWindow::data_output() {
    app().mouse_pointer(ui::pointer::Hourglass);
    for (const auto& r : kRegions) {
        (*lbldata[1])(r.code).back_color(0x00C0FFFF);
        (*lbldata[6])(r.code).back_color(0x00C0FFFF);
        // Slots 1 and 6, the normal dates, keep the tint set just above; the boundaries become
        // white. A stored 610 appears as "6月10日頃". The size of 10 replaces the 9.75 given in
        // design().
        for (int slot = 1; slot <= 10; ++slot) {
            ui::Label& l = (*lbldata[static_cast<std::size_t>(slot)])(r.code);
            if (slot != 1 && slot != 6)
                l.back_color(0x00FFFFFF);
            l.alignment(ui::align::Right).font_size(10).caption(date_text(baiu_table_.at(r.code, slot, 1)));
        }
        // The period shown is that of the normal date, slot 1 here and slot 6 below; the
        // boundaries' own periods do not appear. If that date is 9999 the period is blank as well,
        // even when its years were read.
        lblkikan(r.code)
            .alignment(ui::align::Right)
            .font_size(10)
            .caption(period_text(baiu_table_, r.code, 1));
        lblkikan2(r.code)
            .alignment(ui::align::Right)
            .font_size(10)
            .caption(period_text(baiu_table_, r.code, 6));
    }
    app().mouse_pointer(ui::pointer::Arrow);
}

// Builds the lines from the captions: one title, two blocks of a header and twelve rows, and two
// notes, 1 + 2 * 13 + 2 = 29. The seven tabs put Label12 in column 8, over the 平年並 heading.
std::string TableWindow::copy_text() const {
    std::string t = lbltitle.caption() + std::string(7, '\t') + Label12.caption() + "\r\n";
    // Twelve cells, with the five class names in columns 4, 6, 8, 10 and 12 and blanks between
    // them.
    auto header = [&](int block) {
        return lblyoso(block).caption() + "\t" + Label5.caption() + "\t" + Label2.caption() + "\t" +
               Label7.caption() + "\t \t" + Label6.caption() + "\t \t" + Label8.caption() + "\t \t" +
               Label9.caption() + "\t \t" + Label10.caption() + "\r\n";
    };
    for (int block = 0; block < 2; ++block) {
        t += header(block);
        for (const auto& r : kRegions) {
            t += (block == 0 ? lblchiiki : lblchiiki2)(r.code).caption() + "\t" +
                 (block == 0 ? lblkikan : lblkikan2)(r.code).caption() + "\t" +
                 (*lbldata[static_cast<std::size_t>(block * 5 + 1)])(r.code).caption();
            // The blank cell before each boundary puts the four dates in columns 5, 7, 9 and 11,
            // so each stands between the two classes it divides. The blank added after the loop is
            // column 12 and brings the row to the header's width.
            for (int k = 2; k <= 5; ++k)
                t += "\t \t" + (*lbldata[static_cast<std::size_t>(block * 5 + k)])(r.code).caption();
            t += "\t \r\n";
        }
    }
    t += lblmsg.caption() + "\r\n" + lblmsg2.caption() + "\r\n";
    return t;
}

void TableWindow::mnu_clip_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    app().clipboard_set_text(copy_text());
    app().mouse_pointer(ui::pointer::Arrow);
    app().msgbox("クリップボードに出力しました");
}

// Draws the sheet from the window's captions, so paper and window show the same dates. Declining
// the question returns before a print surface is made.
void TableWindow::data_print() {
    if (!print::ask_to_print(app(), "「Ａ４ヨコ」用紙  1 枚  印刷されます。印刷を続けますか？",
                             ui::mb::Question)) {
        app().mouse_pointer(ui::pointer::Arrow);
        return;
    }
    auto ps = print::PrintSurface::printer(app());
    ps->font_bold(false);
    ps.landscape_a4();
    app().mouse_pointer(ui::pointer::Hourglass);
    // Positions below are written in centimetres and scaled by this factor in text() and rule();
    // 3.0 becomes 1701.
    constexpr double cm = 567;
    const char* gothic = "ＭＳ ゴシック";
    const char* mincho = "ＭＳ 明朝";
    auto text = [&](double x, double y, const char* face, double size, const std::string& s) {
        ps.text_at(x * cm, y * cm, face, size, s);
    };
    auto rule = [&](double x1, double y1, double x2, double y2, int w) {
        ps.rule(x1 * cm, y1 * cm, x2 * cm, y2 * cm, w);
    };
    const double e[10] = {3.0, 5.7, 8.7, 11.1, 12.3, 14.7, 19.5, 21.9, 24.3, 25.5};
    text(11.0, 1.0, gothic, 16, lbltitle.caption());
    for (int block = 0; block < 2; ++block) {
        // T is the top of a block's header row. The first block ends at 3 + 6.76 = 9.76 and the
        // second begins with its upper strip at 11 - 0.52 = 10.48, so they do not touch.
        const double T = block == 0 ? 3 : 11;
        text(3.2, T - 0.5, gothic, 14, lblyoso(block).caption());
        text(16.95, T - 0.42, gothic, 10, Label12.caption());
        text(3.8, T + 0.1, gothic, 10, Label11.caption());
        text(5.8, T + 0.1, gothic, 9, "統計期間(資料年数)");
        text(9.3, T + 0.1, gothic, 10, Label2.caption());
        text(11.8, T + 0.25, gothic, 7, "(" + Label7.caption() + ")");
        text(14.4, T + 0.1, gothic, 10, Label6.caption());
        text(17.8, T + 0.1, gothic, 10, Label8.caption());
        text(21.6, T + 0.1, gothic, 10, Label9.caption());
        text(23.7, T + 0.25, gothic, 7, "(" + Label10.caption() + ")");
        rule(e[3], T - 0.52, e[9], T - 0.52, 2);
        rule(e[0], T, e[9], T, 2);
        int n = 0;
        for (const auto& r : kRegions) {
            ++n;
            // Row n starts n * 0.52 below T, because the header takes the first 0.52. The rule is
            // drawn along the top of the row, thicker for the first to part it from the header.
            double y = T + 0.52 * n;
            rule(e[0], y, e[9], y, n == 1 ? 2 : 1);
            text(3.2, y + 0.1, gothic, 10, (block == 0 ? lblchiiki : lblchiiki2)(r.code).caption());
            text(6.1, y + 0.1, mincho, 10, (block == 0 ? lblkikan : lblkikan2)(r.code).caption());
            // Each boundary date starts 0.8 left of its division in the header: 12.7 for the rule
            // at 13.5, 22.3 for the one at 23.1. Move both together.
            const double xs[5] = {9.1, 12.7, 15.1, 19.9, 22.3};
            for (int k = 0; k < 5; ++k)
                text(xs[k], y + 0.1, mincho, 10,
                     (*lbldata[static_cast<std::size_t>(block * 5 + k + 1)])(r.code).caption());
        }
        // The height 6.76 is 13 * 0.52, the header and twelve rows; another region would change it
        // here and in the rules below.
        for (int i : {0, 1, 2})
            rule(e[i], T, e[i], T + 6.76, 2);
        // These two edges start one strip higher, to close the sides of the cell that holds
        // Label12.
        for (int i : {3, 9})
            rule(e[i], T - 0.52, e[i], T + 6.76, 2);
        rule(15.9, T, 15.9, T + 0.52, 1);
        rule(20.7, T, 20.7, T + 0.52, 1);
        // The outer divisions start 0.2 lower than the other two, since the かなり boxes are set into
        // the 早い and 遅い headings; the two horizontal rules that follow are their tops.
        rule(13.5, T + 0.2, 13.5, T + 0.52, 1);
        rule(23.1, T + 0.2, 23.1, T + 0.52, 1);
        rule(e[3], T + 0.2, 13.5, T + 0.2, 2);
        rule(23.1, T + 0.2, e[9], T + 0.2, 2);
        rule(e[0], T + 6.76, e[9], T + 6.76, 2);
    }
    text(3.3, 18.06, mincho, 8, lblmsg.caption());
    text(3.3, 18.56, mincho, 8, lblmsg2.caption());
    // The result of finish() goes into the report, so the job has to be finished first.
    bool done = ps.finish();
    print::report_finished(app(), ps, done, "印刷出力しました");
    app().mouse_pointer(ui::pointer::Arrow);
}

} // namespace baiu
