#include "gui/common/query/QQueryRecordCondWnd.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/query/QQueryBaseImp.h"

#include <QRadioButton>

namespace GXM {

QQueryRecordCondWnd::QQueryRecordCondWnd(QWidget* pParent) : QQueryCondBaseWnd(pParent)
{
    setObjectName("QQueryRecordCondWnd");
    m_pDevice = new QRadioButton(tr("DeviceRec"), this);
    m_pDevice->setObjectName("m_radioDev");
    m_pCenter = new QRadioButton(tr("CenterRec"), this);
    m_pCenter->setObjectName("m_radioCenter");
    // Wide enough for either language's text.
    const int nWidth = qMax(53, qMax(m_pDevice->sizeHint().width(), m_pCenter->sizeHint().width()));
    m_pDevice->setGeometry(20, 2, nWidth, 23);
    m_pCenter->setGeometry(20 + nWidth + 32, 2, nWidth, 23);
    setMinimumSize(m_pCenter->geometry().right() + 4, 27);
    connect(m_pDevice, &QRadioButton::clicked, this, &QQueryRecordCondWnd::OnBnClickedRadioDev);
    connect(m_pCenter, &QRadioButton::clicked, this, &QQueryRecordCondWnd::OnBnClickedRadioCenter);

    QIniSettings ini(QAppPaths::SettingsFile());
    const QString strSource = ini.ReadString(QStringLiteral("playback"), QStringLiteral("recordtype"), "2");
    m_nSource = strSource.trimmed().toInt() == 2 ? kSourceCenter : kSourceDevice;
    SourceButton(m_nSource)->setChecked(true);
    m_nLanguage = ini.ReadString(QStringLiteral("Language"), QStringLiteral("type"), "1").trimmed().toInt();
}

int QQueryRecordCondWnd::GetCondition(QueryCondition* pCondition)
{
    if (pCondition == nullptr || pCondition->nKind != QueryCondition::kRecord)
        return -1;
    auto* pRecord = static_cast<RecordQueryCondition*>(pCondition);
    pRecord->nSource = m_nSource;
    pRecord->nRecordType = 0;
    return 0;
}

void QQueryRecordCondWnd::OnBnClickedRadioDev()
{
    Choose(kSourceDevice);
}

void QQueryRecordCondWnd::OnBnClickedRadioCenter()
{
    Choose(kSourceCenter);
}

void QQueryRecordCondWnd::Choose(int nSource)
{
    m_nSource = nSource;
    SourceButton(nSource)->setChecked(true);
    emit SgnClickRecSource(nSource);
    QIniSettings ini(QAppPaths::SettingsFile());
    ini.WriteString(QStringLiteral("playback"), QStringLiteral("recordtype"),
                    nSource == kSourceCenter ? QStringLiteral("2") : QStringLiteral("1"));
}

void QQueryRecordCondWnd::showEvent(QShowEvent* pEvent)
{
    if (m_nLanguage == 0 || m_nLanguage == 1)
        for (QRadioButton* pButton : {m_pDevice, m_pCenter})
            pButton->setStyleSheet(QStringLiteral("spacing:8px;"));
    QQueryCondBaseWnd::showEvent(pEvent);
}

}  // namespace GXM
