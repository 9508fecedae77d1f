#pragma once

#include "Applications/PhotoCore/Core/AppliedStatistic.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawerContour.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawerCopyPaste.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawerPainter.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreShape.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreVideoProvider.h"
#include "Applications/PhotoCore/Interfaces/IToolsId.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {

class CustomFrameSettings;
class EffectsSettings;
class IDebug;
class IEffectSettings;
class IPhotoCoreBackground;
class ResetSettings;
class SettingsCore;
struct MaskInfo;

/// The core's drawing interface, what most tools see of an editor core:
/// applying effects to the image (asynchronously, as a new undo step) or to
/// frames of the caller's own (at once), and the queries over the undo
/// history that tools need. A step index of -1 is the current step.
/// @code
/// boost::intrusive_ptr<PhotoCore::IEffectSettings> blur =
///     PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBlur::CLASS_ID);
/// drawer->ApplyEffect(blur, {});                     // a new undo step, on the core's threads
/// auto results = drawer->ApplyEffect(frames, blur, PhotoCore::IPhotoCoreDrawer::CONVERT_TO_WORKING_FORMAT);
/// @endcode
///
/// An implementation that overrides some of the ApplyEffect overloads brings
/// the others back into its scope (using IPhotoCoreDrawer::ApplyEffect).
///
/// It also names the effect packages that the core treats by name (neural
/// enhance and denoise and the old-photo restoration run apart from all
/// others, copy and paste reports its own statistics, the reset package resets
/// every effect).
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreDrawer : public virtual IToolsId,
                                                  public virtual IPhotoCoreVideoProvider,
                                                  public virtual IPhotoCoreShape,
                                                  public virtual IPhotoCoreDrawerContour,
                                                  public virtual IPhotoCoreDrawerCopyPaste,
                                                  public virtual IPhotoCoreDrawerPainter
{
public:
    // Shapes given as values, or flattened by a renderer.
    using IPhotoCoreDrawerCopyPaste::ApplyShapes;
    using IPhotoCoreShape::ApplyShapes;

    /// How the frames of an apply to frames come back.
    enum ApplyEffectMode : int32_t
    {
        /// As the effects returned them.
        KEEP_FORMAT = 0,
        /// Every produced frame in the core's working pixel format.
        CONVERT_TO_WORKING_FORMAT = 1,
    };

    /// The shapes an apply made, each with its frame.
    using ShapeFrames = std::vector<std::pair<ShapeInfo, boost::intrusive_ptr<Proc::IDataVideo>>>;
    using Frames = std::vector<boost::intrusive_ptr<Proc::IDataVideo>>;
    /// Parameter class id to rank; callers that do not care pass an empty map.
    using EffectOrder = std::map<std::string, int>;

    /// The user interface's rendering of the whole image as its scene shows
    /// it (the overlay shapes drawn in); the core's full-size frames come
    /// from it when one is set.
    class GLIMMORAPHOTOCORE_EXPORT IPreviewFrameSource
    {
    public:
        /// The rendering cut by the margins (pixels off the left, right, top
        /// and bottom edge); empty when it cannot render.
        virtual boost::intrusive_ptr<Proc::IDataVideo> GetPreviewFrame(const Proc::CropInfo& margins) = 0;

    protected:
        virtual ~IPreviewFrameSource();
    };

    /// The print resolution, in dots per inch, that stands for an unknown one.
    static constexpr int RESOLUTION_DEFAULT = 96;

    /// The empty name: a package without a name compares equal to it.
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_ENHANCE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_ENHANCE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_WHITE_BALANCE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_DENOISE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_COPYPASTE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_EFFECTS;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RETOUCH;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_ROTATE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESIZE;
    static const std::string VAL_CUSTOM_FRAME_SETTINGS_NAME_COLLAGE;

    IPhotoCoreDrawer();
    IPhotoCoreDrawer(const IPhotoCoreDrawer& other);
    IPhotoCoreDrawer& operator=(const IPhotoCoreDrawer& other);

    /// Applies the effects to the image as its next state, on the core's
    /// threads; waits for the end only when the effects ask to. Failures reach
    /// the core-event handlers.
    virtual void ApplyEffect(const EffectsSettings& effects, const EffectOrder& order) = 0;
    /// The same with a whole state.
    virtual void ApplySettings(const SettingsCore& settings, const EffectOrder& order) = 0;
    /// One effect on the caller's frames; the effect-list overload does the
    /// work, so an implementation that replaces that one serves both.
    virtual ShapeFrames ApplyEffect(Frames& frames, boost::intrusive_ptr<const IEffectSettings> effect,
                                    ApplyEffectMode mode);
    /// An effect list on the caller's frames, as a default state holding it.
    /// The list is not changed.
    virtual ShapeFrames ApplyEffect(Frames& frames, EffectsSettings& effects, ApplyEffectMode mode);
    /// Applies the state's effects to the frames at once, on the calling
    /// thread; the undo history is not touched. Failures are thrown.
    virtual ShapeFrames ApplyEffectToFrames(Frames& frames, const SettingsCore& settings, ApplyEffectMode mode) = 0;
    /// The usage event of the last apply, for callers that send it themselves.
    virtual const AppliedStatistic& GetLastStatisticsEvent() const = 0;
    /// The current step holds shapes, a mask, or effects other than a reset
    /// back to the opened image.
    virtual bool HasChanges() const = 0;
    /// Not owned; null to clear.
    virtual void SetPreviewFrameSource(IPreviewFrameSource* source) = 0;
    /// Replaces the image by a made-up frame (a collage, a blank canvas),
    /// hiding the shapes; a non-empty list becomes the new step's shapes.
    virtual void ApplyCustomFrame(const boost::intrusive_ptr<CustomFrameSettings>& settings,
                                  const std::vector<ShapeInfo>& shapes) = 0;
    /// Takes the history back to the step the settings name and shows the
    /// hidden shapes again.
    virtual void RevertCustomFrame(const ResetSettings& settings) = 0;
    virtual const SettingsCore& GetSettings(int index) const = 0;
    /// The step whose effects are not a reset, following the package indices
    /// of reset steps back; 0 or -1 when the chain ends there.
    virtual int FindNonResetStep(int index) const = 0;
    /// The current step index when its custom frame carries that settings
    /// name, else -1.
    virtual int MatchCurrentCustomFrame(const std::string& settingsName) const = 0;
    /// The first effect of the current step of that parameter class, or null.
    virtual boost::intrusive_ptr<IEffectSettings> FindEffect(const std::string& classId) const = 0;
    /// The package index of the current step's effects when their package has
    /// that name, else -1.
    virtual int MatchCurrentPackage(const std::string& packageName) const = 0;
    virtual int GetCurrentStepIndex() const = 0;
    /// Resets the current step's selection by the flags word of a
    /// ResetSettings.
    virtual void ForwardToCurrentStep(uint32_t flags) = 0;
    /// The step's selection mask, null when none.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetMaskFrame(int index) = 0;
    /// A mask frame (one byte per pixel) of the image's size, nothing selected.
    virtual boost::intrusive_ptr<Proc::IDataVideo> CreateBlackFrame() = 0;
    virtual const MaskInfo& GetMaskInfo(int index) const = 0;
    virtual IPhotoCoreBackground& GetBackground() = 0;
    virtual IDebug& GetDebugEngine() = 0;
    virtual const Proc::ICoreFactories* GetCoreFactories() const = 0;

    /// One effect as the image's next state (the effect-list ApplyEffect).
    void ApplyEffect(boost::intrusive_ptr<const IEffectSettings> effect, const EffectOrder& order);

protected:
    ~IPhotoCoreDrawer() override;
};

} // namespace Orvane::PhotoCore
