// The CMS module's interrogation rooms: cases, persons, sessions and their
// notes, note templates and common sentences, room log-in, the online
// users, trial tags, the burners' parameters and the devices' clocks.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "DGP/DGroupParser.h"
#include "DGP/DeviceInfo.h"
#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"
#include "Src/msg/PrisonMsg.h"
#include "cfl/further/CFLCUCommonSentence.h"
#include "cfl/further/CFLCUDiskRecordParam.h"
#include "cfl/further/CFLCUDownLoadNote.h"
#include "cfl/further/CFLCUGeneralMessage.h"
#include "cfl/further/CFLCUGetInterrogateLabelInfo.h"
#include "cfl/further/CFLCUGetInterrogationUserGroups.h"
#include "cfl/further/CFLCUGetSingleCaseInfo.h"
#include "cfl/further/CFLCUGetTemplateList.h"
#include "cfl/further/CFLCUInterrogationSeq.h"
#include "cfl/further/CFLCUKvapOperateRecordTag.h"
#include "cfl/further/CFLCULoginInterrogation.h"
#include "cfl/further/CFLCUNoteTemplate.h"
#include "cfl/further/CFLCUNotifyAll.h"
#include "cfl/further/CFLCUQueryInterrogationCaseInfo.h"
#include "cfl/further/CFLCUQueryInterrogationPersonInfo.h"
#include "cfl/further/CFLCUSaveInterrogationCaseInfo.h"
#include "cfl/further/CFLCUSaveInterrogationInfo.h"
#include "cfl/further/CFLCUSaveInterrogationPersonInfo.h"
#include "cfl/further/CFLCUSyncTime.h"
#include "wbl/doc/pugi.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// Copies a text field of at most max characters (and the field's room).
template <size_t N>
void Put(char (&to)[N], const char* from, size_t max = N - 1)
{
    // The room counts the terminating zero and stays within the field. For a 64-byte field and a
    // max of 31 it is 32, so 31 characters fit; for a 32-byte field and a max of 63 it is 32 as
    // well, the field's own size. The default max gives N.
    const size_t room = max + 1 < N ? max + 1 : N;
    wbl::DStr::strcpy_x(to, room, from ? from : "");
}

// Ends the field in place before it is read as a C string. A 32-byte field filled to its last byte
// loses its 32nd character. Because of this write the records are passed by non-const reference.
template <size_t N>
const char* Text(char (&field)[N])
{
    field[N - 1] = '\0';
    return field;
}

// The interrogation record's fields common to the person and case queries.
template <class Request>
void FillQuery(Request& request, InterrogationRecord& r)
{
    // The person and case requests share these field names but are separate types, hence the
    // template. Each text goes through Text and Put, so a record field without an end cannot run
    // on into the next one, and a longer text is cut to the request's field.
    request.m_nDbOperator = static_cast<uint32_t>(r.nDbOperator);
    Put(request.m_szPersonName, Text(r.szPersonName));
    Put(request.m_szInterrogateType, Text(r.szInterrogateType));
    Put(request.m_szInterrogateAddr, Text(r.szInterrogateAddr));
    Put(request.m_szInterrogateName, Text(r.szInterrogateName));
    Put(request.m_szInterrogateDept, Text(r.szInterrogateDept));
    Put(request.m_szInterrogatePerson, Text(r.szInterrogatePerson));
    // The signed times go over as unsigned, so a -1 in the record would be sent as 4294967295.
    request.m_nInterrogateStartTime = static_cast<uint32_t>(r.nInterrogateStartTime);
    request.m_nInterrogateEndTime = static_cast<uint32_t>(r.nInterrogateEndTime);
    Put(request.m_szCaseID, Text(r.szCaseId));
    Put(request.m_szCaseName, Text(r.szCaseName));
    Put(request.m_szCaseReason, Text(r.szCaseReason));
    Put(request.m_szCaseDepartment, Text(r.szCaseDepartment));
    Put(request.m_szCaseUnderTaker, Text(r.szCaseUnderTaker));
    request.m_nCaseSeq = static_cast<uint32_t>(r.nCaseSeq);
    Put(request.m_szCaseReferPerson, Text(r.szCaseReferPerson));
    Put(request.m_szCaseRemark, Text(r.szCaseRemark));
    Put(request.m_szCaseRecordName, Text(r.szCaseRecordName));
    Put(request.m_szCDID, Text(r.szCdId));
    Put(request.m_szRecordPerson, Text(r.szRecordPerson));
}

