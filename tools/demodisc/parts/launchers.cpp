// The normals suite's settings: start.txt in the normals folder points the normals viewers at the demo disc.
#include "shared/environment/environment_file.h"
#include "tools/demodisc/demodisc.h"

#include <stdexcept>

namespace {

void configure_launchers(const demodisc::Suite& s) {
    // The first colour and font, as a fresh installation has them; the data path is the disc's folder.
    auto bytes = shared::environment_file_bytes({"12772078", s.disc.string(), "ＭＳ Ｐゴシック"});
    if (!bytes)
        throw std::runtime_error("the demo disc's path cannot be stored in start.txt: " + s.disc.string());
    s.write("normals/start.txt", *bytes);
}

const demodisc::Register reg{{"launchers", nullptr, configure_launchers}};

} // namespace
