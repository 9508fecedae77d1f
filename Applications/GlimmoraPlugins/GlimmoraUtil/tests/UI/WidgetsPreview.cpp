// Shows the library's shared widgets side by side, for a look at them.
//   GlimmoraUtilWidgetsPreview                shows them until closed
//   GlimmoraUtilWidgetsPreview --screen FILE  saves a capture of the whole
//                                             screen and ends (under Xvfb: a
//                                             real screenshot)
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractSliderWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AutoApplySpinBox.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ElidedLabel.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ElidedLineEdit.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/RejectableTabWidget.h"

#include <QApplication>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using namespace Orvane::Glimmora;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    QWidget window;
    window.setWindowTitle("GlimmoraUtil widgets");
    window.setStyleSheet("QWidget { background: #1e1e20; color: #e0e0e0; }");
    auto* layout = new QVBoxLayout(&window);

    auto* tone = new AbstractSliderWidget(&window);
    tone->setObjectName("Tone");
    tone->SetConstraint(-100, 100).SetValue(50);
    tone->SetText("Tone (-100..100 at 50)");
    layout->addWidget(tone);

    auto* opacity = new AbstractSliderWidget(&window);
    opacity->setObjectName("Opacity");
    opacity->SetConstraint(0, 100).SetValue(70);
    opacity->SetPercentMode(true);
    opacity->SetText("Opacity");
    opacity->MoveSpinboxToSlider();
    layout->addWidget(opacity);

    auto* fields = new QFormLayout;
    auto* width = new AutoApplySpinBox<DoubleSpinBox>(&window);
    width->setValue(12.5);
    fields->addRow("Width", width);
    auto* count = new AutoApplySpinBox<IntSpinBox>(&window);
    count->setValue(3);
    fields->addRow("Count", count);
    auto* name = new ElidedLineEdit(&window);
    name->setText("A very long file name that does not fit into the field.jpg");
    fields->addRow("Name", name);
    layout->addLayout(fields);

    auto* label = new ElidedLabel(&window);
    label->SetOriginText("An elided label wraps its text into the lines its height holds and ends the last "
                         "of them with an ellipsis, however long the text is.");
    label->setFixedSize(260, 2 * label->fontMetrics().lineSpacing());
    layout->addWidget(label);

    auto* tabs = new RejectableTabWidget(&window);
    auto* small = new QLabel("A short page");
    auto* tall = new QLabel("A taller page\nwith\nfour\nlines");
    tabs->addTab(small, "Short");
    tabs->addTab(tall, "Tall");
    layout->addWidget(tabs);

    window.resize(320, 420);
    window.move(24, 24);
    window.show();

    const int screen = arguments.indexOf(QStringLiteral("--screen"));
    if (screen > 0 && screen + 1 < arguments.size()) {
        QTimer::singleShot(800, [&] {
            const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
            app.exit(shot.save(arguments.at(screen + 1)) ? 0 : 2);
        });
    }
    return app.exec();
}