template <class Request>
void FillGeneral(Request& request, PrisonGeneralMsg& g)
{
    request.m_nIParam1 = static_cast<uint32_t>(g.m_nParam1);
    request.m_nIParam2 = static_cast<uint32_t>(g.m_nParam2);
    // The limits of 63 and 127 characters hold even where the request's field has more room; a
    // smaller field cuts sooner.
    Put(request.m_szStrMsg1, Text(g.m_szMsg1), 63);
    Put(request.m_szStrMsg2, Text(g.m_szMsg2), 127);
}

// Gives how many bytes of data may be read when the message claims length of them. With 100 bytes
// held, a claim of 40 gives 40, a claim of 500 gives 100, and a claim of 0 or less gives 0.
size_t HeldLength(const std::string& data, int32_t length)
{
    return length > 0 ? std::min(data.size(), static_cast<size_t>(length)) : 0;
}
}  // namespace

// Hands out the two tables that tie commands to handler methods and the operations of answers to
// answer methods. They are function statics, built on the first call and shared from then on, so
// the returned reference stays valid.
const CMSClientMdl::RowGroup& CMSClientMdl::InterrogationGroup()
{
    // Several commands share a handler, which tells them apart by the payload type. A new command
    // therefore needs a row here and a branch in its handler; without the branch it ends in
    // RWSDK_RET_MSG_EMPTY.
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_SYNC_TIME, &CMSClientMdl::HandleDeviceSyncTime},
        {RWSDK_CMD_INTERROGATION_PERSON_INFO, &CMSClientMdl::HandleInterrogationQuery},
        {RWSDK_CMD_INTERROGATION_CASE_INFO, &CMSClientMdl::HandleInterrogationQuery},
        {RWSDK_CMD_SAVE_INTERROGATION_PERSON_INFO, &CMSClientMdl::HandleSaveInterrogation},
        {RWSDK_CMD_SAVE_INTERROGATION_INFO, &CMSClientMdl::HandleSaveInterrogation},
        {RWSDK_CMD_SAVE_INTERROGATION_CASE_INFO, &CMSClientMdl::HandleSaveInterrogation},
        {RWSDK_CMD_DOWN_LOAD_NOTE, &CMSClientMdl::HandleInterrogationNotes},
        {RWSDK_CMD_GENERAL_MESSAGE, &CMSClientMdl::HandleInterrogationGeneral},
        {RWSDK_CMD_GET_INTERROGATE_LABEL_INFO, &CMSClientMdl::HandleInterrogationGeneral},
        {RWSDK_CMD_GET_INTERROGATION_USER_GROUPS, &CMSClientMdl::HandleInterrogationRooms},
        {RWSDK_CMD_GET_SINGLE_CASE_INFO, &CMSClientMdl::HandleInterrogationGeneral},
        {RWSDK_CMD_INTERROGATION_SEQ, &CMSClientMdl::HandleInterrogationNotes},
        {RWSDK_CMD_NOTE_TEMPLATE, &CMSClientMdl::HandleInterrogationNotes},
        {RWSDK_CMD_COMMON_SENTENCE, &CMSClientMdl::HandleInterrogationNotes},
        {RWSDK_CMD_NOTIFY_ALL, &CMSClientMdl::HandleInterrogationRooms},
        {RWSDK_CMD_LOGIN_INTERROGATION, &CMSClientMdl::HandleInterrogationRooms},
        {RWSDK_CMD_GET_TEMPLATE_LIST, &CMSClientMdl::HandleInterrogationNotes},
        {RWSDK_CMD_QUERY_TAG, &CMSClientMdl::HandleTrialTag},
        {RWSDK_CMD_ADD_TRIAL_TAG, &CMSClientMdl::HandleTrialTag},
        {RWSDK_CMD_SAVE_BURN_PARAM, &CMSClientMdl::HandleBurnParam},
        {RWSDK_CMD_QUERY_BURN_PARAM, &CMSClientMdl::HandleBurnParam},
    };
    // Adding and querying tags use one operation, and so do saving and querying burn parameters,
    // so these rows also name the waiting command that tells them apart. The row without a command
    // that follows them leads to OnDroppedResponse and takes answers whose request was of neither
    // kind. Keep it behind the specific rows.
    static const AnswerRow kAnswers[] = {
        {CFLCUSyncTimeRequest::kOperation, &CMSClientMdl::OnDeviceSyncTimeResponse},
        {CFLCUInterrogationSeqRequest::kOperation, &CMSClientMdl::OnInterrogationSeqResponse},
        {CFLCUNoteTemplateRequest::kOperation, &CMSClientMdl::OnNoteTemplateResponse},
        {CFLCUCommonSentenceRequest::kOperation, &CMSClientMdl::OnCommonSentenceResponse},
        {CFLCUNotifyAllRequest::kOperation, &CMSClientMdl::OnInterrogationListResponse},
        {CFLCULoginInterrogationRequest::kOperation, &CMSClientMdl::OnInterrogationListResponse},
        {CFLCUGetTemplateListRequest::kOperation, &CMSClientMdl::OnInterrogationListResponse},
        {CFLCUKvapOperateRecordTagRequest::kOperation, &CMSClientMdl::OnTrialTagResponse,
         RWSDK_CMD_QUERY_TAG},
        {CFLCUKvapOperateRecordTagRequest::kOperation, &CMSClientMdl::OnTrialTagResponse,
         RWSDK_CMD_ADD_TRIAL_TAG},
        {CFLCUKvapOperateRecordTagRequest::kOperation, &CMSClientMdl::OnDroppedResponse},
        {CFLCUDiskRecordParamRequest::kOperation, &CMSClientMdl::OnBurnParamResponse,
         RWSDK_CMD_SAVE_BURN_PARAM},
        {CFLCUDiskRecordParamRequest::kOperation, &CMSClientMdl::OnBurnParamResponse,
         RWSDK_CMD_QUERY_BURN_PARAM},
        {CFLCUDiskRecordParamRequest::kOperation, &CMSClientMdl::OnDroppedResponse},
    };
    static const RowGroup group = {kRequests, kAnswers};
    return group;
}

