// Shows a crop tool over a test picture.
//   CropToolPreview                 shows it until closed
//   CropToolPreview --screen FILE   saves a capture of the whole screen and
//                                   ends (under Xvfb: a real screenshot)
#include "Applications/GlimmoraPlugins/GlimmoraUtil/tests/DrawingTools/CropToolSample.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Orvane::Testing::CropToolSample sample;
    sample.view.move(24, 24);
    sample.view.show();

    const QStringList arguments = QCoreApplication::arguments();
    const int screen = arguments.indexOf(QStringLiteral("--screen"));
    if (screen > 0 && screen + 1 < arguments.size()) {
        QTimer::singleShot(500, [&] {
            const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(arguments.at(screen + 1));
            app.exit(saved ? 0 : 2);
        });
    }
    return app.exec();
}
