// The time line's record-type filter: per row or for all rows, which record
// types, tag marks and lock segments the rows show.
#include "gui/modules/playback/QPlaybackProgressModule.h"
#include "gui/modules/playback/QRecFilterWnd.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>

namespace GXM {

// Keeps show-or-hide flags for each row and a second set for the filter opened on all rows, and
// lets one filter window edit either. Opening the window notes its target in m_nFilterRow and
// loads the matching flags into the boxes; applying reads the boxes back, stores them and redraws.
// RowShows answers by row and code, and a row or code out of range counts as hidden.
bool QTimePlayBackCtrl::RowShows(int nRow, int nCode) const
{
    if (nRow < 0 || nRow >= kMaxWnd || nCode < 0 || nCode >= kFilterCodes)
        return false;
    // Flags start true: a filter window that never opened hides nothing.
    return m_pRecFilterWnd == nullptr || m_bWndTypeFilter[size_t(nRow)][size_t(nCode)];
}

void QTimePlayBackCtrl::OnRecFilterBtnClicked(int nRow)
{
    if (nRow < -1 || nRow >= kMaxWnd)
        return;
    if (m_pRecFilterWnd == nullptr) {
        m_bTypeFilter.fill(true);
        for (auto& row : m_bWndTypeFilter)
            row.fill(true);
        m_pRecFilterWnd = new QRecFilterWnd(this);
        m_pRecFilterWnd->SetApply([this] { ApplyFilter(); });
    }
    m_pRecFilterWnd->hide();
    m_nFilterRow = nRow;
    const std::array<bool, kFilterCodes>& flags = nRow >= 0 ? m_bWndTypeFilter[size_t(nRow)] : m_bTypeFilter;
    // Box 0 is loaded only when all rows are edited (nRow is -1); for a single row the loop starts
    // at box 1.
    for (int i = nRow >= 0 ? 1 : 0; i < kFilterCodes; ++i)
        m_pRecFilterWnd->SetFilterChecked(i, flags[size_t(i)]);
    m_pRecFilterWnd->SetAllBoxShown(nRow < 0);
    QScreen* pScreen = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (pScreen != nullptr) {
        QRect frame = m_pRecFilterWnd->frameGeometry();
        frame.moveCenter(pScreen->availableGeometry().center());
        m_pRecFilterWnd->move(frame.topLeft());
    }
    m_pRecFilterWnd->show();
    m_pRecFilterWnd->raise();
}

void QTimePlayBackCtrl::ApplyFilter()
{
    if (m_pRecFilterWnd == nullptr)
        return;
    std::array<bool, kFilterCodes> flags{};
    for (int i = 0; i < kFilterCodes; ++i)
        flags[size_t(i)] = m_pRecFilterWnd->IsFilterChecked(i);
    if (m_nFilterRow >= 0) {
        m_bWndTypeFilter[size_t(m_nFilterRow)] = flags;
        RedrawRow(m_nFilterRow);
        return;
    }
    // For all rows the flags also overwrite each row's own set, so choices made earlier for single
    // rows are replaced.
    m_bTypeFilter = flags;
    for (int i = 0; i < kMaxWnd; ++i) {
        m_bWndTypeFilter[size_t(i)] = flags;
        RedrawRow(i);
    }
}

}  // namespace GXM
