#include "platform/MenuStyle.h"
#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QWidget>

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

    // The menu bar in keyboard mode (Alt, F10) holds the focus and an active title,
    // which Fusion draws like any other until its menu opens: the title is drawn
    // highlighted, as an open one, so the student sees where the keyboard is.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuBarItem && widget != nullptr && widget->hasFocus() && (option->state & State_Selected) &&
            !(option->state & State_Sunken)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem active(*item);
                active.state |= State_Sunken;
                QProxyStyle::drawControl(element, &active, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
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
