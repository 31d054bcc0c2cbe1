/*
 * Counts the jobs under way and, while there is one, lets the event loop run at intervals from
 * within it. The counter, the waiting action and the deadline are shared by all jobs and have no
 * lock, so everything here must stay on one thread.
 */
#include "platform/core/responsiveness.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace torvix {
namespace {

constexpr int kMillisecondsBetweenRepaints = 100;

int jobsUnderWay = 0;
std::function<void()> waitingAction;
QDeadlineTimer nextRepaint;

}  // namespace

LongJob::LongJob() {
    ++jobsUnderWay;
    nextRepaint.setRemainingTime(kMillisecondsBetweenRepaints);
}

LongJob::~LongJob() {
    // The zero timer runs the action from the event loop, not inside this destructor; the exchange
    // empties the slot, so it runs once.
    if (--jobsUnderWay == 0 && waitingAction)
        QTimer::singleShot(0, QCoreApplication::instance(), std::exchange(waitingAction, nullptr));
}

bool LongJob::isUnderWay() {
    return jobsUnderWay > 0;
}

void LongJob::whenOver(std::function<void()> action) {
    waitingAction = std::move(action);
}

void keepResponsive(const std::function<void()>& showProgress) {
    if (jobsUnderWay == 0 || !nextRepaint.hasExpired())
        return;
    nextRepaint = QDeadlineTimer::Forever;  // the handlers may come back here
    if (showProgress)
        showProgress();
    QCoreApplication::processEvents();
    // Counted from the end of the handlers, so slow ones still leave the job its full interval.
    nextRepaint.setRemainingTime(kMillisecondsBetweenRepaints);
}

}  // namespace torvix
