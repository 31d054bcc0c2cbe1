#pragma once

#include <QDate>
#include <QToolButton>
#include <functional>

namespace torvix {

/// A flat button that opens a calendar.
class TQvFecha : public QToolButton {
public:
    static constexpr const char* kNoDate = "Unknown";

    explicit TQvFecha(QWidget* parent);

    /// Runs when the calendar has closed.
    std::function<void()> OnClick;

    /// In the user's short format; `kNoDate` when the calendar was closed without a pick.
    const QString& pickedDate() const { return pickedDate_; }

private:
    void pickDate();

    QString pickedDate_ = kNoDate;
    QDate lastPick_ = QDate::currentDate();
};

}  // namespace torvix
