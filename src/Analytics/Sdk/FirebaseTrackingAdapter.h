#pragma once
// FirebaseTrackingAdapter — the hub's Firebase Analytics back-end.
//
//   created with the settings (or none): Init asks the Firebase start-up gate to set InitSuccess once up
//   LogEvent(...)        logs "Firebase Log event: " + name; sends now when the Firebase app exists, else hands
//                        the whole send to the start-up gate, which runs it (in order) once Firebase is up
//   SetUserProperty      an empty value becomes "none"; now or through the gate likewise
//   GetParameter(name, value)   absent → "none", text → text, float / double → floating, int / int64 →
//                        integer, bool → "True" / "False"
#include <memory>

#include "Analytics/Sdk/TrackingAdapter.h"
#include "Platform/Vendors/Firebase/Analytics.h"

namespace KorvelSDK::Runtime::Analytics {

class FirebaseTrackingAdapter : public TrackingAdapter {
 public:
  explicit FirebaseTrackingAdapter(
      std::shared_ptr<const ::KorvelSDK::Runtime::Analytics::GdkTrackingSettings> settings);
  ~FirebaseTrackingAdapter() override;

  void Init(std::shared_ptr<const ::KorvelSDK::Runtime::Analytics::GdkTrackingSettings> settings) override;
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const TrackingMap& parameters) override;
  void LogEvent(const std::string& name, const TrackingPairs& parameters) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;

  static Vendors::Firebase::Parameter GetParameter(const std::string& name, const TrackingValue& value);

 private:
  // Cleared when the adapter goes, so a gate callback queued for it does nothing.
  std::shared_ptr<FirebaseTrackingAdapter*> self_;
};

}  // namespace KorvelSDK::Runtime::Analytics
