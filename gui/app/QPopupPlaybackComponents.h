#pragma once

#include <QObject>

#include "Src/IRWSDKEntity.h"
#include "client/media/CPlayback.h"
#include "client/media/CQueryImp.h"
#include "client/media/Render.h"

namespace GXM {

// The playback, record query and render components a page's own playback
// windows play through; its owner lets the windows go first.
class QPopupPlaybackComponents : public QObject {
public:
    explicit QPopupPlaybackComponents(QObject* pParent = nullptr) : QObject(pParent) {}
    ~QPopupPlaybackComponents() override
    {
        if (m_bQuerying) {
            m_query.CanncelQueryRequest();
            m_query.DetachComponent();
        }
        if (m_bPlayback)
            m_playback.DetachComponent();
        if (m_bRendering)
            m_render.UnInit();
    }
    // False when one of the three cannot start.
    bool Start(RWSdk::IRWSDKEntity* pEntity)
    {
        m_bRendering = m_render.Init();
        m_bPlayback = m_playback.Init(pEntity, nullptr, 0) == 0;
        m_bQuerying = m_query.SetWSdkPlayBack(pEntity) == 0;
        return Started();
    }
    bool Started() const { return m_bRendering && m_bPlayback && m_bQuerying; }

    Render m_render;
    // Not the shell's playback component: the page's windows (the diagnosis playback window, the popup
    // playback control) end their listeners and streams only in their StopPlay or UnInit, not when they are
    // destroyed, and this component's detach at the page's end is what ends them. The shell's lives on
    // after the page, so a window gone without stopping would leave its listener there to be called.
    CPlayback m_playback;
    CQueryImp m_query;

private:
    bool m_bRendering = false;
    bool m_bPlayback = false;
    bool m_bQuerying = false;
};

}  // namespace GXM
