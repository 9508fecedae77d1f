#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Details/UtilTables.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/GlimmoraAlertBox.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PathUtils.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Platforms/ScreenCache.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilConstants.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilTexts.h"
#include "Applications/GlimmoraPlugins/Interfaces/IScene.h"

#include "App/Application/Application.h"
#include "AppKernel/ICustomizationManager.h"
#include "Applications/PhotoCore/CoreSettings/Settings.h"
#include "ConfBridge/IFormatFile.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "PhotoUtil/QtImageUtil/FormatHelperQt.h"
#include "ProcBridge/IImageMetadata.h"
#include "XylProperty/Property.h"
#include "ZQtUi/StandardDialogs.h"
#include "ZQtUtil/WidgetStyle.h"

#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ZQtMediaUtil/ImageUtils.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSet>
#include <QStyleOptionToolButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QUuid>
#include <QWidget>
#include <QWindow>

#include <glog/logging.h>

#include <cmath>
#include <memory>
#include <utility>

namespace Orvane::Glimmora {

namespace {

constexpr double PI = 3.141592653589793;
constexpr double SCALE_TOLERANCE = 0.00001;

QPixmap ClippedPixmap(const QPixmap& pixmap, const QPainterPath& clip, QPainter::RenderHints hints)
{
    QPixmap result(pixmap.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHints(hints);
    painter.setClipPath(clip, Qt::ReplaceClip);
    painter.drawPixmap(result.rect(), pixmap);
    return result;
}

/// Shows the arrow over the application while a dialog is up, whatever
/// cursor the caller had set.
class ArrowCursor
{
public:
    ArrowCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }
    ~ArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
    ArrowCursor(const ArrowCursor&) = delete;
    ArrowCursor& operator=(const ArrowCursor&) = delete;
};

App::Application* RunningApplication()
{
    return qobject_cast<App::Application*>(QCoreApplication::instance());
}

std::string RecentDirectoryKey(const std::string& purpose)
{
    return PhotoUtil::Settings::Name(purpose, PhotoCore::Settings::PATH, std::string());
}

/// Draws a tool button's text alone, with its own alignment.
class ToolButtonStyle : public QProxyStyle
{
public:
    ToolButtonStyle(Qt::Alignment alignment, QObject* parent) : m_alignment(alignment) { setParent(parent); }
    ~ToolButtonStyle() override = default;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element != CE_ToolButtonLabel) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
        if (button == nullptr)
            return;
        painter->setFont(button->font);
        drawItemText(painter, button->rect, int(m_alignment), button->palette, button->state & State_Enabled,
                     button->text, QPalette::ButtonText);
    }

private:
    Qt::Alignment m_alignment;
};

struct ButtonRow
{
    QMessageBox::StandardButton button;
    const char* caption;
    const char* styleProperty;
    const char* styleValue;
};

const ButtonRow BUTTON_ROWS[] = {
    {QMessageBox::Save, "Save", "buttonStyle", "common"},   {QMessageBox::SaveAll, "Save As...", nullptr, nullptr},
    {QMessageBox::Yes, "Yes", "styleHint", "activeButton"}, {QMessageBox::No, "No", nullptr, nullptr},
    {QMessageBox::Cancel, "Cancel", nullptr, nullptr},      {QMessageBox::Discard, "Discard", nullptr, nullptr},
    {QMessageBox::Apply, "Apply", "buttonStyle", "common"}, {QMessageBox::Reset, "Reset", nullptr, nullptr},
};

QString LevelName(const QObject& box)
{
    const QMetaObject* meta = box.metaObject();
    const int index = meta->indexOfProperty("Level");
    if (index < 0)
        return QString();
    const QMetaProperty property = meta->property(index);
    const QVariant value = property.read(&box);
    if (property.isEnumType())
        return QString::fromLatin1(property.enumerator().valueToKey(value.toInt()));
    return value.toString();
}

} // namespace

const QWidget* GetMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(widget) != nullptr)
            return widget;
    }
    return nullptr;
}

