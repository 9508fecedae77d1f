// A window that keeps its geometry, in a program with a plain QApplication:
// no application settings to read or write.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/RestorableGeometry.h"

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class AloneWindow : public QWidget, public RestorableGeometry
{
public:
    AloneWindow() : RestorableGeometry(this) { setObjectName("AloneWindow"); }
};

TEST(RestorableGeometryAloneTest, LoadAndSaveLeaveTheWindowAsBuilt)
{
    AloneWindow window;
    window.setGeometry(30, 40, 320, 240);
    window.LoadSettings();
    window.SaveSettings();
    window.LoadSettings();
    EXPECT_EQ(window.geometry(), QRect(30, 40, 320, 240));
}

} // namespace
