#include "apps/obsview/windows/display_cells.h"

#include "apps/obsview/windows/display_window.h"

namespace obsview {

void kiatsu_hyoji(ObservationTableWindow& f, double value, int code, Kind kind) {
    f.MSFlexGrid1.text(kiatsu_text(value, code, kind));
}
void kousui_hyoji(ObservationTableWindow& f, double value, int code, Kind kind) {
    f.MSFlexGrid1.text(kousui_text(value, code, kind));
}
void kion_hyoji(ObservationTableWindow& f, double value, int code, Kind kind) {
    f.MSFlexGrid1.text(kion_text(value, code, kind));
}
void shosu1_hyoji(ObservationTableWindow& f, double value, int code, Kind kind) {
    f.MSFlexGrid1.text(shosu1_text(value, code, kind));
}
void shosu2_hyoji(ObservationTableWindow& f, double value, int code, Kind kind) {
    f.MSFlexGrid1.text(shosu2_text(value, code, kind));
}
void seisu_hyoji(ObservationTableWindow& f, double value, int code, Kind kind) {
    f.MSFlexGrid1.text(seisu_text(value, code, kind));
}

} // namespace obsview
