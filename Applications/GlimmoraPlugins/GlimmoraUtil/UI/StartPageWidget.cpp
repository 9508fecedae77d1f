#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StartPageWidget.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClickableTextImageLabel.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/StyleProvider.h"
#include "OrvaneWidget/LayoutController.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

struct StartPageWidget::Form
{
    QVBoxLayout* verticalLayoutOuter = nullptr;
    QFrame* borderFrame = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* mainFrame = nullptr;
    QVBoxLayout* verticalLayout_6 = nullptr;
    QFrame* buttonFrame = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* dragLabel = nullptr;
    QToolButton* chooseFileButton = nullptr;
    ClickableTextImageLabel* previewLabel = nullptr;
};

namespace {

QVBoxLayout* StartPageColumn(QWidget* owner, const char* name, int spacing)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QFrame* StartPagePlainFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    return frame;
}

} // namespace

StartPageWidget::StartPageWidget(const Proc::ICoreFactories* factories, QWidget* parent)
    : DropFrame(parent), m_ui(std::make_unique<Form>())
{
    BuildForm(factories);
    Util::installLayoutController(this);
    m_ui->previewLabel->hide();
    connect(m_ui->chooseFileButton, &QToolButton::clicked, this, &StartPageWidget::browseFile);
    connect(m_ui->previewLabel, &ClickableTextImageLabel::clicked, this, &StartPageWidget::OnPreviewLabelClicked);
    ApplyTexts();
}

StartPageWidget::~StartPageWidget() = default;

void StartPageWidget::BuildForm(const Proc::ICoreFactories* factories)
{
    // The theme's style sheet selects on these names.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("StartPageWidget"));
    resize(400, 300);
    setAcceptDrops(true);
    setWindowTitle(QStringLiteral("StartPageWidget"));
    Form& ui = *m_ui;
    ui.verticalLayoutOuter = StartPageColumn(this, "verticalLayoutOuter", 0);
    ui.borderFrame = new QFrame(this);
    ui.borderFrame->setObjectName(QStringLiteral("borderFrame"));
    ui.verticalLayoutOuter->addWidget(ui.borderFrame);
    ui.verticalLayout = StartPageColumn(ui.borderFrame, "verticalLayout", 0);
    ui.verticalLayout->addItem(new QSpacerItem(0, 99, QSizePolicy::Minimum, QSizePolicy::Expanding));
    ui.mainFrame = StartPagePlainFrame(ui.borderFrame, "mainFrame");
    ui.mainFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ui.verticalLayout->addWidget(ui.mainFrame);
    ui.verticalLayout->addItem(new QSpacerItem(0, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    ui.verticalLayout_6 = StartPageColumn(ui.mainFrame, "verticalLayout_6", 24);
    ui.buttonFrame = StartPagePlainFrame(ui.mainFrame, "buttonFrame");
    ui.buttonFrame->setMinimumSize(0, 0);
    ui.verticalLayout_6->addWidget(ui.buttonFrame);
    ui.verticalLayout_2 = StartPageColumn(ui.buttonFrame, "verticalLayout_2", 40);
    ui.dragLabel = new QLabel(QStringLiteral("Drag & Drop\nyour image here"), ui.buttonFrame);
    ui.dragLabel->setObjectName(QStringLiteral("dragLabel"));
    ui.dragLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui.dragLabel->setMinimumSize(0, 0);
    ui.dragLabel->setAlignment(Qt::AlignCenter);
    ui.verticalLayout_2->addWidget(ui.dragLabel, 0, Qt::AlignCenter);
    ui.chooseFileButton = new QToolButton(ui.buttonFrame);
    ui.chooseFileButton->setObjectName(QStringLiteral("chooseFileButton"));
    ui.chooseFileButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ui.chooseFileButton->setText(QStringLiteral("Choose file to upload"));
    ui.chooseFileButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ui.chooseFileButton->setProperty("buttonStyle", QStringLiteral("common"));
    ui.verticalLayout_2->addWidget(ui.chooseFileButton, 0, Qt::AlignHCenter);
    ui.previewLabel = new ClickableTextImageLabel(factories, ui.mainFrame);
    ui.previewLabel->setObjectName(QStringLiteral("previewLabel"));
    ui.previewLabel->setMinimumSize(0, 10);
    ui.verticalLayout_6->addWidget(ui.previewLabel, 0, Qt::AlignHCenter);
}

void StartPageWidget::ConfigureCustomPreview(const QString& imagePath, const QString& caption, const QString& linkText,
                                             const std::function<void()>& onClick)
{
    m_customPreviewClicked = onClick;
    m_ui->previewLabel->show();
    const QSize size = StyleProvider::Option(StyleProvider::StartPagePreviewSize).toSize();
    m_ui->previewLabel->SetPreviewFromFile(imagePath, size, caption, linkText);
    m_previewKind = CustomPreview;
}

void StartPageWidget::ConfigureDefaultPreview(const QPixmap& pixmap)
{
    m_ui->previewLabel->show();
    const QSize size = StyleProvider::Option(StyleProvider::StartPagePreviewSize).toSize();
    const char* context = "Orvane::Glimmora::ClickableTextImageLabel";
    m_ui->previewLabel->SetPreviewPixmap(pixmap, size, QCoreApplication::translate(context, "Is this your first time?"),
                                         QCoreApplication::translate(context, "Try our amazing demo photo!"));
    m_previewKind = DefaultPreview;
}

void StartPageWidget::SetEnableFolderSelection(bool enabled)
{
    m_folderSelectionEnabled = enabled;
    ApplyTexts();
}

void StartPageWidget::SetDropHover(bool hover)
{
    // Set to the empty text rather than removed, so the style sheet's
    // default look applies again at once.
    Util::ApplyWidgetStyle(m_ui->borderFrame, hover ? QStringLiteral("dropHover") : QString(), "styleHint");
}

void StartPageWidget::changeEvent(QEvent* event)
{
    DropFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ApplyTexts();
}

void StartPageWidget::ApplyTexts()
{
    m_ui->dragLabel->setText(m_folderSelectionEnabled
                                 ? tr("Drag & Drop your images or folders here or press the button")
                                 : tr("Drag & Drop\nyour image here"));
    m_ui->chooseFileButton->setText(m_folderSelectionEnabled ? tr("Choose files or folders")
                                                             : tr("Choose file to upload"));
}

void StartPageWidget::OnPreviewLabelClicked()
{
    if (m_previewKind == DefaultPreview)
        emit openDemoImage();
    else if (m_customPreviewClicked)
        m_customPreviewClicked();
}

} // namespace Orvane::Glimmora
