#pragma once

#include <QButtonGroup>
#include <functional>

#include "platform/ui/group_box.h"

namespace torvix {

/// Radio buttons in a frame, filled in column by column.
class TRadioGroup : public TGroupBox {
public:
    static constexpr int kNone = -1;

    struct Items {
        QStringList captions;
        int columns = 1;
        int selected = 0;
    };

    TRadioGroup(const QString& caption, const Items& items, QWidget* parent);

    /// Runs whenever the selection changes, by the user or from code.
    std::function<void()> OnClick;

    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    QAbstractButton& item(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void announceChange();

    QButtonGroup buttons_;
    int columns_;
    int itemIndex_;
};

}  // namespace torvix
