// The shared widgets in the Dark theme as installed next to the program.
#include "App/Application/LookAndFeel/LookAndFeelManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractSliderWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClickSlider.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClickableTextImageLabel.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ComboBoxStyle.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DragAndDrop/DropDownTip.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PresetButton.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/SelectionToolsWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/SizeSettingsWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StyledComboBox.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StyledComboBoxDelegate.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/TitleWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ToolButtonWithImage.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/WrappingWidgetsList.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/NpsSurveyDialog.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/SharingPropertyProvider.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/tests/UI/SelectionSetups.h"
#include "Utils/QssExpander/QssExpander.h"
#include "XylAppLocations/AppLocations.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class DarkThemeWidgetsTest : public ::testing::Test
{
protected:
    DarkThemeWidgetsTest()
        : m_lookAndFeel(Core::AppLocations::GetLocations().GetBundleResourceFolder(), "ThemeName",
                        std::list<std::string>{"Application", "ZQtUtil", "GlimmoraUtil"}, std::list<std::string>())
    {
        m_lookAndFeel.SetQssExpander(std::make_shared<QssExpander>());
        m_lookAndFeel.Initialize("unknown", "Dark");
        qApp->setStyleSheet(QString::fromStdString(m_lookAndFeel.GetUnitedStylesheet()));
    }
    ~DarkThemeWidgetsTest() override
    {
        qApp->setStyleSheet(QString());
        m_lookAndFeel.SetTheme("");
    }

private:
    App::LookAndFeelManager m_lookAndFeel;
};

// The columns of the handle on the groove's line: where the handle colour is.
std::pair<int, int> HandleSpan(const QImage& image, int y)
{
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == QColor("#e8e8ea")) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    return {left, right};
}

// A slider widget over -100..100 at 50: the groove right of the centre up to
// the handle in the fill colour, the rest in the groove colour.
TEST_F(DarkThemeWidgetsTest, CentreFilledSliderAtFifty)
{
    QWidget window;
    auto* widget = new AbstractSliderWidget(&window);
    widget->setObjectName("Tone");
    widget->SetConstraint(-100, 100).SetValue(50);
    widget->SetText("Tone");
    widget->setGeometry(10, 10, 300, 46);
    window.resize(320, 66);
    window.show();

    auto* slider = window.findChild<ClickSlider*>("sliderTone");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetFillColor(), "#00C4FF") << "the theme sets the colours";
    const QImage image = slider->grab().toImage();
    if (const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR"))
        window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("CentreFilledSlider.png"));

    const int y = image.height() / 2;
    const int centre = image.width() / 2;
    const auto [handleLeft, handleRight] = HandleSpan(image, y);
    ASSERT_GT(handleLeft, 0) << "the handle is drawn";
    EXPECT_GT(handleLeft, centre + image.width() / 5) << "the handle stands at three quarters";
    EXPECT_EQ(image.pixelColor(centre + 4, y), QColor("#00C4FF"));
    EXPECT_EQ(image.pixelColor((centre + handleLeft) / 2, y), QColor("#00C4FF"));
    EXPECT_EQ(image.pixelColor(centre - 4, y), QColor("#2D4C74"));
    EXPECT_EQ(image.pixelColor(centre / 2, y), QColor("#2D4C74"));
    EXPECT_EQ(image.pixelColor((handleRight + image.width()) / 2, y), QColor("#2D4C74"));
}

TEST_F(DarkThemeWidgetsTest, PlainSliderFillsFromTheStart)
{
    QWidget window;
    auto* widget = new AbstractSliderWidget(&window);
    widget->setObjectName("Opacity");
    widget->SetConstraint(0, 100).SetValue(50);
    widget->setGeometry(10, 10, 300, 46);
    window.resize(320, 66);
    window.show();
    auto* slider = window.findChild<ClickSlider*>("sliderOpacity");
    const QImage image = slider->grab().toImage();
    const int y = image.height() / 2;
    const auto [handleLeft, handleRight] = HandleSpan(image, y);
    ASSERT_GT(handleLeft, 0);
    EXPECT_EQ(image.pixelColor(handleLeft / 2, y), QColor("#00C4FF"));
    EXPECT_EQ(image.pixelColor((handleRight + image.width()) / 2, y), QColor("#2D4C74"));
}

