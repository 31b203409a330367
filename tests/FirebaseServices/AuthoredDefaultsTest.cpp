/*
 * Checks the authored default records in the content tables, and what a store ends up with when
 * such a file is absent or unreadable. One test reads the JSON files directly and compares their
 * keys with the members of the record types; the others load a store through LoadFrom and look at
 * its records. The resource root and cache are shared by the whole engine, so both are changed
 * together before a load and put back afterwards. A log capture has to exist before LoadFrom to
 * catch what loading reports.
 */
#include <filesystem>
#include <set>
#include <string>

#include "FirebaseServices/RemoteDefaults.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Storage.h"
#include "RemoteStoreFixture.h"
#include "Support/SourceTree.h"

namespace RemoteStoreTests {
namespace {

using namespace Korvel::FirebaseService;

// The authored tables, found from this file so the check runs before any content build.
const std::filesystem::path kTables = TestSupport::SourceRoot() / "content/tables";

// Loads the store's default records from a resource root, and puts the previous root back.
class DefaultsTest : public RemoteStoreTest {
 protected:
  // The root goes back before the cache is cleared, so nothing loaded from the test's root can be
  // served to a later test.
  void TearDown() override {
    Engine::Resources::SetRoot(previousRoot);
    Engine::Resources::ClearCache();
    RemoteStoreTest::TearDown();
  }
  // Clearing the cache after the switch makes the tables come from the new root rather than from
  // an earlier load. The build scope lasts until the return, so the defaults are read in while it
  // is still open.
  FirebaseRemote* LoadFrom(const std::filesystem::path& root) {
    Engine::Resources::SetRoot(root);
    Engine::Resources::ClearCache();
    Engine::BuildScope build;
    FirebaseRemote* store = Engine::GameObject::Create("FirebaseRemote")->AddComponent<FirebaseRemote>();
    LoadRemoteDefaults(*store);
    return store;
  }
  // Set when the fixture is constructed, before a test body can call LoadFrom, so it holds the
  // root that was in force before the test.
  std::filesystem::path previousRoot = Engine::Resources::Root();
};

template <class Record>
void ExpectExactMembers(const char* name) {
  SCOPED_TRACE(name);
  // An unreadable file becomes empty text, which is not JSON, so it fails the assertion below.
  // That assertion leaves just this function, and the remaining records are still checked.
  std::optional<nlohmann::json> file = Engine::Json::Parse(
      Engine::Storage::ReadAllText((kTables / "RemoteDefaults" / (std::string(name) + ".json")).string()).value_or(""));
  ASSERT_TRUE(file && file->is_object()) << "missing or not an object";
  Record record;
  ASSERT_TRUE(Engine::Json::TryRead(*file, record));
  std::set<std::string> authored, fields;
  for (const auto& [key, value] : file->items()) authored.insert(key);
  // Round brackets matter: with braces the JSON library may wrap the value in an array, and the
  // loop below would then see an index instead of member names.
  const nlohmann::json written(record);
  for (const auto& [key, value] : written.items()) fields.insert(key);
  // Reading alone would not notice a slip, since a missing member quietly takes a fresh value.
  // With "CanShw" in the file, that key is in one set and "CanShow" in the other, so the sets
  // differ.
  EXPECT_EQ(authored, fields) << "every field authored, nothing misspelt";
}

TEST_F(DefaultsTest, EveryRecordIsAuthoredWithExactlyItsFields) {
// The type's name is also the file's name: RateConfig is looked up as
// RemoteDefaults/RateConfig.json.
#define EXPECT_AUTHORED_(Record, live) ExpectExactMembers<Record>(#Record);
  FIREBASE_REMOTE_KEYS(EXPECT_AUTHORED_)
#undef EXPECT_AUTHORED_
}

TEST_F(DefaultsTest, TheShippedDefaultsSuitTheDesktop) {
  Engine::LogCapture log;
  FirebaseRemote* store = LoadFrom(kTables);
  EXPECT_FALSE(log.ContainsSubstring("RemoteDefaults")) << "every file loads";
  EXPECT_TRUE(store->apiInforDF.IsEnableDebug);
  const auto& versions = store->storeConfigDF.ListVersion;
  // The running version has to be in the list unless the list is empty, because a list without it
  // counts as announcing a newer one.
  EXPECT_TRUE(versions.empty() || !IsNewerVersionListed(store->storeConfigDF, Engine::Application::version()));
  EXPECT_TRUE(store->storeConfigDF.GooglePlayLinkGame.starts_with("https://"));
  for (const std::string& link : store->moreGameInPubScaleDF.ListGameLink) EXPECT_TRUE(link.starts_with("https://"));
  const auto& cards = store->moreGameInPubScaleDF;
  // The three lists are matched by position, so equal lengths keep an index that is valid in one
  // valid in the others.
  EXPECT_EQ(cards.ListImageLink.size(), cards.ListGameLink.size());
  EXPECT_EQ(cards.ListIdGame.size(), cards.ListGameLink.size());

  for (const auto* list : {&store->itemBeatCharacterConfigDF.listItemBeatCharacter,
                           &store->itemBeatHorrorCharacterConfigDF.listItemBeatCharacter}) {
    int free = 0, byAd = 0;
    std::set<int> ids;
    for (const ItemBeatCharacter& item : *list) {
      // Ids run from 0 to 19, and insert reports false in second for an id that is already in the
      // set.
      EXPECT_TRUE(item.Id >= 0 && item.Id < 20) << item.Id;
      EXPECT_TRUE(ids.insert(item.Id).second) << "listed twice: " << item.Id;
      (item.RewardAdCount > 0 ? byAd : free)++;
    }
    EXPECT_GE(free, 3);
    EXPECT_GE(byAd, 3);
  }
}

TEST_F(DefaultsTest, AMissingOrMalformedDefaultLeavesAFreshRecordAndSaysSo) {
  TestSupport::TempDataDir root;
  std::filesystem::create_directories(std::filesystem::path(root.path()) / "RemoteDefaults");
  // Just two files exist under this root: one that reads well and one whose boolean is a string.
  // ApiInfor, checked last, has no file.
  ASSERT_TRUE(Engine::Storage::WriteAllText(root.File("RemoteDefaults/RateConfig.json"),
                                            R"({"CanShow": true, "CountShowGuessVoiceMode": 4})"));
  ASSERT_TRUE(
      Engine::Storage::WriteAllText(root.File("RemoteDefaults/ShowAdConfig.json"), R"({"InterResetBeat": "yes"})"));
  Engine::LogCapture log;
  FirebaseRemote* store = LoadFrom(root.path());
  EXPECT_EQ(store->rateConfigDF.CountShowGuessVoiceMode, 4);
  EXPECT_FALSE(store->showAdConfigDF.InterResetBeat);
  EXPECT_TRUE(log.ContainsSubstring("RemoteDefaults/ShowAdConfig does not read as its record"));
  EXPECT_FALSE(store->apiInforDF.IsEnableDebug) << "a missing file gives a fresh record";
}

}  // namespace
}  // namespace RemoteStoreTests
