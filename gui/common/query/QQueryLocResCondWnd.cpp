#include "gui/common/query/QQueryLocResCondWnd.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace GXM {

QQueryLocResCondWnd::QQueryLocResCondWnd(QWidget* pParent) : QQueryCondBaseWnd(pParent)
{
    setObjectName(QStringLiteral("QQueryLocResCondWnd"));
    setMaximumHeight(110);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(2);

    auto* pKinds = new QHBoxLayout;
    m_checkPic = new QCheckBox(tr("Picture"), this);
    m_checkPic->setObjectName(QStringLiteral("m_checkPic"));
    m_checkPic->setChecked(true);
    m_checkRecord = new QCheckBox(tr("Record"), this);
    m_checkRecord->setObjectName(QStringLiteral("m_checkRecord"));
    m_checkRecord->setChecked(true);
    pKinds->addWidget(m_checkPic);
    pKinds->addWidget(m_checkRecord);
    pKinds->addStretch(1);
    pLayout->addLayout(pKinds);

    auto* pAdvRow = new QHBoxLayout;
    m_labelAdv = new QLabel(tr("AdvanceQuery"), this);
    m_labelAdv->setObjectName(QStringLiteral("m_labelAdv"));
    m_btnAdv = new QCheckBox(this);
    m_btnAdv->setObjectName(QStringLiteral("m_btnAdv"));
    m_btnAdv->setAccessibleName(m_labelAdv->text());
    m_labelAdv->setBuddy(m_btnAdv);
    pAdvRow->addWidget(m_labelAdv);
    pAdvRow->addWidget(m_btnAdv);
    pAdvRow->addStretch(1);
    pLayout->addLayout(pAdvRow);

    // The advanced rows narrow pictures only: recordings have neither reason nor remark.
    m_wgtAdv = new QWidget(this);
    m_wgtAdv->setObjectName(QStringLiteral("wgtAdv"));
    auto* pAdv = new QVBoxLayout(m_wgtAdv);
    pAdv->setContentsMargins(0, 0, 0, 0);
    pAdv->setSpacing(2);
    auto* pRadios = new QHBoxLayout;
    m_radioCapReason = new QRadioButton(tr("CaptureReason"), m_wgtAdv);
    m_radioCapReason->setObjectName(QStringLiteral("m_radioCapReason"));
    m_radioCapReason->setChecked(true);
    m_radioRemark = new QRadioButton(tr("Remark"), m_wgtAdv);
    m_radioRemark->setObjectName(QStringLiteral("m_radioRemark"));
    pRadios->addWidget(m_radioCapReason);
    pRadios->addWidget(m_radioRemark);
    pRadios->addStretch(1);
    pAdv->addLayout(pRadios);
    m_pStack = new QStackedWidget(m_wgtAdv);
    m_pStack->setObjectName(QStringLiteral("adanceStackedWidget"));
    auto* pReasonPage = new QWidget;
    pReasonPage->setObjectName(QStringLiteral("reasonPage"));
    auto* pReasonRow = new QHBoxLayout(pReasonPage);
    pReasonRow->setContentsMargins(0, 0, 0, 0);
    m_reasonComboBox = new QComboBox(pReasonPage);
    m_reasonComboBox->setObjectName(QStringLiteral("reasonComboBox"));
    m_reasonComboBox->setMinimumWidth(100);
    // The reason words the capture dialog stores, in the operator's language.
    for (const char* pszReason :
         {QT_TR_NOOP("All"), QT_TR_NOOP("daily maintain"), QT_TR_NOOP("ararm"), QT_TR_NOOP("others")})
        m_reasonComboBox->addItem(tr(pszReason));
    pReasonRow->addWidget(m_reasonComboBox);
    pReasonRow->addStretch(1);
    auto* pKeyPage = new QWidget;
    pKeyPage->setObjectName(QStringLiteral("stackedWidget_2Page1"));
    auto* pKeyRow = new QHBoxLayout(pKeyPage);
    pKeyRow->setContentsMargins(0, 0, 0, 0);
    m_labelKeyName = new QLabel(tr("KeyName"), pKeyPage);
    m_labelKeyName->setObjectName(QStringLiteral("m_labelKeyName"));
    m_editKeyName = new QLineEdit(pKeyPage);
    m_editKeyName->setObjectName(QStringLiteral("m_editKeyName"));
    m_editKeyName->setMinimumWidth(114);
    m_labelKeyName->setBuddy(m_editKeyName);
    pKeyRow->addWidget(m_labelKeyName);
    pKeyRow->addWidget(m_editKeyName);
    pKeyRow->addStretch(1);
    m_pStack->addWidget(pReasonPage);
    m_pStack->addWidget(pKeyPage);
    m_pStack->setCurrentIndex(0);
    pAdv->addWidget(m_pStack);
    m_wgtAdv->hide();
    pLayout->addWidget(m_wgtAdv);
    // The form's sizes are the least: a longer translation gets its room.
    resize(200, 101);
    const struct {
        QWidget* pWidget;
        QSize size;
    } least[] = {{m_checkPic, {80, 20}},       {m_checkRecord, {75, 20}}, {m_labelAdv, {55, 20}},
                 {m_radioCapReason, {80, 20}}, {m_radioRemark, {70, 20}}, {m_labelKeyName, {40, 20}}};
    for (const auto& row : least)
        row.pWidget->setMinimumSize(row.size);
    m_btnAdv->setFixedSize(14, 14);
    m_editKeyName->setFixedHeight(23);

    connect(m_checkPic, &QCheckBox::clicked, this, &QQueryLocResCondWnd::OnClickedCheckPicture);
    connect(m_checkRecord, &QCheckBox::clicked, this, &QQueryLocResCondWnd::OnClickedCheckRecord);
    connect(m_btnAdv, &QCheckBox::clicked, this, &QQueryLocResCondWnd::OnClickedBtnAdvance);
    connect(m_radioCapReason, &QRadioButton::clicked, this, &QQueryLocResCondWnd::OnClickedRadioCapReason);
    connect(m_radioRemark, &QRadioButton::clicked, this, &QQueryLocResCondWnd::OnClickedRadioRemark);
    // A program that sets the boxes is followed as a click is.
    connect(m_checkPic, &QCheckBox::toggled, this, [this] { UpdateEnabled(); });
    connect(m_btnAdv, &QCheckBox::toggled, this, [this](bool bOn) {
        m_wgtAdv->setVisible(bOn);
        emit SgnResizeParentWnd();
    });
    connect(m_radioCapReason, &QRadioButton::toggled, this, [this](bool bReason) {
        m_pStack->setCurrentIndex(bReason ? 0 : 1);
        UpdateEnabled();
    });
    UpdateEnabled();
    LoadModuleStyleSheet(this, QStringLiteral("QQueryCtrl"), objectName());
}

