#pragma once

#include "GlimmoraUtilExport.h"

#include <QDialog>
#include <QVariantMap>

class QPlainTextEdit;
class QSpinBox;

namespace Orvane::Glimmora {

/// The survey window: the page "nps" asks for a score from 0 to 10 and a
/// comment, and Send reports them as the action "sendNPSInfo" with the keys
/// "nps" and "comment".
class GLIMMORAUTIL_EXPORT NpsSurveyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NpsSurveyDialog(QWidget* parent);
    ~NpsSurveyDialog() override;

    /// Shows the named page; "nps" is the only one.
    void ShowPage(const QString& page);

signals:
    void actionRequested(const QString& action, const QVariantMap& data);

private:
    QSpinBox* m_score;
    QPlainTextEdit* m_comment;
};

} // namespace Orvane::Glimmora
