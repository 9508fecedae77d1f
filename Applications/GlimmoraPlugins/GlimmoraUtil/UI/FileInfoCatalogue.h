#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ValueConverters.h"
#include "GlimmoraUtilExport.h"

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::Glimmora::ItemLoc {

/// One row the file-information dialog may show: its group (the dialog sorts
/// groups by number; 0 holds the dialog's own file rows), its translated label
/// and the converters that turn the tag's text into the row's text.
struct GLIMMORAUTIL_EXPORT Item
{
    Item(int group, QString name);

    int group = 0;
    QString name;
    std::vector<std::shared_ptr<ValueConverterBase>> converters;
};

/// Metadata tag name -> the row it makes. Tags not listed are not shown.
using Catalogue = std::map<std::string, Item>;
/// Table name -> code -> translated text.
using ValueTables = std::map<std::string, std::map<int, QString>>;

/// The texts of the dialog's own rows and the unit suffixes, in the current
/// language.
struct GLIMMORAUTIL_EXPORT ModuleTexts
{
    QString location;
    QString fileSize;
    QString dimensions;
    QString format;
    QString unknownFormat;
    QString notAvailable;
    /// " mm" and " sec" in English: the blank keeps number and unit apart.
    QString millimetres;
    QString seconds;
};

/// The dialog calls the three in this order each time it sets itself up, so
/// that every dialog shows the current language: the catalogue reads the
/// suffixes of the texts. GUI thread.
GLIMMORAUTIL_EXPORT void PrepareModuleTexts();
GLIMMORAUTIL_EXPORT void PrepareCatalogue();
GLIMMORAUTIL_EXPORT void PrepareValueTables();

GLIMMORAUTIL_EXPORT const ModuleTexts& Texts();
GLIMMORAUTIL_EXPORT const Catalogue& GetCatalogue();
GLIMMORAUTIL_EXPORT const ValueTables& GetValueTables();

/// The row's text for a tag's raw value: the converters in order, each on
/// the result of the one before. Empty when one of them fails: the row is
/// then not shown.
GLIMMORAUTIL_EXPORT std::string ApplyConverters(const Item& item, const std::string& value);

} // namespace Orvane::Glimmora::ItemLoc
