#include "apps/dadev/map_window.h"

#include "apps/dadev/program.h"

#include <string>

namespace dadev {

namespace ui = platform::ui;
namespace map = shared::map;

namespace {

std::vector<map::StationLabel> make_labels() {
    std::vector<map::StationLabel> out;
    for (map::StationLabel l : map::station_labels()) {
        if (l.index == 627)
            continue;
        if (l.index == 532) {
            l.caption = "▼昭和（南極）";
            l.on_map = true;
            l.width = 1425;
            // The lower-left corner of the picture, clear of the islands.
            l.left = 240;
            l.top = map::kPictureHeight - 600;
        } else if (l.index == 623 || l.index == 941) {
            // The old sites stand where the picture's layout placed them, beside their stations.
            l.caption = l.index == 623 ? "軽井沢(旧)" : "沖永良部(旧)";
            l.on_map = true;
        }
        out.push_back(l);
    }
    return out;
}

constexpr int kMapLeft = 120, kMapTop = 120;
constexpr int kPanelLeft = kMapLeft + map::kPictureWidth + 240;

} // namespace

std::span<const map::StationLabel> dadev_map_labels() {
    static const std::vector<map::StationLabel> labels = make_labels();
    return labels;
}

StationMapWindow::StationMapWindow(ui::App& app, Dadev& p)
    : Form(app, "frmchiten"), map(*this,
                                  [] {
                                      shared::StationMapLayout l;
                                      l.labels = dadev_map_labels();
                                      return l;
                                  }()),
      p_(p) {
    map.lblchiten.on_click = [this](int i) { lblchiten_Click(i); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmdcancel.on_click = [this] { unload(); };
}

void StationMapWindow::design() {
    caption("地点選択メニュー").move(0, 0, kPanelLeft + 3000, kMapTop + map::kPictureHeight + 240);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    back_color(0x00404040);
    shared::StationMapStyle style;
    style.left = kMapLeft;
    style.top = kMapTop;
    map.design(style);
    for (int i : {639, 818, 917})
        if (auto* l = map.lblchiten.find(i))
            l->visible(false);
    tsuruga_left_ = map.lblchiten.find(631) ? map.lblchiten(631).left() : 0;
    Shape1.move(kPanelLeft, 600, 2640, 1815).shape(4).back_style(1).back_color(0x00000000);
    lblmsg.move(kPanelLeft + 120, 720, 2400, 1575).caption("地点名をクリックしてください").word_wrap(true);
    lblmsg.back_style(0).fore_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 14.25, true);
    cmdstart.move(kPanelLeft, 2760, 2640, 735).caption("選択完了").font("ＭＳ Ｐゴシック", 14.25, true);
    cmdcancel.move(kPanelLeft, 3720, 2640, 615).caption("キャンセル").font("ＭＳ Ｐゴシック", 11.25);
}

void StationMapWindow::on_load() {
    Module& m = p_.m;
    center_on_screen();
    cmdstart.visible(false);
    if (m.sel_year >= 2000) {
        map.hide_labels();
        for (const auto& s : m.chiten)
            if (ui::Label* l = map.lblchiten.find(s.no))
                l->visible(true);
    }
    bool old = m.sel_year * 100 + m.hyoji_tuki < 200103;
    for (int i : {751, 894})
        if (ui::Label* l = map.lblchiten.find(i))
            l->visible(old);
    if (ui::Label* l = map.lblchiten.find(631))
        l->left(old ? tsuruga_left_ - 100 : tsuruga_left_);
    map.keep_labels_apart();
}

void StationMapWindow::lblchiten_Click(int i) {
    p_.m.sel_chiten = i;
    lblmsg.caption(map.lblchiten(i).caption() + "のデータを表示します。");
    map.highlight(i);
    cmdstart.visible(true);
}

void StationMapWindow::cmdstart_Click() {
    if (p_.m.sel_chiten == 0) {
        app().msgbox("地点が選択されていません");
        return;
    }
    p_.day.daydisplay();
    unload();
}

} // namespace dadev
