#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInput.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TileSettingsStub.h"
#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>
#include <vector>

namespace Orvane::PhotoCore {

/// The tile operation: an effect list run over the whole frame first (pre),
/// one list per cell of a width x height grid run over each tile, and a list
/// run over the result (post). Copies clone every effect, so no two objects
/// share one. It has no reflection; its stored form is the EffectSettings part,
/// the pre and post lists, the width and the height, and the cells' lists in
/// row-major order as the items of "keyEffectsCollection".
/// @code
/// boost::intrusive_ptr<PhotoCore::TileSettings> tile = PhotoCore::TileSettings::Create(3, 2);
/// tile->Effect(2, 1).push_back(PhotoCore::SepiaSettings::CreateBase()); // the last cell of the second row
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT TileSettings final : public EffectSettingsOneInput<TileSettingsStub, TileSettings>
{
    friend class EffectSettingsImpl<TileSettingsStub, TileSettings>;

public:
    using EffectList = std::vector<boost::intrusive_ptr<IEffectSettings>>;

    /// The most cells a stored grid may have per side.
    static constexpr uint64_t MAX_STORED_SIDE = 65536;

    /// A grid of width x height empty cells and empty lists.
    static boost::intrusive_ptr<TileSettings> Create(uint64_t width, uint64_t height);

    /// Copies clone the effects of every list.
    TileSettings(const TileSettings& other);
    TileSettings& operator=(const TileSettings& other);

    /// The length of the first row; 0 without rows.
    uint64_t GetWidth() const;
    /// The number of rows.
    uint64_t GetHeight() const;
    /// Height rows of width empty cells; every former cell is dropped, also
    /// for the current size. A height of 0 leaves no rows, so width 0.
    void SetSize(uint64_t width, uint64_t height);

    EffectList& Pre() { return m_pre; }
    const EffectList& Pre() const { return m_pre; }
    EffectList& Post() { return m_post; }
    const EffectList& Post() const { return m_post; }
    /// The cell in column x of row y; both must lie inside the grid.
    EffectList& Effect(uint64_t x, uint64_t y) { return m_grid[y][x]; }
    const EffectList& Effect(uint64_t x, uint64_t y) const { return m_grid[y][x]; }

    using EffectSettingsImpl::operator==;
    /// The lists, the size and every cell equal, effect by effect.
    bool operator==(const TileSettings& other) const override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A negative width or height, a side above MAX_STORED_SIDE, or a cell
    /// count other than the number of stored cell items throws
    /// PhotoCore::PhotoCoreException before the grid changes.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    explicit TileSettings(const TileSettingsStub& settings = TileSettingsStub());
    ~TileSettings() override;

    void CopyFrom(const TileSettings& other);

    EffectList m_pre;
    EffectList m_post;
    std::vector<std::vector<EffectList>> m_grid;
};

} // namespace Orvane::PhotoCore
