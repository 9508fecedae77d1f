#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/CursorKeeper.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Orvane::Glimmora::GlimmoraSceneItem {
namespace {

// Moves the real pointer: runs on an X server of its own.
TEST(CursorKeeper, HoldsThePointerFor400Milliseconds)
{
    QCursor::setPos(100, 100);
    QTRY_COMPARE(QCursor::pos(), QPoint(100, 100));

    CursorKeeper keeper;
    QElapsedTimer clock;
    clock.start();
    keeper.lock(QPoint(5, 0));
    QTRY_COMPARE(QCursor::pos(), QPoint(105, 100));

    QCursor::setPos(140, 130);
    QTRY_COMPARE(QCursor::pos(), QPoint(140, 130));
    const bool restored = keeper.restore();
    if (clock.elapsed() < 350) {
        EXPECT_TRUE(restored);
        QTRY_COMPARE(QCursor::pos(), QPoint(105, 100));
    }

    QTest::qWait(450);
    // A loaded machine may dispatch the expiry late; it must still come.
    QTRY_VERIFY_WITH_TIMEOUT(!keeper.restore(), 3000);
    QCursor::setPos(140, 130);
    QTRY_COMPARE(QCursor::pos(), QPoint(140, 130));
    EXPECT_FALSE(keeper.restore());
    QTest::qWait(50);
    EXPECT_EQ(QCursor::pos(), QPoint(140, 130));
}

TEST(CursorKeeper, ResetReleasesAtOnce)
{
    CursorKeeper keeper;
    keeper.lock(QPoint(1, 1));
    keeper.reset();
    EXPECT_FALSE(keeper.restore());
}

TEST(CursorKeeper, KeeperDeletedWhileHoldingLeavesNoExpiryBehind)
{
    auto keeper = std::make_unique<CursorKeeper>();
    keeper->lock(QPoint(0, 2));
    keeper.reset();
    QTest::qWait(500);
    SUCCEED() << "the expiry did not touch the deleted keeper (the sanitizer build checks)";
}

} // namespace
} // namespace Orvane::Glimmora::GlimmoraSceneItem
