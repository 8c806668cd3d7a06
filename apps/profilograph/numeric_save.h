#pragma once
// The numbers of the day in memory as comma-separated text: the station, the date, then one line a level and
// ten-minute step.
#include "apps/profilograph/day_files.h"
#include "apps/profilograph/settings.h"

#include <string>

namespace profilograph {

// The file's text (UTF-8, CR LF), every hour slot 0..23 of the day.
std::string numeric_save_text(const ProfileDay& p, const StationIndex& stations);
// The name the save dialog proposes: wpr20030501_003.csv.
std::string numeric_save_name(const ProfileDay& p, const StationIndex& stations);

} // namespace profilograph
