#include "OrvaneWidget/ZComboBox.h"

#include <QApplication>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

int IndexAfterOneWheelStep(bool wheelEnabled)
{
    ZComboBox box;
    box.addItems({"One", "Two", "Three"});
    box.setMouseWheelEnabled(wheelEnabled);
    box.show();
    const QPointF at(5, 5);
    QWheelEvent down(at, box.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &down);
    return box.currentIndex();
}

TEST(ZComboBox, TheWheelChangesTheChoiceOnlyWhileEnabled)
{
    EXPECT_EQ(IndexAfterOneWheelStep(true), 1);
    EXPECT_EQ(IndexAfterOneWheelStep(false), 0);
}

} // namespace
