#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Interfaces/IMultiUndoItem.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Undo/DrawerEventForwarder.h"
#include "Applications/PhotoCore/Undo/FrameStorage.h"
#include "Applications/PhotoCore/Undo/MaskUndo.h"
#include "Applications/PhotoCore/Undo/TUndoImplTop.h"
#include "ConfBridge/FrameInfo.h"
#include "GlimmoraPhotoCoreExport.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::PhotoCore {

class BackgroundStorage;
class IUndoManager;
class ShapeUndo;

/// The undo engine of one open image (IPhotoCoreUndo::Create). Every editing
/// action is a step holding the whole settings state, the resulting frame and
/// a mask history of the selections made while the step is current; the
/// shapes have histories of their own, and the undo manager joins all of them
/// into the one history the user sees. Frames live in the engine's storage
/// and are swapped to files once those in memory reach 250 MiB.
///
/// Every handler registered on the engine sits on the undo manager, which
/// receives what the engine publishes and passes it on, merged per
/// transaction.
/// @code
/// auto undo = IPhotoCoreUndo::Create(factories, sessionFolder, names);
/// undo->AddStep(opened, image, nullptr, MaskInfo());   // the image as opened
/// undo->AddStep(blurred, result, nullptr, MaskInfo()); // publishes status 5
/// undo->Undo();                                       // status 3
/// @endcode
/// The engine takes no lock: its owner calls it from one thread at a time.
class GLIMMORAPHOTOCORE_EXPORT PhotoCoreUndo : public virtual IPhotoCoreUndo, public DrawerEventForwarder
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// Frames are swapped into `storageDir` under names from the generator;
    /// an empty folder keeps every frame in memory.
    PhotoCoreUndo(const Proc::ICoreFactories* factories, const ioPath& storageDir,
                  const FrameStorage::NameGenerator& nameGenerator);
    PhotoCoreUndo(const PhotoCoreUndo&) = delete;
    PhotoCoreUndo& operator=(const PhotoCoreUndo&) = delete;

    /// The history the engine takes part in; no reference is taken.
    IUndoManager* GetUndoManager() const;
    /// The selection stack of the current step; null before the first step.
    MaskUndo* GetCurrentMaskUndo() const { return CurrentMask(); }

    // IPhotoCoreUndoBase
    bool CanUndo() const override;
    bool CanRedo() const override;
    /// Undo and redo do nothing where CanUndo or CanRedo says no.
    void Undo() override;
    void Redo() override;
    /// Goes back (or forward) to the step the request names, 0xFFFFFFFF the
    /// image as opened, by recording that state as a new step.
    void Reset(const ResetSettings& settings) override;
    IUndoTransactionManager* GetTransactionManager() override;
    uint64_t GetMemoryUsage() const override;
    void AddStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                 const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo) override;
    /// Takes the current step's place; the history keeps its shape.
    void AddFrameStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                      const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo) override;

    // IPhotoCoreUndo
    uint64_t GetStepCount() const override;
    boost::intrusive_ptr<Proc::IDataVideo> GetStepFrame(uint32_t index) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetOriginalFrame() override;
    const SettingsCore& GetSettings(int index) const override;
    uint32_t GetCurrentStep() const override;
    int GetMaskIndex() const override;
    int MatchCurrentPackage(const std::string& packageName) const override;
    int MatchCurrentCustomFrame(const std::string& settingsName) const override;
    uint32_t GetLastNonCustomIndex() const override;
    uint32_t FindSettings(const EffectsSettings& effects) const override;
    void AddStepWithShapes(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                           const std::vector<ShapeInfo>& shapes) override;
    void PushMask(const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo) override;
    void PushMaskFromFrame(const boost::intrusive_ptr<Proc::IDataVideo>& mask) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetStepMask(uint32_t index) override;
    const MaskInfo& GetMaskInfo(int index) const override;
    uint64_t GetMaskPixelCount(const std::vector<uint8_t>& values) const override;
    /// Brings the selection of the current step's mask history back to its
    /// state at that index, as a new mask step.
    void ResetMask(uint32_t index) override;
    void CheckMemory() override;
    bool HasChanges() const override;
    /// The undo manager's tool, kept with the session.
    IToolsId& GetCurrentState() override;
    void ResetTextOffsets() override;
    void SetFileName(const std::string& name) override;

    // IPhotoCoreBackground
    /// The core flattens the foreground; the engine has nothing to do.
    void MergeForeground() override;
    boost::intrusive_ptr<Proc::IDataVideo> GetBackground(const ioPath& file) override;

    // ISerializable
    /// "Shape", "UndoManager", "Frames" (every frame written to its file
    /// first), "Background", then the steps: "Index" and "Items" with "Info",
    /// "FrameIndex" and "Mask" per step.
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Reads into an engine fresh from Create. A stored index outside its list
    /// throws PhotoCoreException TEMP_STORAGE_ERROR, so that the caller can
    /// start a new session instead.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    // IPhotoCoreShape
    void ApplyShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame) override;
    void ApplyShapes(const std::vector<ShapeInfo>& values) override;
    void UpdateShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame) override;
    void RemoveShapes(ShapeType mask, bool clearTool) override;
    uint64_t GetShapesCount(ShapeType mask) const override;
    uint64_t GetVisibleShapesCount(ShapeType mask) const override;
    std::vector<ShapeInfo> GetShapes(ShapeType mask) const override;
    std::vector<ShapeInfo> GetVisibleShapes(ShapeType mask) const override;
    uint32_t GetShapeUndoIndex(uint32_t shape) const override;
    const ShapeInfo& GetShapeInfo(uint32_t shape, int step) const override;
    boost::intrusive_ptr<Proc::IDataVideo> GetShapeFrame(uint32_t shape, int step) override;
    uint32_t GetShapeFrameIndex(uint32_t shape, int step) const override;
    void PushShape(const ShapeInfo& value) override;

    // IPhotoCoreVideoInfoProvider: never reads the frame.
    Conf::FrameInfo GetVideoInfo(int index) const override;
    // IDrawableItemHandler: the geometry of the last recorded frame.
    void SetDrawableFrameInfo(const Conf::FrameInfo& info) override;
    const Conf::FrameInfo& GetDrawableFrameInfo() const override;

    // Core::EventPublisher: handlers go to the undo manager.
    void RegisterEventHandler(IDrawerEventHandler* handler) override;
    void UnregisterEventHandler(IDrawerEventHandler* handler) override;

    // ISavable
    bool IsSaved() const override;
    void SetSaved(bool saved) override;

    // IDataOutputable
    void SetOutputFactory(OutputFactory factory) override;
    void SetSynchronousSave(bool synchronous) override;

