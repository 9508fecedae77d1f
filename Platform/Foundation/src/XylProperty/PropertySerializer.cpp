#include "XylProperty/PropertySerializer.h"

#include "XylException/Exception.h"
#include "XylIO/CoreException.h"
#include "XylIO/JsonException.h"

#include <boost/throw_exception.hpp>

#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stream.h>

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
    boost::throw_exception(JsonException() << TagDescription(description) << JsonException::TagParseError(parseError)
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

} // namespace

namespace Detail {

/// Builds the tree straight from the parser's events: no document object in
/// between, no recursion, depth bounded. The parser works in place, so names
/// and strings are taken where they lie in the text. The children of an open
/// container wait as small records until the container ends; then they are
/// made into nodes together, in one block of the container.
class PropertyTreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, PropertyTreeBuilder>
{
public:
    PropertyTreeBuilder(Property& root, bool wrapRoot) : m_root(root), m_wrapRoot(wrapRoot) {}

    const std::string& Error() const { return m_error; }

    bool Null() { return Put(Pending{}); }
    bool Bool(bool value)
    {
        Pending pending{};
        pending.kind = Pending::Boolean;
        pending.boolean = value;
        return Put(pending);
    }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        const char* const end = text + length;
        const bool negative = length > 0 && text[0] == '-';
        const char* digits = negative ? text + 1 : text;
        if (digits != end && *digits == 'N')
            return Real(std::numeric_limits<double>::quiet_NaN());
        if (digits != end && *digits == 'I')
            return Real(negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());

        if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) {
            int64_t integer = 0;
            if (std::from_chars(text, end, integer).ec == std::errc())
                return Integer(integer);
            // The system's unsigned 64-bit values live bit for bit in the
            // tree's signed integer; a number above INT64_MAX is taken so.
            uint64_t unsignedInteger = 0;
            if (!negative && std::from_chars(text, end, unsignedInteger).ec == std::errc())
                return Integer(static_cast<int64_t>(unsignedInteger));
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
        return Real(value);
    }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        Pending pending{};
        pending.kind = Pending::Text;
        pending.text = Span{text, length};
        return Put(pending);
    }

    bool StartObject() { return Open(false); }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        if (m_stack.back().node == kWrapper) {
            if (m_wrapperHasMember)
                return Fail("the document must be an object with a single member");
            m_wrapperHasMember = true;
        }
        m_key = Span{text, length}; // as written: the marker is told from an escaped key
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(true); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

