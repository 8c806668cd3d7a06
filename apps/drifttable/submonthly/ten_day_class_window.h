#pragma once
// drifttable's part of Form17, the class divisions of one element of the 10-day station table: its layout.
// It outlives the table that fills it.
#include "shared/windows/ten_day_class_window.h"

namespace drifttable {

class Drifttable;

// The design of drifttable's class window; its half-year menus refill it from the 10-day window while that
// is open.
shared::TenDayClassDesign ten_day_class_design(Drifttable& p);

} // namespace drifttable
