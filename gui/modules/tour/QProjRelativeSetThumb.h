#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace GXM {

class QTaskLayouttDrawerCtrl;
class QZRLabel;
struct TaskWndScheme;

// One task of a project as a card: its name, a picture of its window layout
// and, on an item card, its spin time (edited after a double click, taken
// with Enter) and a delete button. The owner keeps the project's data.
class QProjRelativeSetThumb : public QWidget {
    Q_OBJECT
public:
    enum Mode { ModeItem = 1, ModeDisplay = 2 };
    enum Event { RelativeSetThumb_Delete = 1, RelativeSetThumb_SpinTime = 2 };
    static constexpr int kMaxSpin = 1440;

    QProjRelativeSetThumb(QWidget* pParent, int nMode, int nWidth, int nHeight);

    // Only a name and 1 to kMaxSpin minutes are taken.
    void SetTaskInfo(const QString& strName, int nMinutes);
    // The name alone; an empty one changes nothing.
    void SetTaskName(const QString& strName);
    // The task's own layout, or the standard one of its window count when it has none.
    void SetSplitPicture(const TaskWndScheme& scheme, int nWindows);
    QString TaskName() const { return m_strName; }
    int GetSpinTime() const { return m_nSpin; }
    QLineEdit* SpinField() const { return m_pSpin; }
    QPushButton* DeleteButton() const { return m_pDelete; }
    QTaskLayouttDrawerCtrl* Picture() const { return m_pPicture; }

signals:
    void sgnThumbEvent(QWidget* pCard, int nEvent, QString strText);
    void sgnThumbDragEvent(QWidget* pCard);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    void OnEditFinish();
    void OnCardPressed(const QPoint& globalPos);

    int m_nMode;
    QZRLabel* m_pName = nullptr;
    QTaskLayouttDrawerCtrl* m_pPicture = nullptr;
    QLineEdit* m_pSpin = nullptr;
    QPushButton* m_pDelete = nullptr;
    QString m_strName;
    int m_nSpin = 0;
    bool m_bConfirm = false;
};

}  // namespace GXM
