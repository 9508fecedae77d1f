#pragma once

#include "AppFrameworkExport.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <set>
#include <vector>

namespace Orvane::Util {

/// Widgets that look hovered together: while the mouse is over any member,
/// every member draws its hover state (style sheets' ":hover" included), so
/// that a check box and its separate caption read as one control.
/// @code
/// auto* group = new Util::HoverGroup(this); // owned by the composite widget
/// group->Add(checkBox);
/// group->Add(captionLabel);
/// @endcode
/// GUI thread only.
class APPFRAMEWORK_EXPORT HoverGroup : public QObject
{
    Q_OBJECT

public:
    explicit HoverGroup(QObject* parent = nullptr);
    ~HoverGroup() override;

    /// A member may be destroyed before the group.
    void Add(QWidget* widget);
    /// True while the mouse is over a member.
    bool IsHovered() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetHovered(bool hovered);

    std::vector<QPointer<QWidget>> m_widgets;
    /// The members the mouse is over.
    std::set<const QObject*> m_entered;
    bool m_hovered = false;
};

} // namespace Orvane::Util
