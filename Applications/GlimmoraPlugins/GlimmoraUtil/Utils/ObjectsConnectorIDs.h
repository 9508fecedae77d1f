#pragma once

#include "GlimmoraUtilExport.h"

#include <QString>

// The connector ids of the editor utilities, each in the scope of the
// component family that uses it. The texts are what emitters and receivers of
// every library meet on: "SELECTION_CLEAR", never "CLEAR".

namespace Orvane::Glimmora::PointSelection {
struct GLIMMORAUTIL_EXPORT IObjectsConnectorID
{
    static const QString CLEAR;
};
} // namespace Orvane::Glimmora::PointSelection

namespace Orvane::Glimmora::Selection {
struct GLIMMORAUTIL_EXPORT IObjectsConnectorID
{
    static const QString CLEAR;
    static const QString INVERT;
};
} // namespace Orvane::Glimmora::Selection

namespace Orvane::Glimmora::GlimmoraCropBase {
struct GLIMMORAUTIL_EXPORT IObjectsConnectorID
{
    static const QString CROP_APPLY;
    static const QString CROP_AREA_CHANGED;
};
} // namespace Orvane::Glimmora::GlimmoraCropBase

namespace Orvane::Glimmora::Files {
struct GLIMMORAUTIL_EXPORT IObjectsConnectorID
{
    static const QString FALLBACK_FILES_AFTER_ERROR;
};
} // namespace Orvane::Glimmora::Files

namespace Orvane::Glimmora::GlimmoraLasso {
struct GLIMMORAUTIL_EXPORT IObjectsConnectorID
{
    static const QString MAGNETIC_LASSO_MINUS_ACTIVATED;
    static const QString MAGNETIC_LASSO_RESET_ALL;
};
} // namespace Orvane::Glimmora::GlimmoraLasso

namespace Orvane::Glimmora::Hotkey {
struct GLIMMORAUTIL_EXPORT IObjectsConnectorID
{
    static const QString PARSE_ACTION;
    static const QString PARSE_MENU;
    static const QString PARSE_WIDGET;
};
} // namespace Orvane::Glimmora::Hotkey

namespace Orvane::Glimmora::GlimmoraUtilText {
struct GLIMMORAUTIL_EXPORT IObjectsConnectorID
{
    static const QString TEXT_SPLIT_SHAPE_GROUP;
};
} // namespace Orvane::Glimmora::GlimmoraUtilText