void QQueryLocResCondWnd::UpdateEnabled()
{
    // Reason and key word narrow pictures: without pictures they are not offered.
    const bool bPictures = m_bEnabled && m_checkPic->isChecked();
    const bool bReason = m_radioCapReason->isChecked();
    m_radioCapReason->setEnabled(bPictures);
    m_radioRemark->setEnabled(bPictures);
    m_reasonComboBox->setEnabled(bPictures && bReason);
    m_editKeyName->setEnabled(bPictures && !bReason);
}

void QQueryLocResCondWnd::SetControlsEnabled(bool bEnabled)
{
    m_bEnabled = bEnabled;
    m_checkPic->setEnabled(bEnabled);
    m_checkRecord->setEnabled(bEnabled);
    m_btnAdv->setEnabled(bEnabled);
    UpdateEnabled();
}

void QQueryLocResCondWnd::OnClickedCheckPicture()
{
    UpdateEnabled();
}

void QQueryLocResCondWnd::OnClickedCheckRecord() {}

void QQueryLocResCondWnd::OnClickedBtnAdvance()
{
    m_wgtAdv->setVisible(m_btnAdv->isChecked());
}

void QQueryLocResCondWnd::OnClickedRadioCapReason()
{
    m_pStack->setCurrentIndex(0);
    UpdateEnabled();
}

void QQueryLocResCondWnd::OnClickedRadioRemark()
{
    m_pStack->setCurrentIndex(1);
    UpdateEnabled();
}

void QQueryLocResCondWnd::resizeEvent(QResizeEvent* pEvent)
{
    QQueryCondBaseWnd::resizeEvent(pEvent);
    m_wgtAdv->setVisible(m_btnAdv->isChecked());
    emit SgnResizeParentWnd();
}

QString QQueryLocResCondWnd::TellNothingChosen()
{
    const QString strText = tr("please select picture or record!");
    PageServicesOf(this).Tell(this, strText);
    return strText;
}

int QQueryLocResCondWnd::GetCondition(QueryCondition* pCondition)
{
    if (pCondition == nullptr || pCondition->nKind != QueryCondition::kLocalRes)
        return -1;
    auto* pCond = static_cast<LocalResQueryCondition*>(pCondition);
    const bool bPictures = m_checkPic->isChecked();
    const bool bRecords = m_checkRecord->isChecked();
    if (!bPictures && !bRecords) {
        pCond->nSubKind = LocalResQueryCondition::kInvalid;
        TellNothingChosen();
        return -1;
    }
    pCond->nSubKind = bPictures && bRecords ? LocalResQueryCondition::kBoth
                      : bRecords            ? LocalResQueryCondition::kRecords
                                            : LocalResQueryCondition::kPictures;
    pCond->strRemark.clear();
    pCond->strCatchReason.clear();
    // The choice counts as it stands, with the advanced rows shown or not.
    if (m_radioRemark->isChecked()) {
        const QString strKey = m_editKeyName->text();
        // The database is never asked for a key word with a double quote or an angle bracket,
        // also when only recordings are searched.
        if (strKey.contains(QRegularExpression(QStringLiteral("[\"<>]")))) {
            pCond->nSubKind = LocalResQueryCondition::kInvalid;
            PageServicesOf(this).Tell(this, QCoreApplication::translate("QObject", "Can't fill in \""));
            return -1;
        }
        pCond->strRemark =
            QQueryBaseImp::CutUtf8(strKey.toUtf8().toStdString(), LocalResQueryCondition::kTextBytes);
    } else if (m_reasonComboBox->currentIndex() > 0) {
        pCond->strCatchReason = QQueryBaseImp::CutUtf8(m_reasonComboBox->currentText().toUtf8().toStdString(),
                                                       LocalResQueryCondition::kTextBytes);
    }
    return 0;
}

}  // namespace GXM
