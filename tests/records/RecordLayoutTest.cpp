/*
 * Pins the byte layout of the 1024-byte records. It round-trips random bytes through each record
 * type and checks the offset and little-endian encoding of every field of the section index and
 * both game records. It also checks how texts are padded, cut short and stored one ANSI byte each,
 * how an unmarked index is set up, and what a new Records file and the file length check give. The
 * local helpers textAt and int16At read bytes at fixed offsets, so each expectation names its byte
 * position directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "records/GlobGameRecord.h"
#include "records/PasswordField.h"
#include "records/RecordsFile.h"
#include "records/SectionIndex.h"
#include "records/TrackerGameRecord.h"

namespace quorvane {
namespace {

// Fills the record with the low byte of each Mersenne Twister output. A fixed seed gives the same
// bytes on every run.
RecordBytes randomRecord(unsigned seed) {
    std::mt19937 engine(seed);
    RecordBytes bytes;
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(engine());
    return bytes;
}

// Copies size bytes from offset as raw characters, so padding spaces and NULs show up in
// comparisons.
std::string textAt(const RecordBytes& bytes, std::size_t offset, std::size_t size) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                       bytes.begin() + static_cast<std::ptrdiff_t>(offset + size));
}

// Joins two bytes, low byte first, then casts to int16_t. Values from 0x8000 up come back
// negative, so 0xFE 0xFF gives -2.
int int16At(const RecordBytes& bytes, std::size_t offset) {
    return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// Whatever a record holds, reading it and writing it back gives the same 1024 bytes.
TEST(RecordLayoutTest, EveryLayoutWritesBackExactlyWhatItRead) {
    // The same random bytes go through all three layouts. Each must keep every byte, including
    // gaps and the tail past its last field, or the comparison fails.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        RecordBytes bytes = randomRecord(seed);
        EXPECT_EQ(SectionIndex::fromBytes(bytes).toBytes(), bytes);
        EXPECT_EQ(GlobGameRecord::fromBytes(bytes).toBytes(), bytes);
        EXPECT_EQ(TrackerGameRecord::fromBytes(bytes).toBytes(), bytes);
    }
}

// Slot k's score sits at 24 + 2(k-1), its name at 44 + 30(k-1) and its game id at 344 + 2(k-1).
// For slot 10 that gives 42, 314 and 362.
TEST(RecordLayoutTest, SectionIndexFieldsSitAtTheirOffsets) {
    SectionIndex index;
    index.count = 3;
    index.minScore = -2;
    index.rankSlot = {7, 2, 9};
    index.score[0] = 300;     // slot 1
    index.score[9] = 0x1234;  // slot 10
    index.name[0].set("Ana");
    index.name[9].set("A name that is far longer than thirty characters");
    index.gameId[0] = 10000;
    index.gameId[9] = 42;
    // Each password takes 100 bytes: the regular one 364 to 463 and the master one 464 to 563, so
    // masterPassword[99] lands on 563.
    index.regularPassword[0] = 0xA1;
    index.masterPassword[99] = 0xB2;
    // Dates take 10 bytes a slot from 564, so slot 10's date starts at 654.
    index.date[0].set("12-22-2000");
    index.date[9].set("01-02-2003");
    index.soundOff = 1;
    index.soundLocked = 1;
    index.formatTag1 = 3;
    index.formatTag2 = 5;
    index.title.set("Room 12");
    index.marker.setAnsi("Quillmarsh");

    RecordBytes b = index.toBytes();
    EXPECT_EQ(int16At(b, 0), 3);
    EXPECT_EQ(int16At(b, 2), -2);
    EXPECT_EQ(b[2], 0xFE);  // little-endian
    EXPECT_EQ(b[3], 0xFF);
    EXPECT_EQ(int16At(b, 4), 7);
    EXPECT_EQ(int16At(b, 6), 2);
    EXPECT_EQ(int16At(b, 8), 9);
    EXPECT_EQ(int16At(b, 24), 300);
    EXPECT_EQ(b[42], 0x34);
    EXPECT_EQ(b[43], 0x12);
    // A text shorter than its field is padded with spaces to the field's width.
    EXPECT_EQ(textAt(b, 44, 30), "Ana" + std::string(27, ' '));
    // The 30-byte name field keeps only the first 30 characters of a longer name.
    EXPECT_EQ(textAt(b, 44 + 270, 30), "A name that is far longer than");
    EXPECT_EQ(int16At(b, 344), 10000);
    EXPECT_EQ(int16At(b, 362), 42);
    EXPECT_EQ(b[364], 0xA1);
    EXPECT_EQ(b[563], 0xB2);
    EXPECT_EQ(textAt(b, 564, 10), "12-22-2000");
    EXPECT_EQ(textAt(b, 654, 10), "01-02-2003");
    EXPECT_EQ(int16At(b, 664), 1);
    EXPECT_EQ(int16At(b, 666), 1);
    EXPECT_EQ(int16At(b, 668), 3);
    EXPECT_EQ(int16At(b, 670), 5);
    EXPECT_EQ(textAt(b, 672, 60), "Room 12" + std::string(53, ' '));
    // The 62 reserved bytes after the title were never set and stay zero in a default index.
    EXPECT_EQ(textAt(b, 732, 62), std::string(62, '\0'));
    EXPECT_EQ(textAt(b, 794, 10), "Quillmarsh");
    // The index's fields end at byte 804, and the rest of the 1024-byte record is zero.
    EXPECT_EQ(textAt(b, 804, 220), std::string(220, '\0'));
}

// é and ü are each written as one code-page byte (0xE9, 0xFC) and read back as the same UTF-8
// text. A character outside the code page becomes '?'; offset 74 is slot 2's name.
TEST(RecordLayoutTest, TextsAreStoredOneAnsiByteACharacter) {
    SectionIndex index;
    index.name[0].set("José Müller");
    RecordBytes b = index.toBytes();
    EXPECT_EQ(textAt(b, 44, 12), "Jos\xE9 M\xFCller ");
    EXPECT_EQ(SectionIndex::fromBytes(b).nameOfSlot(1), "José Müller");
    index.name[1].set("Ω");  // not in the code page
    EXPECT_EQ(index.toBytes()[74], '?');
}

// The game id is at 0 and 18 X values run from 2, so globX[17] is at 36. Eighteen Y values run
// from 38 to 72, the shot count is at 74, and 13 shots of 56 bytes fill 76 to 803. After them come
// the added flag (804), save mark (806), pending equation (808), four save-info values (864) and
// 36 checksum bytes (872 to 907); zero from 908 on.
TEST(RecordLayoutTest, GlobGameRecordFieldsSitAtTheirOffsets) {
    GlobGameRecord game;
    game.gameId = 9876;
    game.globX[0] = 20;
    game.globX[17] = 3;
    game.globY[0] = 16;
    game.globY[17] = 4;
    game.shotCount = 13;
    game.shot[0].set("Y=X^2");
    game.shot[12].set("X=\\");
    game.addedFlag = 1;
    game.saveMark = GlobGameRecord::kSaveMark;
    game.pendingEquation.set("Y=");
    game.saveInfo = {3, 1, 3, 5};
    game.checksumText[0] = 0x55;
    game.checksumText[35] = 0x66;

    RecordBytes b = game.toBytes();
    EXPECT_EQ(int16At(b, 0), 9876);
    EXPECT_EQ(int16At(b, 2), 20);
    EXPECT_EQ(int16At(b, 36), 3);
    EXPECT_EQ(int16At(b, 38), 16);
    EXPECT_EQ(int16At(b, 72), 4);
    EXPECT_EQ(int16At(b, 74), 13);
    EXPECT_EQ(textAt(b, 76, 56), "Y=X^2" + std::string(51, ' '));
    EXPECT_EQ(textAt(b, 76 + 12 * 56, 56), "X=\\" + std::string(53, ' '));
    EXPECT_EQ(int16At(b, 804), 1);
    EXPECT_EQ(b[806], 0x3E);  // -18882
    EXPECT_EQ(b[807], 0xB6);
    EXPECT_EQ(textAt(b, 808, 56), "Y=" + std::string(54, ' '));
    EXPECT_EQ(int16At(b, 864), 3);
    EXPECT_EQ(int16At(b, 866), 1);
    EXPECT_EQ(int16At(b, 868), 3);
    EXPECT_EQ(int16At(b, 870), 5);
    EXPECT_EQ(b[872], 0x55);
    EXPECT_EQ(b[907], 0x66);
    EXPECT_EQ(textAt(b, 908, 116), std::string(116, '\0'));
}

// The game id is at 0 and the shot count at 2. Type A takes six int16 values from 4 and type B six
// from 16. The hidden-graphs text starts at 28 and is space-padded through 182; the shot list
// starts at 183 and is padded through 803, with zeros after.
TEST(RecordLayoutTest, TrackerGameRecordFieldsSitAtTheirOffsets) {
    TrackerGameRecord game;
    game.gameId = 77;
    game.trShotCount = 9;
    game.trTypeA = {1, 2, 3, 0, 0, 6};
    game.trTypeB = {1, 2, 1, 0, 0, 2};
    game.hiddenGraphs.set("Y=2X+1,X^2+Y^2=9");
    game.shotList.set("H3,V-2,Y=2X+1");

    RecordBytes b = game.toBytes();
    EXPECT_EQ(int16At(b, 0), 77);
    EXPECT_EQ(int16At(b, 2), 9);
    EXPECT_EQ(int16At(b, 4), 1);
    EXPECT_EQ(int16At(b, 14), 6);
    EXPECT_EQ(int16At(b, 16), 1);
    EXPECT_EQ(int16At(b, 26), 2);
    EXPECT_EQ(textAt(b, 28, 16), "Y=2X+1,X^2+Y^2=9");
    EXPECT_EQ(b[182], ' ');
    EXPECT_EQ(textAt(b, 183, 14), "H3,V-2,Y=2X+1 ");
    EXPECT_EQ(b[803], ' ');
    EXPECT_EQ(textAt(b, 804, 220), std::string(220, '\0'));
}

// An all-zero record has no marker. initialiseIfUnmarked then writes the marker, format tags 3 and
// 5, and spaces into the title, reserved bytes and all ten dates. It leaves the counts, passwords,
// sound values and names as they were read.
TEST(RecordLayoutTest, AnAllZeroIndexReadsAsAnEmptySectionWithBlankPasswordsAndSoundOn) {
    SectionIndex index = SectionIndex::fromBytes(RecordBytes{});
    EXPECT_FALSE(index.hasMarker());
    index.initialiseIfUnmarked();

    EXPECT_EQ(index.count, 0);
    EXPECT_EQ(index.minScore, 0);
    EXPECT_EQ(index.title.text(), "");
    EXPECT_TRUE(isBlankPassword(index.regularPassword));
    EXPECT_TRUE(isBlankPassword(index.masterPassword));
    EXPECT_FALSE(index.soundInitiallyOff());
    EXPECT_FALSE(index.soundIsLocked());
    EXPECT_TRUE(index.hasMarker());

    RecordBytes b = index.toBytes();
    EXPECT_EQ(textAt(b, 794, 10), "Quillmarsh");
    EXPECT_EQ(int16At(b, 668), 3);
    EXPECT_EQ(int16At(b, 670), 5);
    EXPECT_EQ(textAt(b, 672, 60), std::string(60, ' '));
    EXPECT_EQ(textAt(b, 732, 62), std::string(62, ' '));
    EXPECT_EQ(textAt(b, 564, 100), std::string(100, ' '));
    EXPECT_EQ(textAt(b, 44, 300), std::string(300, '\0'));  // the names stay as read
}

// With the marker already there, initialiseIfUnmarked changes nothing, so the raw soundOff of 7
// survives unchanged.
TEST(RecordLayoutTest, AMarkedIndexKeepsItsSettings) {
    SectionIndex index;
    index.marker.setAnsi("Quillmarsh");
    index.soundOff = 7;  // any non-zero value reads as off
    index.soundLocked = 2;
    index.title.set("Kept");
    index.initialiseIfUnmarked();
    EXPECT_TRUE(index.soundInitiallyOff());
    EXPECT_TRUE(index.soundIsLocked());
    EXPECT_EQ(index.title.text(), "Kept");
    EXPECT_EQ(index.soundOff, 7);
}

// Forty-five records of 1024 bytes make 46080 bytes. Only record 1 is filled: it takes both
// passwords and both sound flags from the source. It starts with no games and zero game ids, and
// gets the marker and a space-filled title and dates.
TEST(RecordsFileTest, NewFileHas45RecordsAndTakesPasswordsAndSoundFromItsSource) {
    SectionIndex source;
    source.regularPassword.fill(0x11);
    source.masterPassword.fill(0x22);
    source.soundOff = 1;
    source.soundLocked = 1;
    source.count = 4;
    source.title.set("Source title");
    source.gameId[0] = 5;

    std::vector<RecordBytes> records = RecordsFile::initialContent(source);
    ASSERT_EQ(records.size(), 45u);
    EXPECT_EQ(RecordsFile::initialFileBytes(source).size(), 46080u);

    SectionIndex first = SectionIndex::fromBytes(records[0]);
    EXPECT_EQ(first.regularPassword, source.regularPassword);
    EXPECT_EQ(first.masterPassword, source.masterPassword);
    EXPECT_EQ(first.soundOff, 1);
    EXPECT_EQ(first.soundLocked, 1);
    EXPECT_EQ(first.count, 0);
    EXPECT_EQ(first.gameId[0], 0);
    EXPECT_TRUE(first.hasMarker());
    EXPECT_EQ(textAt(records[0], 672, 60), std::string(60, ' '));
    EXPECT_EQ(textAt(records[0], 564, 100), std::string(100, ' '));
    EXPECT_EQ(textAt(records[0], 44, 300), std::string(300, '\0'));
    // Unlike initialiseIfUnmarked, which fills the reserved 62 bytes with spaces, a new file
    // leaves them zero.
    EXPECT_EQ(textAt(records[0], 732, 62), std::string(62, '\0'));
    for (std::size_t r = 1; r < 45; ++r)
        EXPECT_EQ(records[r], RecordBytes{}) << "record " << r + 1;
}

// Only 46080 bytes passes. Exactly 1024, the size of one record, gets the saved-games message, and
// any other length, including zero and twice the size, gets the wrong-length message. The path is
// quoted as given.
TEST(RecordsFileTest, LengthTestRefusesSavedGamesAndOtherLengths) {
    EXPECT_EQ(RecordsFile::lengthTestMessage("a.zog", 46080), std::nullopt);
    EXPECT_EQ(RecordsFile::lengthTestMessage("a.zog", 1024),
              "File a.zog used a format for saved games which is no longer supported, for security reasons.");
    for (std::uint64_t length : {0u, 1023u, 46079u, 46081u, 92160u}) {
        EXPECT_EQ(RecordsFile::lengthTestMessage("/x/b.zog", length),
                  "File /x/b.zog is not the correct length for a Records file.");
    }
}

}  // namespace
}  // namespace quorvane
