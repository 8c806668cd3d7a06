#pragma once
// baiu, the rainy-season normals viewer: one sheet of labels with the normal dates of the onset and the end of
// the rainy season for twelve regions and their class boundaries, a map of the regions, copy and print.
#include "apps/baiu/table_window.h"
#include "platform/ui/app.h"
#include "shared/windows/backdrop_window.h"

namespace baiu {

inline constexpr const char* kTitle = "梅雨入り・梅雨明けの平年値";

class Baiu : public platform::ui::Program {
  public:
    explicit Baiu(platform::ui::App& app);
    void start() override;

    platform::ui::App& app;
    shared::BackdropWindow Form3;
    MapWindow Form1;
    TableWindow Form2;
};

} // namespace baiu

void register_baiu();
