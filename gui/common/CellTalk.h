#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class QObject;
class QWidget;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;
class IRenderComponent;
class ITalkStreamComponent;
class QTalkStreamListener;

// How asking for a talk with a cell's device ended.
enum class CellTalkStart {
    Started,
    Unavailable,   // no component or no device for the channel: nothing to tell
    OtherTalking,  // this or another window holds the client's one talk
    Broadcasting,
    SoundOpen,  // a sound plays somewhere in the client
    NoRight,
    Declined,  // the operator closed the format dialog
    Failed,    // the platform or the render refused
};

// Where a format the operator chose goes: the user's settings (and the component's defaults), or
// only the component's defaults.
enum class TalkFormatKeep { Settings, Component };

// The operator's lines for a refused talk, each window in its own words.
struct CellTalkTexts {
    QString strOtherTalking;
    QString strBroadcasting;
    QString strSoundOpen;
    QString strNoRight;
    QString strFailed;
    // Empty where there is nothing to tell (started, unavailable, declined).
    QString For(CellTalkStart result) const;
};

// What a window asks a talk with.
struct CellTalkAsk {
    CellTalkAsk(ITalkStreamComponent* pTalkWith, IRenderComponent* pRenderWith,
                IDeviceInfoComponent* pInfoWith, const QString& strCameraId, int nListenKey,
                QWidget* pAskerWidget)
        : pTalk(pTalkWith),
          pRender(pRenderWith),
          pInfo(pInfoWith),
          strChannel(strCameraId),
          nKey(nListenKey),
          pAsker(pAskerWidget)
    {
    }
    ITalkStreamComponent* pTalk;
    IRenderComponent* pRender;
    IDeviceInfoComponent* pInfo;
    QString strChannel;  // the cell's camera: the talk goes to its device
    int nKey;            // the window's listener key
    QWidget* pAsker;     // the format dialog's parent and the page services' holder
    TalkFormatKeep keep = TalkFormatKeep::Settings;
    // Runs once the client is free to talk, before the sound check: a window's own sound gives way.
    std::function<void()> fnYieldSound;
};

// A window's voice talk with the device of one of its cells: the SDK's send function the captured
// sound goes out through, the listener that ends a talk the device refused or lost, the talk's
// play port. One talk at a time for the whole client, none while a sound plays.
class CCellTalk {
public:
    // Takes the send function of the entity's talk facade; -1 when there is none.
    int TakeSender(RWSdk::IRWSDKEntity* pEntity);
    bool HasSender() const { return m_fnSend != nullptr; }

    // Listens to the component under the window's key (once): fnEnded runs, on the owner's thread,
    // when the device refuses (true) or loses (false) the talk this holds.
    void Listen(QObject* pOwner, ITalkStreamComponent* pTalk, int nKey,
                std::function<void(bool bRefused)> fnEnded);
    // TakeSender and Listen at once, for a window given both at once; -1 without either or a sender.
    int Attach(QObject* pOwner, ITalkStreamComponent* pTalk, RWSdk::IRWSDKEntity* pEntity, int nKey,
               std::function<void(bool bRefused)> fnEnded);
    // Takes the listener off the component and drops it; Listen may make another.
    void Unlisten(ITalkStreamComponent* pTalk, int nKey);

    // Checks, asks the format when the component does not choose it, starts the talk and opens its
    // port with the microphone.
    CellTalkStart Start(const CellTalkAsk& ask);
    // Closes the port and ends the talk with the window's components (either may be gone); nothing
    // when none runs.
    void Stop(ITalkStreamComponent* pTalk, IRenderComponent* pRender);

    bool IsOn() const { return m_nPort != 0; }
    const std::string& Device() const { return m_strDevice; }

private:
    static void OnAudio(const uint8_t* pData, int nLength, void* pUser);

    int (*m_fnSend)(const unsigned char*, int, void**) = nullptr;
    void* m_pSendCell = nullptr;
    QTalkStreamListener* m_pListener = nullptr;
    std::string m_strDevice;
    int m_nPort = 0;
};

}  // namespace GXM