QScreen* GetCurrentScreen(const QWidget* widget)
{
    QPoint point;
    if (widget != nullptr) {
        QRect frame = widget->frameGeometry();
        // A child's frame geometry is in its parent's coordinates.
        if (!widget->isWindow())
            frame.moveTopLeft(widget->mapToGlobal(QPoint(0, 0)));
        point = frame.center();
    } else {
        point = QCursor::pos();
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().contains(point))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

QPointF GetDpiFactor(const QWidget* widget)
{
    return ScreenCache::Instance().GetScaleFactor(GetCurrentScreen(widget));
}

double GetWidgetScreenPixelRatio(const QWidget* widget)
{
    return widget->window()->devicePixelRatioF();
}

double GetMainWindowScreenPixelRatio()
{
    return GetMainWindow()->window()->devicePixelRatioF();
}

QPixmap GetRoundedPixmap(const QPixmap& pixmap, double xRadius, double yRadius)
{
    QPainterPath clip;
    clip.addRoundedRect(QRectF(pixmap.rect()), xRadius, yRadius, Qt::AbsoluteSize);
    return ClippedPixmap(pixmap, clip, QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

QPixmap GetShapedPixmap(const QPixmap& pixmap, const QPainterPath& clipShape)
{
    return ClippedPixmap(pixmap, clipShape, QPainter::Antialiasing);
}

QPixmap ResizedFramePixmap(const boost::intrusive_ptr<Proc::IDataVideo>& frame, bool alpha)
{
    if (!frame)
        return QPixmap();
    const Conf::FrameInfo info = frame->GetFrameInfo();
    const Proc::Details::PlaneTemplate<0> plane = frame->GetWritablePlane(0);
    if (frame->GetPixFmt() != PIX_FMT_BGRA || plane.GetPitch() % 4 != 0)
        return Util::ImageUtils().FrameToPixmap(frame);
    auto* owner = new boost::intrusive_ptr<Proc::IDataVideo>(frame);
    QImage image(
        plane.GetOffsetPtr(0, 0), static_cast<int>(info.width), static_cast<int>(info.height),
        static_cast<int>(plane.GetPitch()), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
        [](void* held) { delete static_cast<boost::intrusive_ptr<Proc::IDataVideo>*>(held); }, owner);
    return QPixmap::fromImage(std::move(image));
}

QPixmap Scale(const QPixmap& pixmap, const QPointF& factors)
{
    if (std::abs(factors.x() - 1.0) <= SCALE_TOLERANCE && std::abs(factors.y() - 1.0) <= SCALE_TOLERANCE)
        return pixmap;
    Core::CoreRegistry& core = Core::CoreRegistry::Instance();
    const Util::ImageUtils utils;
    boost::intrusive_ptr<Proc::IDataVideo> frame = utils.PixmapToFrame(pixmap, core.GetDataVideoFFFactory().get());
    if (!frame)
        return QPixmap();
    Conf::FrameInfo target = frame->GetFrameInfo();
    target.width = static_cast<uint32_t>(target.width * factors.x());
    target.height = static_cast<uint32_t>(target.height * factors.y());
    if (target.width == 0 || target.height == 0)
        return QPixmap();

    Proc::SettingsResizer resizer;
    resizer.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, target);
    resizer.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_BILINEAR;
    // The exact target size is what callers rely on, odd or not.
    resizer.oddWidthAllowed = true;
    resizer.oddHeightAllowed = true;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        core.GetEffectFactory()->CreateOneInputEffect(resizer.GetClassId(), Proc::ImplNames::DEFAULT);
    effect->SetSettings(resizer);
    effect->Process(frame);
    return ResizedFramePixmap(frame, pixmap.hasAlphaChannel());
}

QPointF RotatePoint(const QPointF& point, double angle, const QPointF& center)
{
    const double theta = angle * PI / 180.0;
    const double dx = point.x() - center.x();
    const double dy = point.y() - center.y();
    return QPointF(dx * std::cos(theta) - dy * std::sin(theta) + center.x(),
                   dy * std::cos(theta) + dx * std::sin(theta) + center.y());
}

QPointF ShiftPoint(const QPointF& point, double distance, const QPointF& direction)
{
    const double length = std::hypot(direction.x(), direction.y());
    // Dividing by a zero length would make the point NaN.
    if (length == 0.0)
        return point;
    return point + direction / length * distance;
}

QPoint& MoveToRectBorder(QPoint& point, const QRect& rect)
{
    if (point.x() < 0)
        point.setX(0);
    else if (point.x() >= rect.width())
        point.setX(rect.width() - 1);
    if (point.y() < 0)
        point.setY(0);
    else if (point.y() >= rect.height())
        point.setY(rect.height() - 1);
    return point;
}

QPointF GetVisibleCenter(IScene* scene)
{
    const QPointF middle(0.5, 0.5);
    if (scene == nullptr || scene->views().isEmpty())
        return middle;
    const QRectF background = scene->GetBackgroundRect();
    if (background.width() <= 0.0 || background.height() <= 0.0)
        return middle;
    const QGraphicsView* view = scene->views().front();
    const QWidget* viewport = view->viewport();
    const QRectF visible(view->mapToScene(QPoint(0, 0)),
                         view->mapToScene(QPoint(viewport->width(), viewport->height())));
    const QPointF centre = visible.center();
    return QPointF((centre.x() - background.left()) / background.width(),
                   (centre.y() - background.top()) / background.height());
}

bool IsArrowMoveEvent(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        break;
    default:
        return false;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier;
}

QString GenerateUuid()
{
    const QString text = QUuid::createUuid().toString();
    if (text.startsWith(QLatin1Char('{')))
        return text.mid(1, 36);
    return text;
}

std::function<QMessageBox::StandardButton()> StyleAlertBox(GlimmoraAlertBox& box,
                                                           std::vector<QMessageBox::StandardButton> buttons,
                                                           QMessageBox::StandardButton escape)
{
    box.setWindowFlags((box.windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::CustomizeWindowHint);

    const QString level = LevelName(box);
    if (level == QLatin1String("Question"))
        box.setIconPixmap(QPixmap(QtUtilNames::QUESTION_ICON));
    else if (level == QLatin1String("Information"))
        box.setIconPixmap(QPixmap(QtUtilNames::INFORMATION_ICON));
    else if (level == QLatin1String("Error"))
        box.setIconPixmap(QPixmap(QtUtilNames::ERROR_ICON));

    std::vector<std::pair<QAbstractButton*, QMessageBox::StandardButton>> added;
    for (const QMessageBox::StandardButton value : buttons) {
        for (const ButtonRow& row : BUTTON_ROWS) {
            if (row.button != value)
                continue;
            QPushButton* button = box.addButton(UtilTexts::ALERT_BOX(row.caption)(), QMessageBox::NoRole);
            if (row.styleProperty != nullptr)
                Util::ApplyWidgetStyle(button, QString::fromLatin1(row.styleValue), row.styleProperty);
            added.emplace_back(button, value);
            break;
        }
    }
    if (box.buttons().size() > 2)
        box.setProperty("customSpacing", true);
    if (!added.empty()) {
        // The one reject-role button is what Escape and the title bar's close
        // button press; it answers none of the listed buttons.
        QPushButton* reject = box.addButton(QString(), QMessageBox::RejectRole);
        reject->hide();
    }
    if (escape != QMessageBox::NoButton) {
        if (QAbstractButton* standard = box.button(escape))
            box.setEscapeButton(standard);
    }

    GlimmoraAlertBox* target = &box;
    return [added, target]() {
        const QMessageBox::StandardButton result = target->Exec();
        QAbstractButton* clicked = target->clickedButton();
        for (const auto& [button, value] : added)
            if (button == clicked)
                return value;
        return result;
    };
}

QList<QString> ChooseFilesFromDirectory(const QString& folder)
{
    QList<QString> files;
    if (folder.isEmpty())
        return files;
    const QStringList patterns = QDir::nameFiltersFromString(
        PhotoUtil::FormatHelperQt::GetSupportedFormatExtensionsForGroup(Conf::IFormatFile::GROUP_ALL_IMAGES, " "));
    // Links may lead back up the tree; a folder is walked once whatever path
    // reached it.
    QSet<QString> walked;
    std::vector<QString> pending{folder};
    while (!pending.empty()) {
        const QString current = pending.back();
        pending.pop_back();
        const QString canonical = QFileInfo(current).canonicalFilePath();
        if (canonical.isEmpty() || walked.contains(canonical))
            continue;
        walked.insert(canonical);
        const QDir dir(current);
        const QString absolute = dir.absolutePath();
        for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort))
            files.append(QStringLiteral("%1/%2").arg(absolute, name));
        for (const QString& name : dir.entryList(QDir::AllDirs | QDir::NoDotAndDotDot, QDir::NoSort))
            pending.push_back(QStringLiteral("%1/%2").arg(absolute, name));
    }
    return files;
}

QList<QString> ChooseFilesFromFilesystem(QPointer<QWidget> parent, const std::string& purpose, bool addAllFilesFilter)
{
    const ArrowCursor cursor;
    const QStringList chosen = Gui::StandardDialogs::getOpen(
        parent.data(), UtilTexts::QT_UTILS("Open Files")(), GetRecentDirectory(purpose),
        PhotoUtil::FormatHelperQt::GetExtFilterForOpenImagesDialog(addAllFilesFilter), nullptr,
        Gui::StandardDialogs::Files | Gui::StandardDialogs::Folders | Gui::StandardDialogs::Several);
    QList<QString> files;
    if (chosen.isEmpty())
        return files;
    SaveDirPath(QFileInfo(chosen.front()).absolutePath(), purpose);
    for (const QString& entry : chosen) {
        if (QFileInfo(entry).isDir())
            files.append(ChooseFilesFromDirectory(entry));
        else if (PhotoUtil::FormatHelperQt::CanOpenFile(entry, true))
            files.append(entry);
    }
    return files;
}

QList<QString> ChooseFilesFromDirectoryFromFilesystem(QPointer<QWidget> parent, const std::string& purpose)
{
    const ArrowCursor cursor;
    const QString folder = Gui::StandardDialogs::getExistingDirectory(
        parent.data(), UtilTexts::QT_UTILS("Open Directory")(), GetRecentDirectory(purpose), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        SaveDirPath(folder, purpose);
    return ChooseFilesFromDirectory(folder);
}

QString GetRecentDirectory(const std::string& purpose)
{
    App::Application* app = RunningApplication();
    const std::shared_ptr<App::ICustomizationManager> customization = app->GetCustomizationManager();
    const QString pictures = GetStandardWritablePath(QStandardPaths::PicturesLocation);
    if (customization && customization->GetStoreType() == App::ICustomizationManager::StoreApplication) {
        const QString folder =
            QDir::toNativeSeparators(pictures + QDir::separator() + QCoreApplication::applicationName() + " "
                                     + QString::fromStdString(customization->GetOrganizationName()));
        if (!QDir().mkpath(folder))
            LOG(WARNING) << "Unable to create a directory for images.";
        return folder;
    }
    return QString::fromStdString(
        app->GetSettingsManager()->GetString(RecentDirectoryKey(purpose), pictures.toStdString()));
}

void SaveDirPath(const QString& folder, const std::string& purpose)
{
    RunningApplication()->GetSettingsManager()->SetString(RecentDirectoryKey(purpose), folder.toStdString());
}

QString DefaultPicturesDirectory()
{
    const std::shared_ptr<App::ICustomizationManager> customization = RunningApplication()->GetCustomizationManager();
    const QString organization =
        customization ? QString::fromStdString(customization->GetOrganizationName()) : QString();
    const QString folder =
        QDir::fromNativeSeparators(GetStandardWritablePath(QStandardPaths::PicturesLocation) + QDir::separator()
                                   + organization + " " + QCoreApplication::applicationName() + QDir::separator());
    if (!QDir().mkpath(folder))
        LOG(WARNING) << "Unable to create default pictures directory.";
    return folder;
}

QDateTime GetFileDateTime(const boost::intrusive_ptr<Proc::IImageMetadata>& metadata)
{
    const Core::Property time =
        metadata->GetValue(Proc::IImageMetadata::BASE_INFO_FILE_TIME, Proc::IImageMetadata::BASE_INFO,
                           Proc::IImageMetadata::TAG_DATE_TIME);
    if (!time.ChildExists(Proc::IImageMetadata::TEXT_VALUE))
        return QDateTime::currentDateTime();
    return QDateTime::fromString(QString::fromStdString(time[Proc::IImageMetadata::TEXT_VALUE].GetString()),
                                 QtUtilNames::EXIF_DATE_FORMAT);
}

QMessageBox::StandardButton ShowOverwriteFileDialog(QWidget* parent)
{
    GlimmoraAlertBox box(Util::AlertBox::Question, UtilTexts::QT_UTILS("Overwrite existing file?")(),
                         QMessageBox::NoButton, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setFixedWidth(320);
    return StyleAlertBox(box, {QMessageBox::SaveAll, QMessageBox::Yes, QMessageBox::No}, QMessageBox::No)();
}

Qt::Key QtKeyCode(int key, unsigned nativeVirtualKey)
{
    if (unsigned(key) == nativeVirtualKey)
        return Qt::Key(key);
    if ((nativeVirtualKey >= 'A' && nativeVirtualKey <= 'Z') || (nativeVirtualKey >= '0' && nativeVirtualKey <= '9'))
        return Qt::Key(nativeVirtualKey);
    const auto found = UtilTables::NATIVE_KEYS.find(nativeVirtualKey);
    if (found != UtilTables::NATIVE_KEYS.end())
        return Qt::Key(found->second);
    LOG(ERROR) << "Can't map nativeVirtualKey 0x" << std::hex << nativeVirtualKey << " to Qt::Key 0x" << key;
    return Qt::Key(key);
}

void ClearLayout(QLayout* layout, bool deleteWidgets)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QLayout* nested = item->layout())
            ClearLayout(nested, deleteWidgets);
        else if (QWidget* widget = item->widget()) {
            if (deleteWidgets)
                delete widget;
            else
                widget->setParent(nullptr);
        }
        delete item;
    }
}

void MakeItemViewDesignable(QAbstractItemView* view)
{
    view->setItemDelegate(new QStyledItemDelegate(view));
}

void AddStubIconToMenuAction(QAction* action)
{
    const int side = GetMainWindow()->style()->pixelMetric(QStyle::PM_SmallIconSize);
    QPixmap stub(side, side);
    stub.fill(Qt::transparent);
    action->setIcon(QIcon(stub));
}

void AlignToolButtonText(QToolButton* button, Qt::Alignment alignment)
{
    button->setStyle(new ToolButtonStyle(alignment, button));
}

} // namespace Orvane::Glimmora
