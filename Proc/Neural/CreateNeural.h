#pragma once

#include "GlimmoraNeuralExport.h"

#include "Proc/Neural/Interfaces/NeuralIds.h"
#include "Proc/Neural/NeuralType.h"

#include <memory>

namespace Orvane::Proc {

class ICoreFactories;

namespace Neural {

class NeuralBase;

/// A new task of the kind, with its models loaded through the core factories'
/// deep neural factory; empty, without an error, for a kind outside
/// NeuralType. Failures of the construction (a missing or unloadable model
/// file, a missing tag vocabulary) pass to the caller.
GLIMMORANEURAL_EXPORT std::shared_ptr<NeuralBase> CreateNeural(NeuralType type, ImplName implName,
                                                               const ICoreFactories* coreFactories);

} // namespace Neural
} // namespace Orvane::Proc
