/*
 * Names the game uses for pictures, clips and fighter frames are turned into files of the source
 * asset folder, and the expected paths are spelled out here. Names that are malformed, unknown or
 * that climb out of the folder must give no file at all. The last test leaves the catalog and
 * writes broken WAV files to the temporary folder, where loading must throw an error that names
 * the file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "frontend/assets/asset_catalog.h"
#include "frontend/assets/wav_clip.h"

namespace {

assets::AssetCatalog Catalog() { return assets::AssetCatalog(assets::AssetCatalog::sourceFolder()); }

TEST(AssetCatalog, PictureNamesFindTheirFiles) {
    const auto catalog = Catalog();
    struct Case {
        const char* name;
        const char* file;  // under pictures/, or empty for none
    };
    for (const Case& c : std::initializer_list<Case>{
             {"EquipIcon/1/7", "EquipIcon/1/7.svg"},
             {"EquipIcon/2/0", "EquipIcon/2/0.svg"},
             {"Ball/3", "Ball/3.svg"},
             // Levels past the drawn looks wear them again rather than showing nothing.
             {"Ball/75", "Ball/5.svg"},
             {"Missile/12", "Ball/12.svg"},
             {"Sky/Dusk", "Sky/Dusk.svg"},
             {"Ball/-1", ""},
             {"Ball/x", ""},
             {"EquipIcon/1/18", ""},
             {"../pictures/Gold", ""},
             {"/etc/passwd", ""},
             {"", ""},
         }) {
        const auto found = catalog.pictureFile(c.name);
        // An empty expected file means the lookup has to come back with nothing.
        if (c.file[0] == '\0') {
            EXPECT_FALSE(found) << c.name;
        } else {
            ASSERT_TRUE(found) << c.name;
            EXPECT_EQ(*found, catalog.root() / "pictures" / c.file) << c.name;
        }
    }
}

// Each refused path is put to both lookups. SOUND/../sounds/HIT1 would reach a real file if it
// were simply joined to the folder, so it shows that the path itself is checked.
TEST(AssetCatalog, ClipPathsFindTheirFilesAndNothingOutsideTheFolder) {
    const auto catalog = Catalog();
    EXPECT_EQ(catalog.soundFile("SOUND/HIT1"), catalog.root() / "sounds" / "HIT1.wav");
    EXPECT_EQ(catalog.musicFile("MUSIC/Battle"), catalog.root() / "sounds" / "Battle.mid");
    for (const char* path :
         {"SOUND/", "SOUND/NOPE", "SOUND/../sounds/HIT1", "SOUND/a/b", "HIT1", "MUSIC/HIT1"}) {
        EXPECT_FALSE(catalog.soundFile(path)) << path;
        EXPECT_FALSE(catalog.musicFile(path)) << path;
    }
    EXPECT_FALSE(catalog.soundFile("MUSIC/Battle"));
}

// A flip lasts a quarter of a second and Run has two frames: 0.1 s falls in the first quarter and
// gives 0, 0.3 s gives 1, and 0.5 s begins the third quarter and is back at 0.
TEST(AssetCatalog, FighterFramesFlipFourTimesASecondAndFallBackToIdle) {
    const auto catalog = Catalog();
    EXPECT_EQ(catalog.fighterFrame("Cat/3", "Run", 0.1), "Cat/3/Run/0");
    EXPECT_EQ(catalog.fighterFrame("Cat/3", "Run", 0.3), "Cat/3/Run/1");
    EXPECT_EQ(catalog.fighterFrame("Cat/3", "Run", 0.5), "Cat/3/Run/0");
    // At 0.3 s a state with two frames would show frame 1; Hit stays at 0.
    EXPECT_EQ(catalog.fighterFrame("Enemy/Bat", "Hit", 0.3), "Enemy/Bat/Hit/0");
    // The hero never flinches and world cats never attack: they keep to their idle frames.
    EXPECT_EQ(catalog.fighterFrame("Cat/0", "Hit", 0.3), "Cat/0/Idle/0");
    EXPECT_EQ(catalog.fighterFrame("WorldCat/2", "Attack", 0.3), "WorldCat/2/Idle/1");
}

TEST(WavClip, DamagedOrForeignFilesAreRefusedByName) {
    const auto folder = std::filesystem::temp_directory_path();
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The length is given because the bytes contain zeros, and a string built from the bare
    // literal would end at the first of them.
    const std::string header = std::string("RIFF\x24\x00\x00\x00WAVE", 12);
    const std::string eightBit = std::string(
        "fmt \x10\x00\x00\x00\x01\x00\x01\x00\x44\xac\x00\x00\x44\xac\x00\x00\x01\x00\x08\x00", 24);
    for (const Case& c : std::initializer_list<Case>{
             {"empty", ""},
             {"not RIFF", "OggS and more bytes"},
             {"eight-bit", header + eightBit + std::string("data\x02\x00\x00\x00\x80\x80", 10)},
             {"chunk past the end", header + std::string("data\xff\x00\x00\x00\x00\x00", 10)},
             {"samples before format", header + std::string("data\x02\x00\x00\x00\x00\x00", 10)},
         }) {
        const auto file = folder / "catball-damaged.wav";
        std::ofstream(file, std::ios::binary) << c.bytes;
        try {
            assets::LoadWavClip(file, "X");
            // Records the failure without leaving the test, so the file is still removed below.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::runtime_error& error) {
            // The clip was called X, so the file's name in the message can only have come from the
            // path.
            EXPECT_NE(std::string(error.what()).find("catball-damaged.wav"), std::string::npos) << c.what;
        }
        std::filesystem::remove(file);
    }
}

}  // namespace
