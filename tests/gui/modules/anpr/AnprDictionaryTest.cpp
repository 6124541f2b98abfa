// The names of a recognised car's codes and the regions of plate prefixes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "gui/modules/anpr/CAnprDictionary.h"

namespace {

using GXM::CAnprDictionary;

TEST(AnprDictionary, EachCodeHasItsTextAndCodesOutsideTheTablesTheirFallback)
{
    struct Case {
        const char* what;
        // A plain function pointer lets the four lookups share one table, which works because they
        // are static and take the same argument.
        QString (*name)(int);
        int code;
        // Null means that the number of texts is checked instead of the text itself.
        const char* text;
    } cases[] = {
        {"plate", &CAnprDictionary::GetPlateColor, 0, "blue"},
        {"plate", &CAnprDictionary::GetPlateColor, 3, "black"},
        {"plate", &CAnprDictionary::GetPlateColor, 4, "other"},
        {"plate", &CAnprDictionary::GetPlateColor, -1, "other"},
        {"car", &CAnprDictionary::GetCarColor, 0, "white"},
        {"car", &CAnprDictionary::GetCarColor, 11, "brown"},
        {"car", &CAnprDictionary::GetCarColor, 12, "unknown"},
        {"car", &CAnprDictionary::GetCarColor, 100, "other"},
        {"car", &CAnprDictionary::GetCarColor, 101, "unknown"},
        {"car", &CAnprDictionary::GetCarColor, -1, "unknown"},
        {"brand", &CAnprDictionary::GetCarBrand, 0, "UnRecognition"},
        {"brand", &CAnprDictionary::GetCarBrand, 25, "Jinbei"},
        {"brand", &CAnprDictionary::GetCarBrand, 26, ""},
        {"brand", &CAnprDictionary::GetCarBrand, -1, ""},
        {"offence", &CAnprDictionary::GetPeccancyType, 0, "None"},
        {"offence", &CAnprDictionary::GetPeccancyType, 0x80, "None"},
        {"offence", &CAnprDictionary::GetPeccancyType, 0x1 | 0x8, "Cross red light,Over upper speed "},
        {"offence", &CAnprDictionary::GetPeccancyType, 0x8000000 | 0x10000000, "Throw,Pedestrain"},
        {"offence", &CAnprDictionary::GetPeccancyType, 0x20000000, "None"},
        {"offence", &CAnprDictionary::GetPeccancyType, int(0xFFFFFFFFu), nullptr},
    };
    // Car colours run from 0 to 11, with 100 as a separate code for other; 12 and 101 fall outside
    // and read unknown. Offences are bits, so 0x1 | 0x8 gives two texts joined by a comma, lowest
    // bit first, and a bit without a text gives None.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.code));
        const QString text = c.name(c.code);
        if (c.text)
            EXPECT_EQ(QString::fromUtf8(c.text), text);
        else  // every bit: the 28 texts, bit 7 and bits 29 to 31 left out
            EXPECT_EQ(28, text.split(',').size()) << text.toStdString();
    }
}

TEST(AnprDictionary, RegionsComeFromTheFilesSectionByThePlatesFirstTwoCharacters)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("AscriptionOfCar.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is written as UTF-8 with blanks around the equals signs, which must not end up in
    // keys or values. The quotes keep the comma inside one value.
    file.write(u8"[AscriptionCarInfo]\n浙A = 杭州\n京A = 北京\nKA = \"North, Gate\"\nKB =\n");
    // Closing writes the buffered text out before the dictionary opens the file by name.
    file.close();
    const CAnprDictionary dictionary(file.fileName());
    struct Case {
        const char* plate;
        const char* region;
    } cases[] = {
        {u8"浙A12345", u8"杭州"},
        {u8"京A", u8"北京"},
        {"KA-0001", "North, Gate"},
        {"KB-0001", ""},
        {"KC-0001", ""},
        {"", ""},
        {"K", ""},
    };
    // A Chinese character counts as one, so the key of the first plate is its region sign and the
    // letter A. A plate shorter than two characters matches nothing, and the dash and digits after
    // KA play no part.
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromUtf8(c.region), dictionary.GetRegion(QString::fromUtf8(c.plate))) << c.plate;
    // A key that is present but empty gives the caller's fallback, the same as one would want for
    // an absent key.
    EXPECT_EQ("fallback", dictionary.GetValue("AscriptionCarInfo/KB", "fallback")) << "an empty value";
    EXPECT_EQ(u8"杭州", dictionary.GetValue(u8"AscriptionCarInfo/浙A", "").toStdString());

    // No file, or one that is not an INI file: no regions, no failure.
    const CAnprDictionary missing(dir.filePath("no-such.ini"));
    EXPECT_EQ("", missing.GetRegion(u8"浙A12345"));
    QFile junk(dir.filePath("junk.ini"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The length is passed because the text starts with a zero byte, at which a plain C string
    // would end.
    junk.write(QByteArray("\x00\xff\xfe[[[\n=\n", 9));
    junk.close();
    const CAnprDictionary broken(junk.fileName());
    EXPECT_EQ("", broken.GetRegion("KA"));
}

TEST(AnprDictionary, TheShippedRegionsAreReadToTheirLastLine)
{
    // The list is read from the source tree, so this checks the data file itself. ZZ has no entry
    // and gives an empty region.
    const CAnprDictionary shipped(QString(KVA_SOURCE_DIR) + "/gui/modules/anpr/data/AscriptionOfCar.ini");
    const std::pair<const char*, const char*> cases[] = {{u8"京A12345", u8"北京市"},
                                                         {u8"苏E00001", u8"江苏省苏州市"},
                                                         {"KA-0001", "Demo County A"},
                                                         {"KZ-0001", "Demo County Z"},
                                                         {"ZZ-0001", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromUtf8(c.second), shipped.GetRegion(QString::fromUtf8(c.first))) << c.first;
}

}  // namespace
