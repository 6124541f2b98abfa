#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "player/ZepTypes.h"

namespace GXM {

class PlayerAX;

// The counts of a people-counting device.
struct PeopleCount {
    std::atomic<int32_t> entered{0};
    std::atomic<int32_t> left{0};
    std::atomic<int32_t> height{0};
    std::atomic<int32_t> width{0};
};

// How the counts are shown, for the whole process.
struct PeopleCountStyle {
    int fontScale = 32;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 48;
    char first[25] = "进入人数:";
    char second[25] = "出去人数:";
    uint32_t rgb = 0x00FFFF;
};

// An object of an alarm event: its id and its box on the 8192 x 8192 grid of the picture.
struct IvsObject {
    int32_t id = -1;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The overlays of one bound play port.
class CIvsPaint {
public:
    CIvsPaint(int port, PlayWnd window, PlayerAX* player, int deviceType);
    ~CIvsPaint();
    CIvsPaint(const CIvsPaint&) = delete;
    CIvsPaint& operator=(const CIvsPaint&) = delete;

    // Read under the lock: a drawing thread asks while Unbind clears them.
    int Port() const;
    int DeviceType() const;
    PlayerAX* Player() const;
    PlayWnd Window() const;
    void SetText(const std::string& text);
    std::string Text();
    // Made by the data callback on the first people-counting data.
    PeopleCount* Counts(bool create);
    void SetIvsShowFlag(int overlayType, int flag);
    // The objects of the last event drawn on the port.
    void SetObjects(std::vector<IvsObject> objects);
    std::vector<IvsObject> Objects();
    // Closes the overlay port and forgets the binding.
    void Unbind();
    // Draws the counts or the free text over a frame of that size.
    void DrawTexts(ZepDrawContext* dc, const PeopleCountStyle& style);

private:
    mutable std::mutex m_lock;
    int m_nPort;
    PlayWnd m_window;
    PlayerAX* m_pPlayer;
    int m_nDeviceType;
    std::string m_strText;
    std::unique_ptr<PeopleCount> m_pCounts;
    std::vector<IvsObject> m_objects;
};

}  // namespace GXM
