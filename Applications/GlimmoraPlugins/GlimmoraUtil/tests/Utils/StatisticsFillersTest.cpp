#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Statistics/AppLanguageFiller.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Statistics/CountryNameFiller.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Orvane;

namespace {

using FillerParameters = std::map<std::string, std::string>;

TEST(AppLanguageFillerTest, AnEmptyFunctionLeavesTheListAsItWas)
{
    FillerParameters parameters{{"OTHER", "x"}};
    Tracking::Fillers::AppLanguageFiller(nullptr).appendParams(parameters);
    EXPECT_EQ(parameters, (FillerParameters{{"OTHER", "x"}}));
}

TEST(AppLanguageFillerTest, ReadsTheLanguageAtEachFillingAndReplacesAnOldValue)
{
    std::string language = "en_US";
    Tracking::Fillers::AppLanguageFiller filler([&language] { return language; });
    FillerParameters first{{"APP_LANGUAGE", "old"}, {"OTHER", "x"}};
    filler.appendParams(first);
    language = "de_DE";
    FillerParameters second;
    filler.appendParams(second);

    EXPECT_EQ(first, (FillerParameters{{"APP_LANGUAGE", "en_US"}, {"OTHER", "x"}}));
    EXPECT_EQ(second.at("APP_LANGUAGE"), "de_DE");
}

TEST(CountryNameFillerTest, ReplacesAnOldValueWithACountryName)
{
    FillerParameters parameters{{"COUNTRY_NAME", "old"}, {"OTHER", "x"}};
    Tracking::Fillers::CountryNameFiller().appendParams(parameters);
    EXPECT_NE(parameters.at("COUNTRY_NAME"), "old");
    EXPECT_FALSE(parameters.at("COUNTRY_NAME").empty());
    EXPECT_EQ(parameters.at("OTHER"), "x");
}

} // namespace
