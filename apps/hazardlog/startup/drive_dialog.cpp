#include "apps/hazardlog/startup/drive_dialog.h"

#include "apps/hazardlog/program.h"
#include "platform/files/drives.h"
#include "platform/files/listing.h"
#include "platform/files/operations.h"
#include "platform/files/path.h"

namespace hazardlog {

namespace ui = platform::ui;
namespace files = platform::files;

namespace {

constexpr ui::Color kBlue = ui::rgb(0, 0, 255);
constexpr ui::Color kTeal = ui::rgb(0, 192, 192);

std::string shown_path(const std::string& posix) {
    return files::DriveTable::current().windows_path(std::filesystem::path(posix));
}

// The folder a path names, for a folder list: the nearest existing folder on its way.
std::string folder_of(const std::string& path) {
    if (auto p = files::resolve(path); p && std::filesystem::is_directory(*p))
        return p->string();
    std::string up = path;
    while (!up.empty()) {
        auto cut = up.find_last_of("\\/");
        if (cut == std::string::npos)
            break;
        up.erase(cut);
        if (auto p = files::resolve(up.empty() ? "\\" : up); p && std::filesystem::is_directory(*p))
            return p->string();
    }
    return {};
}

} // namespace

DriveDialog::DriveDialog(ui::App& app, HazardlogProgram& p) : Form(app, "Form2"), p_(p) {
    Label1.add(0), Label1.add(1);
    Label2.add(0), Label2.add(1);
    for (int i = 0; i <= 4; ++i)
        Label3.add(i);
    Label4.add(0), Label4.add(1);
    for (int i = 0; i <= 3; ++i)
        Shape1.add(i);
    Drive1.on_change = [this] { to_drive(Drive1, Dir1); };
    Dir1.on_change = [this] { Text1.text(shown_path(Dir1.path())); };
    Drive2.on_change = [this] { to_drive(Drive2, Dir2); };
    Dir2.on_change = [this] { File1.path(Dir2.path()); };
    File1.on_click = [this] {
        if (File1.list_index() >= 0)
            Text2.text(shown_path(Dir2.path()) + "\\" + File1.list(File1.list_index()));
    };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] {
        p_.module().drive_cancel = 1;
        unload();
    };
}

void DriveDialog::design() {
    caption("データドライブの選択").move(0, 0, 8460, 7170).border_style(ui::border::FixedSingle);
    max_button(false).min_button(false).back_color(ui::rgb(192, 192, 192));
    const int boxes[4][4] = {{120, 360, 4695, 2415}, {4800, 360, 3480, 2415}, {120, 3360, 4695, 2895},
                             {4800, 3360, 3495, 2895}};
    for (int i = 0; i < 4; ++i)
        Shape1(i).move(boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3]);
    auto heading = [&](ui::Label& l, const char* text, int left, int top, int width) {
        l.caption(text).move(left, top, width, 300).alignment(ui::align::Center).font("ＭＳ Ｐゴシック", 11.25, true);
        l.fore_color(kBlue).back_color(kTeal);
    };
    heading(Label1(0), "資料（データ）があるドライブ・ディレクトリをクリックして選択して下さい", 600, 0, 7380);
    heading(Label1(1), "テーブルファイルをクリックして選択して下さい", 1800, 3000, 4800);
    auto small = [&](ui::Label& l, const char* text, int left, int top, int width) {
        l.caption(text).move(left, top, width, 255).alignment(ui::align::Center).font("ＭＳ Ｐゴシック", 9, true);
        l.fore_color(kBlue).back_color(ui::kWindowBack);
    };
    small(Label3(0), "ドライブ", 360, 480, 1935);
    small(Label3(1), "ディレクトリ", 2520, 480, 2040);
    small(Label3(2), "ドライブ", 360, 3480, 1935);
    small(Label3(3), "ディレクトリ", 360, 4320, 1935);
    small(Label3(4), "ファイル", 2520, 3480, 2055);
    small(Label4(0), "データドライブ・ディレクトリ名", 5040, 480, 3015);
    small(Label4(1), "テーブルファイル名", 5040, 3480, 3015);
    Drive1.move(360, 840, 1935, 315);
    Dir1.move(2520, 840, 2040, 1665);
    Text1.move(5040, 840, 3015, 270).font("ＭＳ Ｐゴシック", 9, true);
    Label2(1)
        .caption("通常データディレクトリは\"sgdata\"という名前で作成されています")
        .move(5040, 1200, 3015, 735)
        .back_color(ui::rgb(255, 255, 128))
        .word_wrap(true);
    Drive2.move(360, 3840, 1935, 315);
    Dir2.move(360, 4680, 1935, 1350);
    File1.move(2520, 3840, 2055, 2250).font("ＭＳ Ｐゴシック", 9, true).pattern("*.stb");
    Text2.move(5040, 3840, 3015, 270).font("ＭＳ Ｐゴシック", 9, true);
    Label2(0)
        .caption("通常テーブルファイルは\"sgtable.stb\"という名前で作成されています")
        .move(5040, 4320, 3015, 735)
        .back_color(ui::rgb(255, 255, 0))
        .word_wrap(true);
    Command1.caption("選択").move(120, 6480, 1275, 495);
    Command2.caption("キャンセル").move(2040, 6480, 1200, 495);
}

