// Reading and writing a property tree as JSON, beside RapidJSON parsing the
// same text on its own: the difference is the cost of the tree.
#include "XylIO/DataInputString.h"
#include "XylIO/DataOutputString.h"
#include "XylProperty/PropertySerializer.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <string>

using namespace Orvane;

namespace {

constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag | rapidjson::kParseFullPrecisionFlag;

// Records shaped like saved editing state: named values of every kind, a
// nested object node and a short list, about 10 MB as text.
const Core::Property& Tree()
{
    static const Core::Property tree = [] {
        Core::Property root("data");
        Core::Property& records = root.SetChild("records");
        for (int i = 0; i < 14000; ++i) {
            Core::Property& record = records.Add(Core::Property());
            record.SetChild("name", std::string("Layer ") + std::to_string(i));
            record.SetChild("opacity", 0.001 * i + 0.123456789);
            record.SetChild("index", int64_t(i) * 7919);
            record.SetChild("visible", i % 3 == 0);
            record.SetChild("aspect", Core::Rational(i + 1, 3));
            Core::Property& shape = record.SetChild("shape");
            shape.SetChild("name", std::string("Ellipse"));
            Core::Property& data = shape.SetChild("data");
            data.SetChild("x", i * 0.5);
            data.SetChild("y", -i * 0.25);
            Core::Property& points = data.SetChild("points");
            for (int p = 0; p < 4; ++p)
                points.Add(Core::Property()).SetValue(p * 1.5 + i);
        }
        return root;
    }();
    return tree;
}

const std::string& Text()
{
    static const std::string text = [] {
        std::string out;
        Core::PropertySerializer::Serialize(Tree(), Core::DataOutputString::Create(&out), true);
        return out;
    }();
    return text;
}

void BM_PropertyTreeWrite(benchmark::State& state)
{
    const Core::Property& tree = Tree();
    std::string out;
    out.reserve(Text().size());
    for (auto _ : state) {
        out.clear();
        Core::PropertySerializer::Serialize(tree, Core::DataOutputString::Create(&out), true);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Text().size()));
    state.counters["text_MB"] = static_cast<double>(Text().size()) / 1e6;
}
BENCHMARK(BM_PropertyTreeWrite)->Unit(benchmark::kMillisecond);

void BM_PropertyTreeRead(benchmark::State& state)
{
    const std::string& text = Text();
    for (auto _ : state) {
        Core::Property root("data");
        Core::PropertySerializer::Deserialize(root, Core::DataInputString::Create(&text), true);
        benchmark::DoNotOptimize(root.Count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PropertyTreeRead)->Unit(benchmark::kMillisecond);

void BM_RapidJsonDocumentParse(benchmark::State& state)
{
    const std::string& text = Text();
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse<kParseFlags>(text.data(), text.size());
        benchmark::DoNotOptimize(document.HasParseError());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RapidJsonDocumentParse)->Unit(benchmark::kMillisecond);

void BM_RapidJsonEventsOnly(benchmark::State& state)
{
    const std::string& text = Text();
    for (auto _ : state) {
        rapidjson::MemoryStream stream(text.data(), text.size());
        rapidjson::BaseReaderHandler<> handler;
        rapidjson::Reader reader;
        benchmark::DoNotOptimize(reader.Parse<kParseFlags>(stream, handler).IsError());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RapidJsonEventsOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
