#pragma once

#include "player/ZepVideoSurface.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <mutex>

namespace GXM {

// Takes the player's pictures for one cell surface and paints them over it;
// with no picture the surface paints itself (background, pictures, title).
class QCellVideoSurface : public QObject, public IZepVideoSurface {
    Q_OBJECT
public:
    explicit QCellVideoSurface(QWidget* pSurface);
    ~QCellVideoSurface() override;

    PlayWnd Handle() const { return m_hWnd; }
    bool IsRegistered() const { return m_bRegistered; }
    // Drops the last picture so the surface shows its background and title,
    // and takes no more pictures until Accept: a player may still hold some.
    void Clear();
    void Accept();
    bool HasFrame() const;
    // A copy of the last picture as the player drew it.
    QImage LastFrame() const;
    int FrameCount() const { return m_nFrames.load(); }

    void GetTargetSize(int* width, int* height) override;
    void PresentFrame(const uint8_t* pixels, int width, int height, int stride) override;
    // The player draws into the back picture, which then changes places with
    // the shown one: no copy, and no new buffer while the sizes stay.
    uint8_t* LendBuffer(int width, int height, int* stride) override;
    void ReturnBuffer(bool drawn) override;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void Shown();

    QPointer<QWidget> m_pSurface;
    PlayWnd m_hWnd = 0;
    bool m_bRegistered = false;
    mutable std::mutex m_mutex;
    QImage m_image;
    // Held from LendBuffer to ReturnBuffer: one player draws into m_back at a time.
    std::mutex m_lendMutex;
    QImage m_back;
    std::atomic<int> m_nFrames{0};
    std::atomic<int> m_nWidth{0};
    std::atomic<int> m_nHeight{0};
    std::atomic<bool> m_bUpdatePending{false};
    std::atomic<bool> m_bAccepting{true};
};

}  // namespace GXM
