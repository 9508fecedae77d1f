#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/CompactProgressBar.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/ProgressBar.h"

#include <QDir>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// What the screen shows, so that a window drawn off its place or not at all
// is caught.
QColor ProgressScreenPixel(const QPoint& global)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
}

void SaveProgressScreen(const QString& name)
{
    if (const QByteArray folder = qgetenv("ORVANE_SCREENSHOT_DIR"); !folder.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(QString::fromLocal8Bit(folder)).filePath(name));
}

const QColor kPictureBehind(200, 40, 160);

class ProgressWindowsOnScreen : public ::testing::Test
{
protected:
    ProgressWindowsOnScreen()
    {
        // Selected by name, so that the windows over it keep the theme's look.
        picture.setObjectName(QStringLiteral("picture"));
        picture.setStyleSheet(QStringLiteral("QWidget#picture { background: rgb(200, 40, 160); }"));
        picture.setGeometry(100, 100, 800, 600);
        picture.show();
        QTest::qWaitForWindowExposed(&picture);
    }

    // Half done: the filled part of the bar differs from the empty part, and
    // the window covers the picture where it stands.
    static void ExpectHalfDoneOnScreen(QDialog& window)
    {
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("progressBar"));
        ASSERT_NE(bar, nullptr);
        const QPoint filled = bar->mapToGlobal(QPoint(bar->width() / 4, bar->height() / 2));
        const QPoint empty = bar->mapToGlobal(QPoint(bar->width() * 3 / 4, bar->height() / 2));
        // A loaded machine draws late; wait for the window rather than a fixed time.
        QTest::qWaitFor(
            [&] {
                return ProgressScreenPixel(window.mapToGlobal(QPoint(4, window.height() / 2))) != kPictureBehind
                       && ProgressScreenPixel(filled) != ProgressScreenPixel(empty);
            },
            5000);
        // Near the left end too: nothing may cover the start of the bar.
        EXPECT_EQ(ProgressScreenPixel(bar->mapToGlobal(QPoint(bar->width() / 16, bar->height() / 2))),
                  ProgressScreenPixel(bar->mapToGlobal(QPoint(bar->width() * 7 / 16, bar->height() / 2))));
        EXPECT_NE(ProgressScreenPixel(filled), ProgressScreenPixel(empty));
        EXPECT_NE(ProgressScreenPixel(window.mapToGlobal(QPoint(4, window.height() / 2))), kPictureBehind);
        EXPECT_EQ(ProgressScreenPixel(window.mapToGlobal(QPoint(-4, window.height() / 2))), kPictureBehind);
    }

    QWidget picture;
};

} // namespace

TEST_F(ProgressWindowsOnScreen, FullWindowShowsTheTipBarAndPercentage)
{
    ProgressBar window(&picture);
    window.OnStarted();
    window.SetValue(50);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300);
    ExpectHalfDoneOnScreen(window);
    SaveProgressScreen("progress-full.png");
    window.OnFinished(Core::IProgressController::NOTIFY_FINISHED);
}

TEST_F(ProgressWindowsOnScreen, CompactBarShowsAtTheBottomOfThePicture)
{
    CompactProgressBar window(&picture);
    window.OnStarted();
    window.SetValue(50);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300);
    ExpectHalfDoneOnScreen(window);
    // The picture shows in the gap under the bar.
    EXPECT_EQ(ProgressScreenPixel(window.mapToGlobal(QPoint(window.width() / 2, window.height() + 12))),
              kPictureBehind);
    SaveProgressScreen("progress-compact.png");
    window.OnFinished(Core::IProgressController::NOTIFY_FINISHED);
}
