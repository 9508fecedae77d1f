// The screen tests see the widgets as the user does: in the Dark theme as
// installed next to the program, with its pictures (the pipette cursor).
#include "App/Application/LookAndFeel/LookAndFeelManager.h"
#include "Utils/QssExpander/QssExpander.h"
#include "XylAppLocations/AppLocations.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

class DarkThemeEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_lookAndFeel = std::make_unique<Orvane::App::LookAndFeelManager>(
            Orvane::Core::AppLocations::GetLocations().GetBundleResourceFolder(), "ThemeName",
            std::list<std::string>{"Application", "ZQtUtil", "GlimmoraUtil"}, std::list<std::string>());
        m_lookAndFeel->SetQssExpander(std::make_shared<Orvane::QssExpander>());
        m_lookAndFeel->Initialize("unknown", "Dark");
        qApp->setStyleSheet(QString::fromStdString(m_lookAndFeel->GetUnitedStylesheet()));
    }

    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        m_lookAndFeel->SetTheme("");
        m_lookAndFeel.reset();
    }

private:
    std::unique_ptr<Orvane::App::LookAndFeelManager> m_lookAndFeel;
};

const auto* const kTheme = ::testing::AddGlobalTestEnvironment(new DarkThemeEnvironment);

} // namespace
