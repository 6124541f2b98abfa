#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;

namespace GXM {

// The frameless window shown from the end of the log-in until the start-up
// modules are made: a bar from 0 to 100, the work's text and the percent
// figure. The work runs on the GUI thread, so every step paints at once.
class QLoadProgressPane : public QWidget {
    Q_OBJECT
public:
    explicit QLoadProgressPane(QWidget* pParent = nullptr);

    // The bar keeps its value for a percent outside 0 to 100; the figure shows it.
    void SetProgress(int nPercent, const QString& strText);

private:
    QFrame* m_pFrame = nullptr;
    QLabel* m_pText = nullptr;
    QLabel* m_pPercent = nullptr;
    QProgressBar* m_pBar = nullptr;
};

}  // namespace GXM