void DriveDialog::fill_drives(ui::Control& list, const std::string& path) {
    auto handler = std::move(list.on_change);
    list.list_drives();
    auto table = files::DriveTable::current();
    auto letter = files::drive_letter_of(path);
    const files::Drive* on = nullptr;
    if (auto p = files::resolve(path))
        on = table.drive_of(*p);
    for (int i = 0; i < list.list_count(); ++i) {
        const auto d = files::drive_letter_of(list.list(i));
        if (d && ((letter && *letter == *d) || (!letter && on && on->letter == *d))) {
            list.list_index(i);
            list.drive(list.list(i));
        }
    }
    list.on_change = std::move(handler);
}

void DriveDialog::to_drive(ui::Control& list, ui::Control& dir) {
    auto letter = files::drive_letter_of(list.drive());
    auto table = files::DriveTable::current();
    const files::Drive* d = letter ? table.find(*letter) : nullptr;
    // A drive that is not ready leaves the lists where they were.
    if (!d || !d->ready)
        return;
    dir.path(d->mount_point.string());
}

void DriveDialog::on_load() {
    const Module& m = p_.module();
    fill_drives(Drive1, m.data_dir);
    fill_drives(Drive2, m.table_file);
    auto quiet = [](ui::Control& c, auto set) {
        auto handler = std::move(c.on_change);
        set();
        c.on_change = std::move(handler);
    };
    quiet(Dir1, [&] { Dir1.path(folder_of(m.data_dir)); });
    Text1.text(m.data_dir);
    quiet(Dir2, [&] {
        auto cut = m.table_file.find_last_of("\\/");
        Dir2.path(folder_of(cut == std::string::npos ? m.table_file : m.table_file.substr(0, cut)));
    });
    File1.path(Dir2.path());
    Text2.text(m.table_file);
    for (ui::Control* c : {static_cast<ui::Control*>(&Label3(2)), static_cast<ui::Control*>(&Label3(3)),
                           static_cast<ui::Control*>(&Label3(4)), static_cast<ui::Control*>(&Drive2),
                           static_cast<ui::Control*>(&Dir2), static_cast<ui::Control*>(&File1),
                           static_cast<ui::Control*>(&Label1(1)), static_cast<ui::Control*>(&Label4(1)),
                           static_cast<ui::Control*>(&Text2), static_cast<ui::Control*>(&Label2(0))})
        c->enabled(table_half_);
}

void DriveDialog::on_unload(bool&) {
    table_half_ = true;
}

void DriveDialog::Command1_Click() {
    Module& m = p_.module();
    std::string chosen = Text1.text();
    // A drive's root is taken as the drive alone ("D:\" becomes "D:").
    if (chosen.size() == 3 && (chosen[2] == '\\' || chosen[2] == '/') && chosen[1] == ':')
        chosen.erase(2);
    bool data_ok = false;
    if (files::folder_exists(chosen)) {
        files::ListOptions o;
        o.folders = true;
        auto listing = files::list_folder(chosen, "*", o);
        data_ok = listing && !listing->empty();
    }
    if (!data_ok) {
        app().msgbox("データドライブ名が正しくありません\rもう一度入力してください", ui::mb::OK, "警告");
        return;
    }
    m.data_dir = chosen;
    if (files::file_exists(Text2.text())) {
        m.table_file = Text2.text();
    } else {
        app().msgbox("テーブファイルが存在しません", ui::mb::OK, "警告");
    }
    unload();
}

} // namespace hazardlog
