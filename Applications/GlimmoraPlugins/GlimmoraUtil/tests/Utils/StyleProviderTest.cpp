#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/StyleProvider.h"

#include <QSize>

#include <gtest/gtest.h>

using namespace Orvane::Glimmora;

namespace {

TEST(StyleProviderTest, AnswersTheProductsOptions)
{
    EXPECT_EQ(StyleProvider::Option("MaxVisibleFontsItems"), QVariant(13));
    EXPECT_EQ(StyleProvider::Option(StyleProvider::StartPagePreviewSize).toSize(), QSize(112, 80));
    EXPECT_EQ(StyleProvider::Option(StyleProvider::DemoModeIsActive), QVariant(false));
    EXPECT_EQ(StyleProvider::Option(StyleProvider::NPSDialogIsActive), QVariant(true));
}

TEST(StyleProviderTest, NamesMatchExactly)
{
    EXPECT_FALSE(StyleProvider::Option("maxvisiblefontsitems").isValid());
    EXPECT_FALSE(StyleProvider::Option("").isValid());
    EXPECT_EQ(StyleProvider::Option("Unknown").toInt(), 0);
}

} // namespace
