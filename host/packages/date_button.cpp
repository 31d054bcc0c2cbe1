/*
 * Draws a calendar button and, on a click, opens a calendar in a popup below it. `pickDate` stores
 * the outcome before `OnClick` runs, so the handler can read `pickedDate()`. The handler runs
 * after a cancelled choice too and has to expect `kNoDate`.
 */
#include "host/packages/date_button.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QFrame>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/core/date_text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/handlers.h"

namespace torvix {
namespace {

QPixmap calendarIcon() {
    QPixmap icon(16, 16);
    // A new pixmap has undefined contents until it is filled.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 2, 13, 12);
    painter.fillRect(1, 2, 14, 4, QColor(31, 78, 121));
    for (const int y : {7, 11}) {
        for (const int x : {3, 7, 11})
            painter.fillRect(x, y, 2, 2, QColor(90, 90, 90));
    }
    return icon;
}

void fillWith(QWidget& parent, QWidget* child) {
    auto* layout = new QVBoxLayout(&parent);
    layout->setContentsMargins({});
    layout->addWidget(child);
}

}  // namespace

TQvFecha::TQvFecha(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    // A click leaves the keyboard focus in the field where the user was typing.
    setFocusPolicy(Qt::NoFocus);
    setIcon(calendarIcon());
    setToolTip("Fecha");
    onClick(this, [this] {
        pickDate();
        if (OnClick)
            OnClick();
    });
}

void TQvFecha::pickDate() {
    QDialog popup(this, Qt::Popup);
    auto* calendar = new QCalendarWidget(&popup);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate(lastPick_);
    // One click on a day is enough; `activated` adds the Enter key.
    connect(calendar, &QCalendarWidget::clicked, &popup, &QDialog::accept);
    connect(calendar, &QCalendarWidget::activated, &popup, &QDialog::accept);
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    fillWith(*frame, calendar);
    fillWith(popup, frame);
    calendar->setFocus();
    popup.move(mapToGlobal(rect().bottomLeft()));

    // Reset first, so that closing the popup without a pick does not repeat the previous date.
    // `lastPick_` is kept, and the calendar opens on it next time.
    pickedDate_ = kNoDate;
    if (showModal(popup) == QDialog::Accepted) {
        lastPick_ = calendar->selectedDate();
        pickedDate_ = dateText(TDateTime::from(lastPick_));
    }
}

}  // namespace torvix