private:
    static constexpr size_t kRoot = std::numeric_limits<size_t>::max();
    static constexpr size_t kWrapper = kRoot - 1; // the top-level object around the root

    struct Span
    {
        const char* data;
        size_t size;

        std::string String() const { return data ? std::string(data, size) : std::string(); }
        // A key as the tree holds it.
        std::string Key() const
        {
            if (size > sizeof(kRationalKey) - 1 && IsMarkerLike(data, size))
                return std::string(data + 1, size - 1); // escaped
            return String();
        }
        bool IsRationalMarker() const
        {
            return size == sizeof(kRationalKey) - 1 && std::memcmp(data, kRationalKey, size) == 0;
        }
    };

    // A value read inside a container that is still open.
    struct Pending
    {
        enum Kind : uint8_t
        {
            Empty,
            Boolean,
            Int,
            Double,
            Text,
            Container
        };
        Span name; // no data: unnamed
        Kind kind;
        union
        {
            bool boolean;
            int64_t integer;
            double real;
            Span text;
            size_t container; // in m_containers
        };
    };

    struct Frame
    {
        size_t node; // in m_containers, or kRoot or kWrapper
        size_t firstChild; // in m_pending
        bool array;
    };

    bool Fail(const std::string& error)
    {
        m_error = error;
        return false;
    }

    bool Integer(int64_t value)
    {
        Pending pending{};
        pending.kind = Pending::Int;
        pending.integer = value;
        return Put(pending);
    }
    bool Real(double value)
    {
        Pending pending{};
        pending.kind = Pending::Double;
        pending.real = value;
        return Put(pending);
    }

    // Whether the next value is the root's own content.
    bool AtRoot() const { return m_stack.empty() || m_stack.back().node == kWrapper; }

    bool Put(Pending value)
    {
        if (m_stack.empty() && m_wrapRoot)
            return Fail("the document must be an object with a single member");
        if (AtRoot()) {
            Store(m_root, value);
            return true;
        }
        value.name = m_stack.back().array ? Span{nullptr, 0} : m_key;
        m_pending.push_back(value);
        return true;
    }

    bool Open(bool array)
    {
        if (m_stack.size() >= PropertySerializer::MaxDepth)
            return Fail("nesting deeper than " + std::to_string(PropertySerializer::MaxDepth) + " levels");
        if (m_stack.empty() && m_wrapRoot) {
            if (array)
                return Fail("the document must be an object with a single member");
            m_stack.push_back(Frame{kWrapper, 0, false});
            return true;
        }
        if (AtRoot()) {
            m_stack.push_back(Frame{kRoot, m_pending.size(), array});
            return true;
        }
        Pending pending{};
        pending.kind = Pending::Container;
        pending.name = m_stack.back().array ? Span{nullptr, 0} : m_key;
        pending.container = m_containers.size();
        m_containers.emplace_back(pending.name.Key());
        m_pending.push_back(pending);
        m_stack.push_back(Frame{pending.container, m_pending.size(), array});
        return true;
    }

    bool Close()
    {
        const Frame frame = m_stack.back();
        m_stack.pop_back();
        if (frame.node == kWrapper)
            return true;
        Property& node = frame.node == kRoot ? m_root : m_containers[frame.node];
        // The marker itself, not a key of the tree escaped to look like it.
        const bool marker = !frame.array && frame.firstChild < m_pending.size()
                            && std::all_of(m_pending.begin() + static_cast<std::ptrdiff_t>(frame.firstChild),
                                           m_pending.end(), [](const Pending& p) { return p.name.IsRationalMarker(); });
        node.Reserve(m_pending.size() - frame.firstChild);
        // Add keeps the first position of a key given twice and the later value.
        for (size_t i = frame.firstChild; i < m_pending.size(); ++i) {
            const Pending& pending = m_pending[i];
            if (pending.kind == Pending::Container)
                node.Add(std::move(m_containers[pending.container]));
            else if (pending.name.data)
                Store(node.ChildForValue(pending.name.Key()), pending);
            else
                Store(node.Append(std::string()), pending);
        }
        m_pending.resize(frame.firstChild);
        // The containers opened inside this one all follow it.
        m_containers.resize(frame.node == kRoot ? 0 : frame.node + 1);
        if (marker)
            ReadRational(node);
        return true;
    }

    // Into a node made or emptied for the value: there is nothing to remove.
    static void Store(Property& node, const Pending& pending)
    {
        switch (pending.kind) {
        case Pending::Boolean:
            node.m_value = pending.boolean;
            return;
        case Pending::Int:
            node.m_value = pending.integer;
            return;
        case Pending::Double:
            node.m_value = pending.real;
            return;
        case Pending::Text:
            node.m_value.emplace<std::string>(pending.text.data, pending.text.size);
            return;
        case Pending::Empty:
        case Pending::Container:
            return;
        }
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
    std::vector<Pending> m_pending;
    // Containers still open or waiting for their parent to end, in the
    // order they were opened.
    std::vector<Property> m_containers;
    Span m_key{nullptr, 0};
    std::string m_error;
};

} // namespace Detail

namespace {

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
/// The writer reserves room before the bytes of a token, so that these are
/// put without a check each.
class ChunkedOutput
{
public:
    typedef char Ch;

    explicit ChunkedOutput(IDataOutput& output) : m_output(output), m_buffer(kChunkSize)
    {
        m_cursor = m_buffer.data();
        m_end = m_cursor + m_buffer.size();
    }

    void Put(char c)
    {
        if (m_cursor == m_end)
            Drain(1);
        *m_cursor++ = c;
    }
    void Reserve(size_t count)
    {
        if (static_cast<size_t>(m_end - m_cursor) < count)
            Drain(count);
    }
    void PutUnsafe(char c) { *m_cursor++ = c; }
    void Fill(char c, size_t count)
    {
        Reserve(count);
        std::memset(m_cursor, c, count);
        m_cursor += count;
    }

    // Called by the writer at the end of the document.
    void Flush() { Drain(0); }

    bool Failed() const { return m_failed; }
    uint64_t Total() const { return m_total; }

private:
    // Hands over what is buffered; then makes room for `count` bytes.
    void Drain(size_t count)
    {
        const size_t size = static_cast<size_t>(m_cursor - m_buffer.data());
        if (size != 0 && !m_failed) {
            const int64_t written = m_output.Write(m_buffer.data(), size);
            if (written < 0 || static_cast<uint64_t>(written) != size)
                m_failed = true;
            else
                m_total += size;
        }
        if (count > m_buffer.size())
            m_buffer.resize(count); // a long string, escaped
        m_cursor = m_buffer.data();
        m_end = m_cursor + m_buffer.size();
    }

