/*
 * Reads every station of the chosen year, formats the cells of tables 11 and 12 and writes them as
 * one quoted, comma-separated file in code page 932. The save button's handler drives it all in a
 * fixed order: file name, read_all, build_tables, csv_file_text, one atomic write. The text
 * builder works from its arguments alone, so the windows and the shared State are touched by the
 * handler and not by it.
 */
#include "apps/tablebook/csv_window.h"
#include "shared/formats/file_limit.h"

#include "apps/tablebook/program.h"
#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

namespace tablebook {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
// Entry i (from 0) heads row i + 1 of table 11, and kSub11 below must stay in step with it. An
// element's name stands over the first of its columns and blanks fill the rest: 気温 is entry 3, so
// it covers rows 4 to 10, up to 蒸気圧 at row 11.
constexpr const char* kElements11[] = {"", "気圧", "", "気温", "", "", "", "", "", "", "蒸気圧", "相対湿度", "",
                                       "", "風速", "", "", "", "", "", "", "最多風向", "雲量", "蒸発量",
                                       "全天日射量"};
constexpr const char* kElements12[] = {"日照時間", "日照率", "降水量(mm)", "", "", "", "", "最深積雪", "",
                                       "降雪の深さ合計", "日数", "", "", "", "", "", "", "", "", "", "", "", "",
                                       "", ""};
constexpr const char* kSub11[] = {"月", "現地", "海面", "平均", "日最高の平均", "日最低の平均", "最高", "起日",
                                  "最低", "起日", "", "平均", "最小", "起日", "平均", "最大", "風向", "起日",
                                  "最大瞬間", "風向", "起日", "", "", "", ""};
constexpr const char* kSub12[] = {"", "", "合計", "最大1時間", "起日", "最大日量", "起日", "", "起日", "",
                                  "雲量1.5未満", "雲量8.5以上", "不照", "雪", "霧", "雷", "降水量0.5㎜以上",
                                  "降水量1㎜以上", "降水量10㎜以上", "降水量30㎜以上", "積雪0cm以上",
                                  "積雪10cm以上", "積雪20cm以上", "積雪50cm以上", "積雪100cm以上"};

// An empty line means no field yet, so no comma is due. This holds for blank cells too: a first
// field without text still leaves two quotes, and the next call puts its comma.
void field(std::string& line, std::string_view t) {
    if (!line.empty())
        line += ',';
    line += '"';
    line += t;
    line += '"';
}
} // namespace

// With no station the result is empty, without even the headings. The first fields 要素 and 地点番号
// stand over the label column, which is why they are added before the arrays.
std::string csv_file_text(const AllTables& t, const StationNames& names) {
    std::string out;
    if (t.count < 1)
        return out;
    std::string l1, l2;
    field(l1, "要素");
    field(l2, "地点番号");
    for (const char* e : kElements11)
        field(l1, e);
    for (const char* e : kElements12)
        field(l1, e);
    for (const char* e : kSub11)
        field(l2, e);
    for (const char* e : kSub12)
        field(l2, e);
    out += l1 + "\r\n" + l2 + "\r\n";
    for (int st = 1; st <= t.count; ++st) {
        // The key of the month columns comes from the 10-day/monthly file. A station with its yearly file but
        // none of those has key 0 there: it is written under the number its yearly column holds, as the
        // screen's table names it, with its monthly cells empty, and the stations after it follow (the old
        // output ended the file at such a station and lost every later one).
        std::string key = t.tbl11_cells.at(26, 1, st);
        int n = static_cast<int>(text::val(key));
        if (n == 0) {
            n = static_cast<int>(text::val(t.tbl11_cells.at(26, 13, st)));
            key = std::to_string(n);
        }
        // Number and name are joined without a separator, the name cut to five characters. The
        // label is made once and repeated on the station's 13 lines, so each line can be told
        // apart from its neighbours' after sorting.
        std::string label = key + text::left(names.name(n), 5);
        // Column 13 is the year. The line is declared inside the loop because field() relies on it
        // starting empty.
        for (int m = 1; m <= 13; ++m) {
            std::string line;
            field(line, label);
            for (int r = 1; r <= 25; ++r)
                field(line, t.tbl11_cells.at(r, m, st));
            for (int r = 1; r <= 26; ++r)
                field(line, t.tbl12_cells.at(r, m, st));
            out += line + "\r\n";
        }
    }
    return out;
}

// The window keeps a reference to the Tablebook, which must outlive it, and the handlers capture
// this.
CsvWindow::CsvWindow(ui::App& app, Tablebook& p) : Form(app, "Form3"), p_(p) {
    cmdclose.on_click = [this] {
        p_.frmedit.table_closed(p_.frmedit.Option13);
        unload();
    };
    cmd99.on_click = [this] { cmd99_Click(); };
}

