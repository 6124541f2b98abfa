#pragma once

#include "gui/common/smartwnd/TaskWndScheme.h"

#include <QColor>
#include <QWidget>

class QLabel;

namespace GXM {

class QEditSplitControl;

// A layout in miniature with its window count beside it, and a checked look.
class QThumbSplitButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool checked READ IsChecked)
public:
    explicit QThumbSplitButton(QWidget* pParent = nullptr);

    void SetChecked(bool bChecked);
    bool IsChecked() const { return m_bChecked; }
    void SetScheme(const TaskWndScheme& scheme);
    void SetWndCount(int nCount);
    QString CountText() const;
    // The colour the count is written in.
    QColor CountColour() const;
    QEditSplitControl* Picture() const { return m_pPicture; }

signals:
    void sgnClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void PlaceChildren();

    QEditSplitControl* m_pPicture = nullptr;
    QLabel* m_pCount = nullptr;
    bool m_bChecked = false;
};

}  // namespace GXM
