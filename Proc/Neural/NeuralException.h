#pragma once

#include "GlimmoraNeuralExport.h"

#include "XylException/Exception.h"

#include <boost/exception/error_info.hpp>

#include <cstdint>
#include <exception>

namespace Orvane::Proc::Neural {

/// Failures of the neural library that a user can act on.
enum class NeuralError : int32_t
{
    ModelFileNotFound = 1, ///< the model file of an id is not in the models folder
    ModelLoadFailed = 2, ///< the runtime could not open the model file, or it could not be kept
};

/// The NeuralError of a NeuralException.
typedef boost::error_info<struct TagNeuralErrorCode_, NeuralError> TagNeuralErrorCode;

/// The neural library's exception. Its meaning lies in the attached records
/// (TagNeuralErrorCode, TagDescription, TagCallStack); what() says nothing
/// beyond "Unknown exception". Thrown through boost::throw_exception, so it can
/// be caught as NeuralException, boost::exception or std::exception:
/// @code
/// try { factory.Create(id); }
/// catch (const NeuralException& e) {
///     if (const NeuralError* code = boost::get_error_info<TagNeuralErrorCode>(e)) ...
/// }
/// @endcode
class GLIMMORANEURAL_EXPORT NeuralException : public virtual std::exception,
                                              public virtual boost::exception,
                                              public virtual Exception
{
public:
    NeuralException();
    /// Attaches the code as TagNeuralErrorCode.
    explicit NeuralException(NeuralError error);
    NeuralException(const NeuralException& other);
    NeuralException(NeuralException&& other) noexcept;
    NeuralException& operator=(const NeuralException& other);
    NeuralException& operator=(NeuralException&& other) noexcept;
    ~NeuralException() override;

    const char* what() const noexcept override;
};

} // namespace Orvane::Proc::Neural
