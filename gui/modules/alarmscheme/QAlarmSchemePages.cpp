#include "QAlarmSchemePages.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include "AlarmSchemeProviders.h"
#include "gui/common/QCommon.h"

namespace GXM {

namespace {
const QString kRefused = QStringLiteral("\\%\"&<>'");

bool HasRefused(const QString& text)
{
    for (QChar c : kRefused)
        if (text.contains(c))
            return true;
    return false;
}
}  // namespace

QAlarmSchemeGlobalDlg::QAlarmSchemeGlobalDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QAlarmSchemeGlobalDlg"));
    auto* form = new QFormLayout(this);
    form->setContentsMargins(40, 30, 40, 30);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("m_editSchemeName"));
    m_pName->setMaxLength(50);
    m_pDesc = new QTextEdit(this);
    m_pDesc->setObjectName(QStringLiteral("m_editSchemeDsc"));
    m_pDesc->setAcceptRichText(false);
    m_pDesc->setMaximumHeight(120);
    form->addRow(tr("Scheme name"), m_pName);
    form->addRow(tr("Description"), m_pDesc);
}

void QAlarmSchemeGlobalDlg::SetProviders(IAlarmSchemeListProvider* list, IConfigAlarmSchemeProvider* config)
{
    m_pListProvider = list;
    m_pConfigProvider = config;
}

void QAlarmSchemeGlobalDlg::InitScheme(const std::map<int, AlarmNotice_t>&, Operator_Scheme_e op)
{
    m_nOperator = op;
    if (!m_pConfigProvider)
        return;
    m_pConfigProvider->LockConfigAlarmScheme();
    const AlarmScheme_t* scheme = m_pConfigProvider->GetConfigAlarmScheme();
    m_strOriginalName = scheme->name;
    m_pName->setText(QString::fromStdString(scheme->name));
    m_pDesc->setPlainText(QString::fromStdString(scheme->description));
    m_pConfigProvider->UnLockConfigAlarmScheme();
}

QString QAlarmSchemeGlobalDlg::NameProblem(const QString& name)
{
    if (name.trimmed().isEmpty())
        return tr("Be true that the schemeName is not empty.");
    if (name.trimmed().contains(QLatin1Char(' ')))
        return tr("Be true that the schemeName is not include space.");
    if (name.trimmed().size() > 50)
        return tr("Be true that the length of schemeName is not more than 50");
    if (HasRefused(name))
        return tr("Be true that the schemeName is not include ") + kRefused;
    return QString();
}

QString QAlarmSchemeGlobalDlg::DescriptionProblem(const QString& description)
{
    if (description.size() > 255)
        return tr("Be true that the length of schemeDsc is not more than 255");
    if (HasRefused(description))
        return tr("Be true that the schemeDsc is not include ") + kRefused;
    return QString();
}

int QAlarmSchemeGlobalDlg::CheckScheme()
{
    QString problem = NameProblem(m_pName->text());
    int code = 1;
    if (problem.isEmpty()) {
        problem = DescriptionProblem(m_pDesc->toPlainText());
        code = 2;
    }
    if (problem.isEmpty() && m_pListProvider) {
        const std::string name = m_pName->text().trimmed().toStdString();
        std::map<std::string, SchemeListInfo_t> schemes;
        m_pListProvider->GetSchemeMap(schemes);
        // A modified scheme keeps its own name.
        if (schemes.count(name) && !(m_nOperator == SCHEME_OP_MODIFY && name == m_strOriginalName))
            problem = tr("The shcheme name has used, please use other name!");
        code = 3;
    }
    if (problem.isEmpty())
        return 0;
    ShowMessageBoxEx(this, problem, 1);
    return code;
}

int QAlarmSchemeGlobalDlg::SaveScheme()
{
    if (!m_pConfigProvider)
        return 1;
    m_pConfigProvider->LockConfigAlarmScheme();
    AlarmScheme_t* scheme = m_pConfigProvider->GetConfigAlarmScheme();
    scheme->name = m_pName->text().trimmed().toStdString();
    scheme->description = m_pDesc->toPlainText().toStdString();
    m_pConfigProvider->UnLockConfigAlarmScheme();
    return 0;
}

QAlarmSchemeLinkDlg::QAlarmSchemeLinkDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QAlarmSchemeLinkDlg"));
}

void QAlarmSchemeLinkDlg::LoadAlarmScheme(const std::map<int, AlarmNotice_t>& notices)
{
    m_mapAlarmNotice = notices;
}

int QAlarmSchemeLinkDlg::CheckLinkInfo()
{
    bool linked = false;
    if (m_pConfigProvider) {
        m_pConfigProvider->LockConfigAlarmScheme();
        for (const AlarmSchemeSource_t& source : m_pConfigProvider->GetConfigAlarmScheme()->sources)
            linked = linked || !source.linkActions.empty() || !source.linkVideos.empty();
        m_pConfigProvider->UnLockConfigAlarmScheme();
    }
    if (linked)
        return 0;
    return ShowMessageBoxEx(this, tr("Sure not to set link info"), 3) == 1 ? 0 : -1;
}

}  // namespace GXM
