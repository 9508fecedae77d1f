// The core's tracker on an image opened through IPhotoCore::Create: the
// context a failure report carries, the core's part of the saved-file event,
// and events sent to the core's statistics handlers.
#include "Applications/PhotoCore/Core/EventPublications.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCore.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreIO.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreTracker.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Orvane;
using PhotoCore::IPhotoCore;
using Parameters = std::map<std::string, std::string>;

namespace {

const Testing::ModuleCoreFactories& Factories()
{
    static const Testing::ModuleCoreFactories factories;
    return factories;
}

/// Records what reaches a statistics handler, by operation.
class StatisticsRecorder : public PhotoCore::IStatisticsEventHandler
{
public:
    void TrackEventString(const std::string& name, const Parameters& parameters) override
    {
        events.push_back({"each", name, parameters});
    }
    void TrackOnceEventString(const std::string& name, const Parameters& parameters) override
    {
        events.push_back({"once", name, parameters});
    }
    void ResetCache() override {}

    struct Event
    {
        std::string kind;
        std::string name;
        Parameters parameters;
    };
    std::vector<Event> events;
};

class PhotoCoreTrackerTest : public testing::Test
{
protected:
    PhotoCoreTrackerTest() { QDir(m_dir.path()).mkdir("session"); }

    /// A core over photo.png whose picture arrives preloaded at the size
    /// given, as the organiser hands over a decoded photo.
    boost::intrusive_ptr<IPhotoCore> Open(uint32_t width, uint32_t height)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::gray);
        EXPECT_TRUE(image.save(m_dir.filePath("photo.png")));
        input = ioPath(m_dir.filePath("photo.png").toStdString());
        IPhotoCore::Initializer initializer;
        initializer.productId = "Glimmora";
        initializer.version = "1.0";
        initializer.sessionName = "S1";
        initializer.inputFile = input;
        initializer.sessionFolder = ioPath(m_dir.filePath("session").toStdString() + "/");
        initializer.coreFactories = &Factories();
        initializer.statisticsHandler = &first;
        initializer.thumbnail = Testing::TestFrames::Uniform(Factories(), PIX_FMT_RGB24, width, height, 90);
        return IPhotoCore::Create(initializer);
    }

    StatisticsRecorder first;
    StatisticsRecorder second;
    ioPath input;

private:
    QTemporaryDir m_dir;
};

TEST_F(PhotoCoreTrackerTest, AFailureReportNamesTheFileAndTheImageSize)
{
    const boost::intrusive_ptr<IPhotoCore> core = Open(4000, 3000);
    EXPECT_EQ(core->GetTrackerEngine().GetErrorParameters(),
              (Parameters{{"FILE_NAME", input.utf8string()}, {"WIDTH", "4000"}, {"HEIGHT", "3000"}}));
}

TEST_F(PhotoCoreTrackerTest, AFreshImageAddsItsNoesUnderTheCallersValues)
{
    const boost::intrusive_ptr<IPhotoCore> core = Open(40, 30);
    Parameters parameters{{"EDITED", "kept"}};
    core->GetTrackerEngine().GetSaveParameters(parameters);
    EXPECT_EQ(parameters, (Parameters{{"ADDED_ARROWS", "NO"},
                                      {"ADDED_LINES", "NO"},
                                      {"ADDED_FRAMES", "NO"},
                                      {"ADDED_HIGHLIGHTERS", "NO"},
                                      {"ADDED_TEXTS", "NO"},
                                      {"EDITED", "kept"},
                                      {"CROPPED", "NO"},
                                      {"ACT_AFTER_SELECT", "NO"}}));
}

TEST_F(PhotoCoreTrackerTest, AnEventGoesOnceToEveryHandlerInTurn)
{
    const boost::intrusive_ptr<IPhotoCore> core = Open(40, 30);
    dynamic_cast<PhotoCore::StatisticsEventHandlerList&>(*core).RegisterEventHandler(&second);

    core->GetTrackerEngine().TrackEvent("FILE_SAVED", {{"EDITED", "YES"}});

    for (const StatisticsRecorder* handler : {&first, &second}) {
        ASSERT_EQ(handler->events.size(), 1u);
        EXPECT_EQ(handler->events[0].kind, "once");
        EXPECT_EQ(handler->events[0].name, "FILE_SAVED");
        EXPECT_EQ(handler->events[0].parameters, (Parameters{{"EDITED", "YES"}}));
    }
    dynamic_cast<PhotoCore::StatisticsEventHandlerList&>(*core).UnregisterEventHandler(&second);
}

} // namespace
