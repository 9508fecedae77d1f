#pragma once

#include "App/AppContext/EventHandlerList.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/Interfaces/IDataOutputable.h"
#include "Applications/PhotoCore/Interfaces/IDrawerEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBackground.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreShape.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndoBase.h"
#include "Applications/PhotoCore/Interfaces/ISavable.h"
#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Orvane {
class ioPath;
}

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {

class EffectsSettings;
class IToolsId;
class SettingsCore;
struct MaskInfo;

/// The undo engine of one image: every step's state, image frame, selection
/// masks and overlay shapes, the frames swapped to files, and the drawer
/// events of the history, which it publishes to the handlers registered on it.
/// The editor core owns one and reaches its history through it. A step index
/// of -1 (0xFFFFFFFF unsigned) is the current step.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreUndo : public virtual IPhotoCoreUndoBase,
                                                public virtual IPhotoCoreBackground,
                                                public virtual PhotoUtil::ISerializable,
                                                public virtual IPhotoCoreShape,
                                                public virtual Core::EventHandlerList<IDrawerEventHandler>,
                                                public virtual ISavable,
                                                public virtual IDataOutputable
{
public:
    IPhotoCoreUndo();
    IPhotoCoreUndo(const IPhotoCoreUndo& other);
    IPhotoCoreUndo& operator=(const IPhotoCoreUndo& other);

    /// A new engine without steps, holding the only reference. Frames are
    /// swapped into the folder under names from the generator; an empty folder
    /// keeps them in memory.
    static boost::intrusive_ptr<IPhotoCoreUndo> Create(const Proc::ICoreFactories* factories, const ioPath& storageDir,
                                                       const std::function<std::string()>& nameGenerator);

    virtual uint64_t GetStepCount() const = 0;
    /// The step's image, read back from its file when it was swapped out.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetStepFrame(uint32_t index) = 0;
    /// The image as opened (step 0).
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetOriginalFrame() = 0;
    virtual const SettingsCore& GetSettings(int index) const = 0;
    virtual uint32_t GetCurrentStep() const = 0;
    /// The current position in the current step's mask history.
    virtual int GetMaskIndex() const = 0;
    /// The package index of the current step's effects when their package has
    /// that name, else -1.
    virtual int MatchCurrentPackage(const std::string& packageName) const = 0;
    /// The current step index when its custom frame carries that settings
    /// name, else -1.
    virtual int MatchCurrentCustomFrame(const std::string& settingsName) const = 0;
    /// From the current step back, the first one without a custom frame;
    /// 0xFFFFFFFF when there is none.
    virtual uint32_t GetLastNonCustomIndex() const = 0;
    /// From the current step back, the first one whose effects equal these;
    /// 0xFFFFFFFF when there is none.
    virtual uint32_t FindSettings(const EffectsSettings& effects) const = 0;
    /// A new step whose mask the engine makes (black); the shapes go to the
    /// shape histories.
    virtual void AddStepWithShapes(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                   const std::vector<ShapeInfo>& shapes) = 0;
    /// Makes the frame the current selection, as an undoable mask step. An
    /// empty box in the mask info, or a null frame without a current mask,
    /// changes nothing.
    virtual void PushMask(const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo) = 0;
    /// PushMask with the current mask info whose box is grown over the set
    /// pixels of the frame; nothing when none is set.
    virtual void PushMaskFromFrame(const boost::intrusive_ptr<Proc::IDataVideo>& mask) = 0;
    /// The step's selection mask (one byte per pixel), null when none.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetStepMask(uint32_t index) = 0;
    virtual const MaskInfo& GetMaskInfo(int index) const = 0;
    /// Pixels of the current mask holding one of the values; every set pixel
    /// for an empty list.
    virtual uint64_t GetMaskPixelCount(const std::vector<uint8_t>& values) const = 0;
    /// Brings the current step's selection back to its state at that index
    /// of the mask history, as a new mask step.
    virtual void ResetMask(uint32_t index) = 0;
    /// Swaps frames to files when memory runs short.
    virtual void CheckMemory() = 0;
    /// The current step holds shapes, a mask, or effects other than a reset
    /// back to the opened image.
    virtual bool HasChanges() const = 0;
    /// The tool of the current state.
    virtual IToolsId& GetCurrentState() = 0;
    virtual void ResetTextOffsets() = 0;
    /// Renames the image in every step without a custom frame.
    virtual void SetFileName(const std::string& name) = 0;

protected:
    ~IPhotoCoreUndo() override;
};

} // namespace Orvane::PhotoCore
