#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FileChooser.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/GlimmoraAlertBox.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "ZQtUi/StandardDialogs.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QResource>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// The question as the user sees it: the Dark theme's icon and the three
// buttons. Set ORVANE_SCREENSHOT_DIR to keep the picture.
TEST(OverwriteDialogTest, ThreeButtonsAndTheThemesQuestionIcon)
{
    ASSERT_TRUE(QResource::registerResource(QStringLiteral(DARK_GLIMMORAUTIL_RCC))) << DARK_GLIMMORAUTIL_RCC;
    QImage shot;
    QStringList captions;
    int width = 0;
    QRect icon;
    const Util::AlertBox::ExecHandler previous = Util::AlertBox::SetExecHandler([&](Util::AlertBox& box) {
        box.show();
        QApplication::processEvents();
        width = box.width();
        for (QAbstractButton* button : box.buttons())
            if (!button->isHidden())
                captions << button->text();
        if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
            icon = label->geometry();
        shot = box.grab().toImage();
        return QMessageBox::NoButton;
    });
    const QMessageBox::StandardButton answer = ShowOverwriteFileDialog(nullptr);
    Util::AlertBox::SetExecHandler(previous);
    QResource::unregisterResource(QStringLiteral(DARK_GLIMMORAUTIL_RCC));

    if (const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR"))
        shot.save(QDir(QString::fromLocal8Bit(folder)).filePath("OverwriteQuestion.png"));
    EXPECT_EQ(answer, QMessageBox::NoButton);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(captions, QStringList({"Save As...", "Yes", "No"}));
    ASSERT_FALSE(icon.isEmpty());
    // The icon's blue disc, drawn at build time, shows left of the text.
    int blue = 0;
    const qreal ratio = shot.devicePixelRatio();
    for (int y = icon.top(); y <= icon.bottom(); ++y)
        for (int x = icon.left(); x <= icon.right(); ++x)
            if (shot.pixelColor(int(x * ratio), int(y * ratio)) == QColor("#2d8cf0"))
                ++blue;
    EXPECT_GT(blue, 400);
}

TEST(RecentDirectoryTest, APurposeRemembersItsOwnFolder)
{
    QTemporaryDir folder;
    SaveDirPath(folder.path(), "PurposeA");
    EXPECT_EQ(GetRecentDirectory("PurposeA"), folder.path());
    EXPECT_NE(GetRecentDirectory("PurposeB"), folder.path());
}

TEST(PicturesDirectoryTest, OrganisationAndProductWithForwardSlashes)
{
    const QString folder = DefaultPicturesDirectory();
    EXPECT_TRUE(folder.endsWith("/"));
    EXPECT_FALSE(folder.contains('\\'));
    EXPECT_TRUE(folder.contains("/Orvane ")) << folder.toStdString();
    EXPECT_TRUE(QDir(folder).exists());
}

class Receiver : public QObject
{
    Q_OBJECT

public:
    std::vector<PhotoCore::ICoreEventHandler::ThrowEvent> events;

public slots:
    void OnThrow(const PhotoCore::ICoreEventHandler::ThrowEvent& event) { events.push_back(event); }
};

/// Answers every file dialog with one path, recording the folder it opened in.
class OverwriteAnswer
{
public:
    explicit OverwriteAnswer(const QString& path)
    {
        m_previous = Gui::StandardDialogs::SetAnswerHandler([this, path](const Gui::StandardDialogs::Request& r) {
            openedIn = r.directory;
            return path.isEmpty() ? QStringList() : QStringList{path};
        });
    }
    ~OverwriteAnswer() { Gui::StandardDialogs::SetAnswerHandler(m_previous); }
    QString openedIn;

private:
    Gui::StandardDialogs::AnswerHandler m_previous;
};

TEST(FileChooserTest, CancelGivesNothingAndKeepsTheFolder)
{
    QTemporaryDir folder;
    SaveDirPath(folder.path(), "ChooserCancel");
    Receiver receiver;
    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::THROW, &receiver,
                                             "1OnThrow(const PhotoCore::ICoreEventHandler::ThrowEvent&)", false);
    FileChooser chooser(nullptr);
    const OverwriteAnswer answer{QString()};
    EXPECT_TRUE(chooser.FromContext("ChooserCancel", false).isEmpty());
    EXPECT_EQ(answer.openedIn, folder.path());
    EXPECT_TRUE(receiver.events.empty());
    EXPECT_EQ(GetRecentDirectory("ChooserCancel"), folder.path());
}

TEST(FileChooserTest, AnUnsupportedFileIsReportedOnceWithItsPath)
{
    QTemporaryDir folder;
    const QString notes = folder.filePath("notes.txt");
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    Receiver receiver;
    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::THROW, &receiver,
                                             "1OnThrow(const PhotoCore::ICoreEventHandler::ThrowEvent&)", false);
    FileChooser chooser(nullptr);
    {
        const OverwriteAnswer answer{notes};
        EXPECT_TRUE(chooser.FromContext("ChooserReject", false).isEmpty());
    }
    ASSERT_EQ(receiver.events.size(), 1u);
    EXPECT_EQ(receiver.events[0].name, PhotoCore::IStatisticsEventHandler::NAME_FILE_OPEN_ERROR);
    EXPECT_EQ(receiver.events[0].parameters.at(PhotoCore::IStatisticsEventHandler::KEY_FILE_NAME), notes.toStdString());
    EXPECT_TRUE(receiver.events[0].error);

    // Any file goes when the caller says so, and its folder is remembered.
    const OverwriteAnswer answer{notes};
    EXPECT_EQ(chooser.FromContext("ChooserReject", true), notes);
    EXPECT_EQ(receiver.events.size(), 1u);
    EXPECT_EQ(GetRecentDirectory("ChooserReject"), QFileInfo(notes).absolutePath());
}

TEST(ChooseFilesFromFilesystemTest, FoldersGiveTheirImagesAndOtherFilesAreDropped)
{
    QTemporaryDir root;
    const QString folder = QDir(root.path()).absolutePath();
    for (const QString name : {"trip/a.jpg", "b.png", "notes.txt"}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder + "/" + name).path()));
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    Gui::StandardDialogs::AnswerHandler previous =
        Gui::StandardDialogs::SetAnswerHandler([&](const Gui::StandardDialogs::Request& request) {
            EXPECT_EQ(request.mode, 7);
            return QStringList{folder + "/trip", folder + "/b.png", folder + "/notes.txt"};
        });
    const QList<QString> files = ChooseFilesFromFilesystem(nullptr, "ChooseFromFilesystem", true);
    Gui::StandardDialogs::SetAnswerHandler(previous);
    EXPECT_EQ(files, QList<QString>({folder + "/trip/a.jpg", folder + "/b.png"}));
    EXPECT_EQ(GetRecentDirectory("ChooseFromFilesystem"), folder);
}

} // namespace

#include "OverwriteDialogTest.moc"
