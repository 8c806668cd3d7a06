// One Qt application for every test, on the offscreen platform (made by the offscreen shooter's installer, as
// suite-drive makes it), so that widgets, fonts and dialogs work without a display.
#include "platform/qt/offscreen.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

namespace {

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        platform::qt::install_offscreen_shooter();
        ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
    }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
