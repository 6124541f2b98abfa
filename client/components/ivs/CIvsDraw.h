#pragma once

#include <list>
#include <map>
#include <memory>
#include <mutex>

#include "client/components/ivs/CIvsPaint.h"
#include "client/components/ivs/IIvsDrawComponent.h"
#include "wbl/sync/DMutex.h"

namespace GXM {

// The overlays of every bound play port. Painters are shared with the
// player's callbacks in flight, so a port can be detached while a frame is
// drawn; the callbacks find a port by number, never by a freed pointer.
class CIvsDraw : public IIvsDrawComponent {
public:
    CIvsDraw();
    ~CIvsDraw() override;

    ZepIVSCallBack GetIvsInfoCallback() override { return &CIvsDraw::IvsInfoCallback; }
    ZepDrawCallBack GetDrawCallback() override { return &CIvsDraw::DrawCallback; }
    void* GetPortUserData(int port) override;
    int AttachPort(int port, PlayWnd window, PlayerAX* player, int deviceType) override;
    int DetachPort(int port) override;
    int SetRuleConfig(int port, const char* config, int skip) override;
    int InputAlarm(int port, int type, const uint8_t* data, int length) override;
    int InputIvsData(int port, const char* data, int length) override;
    int GetObjectAtPoint(int port, int x, int y) override;
    int SetIvsShowFlag(int port, int overlayType, int flag) override;
    int GetPeopleCount(int port, int* entered, int* left) override;
    int QueryOverlay(int port, int value1, int value2) override;
    int SetOverlayText(int port, const char* text) override;
    int SetPeopleCountLabels(const char* first, const char* second) override;

    // The overlay library's reading of stream data unless another is set.
    void SetConfigParser(IIvsConfigParser* parser) { m_pParser = parser; }
    // The player's two numbers for a port: its rate and its frame value.
    struct FrameQuery {
        virtual ~FrameQuery() = default;
        virtual int Rate(PlayerAX* player, int* value) = 0;
        virtual int FrameValue(PlayerAX* player, int* value) = 0;
    };
    void SetFrameQuery(FrameQuery* query) { m_pQuery = query; }

    static void IvsInfoCallback(char* data, long type, long length, long length2, void* user);
    static void DrawCallback(long port, ZepDrawContext* dc, void* user);
    static int PeopleCountCallback(int type, const uint8_t* record, int, int, int, void* user);

private:
    struct PortToken {
        CIvsDraw* owner;
        int port;
    };
    std::shared_ptr<CIvsPaint> Find(int port);
    void OnIvsData(int port, char* data, long type, long length, long length2);
    void OnDraw(int port, ZepDrawContext* dc);
    int Rate(PlayerAX* player, int* value);
    int FrameValue(PlayerAX* player, int* value);

    wbl::DMutex m_lock;
    std::map<int, std::shared_ptr<CIvsPaint>> m_ports;
    // User data of the data callbacks; kept while the component lives.
    std::map<int, std::unique_ptr<PortToken>> m_tokens;
    IIvsConfigParser* m_pParser;
    FrameQuery* m_pQuery = nullptr;
    std::mutex m_styleLock;
    PeopleCountStyle m_style;
};

// Holds the one IVS drawing component of the application.
class CIvsDrawInstance {
public:
    CIvsDrawInstance();
    ~CIvsDrawInstance();
    CIvsDrawInstance(const CIvsDrawInstance&) = delete;
    CIvsDrawInstance& operator=(const CIvsDrawInstance&) = delete;
    IIvsDrawComponent* CreateIvsDrawInstance();

private:
    std::mutex m_mutex;
    std::unique_ptr<CIvsDraw> m_pComponent;
};

}  // namespace GXM
