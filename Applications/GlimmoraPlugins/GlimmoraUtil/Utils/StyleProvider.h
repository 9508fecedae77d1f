#pragma once

#include "GlimmoraUtilExport.h"

#include <QVariant>

#include <string>

namespace Orvane::Glimmora {

/// How this product's interface is set up, by option name. The options are
/// fixed when the library loads:
/// @code
/// const int visible = StyleProvider::Option(StyleProvider::MaxVisibleFontsItems).toInt(); // 13
/// @endcode
/// Any thread may ask.
class GLIMMORAUTIL_EXPORT StyleProvider
{
public:
    static const std::string MaxVisibleFontsItems;
    static const std::string DemoModeIsActive;
    static const std::string NPSDialogIsActive;
    static const std::string StartPagePreviewSize;

    /// The option's value; an invalid QVariant for a name not in the table
    /// (compared exactly, letter case included).
    static QVariant Option(const std::string& name);
};

} // namespace Orvane::Glimmora
