#include "apps/aloftnorms/program.h"

namespace aloftnorms {

namespace ui = platform::ui;

void fill_month_label(std::array<std::string, 14>& labels) {
    static const char* const kLabels[] = {"１月", "２月", "３月", "４月", "５月", "６月", "７月",
                                          "８月", "９月", "10月", "11月", "12月", "年"};
    for (std::size_t m = 1; m <= 13; ++m)
        labels[m] = kLabels[m - 1];
}

namespace {
// Form9: a little smaller than the suite's progress window, centred across and 1000 twips above the middle.
shared::ProgressDesign progress_design() {
    shared::ProgressDesign d;
    d.form_name = "Form9";
    d.adjust_design = [](shared::ProgressWindow& w) { w.move(0, 0, 3570, 1965); };
    d.place = [](shared::ProgressWindow& w) {
        w.left((w.app().screen_width() - w.width()) / 2);
        w.top((w.app().screen_height() - w.height()) / 2 - 1000);
    };
    return d;
}
} // namespace

Aloftnorms::Aloftnorms(ui::App& a)
    : app(a), Form7(a, "Form7", kTitle, 0x00400000),
      Form9(a, progress_design()), Form2(a, *this), Form8(a, *this),
      Form4(a, *this), Form6(a, *this), Form5(a, *this) {}

void Aloftnorms::start() {
    // The dark background fills the screen before the menu loads.
    Form7.show();
    Form7.refresh();
    fill_month_label(st.month_label);
    Form2.show();
}

} // namespace aloftnorms

void register_aloftnorms() {
    platform::ui::register_program(
        {"aloftnorms", aloftnorms::kTitle,
         [](platform::ui::App& a) { return std::make_unique<aloftnorms::Aloftnorms>(a); }, APP_FILES_DIR});
}
