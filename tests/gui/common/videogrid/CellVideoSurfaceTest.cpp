// A cell's picture surface taking pictures drawn into the buffers it lends:
// what it paints, that its two buffers change places rather than being made
// anew, and that a cleared cell drops what is drawn for it.
#include <gtest/gtest.h>

#include <QWidget>

#include "LiveTestSupport.h"
#include "gui/common/videogrid/QCellVideoSurface.h"

namespace {

using GXM::QCellVideoSurface;

// Draws one colour into a buffer the surface lends; the buffer's address.
uint8_t* Draw(QCellVideoSurface& surface, QRgb colour, bool give = true)
{
    int stride = 0;
    uint8_t* pixels = surface.LendBuffer(64, 48, &stride);
    if (pixels == nullptr)
        return nullptr;
    EXPECT_GE(stride, 64 * 4);
    for (int y = 0; y < 48; ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels + y * stride);
        for (int x = 0; x < 64; ++x)
            row[x] = colour;
    }
    surface.ReturnBuffer(give);
    return pixels;
}

class CellVideoSurface : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(live_test::Show(m_widget, 64, 48));
        m_pSurface = new QCellVideoSurface(&m_widget);
        ASSERT_TRUE(m_pSurface->IsRegistered());
    }
    // The colour in the middle of what the widget paints.
    QRgb Painted() { return m_widget.grab().toImage().pixel(32, 24) | 0xFF000000u; }

    QWidget m_widget;
    QCellVideoSurface* m_pSurface = nullptr;
};

TEST_F(CellVideoSurface, LentBuffersArePaintedAndChangePlaces)
{
    uint8_t* first = Draw(*m_pSurface, qRgb(255, 0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_pSurface->FrameCount(), 1);
    EXPECT_EQ(Painted(), qRgb(255, 0, 0));
    EXPECT_EQ(m_pSurface->LastFrame().pixel(0, 0) | 0xFF000000u, qRgb(255, 0, 0));
    // The shown picture is not drawn over: the next goes into the other buffer.
    uint8_t* second = Draw(*m_pSurface, qRgb(0, 0, 255));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(Painted(), qRgb(0, 0, 255));
    // Then back into the first, held by nobody now.
    EXPECT_EQ(Draw(*m_pSurface, qRgb(0, 255, 0)), first);
    EXPECT_EQ(Painted(), qRgb(0, 255, 0));
    EXPECT_EQ(m_pSurface->FrameCount(), 3);
    // A copy taken of the picture keeps it while the buffers move on.
    const QImage kept = m_pSurface->LastFrame();
    Draw(*m_pSurface, qRgb(255, 255, 0));
    Draw(*m_pSurface, qRgb(0, 255, 255));
    EXPECT_EQ(kept.pixel(10, 10) | 0xFF000000u, qRgb(0, 255, 0));
    EXPECT_EQ(Painted(), qRgb(0, 255, 255));
}

TEST_F(CellVideoSurface, PicturesNotDrawnOrForAClearedCellAreDropped)
{
    Draw(*m_pSurface, qRgb(255, 0, 0));
    // Given back undrawn: the last picture stays.
    Draw(*m_pSurface, qRgb(0, 0, 255), false);
    EXPECT_EQ(m_pSurface->FrameCount(), 1);
    EXPECT_EQ(Painted(), qRgb(255, 0, 0));
    m_pSurface->Clear();
    Draw(*m_pSurface, qRgb(0, 255, 0));
    EXPECT_FALSE(m_pSurface->HasFrame());
    EXPECT_EQ(m_pSurface->FrameCount(), 1);
    m_pSurface->Accept();
    Draw(*m_pSurface, qRgb(0, 255, 0));
    EXPECT_TRUE(m_pSurface->HasFrame());
    EXPECT_EQ(Painted(), qRgb(0, 255, 0));
    // No buffer for a picture of no size.
    int stride = 0;
    EXPECT_EQ(m_pSurface->LendBuffer(0, 48, &stride), nullptr);
    EXPECT_EQ(m_pSurface->LendBuffer(64, 48, nullptr), nullptr);
}

}  // namespace
