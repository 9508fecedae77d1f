#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Orvane::Core {
class IProgressController;
class Property;
} // namespace Orvane::Core

namespace Orvane::Proc {

class IData;
class Settings;

/// A processing effect: it is given its parameters (a Settings subclass of the
/// effect's class id) and then processes data. An effect object serves one
/// thread at a time. The input kinds (IOneInputEffect, ITwoInputEffect,
/// IVarInputEffect) implement the data-level entries; the progress
/// operations are the framework's.
class PROCFRAMEWORK_EXPORT IEffect : public virtual IRefCountable
{
public:
    /// What the effect tells about itself; the framework's effects answer an
    /// empty property.
    virtual Core::Property GetInfo() const = 0;
    /// Takes a copy of the parameters. Parameters of another class throw
    /// std::bad_cast.
    virtual void SetSettings(const Settings& settings) = 0;
    /// Completes work that the effect postponed (nothing for most effects).
    virtual void Flush() = 0;
    /// Back to the state after construction.
    virtual void Reset() = 0;
    /// Processes a list of data and answers the result.
    virtual boost::intrusive_ptr<IData> ProcessData(const std::vector<boost::intrusive_ptr<IData>>& data) = 0;
    virtual Core::Property GetStatistic() const = 0;
    virtual const Settings& GetSettingsBase() const = 0;
    /// The controller that receives the progress; may be empty.
    virtual void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller);
    virtual const boost::intrusive_ptr<Core::IProgressController>& GetProgress() const;
    virtual boost::intrusive_ptr<Core::IProgressController>& GetProgress();
    /// Hands a progress value to the controller, when there is one.
    virtual void SetProgress(int64_t progress);
    /// Whether the effect runs on a graphics device.
    virtual bool IsGpuEffect() const = 0;
    /// Processes one data item in place (the pointer may be replaced).
    virtual void ProcessData(boost::intrusive_ptr<IData>& data) = 0;

protected:
    IEffect();
    IEffect(const IEffect&);
    IEffect& operator=(const IEffect&);
    ~IEffect() override;

private:
    boost::intrusive_ptr<Core::IProgressController> m_progress;
};

} // namespace Orvane::Proc
