// Face detection and recognition on the real models, on photos of people
// (the MIT demo photos that scripts/install-models.sh unpacks). A model or
// photo that is not installed skips its test.
#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Neural/DeepNeuralFactory.h"
#include "Proc/Settings/Face/SettingsEffectDrawFace.h"
#include "Proc/Settings/Face/SettingsEffectFaceDetection.h"
#include "Proc/Settings/Face/SettingsEffectFaceRecognition.h"
#include "Proc/Settings/Face/SettingsEffectFaceRecognitionTrainer.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "XylFilesystem/ioPath.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

using namespace Orvane;
using Proc::Face;

namespace {

const std::string kModels = ORVANE_REAL_MODELS;
const std::string kPhotos = ORVANE_FACE_PHOTOS;

/// The photos and the faces a person counts in each (every face turned
/// less than sideways).
struct Photo
{
    const char* name;
    size_t faces;
};

const Photo kPhotoList[] = {{"sample1.jpg", 3}, {"sample2.jpg", 3}, {"sample3.jpg", 3},
                            {"sample4.jpg", 4}, {"sample5.jpg", 5}, {"sample6.jpg", 4}};

bool Installed(const std::string& model)
{
    return std::filesystem::exists(std::filesystem::path(kModels) / (model + ".dat"));
}

bool PhotosInstalled()
{
    return std::filesystem::exists(std::filesystem::path(kPhotos) / kPhotoList[0].name);
}

#define REQUIRE_MODEL(name)                                                                                            \
    if (!Installed(name))                                                                                              \
    GTEST_SKIP() << name << " is not installed (scripts/install-models.sh)"

#define REQUIRE_PHOTOS()                                                                                               \
    if (!PhotosInstalled())                                                                                            \
    GTEST_SKIP() << "The face test photos are not installed (scripts/install-models.sh)"

struct Factories : Testing::ModuleCoreFactories
{
    Factories() : models(ioPath(kModels)) { SetNeuralFactory(&models, ioPath(kModels)); }

    boost::intrusive_ptr<Proc::IOneInputEffectVideo> Create(const std::string& classId) const
    {
        return GetEffectFactory()->CreateOneInputEffect(classId, Proc::ImplNames::DEFAULT);
    }

    /// The photo as an RGB frame, mirrored when asked.
    boost::intrusive_ptr<Proc::IDataVideo> Load(const std::string& name, bool mirrored = false) const
    {
        cv::Mat bgr = cv::imread((std::filesystem::path(kPhotos) / name).string());
        EXPECT_FALSE(bgr.empty()) << name;
        if (mirrored)
            cv::flip(bgr, bgr, 1);
        boost::intrusive_ptr<Proc::IDataVideo> frame = GetDataVideoFFFactory()->Create(
            PIX_FMT_BGR24, Conf::FrameInfo(uint32_t(bgr.cols), uint32_t(bgr.rows), 1, 1));
        const Proc::Details::PlaneTemplate<0> plane = frame->GetWritablePlane(0);
        for (int y = 0; y < bgr.rows; ++y)
            std::memcpy(plane.GetOffsetPtr(0, uint32_t(y)), bgr.ptr(y), size_t(bgr.cols) * 3);
        return frame;
    }

    std::vector<Face> Detect(boost::intrusive_ptr<Proc::IDataVideo> frame) const
    {
        boost::intrusive_ptr<Proc::IOneInputEffectVideo> detector = Create(Proc::SettingsEffectFaceDetection::CLASS_ID);
        detector->SetSettings(Proc::SettingsEffectFaceDetection());
        detector->Process(frame);
        return dynamic_cast<const Proc::SettingsEffectFaceDetection&>(detector->GetSettingsBase()).GetFaces();
    }

    std::vector<float> Describe(boost::intrusive_ptr<Proc::IDataVideo> frame, const Face& face) const
    {
        boost::intrusive_ptr<Proc::IOneInputEffectVideo> trainer =
            Create(Proc::SettingsEffectFaceRecognitionTrainer::CLASS_ID);
        trainer->SetSettings(Proc::SettingsEffectFaceRecognitionTrainer(face));
        trainer->Process(frame);
        return dynamic_cast<const Proc::SettingsEffectFaceRecognitionTrainer&>(trainer->GetSettingsBase())
            .GetDescriptor();
    }

