#include "Proc/Settings/Family/ImplPhotoNames.h"

#include <gtest/gtest.h>

using namespace Orvane::Proc;

TEST(ImplPhotoNamesTest, ValuesMatchTheRegisteredNames)
{
    const struct
    {
        const std::string& constant;
        const char* value;
    } rows[] = {
        {ImplPhotoNames::DLIB, "DLIB"},       {ImplPhotoNames::GMIC, "GMIC"},
        {ImplPhotoNames::IMAGEMAGICK, "IMAGEMAGICK_IMPL"}, {ImplPhotoNames::ITK, "ITK_IMPL"},
        {ImplPhotoNames::NN, "NN"},           {ImplPhotoNames::OPENCV, "OPENCV_IMPL"},
        {ImplPhotoNames::RAW, "RAW"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(row.constant, row.value);
    }
}
