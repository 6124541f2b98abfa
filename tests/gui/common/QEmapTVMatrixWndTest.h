/*
 * Each override appends a short text for the call to one shared list and, where it has a result,
 * returns a fixed number: ShowTVWall with three ids adds "show 3" and gives 7. A test can compare
 * the order of calls and see results passed through.
 */
#pragma once

// A TV-wall task control as the window sees it: records the calls it gets.
#include <QStringList>
#include <QWidget>

#include "gui/common/QCommonCtrl/ITVMatrixTaskCtrl.h"

namespace guitest {

// QWidget has to stay first among the bases, because moc expects the QObject branch there.
class FakeTVMatrixTask : public QWidget, public GXM::ITVMatrixTaskCtrl {
    Q_OBJECT
public:
    FakeTVMatrixTask(QWidget* pParent, int nMode) : QWidget(pParent), m_nMode(nMode) {}
    int Init(void* const[9], int nValue) override { return m_calls << QString("init %1").arg(nValue), 0; }
    int ShowTVWall(const QList<int>& ids) override
    {
        return m_calls << QString("show %1").arg(ids.size()), 7;
    }
    void SelectTVWall(int n) override { m_calls << QString("select %1").arg(n); }
    int SetModuleText(int n, const QString& s) override
    {
        return m_calls << QString("text %1 %2").arg(n).arg(s), 3;
    }
    void CloseFirstCellVideo() override { m_calls << "close cell"; }
    int Release() override { return m_calls << "release", 0; }
    void ShowTreePane(bool b) override { m_calls << QString("tree %1").arg(b); }
    // Adds nothing to the list itself; a "tree" entry appears only when the receiver calls
    // ShowTreePane.
    void Toggle(bool b) { emit sgnTreeShowNotify(b); }
    int m_nMode;
    QStringList m_calls;

signals:
    void sgnTreeShowNotify(bool bShow);
};

}  // namespace guitest
