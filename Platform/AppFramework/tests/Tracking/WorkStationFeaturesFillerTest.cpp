#include "Tracking/Fillers/WorkStationFeaturesFiller.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <string>

using namespace Orvane;

namespace {

TEST(WorkStationFeaturesFillerTest, DescribesTheMachineAndReplacesOlderValues)
{
    std::map<std::string, std::string> parameters{{"CPU_CORES", "stale"}, {"OTHER", "kept"}};
    Tracking::Fillers::WorkStationFeaturesFiller().appendParams(parameters);

    EXPECT_EQ(parameters["OTHER"], "kept");
    EXPECT_GE(std::stoi(parameters["CPU_CORES"]), 1);
    EXPECT_GT(std::stoll(parameters["MEMORY_MB"]), 0);
    EXPECT_FALSE(parameters["OS_NAME"].empty());
    EXPECT_EQ(parameters["SCREENS"], std::to_string(QGuiApplication::screens().size()));
    const QSize primary = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(parameters["SCREEN_RESOLUTION"],
              std::to_string(primary.width()) + "x" + std::to_string(primary.height()));
}

} // namespace
