#pragma once

#include "Applications/PhotoCore/CoreSettings/HelperSettings.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "GlimmoraPhotoCoreExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace Orvane::PhotoUtil {
class ISerializer;
}

namespace Orvane::PhotoCore {

/// The part every effect-settings class shares: the reference count, the
/// implementation name (Proc::ImplNames::DEFAULT at first, which lets the
/// effect factory choose) and the helper settings. The wrapper templates
/// (EffectSettingsImpl and the layers over it) add the parameter object.
///
/// Stored form: "implName" (text), then "tagEffectSettingsHelper" (the helper
/// settings as a child object); each class writes its own values after these
/// at the same level. Reading keeps what a missing key would have given.
///
/// Effect lists are stored as a collection with one item per effect, holding
/// the effect as the child object "keyEffectItem" under its class id, and are
/// read back by creating each effect by that id:
/// @code
/// PhotoCore::EffectSettings::Serialize(node, PhotoCore::IEffectSettings::EFFECTS, effects);
/// PhotoCore::EffectSettings::Deserialize(node, PhotoCore::IEffectSettings::EFFECTS, effects);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT EffectSettings : public IEffectSettings
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// How deep effect lists may nest when read: a list whose effect holds
    /// lists of its own, and so on.
    static constexpr int MAX_LIST_NESTING = 32;

    const std::string& GetImplName() const override;
    const HelperSettings& GetHelperSettings() const override;
    HelperSettings& HelperSetting() override;
    /// False: no effect folds into another unless its class says so.
    bool IsAdditive() const override;
    /// False: the effect runs unless its class says it changes nothing.
    bool IsEmpty() const override;

    /// "implName" and "tagEffectSettingsHelper".
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing name or helper child leaves the value as it is.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    /// Writes the list under the key, in list order; an empty list is an
    /// empty collection. A null element cannot be stored and is left out.
    static void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer, const std::string& key,
                          const std::vector<boost::intrusive_ptr<IEffectSettings>>& list);
    static void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer, const std::string& key,
                          const std::vector<boost::intrusive_ptr<const IEffectSettings>>& list);
    /// Empties the list, then appends the effects stored under the key, each
    /// created by its class id and read from its item; a missing key leaves
    /// the list empty, an item without "keyEffectItem" is passed over. An
    /// unknown class id throws from CreateEffectSettings and keeps the effects
    /// read before it; a list nested more than MAX_LIST_NESTING deep throws
    /// PhotoCore::PhotoCoreException, so that crafted data cannot exhaust
    /// the stack.
    static void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer,
                            const std::string& key, std::vector<boost::intrusive_ptr<IEffectSettings>>& list);

    /// The effect's parameter object, or null for an effect that carries none
    /// (an EffectSettingsSimple made without parameters or read back from
    /// storage). Never throws.
    static const Proc::Settings* FindParameters(const IEffectSettings& effect);

protected:
    EffectSettings();
    /// Copies the name and the helper settings; the copy counts its own
    /// references.
    EffectSettings(const EffectSettings& other);
    /// Copies the name and the helper settings; both counts stay.
    EffectSettings& operator=(const EffectSettings& other);
    ~EffectSettings() override;

    void SetImplName(const std::string& name);

private:
    RefCountImpl m_refCount;
    std::string m_implName;
    HelperSettings m_helperSettings;
};

} // namespace Orvane::PhotoCore
