#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializableBase.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Proc {
class Settings;
}

namespace Orvane::PhotoCore {

class HelperSettings;

/// An effect's settings as the editor sees them: the parameter object of one
/// processing effect, the implementation that is to run it and how it is
/// applied (HelperSettings). Tools build them and hand them to the core, which
/// keeps them in every undo step and stores them in sessions and projects.
///
/// Each effect has its wrapper class (AcidSettings for
/// Proc::SettingsEffectAcid ...), made by the family's Create from parameters,
/// or with default parameters by class id:
/// @code
/// boost::intrusive_ptr<PhotoCore::IEffectSettings> blur =
///     PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBlur::CLASS_ID);
/// dynamic_cast<Proc::SettingsEffectBlur&>(blur->GetEffectSettingsRef()).SetKernelLength(3);
/// @endcode
/// The class id (GetClassId) is that of the parameter class. Objects live on
/// the heap only, held by boost::intrusive_ptr; one object is used by one
/// thread at a time.
class GLIMMORAPHOTOCORE_EXPORT IEffectSettings : public virtual IRefCountable,
                                                 public virtual PhotoUtil::ISerializableBase
{
public:
    /// How many frames the effect takes.
    enum InputType : int32_t
    {
        ONE_INPUT = 0,
        TWO_INPUTS = 1,
        VAR_INPUTS = 2,
    };

    /// "keyEffectsCollection": the collection of effects of an effect list.
    static const std::string EFFECTS;
    /// "keyEffectItem": one effect of a list.
    static const std::string EFFECT;
    /// "tagEffectSettingsHelper": the child node with an effect's apply
    /// options (HelperSettings).
    static const std::string HELPER_SETTINGS;
    /// "implName": the implementation that runs the effect.
    static const std::string IMPL_NAME;

    IEffectSettings() = default;
    IEffectSettings(const IEffectSettings&) = default;
    IEffectSettings(IEffectSettings&&) = default;
    IEffectSettings& operator=(const IEffectSettings&) = default;
    IEffectSettings& operator=(IEffectSettings&&) = default;

    /// A new object of the same class with equal parameters, implementation
    /// name and helper settings, and a count of its own.
    virtual boost::intrusive_ptr<IEffectSettings> Clone() const = 0;
    virtual const std::string& GetImplName() const = 0;
    /// The parameter object.
    virtual const Proc::Settings& GetEffectSettings() const = 0;
    /// The parameter object, to change in place: every holder of this object
    /// sees the change.
    virtual Proc::Settings& GetEffectSettingsRef() = 0;
    virtual const HelperSettings& GetHelperSettings() const = 0;
    virtual InputType GetInputType() const = 0;
    virtual HelperSettings& HelperSetting() = 0;
    /// Whether a following effect of the same class folds into this one
    /// through Add.
    virtual bool IsAdditive() const = 0;
    /// Whether applying the effect would leave the image as it is.
    virtual bool IsEmpty() const = 0;
    /// Copies parameters of the wrapper's own parameter class; another class
    /// throws std::bad_cast and changes nothing.
    virtual void SetEffectSettings(const Proc::Settings& settings) = 0;
    /// Folds an effect of the same wrapper class into this one (nothing,
    /// unless the class is additive); another class throws std::bad_cast.
    virtual void Add(const IEffectSettings& other) = 0;
    /// Same parameter class and equal parameters; the implementation name and
    /// the helper settings take no part.
    virtual bool operator==(const IEffectSettings& other) const = 0;
    bool operator!=(const IEffectSettings& other) const { return !(*this == other); }

    /// A new object with default parameters for the class id. Throws
    /// PhotoCore::PhotoCoreException (no error code) described as
    /// "Unknown Effect Setting type (<id>)!" for an id that no class bears.
    static boost::intrusive_ptr<IEffectSettings> CreateEffectSettings(const std::string& classId);

    /// The first effect of the list whose parameter object has the class id,
    /// or null; effects that carry no parameter object are passed over.
    static boost::intrusive_ptr<IEffectSettings> Find(const std::vector<boost::intrusive_ptr<IEffectSettings>>& list,
                                                      const std::string& classId);
    static boost::intrusive_ptr<const IEffectSettings>
    Find(const std::vector<boost::intrusive_ptr<const IEffectSettings>>& list, const std::string& classId);
    /// Same length, and at each position the same object (two nulls
    /// included) or two non-null effects equal by the first one's operator==.
    static bool Equal(const std::vector<boost::intrusive_ptr<const IEffectSettings>>& a,
                      const std::vector<boost::intrusive_ptr<const IEffectSettings>>& b);
    /// The same object (two nulls included), or two non-null effects equal by
    /// a's operator==.
    static bool Equals(const boost::intrusive_ptr<const IEffectSettings>& a,
                       const boost::intrusive_ptr<const IEffectSettings>& b);
    /// The same objects, in the same order, held as const.
    static std::vector<boost::intrusive_ptr<const IEffectSettings>>
    ToConstList(const std::vector<boost::intrusive_ptr<IEffectSettings>>& list);

protected:
    ~IEffectSettings() override;
};

} // namespace Orvane::PhotoCore
