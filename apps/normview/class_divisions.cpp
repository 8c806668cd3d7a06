// The class divisions of the table window: a click on a class-division row fills Form23 with the element's
// normal and the four boundaries of its five classes.
#include "apps/normview/program.h"
#include "platform/text/number_format.h"
#include "shared/normals/normals_record.h"

namespace normview {

namespace ui = platform::ui;

namespace {
// One element with class divisions: the grid row that opens it, the texts and colours of its five
// classes, and where its values lie. normal_slot is the first of five neighbouring slots in
// chiten_data, the normal and then the four boundaries: sunshine uses 28 to 32, and precipitation
// follows at 33. With tenths set, the stored integers are tenths of the unit.
struct ElementSettings {
    int row;
    const char* title;
    const char* captions[5];
    ui::Color back[5];
    ui::Color fore;
    int normal_slot;
    bool tenths;
};
const ElementSettings kElements[] = {
    {6,
     "平均気温(℃)の階級区分値",
     {"かなり", "    低い　", "平年並", "    高い", "かなり"},
     {ui::rgb(0xFF, 0xD0, 0xFF), ui::rgb(0xFF, 0xB0, 0xFF), ui::rgb(0xFF, 0x90, 0xFF),
      ui::rgb(0xFF, 0x50, 0xFF), ui::rgb(0xFF, 0x00, 0xFF)},
     0,
     3,
     true},
    {42,
     "日照時間(時間)の階級区分値",
     {"かなり", "    少ない", "平年並", "    多い", "かなり"},
     {ui::rgb(0xFF, 0xFF, 0xD0), ui::rgb(0xFF, 0xFF, 0xA0), ui::rgb(0xFF, 0xFF, 0x70),
      ui::rgb(0xFF, 0xFF, 0x50), ui::rgb(0xFF, 0xFF, 0x00)},
     0,
     28,
     true},
    {45,
     "降水量(㎜)の階級区分値",
     {"かなり", "    少ない", "平年並", "    多い", "かなり"},
     {ui::rgb(0x80, 0x80, 0xFF), ui::rgb(0x60, 0x60, 0xEE), ui::rgb(0x40, 0x40, 0xDD),
      ui::rgb(0x20, 0x20, 0xCC), ui::rgb(0x00, 0x00, 0xAA)},
     0x00FFFFFF,
     33,
     true},
    {57,
     "降雪の深さ合計(cm)の階級区分値",
     {"かなり", "少ない", "平年並", " 多い", "かなり"},
     {ui::rgb(0x80, 0x80, 0xFF), ui::rgb(0x60, 0x60, 0xEE), ui::rgb(0x40, 0x40, 0xDD),
      ui::rgb(0x20, 0x20, 0xCC), ui::rgb(0x00, 0x00, 0xBB)},
     0x00FFFFFF,
     46,
     false},
    {61,
     "積雪の深さ最大(cm)の階級区分値",
     {"かなり", "少ない", "平年並", " 多い", "かなり"},
     {ui::rgb(0x80, 0x80, 0xFF), ui::rgb(0x60, 0x60, 0xEE), ui::rgb(0x40, 0x40, 0xDD),
      ui::rgb(0x20, 0x20, 0xCC), ui::rgb(0x00, 0x00, 0xBB)},
     0x00FFFFFF,
     52,
     false},
};

// Gives nullptr for a row without class divisions; both callers then leave Form23 untouched.
const ElementSettings* element_of_row(int row) {
    for (const ElementSettings& e : kElements)
        if (e.row == row)
            return &e;
    return nullptr;
}

// The two marker values are tested first, as they would otherwise be formatted like numbers. With
// tenths 123 becomes "12.3"; without, it becomes "123".
std::string boundary_text(std::int32_t v, bool tenths) {
    if (v == shared::normals::kNotApplicable)
        return "-";
    if (v == shared::normals::kMissing)
        return " ";
    return tenths ? platform::text::format_number(static_cast<double>(v) / 10, "##0.0")
                  : platform::text::format_number(v, "###0");
}
} // namespace

void TableWindow::class_display(int row) {
    const ElementSettings* e = element_of_row(row);
    if (!e)
        return;
    shared::ClassWindow& w = p_.Form23;
    w.show();
    for (int i = 0; i <= 4; ++i)
        w.lblkubun(i).fore_color(e->fore).back_color(e->back[i]).caption(e->captions[i]);
    // Must be set before kaikyu_output, which takes its element from this field and not from a
    // parameter.
    kaikyu_row = row;
    w.lblyoso.caption(e->title);
    w.lblchiten.caption(lbltitle.caption());
    ui::Grid& g = MSFlexGrid1;
    // Period and years come from the row above the clicked one, so a click on row 42 reads row 41.
    // The reads move the grid's current cell and leave it there.
    g.row(row - 1).col(29);
    w.lbltokei.caption("統計期間：" + g.text());
    g.row(row - 1).col(30);
    w.lblnenshu.caption("資料年数：" + g.text());
    kaikyu_output();
}

// Fills 25 lines of five labels from the tables already read, for the row kept in kaikyu_row.
void TableWindow::kaikyu_output() {
    const ElementSettings* e = element_of_row(kaikyu_row);
    if (!e)
        return;
    shared::ClassWindow& w = p_.Form23;
    app().mouse_pointer(ui::pointer::Hourglass);
    for (int r = 1; r <= 25; ++r)
        for (int i = 1; i <= 5; ++i)
            w.lbldata(r)(i).back_color(0x00FFFFFF);
    const int n = e->normal_slot;
    auto cell = [&](int slot, int r) {
        return tables.chiten_data[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)];
    };
    for (int r = 1; r <= 25; ++r) {
        w.lbldata(r)(1)
            .caption(boundary_text(cell(n, r), e->tenths))
            .alignment(ui::align::Right)
            .font_size(11);
        // Labels 2 to 5 take the boundaries in reverse slot order. For the temperature, whose
        // normal is in slot 3, they show slots 7, 6, 5 and 4.
        for (int k = 0; k <= 3; ++k)
            w.lbldata(r)(k + 2)
                .caption(boundary_text(cell(n + 4 - k, r), e->tenths))
                .alignment(ui::align::Right)
                .font_size(11);
    }
    app().mouse_pointer(ui::pointer::Default);
}

} // namespace normview
