// The mask undo stack: the bounding box and histogram after each change,
// undo and redo swapping patches with the live mask bit for bit, clearing,
// resets pushed as new steps, copies, and the stored counter.
#include "Applications/PhotoCore/Undo/MaskUndo.h"
#include "Applications/PhotoCore/CoreSettings/ResetSettings.h"
#include "Applications/PhotoCore/Undo/FrameStorage.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orvane;
using PhotoCore::MaskInfo;
using PhotoCore::MaskUndo;
using Testing::TestFrames;
using Frame = boost::intrusive_ptr<Proc::IDataVideo>;

namespace {

constexpr uint32_t W = 32;
constexpr uint32_t H = 16;

class MaskUndoTest : public testing::Test
{
protected:
    /// A mask whose pixels in columns x0..x1-1 of rows y0..y1-1 hold `value`.
    Frame Mask(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1, uint8_t value = 90) const
    {
        return TestFrames::Make(m_factories, PIX_FMT_GRAY8, W, H, [=](uint32_t x, uint32_t y, uint32_t) {
            return static_cast<uint8_t>(x >= x0 && x < x1 && y >= y0 && y < y1 ? value : 0);
        });
    }
    static Frame Copy(const Frame& frame) { return frame->Copy(Proc::IDataVideo::COPY_MODE_DEEP); }
    static MaskInfo Box(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1)
    {
        return MaskInfo(Proc::CropInfo(x0, x1, y0, y1), MaskInfo::MaskInfoEx());
    }
    static bool Same(const Frame& a, const Frame& b) { return a && b && TestFrames::SamePicture(a, b); }
    std::unique_ptr<MaskUndo> Stack(const Frame& mask = nullptr)
    {
        return std::make_unique<MaskUndo>(&m_factories, &m_storage, W, H, mask, Box(0, 0, 0, 0));
    }

