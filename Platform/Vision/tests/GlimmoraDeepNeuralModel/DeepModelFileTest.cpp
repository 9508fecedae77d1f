#include "GlimmoraDeepNeuralModel/DeepModelFile.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Orvane::Proc::Neural;

namespace {

DeepModelFile SampleFile()
{
    DeepModelFile file;
    DeepModelFile::Input input;
    input.name = "image";
    input.channels = 3;
    input.channelOrder = ChannelOrder::Rgb;
    input.scale = 1.0f / 127.5f;
    input.mean = 127.5f;
    file.inputs.push_back(input);
    DeepModelFile::Output scores;
    scores.name = "scores";
    file.outputs.push_back(scores);
    DeepModelFile::Output descriptor;
    descriptor.name = "descriptor";
    descriptor.source = 68;
    descriptor.scale = 0.5f;
    descriptor.mean = 3.0f;
    file.outputs.push_back(descriptor);
    file.network = {1, 2, 3, 4, 5};
    return file;
}

// A file with the given header text and network bytes.
std::vector<uint8_t> WithHeader(const std::string& header, std::vector<uint8_t> network = {9}, uint8_t version = 1)
{
    std::vector<uint8_t> bytes = {'O', 'D', 'N', 'M', version, 0, 0, 0};
    const auto size = static_cast<uint32_t>(header.size());
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(size >> shift));
    bytes.insert(bytes.end(), header.begin(), header.end());
    bytes.insert(bytes.end(), network.begin(), network.end());
    return bytes;
}

const std::string kGoodHeader = R"({"inputs":[{"name":"image"}],"outputs":[{"name":"out"}]})";

// A version 2 header with the given "networks" list.
std::string WithNetworks(const std::string& networks)
{
    return R"({"inputs":[{"name":"image"}],"outputs":[{"name":"out"}],"networks":)" + networks + "}";
}

const std::string kLandmarks = R"({"name":"landmarks","size":2,"inputs":[{"name":"grey","channels":1}],)"
                               R"("outputs":[{"name":"points"}]})";

} // namespace

TEST(DeepModelFileTest, SerializedFileParsesBackToTheSameModel)
{
    const DeepModelFile original = SampleFile();
    const std::vector<uint8_t> bytes = original.Serialize();
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ(0, std::memcmp(bytes.data(), "ODNM", 4));

    const DeepModelFile parsed = DeepModelFile::Parse(bytes.data(), bytes.size());
    ASSERT_EQ(1u, parsed.inputs.size());
    EXPECT_EQ("image", parsed.inputs[0].name);
    EXPECT_EQ(3, parsed.inputs[0].channels);
    EXPECT_EQ(ChannelOrder::Rgb, parsed.inputs[0].channelOrder);
    EXPECT_FLOAT_EQ(1.0f / 127.5f, parsed.inputs[0].scale);
    EXPECT_FLOAT_EQ(127.5f, parsed.inputs[0].mean);
    ASSERT_EQ(2u, parsed.outputs.size());
    EXPECT_EQ("descriptor", parsed.outputs[1].name);
    EXPECT_EQ(68, parsed.outputs[1].source);
    EXPECT_FLOAT_EQ(0.5f, parsed.outputs[1].scale);
    EXPECT_FLOAT_EQ(3.0f, parsed.outputs[1].mean);
    EXPECT_EQ(original.network, parsed.network);
    EXPECT_EQ(&parsed.outputs[1], parsed.FindSource(68));
    EXPECT_EQ(nullptr, parsed.FindSource(5));
}

TEST(DeepModelFileTest, ExtraNetworksMakeAVersionTwoFileThatParsesBack)
{
    DeepModelFile original = SampleFile();
    DeepModelFile::Network landmarks;
    landmarks.name = "landmarks";
    landmarks.inputs.push_back({"grey", 1, ChannelOrder::Bgr, 1.0f / 256.0f, 0.0f});
    landmarks.outputs.push_back({"points", 0, 1.0f, 0.0f});
    landmarks.network = {7, 8, 9};
    original.extras.push_back(landmarks);
    const std::vector<uint8_t> bytes = original.Serialize();
    EXPECT_EQ(bytes[4], 2);

    const DeepModelFile parsed = DeepModelFile::Parse(bytes.data(), bytes.size());
    EXPECT_EQ(parsed.network, original.network);
    ASSERT_EQ(parsed.extras.size(), 1u);
    EXPECT_EQ(parsed.extras[0].name, "landmarks");
    EXPECT_EQ(parsed.extras[0].network, (std::vector<uint8_t>{7, 8, 9}));
    ASSERT_EQ(parsed.extras[0].inputs.size(), 1u);
    EXPECT_EQ(parsed.extras[0].inputs[0].channels, 1);
    EXPECT_FLOAT_EQ(parsed.extras[0].inputs[0].scale, 1.0f / 256.0f);
    EXPECT_EQ(parsed.extras[0].outputs[0].name, "points");

    // Without extras the file stays version 1, byte for byte as before.
    EXPECT_EQ(SampleFile().Serialize()[4], 1);
}

