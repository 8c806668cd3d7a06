#include "apps/hazardlog/startup/table_builder.h"
#include "shared/formats/file_limit.h"

#include "apps/hazardlog/program.h"
#include "platform/files/io.h"
#include "platform/files/listing.h"
#include "shared/hazard/search_table.h"

#include <cstdio>

namespace hazardlog {

namespace ui = platform::ui;
namespace files = platform::files;
namespace hz = shared::hazard;

std::string area_table_bytes(const std::string& area_folder) {
    std::string out;
    auto names = files::list_files(area_folder, "*");
    if (!names)
        return out;
    for (const auto& e : *names) {
        const std::string& n = e.name;
        if (e.hidden || n.size() < 2)
            continue;
        std::string head = n.substr(0, 2);
        if ((head != "sg" && head != "SG") || (n.size() >= 3 && n.compare(n.size() - 3, 3, "bak") == 0))
            continue;
        auto file = files::open_read(area_folder + "\\" + n);
        if (!file)
            continue;
        char prefix[hz::kHeaderBytes];
        auto got = file->read_at(0, prefix, sizeof prefix);
        if (!got || *got < hz::kHeaderBytes)
            continue;
        std::string_view bytes(prefix, sizeof prefix);
        bool big = hz::layout_of(bytes, file->length()) != hz::Layout::short_little_endian;
        out += hz::header_of(bytes, big).table_bytes();
    }
    return out;
}

TableBuildWindow::TableBuildWindow(ui::App& app, HazardlogProgram& p) : Form(app, "Form4"), p_(p) {
    Command1.on_click = [this] { unload(); };
    Command2.on_click = [this] { Command2_Click(); };
}

void TableBuildWindow::design() {
    caption("").move(0, 0, 5250, 2235).border_style(ui::border::FixedSingle).control_box(false);
    max_button(false).min_button(false).back_color(ui::rgb(192, 192, 192));
    Label1.caption("検索用テーブルファイルを作成します")
        .move(960, 240, 3255, 495)
        .back_color(ui::kWindowBack)
        .fore_color(ui::rgb(255, 0, 0))
        .alignment(ui::align::Center)
        .font("ＭＳ Ｐゴシック", 12);
    ProgressBar1.move(480, 840, 4215, 375);
    Command2.caption("作成").move(480, 1440, 1095, 495);
    Command1.caption("作成中止").move(3600, 1440, 1095, 495);
}

void TableBuildWindow::on_load() {
    building_ = 0;
}

void TableBuildWindow::on_query_unload(bool& cancel, int mode) {
    // No close box; should the window be closed otherwise while a build runs, the build is stopped instead.
    if (building_ != 0 && mode != ui::unload_mode::FormCode) {
        cancel = true;
        building_ = 0;
    }
}

void TableBuildWindow::MakeTableFile() {
    if (app().msgbox("テーブルファイルをアプリケーションのあるディレクトリに作成します\r作成には時間がかかります",
                     ui::mb::YesNo, "テーブルファイル作成") != ui::mb::IDYES)
        return;
    Module& m = p_.module();
    m.drive_cancel = 0;
    DriveDialog& dialog = p_.drive_dialog();
    dialog.set_table_half(false);
    dialog.center_on_screen();
    dialog.show_modal();
    if (m.drive_cancel == 1)
        return;
    center_on_screen();
    show_modal();
}

void TableBuildWindow::Command2_Click() {
    if (building_ != 0) {
        // Taken at the build's next yield, which then stops it.
        building_ = 0;
        return;
    }
    Module& m = p_.module();
    Command1.enabled(false);
    Label1.caption("検索用デーブルファイルを作成中です");
    ProgressBar1.min(0).max(100).value(0);
    std::string table = app().path() + "\\" + hz::kSearchTableFile;
    std::string backup = app().path() + "\\sgtable.bak";
    // The program's own table from the start of the build on, whether it is then finished, stopped or fails.
    m.table_file = table;
    app().mouse_pointer(ui::pointer::Hourglass);
    Command2.caption("キャンセル");
    building_ = -1;
    bool stopped = false;
    std::string bytes;
    for (int a = 11; a <= 94; ++a) {
        ProgressBar1.value(a);
        if (building_ != -1) {
            stopped = true;
            break;
        }
        if (m.tables.fuken_chiten[static_cast<std::size_t>(a)] != 0) {
            char folder[16];
            std::snprintf(folder, sizeof folder, "\\fuken%02d", a);
            bytes += area_table_bytes(m.data_dir + folder);
        }
        app().do_events();
    }
    if (building_ != -1)
        stopped = true;
    building_ = 0;
    app().mouse_pointer(ui::pointer::Default);
    if (!stopped) {
        // The old table goes to the backup only as the new one goes in.
        if (files::write_file_atomic_with_backup_at(table, bytes, backup) != files::FileError::none)
            app().msgbox(shared::save_failure_text(
                             "検索用テーブルファイルを作成できませんでした。\r以前のテーブルファイルはそのまま残っています。",
                             table),
                         ui::mb::Exclamation, "テーブルファイル作成");
    }
    unload();
}

} // namespace hazardlog
