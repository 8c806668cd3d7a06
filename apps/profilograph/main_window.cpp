#include "apps/profilograph/main_window.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"

#include "apps/profilograph/numeric_save.h"
#include "platform/files/io.h"
#include "platform/text/cp932.h"

#include "platform/files/operations.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"
#include "platform/ui/app.h"

#include <algorithm>

namespace profilograph {

namespace ui = platform::ui;
namespace files = platform::files;
namespace text = platform::text;
namespace mb = ui::mb;

DiagramWindow::DiagramWindow(ui::App& app) : Form(app, "Form1") {
    Command1.on_click = [this] { Command1_Click(); };
    Combo1.on_click = [this] { StnIdxRead(); };
    Combo1.on_change = [this] {
        const int m = text_value(Combo2), d = text_value(Combo3);
        // Stepping across the turn of a year sets the year while the date is still 1 January or 31 December:
        // the month that follows reads the index.
        if (!(m == 1 && d == 1) && !(m == 12 && d == 31))
            StnIdxRead();
    };
    Combo2.on_change = [this] { StnIdxRead(); };
    Combo2.on_click = [this] { Combo2_Click(); };
    Command8.on_click = [this] {
        if (settings.Period == 1)
            step_day(-1);
        else
            step_hours(-1);
    };
    Command9.on_click = [this] {
        if (settings.Period == 1)
            step_day(1);
        else
            step_hours(1);
    };
    Command6.on_click = [this] {
        if (stations.StnCount > 0 && Combo4.list_index() < stations.StnCount - 1) {
            Combo4.list_index(Combo4.list_index() + 1);
            Command1_Click();
        }
    };
    Command7.on_click = [this] {
        if (stations.StnCount > 0 && Combo4.list_index() > 0) {
            Combo4.list_index(Combo4.list_index() - 1);
            Command1_Click();
        }
    };
    Command3.on_click = [this] { Command3_Click(); };
    auto dialog = [](ui::Form* const& f) {
        return [&f] {
            if (f)
                f->show();
        };
    };
    Command5.on_click = dialog(folder_window);
    Command2.on_click = dialog(image_window);
    Command11.on_click = dialog(settings_window);
    Command4.on_click = [this] {
        if (plot.PlotDone == 0)
            this->app().msgbox(kNotShown, mb::OK, kTitle);
        else if (print_window)
            print_window->show();
    };
    Command10.on_click = [this] { end_program(); };
}

void DiagramWindow::design() {
    caption(std::string(kTitle) + "  Ver." + kVersion).move(0, 0, 11385, 8655);
    icon(app().path() + "/profilograph_icon.png");
    const char* kFont = "ＭＳ Ｐゴシック";
    font(kFont, 9);
    Frame3.move(60, 60, 1155, 735).caption("ファイル");
    Command5.in(Frame3).move(60, 240, 1035, 435).caption("設　定");
    Command5.tooltip("データファイルの格納先を設定します(一度行えばOK)");
    Frame4.move(60, 840, 1155, 1995).caption("日 時");
    ui::Control* combos[4] = {&Combo1, &Combo2, &Combo3, &Combo5};
    ui::Control* labels[4] = {&Label1, &Label2, &Label3, &Label4};
    const char* units[4] = {"年", "月", "日", "時"};
    for (int i = 0; i < 4; ++i) {
        combos[i]->in(Frame4).move(300, 240 + 300 * i, 795, 300);
        labels[i]->in(Frame4).move(60, 270 + 300 * i, 225, 255).caption(units[i]);
    }
    Combo1.text("????");
    Combo2.text("??");
    Combo3.text("??");
    Combo5.text("??");
    Command8.in(Frame4).move(60, 1500, 495, 435).caption("≪").tooltip("前の日（時刻）を表示します");
    Command9.in(Frame4).move(600, 1500, 495, 435).caption("≫").tooltip("次の日（時刻）を表示します");
    Frame1.move(60, 2880, 1155, 1095).caption("地 点");
    Combo4.in(Frame1).move(60, 240, 1035, 300).text("????");
    Command7.in(Frame1).move(60, 600, 495, 435).caption("≪").tooltip("前の地点を表示します");
    Command6.in(Frame1).move(600, 600, 495, 435).caption("≫").tooltip("次の地点を表示します");
    Frame2.move(60, 4020, 1155, 915).caption("表示ｵﾌﾟｼｮﾝ");
    Command11.in(Frame2).move(60, 240, 1035, 615).caption("設　定").tooltip("表示方法の詳細を設定します");
    Command1.move(120, 5220, 1035, 615).caption("表　示").tooltip("表示を開始します");
    ProgressBar1.move(60, 5880, 1155, 135);
    Command4.move(120, 6060, 1035, 435).caption("印　刷").tooltip("表示内容をプリンタから出力します");
    Command2.move(120, 6540, 1035, 435).caption("画像保存");
    Command2.tooltip("表示されている図をクリップボードにコピーしたり画像ファイルとして保存します");
    Command3.move(120, 7020, 1035, 435).caption("数値保存");
    Command3.tooltip("表示内容を数値（テキスト）としてファイルに保存します");
    Command10.move(120, 7500, 1035, 615).caption("終　了").tooltip("終了します");
    for (ui::PictureBox* p : {&Picture1, &Picture2}) {
        p->back_color(ui::kWindowBack).fore_color(ui::kWindowText).border_style(0);
        p->auto_redraw(true);
    }
    Picture1.move(2460, 60, 8775, 8055);
    Picture2.move(1620, 60, 555, 495).visible(false);
}

std::string DiagramWindow::beside(const char* name) const {
    return app().path() + "/" + name;
}

int DiagramWindow::text_value(const ui::Control& c) const {
    return text::to_integer_or<int>(text::val(c.text()), 0);
}

void DiagramWindow::on_load() {
    const int year = app().now().year;
    for (int y = year; y >= 2001; --y)
        Combo1.add_item(std::to_string(y));
    for (int m = 1; m <= 12; ++m)
        Combo2.add_item(std::to_string(m));
    for (int d = 1; d <= 31; ++d)
        Combo3.add_item(std::to_string(d));
    for (int h = 1; h <= 24; ++h)
        Combo5.add_item(std::to_string(h));

    const int sw = app().screen_width(), sh = app().screen_height();
    width(static_cast<int>(1.335 * sh));
    height(sh - 420);
    // The picture fills the window below its top margin; the frame of this desktop is taller than the one
    // the sizes were made for, so the client area bounds the height.
    Picture1.width(width() - 1500);
    Picture1.height(std::min(height() - 550, scale_height() - 120));
    Picture1.left(1300);
    left(std::max(0, sw / 2 - width() / 2));
    top(std::max(0, static_cast<int>(sh * 0.5 - height() * 0.5 - 210)));

    settings = DisplaySettings{};
    read_env_table(beside(kEnvTableFile), settings);
    // A settings file that is there but cannot be read is named with its reason, so that the start on the
    // defaults (no data folder yet) is not taken for a folder that went missing.
    if (std::string failure = shared::settings_failure_text(beside(kEnvTableFile)); !failure.empty())
        app().msgbox(failure, mb::OK + mb::Exclamation, kTitle);
    apply_period_rule();
    if (settings.DataKind == 1 || settings.DataKind == 3) {
        settings.BadDataShow = 1;
        if (settings.FillElement == 3 || settings.FillElement == 4)
            settings.FillElement = 0;
    }
    restore_last_date();
    plot.PlotDone = 0;
}

void DiagramWindow::apply_period_rule() {
    if (settings.Period == 1) {
        Combo5.text("24");
        Combo5.enabled(false);
        Command3.enabled(true);
    } else {
        Command3.enabled(false);
        Combo5.enabled(true);
    }
}

void DiagramWindow::restore_last_date() {
    const std::vector<int> v = read_last_date(beside(kLastDateFile));
    if (v.size() < 1)
        return;
    Combo1.text(text::format_number(v[0], "0000"));
    ui::Control* rest[3] = {&Combo2, &Combo3, &Combo5};
    for (std::size_t i = 1; i <= 3; ++i) {
        if (v.size() <= i)
            return;
        rest[i - 1]->text(std::to_string(v[i]));
    }
    if (v.size() < 5)
        return;
    const int p = std::max(v[4], 1);
    // A stored position beyond the station list ends the restore, as any other failure does.
    if (p - 1 >= Combo4.list_count())
        return;
    Combo4.list_index(p - 1);
}

void DiagramWindow::Combo2_Click() {
    StnIdxRead();
    const int m = text_value(Combo2);
    const int n = days_in_month(text_value(Combo1), m);
    Combo3.clear();
    for (int d = 1; d <= n; ++d)
        Combo3.add_item(std::to_string(d));
    Combo3.text("1");
}

void DiagramWindow::StnIdxRead() {
    const int y = text_value(Combo1), m = text_value(Combo2);
    if (y == 0 || m == 0)
        return;
    const std::string ym = text::format_number(y, "0000") + text::format_number(m, "00");
    const std::string& folder = settings.DataFolder;
    // An empty folder (none chosen yet) is reported as missing: nothing is looked for under the current one.
    if (folder.empty() || !files::folder_exists(folder)) {
        app().msgbox(
            "指定したデータフォルダがありません。［設定］をクリックしてデータフォルダを指定してください。",
            mb::OK, kTitle);
        stations.StnCount = 0;
        return;
    }
    if (!files::folder_exists(folder + "\\" + ym)) {
        app().msgbox("指定した年月のデータはありません。年月を再指定してください。", mb::OK, kTitle);
        stations.StnCount = 0;
        return;
    }
    const std::string path = station_index_path(folder, y, m);
    // A file that is there but cannot be reached (its folder closed, a link in a loop, a folder in its place)
    // is no missing one: the reader below names it with its reason.
    if (!files::file_exists(path) && !files::read_refusal(path).there) {
        if (y <= 2001 || (y == 2002 && m <= 3))
            app().msgbox(
                "2002年01月以前に還元された古い形式（地点情報ファイルなし、受信強度収録）のデータファイルで"
                "す｡2002年05月以降に還元された新しい形式のデータファイル（地点情報ファイルあり、S/N比収録）"
                "を使ってください。",
                mb::OK, kTitle);
        else
            app().msgbox("指定した年・月の地点情報ファイル(" + path +
                             ")がありません。地点情報ファイルを確認してください。\r" +
                             shared::unreadable_file_line(path),
                         mb::OK, kTitle);
        stations.StnCount = 0;
        return;
    }
    const IndexRead r = read_station_index(path, stations);
    if (r != IndexRead::ok)
        app().msgbox(
            folder +
                " を開こうとしてエラーが発生しました。データドライブを確認するか、ファイル設定によりデー"
                "タフォルダを再指定して下さい。" +
                (r == IndexRead::unreadable ? "\r" + shared::bad_file_line(path) : std::string()),
            mb::OK, kTitle);
    if (r == IndexRead::unreadable)
        return;
    const int p = Combo4.list_index();
    Combo4.clear();
    for (int i = 1; i <= stations.StnCount; ++i)
        Combo4.add_item(stations.StnName[static_cast<std::size_t>(i)]);
    if (stations.StnCount == 0)
        return;
    Combo4.list_index(p < 0 || p + 1 > stations.StnCount ? 0 : p);
}

void DiagramWindow::Command1_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    if (stations.StnCount > 0) {
        ReadDraw_Kyousei();
        WriteLastDate();
    }
    app().mouse_pointer(ui::pointer::Default);
}

