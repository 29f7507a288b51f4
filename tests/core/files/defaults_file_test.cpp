#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/files/defaults_file.h"
#include "core/support/io_error.h"

namespace gw {
namespace {

using Bytes = std::vector<std::uint8_t>;

GeneralDefaults someGeneral()
{
    return {"Acme Rail", "Bypass", "P-42", destFile};
}

DxfDefaults someDxf()
{
    DxfDefaults dxf;
    dxf.profileLayer = 7;
    dxf.gridColor = -3;
    dxf.textSize = 2.5;
    dxf.hvRatio = 5;
    dxf.labelOptions = 0x0B;
    dxf.profileIncr = 3;
    return dxf;
}

TEST(DefaultsFile, BuiltInValues)
{
    const GeneralDefaults general;
    EXPECT_EQ(general, (GeneralDefaults{"", "", "", 0}));
    const DxfDefaults dxf;
    EXPECT_EQ(dxf.profileLayer, 1);
    EXPECT_EQ(dxf.profileColor, 1);
    EXPECT_EQ(dxf.tangentLayer, 2);
    EXPECT_EQ(dxf.tangentColor, 2);
    EXPECT_EQ(dxf.gridLayer, 3);
    EXPECT_EQ(dxf.gridColor, 3);
    EXPECT_EQ(dxf.textSize, 1.25);
    EXPECT_EQ(dxf.hvRatio, 10.0);
    EXPECT_EQ(dxf.labelOptions, 31);
    EXPECT_EQ(dxf.elevGridIncr, 0);
    EXPECT_EQ(dxf.staGridIncr, 0);
    EXPECT_EQ(dxf.profileIncr, 0);
}

TEST(DefaultsFile, LayoutIsSignatureGeneralDxf)
{
    const Bytes b = defaultsFileBytes(someGeneral(), someDxf());
    ASSERT_EQ(b.size(), 136u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 19), "PELTA Defaults File");
    EXPECT_EQ(b[19], 0x1A);
    EXPECT_EQ(b[20], 9); // "Acme Rail"
    EXPECT_EQ(b[21], 'A');
    EXPECT_EQ(b[20 + 26], 6);
    EXPECT_EQ(b[98], 3); // printDestination
    EXPECT_EQ(b[100], 7);
    EXPECT_EQ(b[110], 0xFD); // gridColor -3
    EXPECT_EQ(b[111], 0xFF);
    double textSize;
    std::memcpy(&textSize, &b[112], 8);
    EXPECT_EQ(textSize, 2.5);
    EXPECT_EQ(b[128], 0x0B);
    EXPECT_EQ(b[134], 3);
}

TEST(DefaultsFile, RoundTripAndLongerFile)
{
    Bytes bytes = defaultsFileBytes(someGeneral(), someDxf());
    bytes.push_back(0x55);
    GeneralDefaults general;
    DxfDefaults dxf;
    EXPECT_TRUE(loadDefaults(bytes, general, dxf).ok());
    EXPECT_EQ(general, someGeneral());
    EXPECT_EQ(dxf, someDxf());
}

TEST(DefaultsFile, DamageKeepsWhatWasNotReadWhole)
{
    const Bytes sound = defaultsFileBytes(someGeneral(), someDxf());
    Bytes badSignature = sound;
    badSignature[0] = 'p';
    Bytes longName = sound;
    longName[20] = 26;
    struct Case {
        const char* what;
        Bytes bytes;
        FileOutcome outcome;
        bool generalRead, dxfRead;
    } cases[] = {
        {"wrong signature", badSignature, FileOutcome::invalidSignature, false, false},
        {"signature only", Bytes(sound.begin(), sound.begin() + 20), FileOutcome::readError, false,
         false},
        {"dxf record cut", Bytes(sound.begin(), sound.end() - 1), FileOutcome::readError, true,
         false},
        {"company name too long", longName, FileOutcome::readError, false, true},
    };
    for (const Case& c : cases) {
        GeneralDefaults general;
        DxfDefaults dxf;
        EXPECT_EQ(loadDefaults(c.bytes, general, dxf).outcome, c.outcome) << c.what;
        EXPECT_EQ(general, c.generalRead ? someGeneral() : GeneralDefaults{}) << c.what;
        EXPECT_EQ(dxf, c.dxfRead ? someDxf() : DxfDefaults{}) << c.what;
    }
}

TEST(DefaultsFile, ThroughAFile)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "gw_defaults_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "pelta.def").string();

    GeneralDefaults general;
    DxfDefaults dxf;
    EXPECT_EQ(loadDefaultsFile(path, general, dxf),
              (FileStatus{FileOutcome::cannotOpen, io::fileNotFound}));
    EXPECT_TRUE(storeDefaultsFile(path, someGeneral(), someDxf()).ok());
    EXPECT_EQ(fs::file_size(path), 136u);
    EXPECT_TRUE(loadDefaultsFile(path, general, dxf).ok());
    EXPECT_EQ(general, someGeneral());
    EXPECT_EQ(storeDefaultsFile((dir / "none" / "pelta.def").string(), general, dxf).outcome,
              FileOutcome::cannotCreate);
    fs::remove_all(dir);
}

} // namespace
} // namespace gw
