#pragma once

// What the shell hands the playback pages, made here on a case's entity: the
// render, playback, query, download, pictures and snapshot service, IVS
// drawing, the TV-wall task and the one tree worker.
#include "client/components/TVMatrixTask.h"
#include "client/components/ivs/CIvsDraw.h"
#include "client/media/CDownload.h"
#include "client/media/CPicAccessOperation.h"
#include "client/media/CPlayback.h"
#include "client/media/CQueryComponent.h"
#include "client/media/Render.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/videogrid/QSnapPic.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace playback_test {

struct PlaybackPageParts {
    // False when one does not start.
    bool Start(RWSdk::IRWSDKEntity* pEntity)
    {
        bRendering = render.Init();
        bPlaying = playback.Init(pEntity, nullptr, 0) == 0;
        query.SetWSdkPlayBack(pEntity);
        bDownloading = bPlaying && download.Init(&playback) == 0;
        bTreeWorker = treeWorker.SetRWSDKEntity(pEntity) == 0;
        snap.SetRender(&render);
        return bRendering && bPlaying && bDownloading && bTreeWorker;
    }
    // After the pages let go of them.
    void Stop()
    {
        snap.Release();
        snap.SetRender(nullptr);
        if (bDownloading)
            download.DetachComponent();
        query.CanncelQueryRequest();
        query.DetachComponent();
        if (bPlaying)
            playback.DetachComponent();
        if (bTreeWorker)
            treeWorker.UnInit();
        if (bRendering)
            render.UnInit();
        bRendering = bPlaying = bDownloading = bTreeWorker = false;
    }

    GXM::Render render;
    GXM::CPlayback playback;
    GXM::CQueryComponent query;
    GXM::CDownload download;
    GXM::CPicAccessOperation pictures;
    GXM::QSnapPic snap;
    GXM::CIvsDraw ivsDraw;
    GXM::TVMatrixTask tvMatrix;
    GXM::CTreeMsgTransfer treeWorker;
    bool bRendering = false;
    bool bPlaying = false;
    bool bDownloading = false;
    bool bTreeWorker = false;
};

}  // namespace playback_test