void DiagramWindow::DataRead() {
    ReadRequest r;
    r.folder = settings.DataFolder;
    r.period = settings.Period;
    r.chosen = {text_value(Combo1), text_value(Combo2), text_value(Combo3)};
    r.end_hour = text_value(Combo5);
    r.station_position = Combo4.list_index() + 1;
    const int i = std::clamp(r.station_position, 0, kMaxStations);
    r.station_no = stations.StnNo[static_cast<std::size_t>(i)];
    ProgressBar1.min(0).max(3);
    std::vector<std::string> unreadable;
    const ReadResult result = data_read(
        *day, r, settings.DataKind, settings.BadDataShow, [this](int v) { ProgressBar1.value(v); },
        &unreadable);
    if (result == ReadResult::no_folder)
        app().msgbox("指定したフォルダ：" + settings.DataFolder + "がありません。", mb::OK, kTitle);
    // A day file that is there but cannot be read leaves its hours empty as a missing one does, but it is no
    // day without observations.
    if (!unreadable.empty())
        app().msgbox(shared::unreadable_text("ファイル", unreadable), mb::Exclamation, kTitle);
}

void DiagramWindow::Plot_Main(platform::draw::Surface& target, bool printer) {
    Plotter p(plot, *day, settings, stations, target, printer);
    // A contour image takes long: the screen shows it growing column by column, whatever the target.
    p.on_column = [this] { Picture1.refresh(); };
    p.Plot_Main();
}

