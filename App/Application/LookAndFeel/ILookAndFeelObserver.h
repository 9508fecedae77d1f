#pragma once

#include "ApplicationExport.h"

#include <QObject>

#include <string>

namespace Orvane::App {

/// Hears the look-and-feel manager's switches, synchronously on the thread
/// that makes them (the GUI thread). An observer unregisters itself before it
/// is destroyed.
class APPLICATION_EXPORT ILookAndFeelObserver
{
public:
    virtual ~ILookAndFeelObserver();

    /// The locale (such as "de_DE") became current; its translators are installed.
    virtual void OnLocaleChanged(const std::string& locale) = 0;
    /// The theme became current; its combined style sheet is built.
    virtual void OnThemeChanged(const std::string& theme) = 0;
};

} // namespace Orvane::App

// Lets qobject_cast and QObject::qt_metacast reach the observer part of a
// QObject that implements it, by the name "ILookAndFeelObserver".
Q_DECLARE_INTERFACE(Orvane::App::ILookAndFeelObserver, "ILookAndFeelObserver")
