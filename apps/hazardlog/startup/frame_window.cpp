#include "apps/hazardlog/startup/frame_window.h"

#include "apps/hazardlog/program.h"
#include "apps/hazardlog/startup/settings.h"
#include "platform/files/drives.h"
#include "platform/files/operations.h"
#include "platform/files/path.h"
#include "shared/formats/settings_file.h"

namespace hazardlog {

namespace ui = platform::ui;
namespace files = platform::files;

FrameWindow::FrameWindow(ui::App& app, HazardlogProgram& p) : Form(app, "MDIForm1"), p_(p) {
    make_mdi_frame();
    dispken.on_click = [this] { p_.search().show_in_front(); };
    mnuFOpen.on_click = [this] { mnuFOpen_Click(); };
    mnuchcddr.on_click = [this] {
        p_.drive_dialog().set_table_half(true);
        p_.drive_dialog().center_on_screen();
        p_.drive_dialog().show_modal();
    };
    mnumktb.on_click = [this] { p_.builder().MakeTableFile(); };
    mnuExit.on_click = [this] { p_.end_program(); };
    winseiretu.on_click = [this] { arrange(0); };
}

void FrameWindow::design() {
    caption(kTitle).back_color(ui::rgb(128, 128, 128)).window_state(ui::window_state::Maximized);
    mnuFile.caption("ファイル");
    dispken.caption("検索画面表示").under(mnuFile);
    mnuFOpen.caption("資料ファイルを開く").under(mnuFile);
    lin.caption("-").under(mnuFile);
    mnuchcddr.caption("データドライブの変更").under(mnuFile);
    lin2.caption("-").under(mnuFile);
    mnumktb.caption("テーブルファイルの作成").under(mnuFile);
    line3.caption("-").under(mnuFile);
    mnuExit.caption("プログラム終了").under(mnuFile);
    winseiretu.caption("重ねて表示");
}

void FrameWindow::work_menus(bool enabled) {
    for (ui::Menu* m : {&dispken, &mnuFOpen, &mnuchcddr, &mnumktb})
        m->enabled(enabled);
}

void FrameWindow::on_load() {
    auto& start = p_.start_screen();
    start.center_on_screen();
    start.show_modal();
    find_data();
    p_.search().show();
    files::set_current_folder(app().path());
}

void FrameWindow::find_data() {
    Module& m = p_.module();
    int data_found = 0;
    m.inifile_path = app().path() + "\\" + kSettingsFile;
    // The settings of the last run are taken as they stand, whether or not their paths still exist.
    if (auto s = read_settings(m.inifile_path)) {
        m.data_dir = s->data_dir;
        m.table_file = s->table_file;
        // One that is there but cannot be read leaves both empty: the user is told which file and why, and
        // nothing is offered in its place.
        if (std::string failure = shared::settings_failure_text(m.inifile_path); !failure.empty())
            app().msgbox(failure, ui::mb::Exclamation, "ファイルエラー");
        return;
    }
    auto table = files::DriveTable::current();
    // Where nothing is found the data directory is the program's own drive.
    std::string own_drive;
    if (const files::Drive* d = table.drive_of(std::filesystem::path(app().path())))
        own_drive = std::string(1, d->letter) + ":";
    std::string found_dir, found_table;
    for (const auto& d : table.drives()) {
        std::string root = std::string(1, static_cast<char>(d.letter - 'a' + 'A')) + ":";
        int type = table.drive_type(root);
        if (type >= 1 && type <= 5) {
            m.table_file = root + "\\sgdata\\sgtable.stb";
            if (files::file_exists(m.table_file)) {
                found_dir = root + "\\sgdata";
                found_table = m.table_file;
                data_found = 1;
                continue;
            }
        }
        m.data_dir = own_drive;
    }
    if (data_found == 1) {
        m.data_dir = found_dir;
        m.table_file = found_table;
    } else if (m.data_dir.empty()) {
        m.data_dir = own_drive;
    }
    std::string local = app().path() + "\\sgtable.stb";
    if (files::file_exists(local)) {
        int answer = app().msgbox("本プログラムのあるディレクトリにテーブルファイルが存在します\r\r" + local +
                                      "\r\rこのファイルを検索用テーブルファイルとして選択しますか",
                                  ui::mb::YesNo + ui::mb::DefaultButton2, "テーブルファイルの確認");
        if (answer == ui::mb::IDYES) {
            m.table_file = local;
            data_found = 1;
        } else if (data_found == 0) {
            m.table_file = local;
        }
    }
    if (data_found == 0) {
        int answer = app().msgbox("本プログラム用のテーブルファイルがありません\rこのファイルを作成しますか",
                                  ui::mb::YesNo, "ﾃｰﾌﾞﾙﾌｧｲﾙ作成");
        if (answer == ui::mb::IDYES)
            p_.builder().MakeTableFile();
        else
            m.table_file = local;
    }
}

void FrameWindow::mnuFOpen_Click() {
    app().msgbox("異常気象・気象災害の資料ファイルを直接開きます\r資料ﾌｧｲﾙは頭文字が「sg」です\r"
                 "その後に年、通年番号、国際地点番号下３桁と続きます",
                 ui::mb::OK, "注意");
    CommonDialog1.filter("異常気象・気象災害資料ファイル(SG*) |sg*| All Files(*.*)|*.*");
    CommonDialog1.show_open();
    std::string path = CommonDialog1.file_name();
    if (CommonDialog1.cancelled() || path.empty())
        return;
    auto length = files::file_length(path);
    if (!length)
        return;
    if (*length != 10437 && *length != 3072) {
        app().msgbox("選択されたファイルは異常気象・気象災害の資料ファイルではありません\r正しい資料ﾌｧｲﾙを選択して下さい",
                     ui::mb::OK, "注意");
        return;
    }
    RecordSheetWindow& sheet = p_.default_sheet();
    if (sheet.loaded())
        sheet.unload();
    p_.module().sg_file = path;
    sheet.caption(path);
    if (sheet.record_missing())
        sheet.unload();
    else
        sheet.show();
}

void FrameWindow::on_query_unload(bool& cancel, int) {
    cancel = true;
    // A running search or build is asked to stop; the program ends once it has.
    if (p_.busy()) {
        p_.search().request_stop();
        p_.builder().request_stop();
        return;
    }
    p_.end_program();
}

} // namespace hazardlog