void CsvWindow::design() {
    caption("ファイル出力確認").move(0, 0, 6315, 3210).back_color(0x00C0C0C0);
    Label1.move(600, 240, 5175, 615).caption("CSVファイル出力").alignment(ui::align::Center).back_style(0);
    Label1.fore_color(0x00808000).font("ＭＳ Ｐゴシック", 26.25);
    Shape3.move(240, 1200, 615, 615).shape(3).border_color(0x000000FF).border_width(3);
    Label4.move(360, 1320, 375, 375).caption("注").fore_color(0x000000FF).back_style(0);
    Label4.font("ＭＳ Ｐゴシック", 18);
    Label3.move(960, 1080, 4935, 255).caption("①出力するファイルの容量は、800KB程度あります。").back_style(0);
    Label3.font("ＭＳ Ｐゴシック", 11.25);
    Label2.move(960, 1560, 4935, 495).back_style(0).word_wrap(true).font("ＭＳ Ｐゴシック", 11.25);
    Label2.caption("②これ以外のファイル化は、それぞれのデータ表示　　からコピー（クリップボードに貼り付け）して下さい。");
    cmdclose.move(960, 2520, 1455, 375).caption("閉じる／終了").back_color(0x00C0C0FF);
    cmd99.move(2640, 2520, 3135, 375).caption("全地点のデータを出力(コンマ区切り)").back_color(0x00FFC0C0);
    // cancel_error makes a cancelled dialog raise an error; cmd99_Click sees it as a nonzero
    // result of try_statement.
    CommonDialog1.filter("csvファイル(*.csv)|*.csv|すべてのファイル(*.*)|*.*").init_dir("c:").cancel_error(true);
}

void CsvWindow::on_load() {
    center_on_screen();
}

void CsvWindow::cmd99_Click() {
    State& st = p_.st;
    // Cancelling or giving no name leaves here, before the pointer or the State has changed.
    if (ui::try_statement([&] { CommonDialog1.show_save(); }) != 0 || CommonDialog1.file_name().empty())
        return;
    std::string path = CommonDialog1.file_name();
    app().mouse_pointer(ui::pointer::Hourglass);
    // The way out after any failure. It can run before either progress window is shown or while
    // Form5 is still up, hence the loaded() test; the pointer goes back to the arrow before the
    // message box waits for the user.
    auto give_up = [&](const std::string& message) {
        for (ui::Form* f : {static_cast<ui::Form*>(&p_.Form4), static_cast<ui::Form*>(&p_.Form5)})
            if (f->loaded())
                f->unload();
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox(message, ui::mb::Exclamation, "注意");
    };
    StationData d = read_all(st.data_path, st.sel_year, p_.read_progress());
    // The failure is tested before the count, so that a file that could not be read is not
    // reported as a year without files.
    if (!d.failure.empty())
        return give_up(d.failure);
    if (d.count == 0)
        return give_up(st.sel_year + "年の年別値のファイルがありません。\r\nファイルは作成しませんでした。");
    // The three counts in the shared State now stand for all stations read, not for a selection
    // made earlier.
    st.chiten_count = st.tbl11_chiten_count = st.tbl12_chiten_count = d.count;
    // Notes do not stop the output: each is shown, then the work goes on.
    for (const auto& n : d.notes)
        app().msgbox(n, ui::mb::Exclamation, "注意");
    p_.Form4.show();
    p_.Form4.refresh();
    AllTables t;
    t.count = d.count;
    build_tables(p_, d, d.count, t.tbl11_cells, t.tbl12_cells, d.count);
    p_.Form4.unload();

    p_.Form5.show();
    // Lets the new window paint before csv_file_text, which handles no events, takes over the
    // thread.
    app().do_events();
    p_.Form5.prgbar1.max(t.count);
    app().mouse_pointer(ui::pointer::Hourglass);
    std::string csv = csv_file_text(t, st.chiten_names);
    p_.Form5.prgbar1.value(t.count);
    // The whole file or nothing: an old file of the name stays as it was when the write fails.
    auto e = platform::files::write_file_atomic(path, text::utf8_to_cp932_lossy(csv));
    if (e != platform::files::FileError::none)
        return give_up(shared::save_failure_text("ファイルを作成できませんでした。", path));
    p_.Form5.unload();
    p_.Form10.show();
    p_.Form10.refresh();
    // Drops the cells of all stations here rather than at the end of the handler, where they would
    // stay in memory behind the final message box.
    t = AllTables{};
    app().mouse_pointer(ui::pointer::Arrow);
    p_.Form10.unload();
    unload();
    app().msgbox("ファイルを作成しました。", ui::mb::OK, "終了");
}

} // namespace tablebook
