#include "XylProperty/PropertySerializer.h"

#include "XylException/Exception.h"
#include "XylIO/CoreException.h"
#include "XylIO/JsonException.h"

#include <boost/throw_exception.hpp>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace Orvane::Core {

namespace {

// A rational is written as an object with this single member holding
// [numerator, denominator]; nothing else in a written tree looks like that.
const char kRationalKey[] = "@rational";
constexpr size_t kChunkSize = 64 * 1024;

[[noreturn]] void ThrowJson(const std::string& description, const std::string& parseError)
{
    boost::throw_exception(JsonException() << TagDescription(description)
                                           << JsonException::TagParseError(parseError)
                                           << TagCallStack(GetCallStack()));
}

[[noreturn]] void ThrowCore(const std::string& description)
{
    boost::throw_exception(CoreException() << TagDescription(description) << TagCallStack(GetCallStack()));
}

// Numbers are converted here, not by RapidJSON: its 1.1 release misreads some
// long numbers (a significand that overflows while rounding) and its writer
// cannot be told to write NaN and infinities through the pretty printer.
// std::from_chars and std::to_chars are exact and ignore the C locale.

// Order of magnitude of a decimal number's text (the exponent of its leading
// digit), saturated; for telling overflow from underflow.
long long DecimalMagnitude(const char* text, const char* end)
{
    const char* p = text;
    if (p != end && *p == '-')
        ++p;
    long long integerDigits = 0;
    long long leadingZeros = 0; // fraction zeros before the first significant digit
    bool significant = false;
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
        if (*p != '0')
            significant = true;
        if (significant)
            ++integerDigits;
    }
    if (p != end && *p == '.')
        for (++p; p != end && *p >= '0' && *p <= '9'; ++p) {
            if (*p != '0')
                significant = true;
            if (!significant)
                ++leadingZeros;
        }
    long long exponent = 0;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+'))
            ++p;
        for (; p != end && *p >= '0' && *p <= '9'; ++p)
            exponent = std::min<long long>(exponent * 10 + (*p - '0'), 1000000000);
        if (negative)
            exponent = -exponent;
    }
    return (integerDigits > 0 ? integerDigits - 1 : -(leadingZeros + 1)) + exponent;
}

// Keys of the form "@rational", "@@rational", ... are written with one "@"
// more, so that a user's key never reads back as the marker; reading takes
// one "@" off those with two or more. A single "@" is read as written, so
// the files written before the escape read as they always did.
bool IsMarkerLike(const char* text, size_t length)
{
    const size_t markerLength = sizeof(kRationalKey) - 1;
    if (length < markerLength || text[0] != '@')
        return false;
    const size_t ats = length - (markerLength - 1);
    return std::all_of(text, text + ats, [](char c) { return c == '@'; })
           && std::memcmp(text + ats, kRationalKey + 1, markerLength - 1) == 0;
}

/// Builds the tree straight from the parser's events: no document object in
/// between, no recursion, depth bounded.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder>
{
public:
    TreeBuilder(Property& root, bool wrapRoot) : m_root(root), m_wrapRoot(wrapRoot) {}

    const std::string& Error() const { return m_error; }

    bool Null() { return Target() != nullptr; }
    bool Bool(bool value) { return Store(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        const char* const end = text + length;
        const bool negative = length > 0 && text[0] == '-';
        const char* digits = negative ? text + 1 : text;
        if (digits != end && *digits == 'N')
            return Store(std::numeric_limits<double>::quiet_NaN());
        if (digits != end && *digits == 'I')
            return Store(negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());

        if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) {
            int64_t integer = 0;
            if (std::from_chars(text, end, integer).ec == std::errc())
                return Store(integer);
            // The system's unsigned 64-bit values live bit for bit in the
            // tree's signed integer; a number above INT64_MAX is taken so.
            uint64_t unsignedInteger = 0;
            if (!negative && std::from_chars(text, end, unsignedInteger).ec == std::errc())
                return Store(static_cast<int64_t>(unsignedInteger));
            // Larger integers become doubles, as in any JSON reader.
        }
        double value = 0;
        const std::from_chars_result result = std::from_chars(text, end, value);
        if (result.ec == std::errc::result_out_of_range) {
            if (DecimalMagnitude(text, end) > 0)
                return Fail("number too big");
            value = negative ? -0.0 : 0.0; // below the smallest double
        } else if (result.ec != std::errc() || result.ptr != end) {
            return Fail("invalid number");
        }
        return Store(value);
    }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        return Store(std::string(text, length));
    }

    bool StartObject() { return Open(false); }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        Frame& frame = m_stack.back();
        if (!frame.node) {
            if (m_wrapperHasMember)
                return Fail("the document must be an object with a single member");
            m_wrapperHasMember = true;
        }
        // The marker itself, not a key of the tree escaped to look like it.
        const bool marker = length == sizeof(kRationalKey) - 1 && std::memcmp(text, kRationalKey, length) == 0;
        frame.onlyMarker = (frame.onlyMarker || !frame.hasKey) && marker;
        frame.hasKey = true;
        if (length > sizeof(kRationalKey) - 1 && IsMarkerLike(text, length))
            frame.key.assign(text + 1, length - 1);
        else
            frame.key.assign(text, length);
        return true;
    }
    bool EndObject(rapidjson::SizeType)
    {
        const Frame frame = m_stack.back();
        m_stack.pop_back();
        if (frame.node && frame.onlyMarker)
            ReadRational(*frame.node);
        return true;
    }
    bool StartArray() { return Open(true); }
    bool EndArray(rapidjson::SizeType)
    {
        m_stack.pop_back();
        return true;
    }

