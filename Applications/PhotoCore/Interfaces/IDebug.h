#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <string>

namespace Orvane::PhotoCore {

/// A diagnostic handle on the core: one integer, the debug value, and a reset
/// of the current selection with it as reset flags. No operation throws;
/// failures go to the core-event handlers.
class GLIMMORAPHOTOCORE_EXPORT IDebug
{
public:
    IDebug() = default;
    IDebug(const IDebug&) = default;
    IDebug& operator=(const IDebug&) = default;
    virtual ~IDebug();

    /// Resets the current selection with the debug value as flags.
    virtual void ApplyDebugReset(const std::string& text) = 0;
    virtual void DebugNoOpA(const std::string& text) = 0;
    virtual void DebugNoOpB(const std::string& text) = 0;
    virtual void SetDebugValue(int value, const std::string& text) = 0;
    virtual void DebugNoOpC(const std::string& text) = 0;
    virtual void DebugNoOpD(const std::string& text) = 0;
    virtual const int& GetDebugValue() const = 0;
};

} // namespace Orvane::PhotoCore
