#include "ZQtUtil/FormatFileSize.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

struct SizeCase
{
    const char* name;
    int64_t size;
    int precision;
    int smallest;
    int kilo;
    const char* text;
};

class FormatFileSizeCase : public ::testing::TestWithParam<SizeCase>
{};

TEST_P(FormatFileSizeCase, WritesTheSizeForPeople)
{
    const SizeCase& row = GetParam();
    EXPECT_EQ(Util::FormatFileSize(row.size, row.precision, row.smallest, row.kilo).toStdString(), row.text);
}

const SizeCase kSizes[] = {
    {"OneAndAHalfMegabytes", 1572864, 1, 0, 1024, "1.5 MB"},
    {"Bytes", 512, 1, 0, 1024, "512 B"},
    {"NoTrailingZeros", 2048, 2, 0, 1024, "2 KB"},
    {"TwoDecimals", 1234567, 2, 0, 1024, "1.18 MB"},
    {"SmallestUnitKilobytes", 512, 2, 1, 1024, "0.5 KB"},
    {"DecimalKilo", 1500000, 1, 0, 1000, "1.5 MB"},
    {"RoundingReachesTheNextUnit", 1048575, 1, 0, 1024, "1 MB"},
    {"Zero", 0, 1, 0, 1024, "0 B"},
    {"NegativeReadsAsZero", -5, 1, 0, 1024, "0 B"},
    {"Gigabytes", int64_t(3) << 30, 1, 0, 1024, "3 GB"},
};

INSTANTIATE_TEST_SUITE_P(FormatFileSize, FormatFileSizeCase, ::testing::ValuesIn(kSizes), Testing::RowName());

} // namespace
