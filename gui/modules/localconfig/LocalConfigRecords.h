/*
 * Converts typed settings structs to a map from key number to QVariant and back. A struct's Fields
 * function is the sole link between a member and its key; ToValues and FromValues pass it a
 * lambda, and the overloads of ToVariant and Assign do the conversion by member type. The keys 1
 * to 49 each occur once across the nine structs, so maps made from several of them can be merged
 * without one overwriting another. The member initialisers serve as the defaults that the reset
 * shows.
 */
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

namespace GXM {

// One plain record per section of Config.xml, copied by value between the
// settings store and the settings module. Fields(record, visit) names each
// field with its key number, so the store can keep one table of values and
// still hand out and take in whole records.

struct WndShowInfo {
    bool FPS = true;
    bool ErrorInfo = true;
    template <class R, class V>
    static void Fields(R& r, V&& v)
    {
        // R is deduced as a const record when values are read out and as a plain one when they are
        // filled in, so one list serves both directions. A member left out of this list would be
        // neither loaded nor saved.
        v(23, r.FPS);
        v(24, r.ErrorInfo);
    }
};

// The order of the visits below does not matter, since the result is a map sorted by key. The key
// numbers do: they must agree with the rows of kControls.
struct BaseSettingInfo {
    int SplitNum = 4;
    bool AutoAdapt = true;
    bool MultiCast = false;
    int StreamType = 1;
    int ConnectType = 1;
    bool NetTimeAdjust = false;
    int VideoCutiontime = 1500;
    bool InstantPlayback = false;
    int PlaybackTime = 15;
    bool PlaybackPreView = false;
    bool PtzBtnShow = false;
    int PlayMode = 3;
    bool ShowDepWithoutDev = false;
    int TimeFormat = 12;
    bool DblkChage2MainStream = false;
    bool OpenStateOffSound = false;
    int StateOffSoundTimes = 1;
    bool AutoRun = false;
    bool EnableNKBControl = false;
    int SerialPort = 4;
    bool EnableLargePicAdjustment = true;
    int StartupPreviewType = 0;
    template <class R, class V>
    static void Fields(R& r, V&& v)
    {
        v(1, r.SplitNum);
        v(2, r.AutoAdapt);
        v(4, r.MultiCast);
        v(3, r.StreamType);
        v(5, r.ConnectType);
        v(6, r.NetTimeAdjust);
        v(7, r.VideoCutiontime);
        v(8, r.InstantPlayback);
        v(9, r.PlaybackTime);
        v(13, r.PlaybackPreView);
        v(10, r.PtzBtnShow);
        v(11, r.PlayMode);
        v(12, r.ShowDepWithoutDev);
        v(14, r.TimeFormat);
        v(15, r.DblkChage2MainStream);
        v(16, r.OpenStateOffSound);
        v(17, r.StateOffSoundTimes);
        v(18, r.AutoRun);
        v(19, r.EnableNKBControl);
        v(20, r.SerialPort);
        v(21, r.EnableLargePicAdjustment);
        v(22, r.StartupPreviewType);
    }
};

// The FTP password has no built-in value: it is the operator's to set.
struct PicAccessInfo {
    bool Silence = false;
    int ContinueNum = 3;
    int TimeSpan = 2000;
    // Empty is a valid start: when the form shows this folder, ShownFolder puts
    // CConfigParser::DefaultOf(28) in its place. RecPath works the same way with key 35.
    QString Path;
    QString FtpPath;
    QString FtpUseName = QStringLiteral("bexol");
    QString FtpPassWord;
    int Format = 0;
    template <class R, class V>
    static void Fields(R& r, V&& v)
    {
        v(25, r.Silence);
        v(26, r.ContinueNum);
        v(27, r.TimeSpan);
        v(28, r.Path);
        v(30, r.FtpPath);
        v(31, r.FtpUseName);
        v(32, r.FtpPassWord);
        v(29, r.Format);
    }
};

struct RecordConfig {
    int MaxTime = 30;
    int CardRecordTime = 20;
    QString RecPath;
    QString DownLoadPath;
    int RecMaxSize = 1024;
    template <class R, class V>
    static void Fields(R& r, V&& v)
    {
        v(33, r.MaxTime);
        v(34, r.CardRecordTime);
        v(35, r.RecPath);
        v(36, r.DownLoadPath);
        v(37, r.RecMaxSize);
    }
};

struct AlarmInfo {
    int ShowNum = 1000;
    bool ShowAlarmFloatWnd = true;
    template <class R, class V>
    static void Fields(R& r, V&& v)
    {
        v(38, r.ShowNum);
        v(39, r.ShowAlarmFloatWnd);
    }
};

struct TalkConfInfo {
    bool AutoAdjustTalk = false;
    template <class R, class V>
    static void Fields(R& r, V&& v)
    {
        v(40, r.AutoAdjustTalk);
    }
};

// Of these three, the settings form edits AutoLoginBtn alone. The other two decide which of its
// rows are visible.
struct ShowSetting {
    bool AutoLoginBtn = false;
    bool AlarmFtWndBtn = true;
    bool ShowVideoLinkTime = true;
    template <class R, class V>
    static void Fields(R& r, V&& v)
    {
        v(41, r.AutoLoginBtn);
        v(42, r.AlarmFtWndBtn);
        v(43, r.ShowVideoLinkTime);
    }
};

struct SMSConfig {
    QString SMSDevice_SN;
    int SMS_ComSerial = 1;
    QString SMS_ComConfig = QStringLiteral("9600,N,8,1");
    template <class R, class V>
    static void Fields(R& r, V&& v)
    {
        v(44, r.SMSDevice_SN);
        v(45, r.SMS_ComSerial);
        v(46, r.SMS_ComConfig);
    }
};

struct TaskConfig {
    bool ShowLastFrame = false;
    bool AutoStartLastTask = false;
    int LastTaskId = 0;
    template <class R, class V>
    static void Fields(R& r, V&& v)
    {
        v(47, r.ShowLastFrame);
        v(48, r.AutoStartLastTask);
        v(49, r.LastTaskId);
    }
};

namespace config_records {

// A flag travels as the int 1 or 0, so flags and numbers can both be read with toInt().
inline QVariant ToVariant(bool b)
{
    return b ? 1 : 0;
}
inline QVariant ToVariant(int n)
{
    return n;
}
inline QVariant ToVariant(const QString& str)
{
    return str;
}
// Any non-zero number sets the flag, so 2 reads as true. A value that does not convert to a number
// gives 0 and so false.
inline void Assign(bool& b, const QVariant& value)
{
    b = value.toInt() != 0;
}
inline void Assign(int& n, const QVariant& value)
{
    n = value.toInt();
}
inline void Assign(QString& str, const QVariant& value)
{
    str = value.toString();
}

// A record's fields by key number (flags as 0 or 1).
template <class Rec>
QMap<int, QVariant> ToValues(const Rec& rec)
{
    QMap<int, QVariant> values;
    // The lambda is generic because Fields calls it with bool, int and QString members in turn;
    // the member's type picks the ToVariant overload.
    Rec::Fields(rec, [&values](int nKey, const auto& field) { values[nKey] = ToVariant(field); });
    return values;
}

// A record from values by key number; a key absent keeps the record's own value.
template <class Rec>
Rec FromValues(const QMap<int, QVariant>& values, Rec rec = Rec())
{
    // The record came in by value, so the caller's own is untouched. With the default argument it
    // starts from the member initialisers, and a map holding just key 33 changes MaxTime and
    // nothing else.
    Rec::Fields(rec, [&values](int nKey, auto& field) {
        const auto it = values.constFind(nKey);
        if (it != values.constEnd())
            Assign(field, it.value());
    });
    return rec;
}

}  // namespace config_records

}  // namespace GXM
