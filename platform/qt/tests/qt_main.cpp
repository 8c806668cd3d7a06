// One Qt application for every test, on the offscreen platform unless QT_QPA_PLATFORM names another (the
// tests also run under a real X server: QT_QPA_PLATFORM=xcb xvfb-run ...). The offscreen shooter draws with
// it.
#include "platform/qt/backend.h"
#include "platform/qt/offscreen.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // The offscreen platform's own screen (800 x 600) would show the tests' larger windows scaled down: give
        // it a screen of 1920 x 1200.
        std::string config;
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (!platform || std::string(platform) == "offscreen") {
            config = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                                        "/platform_qt_tests_screen_" + std::to_string(getpid()) + ".json";
            if (FILE* f = std::fopen(config.c_str(), "w")) {
                std::fputs("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": 1920, "
                           "\"height\": 1200, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n",
                           f);
                std::fclose(f);
            }
            setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
        }
        static int argc = 1;
        static char name[] = "platform_qt_tests";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
        if (!config.empty())
            std::remove(config.c_str()); // read by the platform as the application started
        platform::qt::prepare_application();
        platform::qt::install_offscreen_shooter();
        ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
    }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
