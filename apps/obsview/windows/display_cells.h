#pragma once
// The value formatters' texts written into the current cell of the display window's grid.
#include "apps/obsview/readers/formatters.h"

namespace obsview {

class ObservationTableWindow;

void kiatsu_hyoji(ObservationTableWindow& f, double value, int code, Kind kind);
void kousui_hyoji(ObservationTableWindow& f, double value, int code, Kind kind);
void kion_hyoji(ObservationTableWindow& f, double value, int code, Kind kind);
void shosu1_hyoji(ObservationTableWindow& f, double value, int code, Kind kind);
void shosu2_hyoji(ObservationTableWindow& f, double value, int code, Kind kind);
void seisu_hyoji(ObservationTableWindow& f, double value, int code, Kind kind);

} // namespace obsview
