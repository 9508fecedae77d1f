#pragma once

#include "ConfBridge/FrameInfo.h"
#include "ParamCore/PixFmt.h"
#include "TestSupport/Framework/ForwardingEffectFactory.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Orvane::Testing {

/// An effect factory over another that records which effects are made and,
/// for one-input effects, every frame they process: what came in and what
/// the frame reference held afterwards.
class RecordingEffectFactory : public ForwardingEffectFactory
{
public:
    struct Run
    {
        std::string classId;
        Conf::FrameInfo input;
        PixFmt inputFormat = PIX_FMT_NONE;
        Conf::FrameInfo output;
        PixFmt outputFormat = PIX_FMT_NONE;
    };

    /// What the factory saw, shared with the effects it made.
    struct Journal
    {
        std::vector<std::string> created; ///< class ids in order of creation requests
        std::vector<Run> runs;

        size_t CreatedCount(const std::string& classId) const;
        std::vector<Run> RunsOf(const std::string& classId) const;
    };

    explicit RecordingEffectFactory(boost::intrusive_ptr<Proc::IEffectFactory> wrapped);

    boost::intrusive_ptr<Proc::IOneInputEffectVideo>
    CreateOneInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker = {}) const override;
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo>
    CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker = {}) const override;
    boost::intrusive_ptr<Proc::IVarInputEffectVideo>
    CreateVarInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker = {}) const override;

    Journal& GetJournal() const { return *m_journal; }

protected:
    ~RecordingEffectFactory() override;

private:
    std::shared_ptr<Journal> m_journal;
};

} // namespace Orvane::Testing
