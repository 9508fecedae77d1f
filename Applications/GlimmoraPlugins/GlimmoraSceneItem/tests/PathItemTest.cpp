#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/PathItem.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace Orvane::Glimmora::GlimmoraSceneItem {
namespace {

struct PathElement
{
    bool move;
    QPointF at;

    bool operator==(const PathElement& other) const { return move == other.move && at == other.at; }
};

void PrintTo(const PathElement& element, std::ostream* out)
{
    *out << (element.move ? "M(" : "L(") << element.at.x() << ", " << element.at.y() << ")";
}

PathElement M(double x, double y)
{
    return {true, {x, y}};
}

PathElement L(double x, double y)
{
    return {false, {x, y}};
}

std::vector<PathElement> Elements(const PathItem& item)
{
    std::vector<PathElement> elements;
    const QPainterPath path = item.path();
    for (int i = 0; i < path.elementCount(); ++i)
        elements.push_back({path.elementAt(i).isMoveTo(), QPointF(path.elementAt(i).x, path.elementAt(i).y)});
    return elements;
}

/// A view and an item whose list holds exactly the given points, one element
/// each: M e0, L e1, ...
struct PathFixture
{
    explicit PathFixture(const std::vector<QPoint>& points) : scene(0, 0, 200, 200), view(&scene)
    {
        item = new PathItem(view, false);
        scene.addItem(item);
        if (points.empty())
            return;
        item->AddPoint(points[0]);
        if (points.size() > 1)
            item->SetPoint(1, points[1]);
        for (size_t i = 2; i < points.size(); ++i)
            item->AddPoint(points[i]);
    }

