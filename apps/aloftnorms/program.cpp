#include "apps/aloftnorms/program.h"

namespace aloftnorms {

namespace ui = platform::ui;

void fill_month_label(std::array<std::string, 14>& labels) {
    static const char* const kLabels[] = {"１月", "２月", "３月", "４月", "５月", "６月", "７月",
                                          "８月", "９月", "10月", "11月", "12月", "年"};
    for (std::size_t m = 1; m <= 13; ++m)
        labels[m] = kLabels[m - 1];
}

Aloftnorms::Aloftnorms(ui::App& a)
    : app(a), Form7(a, "Form7", kTitle, 0x00400000),
      Form9(a, "Form9", shared::ProgressPlace{3570, 1965, 0, -1000}), Form2(a, *this), Form8(a, *this),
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
