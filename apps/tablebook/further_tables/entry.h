#pragma once
// The steps every entry of the further tables shares.
#include "apps/tablebook/further_tables/annual_report.h"

namespace tablebook {
class Tablebook;
}

namespace tablebook::further {

// No station chosen: "地点が選択されていません" and false. Else the table's state set, the hourglass and the
// progress window up, and the year's file read; a file that cannot be read is named in a message, the
// progress window goes and the result is false.
bool entry_read(Tablebook& p, int state, ReportFile& f, bool needs_station = true);
Progress entry_progress(Tablebook& p);

} // namespace tablebook::further
