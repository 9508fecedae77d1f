#include "Platform/Processing/src/MetadataKit/MetadataStore.h"

#include "Platform/Processing/src/MetadataKit/ExivWriter.h"
#include "ProcBridge/IBlob.h"

#include "ProcBridge/ProcException.h"
#include "XylIO/IDataInput.h"
#include "XylIO/IDataOutput.h"
#include "XylProperty/Property.h"

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <charconv>
#include <set>
#include <tuple>

namespace Orvane::Proc {

namespace {

const char kHeader[] = "ImageMetadata 1\n";
// A length never has more digits than the largest input it could describe.
constexpr size_t kMaxLengthDigits = 19;

[[noreturn]] void ThrowMalformed(const std::string& what, size_t offset)
{
    boost::throw_exception(ProcException() << TagDescription("Malformed image metadata text: " + what + " at byte "
                                                             + std::to_string(offset))
                                           << TagCallStack(GetCallStack()));
}

void AppendPart(std::string& text, const std::string& part)
{
    text += std::to_string(part.size());
    text += ':';
    text += part;
}

/// Reads the text form; each step either takes what it expects or throws.
class TextReader
{
public:
    explicit TextReader(const std::string& text) : m_text(text) {}

    std::vector<MetadataStore::Entry> ReadAll()
    {
        const std::string header(kHeader);
        if (m_text.compare(0, header.size(), header) != 0)
            ThrowMalformed("missing header", 0);
        m_position = header.size();
        std::vector<MetadataStore::Entry> entries;
        std::set<std::tuple<std::string, std::string, std::string>> keys;
        while (m_position < m_text.size()) {
            const size_t lineStart = m_position;
            MetadataStore::Entry entry;
            entry.type = ReadPart();
            Expect(' ');
            entry.block = ReadPart();
            Expect(' ');
            entry.tag = ReadPart();
            Expect(' ');
            entry.text = ReadPart();
            Expect('\n');
            if (!keys.emplace(entry.type, entry.block, entry.tag).second)
                ThrowMalformed("repeated tag", lineStart);
            entries.push_back(std::move(entry));
        }
        return entries;
    }

private:
    std::string ReadPart()
    {
        const size_t start = m_position;
        const size_t colon = m_text.find(':', start);
        if (colon == std::string::npos || colon == start || colon - start > kMaxLengthDigits)
            ThrowMalformed("bad length", start);
        if (m_text[start] == '0' && colon - start > 1)
            ThrowMalformed("length with a leading zero", start);
        uint64_t length = 0;
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + colon;
        const std::from_chars_result parsed = std::from_chars(first, last, length);
        if (parsed.ec != std::errc() || parsed.ptr != last)
            ThrowMalformed("bad length", start);
        m_position = colon + 1;
        if (length > m_text.size() - m_position)
            ThrowMalformed("length past the end", start);
        std::string part = m_text.substr(m_position, static_cast<size_t>(length));
        m_position += static_cast<size_t>(length);
        return part;
    }

    void Expect(char separator)
    {
        if (m_position >= m_text.size() || m_text[m_position] != separator)
            ThrowMalformed(separator == '\n' ? "missing line end" : "missing separator", m_position);
        ++m_position;
    }

    const std::string& m_text;
    size_t m_position = 0;
};

std::string ReadWhole(Core::IDataInput& input)
{
    std::string text;
    char buffer[16384];
    for (;;) {
        const int64_t read = input.Read(buffer, sizeof buffer);
        if (read < 0)
            boost::throw_exception(ProcException() << TagDescription("Cannot read the image metadata text")
                                                   << TagCallStack(GetCallStack()));
        if (read == 0)
            return text;
        text.append(buffer, static_cast<size_t>(read));
    }
}

bool Matches(const std::string& pattern, const std::string& value)
{
    return pattern.empty() || pattern == value;
}

} // namespace

MetadataStore::MetadataStore() = default;

MetadataStore::MetadataStore(std::vector<Entry> entries, boost::intrusive_ptr<const IBlob> thumbnail)
    : m_entries(std::move(entries)), m_thumbnail(std::move(thumbnail))
{
}

MetadataStore::~MetadataStore() = default;

std::vector<MetadataStore::Entry>::iterator MetadataStore::Find(const std::string& type, const std::string& block,
                                                                const std::string& tag)
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.type == type && entry.block == block && entry.tag == tag;
    });
}

