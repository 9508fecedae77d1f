// The histogram of a selection mask: sums over brush indices and its stored
// form, including data that keep only the total.
#include "Applications/PhotoCore/Undo/MaskCounter.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Orvane;
using PhotoCore::MaskCounter;

namespace {

MaskCounter Counted(const std::vector<uint8_t>& pixels)
{
    MaskCounter counter;
    for (const uint8_t pixel : pixels)
        counter.Count(pixel);
    return counter;
}

TEST(MaskCounter, SumsTheListedValuesOrEveryPixel)
{
    const MaskCounter counter = Counted({90, 90, 91, 255, 90});
    EXPECT_EQ(counter.Sum({}), 5u);
    EXPECT_EQ(counter.Sum({90, 91}), 4u);
    EXPECT_EQ(counter.Sum({91, 91}), 2u);
    EXPECT_EQ(counter.Sum({0, 92}), 0u);

    MaskCounter reset = counter;
    reset.Reset();
    EXPECT_EQ(reset.Sum({}), 0u);
    EXPECT_EQ(reset.Sum({90}), 0u);
    EXPECT_EQ(counter.Sum({90}), 3u);
}

TEST(MaskCounter, StoresTheValuesThatOccurInIncreasingOrder)
{
    Core::Property node("MaskCounter");
    Counted({255, 91, 90, 91}).Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(Core::GetValue<int64_t>(node["PixelCount"]), 4);
    const Core::Property& detail = node["PixelCountDetail"];
    ASSERT_EQ(detail.Count(), 3u);
    const std::vector<std::pair<int64_t, int64_t>> expected{{90, 1}, {91, 2}, {255, 1}};
    for (uint64_t i = 0; i < detail.Count(); ++i) {
        EXPECT_EQ(Core::GetValue<int64_t>(detail[i]["PixelCountDetailId"]), expected[i].first);
        EXPECT_EQ(Core::GetValue<int64_t>(detail[i]["PixelCountDetailVal"]), expected[i].second);
    }

    MaskCounter back;
    Testing::ReadFrom(back, node);
    EXPECT_EQ(back.Sum({}), 4u);
    EXPECT_EQ(back.Sum({91}), 2u);
    EXPECT_EQ(back.Sum({255}), 1u);
}

struct ReadRow
{
    const char* name;
    std::function<Core::Property()> node;
    uint64_t total;
    uint64_t default90;
    uint64_t value7;
};

class MaskCounterRead : public testing::TestWithParam<ReadRow>
{};

TEST_P(MaskCounterRead, ReadsWhatTheDataHold)
{
    MaskCounter counter;
    Testing::ReadFrom(counter, GetParam().node());
    EXPECT_EQ(counter.Sum({}), GetParam().total);
    EXPECT_EQ(counter.Sum({90}), GetParam().default90);
    EXPECT_EQ(counter.Sum({7}), GetParam().value7);
}

Core::Property Detailed(int64_t id, int64_t value)
{
    Core::Property node("MaskCounter");
    node.SetChild("PixelCount", int64_t{12});
    Core::Property element;
    element.SetChild("PixelCountDetailId", id);
    element.SetChild("PixelCountDetailVal", value);
    node.SetChild("PixelCountDetail").Add(std::move(element));
    return node;
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, MaskCounterRead,
                         testing::Values(ReadRow{"OnlyTheTotalCountsAsTheDefaultIndex",
                                                 [] {
                                                     Core::Property node("MaskCounter");
                                                     node.SetChild("PixelCount", int64_t{500});
                                                     return node;
                                                 },
                                                 500, 500, 0},
                                         ReadRow{"Detail", [] { return Detailed(7, 12); }, 12, 0, 12},
                                         ReadRow{"DetailOutsideTheHistogramIsSkipped", [] { return Detailed(300, 12); },
                                                 12, 0, 0},
                                         ReadRow{"Empty", [] { return Core::Property("MaskCounter"); }, 0, 0, 0}),
                         Testing::RowName());

} // namespace
