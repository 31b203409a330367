#pragma once
// The ad services as `--ads networks` builds them: the platform answers as a phone, the facade drives the
// AdMob and IronSource managers, and those drive the vendor stand-ins (scripted per test; every call and
// callback in ads.jsonl of the test's data folder).
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Ads/AdmobManager.h"
#include "Ads/AdsFixture.h"
#include "Foundation/Dispatcher.h"
#include "Platform/Engine/Storage.h"
#include "Platform/Vendors/AdSim/Testing.h"

namespace AdsTests {

namespace Sim = Vendors::AdSim;

class NetworksTest : public AdsTest {
 protected:
  Korvel::Ads::AdmobManager* admob = nullptr;

  void SetUp() override {
    AdsTest::SetUp();
    UseManagers();
    Korvel::Ads::UseAdNetworks(true);
    std::error_code ec;  // a case run again in one test starts with an empty log
    std::filesystem::remove(std::filesystem::path(Engine::Storage::DataPath()) / Sim::kLogFileName, ec);
    Engine::BuildScope build;
    Engine::GameObject::Create("Dispatcher")->AddComponent<Korvel::Dispatcher>();
  }
  void TearDown() override {
    Sim::Testing::WaitIdle();
    Korvel::Ads::UseAdNetworks(false);
    AdsTest::TearDown();
  }

  // The services with `remote` served and the settings changed by `edit` before the managers start.
  template <class Edit>
  void MakeNetworks(const std::string& remote, Edit edit) {
    MakeServices(remote);
    admob = dynamic_cast<Korvel::Ads::AdmobManager*>(api->admobAdsManager.get());
    auto settings = std::make_shared<KorvelSettings>(api->korvelSettings ? *api->korvelSettings : KorvelSettings{});
    edit(*settings);
    api->korvelSettings = settings;
  }
  void MakeNetworks(const std::string& remote = "") {
    MakeNetworks(remote, [](KorvelSettings&) {});
  }

  bool StartNetworks(int maxFrames = 80) {
    for (int i = 0; i < maxFrames; ++i) {
      if (API::adsConfigLoaded && admob && admob->adsInitializationCompleted) return true;
      Step();
    }
    return false;
  }

  // The units of the stand-ins' calls of this name, in order.
  static std::vector<std::string> CallUnits(const std::string& name) {
    std::vector<std::string> units;
    for (const Sim::Args& line : Sim::Testing::ReadLog())
      if (line.value("kind", "") == "call" && line.value("name", "") == name) units.push_back(line.value("unit", ""));
    return units;
  }
  static int Count(const std::string& name) { return static_cast<int>(CallUnits(name).size()); }

  // One format's script, the network's others kept.
  void Script(const std::string& network, const std::string& format, Sim::UnitScript unit) {
    scripts_[network].formats[format] = unit;
    Sim::Testing::SetScript(network, scripts_[network]);
  }

 private:
  std::map<std::string, Sim::NetworkScript> scripts_;
};

}  // namespace AdsTests
