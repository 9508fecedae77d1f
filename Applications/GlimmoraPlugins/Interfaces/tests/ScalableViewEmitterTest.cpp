#include "Applications/GlimmoraPlugins/Interfaces/ScalableViewEmitter.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class Panel : public QObject
{
    Q_OBJECT

public:
    double scale = 0.0;
    bool dragging = false;
    int wheel = 0;

public slots:
    void OnScaleChanged(double value) { scale = value; }
    void OnActivateDragMode(bool on) { dragging = on; }
    void OnScaledByWheel() { ++wheel; }
};

// Panels of other libraries meet the view's emitter by the signatures they
// were told; a signature the emitter lacks would silently never fire.
TEST(ScalableViewEmitterTest, PanelsReceiveTheViewsSignalsByName)
{
    ScalableViewEmitter emitter;
    Panel panel;
    // One id a signal: under one id every signal reaches every slot.
    Util::ObjectsConnector::registerEmitter("VIEW_SCALE", &emitter, "2scaleChanged(double)", false);
    Util::ObjectsConnector::registerEmitter("VIEW_DRAG", &emitter, "2activateDragMode(bool)", false);
    Util::ObjectsConnector::registerEmitter("VIEW_WHEEL", &emitter, "2scaledByWheel()", false);
    Util::ObjectsConnector::registerReceiver("VIEW_SCALE", &panel, "1OnScaleChanged(double)", false);
    Util::ObjectsConnector::registerReceiver("VIEW_DRAG", &panel, "1OnActivateDragMode(bool)", false);
    Util::ObjectsConnector::registerReceiver("VIEW_WHEEL", &panel, "1OnScaledByWheel()", false);

    emit emitter.scaleChanged(150.0);
    emit emitter.activateDragMode(true);
    emit emitter.scaledByWheel();
    EXPECT_DOUBLE_EQ(panel.scale, 150.0);
    EXPECT_TRUE(panel.dragging);
    EXPECT_EQ(panel.wheel, 1);
}

} // namespace

#include "ScalableViewEmitterTest.moc"
