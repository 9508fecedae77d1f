// Shows the library's shared widgets side by side, for a look at them.
//   GlimmoraUtilWidgetsPreview                shows them until closed
//   GlimmoraUtilWidgetsPreview --screen FILE  saves a capture of the whole
//                                             screen and ends (under Xvfb: a
//                                             real screenshot)
//   GlimmoraUtilWidgetsPreview --panels ...   shows the selection panel (a
//                                             brush and an eraser selector,
//                                             the brush chosen, with the reset
//                                             block) and the survey window
//                                             instead
#include "App/Application/LookAndFeel/LookAndFeelManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractSliderWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AutoApplySpinBox.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ButtonWithPopup.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CheckBoxEmu.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClearableLineEdit.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ElidedLabel.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ElidedLineEdit.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/RejectableTabWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/SelectionToolsWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/NpsSurveyDialog.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/tests/UI/SelectionSetups.h"
#include "Utils/QssExpander/QssExpander.h"
#include "XylAppLocations/AppLocations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using namespace Orvane::Glimmora;

namespace {

/// The selection panel in a window of its own, the brush selector chosen.
void ShowSelectionPanel(QWidget& window)
{
    window.setWindowTitle("Selection panel");
    auto* layout = new QVBoxLayout(&window);
    auto* panel = new SelectionToolsWidget(&window);
    Orvane::Testing::SetUpBrushChosenPanel(*panel);
    layout->addWidget(panel);
    layout->addStretch();
    window.resize(340, 420);
}

/// The shared widgets side by side; returns the button whose popup the
/// capture opens.
ButtonWithPopup<QPushButton>* ShowWidgets(QWidget& window)
{
    window.setWindowTitle("GlimmoraUtil widgets");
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
    auto* search = new ClearableLineEdit(&window);
    search->setText("clearable");
    search->SetClearButtonVisible(true);
    fields->addRow("Search", search);
    layout->addLayout(fields);

    auto* keep = new CheckBoxEmu(&window);
    keep->setText("Keep the metadata of the original file. <a href=\"#\">Learn more</a>");
    keep->setChecked(true);
    layout->addWidget(keep);

    auto* presets = new ButtonWithPopup<QPushButton>(&window);
    presets->setText("Presets");
    auto* popupLayout = new QVBoxLayout(presets->popup());
    popupLayout->addWidget(new QLabel("Popup content"));
    layout->addWidget(presets, 0, Qt::AlignRight);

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

    window.resize(340, 520);
    return presets;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    // The Dark theme as installed next to the program.
    Orvane::App::LookAndFeelManager lookAndFeel(
        Orvane::Core::AppLocations::GetLocations().GetBundleResourceFolder(), "ThemeName",
        std::list<std::string>{"Application", "ZQtUtil", "GlimmoraUtil"}, std::list<std::string>());
    lookAndFeel.SetQssExpander(std::make_shared<Orvane::QssExpander>());
    lookAndFeel.Initialize("unknown", "Dark");
    app.setStyleSheet(QString::fromStdString(lookAndFeel.GetUnitedStylesheet()));

    QWidget window;
    const bool panels = arguments.contains(QStringLiteral("--panels"));
    ButtonWithPopup<QPushButton>* presets = nullptr;
    NpsSurveyDialog survey(nullptr);
    if (panels)
        ShowSelectionPanel(window);
    else
        presets = ShowWidgets(window);
    window.move(24, 24);
    window.show();
    if (panels) {
        survey.move(420, 24);
        survey.ShowPage("nps");
    }

    const int screen = arguments.indexOf(QStringLiteral("--screen"));
    if (screen > 0 && screen + 1 < arguments.size()) {
        if (presets)
            QTimer::singleShot(300, [&] { presets->ShowPopup(true); });
        QTimer::singleShot(900, [&] {
            const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
            app.exit(shot.save(arguments.at(screen + 1)) ? 0 : 2);
        });
    }
    return app.exec();
}
