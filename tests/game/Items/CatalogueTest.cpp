// The shipped item catalogue and character list: they load, and the numbers
// the run rules give a fixed meaning are the items those rules expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Art/HaloGenerator.h"
#include "Core/GameManager.h"
#include "Data/AssetLookup.h"
#include "Data/CharaData.h"
#include "Data/CompositeFormat.h"
#include "Data/ItemData.h"
#include "Items/Gear.h"
#include "Items/LevelUpItemData.h"
#include "engine/render/SpriteLibrary.h"

using namespace Quillbrook::Mirelight;
using Type = ItemData::ItemType;

namespace {

// The catalogue's and the characters' own art sources. Baked on their own so
// that these checks do not hang on art (and generators) of other parts.
std::vector<std::pair<std::string, std::string>> catalogueArt() {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::string>> sources;
    for (const char* folder : {"items", "characters"}) {
        std::vector<fs::path> files;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(fs::path(assetsRoot()) / "art" / folder, ec))
            if (e.path().extension() == ".art") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            std::ifstream in(f);
            std::stringstream ss;
            ss << in.rdbuf();
            sources.emplace_back(f.string(), ss.str());
        }
    }
    return sources;
}

class Catalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        registerHaloGenerator();  // the characters' field frames wear a rim
        artOk_ = engine::SpriteLibrary::bakeSources(catalogueArt(), &error);
        if (!artOk_) error_ = "art: " + error;
        if (artOk_ && !items_.loadFile(assetsRoot() + "/data/items.json", &error)) error_ = error;
        if (artOk_ && error_.empty() && !charas_.loadFile(assetsRoot() + "/data/characters.json", &error))
            error_ = error;
        readJsonFile(assetsRoot() + "/data/items.json", rawItems_, &error);
    }
    void SetUp() override { ASSERT_TRUE(error_.empty()) << error_; }
    void TearDown() override { GameManager::laungage = 0; }

    static const ItemData& item(int id) { return items_.List.at(id); }
    static bool isWeapon(const ItemData& d) { return d.itemType == Type::Melee || d.itemType == Type::Range; }

    static inline bool artOk_ = false;
    static inline std::string error_;
    static inline ItemDataList items_;
    static inline CharaDataList charas_;
    static inline nlohmann::json rawItems_;
};

TEST_F(Catalogue, HoldsThirtyOneOfferableItemsInNumberOrder) {
    ASSERT_EQ(items_.List.size(), 31u);
    for (int i = 0; i < 31; ++i) {
        const ItemData& d = item(i);
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_EQ(d.itemId, i);
        EXPECT_TRUE(d.isEnable);
        EXPECT_LE(d.appearLevel, 0);  // above 0 an item is never offered
        EXPECT_FALSE(d.itemName.empty());
        EXPECT_FALSE(d.itemNameEn.empty());
        EXPECT_FALSE(d.itemDescBase.empty());
        EXPECT_FALSE(d.itemDescBaseEn.empty());
        ASSERT_TRUE(d.itemIcon);
        EXPECT_EQ(d.itemIcon.rect.w, 16);
        EXPECT_EQ(d.itemIcon.rect.h, 16);
        // Weapons hold their weapon and fire their own projectile template.
        const auto& raw = rawItems_["items"][i];
        if (isWeapon(d)) {
            EXPECT_TRUE(d.hand);
            EXPECT_EQ(raw.value("projectile", ""), "Bullet_" + std::to_string(i));
        } else {
            EXPECT_FALSE(raw.contains("projectile"));
            EXPECT_FALSE(raw.contains("hand"));
        }
    }
}