private:
    struct Frame
    {
        Property* node; // null: the wrapping top-level object
        bool array;
        std::string key;
        bool hasKey = false;
        bool onlyMarker = false; // every key so far was the rational marker
    };

    bool Fail(const std::string& error)
    {
        m_error = error;
        return false;
    }

    // The node that receives the next value.
    Property* Target()
    {
        if (m_stack.empty()) {
            if (m_wrapRoot) {
                Fail("the document must be an object with a single member");
                return nullptr;
            }
            return &m_root;
        }
        Frame& frame = m_stack.back();
        if (!frame.node)
            return &m_root;
        if (frame.array || frame.key.empty())
            return &frame.node->Add(Property());
        // A key given twice: the later value replaces the earlier in place.
        Property& child = frame.node->SetChild(frame.key);
        child.Clear();
        return &child;
    }

    template <typename T> bool Store(const T& value)
    {
        Property* target = Target();
        if (!target)
            return false;
        target->SetValue(value);
        return true;
    }

    bool Open(bool array)
    {
        if (m_stack.size() >= PropertySerializer::MaxDepth)
            return Fail("nesting deeper than " + std::to_string(PropertySerializer::MaxDepth) + " levels");
        if (m_stack.empty() && m_wrapRoot) {
            if (array)
                return Fail("the document must be an object with a single member");
            m_stack.push_back(Frame{nullptr, false, std::string()});
            return true;
        }
        Property* target = Target();
        if (!target)
            return false;
        m_stack.push_back(Frame{target, array, std::string()});
        return true;
    }

    // {"@rational":[n,d]} becomes the rational value n/d. Anything else under
    // the marker stays the plain subtree it was read as.
    static void ReadRational(Property& node)
    {
        if (node.Count() != 1)
            return;
        const Property& only = node[uint64_t(0)];
        if (only.Count() != 2)
            return;
        const Property& numerator = only[uint64_t(0)];
        const Property& denominator = only[uint64_t(1)];
        if (!numerator.Name().empty() || !denominator.Name().empty() || numerator.Type() != PT_INT64
            || denominator.Type() != PT_INT64)
            return;
        const int64_t n = GetValue<int64_t>(numerator);
        const int64_t d = GetValue<int64_t>(denominator);
        // Normalising takes the gcd, which handles INT64_MIN beside any other
        // number, and negates both for a negative denominator, which
        // INT64_MIN does not survive. A written rational never has one.
        constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
        if (d > 0 || (d < 0 && n != lowest && d != lowest))
            node.SetValue(Rational(n, d));
    }

    Property& m_root;
    const bool m_wrapRoot;
    bool m_wrapperHasMember = false;
    std::vector<Frame> m_stack;
    std::string m_error;
};

