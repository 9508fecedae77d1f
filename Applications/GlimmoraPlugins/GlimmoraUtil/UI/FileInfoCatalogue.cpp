#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/FileInfoCatalogue.h"

#include "ConfBridge/IFormatFile.h"
#include "ZQtUtil/StringConversion.h"

#include <QObject>

#include <utility>

namespace Orvane::Glimmora::ItemLoc {

namespace {

// Rebuilt at every dialog set-up and only used on the GUI thread.
ModuleTexts& CatalogueTexts()
{
    static ModuleTexts texts;
    return texts;
}

Catalogue& CatalogueRows()
{
    static Catalogue catalogue;
    return catalogue;
}

ValueTables& CatalogueTables()
{
    static ValueTables tables;
    return tables;
}

std::shared_ptr<ValueConverterBase> CatalogueConcat(const QString& suffix)
{
    return std::make_shared<ValueConverterConcat>(Util::QStringToUtf8(suffix));
}

std::shared_ptr<ValueConverterBase> CatalogueReduce()
{
    return std::make_shared<ValueConverterReduce>();
}

std::shared_ptr<ValueConverterBase> CatalogueReplace(const char* table)
{
    return std::make_shared<ValueConverterReplace>(table);
}

Item CatalogueRow(int group, const QString& name, std::vector<std::shared_ptr<ValueConverterBase>> converters = {})
{
    Item item(group, name);
    item.converters = std::move(converters);
    return item;
}

} // namespace

Item::Item(int group, QString name) : group(group), name(std::move(name))
{
}

void PrepareModuleTexts()
{
    ModuleTexts& texts = CatalogueTexts();
    texts.location = QObject::tr("Location");
    texts.fileSize = QObject::tr("File Size");
    texts.dimensions = QObject::tr("Dimensions");
    texts.format = QObject::tr("Format");
    texts.unknownFormat = QObject::tr("Format unknown");
    texts.notAvailable = QObject::tr("n/a");
    texts.millimetres = QStringLiteral(" ") + QObject::tr("mm");
    texts.seconds = QStringLiteral(" ") + QObject::tr("s");
}

void PrepareCatalogue()
{
    constexpr int FILE_TIMES = 10;
    constexpr int CAMERA = 30;
    constexpr int IMAGE = 40;
    const ModuleTexts& texts = CatalogueTexts();
    Catalogue rows;
    rows.emplace(Conf::IFormatFile::TAG_FILE_CREATE_TIME, CatalogueRow(FILE_TIMES, QObject::tr("Date created")));
    rows.emplace(Conf::IFormatFile::TAG_FILE_MODIFY_TIME, CatalogueRow(FILE_TIMES, QObject::tr("Date modified")));
    rows.emplace("Make", CatalogueRow(CAMERA, QObject::tr("Camera maker")));
    rows.emplace("Model", CatalogueRow(CAMERA, QObject::tr("Camera model")));
    rows.emplace("FNumber",
                 CatalogueRow(CAMERA, QObject::tr("F number"), {std::make_shared<ValueConverterRatioToDecimal>(1)}));
    rows.emplace("ISOSpeedRatings", CatalogueRow(CAMERA, QObject::tr("ISO")));
    rows.emplace("ExposureTime", CatalogueRow(CAMERA, QObject::tr("Exposure time"),
                                              {CatalogueReduce(), CatalogueConcat(texts.seconds)}));
    rows.emplace("Flash", CatalogueRow(CAMERA, QObject::tr("Flash mode"), {CatalogueReplace("Flash")}));
    rows.emplace("FocalLength", CatalogueRow(CAMERA, QObject::tr("Focal length"),
                                             {CatalogueReduce(), CatalogueConcat(texts.millimetres)}));
    rows.emplace("FocalLengthIn35mmFilm", CatalogueRow(CAMERA, QObject::tr("Focal length in 35mm"),
                                                       {CatalogueReduce(), CatalogueConcat(texts.millimetres)}));
    rows.emplace("LightSource", CatalogueRow(CAMERA, QObject::tr("Light source"), {CatalogueReplace("LightSource")}));
    rows.emplace("SceneCaptureType",
                 CatalogueRow(CAMERA, QObject::tr("Scene capture"), {CatalogueReplace("SceneCaptureType")}));
    rows.emplace("SubjectDistanceRange", CatalogueRow(CAMERA, QObject::tr("Subject distance range"),
                                                      {CatalogueReplace("SubjectDistanceRange")}));
    rows.emplace("Orientation", CatalogueRow(IMAGE, QObject::tr("Orientation"), {CatalogueReplace("Orientation")}));
    rows.emplace("ColorSpace", CatalogueRow(IMAGE, QObject::tr("Color space"), {CatalogueReplace("ColorSpace")}));
    // The misspelt key is the one the translation files carry.
    rows.emplace("ResolutionUnit",
                 CatalogueRow(IMAGE, QObject::tr("Resulution unit"), {CatalogueReplace("ResolutionUnit")}));
    rows.emplace("XResolution", CatalogueRow(IMAGE, QObject::tr("X resolution"), {CatalogueReduce()}));
    rows.emplace("YResolution", CatalogueRow(IMAGE, QObject::tr("Y resolution"), {CatalogueReduce()}));
    rows.emplace("Contrast", CatalogueRow(IMAGE, QObject::tr("Contrast"), {CatalogueReplace("NormalSoftHard")}));
    rows.emplace("Saturation", CatalogueRow(IMAGE, QObject::tr("Saturation"), {CatalogueReplace("Saturation")}));
    rows.emplace("Sharpness", CatalogueRow(IMAGE, QObject::tr("Sharpness"), {CatalogueReplace("NormalSoftHard")}));
    rows.emplace("ExposureMode", CatalogueRow(IMAGE, QObject::tr("Exposure mode"), {CatalogueReplace("ExposureMode")}));
    rows.emplace("WhiteBalance", CatalogueRow(IMAGE, QObject::tr("White balance"), {CatalogueReplace("WhiteBalance")}));
    rows.emplace("DigitalZoomRatio", CatalogueRow(IMAGE, QObject::tr("Digital zoom")));
    CatalogueRows() = std::move(rows);
}

void PrepareValueTables()
{
    ValueTables tables;
    tables["Flash"] = {
        {0, QObject::tr("No flash")},
        {1, QObject::tr("Fired")},
        {5, QObject::tr("Fired, return light not detected")},
        {7, QObject::tr("Fired, return light detected")},
        {8, QObject::tr("Yes, did not fire")},
        {9, QObject::tr("Yes, compulsory")},
        {13, QObject::tr("Yes, compulsory, return light not detected")},
        {15, QObject::tr("Yes, compulsory, return light detected")},
        {16, QObject::tr("No, compulsory")},
        {20, QObject::tr("No, did not fire, return light not detected")},
        {24, QObject::tr("No, auto")},
        {25, QObject::tr("Yes, auto")},
        {29, QObject::tr("Yes, auto, return light not detected")},
        {31, QObject::tr("Yes, auto, return light detected")},
        {32, QObject::tr("No flash function")},
        {48, QObject::tr("No, no flash function")},
        {65, QObject::tr("Yes, red-eye reduction")},
        {69, QObject::tr("Yes, red-eye reduction, return light not detected")},
        {71, QObject::tr("Yes, red-eye reduction, return light detected")},
        {73, QObject::tr("Yes, compulsory, red-eye reduction")},
        {77, QObject::tr("Yes, compulsory, red-eye reduction, return light not detected")},
        {79, QObject::tr("Yes, compulsory, red-eye reduction, return light detected")},
        {80, QObject::tr("No, red-eye reduction")},
        {88, QObject::tr("No, auto, red-eye reduction")},
        {89, QObject::tr("Yes, auto, red-eye reduction")},
        {93, QObject::tr("Yes, auto, red-eye reduction, return light not detected")},
        {95, QObject::tr("Yes, auto, red-eye reduction, return light detected")},
    };
    tables["Orientation"] = {
        {1, QObject::tr("Normal")},
        {2, QObject::tr("Flipped horizontally")},
        {3, QObject::tr("Rotated 180 degrees")},
        {4, QObject::tr("Flipped vertically")},
        {5, QObject::tr("Flipped vertically and rotated 90 degrees")},
        {6, QObject::tr("Rotated 270 degrees")},
        {7, QObject::tr("Flipped vertically and rotated 270 degrees")},
        {8, QObject::tr("Rotated 90 degrees")},
    };
    // The illuminant names D50 to D75 are standard and not translated.
    tables["LightSource"] = {
        {0, QObject::tr("Unknown")},
        {1, QObject::tr("Daylight")},
        {2, QObject::tr("Fluorescent")},
        {3, QObject::tr("Tungsten (incandescent light)")},
        {4, QObject::tr("Flash")},
        {9, QObject::tr("Fine weather")},
        {10, QObject::tr("Cloudy weather")},
        {11, QObject::tr("Shade")},
        {12, QObject::tr("Daylight fluorescent (D 5700 - 7100K)")},
        {13, QObject::tr("Day white fluorescent (N 4600 - 5400K)")},
        {14, QObject::tr("Cool white fluorescent (W 3900 - 4500K)")},
        {15, QObject::tr("White fluorescent (WW 3200 - 3700K)")},
        {17, QObject::tr("Standard light A")},
        {18, QObject::tr("Standard light B")},
        {19, QObject::tr("Standard light C")},
        {20, QStringLiteral("D55")},
        {21, QStringLiteral("D65")},
        {22, QStringLiteral("D75")},
        {23, QStringLiteral("D50")},
        {24, QObject::tr("ISO studio tungsten")},
        {255, QObject::tr("Other light source")},
    };
    tables["SceneCaptureType"] = {
        {0, QObject::tr("Standard")},
        {1, QObject::tr("Landscape")},
        {2, QObject::tr("Portrait")},
        {3, QObject::tr("Night scene")},
    };
    tables["SubjectDistanceRange"] = {
        {0, QObject::tr("Unknown")},
        {1, QObject::tr("Macro")},
        {2, QObject::tr("Close view")},
        {3, QObject::tr("Distant view")},
    };
    tables["ColorSpace"] = {
        {1, QStringLiteral("sRGB")},
        {2, QStringLiteral("Adobe RGB")},
        {65535, QObject::tr("Uncalibrated")},
    };
    tables["NormalSoftHard"] = {
        {0, QObject::tr("Normal")},
        {1, QObject::tr("Soft")},
        {2, QObject::tr("Hard")},
    };
    tables["Saturation"] = {
        {0, QObject::tr("Normal")},
        {1, QObject::tr("Low")},
        {2, QObject::tr("High")},
    };
    tables["ExposureMode"] = {
        {0, QObject::tr("Auto")},
        {1, QObject::tr("Manual")},
        {2, QObject::tr("Auto bracket")},
    };
    tables["WhiteBalance"] = {
        {0, QObject::tr("Auto")},
        {1, QObject::tr("Manual")},
    };
    tables["ResolutionUnit"] = {
        {1, QObject::tr("none")},
        {2, QObject::tr("inch")},
        {3, QObject::tr("cm")},
    };
    CatalogueTables() = std::move(tables);
}

const ModuleTexts& Texts()
{
    return CatalogueTexts();
}

const Catalogue& GetCatalogue()
{
    return CatalogueRows();
}

const ValueTables& GetValueTables()
{
    return CatalogueTables();
}

std::string ApplyConverters(const Item& item, const std::string& value)
{
    std::string text = value;
    for (const std::shared_ptr<ValueConverterBase>& converter : item.converters) {
        if (!converter->Convert(text))
            return std::string();
    }
    return text;
}

} // namespace Orvane::Glimmora::ItemLoc
