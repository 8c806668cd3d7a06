#include "apps/obsview/windows/day_window.h"

#include "apps/obsview/program.h"
#include "apps/obsview/windows/start_window.h"
#include "platform/files/listing.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/sd_register_file.h"

#include <algorithm>
#include <cmath>

namespace obsview {

namespace ui = platform::ui;

void DayChangeWindow::design() {
    caption("日付の選択").move(0, 0, 5145, 3915);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Label2.move(120, 120, 4785, 480).caption("日付の選択").alignment(ui::align::Center);
    Label2.back_color(0x00008000).fore_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 14.25, true);
    Label3.move(240, 720, 300, 360).caption("1").back_style(0).fore_color(0x000000FF);
    Label3.font("ＭＳ Ｐゴシック", 14.25, true);
    Label4.move(540, 720, 300, 360).caption("2").back_style(0).fore_color(0x00FF00FF);
    Label4.font("ＭＳ Ｐゴシック", 14.25, true);
    Label5.move(840, 720, 300, 360).caption("3").back_style(0).fore_color(0x00FF0000);
    Label5.font("ＭＳ Ｐゴシック", 14.25, true);
    lstselectday.move(240, 1140, 4545, 1680).columns(3).font("ＭＳ Ｐゴシック", 11.25);
    Command2.move(3240, 2940, 1545, 420).caption("ｷｬﾝｾﾙ").font("ＭＳ Ｐゴシック", 11.25);
}

DayChangeWindow::DayChangeWindow(ui::App& app, ObsviewProgram& p)
    : Form(app, "Form6"), p_(p), m_(p.module()) {
    lstselectday.on_click = [this] { lstselectday_Click(); };
    Command2.on_click = [this] { unload(); };
}

int register_day_count(const std::string& windows_path) {
    auto entry = platform::files::entry_of(windows_path);
    if (!entry || entry->folder)
        return 0;
    auto records = static_cast<long long>(entry->size / 3072);
    // A register month has at most 31 day records behind its header, whatever the file's length says.
    return static_cast<int>(std::clamp<long long>(records - 1, 0, 31));
}

void DayChangeWindow::on_load() {
    center_on_screen();
    lstselectday.clear();
    int last = m_.sdp_mode == 1 ? std::clamp(m_.sdp_last_day, 0, 31) : register_day_count(m_.genbo_path);
    for (int d = 1; d <= last; ++d)
        lstselectday.add_item(" " + std::to_string(d));
    app().mouse_pointer(ui::pointer::Default);
    // The days of a register cut short are offered as far as it holds them: the user learns which are not.
    if (m_.sdp_mode != 1)
        if (auto file = shared::sd::RegisterFile::open(m_.genbo_path))
            if (int day = file->missing_day_of(m_.genbo_path))
                app().msgbox(shared::sd::cut_short_text(day) + "\n" +
                                 shared::unreadable_file_line(m_.genbo_path),
                             ui::mb::OK + ui::mb::Exclamation, "注意");
}

void DayChangeWindow::lstselectday_Click() {
    int at = lstselectday.list_index();
    if (at < 0)
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    double day = platform::text::val(lstselectday.list(at));
    m_.sel_day = static_cast<int>(std::lround(std::clamp(day, -32768.0, 32767.0)));
    m_.genbo_path = genbo_file_path(m_);
    m_.read_path = m_.genbo_path;
    m_.load_mark = 100;
    ObservationTableWindow& display = p_.display();
    display.mnu_kiji.enabled(true);
    if (m_.sdp_mode == 1)
        display.sdp_datafileread();
    else
        display.datafileread(m_.read_path);
    unload();
    app().mouse_pointer(ui::pointer::Default);
}

} // namespace obsview
