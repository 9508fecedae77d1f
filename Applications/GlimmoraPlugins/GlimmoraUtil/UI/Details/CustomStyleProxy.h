#pragma once

#include <QProxyStyle>

namespace Orvane::Glimmora::Details {

/// The proxy behind CreateCustomStyle.
class CustomStyleProxy : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    ~CustomStyleProxy() override;

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

} // namespace Orvane::Glimmora::Details
