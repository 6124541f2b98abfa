#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include "gui/common/QBmpDialog.h"
#include "gui/common/board/BoardRecords.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace GXM {

class FModuleComponent;
class PixmapButtonEx;

// How a module's detail window looks: the title's object name and text, the
// spacing and trailing gap of the title row (-1: the style's), the four
// captions (name, address, number, state) with their object names and
// alignment, those of the four value labels, whether the value column
// stretches (else the grid keeps 6-pixel margins), the gap above the buttons
// and between them (-1: the style's),
// and the window's size.
struct BoardDetailForm {
    const char* pszTitleName = "";
    QString strTitle;
    int nTitleSpacing = -1;
    int nTitleTrail = 0;
    QStringList captions;
    const char* captionNames[4] = {};
    const char* valueNames[4] = {};
    Qt::Alignment captionAlign = Qt::AlignLeft | Qt::AlignVCenter;
    bool bStretchValues = false;
    int nButtonsGap = 5;
    int nButtonSpacing = -1;
    QSize size;
};

// One channel's pop-up beside a board: its name, address, number and state,
// with the module's commands and the linked video. It acts on the module's
// copy of the channel, so a board rebuilt meanwhile leaves nothing dangling.
class QBoardDetailWnd : public QBmpDialog {
    Q_OBJECT

public:
    QBoardDetailWnd(const BoardDetailForm& form, QWidget* pParent);
    ~QBoardDetailWnd() override;

    QLabel* NameLabel() const { return m_pValues[0]; }
    QLabel* StateLabel() const { return m_pValues[3]; }
    QPushButton* VideoButton() const;

signals:
    void sgnOpenVideo(QString& strChannelId);

public slots:
    void OnBtnOpenVideo();

protected:
    // A command button at the end of the row, as the skin may draw it; the video
    // button is the one the module marks.
    PixmapButtonEx* AddButton(const QString& strText, const char* pszName, bool bVideo = false);
    // The labels of the channel; the video button follows whether the channel has
    // linked cameras. The module then sets its commands and pops the window up.
    void ShowChannel(const BoardChannelRecord& channel, const QString& strAddress, const QString& strState);
    void PopUp();
    // The copy the window acts on.
    virtual const BoardChannelRecord& Channel() const = 0;

    FModuleComponent* m_pModule = nullptr;
    QLabel* m_pTitle = nullptr;
    QPushButton* m_pClose = nullptr;
    QLabel* m_pValues[4] = {};

private:
    QHBoxLayout* m_pButtons = nullptr;
    PixmapButtonEx* m_pVideo = nullptr;
    int m_nButtonCount = 0;
    QSize m_size;
};

}  // namespace GXM
