#pragma once

#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace Orvane::Proc {

class IImplInfo;

/// What a media plug-in's export receives:
/// @code
/// extern "C" ORVANE_MODULE_EXPORT void Registrator(Orvane::Proc::IMediaPluginRegistrator* registrator);
/// @endcode
/// The plug-in registers its parser and decoder creators and may state
/// preferences among decoder implementations. Registration happens while the
/// framework loads its plug-ins; lookups may come from any thread afterwards.
class PROCFRAMEWORK_EXPORT IMediaPluginRegistrator
{
public:
    virtual ~IMediaPluginRegistrator();
    /// Takes a reference to an IParserCreator or an IDecoderCreator (anything
    /// else throws std::invalid_argument). A creator of the same kind, id and
    /// implementation name as one registered before replaces it.
    virtual void RegisterCreator(const boost::intrusive_ptr<IImplInfo>& creator) = 0;
    /// Whether a creator of that id and implementation name is registered.
    virtual bool IsRegistered(const std::string& id, const std::string& implName) const = 0;
    /// The implementation names of the decoders of a codec id, most preferred
    /// first.
    virtual std::vector<std::string> GetDecoderImplementations(const std::string& codecId) const = 0;
    /// The implementation names of the parsers of a container format, in
    /// registration order.
    virtual std::vector<std::string> GetParserImplementations(const std::string& formatId) const = 0;
    /// Ranks a decoder implementation for a codec id: the lowest rank is
    /// picked first when a caller names no implementation; unranked decoders
    /// come after ranked ones, in registration order.
    virtual void SetPreference(const std::string& implName, int rank, const std::string& codecId) = 0;
};

} // namespace Orvane::Proc
