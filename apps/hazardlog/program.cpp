#include "apps/hazardlog/program.h"
#include "platform/files/operations.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"

#include "apps/hazardlog/startup/settings.h"
#include "shared/hazard/code_tables.h"

namespace hazardlog {

namespace ui = platform::ui;

HazardlogProgram::HazardlogProgram(ui::App& app)
    : app_(app), frame_(app, *this), start_screen_(app), drive_dialog_(app, *this), builder_(app, *this),
      search_(app, *this), conditions_(app, *this), default_sheet_(app, *this), preview_(app, *this),
      header_edit_(app, *this), value_edit_(app, *this), damage_edit_(app, *this), summary_edit_(app, *this) {
    search_.make_mdi_child(frame_);
}

void HazardlogProgram::start() {
    auto tables = shared::hazard::load_code_tables(app_.path() + "\\" + shared::hazard::kCodeTableFile);
    if (!tables) {
        app_.msgbox("初期設定ファイルがプログラムと同一ディレクトリに存在しないか\rまたは内容が異常です\r"
                    "プログラムと同一ディレクトリに正しい初期設定ファイルをインストールして下さい",
                    ui::mb::Critical, "初期設定ファイルの異常");
        app_.end();
    }
    module_.tables = std::move(*tables);
    frame_.show();
}

RecordSheetWindow& HazardlogProgram::new_sheet() {
    int slot = shared::find_free_index(sheets, sheet_free);
    auto& window = sheets[static_cast<std::size_t>(slot - 1)];
    // A freed slot's window is made anew, so that nothing of the record it showed stays.
    window = std::make_unique<RecordSheetWindow>(app_, *this, slot);
    return *window;
}

bool HazardlogProgram::busy() const {
    return search_.searching() || builder_.building();
}

bool HazardlogProgram::write_settings() {
    auto result =
        hazardlog::write_settings(app_.path() + "\\" + kSettingsFile, {module_.data_dir, module_.table_file});
    if (result == SettingsWrite::ok)
        return true;
    if (result == SettingsWrite::not_encodable)
        app_.msgbox("データディレクトリかテーブルファイルのパスに、設定ファイルに書けない文字があります。"
                    "\r今回の設定は保存されません。",
                    ui::mb::Exclamation, "注意");
    else
        app_.msgbox(shared::save_failure_text(
                        "設定ファイル(inifile.dat)を書き込めませんでした。\r今回の設定は保存されません。",
                        app_.path() + "\\" + kSettingsFile),
                    ui::mb::Exclamation, "注意");
    return false;
}

void HazardlogProgram::end_program() {
    write_settings();
    app_.end();
}

HazardlogProgram& program_of(ui::App& app) {
    auto* frame = dynamic_cast<FrameWindow*>(app.find_form("MDIForm1"));
    if (!frame)
        throw ui::Error(91, "Object variable not set");
    return frame->program();
}

void tell_record_not_opened(ui::App& app, const std::string& path) {
    app.msgbox(shared::open_failure_text("ファイルが見つかりません\rファイルの存在を確認して下さい",
                                         "ファイル", path),
               ui::mb::Exclamation, "注意");
}

void tell_records_not_read(ui::App& app, const std::vector<std::string>& paths) {
    if (!paths.empty())
        app.msgbox(shared::bad_files_text("ファイル", paths), ui::mb::Exclamation, "注意");
}

std::optional<shared::hazard::EventRecord> read_told_record(ui::App& app, const std::string& path) {
    app.mouse_pointer(ui::pointer::Hourglass);
    auto r = shared::hazard::read_whole_record(path);
    app.mouse_pointer(ui::pointer::Default);
    if (r)
        return r;
    // A record cut short, or bytes of no format in a record's place, is not shown as if it were one, but
    // named with why; the readers' own words are kept for a file that cannot be opened.
    if (platform::files::read_refusal(path).readable())
        tell_records_not_read(app, {path});
    else
        tell_record_not_opened(app, path);
    return std::nullopt;
}

} // namespace hazardlog

void register_hazardlog() {
    platform::ui::register_program(
        {"hazardlog", hazardlog::kTitle,
         [](platform::ui::App& app) { return std::make_unique<hazardlog::HazardlogProgram>(app); },
         APP_FILES_DIR});
}
