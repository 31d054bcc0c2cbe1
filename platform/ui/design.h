#pragma once

#include <QWidget>

// The words in which a form's stored design is written.

namespace torvix {

/// Creates a named control at a fixed place of `parent`, which owns it. `arguments` go to the
/// control's constructor, before the parent. A box without a size takes the size of its content.
template <class Control, class... Arguments>
Control* place(QWidget* parent, const char* name, const QRect& box, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)..., parent);
    control->setObjectName(name);
    control->setGeometry(box.isEmpty() ? QRect(box.topLeft(), control->sizeHint()) : box);
    return control;
}

inline QFont bold(QFont font, int pixels) {
    font.setBold(true);
    font.setPixelSize(pixels);
    return font;
}

/// Makes Tab visit the controls in this order, and within each its own controls in their order.
inline void orderTabs(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        for (QWidget* stop : QWidgetList{control} + control->findChildren<QWidget*>()) {
            if (stop->focusPolicy() == Qt::NoFocus || stop->focusProxy() ||
                stop->window() != control->window())
                continue;
            if (previous)
                QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

}  // namespace torvix
