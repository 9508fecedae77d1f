#pragma once

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/Interfaces/ISavable.h"
#include "Applications/PhotoCore/Undo/MaskCounter.h"
#include "Applications/PhotoCore/Undo/TUndoImplBottom.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {

/// The selection mask of one editing step with its own undo and redo. Only
/// one full mask exists, the live one (the frame of step 0); every further
/// step keeps just the pixels of the rectangle it changed, as they are on the
/// other side of the change, and undo and redo swap them with the live mask.
/// The bounding rectangle of the set pixels and their histogram follow every
/// change, and a mask left without set pixels is dropped from the storage.
/// @code
/// MaskUndo masks(factories, &storage, width, height, nullptr, info);
/// masks.AddMask(MaskInfo(changedBox, ex), newMask);
/// masks.Undo(); // the old pixels are back in the live mask
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT MaskUndo : public TUndoImplBottom<MaskInfo, void*>, public ISavable
{
public:
    using Frame = boost::intrusive_ptr<Proc::IDataVideo>;

    /// An empty stack, to be read from a session.
    MaskUndo(const Proc::ICoreFactories* factories, FrameStorage* storage);
    /// A stack whose step 0 holds the mask (or no selection) of that size.
    MaskUndo(const Proc::ICoreFactories* factories, FrameStorage* storage, uint32_t width, uint32_t height,
             const Frame& mask, const MaskInfo& info);
    MaskUndo(const MaskUndo&) = delete;
    MaskUndo& operator=(const MaskUndo&) = delete;
    ~MaskUndo() override;

    /// Makes `mask` (one 8-bit plane of the mask size; null clears the
    /// selection) the live mask, as a new step changing info's rectangle. The
    /// stack keeps the frame it is given. False, and nothing changed, for an
    /// empty rectangle (after clipping to the mask) or a clear without
    /// selection.
    bool AddMask(const MaskInfo& info, const Frame& mask);
    const MaskInfo& GetMaskInfo() const;
    /// The live mask; null without selection.
    Frame GetMaskFrame() const;
    uint64_t GetPixelCount(const std::vector<uint8_t>& values) const;
    /// Takes the other's steps up to its current one, with copies of their
    /// frames in this stack's storage (the other's may be another); answers
    /// how many.
    uint64_t CopyFrom(const MaskUndo& other);

    void Undo() override;
    void Redo() override;
    /// Pushes the mask of the requested step as a new step; false for the
    /// current step, a step that does not exist, or step 0 without selection.
    bool Reset(const ResetSettings& request) override;
    /// Step 0 holds the live mask whatever the position.
    bool IsCurrent(int index) const override;

    bool IsSaved() const override;
    void SetSaved(bool saved) override;

    /// The steps, then "IsSaved", "MaskCounter" and "MaskInfo".
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    Proc::CropInfo MaskSize() const;
    Frame Live() const;
    void SetLive(const Frame& mask);
    Frame BlackMask() const;
    void Recount(Proc::CropInfo region, const MaskInfo::MaskInfoEx& ex);
    void Swap(int index);
    MaskInfo ClearingInfo() const;

    const Proc::ICoreFactories* m_factories;
    bool m_saved = false;
    MaskInfo m_maskInfo;
    MaskCounter m_counter;
};

} // namespace Orvane::PhotoCore
