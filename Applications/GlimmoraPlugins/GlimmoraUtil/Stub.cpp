// The load-time objects of the editor utility library, defined in one unit so
// that they start in a fixed order: within a unit, objects are initialised in
// the order of their definitions, so a table comes after every constant it
// reads. Other libraries read these constants from their own static
// initialisers; they are ready by then, because this library is initialised
// before any library that links it.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Details/StyleProviderTable.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ObjectsConnectorIDs.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/StyleProvider.h"

#include <QSize>

namespace Orvane::Glimmora {

const QString PointSelection::IObjectsConnectorID::CLEAR = QStringLiteral("POINT_SELECTION_CLEAR");
const QString Selection::IObjectsConnectorID::CLEAR = QStringLiteral("SELECTION_CLEAR");
const QString Selection::IObjectsConnectorID::INVERT = QStringLiteral("SELECTION_INVERT");
const QString GlimmoraCropBase::IObjectsConnectorID::CROP_APPLY = QStringLiteral("CROP_APPLY");
const QString GlimmoraCropBase::IObjectsConnectorID::CROP_AREA_CHANGED = QStringLiteral("CROP_AREA_CHANGED");
const QString Files::IObjectsConnectorID::FALLBACK_FILES_AFTER_ERROR = QStringLiteral("FALLBACK_FILES_AFTER_ERROR");
const QString GlimmoraLasso::IObjectsConnectorID::MAGNETIC_LASSO_MINUS_ACTIVATED =
    QStringLiteral("MAGNETIC_LASSO_MINUS_ACTIVATED");
const QString GlimmoraLasso::IObjectsConnectorID::MAGNETIC_LASSO_RESET_ALL = QStringLiteral("MAGNETIC_LASSO_RESET_ALL");
const QString Hotkey::IObjectsConnectorID::PARSE_ACTION = QStringLiteral("HOTKEY_PARSE_ACTION");
const QString Hotkey::IObjectsConnectorID::PARSE_MENU = QStringLiteral("HOTKEY_PARSE_MENU");
const QString Hotkey::IObjectsConnectorID::PARSE_WIDGET = QStringLiteral("HOTKEY_PARSE_WIDGET");
const QString GlimmoraUtilText::IObjectsConnectorID::TEXT_SPLIT_SHAPE_GROUP = QStringLiteral("TEXT_SPLIT_SHAPE_GROUP");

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
