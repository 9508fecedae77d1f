// Shows the Dark theme sample window.
//   DarkThemePreview                 shows it until closed
//   DarkThemePreview --grab FILE     saves the window's own rendering and ends
//   DarkThemePreview --screen FILE   saves a capture of the whole screen and
//                                    ends (under Xvfb: a real screenshot)
#include "DarkThemeSample.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    auto lookAndFeel = Orvane::Testing::MakeInstalledLookAndFeel();
    lookAndFeel->Initialize("unknown", "Dark");
    if (lookAndFeel->GetCurrentTheme() != "Dark" || lookAndFeel->GetThemes().empty()) {
        std::fprintf(stderr, "The Dark theme is not installed next to the program\n");
        return 1;
    }
    app.setStyleSheet(Orvane::Util::Utf8ToQString(lookAndFeel->GetUnitedStylesheet()));

    Orvane::Testing::DarkThemeSample sample;
    sample.window.move(24, 24);
    sample.window.show();

    const int grab = arguments.indexOf(QStringLiteral("--grab"));
    const int screen = arguments.indexOf(QStringLiteral("--screen"));
    if (grab > 0 && grab + 1 < arguments.size()) {
        QTimer::singleShot(300, [&] {
            const bool saved = sample.window.grab().save(arguments.at(grab + 1));
            app.exit(saved ? 0 : 2);
        });
    } else if (screen > 0 && screen + 1 < arguments.size()) {
        QTimer::singleShot(800, [&] {
            const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
            app.exit(shot.save(arguments.at(screen + 1)) ? 0 : 2);
        });
    }
    return app.exec();
}
