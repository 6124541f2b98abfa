#include "gui/common/board/QBoardDetailWnd.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <list>
#include <string>

#include "client/components/FModuleComponent.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/board/BoardTips.h"

namespace GXM {

namespace {
constexpr int kNameShown = 15;

QLabel* PlainLabel(const QString& strText, QWidget* pParent, const char* pszName, Qt::Alignment align)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(pszName);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setAlignment(align);
    return pLabel;
}
}  // namespace

QBoardDetailWnd::QBoardDetailWnd(const BoardDetailForm& form, QWidget* pParent) : QBmpDialog(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(9, 9, 9, 9);
    auto* pTop = new QHBoxLayout;
    if (form.nTitleSpacing >= 0)
        pTop->setSpacing(form.nTitleSpacing);
    m_pTitle = PlainLabel(form.strTitle, this, form.pszTitleName, Qt::AlignLeft | Qt::AlignTop);
    pTop->addWidget(m_pTitle);
    pTop->addStretch(1);
    m_pClose = new QPushButton(QStringLiteral("\u00d7"), this);
    m_pClose->setObjectName("m_btnClose");
    m_pClose->setFixedSize(20, 20);
    pTop->addWidget(m_pClose);
    if (form.nTitleTrail > 0)
        pTop->addSpacing(form.nTitleTrail);
    pLayout->addLayout(pTop);

    auto* pGrid = new QGridLayout;
    if (form.bStretchValues) {
        pGrid->setColumnStretch(1, 1);
        pGrid->setColumnStretch(2, 2);
    } else {
        pGrid->setContentsMargins(6, 6, 6, 6);
    }
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    for (int i = 0; i < 4; ++i)
        m_pValues[i] = PlainLabel(QString(), this, form.valueNames[i], left);
    for (int i = 0; i < 4; ++i) {
        pGrid->addWidget(PlainLabel(form.captions.value(i), this, form.captionNames[i], form.captionAlign), i,
                         1);
        pGrid->addWidget(m_pValues[i], i, 2);
    }
    pLayout->addLayout(pGrid, 1);
    pLayout->addSpacing(form.nButtonsGap);

    m_pButtons = new QHBoxLayout;
    if (form.nButtonSpacing >= 0)
        m_pButtons->setSpacing(form.nButtonSpacing);
    m_pButtons->addStretch(1);
    m_pButtons->addStretch(1);
    pLayout->addLayout(m_pButtons);

    resize(form.size);
    m_size = size();
    setWindowFlags(windowFlags() | Qt::Dialog);
    connect(m_pClose, &QPushButton::clicked, this, &QBoardDetailWnd::close);
}

QBoardDetailWnd::~QBoardDetailWnd() = default;

QPushButton* QBoardDetailWnd::VideoButton() const
{
    return m_pVideo;
}

PixmapButtonEx* QBoardDetailWnd::AddButton(const QString& strText, const char* pszName, bool bVideo)
{
    auto* pButton = new PixmapButtonEx(strText, this);
    pButton->setObjectName(pszName);
    // Between the two stretches, 5 pixels apart.
    int nAt = m_pButtons->count() - 1;
    if (m_nButtonCount++ > 0)
        m_pButtons->insertSpacing(nAt++, 5);
    m_pButtons->insertWidget(nAt, pButton);
    if (bVideo) {
        m_pVideo = pButton;
        connect(pButton, &QPushButton::clicked, this, &QBoardDetailWnd::OnBtnOpenVideo);
    }
    return pButton;
}

void QBoardDetailWnd::ShowChannel(const BoardChannelRecord& channel, const QString& strAddress,
                                  const QString& strState)
{
    const QString& strName = channel.strName;
    m_pValues[0]->setText(strName.length() > kNameShown ? strName.left(kNameShown) + QStringLiteral("...")
                                                        : strName);
    // Tool tips take rich text: the name is escaped into it and shows as the characters it is.
    m_pValues[0]->setToolTip(PlainTip(strName));
    m_pValues[1]->setText(strAddress);
    m_pValues[2]->setText(QString::number(channel.nChnIndex + 1));
    m_pValues[3]->setText(strState);
    if (m_pModule && m_pVideo) {
        std::list<std::string> linked;
        m_pVideo->setEnabled(m_pModule->GetLinkResource(channel.strChnId.toStdString().c_str(), linked) == 0);
    }
}

void QBoardDetailWnd::PopUp()
{
    show();
    resize(m_size);
}

void QBoardDetailWnd::OnBtnOpenVideo()
{
    QString strId = Channel().strChnId;
    emit sgnOpenVideo(strId);
    hide();
}

}  // namespace GXM
