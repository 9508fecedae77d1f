#include "Proc/Neural/DeepNeuralFactory.h"

#include "Proc/Neural/ModelFile.h"
#include "Proc/Neural/NeuralException.h"

#include "GlimmoraDeepNeuralModel/CreateDeepModel.h"

#include <boost/throw_exception.hpp>

#include <exception>
#include <string>

namespace Orvane::Proc {

DeepNeuralFactory::DeepNeuralFactory(ioPath modelsFolder) : m_modelsFolder(std::move(modelsFolder))
{
}

DeepNeuralFactory::~DeepNeuralFactory() = default;

std::shared_ptr<DeepNeuralFactory::Slot> DeepNeuralFactory::SlotOf(Neural::ModelFileId id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::shared_ptr<Slot>& slot = m_cache[id];
    if (!slot)
        slot = std::make_shared<Slot>();
    return slot;
}

std::shared_ptr<const Neural::IDeepNeuralModel> DeepNeuralFactory::Create(Neural::ModelFileId id) const
{
    // An id outside the table fails before it takes a place in the cache.
    Neural::ModelFile::GetBaseName(id);

    const std::shared_ptr<Slot> slot = SlotOf(id);
    std::lock_guard<std::mutex> loading(slot->loading);
    if (slot->model)
        return slot->model;

    // A missing file passes as it is (ModelFileNotFound).
    const ioPath path = Neural::ModelFile::GetFullExistingPath(m_modelsFolder, id);
    try {
        std::unique_ptr<Neural::IDeepNeuralModel> opened =
            Neural::CreateDeepModel(path, Neural::ModelFile::GetImplName(id));
        // A runtime that reports no model without an exception has failed to
        // load it: keeping an empty entry would make the id unusable for good.
        if (!opened)
            throw std::runtime_error("The model runtime returned no model for \"" + path.utf8string() + "\"");
        slot->model = std::shared_ptr<const Neural::IDeepNeuralModel>(std::move(opened));
    } catch (const std::exception& e) {
        BOOST_THROW_EXCEPTION(Neural::NeuralException(Neural::NeuralError::ModelLoadFailed)
                              << TagDescription(e.what()) << TagCallStack(GetCallStack()));
    }
    return slot->model;
}

} // namespace Orvane::Proc
