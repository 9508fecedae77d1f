#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Platforms/ScreenCache.h"

#include "TestSupport/Basics/RowName.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>

#include <gtest/gtest.h>

#include <vector>

using namespace Orvane;
using Glimmora::ScreenCache;

namespace {

class ScreenCacheTest : public ::testing::Test
{
protected:
    void TearDown() override { ScreenCache::Instance().SetModeSource(nullptr); }

    /// Offers the modes and counts how often the screen is enumerated.
    void Offer(std::vector<QSize> modes)
    {
        ScreenCache::Instance().SetModeSource([this, modes](const QScreen&) {
            ++m_enumerations;
            return modes;
        });
    }

    QScreen* m_screen = QGuiApplication::primaryScreen();
    int m_enumerations = 0;
};

TEST_F(ScreenCacheTest, WithoutModesThereIsNoScaling)
{
    EXPECT_EQ(ScreenCache::Instance().GetScaleFactor(m_screen), QPointF(1, 1));
    EXPECT_EQ(ScreenCache::Instance().GetScaleFactor(nullptr), QPointF(1, 1));
}

TEST_F(ScreenCacheTest, ComparesWithTheLargestModeNotTheCurrentOne)
{
    const QSize current = m_screen->size();
    Offer({current, current * 3 / 2, QSize(current.width() * 3 / 2, 0)});
    const QPointF factor = ScreenCache::Instance().GetScaleFactor(m_screen);
    EXPECT_DOUBLE_EQ(factor.x(), static_cast<double>(current.width() * 3 / 2) / current.width());
    EXPECT_DOUBLE_EQ(factor.y(), static_cast<double>(current.height() * 3 / 2) / current.height());
}

TEST_F(ScreenCacheTest, OnALandscapeScreenTheWidestModeWinsAndHeightBreaksTies)
{
    ASSERT_TRUE(m_screen->orientation() & (Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation));
    // A taller mode that is narrower must not win on a landscape screen.
    Offer({QSize(1920, 1080), QSize(1600, 1600), QSize(1920, 1200), QSize(1920, 1100)});
    const QPointF factor = ScreenCache::Instance().GetScaleFactor(m_screen);
    EXPECT_DOUBLE_EQ(factor.x(), 1920.0 / m_screen->size().width());
    EXPECT_DOUBLE_EQ(factor.y(), 1200.0 / m_screen->size().height());
}

TEST_F(ScreenCacheTest, AScreenAtItsLargestModeIsUnscaled)
{
    Offer({m_screen->size() / 2, m_screen->size()});
    EXPECT_EQ(ScreenCache::Instance().GetScaleFactor(m_screen), QPointF(1, 1));
}

TEST_F(ScreenCacheTest, OnlyUndescribedModesGiveNoScalingRatherThanZero)
{
    Offer({QSize(0, 1080), QSize(1920, 0)});
    EXPECT_EQ(ScreenCache::Instance().GetScaleFactor(m_screen), QPointF(1, 1));
}

TEST_F(ScreenCacheTest, MeasuresAScreenOnceUntilItsGeometryOrOrientationChanges)
{
    Offer({m_screen->size() * 2});
    ScreenCache& cache = ScreenCache::Instance();
    EXPECT_EQ(cache.GetScaleFactor(m_screen), QPointF(2, 2));
    EXPECT_EQ(cache.GetScaleFactor(m_screen), QPointF(2, 2));
    EXPECT_EQ(m_enumerations, 1);

    ASSERT_TRUE(QMetaObject::invokeMethod(m_screen, "geometryChanged", Q_ARG(QRect, m_screen->geometry())));
    cache.GetScaleFactor(m_screen);
    EXPECT_EQ(m_enumerations, 2);

    ASSERT_TRUE(QMetaObject::invokeMethod(m_screen, "orientationChanged",
                                          Q_ARG(Qt::ScreenOrientation, m_screen->orientation())));
    cache.GetScaleFactor(m_screen);
    cache.GetScaleFactor(m_screen);
    // The connections are made once however often the screen is measured:
    // one change, one new enumeration.
    EXPECT_EQ(m_enumerations, 3);
    ASSERT_TRUE(QMetaObject::invokeMethod(m_screen, "geometryChanged", Q_ARG(QRect, m_screen->geometry())));
    cache.GetScaleFactor(m_screen);
    EXPECT_EQ(m_enumerations, 4);
}

} // namespace
