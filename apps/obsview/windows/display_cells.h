#pragma once
// The value formatters' texts written into the current cell of the display window's grid.
#include "apps/obsview/module.h"
#include "apps/obsview/readers/formatters.h"
#include "apps/obsview/readers/register_reads.h"

#include <string>

namespace obsview {

class ObservationTableWindow;

void kiatsu_hyoji(ObservationTableWindow& f, double value, int code, Kind kind);
void kousui_hyoji(ObservationTableWindow& f, double value, int code, Kind kind);
void kion_hyoji(ObservationTableWindow& f, double value, int code, Kind kind);
void shosu1_hyoji(ObservationTableWindow& f, double value, int code, Kind kind);
void shosu2_hyoji(ObservationTableWindow& f, double value, int code, Kind kind);
void seisu_hyoji(ObservationTableWindow& f, double value, int code, Kind kind);

// The worded columns of a register's hour: the one-day table and the hourly series word them apart.
struct RegisterHourTexts {
    std::string (*direction)(const Module& m, int q, int r);
    std::string (*weather)(const Module& m, int kind_r, int q, int r);
    std::string (*visibility)(int kind_r, int q, int r);
    std::string (*cloud)(int q, int r);
};
// One register hour in grid row `row`, columns 1 to 16, each cell right-aligned.
void register_hour_cells(ObservationTableWindow& f, int row, const RegisterHours::value_type& hour,
                         const RegisterHourTexts& texts);

} // namespace obsview
