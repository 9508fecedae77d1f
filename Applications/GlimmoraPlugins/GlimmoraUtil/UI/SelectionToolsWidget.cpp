#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/SelectionToolsWidget.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IndicativeSliderWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ObjectsConnectorIDs.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilTexts.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceController.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IToolsId.h"
#include "OrvaneWidget/LayoutController.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "PrefStoreManager/ISettingsManager.h"
#include "ZQtUtil/ObjectsConnector.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Orvane::Glimmora {

namespace {

QFrame* SelectionPanelFrame(QWidget* parent, const char* name, QFrame::Shape shape = QFrame::NoFrame,
                            QFrame::Shadow shadow = QFrame::Plain)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(shape);
    frame->setFrameShadow(shadow);
    return frame;
}

QToolButton* SelectionResetButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    button->setProperty("buttonStyle", QStringLiteral("gray"));
    return button;
}

QSpacerItem* SelectionRowStretch()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

SelectionToolsWidget::ISliderSetup::~ISliderSetup() = default;

SelectionToolsWidget::ISelectorSetup::~ISelectorSetup() = default;

struct SelectionToolsWidget::Impl
{
    struct Btn
    {
        std::unique_ptr<ISelectorSetup> setup;
        QAbstractButton* button = nullptr;
        std::vector<std::pair<const ISliderSetup*, IndicativeSliderWidget*>> sliders;
    };

    const Btn* Find(SelectorType type) const
    {
        const auto found = std::find_if(selectors.begin(), selectors.end(),
                                        [type](const Btn& entry) { return entry.setup->GetType() == type; });
        return found == selectors.end() ? nullptr : &*found;
    }

    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* frameTools = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QHBoxLayout* selectorsLayout = nullptr;
    QFrame* frameToolsAdditional = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frameSettings = nullptr;
    QVBoxLayout* settingsLayout = nullptr;
    QFrame* frameReset = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QFrame* frameResetLine = nullptr;
    QToolButton* invertButton = nullptr;
    QToolButton* clearButton = nullptr;

    std::vector<Btn> selectors;
    std::string settingsName;
    std::string settingsGroup;
};

SelectionToolsWidget::SelectionToolsWidget(QWidget* parent) : QWidget(parent), m_impl(std::make_unique<Impl>())
{
    if (objectName().isEmpty())
        setObjectName("SelectionToolsWidget");
    resize(492, 289);

    Impl& form = *m_impl;
    form.verticalLayout_2 = new QVBoxLayout(this);
    form.verticalLayout_2->setObjectName("verticalLayout_2");
    form.verticalLayout_2->setSpacing(16);
    form.verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    form.frameTools = SelectionPanelFrame(this, "frameTools");
    form.horizontalLayout = new QHBoxLayout(form.frameTools);
    form.horizontalLayout->setObjectName("horizontalLayout");
    form.horizontalLayout->setSpacing(8);
    form.horizontalLayout->setContentsMargins(0, 0, 0, 0);
    form.selectorsLayout = new QHBoxLayout();
    form.selectorsLayout->setObjectName("selectorsLayout");
    form.selectorsLayout->setSpacing(4);
    form.selectorsLayout->setContentsMargins(0, -1, 0, -1);
    form.horizontalLayout->addLayout(form.selectorsLayout);
    form.horizontalLayout->addItem(SelectionRowStretch());
    form.verticalLayout_2->addWidget(form.frameTools);

    form.frameToolsAdditional = SelectionPanelFrame(this, "frameToolsAdditional");
    form.verticalLayout = new QVBoxLayout(form.frameToolsAdditional);
    form.verticalLayout->setObjectName("verticalLayout");
    form.verticalLayout->setSpacing(12);
    form.verticalLayout->setContentsMargins(0, 0, 0, 0);
    form.frameSettings = SelectionPanelFrame(form.frameToolsAdditional, "frameSettings");
    form.settingsLayout = new QVBoxLayout(form.frameSettings);
    form.settingsLayout->setObjectName("settingsLayout");
    form.settingsLayout->setSpacing(16);
    form.settingsLayout->setContentsMargins(0, 0, 0, 25);
    form.verticalLayout->addWidget(form.frameSettings);
    form.frameReset = SelectionPanelFrame(form.frameToolsAdditional, "frameReset");
    form.verticalLayout_3 = new QVBoxLayout(form.frameReset);
    form.verticalLayout_3->setObjectName("verticalLayout_3");
    form.verticalLayout_3->setSpacing(16);
    form.verticalLayout_3->setContentsMargins(2, 4, 2, 0);
    form.frameResetLine = SelectionPanelFrame(form.frameReset, "frameResetLine", QFrame::HLine, QFrame::Sunken);
    form.verticalLayout_3->addWidget(form.frameResetLine);
    form.invertButton = SelectionResetButton(form.frameReset, "invertButton");
    form.verticalLayout_3->addWidget(form.invertButton);
    form.clearButton = SelectionResetButton(form.frameReset, "clearButton");
    form.verticalLayout_3->addWidget(form.clearButton);
    form.verticalLayout->addWidget(form.frameReset);
    form.verticalLayout_2->addWidget(form.frameToolsAdditional);
    ApplyTexts();
    QMetaObject::connectSlotsByName(this);

    form.frameToolsAdditional->hide();
    Util::installLayoutController(form.frameSettings);

    connect(form.clearButton, &QToolButton::clicked, this, &SelectionToolsWidget::ClearSelection);
    connect(form.invertButton, &QToolButton::clicked, this, &SelectionToolsWidget::invertSelection);
    connect(form.clearButton, &QToolButton::clicked, this,
            [this] { TrackResetClick(PhotoCore::IStatisticsEventHandler::NAME_CLEAR_SELECTION); });
    connect(form.invertButton, &QToolButton::clicked, this,
            [this] { TrackResetClick(PhotoCore::IStatisticsEventHandler::NAME_INVERT_SELECTION); });

    Util::ObjectsConnector::registerEmitter(Selection::IObjectsConnectorID::CLEAR, this, SIGNAL(clearSelection()),
                                            false);
    Util::ObjectsConnector::registerEmitter(Selection::IObjectsConnectorID::INVERT, this, SIGNAL(invertSelection()),
                                            false);
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::SET_WORKSPACE_FOCUS, this,
                                            SIGNAL(setWorkspaceFocus(bool)), false);
}

