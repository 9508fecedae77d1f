// The drawable-frame answer of classes that keep no drawable frame.
#include "Applications/PhotoCore/CoreUtil/DrawableItemHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Orvane;

namespace {

struct PlainHandler : PhotoCore::DrawableItemHandler
{
    Conf::FrameInfo GetVideoInfo(int) const override { return {}; }
};

void ExpectUndefined(const std::function<void()>& call)
{
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Undefined operation");
    }
}

TEST(DrawableItemHandler, WithoutAnOverrideBothOperationsAreUndefined)
{
    PlainHandler handler;
    PhotoCore::IDrawableItemHandler& item = handler;
    ExpectUndefined([&] { item.GetDrawableFrameInfo(); });
    ExpectUndefined([&] { item.SetDrawableFrameInfo(Conf::FrameInfo(640, 480)); });
}

} // namespace
