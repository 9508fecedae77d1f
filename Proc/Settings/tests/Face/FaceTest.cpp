#include "Proc/Settings/Face/Face.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <sstream>
#include <string>

using namespace Orvane::Proc;

namespace {

using Points = Face::Points;
using P = Face::Point;

// A face whose nine lists all hold points, with pupils given.
Face MakeFace(const Face::Pupil& leftPupil = Face::Pupil(40, 60), const Face::Pupil& rightPupil = Face::Pupil(80, 60),
              const Face::FramePoints& frame = {P(20, 30), P(100, 140)})
{
    return Face(Face::Outline(Face::FaceItemBase(Points{{10, 50}, {110, 50}, {60, 150}})),
                Face::Eyebrows(Face::FaceItemBase(Points{{30, 45}, {45, 42}}), Face::FaceItemBase(Points{{75, 42}})),
                Face::Nose(Face::FaceItemBase(Points{{60, 60}, {60, 80}}), Face::FaceItemBase(Points{{55, 90}, {65, 90}})),
                Face::Eyes(Face::Eye(Face::FaceItemBase(Points{{35, 60}, {45, 60}}), leftPupil),
                           Face::Eye(Face::FaceItemBase(Points{{75, 60}, {85, 60}}), rightPupil)),
                Face::Mouth(Face::FaceItemBase(Points{{50, 110}, {70, 110}, {60, 120}}),
                            Face::FaceItemBase(Points{{55, 112}, {65, 112}})),
                frame);
}

Face ReadFace(const std::string& text, bool* ok = nullptr)
{
    std::istringstream in(text);
    Face face;
    in >> face;
    if (ok)
        *ok = !in.fail();
    return face;
}

std::string WriteFace(const Face& face)
{
    std::ostringstream out;
    out << face;
    return out.str();
}

TEST(FaceTest, DefaultFaceIsEmptyWithoutPupils)
{
    const Face face;
    EXPECT_TRUE(face.IsEmpty());
    EXPECT_FALSE(face.GetEyes().HasPupils());
    EXPECT_FALSE(face.GetEyes().GetLeft().HasPupil());
    EXPECT_EQ(face.GetEyes().GetLeft().GetPupil().GetPoint(), P(-1, -1));
    EXPECT_TRUE(face.GetAllPoints().empty());
    EXPECT_EQ(face.GetFramePoints().first, P(0, 0));
    EXPECT_EQ(face.GetFramePoints().second, P(0, 0));
}

TEST(FaceTest, OneEmptyListMakesTheFaceEmpty)
{
    const Face full = MakeFace();
    EXPECT_FALSE(full.IsEmpty());
    const Face noInnerMouth(full.GetOutline(), full.GetEyebrows(), full.GetNose(), full.GetEyes(),
                            Face::Mouth(full.GetMouth().GetOuter(), Face::FaceItemBase()), full.GetFramePoints());
    EXPECT_TRUE(noInnerMouth.IsEmpty());
    EXPECT_TRUE(noInnerMouth.GetMouth().IsEmpty());
    // An eye without pupil still counts as present; an eye without contour does not.
    EXPECT_FALSE(MakeFace(Face::Pupil(), Face::Pupil()).IsEmpty());
    EXPECT_TRUE(Face::Eye(Face::FaceItemBase(), Face::Pupil(3, 4)).IsEmpty());
}

TEST(FaceTest, EqualityIgnoresFramesButNotPupils)
{
    EXPECT_EQ(MakeFace(), MakeFace(Face::Pupil(40, 60), Face::Pupil(80, 60), {P(0, 0), P(1, 1)}));
    EXPECT_NE(MakeFace(), MakeFace(Face::Pupil(40, 60), Face::Pupil(81, 60)));
    EXPECT_FALSE(MakeFace() != MakeFace());
}

TEST(FaceTest, AllPointsListsPartsInOrderAndPupilsOnlyWhenBothPresent)
{
    const Points withoutPupils = MakeFace(Face::Pupil(), Face::Pupil()).GetAllPoints();
    ASSERT_EQ(withoutPupils.size(), 19u);
    EXPECT_EQ(withoutPupils.front(), P(10, 50));
    EXPECT_EQ(withoutPupils[3], P(30, 45));   // left eyebrow after the outline
    EXPECT_EQ(withoutPupils[5], P(75, 42));   // right eyebrow
    EXPECT_EQ(withoutPupils.back(), P(65, 112));

    EXPECT_EQ(MakeFace(Face::Pupil(5, 5), Face::Pupil()).GetAllPoints().size(), 19u);

    const Points withPupils = MakeFace(Face::Pupil(0, 0), Face::Pupil(0, 0)).GetAllPoints();
    ASSERT_EQ(withPupils.size(), 21u);
    EXPECT_EQ(withPupils[19], P(0, 0));
    EXPECT_EQ(withPupils[20], P(0, 0));
}

TEST(FaceTest, FullFrameWidensOutlineFromDetectedTop)
{
    const Face face = MakeFace();
    const Face::FramePoints& full = face.GetFullFramePoints();
    EXPECT_EQ(full.first, P(5, 30));
    EXPECT_EQ(full.second, P(115, 155));

    // The cache travels with a copy and answers from then on.
    const Face copy = face;
    EXPECT_EQ(&copy.GetFullFramePoints(), &copy.GetFullFramePoints());
    EXPECT_EQ(copy.GetFullFramePoints(), full);
}

TEST(FaceTest, FullFrameOfEmptyOutlineReadsNothing)
{
    const Face face;
    const Face::FramePoints& full = face.GetFullFramePoints();
    EXPECT_EQ(full.first, P(0, 0));
    EXPECT_EQ(full.second, P(0, 0));
}

TEST(FaceTest, FullFrameSaturatesAtTheIntegerRange)
{
    const int lo = std::numeric_limits<int>::min();
    const int hi = std::numeric_limits<int>::max();
    const Face face(Face::Outline(Face::FaceItemBase(Points{{lo, lo}, {hi, hi}})), {}, {}, {}, {}, {P(0, 0), P(1, 1)});
    const Face::FramePoints& full = face.GetFullFramePoints();
    EXPECT_EQ(full.first, P(lo, 0));
    EXPECT_EQ(full.second, P(hi, hi));
}

TEST(FaceTest, WrittenFaceReadsBackEqualWithItsFrame)
{
    const Face original = MakeFace(Face::Pupil(40, 60), Face::Pupil(-1, -1), {P(-3, 7), P(100, 140)});
    bool ok = false;
    const Face read = ReadFace(WriteFace(original), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read, original);
    EXPECT_EQ(read.GetFramePoints(), original.GetFramePoints());
    EXPECT_EQ(read.GetEyes().GetRight().GetPupil(), Face::Pupil(-1, -1));
}

TEST(FaceTest, WriterLayout)
{
    const Face face(Face::Outline(Face::FaceItemBase(Points{{1, 2}})), {}, {}, {}, {}, {P(3, 4), P(5, 6)});
    const std::string expected = "3 4\n5 6\n\n"
                                 "1\n1 2\n\n"      // outline
                                 "0\n\n0\n\n"      // eyebrows
                                 "0\n\n0\n\n"      // nose
                                 "0\n\n-1 -1\n"    // left eye, pupil
                                 "0\n\n-1 -1\n"    // right eye, pupil
                                 "0\n\n0\n\n";     // mouth
    EXPECT_EQ(WriteFace(face), expected);
}

TEST(FaceTest, ReaderAcceptsAnySpacing)
{
    const Face original = MakeFace();
    std::string oneLine = WriteFace(original);
    for (char& c : oneLine) {
        if (c == '\n')
            c = ' ';
    }
    bool ok = false;
    const Face read = ReadFace("  \t" + oneLine, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read, original);
    EXPECT_EQ(read.GetFramePoints(), original.GetFramePoints());
}

TEST(FaceTest, ReadingKeepsTheCachedFullFrame)
{
    Face face = MakeFace();
    const Face::FramePoints cached = face.GetFullFramePoints();
    std::istringstream in(WriteFace(MakeFace(Face::Pupil(1, 1), Face::Pupil(2, 2), {P(0, 0), P(9, 9)})));
    in >> face;
    ASSERT_FALSE(in.fail());
    EXPECT_EQ(face.GetFullFramePoints(), cached);
}

// Grouping separators and another decimal point in the stream's locale must
// not reach the text.
struct GroupingPunct : std::numpunct<char>
{
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\1"; }
};

TEST(FaceTest, TextFormIgnoresStreamLocale)
{
    const std::locale grouped(std::locale::classic(), new GroupingPunct);
    const Face face(Face::Outline(Face::FaceItemBase(Points{{12345, -6789}})), {}, {}, {}, {}, {P(1000, 2000), P(3, 4)});
    std::ostringstream out;
    out.imbue(grouped);
    out << face;
    EXPECT_EQ(out.str().substr(0, 10), "1000 2000\n");

    std::istringstream in(out.str());
    in.imbue(grouped);
    Face read;
    in >> read;
    ASSERT_FALSE(in.fail());
    EXPECT_EQ(read, face);
    EXPECT_EQ(read.GetFramePoints(), face.GetFramePoints());
}

struct BadTextCase
{
    const char* name;
    std::string text;
};

class FaceBadTextTest : public ::testing::TestWithParam<BadTextCase>
{
};

TEST_P(FaceBadTextTest, FailsTheStream)
{
    bool ok = true;
    ReadFace(GetParam().text, &ok);
    EXPECT_FALSE(ok);
}

INSTANTIATE_TEST_SUITE_P(
    Face, FaceBadTextTest,
    ::testing::Values(BadTextCase{"Empty", ""}, BadTextCase{"TruncatedFrame", "1 2 3"},
                      // A count far beyond the input must stop at the first missing point.
                      BadTextCase{"HugeCount", "0 0 0 0 18446744073709551615 1 2 3 4"},
                      BadTextCase{"CountOverflow", "0 0 0 0 99999999999999999999999 1 2"},
                      BadTextCase{"NegativeCount", "0 0 0 0 -1 1 2"},
                      BadTextCase{"CoordinateOverflow", "0 0 0 0 1 2147483648 0"},
                      BadTextCase{"NotANumber", "0 0 x 0"},
                      BadTextCase{"MissingPupil", "0 0 0 0 0 0 0 0 0 0"}),
    Orvane::Testing::RowName());

TEST(FaceTest, ReaderAcceptsSignsAsExtractionDoes)
{
    bool ok = false;
    const Face face = ReadFace("+1 -2 3 4 0 0 0 0 0 0 -1 -1 0 -1 -1 0 0", &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(face.GetFramePoints().first, P(1, -2));
}

TEST(FaceTest, PartsCopyAndCompare)
{
    Face::FaceItemBase item;
    EXPECT_TRUE(item.IsEmpty());
    item.SetContour(Points{{1, 1}});
    EXPECT_FALSE(item.IsEmpty());
    EXPECT_EQ(Face::Outline(item).GetContour(), item.GetContour());
    EXPECT_NE(Face::Nose(item, item), Face::Nose(item, Face::FaceItemBase()));
    EXPECT_TRUE(Face::Nose(item, Face::FaceItemBase()).IsEmpty());
    EXPECT_EQ(Face::Pupil(P(2, 3)).x(), 2);
    EXPECT_EQ(Face::Pupil(P(2, 3)).y(), 3);
    const Face::Eyes eyes(Face::Eye(item, Face::Pupil(0, 0)), Face::Eye(item, Face::Pupil(0, -1)));
    EXPECT_TRUE(eyes.GetLeft().HasPupil());
    EXPECT_FALSE(eyes.HasPupils());
    Face::Eyes assigned;
    assigned = eyes;
    EXPECT_EQ(assigned, eyes);
}

} // namespace
