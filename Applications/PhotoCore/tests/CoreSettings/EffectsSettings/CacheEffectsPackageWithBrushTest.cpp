// The record that painting with an effects package keeps between strokes.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CacheEffectsPackageWithBrush.h"
#include "MediaKinds/DataVideoFF.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Orvane;
using PhotoCore::CacheEffectsPackageWithBrush;

namespace {

TEST(CacheEffectsPackageWithBrush, StartsEmptyWithDefaultSettingsReachedThroughTheBase)
{
    std::shared_ptr<PhotoCore::ICacheInfo> info = std::make_shared<CacheEffectsPackageWithBrush>();
    auto& cache = dynamic_cast<CacheEffectsPackageWithBrush&>(*info);
    EXPECT_FALSE(cache.frame1);
    EXPECT_FALSE(cache.frame2);
    EXPECT_FALSE(cache.frame3);
    EXPECT_FALSE(cache.frame4);
    EXPECT_EQ(&info->GetSettings(), &cache.settings);
    EXPECT_EQ(cache.GetSettings(), PhotoCore::SettingsEffectMaskBlender());

    cache.GetSettings().SetBlendingStrength(7);
    EXPECT_EQ(cache.settings.GetBlendingStrength(), 7);
}

TEST(CacheEffectsPackageWithBrush, ReleasesOneReferenceOfEachHeldFrame)
{
    boost::intrusive_ptr<Proc::IDataVideo> frames[4];
    for (auto& frame : frames)
        frame = Proc::DataVideoFF::Create(PIX_FMT_GRAY8, Conf::FrameInfo(2, 2));
    {
        CacheEffectsPackageWithBrush cache;
        cache.frame1 = frames[0];
        cache.frame2 = frames[1];
        cache.frame3 = frames[2];
        cache.frame4 = frames[3];
        for (const auto& frame : frames)
            EXPECT_EQ(frame->GetRefCount(), 2u);
    }
    for (const auto& frame : frames)
        EXPECT_EQ(frame->GetRefCount(), 1u);

    {
        CacheEffectsPackageWithBrush partial;
        partial.frame3 = frames[2];
    }
    EXPECT_EQ(frames[2]->GetRefCount(), 1u);
}

} // namespace
