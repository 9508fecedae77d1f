#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PathUtils.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

TEST(SaveFolderTest, AFileInAFolderIsSavedBesideItself)
{
    EXPECT_EQ(GetDefaultSaveFolder("/photos/trip/beach.png"), QDir::toNativeSeparators("/photos/trip"));
}

TEST(SaveFolderTest, ABareNameGoesToThePicturesFolderOfTheApplicationTitle)
{
    const QString expected = QDir::toNativeSeparators(GetStandardWritablePath(QStandardPaths::PicturesLocation)
                                                      + QDir::separator() + "Orvane Glimmora");
    EXPECT_EQ(GetDefaultSaveFolder("beach.png"), expected);
}

} // namespace
