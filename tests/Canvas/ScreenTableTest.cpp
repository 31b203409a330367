// The authored screen table: every screen name once, in the layer its name says; the templates it names
// for the framework's own screens are the ones built in code.
#include <set>

#include "Canvas/CanvasPrefTable.h"
#include "CanvasFixture.h"
#include "Platform/Engine/Storage.h"
#include "Scenes/Templates/ScreenTemplates.h"

namespace CanvasTest {
namespace {

TEST(ScreenTableFile, ListsEveryScreenOnceInTheLayerItsNameSays) {
  auto text = Engine::Storage::ReadAllText((kTables / "CanvasPrefTable.json").string());
  ASSERT_TRUE(text.has_value());
  Korvel::UIManager::CanvasPrefTable table;
  std::string error;
  ASSERT_TRUE(Engine::Json::TryParse(*text, table, &error)) << error;

  std::set<std::string> keys;
  for (const auto& entry : table.Serializers) EXPECT_TRUE(keys.insert(entry.key).second) << entry.key << " twice";
  for (eUIName name : Engine::EnumValues<eUIName>()) {
    if (name == eUIName::None) continue;
    std::string key(Engine::EnumName(name));
    SCOPED_TRACE(key);
    const auto* entry = table.Find(key);
    ASSERT_NE(entry, nullptr);
    bool menu = key.ends_with("Menu");
    EXPECT_EQ(entry->settingUI.UIType, menu ? eUIType::Menu : eUIType::Popup);
    EXPECT_FALSE(entry->settingUI.resourcePath.empty());
  }

  Thrumbo::Templates::RegisterScreenTemplates();
  for (const char* key : {"DemoMenu", "DemoPopup", "ToastItem", "DialogMessage"}) {
    const auto* entry = table.Find(key);
    ASSERT_NE(entry, nullptr) << key;
    EXPECT_TRUE(Engine::Resources::HasTemplate(entry->settingUI.resourcePath)) << entry->settingUI.resourcePath;
  }
}

}  // namespace
}  // namespace CanvasTest
