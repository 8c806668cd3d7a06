#include "apps/obsview/windows/display_window.h"

#include "apps/obsview/readers/register_reads.h"

#include "apps/obsview/print/print.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "platform/ui/app.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/sd_register_file.h"
#include "shared/windows/csv_output.h"
#include "shared/windows/grid_copy.h"

namespace obsview {

using namespace platform::ui;

void ObservationTableWindow::design() {
    border_style(border::FixedSingle).control_box(true).min_button(false).max_button(false);
    window_state(window_state::Maximized).back_color(0xC0C0C0).font("ＭＳ 明朝", 14.25);
    lbltitle.move(240, 120, 11655, 450).fore_color(rgb(255, 255, 255)).back_color(rgb(0, 0, 0));
    lbltitle.font("ＭＳ Ｐ明朝", 18, true).border_style(1);
    lbltenki.move(240, 600, 9375, 255).fore_color(0x0000C0).back_color(0xC0C0C0).font("ＭＳ ゴシック", 11.25);
    lbltenki.caption("「現在天気符号」または「現象符号」の数値をクリックすると和文が表示されます");
    MSFlexGrid1.move(240, 840);
    Picture1.visible(false);

    mnuProgEnd.caption("プログラム終了");
    mnu_file.caption("ファイル");
    mnu_clip.caption("コンマ区切りでクリップボードに貼りつけ（記事を除く）").under(mnu_file);
    mnu_dummy0.caption("-").under(mnu_file).visible(false);
    mnu_filecopy.caption("CSV形式で出力（記事を除く）").under(mnu_file).visible(false);
    mnuDataPrint.caption("印刷");
    mnu_preview.caption("プレビュー（画面表示）").under(mnuDataPrint).visible(false);
    mnu_dummy1.caption("-").under(mnuDataPrint).visible(false);
    mnu_printout.caption("印刷").under(mnuDataPrint);
    mnu_selectyear.caption("年の変更").visible(false);
    mnu_point.caption("地点の変更");
    mnu_yymmdd.caption("月日の変更");
    mnu_selectmonth.caption("月の変更").under(mnu_yymmdd);
    mnu_dummy2.caption("-").under(mnu_yymmdd);
    mnu_selectday.caption("日の変更").under(mnu_yymmdd);
    mnu_kiji.caption("記事表示");
    mnu_hyoji.caption("表示データ・形式の変更");
    mnu_nichijikeiretu.caption("日別データを１か月分").under(mnu_hyoji);
    mnu_dummy3.caption("-").under(mnu_hyoji);
    mnu_jijikeiretu.caption("時別データを１か月分").under(mnu_hyoji);
    mnu_dummy4.caption("-").under(mnu_hyoji);
    mnu_hyoshi.caption("表紙データ").under(mnu_hyoji);
    mnu_dummy5.caption("-").under(mnu_hyoji);
    mnu_nichi.caption("日別表示に戻る").under(mnu_hyoji);
    mnu_close.caption("メニュー画面に戻る");
}

ObservationTableWindow::ObservationTableWindow(App& app, Module& m)
    : Form(app, "Form4"), m_(m), remarks_(app) {
    mnuProgEnd.on_click = [this] { this->app().end(); };
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_filecopy.on_click = [this] { mnu_filecopy_Click(); };
    mnu_preview.on_click = [this] {
        print_mode = 0;
        print_display(*this, print_mode);
    };
    mnu_printout.on_click = [this] {
        print_mode = 1;
        print_display(*this, print_mode);
    };
    mnu_point.on_click = [this] { mnu_point_Click(); };
    mnu_selectmonth.on_click = [this] { show_window("Form1"); };
    mnu_selectday.on_click = [this] { show_window("Form6"); };
    mnu_kiji.on_click = [this] { mnu_kiji_Click(); };
    mnu_nichijikeiretu.on_click = [this] { mnu_nichijikeiretu_Click(); };
    mnu_jijikeiretu.on_click = [this] { mnu_jijikeiretu_Click(); };
    mnu_hyoshi.on_click = [this] { mnu_hyoshi_Click(); };
    mnu_nichi.on_click = [this] { mnu_nichi_Click(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
    MSFlexGrid1.on_click = [this] { MSFlexGrid1_Click(); };
}

void ObservationTableWindow::on_load() {
    if (m_.sel_day < 1)
        m_.sel_day = 1;
    m_.hyoji_kind = platform::text::cstr(m_.sel_day);
    if (m_.month_exist_count == 1)
        mnu_selectmonth.enabled(false);
    mnu_nichi.enabled(false);
    mnu_selectyear.enabled(false);

    MSFlexGrid1.visible(false);
    MSFlexGrid1.width(app().screen_width() - 500).height(app().screen_height() - 1800);
    fill_compass_name(m_);
    MSFlexGrid1.cols(44);
    MSFlexGrid1.clear();
    MSFlexGrid1.col_width(-1, 1000);
    for (int c = 1; c < MSFlexGrid1.cols(); ++c)
        MSFlexGrid1.col_alignment(c, grid_align::LeftTop);
    MSFlexGrid1.back_color_fixed(12640477);
    MSFlexGrid1.font_size(10.5);

    if (m_.load_mark != 100)
        return;
    MSFlexGrid1.visible(true);
    int v = year_month(m_);
    if (v >= 187301 && v <= 198903) {
        sdp_datafileread();
    } else if (!m_.genbo_path.empty()) {
        m_.read_path = m_.genbo_path;
        datafileread(m_.read_path);
    }
}

void ObservationTableWindow::on_query_unload(bool& cancel, int mode) {
    // The close box goes back to the selection window, as the menu does; the frame window stays the only
    // way out of the program besides the end commands.
    if (mode == unload_mode::FormControlMenu) {
        cancel = true;
        mnu_close_Click();
    }
}

void ObservationTableWindow::on_unload(bool&) {
    close_companions();
}

void ObservationTableWindow::close_companions() {
    // The day and month change windows and the day choice of the hourly print act on this window; left open
    // they would bring it back with a stale choice.
    for (const char* name : {"Form1", "Form6", "Form10"}) {
        Form* f = app().find_form(name);
        if (f && f != this && f->loaded())
            f->unload();
    }
}

void ObservationTableWindow::show_window(const char* name) {
    if (Form* f = app().find_form(name))
        f->show();
}

namespace {

// The selection window, loaded (its load then runs for return_mode 1); null in a program without one.
Form* selection_window(App& app) {
    Form* f = app.find_form("form7");
    if (f)
        f->load();
    return f;
}

void set_visible(Form& f, const char* name, int index, bool v) {
    if (Control* c = f.find_control(name, index))
        try_statement([&] { c->visible(v); });
}

} // namespace

void ObservationTableWindow::mnu_close_Click() {
    m_.return_mode = 1;
    unload();
    Form* f7 = selection_window(app());
    if (!f7)
        return;
    set_visible(*f7, "Image2", -1, true);
    set_visible(*f7, "Label3", -1, true);
    set_visible(*f7, "lbltitle", -1, true);
    set_visible(*f7, "lblmsg2", 0, true);
    set_visible(*f7, "Image1", -1, false);
    for (int k = 0; k <= 7; ++k)
        set_visible(*f7, "Line1", k, false);
    f7->show();
}

void ObservationTableWindow::mnu_point_Click() {
    m_.return_mode = 1;
    unload();
    Form* f7 = selection_window(app());
    if (!f7)
        return;
    Control* list = f7->find_control(m_.sdp_mode == 1 ? "lstsdpyear" : "lstgenboyear");
    if (list && m_.year_index >= 0 && m_.year_index < list->list_count()) {
        // The list's own handler shows the stations of that year, also when the entry is selected already.
        if (list->list_index() == m_.year_index) {
            if (list->on_click)
                list->on_click();
        } else {
            try_statement([&] { list->list_index(m_.year_index); });
        }
    }
    f7->show();
}

void ObservationTableWindow::menu_states(View view) {
    const bool sd = m_.genbo_mode != 0;
    mnu_kiji.enabled(view == View::one_day && sd);
    mnu_hyoshi.enabled(view != View::cover && sd);
    mnu_nichi.enabled(view != View::one_day);
    mnu_jijikeiretu.enabled(view != View::hourly);
    mnu_nichijikeiretu.enabled(view != View::daily);
    mnu_yymmdd.enabled(true);
    mnu_selectday.enabled(view == View::one_day);
}

void ObservationTableWindow::mnu_hyoshi_Click() {
    m_.hyoji_kind = "表紙データ";
    app().mouse_pointer(pointer::Hourglass);
    hyoshid();
    menu_states(View::cover);
    lbltenki.visible(false);
    app().mouse_pointer(pointer::Default);
}

void ObservationTableWindow::mnu_nichi_Click() {
    m_.hyoji_kind = platform::text::trim(platform::text::cstr(m_.sel_day));
    if (m_.genbo_mode != 0)
        datafileread(m_.read_path);
    else
        sdp_datafileread();
    menu_states(View::one_day);
    if (m_.genbo_mode == 0)
        lbltenki.visible(true);
}

void ObservationTableWindow::mnu_jijikeiretu_Click() {
    m_.hyoji_kind = "時別時系列";
    app().mouse_pointer(pointer::Hourglass);
    if (m_.genbo_mode != 0)
        genbo_jijikei();
    else
        sdp_jijikei();
    menu_states(View::hourly);
    if (m_.genbo_mode == 0)
        lbltenki.visible(true);
    app().mouse_pointer(pointer::Default);
}

void ObservationTableWindow::mnu_nichijikeiretu_Click() {
    m_.hyoji_kind = "日別時系列";
    app().mouse_pointer(pointer::Hourglass);
    if (m_.genbo_mode != 0)
        genbo_nichijikei();
    else
        sdp_nichijikei2();
    app().mouse_pointer(pointer::Default);
    menu_states(View::daily);
    lbltenki.visible(false);
}

void ObservationTableWindow::mnu_kiji_Click() {
    std::string folder = symbol_folder(app().path(), m_.data_path);
    if (folder.empty()) {
        app().msgbox(std::string("天気記号ファイルがありません。　[tenkibmpﾌｫﾙﾀﾞ] 内のﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ\n\n") +
                         "本ﾌﾟﾛｸﾞﾗﾑで2000年4月以前の記事を表示する場合には、以下の操作が必要です。\n" +
                         "操作 ： 本ﾌﾟﾛｸﾞﾗﾑをｲﾝｽﾄｰﾙした CD-ROM 内の \\VIEWER下 [tenkibmpﾌｫﾙﾀﾞ]を、\n" +
                         "そのまま ﾌﾟﾛｸﾞﾗﾑｲﾝｽﾄｰﾙ先のﾄﾞﾗｲﾌﾞの \\(ﾙｰﾄ) または、ｱﾌﾟﾘｹｰｼｮﾝﾊﾟｽ 内へ \n" +
                         "ｺﾋﾟｰして下さい。",
                     mb::OK + mb::Information, "Copy bmp files");
        return;
    }
    remarks_.display(remark_rows, lbltitle.caption(), folder);
}

void ObservationTableWindow::mnu_clip_Click() {
    shared::grid_copy(app(), MSFlexGrid1, lbltitle.caption());
}

void ObservationTableWindow::mnu_filecopy_Click() {
    CommonDialog* dialog = nullptr;
    if (Form* frame = app().find_form("MDIForm1"))
        dialog = dynamic_cast<CommonDialog*>(frame->find_control("CommonDialog1"));
    if (!dialog)
        dialog = &CommonDialog1;
    shared::csv_output(app(), *dialog, MSFlexGrid1, lbltitle.caption(), max_row, max_col);
}

void ObservationTableWindow::show_present_weather(const std::string& cell) {
    auto code = platform::text::cint(platform::text::val(cell));
    if (!code || *code < 0 || *code >= static_cast<int>(m_.tenki_table.size()))
        return;
    // The entry begins with its two code digits; a code the table does not name shows nothing.
    std::string text = platform::text::mid(m_.tenki_table[static_cast<std::size_t>(*code)], 3);
    if (!text.empty())
        app().msgbox(text, mb::OK);
}

void ObservationTableWindow::show_phenomenon(int col, const std::string& cell) {
    if (cell.empty() || cell == " " || cell == "現象なし") {
        app().msgbox("現象なし", mb::OK);
        return;
    }
    // A mark without a digit ("― ", "× ") names no phenomenon, although it reads as 0.
    if (cell.find_first_of("0123456789") == std::string::npos)
        return;
    auto digit = platform::text::cint(platform::text::val(cell));
    if (!digit)
        return;
    int k = 10 * (col - 11) + *digit;
    if (k < 0 || k >= static_cast<int>(m_.gensyo_table.size()))
        return;
    if (!m_.gensyo_table[static_cast<std::size_t>(k)].empty())
        app().msgbox(m_.gensyo_table[static_cast<std::size_t>(k)], mb::OK);
}

void ObservationTableWindow::MSFlexGrid1_Click() {
    if (m_.sdp_mode != 1 || m_.hyoji_kind == "日別時系列")
        return;
    // A click on a heading cell keeps the current cell where it was: it names nothing.
    if (MSFlexGrid1.mouse_row() < MSFlexGrid1.fixed_rows() ||
        MSFlexGrid1.mouse_col() < MSFlexGrid1.fixed_cols())
        return;
    const int row = MSFlexGrid1.row(), col = MSFlexGrid1.col();
    const std::string cell = MSFlexGrid1.text_matrix(row, col);
    if (m_.hyoji_kind == "時別時系列") {
        if (col == 14 && row >= 3 && !cell.empty())
            show_present_weather(cell);
        return;
    }
    if (col == 14 && row >= 3 && row <= 27 && !cell.empty())
        show_present_weather(cell);
    else if (col >= 11 && col <= 15 && row == 39)
        show_phenomenon(col, cell);
}

void ObservationTableWindow::put(int row, int col, const std::string& text) {
    MSFlexGrid1.row(row);
    MSFlexGrid1.col(col);
    MSFlexGrid1.text(text);
}

void ObservationTableWindow::put(int row, int col, const std::string& text, int alignment) {
    MSFlexGrid1.row(row);
    MSFlexGrid1.col(col);
    MSFlexGrid1.cell_alignment(alignment);
    MSFlexGrid1.text(text);
}

void ObservationTableWindow::title(const std::string& text) {
    lbltitle.visible(true);
    lbltitle.caption(text);
    caption(text);
}

void ObservationTableWindow::shape(int rows, int cols, int fixed_rows, int fixed_cols) {
    MSFlexGrid1.fixed_rows(0).fixed_cols(0);
    MSFlexGrid1.rows(rows).cols(cols);
    MSFlexGrid1.fixed_rows(fixed_rows).fixed_cols(fixed_cols);
}

void ObservationTableWindow::one_day_face() {
    MSFlexGrid1.font_name(state().font.name);
}

platform::files::Result<shared::sd::RegisterFile>
ObservationTableWindow::open_month_register(std::optional<Problem>& problem) {
    auto file = shared::sd::RegisterFile::open(m_.genbo_path);
    day_count = 0;
    cut_day = 0;
    if (!file) {
        problem = problem_of(file.error());
        return file;
    }
    int n = std::max(0, std::min(file->day_count(), shared::sd::kMaxDays));
    // A file cut inside its day records still shows its complete days (those after the header record), as
    // the day list offers them, and says that it is cut.
    const auto records = file->length() / shared::sd::kRecordBytes;
    const int complete = records > 0 ? static_cast<int>(std::min<std::uint64_t>(records - 1, n)) : 0;
    // A register of n days is (n + 1) records: one that ends before the last day of its month, at a record's
    // end or inside one, is cut, and says from which day.
    if (shared::sd::check_path(m_.genbo_path))
        cut_day = file->missing_day_of(m_.genbo_path);
    if (!header_fits(*file, m_.genbo_path))
        problem = Problem::bad_header;
    else if (n == 0 || complete < n || cut_day > 0)
        problem = Problem::cut_short;
    day_count = complete;
    return file;
}

ObservationTableWindow::Problem ObservationTableWindow::problem_of(platform::files::FileError error) {
    using platform::files::FileError;
    switch (error) {
    case FileError::file_not_found:
    case FileError::path_not_found:
    case FileError::disk_not_ready:
    case FileError::bad_file_name_or_number:
    case FileError::bad_file_name:
    case FileError::device_unavailable:
        return Problem::missing;
    default:
        return Problem::unreadable;
    }
}

ObservationTableWindow::Problem ObservationTableWindow::problem_of(shared::shd::Error error) {
    switch (error) {
    case shared::shd::Error::bad_line_length:
        return Problem::bad_line_length;
    case shared::shd::Error::bad_line_end:
        return Problem::bad_line_end;
    case shared::shd::Error::missing:
        return Problem::missing;
    default:
        return Problem::unreadable;
    }
}

void ObservationTableWindow::data_file_message(Problem problem, const std::string& path, int day) {
    // A lookup that found nothing may have met a file that is there but cannot be reached (a link in a
    // loop, a folder that may not be looked into): that is no missing file.
    if (problem == Problem::missing && !shared::absent(path, platform::files::FileError::file_not_found))
        problem = Problem::unreadable;
    std::string text;
    switch (problem) {
    case Problem::missing:
        text = "データファイルが見つかりません。";
        break;
    case Problem::unreadable:
        text = "データファイルを読み込めませんでした。";
        break;
    case Problem::cut_short:
        text = shared::sd::cut_short_text(day);
        break;
    case Problem::bad_line_length:
        text =
            "データファイルの形式が違います（1行目の長さが520・550・1520・1550文字のどれでもありません）。";
        break;
    case Problem::bad_line_end:
        text = "データファイルの形式が違います（行の終わりが CR LF ではありません）。";
        break;
    case Problem::bad_header:
        text = "データファイルの形式が違います（見出しの年月がファイル名の年月と違います）。";
        break;
    }
    app().msgbox(text + "\n" + shared::unreadable_file_line(path), mb::OK + mb::Exclamation, "注意");
}

namespace {

struct Heading {
    int col;
    const char* r0;
    const char* r1;
    const char* r2;
};

// nullptr: the heading table leaves the cell as the reader left it.
constexpr const char* kRadiation = "\x01";
constexpr const char* kWeatherUnit = "\x02";
constexpr const char* k980 = "\x03";

const Heading kHourBlock[] = {
    {0, "時別値", nullptr, "観測時刻"},  {1, "気圧", "現地", "hPa"},
    {2, nullptr, "海面", "hPa"},         {3, "気温", nullptr, "℃"},
    {4, "露点温度", nullptr, "℃"},       {5, "蒸気圧", nullptr, "hPa"},
    {6, "相対湿度", nullptr, "％"},      {7, "風向", nullptr, "16方位"},
    {8, "風速", nullptr, "m/s"},         {9, "日照時間", nullptr, "ｈ"},
    {10, "全天日射", "量", kRadiation},  {11, "降水量", nullptr, "mm"},
    {12, "降雪の", "深さ", "㎝"},        {13, "積雪の", "深さ", "㎝"},
    {14, "天気", nullptr, kWeatherUnit}, {15, "視程", nullptr, "㎞"},
    {16, "全雲量", nullptr, "10分比"},
};
const Heading kFirstDaily[] = {
    {0, "日別値", nullptr, nullptr},    {1, "平均気圧", "現地", "hPa"},      {2, nullptr, "海面", "hPa"},
    {3, "最低海面", k980, "hPa"},       {4, nullptr, "起時", "時分"},        {5, "平均気温", nullptr, "℃"},
    {6, "最高気温", nullptr, "℃"},      {7, nullptr, "起時", "時分"},        {8, "最低気温", nullptr, "℃"},
    {9, nullptr, "起時", "時分"},       {10, "平均", "蒸気圧", "hPa"},       {11, "相対湿度", "平均", "％"},
    {12, nullptr, "最小", "％"},        {13, nullptr, "起時", "時分"},       {14, "日照時間", nullptr, "h"},
    {15, "全天", "日射量", kRadiation}, {16, "平均雲量", nullptr, "10分比"},
};
const Heading kSecondDaily[] = {
    {0, "日別値", nullptr, nullptr},        {1, "平均風速", "（風程）", "m/s"},
    {2, "最大風速", nullptr, "m/s"},        {3, nullptr, "風向", "16方位"},
    {4, nullptr, "起時", "時分"},           {5, "最大瞬間", "風速", "m/s"},
    {6, nullptr, "風向", "16方位"},         {7, nullptr, "起時", " h m"},
    {8, "日降水量", nullptr, "mm"},         {9, "最大１時", "間降水量", "mm"},
    {10, nullptr, "起時", "時分"},          {11, "最大10分", "間降水量", "mm"},
    {12, nullptr, "起時", "時分"},          {13, "降雪の", "深さ合計", "cm"},
    {14, nullptr, "当日翌日", "9h-9h cm"},  {15, "最深積雪", nullptr, "cm"},
    {16, "蒸発量", "当日翌日", "9h-9h mm"},
};
const Heading kHourlySeries[] = {
    {0, "時別値", nullptr, "観測日時"}, {1, "気圧", "現地", "hPa"},
    {2, nullptr, "海面", "hPa"},        {3, "気温", nullptr, "℃"},
    {4, "露点", "温度", "℃"},           {5, "蒸気圧", nullptr, "hPa"},
    {6, "相対", "湿度", "％"},          {7, "風向", nullptr, "16方位"},
    {8, "風速", nullptr, "m/s"},        {9, "日照", "時間", "ｈ"},
    {10, "全天", "日射量", kRadiation}, {11, "降水量", nullptr, "mm"},
    {12, "降雪の", "深さ", "㎝"},       {13, "積雪の", "深さ", "㎝"},
    {14, "現在", "天気", kWeatherUnit}, {15, "視程", nullptr, "㎞"},
    {16, "全雲量", nullptr, "10分比"},
};
const Heading kDailySeries[] = {
    {0, "日別値", nullptr, "観測日"},
    {1, "平均気圧", "現地", "hPa"},
    {2, nullptr, "海面", "hPa"},
    {3, "最低海面", k980, "hPa"},
    {4, nullptr, "起時", "時分"},
    {5, "平均気温", nullptr, "℃"},
    {6, "最高気温", nullptr, "℃"},
    {7, nullptr, "起時", "時分"},
    {8, "最低気温", nullptr, "℃"},
    {9, nullptr, "起時", "時分"},
    {10, "平均", "蒸気圧", "hPa"},
    {11, "相対湿度", "平均", "％"},
    {12, nullptr, "最小", "％"},
    {13, nullptr, "起時", "時分"},
    {14, "日照時間", nullptr, "h"},
    {15, "全天日射", "量", kRadiation},
    {16, "平均雲量", nullptr, "10分比"},
    {17, "平均風速", "（風程）", "m/s"},
    {18, "最大風速", nullptr, "m/s"},
    {19, nullptr, "風向", "16方位"},
    {20, nullptr, "起時", "時分"},
    {21, "最大瞬間", "風速", "m/s"},
    {22, nullptr, "風向", "16方位"},
    {23, nullptr, "起時", "時分"},
    {24, "日降水量", nullptr, "mm"},
    {25, "最大1時間", "降水量", "mm"},
    {26, nullptr, "起時", "時分"},
    {27, "最大10分間", "降水量", "mm"},
    {28, nullptr, "起時", "時分"},
    {29, "降雪の", "深さ合計", "cm"},
    {30, nullptr, "当日翌日", "9h-9h cm"},
    {31, "最深積雪", nullptr, "cm"},
    {32, "蒸発量", "当日翌日", "9h-9h mm"},
    {33, "天気概況", "昼(06～18時)", nullptr},
    {34, nullptr, "夜(18～翌日06時)", nullptr},
};
const Heading kDailySeriesText[] = {
    {35, "大気現象１(日原簿61コラム)", nullptr, nullptr},
    {36, "大気現象２(日原簿62コラム)", nullptr, nullptr},
    {37, "大気現象３(日原簿63コラム)", nullptr, nullptr},
    {38, "大気現象４(日原簿64コラム)", nullptr, nullptr},
    {39, "大気現象５(日原簿65コラム)", nullptr, nullptr},
    {40, "降水強風", "時間", "h"},
};

} // namespace

// Writes a heading table at rows top to top + 2, resolving the texts that depend on the period and source.
static void write_headings(ObservationTableWindow& f, const Module& m, int top, const Heading* begin,
                           const Heading* end) {
    std::string radiation = platform::text::val(m.sel_year) > 1980 ? "MJ/㎡" : "cal/c㎡";
    std::string weather_unit = m.genbo_mode == 0 ? "(符号)" : "";
    std::string note_980 = year_month(m) <= 200006 ? "気圧≦980" : " ";
    auto& g = f.MSFlexGrid1;
    for (const Heading* h = begin; h != end; ++h) {
        const char* texts[3] = {h->r0, h->r1, h->r2};
        for (int r = 0; r < 3; ++r) {
            const char* t = texts[r];
            if (!t)
                continue;
            std::string s = t == kRadiation     ? radiation
                            : t == kWeatherUnit ? weather_unit
                            : t == k980         ? note_980
                                                : t;
            g.row(top + r);
            g.col(h->col);
            g.text(s);
        }
    }
}

void ObservationTableWindow::nichi_yoso_hyoji() {
    write_headings(*this, m_, base_row, std::begin(kHourBlock), std::end(kHourBlock));
    write_headings(*this, m_, base_row + 28, std::begin(kFirstDaily), std::end(kFirstDaily));
    write_headings(*this, m_, base_row + 33, std::begin(kSecondDaily), std::end(kSecondDaily));
    put(base_row + 38, 0, "天気　昼:");
    put(base_row + 39, 0, "概況　夜:");
    if (m_.sdp_mode == 1 && m_.genbo_mode == 0)
        for (int k = 1; k <= 5; ++k)
            put(base_row + 38, 10 + k, "大気現象" + std::to_string(k));
}

void ObservationTableWindow::jijikei_yoso_hyoji() {
    write_headings(*this, m_, base_row, std::begin(kHourlySeries), std::end(kHourlySeries));
}

void ObservationTableWindow::nichijikei_yoso_hyoji() {
    write_headings(*this, m_, base_row, std::begin(kDailySeries), std::end(kDailySeries));
    if (m_.sdp_mode == 1 && MSFlexGrid1.cols() >= 41)
        write_headings(*this, m_, base_row, std::begin(kDailySeriesText), std::end(kDailySeriesText));
}

void ObservationTableWindow::tenkigai_hyoji(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                                            std::uint8_t b4, int x, int y) {
    int count = 0;
    for (std::uint8_t b : {b1, b2, b3, b4}) {
        int n = 0;
        auto pieces = shared::sd::summary_pieces(b, n);
        for (int i = 0; i < n; ++i) {
            int col = x + count - 1;
            if (col >= 0 && col < MSFlexGrid1.cols())
                put(base_row + y, col, pieces[static_cast<std::size_t>(i)], grid_align::LeftCenter);
            ++count;
        }
    }
}

void ObservationTableWindow::tenkigain(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4,
                                       int x, int y) {
    std::string text;
    for (std::uint8_t b : {b1, b2, b3, b4}) {
        int n = 0;
        auto pieces = shared::sd::summary_pieces(b, n);
        for (int i = 0; i < n; ++i)
            text += pieces[static_cast<std::size_t>(i)] + " ";
    }
    put(base_row + y, x, text, grid_align::LeftCenter);
}

} // namespace obsview
