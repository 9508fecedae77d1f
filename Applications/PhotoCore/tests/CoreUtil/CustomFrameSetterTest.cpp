// The blank custom frame put in place of the image as one undoable step, the
// shapes hidden meanwhile and shown again on revert, and the hidden shapes
// kept across sessions.
#include "Applications/PhotoCore/CoreUtil/CustomFrameSetter.h"

#include "Applications/PhotoCore/CoreSettings/CustomFrameSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/ResetSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ArrowInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"
#include "Applications/PhotoCore/CoreUtil/ToolsId.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"
#include "Applications/PhotoCore/tests/CoreSettings/ShapeInfo/StoredShape.h"
#include "Applications/PhotoCore/tests/FakeUndo.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ProcBridge/IDataVideo.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Orvane::Testing::TestFrames;

namespace {

/// An undo engine that records, in order, the transactions and the steps,
/// resets and shape updates handed to it.
class RecordingUndo : public Orvane::Testing::FakeUndo, public IUndoTransactionManager
{
public:
    std::vector<std::string> calls;
    std::vector<SettingsCore> states;
    /// The custom frame settings each step's state held (a copy of a state
    /// clones them).
    std::vector<const CustomFrameSettings*> customFrames;
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames;
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> masks;
    std::vector<std::vector<ShapeInfo>> stepShapes;
    std::vector<ShapeInfo> updates;
    std::vector<unsigned int> resets;
    ToolsId state{IToolsId::TEXT};

    IUndoTransactionManager* GetTransactionManager() override { return this; }
    void StartTransaction() override { calls.push_back("start"); }
    void CommitTransaction() override { calls.push_back("commit"); }
    void RollbackTransaction() override { calls.push_back("rollback"); }
    void RegisterDrawerEventHandler(IDrawerEventHandler*) override {}
    void UnregisterDrawerEventHandler(IDrawerEventHandler*) override {}
    bool IsTransactionStarted() const override { return false; }

    void AddStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                 const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo) override
    {
        calls.push_back("AddStep");
        states.push_back(settings);
        customFrames.push_back(settings.GetCustomFrameSettings().get());
        frames.push_back(frame);
        masks.push_back(mask);
        EXPECT_EQ(maskInfo.crop, Proc::CropInfo());
    }
    void AddStepWithShapes(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                           const std::vector<ShapeInfo>& shapes) override
    {
        calls.push_back("AddStepWithShapes");
        states.push_back(settings);
        frames.push_back(frame);
        stepShapes.push_back(shapes);
    }
    void Reset(const ResetSettings& settings) override
    {
        calls.push_back("Reset");
        resets.push_back(settings.GetIndex());
    }
    void UpdateShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        calls.push_back("UpdateShape");
        updates.push_back(value);
        EXPECT_FALSE(frame);
    }
    IToolsId& GetCurrentState() override { return state; }

protected:
    ~RecordingUndo() override = default;
};

ShapeInfo Shape(const boost::intrusive_ptr<ShapeInfoBase>& shape, double z)
{
    shape->zValue = z;
    return ShapeInfo(*shape);
}

boost::intrusive_ptr<CustomFrameSettings> Collage()
{
    boost::intrusive_ptr<CustomFrameSettings> settings(new CustomFrameSettings());
    settings->SetPixFmt(PIX_FMT_RGB24);
    settings->SetFrameInfo(Conf::FrameInfo(4, 3, 1, 1));
    settings->SetColor(Proc::Color(10, 20, 30));
    settings->SetFileName(ioPath("collage.jpg"));
    return settings;
}

struct CustomFrameSetterTest : ::testing::Test
{
    CustomFrameSetterTest()
    {
        undo->shapes = {Shape(TextInfo::Create(IToolsId::TEXT), 1.0), Shape(ArrowInfo::Create(IToolsId::TEXT), 2.0)};
    }

    boost::intrusive_ptr<RecordingUndo> undo{new RecordingUndo()};
    boost::intrusive_ptr<IPhotoCoreUndo> handle{undo};
    CoreUtil::CustomFrameSetter setter{&handle};
};

