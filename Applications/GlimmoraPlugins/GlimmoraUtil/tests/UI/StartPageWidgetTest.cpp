#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StartPageWidget.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClickableTextImageLabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class StartPageTest : public ::testing::Test
{
protected:
    StartPageTest()
    {
        EXPECT_TRUE(m_english.load(GLIMMORA_ENGLISH_QM));
        QCoreApplication::installTranslator(&m_english);
        page = std::make_unique<StartPageWidget>(nullptr, nullptr);
        page->resize(500, 360);
        page->show();
    }
    ~StartPageTest() override { QCoreApplication::removeTranslator(&m_english); }

    void RemoveEnglish() { QCoreApplication::removeTranslator(&m_english); }

    QString DragText() const { return page->findChild<QLabel*>("dragLabel")->text(); }
    QToolButton* Button() const { return page->findChild<QToolButton*>("chooseFileButton"); }
    ClickableTextImageLabel* Preview() const { return page->findChild<ClickableTextImageLabel*>("previewLabel"); }

    std::unique_ptr<StartPageWidget> page;

private:
    QTranslator m_english;
};

TEST_F(StartPageTest, WordingsSwitchAtOnceAndTheButtonBrowsesInBoth)
{
    QSignalSpy browse(page.get(), &StartPageWidget::browseFile);
    EXPECT_EQ(DragText(), "Drag and drop your photos here<br>or click");
    EXPECT_EQ(Button()->text(), "Open photo");
    EXPECT_FALSE(Preview()->isVisible());
    QTest::mouseClick(Button(), Qt::LeftButton);

    page->SetEnableFolderSelection(true);
    EXPECT_EQ(DragText(), "Drag and drop your photos or folders here<br>or click");
    EXPECT_EQ(Button()->text(), "Open Files or Folders");
    QTest::mouseClick(Button(), Qt::LeftButton);

    page->SetEnableFolderSelection(false);
    EXPECT_EQ(Button()->text(), "Open photo");
    EXPECT_EQ(browse.count(), 2);
}

TEST_F(StartPageTest, APreviewClickFollowsTheLastConfiguration)
{
    QSignalSpy demo(page.get(), &StartPageWidget::openDemoImage);
    int custom = 0;
    page->ConfigureCustomPreview("/no/such/photo.jpg", "photo.jpg", "Continue", [&custom] { ++custom; });
    ASSERT_TRUE(Preview()->isVisible());
    QTest::mouseClick(Preview(), Qt::LeftButton);
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(demo.count(), 0);

    QPixmap sample(200, 150);
    sample.fill(Qt::darkGreen);
    page->ConfigureDefaultPreview(sample);
    QTest::mouseClick(Preview(), Qt::LeftButton);
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(demo.count(), 1);
}

TEST_F(StartPageTest, ALanguageChangeRewritesTheTexts)
{
    page->SetEnableFolderSelection(true);
    // Qt sends the change event itself when a translator goes.
    RemoveEnglish();
    QCoreApplication::processEvents();
    EXPECT_EQ(Button()->text(), "Choose files or folders");
    EXPECT_EQ(DragText(), "Drag & Drop your images or folders here or press the button");
}

} // namespace
