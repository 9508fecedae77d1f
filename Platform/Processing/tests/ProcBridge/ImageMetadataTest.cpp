#include "ProcBridge/IImageMetadata.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

using namespace Orvane;
using Proc::IImageMetadata;

namespace {

TEST(ImageMetadataTest, TagsReadBackAsNodesWithTheirText)
{
    const boost::intrusive_ptr<IImageMetadata> metadata = IImageMetadata::Create();
    const Core::Property absent =
        metadata->GetValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_ORIENTATION);
    EXPECT_EQ(absent.Count(), 0u);
    EXPECT_FALSE(absent.ChildExists(IImageMetadata::TEXT_VALUE));

    metadata->SetValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_ORIENTATION, "6");
    metadata->SetValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_XRESOLUTION, "300/1");
    metadata->SetValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_ORIENTATION, "8");
    const Core::Property orientation =
        metadata->GetValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_ORIENTATION);
    EXPECT_EQ(orientation[IImageMetadata::TEXT_VALUE].GetString(), "8");
    EXPECT_EQ(orientation[IImageMetadata::TAG_NAME].GetString(), IImageMetadata::TAG_ORIENTATION);
    // Another block is another tag.
    EXPECT_EQ(
        metadata->GetValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_GPS, IImageMetadata::TAG_ORIENTATION).Count(),
        0u);

    const Core::Property all = metadata->GetProperties();
    ASSERT_TRUE(all.ChildExists(IImageMetadata::EXIF));
    EXPECT_EQ(all[IImageMetadata::EXIF].Count(), 2u);

    EXPECT_TRUE(
        metadata->RemoveValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_ORIENTATION));
    EXPECT_FALSE(
        metadata->RemoveValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_ORIENTATION));
}

} // namespace
