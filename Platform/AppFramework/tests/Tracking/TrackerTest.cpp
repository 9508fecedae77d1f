#include "Tracking/AppEventTrackerShim.h"
#include "Tracking/ApplicationEventTrackerFactory.h"
#include "Tracking/ApplicationTrackerWrapperDefault.h"

#include "XylVersion/Version.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orvane;
using Tracking::AppEventTrackerShim;

namespace {

boost::intrusive_ptr<AppEventTrackerShim> MakeShim()
{
    return new AppEventTrackerShim(nullptr, Tracking::AppEventTrackerShimExcludeFillers::All);
}

QList<QJsonObject> DumpedEvents(const QString& path)
{
    QFile file(path);
    QList<QJsonObject> events;
    if (!file.open(QIODevice::ReadOnly))
        return events;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            events.append(QJsonDocument::fromJson(line).object());
    return events;
}

TEST(TrackerTest, AnInitialisedTrackerDumpsEachEventWithTheCommonParametersAsAJsonLine)
{
    QTemporaryDir folder;
    const QString dump = folder.filePath("events.jsonl");
    auto shim = MakeShim();
    EXPECT_FALSE(shim->TrackEvent("BEFORE", {})) << "dropped while not initialised";

    ASSERT_TRUE(shim->Initialize("init", Core::Version(), "module", dump.toStdString(), nullptr));
    shim->AddParametersForAllTrackEvent({{"SID", "s1"}});
    EXPECT_TRUE(shim->TrackEvent("SAVE", {{"FORMAT", "jpg"}, {"SID", "own"}}));
    EXPECT_TRUE(shim->TrackEvent("EXIT", {}));
    shim->Deinitialize();
    EXPECT_FALSE(shim->TrackEvent("AFTER", {}));

    const QList<QJsonObject> events = DumpedEvents(dump);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0]["event"].toString(), "SAVE");
    EXPECT_EQ(events[0]["parameters"].toObject()["FORMAT"].toString(), "jpg");
    EXPECT_EQ(events[0]["parameters"].toObject()["SID"].toString(), "own");
    EXPECT_EQ(events[1]["parameters"].toObject()["SID"].toString(), "s1");
}

TEST(TrackerTest, TheFactoryAnswersTheWrapperAddedLastUntilItIsRemoved)
{
    EXPECT_FALSE(Tracking::ApplicationEventTrackerFactory::GetApplicationTracker());
    boost::intrusive_ptr<Tracking::IApplicationTrackerWrapper> first = MakeShim();
    boost::intrusive_ptr<Tracking::IApplicationTrackerWrapper> second = MakeShim();
    Tracking::ApplicationEventTrackerFactory::AddWrapper(first);
    Tracking::ApplicationEventTrackerFactory::AddWrapper(second);

    EXPECT_EQ(Tracking::ApplicationEventTrackerFactory::GetApplicationTracker().get(),
              static_cast<Tracking::IApplicationTracker*>(second.get()));
    Tracking::ApplicationEventTrackerFactory::RemoveWrapper(second);
    EXPECT_EQ(Tracking::ApplicationEventTrackerFactory::GetApplicationTracker().get(),
              static_cast<Tracking::IApplicationTracker*>(first.get()));
    Tracking::ApplicationEventTrackerFactory::RemoveWrapper(first);
    EXPECT_FALSE(Tracking::ApplicationEventTrackerFactory::GetApplicationTracker());
}

class ForwardingWrapper : public Tracking::ApplicationTrackerWrapperDefault
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

private:
    RefCountImpl m_refCount;
};

TEST(TrackerTest, TheDefaultWrapperPassesCallsToItsSource)
{
    boost::intrusive_ptr<ForwardingWrapper> wrapper(new ForwardingWrapper);
    EXPECT_FALSE(wrapper->TrackEvent("NONE", {}));
    auto shim = MakeShim();
    wrapper->SetSource(shim);
    EXPECT_TRUE(wrapper->Initialize("", Core::Version(), "", "", nullptr));
    EXPECT_TRUE(shim->IsInitialized());
    EXPECT_TRUE(wrapper->TrackEvent("SOME", {}));
}

} // namespace
