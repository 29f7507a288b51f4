#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <vector>

#include "core/model/document_stream.h"

namespace gw {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes streamOf(AlignmentDocument& doc)
{
    ByteWriter out;
    doc.store(out);
    return out.bytes();
}

int16_t i16At(const Bytes& bytes, std::size_t at)
{
    return static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

TEST(DocumentStream, SizeGrowsBy28PerPiAnd31PerReportPoint)
{
    AlignmentDocument doc;
    EXPECT_EQ(streamOf(doc).size(), 341u);
    doc.addPi({});
    EXPECT_EQ(streamOf(doc).size(), 341u + 28);
    doc.addReportPoint({});
    doc.addReportPoint({});
    EXPECT_EQ(streamOf(doc).size(), 341u + 28 + 62);
    EXPECT_EQ(documentStreamSize(1, 2), 341u + 28 + 62);
}

TEST(DocumentStream, StoreClearsModified)
{
    AlignmentDocument doc;
    doc.addPi({});
    ByteWriter out;
    doc.store(out);
    EXPECT_FALSE(doc.isModified());
}

TEST(DocumentStream, ListHeaderRecordsTheCapacityItGrewTo)
{
    AlignmentDocument doc;
    for (int k = 0; k < 11; ++k)
        doc.addPi({double(k), 0, 0, 0});
    while (doc.piCount() > 3)
        doc.deletePi(0);
    const Bytes bytes = streamOf(doc);
    EXPECT_EQ(i16At(bytes, 0), 1002);
    EXPECT_EQ(i16At(bytes, 2), 3);  // count
    EXPECT_EQ(i16At(bytes, 4), 15); // limit
    EXPECT_EQ(i16At(bytes, 6), 5);  // delta
    EXPECT_EQ(i16At(bytes, 8), 1003);
}

// One PI and one report point, with every field at a distinct value, pinned byte by byte
// at the places a reader of the format looks.
TEST(DocumentStream, FieldsLieAtTheirOffsets)
{
    AlignmentDocument doc;
    doc.addPi({1.5, 2.5, 3.5, 6});
    doc.setEndGrades({-1.25, 2.75});
    ProjectInfo info;
    info.companyName = "Co";
    info.designer = "Me";
    info.memoText = "a\r\nb";
    doc.setProjectInfo(info);
    doc.setCodeCriterion(3);
    ReportSetup setup;
    setup.title = "Title";
    setup.stationIncrement = 20;
    setup.options = 63;
    doc.setReportSetup(setup);
    doc.addReportPoint({7.0, 0.5, "EL=1"});
    const Bytes b = streamOf(doc);
    ASSERT_EQ(b.size(), 400u);

    auto f64At = [&](std::size_t at) {
        double v;
        std::memcpy(&v, &b[at], 8); // the test host is little-endian like the file
        return v;
    };
    EXPECT_EQ(f64At(10), 1.5);
    EXPECT_EQ(f64At(26), 3.5);
    EXPECT_EQ(i16At(b, 34), 6);
    EXPECT_EQ(b[36], 1); // duplicates
    EXPECT_EQ(f64At(37), -1.25);
    EXPECT_EQ(f64At(45), 2.75);
    EXPECT_EQ(b[53], 2);
    EXPECT_EQ(b[54], 'C');
    EXPECT_EQ(b[56], 0); // unused string bytes are written as zeros
    EXPECT_EQ(b[53 + 4 * 26], 2);
    EXPECT_EQ(i16At(b, 183), 4); // memo length
    EXPECT_EQ(b[185 + 2], '\n');
    EXPECT_EQ(i16At(b, 305), 3); // code criterion before the report setup
    EXPECT_EQ(b[307], 5);
    EXPECT_EQ(f64At(307 + 19 + 16), 20.0);
    EXPECT_EQ(i16At(b, 307 + 19 + 32), 63);
    EXPECT_EQ(i16At(b, 360), 1005);
    EXPECT_EQ(i16At(b, 368), 1004);
    EXPECT_EQ(f64At(370), 7.0);
    EXPECT_EQ(b[386], 4);
    EXPECT_EQ(b[399], 1);
}

TEST(DocumentStream, StoreThenLoadGivesBackTheSameDocument)
{
    AlignmentDocument doc;
    for (int k = 0; k < 12; ++k)
        doc.addPi({double(k % 4) * 100, double(k), 10, std::int16_t(k % 12)});
    doc.addReportPoint({5, 1, "one"});
    doc.addReportPoint({5, 2, "two"});
    doc.setEndGrades({1, -1});
    ProjectInfo info;
    info.projectName = "Bypass";
    info.memoText = std::string(120, 'm');
    doc.setProjectInfo(info);
    doc.setCodeCriterion(2);
    const Bytes bytes = streamOf(doc);

    AlignmentDocument back;
    ByteReader in(bytes);
    back.load(in);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_FALSE(back.isModified());
    ASSERT_EQ(back.piCount(), 12);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(back.piAt(k), doc.piAt(k)) << k;
    EXPECT_EQ(back.reportPointAt(0).description, "two");
    EXPECT_EQ(back.reportPointAt(1).description, "one");
    EXPECT_EQ(back.projectInfo(), doc.projectInfo());
    EXPECT_EQ(back.endGrades(), doc.endGrades());
    EXPECT_EQ(back.codeCriterion(), 2);
    EXPECT_EQ(back.reportSetup(), doc.reportSetup());
    EXPECT_EQ(back.piList().limit(), 15);
    EXPECT_EQ(streamOf(back), bytes);
}

TEST(DocumentStream, LoadKeepsFileOrderAndAllowsEqualStationsAfterwards)
{
    AlignmentDocument doc;
    doc.addPi({100, 1, 0, 0});
    doc.addPi({200, 2, 0, 0});
    Bytes bytes = streamOf(doc);
    bytes[64] = 0; // the file says: no duplicates
    std::swap_ranges(bytes.begin() + 10, bytes.begin() + 36, bytes.begin() + 38);

    AlignmentDocument back;
    ByteReader in(bytes);
    back.load(in);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(back.piAt(0).station, 200); // the order read, not re-sorted
    back.deletePi(0);
    EXPECT_EQ(back.addPi({100, 9, 0, 0}), 0);
    EXPECT_EQ(back.piCount(), 2);
}

// Damaged or hostile streams. Each starts from a sound stream of one PI and one report point
// and changes a few bytes; each must end the load with a failed reader and leave an empty
// document, whatever the document held before.
struct Damage {
    const char* what;
    std::size_t offset;
    std::vector<std::uint8_t> bytes; // written at offset; empty: cut the stream there
};

void PrintTo(const Damage& damage, std::ostream* os)
{
    *os << damage.what;
}

class DamagedStream : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStream, FailsAndLeavesAnEmptyDocument)
{
    const Damage& damage = GetParam();
    AlignmentDocument sound;
    sound.addPi({1, 2, 3, 4});
    sound.addReportPoint({1, 2, "x"});
    Bytes bytes = streamOf(sound);
    if (damage.bytes.empty())
        bytes.resize(damage.offset);
    else
        std::copy(damage.bytes.begin(), damage.bytes.end(), bytes.begin() + damage.offset);

