#include "PhotoUtil/Interfaces/Password/SaltPassword.h"
#include "XylHash/CRC32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvane;

namespace {

/// The built-in salt. Pinned here because every project archive ever written
/// with it must stay readable: changing it is a format break.
const std::string kBuiltInSalt = "5c0e8a71-3f2d-4b96-a1e7-9d48c2b60f35";

/// The decimal text the password must begin and end with.
std::string ExpectedDecimal()
{
    return std::to_string(Core::CRC32::Get(kBuiltInSalt.data(), kBuiltInSalt.size()));
}

TEST(SaltPassword, EmptyProductIdGivesTheDecimalTextTwice)
{
    const std::string decimal = ExpectedDecimal();
    EXPECT_EQ(PhotoUtil::SaltPassword(""), decimal + decimal);
}

TEST(SaltPassword, ProductIdSitsBetweenTheTwoDecimalTexts)
{
    const std::string decimal = ExpectedDecimal();
    EXPECT_EQ(PhotoUtil::SaltPassword("P"), decimal + "P" + decimal);
}

TEST(SaltPassword, DecimalTextIsPlainDigitsWithoutLeadingZero)
{
    const std::string password = PhotoUtil::SaltPassword("");
    ASSERT_EQ(password.size() % 2, 0u);
    const std::string decimal = password.substr(0, password.size() / 2);
    ASSERT_GE(decimal.size(), 1u);
    ASSERT_LE(decimal.size(), 10u);
    for (char c : decimal)
        EXPECT_TRUE(c >= '0' && c <= '9');
    EXPECT_TRUE(decimal == "0" || decimal[0] != '0');
    EXPECT_LE(std::stoull(decimal), 4294967295ull);
}

TEST(SaltPassword, DifferentProductIdsDifferOnlyInTheMiddle)
{
    const std::string decimal = ExpectedDecimal();
    for (const std::string& id :
         std::vector<std::string>{"", "P", "com.orvane.glimmora", "1234", std::string(300, 'z')}) {
        SCOPED_TRACE(id);
        const std::string password = PhotoUtil::SaltPassword(id);
        EXPECT_EQ(password, PhotoUtil::SaltPassword(id));
        ASSERT_EQ(password.size(), 2 * decimal.size() + id.size());
        EXPECT_EQ(password.substr(0, decimal.size()), decimal);
        EXPECT_EQ(password.substr(decimal.size(), id.size()), id);
        EXPECT_EQ(password.substr(decimal.size() + id.size()), decimal);
    }
}

} // namespace
