#pragma once

#include "GlimmoraPluginsIntExport.h"

#include <QString>

#include <functional>
#include <string>

namespace Orvane::Glimmora {

/// What one info tip shows. A provider needs only its text and its name; the
/// rest defaults to no animation, no learn-more button, once per run and a
/// click that does nothing.
class GLIMMORAPLUGINSINT_EXPORT IToolTipProvider
{
public:
    struct Link
    {
        /// Opened through the application's links manager.
        QString url;
        /// The learn-more button's caption.
        QString text;
    };

    /// 0 until first hidden, 1 once per program run, 2 every time asked.
    enum ShowType
    {
        UntilHidden = 0,
        OncePerRun = 1,
        Always = 2,
    };

    IToolTipProvider();
    IToolTipProvider(const IToolTipProvider& other);
    IToolTipProvider& operator=(const IToolTipProvider& other);
    virtual ~IToolTipProvider();

    /// Rich text, translated already.
    virtual QString GetText() = 0;
    /// Empty: no animation.
    virtual QString GetAnimationPath() const;
    /// The id under which the tip window remembers that the user silenced it.
    virtual std::string GetName() = 0;
    /// Both strings empty: no learn-more button.
    virtual Link GetLearnMoreUrl() const;
    virtual ShowType GetShowType();
    /// Always callable.
    virtual std::function<void()> GetOnClickHandler();
};

} // namespace Orvane::Glimmora
