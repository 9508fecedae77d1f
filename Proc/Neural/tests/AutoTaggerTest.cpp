#include "ModelCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "Proc/Neural/CreateNeural.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralException.h"
#include "Proc/Neural/NeuralResult.h"
#include "Proc/Neural/Resource.h"

#include "XylAppLocations/AppLocations.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Orvane;
using namespace Orvane::Proc;
using namespace Orvane::Proc::Neural;
using Orvane::Testing::ModelCoreFactories;
using Orvane::Testing::TestFrames;

namespace {

const std::vector<std::string> kVocabulary = {
    "Person",         "Bicycle",    "Car",           "Motorcycle",    "Airplane",     "Bus",           "Train",
    "Truck",          "Boat",       "Traffic light", "Fire hydrant",  "Stop sign",    "Parking meter", "Bench",
    "Bird",           "Cat",        "Dog",           "Horse",         "Sheep",        "Cow",           "Elephant",
    "Bear",           "Zebra",      "Giraffe",       "Backpack",      "Umbrella",     "Handbag",       "Tie",
    "Suitcase",       "Frisbee",    "Skis",          "Snowboard",     "Sports ball",  "Kite",          "Baseball bat",
    "Baseball glove", "Skateboard", "Surfboard",     "Tennis racket", "Bottle",       "Wine glass",    "Cup",
    "Fork",           "Knife",      "Spoon",         "Bowl",          "Banana",       "Apple",         "Sandwich",
    "Orange",         "Broccoli",   "Carrot",        "Hot dog",       "Pizza",        "Donut",         "Cake",
    "Chair",          "Couch",      "Potted plant",  "Bed",           "Dining table", "Toilet",        "TV",
    "Laptop",         "Mouse",      "Remote",        "Keyboard",      "Cell phone",   "Microwave",     "Oven",
    "Toaster",        "Sink",       "Refrigerator",  "Book",          "Clock",        "Vase",          "Scissors",
    "Teddy bear",     "Hair drier", "Toothbrush"};

NeuralResult::AutoTaggerResult Tag(const ModelCoreFactories& factories)
{
    const std::shared_ptr<NeuralBase> tagger = CreateNeural(NeuralType::AutoTagger, ImplName::Default, &factories);
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::Make(PIX_FMT_RGB24, 800, 600, Color(30, 60, 90));
    return tagger->Process(frame)->GetAutoTaggerResult();
}

// A tag file of the given member names in a folder made the application folder.
class TagFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    void TearDown() override { Core::AppLocations::GetLocations().SetApplicationFolder(ioPath()); }

    void UseTagFile(const std::string& text)
    {
        std::ofstream(m_folder.filePath("AutoTag.json").toStdString()) << text;
        UseFolder();
    }
    void UseFolder() { Core::AppLocations::GetLocations().SetApplicationFolder(ioPath(m_folder.path().toStdString())); }

    static std::string Members(const std::vector<std::string>& names)
    {
        std::string text = "{";
        for (size_t i = 0; i < names.size(); ++i)
            text += (i ? "," : "") + ("\"" + names[i] + "\": {\"en_US\": \"" + names[i] + "\", \"ru_RU\": \"\"}");
        return text + "}";
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST(AutoTaggerTest, KeepsTagsScoringAboveTheThresholdInVocabularyOrder)
{
    const ModelCoreFactories factories;
    const NeuralResult::AutoTaggerResult result = Tag(factories);
    // Person 0.8, Dog 0.9, Horse 0.7071; Cat scores exactly 0.707 and Bird not a number.
    EXPECT_EQ((std::vector<std::string>{"Person", "Dog", "Horse"}), result.tags);
    ASSERT_EQ(512u, result.descriptor.size());
    EXPECT_EQ(0.0f, result.descriptor.front());
    EXPECT_EQ(255.5f, result.descriptor.back());

    const auto inputs = factories.Model(ModelFileId::AutoTagger)->Inputs();
    ASSERT_EQ(1u, inputs.size());
    EXPECT_EQ(256, inputs[0].width);
    EXPECT_EQ(256, inputs[0].height);
}

TEST(AutoTaggerTest, InstalledVocabularyHoldsTheEightyTagsWithTheirWordLists)
{
    std::ifstream stream(Resource::GetName(Resource::AutoTag));
    ASSERT_TRUE(stream.good()) << Resource::GetName(Resource::AutoTag);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    ASSERT_FALSE(document.HasParseError());
    ASSERT_TRUE(document.IsObject());
    std::vector<std::string> names;
    for (const auto& member : document.GetObject()) {
        const std::string name = member.name.GetString();
        names.push_back(name);
        ASSERT_TRUE(member.value.IsObject()) << name;
        ASSERT_TRUE(member.value.HasMember("en_US") && member.value["en_US"].IsString()) << name;
        ASSERT_TRUE(member.value.HasMember("ru_RU") && member.value["ru_RU"].IsString()) << name;
        EXPECT_EQ(0u, std::string(member.value["en_US"].GetString()).rfind(name, 0)) << name;
        EXPECT_GT(member.value["ru_RU"].GetStringLength(), 0u) << name;
    }
    EXPECT_EQ(kVocabulary, names);
}

TEST_F(TagFileTest, VocabularyIsPositional)
{
    UseTagFile(Members(std::vector<std::string>(kVocabulary.rbegin(), kVocabulary.rend())));
    EXPECT_EQ((std::vector<std::string>{"Toothbrush", "Laptop", "TV"}), Tag(ModelCoreFactories()).tags);
}

TEST_F(TagFileTest, ShorterVocabularyReadsFewerScores)
{
    UseTagFile(Members(std::vector<std::string>(kVocabulary.begin(), kVocabulary.begin() + 16)));
    EXPECT_EQ((std::vector<std::string>{"Person"}), Tag(ModelCoreFactories()).tags);
}

TEST_F(TagFileTest, LongerVocabularyThanScoresFailsTheRun)
{
    std::vector<std::string> names = kVocabulary;
    names.push_back("Unicorn");
    UseTagFile(Members(names));
    const ModelCoreFactories factories;
    EXPECT_THROW(Tag(factories), NeuralException);
}

TEST_F(TagFileTest, MissingOrEmptyVocabularyFailsTheConstruction)
{
    const ModelCoreFactories factories;
    UseFolder(); // no AutoTag.json there
    EXPECT_THROW(CreateNeural(NeuralType::AutoTagger, ImplName::Default, &factories), NeuralException);
    UseTagFile("");
    EXPECT_THROW(CreateNeural(NeuralType::AutoTagger, ImplName::Default, &factories), NeuralException);
    UseTagFile("{}");
    EXPECT_THROW(CreateNeural(NeuralType::AutoTagger, ImplName::Default, &factories), NeuralException);
    UseTagFile("{\"Person\": ");
    EXPECT_THROW(CreateNeural(NeuralType::AutoTagger, ImplName::Default, &factories), NeuralException);
}