TEST(DeepModelFileTest, TheExtrasTakeTheirBytesFromTheEndAndVersionOneIgnoresTheList)
{
    const std::vector<uint8_t> two = WithHeader(WithNetworks("[" + kLandmarks + "]"), {1, 2, 3, 4, 5}, 2);
    const DeepModelFile parsed = DeepModelFile::Parse(two.data(), two.size());
    EXPECT_EQ(parsed.network, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(parsed.extras.at(0).network, (std::vector<uint8_t>{4, 5}));

    const std::vector<uint8_t> one = WithHeader(WithNetworks("[" + kLandmarks + "]"), {1, 2, 3, 4, 5}, 1);
    const DeepModelFile old = DeepModelFile::Parse(one.data(), one.size());
    EXPECT_EQ(old.network, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(old.extras.empty());

    const std::vector<uint8_t> none = WithHeader(WithNetworks("[]"), {1}, 2);
    EXPECT_TRUE(DeepModelFile::Parse(none.data(), none.size()).extras.empty());
}

TEST(DeepModelFileTest, MissingFieldsTakeTheirDefaults)
{
    const std::vector<uint8_t> bytes = WithHeader(kGoodHeader);
    const DeepModelFile parsed = DeepModelFile::Parse(bytes.data(), bytes.size());
    EXPECT_EQ(3, parsed.inputs[0].channels);
    EXPECT_EQ(ChannelOrder::Bgr, parsed.inputs[0].channelOrder);
    EXPECT_EQ(1.0f, parsed.inputs[0].scale);
    EXPECT_EQ(0.0f, parsed.inputs[0].mean);
    EXPECT_EQ(0, parsed.outputs[0].source);
    EXPECT_EQ(std::vector<uint8_t>{9}, parsed.network);
}

struct BadFile
{
    const char* name;
    std::vector<uint8_t> bytes;
    const char* fault;
};

class DeepModelFileRejectTest : public ::testing::TestWithParam<BadFile>
{};

TEST_P(DeepModelFileRejectTest, NamesTheFault)
{
    const BadFile& bad = GetParam();
    try {
        DeepModelFile::Parse(bad.bytes.data(), bad.bytes.size());
        FAIL() << "parsed";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find(bad.fault)) << e.what();
    }
}

std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, size_t at, uint8_t value)
{
    bytes[at] = value;
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DeepModelFileRejectTest,
    ::testing::Values(
        BadFile{"Empty", {}, "too short"}, BadFile{"PrefixOnly", {'O', 'D', 'N', 'M', 1, 0, 0, 0}, "too short"},
        BadFile{"WrongMagic", Patched(WithHeader(kGoodHeader), 0, 'X'), "magic"},
        BadFile{"OtherVersion", Patched(WithHeader(kGoodHeader), 4, 3), "version 3"},
        BadFile{"VersionTwoWithoutNetworks", WithHeader(kGoodHeader, {9}, 2), "\"networks\""},
        BadFile{"ExtraAsLargeAsTheBody", WithHeader(WithNetworks("[" + kLandmarks + "]"), {1, 2}, 2), "do not fit"},
        BadFile{"ExtraOfNoBytes",
                WithHeader(WithNetworks(R"([{"name":"x","size":0,"inputs":[{"name":"i"}],"outputs":[{"name":"o"}]}])"),
                           {1, 2}, 2),
                "\"size\""},
        BadFile{"HugeExtra",
                WithHeader(WithNetworks(R"([{"name":"x","size":18446744073709551615,"inputs":[{"name":"i"}],)"
                                        R"("outputs":[{"name":"o"}]}])"),
                           {1, 2}, 2),
                "do not fit"},
        BadFile{"ExtraNamedTwice",
                WithHeader(WithNetworks("[" + kLandmarks + "," + kLandmarks + "]"), {1, 2, 3, 4, 5, 6}, 2),
                "given twice"},
        BadFile{"ExtraWithoutInputs",
                WithHeader(WithNetworks(R"([{"name":"x","size":1,"outputs":[{"name":"o"}]}])"), {1, 2}, 2),
                "network 0 has no \"inputs\""},
        BadFile{"ExtraBadInput",
                WithHeader(WithNetworks(R"([{"name":"x","size":1,"inputs":[{"name":"i","channels":4}],)"
                                        R"("outputs":[{"name":"o"}]}])"),
                           {1, 2}, 2),
                "network 0 input 0"},
        BadFile{"HeaderLongerThanFile", Patched(WithHeader(kGoodHeader), 9, 0x10), "does not fit"},
        BadFile{"HeaderLengthZero", Patched(Patched(WithHeader(kGoodHeader), 8, 0), 9, 0), "does not fit"},
        BadFile{"HugeHeaderLength", Patched(WithHeader(kGoodHeader), 11, 0xff), "does not fit"},
        BadFile{"NoNetwork", WithHeader(kGoodHeader, {}), "no network"},
        BadFile{"NotJson", WithHeader("{inputs"), "header JSON"},
        BadFile{"TrailingText", WithHeader(kGoodHeader + "x"), "header JSON"},
        BadFile{"NotAnObject", WithHeader("[1,2]"), "not a JSON object"},
        BadFile{"NoInputs", WithHeader(R"({"outputs":[{"name":"o"}]})"), "\"inputs\""},
        BadFile{"EmptyOutputs", WithHeader(R"({"inputs":[{"name":"i"}],"outputs":[]})"), "0 outputs"},
        BadFile{"TooManyInputs",
                WithHeader(R"({"inputs":[)" +
                           [] {
                               std::string list;
                               for (int i = 0; i < 17; ++i)
                                   list += std::string(i ? "," : "") + R"({"name":"i)" + std::to_string(i) + "\"}";
                               return list;
                           }()
                           + R"(],"outputs":[{"name":"o"}]})"),
                "17 inputs"},
        BadFile{"UnnamedInput", WithHeader(R"({"inputs":[{}],"outputs":[{"name":"o"}]})"), "input 0 has no name"},
        BadFile{"EmptyName", WithHeader(R"({"inputs":[{"name":""}],"outputs":[{"name":"o"}]})"), "0 bytes"},
        BadFile{"LongName",
                WithHeader(R"({"inputs":[{"name":")" + std::string(257, 'n') + R"("}],"outputs":[{"name":"o"}]})"),
                "257 bytes"},
        BadFile{"TwoChannels", WithHeader(R"({"inputs":[{"name":"i","channels":2}],"outputs":[{"name":"o"}]})"),
                "\"channels\""},
        BadFile{"OtherOrder", WithHeader(R"({"inputs":[{"name":"i","channelOrder":"GBR"}],"outputs":[{"name":"o"}]})"),
                "\"channelOrder\""},
        BadFile{"ZeroScale", WithHeader(R"({"inputs":[{"name":"i","scale":0}],"outputs":[{"name":"o"}]})"),
                "\"scale\""},
        BadFile{"TinyScale", WithHeader(R"({"inputs":[{"name":"i","scale":1e-45}],"outputs":[{"name":"o"}]})"),
                "\"scale\""},
        BadFile{"HugeMean", WithHeader(R"({"inputs":[{"name":"i","mean":1e300}],"outputs":[{"name":"o"}]})"),
                "\"mean\""},
        BadFile{"TextScale", WithHeader(R"({"inputs":[{"name":"i"}],"outputs":[{"name":"o","scale":"1"}]})"),
                "not a number"},
        BadFile{"NegativeSource", WithHeader(R"({"inputs":[{"name":"i"}],"outputs":[{"name":"o","source":-1}]})"),
                "\"source\""},
        BadFile{"SourceTwice",
                WithHeader(R"({"inputs":[{"name":"i"}],"outputs":[{"name":"a","source":3},{"name":"b","source":3}]})"),
                "source 3 is given twice"},
        BadFile{"DeepNesting", WithHeader(std::string(20000, '[') + std::string(20000, ']')), "not a JSON object"}),
    Orvane::Testing::RowName());
