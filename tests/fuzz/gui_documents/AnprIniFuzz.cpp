// Any bytes as the ANPR settings file in the UTF-8 INI format: read, written
// back and read again; then the same bytes as the plate dictionary file.
// Keys are the program's own names, written as they are, so a key read from a
// hand-made file need not survive the round.
#include <cstddef>
#include <cstdint>

#include <QBuffer>
#include <QByteArray>
#include <QSettings>

#include "gui/modules/anpr/CAnprDictionary.h"
#include "gui/modules/anpr/Utf8IniFormat.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    if (GXM::ReadUtf8Ini(in, map)) {
        QByteArray written;
        QBuffer out(&written);
        out.open(QIODevice::WriteOnly);
        if (!GXM::WriteUtf8Ini(out, map))
            __builtin_trap();
        out.close();
        out.open(QIODevice::ReadOnly);
        QSettings::SettingsMap again;
        GXM::ReadUtf8Ini(out, again);
    }
    GXM::CAnprDictionary dictionary(QString::fromStdString(fuzzfile::AsFile(data, size)));
    dictionary.GetValue("PlateColor/1", "-");
    const QByteArray plate = bytes.left(8);
    dictionary.GetRegion(QString::fromUtf8(plate));
    return 0;
}
