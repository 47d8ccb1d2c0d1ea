/*
 * Wraps the application's current style in a proxy that answers two menu hints itself and passes
 * the other cases on to the base style.
 */
#include "platform/MenuStyle.h"
#include <QApplication>
#include <QProxyStyle>

namespace platform {

namespace {

class MenuStyle final : public QProxyStyle {
public:
    MenuStyle(const QString& base, MenuStyleOptions options) : QProxyStyle(base), m_options(options) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        if (hint == SH_Menu_AllowActiveAndDisabled && m_options.grayedItemsSelectable)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    MenuStyleOptions m_options;
};

}  // namespace

void InstallMenuStyle(const MenuStyleOptions& options)
{
    // A second call changes nothing: the options of the first stay in force and proxies do not
    // pile up.
    if (dynamic_cast<MenuStyle*>(QApplication::style()) != nullptr)
        return;
    // The base is made anew from the style's name, because setStyle deletes the style it replaces;
    // the application then owns the proxy.
    QApplication::setStyle(new MenuStyle(QApplication::style()->name(), options));
}

}  // namespace platform
