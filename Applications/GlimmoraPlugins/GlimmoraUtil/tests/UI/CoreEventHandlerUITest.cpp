#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CoreEventHandlerUI.h"

#include "App/Application/Application.h"
#include "AppKernel/ILinksManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AfterErrorOpenController.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ObjectsConnectorIDs.h"
#include "Applications/PhotoCore/Core/IOExceptionGlimmora.h"
#include "Applications/PhotoCore/Core/OpenExceptionGlimmora.h"
#include "XylException/MemoryException.h"
#include "ZQtUtil/AlertBox.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <boost/throw_exception.hpp>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

using namespace Orvane;
using namespace Orvane::Glimmora;
using Statistics = PhotoCore::IStatisticsEventHandler;

namespace {

class RecordingLinks : public App::ILinksManager
{
public:
    QString GetUrl(const QString&) const override { return QString(); }
    QString GetUrl(URLKeys) const override { return QString(); }
    QString GenerateUrl(const QString& url, const QMap<QString, QString>&) const override { return url; }
    void OpenUrl(const QString&) const override {}
    void OpenUrl(URLKeys key) const override { opened.push_back(key); }

    mutable std::vector<URLKeys> opened;
};

class RecordingStatistics : public Statistics
{
public:
    void TrackEventString(const std::string& name, const std::map<std::string, std::string>& parameters) override
    {
        events.emplace_back(name, parameters);
    }
    void TrackOnceEventString(const std::string&, const std::map<std::string, std::string>&) override {}
    void ResetCache() override {}

    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

class Band : public QObject
{
    Q_OBJECT

signals:
    void fallbacks(const std::list<std::string>& files);
};

// What a box showed, answered by the test instead of a user.
struct Shown
{
    QString text;
    QMessageBox::StandardButtons buttons;
    Util::AlertBox::Level level;
};

template <class E>
std::exception_ptr Thrown(const E& exception)
{
    try {
        boost::throw_exception(exception);
    } catch (...) {
        return std::current_exception();
    }
}

class CoreEventHandlerUITest : public ::testing::Test
{
protected:
    CoreEventHandlerUITest()
    {
        Util::ObjectsConnector::registerEmitter(Files::IObjectsConnectorID::FALLBACK_FILES_AFTER_ERROR, &band,
                                                "2fallbacks(const std::list<std::string>&)", false);
        handler.RegisterEventHandler(&statistics);
        m_previous = Util::AlertBox::SetExecHandler([this](Util::AlertBox& box) {
            shown.push_back({box.text(), box.standardButtons(), box.GetLevel()});
            return answer;
        });
        app()->SetLinksManager(links);
    }
    ~CoreEventHandlerUITest() override { Util::AlertBox::SetExecHandler(m_previous); }

    static App::Application* app() { return qobject_cast<App::Application*>(QCoreApplication::instance()); }

    void Fail(std::exception_ptr error, const std::string& name = "APPLY",
              std::map<std::string, std::string> parameters = {})
    {
        handler.Throw({error, name, parameters});
        QCoreApplication::processEvents();
    }

    std::string Existing(const char* name)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(1536, 'x'));
        return path.toStdString();
    }

    QTemporaryDir folder;
    QWidget parent;
    Band band;
    AfterErrorOpenController afterOpen;
    CoreEventHandlerUI handler{&parent, &afterOpen};
    RecordingStatistics statistics;
    std::shared_ptr<RecordingLinks> links = std::make_shared<RecordingLinks>();
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    std::vector<Shown> shown;

private:
    Util::AlertBox::ExecHandler m_previous;
};

TEST_F(CoreEventHandlerUITest, TwoFailuresInARowShowOneBox)
{
    std::thread worker([this] {
        handler.Throw({Thrown(std::runtime_error("first")), "", {}});
        handler.Throw({Thrown(std::runtime_error("second")), "", {}});
    });
    worker.join();
    QCoreApplication::processEvents();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "first");
    Fail(Thrown(std::runtime_error("third")), "");
    EXPECT_EQ(shown.size(), 2u) << "the next failure after the box closed is shown";
}

TEST_F(CoreEventHandlerUITest, OpenFailureFallsBackToTheNextExistingFile)
{
    QStringList opened;
    QObject::connect(&afterOpen, &AfterErrorOpenController::openFile, [&](const QString& path) { opened << path; });
    const std::string second = Existing("second.jpg");
    const std::string third = Existing("third.jpg");
    emit band.fallbacks({folder.filePath("missing.jpg").toStdString(), second, third});

    const std::string broken = Existing("broken.jpg");
    Fail(Thrown(PhotoCore::OpenExceptionGlimmora()), "OPEN", {{Statistics::KEY_FILE_NAME, broken}});
    QCoreApplication::processEvents();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains("broken.jpg")) << shown[0].text.toStdString();
    EXPECT_FALSE(shown[0].text.contains(folder.path())) << "the name, not the path";
    EXPECT_EQ(opened, QStringList{QString::fromStdString(second)});

    // The fallback fails too: the next one opens without a box.
    Fail(Thrown(PhotoCore::OpenExceptionGlimmora()), "OPEN", {{Statistics::KEY_FILE_NAME, second}});
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.back(), QString::fromStdString(third));

    // And when none is left, nothing shows and the controller starts over.
    Fail(Thrown(PhotoCore::OpenExceptionGlimmora()), "OPEN", {{Statistics::KEY_FILE_NAME, third}});
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_FALSE(afterOpen.AlreadyOpened());

    // A later failure to open another file is the user's to see again.
    Fail(Thrown(PhotoCore::OpenExceptionGlimmora()), "OPEN", {{Statistics::KEY_FILE_NAME, Existing("later.jpg")}});
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(CoreEventHandlerUITest, CancelDropsTheFallbacks)
{
    emit band.fallbacks({Existing("next.jpg")});
    answer = QMessageBox::Cancel;
    Fail(Thrown(PhotoCore::OpenExceptionGlimmora()), "OPEN", {{Statistics::KEY_FILE_NAME, Existing("bad.jpg")}});
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(afterOpen.IsEmpty());
    EXPECT_FALSE(afterOpen.AlreadyOpened());
}