TEST_F(Catalogue, NumbersWithAFixedMeaningAreTheExpectedKinds) {
    ASSERT_EQ(items_.List.size(), 31u);
    const std::set<int> shop = {3, 7, 8, 9, 10, 11, 12, 13, 14, 29};
    const std::set<int> melee = {0, 19, 20, 22};
    const std::set<int> range = {1, 2, 6, 15, 16, 23, 24, 25, 26, 27};
    const std::set<int> machineGuns = {2, 25};
    const std::set<int> heal = {4, 17, 18, 21, 28, 30};
    const std::set<int> chestOnly = {18, 21, 28, 30};
    for (int i = 0; i < 31; ++i) {
        const ItemData& d = item(i);
        SCOPED_TRACE("item " + std::to_string(i));
        Type want = shop.count(i)    ? Type::Shoe
                    : melee.count(i) ? Type::Melee
                    : range.count(i) ? Type::Range
                    : heal.count(i)  ? Type::Heal
                                     : Type::Glove;
        EXPECT_EQ(d.itemType, want);
        // Status items are shoes, so the only glove rate comes from the real glove.
        EXPECT_EQ(d.itemType == Type::Glove, i == 5);
        EXPECT_EQ(d.isLevelUp, shop.count(i) == 1);
        EXPECT_EQ(d.isChestBoxOnly, chestOnly.count(i) == 1);
        EXPECT_EQ(d.isRandomPos, i == 6);
        if (d.itemType == Type::Range) {
            EXPECT_EQ(d.weaponBulletType, machineGuns.count(i) ? ItemData::WeaponBulletType::MachineGun
                                                               : ItemData::WeaponBulletType::ShotGun);
        }
        // Heal items never open, so the level text is hidden for them.
        EXPECT_EQ(d.isUsing, d.itemType == Type::Heal);
    }
    // Every level-up needs a candidate: the herb is always there.
    EXPECT_FALSE(item(4).isChestBoxOnly);
    EXPECT_LE(item(4).appearLevel, 0);
}

TEST_F(Catalogue, LevelTablesHaveTheirLengthsAndEveryPickGivesSomething) {
    for (const ItemData& d : items_.List) {
        SCOPED_TRACE("item " + std::to_string(d.itemId));
        const int levels = static_cast<int>(d.damages.size());
        EXPECT_GE(d.counts.size(), d.damages.size());
        if (isWeapon(d)) {
            EXPECT_GE(levels, 5);
            EXPECT_LE(levels, 8);
            EXPECT_GT(d.baseDamage, 0);
            EXPECT_GE(d.baseCount, 1);
            // The offer for the next pick of an owned weapon is never empty.
            for (int L = 0; L + 1 < levels; ++L) {
                bool pierce = L < static_cast<int>(d.penes.size()) && d.penes[L] > 0;
                EXPECT_TRUE(d.damages[L] > 0 || d.counts[L] > 0 || pierce) << "level " << L;
            }
        } else if (d.itemType == Type::Shoe || d.itemType == Type::Glove) {
            EXPECT_EQ(levels, 5);
        } else {
            EXPECT_TRUE(d.damages.empty());
        }
        if (d.itemType == Type::Shoe) {
            EXPECT_GT(d.baseCount, 0);
            for (int L = 0; L < levels; ++L) EXPECT_GT(d.counts[L], 0) << "level " << L;
        }
    }
}

TEST_F(Catalogue, WeaponNumbersFitTheirFiringPatterns) {
    // These patterns fire a fixed number of projectiles (or keep a single
    // one): a count step would promise projectiles that never come.
    for (int id : {20, 22, 23, 24, 26, 27})
        for (int c : item(id).counts) EXPECT_EQ(c, 0) << "item " << id;
    for (const ItemData& d : items_.List) {
        if (d.itemType != Type::Range) continue;
        // A glove sets every ranged interval to half a second less its rate:
        // with intervals of at least that, a glove never slows a weapon down.
        EXPECT_GE(d.coolTime, 0.5f) << "item " << d.itemId;
    }
}

