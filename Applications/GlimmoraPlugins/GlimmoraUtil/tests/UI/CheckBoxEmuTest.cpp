#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CheckBoxEmu.h"

#include "OrvaneWidget/ZLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    int opened = 0;

public slots:
    void Open(const QUrl&) { ++opened; }
};

class CheckBoxEmuTest : public ::testing::Test
{
protected:
    CheckBoxEmuTest()
    {
        option.show();
        box = option.findChild<QCheckBox*>("checkBox");
        caption = option.findChild<ZLabel*>("textLabel");
    }

    CheckBoxEmu option;
    QCheckBox* box = nullptr;
    ZLabel* caption = nullptr;
};

TEST_F(CheckBoxEmuTest, FormNamesItsParts)
{
    EXPECT_EQ(option.objectName(), "CheckBoxEmu");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(caption->originalText(), "Text");
}

TEST_F(CheckBoxEmuTest, CaptionClickTogglesAndSetCheckedWithTheSameStateIsSilent)
{
    QSignalSpy toggled(&option, &CheckBoxEmu::toggled);
    option.setText("Keep the original file");
    QTest::mouseClick(caption, Qt::LeftButton, Qt::NoModifier, QPoint(4, caption->height() / 2));
    EXPECT_TRUE(option.isChecked());
    option.setChecked(true);
    EXPECT_EQ(toggled.count(), 1);
    option.Toggle();
    EXPECT_FALSE(option.isChecked());
    EXPECT_EQ(toggled.count(), 2);
}

TEST_F(CheckBoxEmuTest, LinkReportsWithoutOpeningABrowser)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "Open");
    option.setText("<a href=\"https://example.org\">Learn more</a>");
    caption->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    QSignalSpy link(&option, &CheckBoxEmu::linkActivated);
    QTest::mouseClick(caption, Qt::LeftButton, Qt::NoModifier, QPoint(6, caption->height() / 2));
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(link.count(), 1);
    EXPECT_EQ(recorder.opened, 0);
    EXPECT_FALSE(option.isChecked()) << "the link's click is not the box's";
}

TEST_F(CheckBoxEmuTest, LongCaptionWrapsAndTheWidgetGrows)
{
    option.setText("Short");
    QApplication::processEvents();
    const int oneLine = option.height();
    caption->setMaximumWidth(150);
    option.setText("A caption long enough to need several lines when the widget is kept narrow, as in a dialog");
    QApplication::processEvents();
    EXPECT_GT(option.height(), 2 * oneLine) << "fixed-size layout grows with the wrapped caption";
    EXPECT_EQ(caption->text(), caption->originalText()) << "wraps rather than elides";
}

} // namespace

#include "CheckBoxEmuTest.moc"
