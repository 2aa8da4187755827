/*
 * Checks the fixed-size byte image of a player's progress and the packet class that reads and
 * writes numbers in such a buffer. Stored values are written to a blob, the blob is decoded into a
 * verdict and a list of values, and that list is then written to a store. Decoding comes first and
 * touches no store, so a caller can look at the verdict before anything is overwritten. The tests
 * use in-memory stores and share only the two helpers at the top.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "online/CPacket.h"
#include "online/SavedGameBlob.h"
#include "support/memory_stores.h"

namespace {

// Puts four bytes together, lowest first, without using CPacket, so a mistake in the packet's own
// reading cannot hide one in its writing. FE FF FF FF gives 0xFFFFFFFE, which is -2. The bytes are
// widened to unsigned before the shift because moving a high byte up by 24 could overflow a signed
// int. The caller must keep offset + 4 within the buffer.
std::int32_t Int32At(const CPacket::Buffer& blob, std::size_t offset) {
    std::uint32_t bits = 0;
    for (std::size_t byte = 0; byte < 4; ++byte) bits |= std::uint32_t{blob[offset + byte]} << (8 * byte);
    return static_cast<std::int32_t>(bits);
}

// Cuts the blob to the length, or pads it with zero bytes when the length is greater.
std::vector<std::uint8_t> Bytes(const CPacket::Buffer& blob, std::size_t length) {
    std::vector<std::uint8_t> bytes(blob.begin(), blob.end());
    bytes.resize(length, 0);
    return bytes;
}

TEST(CPacket, PushesLittleEndianAndRefusesToRunPastTheEnd) {
    CPacket packet;
    EXPECT_TRUE(packet.push(std::int32_t{-2}));
    EXPECT_TRUE(packet.push(std::int64_t{0x0102030405060708}));
    // Four bytes for the first number and eight for the second. The long therefore starts at index
    // 4 with its lowest byte, 08, and ends at index 11 with its highest, 01.
    EXPECT_EQ(packet.position(), 12);
    EXPECT_EQ(packet.buffer()[0], 0xFE);
    EXPECT_EQ(packet.buffer()[3], 0xFF);
    EXPECT_EQ(packet.buffer()[4], 0x08);
    EXPECT_EQ(packet.buffer()[11], 0x01);

    // A refused push must leave the cursor where it was. That is why the four-byte push after it
    // still fits, and why the pop after that finds nothing left to read.
    packet.setPosition(CPacket::kSize - 4);
    EXPECT_FALSE(packet.push(std::int64_t{1})) << "eight bytes do not fit in four";
    EXPECT_EQ(packet.position(), static_cast<std::int32_t>(CPacket::kSize - 4));
    EXPECT_TRUE(packet.push(std::int32_t{7}));
    EXPECT_EQ(packet.pop_int32(), std::nullopt);
    // A negative cursor must give no value instead of reading in front of the buffer.
    packet.setPosition(-4);
    EXPECT_EQ(packet.pop_int32(), std::nullopt);
}

TEST(CPacket, OverwriteCopiesToByteZeroAndMovesTheCursor) {
    CPacket packet;
    std::vector<std::uint8_t> source(20, 0);
    source[16] = 9;
    // The cursor lands on 16, so the pop reads bytes 16 to 19 of the source: 9, 0, 0, 0, which is
    // 9.
    ASSERT_TRUE(packet.overwrite(source, 16));
    EXPECT_EQ(packet.pop_int32(), 9);
    EXPECT_FALSE(packet.overwrite(std::vector<std::uint8_t>(CPacket::kSize + 1, 1), 0));
    EXPECT_EQ(packet.buffer()[0], 0) << "a too long source copies nothing";
}

TEST(SavedGameBlob, AnEmptyStoreGivesZeroBytes) {
    MemoryPreferences prefs;
    const CPacket::Buffer blob = WriteSavedGameBlob(prefs);
    EXPECT_EQ(blob, CPacket::Buffer{});
}

// Every byte of the blob belongs to exactly one stored value: no gap, no overlap, nothing past the end.
TEST(SavedGameBlob, TheFieldsFillTheBlobExactly) {
    MemoryPreferences prefs;
    for (const BlobField& field : SavedGameLayout()) {
        // Both patterns are made of 01 bytes only, so byte order does not matter here, and a byte
        // that no field writes would stay 0 and show up in the comparison.
        if (field.wide) {
            prefs.setLong(field.key, 0x0101010101010101);
        } else {
            prefs.setInt(field.key, 0x01010101);
        }
    }
    CPacket::Buffer ones;
    ones.fill(1);
    EXPECT_EQ(WriteSavedGameBlob(prefs), ones);
}

// Offsets of the layout, spelled out with the stored key names they come from.
TEST(SavedGameBlob, EveryValueSitsAtItsOffset) {
    struct Case {
        const char* key;
        std::size_t offset;
        std::int32_t value;
    };
    // Most groups run on in steps of four: ItemBallInven39 is at 16 + 4 * 39 = 172. The Item cells
    // are interleaved instead, with the second number counting slower: Item2_5 is at 408 + 4 * (4
    // * 5 + 2) = 496, and Item3_59 at 408 + 4 * (4 * 59 + 3) = 1364. Changing any offset makes
    // blobs that are already saved read wrongly.
    const Case cases[] = {
        {"Gem", 0, 11},
        {"StageLelvel", 12, 57},
        {"ItemBallInven0", 16, 3},
        {"ItemBallInven39", 172, 4},
        {"Upgrades0_0", 176, 5},
        {"Upgrades0_50", 376, 6},
        {"Upgrades1_0", 380, 7},
        {"Upgrades1_6", 404, 8},
        {"Item0_0", 408, 9},
        {"Item2_5", 496, 10},
        {"Item3_59", 1364, 12},
        {"EquipSlot0", 1368, 13},
        {"EquipSlot3", 1380, 14},
        {"Posion0", 1384, 15},
        {"Posion1", 1388, -16},
    };
    MemoryPreferences prefs;
    for (const Case& c : cases) prefs.setInt(c.key, c.value);
    prefs.setInt("Item3", 99);  // an item count, not a cell: it has no place in the blob
    const CPacket::Buffer blob = WriteSavedGameBlob(prefs);
    for (const Case& c : cases) EXPECT_EQ(Int32At(blob, c.offset), c.value) << c.key;
}

TEST(SavedGameBlob, GoldBeyondThirtyTwoBitsAndNegativesRoundTrip) {
    MemoryPreferences from;
    // Widened before the multiplication, which would overflow in 32 bits. The result is
    // 6442450942.
    const std::int64_t gold = std::int64_t{std::numeric_limits<std::int32_t>::max()} * 3 + 1;
    from.setLong("Gold", gold);
    from.setInt("Gem", -5);
    from.setInt("Upgrades0_4", std::numeric_limits<std::int32_t>::min());
    const CPacket::Buffer blob = WriteSavedGameBlob(from);

    MemoryPreferences to;
    const DecodedBlob decoded = DecodeSavedGameBlob(blob);
    ASSERT_EQ(decoded.verdict, BlobVerdict::Restorable);
    WriteBlobValues(to, decoded.values);
    EXPECT_EQ(to.getLong("Gold", 0), gold);
    EXPECT_TRUE(to.isLong("Gold"));
    EXPECT_EQ(to.getInt("Gem", 0), -5);
    EXPECT_EQ(to.getInt("Upgrades0_4", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(WriteSavedGameBlob(to), blob);
}

TEST(SavedGameBlob, AnAllZeroHeaderHoldsNoProgressWhateverFollows) {
    CPacket::Buffer blob{};
    blob[16] = 5;  // ball slot 0
    EXPECT_EQ(DecodeSavedGameBlob(blob).verdict, BlobVerdict::NoProgress);
    blob[12] = 1;  // stage level 1, gems and gold 0
    EXPECT_EQ(DecodeSavedGameBlob(blob).verdict, BlobVerdict::Restorable);
}

// A short blob would restore zeros over everything it lacks; only exactly one blob restores.
TEST(SavedGameBlob, AnyLengthButExactlyOneBlobIsRefused) {
    MemoryPreferences prefs;
    prefs.setInt("StageLelvel", 3);
    const CPacket::Buffer blob = WriteSavedGameBlob(prefs);
    // The 16-byte case holds a whole header with stage level 3, so the length must be refused even
    // where the header shows progress.
    for (std::size_t length :
         {std::size_t{0}, std::size_t{16}, std::size_t{100}, CPacket::kSize - 1, CPacket::kSize + 1}) {
        const DecodedBlob decoded = DecodeSavedGameBlob(Bytes(blob, length));
        EXPECT_EQ(decoded.verdict, BlobVerdict::WrongLength) << length;
        EXPECT_TRUE(decoded.values.empty()) << length;
    }
}

TEST(SavedGameBlob, ARestoreWritesZerosTooAndReportsOnlyWhatChanged) {
    MemoryPreferences source;
    source.setInt("StageLelvel", 20);
    source.setInt("Item1_3", 7);
    const DecodedBlob decoded = DecodeSavedGameBlob(WriteSavedGameBlob(source));

    MemoryPreferences target;
    target.setInt("StageLelvel", 20);
    target.setInt("EquipSlot2", 9);
    target.setInt("Level", 12);  // not in the blob
    // Changes come in layout order, so Item1_3 stands before EquipSlot2. The stage level is 20 on
    // both sides and is not reported. Posion1 goes from missing to 0, which is written but does
    // not count as a change.
    const auto changes = WriteBlobValues(target, decoded.values);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].key, "Item1_3");
    EXPECT_EQ(changes[1].key, "EquipSlot2");
    EXPECT_EQ(changes[1].before, 9);
    EXPECT_EQ(target.getInt("EquipSlot2", -1), 0) << "the restore replaces, it does not merge";
    EXPECT_TRUE(target.hasKey("Posion1")) << "zeros are written as values";
    EXPECT_EQ(target.getInt("Level", 0), 12);
}

}  // namespace