SelectionToolsWidget::~SelectionToolsWidget()
{
    SaveSettings();
}

void SelectionToolsWidget::ApplyTexts()
{
    const TextGroup& texts = UtilTexts::SELECTION_TOOLS_FORM;
    m_impl->invertButton->setText(texts("Invert Selection")());
    m_impl->invertButton->setToolTip(texts("Invert selection")());
    m_impl->clearButton->setText(texts("Clear Selection")());
    m_impl->clearButton->setToolTip(texts("Reset Selection")());
}

void SelectionToolsWidget::Setup(std::vector<std::unique_ptr<ISelectorSetup>>&& selectors,
                                 const std::string& settingsName, bool showReset)
{
    Impl& form = *m_impl;
    form.frameReset->setVisible(showReset);
    form.settingsName = settingsName;
    form.settingsGroup = settingsName + "/" + className(this);

    for (std::unique_ptr<ISelectorSetup>& setup : selectors) {
        if (!setup)
            continue;
        if (setup->GetKind() == Stretch) {
            form.selectorsLayout->addItem(SelectionRowStretch());
            continue;
        }
        if (setup->GetKind() != Button)
            continue;

        auto* button = new QToolButton(this);
        form.selectorsLayout->addWidget(button);
        button->setObjectName(setup->GetObjectName());
        Impl::Btn entry;
        entry.button = button;
        for (const std::unique_ptr<ISliderSetup>& sliderSetup : setup->GetSliders()) {
            auto* slider = new IndicativeSliderWidget(form.settingsLayout->parentWidget());
            slider->setObjectName(sliderSetup->GetObjectName());
            slider->hide();
            const std::pair<int, int> range = sliderSetup->GetRange();
            slider->SetConstraint(range.first, range.second).SetValue(sliderSetup->GetDefaultValue());
            slider->SetIncreaseEventName(sliderSetup->GetIncreaseEventName(),
                                         !sliderSetup->GetIncreaseEventName().isEmpty());
            sliderSetup->SetupText(*slider);
            form.settingsLayout->addWidget(slider);
            entry.sliders.emplace_back(sliderSetup.get(), slider);
        }
        entry.setup = std::move(setup);
        form.selectors.push_back(std::move(entry));
        Util::ApplyWidgetStyle(button, QStringLiteral("icon"), "buttonStyle");
        Util::ApplyWidgetStyle(button, QStringLiteral("selectionToolButton"), "type");
    }
    selectors.clear();

    for (const Impl::Btn& entry : form.selectors) {
        const std::vector<std::pair<const ISliderSetup*, IndicativeSliderWidget*>> sliders = entry.sliders;
        connect(entry.button, &QAbstractButton::toggled, this, [this, sliders](bool checked) {
            const bool anyChecked = std::any_of(m_impl->selectors.begin(), m_impl->selectors.end(),
                                                [](const Impl::Btn& other) { return other.button->isChecked(); });
            m_impl->frameToolsAdditional->setVisible(anyChecked);
            for (const auto& slider : sliders)
                slider.second->setVisible(checked);
        });
        connect(entry.button, &QAbstractButton::clicked, this, [this] { emit setWorkspaceFocus(true); });
    }

    LoadSettings();
    for (const Impl::Btn& entry : form.selectors) {
        entry.setup->SetupToolTip(entry.button);
        for (const auto& slider : entry.sliders)
            slider.first->SetupText(*slider.second);
    }
}

