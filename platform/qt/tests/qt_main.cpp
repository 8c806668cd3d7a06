// One Qt application for every test, on the offscreen platform unless QT_QPA_PLATFORM names another (the
// tests also run under a real X server: QT_QPA_PLATFORM=xcb xvfb-run ...). The offscreen shooter draws with
// it.
#include "platform/qt/backend.h"
#include "platform/qt/offscreen.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

namespace {

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "platform_qt_tests";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
        platform::qt::prepare_application();
        platform::qt::install_offscreen_shooter();
        ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
    }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
