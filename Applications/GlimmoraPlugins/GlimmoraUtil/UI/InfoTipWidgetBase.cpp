#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/InfoTipWidgetBase.h"

#include "App/Application/Application.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/GifLabel.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

struct InfoTipWidgetBase::Form
{
    QWidget* content = nullptr;
    QLabel* tipInfoLabel = nullptr;
    GifLabel* gifLabel = nullptr;
    QFrame* bottomFrame = nullptr;
    QVBoxLayout* checkLayout = nullptr;
    QPushButton* learnMoreBtn = nullptr;
    QVBoxLayout* closeButtonLayout = nullptr;
};

InfoTipWidgetBase::InfoTipWidgetBase(std::shared_ptr<IToolTipProvider> provider, QWidget* target)
    : InfoTipWidgetAbstract(std::move(provider), target), m_form(std::make_unique<Form>())
{
    Form& form = *m_form;
    if (objectName().isEmpty())
        QObject::setObjectName("InfoTipWidgetBase");
    resize(458, 120);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    form.content = new QWidget(this);
    form.content->setObjectName("content");
    form.content->setMinimumSize(0, 0);
    auto* contentLayout = new QHBoxLayout(form.content);
    contentLayout->setObjectName("horizontalLayout_3");
    contentLayout->setSpacing(8);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto* textsLayout = new QVBoxLayout();
    textsLayout->setObjectName("verticalLayout_2");
    textsLayout->setSpacing(16);
    textsLayout->setContentsMargins(16, 16, 0, 16);
    form.tipInfoLabel = new QLabel(form.content);
    form.tipInfoLabel->setObjectName("tipInfoLabel");
    form.tipInfoLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form.tipInfoLabel->setFrameShape(QFrame::NoFrame);
    form.tipInfoLabel->setTextFormat(Qt::RichText);
    form.tipInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form.tipInfoLabel->setWordWrap(true);
    form.tipInfoLabel->setMargin(0);
    form.tipInfoLabel->setIndent(0);
    form.tipInfoLabel->setOpenExternalLinks(true);
    form.tipInfoLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    textsLayout->addWidget(form.tipInfoLabel);
    form.gifLabel = new GifLabel(form.content);
    form.gifLabel->setObjectName("gifLabel");
    form.gifLabel->setAlignment(Qt::AlignCenter);
    form.gifLabel->setIndent(0);
    textsLayout->addWidget(form.gifLabel);
    form.bottomFrame = new QFrame(form.content);
    form.bottomFrame->setObjectName("bottomFrame");
    form.bottomFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* bottomLayout = new QHBoxLayout(form.bottomFrame);
    bottomLayout->setObjectName("horizontalLayout_2");
    bottomLayout->setSpacing(0);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    form.checkLayout = new QVBoxLayout();
    form.checkLayout->setObjectName("checkLayout");
    form.checkLayout->setSpacing(0);
    bottomLayout->addLayout(form.checkLayout);
    bottomLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    form.learnMoreBtn = new QPushButton(form.bottomFrame);
    form.learnMoreBtn->setObjectName("learnMoreBtn");
    form.learnMoreBtn->setFlat(true);
    bottomLayout->addWidget(form.learnMoreBtn);
    textsLayout->addWidget(form.bottomFrame);
    contentLayout->addLayout(textsLayout);
    form.closeButtonLayout = new QVBoxLayout();
    form.closeButtonLayout->setObjectName("closeButtonLayout");
    form.closeButtonLayout->setContentsMargins(-1, 8, 8, -1);
    contentLayout->addLayout(form.closeButtonLayout);
    verticalLayout->addWidget(form.content);
    ApplyFormTexts();
    QMetaObject::connectSlotsByName(this);

    setProperty("roundedEdges", true);
    Util::FixWidgetStyle::Apply(this);
    form.checkLayout->addWidget(GetCheckBox());
    form.closeButtonLayout->addWidget(GetCloseButton(), 0, Qt::AlignTop);
    form.learnMoreBtn->setText(m_provider->GetLearnMoreUrl().text);
    // The action keeps the provider, so it works whatever happens to the tip.
    connect(form.learnMoreBtn, &QPushButton::clicked, this, [provider = m_provider] {
        auto* app = qobject_cast<App::Application*>(QCoreApplication::instance());
        if (!app)
            return;
        if (const auto links = app->GetLinksManager())
            links->OpenUrl(provider->GetLearnMoreUrl().url);
    });
}

InfoTipWidgetBase::~InfoTipWidgetBase() = default;

QLabel* InfoTipWidgetBase::GetTextLabel() const
{
    return m_form->tipInfoLabel;
}

GifLabel* InfoTipWidgetBase::GetAnimationLabel() const
{
    return m_form->gifLabel;
}

QPushButton* InfoTipWidgetBase::GetLearnMoreButton() const
{
    return m_form->learnMoreBtn;
}

void InfoTipWidgetBase::ApplyFormTexts()
{
    m_form->tipInfoLabel->setText("TextLabel");
    m_form->gifLabel->setText(QString());
    m_form->learnMoreBtn->setText("Learn more");
}

void InfoTipWidgetBase::PrepareUI(bool showCheckbox)
{
    InfoTipWidgetAbstract::PrepareUI(showCheckbox);
    m_form->tipInfoLabel->setText(m_provider->GetText());
    const QString caption = m_provider->GetLearnMoreUrl().text;
    m_form->learnMoreBtn->setText(caption);
    m_form->learnMoreBtn->setVisible(!caption.isEmpty());
    m_form->gifLabel->hide();
    const QString animation = m_provider->GetAnimationPath();
    if (!animation.isEmpty() && m_form->gifLabel->Init(animation, false))
        m_form->gifLabel->show();
}

void InfoTipWidgetBase::UpdateText()
{
    InfoTipWidgetAbstract::UpdateText();
    ApplyFormTexts();
    m_form->tipInfoLabel->setText(m_provider->GetText());
    m_form->learnMoreBtn->setText(m_provider->GetLearnMoreUrl().text);
}

} // namespace Orvane::Glimmora
