#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/LanguageChangeWatcher.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Orvane::Glimmora;

namespace {

void ChangeLanguage(QObject* object)
{
    QEvent event(QEvent::LanguageChange);
    QApplication::sendEvent(object, &event);
}

// Counts the language changes it sees itself, behind the watcher.
class Label : public QLabel
{
public:
    int ownChanges = 0;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++ownChanges;
        QLabel::changeEvent(event);
    }
};

TEST(LanguageChangeWatcher, RunsOnceAtOnceThenOncePerLanguageChange)
{
    Label label;
    int calls = 0;
    new LanguageChangeWatcher([&] { ++calls; }, &label);
    EXPECT_EQ(calls, 1);
    QEvent paint(QEvent::Show);
    QApplication::sendEvent(&label, &paint);
    EXPECT_EQ(calls, 1);
    ChangeLanguage(&label);
    ChangeLanguage(&label);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(label.ownChanges, 2) << "the watcher never consumes the event";
}

TEST(LanguageChangeWatcher, ChildrenAreNotWatched)
{
    QWidget parent;
    auto* child = new QLabel(&parent);
    int calls = 0;
    new LanguageChangeWatcher([&] { ++calls; }, &parent);
    ChangeLanguage(child);
    EXPECT_EQ(calls, 1);
}

TEST(LanguageChangeWatcher, GoesWithTheWatchedObject)
{
    auto* label = new QLabel;
    int calls = 0;
    new LanguageChangeWatcher([&] { ++calls; }, label);
    QPointer<QObject> watcher = label->children().last();
    delete label;
    EXPECT_TRUE(watcher.isNull());
}

TEST(LanguageChangeWatcher, SetupKeepsButtonLabelAndActionTexts)
{
    QString language = "en";
    QPushButton button;
    QLabel label;
    QAction action(nullptr);
    int actionCalls = 0;
    LanguageChangeWatcher::Setup([&] { return "button " + language; }, &button);
    LanguageChangeWatcher::Setup([&] { return "label " + language; }, &label);
    LanguageChangeWatcher::Setup([&] { return QString("action %1 %2").arg(language).arg(++actionCalls); }, &action);
    EXPECT_EQ(button.text(), "button en");
    EXPECT_EQ(label.text(), "label en");
    EXPECT_EQ(action.text(), "action en 1");
    EXPECT_EQ(action.toolTip(), "action en 2") << "text first, then the tool tip, each its own call";

    language = "de";
    ChangeLanguage(&button);
    ChangeLanguage(&label);
    ChangeLanguage(&action);
    EXPECT_EQ(button.text(), "button de");
    EXPECT_EQ(label.text(), "label de");
    EXPECT_EQ(action.text(), "action de 3");
}

TEST(LanguageChangeWatcher, EmptyCallbackThrowsAndLeavesNothing)
{
    QLabel label;
    EXPECT_THROW(new LanguageChangeWatcher(std::function<void()>(), &label), std::bad_function_call);
    EXPECT_TRUE(label.children().isEmpty());
    EXPECT_THROW(LanguageChangeWatcher::Setup(std::function<QString()>(), &label), std::bad_function_call);
    ChangeLanguage(&label);
}

} // namespace
