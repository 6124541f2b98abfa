#pragma once

// What the alarm pages' suites share about the alarm detail window's video:
// the components it plays through, and the checks of its live pane. Header
// only: the suites link the media layer and the alarm detail window themselves.
#include <gtest/gtest.h>

#include "client/components/CPtzInstance.h"
#include "client/components/IPtzComponent.h"
#include "client/media/CPlayback.h"
#include "client/media/CQueryImp.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/CRecordAccess.h"
#include "client/media/CTalkStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/alarmdetail/AlarmDetailVideoPanes.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailListDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/support/LiveTestSupport.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace alarm_detail_test {

// The stream, render, playback, talk, recording, PTZ and query components a page's alarm detail
// window plays through.
struct DetailVideo {
    // Starts the components and hands them to the page and to its alarm list's detail window.
    template <class Page>
    void Attach(RWSdk::IRWSDKEntity* pEntity, GXM::IDeviceInfoComponent* pDeviceInfo, Page& page)
    {
        ASSERT_TRUE(render.Init());
        ASSERT_EQ(0, stream.Init(pEntity));
        ASSERT_EQ(0, page.SetVideoComponents(&stream, &render));
        ASSERT_EQ(0, playback.Init(pEntity, nullptr, 0));
        ASSERT_EQ(0, query.SetWSdkPlayBack(pEntity));
        ASSERT_EQ(0, talk.Init(pEntity));
        pPtz = ptzHolder.CreatePtzInstance();
        ASSERT_NE(nullptr, pPtz);
        pPtz->Init(pEntity);
        pPtz->SetDeviceInfoComponent(pDeviceInfo);
        ASSERT_EQ(0, page.AlarmWnd()->DetailWnd()->Init(&stream, &render, pDeviceInfo, &playback, &talk,
                                                        &access, pPtz, nullptr, &query, nullptr));
    }
    // Lets the components go: the page that plays through them must be gone first.
    void Detach()
    {
        if (pPtz)
            pPtz->UnInit();
        talk.DetachComponent();
        access.DetachComponent();
        query.DetachComponent();
        playback.DetachComponent();
        stream.DetachComponent();
        render.UnInit();
    }

    GXM::CRealStreamOperation stream;
    GXM::Render render;
    GXM::CPlayback playback;
    GXM::CQueryImp query;
    GXM::CTalkStreamOperation talk;
    GXM::CRecordAccess access;
    GXM::CPtzInstance ptzHolder;
    GXM::IPtzComponent* pPtz = nullptr;
};

// Whether the live pane's cell draws a few more frames within a minute.
inline bool Plays(GXM::QFAlarmManageRealVideoDlg* pLive)
{
    const int nBefore = pLive->Cell()->Surface()->FrameCount();
    return live_test::WaitFor([&] { return pLive->Cell()->Surface()->FrameCount() > nBefore + 3; }, 60000);
}

// Turns the detail window to its live pane and plays the linked camera of a row there.
inline GXM::QFAlarmManageRealVideoDlg* PlayLinked(GXM::QFAlarmManageDetailInfoDlg* pDetail, int nRow)
{
    GXM::QFAlarmManageDetailPlayDlg* pPlay = pDetail->PlayPane();
    QTest::mouseClick(pPlay->Radio(GXM::QFAlarmManageDetailPlayDlg::ShowReal), Qt::LeftButton);
    emit pDetail->ListPane()->RealTable()->doubleClicked(pDetail->ListPane()->RealModel()->index(nRow, 1));
    return pPlay->RealVideoPane();
}

// A camera whose device is unknown: the modules' live page keeps what it plays
// and tells nothing, whether or not the page shows error texts, which it hands on.
template <class Page>
void ExpectErrorTextsFollowThePage(Page& page, GXM::QFAlarmManageRealVideoDlg* pLive)
{
    const QString strPlaying = pLive->Channel();
    const QString strText = pLive->Cell()->Text();
    for (bool bShow : {false, true}) {
        page.SetShowErrorInfo(bShow);
        EXPECT_EQ(bShow, pLive->WndFlagB());
        EXPECT_EQ(-1, pLive->OpenRealVideo("NO-SUCH$1$0$0", 1));
        EXPECT_EQ(strPlaying, pLive->Channel()) << "nothing closed";
        EXPECT_EQ(strText, pLive->Cell()->Text()) << "nothing told";
    }
}

}  // namespace alarm_detail_test
