// The start page on a real screen in the Dark theme, with the drop-hover
// look the theme binds to the border frame's "styleHint".
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StartPageWidget.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// The Dark theme's drop accent.
const QColor kHoverBorder(0x3d, 0x9b, 0xff);

QColor StartPageScreenPixel(QWidget& widget, QPoint at)
{
    const QPoint global = widget.mapToGlobal(at);
    return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
}

TEST(StartPageOnScreen, TheBorderTakesTheDropHoverLookAtOnce)
{
    StartPageWidget page(nullptr, nullptr);
    QPixmap sample(224, 160);
    sample.fill(QColor(0xe0, 0x90, 0x30));
    page.ConfigureDefaultPreview(sample);
    page.resize(520, 380);
    page.move(40, 40);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QTest::qWait(100);
    EXPECT_NE(StartPageScreenPixel(page, QPoint(1, 1)), kHoverBorder);

    QMimeData data;
    data.setUrls({QUrl("http://example.com/a.jpg")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&page, &enter);
    EXPECT_EQ(page.findChild<QFrame*>("borderFrame")->property("styleHint").toString(), "dropHover");
    EXPECT_TRUE(QTest::qWaitFor([&] { return StartPageScreenPixel(page, QPoint(1, 1)) == kHoverBorder; }, 2000))
        << StartPageScreenPixel(page, QPoint(1, 1)).name().toStdString();
    if (const QByteArray folder = qgetenv("ORVANE_SCREENSHOT_DIR"); !folder.isEmpty())
        page.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("start-page-drop-hover.png"));

    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&page, &leave);
    EXPECT_EQ(page.findChild<QFrame*>("borderFrame")->property("styleHint").toString(), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return StartPageScreenPixel(page, QPoint(1, 1)) != kHoverBorder; }, 2000));
}

} // namespace
