#pragma once

#include "GlimmoraNeuralExport.h"

#include "Proc/Neural/Interfaces/IDeepNeuralFactory.h"

#include "XylFilesystem/ioPath.h"

#include <map>
#include <memory>
#include <mutex>

namespace Orvane::Proc {

/// Loads neural models from the models folder and keeps each for the
/// factory's life, so that a model file is opened at most once per factory.
///
/// Create is safe from any thread. A load holds the id's own lock only:
/// requests for other ids, cached or not, do not wait behind it, and two
/// threads asking for the same new id load it once.
/// @code
/// Proc::DeepNeuralFactory factory(modelsFolder);
/// std::shared_ptr<const Neural::IDeepNeuralModel> tagger = factory.Create(Neural::ModelFileId::AutoTagger);
/// @endcode
class GLIMMORANEURAL_EXPORT DeepNeuralFactory : public IDeepNeuralFactory
{
public:
    /// Keeps the folder; nothing is read until a model is requested.
    explicit DeepNeuralFactory(ioPath modelsFolder);
    ~DeepNeuralFactory() override;

    DeepNeuralFactory(const DeepNeuralFactory&) = delete;
    DeepNeuralFactory& operator=(const DeepNeuralFactory&) = delete;

    /// The cached model, or the model loaded now from the id's file.
    /// std::out_of_range for an id outside the model table; NeuralException
    /// with ModelFileNotFound when the file is missing, with ModelLoadFailed
    /// (and the runtime's message as TagDescription) when it cannot be
    /// opened. A failed load is tried again by the next request.
    std::shared_ptr<const Neural::IDeepNeuralModel> Create(Neural::ModelFileId id) const override;

private:
    /// One id's place in the cache: its lock is held while its model loads.
    struct Slot
    {
        std::mutex loading;
        std::shared_ptr<const Neural::IDeepNeuralModel> model;
    };

    std::shared_ptr<Slot> SlotOf(Neural::ModelFileId id) const;

    const ioPath m_modelsFolder;
    mutable std::mutex m_mutex;
    mutable std::map<Neural::ModelFileId, std::shared_ptr<Slot>> m_cache;
};

} // namespace Orvane::Proc
