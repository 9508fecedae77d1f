#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/GeneralUtils.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/FirstStart.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PrivacyUtils.h"

#include "CoreRegistry/RegistryCoreFactories.h"
#include "TestSupport/Basics/RowName.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

#include <string>

using namespace Orvane;

namespace {

TEST(GenerateRequestId, CountsUpFromOneWithoutRepeating)
{
    // The first call of the process: nothing else in this program asks.
    EXPECT_EQ(Glimmora::GenerateRequestId(), 1u);
    EXPECT_EQ(Glimmora::GenerateRequestId(), 2u);
    EXPECT_EQ(Glimmora::GenerateRequestId(), 3u);
}

TEST(PrivacyUtils, EveryTypeIsGrantedAndNothingIsAsked)
{
    using Glimmora::PrivacyUtils;
    for (int type : {0, 1, -1, 42}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(PrivacyUtils::IsPrivacyAccessGranted(static_cast<PrivacyUtils::PrivacyType>(type)),
                  PrivacyUtils::GRANTED);
        EXPECT_FALSE(PrivacyUtils::RequestPrivacyAccess(static_cast<PrivacyUtils::PrivacyType>(type)));
    }
}

struct DaysRow
{
    const char* name;
    std::string stored;
    int days;
};

const QDateTime NOW(QDate(2025, 12, 18), QTime(10, 0, 0));

class FirstStartTable : public ::testing::TestWithParam<DaysRow>
{};

TEST_P(FirstStartTable, CountsMidnightsToNow)
{
    EXPECT_EQ(Glimmora::Details::DaysFromFirstStart(GetParam().stored, NOW), GetParam().days);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, FirstStartTable,
    ::testing::Values(DaysRow{"MonthDayYearTime", "12/16/25 11:23:45", 2},
                      DaysRow{"LastYear", "12/18/24 23:59:59", 365}, DaysRow{"InTheFuture", "12/20/25 00:00:00", -2},
                      // What an unset value defaults to: now in Qt's text date form.
                      DaysRow{"QtTextDateOfNow", NOW.toString(Qt::TextDate).toStdString(), 0},
                      DaysRow{"QtTextDateFiveDaysAgo", NOW.addDays(-5).toString(Qt::TextDate).toStdString(), 5},
                      DaysRow{"NeitherFormCountsFromNow", "yesterday-ish", 0}, DaysRow{"Empty", "", 0}),
    Testing::RowName());

TEST(FirstStart, WithoutTheApplicationNothingHasPassed)
{
    EXPECT_EQ(Glimmora::GetDaysPassedFromFirstLanch(), 0);
}

TEST(ImageFile, FrameInfoIsThePicturesSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("photo.jpg");
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save(path, "JPEG"));

    Core::RegistryCoreFactories factories;
    const Conf::FrameInfo info = Glimmora::GetFrameInfo(&factories, ioPath(path.toStdString()));
    EXPECT_EQ(info.width, 30u);
    EXPECT_EQ(info.height, 20u);
    EXPECT_TRUE(Glimmora::GetMetadata(ioPath(path.toStdString())));
}

} // namespace
