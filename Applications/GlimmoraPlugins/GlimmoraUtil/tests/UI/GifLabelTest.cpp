#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/GifLabel.h"

#include <QApplication>
#include <QFile>
#include <QMovie>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Orvane::Glimmora;

namespace {

// Three 8 x 8 frames (red, green, blue) of 100 ms each, looping, as
// ImageMagick writes them.
const unsigned char kThreeFrameGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x08, 0x00, 0x08, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x21, 0xff, 0x0b, 0x4e, 0x45, 0x54, 0x53,
    0x43, 0x41, 0x50, 0x45, 0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00,
    0x08, 0x00, 0x08, 0x00, 0x00, 0x02, 0x07, 0x84, 0x8f, 0xa9, 0xcb, 0xed, 0x5d, 0x00, 0x00, 0x21, 0xf9,
    0x04, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x08, 0x00, 0x80, 0x00,
    0xff, 0x00, 0x00, 0x00, 0x00, 0x02, 0x07, 0x84, 0x8f, 0xa9, 0xcb, 0xed, 0x5d, 0x00, 0x00, 0x21, 0xf9,
    0x04, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x08, 0x00, 0x80, 0x00,
    0x00, 0xff, 0x00, 0x00, 0x00, 0x02, 0x07, 0x84, 0x8f, 0xa9, 0xcb, 0xed, 0x5d, 0x00, 0x00, 0x3b};

class GifLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        gifPath = folder.filePath("steps.gif");
        QFile file(gifPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(kThreeFrameGif), sizeof(kThreeFrameGif));
        page.resize(100, 100);
        label = new GifLabel(&page);
        page.show();
    }

    QMovie* Movie() const { return label->movie(); }

    void Enter()
    {
        QEvent event(QEvent::Enter);
        QApplication::sendEvent(label, &event);
    }

    void Leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(label, &event);
    }

    QTemporaryDir folder;
    QString gifPath;
    QWidget page;
    GifLabel* label = nullptr;
};

TEST_F(GifLabelTest, PlaysAtOnceOnAVisibleLabel)
{
    ASSERT_TRUE(label->Init(gifPath, false));
    ASSERT_NE(Movie(), nullptr);
    EXPECT_EQ(Movie()->state(), QMovie::Running);
}

TEST_F(GifLabelTest, InHoverModePlaysOnlyUnderTheMouseAndKeepsItsFrame)
{
    ASSERT_TRUE(label->Init(gifPath, true));
    ASSERT_NE(Movie(), nullptr);
    EXPECT_EQ(Movie()->state(), QMovie::NotRunning);
    EXPECT_EQ(Movie()->currentFrameNumber(), 0);

    Enter();
    EXPECT_EQ(Movie()->state(), QMovie::Running);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Movie()->currentFrameNumber() == 1; }, 2000));
    Leave();
    EXPECT_EQ(Movie()->state(), QMovie::Paused);
    QTest::qWait(250);
    EXPECT_EQ(Movie()->currentFrameNumber(), 1);

    // Entering again resumes where it stood.
    Enter();
    EXPECT_EQ(Movie()->state(), QMovie::Running);
    EXPECT_EQ(Movie()->currentFrameNumber(), 1);

    // Hidden and shown, it stands at the first frame again.
    label->hide();
    label->show();
    EXPECT_EQ(Movie()->state(), QMovie::NotRunning);
    EXPECT_EQ(Movie()->currentFrameNumber(), 0);
}

TEST_F(GifLabelTest, AFileThatIsNoAnimationPlaysNothing)
{
    const QString textPath = folder.filePath("notes.gif");
    QFile file(textPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    EXPECT_FALSE(label->Init(textPath, false));
    EXPECT_EQ(Movie(), nullptr);
}

TEST_F(GifLabelTest, TheStyleSheetLoadsThePathAndTheSamePathSignalsNothing)
{
    label->setObjectName("stepAnimation");
    label->setStyleSheet(QString("#stepAnimation { qproperty-GifPath: \"%1\"; }").arg(gifPath));
    label->ensurePolished();
    EXPECT_EQ(label->GetGifPath(), gifPath);
    ASSERT_NE(Movie(), nullptr);
    EXPECT_EQ(Movie()->state(), QMovie::Running);

    QSignalSpy changed(label, &GifLabel::gifPathChanged);
    label->SetGifPath(gifPath);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(GifLabelTest, ALabelWithoutParentTakesItsMovieWithIt)
{
    QPointer<QMovie> movie;
    {
        GifLabel orphan(nullptr);
        ASSERT_TRUE(orphan.Init(gifPath, false));
        movie = orphan.movie();
        ASSERT_FALSE(movie.isNull());
    }
    EXPECT_TRUE(movie.isNull());
}

} // namespace
