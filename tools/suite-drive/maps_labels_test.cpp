// Every station map of the suite as its window shows it: each label by its own station (nearer to it than to
// any other station, within about one label height, over no other station; a label that stands farther off
// with a leader line to its dot by that line, short where another dot is nearer), each station on land, and
// the lines that fence the insets inside the picture and clear of the window's buttons. The maps whose labels
// stand at fixed places have their pictures drawn under them; the tools that draw them write the stations'
// places.
#include "apps/baiu/table_window.h"
#include "apps/frostbook/mountain_map_window.h"
#include "apps/zidu/selection/map_layout.h"
#include "platform/headless/driver.h"
#include "shared/environment/fixture.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/map/station_map_layout.h"
#include "shared/network/fixtures.h"
#include "shared/windows/area_map.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

void register_all_programs();

namespace {

namespace ui = platform::ui;
namespace map = shared::map;
using platform::headless::Driver;

struct Place {
    int index;
    double x, y;         // twips from the picture's corner
    bool at_sea = false; // a ship's place
};

std::vector<Place> places_of(std::span<const Place> table) {
    return {table.begin(), table.end()};
}

constexpr Place kSondePlaces[] = {
#include "maps/sonde_map_places.inc"
};
constexpr Place kAloftPlaces[] = {
#include "maps/aloft_map_places.inc"
};
// Each region's name by its region: the region's land nearest the name.
constexpr Place kBaiuPlaces[] = {
#include "maps/baiu_map_places.inc"
};

std::vector<Place> full_map_places() {
    std::vector<Place> v;
    for (const auto& l : map::station_labels())
        if (l.on_map) {
            auto p = map::station_point(l);
            v.push_back({l.index, p.x, p.y});
        }
    return v;
}

std::vector<Place> menu_map_places() {
    std::vector<Place> v;
    for (const auto& p : map::menu_places())
        v.push_back({p.index, static_cast<double>(p.x), static_cast<double>(p.y)});
    return v;
}

std::vector<Place> zidu_places() {
    std::vector<Place> v;
    for (const auto& l : zidu::map_labels())
        v.push_back({l.index, static_cast<double>(l.x), static_cast<double>(l.y), l.index >= 995});
    return v;
}

using LabelOf = std::function<const ui::Control*(const ui::Form&, int)>;

LabelOf label_array(const char* name) {
    return [name](const ui::Form& f, int index) { return f.find_control(name, index); };
}

// aloftnorms' labels: one control each, "lbl" and the index.
const ui::Control* aloft_label(const ui::Form& f, int index) {
    return f.find_control("lbl" + std::to_string(index));
}

// baiu's region names, indexed by the region's place on the map.
const ui::Control* baiu_label(const ui::Form& f, int code) {
    for (const auto& r : baiu::kRegions)
        if (r.code == code)
            return f.find_control("lblchiiki", r.map_index);
    return nullptr;
}

// The area maps' dots, placed with their labels for the size the window stretches the picture to.
std::vector<Place> area_places(const ui::Control& picture) {
    std::vector<Place> v;
    for (const auto& l : shared::area_map_layout(picture.width(), picture.height()))
        v.push_back({l.code, static_cast<double>(l.x), static_cast<double>(l.y)});
    return v;
}

struct MapCase {
    const char* program;
    const char* form;
    const char* picture; // the picture's control
    const char* picture_file;
    std::function<std::vector<Place>(const ui::Control&)> places;
    LabelOf label;
    // The lines that fence the insets, by name; a name ending in '*' takes every line it begins.
    std::vector<std::string> frames;
    int fewest;                  // labels the map shows at least
    bool land_in_picture = true; // false: an outline map, whose land the picture does not tell from the sea
    // A window that is not the program's first: its design is loaded as it is (its labels' places do not hang
    // on the data the program reads).
    bool load = false;
    // The program's folder where its map needs a disc to open (empty: a fresh folder).
    std::function<std::string(const shared::fixtures::TempFolder&)> folder = {};
};

bool fences(const MapCase& c, std::string_view line) {
    return std::any_of(c.frames.begin(), c.frames.end(), [&](const std::string& f) {
        return f.ends_with('*') ? line.starts_with(std::string_view(f).substr(0, f.size() - 1)) : line == f;
    });
}

std::vector<Place> full_map(const ui::Control&) {
    return full_map_places();
}
std::vector<Place> menu_map(const ui::Control&) {
    return menu_map_places();
}
std::function<std::vector<Place>(const ui::Control&)> table_of(std::span<const Place> table) {
    return [table](const ui::Control&) { return places_of(table); };
}
std::vector<Place> mountain_map(const ui::Control&) {
    std::vector<Place> v;
    for (const auto& p : frostbook::mountain_places())
        v.push_back({p.index, static_cast<double>(p.x), static_cast<double>(p.y)});
    return v;
}

MapCase station_map(const char* program, const char* form, const char* file,
                    std::vector<Place> (*places)(const ui::Control&)) {
    return {program, form, "Image1", file, places, label_array("lblchiten"), {"Line1"}, 150};
}

MapCase area_map(const char* program, const char* form, const char* labels, int fewest = 63,
                 std::function<std::string(const shared::fixtures::TempFolder&)> folder = {}) {
    return {program,
            form,
            "Image1",
            shared::AreaMap::kPictureFile,
            area_places,
            label_array(labels),
            {"Line1", "Line2"},
            fewest,
            true,
            false,
            std::move(folder)};
}

// netnorms opens its map once its settings name a disc with a station index.
std::string netnorms_folder(const shared::fixtures::TempFolder& t) {
    const auto disc = t.path() / "disc", program = t.path() / "normals" / "netnorms";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(disc);
    shared::fixtures::write_environment_fixture(
        t.path() / "normals", shared::EnvironmentFile{"12632256", disc.string(), "ＭＳ ゴシック"});
    shared::network::fixtures::IndexStation tokyo{44132, "東京", 11110, {}};
    tokyo.roman = "TOKYO";
    shared::network::fixtures::write_normals_index(disc, {tokyo});
    return program.string();
}

double box_distance(const ui::Control& c, double x, double y) {
    const double dx = std::max({c.left() - x, 0.0, x - (c.left() + c.width())});
    const double dy = std::max({c.top() - y, 0.0, y - (c.top() + c.height())});
    return std::hypot(dx, dy);
}

constexpr double kDotRim = 60; // twips: a dot's radius and the room round it

double segment_distance(double ax, double ay, double bx, double by, double x, double y) {
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    const double t = len2 == 0 ? 0.0 : std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0);
    return std::hypot(ax + t * dx - x, ay + t * dy - y);
}

