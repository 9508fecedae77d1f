#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StyleUtils.h"

#include "App/Application/Application.h"
#include "App/Application/LookAndFeel/ILookAndFeelManager.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// Records the description it is given and answers a fixed sheet.
class RecordingLookAndFeel : public App::ILookAndFeelManager
{
public:
    void Initialize(const std::string&, const std::string&) override {}
    const std::string& GetCurrentLocale() const override { return m_locale; }
    const std::list<std::string>& GetLocales() const override { return m_none; }
    const std::list<std::string>& GetThemes() const override { return m_none; }
    void SetLocale(const std::string&) override {}
    void SetTheme(const std::string&) override {}
    const std::string& GetCurrentTheme() const override { return theme; }
    std::string GetLocalizedThemeName(const std::string& name) const override { return name; }
    void ApplyTheme(const ThemeDescription& description) override { applied.push_back(description); }
    std::string GetUnitedStylesheet() override { return "QDialog { background: #123456; }"; }
    std::string GetDefaultLocale() const override { return "unknown"; }
    void RegisterObserver(App::ILookAndFeelObserver*) override {}
    void UnregisterObserver(App::ILookAndFeelObserver*) override {}

    std::string theme = "Dark";
    std::vector<ThemeDescription> applied;

private:
    std::string m_locale = "unknown";
    std::list<std::string> m_none;
};

App::Application* app()
{
    return qobject_cast<App::Application*>(QCoreApplication::instance());
}

class StyleUtilsTest : public ::testing::Test
{
protected:
    StyleUtilsTest() : m_previous(app()->GetLookAndFeel()) { app()->SetLookAndFeel(lookAndFeel); }
    ~StyleUtilsTest() override
    {
        app()->SetLookAndFeel(m_previous);
        qApp->setStyleSheet(QString());
    }

    std::shared_ptr<RecordingLookAndFeel> lookAndFeel = std::make_shared<RecordingLookAndFeel>();

private:
    std::shared_ptr<App::ILookAndFeelManager> m_previous;
};

std::vector<std::string> Tails(const std::list<std::string>& paths)
{
    std::vector<std::string> tails;
    for (const std::string& path : paths) {
        const size_t cut = path.rfind('/', path.rfind('/') - 1);
        tails.push_back(path.substr(cut + 1));
    }
    return tails;
}

TEST_F(StyleUtilsTest, ReloadJoinsTheSourcesOfTheThemesModulesInListOrder)
{
    StyleUtils::ReloadStyleSheet();
    ASSERT_EQ(lookAndFeel->applied.size(), 1u);
    const App::ILookAndFeelManager::ThemeDescription& description = lookAndFeel->applied[0];
    const std::vector<std::string> sheets = Tails(description.styleSheets);
    // The Dark theme's sources hold Application, ZQtUtil and GlimmoraUtil, in
    // this order in the module list.
    const std::vector<std::string> expected = {"Application/style.qss",  "Application/fonts_win.qss",
                                               "ZQtUtil/style.qss",      "ZQtUtil/fonts_win.qss",
                                               "GlimmoraUtil/style.qss", "GlimmoraUtil/fonts_win.qss"};
    EXPECT_EQ(sheets, expected);
    EXPECT_EQ(description.fontVariableFiles, (std::list<std::string>{":/Application/fonts.json", ":/ZQtUtil/fonts.json",
                                                                     ":/GlimmoraUtil/fonts.json"}));
    EXPECT_TRUE(description.fontManifests.empty());
    EXPECT_EQ(qApp->styleSheet(), "QDialog { background: #123456; }");
}

TEST_F(StyleUtilsTest, ThemeWithoutSourcesGivesAnEmptyDescription)
{
    lookAndFeel->theme = "NoSuchTheme";
    StyleUtils::ReloadStyleSheet();
    ASSERT_EQ(lookAndFeel->applied.size(), 1u);
    EXPECT_TRUE(lookAndFeel->applied[0].styleSheets.empty());
    EXPECT_TRUE(lookAndFeel->applied[0].fontVariableFiles.empty());
}

TEST_F(StyleUtilsTest, ModuleListHasThirtySixNamesWithQtAtTwentySeven)
{
    const std::list<std::string>& modules = LookAndFeelModuleList();
    ASSERT_EQ(modules.size(), 36u);
    EXPECT_EQ(modules.front(), "AboutDialogKit");
    EXPECT_EQ(modules.back(), "GlimmoraTransformCrop");
    EXPECT_EQ(*std::next(modules.begin(), 26), "qt");
}

int MenusOf(QDialog& dialog)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), dialog.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&dialog, &event);
    const QList<QMenu*> menus = dialog.findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        EXPECT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().value(0)->text(), "Reload stylesheets");
    }
    const int count = menus.size();
    qDeleteAll(menus);
    return count;
}

TEST_F(StyleUtilsTest, EveryDialogShownAfterTheInstallGetsOneMenuPerRightClick)
{
    StyleUtils::InstallReloadStylesheetsContextMenuHelper();
    StyleUtils::InstallReloadStylesheetsContextMenuHelper();
    QDialog dialog;
    dialog.show();
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(MenusOf(dialog), 1);

    QWidget plain;
    plain.show();
    EXPECT_EQ(plain.contextMenuPolicy(), Qt::DefaultContextMenu) << "only dialogs are touched";
}

TEST_F(StyleUtilsTest, TheMenuEntryReloads)
{
    StyleUtils::InstallReloadStylesheetsContextMenuHelper();
    QDialog dialog;
    dialog.show();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), dialog.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&dialog, &event);
    QMenu* menu = dialog.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    menu->actions().value(0)->trigger();
    EXPECT_EQ(lookAndFeel->applied.size(), 1u);
    menu->close();
}

} // namespace