TEST_F(Catalogue, ShopItemsArePricedAndBoundedByTheRules) {
    for (const ItemData& d : items_.List) {
        if (!d.isLevelUp) continue;
        SCOPED_TRACE("item " + std::to_string(d.itemId));
        EXPECT_GE(d.maxLevel, 3);
        EXPECT_LE(d.maxLevel, 5);
        EXPECT_GE(d.buyCost, 100);
        EXPECT_LE(d.buyCost, 300);
        // One bought level is worth about one run level.
        EXPECT_GE(d.ex_up_param * 2, d.baseCount);
        EXPECT_LE(d.ex_up_param, d.baseCount * 2);
    }
    // Cooldown reduction with everything maxed (run levels, shop levels and
    // the fencer's own 20) stays far from 100 %, where weapons would fire
    // every frame.
    const ItemData& cool = item(11);
    int run = cool.baseCount;
    for (size_t i = 0; i + 1 < cool.damages.size(); ++i) run += cool.counts[i];
    EXPECT_LE(run + cool.maxLevel * cool.ex_up_param + 20, 70);
}

TEST_F(Catalogue, GloveRatesRiseAndPrintAsWholePercents) {
    const ItemData& glove = item(5);
    float last = 0;
    for (float r : glove.damages) {
        EXPECT_GT(r, 0.0f);
        EXPECT_LT(r, 1.0f);
        EXPECT_GE(r, last);
        last = r;
        float percent = r * 100.0f;  // the offer text prints this float as is
        EXPECT_EQ(percent, std::round(percent)) << r;
    }
}

TEST_F(Catalogue, EveryDescriptionFormatsCleanlyInBothLanguages) {
    auto noBraces = [](const std::string& s) { return s.find_first_of("{}") == std::string::npos; };
    for (int lang : {0, 1}) {
        GameManager::laungage = lang;
        for (const ItemData& d : items_.List) {
            SCOPED_TRACE("item " + std::to_string(d.itemId) + " language " + std::to_string(lang));
            const std::string& raw = lang ? d.itemDescBaseEn : d.itemDescBase;
            LevelUpItemData state(&d);
            if (isWeapon(d)) {
                // Shown unformatted before the first pick.
                EXPECT_TRUE(noBraces(raw)) << raw;
                EXPECT_EQ(d.GetDescriptText(0, state), raw);
                continue;
            }
            if (d.itemType == Type::Heal) {
                EXPECT_TRUE(noBraces(d.GetDescriptText(0, state))) << raw;
                EXPECT_TRUE(noBraces(d.GetDescriptText())) << raw;
                continue;
            }
            for (bool open : {false, true}) {
                state.isOpen = open;
                for (int L = 0; L < static_cast<int>(d.damages.size()); ++L) {
                    std::string text = d.GetDescriptText(L, state);
                    EXPECT_TRUE(noBraces(text)) << text;
                    // The amount the pick adds is what the text shows; for the
                    // glove, the interval it gives every ranged weapon.
                    std::string amount = d.itemType == Type::Glove
                                             ? CompositeFormat::shortest(Gear::RangedInterval(d.damages[L]))
                                             : std::to_string(d.counts[L]);
                    EXPECT_NE(text.find(amount), std::string::npos) << text;
                }
            }
            if (d.isLevelUp) {
                std::string shopText = d.GetDescriptText();
                EXPECT_TRUE(noBraces(shopText)) << shopText;
                EXPECT_NE(shopText.find(std::to_string(d.ex_up_param)), std::string::npos) << shopText;
            }
        }
    }
}

TEST_F(Catalogue, StatusTextsShowTheFirstPickTruthfully) {
    // Before the first pick the offer shows counts[0], but the pick adds
    // baseCount: the two must agree or the first offer misstates the gain.
    for (const ItemData& d : items_.List) {
        if (d.itemType == Type::Shoe) {
            EXPECT_EQ(d.counts.at(0), d.baseCount) << "item " << d.itemId;
        }
    }
}

