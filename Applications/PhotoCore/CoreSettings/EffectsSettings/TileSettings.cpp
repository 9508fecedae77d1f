#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TileSettings.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"

#include <string>

namespace Orvane::PhotoCore {

namespace {

using TileNames = EffectSettingsNames::Tile;
using EffectList = TileSettings::EffectList;

EffectList CloneList(const EffectList& list)
{
    EffectList clones;
    clones.reserve(list.size());
    for (const boost::intrusive_ptr<IEffectSettings>& effect : list)
        clones.push_back(effect->Clone());
    return clones;
}

bool EqualLists(const EffectList& a, const EffectList& b)
{
    return IEffectSettings::Equal(IEffectSettings::ToConstList(a), IEffectSettings::ToConstList(b));
}

[[noreturn]] void ThrowBadGrid(const std::string& description)
{
    boost::throw_exception(PhotoCoreException() << TagDescription(description) << TagCallStack(GetCallStack()),
                           BOOST_CURRENT_LOCATION);
}

/// A stored side: a signed 32-bit value, refused when negative or too large,
/// since it sizes an allocation.
uint64_t ReadSide(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer, const std::string& key)
{
    const int side = serializer->Get(key, 0);
    if (side < 0 || uint64_t(side) > TileSettings::MAX_STORED_SIDE)
        ThrowBadGrid("The tile grid's " + key + " " + std::to_string(side) + " is out of range");
    return uint64_t(side);
}

} // namespace

TileSettings::TileSettings(const TileSettingsStub& settings) : EffectSettingsInput(settings)
{
}

TileSettings::TileSettings(const TileSettings& other) : EffectSettingsInput(other)
{
    CopyFrom(other);
}

TileSettings& TileSettings::operator=(const TileSettings& other)
{
    if (this != &other) {
        EffectSettingsInput::operator=(other);
        CopyFrom(other);
    }
    return *this;
}

TileSettings::~TileSettings() = default;

boost::intrusive_ptr<TileSettings> TileSettings::Create(uint64_t width, uint64_t height)
{
    boost::intrusive_ptr<TileSettings> tile = EffectSettingsImpl::Create(TileSettingsStub());
    tile->SetSize(width, height);
    return tile;
}

uint64_t TileSettings::GetWidth() const
{
    return m_grid.empty() ? 0 : m_grid.front().size();
}

uint64_t TileSettings::GetHeight() const
{
    return m_grid.size();
}

void TileSettings::SetSize(uint64_t width, uint64_t height)
{
    m_grid.assign(height, std::vector<EffectList>(width));
}

void TileSettings::CopyFrom(const TileSettings& other)
{
    m_pre = CloneList(other.m_pre);
    m_post = CloneList(other.m_post);
    SetSize(other.GetWidth(), other.GetHeight());
    for (uint64_t y = 0; y < GetHeight(); ++y)
        for (uint64_t x = 0; x < GetWidth(); ++x)
            m_grid[y][x] = CloneList(other.m_grid[y][x]);
}

bool TileSettings::operator==(const TileSettings& other) const
{
    if (!EqualLists(m_pre, other.m_pre) || !EqualLists(m_post, other.m_post))
        return false;
    if (GetWidth() != other.GetWidth() || GetHeight() != other.GetHeight())
        return false;
    for (uint64_t y = 0; y < GetHeight(); ++y)
        for (uint64_t x = 0; x < GetWidth(); ++x)
            if (!EqualLists(m_grid[y][x], other.m_grid[y][x]))
                return false;
    return true;
}

void TileSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettings::Serialize(serializer);
    EffectSettings::Serialize(serializer, TileNames::PRE, m_pre);
    EffectSettings::Serialize(serializer, TileNames::POST, m_post);
    serializer->Set(TileNames::WIDTH, GetWidth());
    serializer->Set(TileNames::HEIGHT, GetHeight());
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> cells = serializer->CreateCollection(EFFECTS);
    for (const std::vector<EffectList>& row : m_grid)
        for (const EffectList& cell : row)
            EffectSettings::Serialize(cells->Add(), EFFECT, cell);
}

void TileSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettings::Deserialize(serializer);
    EffectSettings::Deserialize(serializer, TileNames::PRE, m_pre);
    EffectSettings::Deserialize(serializer, TileNames::POST, m_post);
    const uint64_t height = ReadSide(serializer, TileNames::HEIGHT);
    const uint64_t width = ReadSide(serializer, TileNames::WIDTH);
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> cells = serializer->GetCollection(EFFECTS);
    const uint64_t stored = cells ? cells->Count() : 0;
    if (width * height != stored)
        ThrowBadGrid("The tile grid of " + std::to_string(width) + " x " + std::to_string(height) + " cells has "
                     + std::to_string(stored) + " stored cells");

    SetSize(width, height);
    uint64_t index = 0;
    for (std::vector<EffectList>& row : m_grid)
        for (EffectList& cell : row)
            EffectSettings::Deserialize(cells->GetItem(index++), EFFECT, cell);
}

} // namespace Orvane::PhotoCore
