#pragma once

#include "TestSupport/Framework/ForwardingEffectFactory.h"
#include "TestSupport/Framework/TestCoreFactories.h"

#include <memory>

namespace Orvane::Glimmora::GlimmoraSceneItem::Testing {

/// Core factories whose resizer counts its runs and can be made to fail, so
/// that tests see when a pixmap item rebuilds its paint cache.
class CountingResizerFactories
{
public:
    struct Counter
    {
        int runs = 0;
        bool fail = false;
    };

    CountingResizerFactories();
    const Proc::ICoreFactories* Get() const;
    Counter& Resizes() { return *m_counter; }

private:
    std::shared_ptr<Counter> m_counter;
    std::unique_ptr<Orvane::Testing::TestCoreFactories> m_factories;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem::Testing
