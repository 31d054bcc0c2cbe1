#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace torvix {

/// Names a window across the module's boundary; 0 is none. Native window ids may not fit in 32 bits.
using WindowHandle = quint32;

/// The one object through which the host and its modules share state.
class TApplication {
public:
    /// The code of the company chosen in the host's selector.
    qint32 Tag = 0;
    /// The host's task window, over which messages appear.
    WindowHandle Handle = 0;

    /// Sets the suite's look and Qt's own texts in Spanish. Call it once the QApplication exists.
    void initialize(const QString& title);
    QString title() const;

    /// Creates a form or data module, which the application frees at its end unless it is deleted
    /// sooner. `reference` is set before a form's creation handler runs, and stays set if that raises.
    template <class Component>
    void CreateForm(QPointer<Component>& reference) {
        reference = new Component;
        own(reference);
        if constexpr (requires { reference->FormCreate(reference); })
            reference->FormCreate(reference);
    }
    /// The owned component of that name in any letter case, or nullptr.
    QObject* findComponent(const QString& name) const;

    WindowHandle handleOf(QWidget& window);
    /// Nullptr when the handle is unknown or its window is gone.
    QWidget* windowOf(WindowHandle handle) const { return windows_.value(handle); }
    /// The window over which a dialog should open; may be nullptr.
    QWidget* frontWindow() const;

    void resetCursor();

private:
    void own(QObject* component);
    void freeComponents();

    QList<QPointer<QObject>> components_;
    QHash<WindowHandle, QPointer<QWidget>> windows_;
};

extern TApplication Application;

/// Shows the text, literally, in a message box and waits for the user.
void ShowMessage(const QString& text);
void showError(const QString& text);
bool askYesNo(const QString& question);

}  // namespace torvix
