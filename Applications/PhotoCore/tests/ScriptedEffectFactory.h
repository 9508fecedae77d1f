#pragma once

#include "TestSupport/Framework/ForwardingEffectFactory.h"

#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IProgressController.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Proc {
class Settings;
}

namespace Orvane::Testing {

/// An effect factory for the core's tests: class ids given a script run it,
/// every other class id goes to the wrapped factory (the framework's, so that
/// helpers still convert, crop and resize for real). A script is a list of
/// implementations, each a body that works on the frame list as the effect
/// sees it (element 0 in and out; a second input; all frames of a variable-
/// input effect, whose element 0 afterwards is the result). The factory
/// records each effect it makes and each run.
/// @code
/// auto effects = boost::intrusive_ptr<ScriptedEffectFactory>(new ScriptedEffectFactory(framework));
/// effects->Script("TEST_EFFECT", ScriptedEffectFactory::ONE, {{"FIRST", failing}, {"SECOND", working}});
/// @endcode
class ScriptedEffectFactory : public ForwardingEffectFactory
{
public:
    typedef std::vector<boost::intrusive_ptr<Proc::IDataVideo>> Frames;
    /// The body of an implementation; the parameters are those it was given.
    typedef std::function<void(Frames& frames, const Proc::Settings& settings)> Body;
    typedef std::vector<std::pair<std::string, Body>> Implementations;

    enum Kind
    {
        ONE,
        TWO,
        VAR
    };

    struct Journal
    {
        /// "<class id>/<implementation>" of every effect made, in order.
        std::vector<std::string> created;
        /// The same for every run that started.
        std::vector<std::string> runs;
        /// The progress controller each scripted effect was given.
        std::vector<boost::intrusive_ptr<Core::IProgressController>> progress;
    };

    using ForwardingEffectFactory::ForwardingEffectFactory;

    void Script(const std::string& classId, Kind kind, Implementations implementations);

    Journal& GetJournal() const { return *m_journal; }

    boost::intrusive_ptr<Proc::IOneInputEffectVideo>
    CreateOneInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker = {}) const override;
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo>
    CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker = {}) const override;
    boost::intrusive_ptr<Proc::IVarInputEffectVideo>
    CreateVarInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker = {}) const override;
    std::vector<std::string> GetOneInputImplementations(const std::string& classId) const override;
    std::vector<std::string> GetTwoInputImplementations(const std::string& classId) const override;
    std::vector<std::string> GetVarInputImplementations(const std::string& classId) const override;

protected:
    ~ScriptedEffectFactory() override;

private:
    const Implementations* Find(Kind kind, const std::string& classId) const;
    const Body& FindBody(Kind kind, const std::string& classId, const std::string& implName) const;
    std::vector<std::string> Names(Kind kind, const std::string& classId) const;

    std::map<std::pair<Kind, std::string>, Implementations> m_scripts;
    std::shared_ptr<Journal> m_journal = std::make_shared<Journal>();
};

} // namespace Orvane::Testing
