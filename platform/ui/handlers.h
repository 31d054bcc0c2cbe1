#pragma once

#include <QAbstractButton>
#include <QAction>
#include <functional>

// No exception may unwind through Qt's event loop, so whatever Qt calls goes through here.

namespace torvix {

/// Runs `action`. If it raises, shows the error in a message box and returns false.
bool guarded(const std::function<void()>& action);

void onClick(QAbstractButton* button, std::function<void()> handler);
void onClick(QAction* item, std::function<void()> handler);

/// Binds a form's published handler, which is told the control that was clicked.
template <class Control, class Form>
void onClick(Control* control, Form* form, void (Form::*handler)(QObject*)) {
    onClick(control, [=] { (form->*handler)(control); });
}

}  // namespace torvix
