#pragma once

#include "GlimmoraNeuralExport.h"

#include "Proc/Neural/Interfaces/NeuralIds.h"

#include <string>

namespace Orvane {
class ioPath;
}

namespace Orvane::Proc::Neural {

/// The fixed table of model files: each ModelFileId's file base name and the
/// runtime implementation that opens it. A model's file is its base name with
/// ".dat", directly in the models folder.
///
/// Every lookup of an id outside the table throws std::out_of_range with
/// "invalid map<K, T> key". The table is complete before the library can be
/// called and never changes, so lookups are safe from any thread.
class ModelFile
{
public:
    /// The base name without extension ("DeepAdjuster256" for id 3; empty for 0).
    GLIMMORANEURAL_EXPORT static std::string GetBaseName(ModelFileId id);

    /// `folder` joined with the id's file name when that file exists;
    /// otherwise NeuralException with ModelFileNotFound, the description
    /// "Model not installed: " and the base name, and the call stack.
    GLIMMORANEURAL_EXPORT static ioPath GetFullExistingPath(const ioPath& folder, ModelFileId id);

    /// The runtime implementation that opens the id's file.
    static ImplName GetImplName(ModelFileId id);
};

} // namespace Orvane::Proc::Neural
