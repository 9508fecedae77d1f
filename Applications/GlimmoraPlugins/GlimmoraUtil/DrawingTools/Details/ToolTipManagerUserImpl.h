#pragma once

#include <QObject>

namespace Orvane::Glimmora {

class IToolTip;

/// The connector end of a ToolTipManagerUser, which itself is no QObject.
class ToolTipManagerUserImpl : public QObject
{
    Q_OBJECT

public:
    ToolTipManagerUserImpl();
    ~ToolTipManagerUserImpl() override;

    IToolTip* manager = nullptr;

signals:
    void getToolTipManager(IToolTip*& manager);
};

} // namespace Orvane::Glimmora