void DiagramWindow::ReadDraw_Kyousei() {
    DataRead();
    Picture1.cls();
    Plot_Main(Picture1.surface(), false);
    Picture1.refresh();
}

void DiagramWindow::ReadDraw_Joukentsuki() {
    const int y = text_value(Combo1), m = text_value(Combo2), d = text_value(Combo3);
    const int s = Combo4.list_index() + 1;
    auto in_memory = [&] {
        return day->SlotYear[23] != 0 && day->SlotMonth[23] != 0 && day->SlotDay[23] != 0 &&
               day->ShownStation != 0;
    };
    if ((s != day->ShownStation || d != day->SlotDay[23] || m != day->SlotMonth[23] ||
         y != day->SlotYear[23]) &&
        in_memory())
        DataRead();
    if (in_memory()) {
        Picture1.cls();
        Plot_Main(Picture1.surface(), false);
        Picture1.refresh();
    }
}

void DiagramWindow::set_date_texts(Date d) {
    Combo1.text(text::format_number(d.year, "0000"));
    Combo2.text(text::format_number(d.month, "0"));
    Combo3.text(text::format_number(d.day, "0"));
}

void DiagramWindow::step_day(int days) {
    Date d{text_value(Combo1), text_value(Combo2), text_value(Combo3)};
    day->SlotYear[24] = static_cast<std::int16_t>(d.year);
    day->SlotMonth[24] = static_cast<std::int16_t>(d.month);
    day->SlotDay[24] = static_cast<std::int16_t>(d.day);
    set_date_texts(add_days(d, days));
    Command1_Click();
}

