// The drawer-event forwarder: what it receives leaves it unchanged, to every
// handler of its own list in registration order.
#include "Applications/PhotoCore/Undo/DrawerEventForwarder.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/EllipseInfo.h"
#include "Applications/PhotoCore/CoreUtil/DrawerEventHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvane;
using PhotoCore::DrawerEventForwarder;
using PhotoCore::IDrawerEventHandler;

namespace {

class ForwardedEvents : public PhotoCore::DrawerEventHandler
{
public:
    ForwardedEvents(std::vector<std::string>& journal, std::string name) : m_journal(journal), m_name(std::move(name))
    {
    }

    std::vector<DrawerEventShapeItem> shapes;
    std::vector<DrawerEventFrameTemporary> temporaries;

protected:
    void OnUndo(const DrawerEventUndo& e) override { Note("undo", e); }
    void OnFrame(const DrawerEventFrame& e) override { Note("frame" + std::to_string(e.status), e); }
    void OnChangeToSave(const DrawerEventChangeToSave& e) override { Note("save", e); }
    void OnFrameTemporary(const DrawerEventFrameTemporary& e) override
    {
        temporaries.push_back(e);
        Note("temporary", e);
    }
    void OnForeground(const DrawerEventForeground& e) override { Note("foreground", e); }
    void OnToolIdChange(const DrawerEventToolIdChange& e) override { Note("tool" + std::to_string(e.toolId), e); }
    void OnChangeShapeItem(const DrawerEventShapeItem& e) override
    {
        shapes.push_back(e);
        Note("shape" + std::to_string(e.changeKind), e);
    }

private:
    void Note(const std::string& what, const Source& source)
    {
        m_journal.push_back(m_name + ":" + what + "@" + source.file + ":" + std::to_string(source.line));
    }

    std::vector<std::string>& m_journal;
    std::string m_name;
};

void RaiseEveryKind(IDrawerEventHandler& receiver)
{
    receiver.HandleUndo({{"U", "", 1}});
    receiver.HandleFrame({{"F", "", 2}, 5});
    receiver.HandleChangeToSave({{"S", "", 3}});
    receiver.HandleFrameTemporary({{"T", "", 4}, nullptr});
    receiver.HandleForeground({{"G", "", 5}, nullptr});
    receiver.HandleToolIdChange({{"I", "", 6}, PhotoCore::IToolsId::TEXT});
    receiver.HandleChangeShapeItem(
        {{"H", "", 7}, PhotoCore::ShapeInfo(PhotoCore::EllipseInfo(PhotoCore::IToolsId::TEXT)), 4});
}

TEST(DrawerEventForwarder, WithoutHandlersTakesEveryKind)
{
    DrawerEventForwarder forwarder;
    RaiseEveryKind(forwarder);
}

TEST(DrawerEventForwarder, PassesEachKindOnWithItsSourceInRegistrationOrder)
{
    std::vector<std::string> journal;
    ForwardedEvents first(journal, "1");
    ForwardedEvents second(journal, "2");
    DrawerEventForwarder forwarder;
    forwarder.RegisterEventHandler(&first);
    forwarder.RegisterEventHandler(&second);

    RaiseEveryKind(forwarder);

    EXPECT_EQ(journal, (std::vector<std::string>{"1:undo@U:1", "2:undo@U:1", "1:frame5@F:2", "2:frame5@F:2",
                                                 "1:save@S:3", "2:save@S:3", "1:temporary@T:4", "2:temporary@T:4",
                                                 "1:foreground@G:5", "2:foreground@G:5", "1:tool6@I:6", "2:tool6@I:6",
                                                 "1:shape4@H:7", "2:shape4@H:7"}));
    ASSERT_EQ(first.shapes.size(), 1u);
    ASSERT_EQ(second.shapes.size(), 1u);
    // One shape value, shared by the copies the handlers got.
    EXPECT_EQ(&first.shapes[0].shape.GetImpl(), &second.shapes[0].shape.GetImpl());
    EXPECT_EQ(first.shapes[0].shape.GetClassId(), "EllipseInfo");
    EXPECT_EQ(first.temporaries.at(0).frame, nullptr);
}

// An owner listens to inner publishers through the forwarder; a handler
// that leaves the owner's list no longer hears the inner events.
TEST(DrawerEventForwarder, ForwardsOnlyToTheHandlersStillRegistered)
{
    std::vector<std::string> journal;
    ForwardedEvents first(journal, "1");
    ForwardedEvents second(journal, "2");
    DrawerEventForwarder inner;
    DrawerEventForwarder owner;
    inner.RegisterEventHandler(&owner);
    owner.RegisterEventHandler(&first);
    owner.RegisterEventHandler(&second);
    owner.UnregisterEventHandler(&first);

    inner.HandleFrame({{"Applications/PhotoCore/Undo/ShapeUndo", "", 42}, 3});

    EXPECT_EQ(journal, (std::vector<std::string>{"2:frame3@Applications/PhotoCore/Undo/ShapeUndo:42"}));
}

} // namespace
