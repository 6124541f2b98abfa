#pragma once

#include <QListView>

namespace GXM {

// A combo box's list that shows the hovered, selected entry's full text as a
// tool tip when it does not fit.
class QComboListView : public QListView {
    Q_OBJECT
public:
    explicit QComboListView(QWidget* pParent = nullptr);
    // Whether the entry's text would get a tool tip at the view's current width.
    bool NeedsToolTip(const QString& strText) const;

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;
};

}  // namespace GXM