void DiagramWindow::step_hours(int sign) {
    Date d{text_value(Combo1), text_value(Combo2), text_value(Combo3)};
    day->SlotYear[24] = static_cast<std::int16_t>(d.year);
    day->SlotMonth[24] = static_cast<std::int16_t>(d.month);
    day->SlotDay[24] = static_cast<std::int16_t>(d.day);
    const int h = text_value(Combo5);
    int next = h + 6 * sign;
    if (sign < 0 && h < 7) {
        set_date_texts(add_days(d, -1));
        next += 24;
    } else if (sign > 0 && h > 18) {
        set_date_texts(add_days(d, 1));
        next -= 24;
    }
    Combo5.text(text::format_number(next, "#0"));
    Command1_Click();
}

bool DiagramWindow::WriteEnvTable() {
    return write_env_table(beside(kEnvTableFile), settings) == files::FileError::none;
}

void DiagramWindow::WriteLastDate() {
    // A failed write keeps the old file: the next display tries again.
    (void)write_last_date(beside(kLastDateFile), day->SlotYear[23], day->SlotMonth[23], day->SlotDay[23],
                          day->SlotHour[24], day->ShownStation);
}

void DiagramWindow::Command3_Click() {
    if (plot.PlotDone == 0) {
        app().msgbox(kNotShown, mb::OK, kTitle);
        return;
    }
    CommonDialog1.cancel_error(true).flags(2 | 4);
    CommonDialog1.filter("すべてのファイル (*.*)|*.*|テキスト(CSV)ファイル (*.csv)|*.csv").filter_index(2);
    CommonDialog1.file_name(numeric_save_name(*day, stations));
    if (CommonDialog1.show_save() != 0 || CommonDialog1.cancelled() || CommonDialog1.file_name().empty())
        return;
    const std::string path = CommonDialog1.file_name();
    // The whole file or nothing: a file of that name stays as it was when the write fails.
    const std::string bytes = text::utf8_to_cp932_lossy(numeric_save_text(*day, stations));
    if (files::write_file_atomic(path, bytes) != files::FileError::none)
        app().msgbox(shared::save_failure_text("ファイルを保存できませんでした。", path),
                     mb::OK + mb::Exclamation, kTitle);
}

void DiagramWindow::end_program() {
    if (!WriteEnvTable())
        app().msgbox(shared::save_failure_text("表示設定を保存できませんでした。", beside(kEnvTableFile)),
                     mb::OK + mb::Exclamation, kTitle);
    app().end();
}

void DiagramWindow::on_unload(bool&) {
    end_program();
}

} // namespace profilograph
