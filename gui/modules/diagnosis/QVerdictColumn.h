#pragma once

#include <QWidget>

#include "gui/modules/diagnosis/QVideoDiagnose.h"

class QLabel;

namespace GXM {

// The six verdicts of one diagnosis beside a channel's video: one row per
// item in screen order, each with its caption and the state's picture.
class QVerdictColumn : public QWidget {
    Q_OBJECT
public:
    explicit QVerdictColumn(QWidget* pParent = nullptr);

    // A verdict of 5 hides its item's row.
    void ShowVerdicts(const DIAGNOSEVALUE& values);
    QWidget* Row(int nItem) const { return m_rows[nItem]; }
    QLabel* StateLabel(int nItem) const { return m_states[nItem]; }
    // The verdict each state label shows, 5 for a hidden row.
    int ShownState(int nItem) const { return m_shown[nItem]; }

private:
    QWidget* m_rows[6] = {};
    QLabel* m_states[6] = {};
    int m_shown[6] = {5, 5, 5, 5, 5, 5};
};

}  // namespace GXM
