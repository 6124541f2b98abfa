#pragma once

#include "gui/common/face/CIvsPicBlockPool.h"
#include "gui/common/face/IvsFaceRecords.h"
#include "wbl/msg/DMessageQueueTpl.h"

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace GXM {

// The face panel's writer: the GUI thread stores each face alarm's picture
// blob in the block pool and posts an AddIvsPicInfo; this thread takes the
// blob out, writes the face snapshot and, for a match, the detected face and
// the candidates' pictures as JPEG files under the data folder
// (FaceDetect/<channel>/1/, FaceRecognition/<channel>/1/), and tells its
// listener of each result written.
class CIVSAlarmPicThread : public wbl::DMessageQueueTpl<CIVSAlarmPicThread> {
public:
    static constexpr int kWorkBytes = 1048576;

    // Files go under strRoot (the program's data folder when empty).
    explicit CIVSAlarmPicThread(const QString& strRoot = QString());
    ~CIVSAlarmPicThread() override;

    // 0, or -1 for a null listener (which leaves the listener).
    int SetListener(CIvsAlarmListen* pListener);
    // Forgets the listener and stops the thread: no call to the old listener
    // runs or follows once this returns.
    void Shutdown();
    // GUI thread: the blob's handle for the message to post, or -1 when the pool is full.
    int AddPicData(const char* pData, int nLength);
    CIvsPicBlockPool* Pool() const { return m_pool.get(); }
    QString RootFolder() const { return m_strRoot; }

    // The writer's own work, callable directly for one alarm.
    int ParseIvsPic(const AddIvsPicInfo& info, const char* pBlob, int nLength);

private:
    struct AlarmRecord {
        char szChannelId[32] = {};
        uint32_t nFileSerial = 0;
        int32_t nFolder = 0;
        int64_t nAlarmTime = 0;
        int32_t nEventCode = 0;
        const char* pEvent = nullptr;  // the first kUsedBytes of the message's event area
    };

    void OnAddIvsPicInfo(wbl::DMessage* pMsg);
    int SaveFaceDetectPic(const AlarmRecord& record, const char* pData, int nLength);
    int SaveFaceRecognitionPic(const AddIvsPicInfo& info, const AlarmRecord& record, const char* pData,
                               int nLength);
    QString FolderOf(const char* pszKind, const AlarmRecord& record) const;
    CIvsAlarmListen* Listener();

    QString m_strRoot;
    std::mutex m_listenerMutex;
    CIvsAlarmListen* m_pListener = nullptr;
    std::mutex m_poolMutex;
    std::unique_ptr<CIvsPicBlockPool> m_pool;
    std::vector<char> m_work;
    std::atomic<uint32_t> m_nSerial{0};
};

}  // namespace GXM
