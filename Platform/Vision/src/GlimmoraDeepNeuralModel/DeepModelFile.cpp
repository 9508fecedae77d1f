#include "GlimmoraDeepNeuralModel/DeepModelFile.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

namespace Orvane::Proc::Neural {

namespace {

constexpr size_t kPrefixSize = sizeof(DeepModelFile::MAGIC) + 2 * sizeof(uint32_t);

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error("Not a valid model file: " + what);
}

uint32_t ReadUint32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8)
           | (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

void WriteUint32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

const rapidjson::Value* Member(const rapidjson::Value& object, const char* name)
{
    const auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

std::string Name(const rapidjson::Value& tensor, const std::string& where)
{
    const rapidjson::Value* name = Member(tensor, "name");
    if (name == nullptr || !name->IsString())
        Fail(where + " has no name");
    const size_t length = name->GetStringLength();
    if (length == 0 || length > DeepModelFile::MAX_NAME_SIZE)
        Fail(where + " has a name of " + std::to_string(length) + " bytes");
    const std::string text(name->GetString(), length);
    if (text.find('\0') != std::string::npos)
        Fail(where + " has a name with a zero byte");
    return text;
}

// Normalisation numbers: finite, and the scale never 0 (outputs divide by it).
float Number(const rapidjson::Value& tensor, const char* field, float fallback, bool nonZero, const std::string& where)
{
    const rapidjson::Value* value = Member(tensor, field);
    if (value == nullptr)
        return fallback;
    if (!value->IsNumber())
        Fail(where + ": \"" + field + "\" is not a number");
    const double number = value->GetDouble();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        Fail(where + ": \"" + field + "\" is out of range");
    const auto result = static_cast<float>(number);
    if (nonZero && !std::isnormal(result))
        Fail(where + ": \"" + field + "\" must be a normal non-zero number");
    return result;
}

const rapidjson::Value& TensorList(const rapidjson::Value& header, const char* field, const std::string& owner)
{
    const rapidjson::Value* list = Member(header, field);
    if (list == nullptr || !list->IsArray())
        Fail(owner + " has no \"" + field + "\" list");
    if (list->Empty() || list->Size() > DeepModelFile::MAX_TENSORS)
        Fail(owner + " lists " + std::to_string(list->Size()) + " " + field);
    return *list;
}

DeepModelFile::Input ReadInput(const rapidjson::Value& tensor, const std::string& prefix, size_t position)
{
    const std::string where = prefix + "input " + std::to_string(position);
    if (!tensor.IsObject())
        Fail(where + " is not an object");
    DeepModelFile::Input input;
    input.name = Name(tensor, where);
    if (const rapidjson::Value* channels = Member(tensor, "channels")) {
        if (!channels->IsInt() || (channels->GetInt() != 1 && channels->GetInt() != 3))
            Fail(where + ": \"channels\" must be 1 or 3");
        input.channels = channels->GetInt();
    }
    if (const rapidjson::Value* order = Member(tensor, "channelOrder")) {
        const std::string text = order->IsString() ? std::string(order->GetString(), order->GetStringLength()) : "";
        if (text == "RGB")
            input.channelOrder = ChannelOrder::Rgb;
        else if (text == "BGR")
            input.channelOrder = ChannelOrder::Bgr;
        else
            Fail(where + ": \"channelOrder\" must be \"RGB\" or \"BGR\"");
    }
    input.scale = Number(tensor, "scale", 1.0f, true, where);
    input.mean = Number(tensor, "mean", 0.0f, false, where);
    return input;
}

DeepModelFile::Output ReadOutput(const rapidjson::Value& tensor, const std::string& prefix, size_t position)
{
    const std::string where = prefix + "output " + std::to_string(position);
    if (!tensor.IsObject())
        Fail(where + " is not an object");
    DeepModelFile::Output output;
    output.name = Name(tensor, where);
    if (const rapidjson::Value* source = Member(tensor, "source")) {
        if (!source->IsInt() || source->GetInt() < 0)
            Fail(where + ": \"source\" must be a number from 0");
        output.source = source->GetInt();
    }
    output.scale = Number(tensor, "scale", 1.0f, true, where);
    output.mean = Number(tensor, "mean", 0.0f, false, where);
    return output;
}

// The tensors of one network: the inputs, and the outputs with their source
// numbers, each given once.
void ReadTensors(const rapidjson::Value& owner, const std::string& name, const std::string& prefix,
                 std::vector<DeepModelFile::Input>& inputs, std::vector<DeepModelFile::Output>& outputs)
{
    const rapidjson::Value& inputList = TensorList(owner, "inputs", name);
    for (rapidjson::SizeType i = 0; i < inputList.Size(); ++i)
        inputs.push_back(ReadInput(inputList[i], prefix, i));
    const rapidjson::Value& outputList = TensorList(owner, "outputs", name);
    std::set<int32_t> sources;
    for (rapidjson::SizeType i = 0; i < outputList.Size(); ++i) {
        outputs.push_back(ReadOutput(outputList[i], prefix, i));
        const int32_t source = outputs.back().source;
        if (source != 0 && !sources.insert(source).second)
            Fail(prefix + "source " + std::to_string(source) + " is given twice");
    }
}

template <typename Writer>
void WriteNormalisation(Writer& writer, float scale, float mean)
{
    writer.Key("scale");
    writer.Double(scale);
    writer.Key("mean");
    writer.Double(mean);
}

} // namespace

DeepModelFile DeepModelFile::Parse(const uint8_t* data, size_t size)
{
    if (data == nullptr || size < kPrefixSize)
        Fail("the file is too short");
    if (std::memcmp(data, MAGIC, sizeof(MAGIC)) != 0)
        Fail("wrong magic bytes");
    const uint32_t version = ReadUint32(data + sizeof(MAGIC));
    if (version != VERSION && version != VERSION_NETWORKS)
        Fail("unsupported version " + std::to_string(version));
    const uint32_t headerSize = ReadUint32(data + sizeof(MAGIC) + sizeof(uint32_t));
    if (headerSize == 0 || headerSize > MAX_HEADER_SIZE || headerSize > size - kPrefixSize)
        Fail("header length " + std::to_string(headerSize) + " does not fit the file");
    if (size - kPrefixSize - headerSize == 0)
        Fail("the file holds no network");

    // Iterative parsing: the header comes from outside, and deep nesting must
    // not exhaust the stack.
    rapidjson::Document header;
    header.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(data + kPrefixSize), headerSize);
    if (header.HasParseError())
        Fail(std::string("header JSON: ") + rapidjson::GetParseError_En(header.GetParseError()));
    if (!header.IsObject())
        Fail("the header is not a JSON object");

    DeepModelFile file;
    ReadTensors(header, "the header", "", file.inputs, file.outputs);
    const uint8_t* body = data + kPrefixSize + headerSize;
    const uint64_t bodySize = size - kPrefixSize - headerSize;
    uint64_t extraBytes = 0;
    if (version == VERSION_NETWORKS) {
        const rapidjson::Value* networks = Member(header, "networks");
        if (networks == nullptr || !networks->IsArray())
            Fail("the header has no \"networks\" list");
        if (networks->Size() > MAX_NETWORKS)
            Fail("the header lists " + std::to_string(networks->Size()) + " networks");
        std::set<std::string> names;
        for (rapidjson::SizeType n = 0; n < networks->Size(); ++n) {
            const rapidjson::Value& entry = (*networks)[n];
            const std::string where = "network " + std::to_string(n);
            if (!entry.IsObject())
                Fail(where + " is not an object");
            Network extra;
            extra.name = Name(entry, where);
            if (!names.insert(extra.name).second)
                Fail(where + ": the name \"" + extra.name + "\" is given twice");
            const rapidjson::Value* bytes = Member(entry, "size");
            if (bytes == nullptr || !bytes->IsUint64() || bytes->GetUint64() == 0)
                Fail(where + ": \"size\" must be a number from 1");
            // Kept apart from the sum so far: no wrap-around on huge sizes.
            if (bytes->GetUint64() >= bodySize - extraBytes)
                Fail(where + ": " + std::to_string(bytes->GetUint64()) + " bytes do not fit the file");
            extraBytes += bytes->GetUint64();
            ReadTensors(entry, where, where + " ", extra.inputs, extra.outputs);
            extra.network.resize(static_cast<size_t>(bytes->GetUint64()));
            file.extras.push_back(std::move(extra));
        }
    }
    const size_t mainSize = static_cast<size_t>(bodySize - extraBytes);
    file.network.assign(body, body + mainSize);
    size_t offset = mainSize;
    for (Network& extra : file.extras) {
        std::memcpy(extra.network.data(), body + offset, extra.network.size());
        offset += extra.network.size();
    }
    return file;
}

