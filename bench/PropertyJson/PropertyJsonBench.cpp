// Reading and writing a property tree as JSON, beside RapidJSON parsing the
// same text into its document and writing that document out again: the
// difference is the cost of the tree. Every contender runs a fixed number of
// rounds with its output made afresh or cleared alike; compare the minimum
// and median rows of one run.
#include "XylIO/DataInputString.h"
#include "XylIO/DataOutputString.h"
#include "XylProperty/PropertySerializer.h"
#include "bench/Support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag | rapidjson::kParseFullPrecisionFlag;

constexpr int kRounds = 25;

// Each round is one pass over the whole text; the statistics are over rounds.
void Rounds(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(kRounds)
        ->ComputeStatistics("min", Bench::Minimum)
        ->ReportAggregatesOnly(true);
}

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
BENCHMARK(BM_PropertyTreeWrite)->Apply(Rounds);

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
BENCHMARK(BM_PropertyTreeRead)->Apply(Rounds);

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
BENCHMARK(BM_RapidJsonDocumentParse)->Apply(Rounds);

void BM_RapidJsonDocumentWrite(benchmark::State& state)
{
    const std::string& text = Text();
    rapidjson::Document document;
    document.Parse<kParseFlags>(text.data(), text.size());
    rapidjson::StringBuffer out;
    out.Reserve(text.size());
    for (auto _ : state) {
        out.Clear();
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(out);
        writer.SetIndent(' ', 4);
        document.Accept(writer);
        benchmark::DoNotOptimize(out.GetString());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RapidJsonDocumentWrite)->Apply(Rounds);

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
BENCHMARK(BM_RapidJsonEventsOnly)->Apply(Rounds);

} // namespace

BENCHMARK_MAIN();
