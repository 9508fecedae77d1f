#pragma once

// A small window of the framework's everyday widgets, styled by whatever
// sheet the application has: the Dark theme's test and its preview tool
// build the same one.

#include "App/Application/LookAndFeel/LookAndFeelManager.h"
#include "Utils/QssExpander/QssExpander.h"
#include "XylAppLocations/AppLocations.h"
#include "ZQtUtil/StringConversion.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

#include <list>
#include <memory>
#include <string>

namespace Orvane::Testing {

/// The modules whose resources the Dark theme ships.
inline std::list<std::string> DarkThemeModules()
{
    return {"Application", "ZQtUtil"};
}

/// A manager over the themes installed with the program (the bundle resource
/// folder, as the main program takes it), with the expander.
inline std::unique_ptr<App::LookAndFeelManager> MakeInstalledLookAndFeel()
{
    auto manager =
        std::make_unique<App::LookAndFeelManager>(Core::AppLocations::GetLocations().GetBundleResourceFolder(),
                                                  "ThemeName", DarkThemeModules(), std::list<std::string>());
    manager->SetQssExpander(std::make_shared<QssExpander>());
    return manager;
}

struct DarkThemeSample
{
    QWidget window;
    QLabel* title = nullptr;
    QLineEdit* name = nullptr;
    QPushButton* apply = nullptr;
    QPushButton* cancel = nullptr;
    QCheckBox* keep = nullptr;
    QCheckBox* overwrite = nullptr;
    QSlider* strength = nullptr;
    QProgressBar* progress = nullptr;

    DarkThemeSample()
    {
        window.setWindowTitle(QStringLiteral("Dark theme"));
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->setSpacing(10);

        title = new QLabel(QStringLiteral("Export settings"), &window);
        title->setProperty("role", QStringLiteral("title"));
        layout->addWidget(title);

        name = new QLineEdit(QStringLiteral("holiday-2024.jpg"), &window);
        layout->addWidget(name);

        keep = new QCheckBox(QStringLiteral("Keep the originals"), &window);
        keep->setChecked(true);
        layout->addWidget(keep);
        overwrite = new QCheckBox(QStringLiteral("Overwrite existing files"), &window);
        layout->addWidget(overwrite);

        strength = new QSlider(Qt::Horizontal, &window);
        strength->setRange(0, 100);
        strength->setValue(60);
        layout->addWidget(strength);

        progress = new QProgressBar(&window);
        progress->setValue(40);
        layout->addWidget(progress);

        auto* buttons = new QHBoxLayout();
        buttons->addStretch();
        cancel = new QPushButton(QStringLiteral("Cancel"), &window);
        buttons->addWidget(cancel);
        apply = new QPushButton(QStringLiteral("Apply"), &window);
        apply->setDefault(true);
        buttons->addWidget(apply);
        layout->addLayout(buttons);

        window.resize(360, 260);
    }
};

} // namespace Orvane::Testing
