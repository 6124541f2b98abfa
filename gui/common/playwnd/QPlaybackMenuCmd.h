#pragma once

#include <QObject>

namespace GXM {

class QTimePlayBackWnd;

// Runs the playback menu's commands on the grid.
class QPlaybackMenuCmd : public QObject {
    Q_OBJECT
public:
    explicit QPlaybackMenuCmd(QObject* pParent = nullptr) : QObject(pParent) {}
    void SetTimePlayBackWnd(QTimePlayBackWnd* pWnd) { m_pWnd = pWnd; }

public slots:
    virtual void VideoAdjust();
    virtual void CloseAllWnd();
    virtual void CloseWnd();
    virtual void PlaybackMatrix();
    virtual void OnIvsRule();
    virtual void OnIvsObject();
    virtual void ShareVideo(bool bAll);
    virtual void FullScreen();

private:
    QTimePlayBackWnd* m_pWnd = nullptr;
};

}  // namespace GXM
