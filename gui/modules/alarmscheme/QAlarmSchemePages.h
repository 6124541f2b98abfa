#pragma once

#include <QWidget>

#include <map>

#include "AlarmSchemeRecord.h"

class QLabel;
class QLineEdit;
class QTextEdit;

namespace GXM {

class IAlarmSchemeListProvider;
class IConfigAlarmSchemeProvider;

// The scheme information page: the scheme's name and description.
class QAlarmSchemeGlobalDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmSchemeGlobalDlg(QWidget* parent);
    void SetProviders(IAlarmSchemeListProvider* list, IConfigAlarmSchemeProvider* config);
    void InitScheme(const std::map<int, AlarmNotice_t>& notices, Operator_Scheme_e op);
    // 0 when the input is valid; otherwise one message and a code.
    int CheckScheme();
    // 0 when the values went into the edited scheme.
    int SaveScheme();
    QLineEdit* NameEdit() const { return m_pName; }
    QTextEdit* DescriptionEdit() const { return m_pDesc; }

    // The name and description rules; an empty text when the input passes.
    static QString NameProblem(const QString& name);
    static QString DescriptionProblem(const QString& description);

signals:
    void sgnSelUseDefineSound(bool use);

private:
    IAlarmSchemeListProvider* m_pListProvider = nullptr;
    IConfigAlarmSchemeProvider* m_pConfigProvider = nullptr;
    Operator_Scheme_e m_nOperator = SCHEME_OP_NONE;
    std::string m_strOriginalName;
    QLineEdit* m_pName = nullptr;
    QTextEdit* m_pDesc = nullptr;
};

// The linked videos and actions page.
class QAlarmSchemeLinkDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmSchemeLinkDlg(QWidget* parent);
    void SetConfigProvider(IConfigAlarmSchemeProvider* config) { m_pConfigProvider = config; }
    void LoadAlarmScheme(const std::map<int, AlarmNotice_t>& notices);
    // 0 when some source links something or the operator saves without; -1 otherwise.
    int CheckLinkInfo();

private:
    IConfigAlarmSchemeProvider* m_pConfigProvider = nullptr;
    std::map<int, AlarmNotice_t> m_mapAlarmNotice;
};

}  // namespace GXM
