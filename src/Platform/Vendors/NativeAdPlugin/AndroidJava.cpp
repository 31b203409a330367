/*
 * Turns a class name into a live object and a method name into work by comparing strings. A
 * JavaObject looks its class up in one process-wide table of makers, keeps the JavaInstance the
 * maker returns and hands later calls to it as variants. The table starts with a bundle and a
 * request builder, and RegisterClass adds to it under the same lock that lookups take. A name that
 * matches no class, or no method of the bundle or the requests, is logged and answered with
 * nothing.
 */
#include "Platform/Vendors/NativeAdPlugin/AndroidJava.h"

#include <mutex>

#include "Platform/Engine/Log.h"

namespace Vendors::NativeAdPlugin {
namespace {

using Maker = std::function<std::shared_ptr<JavaInstance>(const JavaArgs&)>;

struct Registry {
  std::mutex mutex;
  std::map<std::string, Maker> classes;
};

void RegisterBuiltIns(Registry& r);

// Allocated once and never freed, so it can still be used while the process shuts down. The
// built-ins are put in directly rather than through RegisterClass, which would call Classes()
// again while this static is being initialised.
Registry& Classes() {
  static Registry* r = [] {
    auto* registry = new Registry();
    RegisterBuiltIns(*registry);
    return registry;
  }();
  return *r;
}

class Bundle : public JavaInstance {
 public:
  JavaValue Call(const std::string& method, const JavaArgs& args) override {
    std::lock_guard lock(mutex_);
    if (method == "putString") {
      values_[Arg<std::string>(args, 0)] = Arg<std::string>(args, 1);
      return {};
    }
    if (method == "getString") {
      auto it = values_.find(Arg<std::string>(args, 0));
      return it == values_.end() ? JavaValue{} : JavaValue{it->second};
    }
    if (method == "size") return static_cast<int>(values_.size());
    if (method == "keySet") return values_;
    Engine::Log::Error("AndroidJava: android.os.Bundle has no method " + method);
    return {};
  }

 private:
  std::mutex mutex_;
  StringMap values_;
};

struct RequestData {
  std::vector<std::string> keywords;
  std::string agent;
  std::map<std::string, std::shared_ptr<JavaObject>> networkExtras, customEventExtras;
};

class AdRequest : public JavaInstance {
 public:
  explicit AdRequest(RequestData data) : data_(std::move(data)) {}
  JavaValue Call(const std::string& method, const JavaArgs& args) override {
    if (method == "getKeywords") {
      StringMap out;
      // Keys are the positions as text and StringMap sorts them as text, so with eleven keywords
      // or more "10" comes before "2" when the map is walked.
      for (size_t i = 0; i < data_.keywords.size(); ++i) out[std::to_string(i)] = data_.keywords[i];
      return out;
    }
    if (method == "getRequestAgent") return data_.agent;
    if (method == "getNetworkExtrasBundle" || method == "getCustomEventExtrasBundle") {
      auto& extras = method == "getNetworkExtrasBundle" ? data_.networkExtras : data_.customEventExtras;
      auto it = extras.find(Arg<std::string>(args, 0));
      return it == extras.end() ? JavaValue{} : JavaValue{it->second};
    }
    Engine::Log::Error("AndroidJava: AdRequest has no method " + method);
    return {};
  }

 private:
  RequestData data_;
};

class AdRequestBuilder : public JavaInstance {
 public:
  JavaValue Call(const std::string& method, const JavaArgs& args) override {
    if (method == "addKeyword") {
      data_.keywords.push_back(Arg<std::string>(args, 0));
    } else if (method == "setRequestAgent") {
      data_.agent = Arg<std::string>(args, 0);
    } else if (method == "addNetworkExtrasBundle") {
      data_.networkExtras[Arg<std::string>(args, 0)] = Arg<std::shared_ptr<JavaObject>>(args, 1);
    } else if (method == "addCustomEventExtrasBundle") {
      data_.customEventExtras[Arg<std::string>(args, 0)] = Arg<std::shared_ptr<JavaObject>>(args, 1);
    } else if (method == "build") {
      // The request gets a copy of the data, so later builder calls don't change it; the bundles
      // inside are shared pointers and stay shared.
      return std::make_shared<JavaObject>(std::make_shared<AdRequest>(data_), "AdRequest");
    } else {
      Engine::Log::Error("AndroidJava: AdRequest.Builder has no method " + method);
    }
    return {};
  }

 private:
  RequestData data_;
};

// The player's activity answers nothing the clients ask of it; they only hand it on.
class Activity : public JavaInstance {
 public:
  JavaValue Call(const std::string&, const JavaArgs&) override { return {}; }
};

void RegisterBuiltIns(Registry& r) {
  r.classes["android.os.Bundle"] = [](const JavaArgs&) { return std::make_shared<Bundle>(); };
  r.classes["AdRequest.Builder"] = [](const JavaArgs&) { return std::make_shared<AdRequestBuilder>(); };
}

}  // namespace

JavaObject::JavaObject(const std::string& className, const JavaArgs& args) : className_(className) {
  // The maker is copied out and run after the lock is released, so a maker may itself create a
  // JavaObject or register a class; the mutex isn't recursive and would deadlock.
  Maker make;
  {
    std::lock_guard lock(Classes().mutex);
    auto it = Classes().classes.find(className);
    if (it != Classes().classes.end()) make = it->second;
  }
  if (!make) {
    Engine::Log::Error("AndroidJava: no Java class " + className);
    return;
  }
  instance_ = make(args);
}

JavaObject::JavaObject(std::shared_ptr<JavaInstance> instance, std::string className)
    : className_(std::move(className)), instance_(std::move(instance)) {}

JavaValue JavaObject::CallValue(const std::string& method, const JavaArgs& args) const {
  if (!instance_) return {};
  return instance_->Call(method, args);
}

std::shared_ptr<JavaObject> CurrentActivity() {
  static std::shared_ptr<JavaObject> activity =
      std::make_shared<JavaObject>(std::make_shared<Activity>(), "android.app.Activity");
  return activity;
}

void RegisterClass(const std::string& className, Maker make) {
  std::lock_guard lock(Classes().mutex);
  // A name registered twice keeps the later maker; objects already made keep their instance.
  Classes().classes[className] = std::move(make);
}

}  // namespace Vendors::NativeAdPlugin
