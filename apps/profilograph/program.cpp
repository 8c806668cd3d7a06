// profilograph, the wind-profiler display: one window that holds every setting and the day arrays.
#include "apps/profilograph/main_window.h"
#include "apps/profilograph/folder_window.h"
#include "apps/profilograph/image_window.h"
#include "apps/profilograph/print_window.h"
#include "apps/profilograph/settings_window.h"
#include "platform/ui/app.h"

namespace profilograph {

class Profilograph : public platform::ui::Program {
  public:
    explicit Profilograph(platform::ui::App& a)
        : diagram(a), folder_window(a, diagram), print_window(a, diagram), image_window(a, diagram),
          settings_window(a, diagram) {
        diagram.folder_window = &folder_window;
        diagram.print_window = &print_window;
        diagram.image_window = &image_window;
        diagram.settings_window = &settings_window;
    }
    void start() override { diagram.show(); }
    DiagramWindow diagram;
    DataFolderWindow folder_window;
    PrintWindow print_window;
    ImageSaveWindow image_window;
    DisplaySettingsWindow settings_window;
};

} // namespace profilograph

void register_profilograph() {
    platform::ui::register_program({"profilograph", profilograph::kTitle,
                                    [](platform::ui::App& a) { return std::make_unique<profilograph::Profilograph>(a); },
                                    APP_FILES_DIR});
}
