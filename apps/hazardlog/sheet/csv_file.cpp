#include "apps/hazardlog/sheet/csv_file.h"
#include "shared/formats/file_limit.h"

#include "platform/files/io.h"
#include "platform/files/operations.h"
#include "platform/text/cp932.h"

namespace hazardlog {

namespace ui = platform::ui;
namespace files = platform::files;

bool export_csv_file(ui::App& app, ui::CommonDialog& dialog, const std::function<std::string()>& build) {
    dialog.cancel_error(true);
    dialog.flags(4);
    dialog.filter("ＣＳＶファイル (*.csv)|*.csv|テキスト ファイル (*.txt)|*.txt|");
    dialog.filter_index(1);
    if (dialog.show_save() != 0 || dialog.file_name().empty())
        return false;
    std::string path = dialog.file_name();
    app.msgbox(path, ui::mb::OK);
    if (files::file_exists(path) && app.msgbox("ファイルを上書きしますか", ui::mb::YesNo, "確認") != ui::mb::IDYES)
        return false;
    app.mouse_pointer(ui::pointer::Hourglass);
    std::string bytes = platform::text::utf8_to_cp932_lossy(build());
    app.mouse_pointer(ui::pointer::Default);
    if (files::write_file_atomic(path, bytes) != files::FileError::none) {
        app.msgbox(shared::save_failure_text("ファイルを書き込めませんでした。", path), ui::mb::Exclamation, "注意");
        return false;
    }
    return true;
}

} // namespace hazardlog
