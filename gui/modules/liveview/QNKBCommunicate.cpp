#include "gui/modules/liveview/QNKBCommunicate.h"

#include "gui/modules/liveview/QNKBDataComThread.h"

#include <cstring>

namespace GXM {

namespace {

// One row of the keyboard's PTZ keys: the operation code, how the third value
// is made, and whether only a press has a meaning (its release is code 59).
struct PtzKey {
    uint8_t byKey;
    int nCode;
    int nCodeForZero;  // the code when the parameter is 0, or -1 for the same code
    enum Third { Speed, Zero, Param, ParamOrZero, OneOrNot } third;
    bool bPressOnly;
};

const PtzKey kPtzKeys[] = {
    {0x41, 0, -1, PtzKey::Speed, false},        {0x42, 1, -1, PtzKey::Speed, false},
    {0x43, 2, -1, PtzKey::Speed, false},        {0x44, 3, -1, PtzKey::Speed, false},
    {0x45, 4, -1, PtzKey::Speed, false},        {0x46, 6, -1, PtzKey::Speed, false},
    {0x47, 5, -1, PtzKey::Speed, false},        {0x48, 7, -1, PtzKey::Speed, false},
    {0x22, 8, -1, PtzKey::Zero, false},         {0x23, 9, -1, PtzKey::Zero, false},
    {0x49, 8, -1, PtzKey::Zero, true},          {0x4A, 9, -1, PtzKey::Zero, true},
    {0x26, 10, -1, PtzKey::Zero, false},        {0x27, 11, -1, PtzKey::Zero, false},
    {0x25, 12, -1, PtzKey::Zero, false},        {0x24, 13, -1, PtzKey::Zero, false},
    {0x2E, 17, -1, PtzKey::Param, true},        {0x2D, 18, -1, PtzKey::Param, true},
    {0x2F, 19, -1, PtzKey::Param, true},        {0x2B, 24, 25, PtzKey::ParamOrZero, false},
    {0x5A, 28, -1, PtzKey::Param, false},       {0x29, 34, -1, PtzKey::Param, false},
    {0x28, 35, -1, PtzKey::Param, false},       {0x5D, 36, -1, PtzKey::OneOrNot, false},
    {0x63, 40, -1, PtzKey::Zero, false},        {0x64, 41, -1, PtzKey::Zero, false},
    {0x61, 42, -1, PtzKey::Zero, false},        {0x62, 43, -1, PtzKey::Zero, false},
    {0x65, 44, -1, PtzKey::Zero, false},        {0x30, 45, -1, PtzKey::Zero, false},
    {0x66, 46, -1, PtzKey::Zero, false},        {0x50, 50, -1, PtzKey::Zero, false},
    {0x51, 51, -1, PtzKey::Zero, false},        {0x5E, 52, -1, PtzKey::Param, false},
    {0x2A, 52, 53, PtzKey::ParamOrZero, false}, {0x5B, 54, -1, PtzKey::Param, false},
    {0x5C, 55, -1, PtzKey::Zero, false},        {0x2C, 56, 57, PtzKey::ParamOrZero, false},
    {0x31, 59, -1, PtzKey::Zero, false},        {0x32, 59, -1, PtzKey::Zero, false},
};

}  // namespace

QNKBCommunicate::QNKBCommunicate(QObject* pParent) : QObject(pParent) {}

QNKBCommunicate::~QNKBCommunicate()
{
    m_bStop = true;
    if (m_pWorker != nullptr) {
        m_pWorker->Wake();
        m_pWorker->wait();
        delete m_pWorker;
        m_pWorker = nullptr;
    }
}

void QNKBCommunicate::EnableNKB(bool bEnable)
{
    if (bEnable) {
        if (m_pWorker == nullptr) {
            m_pWorker = new QNKBDataComThread(this);
            if (!m_strTemplate.isEmpty())
                m_pWorker->SetPortNameTemplate(m_strTemplate);
            connect(m_pWorker, &QNKBDataComThread::sgnOpenNKBSuccess, this,
                    &QNKBCommunicate::OnOpenNKBSuccess);
            connect(m_pWorker, &QNKBDataComThread::sgnOpenNKBFailed, this, &QNKBCommunicate::OnOpenNKBFailed);
            connect(m_pWorker, &QNKBDataComThread::sgnReadFileSuccess, this,
                    &QNKBCommunicate::OnReadFileSuccess);
            connect(m_pWorker, &QNKBDataComThread::sgnReadFileFailed, this,
                    &QNKBCommunicate::OnReadFileFailed);
        }
        if (!m_pWorker->isRunning()) {
            m_bStop = false;
            m_pWorker->start(QThread::InheritPriority);
        }
        return;
    }
    if (m_pWorker != nullptr && m_pWorker->isRunning()) {
        m_bStop = true;
        m_pWorker->ClosePort();
        m_pWorker->Wake();
    }
}

void QNKBCommunicate::SetCOMPort(int nPort)
{
    if (m_pWorker != nullptr)
        m_pWorker->SetCOMPort(nPort);
}

void QNKBCommunicate::SetPortNameTemplate(const QString& strTemplate)
{
    m_strTemplate = strTemplate;
    if (m_pWorker != nullptr)
        m_pWorker->SetPortNameTemplate(strTemplate);
}

void QNKBCommunicate::OnOpenNKBSuccess(void*)
{
    // The worker sets the line (9600 8N1, raw) as it opens the port.
}

void QNKBCommunicate::OnOpenNKBFailed() {}

void QNKBCommunicate::OnReadFileFailed() {}

void QNKBCommunicate::OnReadFileSuccess()
{
    if (m_pWorker == nullptr)
        return;
    uint8_t frame[QNKBDataComThread::kFrameSize];
    m_pWorker->TakeFrame(frame);
    if (frame[0] != 0x90)
        return;
    ParseFrame(frame);
}

int QNKBCommunicate::ParseFrame(const uint8_t* pFrame)
{
    std::memcpy(m_frame, pFrame, sizeof m_frame);
    unsigned nSum = 0;
    for (int i = 0; i < 7; ++i)
        nSum += m_frame[i];
    if ((nSum & 0xFF) != m_frame[7])
        return -1;
    const uint8_t byState = m_frame[3];
    const int nParam = m_frame[4];
    struct Select {
        uint8_t byKey;
        int nValue;
        bool bSelect;
    };
    static const Select kSelects[] = {{0x0A, -2, true}, {0x0B, -3, true}, {0x0C, -1, true},
                                      {0x0D, 0, true},  {0x0F, -4, true}, {0x1B, 1, false},
                                      {0x1C, 4, false}, {0x1D, 9, false}, {0x1E, 16, false}};
    for (const Select& row : kSelects) {
        if (row.byKey == m_frame[2]) {
            if (byState == 1)
                emit sgnMsgSplitOrSelWnd(row.nValue, row.bSelect);
            return 0;
        }
    }
    switch (m_frame[2]) {
        case 0xA2:
            if (byState == 1)
                emit sgnMsgSplitOrSelWnd(nParam, false);
            return 0;
        case 0xA3:
            emit sgnMsgSplitOrSelWnd(nParam, true);
            return 0;
        case 0xFE:
            return 0;
        default:
            return ParsePtzCommand();
    }
}

int QNKBCommunicate::ParsePtzCommand()
{
    const uint8_t byKey = m_frame[2];
    const uint8_t byState = m_frame[3];
    const int nParam = m_frame[4];
    const int nSpeed = nParam / 6;
    if (byKey < 0x22 || byKey > 0x7F || (byState != 0 && byState != 1))
        return 0;
    const PtzKey* pKey = nullptr;
    for (const PtzKey& row : kPtzKeys) {
        if (row.byKey == byKey)
            pKey = &row;
    }
    static const PtzKey kNoOperation{0, 59, -1, PtzKey::Zero, false};
    if (pKey == nullptr && byKey >= 0x70)
        pKey = &kNoOperation;
    if (pKey == nullptr)
        return 0;
    int nCode = pKey->nCode;
    int nThird = 0;
    switch (pKey->third) {
        case PtzKey::Speed:
            nThird = nSpeed;
            break;
        case PtzKey::Zero:
            nThird = 0;
            break;
        case PtzKey::Param:
            nThird = nParam;
            break;
        case PtzKey::ParamOrZero:
            if (nParam == 0)
                nCode = pKey->nCodeForZero;
            nThird = nParam;
            break;
        case PtzKey::OneOrNot:
            nCode = nParam == 1 ? 36 : 37;
            nThird = 0;
            break;
    }
    if (byState == 1)
        emit sgnMsgPtzOpr(nCode, nSpeed, nThird);
    else
        emit sgnMsgPtzOpr(pKey->bPressOnly ? 59 : nCode, -1, -1);
    return 0;
}

}  // namespace GXM