// Offset of the first escape "\uDC00" to "\uDFFF" that does not follow an
// escape "\uD800" to "\uDBFF", or npos. The parser takes such a lone low
// surrogate for a character of its own and stores bytes that are no UTF-8,
// while it refuses a lone high one. Outside strings a valid document holds no
// backslash, so every backslash is taken for the start of an escape; where it
// is not, the parser refuses the text anyway.
size_t LoneLowSurrogate(const char* text, size_t size)
{
    const char* const end = text + size;
    // The code unit of an escape "\uXXXX" at p, or -1.
    const auto unitAt = [end](const char* p) {
        if (end - p < 6 || p[0] != '\\' || p[1] != 'u')
            return -1;
        int value = 0;
        for (int i = 2; i < 6; ++i) {
            const char c = p[i];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return -1;
            value = value * 16 + digit;
        }
        return value;
    };
    const auto isLow = [](int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    const char* p = text;
    while (p < end && (p = static_cast<const char*>(std::memchr(p, '\\', static_cast<size_t>(end - p))))) {
        const int unit = unitAt(p);
        if (unit < 0) {
            p += end - p >= 2 ? 2 : 1; // another escape, or a backslash at the end
            continue;
        }
        if (isLow(unit))
            return static_cast<size_t>(p - text);
        p += 6;
        if (unit >= 0xD800 && unit <= 0xDBFF && isLow(unitAt(p)))
            p += 6; // the low half of a pair
    }
    return std::string::npos;
}

/// RapidJSON output stream that hands the text to an IDataOutput in chunks.
class ChunkedOutput
{
public:
    typedef char Ch;

    explicit ChunkedOutput(IDataOutput& output) : m_output(output) { m_buffer.reserve(kChunkSize); }

    void Put(char c)
    {
        m_buffer.push_back(c);
        if (m_buffer.size() >= kChunkSize)
            Flush();
    }

    void Flush()
    {
        if (m_buffer.empty() || m_failed) {
            m_buffer.clear();
            return;
        }
        const int64_t written = m_output.Write(m_buffer.data(), m_buffer.size());
        if (written < 0 || static_cast<uint64_t>(written) != m_buffer.size())
            m_failed = true;
        else
            m_total += m_buffer.size();
        m_buffer.clear();
    }

    bool Failed() const { return m_failed; }
    uint64_t Total() const { return m_total; }

private:
    IDataOutput& m_output;
    std::vector<char> m_buffer;
    uint64_t m_total = 0;
    bool m_failed = false;
};

typedef rapidjson::PrettyWriter<ChunkedOutput> JsonWriter;

// The shortest text that reads back as the same double, and reads back as a
// double: 3.0, not 3.
void WriteDouble(JsonWriter& writer, double value)
{
    if (std::isnan(value)) {
        writer.RawValue("NaN", 3, rapidjson::kNumberType);
        return;
    }
    if (std::isinf(value)) {
        if (value < 0)
            writer.RawValue("-Infinity", 9, rapidjson::kNumberType);
        else
            writer.RawValue("Infinity", 8, rapidjson::kNumberType);
        return;
    }
    char text[40];
    char* end = std::to_chars(text, text + sizeof(text) - 2, value).ptr;
    if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e'; }) == end) {
        *end++ = '.';
        *end++ = '0';
    }
    writer.RawValue(text, static_cast<size_t>(end - text), rapidjson::kNumberType);
}

// Levels of JSON nesting the tree needs, checked before anything is written
// so that no text is produced that the reader would refuse.
unsigned JsonDepth(const Property& root, unsigned outer)
{
    unsigned deepest = outer;
    std::vector<std::pair<const Property*, unsigned>> pending{{&root, outer}};
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        unsigned depth = level;
        if (node->Type() == PT_RATIONAL)
            depth = level + 2;
        else if (node->Type() == PT_NONE)
            depth = level + 1;
        deepest = std::max(deepest, depth);
        if (deepest > PropertySerializer::MaxDepth)
            return deepest;
        for (const Property& child : *node)
            pending.emplace_back(&child, level + 1);
    }
    return deepest;
}

void WriteString(JsonWriter& writer, const std::string& text)
{
    if (text.size() > std::numeric_limits<rapidjson::SizeType>::max())
        ThrowCore("A property string of " + std::to_string(text.size()) + " bytes is too long for JSON text");
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void WriteKey(JsonWriter& writer, const std::string& key)
{
    if (!IsMarkerLike(key.data(), key.size())) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        return;
    }
    const std::string escaped = '@' + key;
    writer.Key(escaped.data(), static_cast<rapidjson::SizeType>(escaped.size()));
}

struct WriteFrame
{
    Property::const_iterator next;
    Property::const_iterator end;
    bool array;
};

// Writes a node's content; a node with children opens a container and
// leaves a frame for its children.
void WriteContent(JsonWriter& writer, const Property& node, std::vector<WriteFrame>& stack)
{
    switch (node.Type()) {
    case PT_STRING: WriteString(writer, node.GetString()); return;
    case PT_DOUBLE: WriteDouble(writer, GetValue<double>(node)); return;
    case PT_INT64: writer.Int64(GetValue<int64_t>(node)); return;
    case PT_BOOL: writer.Bool(GetValue<bool>(node)); return;
    case PT_RATIONAL: {
        const Rational value = GetValue<Rational>(node);
        writer.StartObject();
        writer.Key(kRationalKey);
        writer.StartArray();
        writer.Int64(value.numerator());
        writer.Int64(value.denominator());
        writer.EndArray();
        writer.EndObject();
        return;
    }
    case PT_NONE: break;
    }
    if (node.Count() == 0) {
        writer.StartObject();
        writer.EndObject();
        return;
    }
    bool allUnnamed = true;
    for (const Property& child : node)
        if (!child.Name().empty()) {
            allUnnamed = false;
            break;
        }
    // Unnamed children in a node that also has named ones are written under
    // the empty key, which reads back as unnamed again.
    if (allUnnamed)
        writer.StartArray();
    else
        writer.StartObject();
    stack.push_back(WriteFrame{node.begin(), node.end(), allUnnamed});
}

} // namespace

