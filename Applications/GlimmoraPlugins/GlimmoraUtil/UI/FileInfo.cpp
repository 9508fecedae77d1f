#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/FileInfo.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/FileFacts.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/FileInfoCatalogue.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/GeneralUtils.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceController.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Helpers/IOHelper.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "PhotoUtil/Interfaces/Format/FormatHelper.h"
#include "ProcBridge/IImageMetadata.h"
#include "XylProperty/Property.h"
#include "ZQtUtil/FormatFileSize.h"
#include "ZQtUtil/StringConversion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSpacerItem>
#include <QTableWidget>
#include <QToolButton>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Glimmora {

struct FileInfo::Form
{
    QTableWidget* tableWidget = nullptr;
    QToolButton* okButton = nullptr;
};

namespace {

constexpr int kSeparatorRowHeight = 17;
constexpr int kRowHeight = 32;

// Written by each dialog while it is built; dialogs are modal, so one is
// built at a time.
struct FileInfoImage
{
    unsigned width = 0;
    unsigned height = 0;
    std::string resolution;
    /// The unit the resolution above is in, as the EXIF code; empty when
    /// the rows show the tree's own unit.
    std::string resolutionUnit;
};

FileInfoImage& CurrentImage()
{
    static FileInfoImage image;
    return image;
}

using FileInfoRow = std::pair<QString, std::string>;
using FileInfoGroups = std::map<int, std::vector<FileInfoRow>>;

std::string ItemText(const Core::Property& item, const std::string& child)
{
    return item.ChildExists(child) ? item[child].GetString() : std::string();
}

/// The size child holds a whole number; the metadata store keeps it as text.
int64_t ItemSize(const Core::Property& item)
{
    if (!item.ChildExists(Proc::IImageMetadata::VALUE))
        return 0;
    const Core::Property& value = item[Proc::IImageMetadata::VALUE];
    if (value.Type() == Core::PT_INT64)
        return Core::GetValue<int64_t>(value);
    try {
        return std::stoll(ItemText(item, Proc::IImageMetadata::VALUE));
    } catch (...) {
        return 0;
    }
}

int AddMainRows(const Core::Property& metadata, FileInfoGroups& groups, std::string& fileName)
{
    if (!metadata.ChildExists(Proc::IImageMetadata::BASE_INFO_MAIN))
        return 0;
    std::vector<FileInfoRow>& rows = groups[0];
    std::string extension;
    std::string path;
    int64_t size = 0;
    // The frame's size shows only where the tree names the dimensions.
    unsigned width = 0;
    unsigned height = 0;
    const Core::Property& main = metadata[Proc::IImageMetadata::BASE_INFO_MAIN];
    for (uint64_t i = 0; i < main.Count(); ++i) {
        const Core::Property& item = main[i];
        const std::string tag = ItemText(item, Proc::IImageMetadata::TAG_NAME);
        const std::string text = ItemText(item, Proc::IImageMetadata::TEXT_VALUE);
        if (tag == Conf::IFormatFile::TAG_FILENAME)
            fileName = text;
        else if (tag == Conf::IFormatFile::TAG_FILE_EXTENSION)
            extension = text;
        else if (tag == Conf::IFormatFile::TAG_FILE_PATH)
            path = text;
        else if (tag == Conf::IFormatFile::TAG_FORMAT_FILE_SIZE)
            size = ItemSize(item);
        else if (tag == Conf::IFormatCodecVideo::TAG_WIDTH)
            width = CurrentImage().width;
        else if (tag == Conf::IFormatCodecVideo::TAG_HEIGHT)
            height = CurrentImage().height;
    }
    if (extension.empty() && !fileName.empty())
        extension = ioPath(fileName).extension();

    const ItemLoc::ModuleTexts& texts = ItemLoc::Texts();
    const std::string notAvailable = Util::QStringToUtf8(texts.notAvailable);
    rows.emplace_back(texts.location, path.empty() ? notAvailable : path);
    rows.emplace_back(texts.fileSize,
                      size != 0 ? Util::QStringToUtf8(Util::FormatFileSize(size, 1, 0, 1024)) : notAvailable);
    rows.emplace_back(texts.dimensions,
                      width != 0 && height != 0 ? Util::QStringToUtf8(
                          QStringLiteral("%1 \u00d7 %2 %3").arg(width).arg(height).arg(QObject::tr("pixels")))
                                                : notAvailable);
    rows.emplace_back(texts.format, !extension.empty() ? PhotoUtil::FormatHelper::GetFormatNameForExtension(extension)
                                                       : Util::QStringToUtf8(texts.unknownFormat));
    return static_cast<int>(rows.size());
}

int AddCatalogueRows(const Core::Property& metadata, const std::string& type, FileInfoGroups& groups,
                     std::set<std::string>& shown)
{
    if (!metadata.ChildExists(type) || metadata[type].Count() == 0)
        return 0;
    const ItemLoc::Catalogue& catalogue = ItemLoc::GetCatalogue();
    const Core::Property& items = metadata[type];
    int added = 0;
    for (uint64_t i = 0; i < items.Count(); ++i) {
        const std::string tag = ItemText(items[i], Proc::IImageMetadata::TAG_NAME);
        const auto entry = catalogue.find(tag);
        if (entry == catalogue.end())
            continue;
        std::string raw = ItemText(items[i], Proc::IImageMetadata::TEXT_VALUE);
        // The resolution rows show the core's value, so the unit is the core's.
        if (tag == "ResolutionUnit" && !CurrentImage().resolutionUnit.empty())
            raw = CurrentImage().resolutionUnit;
        std::string value = ItemLoc::ApplyConverters(entry->second, raw);
        if (value.empty())
            continue;
        // Both rows show the one resolution the editor core uses.
        if (tag == "XResolution" || tag == "YResolution")
            value = CurrentImage().resolution;
        if (!shown.insert(tag).second)
            continue;
        const auto [group, created] = groups.try_emplace(entry->second.group);
        group->second.emplace_back(entry->second.name, value);
        added += created ? 2 : 1;
    }
    return added;
}

} // namespace

