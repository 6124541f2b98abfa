#include "client/data/Login/LoginNotices.h"

#include "client/data/Login/DLoginStepMessage.h"

namespace GXM {

int NoticeCodeOf(int result)
{
    switch (result) {
        case 3:
            return 3;
        case 4:
            return 2;
        case 63:
        case 1000531:
            return 4;
        case 64:
        case 1000424:
            return 5;
        case 1000426:
            return 6;
        case 1000427:
            return 7;
        case 1000441:
            return 22;
        case 1000442:
            return 23;
        default:
            return 1;
    }
}

bool NoticeOf(int step, int code, NoticeRow& row)
{
    switch (step) {
        case LOGIN_STEP_CMD_NONE:
            row = {"NULL", false, -1};
            return true;
        case LOGIN_STEP_CMD_OK:
            row = {"Client Init OK", false, 0};
            return true;
        case LOGIN_STEP_CMD_TIMEOUT:
            row = {"Timeout", false, -1};
            return true;
        case LOGIN_STEP_CMD_PRELOGIN:
        case LOGIN_STEP_CMD_LOGIN:
            switch (code) {
                case 0:
                    row = {"Login OK", true, 0};
                    return true;
                case 1:
                    row = {"Login Fail - Unknow", false, -1};
                    return true;
                case 2:
                    row = {"ReLogin", false, -1};
                    return true;
                case 3:
                    row = {"Login Fail - Net Close", false, -1};
                    return true;
                case 4:
                    row = {"Login Fail - Invalid Username", false, -1};
                    return true;
                case 5:
                    row = {"Login Fail - Invalid Password", false, -1};
                    return true;
                case 6:
                    row = {"Login Fail - User Locked", false, -1};
                    return true;
                case 7:
                    row = {"Login Fail - User Exist", false, -1};
                    return true;
                case 8:
                    row = {"Timeout", false, -1};
                    return true;
                case 17:
                    row = {"Login Fail - Update Client Version", false, -1};
                    return true;
                case 22:
                    row = {"Login Fail - Not within validity", false, -1};
                    return true;
                case 23:
                    row = {"Login Fail - Invalid MAC address", false, -1};
                    return true;
            }
            return false;
        case LOGIN_STEP_CMD_DEVICEINFO:
            switch (code) {
                case 0:
                    row = {"Init DeviceInfo OK", true, 0};
                    return true;
                case 8:
                    row = {"Timeout", false, -1};
                    return true;
                case 10:
                    row = {"Init DeviceInfo Fail - Unknow", false, -1};
                    return true;
                case 18:
                    row = {"Initing DeviceInfo", false, 0};
                    return true;
            }
            return false;
        case LOGIN_STEP_CMD_FAV:
            switch (code) {
                case 0:
                    row = {"Get Fav XML OK", true, 0};
                    return true;
                case 8:
                    row = {"Timeout", false, -1};
                    return true;
                case 11:
                    row = {"Get Fav XML Fail - Unknow", true, -1};
                    return true;
            }
            return false;
        case LOGIN_STEP_CMD_ALARMCTRL:
            switch (code) {
                case 0:
                    row = {"Init AlarmCtrl OK", true, 0};
                    return true;
                case 8:
                    row = {"Timeout", false, -1};
                    return true;
                case 12:
                    row = {"Init AlarmCtrl Fail - Unknow", true, -1};
                    return true;
            }
            return false;
    }
    return false;
}

}  // namespace GXM