TEST_F(Catalogue, FourCharactersWithTheirStartingWeaponsAndArt) {
    ASSERT_EQ(charas_.List.size(), 4u);
    const int startWeapon[] = {1, 0, 15, 22};
    for (int i = 0; i < 4; ++i) {
        const CharaData& c = charas_.List[i];
        SCOPED_TRACE("character " + std::to_string(i));
        EXPECT_EQ(c.id, i);
        EXPECT_EQ(c.defaultWeaponId, startWeapon[i]);
        ASSERT_LT(c.defaultWeaponId, static_cast<int>(items_.List.size()));
        EXPECT_TRUE(isWeapon(item(c.defaultWeaponId)));
        EXPECT_FALSE(item(c.defaultWeaponId).isChestBoxOnly);
        EXPECT_FALSE(c.charaName.empty());
        EXPECT_FALSE(c.charaNameEn.empty());
        EXPECT_FALSE(c.descript.empty());
        EXPECT_FALSE(c.descriptEn.empty());
        ASSERT_EQ(c.sprites.size(), 4u);
        for (const auto& s : c.sprites) {
            ASSERT_TRUE(s);
            // About 1.2 world units tall, all frames one size so the walk does not jitter.
            EXPECT_EQ(s.rect.w, c.sprites[0].rect.w);
            EXPECT_EQ(s.rect.h, c.sprites[0].rect.h);
            EXPECT_NEAR(s.worldSize().y, 1.2f, 0.15f);
        }
        ASSERT_TRUE(c.deadSprite);
        ASSERT_TRUE(c.thumb);
        EXPECT_EQ(c.thumb.rect.w, c.thumb.rect.h);
        EXPECT_GE(c.thumb.rect.w, 48);
    }
}

}  // namespace

TEST(GameItemTable, AMistakeInARecordNamesTheFileAndItsLine) {
    namespace fs = std::filesystem;
    const fs::path path = fs::temp_directory_path() / ("mirelight_items_" + std::to_string(::getpid()) + ".json");
    const std::string head =
        "{\n  \"items\": [\n    {\"itemType\": \"Melee\", \"itemId\": 0, \"itemName\": \"a\",\n"
        "     \"itemNameEn\": \"a\", \"buyCost\": 5},\n    {\"itemType\": \"Shoe\", \"itemId\": 1,\n"
        "     \"itemName\": \"b\", \"itemNameEn\": \"b\",\n";
    struct Case {
        const char* tail;
        const char* error;
    } cases[] = {
        // Line 8: the price of the second item; a negative one would pay for every level.
        {"     \"damages\": [1, 2],\n     \"buyCost\": -1}\n  ]\n}\n", ":8: item 1: buyCost must be 0 or more (is -1)"},
        // Any other mistake names the record's first line.
        {"     \"buyCots\": 10}\n  ]\n}\n", ":5: item 1: buyCots: unknown field"},
    };
    for (const Case& c : cases) {
        std::ofstream(path) << head << c.tail;
        ItemDataList list;
        std::string error;
        EXPECT_FALSE(list.loadFile(path.string(), &error));
        EXPECT_EQ(error, path.string() + c.error);
    }
    fs::remove(path);

    // The line finder on its own: elements, keys, strings holding brackets.
    const std::string text =
        "{\"x\": [1],\n \"items\": [\n  {\"a\": \"[{\\\"\"},\n  7,\n  {\"b\": {\"a\": 1},\n   \"a\": 2}]}";
    EXPECT_EQ(jsonLineOf(text, {"items", 0, "a"}), 3);
    EXPECT_EQ(jsonLineOf(text, {"items", 1, ""}), 4);
    EXPECT_EQ(jsonLineOf(text, {"items", 2, "a"}), 6) << "its own key, not the nested one";
    EXPECT_EQ(jsonLineOf(text, {"items", 2, "c"}), 5) << "no such key: the element's line";
    EXPECT_EQ(jsonLineOf(text, {"items", 3, ""}), 0);
    EXPECT_EQ(jsonLineOf(text, {"x", 0, ""}), 1);
}