// A label joined to its dot by a leader line: a Line named "Leader" with the label's index, shown and hidden
// with the label.
const ui::Control* leader_of(const ui::Control& label, int index) {
    const ui::Control* l = label.companion();
    return l && l->kind() == ui::Kind::Line && l->name() == "Leader" && l->index() == index ? l : nullptr;
}

// A led label is read by its line: one end at its own dot's rim, the other on the label's edge.
void check_leader(const ui::Control& label, const ui::Control& leader, double ox, double oy, int index) {
    const auto& s = leader.state();
    const bool first_at_dot = std::hypot(s.x1 - ox, s.y1 - oy) <= kDotRim;
    const bool second_at_dot = std::hypot(s.x2 - ox, s.y2 - oy) <= kDotRim;
    EXPECT_TRUE(first_at_dot || second_at_dot) << index << "'s leader starts away from its dot";
    const double ex = first_at_dot ? s.x2 : s.x1, ey = first_at_dot ? s.y2 : s.y1;
    const double l = label.left(), t = label.top(), r = l + label.width(), b = t + label.height();
    const bool within = ex >= l - 1 && ex <= r + 1 && ey >= t - 1 && ey <= b + 1;
    const bool on_edge =
        std::min({std::abs(ex - l), std::abs(ex - r), std::abs(ey - t), std::abs(ey - b)}) <= 1;
    EXPECT_TRUE(within && on_edge) << index << "'s leader ends at " << ex << "," << ey
                                   << " off its label's edge";
}

