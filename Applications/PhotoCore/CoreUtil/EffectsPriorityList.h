#pragma once

#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <map>
#include <set>
#include <string>

namespace Orvane::PhotoCore::CoreUtil {

/// The effects of a package in the order they run: by a fixed priority of
/// their class id (inverse diffusion first, smart blur and colour balance
/// last, every other effect in between), ties by class id. An effect's class
/// id is its key, so a package holds at most one effect of each class.
/// @code
/// EffectsPriorityList::EffectSet set;
/// EffectsPriorityList::Replace(set, blur); // a later blur replaces an earlier one
/// drawer->ApplySettings(state, EffectsPriorityList::GetPriorityMap());
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT EffectsPriorityList
{
public:
    using Effect = boost::intrusive_ptr<const IEffectSettings>;

    struct GLIMMORAPHOTOCORE_EXPORT Order
    {
        bool operator()(const Effect& a, const Effect& b) const;
    };
    using EffectSet = std::set<Effect, Order>;

    /// Class id to priority for the classes that do not count as 0; the core
    /// orders a state's effects by it too.
    static const std::map<std::string, int>& GetPriorityMap();
    static int GetPriority(const std::string& classId);
    /// Puts the effect in place of the set's effect of the same class id.
    static void Replace(EffectSet& set, const Effect& effect);

protected:
    EffectsPriorityList();
    ~EffectsPriorityList();

    EffectSet m_effects;
};

} // namespace Orvane::PhotoCore::CoreUtil