FileInfo::FileInfo(const Proc::ICoreFactories* factories, const ioPath& path, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), RestorableGeometry(QPointer<QWidget>(this)), m_ui(std::make_unique<Form>())
{
    const Conf::FrameInfo frame = GetFrameInfo(factories, path);
    CurrentImage().width = static_cast<unsigned>(frame.width);
    CurrentImage().height = static_cast<unsigned>(frame.height);
    const boost::intrusive_ptr<Proc::IImageMetadata> metadata = GetMetadata(path);
    AddFileFacts(*metadata, path, frame.width, frame.height);
    std::string extension = path.extension();
    extension.erase(std::remove(extension.begin(), extension.end(), '.'), extension.end());
    const auto& format = PhotoUtil::FormatHelper::GetFormatDescriptionForExtension(extension, false);
    // The core rewrites the resolution tags of what it reads; the dialog shows
    // the file's own tags, so a file without EXIF shows no EXIF rows.
    const boost::intrusive_ptr<Proc::IImageMetadata> prepared = metadata->Clone();
    PhotoCore::SettingsCore settings;
    PhotoCore::Helpers::IOHelper::LoadPrepareResolution(settings, path, format.second.codecID, prepared);
    CurrentImage().resolution = std::to_string(static_cast<int>(settings.SettingsPassThrough().GetResolution()));
    CurrentImage().resolutionUnit = Proc::IImageMetadata::VAL_RESOLUTION_UOM_PPI;
    Setup(metadata->GetProperties());
}

