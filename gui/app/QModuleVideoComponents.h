#pragma once

#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"

#include <QObject>

namespace RWSdk {
class RWSDKEntityImpl;
}

namespace GXM {

// The live-stream and render components a page's linked-video window plays
// through; a child of the page, which closes its videos before its children go.
class QModuleVideoComponents : public QObject {
public:
    explicit QModuleVideoComponents(QObject* pParent) : QObject(pParent) {}
    ~QModuleVideoComponents() override
    {
        if (m_bStreaming)
            m_stream.DetachComponent();
        if (m_bRendering)
            m_render.UnInit();
    }
    bool Start(RWSdk::RWSDKEntityImpl* pEntity)
    {
        m_bRendering = m_render.Init();
        m_bStreaming = m_bRendering && pEntity && m_stream.Init(pEntity) == 0;
        return m_bStreaming;
    }

    CRealStreamOperation m_stream;
    Render m_render;
    bool m_bRendering = false;
    bool m_bStreaming = false;
};

}  // namespace GXM
