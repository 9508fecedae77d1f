#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/NPSSavesCounter.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/NPSSavesCounterStub.h"

#include "PrefStoreManager/MemorySettingsManager.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Orvane;

namespace {

struct NpsSavesRow
{
    const char* name;
    int stored;
    int saves;
    bool due;
    int storedAfter;
};

class NPSSavesCounting : public ::testing::TestWithParam<NpsSavesRow>
{};

TEST_P(NPSSavesCounting, OffersTheSurveyAtThreeAndSixAndStoresCountsUpToSeven)
{
    auto settings = std::make_shared<App::MemorySettingsManager>();
    settings->SetInt("npsSavesCount", GetParam().stored);
    {
        Glimmora::NPSSavesCounter counter(settings);
        for (int i = 0; i < GetParam().saves; ++i)
            counter.OnSave();
        EXPECT_EQ(counter.IsNpsRequired(), GetParam().due);
    }
    EXPECT_EQ(settings->GetInt("npsSavesCount", -1), GetParam().storedAfter);
}

const NpsSavesRow NPS_SAVES_ROWS[] = {
    {"FirstSave", 0, 1, false, 1},     {"SecondSave", 0, 2, false, 2},
    {"ThirdSave", 0, 3, true, 3},      {"FourthSave", 3, 1, false, 4},
    {"FifthSave", 3, 2, false, 5},     {"SixthSave", 5, 1, true, 6},
    {"SeventhSave", 6, 1, false, 7},   {"SevenStaysSeven", 7, 4, false, 7},
    {"NinthIsNotDue", 7, 2, false, 7}, {"FiveToEightKeepsFive", 5, 3, false, 5},
};

INSTANTIATE_TEST_SUITE_P(Rows, NPSSavesCounting, ::testing::ValuesIn(NPS_SAVES_ROWS), Testing::RowName());

TEST(NPSSavesCounterStubTest, IsNeverDue)
{
    Glimmora::NPSSavesCounterStub stub;
    for (int i = 0; i < 6; ++i)
        stub.OnSave();
    EXPECT_FALSE(stub.IsNpsRequired());
}

} // namespace
