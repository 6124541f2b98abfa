#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <string>

namespace GXM {

// The ANPR popup monitor windows the e-map opens: one per channel in each of
// two maps (ordinary channels, and channels of entrance devices), reused when
// the channel is opened again, tiled when several open at once.
class QAnprPopups : public QObject {
    Q_OBJECT
public:
    enum Kind { KindMini, KindEntrance };
    // One record of the e-map's open-picture call.
    struct PictureRecord {
        std::string strChannelId;
        int nWindowId = 0;
        int nX = 0;
        int nY = 0;
    };
    // Makes a popup at pos (its top-left corner) for the channel; null when
    // this version has no popup of that kind. A popup that closes itself emits
    // sgnWndClose(); one that hears notices implements IModuleComponent.
    using Factory =
        std::function<QWidget*(Kind kind, const QString& strChannelId, const QPoint& pos, QWidget* pParent)>;
    // Whether the channel belongs to an entrance device (device type 508).
    using EntranceTest = std::function<bool(const QString& strChannelId)>;

    explicit QAnprPopups(QObject* pParent = nullptr);
    ~QAnprPopups() override;

    void SetFactory(Factory factory) { m_factory = std::move(factory); }
    void SetEntranceTest(EntranceTest test) { m_entranceTest = std::move(test); }

    // The top-left corner of the n-th tiled popup of size r on the available area.
    static QPoint CalcAnprPopupPosition(int n, const QRect& r, const QRect& available);

    // Opens or raises the channel's popup; null when none could be made.
    QWidget* OpenAnprMonitor(const QString& strChannelId, const QPoint& pos, QWidget* pParent);
    // Opens the popups of count records, tiled over the available area when
    // more than one; the records are copied, not kept.
    void OnOpenAnprMonitor(const PictureRecord* pRecords, int nCount, QWidget* pParent,
                           const QRect& available);
    QWidget* Popup(Kind kind, const QString& strChannelId) const;
    int Count(Kind kind) const;
    void CloseAll();
    void SetAllVisible(bool bVisible);

    // Notices: to the ordinary popups only, in channel order.
    void ForwardStatus(const QString& strId, int nNodeType, int nStatus);
    void ForwardDeviceChange(const QString& strDeviceCode, int nChangeType);
    void ForwardGrantChange();
    void ForwardDisconnect();
    void ForwardReconnect();
    // The bays a small monitor remembered at an outage reopen.
    void ForwardReopen();
    // The picture folder of the local settings.
    void ForwardConfig(const QString& strPictureFolder);

public slots:
    // The popup that sent sgnWndClose() goes.
    void OnAnprClose();

private:
    using Map = std::map<std::string, QPointer<QWidget>>;
    Map& MapOf(Kind kind) { return kind == KindEntrance ? m_entrance : m_mini; }
    const Map& MapOf(Kind kind) const { return kind == KindEntrance ? m_entrance : m_mini; }
    Kind KindOf(const QString& strChannelId) const;
    static void Dispose(QWidget* pPopup);
    template <class Call>
    void ForEachMini(Call call);

    Map m_mini;
    Map m_entrance;
    Factory m_factory;
    EntranceTest m_entranceTest;
};

}  // namespace GXM
