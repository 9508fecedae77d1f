#pragma once

#include "Applications/PhotoCore/Helpers/IApplyEffectHelper.h"
#include "GlimmoraPhotoCoreExport.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Core {
class PerformanceTimer;
}

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::PhotoCore {

class IPhotoCoreUndo;

namespace Helpers {

/// Hands out the apply helper of an effect by the class id of its
/// parameters; an effect without a row of its own gets the plain
/// ApplyEffectHelper that carries the current mask along unchanged
/// (APPLY_KEEP_MASK). The key ALPHA_HELPER gives a bare AlphaHelper. The
/// factory owns none of what it is given: the core keeps one for its life,
/// the painters make one when they need a helper.
/// @code
/// Helpers::ApplyEffectHelperFactory helpers(factories, timer, undo);
/// boost::intrusive_ptr<Helpers::IApplyEffectHelper> helper = helpers.Create(Proc::SettingsEffectCrop::CLASS_ID);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT ApplyEffectHelperFactory
{
public:
    typedef std::function<boost::intrusive_ptr<IApplyEffectHelper>(const Proc::ICoreFactories*, Core::PerformanceTimer&,
                                                                   const boost::intrusive_ptr<IPhotoCoreUndo>&)>
        Creator;
    /// A class id (a reference to the parameter class's CLASS_ID) and the
    /// creator of its helper.
    typedef std::vector<std::pair<std::reference_wrapper<const std::string>, Creator>> Table;

    /// "applyEffectAlphaHelper": no effect's class id.
    static const std::string ALPHA_HELPER;

    ApplyEffectHelperFactory(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                             const boost::intrusive_ptr<IPhotoCoreUndo>& undo);

    /// Never null: the first row of the table with exactly this class id, or
    /// the default helper.
    boost::intrusive_ptr<IApplyEffectHelper> Create(const std::string& classId) const;

    /// The rows in lookup order, built on first use and never changed.
    static const Table& GetTable();

private:
    const Proc::ICoreFactories* m_factories;
    Core::PerformanceTimer* m_timer;
    const boost::intrusive_ptr<IPhotoCoreUndo>* m_undo;
};

} // namespace Helpers

} // namespace Orvane::PhotoCore