QAbstractButton* SelectionToolsWidget::GetSelectorButton(SelectorType type, bool) const
{
    const Impl::Btn* entry = m_impl->Find(type);
    return entry ? entry->button : nullptr;
}

QAbstractButton* SelectionToolsWidget::GetClearSelectionButton() const
{
    return m_impl->clearButton;
}

AbstractSliderWidget* SelectionToolsWidget::GetSlider(SelectorType type, const QString& objectName) const
{
    const Impl::Btn* entry = m_impl->Find(type);
    if (!entry)
        return nullptr;
    for (const auto& slider : entry->sliders)
        if (slider.second->objectName() == objectName)
            return slider.second;
    return nullptr;
}

std::vector<AbstractSliderWidget*> SelectionToolsWidget::GetSliders(SelectorType type) const
{
    std::vector<AbstractSliderWidget*> sliders;
    if (const Impl::Btn* entry = m_impl->Find(type))
        for (const auto& slider : entry->sliders)
            sliders.push_back(slider.second);
    return sliders;
}

void SelectionToolsWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    CheckSelection();
}

void SelectionToolsWidget::HandleFrameInternal(const DrawerEventFrame&)
{
    CheckSelection();
}

void SelectionToolsWidget::ClearSelection()
{
    emit clearSelection();
    CheckSelection();
}

void SelectionToolsWidget::CheckSelection() const
{
    if (!isVisible())
        return;
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller)
        return;
    const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer = controller->GetGlimmoraDrawer();
    if (!drawer)
        return;
    const bool has = drawer->HasMaskPixels({});
    const bool notAll = drawer->HasUnselectedVisiblePixels({});
    m_impl->clearButton->setEnabled(has);
    m_impl->invertButton->setEnabled(has && notAll);
    if (QAbstractButton* eraser = GetSelectorButton(Eraser, true))
        eraser->setEnabled(has);
}

void SelectionToolsWidget::TrackResetClick(const std::string& eventName) const
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller)
        return;
    PhotoCore::IStatisticsEventHandler* statistics = controller->GetStatisticsEventHandler();
    const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer = controller->GetGlimmoraDrawer();
    if (!statistics || !drawer)
        return;
    statistics->TrackOnceEventString(eventName, {{PhotoCore::IStatisticsEventHandler::KEY_TAB_NAME,
                                                  PhotoCore::IToolsId::GetToolName(drawer->GetCurrentToolID())}});
}

std::string SelectionToolsWidget::SliderKey(const AbstractSliderWidget& slider) const
{
    return PhotoUtil::Settings::Name(slider.objectName().toStdString(), IRestorable::VALUE, m_impl->settingsGroup);
}

void SelectionToolsWidget::LoadSettings()
{
    if (m_impl->settingsName.empty() || !m_store)
        return;
    for (const Impl::Btn& entry : m_impl->selectors)
        for (const auto& slider : entry.sliders)
            slider.second->SetValue(m_store->GetInt(SliderKey(*slider.second), slider.second->GetValue()));
}

void SelectionToolsWidget::SaveSettings() const
{
    if (m_impl->settingsName.empty() || !m_store)
        return;
    for (const Impl::Btn& entry : m_impl->selectors)
        for (const auto& slider : entry.sliders)
            m_store->SetInt(SliderKey(*slider.second), slider.second->GetValue());
}

void SelectionToolsWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    CheckSelection();
}

void SelectionToolsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ApplyTexts();
    for (const Impl::Btn& entry : m_impl->selectors) {
        entry.setup->SetupToolTip(entry.button);
        for (const auto& slider : entry.sliders)
            slider.first->SetupText(*slider.second);
    }
}

} // namespace Orvane::Glimmora
