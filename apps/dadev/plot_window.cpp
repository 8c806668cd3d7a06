#include "apps/dadev/plot_window.h"

#include "apps/dadev/compare.h"
#include "apps/dadev/heinen_window.h"
#include "apps/dadev/program.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/windows/splash_window.h"

namespace dadev {

namespace ui = platform::ui;

PlotPoint plot_point(float lat100, float lon100) {
    float x = (lon100 - 12400.0f) * 2.9f + 1200.0f;
    float y = 7500.0f - (lat100 - 2300.0f) * 3.19f;
    return {x, y};
}

DistributionMapWindow::DistributionMapWindow(ui::App& app, Dadev& p) : Form(app, "frmplot"), p_(p) {
    Command1.on_click = [this] { unload(); };
}

void DistributionMapWindow::design() {
    caption("分布図").move(0, 0, 11295, 8430);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Command1.move(9360, 120, 1455, 375).caption("閉じる").font("ＭＳ Ｐゴシック", 9.75);
    Picture1.move(480, 600, 10455, 7455);
    Picture1.auto_redraw(true);
    for (ui::Label* l : {&lbltitle1, &lbltitle2}) {
        l->in(Picture1).fore_color(0x0000FFFF).back_style(0).font("ＭＳ Ｐゴシック", 14.25);
    }
    lbltitle1.move(240, 240, 4215, 375);
    lbltitle2.move(240, 600, 4215, 375);
}

void DistributionMapWindow::on_load() {
    left(std::max(0, (p_.frame.scale_width() - width()) / 2));
    top(std::max(0, (p_.frame.scale_height() - height()) / 2 + 480));
}

void DistributionMapWindow::draw(NormalsComparisonWindow& h, int c) {
    ui::Grid& g = h.MSFlexGrid1;
    PlotKind kind = h.mode == 2 ? PlotKind::snow
                    : c == 2    ? PlotKind::pressure
                    : c == 5    ? PlotKind::temperature
                    : c == 8    ? PlotKind::humidity
                    : c == 11   ? PlotKind::precipitation
                                : PlotKind::sunshine;
    p_.busy(true);
    show();
    auto& s = Picture1.surface();
    // Every map starts from the bare picture: no dot of an earlier column stays.
    Picture1.cls();
    std::string picture = shared::program_picture(app(), kPicture);
    if (!picture.empty())
        s.paint_picture(picture, 0, 0, 10455, 7455);
    s.font_name("ＭＳ ゴシック").font_size(11);
    const auto& classes = plot_classes(kind);
    for (int k = 1; k <= 6; ++k) {
        const PlotClass& pc = classes[std::size_t(k - 1)];
        double y = 3500 + (k - 1) * 300;
        s.fill_style(0).fill_color(pc.color);
        s.circle(7500, y, 50, pc.color);
        s.current_x(7700).current_y(y - 100);
        s.fore_color(0x00FFFFFF);
        s.print(pc.lower + "～" + pc.upper);
    }
    const TableKey& key = h.key;
    for (int r = 1; r < g.rows(); ++r) {
        const std::string& t0 = g.text_matrix(r, 0);
        if (t0.starts_with("-----"))
            continue;
        int n = static_cast<int>(platform::text::val(platform::text::mid_view(t0, 2, 3)));
        const Station* st = nullptr;
        for (int j = 1; j <= key.count() && !st; ++j)
            if (key.at(j)->no == n)
                st = key.at(j);
        if (!st)
            continue;
        const std::string& t = g.text_matrix(r, c);
        if (t.empty())
            continue;
        const PlotClass& pc = classes[std::size_t(plot_class(kind, platform::text::val(t)) - 1)];
        PlotPoint p = plot_point(st->lat, st->lon);
        s.fill_style(0).fill_color(pc.color);
        s.circle(p.x, p.y, 50, pc.color);
    }
    lbltitle2.caption(g.text_matrix(0, c - 1) + g.text_matrix(0, c));
    // The title of the table compared, kept with the comparison.
    lbltitle1.caption(h.source_title);
    p_.busy(false);
}

} // namespace dadev
