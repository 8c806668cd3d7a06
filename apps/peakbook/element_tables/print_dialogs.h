#pragma once
// Form9 and Form10, the print settings of the element and all-station tables: the asking window fills the
// list from its grid, the user picks stations (Form9, Shift and Ctrl) or elements (Form10, one click each),
// sees the sheet count, and "印刷実行" calls the asking window's print.
#include "shared/windows/list_picks.h"
#include "shared/windows/print_choice.h"

namespace peakbook {

class Peakbook;

shared::PrintChoiceDesign station_dialog_design(Peakbook& p);
shared::PrintChoiceDesign element_dialog_design(Peakbook& p);

using shared::pick_flags;
using shared::sheets_for;
// The stations a sheet of the asking window holds (20, 14 or 28).
int stations_per_sheet(int print_caller, int period_kind);

} // namespace peakbook
