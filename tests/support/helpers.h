/*
 * Makes text, dates and variants readable in failed expectations, and answers dialogs on behalf of
 * a test. A test puts its handlers in `on` before it causes a dialog; the watcher's callback then
 * records, answers and dismisses, in that order, so a dialog without a handler is simply rejected.
 * Texts gathered in `messages` stay there until the test clears them.
 */
#pragma once

#include <gmock/gmock.h>

#include <QMessageBox>
#include <QPointer>

#include "host/app/dialog_watcher.h"
#include "platform/core/date_text.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/core/user_locale.h"
#include "platform/core/variant.h"

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << '"' << text.toStdString() << '"';
}
// GoogleTest takes this before its printing of containers, which would show a QString as a list of
// characters.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << text;
}

namespace torvix {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

inline std::ostream& operator<<(std::ostream& out, TDateTime value) {
    return out << isoText(value);
}
inline std::ostream& operator<<(std::ostream& out, const Variant& value) {
    return value.is<VariantArray>() ? out << testing::PrintToString(value.toArray()) : out << value.toText();
}

MATCHER_P(Mentions, part, "") {
    return arg.contains(part);
}

inline TDateTime date(int year, int month, int day, int hour = 0, int minute = 0) {
    return TDateTime::from(QDate(year, month, day), QTime(hour, minute));
}

/// The message with which `action` raises.
inline QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    }
    return "(no error)";
}

class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) { setUserLocale(QLocale(name)); }
    ~ScopedLocale() { setUserLocale(QLocale("es_CO")); }
};

/// Notes every message box, hands other dialogs to the test, and then dismisses what is still open.
class User {
public:
    QStringList messages;
    /// By the dialog's name or class.
    QHash<QString, std::function<void(QDialog&)>> on;

private:
    DialogWatcher watcher_{[this](QDialog& dialog) {
        // The object name goes before the class name, so a handler for one named dialog wins over
        // one for its whole class.
        const QString name =
            on.contains(dialog.objectName()) ? dialog.objectName() : dialog.metaObject()->className();
        if (const auto* box = qobject_cast<QMessageBox*>(&dialog))
            messages << box->text();
        // The answer may close or even delete the dialog, so this guarded pointer is checked
        // before `dialog` is touched again.
        const QPointer stillThere = &dialog;
        if (const auto answer = on.value(name))
            answer(dialog);
        if (stillThere && dialog.isVisible())
            dialog.reject();
    }};
};

}  // namespace torvix
