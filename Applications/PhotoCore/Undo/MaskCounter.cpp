#include "Applications/PhotoCore/Undo/MaskCounter.h"

#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

namespace Orvane::PhotoCore {

MaskCounter::MaskCounter() = default;
MaskCounter::MaskCounter(const MaskCounter& other) = default;
MaskCounter& MaskCounter::operator=(const MaskCounter& other) = default;
MaskCounter::~MaskCounter() = default;

void MaskCounter::Reset()
{
    m_counts.fill(0);
    m_total = 0;
}

void MaskCounter::Count(uint8_t value)
{
    ++m_counts[value];
    ++m_total;
}

uint64_t MaskCounter::Sum(const std::vector<uint8_t>& values) const
{
    if (values.empty())
        return m_total;
    uint64_t sum = 0;
    for (const uint8_t value : values)
        sum += m_counts[value];
    return sum;
}

void MaskCounter::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set("PixelCount", m_total);
    const auto detail = serializer->CreateCollection("PixelCountDetail");
    for (size_t value = 0; value < m_counts.size(); ++value) {
        if (m_counts[value] == 0)
            continue;
        const auto element = detail->Add();
        element->Set("PixelCountDetailId", static_cast<uint64_t>(value));
        element->Set("PixelCountDetailVal", m_counts[value]);
    }
}

void MaskCounter::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    m_total = serializer->Get("PixelCount", m_total);
    const auto detail = serializer->GetCollection("PixelCountDetail");
    if (!detail) {
        // Older data kept only the total, all of it painted with the default
        // brush index.
        m_counts[IPhotoCoreBrush::INDEX_DEFAULT] = m_total;
        return;
    }
    for (uint64_t i = 0; i < detail->Count(); ++i) {
        const auto element = detail->GetItem(i);
        const uint64_t value = element->Get("PixelCountDetailId", uint64_t{0});
        if (value < m_counts.size())
            m_counts[value] = element->Get("PixelCountDetailVal", uint64_t{0});
    }
}

} // namespace Orvane::PhotoCore
