#pragma once

#include <QtGlobal>
#include <functional>

namespace torvix {

/// Marks a long job on the user-interface thread. While one exists, `keepResponsive` lets the windows
/// work, so whoever starts it must first lock whatever the job reads.
class LongJob {
public:
    LongJob();
    ~LongJob();
    Q_DISABLE_COPY_MOVE(LongJob)

    static bool isUnderWay();
    /// Has the event loop call `action` once no job is under way; it replaces an earlier request.
    static void whenOver(std::function<void()> action);
};

/// Processes pending events, at most a few times a second and only during a LongJob. Cheap enough
/// to call for every row. `showProgress` runs just before, and so no more often.
void keepResponsive(const std::function<void()>& showProgress = {});

}  // namespace torvix
