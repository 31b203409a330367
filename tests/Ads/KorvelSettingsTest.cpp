/*
 * Checks the ad settings record at three levels: the authored JSON read straight from the source
 * tree, the record loaded by name through the resource store, and the API component that hands the
 * record out. The raw checks never touch the store, so they hold whatever its root is. The others
 * call UseRoot before anything loads, and the fixture puts the store back afterwards. The failure
 * cases write their own small files into a scratch folder and expect an empty answer plus a log
 * line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Ads/API.h"
#include "Ads/KorvelSettings.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Storage.h"
#include "Support/EngineFixture.h"
#include "Support/SourceTree.h"
#include "Support/TempDataDir.h"

namespace {

// The authored tables, found from this file so the checks run before any content build.
const std::filesystem::path kTables = TestSupport::SourceRoot() / "content/tables";

// Points the resource store at a folder for one test and puts the previous one back.
class SettingsTest : public TestSupport::EngineTest {
 protected:
  // The cache is cleared after the root is put back, so a record read from this test's folder
  // cannot answer a lookup in the next test.
  void TearDown() override {
    Engine::Resources::SetRoot(previousRoot);
    Engine::Resources::ClearCache();
    EngineTest::TearDown();
  }
  // Every folder used here holds the same asset name, so without clearing the cache a record
  // loaded from an earlier root could answer for the new one. Repeated calls are fine:
  // previousRoot is not touched, and teardown still returns to the first root.
  void UseRoot(const std::filesystem::path& root) {
    Engine::Resources::SetRoot(root);
    Engine::Resources::ClearCache();
  }
  // The build scope closes as the function returns, after the component is added. Callers read
  // korvelSettings straight away without stepping a frame, so the load has to be finished by then.
  static API* MakeFacade() {
    Engine::BuildScope build;
    return Engine::GameObject::Create("API")->AddComponent<API>();
  }

  // Read while the fixture object is constructed, which is before any test body can call UseRoot.
  std::filesystem::path previousRoot = Engine::Resources::Root();
  TestSupport::TempDataDir scratch;
};

// Unreadable text and a failed parse both end in a JSON value instead of an exception, so callers
// first assert that they got an object, or some texts, before drawing conclusions.
nlohmann::json AuthoredSettings() {
  auto text = Engine::Storage::ReadAllText((kTables / "KorvelSettings.json").string());
  auto json = Engine::Json::Parse(text.value_or(""));
  return json.value_or(nlohmann::json());
}

// Every text of a JSON tree, with the member path that holds it.
void CollectTexts(const nlohmann::json& j, const std::string& at,
                  std::vector<std::pair<std::string, std::string>>& out) {
  // Starting from an empty path, an entry's placement is reported as
  // ".admobInterstitialID[0].placement": members add a dot and their name, array items add their
  // index. Numbers, booleans and nulls are passed over.
  if (j.is_string()) out.emplace_back(at, j.get<std::string>());
  if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) CollectTexts(j[i], at + "[" + std::to_string(i) + "]", out);
  }
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) CollectTexts(value, at + "." + key, out);
  }
}

// Reading alone would accept a file with a member left out, because absent members keep their
// defaults. Writing the record back gives the full set of field names, and comparing both sets
// finds a missing key as well as an unknown one. Only top-level names are compared.
TEST_F(SettingsTest, ShippedAssetIsAuthoredWithExactlyItsFields) {
  const nlohmann::json file = AuthoredSettings();
  ASSERT_TRUE(file.is_object());
  KorvelSettings record;
  std::string error;
  ASSERT_TRUE(Engine::Json::TryRead(file, record, &error)) << error;
  std::set<std::string> authored, fields;
  for (const auto& [key, value] : file.items()) authored.insert(key);
  const nlohmann::json written(record);
  for (const auto& [key, value] : written.items()) fields.insert(key);
  EXPECT_EQ(authored, fields) << "every field authored, nothing misspelt";
}

// A real key or unit id pasted into the shipped asset would leak with every build: the asset only carries
// stand-ins that say so, and the enumerations and labels that are not ids.
TEST_F(SettingsTest, ShippedIdsAndKeysAreObviousStandIns) {
  const std::set<std::string> notIds = {".buildVersion", ".store", ".mmpType", ".mediationType"};
  std::vector<std::pair<std::string, std::string>> texts;
  CollectTexts(AuthoredSettings(), "", texts);
  // Without any text the loop below would pass having checked nothing.
  ASSERT_FALSE(texts.empty());
  for (const auto& [at, text] : texts) {
    // The exempt paths are matched whole, with their leading dot, so only the top-level member of
    // that name is excused. Placements are excused at any depth, and an id left blank passes too.
    if (notIds.count(at) || at.ends_with(".placement") || text.empty()) continue;
    EXPECT_TRUE(text.starts_with("demo-")) << at << " = " << text;
  }
}

TEST_F(SettingsTest, LoadsByNameFromTheStore) {
  UseRoot(kTables);
  EXPECT_EQ(KorvelSettings::GetSettingName(), "KorvelSettings");
  auto settings = KorvelSettings::LoadInstance();
  ASSERT_TRUE(settings);
  EXPECT_EQ(KorvelSettings::KorvelSettingsFile, "KorvelSettings");
  EXPECT_EQ(settings->GetBuildVersion(), "1");
  EXPECT_EQ(settings->mediationType, MediationType::IronSource);
  EXPECT_FALSE(settings->adjustAppToken.empty());
  ASSERT_EQ(settings->admobInterstitialID.size(), 2u);
  EXPECT_EQ(settings->admobInterstitialID[0].placement, AdPlace::start_game);
  ASSERT_EQ(settings->admobAppOpenID.size(), 2u);
  EXPECT_EQ(settings->admobAppOpenID[1].placement, AppOpenPlacement::app_open_resume);
  // Compares the pointers, so a second load that produced equal values would still fail.
  EXPECT_EQ(KorvelSettings::LoadInstance(), settings) << "loaded once and shared";
}

TEST_F(SettingsTest, MembersLeftOutKeepTheirDefaults) {
  KorvelSettings read;
  // Only two members are given, one of them a list entry without its placement. The placement and
  // every flag checked below must therefore come from the defaults.
  ASSERT_TRUE(Engine::Json::TryParse(R"({"irsInterstitialID": [{"adsIds": ["x"]}], "store": 3})", read));
  EXPECT_EQ(read.store, Store::AmazonAppstore) << "numbers are read as well as names";
  ASSERT_EQ(read.irsInterstitialID.size(), 1u);
  EXPECT_EQ(read.irsInterstitialID[0].placement, AdPlace::in_game);
  EXPECT_TRUE(read.activeSyncFeatureButton);
  EXPECT_TRUE(read.useFirebase && read.useFirebaseMessaging && read.useIAP && read.useAdmobAd);
  EXPECT_FALSE(read.useSpine || read.useAdmobAppOpen || read.usePubscaleAd || read.mixAdmobAndMediation);
  EXPECT_EQ(read.mediationType, MediationType::None);
  EXPECT_EQ(read.mmpType, MMPType::None);
}

TEST_F(SettingsTest, FacadeLoadsWhenCreatedAndHandsTheRecordOut) {
  UseRoot(kTables);
  API* api = MakeFacade();
  ASSERT_TRUE(api->korvelSettings) << "loaded when the facade wakes";
  // Capturing starts after the facade exists, so the expected line has to come from the
  // GetKorvelSettings call and not from waking.
  Engine::LogCapture log;
  EXPECT_EQ(api->GetKorvelSettings(), api->korvelSettings);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Got Data at: KorvelSettings"));
}

TEST_F(SettingsTest, MissingOrDamagedAssetAnswersNothing) {
  struct Case {
    const char* name;
    const char* content;  // nullptr: no file at all
    const char* logged;
  };
  const Case cases[] = {
      {"missing", nullptr, "Resources: 'KorvelSettings' not found"},
      {"not JSON", "{ nope", "Settings KorvelSettings.json:"},
      {"wrong shape", R"({"admobBannerID": 7})", "Settings KorvelSettings.json:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path root = std::filesystem::path(scratch.path()) / c.name;
    std::filesystem::create_directories(root);
    if (c.content) {
      ASSERT_TRUE(Engine::Storage::WriteAllText((root / "KorvelSettings.json").string(), c.content));
    }
    UseRoot(root);
    // Opened before the facade is made, because the failed load may already be logged while it
    // wakes.
    Engine::LogCapture log;
    API* api = MakeFacade();
    EXPECT_FALSE(api->korvelSettings);
    EXPECT_FALSE(api->GetKorvelSettings()) << "asked again, still nothing";
    EXPECT_FALSE(api->GetKorvelSettings());
    EXPECT_TRUE(log.ContainsSubstring(c.logged));
    // One line for each of the two GetKorvelSettings calls above, written even though there was
    // nothing to hand out; creating the facade adds none.
    EXPECT_EQ(log.Count("Got Data at: KorvelSettings"), 2);
    // The facade is removed and a frame stepped before the next case creates another "API" object.
    Engine::Destroy(api->gameObject());
    Frames(1);
  }
}

}  // namespace
