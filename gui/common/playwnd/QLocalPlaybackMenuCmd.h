#pragma once

#include <QObject>

namespace GXM {

class QLocalPlayBackWnd;

// Runs the local-file menu's commands on the window.
class QLocalPlaybackMenuCmd : public QObject {
    Q_OBJECT
public:
    explicit QLocalPlaybackMenuCmd(QObject* pParent = nullptr) : QObject(pParent) {}
    void SetLocalPlayBackWnd(QLocalPlayBackWnd* pWnd) { m_pWnd = pWnd; }

public slots:
    void OnIvsRule();
    void OnIvsObject();

private:
    QLocalPlayBackWnd* m_pWnd = nullptr;
};

}  // namespace GXM
