#include "XylHash/CRC32.h"

#include <gtest/gtest.h>

#include <string>

using namespace Orvane;

namespace {

TEST(CRC32, MatchesTheKnownCheckValues)
{
    const std::string check = "123456789";
    EXPECT_EQ(Core::CRC32::Get(check.data(), check.size()), 0xCBF43926u);
    EXPECT_EQ(Core::CRC32::Get("", 0), 0u);
    EXPECT_EQ(Core::CRC32::Get(nullptr, 0), 0u);
    const std::string fox = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(Core::CRC32::Get(fox.data(), fox.size()), 0x414FA339u);
}

TEST(CRC32, UpdateContinuesARunningValue)
{
    const std::string text = "The quick brown fox jumps over the lazy dog";
    uint32_t crc = Core::CRC32::Get(text.data(), 10);
    crc = Core::CRC32::Update(crc, text.data() + 10, text.size() - 10);
    EXPECT_EQ(crc, Core::CRC32::Get(text.data(), text.size()));
}

} // namespace
