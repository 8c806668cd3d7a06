#pragma once
// The file step that both exports share: the save box (its own, so that it never proposes a record file), the
// chosen path shown, the overwrite question, and the text written whole and atomically in code page 932.
#include "platform/ui/app.h"
#include "platform/ui/widgets.h"

#include <functional>
#include <string>

namespace hazardlog {

// Builds the text only once the file is chosen and confirmed; false when nothing was written (a cancel, No, or a
// failure, which is said).
bool export_csv_file(platform::ui::App& app, platform::ui::CommonDialog& dialog,
                     const std::function<std::string()>& build);

} // namespace hazardlog
