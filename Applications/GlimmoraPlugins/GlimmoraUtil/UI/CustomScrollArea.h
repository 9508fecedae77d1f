#pragma once

#include "GlimmoraUtilExport.h"

#include <QScrollArea>

namespace Orvane::Glimmora {

/// A scroll area whose size hint is not capped: QScrollArea bounds its hint
/// to 36 x 24 font heights, the generic scroll area does not, so with
/// AdjustToContents the hint follows the contents however large they grow.
class GLIMMORAUTIL_EXPORT CustomScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CustomScrollArea(QWidget* parent = nullptr);
    ~CustomScrollArea() override;

    QSize sizeHint() const override;
};

} // namespace Orvane::Glimmora
