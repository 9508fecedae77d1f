#pragma once

#include "ProcBridge/IImplInfo.h"
#include "ProcBridge/IMediaPluginRegistrator.h"

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace Orvane::Testing {

/// A plug-in registrator that records what a media plug-in's Registrator
/// does, call by call, and keeps the creators it is given.
class RecordingMediaRegistrator final : public Proc::IMediaPluginRegistrator
{
public:
    struct Call
    {
        /// "RegisterCreator" or "SetPreference".
        std::string operation;
        /// RegisterCreator: the creator; SetPreference: empty.
        boost::intrusive_ptr<Proc::IImplInfo> creator;
        /// SetPreference: its arguments.
        std::string implName;
        int rank = 0;
        std::string codecId;
    };

    RecordingMediaRegistrator();
    ~RecordingMediaRegistrator() override;

    void RegisterCreator(const boost::intrusive_ptr<Proc::IImplInfo>& creator) override;
    bool IsRegistered(const std::string& id, const std::string& implName) const override;
    std::vector<std::string> GetDecoderImplementations(const std::string& codecId) const override;
    std::vector<std::string> GetParserImplementations(const std::string& formatId) const override;
    void SetPreference(const std::string& implName, int rank, const std::string& codecId) override;

    std::vector<Call> calls;
};

} // namespace Orvane::Testing