// Land within a few pixels of the dot (the dot itself is drawn over the land, and a cape's dot stands at the
// coast): a pixel greener than it is blue or red, or the Antarctic ice. x, y in pixels.
bool on_land(const QImage& picture, double x, double y) {
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            if (!picture.valid(px + dx, py + dy))
                continue;
            QRgb c = picture.pixel(px + dx, py + dy);
            if ((qGreen(c) > qBlue(c) + 10 && qGreen(c) > qRed(c) + 10) ||
                std::min({qRed(c), qGreen(c), qBlue(c)}) > 200)
                return true;
        }
    return false;
}

class MapsLabels : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_all_programs(); }
};

TEST_F(MapsLabels, EveryLabelStandsByItsOwnStationAndEveryInsetInsideItsPicture) {
    const MapCase cases[] = {
        station_map("youso", "form7", map::kPictureFile, full_map),
        station_map("obsview", "form7", map::kMenuPictureFile, menu_map),
        station_map("tablebook", "frmedit", map::kMenuPictureFile, menu_map),
        station_map("peakbook", "Form2", map::kMenuPictureFile, menu_map),
        station_map("frostbook", "Form2", map::kMenuPictureFile, menu_map),
        station_map("normview", "Form2", map::kMenuPictureFile, menu_map),
        station_map("dadev", "frmchiten", map::kPictureFile, full_map),
        {"zaviderezu",
         "frmedit",
         "Image1",
         "sonde_map.png",
         table_of(kSondePlaces),
         label_array("Label1"),
         {},
         21},
        {"zidu",
         "Form5",
         "Image1",
         "zidu_map.png",
         [](const ui::Control&) { return zidu_places(); },
         label_array("Label1"),
         {},
         26,
         true,
         true},
        {"aloftnorms",
         "Form2",
         "Picture1",
         "aloft_map.png",
         table_of(kAloftPlaces),
         aloft_label,
         {},
         19,
         false},
        {"baiu",
         "Form1",
         "Image1",
         "baiu_map.png",
         table_of(kBaiuPlaces),
         baiu_label,
         {"Line*"},
         12,
         true,
         true},
        // frostbook's mountain map: each summit under its caption's triangle.
        {"frostbook",
         "frmchiten",
         "Image1",
         frostbook::kMountainPicture,
         mountain_map,
         label_array("lblchiten"),
         {},
         96},
        // The area maps: one picture, its labels placed for each size a window shows it at.
        area_map("netdaily", "FrmEdit", "Label1"),
        area_map("netannual", "FrmEdit", "Label1"),
        area_map("netnorms", "Form2", "Label1", 63, netnorms_folder),
        area_map("fineview", "Form1", "Label1"),
        area_map("rainview", "FrmEdit", "lblFuken"),
        area_map("vorudovu", "FrmEdit", "Label1"),
        area_map("hazardstats", "FrmEdit", "Label1"),
        area_map("depthview", "Form1", "lblfuken", 59), // no labels for the southern islands
        area_map("drifttable", "Form2", "Label1"),
    };
    double worst = 0;
    std::string worst_at;
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.program);
        try {
            shared::fixtures::TempFolder tree{"maps_labels"};
            Driver d;
            d.start(c.program, {.dir = c.folder ? c.folder(tree) : std::string(),
                                .screen_width = 1366,
                                .screen_height = 768});
            ui::Form& f = d.form(c.form);
            if (c.load)
                d.read([&] { f.load(); });
            const ui::Control* pic = f.find_control(c.picture);
            ASSERT_NE(pic, nullptr);
            QImage picture(QString::fromStdString(d.dir() + "/" + c.picture_file));
            ASSERT_FALSE(picture.isNull()) << c.picture_file;
            // Twips on the window to the picture's pixels: a stretched picture takes its places with it.
            const double to_px_x = picture.width() / static_cast<double>(pic->width());
            const double to_px_y = picture.height() / static_cast<double>(pic->height());
            const std::vector<Place> places = c.places(*pic);
            int labels = 0;
            for (const Place& own : places) {
                const ui::Control* l = c.label(f, own.index);
                if (!l || l->state().parked)
                    continue;
                ++labels;
                const double ox = pic->left() + own.x, oy = pic->top() + own.y;
                if (c.land_in_picture && !own.at_sea) {
                    EXPECT_TRUE(on_land(picture, own.x * to_px_x, own.y * to_px_y))
                        << own.index << " not on land";
                }
                const double d_own = box_distance(*l, ox, oy);
                const ui::Control* leader = leader_of(*l, own.index);
                if (leader) {
                    check_leader(*l, *leader, ox, oy, own.index);
                } else {
                    EXPECT_LE(d_own, l->height())
                        << own.index << " stands " << d_own << " twips from its station";
                    if (d_own > worst)
                        worst = d_own, worst_at = std::string(c.program) + " " + std::to_string(own.index);
                }
                bool nearer_other = false;
                for (const Place& other : places) {
                    // Two names of one place (a station and its old site) share a dot.
                    if (other.index == own.index || std::hypot(other.x - own.x, other.y - own.y) < 30)
                        continue;
                    const double px = pic->left() + other.x, py = pic->top() + other.y;
                    const double d_other = box_distance(*l, px, py);
                    if (!leader) {
                        EXPECT_GT(d_other, d_own)
                            << own.index << " is nearer " << other.index << " than its own station";
                        continue;
                    }
                    nearer_other = nearer_other || d_other <= d_own;
                    const auto& s = leader->state();
                    EXPECT_GT(d_other, kDotRim) << own.index << "'s label covers " << other.index << "'s dot";
                    EXPECT_GT(segment_distance(s.x1, s.y1, s.x2, s.y2, px, py), kDotRim)
                        << own.index << "'s leader crosses " << other.index << "'s dot";
                }
                // Where the crowd leaves a led label no place nearer its own dot than any other, its leader
                // stays short, so that it still stands by its own dot.
                if (leader && nearer_other) {
                    EXPECT_LE(d_own, 2 * l->height())
                        << own.index << " stands " << d_own << " twips from its station, nearer another";
                }
            }
            EXPECT_GE(labels, c.fewest);
            // The lines fence areas of the picture, and no button stands over them.
            const int right = pic->left() + pic->width(), bottom = pic->top() + pic->height();
            for (const ui::Control* line : f.controls()) {
                if (line->kind() != ui::Kind::Line || !fences(c, line->name()))
                    continue;
                const auto& s = line->state();
                for (auto [x, y] : {std::pair(s.x1, s.y1), std::pair(s.x2, s.y2)}) {
                    EXPECT_TRUE(x >= pic->left() && x <= right && y >= pic->top() && y <= bottom)
                        << "a line ends at " << x << "," << y << " outside the picture";
                }
                for (const ui::Control* b : f.controls())
                    if (b->kind() == ui::Kind::CommandButton && b->visible()) {
                        const bool apart = std::max(s.x1, s.x2) < b->left() ||
                                           std::min(s.x1, s.x2) > b->left() + b->width() ||
                                           std::max(s.y1, s.y2) < b->top() ||
                                           std::min(s.y1, s.y2) > b->top() + b->height();
                        EXPECT_TRUE(apart) << "a line runs under " << b->name();
                    }
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.program << ": " << e.what();
        }
    }
    std::printf("worst distance: %.0f twips (%s)\n", worst, worst_at.c_str());

    // aloftnorms' labels stand at the window's own places, its picture fitted to them; the frame round
    // 南鳥島 stays inside that picture, clear of the buttons.
    Driver d;
    d.start("aloftnorms", {.screen_width = 1366, .screen_height = 768});
    ui::Form& f = d.form("Form2");
    const ui::Control* pic = f.find_control("Picture1");
    const ui::Control* frame = f.find_control("Shape3");
    ASSERT_TRUE(pic && frame);
    EXPECT_GE(frame->left(), pic->left());
    EXPECT_GE(frame->top(), pic->top());
    EXPECT_LE(frame->left() + frame->width(), pic->left() + pic->width());
    EXPECT_LE(frame->top() + frame->height(), pic->top() + pic->height());
    for (const char* button : {"cmdgo", "cmdend"}) {
        const ui::Control* b = f.find_control(button);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->left() > frame->left() + frame->width() || b->top() > frame->top() + frame->height())
            << button;
    }
}

} // namespace