// The theme names the sharing icons; the provider reads them once prepared.
TEST_F(DarkThemeWidgetsTest, SharingIconsComeFromTheTheme)
{
    SharingPropertyProvider provider;
    EXPECT_TRUE(provider.GetFolderIconPath().isEmpty()) << "nothing before Prepare";
    provider.Prepare();
    EXPECT_EQ(provider.GetMenuGoogleIconPath(), ":/GlimmoraUI/sharing/googleMenuIcon.svg");
    EXPECT_EQ(provider.GetRootFolderGoogleIconPath(), ":/GlimmoraUI/sharing/tree/googleIconWhite.svg");
    EXPECT_EQ(provider.GetFolderIconPath(), ":/GlimmoraUI/sharing/tree/folderIcon.svg");
    EXPECT_EQ(provider.GetLogoutIconPath(), ":/GlimmoraUI/sharing/exitIcon.svg");
    EXPECT_EQ(provider.GetNoUserAvatarIconPath(), ":/GlimmoraUI/sharing/noUserAvatar.svg");
}

// The panel widgets side by side in the theme, for a look; the preview tile
// shows its picture with the left corners rounded into its background.
TEST_F(DarkThemeWidgetsTest, PanelWidgetsInTheTheme)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* title = new TitleWidget(&window);
    title->setText("Retouch");
    title->SetBackButtonVisible(true);
    title->SetHelpButtonVisible(true);
    layout->addWidget(title);
    auto* section = new WrappingWidgetsList(&window);
    section->setObjectName("galleryHealing");
    auto* size = new SizeSettingsWidget(section);
    size->OnSetWidth(1920);
    size->OnSetHeight(1080);
    section->AddWidgetOnLayout(size);
    section->Setup("Resize", false);
    section->SetChecked(true);
    layout->addWidget(section);
    auto* preset = new PresetButton(1, &window);
    preset->UpdateState("A4 portrait", Vertical);
    layout->addWidget(preset);
    auto* tile = new ClickableTextImageLabel(nullptr, &window);
    tile->setProperty("backgroundColor", QColor(Qt::black));
    QPixmap picture(300, 200);
    picture.fill(QColor("#3a7bd5"));
    tile->SetPreviewPixmap(picture, QSize(112, 80), "Holiday.jpg", "Open");
    layout->addWidget(tile);
    auto* effect = new ToolButtonWithImage(&window);
    effect->setFixedSize(96, 64);
    effect->SetAutoScalePreview(true);
    effect->setProperty("previewRounding", 8);
    effect->SetPreview(picture, 0, 0);
    layout->addWidget(effect);
    window.resize(420, 560);
    window.show();

    const QImage image = window.grab().toImage();
    if (const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR"))
        image.save(QDir(QString::fromLocal8Bit(folder)).filePath("PanelWidgets.png"));
    const QImage shownTile = tile->GetImageLabel()->pixmap(Qt::ReturnByValue).toImage();
    EXPECT_EQ(shownTile.pixelColor(shownTile.width() / 2, shownTile.height() / 2), QColor("#3a7bd5"));
    EXPECT_EQ(shownTile.pixelColor(0, 0), QColor(Qt::black));
    const QImage shownEffect = effect->grab().toImage();
    EXPECT_EQ(shownEffect.pixelColor(48, 32), QColor("#3a7bd5"));
}

// The drop hints and the styled lists take their look from the theme alone.
TEST_F(DarkThemeWidgetsTest, DropTipsInTheTheme)
{
    QWidget window;
    window.resize(640, 440);
    auto* canvas = new QWidget(&window);
    canvas->setGeometry(20, 20, 600, 400);
    canvas->setObjectName("canvas");
    // Its own rule only: a bare declaration would reach the tip inside it too.
    canvas->setStyleSheet("#canvas { background-color: white; }");
    canvas->setAttribute(Qt::WA_StyledBackground);
    window.show();

    auto* tip = new DropDownTip(canvas);
    tip->ShowHeaderTip("Drop it here", DropDownTip::Short, 0);
    const QImage shortLook = tip->grab().toImage();
    EXPECT_EQ(shortLook.pixelColor(10, shortLook.height() / 2), QColor("#26262a")) << "the short tip's panel";

    tip->ShowHeaderTip("Drop an image to open it", DropDownTip::WordWrap, 0);
    const QImage fullLook = window.grab().toImage();
    if (const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR")) {
        shortLook.save(QDir(QString::fromLocal8Bit(folder)).filePath("DropTipShort.png"));
        fullLook.save(QDir(QString::fromLocal8Bit(folder)).filePath("DropTipFull.png"));
    }
    // The full tip darkens the white canvas under it and frames it.
    const QColor shaded = fullLook.pixelColor(20 + 30, 20 + 200);
    EXPECT_LT(shaded.red(), 100);
    EXPECT_LT(shaded.blue(), 100);
    int framed = 0;
    for (int y = 20; y < 420; ++y)
        framed += fullLook.pixelColor(20, y) == QColor("#3d9bff") ? 1 : 0;
    EXPECT_GT(framed, 100) << "a dashed accent frame on the left edge";
}

