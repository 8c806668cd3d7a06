// The commentary viewer of the normals suite: shows zivirur.txt beside the program.
#include "apps/zivirur/commentary_window.h"

#include <memory>

namespace zivirur {

namespace {
class ZivirurProgram : public Program {
  public:
    explicit ZivirurProgram(App& app) : form1_(app) {}
    void start() override { form1_.show(); }

  private:
    CommentaryWindow form1_;
};
} // namespace

} // namespace zivirur

void register_zivirur() {
    platform::ui::register_program(
        {"zivirur", "プログラムの解説",
         [](platform::ui::App& app) { return std::make_unique<zivirur::ZivirurProgram>(app); },
         APP_FILES_DIR});
}