    QGraphicsScene scene;
    QGraphicsView view;
    PathItem* item = nullptr;
};

const std::vector<QPoint> FivePoints = {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
const std::vector<QPoint> FourPoints = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};

struct EditRow
{
    const char* name;
    std::vector<QPoint> start;
    std::function<void(PathItem&)> edit;
    std::vector<PathElement> expected;
};

class PathItemEdit : public testing::TestWithParam<EditRow>
{};

TEST_P(PathItemEdit, KeepsThePointListConventions)
{
    PathFixture fixture(GetParam().start);
    GetParam().edit(*fixture.item);
    EXPECT_EQ(Elements(*fixture.item), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, PathItemEdit,
    testing::Values(
        EditRow{"FirstPointIsStoredTwice", {},
                [](PathItem& item) {
                    item.AddPoint({10, 10});
                    item.AddPoint({20, 10});
                },
                {M(10, 10), L(10, 10), L(20, 10)}},
        EditRow{"DeleteAtTheStartMovesTheStart", FivePoints, [](PathItem& item) { item.DeletePoints(0, 2); },
                {M(20, 0), L(30, 0), L(40, 0)}},
        EditRow{"DeleteInTheMiddle", FivePoints, [](PathItem& item) { item.DeletePoints(2, 3); },
                {M(0, 0), L(10, 0), L(30, 0), L(40, 0)}},
        EditRow{"DeleteOneAtTheEnd", FivePoints, [](PathItem& item) { item.DeletePoint(4); },
                {M(0, 0), L(10, 0), L(20, 0), L(30, 0)}},
        EditRow{"InsertInTheMiddleRepeatsTheStart", FourPoints, [](PathItem& item) { item.InsertPoint(2, {5, 5}); },
                {M(0, 0), L(0, 0), L(10, 0), L(5, 5), L(20, 0), L(30, 0)}},
        EditRow{"InsertAtTheStart", FourPoints, [](PathItem& item) { item.InsertPoint(0, {5, 5}); },
                {M(5, 5), L(0, 0), L(10, 0), L(20, 0), L(30, 0)}},
        EditRow{"InsertAtTheEnd", FourPoints, [](PathItem& item) { item.InsertPoint(4, {5, 5}); },
                {M(0, 0), L(0, 0), L(10, 0), L(20, 0), L(30, 0), L(5, 5)}},
        EditRow{"SetPastTheEndAppendsRounded", FourPoints, [](PathItem& item) { item.SetPoint(7, {5.6, 7.2}); },
                {M(0, 0), L(10, 0), L(20, 0), L(30, 0), L(6, 7)}},
        EditRow{"SetOnAnEmptyListStartsIt", {}, [](PathItem& item) { item.SetPoint(0, {5.6, 7.2}); },
                {M(6, 7), L(6, 7)}},
        EditRow{"SetInsideMovesOnlyThatPoint", FourPoints, [](PathItem& item) { item.SetPoint(3, {5, 5}); },
                {M(0, 0), L(10, 0), L(20, 0), L(5, 5)}},
        EditRow{"CloseLinesBackToTheStart", FourPoints, [](PathItem& item) { item.Close(); },
                {M(0, 0), L(10, 0), L(20, 0), L(30, 0), L(0, 0)}},
        EditRow{"AddingAfterCloseStaysOneOutline", FourPoints,
                [](PathItem& item) {
                    item.Close();
                    item.AddPoint({50, 50});
                },
                {M(0, 0), L(10, 0), L(20, 0), L(30, 0), L(0, 0), L(50, 50)}},
        EditRow{"DeleteAtTheStartOfAClosedOutlineClosesAtTheNewStart", FourPoints,
                [](PathItem& item) {
                    item.Close();
                    item.DeletePoints(0, 2);
                },
                {M(20, 0), L(30, 0), L(20, 0)}},
        EditRow{"InsertAtTheStartOfAClosedOutlineClosesAtTheNewStart", FourPoints,
                [](PathItem& item) {
                    item.Close();
                    item.InsertPoint(0, {5, 5});
                },
                {M(5, 5), L(0, 0), L(10, 0), L(20, 0), L(30, 0), L(5, 5)}},
        EditRow{"SetTheStartOfAClosedOutlineMovesItsEnd", FourPoints,
                [](PathItem& item) {
                    item.Close();
                    item.SetPoint(0, {5, 5});
                },
                {M(5, 5), L(10, 0), L(20, 0), L(30, 0), L(5, 5)}},
        EditRow{"SetTheEndOfAClosedOutlineMovesItsStart", FourPoints,
                [](PathItem& item) {
                    item.Close();
                    item.SetPoint(4, {5, 5});
                },
                {M(5, 5), L(10, 0), L(20, 0), L(30, 0), L(5, 5)}},
        EditRow{"OpenRemovesTheLastElementWhateverItIs", {{0, 0}, {10, 0}, {20, 0}, {0, 0}},
                [](PathItem& item) {
                    item.Close();
                    item.Open();
                },
                {M(0, 0), L(10, 0), L(20, 0)}},
        EditRow{"IndicesOutsideTheListChangeNothing", FourPoints,
                [](PathItem& item) {
                    item.DeletePoints(-1, 2);
                    item.DeletePoints(2, 9);
                    item.DeletePoints(0, 4);
                    item.DeletePoint(4);
                    item.InsertPoint(5, {5, 5});
                    item.InsertPoint(-1, {5, 5});
                    item.SetPoint(-1, {5, 5});
                },
                {M(0, 0), L(10, 0), L(20, 0), L(30, 0)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathItem, ClosedNeedsTwoElementsAsWellAsTheFlag)
{
    PathFixture fixture({});
    PathItem& item = *fixture.item;
    EXPECT_TRUE(item.IsEmpty());
    item.Close();
    EXPECT_FALSE(item.IsClosed()) << "an empty list is never closed";
    item.AddPoint({10, 10});
    EXPECT_TRUE(item.IsClosed());
    item.Close();
    EXPECT_EQ(Elements(item).size(), 2u) << "closing a closed list changes nothing";
    item.Open();
    EXPECT_FALSE(item.IsClosed());
    EXPECT_EQ(Elements(item), (std::vector<PathElement>{M(10, 10)}));
}

TEST(PathItem, DrawsABlackOutlineUnderWhiteDashes)
{
    PathFixture fixture({{20, 50}, {180, 50}});
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(QColor(128, 128, 128));
    {
        QPainter painter(&image);
        fixture.scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
    }
    int dark = 0;
    int light = 0;
    for (int x = 30; x < 170; ++x) {
        const int grey = std::min(qGray(image.pixel(x, 49)), qGray(image.pixel(x, 50)));
        const int top = std::max(qGray(image.pixel(x, 49)), qGray(image.pixel(x, 50)));
        dark += grey < 100 ? 1 : 0;
        light += top > 160 ? 1 : 0;
    }
    EXPECT_GT(dark, 20) << "the black line shows between the dashes";
    EXPECT_GT(light, 20) << "the white dashes show on it";
    EXPECT_EQ(QColor(image.pixel(100, 80)), QColor(128, 128, 128)) << "nothing is drawn off the outline";
}

} // namespace
} // namespace Orvane::Glimmora::GlimmoraSceneItem