TEST_F(CustomFrameSetterTest, ApplyAddsTheBlankFrameAsOneStepAndHidesTheShapes)
{
    undo->state.SetCurrentTool(IToolsId::ADJUST);
    const boost::intrusive_ptr<CustomFrameSettings> settings = Collage();
    setter.Apply(settings, {});

    EXPECT_EQ(undo->calls, (std::vector<std::string>{"start", "UpdateShape", "UpdateShape", "AddStep", "commit"}));
    ASSERT_EQ(undo->frames.size(), 1u);
    EXPECT_EQ(undo->frames[0]->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(undo->frames[0]->GetFrameInfo(), Conf::FrameInfo(4, 3, 1, 1));
    EXPECT_EQ(TestFrames::PixelsOf(undo->frames[0]), TestFrames::Pixels(12, {10, 20, 30}));
    EXPECT_FALSE(undo->masks[0]);
    // The state shares the settings object and names the image after it.
    EXPECT_EQ(undo->customFrames[0], settings.get());
    EXPECT_EQ(undo->states[0].SettingsGeneral().GetFileName(), ioPath("collage.jpg"));
    EXPECT_FALSE(undo->states[0].GetBackgroundSettings());

    ASSERT_EQ(undo->updates.size(), 2u);
    for (const ShapeInfo& update : undo->updates) {
        EXPECT_FALSE(update->visible);
        EXPECT_EQ(update->GetCurrentToolID(), IToolsId::ADJUST);
    }
    EXPECT_EQ(undo->updates[0]->zValue, 1.0);
    // The hidden list keeps the shapes as they were, in objects of its own.
    ASSERT_EQ(setter.GetHiddenShapes().size(), 2u);
    EXPECT_TRUE(setter.GetHiddenShapes()[0]->visible);
    EXPECT_EQ(setter.GetHiddenShapes()[0]->GetCurrentToolID(), undo->shapes[0]->GetCurrentToolID());
    EXPECT_NE(setter.GetHiddenShapes()[0]->GetCurrentToolID(), IToolsId::ADJUST);
    EXPECT_NE(&setter.GetHiddenShapes()[0].GetImpl(), &undo->updates[0].GetImpl());
}

TEST_F(CustomFrameSetterTest, ApplyHandsItsShapesToTheStep)
{
    const std::vector<ShapeInfo> collageShapes{Shape(ArrowInfo::Create(IToolsId::STUB), 5.0)};
    setter.Apply(Collage(), collageShapes);
    EXPECT_EQ(undo->calls.back(), "commit");
    EXPECT_EQ(undo->calls[undo->calls.size() - 2], "AddStepWithShapes");
    ASSERT_EQ(undo->stepShapes.size(), 1u);
    EXPECT_EQ(undo->stepShapes[0], collageShapes);
}

TEST_F(CustomFrameSetterTest, ASecondApplyHidesTheShapesOfThatTime)
{
    setter.Apply(Collage(), {});
    undo->shapes = {Shape(TextInfo::Create(IToolsId::TEXT), 7.0)};
    setter.Apply(Collage(), {});
    ASSERT_EQ(setter.GetHiddenShapes().size(), 1u);
    EXPECT_EQ(setter.GetHiddenShapes()[0]->zValue, 7.0);
}

TEST_F(CustomFrameSetterTest, RevertGoesBackAndShowsTheShapesAgain)
{
    setter.Apply(Collage(), {});
    undo->calls.clear();
    undo->updates.clear();
    setter.Revert(ResetSettings(3));
    EXPECT_EQ(undo->calls, (std::vector<std::string>{"start", "Reset", "UpdateShape", "UpdateShape", "commit"}));
    EXPECT_EQ(undo->resets, std::vector<unsigned int>{3});
    ASSERT_EQ(undo->updates.size(), 2u);
    EXPECT_TRUE(undo->updates[0]->visible);
    EXPECT_TRUE(undo->updates[1]->visible);
    EXPECT_TRUE(setter.GetHiddenShapes().empty());

    // Nothing is hidden any more: the stored form holds no items.
    const Core::Property node = Orvane::Testing::WriteNode(setter);
    Orvane::PhotoCore::CoreUtil::CustomFrameSetter restored(&handle);
    Orvane::Testing::ReadNode(restored, node);
    EXPECT_TRUE(restored.GetHiddenShapes().empty());
}

TEST_F(CustomFrameSetterTest, TheHiddenShapesComeBackWithTheSession)
{
    setter.Apply(Collage(), {});
    const Core::Property node = Orvane::Testing::WriteNode(setter);

    CoreUtil::CustomFrameSetter restored(&handle);
    Orvane::Testing::ReadNode(restored, node);
    ASSERT_EQ(restored.GetHiddenShapes().size(), 2u);
    EXPECT_EQ(restored.GetHiddenShapes()[0]->GetClassId(), TextInfo::Create(IToolsId::NONE)->GetClassId());
    EXPECT_EQ(restored.GetHiddenShapes()[1]->GetClassId(), ArrowInfo::Create(IToolsId::NONE)->GetClassId());
    EXPECT_EQ(restored.GetHiddenShapes()[1]->zValue, 2.0);
    EXPECT_EQ(restored.GetHiddenShapes(), setter.GetHiddenShapes());

    // Reading again appends.
    Orvane::Testing::ReadNode(restored, node);
    EXPECT_EQ(restored.GetHiddenShapes().size(), 4u);
}

TEST_F(CustomFrameSetterTest, AFailingStepStillEndsTheTransaction)
{
    struct FailingUndo : RecordingUndo
    {
        void AddStep(const SettingsCore&, const boost::intrusive_ptr<Proc::IDataVideo>&,
                     const boost::intrusive_ptr<Proc::IDataVideo>&, const MaskInfo&) override
        {
            throw std::runtime_error("disk full");
        }
    };
    const boost::intrusive_ptr<FailingUndo> failing(new FailingUndo());
    boost::intrusive_ptr<IPhotoCoreUndo> failingHandle(failing);
    CoreUtil::CustomFrameSetter failingSetter(&failingHandle);
    EXPECT_THROW(failingSetter.Apply(Collage(), {}), std::runtime_error);
    EXPECT_EQ(failing->calls, (std::vector<std::string>{"start", "commit"}));
}

} // namespace
