#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AfterErrorOpenController.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ObjectsConnectorIDs.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "TestSupport/Plugins/MockWorkspaceController.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <list>
#include <string>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// The file band's side of the bus: it sends the files to fall back on.
class Band : public QObject
{
    Q_OBJECT

signals:
    void fallbacks(const std::list<std::string>& files);
};

// The editor's side: it opens what the controller asks for.
class Opener : public QObject
{
    Q_OBJECT

public:
    QStringList opened;

public slots:
    void Open(const QString& path) { opened << path; }
};

class AfterErrorOpenControllerTest : public ::testing::Test
{
protected:
    AfterErrorOpenControllerTest()
    {
        Util::ObjectsConnector::registerEmitter(Files::IObjectsConnectorID::FALLBACK_FILES_AFTER_ERROR, &band,
                                                "2fallbacks(const std::list<std::string>&)", false);
        Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::OPEN_FILE, &opener,
                                                 "1Open(const QString&)", false);
    }

    std::string Existing(const char* name)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path.toStdString();
    }
    std::string Missing(const char* name) { return folder.filePath(name).toStdString(); }

    QTemporaryDir folder;
    Band band;
    Opener opener;
    AfterErrorOpenController controller;
};

TEST_F(AfterErrorOpenControllerTest, SkipsMissingFilesAndEmitsLater)
{
    const std::string third = Existing("c.jpg");
    emit band.fallbacks({Missing("a.jpg"), Missing("b.jpg"), third});
    EXPECT_FALSE(controller.IsEmpty());
    controller.OpenFile();
    EXPECT_TRUE(opener.opened.isEmpty()) << "emitted from the event loop, not inside OpenFile";
    QCoreApplication::processEvents();
    EXPECT_EQ(opener.opened, QStringList{QString::fromStdString(third)});
    EXPECT_TRUE(controller.IsEmpty());
    EXPECT_TRUE(controller.AlreadyOpened());
}

TEST_F(AfterErrorOpenControllerTest, TheLastFileIsUsedEvenWhenMissing)
{
    emit band.fallbacks({Missing("gone.jpg")});
    controller.OpenFile();
    QCoreApplication::processEvents();
    EXPECT_EQ(opener.opened, QStringList{QString::fromStdString(Missing("gone.jpg"))});
    EXPECT_TRUE(controller.AlreadyOpened());

    controller.OpenFile();
    QCoreApplication::processEvents();
    EXPECT_EQ(opener.opened.size(), 1) << "started with nothing left: resets, emits nothing";
    EXPECT_FALSE(controller.AlreadyOpened());
}

TEST_F(AfterErrorOpenControllerTest, NewListKeepsTheFlagAndALiveControllerResets)
{
    emit band.fallbacks({Existing("a.jpg"), Existing("b.jpg")});
    controller.OpenFile();
    emit band.fallbacks({Existing("c.jpg")});
    EXPECT_TRUE(controller.AlreadyOpened());
    EXPECT_FALSE(controller.IsEmpty());

    controller.SetWorkspaceController(std::weak_ptr<IWorkspaceController>());
    EXPECT_FALSE(controller.IsEmpty()) << "an empty pointer changes nothing";

    auto live = std::make_shared<::testing::NiceMock<Testing::MockWorkspaceController>>();
    controller.SetWorkspaceController(live);
    EXPECT_TRUE(controller.IsEmpty());
    EXPECT_FALSE(controller.AlreadyOpened());
}

TEST_F(AfterErrorOpenControllerTest, DestroyedBeforeTheLoopEmitsNothing)
{
    auto* shortLived = new AfterErrorOpenController;
    emit band.fallbacks({Existing("a.jpg")});
    shortLived->OpenFile();
    delete shortLived;
    controller.Reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(opener.opened.isEmpty());
}

} // namespace

#include "AfterErrorOpenControllerTest.moc"