FileInfo::FileInfo(std::shared_ptr<IWorkspaceController> controller, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), RestorableGeometry(QPointer<QWidget>(this)), m_ui(std::make_unique<Form>())
{
    const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer = controller->GetGlimmoraDrawer();
    const Conf::FrameInfo frame = drawer->GetVideoInfo(-1);
    CurrentImage().width = static_cast<unsigned>(frame.width);
    CurrentImage().height = static_cast<unsigned>(frame.height);
    CurrentImage().resolution =
        std::to_string(static_cast<int>(drawer->GetSettings(-1).SettingsPassThrough().GetResolution()));
    CurrentImage().resolutionUnit.clear();
    Setup(controller->GetFileInfo());
}

FileInfo::~FileInfo()
{
    SaveSettings();
}

void FileInfo::Setup(const Core::Property& metadata)
{
    // The theme's style sheet and the stored geometry go by these names.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FileInfo"));
    setWindowModality(Qt::ApplicationModal);
    resize(400, 550);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMinimumSize(400, 550);
    setWindowTitle(QStringLiteral("File Info"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* topFrame = new QWidget(this);
    topFrame->setObjectName(QStringLiteral("topFrame"));
    auto* top = new QHBoxLayout(topFrame);
    top->setObjectName(QStringLiteral("horizontalLayout_3"));
    top->setSpacing(0);
    top->setContentsMargins(21, 0, 8, 0);
    QTableWidget* table = m_ui->tableWidget = new QTableWidget(topFrame);
    table->setObjectName(QStringLiteral("tableWidget"));
    table->setMinimumSize(395, 470);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setProperty("showDropIndicator", false);
    table->setDragDropOverwriteMode(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setShowGrid(false);
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);
    table->horizontalHeader()->setVisible(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setHighlightSections(false);
    // Otherwise the style's smallest section would outgrow the separator rows.
    table->verticalHeader()->setMinimumSectionSize(0);
    top->addWidget(table);
    grid->addWidget(topFrame, 0, 0);
    auto* bottomFrame = new QWidget(this);
    bottomFrame->setObjectName(QStringLiteral("bottomFrame"));
    auto* bottom = new QHBoxLayout(bottomFrame);
    bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    bottom->setSpacing(0);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ui->okButton = new QToolButton(bottomFrame);
    m_ui->okButton->setObjectName(QStringLiteral("okButton"));
    m_ui->okButton->setProperty("buttonStyle", QStringLiteral("common"));
    m_ui->okButton->setText(QCoreApplication::translate("FileInfo", "OK"));
    bottom->addWidget(m_ui->okButton);
    bottom->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(bottomFrame, 1, 0);

    FileInfoGroups groups;
    std::set<std::string> shown;
    std::string fileName;
    table->setFocusPolicy(Qt::NoFocus);
    table->setColumnCount(2);
    ItemLoc::PrepareModuleTexts();
    ItemLoc::PrepareCatalogue();
    ItemLoc::PrepareValueTables();
    const int main = AddMainRows(metadata, groups, fileName);
    const int exif = AddCatalogueRows(metadata, Proc::IImageMetadata::EXIF, groups, shown);
    const int times = AddCatalogueRows(metadata, Proc::IImageMetadata::BASE_INFO_FILE_TIME, groups, shown);
    table->setRowCount(main + exif + times + 2);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    int row = 0;
    for (const auto& [group, rows] : groups) {
        table->setSpan(row, 0, 1, 2);
        table->setRowHeight(row, kSeparatorRowHeight);
        ++row;
        for (const FileInfoRow& entry : rows) {
            table->setItem(row, 0, new QTableWidgetItem(entry.first));
            table->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(entry.second)));
            table->setRowHeight(row, kRowHeight);
            ++row;
        }
    }
    setWindowTitle(QObject::tr("%1 File Info").arg(QString::fromStdString(fileName)));
    connect(m_ui->okButton, &QToolButton::clicked, this, &QDialog::accept);
    ensurePolished();
    adjustSize();
    setMinimumSize(size());
    LoadSettings();
}

void FileInfo::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_ui->okButton != nullptr)
        m_ui->okButton->setText(QCoreApplication::translate("FileInfo", "OK"));
}

} // namespace Orvane::Glimmora
