#pragma once
// normview's part of Form17, the class divisions of one element of the 10-day table: its layout, and the
// header and values of an element. It fills from the 10-day window's table and closes with it.
#include "apps/normview/sub_monthly/ten_day_window.h"
#include "shared/windows/ten_day_class_window.h"

namespace normview {

class Normview;

// The design of normview's class window; its half-year menus refill it from the 10-day window.
shared::TenDayClassDesign ten_day_class_design(Normview& p);
// The header, caption and colours of an element (kaikyu_yoso 2, 8, 10, 11 or 12).
void set_class_element(shared::TenDayClassWindow& w, int kaikyu_yoso);
// The month labels and the 90 value labels of a half-year (1 or 2).
void fill_class_window(shared::TenDayClassWindow& w, const JunData& jun_data, int kaikyu_yoso,
                       int kaikyu_kikan);

} // namespace normview
