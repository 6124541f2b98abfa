/*
 * Holds the constant data from which the settings pages are built, filled and read back. One row
 * of kControls ties a setting's key number to a widget type, its texts, its typing pattern, its
 * range and the condition under which it is enabled. QLocalConfigCtrl walks the same rows in
 * BuildPage to create the widgets, in ShowValues to fill them, in UpdateEnabled to grey them out
 * and in ReadBack to test and take in what was entered. The combo lists pair a text with the
 * number that is stored, so the stored value does not depend on an item's place in its list.
 */
#include "gui/modules/localconfig/LocalConfigControls.h"

#include <QtGlobal>

#include <climits>

namespace GXM {
namespace localconfig {

// Combo items end at a null text; they are translated in the context "QObject".
const Item kTimeItems[] = {{QT_TRANSLATE_NOOP("QObject", "12 Hour"), 12},
                           {QT_TRANSLATE_NOOP("QObject", "24 Hour"), 24},
                           {nullptr, 0}};
// The translation of "COM" followed by the port number.
const Item kComItems[] = {{"COM", 1}, {"COM", 2}, {"COM", 3}, {"COM", 4},  {"COM", 5},  {"COM", 6},
                          {"COM", 7}, {"COM", 8}, {"COM", 9}, {"COM", 10}, {nullptr, 0}};
// ItemText in QLocalConfigCtrl.cpp translates this one text and appends the item's number, so port
// 4 reads "COM4" when there is no translation. The "COM" in each row of kComItems is not
// displayed; it merely has to be non-null so that the loops over the list do not stop there.
const char kComText[] = QT_TRANSLATE_NOOP("QObject", "COM");
// Translated in the module's class context.
const Item kConnItems[] = {{QT_TRANSLATE_NOOP("GXM::QLocalConfigCtrl", "TCP"), 1},
                           {QT_TRANSLATE_NOOP("GXM::QLocalConfigCtrl", "UDP"), 0},
                           {nullptr, 0}};
// The numbers 1 to 3 are what key 3 holds and what goes to the store, so an item may be moved in
// the list but not renumbered. StreamType starts at 1 in BaseSettingInfo, which selects the first
// item.
const Item kStreamItems[] = {{QT_TRANSLATE_NOOP("QObject", "Main Stream"), 1},
                             {QT_TRANSLATE_NOOP("QObject", "Assis Stream"), 2},
                             {QT_TRANSLATE_NOOP("QObject", "Third Stream"), 3},
                             {nullptr, 0}};
// Value 4 has a second use: the row of key 7 in kControls names key 11 and value 4 as its
// condition, so the video cache edit can be used only while "UserDefine" is chosen. Renumbering
// that item means changing that row too. The default, 3, selects "Poise" and leaves the edit
// disabled.
const Item kModeItems[] = {{QT_TRANSLATE_NOOP("QObject", "Quality"), 1},
                           {QT_TRANSLATE_NOOP("QObject", "Smooth"), 2},
                           {QT_TRANSLATE_NOOP("QObject", "Poise"), 3},
                           {QT_TRANSLATE_NOOP("QObject", "UserDefine"), 4},
                           {nullptr, 0}};
// Zero is a real choice in this list, which is why the end is marked by the null text and not by
// the number.
const Item kStartupItems[] = {{QT_TRANSLATE_NOOP("QObject", "Manual"), 0},
                              {QT_TRANSLATE_NOOP("QObject", "Last Task"), 1},
                              {QT_TRANSLATE_NOOP("QObject", "Last Preview"), 2},
                              {nullptr, 0}};
// The list for key 29. PicAccessInfo starts Format at 0, so BMP is what the reset shows.
const Item kFormatItems[] = {
    {QT_TRANSLATE_NOOP("QObject", "BMP"), 0}, {QT_TRANSLATE_NOOP("QObject", "JPEG"), 1}, {nullptr, 0}};

// The slider's position is the index here: position 1 means 4 frames, position 5 means 13. The
// length is tied to the slider's range of 0 to 9 set in BuildPage and to the array size in the
// header. The numbers also name the tip pictures, such as tip_4.png, so a new count needs its
// picture to get a tip.
const int kSplitNums[10] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36};

// Both macros leave the plain literal in the table and mark it for translation; the lookup happens
// at run time. The context must match the function that does it: Tr looks in "LocalConfigCtrl" and
// TrObject in "QObject". A text marked with the wrong macro would be shown untranslated.
#define LC(text) QT_TRANSLATE_NOOP("LocalConfigCtrl", text)
#define QO(text) QT_TRANSLATE_NOOP("QObject", text)

// Rows appear on a page in the order they have here. Each key may occur once, because m_controls
// files the widgets by key. The pattern limits typing and the range is tested on saving: for key 9
// the pattern lets "5" through, and ReadBack then refuses it because 5 is below 15. The last two
// numbers are the enabling condition: key 20 with 19 and 1 is enabled while check box 19 is
// ticked. Key 34 depends on key 43, which has no control, so its condition is read from the
// working copy.
const Control kControls[] = {
    // Basic
    {"Basic", "splitSlider", Slider, LC("Launch Frame"), "splitLabel", nullptr, nullptr, false, 1, nullptr,
     nullptr, 0, 9, nullptr, false, "widget_s1", 0, 0},
    {"Basic", "alarmEdit", Edit, LC("records of alarm level"), "alarmNumLabel", LC("(1-1000rec)"),
     "alarmRangeLabel", false, 38, nullptr, "(1000|[1-9]\\d{0,2}|[1-9]\\d{0,1}|[1-9])", 1, 1000,
     QO("Alarm show num must be within 1-1000"), false, "widget_s2", 0, 0},
    {"Basic", "cmbTimeSet", Combo, LC("Time Set"), "lblTimeSet", nullptr, nullptr, false, 14, kTimeItems,
     nullptr, 0, 0, nullptr, false, "wgtTimeset", 0, 0},
    {"Basic", "NKBEnableChkBox", Check, LC("enable nkb"), nullptr, nullptr, nullptr, false, 19, nullptr,
     nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Basic", "cmbNKBCom", Combo, LC("Serial Port"), "lblNKBComSet", LC("(Serial port for keyborad)"),
     "NKBComLabel", false, 20, kComItems, nullptr, 0, 0, nullptr, false, "wgtNKBSet", 19, 1},
    {"Basic", "alarmFloatChkBox", Check, LC("show alarm suspend"), nullptr, nullptr, nullptr, false, 39,
     nullptr, nullptr, 0, 0, nullptr, false, "wgtAlarmFloat", 0, 0},
    {"Basic", "timeChkBox", Check, LC("aline net time"), nullptr, nullptr, nullptr, false, 6, nullptr,
     nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Basic", "ptzBtnShowCheckbox", Check, LC("show ptz btns"), nullptr, nullptr, nullptr, false, 10, nullptr,
     nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Basic", "chkboxShowDepWithoutDev", Check, LC("show dep without dev"), nullptr, nullptr, nullptr, false,
     12, nullptr, nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Basic", "autologinChkBox", Check, LC("auto login"), nullptr, nullptr, nullptr, false, 41, nullptr,
     nullptr, 0, 0, nullptr, false, "autoLoginWidget", 0, 0},
    {"Basic", "showTaskLfChkBox", Check, LC("stop at last frame in task"), nullptr, nullptr, nullptr, false,
     47, nullptr, nullptr, 0, 0, nullptr, false, "wgtShowTaskLf", 0, 0},
    {"Basic", "adjustTalkChkBox", Check, LC("auto fit talk parameter"), nullptr, nullptr, nullptr, false, 40,
     nullptr, nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Basic", "autoRunChkBox", Check, LC("auto run"), nullptr, nullptr, nullptr, false, 18, nullptr, nullptr,
     0, 0, nullptr, false, "autoRunWidget", 0, 0},
    // Rows never shown sit last, so they leave no gap between the others.
    {"Basic", "startTaskChkBox", Check, LC("start last task after login"), nullptr, nullptr, nullptr, false,
     48, nullptr, nullptr, 0, 0, nullptr, false, "wgtStartTaskChk", 0, 0},
    {"Basic", "chkboxStateOfflineSound", Check, LC("Open State Offline Sound"), nullptr, nullptr, nullptr,
     false, 16, nullptr, nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Basic", "stateOffTimesEdit", Edit, LC("Sound loop times:"), "label_3", nullptr, nullptr, false, 17,
     nullptr, "(10000|[1-9]\\d{0,3}|[1-9]\\d{0,2}|[1-9]\\d{0,1}|[1-9])", 1, INT_MAX,
     QO("state offLine num must be lager than 0!"), false, "wgtStateAlarm", 16, 1},
    // Video
    {"Video", "connTypeComboBox", Combo, LC("connect type"), "connTypeLabel", nullptr, nullptr, false, 5,
     kConnItems, nullptr, 0, 0, nullptr, false, nullptr, 4, 0},
    {"Video", "unitcastRdoBtn|multicastRdoBtn", Radio, LC("unit cast"), nullptr, LC("multi cast"), nullptr,
     false, 4, nullptr, nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Video", "streamComboBox", Combo, LC("stream type"), "streamLabel", nullptr, nullptr, false, 3,
     kStreamItems, nullptr, 0, 0, nullptr, false, nullptr, 2, 0},
    {"Video", "defStreamRdoBtn|adaptRdoBtn", Radio, LC("default stream"), nullptr,
     LC("auto fit stream type by window size"), nullptr, false, 2, nullptr, nullptr, 0, 0, nullptr, false,
     nullptr, 0, 0},
    {"Video", "playmodeComboBox", Combo, LC("play mode"), "playmodelabel", nullptr, nullptr, false, 11,
     kModeItems, nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Video", "videoCushionEdit", Edit, LC("times of video cache"), "videoCushionLabel", QO("min-maxms"),
     "videoLabel", true, 7, nullptr, "(1500|[1][0-4]\\d{0,2}||[1-9]\\d{0,2}|[1-9]\\d{0,1})", 0, 1500,
     QO("VideoCushionTime num must be within argmin-argmax"), true, nullptr, 11, 4},
    {"Video", "m_cbStartupType", Combo, LC("Statup privew type"), "label_6", nullptr, nullptr, false, 22,
     kStartupItems, nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Video", "chkboxDblk2ChangeStream", Check,
     LC("double click video wnd to single and exchange to main stream"), nullptr, nullptr, nullptr, false, 15,
     nullptr, nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Video", "errorInfoChkBox", Check, LC("show error info"), nullptr, nullptr, nullptr, false, 24, nullptr,
     nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Video", "streamInfoChkBox", Check, LC("show video info"), nullptr, nullptr, nullptr, false, 23, nullptr,
     nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    // Playback
    {"Playback", "playbackChkBox", Check, LC("enable real playback"), nullptr, nullptr, nullptr, false, 8,
     nullptr, nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Playback", "playbackTimeEdit", Edit, LC("open real playback"), "openPlaybackLable", LC("(15-60s)"),
     "playbackRangeLable", false, 9, nullptr, "(60|[1-5]\\d{0,1}|[1-9])", 15, 60,
     QO("Instant playback time must be within 15-30s"), false, nullptr, 8, 1},
    {"Playback", "playBackPreView", Check, LC("enable playback preview"), nullptr, nullptr, nullptr, false,
     13, nullptr, nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Playback", "enableLargePicAdjustment", Check, LC("Enable large pic adjustment"), nullptr, nullptr,
     nullptr, false, 21, nullptr, nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    // Capture
    {"Capture", "silencePicChkBox", Check, LC("capture silent"), nullptr, nullptr, nullptr, false, 25,
     nullptr, nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Capture", "picFormatComboBox", Combo, LC("format of save capture"), "picFormatLabel", nullptr, nullptr,
     false, 29, kFormatItems, nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Capture", "picNumEdit", Edit, LC("count of capture cont"), "picNumLabel", LC("(2-10cap)"),
     "picNumRgLabel", false, 26, nullptr, "(10|[2-9])", 2, 10, QO("Continue pic num must between 2-10"),
     false, nullptr, 0, 0},
    {"Capture", "picTmEdit", Edit, LC("interval of capture cont"), "picTmLabel", LC("(not less 1s)"),
     "picTmRgLabel", false, 27, nullptr,
     "(10000000|[1-9]\\d{0,6}|[1-9]\\d{0,5}|[1-9]\\d{0,4}|[1-9]\\d{0,3}|[1-9]\\d{0,2}|[1-9]\\d{0,1}|[1-9])",
     100, INT_MAX, QO("Continue capture time span must be longer than 100ms"), false, nullptr, 0, 0},
    {"Capture", "picPathEdit", Folder, LC("path of save capture"), "picPathLabel", nullptr, nullptr, false,
     28, nullptr, nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    // Record
    {"Record", "maxRecTmEdit", Edit, LC("max record time"), "maxRecTmLabel", LC("(1-30min)"),
     "maxRecTmRgLabel", false, 33, nullptr, "(30|[1-2]\\d{0,1}|[1-9])", 1, 30,
     QO("Max record time must be within 1-30 minutes"), false, nullptr, 0, 0},
    {"Record", "maxRecSizeEdit", Edit, LC("max size of each record"), "maxRecSizeLabel",
     QO("sizemin-sizemax"), "maxRecSizeRgLabel", true, 37, nullptr,
     "(1500|[1][0-4]\\d{0,2}||[1-9]\\d{0,2}|[1-9]\\d{0,1})", 10, 1500,
     QO("Max size of each file must be within min-max"), true, nullptr, 0, 0},
    {"Record", "recPathEdit", Folder, LC("path of save record"), "recPathLabel", nullptr, nullptr, false, 35,
     nullptr, nullptr, 0, 0, nullptr, false, nullptr, 0, 0},
    {"Record", "cardTmEdit", Edit, LC("relate rec time of bay"), "cardTmlabel", LC("(longler than 10s)"),
     "cardTmRgLabel", false, 34, nullptr, "(10000|[1-9]\\d{0,3}|[1-9]\\d{0,2}|[1-9]\\d{0,1}|[1-9])", 11,
     INT_MAX, QO("Card record time must above 10 second"), false, "wgtCardTm", 43, 1},
};

// A page's index is also its button's id and its place in the page stack. BuildPage compares the
// first five names, untranslated, with pszPage of each row, so they must match the table's
// spelling exactly. The last name gets the version widget in place of a page built from rows, so
// it has to stay last.
const char* const kPages[6] = {LC("Basic"),   LC("Video"),  LC("Playback"),
                               LC("Capture"), LC("Record"), LC("Version")};
// Runs parallel to kPages: index 3 pairs "Capture" with "btnSetCapture". Reordering one array
// means reordering the other.
const char* const kPageButtons[6] = {"btnSetBasic",   "btnSetVideo",  "btnSetPlayback",
                                     "btnSetCapture", "btnSetRecord", "btnSetVersion"};
// Computed here because the header declares kControls without a length, so sizeof cannot be used
// there. ControlTable::end() relies on it, and a row added to the table is counted without further
// change.
const int kControlCount = int(sizeof kControls / sizeof kControls[0]);

}  // namespace localconfig
}  // namespace GXM