    AlignmentDocument doc;
    doc.addPi({5, 5, 5, 5});
    ProjectInfo info;
    info.designer = "old";
    doc.setProjectInfo(info);
    ByteReader in(bytes);
    doc.load(in);
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(in.status().code(), 0);
    EXPECT_EQ(doc.piCount(), 0);
    EXPECT_EQ(doc.reportPointCount(), 0);
    EXPECT_EQ(doc.projectInfo(), ProjectInfo{});
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.addPi({}), 0); // and it works as a document
}

INSTANTIATE_TEST_SUITE_P(
    Model, DamagedStream,
    ::testing::Values(Damage{"empty", 0, {}}, Damage{"inside the list header", 5, {}},
                      Damage{"inside a PI", 20, {}}, Damage{"before the project info", 60, {}},
                      Damage{"without the last byte", 399, {}},
                      Damage{"count below 0", 2, {0xFF, 0xFF}},
                      Damage{"count above 16380", 2, {0xFD, 0x3F}}, // 16381
                      Damage{
                          "huge count, no items", 362, {0xFC, 0x3F, 0xFC, 0x3F}}, // 16380 of 16380
                      Damage{"limit below count", 4, {0, 0}},
                      Damage{"report point limit below count", 364, {0xFF, 0xFF}},
                      Damage{"unknown item id", 8, {0xE9, 0x07}},                       // 2025
                      Damage{"report point among the PIs", 8, {0xEC, 0x03}},            // 1004
                      Damage{"report point list in place of the PIs", 0, {0xED, 0x03}}, // 1005
                      Damage{"type id 0 where a list is expected", 360, {0, 0}},
                      Damage{"PI among the report points", 368, {0xEB, 0x03}}, // 1003
                      Damage{"company name longer than its field", 53, {26}},
                      Damage{"designer longer than its field", 53 + 4 * 26, {255}},
                      Damage{"memo length above 120", 183, {121, 0}},
                      Damage{"title longer than its field", 307, {19}},
                      Damage{"description longer than its field", 386, {13}}),
    [](const auto& param) {
        std::string name;
        for (const char* c = param.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

} // namespace
} // namespace gw
