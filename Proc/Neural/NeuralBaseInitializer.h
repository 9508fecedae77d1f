#pragma once

#include "Proc/Neural/Interfaces/NeuralIds.h"

namespace Orvane::Proc {

class ICoreFactories;

namespace Neural {

/// What every task is constructed from.
struct NeuralBaseInitializer
{
    /// As given to CreateNeural; tasks may pass it on.
    ImplName implName = ImplName::Default;
    /// Not owned; must outlive the task.
    const ICoreFactories* coreFactories = nullptr;
};

} // namespace Neural
} // namespace Orvane::Proc
