#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace GXM {

// The buttons a question offers. The box's close button (and Esc) is always there too.
enum class Buttons { Ok, OkCancel };

// How the operator left a question.
enum class Answer { Ok, Cancel, Closed };

// Whether a question with these buttons can be left with this answer: OK and
// the close button always, Cancel only when it is shown.
bool Offers(Buttons buttons, Answer answer);

// What an audio format is chosen for.
enum class TalkUse { Talk, Broadcast };

// The audio format of a talk or a broadcast, in the talk component's codes.
struct TalkFormat {
    int nSamPerSec = 8000;
    int nBitsPerSam = 8;
    int nAudioType = 1;
};

// Where a chosen file belongs: its start folder is KVAClient/ in the user's
// Documents, Pictures or Videos folder.
enum class FileKind { Document, Picture, Recording };

// The interface language of the program.
enum class Language { Chinese, English };

// The local settings a page reads or writes by name; their groups, keys and
// defaults are in one table of the program's services.
enum class IntSetting {
    TourStreamType,  // the stream a tour task's new channel plays: 1 main, 2 sub, 3 third
    TourStayTime,    // seconds a tour task's new channel stays
    RecordSource,    // where the playback pop-up looks for records: 2 device, 3 centre
    WallStreamType,  // the stream a TV-wall step's new channel plays: 1 main, 2 sub, 3 third
    WallStayTime,    // seconds a TV-wall step's new channel stays
};

// The value a setting has before anyone wrote it.
int DefaultOf(IntSetting setting);

// The message boxes of older pages named their buttons by number: 1 OK, 3 OK
// and Cancel. Mode 2 showed Cancel alone, which left no way to agree: the
// questions asked with it all meant OK and Cancel.
Buttons ButtonsOfMode(int nMode);

// What the program gives a page: questions, notices, file choices and the
// settings it reads. The shell hands one to every page it makes; a widget finds
// the services of its page with PageServicesOf() at the moment it needs them.
class IPageServices {
public:
    IPageServices() = default;
    virtual ~IPageServices() = default;
    IPageServices(const IPageServices&) = delete;
    IPageServices& operator=(const IPageServices&) = delete;

    // A modal question over pParent; returns once the operator has answered.
    virtual Answer Ask(QWidget* pParent, const QString& strText, Buttons buttons) = 0;
    // A notice in the program's one notice queue, shown until it has been read.
    virtual void Notify(const QString& strText) = 0;

    // The chosen path, or empty when the operator cancelled. The dialog starts
    // in the kind's folder (made when missing), with the suggested name filled in.
    virtual QString ChooseSaveFile(QWidget* pParent, const QString& strCaption, FileKind kind,
                                   const QString& strSuggested, const QString& strFilter) = 0;
    virtual QString ChooseOpenFile(QWidget* pParent, const QString& strCaption, FileKind kind,
                                   const QString& strFilter) = 0;
    // A folder picker starts in strStart when that folder exists, else in the kind's folder.
    virtual QString ChooseFolder(QWidget* pParent, const QString& strCaption, FileKind kind,
                                 const QString& strStart) = 0;

    // The audio format of a talk or a broadcast, asked over pParent with format
    // offered. True when the operator agreed: format then holds the choice;
    // otherwise it is left as given.
    virtual bool ChooseTalkFormat(QWidget* pParent, TalkUse use, TalkFormat& format) = 0;

    virtual Language UiLanguage() const = 0;
    virtual int ReadInt(IntSetting setting) const = 0;
    virtual void WriteInt(IntSetting setting, int nValue) = 0;

    // Short forms of the questions pages ask most.
    void Tell(QWidget* pParent, const QString& strText) { Ask(pParent, strText, Buttons::Ok); }
    bool Confirm(QWidget* pParent, const QString& strText)
    {
        return Ask(pParent, strText, Buttons::OkCancel) == Answer::Ok;
    }
};

// Hands the services to pPage and every widget inside it; the page keeps them
// alive. Null removes them.
void AttachPageServices(QWidget* pPage, std::shared_ptr<IPageServices> pServices);
// The services of the nearest widget up from pWidget (itself included) that was
// given some; a widget on no such page (a window of its own) gets the
// application's, so that its questions and notices join the same queue.
IPageServices& PageServicesOf(const QWidget* pWidget);
// The application's services: the shell sets the ones it hands its pages.
// Until then (or with null) a program implementation of their own is used.
void SetApplicationPageServices(std::shared_ptr<IPageServices> pServices);

}  // namespace GXM
