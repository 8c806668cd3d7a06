#pragma once
// What the day and hour tables' sheets have alike: landscape A4 in millimetres, the boxed note on the
// reports their values come from, and the end of the run.
#include "platform/ui/app.h"
#include "platform/ui/widgets.h"
#include "shared/print/print_surface.h"

#include <optional>
#include <string>

namespace world {

// The printer's sheet once `question` is answered OK, the pointer busy; nothing for any other answer.
std::optional<shared::print::PrintSurface> report_sheet(platform::ui::App& app, const std::string& question);
// The note that the values come from at most four reports a day, boxed, the box's top left at (x, y).
void report_note(const shared::print::PrintSurface& pr, double x, double y);
// The job ended and told; only a job the printer took counts as printed, otherwise `print_button` stays
// for another try.
void finish_report_sheet(platform::ui::App& app, const shared::print::PrintSurface& pr,
                         platform::ui::CommandButton& print_button);

} // namespace world