protected:
    ~PhotoCoreUndo() override;

private:
    /// The settings steps, each with its own mask history, stored with it.
    class Steps : public TUndoImplTop<SettingsCore, MaskUndo>
    {
    public:
        explicit Steps(PhotoCoreUndo& engine);
        void SerializeItemExtra(const UndoItem& item,
                                const boost::intrusive_ptr<PhotoUtil::ISerializer>& element) const override;
        void DeserializeItemExtra(UndoItem& item,
                                  const boost::intrusive_ptr<const PhotoUtil::ISerializer>& element) override;
        using TUndoImpl::Deserialize;
        using TUndoImpl::Serialize;

    private:
        PhotoCoreUndo& m_engine;
    };

    /// The engine as a participant of its undo manager: the manager's steps
    /// name it, and its undo and redo move the selection or the step.
    class Participant : public IMultiUndoItem
    {
    public:
        explicit Participant(PhotoCoreUndo& engine);
        void Undo() override;
        void Redo() override;
        const std::string& GetName() const override;
        void DiscardRedo() override;
        uint32_t GetMaxFrameIndex() const override;

    private:
        PhotoCoreUndo& m_engine;
    };

    const Steps::UndoItem& Step(uint32_t index) const;
    MaskUndo* CurrentMask() const;
    bool Record(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo);
    void PushStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                  const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo);
    /// The mask history of a step of that frame, which becomes the drawable
    /// geometry.
    std::shared_ptr<MaskUndo> NewMask(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                      const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo);
    void ResetTo(const ResetSettings& request);
    void StepUndo();
    void StepRedo();
    void DiscardStepRedo();
    uint32_t GetMaxFrameIndex() const;
    void PublishStep(int32_t kind, int line);
    void PublishTool(IToolsId::Value tool, int line);
    void PublishChangeToSave(int line);

    RefCountImpl m_refCount;
    const Proc::ICoreFactories* const m_factories;
    const ioPath m_storageDir;
    const FrameStorage::NameGenerator m_nameGenerator;
    FrameStorage m_frameStorage;
    boost::intrusive_ptr<IUndoManager> m_undoManager;
    std::unique_ptr<ShapeUndo> m_shapes;
    std::unique_ptr<BackgroundStorage> m_backgrounds;
    Steps m_steps;
    Participant m_participant;
    Conf::FrameInfo m_drawableFrameInfo{};
};

} // namespace Orvane::PhotoCore
