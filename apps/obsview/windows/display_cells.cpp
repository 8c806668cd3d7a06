#include "apps/obsview/windows/display_cells.h"

#include "apps/obsview/windows/display_window.h"

#include "platform/ui/app.h"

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

void register_hour_cells(ObservationTableWindow& f, int row, const RegisterHours::value_type& hour,
                         const RegisterHourTexts& texts) {
    using Fmt = void (*)(ObservationTableWindow&, double, int, Kind);
    struct Column {
        int col;
        int item;
        Fmt fmt;
    };
    static const Column formatted[] = {
        {1, 1, kiatsu_hyoji},   {2, 2, kiatsu_hyoji},   {3, 5, shosu1_hyoji},  {4, 6, shosu1_hyoji},
        {5, 7, shosu1_hyoji},   {6, 8, seisu_hyoji},    {8, 10, shosu1_hyoji}, {9, 11, shosu1_hyoji},
        {10, 12, shosu2_hyoji}, {11, 13, kousui_hyoji}, {12, 15, seisu_hyoji}, {13, 16, seisu_hyoji},
    };
    auto select = [&](int col) {
        f.MSFlexGrid1.row(row);
        f.MSFlexGrid1.col(col);
        f.MSFlexGrid1.cell_alignment(platform::ui::grid_align::RightCenter);
    };
    auto item = [&](int i) { return shared::sd::decode_item(hour[static_cast<std::size_t>(i)]); };
    for (const Column& c : formatted) {
        select(c.col);
        const auto it = item(c.item);
        c.fmt(f, it.q, it.r, Kind::h);
    }
    const Module& m = f.module();
    const int kind_r = item(17).r;
    const auto dir = item(9), weather = item(18), vis = item(19), cloud = item(20);
    select(7);
    f.MSFlexGrid1.text(texts.direction(m, dir.q, dir.r));
    select(14);
    f.MSFlexGrid1.text(texts.weather(m, kind_r, weather.q, weather.r));
    select(15);
    f.MSFlexGrid1.text(texts.visibility(kind_r, vis.q, vis.r));
    select(16);
    f.MSFlexGrid1.text(texts.cloud(cloud.q, cloud.r));
}

} // namespace obsview
