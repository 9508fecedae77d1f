#pragma once

#include "QssExpanderExport.h"

class QString;

namespace Orvane {

/// Rewrites a style sheet in place: the look-and-feel manager hands it the
/// combined sheet of a theme once per ApplyTheme.
///
/// It is called through the table of virtual functions and destroyed by
/// whoever created the shared pointer. It has no key function on purpose:
/// every library that uses it emits its type information, which the
/// sanitizers' type checks need.
class QSSEXPANDER_EXPORT IQssExpander
{
public:
    virtual ~IQssExpander() = default;

    /// Expands the sheet in place; reports nothing and throws nothing.
    virtual void Process(QString& sheet) = 0;

protected:
    IQssExpander() = default;
    IQssExpander(const IQssExpander&) = default;
    IQssExpander(IQssExpander&&) = default;
    IQssExpander& operator=(const IQssExpander&) = default;
    IQssExpander& operator=(IQssExpander&&) = default;
};

} // namespace Orvane