    IDataOutput& m_output;
    std::vector<char> m_buffer;
    char* m_cursor;
    char* m_end;
    uint64_t m_total = 0;
    bool m_failed = false;
};

// RapidJSON finds these by argument-dependent lookup in place of its own,
// which put byte by byte.
inline void PutReserve(ChunkedOutput& stream, size_t count)
{
    stream.Reserve(count);
}
inline void PutUnsafe(ChunkedOutput& stream, char c)
{
    stream.PutUnsafe(c);
}
inline void PutN(ChunkedOutput& stream, char c, size_t count)
{
    stream.Fill(c, count);
}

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

// Whether the tree needs more levels of JSON nesting than the reader takes;
// checked before anything is written, so that no text is produced that the
// reader would refuse.
bool TooDeepForReader(const Property& root, unsigned outer)
{
    // A value needs no level of its own, a rational two ({"@rational":[n,d]}),
    // a node without a value one: {} or the container of its children. Only
    // the nodes without a value are visited, and their children are told
    // apart by kind alone, so that the walk stays within the blocks of nodes.
    const unsigned limit = PropertySerializer::MaxDepth;
    if (root.Type() != PT_NONE)
        return outer + (root.Type() == PT_RATIONAL ? 2 : 0) > limit;
    std::vector<std::pair<const Property*, unsigned>> pending{{&root, outer}};
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        const unsigned childLevel = level + 1;
        if (childLevel > limit)
            return true;
        for (const Property& child : *node) {
            const PropertyTypes type = child.Type();
            if (type == PT_NONE)
                pending.emplace_back(&child, childLevel);
            else if (type == PT_RATIONAL && childLevel + 2 > limit)
                return true;
        }
    }
    return false;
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
    case PT_STRING:
        WriteString(writer, node.GetString());
        return;
    case PT_DOUBLE:
        WriteDouble(writer, GetValue<double>(node));
        return;
    case PT_INT64:
        writer.Int64(GetValue<int64_t>(node));
        return;
    case PT_BOOL:
        writer.Bool(GetValue<bool>(node));
        return;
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
    case PT_NONE:
        break;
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
    if (TooDeepForReader(root, wrapRoot ? 1 : 0))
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

    // The whole text, read straight into room that is not filled first, with
    // a NUL after it for the parser, which works in place.
    size_t capacity = static_cast<size_t>(remaining) + 1;
    std::unique_ptr<char[]> text(new char[capacity]);
    size_t length = 0;
    const auto read = [&input](char* into, size_t count) {
        const int64_t n = input->Read(into, count);
        if (n < 0)
            ThrowCore("Cannot read the JSON text");
        return static_cast<size_t>(n);
    };
    for (;;) {
        if (length + 1 == capacity) {
            // Full: grow only if the input holds more than it said.
            char probe = 0;
            if (read(&probe, 1) == 0)
                break;
            // One byte beyond the limit tells a too large input from one that fits.
            if (length >= MaxInputSize)
                ThrowJson("JSON input exceeds the limit of " + std::to_string(MaxInputSize) + " bytes",
                          "input too large");
            const size_t grown = std::min<size_t>(std::max<size_t>(2 * capacity, kChunkSize), MaxInputSize + 2);
            std::unique_ptr<char[]> larger(new char[grown]);
            std::memcpy(larger.get(), text.get(), length);
            text = std::move(larger);
            capacity = grown;
            text[length++] = probe;
            continue;
        }
        const size_t n = read(text.get() + length, capacity - 1 - length);
        if (n == 0)
            break;
        length += n;
    }
    if (length > MaxInputSize)
        ThrowJson("JSON input exceeds the limit of " + std::to_string(MaxInputSize) + " bytes", "input too large");
    text[length] = '\0';

    size_t start = 0;
    if (length >= 3 && std::memcmp(text.get(), "\xEF\xBB\xBF", 3) == 0)
        start = 3; // a UTF-8 byte order mark

    const auto refuse = [start](const std::string& error, size_t offset) {
        const std::string where = " at offset " + std::to_string(offset + start);
        ThrowJson("Malformed JSON text: " + error + where, error + where);
    };
    // Looked for first: the parser works in place and leaves no escape behind.
    const size_t lowSurrogate = LoneLowSurrogate(text.get() + start, length - start);
    if (lowSurrogate != std::string::npos)
        refuse(rapidjson::GetParseError_En(rapidjson::kParseErrorStringUnicodeSurrogateInvalid), lowSurrogate);

    // Built aside so that a failure leaves the caller's tree as it was.
    Property result(root.Name());
    Detail::PropertyTreeBuilder builder(result, wrapRoot);
    rapidjson::InsituStringStream stream(text.get() + start);
    rapidjson::Reader reader;
    const rapidjson::ParseResult parsed =
        reader.Parse<rapidjson::kParseInsituFlag | rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag
                     | rapidjson::kParseNumbersAsStringsFlag>(stream, builder);
    if (parsed.IsError())
        refuse(parsed.Code() == rapidjson::kParseErrorTermination && !builder.Error().empty()
                   ? builder.Error()
                   : std::string(rapidjson::GetParseError_En(parsed.Code())),
               parsed.Offset());
    // The parser takes a NUL byte for the end of the text; what follows it
    // is as much trailing garbage as anything after the document.
    if (stream.Tell() != length - start)
        refuse(rapidjson::GetParseError_En(rapidjson::kParseErrorDocumentRootNotSingular), stream.Tell());
    root = std::move(result);
}

} // namespace Orvane::Core