Core::Property MetadataStore::GetValue(const std::string& type, const std::string& block, const std::string& tag) const
{
    Core::Property node(tag);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Entry& entry : m_entries) {
        if (entry.type == type && entry.block == block && entry.tag == tag) {
            node.SetChild(TAG_NAME, entry.tag);
            node.SetChild(TEXT_VALUE, entry.text);
            node.SetChild(VALUE, entry.text);
            break;
        }
    }
    return node;
}

void MetadataStore::SetValue(const std::string& type, const std::string& block, const std::string& tag,
                             const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = Find(type, block, tag);
    if (it != m_entries.end())
        it->text = text;
    else
        m_entries.push_back(Entry{type, block, tag, text});
}

bool MetadataStore::RemoveValue(const std::string& type, const std::string& block, const std::string& tag)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = Find(type, block, tag);
    if (it == m_entries.end())
        return false;
    m_entries.erase(it);
    return true;
}

Core::Property MetadataStore::GetProperties() const
{
    Core::Property root;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Entry& entry : m_entries) {
        Core::Property& list = root.SetChild(entry.type);
        Core::Property item;
        item.SetChild(TAG_NAME, entry.tag);
        item.SetChild(BLOCK, entry.block);
        item.SetChild(TEXT_VALUE, entry.text);
        item.SetChild(VALUE, entry.text);
        list.Add(std::move(item));
    }
    return root;
}

boost::intrusive_ptr<IImageMetadata> MetadataStore::Clone() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return boost::intrusive_ptr<IImageMetadata>(new MetadataStore(m_entries, m_thumbnail));
}

boost::intrusive_ptr<const IBlob> MetadataStore::GetThumbnail() const
{
    return m_thumbnail;
}

void MetadataStore::Save(Core::IDataOutput& output) const
{
    std::string text(kHeader);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Entry& entry : m_entries) {
            AppendPart(text, entry.type);
            text += ' ';
            AppendPart(text, entry.block);
            text += ' ';
            AppendPart(text, entry.tag);
            text += ' ';
            AppendPart(text, entry.text);
            text += '\n';
        }
    }
    if (output.Write(text.data(), text.size()) != static_cast<int64_t>(text.size()))
        boost::throw_exception(ProcException() << TagDescription("Cannot write the image metadata text")
                                               << TagCallStack(GetCallStack()));
}

void MetadataStore::Load(Core::IDataInput& input)
{
    const std::string text = ReadWhole(input);
    std::vector<Entry> entries = TextReader(text).ReadAll();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.swap(entries);
}

size_t MetadataStore::RemoveValues(const std::string& type, const std::string& block, const std::string& tag,
                                   const std::vector<std::string>& keep)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto removed = std::remove_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        if (!Matches(type, entry.type) || !Matches(block, entry.block) || !Matches(tag, entry.tag))
            return false;
        const std::string fullKey = entry.type + '.' + entry.block + '.' + entry.tag;
        return std::find(keep.begin(), keep.end(), fullKey) == keep.end();
    });
    const size_t count = static_cast<size_t>(m_entries.end() - removed);
    m_entries.erase(removed, m_entries.end());
    return count;
}

boost::intrusive_ptr<IBlob> MetadataStore::Write(const boost::intrusive_ptr<IBlob>& data,
                                                 const boost::intrusive_ptr<IBlob>& thumbnail) const
{
    std::vector<Entry> entries;
    {
        // The library's work on a large image must not hold up readers.
        std::lock_guard<std::mutex> lock(m_mutex);
        entries = m_entries;
    }
    return ExivWriter::Write(entries, data, thumbnail);
}

} // namespace Orvane::Proc
