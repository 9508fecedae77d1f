#pragma once

#include "GlimmoraUtilExport.h"

#include <QObject>
#include <QString>

namespace Orvane::Glimmora {

/// The tips shown under a progress bar while a long operation runs. They come
/// from the downloadable configuration "progress_bar_messages" (seeded from
/// "ProgressBarMessages.json" beside the program), for the current locale:
/// the current tool's tips first, in a random order, then those tips again
/// mixed with the general ones. A new pass is shuffled anew.
/// @code
/// StatusMessageHelper tips;       // asks the bus for the tool through getToolId
/// tips.RestartMessages();         // a bar opens
/// label->setText(tips.GetNextMessage());
/// @endcode
/// GUI thread only.
class GLIMMORAUTIL_EXPORT StatusMessageHelper : public QObject
{
    Q_OBJECT

public:
    class Impl;

    StatusMessageHelper();
    ~StatusMessageHelper() override;

    /// The next tip, or an empty string when there is none for this locale.
    QString GetNextMessage();
    /// The next request starts a fresh pass, the tool's tips first.
    void RestartMessages();

signals:
    /// The receivers write the current tool id; -1 (preset) means no tool.
    void getToolId(int& toolId);

private:
    Impl* m_impl;
};

} // namespace Orvane::Glimmora