TEST_F(DarkThemeWidgetsTest, StyledListRowsTakeTheThemesColours)
{
    StyledComboBox box(nullptr);
    box.addItems({"First", "Second"});
    auto* delegate = new StyledComboBoxDelegate(&box);
    box.setItemDelegate(delegate);
    const auto* style = box.findChild<ComboBoxStyle*>();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->property("dotColor").value<QColor>(), QColor("#00c4ff"));
    EXPECT_EQ(style->property("normalTextColor").value<QColor>(), QColor("#e8e8ea"));
    EXPECT_EQ(style->property("itemPadding").toInt(), 20);
    EXPECT_EQ(style->property("separatorItemHeight").toInt(), 9);

    QImage row(200, 24, QImage::Format_RGB32);
    row.fill(Qt::black);
    QPainter painter(&row);
    QStyleOptionViewItem option;
    option.rect = row.rect();
    option.font = box.font();
    delegate->paint(&painter, option, box.model()->index(0, 0));
    painter.end();
    int dot = 0;
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < 20; ++x)
            dot += row.pixelColor(x, y) == QColor("#00c4ff") ? 1 : 0;
    EXPECT_GT(dot, 4) << "the current item's dot in the theme's colour";
}

// The selection panel with the brush chosen: the chosen selector ringed in
// the accent colour, the other on its plain face, the grey reset block below.
TEST_F(DarkThemeWidgetsTest, SelectionPanelInTheTheme)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* panel = new SelectionToolsWidget(&window);
    Testing::SetUpBrushChosenPanel(*panel);
    layout->addWidget(panel);
    window.resize(340, 420);
    window.show();

    const QImage image = panel->grab().toImage();
    if (const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR"))
        image.save(QDir(QString::fromLocal8Bit(folder)).filePath("SelectionPanel.png"));
    const auto at = [&](QWidget* part, QPoint point) { return image.pixelColor(part->mapTo(panel, point)); };
    QWidget* brush = panel->GetSelectorButton(SelectionToolsWidget::Brush, true);
    QWidget* eraser = panel->GetSelectorButton(SelectionToolsWidget::Eraser, true);
    ASSERT_EQ(brush->size(), QSize(36, 36));
    EXPECT_EQ(at(brush, QPoint(1, 18)), QColor("#00c4ff"));
    EXPECT_EQ(at(eraser, QPoint(1, 18)), QColor("#2b2f3d"));
    EXPECT_EQ(at(eraser, QPoint(6, 18)), QColor("#2b2f3d"));
    EXPECT_EQ(at(brush, QPoint(18, 18)), QColor("#e8e8ea")) << "the brush picture's dot";
    QWidget* clear = panel->GetClearSelectionButton();
    ASSERT_TRUE(clear->isVisible());
    EXPECT_EQ(at(clear, QPoint(4, clear->height() / 2)), QColor("#3a3d4a"));
}

// The survey window: the theme's window face and the accented default button.
TEST_F(DarkThemeWidgetsTest, SurveyWindowInTheTheme)
{
    NpsSurveyDialog survey(nullptr);
    survey.ShowPage("nps");
    auto* send = survey.findChild<QPushButton*>("npsSend");
    ASSERT_NE(send, nullptr);

    const QImage image = survey.grab().toImage();
    if (const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR"))
        image.save(QDir(QString::fromLocal8Bit(folder)).filePath("SurveyWindow.png"));
    EXPECT_EQ(image.pixelColor(2, 2), QColor("#1e1e20"));
    EXPECT_TRUE(send->isDefault());
    EXPECT_EQ(image.pixelColor(send->mapTo(&survey, QPoint(6, send->height() / 2))), QColor("#2d8cf0"));
}

} // namespace
