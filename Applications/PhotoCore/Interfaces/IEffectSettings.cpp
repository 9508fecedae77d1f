#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettings.h"
#include "Applications/PhotoCore/Interfaces/Details/ClassIdRegistry.h"
#include "Applications/PhotoCore/Interfaces/Details/EffectSettingsRegistry.h"
#include "ParamCore/Settings.h"

#include <algorithm>

namespace Orvane::PhotoCore {

namespace {

template <class Pointer>
Pointer FindFirst(const std::vector<Pointer>& list, const std::string& classId)
{
    const auto it = std::find_if(list.begin(), list.end(), [&classId](const Pointer& effect) {
        if (!effect)
            return false;
        const Proc::Settings* parameters = EffectSettings::FindParameters(*effect);
        return parameters && parameters->GetClassId() == classId;
    });
    return it == list.end() ? Pointer() : *it;
}

} // namespace

IEffectSettings::~IEffectSettings() = default;

boost::intrusive_ptr<IEffectSettings> IEffectSettings::CreateEffectSettings(const std::string& classId)
{
    return CreateRegistered(GetEffectSettingsRegistry(), classId, "Effect");
}

boost::intrusive_ptr<IEffectSettings>
IEffectSettings::Find(const std::vector<boost::intrusive_ptr<IEffectSettings>>& list, const std::string& classId)
{
    return FindFirst(list, classId);
}

boost::intrusive_ptr<const IEffectSettings>
IEffectSettings::Find(const std::vector<boost::intrusive_ptr<const IEffectSettings>>& list, const std::string& classId)
{
    return FindFirst(list, classId);
}

bool IEffectSettings::Equal(const std::vector<boost::intrusive_ptr<const IEffectSettings>>& a,
                            const std::vector<boost::intrusive_ptr<const IEffectSettings>>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), &IEffectSettings::Equals);
}

bool IEffectSettings::Equals(const boost::intrusive_ptr<const IEffectSettings>& a,
                             const boost::intrusive_ptr<const IEffectSettings>& b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    return *a == *b;
}

std::vector<boost::intrusive_ptr<const IEffectSettings>>
IEffectSettings::ToConstList(const std::vector<boost::intrusive_ptr<IEffectSettings>>& list)
{
    return std::vector<boost::intrusive_ptr<const IEffectSettings>>(list.begin(), list.end());
}

} // namespace Orvane::PhotoCore
