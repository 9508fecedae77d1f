#pragma once

#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "ProcBridge/IVarInputEffectVideo.h"
#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace Orvane::Proc {

/// Makes effects by the class id of their parameter class and an
/// implementation name; ImplNames::DEFAULT asks for the first implementation
/// known for the class id. Safe to use from several threads.
/// @code
/// boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter = factory->CreateOneInputEffect(
///     Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT);
/// @endcode
class PROCFRAMEWORK_EXPORT IEffectFactory : public virtual IRefCountable
{
public:
    /// A new effect; `tracker` (may be empty) receives the effect's failure
    /// reports. Throws Proc::EffectException "Cannot find effect with class
    /// id: " + the class id when no implementation of that name is known.
    virtual boost::intrusive_ptr<IOneInputEffectVideo>
    CreateOneInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<ICoreTracker>& tracker = {}) const = 0;
    virtual boost::intrusive_ptr<ITwoInputEffectVideo>
    CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<ICoreTracker>& tracker = {}) const = 0;
    virtual boost::intrusive_ptr<IVarInputEffectVideo>
    CreateVarInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<ICoreTracker>& tracker = {}) const = 0;
    /// The implementation names known for a class id, the default first;
    /// empty for an unknown class id.
    virtual std::vector<std::string> GetOneInputImplementations(const std::string& classId) const = 0;
    virtual std::vector<std::string> GetTwoInputImplementations(const std::string& classId) const = 0;
    virtual std::vector<std::string> GetVarInputImplementations(const std::string& classId) const = 0;

protected:
    ~IEffectFactory() override;
};

} // namespace Orvane::Proc