    Proc::DeepNeuralFactory models;
};

bool PointsInsideTheBox(const Face& face)
{
    const Face::Points points = face.GetAllPoints();
    if (points.size() != 68)
        return false;
    const Face::FramePoints& box = face.GetFramePoints();
    return std::all_of(points.begin(), points.end(), [&](const Face::Point& p) {
        return p.x >= box.first.x && p.x <= box.second.x && p.y >= box.first.y && p.y <= box.second.y;
    });
}

double Distance(const std::vector<float>& a, const std::vector<float>& b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += double(a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum);
}

TEST(RealFaceModelsTest, NineInTenFacesAreFoundWithTheirLandmarksInsideTheirBoxes)
{
    REQUIRE_MODEL("FaceDetectionDLib");
    REQUIRE_PHOTOS();
    const Factories factories;
    size_t faces = 0;
    size_t found = 0;
    for (const Photo& photo : kPhotoList) {
        const std::vector<Face> detected = factories.Detect(factories.Load(photo.name));
        const size_t good = size_t(std::count_if(detected.begin(), detected.end(), &PointsInsideTheBox));
        EXPECT_LE(detected.size(), photo.faces) << photo.name << ": more faces than there are";
        faces += photo.faces;
        found += std::min(good, photo.faces);
    }
    EXPECT_GE(double(found), 0.9 * double(faces)) << found << " of " << faces;
}

TEST(RealFaceModelsTest, AFaceAndItsMirrorImageAreNearAndDifferentPeopleFar)
{
    REQUIRE_MODEL("FaceDetectionDLib");
    REQUIRE_MODEL("FaceRecognitionDLib");
    REQUIRE_PHOTOS();
    const Factories factories;
    std::vector<double> mirrors;
    std::vector<double> others;
    for (const Photo& photo : kPhotoList) {
        const boost::intrusive_ptr<Proc::IDataVideo> frame = factories.Load(photo.name);
        const boost::intrusive_ptr<Proc::IDataVideo> mirrored = factories.Load(photo.name, true);
        const int32_t width = int32_t(frame->GetFrameInfo().width);
        const std::vector<Face> faces = factories.Detect(frame);
        const std::vector<Face> mirrorFaces = factories.Detect(mirrored);
        std::vector<std::vector<float>> descriptors;
        for (const Face& face : faces) {
            descriptors.push_back(factories.Describe(frame, face));
            ASSERT_EQ(descriptors.back().size(), 128u);
            // The mirror image of the face: the detection nearest to the
            // mirrored centre of its box.
            const Face::FramePoints& box = face.GetFramePoints();
            const int32_t cx = width - (box.first.x + box.second.x) / 2;
            const int32_t cy = (box.first.y + box.second.y) / 2;
            const Face* nearest = nullptr;
            int64_t best = INT64_MAX;
            for (const Face& other : mirrorFaces) {
                const Face::FramePoints& b = other.GetFramePoints();
                const int64_t dx = (b.first.x + b.second.x) / 2 - cx;
                const int64_t dy = (b.first.y + b.second.y) / 2 - cy;
                if (dx * dx + dy * dy < best) {
                    best = dx * dx + dy * dy;
                    nearest = &other;
                }
            }
            if (nearest != nullptr && best < int64_t(box.second.x - box.first.x) * (box.second.x - box.first.x) / 4)
                mirrors.push_back(Distance(descriptors.back(), factories.Describe(mirrored, *nearest)));
        }
        // The people of one photo are different people.
        for (size_t i = 0; i < descriptors.size(); ++i)
            for (size_t j = i + 1; j < descriptors.size(); ++j)
                others.push_back(Distance(descriptors[i], descriptors[j]));
    }
    ASSERT_GE(mirrors.size(), 15u);
    ASSERT_GE(others.size(), 15u);
    for (double distance : mirrors)
        EXPECT_LT(distance, 0.6);
    std::sort(others.begin(), others.end());
    EXPECT_GT(others[others.size() / 2], 0.6);
}

TEST(RealFaceModelsTest, TheOrganisersRectangleOfAFaceGivesItsDescriptor)
{
    REQUIRE_MODEL("FaceDetectionDLib");
    REQUIRE_MODEL("FaceRecognitionDLib");
    REQUIRE_PHOTOS();
    const Factories factories;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> recognition =
        factories.Create(Proc::SettingsEffectFaceRecognition::CLASS_ID);
    size_t described = 0;
    size_t same = 0;
    size_t faces = 0;
    for (const Photo& photo : kPhotoList) {
        const boost::intrusive_ptr<Proc::IDataVideo> frame = factories.Load(photo.name);
        for (const Face& face : factories.Detect(frame)) {
            ++faces;
            // The organiser keeps a face's box; the effect finds the face in
            // it again and describes it as the trainer does: the same person.
            recognition->SetSettings(Proc::SettingsEffectFaceRecognition(face.GetFramePoints()));
            boost::intrusive_ptr<Proc::IDataVideo> input = frame;
            recognition->Process(input);
            const std::vector<float>& descriptor =
                dynamic_cast<const Proc::SettingsEffectFaceRecognition&>(recognition->GetSettingsBase())
                    .GetDescriptor();
            if (descriptor.empty())
                continue;
            ++described;
            same += Distance(descriptor, factories.Describe(frame, face)) < 0.6;
        }
    }
    EXPECT_GE(double(described), 0.9 * double(faces)) << described << " of " << faces;
    // A face turned aside looks different cut out of the photo.
    EXPECT_GE(double(same), 0.9 * double(faces)) << same << " of " << faces;
}

TEST(RealFaceModelsTest, LandmarkDrawingFindsAndPaintsEveryFace)
{
    REQUIRE_MODEL("FaceDetectionDLib");
    REQUIRE_PHOTOS();
    const Factories factories;
    boost::intrusive_ptr<Proc::IDataVideo> frame = factories.Load("sample1.jpg");
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> drawing = factories.Create(Proc::SettingsEffectDrawFace::CLASS_ID);
    drawing->SetSettings(Proc::SettingsEffectDrawFace());
    drawing->Process(frame);
    const std::vector<Face>& faces =
        dynamic_cast<const Proc::SettingsEffectDrawFace&>(drawing->GetSettingsBase()).GetFaces();
    EXPECT_EQ(faces.size(), 3u);
    // Each face's chin lies on its outline, drawn blue (the frame is BGR).
    const boost::intrusive_ptr<const Proc::IDataVideo> drawn = frame;
    const Proc::Details::PlaneTemplate<1> plane = drawn->GetReadOnlyPlane(0);
    for (const Face& face : faces) {
        const Face::Point& chin = face.GetOutline().GetContour()[8];
        const uint8_t* pixel = plane.GetOffsetPtr(uint32_t(chin.x) * 3, uint32_t(chin.y));
        EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 3), (std::vector<uint8_t>{255, 0, 0}));
    }
    if (const char* keep = std::getenv("ORVANE_KEEP_DRAWN_FACES")) {
        const Conf::FrameInfo info = drawn->GetFrameInfo();
        cv::imwrite(keep, cv::Mat(int(info.height), int(info.width), CV_8UC3, const_cast<uint8_t*>(plane.GetData()),
                                  size_t(plane.GetPitch())));
    }
}

TEST(RealFaceModelsTest, APictureWithoutFacesGivesNone)
{
    REQUIRE_MODEL("FaceDetectionDLib");
    const Factories factories;
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        factories.GetDataVideoFFFactory()->Create(PIX_FMT_RGB24, Conf::FrameInfo(320, 200, 1, 1));
    frame->Fill(Proc::Color(90, 120, 200, 255));
    EXPECT_TRUE(factories.Detect(frame).empty());
}

} // namespace
