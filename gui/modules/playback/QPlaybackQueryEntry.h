#pragma once

#include "gui/common/QNoDstDateTime.h"

#include <QWidget>

class QComboBox;
class QDateTimeEdit;
class QPushButton;

namespace GXM {

// The page's own small query entry: a record source, a period and a Query
// button, plus the window the next result fills from. The channels come from
// the page's device tree. A full query panel takes its place when one exists.
class QPlaybackQueryEntry : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSourceDevice = 2;
    static constexpr int kSourceCenter = 3;

    explicit QPlaybackQueryEntry(QWidget* pParent = nullptr);

    int Source() const;
    QNoDstDateTime Begin() const;
    QNoDstDateTime End() const;
    // The window a result's first channel lands in (0 to 35).
    int SelectedWnd() const { return m_nSelectedWnd; }
    void SetSelectedWnd(int nWnd);
    // Resets the period to the whole of today.
    void Reset();

    QComboBox* SourceBox() const { return m_pSource; }
    QDateTimeEdit* BeginEdit() const { return m_pBegin; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    QPushButton* QueryButton() const { return m_pQuery; }

signals:
    void sgnQueryClicked();

private:
    QComboBox* m_pSource = nullptr;
    QDateTimeEdit* m_pBegin = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    QPushButton* m_pQuery = nullptr;
    int m_nSelectedWnd = 0;
};

}  // namespace GXM
