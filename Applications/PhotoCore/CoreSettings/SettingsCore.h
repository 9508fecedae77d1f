#pragma once

#include "Applications/PhotoCore/CoreSettings/BackgroundSettings.h"
#include "Applications/PhotoCore/CoreSettings/CustomFrameSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/GeneralFrameSettings.h"
#include "Applications/PhotoCore/CoreSettings/PassThroughSettings.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::PhotoCore {

/// The editing state of one image at one undo step: the effects that make the
/// current picture from the loaded image, what passes through to the saved
/// file, where the frame comes from, and an optional background and custom
/// frame.
///
/// A copy shares nothing with its source: the effects, the background and the
/// custom frame are cloned, so an undo step never changes with later edits.
/// The getters and setters of the background and the custom frame, by
/// contrast, hand the very object in and out.
/// @code
/// PhotoCore::SettingsCore next = PhotoCore::IPhotoCore::PrepareFrameInfo(current, effects);
/// next.SettingsPassThrough().SetResolution(300.0);
/// @endcode
/// Stored form: "tagPassThroughSettings", "tagEffectSettings" and
/// "tagGeneralFrameSettings", then "tagBackgroundSettings" and
/// "tagCustomFrameSettings" when present, each as a child object.
class GLIMMORAPHOTOCORE_EXPORT SettingsCore : public virtual PhotoUtil::ISerializable
{
public:
    /// The names of a saved session's sections, kept with the state they
    /// carry: the root node, then the sections the core writes beside its
    /// undo history.
    static const std::string SESSION_ROOT;
    static const std::string SESSION_UI_SETTINGS;
    static const std::string SESSION_IMAGE_METADATA;
    static const std::string SESSION_FORMAT_CODEC;
    static const std::string SESSION_SAVE_SETTINGS;
    static const std::string SESSION_BRUSH_SETTINGS;
    static const std::string SESSION_PAINTER_SETTINGS;
    static const std::string SESSION_CUSTOM_FRAME;

    SettingsCore();
    /// A clone of the effect as the only entry; the effect must not be null.
    explicit SettingsCore(const boost::intrusive_ptr<const IEffectSettings>& effect);
    /// The effect object itself as the only entry, shared with the caller.
    explicit SettingsCore(const boost::intrusive_ptr<IEffectSettings>& effect);
    SettingsCore(const SettingsCore& other);
    SettingsCore& operator=(const SettingsCore& other);
    ~SettingsCore() override;

    EffectsSettings& SettingsEffects() { return m_effects; }
    const EffectsSettings& SettingsEffects() const { return m_effects; }
    GeneralFrameSettings& SettingsGeneral() { return m_general; }
    const GeneralFrameSettings& SettingsGeneral() const { return m_general; }
    PassThroughSettings& SettingsPassThrough() { return m_passThrough; }
    const PassThroughSettings& SettingsPassThrough() const { return m_passThrough; }

    boost::intrusive_ptr<const BackgroundSettings> GetBackgroundSettings() const { return m_background; }
    /// Null removes the background.
    void SetBackgroundSettings(const boost::intrusive_ptr<BackgroundSettings>& background)
    {
        m_background = background;
    }
    boost::intrusive_ptr<const CustomFrameSettings> GetCustomFrameSettings() const { return m_customFrame; }
    /// Null removes the custom frame.
    void SetCustomFrameSettings(const boost::intrusive_ptr<CustomFrameSettings>& customFrame)
    {
        m_customFrame = customFrame;
    }

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing child keeps its member. A stored background or custom frame
    /// is read into a new object that replaces the held one, so whoever still
    /// holds the old object keeps its values; a missing one is never cleared.
    /// An unknown effect class throws, keeping what was read before it.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    PassThroughSettings m_passThrough;
    EffectsSettings m_effects;
    GeneralFrameSettings m_general;
    boost::intrusive_ptr<BackgroundSettings> m_background;
    boost::intrusive_ptr<CustomFrameSettings> m_customFrame;
};

} // namespace Orvane::PhotoCore