void PropertySerializer::Serialize(const Property& root, const boost::intrusive_ptr<IDataOutput>& output, bool wrapRoot)
{
    if (!output)
        ThrowCore("PropertySerializer::Serialize: no output given");
    if (JsonDepth(root, wrapRoot ? 1 : 0) > MaxDepth)
        ThrowJson("The property tree \"" + root.Name() + "\" is nested deeper than " + std::to_string(MaxDepth)
                      + " levels of JSON",
                  "nesting too deep");

    ChunkedOutput stream(*output);
    JsonWriter writer(stream);
    writer.SetIndent(' ', 4);
    std::vector<WriteFrame> stack;
    if (wrapRoot) {
        writer.StartObject();
        writer.Key(root.Name().data(), static_cast<rapidjson::SizeType>(root.Name().size()));
    }
    WriteContent(writer, root, stack);
    while (!stack.empty()) {
        WriteFrame& frame = stack.back();
        if (frame.next == frame.end) {
            if (frame.array)
                writer.EndArray();
            else
                writer.EndObject();
            stack.pop_back();
            continue;
        }
        const Property& child = *frame.next;
        ++frame.next;
        if (!frame.array)
            WriteKey(writer, child.Name());
        WriteContent(writer, child, stack); // may grow the stack: frame is not used after this
    }
    if (wrapRoot)
        writer.EndObject();
    stream.Put('\n');
    stream.Flush();
    if (stream.Failed())
        ThrowCore("Cannot write the JSON text of \"" + root.Name() + "\": the output refused the bytes after "
                  + std::to_string(stream.Total()));
}

void PropertySerializer::Deserialize(Property& root, const boost::intrusive_ptr<IDataInput>& input, bool wrapRoot)
{
    if (!input)
        ThrowCore("PropertySerializer::Deserialize: no input given");

    const uint64_t size = input->GetSize();
    const uint64_t position = input->GetPosition();
    const uint64_t remaining = size > position ? size - position : 0;
    if (remaining > MaxInputSize)
        ThrowJson("JSON input of " + std::to_string(remaining) + " bytes exceeds the limit of "
                      + std::to_string(MaxInputSize),
                  "input too large");

    std::string text;
    text.reserve(static_cast<size_t>(remaining));
    for (;;) {
        const size_t old = text.size();
        // One byte beyond the limit tells a too large input from one that fits.
        const size_t chunk = static_cast<size_t>(std::min<uint64_t>(kChunkSize, MaxInputSize + 1 - old));
        text.resize(old + chunk);
        const int64_t n = input->Read(&text[old], chunk);
        if (n < 0)
            ThrowCore("Cannot read the JSON text");
        text.resize(old + static_cast<size_t>(n));
        if (n == 0)
            break;
        if (text.size() > MaxInputSize)
            ThrowJson("JSON input exceeds the limit of " + std::to_string(MaxInputSize) + " bytes",
                      "input too large");
    }

    size_t start = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        start = 3; // a UTF-8 byte order mark

    // Built aside so that a failure leaves the caller's tree as it was.
    Property result(root.Name());
    TreeBuilder builder(result, wrapRoot);
    rapidjson::MemoryStream stream(text.data() + start, text.size() - start);
    rapidjson::Reader reader;
    const rapidjson::ParseResult parsed =
        reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag
                     | rapidjson::kParseNumbersAsStringsFlag>(stream, builder);
    const auto refuse = [start](const std::string& error, size_t offset) {
        const std::string where = " at offset " + std::to_string(offset + start);
        ThrowJson("Malformed JSON text: " + error + where, error + where);
    };
    if (parsed.IsError())
        refuse(parsed.Code() == rapidjson::kParseErrorTermination && !builder.Error().empty()
                   ? builder.Error()
                   : std::string(rapidjson::GetParseError_En(parsed.Code())),
               parsed.Offset());
    // The parser takes a NUL byte for the end of the text; what follows it
    // is as much trailing garbage as anything after the document.
    if (stream.Tell() != text.size() - start)
        refuse(rapidjson::GetParseError_En(rapidjson::kParseErrorDocumentRootNotSingular), stream.Tell());
    const size_t lowSurrogate = LoneLowSurrogate(text.data() + start, text.size() - start);
    if (lowSurrogate != std::string::npos)
        refuse(rapidjson::GetParseError_En(rapidjson::kParseErrorStringUnicodeSurrogateInvalid), lowSurrogate);
    root = std::move(result);
}

} // namespace Orvane::Core