namespace {

template <typename Writer>
void WriteTensors(Writer& writer, const std::vector<DeepModelFile::Input>& inputs,
                  const std::vector<DeepModelFile::Output>& outputs)
{
    writer.Key("inputs");
    writer.StartArray();
    for (const DeepModelFile::Input& input : inputs) {
        writer.StartObject();
        writer.Key("name");
        writer.String(input.name.c_str(), static_cast<rapidjson::SizeType>(input.name.size()));
        writer.Key("channels");
        writer.Int(input.channels);
        writer.Key("channelOrder");
        writer.String(input.channelOrder == ChannelOrder::Rgb ? "RGB" : "BGR");
        WriteNormalisation(writer, input.scale, input.mean);
        writer.EndObject();
    }
    writer.EndArray();
    writer.Key("outputs");
    writer.StartArray();
    for (const DeepModelFile::Output& output : outputs) {
        writer.StartObject();
        writer.Key("name");
        writer.String(output.name.c_str(), static_cast<rapidjson::SizeType>(output.name.size()));
        writer.Key("source");
        writer.Int(output.source);
        WriteNormalisation(writer, output.scale, output.mean);
        writer.EndObject();
    }
    writer.EndArray();
}

} // namespace

std::vector<uint8_t> DeepModelFile::Serialize() const
{
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    writer.StartObject();
    WriteTensors(writer, inputs, outputs);
    if (!extras.empty()) {
        writer.Key("networks");
        writer.StartArray();
        for (const Network& extra : extras) {
            writer.StartObject();
            writer.Key("name");
            writer.String(extra.name.c_str(), static_cast<rapidjson::SizeType>(extra.name.size()));
            writer.Key("size");
            writer.Uint64(extra.network.size());
            WriteTensors(writer, extra.inputs, extra.outputs);
            writer.EndObject();
        }
        writer.EndArray();
    }
    writer.EndObject();

    std::vector<uint8_t> bytes(std::begin(MAGIC), std::end(MAGIC));
    WriteUint32(bytes, extras.empty() ? VERSION : VERSION_NETWORKS);
    WriteUint32(bytes, static_cast<uint32_t>(text.GetSize()));
    bytes.insert(bytes.end(), text.GetString(), text.GetString() + text.GetSize());
    bytes.insert(bytes.end(), network.begin(), network.end());
    for (const Network& extra : extras)
        bytes.insert(bytes.end(), extra.network.begin(), extra.network.end());
    return bytes;
}

const DeepModelFile::Output* DeepModelFile::FindSource(int32_t source) const
{
    for (const Output& output : outputs) {
        if (output.source == source)
            return &output;
    }
    return nullptr;
}

} // namespace Orvane::Proc::Neural
