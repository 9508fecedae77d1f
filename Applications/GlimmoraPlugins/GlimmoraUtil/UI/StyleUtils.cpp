#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StyleUtils.h"

#include "App/Application/Application.h"
#include "App/Application/LookAndFeel/ILookAndFeelManager.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSet>
#include <QStyle>

namespace Orvane::Glimmora {

const std::list<std::string>& LookAndFeelModuleList()
{
    static const std::list<std::string> modules = {
        "AboutDialogKit",
        "Application",
        "AppToolkit",
        "AppKernel",
        "MailPromptKit",
        "MediaKernel",
        "ZQtMediaUi",
        "ZQtUi",
        "ZQtUtil",
        "UpdateProbe",
        "Glimmora",
        "GlimmoraDrawingTools",
        "GlimmoraPresetsUtil",
        "GlimmoraSceneItem",
        "GlimmoraWorkspace",
        "GlimmoraUI",
        "GlimmoraUtil",
        "Sortivo",
        "SortivoRename",
        "SortivoResize",
        "SortivoUI",
        "SortivoUndo",
        "SortivoUtil",
        "PictureToolbox",
        "CommonPanelKit",
        "CommunityPanel",
        "qt",
        "GlimmoraAdjust",
        "GlimmoraAutoRestore",
        "GlimmoraBackgroundRemove",
        "GlimmoraObjectRemove",
        "GlimmoraRetouch",
        "GlimmoraEffects",
        "GlimmoraText",
        "GlimmoraCopyPaste",
        "GlimmoraTransformCrop",
    };
    return modules;
}

namespace {

// The folder of the theme sources of this build: one folder per theme, in it
// one folder per module holding "<module>.qrc" and the sheets.
const char kThemeSources[] = ORVANE_THEME_SOURCES;

class StylesheetReloader : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        if (dialog && !m_prepared.contains(dialog)) {
            dialog->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(dialog, &QWidget::customContextMenuRequested, this, [dialog](const QPoint& position) {
                auto* menu = new QMenu(dialog);
                QAction* reload = menu->addAction(QStringLiteral("Reload stylesheets"));
                connect(reload, &QAction::triggered, reload, &StyleUtils::ReloadStyleSheet, Qt::DirectConnection);
                menu->popup(dialog->mapToGlobal(position));
            });
            connect(dialog, &QObject::destroyed, this, [this, dialog] { m_prepared.remove(dialog); });
            m_prepared.insert(dialog);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QSet<QDialog*> m_prepared;
};

} // namespace

namespace StyleUtils {

void InstallReloadStylesheetsContextMenuHelper()
{
    static StylesheetReloader reloader;
    QCoreApplication::instance()->installEventFilter(&reloader);
}

void ReloadStyleSheet()
{
    auto* app = qobject_cast<App::Application*>(QCoreApplication::instance());
    const std::shared_ptr<App::ILookAndFeelManager> lookAndFeel = app ? app->GetLookAndFeel() : nullptr;
    if (!lookAndFeel)
        return;
    const QString themeFolder =
        QString::fromUtf8(kThemeSources) + QLatin1Char('/') + QString::fromStdString(lookAndFeel->GetCurrentTheme());

    App::ILookAndFeelManager::ThemeDescription description;
    for (const std::string& name : LookAndFeelModuleList()) {
        const QString module = QString::fromStdString(name);
        const QFileInfo source(themeFolder + QLatin1Char('/') + module + QLatin1Char('/') + module + ".qrc");
        if (!source.isFile())
            continue;
        const QString folder = themeFolder + QLatin1Char('/') + source.completeBaseName();
        description.styleSheets.push_back((folder + "/style.qss").toStdString());
        description.styleSheets.push_back((folder + "/fonts_" + "win" + ".qss").toStdString());
        description.fontVariableFiles.push_back((":/" + source.completeBaseName() + "/fonts.json").toStdString());
    }
    lookAndFeel->ApplyTheme(description);
    qApp->setStyleSheet(QString::fromStdString(lookAndFeel->GetUnitedStylesheet()));
    QApplication::style()->unpolish(qApp);
    QApplication::style()->polish(qApp);
}

} // namespace StyleUtils

} // namespace Orvane::Glimmora
