#pragma once

#include "GlimmoraUtilExport.h"

#include "PhotoUtil/Config/IParserConfigBase.h"

#include <QStringList>

namespace Orvane::Glimmora {

/// Registers the built-in fonts with Qt's application font database, once per
/// process; later calls return at once. Call it on the GUI thread before
/// fonts are listed or a saved text is shown. A fonts list that cannot be
/// read at all throws PhotoUtil::ConfigLoaderException, and the next call
/// tries again.
GLIMMORAUTIL_EXPORT void LoadPathForFonts();

/// Reads a fonts list ("config" with "items", each naming a font file of the
/// module's "Fonts" resource folder) and registers each font as it comes. A
/// file that is no font is logged ("Cannot load" and the path) and skipped.
class GLIMMORAUTIL_EXPORT FontsLoader : public PhotoUtil::Config::IParserConfigBase
{
public:
    FontsLoader();
    ~FontsLoader() override;

    /// Throws Core::JsonException when "items" or an item's "name" is
    /// missing; the fonts before that item stay registered.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    /// The resource paths registered, in list order (failures left out).
    const QStringList& GetLoaded() const { return m_loaded; }

private:
    QStringList m_loaded;
};

} // namespace Orvane::Glimmora
