#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/RestorableGeometry.h"
#include "App/Application/Application.h"
#include "PrefStoreManager/ISettingsManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class Window : public QWidget, public RestorableGeometry
{
public:
    explicit Window(const QString& name) : RestorableGeometry(this) { setObjectName(name); }
    using Restorable::className;
};

std::shared_ptr<App::ISettingsManager> Store()
{
    return qobject_cast<App::Application*>(QCoreApplication::instance())->GetSettingsManager();
}

TEST(RestorableGeometryTest, AWindowComesBackWhereItWasSaved)
{
    {
        Window window("SavedWindow");
        window.setGeometry(100, 120, 800, 600);
        window.SaveSettings();
    }
    Window window("SavedWindow");
    window.setGeometry(10, 10, 300, 200);
    window.LoadSettings();
    EXPECT_EQ(window.geometry(), QRect(100, 120, 800, 600));
}

TEST(RestorableGeometryTest, NothingSavedLeavesTheWindowAsBuilt)
{
    Window window("NeverSaved");
    window.setGeometry(30, 40, 320, 240);
    window.LoadSettings();
    EXPECT_EQ(window.geometry(), QRect(30, 40, 320, 240));
}

TEST(RestorableGeometryTest, ACornerOnNoScreenIsNotPlaced)
{
    QRect screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens |= screen->geometry();
    {
        Window window("GoneMonitor");
        window.setGeometry(100, 120, 400, 300);
        window.SaveSettings();
    }
    Store()->SetInt("GoneMonitorOffsetX", screens.right() + 500);
    Window window("GoneMonitor");
    window.setGeometry(10, 10, 300, 200);
    window.LoadSettings();
    EXPECT_NE(window.geometry().x(), screens.right() + 500);
}

TEST(RestorableGeometryTest, AnEmptyObjectNameGivesTheBareKeys)
{
    Window window("");
    window.setGeometry(50, 60, 640, 480);
    window.SaveSettings();
    const auto store = Store();
    EXPECT_FALSE(store->GetByteArray("Geometry", {}).empty());
    EXPECT_EQ(store->GetInt("OffsetX", -1), 50);
    EXPECT_EQ(store->GetInt("OffsetY", -1), 60);
    EXPECT_EQ(store->GetInt("Width", -1), 640);
    EXPECT_EQ(store->GetInt("Height", -1), 480);
}

TEST(RestorableGeometryTest, ClassNameIsTheNearestQtClass)
{
    Window window("Named");
    // Window declares no meta object of its own.
    EXPECT_EQ(window.className(&window), "QWidget");
}

} // namespace
