#pragma once

// The alarm centre's forms of the detail window's panes. The panes are shared
// with the alarm-host and door modules; these are the centre's own kinds of
// them, made by the detail window when it is the centre's.
#include "gui/common/alarmdetail/AlarmDetailVideoPanes.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailDealWithDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailListDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"

namespace GXM {

class QAlarmManageDetailListDlg : public QFAlarmManageDetailListDlg {
    Q_OBJECT
public:
    explicit QAlarmManageDetailListDlg(QWidget* pParent = nullptr) : QFAlarmManageDetailListDlg(true, pParent)
    {
    }
};

class QAlarmManageDetailPlayDlg : public QFAlarmManageDetailPlayDlg {
    Q_OBJECT
public:
    explicit QAlarmManageDetailPlayDlg(QWidget* pParent = nullptr) : QFAlarmManageDetailPlayDlg(true, pParent)
    {
    }
};

class QAlarmManageDetailDealWithDlg : public QFAlarmManageDetailDealWithDlg {
    Q_OBJECT
public:
    explicit QAlarmManageDetailDealWithDlg(QWidget* pParent = nullptr)
        : QFAlarmManageDetailDealWithDlg(pParent, "QAlarmManageDetailDealWithDlg")
    {
    }
};

class QAlarmManageRealVideoDlg : public QFAlarmManageRealVideoDlg {
    Q_OBJECT
public:
    explicit QAlarmManageRealVideoDlg(QWidget* pParent = nullptr)
        : QFAlarmManageRealVideoDlg(pParent, true, "QAlarmManageRealVideoDlg")
    {
    }
};

class QAlarmManagePicShowDlg : public QFAlarmManagePicShowDlg {
    Q_OBJECT
public:
    explicit QAlarmManagePicShowDlg(QWidget* pParent = nullptr)
        : QFAlarmManagePicShowDlg(pParent, "QAlarmManagePicShowDlg", true)
    {
    }
};

// Its record files play to their end and stop there.
class QAlarmManagePlaybackDlg : public QFAlarmManagePlaybackDlg {
    Q_OBJECT
public:
    explicit QAlarmManagePlaybackDlg(QWidget* pParent = nullptr)
        : QFAlarmManagePlaybackDlg(pParent, true, "QAlarmManagePlaybackDlg")
    {
    }
};

}  // namespace GXM
