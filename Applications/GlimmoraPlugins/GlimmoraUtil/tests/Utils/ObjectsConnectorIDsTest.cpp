#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ObjectsConnectorIDs.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QObject>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class Peer : public QObject
{
    Q_OBJECT

public:
    int calls = 0;
    void Clear() { emit cleared(); }

signals:
    void cleared();

public slots:
    void OnCleared() { ++calls; }
};

// The selection tools emit under the constant; a drawing tool of another
// library registers under the text it was told.
TEST(ObjectsConnectorIDsTest, EndsMeetOnTheIdsTextNotOnTheMembersName)
{
    Peer tools;
    Peer byText;
    Peer byMemberName;
    Util::ObjectsConnector::registerEmitter(Selection::IObjectsConnectorID::CLEAR, &tools, SIGNAL(cleared()), false);
    Util::ObjectsConnector::registerReceiver("SELECTION_CLEAR", &byText, SLOT(OnCleared()), false);
    Util::ObjectsConnector::registerReceiver("CLEAR", &byMemberName, SLOT(OnCleared()), false);
    tools.Clear();
    EXPECT_EQ(byText.calls, 1);
    EXPECT_EQ(byMemberName.calls, 0);
}

TEST(ObjectsConnectorIDsTest, TheTwoClearIdsAreDistinct)
{
    EXPECT_EQ(PointSelection::IObjectsConnectorID::CLEAR, "POINT_SELECTION_CLEAR");
    EXPECT_NE(PointSelection::IObjectsConnectorID::CLEAR, Selection::IObjectsConnectorID::CLEAR);
    EXPECT_EQ(Hotkey::IObjectsConnectorID::PARSE_MENU, "HOTKEY_PARSE_MENU");
}

} // namespace

#include "ObjectsConnectorIDsTest.moc"
