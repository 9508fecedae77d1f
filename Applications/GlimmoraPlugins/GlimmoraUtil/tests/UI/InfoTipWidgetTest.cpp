#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/InfoTipWidget.h"

#include "App/Application/Application.h"
#include "App/Application/LookAndFeel/LookAndFeelManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/GifLabel.h"
#include "PrefStoreManager/ISettingsManager.h"
#include "TestSupport/Basics/RowName.h"
#include "Utils/QssExpander/QssExpander.h"
#include "XylAppLocations/AppLocations.h"
#include "ZQtUtil/SpontaneousDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class FixedTipProvider : public IToolTipProvider
{
public:
    FixedTipProvider(std::string name, ShowType showType) : m_name(std::move(name)), m_showType(showType) {}

    QString GetText() override { return "<b>Double-click</b> the photo to zoom to 100 %."; }
    std::string GetName() override { return m_name; }
    ShowType GetShowType() override { return m_showType; }
    QString GetAnimationPath() const override { return animationPath; }
    Link GetLearnMoreUrl() const override { return learnMore; }

    QString animationPath;
    Link learnMore;

private:
    std::string m_name;
    ShowType m_showType;
};

std::shared_ptr<FixedTipProvider> TipProvider(const std::string& name,
                                              IToolTipProvider::ShowType type = IToolTipProvider::OncePerRun)
{
    return std::make_shared<FixedTipProvider>(name, type);
}

// A visible, enabled target in an active main window.
class InfoTipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mainWindow.setGeometry(100, 100, 600, 400);
        target = new QPushButton("Zoom", &mainWindow);
        target->setGeometry(300, 200, 80, 30);
        mainWindow.show();
        Util::SpontaneousDialog::SetMainWindow(&mainWindow);
        ActivateInfoTipApplication();
    }

    void TearDown() override { Util::SpontaneousDialog::SetMainWindow(nullptr); }

    void ActivateInfoTipApplication()
    {
        mainWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
    }

    QWidget mainWindow;
    QPushButton* target = nullptr;
};

struct PlacementRow
{
    const char* name;
    int anchor;
    InfoTipWidgetAbstract::Alignment alignment;
    QPoint offset;
    // The expected top-left corner from the target's rectangle and the tip's size.
    QPoint (*expected)(const QRect& target, const QSize& tip);
};

class InfoTipPlacement : public InfoTipTest, public ::testing::WithParamInterface<PlacementRow>
{};

