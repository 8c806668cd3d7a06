#include "apps/frostbook/mountain_map_window.h"

#include "apps/frostbook/program.h"

#include <string>
#include <vector>

namespace frostbook {

namespace ui = platform::ui;
namespace map = shared::map;

namespace {

struct Mountain {
    int index;
    const char* caption;
    double latitude, longitude;
    int left, top, width, height; // the label's box, placed with the picture
    int x, y;                     // the summit
    int font_centipoints;
};

// The summits (approximate), 脊振山 at 503, the number the list leaves free and the snow-cap data use.
constexpr Mountain kMountains[] = {
#include "apps/frostbook/mountain_map_layout.inc"
};

constexpr int kFirstMountain = 100, kLastMountain = 517;
constexpr int kPictureWidth = 11010, kPictureHeight = 8205;

} // namespace

std::span<const map::StationLabel> mountain_labels() {
    static const std::vector<map::StationLabel> labels = [] {
        std::vector<map::StationLabel> v;
        for (const Mountain& m : kMountains)
            v.push_back({m.index, m.caption, m.latitude, m.longitude, true, m.left, m.top, m.width, m.height,
                         m.font_centipoints});
        return v;
    }();
    return labels;
}

std::span<const map::MenuPlace> mountain_places() {
    static const std::vector<map::MenuPlace> places = [] {
        std::vector<map::MenuPlace> v;
        for (const Mountain& m : kMountains)
            v.push_back({m.index, m.left, m.top, m.width, m.height, m.x, m.y, m.font_centipoints});
        return v;
    }();
    return places;
}

MountainMapWindow::MountainMapWindow(ui::App& app, Frostbook& p)
    : Form(app, "frmchiten"), map(*this,
                                  [] {
                                      shared::StationMapLayout l;
                                      l.picture_file = kMountainPicture;
                                      l.picture_width = kPictureWidth;
                                      l.picture_height = kPictureHeight;
                                      l.labels = mountain_labels();
                                      l.frames = {};
                                      l.places = mountain_places();
                                      return l;
                                  }()),
      p_(p) {
    map.lblchiten.on_click = [this](int i) { lblchiten_Click(i); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmdcancel.on_click = [this] { unload(); };
}

void MountainMapWindow::design() {
    // The window is the picture's size: no band of its black background beside the map.
    caption("地点選択メニュー").move(0, 0, kPictureWidth, kPictureHeight);
    border_style(ui::border::None).control_box(false).show_in_taskbar(false);
    back_color(0x00000000);
    // The picture is drawn for this window, each name placed beside its summit with it.
    shared::StationMapStyle style;
    style.left = 0;
    style.top = 0;
    style.width = kPictureWidth;
    style.height = kPictureHeight;
    style.font_size = 9;
    map.design(style);
    cmdcancel.move(4200, 7680, 1335, 375).caption("中止");
    cmdstart.move(5640, 7680, 1335, 375).caption("処理開始");
}

void MountainMapWindow::on_load() {
    const Form& menu = p_.Form2;
    move((app().screen_width() - menu.width()) / 2 + 300, (app().screen_height() - menu.height()) / 2 + 350);
    cmdstart.visible(false);
}

void MountainMapWindow::lblchiten_Click(int index) {
    p_.st.yama_no = index;
    p_.Form2.lblmsg.caption(map.lblchiten(index).caption() + "のデータを表示します。");
    for (int i = kFirstMountain; i <= kLastMountain; ++i)
        if (ui::Label* l = map.lblchiten.find(i))
            l->back_style(0);
    map.lblchiten(index).back_style(1).back_color(shared::StationMap::kHighlight);
    cmdstart.visible(true);
}

void MountainMapWindow::cmdstart_Click() {
    State& st = p_.st;
    if (st.yama_no == 0) {
        app().msgbox("地点が選択されていません");
        return;
    }
    st.data_file = st.data_path + "surface\\mount_snow\\smsp*.csv";
    p_.Form6.show();
    unload();
}

} // namespace frostbook