    Testing::TestCoreFactories m_factories;
    PhotoCore::FrameStorage m_storage{&m_factories, ioPath(), {}};
};

TEST_F(MaskUndoTest, AStackWithoutMaskHasNoSelection)
{
    const auto stack = Stack();
    EXPECT_EQ(stack->GetCount(), 1u);
    EXPECT_EQ(stack->GetCurrentIndex(), 0);
    EXPECT_TRUE(stack->GetMaskInfo().crop.IsEmpty());
    EXPECT_EQ(stack->GetPixelCount({}), 0u);
    EXPECT_FALSE(stack->CanUndo());
    EXPECT_EQ(Stack(Mask(0, 0, 0, 0))->GetMaskFrame(), nullptr);
}

TEST_F(MaskUndoTest, AChangeGivesTheBoxAndCountOfItsSetPixels)
{
    const auto stack = Stack();
    ASSERT_TRUE(stack->AddMask(Box(10, 20, 5, 8), Mask(10, 20, 5, 8)));
    EXPECT_EQ(stack->GetMaskInfo().crop, Proc::CropInfo(10, 20, 5, 8));
    EXPECT_EQ(stack->GetPixelCount({}), 30u);
    EXPECT_EQ(stack->GetPixelCount({90, 91}), 30u);
    EXPECT_EQ(stack->GetPixelCount({91}), 0u);
}

TEST_F(MaskUndoTest, UndoAndRedoSwapTheChangeBitForBit)
{
    const auto stack = Stack(Mask(2, 6, 1, 4, 91));
    const Frame before = Copy(stack->GetMaskFrame());
    const Frame after = Mask(4, 12, 3, 9);
    ASSERT_TRUE(stack->AddMask(Box(2, 12, 1, 9), Copy(after)));
    EXPECT_EQ(stack->GetMaskInfo().crop, Proc::CropInfo(4, 12, 3, 9));

    stack->Undo();
    EXPECT_TRUE(Same(stack->GetMaskFrame(), before));
    EXPECT_EQ(stack->GetMaskInfo().crop, Proc::CropInfo(2, 6, 1, 4));
    EXPECT_EQ(stack->GetPixelCount({91}), 12u);
    EXPECT_EQ(stack->GetPixelCount({90}), 0u);

    stack->Redo();
    EXPECT_TRUE(Same(stack->GetMaskFrame(), after));
    EXPECT_EQ(stack->GetPixelCount({90}), 48u);
    EXPECT_EQ(stack->GetPixelCount({91}), 0u);
    stack->Redo(); // at the end: nothing
    EXPECT_TRUE(Same(stack->GetMaskFrame(), after));
}

TEST_F(MaskUndoTest, ClearingAndAFirstSelectionUndoBackToThePreviousState)
{
    const auto stack = Stack();
    EXPECT_FALSE(stack->AddMask(Box(0, W, 0, H), nullptr)); // nothing to clear
    EXPECT_FALSE(stack->AddMask(Box(5, 5, 0, H), Mask(0, 1, 0, 1)));
    ASSERT_TRUE(stack->AddMask(Box(10, 20, 5, 8), Mask(10, 20, 5, 8)));
    const Frame selected = Copy(stack->GetMaskFrame());
    ASSERT_TRUE(stack->AddMask(stack->GetMaskInfo(), nullptr));
    EXPECT_EQ(stack->GetMaskFrame(), nullptr);
    EXPECT_EQ(stack->GetPixelCount({}), 0u);

    stack->Undo();
    EXPECT_TRUE(Same(stack->GetMaskFrame(), selected));
    EXPECT_EQ(stack->GetMaskInfo().crop, Proc::CropInfo(10, 20, 5, 8));
    stack->Undo();
    EXPECT_EQ(stack->GetMaskFrame(), nullptr);
    EXPECT_EQ(stack->GetPixelCount({}), 0u);
    stack->Redo();
    stack->Redo();
    EXPECT_EQ(stack->GetMaskFrame(), nullptr);
}

TEST_F(MaskUndoTest, AResetPushesTheRequestedMaskAsANewStep)
{
    const auto stack = Stack();
    ASSERT_TRUE(stack->AddMask(Box(0, 8, 0, 8), Mask(0, 8, 0, 8)));
    const Frame first = Copy(stack->GetMaskFrame());
    ASSERT_TRUE(stack->AddMask(Box(0, 16, 0, 8), Mask(0, 16, 0, 8)));

    EXPECT_FALSE(stack->Reset(PhotoCore::ResetSettings(2)));
    ASSERT_TRUE(stack->Reset(PhotoCore::ResetSettings(1)));
    EXPECT_EQ(stack->GetCount(), 4u);
    EXPECT_TRUE(Same(stack->GetMaskFrame(), first));
    // The new step covers exactly the pixels that changed.
    EXPECT_EQ(stack->GetItem(-1).GetInfo().crop, Proc::CropInfo(8, 16, 0, 8));

    ASSERT_TRUE(stack->Reset(PhotoCore::ResetSettings(0)));
    EXPECT_EQ(stack->GetMaskFrame(), nullptr);
    EXPECT_FALSE(stack->Reset(PhotoCore::ResetSettings(0)));
    stack->Undo();
    EXPECT_TRUE(Same(stack->GetMaskFrame(), first));
}

TEST_F(MaskUndoTest, ACopyTakesTheStepsUpToTheCurrentOneWithFramesOfItsOwn)
{
    const auto stack = Stack();
    for (uint32_t i = 1; i <= 3; ++i)
        ASSERT_TRUE(stack->AddMask(Box(0, 4 * i, 0, 4), Mask(0, 4 * i, 0, 4)));
    stack->Undo();
    MaskUndo copy(&m_factories, &m_storage);
    EXPECT_EQ(copy.CopyFrom(*stack), 3u);
    EXPECT_EQ(copy.GetCurrentIndex(), 2);
    EXPECT_NE(copy.GetItem(0).GetFrameIndex(), stack->GetItem(0).GetFrameIndex());
    EXPECT_TRUE(Same(copy.GetMaskFrame(), stack->GetMaskFrame()));
    EXPECT_EQ(copy.GetPixelCount({}), 32u);
    copy.Undo();
    EXPECT_TRUE(Same(copy.GetMaskFrame(), Mask(0, 4, 0, 4)));
    EXPECT_TRUE(Same(stack->GetMaskFrame(), Mask(0, 8, 0, 4)));
}

TEST_F(MaskUndoTest, StoresTheStepsWithTheCounterAndTheBox)
{
    const auto stack = Stack();
    ASSERT_TRUE(stack->AddMask(Box(10, 20, 5, 8), Mask(10, 20, 5, 8)));
    stack->SetSaved(true);
    Core::Property node("Mask");
    stack->Serialize(PhotoUtil::SerializerProperty::Create(node));
    const auto stored = PhotoUtil::SerializerProperty::Create(node);
    ASSERT_NE(stored->GetChild("MaskCounter"), nullptr);
    EXPECT_EQ(stored->GetChild("MaskCounter")->Get("PixelCount", uint64_t{0}), 30u);

    MaskUndo back(&m_factories, &m_storage);
    back.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(back.GetCount(), 2u);
    EXPECT_EQ(back.GetCurrentIndex(), 1);
    EXPECT_TRUE(back.IsSaved());
    EXPECT_EQ(back.GetMaskInfo().crop, Proc::CropInfo(10, 20, 5, 8));
    EXPECT_EQ(back.GetPixelCount({90}), 30u);
    EXPECT_TRUE(back.IsCurrent(0));
    EXPECT_FALSE(back.IsCurrent(1));
}

} // namespace
