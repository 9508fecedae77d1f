// The core's typed publications: each event reaches the matching handler
// operation of every registered handler, as a copy of its own.
#include "Applications/PhotoCore/Core/EventPublications.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Orvane;
using PhotoCore::IDrawerEventHandler;

namespace {

struct RecordingDrawerHandler : IDrawerEventHandler
{
    void HandleUndo(const DrawerEventUndo&) override { journal.push_back("undo"); }
    void HandleFrame(const DrawerEventFrame& event) override
    {
        journal.push_back("frame " + event.file + ":" + std::to_string(event.line) + " "
                          + std::to_string(event.status));
        if (onFrame)
            onFrame();
    }
    void HandleChangeToSave(const DrawerEventChangeToSave&) override { journal.push_back("save"); }
    void HandleFrameTemporary(const DrawerEventFrameTemporary& event) override
    {
        journal.push_back(std::string("temporary ") + (event.frame ? "frame" : "null"));
    }
    void HandleForeground(const DrawerEventForeground& event) override
    {
        journal.push_back(std::string("foreground ") + (event.frame ? "frame" : "null"));
    }
    void HandleToolIdChange(const DrawerEventToolIdChange&) override { journal.push_back("tool"); }
    void HandleChangeShapeItem(const DrawerEventShapeItem&) override { journal.push_back("shape"); }

    std::vector<std::string> journal;
    std::function<void()> onFrame;
};

TEST(DrawerEventPublications, ReachTheirOwnOperationOfEveryHandler)
{
    RecordingDrawerHandler first, second;
    PhotoCore::DrawerEventHandlerList handlers;
    handlers.RegisterEventHandler(&first);
    handlers.RegisterEventHandler(&second);

    PhotoCore::PublishDrawerEventFrame(handlers, {{"Applications/PhotoCore/Core/PhotoCoreThreads", "", 68}, 2});
    PhotoCore::PublishDrawerEventForeground(handlers, {});
    PhotoCore::PublishDrawerEventFrameTemporary(handlers, {});

    const std::vector<std::string> expected{"frame Applications/PhotoCore/Core/PhotoCoreThreads:68 2",
                                            "foreground null", "temporary null"};
    EXPECT_EQ(first.journal, expected);
    EXPECT_EQ(second.journal, expected);
}

// A handler may end the life of whatever held the caller's record (a view
// dropping its pending event): the others still receive the event.
TEST(DrawerEventPublications, EachPublicationHoldsItsOwnCopyOfTheEvent)
{
    std::optional<IDrawerEventHandler::DrawerEventFrame> pending =
        IDrawerEventHandler::DrawerEventFrame{{"file", "text", 5}, 1};
    RecordingDrawerHandler dropping, later;
    dropping.onFrame = [&] { pending.reset(); };
    PhotoCore::DrawerEventHandlerList handlers;
    handlers.RegisterEventHandler(&dropping);
    handlers.RegisterEventHandler(&later);

    PhotoCore::PublishDrawerEventFrame(handlers, *pending);

    EXPECT_EQ(later.journal, std::vector<std::string>{"frame file:5 1"});
}

struct PublicationSink : PhotoCore::IStatisticsEventHandler
{
    void TrackEventString(const std::string& name, const std::map<std::string, std::string>& p) override
    {
        journal.push_back("track " + name + " " + std::to_string(p.size()));
    }
    void TrackOnceEventString(const std::string& name, const std::map<std::string, std::string>& p) override
    {
        journal.push_back("once " + name + " " + std::to_string(p.size()));
    }
    void ResetCache() override {}
    std::vector<std::string> journal;
};

TEST(StatisticEventPublication, GoesThroughTheOnceOnlyOperationWhenAsked)
{
    PublicationSink sink;
    PhotoCore::StatisticsEventHandlerList handlers;
    handlers.RegisterEventHandler(&sink);

    PhotoCore::PublishStatisticEvent(handlers, "CROP", {{"KEY", "VALUE"}}, false);
    PhotoCore::PublishStatisticEvent(handlers, "CROP", {}, true);

    EXPECT_EQ(sink.journal, (std::vector<std::string>{"track CROP 1", "once CROP 0"}));
}

struct PublicationCoreHandler : PhotoCore::ICoreEventHandler
{
    void Throw(const ThrowEvent& event) override { journal.push_back("throw " + event.name); }
    void Wait(bool) override {}
    void Saved(const SavedEvent& event) override
    {
        journal.push_back(std::string("saved ") + (event.last ? "last" : "not last"));
    }
    std::vector<std::string> journal;
};

TEST(CoreEventPublications, ReachThrowAndSaved)
{
    PublicationCoreHandler handler;
    PhotoCore::CoreEventHandlerList handlers;
    handlers.RegisterEventHandler(&handler);

    PhotoCore::PublishCoreEventThrow(handlers, {std::make_exception_ptr(std::runtime_error("x")), "UNDO", {}});
    PhotoCore::PublishCoreEventSaved(handlers, {nullptr, nullptr, true});

    EXPECT_EQ(handler.journal, (std::vector<std::string>{"throw UNDO", "saved last"}));
}

} // namespace