TEST_P(InfoTipPlacement, PutsTheTipNextToItsTarget)
{
    const PlacementRow& row = GetParam();
    InfoTipWidgetBase tip(TipProvider(std::string("placement") + row.name), target);
    if (row.anchor >= 0)
        tip.SetAnchorPosition(static_cast<Position>(row.anchor));
    tip.SetTipAlignment(row.alignment);
    tip.SetTipOffset(row.offset.x(), row.offset.y());

    tip.show(false);

    ASSERT_TRUE(tip.isVisible());
    const QRect targetRect(target->mapToGlobal(QPoint(0, 0)), target->size());
    EXPECT_EQ(tip.pos(), row.expected(targetRect, tip.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, InfoTipPlacement,
    ::testing::Values(
        // The defaults: the tip's top-right corner on the target's bottom-left.
        PlacementRow{"Defaults",
                     -1,
                     InfoTipWidgetAbstract::Outside,
                     {0, 0},
                     [](const QRect& t, const QSize& s) { return QPoint(t.left() - s.width(), t.top() + t.height()); }},
        PlacementRow{"TopRightOutside",
                     Top | Right,
                     InfoTipWidgetAbstract::Outside,
                     {0, 0},
                     [](const QRect& t, const QSize& s) { return QPoint(t.left() + t.width(), t.top() - s.height()); }},
        PlacementRow{"BottomRightInside",
                     Bottom | Right,
                     InfoTipWidgetAbstract::Inside,
                     {0, 0},
                     [](const QRect& t, const QSize& s) {
                         return QPoint(t.left() + t.width() - s.width(), t.top() + t.height() - s.height());
                     }},
        PlacementRow{
            "OffsetIsSubtracted",
            Bottom | Left,
            InfoTipWidgetAbstract::Outside,
            {5, 3},
            [](const QRect& t, const QSize& s) { return QPoint(t.left() - s.width() - 5, t.top() + t.height() - 3); }}),
    Testing::RowName());

struct ShowTypeRow
{
    const char* name;
    IToolTipProvider::ShowType type;
    bool closeFirst;
    bool secondShows;
};

class InfoTipShowTypes : public InfoTipTest, public ::testing::WithParamInterface<ShowTypeRow>
{};

TEST_P(InfoTipShowTypes, DecideWhetherASecondTipShows)
{
    const ShowTypeRow& row = GetParam();
    const auto provider = TipProvider(std::string("showType") + row.name, row.type);
    {
        InfoTipWidget first(provider, target);
        first.show(true);
        ASSERT_TRUE(first.isVisible());
        if (row.closeFirst)
            first.GetCloseButton()->click();
    }
    InfoTipWidget second(provider, target);
    second.show(true);
    EXPECT_EQ(second.isVisible(), row.secondShows);
}

INSTANTIATE_TEST_SUITE_P(Types, InfoTipShowTypes,
                         ::testing::Values(ShowTypeRow{"OncePerRun", IToolTipProvider::OncePerRun, false, false},
                                           ShowTypeRow{"Always", IToolTipProvider::Always, false, true},
                                           // Closing ticks the check box, which silences it for good.
                                           ShowTypeRow{"UntilHiddenAfterClose", IToolTipProvider::UntilHidden, true,
                                                       false}),
                         Testing::RowName());

TEST_F(InfoTipTest, TheTickedCheckBoxIsStoredAndStopsTheTip)
{
    const auto provider = TipProvider("ticked", IToolTipProvider::Always);
    {
        InfoTipWidget tip(provider, target);
        tip.show(true);
        ASSERT_TRUE(tip.GetCheckBox()->isVisible());
        tip.GetCheckBox()->click();
    }
    auto* app = qobject_cast<App::Application*>(QCoreApplication::instance());
    EXPECT_TRUE(app->GetSettingsManager()->GetBool(
        "Orvane::Glimmora::InfoTipWidget/InfoTipWidgetBase/ticked/infoTipDontShowAnymoreValue", false));

    InfoTipWidget again(provider, target);
    EXPECT_TRUE(again.GetCheckBox()->isChecked());
    again.show(true);
    EXPECT_FALSE(again.isVisible());
    again.show(false);
    EXPECT_FALSE(again.isVisible()) << "this tip refuses without the check box too";

    // The plain tip still shows without the check box.
    InfoTipWidgetBase plain(provider, target);
    plain.GetCheckBox()->setChecked(true);
    plain.show(true);
    EXPECT_FALSE(plain.isVisible());
    plain.show(false);
    EXPECT_TRUE(plain.isVisible());
    EXPECT_FALSE(plain.GetCheckBox()->isVisible());
}

TEST_F(InfoTipTest, ShowsOnlyTheContentItHas)
{
    const auto provider = TipProvider("content", IToolTipProvider::Always);
    provider->animationPath = QDir::temp().filePath("no-such-animation.gif");
    InfoTipWidget tip(provider, target);
    tip.show(true);
    EXPECT_FALSE(tip.GetLearnMoreButton()->isVisible());
    EXPECT_FALSE(tip.GetAnimationLabel()->isVisible());
    EXPECT_EQ(tip.GetTextLabel()->text(), provider->GetText());
    tip.hide();

    provider->learnMore = {"https://example.com/zoom", "Learn more"};
    tip.show(true);
    EXPECT_TRUE(tip.GetLearnMoreButton()->isVisible());
    EXPECT_EQ(tip.GetLearnMoreButton()->text(), "Learn more");
}

TEST_F(InfoTipTest, KeysAndADisabledTargetCloseIt)
{
    InfoTipWidget tip(TipProvider("closing", IToolTipProvider::Always), target);
    tip.SetHideDelay(0);
    tip.show(true);
    ASSERT_TRUE(tip.isVisible());
    QTest::keyClick(&tip, Qt::Key_Escape);
    EXPECT_FALSE(tip.isVisible());

    tip.show(true);
    ASSERT_TRUE(tip.isVisible());
    target->setEnabled(false);
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(InfoTipTest, AskedWhileInactiveItAppearsOnceTheApplicationIsActive)
{
    // Without an active window the application is inactive, where the
    // platform follows the window focus (the offscreen one stays active).
    mainWindow.hide();
    QTest::qWait(50);
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        GTEST_SKIP() << "this platform keeps the application active";
    mainWindow.show();

    InfoTipWidget tip(TipProvider("inactive", IToolTipProvider::Always), target);
    tip.show(true);
    EXPECT_FALSE(tip.isVisible());

    ActivateInfoTipApplication();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tip.isVisible(); }));
}

// The tip in the Dark theme: only the rounded content is drawn.
TEST_F(InfoTipTest, TheDarkThemeDrawsARoundedContent)
{
    App::LookAndFeelManager lookAndFeel(Core::AppLocations::GetLocations().GetBundleResourceFolder(), "ThemeName",
                                        std::list<std::string>{"Application", "ZQtUtil", "GlimmoraUtil"},
                                        std::list<std::string>());
    lookAndFeel.SetQssExpander(std::make_shared<QssExpander>());
    lookAndFeel.Initialize("unknown", "Dark");
    qApp->setStyleSheet(QString::fromStdString(lookAndFeel.GetUnitedStylesheet()));

    const auto provider = TipProvider("dark", IToolTipProvider::Always);
    provider->learnMore = {"https://example.com", "Learn more"};
    InfoTipWidget tip(provider, target);
    tip.show(true);
    ASSERT_TRUE(tip.isVisible());
    const QImage image = tip.grab().toImage();
    if (const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR"))
        image.save(QDir(QString::fromLocal8Bit(folder)).filePath("InfoTip.png"));
    qApp->setStyleSheet(QString());
    lookAndFeel.SetTheme("");

    EXPECT_GE(tip.GetTextLabel()->width(), 372);
    const QColor content("#1e1e22");
    EXPECT_EQ(image.pixelColor(image.width() / 2, 4), content);
    EXPECT_EQ(image.pixelColor(4, image.height() / 2), content);
    // The corners are rounded off: nothing is drawn there.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1).alpha(), 0);
}

} // namespace
