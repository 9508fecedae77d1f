#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Orvane::PhotoCore {

/// How many pixels of a selection mask hold each value, so that the selected
/// area of a brush index is known without reading the mask again:
/// @code
/// MaskCounter counter;
/// counter.Count(90);
/// counter.Sum({90, 91}); // 1
/// counter.Sum({});       // every counted pixel
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT MaskCounter : public virtual PhotoUtil::ISerializable
{
public:
    MaskCounter();
    MaskCounter(const MaskCounter& other);
    MaskCounter& operator=(const MaskCounter& other);
    ~MaskCounter() override;

    void Reset();
    void Count(uint8_t value);
    /// The pixels holding one of the values (a value listed twice counts
    /// twice); every counted pixel for an empty list.
    uint64_t Sum(const std::vector<uint8_t>& values) const;

    /// "PixelCount" and, under "PixelCountDetail", one element per value that
    /// occurs, in increasing order.
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Data without "PixelCountDetail" count every pixel as the default brush
    /// index; an element naming a value outside 0..255 is skipped.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    std::array<uint64_t, 256> m_counts{};
    uint64_t m_total = 0;
};

} // namespace Orvane::PhotoCore