int CMSClientMdl::HandleDeviceSyncTime(RWSDKMessage* msg)
{
    auto* sync = msg->Payload<SyncTimeMsg>();
    if (!sync)
        return RWSDK_RET_MSG_EMPTY;
    const int kMainParser = 2;
    DGP::DGroupParser* parser = GetHost() ? GetHost()->GetGroupParser(kMainParser) : nullptr;
    DGP::DeviceInfo device;
    // The device must be known to this parser, as its IP is taken from there and not from the
    // message. Text ends the id in place, which is why the copy further down can use the field
    // bare.
    if (!parser || parser->GetDeviceInfo(Text(sync->m_szDeviceId), &device) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    auto* request = new (std::nothrow) CFLCUSyncTimeRequest;
    // After a failed allocation the fields are skipped and null goes on to SendAndWait. The other
    // handlers with this test do the same.
    if (request) {
        request->m_nFlag1 = static_cast<uint32_t>(sync->m_nFlag);
        // The flag and the device id come from the message, while the user's id and name are those
        // of the log-in.
        request->m_nUserId = static_cast<uint32_t>(UserId());
        Put(request->m_szDevId, sync->m_szDeviceId);
        Put(request->m_szDevIp, device.m_strIp.c_str());
        Put(request->m_szUserName, GetLoginUserName().c_str());
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnDeviceSyncTimeResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLCUSyncTimeResponse*>(packet);
    auto* sync = waiting->Payload<SyncTimeMsg>();
    // The waiting request is answered on this path too, or its caller would go on waiting. The
    // error travels through ReturnMsg; the method itself returns 0 either way.
    if (!answer || !sync) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    // The answer goes into the request's own message, in a field apart from the flag that was
    // sent.
    sync->m_nAnswer = static_cast<int32_t>(answer->m_nTime);
    ReturnMsg(waiting, 0);
    return 0;
}

// Payload gives null when the message holds another type, so the first match decides between the
// person and the case query. Both records go through FillQuery, and a message of neither kind is
// refused before a request is made.
int CMSClientMdl::HandleInterrogationQuery(RWSDKMessage* msg)
{
    if (auto* person = msg->Payload<InterrogationPersonInfoMsg>()) {
        auto* request = new (std::nothrow) CFLCUQueryInterrogationPersonInfoRequest;
        if (request)
            FillQuery(*request, person->m_record);
        return SendAndWait(request, msg);
    }
    auto* query = msg->Payload<InterrogationCaseInfoMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    // The device, charge, trial type, guid and channel keys have no field
    // in the record: they go empty.
    auto* request = new (std::nothrow) CFLCUQueryInterrogationCaseInfoRequest;
    if (request)
        FillQuery(*request, query->m_record);
    return SendAndWait(request, msg);
}

// Chooses among three records by payload type. Person and case consist of plain fields and go out
// with SendAndWait; the interrogation also carries a note of free length as its body and goes out
// with SendBodyAndWait.
int CMSClientMdl::HandleSaveInterrogation(RWSDKMessage* msg)
{
    if (auto* person = msg->Payload<SaveInterrogationPersonInfoMsg>()) {
        InterrogationPersonRecord& r = person->m_record;
        auto* request = new (std::nothrow) CFLCUSaveInterrogationPersonInfoRequest;
        if (request) {
            request->m_nId = static_cast<uint32_t>(r.nId);
            request->m_nAge = static_cast<uint32_t>(r.nAge);
            // Narrowed to eight bits, unlike the numbers around it, so a value outside -128 to 127
            // does not survive.
            request->m_nSex = static_cast<int8_t>(r.nSex);
            request->m_nDbOperator = static_cast<uint32_t>(r.nDbOperator);
            Put(request->m_szCaseID, Text(r.szCaseId));
            Put(request->m_szName, Text(r.szName));
            Put(request->m_szType, Text(r.szType));
            request->m_nTrialSeq = static_cast<uint32_t>(r.nTrialSeq);
            Put(request->m_szTrialObjIDCard, Text(r.szIdCard));
            Put(request->m_szTrialObjNation, Text(r.szNation));
            Put(request->m_szTrialObjBirthDay, Text(r.szBirthDay));
            Put(request->m_szTrialObjAddr, Text(r.szAddr));
            Put(request->m_szTrialObjWorkUnits, Text(r.szWorkUnits));
            Put(request->m_szTrialObjTelephone, Text(r.szTelephone));
        }
        return SendAndWait(request, msg);
    }
    if (auto* save = msg->Payload<SaveInterrogationCaseInfoMsg>()) {
        InterrogationCaseRecord& r = save->m_record;
        auto* request = new (std::nothrow) CFLCUSaveInterrogationCaseInfoRequest;
        if (request) {
            request->m_nId = static_cast<uint32_t>(r.nId);
            request->m_nDbOperator = static_cast<uint32_t>(r.nDbOperator);
            Put(request->m_szCaseID, Text(r.szCaseId));
            Put(request->m_szCaseName, Text(r.szCaseName));
            Put(request->m_szCaseReason, Text(r.szReason));
            Put(request->m_szCaseDep, Text(r.szDep));
            Put(request->m_szCaseUnderTaker, Text(r.szUnderTaker));
            Put(request->m_szCaseRemark, Text(r.szRemark));
            request->m_nCaseSeq = static_cast<uint32_t>(r.nCaseSeq);
            Put(request->m_szCaseReferPerson, Text(r.szReferPerson));
            Put(request->m_szCaseRecordName, Text(r.szRecordName));
        }
        return SendAndWait(request, msg);
    }
    auto* info = msg->Payload<SaveInterrogationInfoMsg>();
    if (!info)
        return RWSDK_RET_MSG_EMPTY;
    InterrogationInfoRecord& r = info->m_record;
    auto* request = new (std::nothrow) CFLCUSaveInterrogationInfoRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    // Keeps the request while the note is attached and sent; the method needs no release of its
    // own afterwards.
    PacketRef<CFLMessage> hold(request);
    request->m_nDbOperator = static_cast<uint32_t>(r.nDbOperator);
    Put(request->m_szCaseID, Text(r.szCaseId));
    Put(request->m_szInterrogateType, Text(r.szInterrogateType));
    Put(request->m_szInterrogateName, Text(r.szInterrogateName));
    Put(request->m_szInterrogatePerson, Text(r.szInterrogatePerson));
    Put(request->m_szCDID, Text(r.szCdId));
    Put(request->m_szRecordPerson, Text(r.szRecordPerson));
    request->m_nId = static_cast<uint32_t>(r.nId);
    request->m_nInterrogateSeq = static_cast<uint32_t>(r.nInterrogateSeq);
    request->m_nInterrogateStarttime = static_cast<uint32_t>(r.nStartTime);
    request->m_nInterrogateEndtime = static_cast<uint32_t>(r.nEndTime);
    request->m_nInterrogateRoomId = static_cast<uint32_t>(r.nRoomId);
    request->m_nInterroagionStatus = static_cast<uint32_t>(r.nStatus);
    Put(request->m_szInterrogateAddress, Text(r.szInterrogateAddress));
    Put(request->m_szInterrogateDep, Text(r.szInterrogateDep));
    Put(request->m_szNotePerson, Text(r.szNotePerson));
    // The claimed length may exceed the text held. HeldLength takes the smaller of the two, so
    // SetData is not given more bytes than the string has. An empty note is passed as length 0
    // with a null pointer.
    const size_t length = HeldLength(info->m_strNote, info->m_nNoteLength);
    request->SetData(static_cast<uint32_t>(length), length ? info->m_strNote.data() : nullptr);
    return SendBodyAndWait(request, msg);
}

// Tries five payload types in turn. The download, the sequence query and the template list have
// plain fields and use SendAndWait; the common sentence and the note template use SendBodyAndWait
// and therefore stop at a failed allocation themselves.
int CMSClientMdl::HandleInterrogationNotes(RWSDKMessage* msg)
{
    if (auto* note = msg->Payload<DownLoadNoteMsg>()) {
        auto* request = new (std::nothrow) CFLCUDownLoadNoteRequest;
        if (request) {
            request->m_nDbOperator = static_cast<uint32_t>(note->m_nDbOperator);
            request->m_nTrialSeq = static_cast<uint32_t>(note->m_nTrialSeq);
            Put(request->m_szCaseID, Text(note->m_szCaseId));
        }
        return SendAndWait(request, msg);
    }
    if (auto* seq = msg->Payload<InterrogationSeqMsg>()) {
        auto* request = new (std::nothrow) CFLCUInterrogationSeqRequest;
        if (request) {
            request->m_nDbOperator = static_cast<uint32_t>(seq->m_nDbOperator);
            // At most 63 characters of the case id are sent, whereas the note download above is
            // limited by the size of its field alone.
            Put(request->m_szCaseId, Text(seq->m_szCaseId), 63);
        }
        return SendAndWait(request, msg);
    }
    if (auto* list = msg->Payload<GetTemplateListMsg>()) {
        auto* request = new (std::nothrow) CFLCUGetTemplateListRequest;
        if (request)
            request->m_nDbOperator = static_cast<uint32_t>(list->m_nDbOperator);
        return SendAndWait(request, msg);
    }
    if (auto* sentence = msg->Payload<CommonSentenceMsg>()) {
        auto* request = new (std::nothrow) CFLCUCommonSentenceRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        PacketRef<CFLMessage> hold(request);
        // The message has general names here: m_nValue goes out as the operator and m_szKey as the
        // user id, which is thus the caller's choice and not taken from the log-in.
        request->m_nDbOperator = static_cast<uint32_t>(sentence->m_nValue);
        Put(request->m_szUserId, Text(sentence->m_szKey));
        return SendBodyAndWait(request, msg);
    }
    auto* tpl = msg->Payload<NoteTemplateMsg>();
    if (!tpl)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUNoteTemplateRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    request->m_nId = static_cast<uint32_t>(tpl->m_record.nId);
    request->m_nDbOperator = static_cast<uint32_t>(tpl->m_record.nDbOperator);
    Put(request->m_szTemplateType, Text(tpl->m_record.szTemplateType));
    Put(request->m_szTemplateName, Text(tpl->m_record.szTemplateName));
    // The same double limit as for a saved interrogation: a claim of 0 sends the template without
    // a note, even when m_strNote is filled.
    const size_t length = HeldLength(tpl->m_strNote, tpl->m_nNoteLength);
    request->SetData(static_cast<uint32_t>(length), length ? tpl->m_strNote.data() : nullptr);
    return SendBodyAndWait(request, msg);
}

// The label and single-case requests share FillGeneral with its limits of 63 and 127 characters.
// The general message has differently named fields, so it is filled by hand, and its texts are cut
// by the size of the fields alone.
int CMSClientMdl::HandleInterrogationGeneral(RWSDKMessage* msg)
{
    if (auto* general = msg->Payload<GeneralMessageMsg>()) {
        auto* request = new (std::nothrow) CFLCUGeneralMessageRequest;
        if (request) {
            request->m_nParam1 = static_cast<uint32_t>(general->m_nParam1);
            request->m_nParam2 = static_cast<uint32_t>(general->m_nParam2);
            Put(request->m_szMsg1, Text(general->m_szMsg1));
            Put(request->m_szMsg2, Text(general->m_szMsg2));
            // A constant, as is the room id of the single-case request below; the caller's message
            // has no influence on either.
            request->m_nSubType = 0;
        }
        return SendAndWait(request, msg);
    }
    if (auto* label = msg->Payload<GetInterrogateLabelInfoMsg>()) {
        auto* request = new (std::nothrow) CFLCUGetInterrogateLabelInfoRequest;
        if (request)
            FillGeneral(*request, *label);
        return SendAndWait(request, msg);
    }
    auto* single = msg->Payload<GetSingleCaseInfoMsg>();
    if (!single)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUGetSingleCaseInfoRequest;
    if (request) {
        request->m_nRoomId = 0;
        FillGeneral(*request, *single);
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleInterrogationRooms(RWSDKMessage* msg)
{
    if (auto* groups = msg->Payload<GetInterrogationUserGroupsMsg>()) {
        auto* request = new (std::nothrow) CFLCUGetInterrogationUserGroupsRequest;
        if (request) {
            // The user is the one logged in, while the role is whatever the caller asks for.
            request->m_nUserId = static_cast<uint32_t>(UserId());
            request->m_nRole = static_cast<uint32_t>(groups->m_nRole);
        }
        return SendAndWait(request, msg);
    }
    if (auto* all = msg->Payload<NotifyAllMsg>()) {
        // The record goes out as the request, and the answer's list of users comes back into the
        // same message through OnInterrogationListResponse.
        NotifyAllRecord& r = all->m_record;
        auto* request = new (std::nothrow) CFLCUNotifyAllRequest;
        if (request) {
            Put(request->m_szUserName, Text(r.szUserName));
            Put(request->m_szIp, Text(r.szIp));
            Put(request->m_szRoomName, Text(r.szRoomName));
            Put(request->m_szRoomId, Text(r.szRoomId));
            request->m_nFirstTimeAsk = static_cast<uint32_t>(r.nFirstTimeAsk);
            request->m_nStatus = static_cast<uint32_t>(r.nStatus);
        }
        return SendAndWait(request, msg);
    }
    auto* login = msg->Payload<LoginInterrogationMsg>();
    if (!login)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCULoginInterrogationRequest;
    // The user name is the one field sent, cut to 31 characters. The rooms come back through
    // OnInterrogationListResponse.
    if (request)
        Put(request->m_szLoginUserName, Text(login->m_szUserName), 31);
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleTrialTag(RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLCUKvapOperateRecordTagRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    // Held before the payload type is known, so the request is let go as well when neither branch
    // fits and the method returns early.
    PacketRef<CFLMessage> hold(request);
    if (auto* query = msg->Payload<QueryTagMsg>()) {
        // Both tag commands use this request, and the operate type tells them apart: 3 for the
        // query, 1 for adding. A query sends a tag time of 0 and sets no content.
        request->m_nOperateType = 3;
        request->m_nTrialSeq = static_cast<uint32_t>(query->m_nTrialSeq);
        Put(request->m_szCaseId, query->m_strCaseId.c_str(), 127);
        Put(request->m_szDepCode, query->m_strDepCode.c_str(), 255);
        request->m_nTagTime = 0;
    } else if (auto* add = msg->Payload<AddTrialTagMsg>()) {
        request->m_nOperateType = 1;
        request->m_nTrialSeq = static_cast<uint32_t>(add->m_nTrialSeq);
        request->m_nTagTime = add->m_nTagTime;
        // These strings have no fixed size, so the limits are given here: 127 characters for the
        // case id and 255 each for the content and the department code. Longer text is cut without
        // an error.
        Put(request->m_szCaseId, add->m_strCaseId.c_str(), 127);
        Put(request->m_szContent, add->m_strContent.c_str(), 255);
        Put(request->m_szDepCode, add->m_strDepCode.c_str(), 255);
    } else {
        return RWSDK_RET_MSG_EMPTY;
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleBurnParam(RWSDKMessage* msg)
{
    // Saving and querying both yield a BurnParamMsg, so this test accepts either; the test for
    // SaveBurnParamMsg below tells them apart.
    auto* burn = msg->Payload<BurnParamMsg>();
    if (!burn)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUDiskRecordParamRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    BurnParamRecord& r = burn->m_record;
    // The device id goes out in both cases, as a query needs it as well.
    Put(request->m_szDevId, Text(r.szDeviceId), 31);
    if (msg->Payload<SaveBurnParamMsg>()) {
        Put(request->m_szPassword, Text(burn->m_szPassword), 31);
        request->m_nExpectTime = static_cast<uint32_t>(r.nExpectTime);
        request->m_nDataCheckOsdEn = static_cast<uint32_t>(r.nDataCheckOsdEn);
        request->m_nMultiBurnerDataCheck = static_cast<uint32_t>(r.nMultiBurnerDataCheck);
        request->m_nMultiBurnerDataCheckSpeed = static_cast<uint32_t>(r.nMultiBurnerDataCheckSpeed);
        request->m_nAppendFile = burn->m_bAppendFile;
        request->m_nDbOper = 1;
    } else {
        // A query carries the device id and operation 3. The password and the settings stay as the
        // new request had them, whatever the caller's record holds.
        request->m_nDbOper = 3;
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnInterrogationSeqResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLCUInterrogationSeqResponse*>(packet);
    auto* seq = waiting->Payload<InterrogationSeqMsg>();
    if (!answer || !seq) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    // Stored apart from m_szCaseId, so the case id that was asked for stays readable beside the
    // one that came back.
    Put(seq->m_szAnswerCaseId, Text(answer->m_szCaseId));
    seq->m_nAnswerSeq = static_cast<int32_t>(answer->m_nSeq);
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::OnNoteTemplateResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLCUNoteTemplateResponse*>(packet);
    auto* tpl = waiting->Payload<NoteTemplateMsg>();
    if (!answer || !tpl) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    // The type goes into the first answer field and the name into the second. No body is read for
    // this answer.
    Put(tpl->m_szAnswer1, Text(answer->m_szTemplateType));
    Put(tpl->m_szAnswer2, Text(answer->m_szTemplateName));
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::OnCommonSentenceResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* answer = dynamic_cast<CFLCUCommonSentenceResponse*>(packet);
    auto* sentence = waiting->Payload<CommonSentenceMsg>();
    const char* text = nullptr;
    int32_t length = 0;
    // The body is looked up when the packet has the right type; otherwise text stays null and the
    // test below reports the error.
    if (answer)
        BodyOf(packet, body, &text, &length);
    // The order counts: ParseBody is reached with a valid answer and a text that is not null. The
    // length can still be 0, which is left to ParseBody to judge.
    if (!answer || !sentence || !text || answer->ParseBody(text, length) != 0) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    Put(sentence->m_szAnswer, Text(answer->m_szUserId));
    // The sentence is as long as the text received, whatever "_len" said.
    const char* data = answer->GetData();
    // assign reads up to the first zero byte. A null becomes an empty sentence of length 0 and
    // still counts as success.
    sentence->m_strAnswer.assign(data ? data : "");
    sentence->m_nAnswerLength = static_cast<int32_t>(sentence->m_strAnswer.size());
    ReturnMsg(waiting, 0);
    return 0;
}

// Serves three list requests. The payload of the waiting message picks the packet type to expect
// and the list to fill. The result stays RWSDK_RET_DECODE_PDU_FAILED until a list has been
// decoded, so a packet of the wrong type, an empty body or another payload is reported as that
// error.
int CMSClientMdl::OnInterrogationListResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    // Takes the common base of the three answers, so one test serves them. A null from a failed
    // cast or a length of 0 stops the chain before DecodeBody is called.
    auto decode = [&](CFLLargeMessageResponse* answer) {
        return answer && length > 0 && answer->DecodeBody(text, length) == 0;
    };
    int result = RWSDK_RET_DECODE_PDU_FAILED;
    if (auto* all = waiting->Payload<NotifyAllMsg>()) {
        auto* answer = dynamic_cast<CFLCUNotifyAllResponse*>(packet);
        // Emptied before decoding, so that entries already in the packet's list do not show up
        // beside the ones decoded now.
        if (answer)
            answer->m_users.clear();
        if (decode(answer)) {
            // The message's old answers are dropped after a successful decode, so a failure leaves
            // them as they were.
            all->m_answers.clear();
            // The entries are taken by non-const reference because Text writes a terminating zero
            // into their fields.
            for (CFLOnlineUser& user : answer->m_users) {
                NotifyAllMsg::Answer a;
                Put(a.szText1, Text(user.userName));
                Put(a.szText2, Text(user.ip));
                Put(a.szText3, Text(user.roomName));
                Put(a.szText4, Text(user.roomId));
                a.nStatus = user.status;
                all->m_answers.push_back(a);
            }
            // The count is taken from the copied list, so the two agree. A list without users is a
            // success with a count of 0.
            all->m_nCount = static_cast<int32_t>(all->m_answers.size());
            result = 0;
        }
    } else if (auto* login = waiting->Payload<LoginInterrogationMsg>()) {
        auto* answer = dynamic_cast<CFLCULoginInterrogationResponse*>(packet);
        if (answer)
            answer->m_rooms.clear();
        if (decode(answer)) {
            login->m_answers.clear();
            for (CFLInterrogationRoom& room : answer->m_rooms) {
                // The numbered texts have a fixed meaning: 1 room name, 2 client IP, 3 device id,
                // 4 device IP, 5 host log-in name, 6 host log-in password. Code that reads them
                // depends on this order.
                LoginInterrogationMsg::Answer a;
                a.nRoomId = room.interrogationRoomId;
                Put(a.szText1, Text(room.interrogationRoomName));
                Put(a.szText2, Text(room.interrogationClientIP));
                Put(a.szText3, Text(room.deviceId));
                Put(a.szText4, Text(room.devIP));
                a.nDevPort = room.devPort;
                Put(a.szText5, Text(room.hostLoginName));
                Put(a.szText6, Text(room.hostLoginPSW));
                login->m_answers.push_back(a);
            }
            // No count is set for this message, unlike the other two; the size of m_answers gives
            // the number of rooms.
            result = 0;
        }
    } else if (auto* list = waiting->Payload<GetTemplateListMsg>()) {
        auto* answer = dynamic_cast<CFLCUGetTemplateListResponse*>(packet);
        if (answer)
            answer->m_templates.clear();
        if (decode(answer)) {
            list->m_answers.clear();
            for (CFLNoteTemplateInfo& info : answer->m_templates) {
                GetTemplateListMsg::Answer a;
                a.nId = info.id;
                // The name is the first text and the type the second, the reverse of
                // OnNoteTemplateResponse, where the type comes first.
                Put(a.szText1, Text(info.templateName));
                Put(a.szText2, Text(info.templateType));
                list->m_answers.push_back(a);
            }
            list->m_nCount = static_cast<int32_t>(list->m_answers.size());
            result = 0;
        }
    }
    ReturnMsg(waiting, result);
    return 0;
}

// Both tag commands end here, and the payload decides what to store. A query gets the body as it
// was received, undecoded, for the caller to read; for an added tag the arrival of the answer is
// enough to set the done flag.
int CMSClientMdl::OnTrialTagResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    if (auto* query = waiting->Payload<QueryTagMsg>()) {
        const char* text = nullptr;
        int32_t length = 0;
        BodyOf(packet, body, &text, &length);
        // BodyOf has turned a negative length into 0 and gives 0 when there is no text, so the
        // cast to size_t cannot produce a huge count and a missing body becomes an empty string.
        query->m_strAnswer.assign(text ? text : "", static_cast<size_t>(length));
    } else if (auto* add = waiting->Payload<AddTrialTagMsg>()) {
        add->m_bDone = 1;
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::OnBurnParamResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* burn = waiting->Payload<BurnParamMsg>();
    if (!burn) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    // For a save the answer's arrival is the confirmation, and its body is not read. This test has
    // to come before the parsing below, which would return -1 for a save answered without a body.
    if (waiting->Payload<SaveBurnParamMsg>()) {
        burn->m_bDone = 1;
        ReturnMsg(waiting, 0);
        return 0;
    }
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    wbl::pugi::xml_document doc;
    // An empty body or text that is not XML gives the caller -1, not the
    // RWSDK_RET_DECODE_PDU_FAILED used above. The length is tested first, so load_buffer is not
    // called with a null text.
    if (length < 1 || !doc.load_buffer(text, static_cast<size_t>(length))) {
        ReturnMsg(waiting, -1);
        return 0;
    }
    // When Root or BurnParam is missing, pugixml gives an empty node and the loop below does not
    // run. Such a document counts as success and leaves the record as it was.
    wbl::pugi::xml_node param = doc.child("Root").child("BurnParam");
    BurnParamRecord& r = burn->m_record;
    // Goes through the attributes present and skips unknown names, so a setting absent from the
    // answer keeps the value the caller's record already had. Numbers are read with strtol, which
    // gives 12 for "12abc" and 0 for text without leading digits.
    for (wbl::pugi::xml_attribute a = param.first_attribute(); a; a = a.next_attribute()) {
        // Held as a string so that the comparisons below look at the characters and not at
        // pointers.
        const std::string name = a.name();
        // Whatever differs from exactly "0" counts as on: "1" and "true", but also "00" or an
        // empty value.
        const bool on = strcmp(a.value(), "0") != 0;
        if (name == "devId")
            Put(r.szDeviceId, a.value(), 31);
        else if (name == "expectTime")
            r.nExpectTime = static_cast<int32_t>(strtol(a.value(), nullptr, 10));
        else if (name == "pwd")
            Put(burn->m_szPassword, a.value());
        else if (name == "dataCheckOsdEn")
            r.nDataCheckOsdEn = static_cast<int32_t>(strtol(a.value(), nullptr, 10));
        else if (name == "multiBurnerDataCheck")
            r.nMultiBurnerDataCheck = on ? 1 : 0;
        else if (name == "multiBurnerDataCheckSpeed")
            r.nMultiBurnerDataCheckSpeed = static_cast<int32_t>(strtol(a.value(), nullptr, 10));
        else if (name == "appendFile")
            burn->m_bAppendFile = on ? 1 : 0;
    }
    ReturnMsg(waiting, 0);
    return 0;
}

// Returns 0 like the other answer methods here, but without a call to ReturnMsg.
int CMSClientMdl::OnDroppedResponse(CFLMessage*, RWSDKMessage*, const char*)
{
    return 0;  // an answer for a request of another kind: nobody waits for it
}

}  // namespace RWSdk
