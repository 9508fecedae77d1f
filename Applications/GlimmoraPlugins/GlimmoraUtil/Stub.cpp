// The load-time objects of the editor utility library, defined in one unit so
// that they start in a fixed order: within a unit, objects are initialised in
// the order of their definitions, so a table comes after every constant it
// reads. Other libraries read these constants from their own static
// initialisers; they are ready by then, because this library is initialised
// before any library that links it.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Details/StyleProviderTable.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/StyleProvider.h"

#include <QSize>

namespace Orvane::Glimmora {

const std::string StyleProvider::MaxVisibleFontsItems = "MaxVisibleFontsItems";
const std::string StyleProvider::DemoModeIsActive = "DemoModeIsActive";
const std::string StyleProvider::NPSDialogIsActive = "NPSDialogIsActive";
const std::string StyleProvider::StartPagePreviewSize = "StartPagePreviewSize";

const std::map<std::string, QVariant> StyleProviderTable::s_options = {
    {StyleProvider::MaxVisibleFontsItems, QVariant(13)},
    {StyleProvider::DemoModeIsActive, QVariant(false)},
    {StyleProvider::NPSDialogIsActive, QVariant(true)},
    {StyleProvider::StartPagePreviewSize, QVariant(QSize(112, 80))},
};

} // namespace Orvane::Glimmora