TEST_F(CoreEventHandlerUITest, OutOfMemoryShowsTheMemoryTextWithOkAlone)
{
    Fail(Thrown(std::bad_alloc()));
    Fail(Thrown(Core::MemoryException()));
    ASSERT_EQ(shown.size(), 2u);
    for (const Shown& box : shown) {
        EXPECT_TRUE(box.text.contains("memory")) << box.text.toStdString();
        EXPECT_EQ(box.buttons, QMessageBox::Ok);
        EXPECT_EQ(box.level, Util::AlertBox::Error);
    }
    EXPECT_TRUE(links->opened.empty());
}

TEST_F(CoreEventHandlerUITest, WithAMinorUpdateAGenericFailureOffersTheDownload)
{
    handler.SetHasMinorUpdate(true);
    Fail(Thrown(std::bad_alloc()));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "An error has occurred. Please download the new version of the program.");
    EXPECT_EQ(shown[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(links->opened, std::vector<URLKeys>{DOWNLOAD_URL_checkupdatest});

    answer = QMessageBox::Cancel;
    Fail(Thrown(std::bad_alloc()));
    EXPECT_EQ(links->opened.size(), 1u);
}

TEST_F(CoreEventHandlerUITest, CodeFourAsksAndRunsItsCallbackAfterOkOnly)
{
    int calls = 0;
    handler.SetErrorHandleCallback(PhotoCore::TEMP_STORAGE_ERROR, [&] { ++calls; });
    answer = QMessageBox::Cancel;
    Fail(Thrown(PhotoCore::PhotoCoreException(PhotoCore::TEMP_STORAGE_ERROR)));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(calls, 0);
    answer = QMessageBox::Ok;
    Fail(Thrown(PhotoCore::PhotoCoreException(PhotoCore::TEMP_STORAGE_ERROR)));
    EXPECT_EQ(calls, 1);
}

TEST_F(CoreEventHandlerUITest, MessageLevelOfTheCoreChoosesTheBox)
{
    Fail(Thrown(PhotoCore::PhotoCoreException(PhotoCore::CROP_OUT_OF_FRAME)
                << PhotoCore::TagLevelID(PhotoCore::MESSAGE_LEVEL_WARNING)));
    Fail(Thrown(PhotoCore::PhotoCoreException(PhotoCore::CROP_OUT_OF_FRAME)
                << PhotoCore::TagLevelID(PhotoCore::MessageLevelID(7))));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].level, Util::AlertBox::Information);
    EXPECT_EQ(shown[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(shown[1].level, Util::AlertBox::Error) << "a level outside 0..2 keeps the error box";
}

TEST_F(CoreEventHandlerUITest, UsageEventHasSizeAndExtensionNeverThePath)
{
    const std::string file = Existing("holiday.png");
    Fail(Thrown(std::runtime_error("broken")), "APPLY_EFFECT",
         {{Statistics::KEY_FILE_NAME, file}, {Statistics::KEY_ACTION_NAME, "KEPT"}});
    ASSERT_EQ(statistics.events.size(), 1u);
    const auto& [name, parameters] = statistics.events[0];
    EXPECT_EQ(name, Statistics::NAME_PROGRAM_ERROR);
    EXPECT_EQ(parameters.count(Statistics::KEY_FILE_NAME), 0u);
    for (const auto& [key, value] : parameters)
        EXPECT_EQ(value.find(folder.path().toStdString()), std::string::npos) << key;
    EXPECT_EQ(parameters.at(Statistics::KEY_SIZE), "1.5 KB");
    EXPECT_EQ(parameters.at(Statistics::KEY_FILE_EXTENSION), "png");
    EXPECT_EQ(parameters.at(Statistics::KEY_ACTION_NAME), "KEPT") << "adding never replaces";
    EXPECT_EQ(parameters.at(Statistics::KEY_ERROR_REASON), "broken");

    Fail(Thrown(std::runtime_error("unnamed")), "");
    EXPECT_EQ(statistics.events.size(), 1u) << "a failure without an action name sends nothing";
}

TEST_F(CoreEventHandlerUITest, InputOutputFailureOnlyReports)
{
    Fail(Thrown(PhotoCore::IOExceptionGlimmora()), "READ_MASK");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(statistics.events.size(), 1u);
}

TEST_F(CoreEventHandlerUITest, AFailureOfAnUnknownKindShowsTheGenericText)
{
    Fail(std::make_exception_ptr(42));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Unknown error");
    Fail(nullptr);
    EXPECT_EQ(shown.size(), 1u) << "an event without an exception shows nothing";
    Fail(Thrown(std::runtime_error("after")), "");
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(CoreEventHandlerUITest, WaitShowsTheBusyCursor)
{
    handler.Wait(true);
    EXPECT_EQ(parent.cursor().shape(), Qt::BusyCursor);
    handler.Wait(false);
    EXPECT_EQ(parent.cursor().shape(), Qt::ArrowCursor);
}

} // namespace

#include "CoreEventHandlerUITest.moc"
