#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace GXM {

// The small frameless window shown while the program logs in and loads its
// modules: a caption and a progress bar, repainted at once on every step
// since the work it reports runs on the GUI thread.
class QLoadProgressPane : public QWidget {
    Q_OBJECT
public:
    explicit QLoadProgressPane(QWidget* pParent = nullptr);

    void SetText(const QString& strText);
    void SetPercent(int nPercent);
    QString Text() const;
    int Percent() const;

private:
    QLabel* m_pText = nullptr;
    QProgressBar* m_pBar = nullptr;
};

}  // namespace GXM
