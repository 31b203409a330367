#pragma once
// AndroidJava — the part of the engine's Android bridge the native-ad clients use: Java objects made by
// class name and called by method name, and callback proxies that Java calls back by method name. On the
// desktop the "Java side" is whatever registered itself under a class name (the native-ad plugin stand-in,
// NativeAdPlugin.h, and the small built-in classes below).
//
//   JavaValue                 what crosses the bridge: nothing, bool, int, long, double, string, a
//                             string→string map, a Java object, a callback proxy
//   JavaObject(className, args)   makes the Java object; an unknown class logs an error and the object
//                             answers every call with nothing
//   obj.Call(method, args)    calls a method; Call<bool>, Call<std::string>, ... read the answer (the
//                             type's default when the answer has another type or the method is unknown)
//   JavaProxy(interface)      base of a callback proxy: Invoke(method, args) is called from Java, on
//                             whatever thread Java uses
//   CurrentActivity()         the engine player's current activity
//   RegisterClass(name, make) the Java side: a class the bridge can make (kept for the process)
//
// Built-in classes: "android.os.Bundle" (putString / getString / size / keySet as a map), "AdRequest.Builder"
// (addKeyword, setRequestAgent, addNetworkExtrasBundle(adapterClass, bundle),
// addCustomEventExtrasBundle(adapterClass, bundle), build → an "AdRequest" with getKeywords,
// getRequestAgent, getNetworkExtrasBundle(adapterClass), getCustomEventExtrasBundle(adapterClass)).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Vendors::NativeAdPlugin {

class JavaObject;
class JavaProxy;
using StringMap = std::map<std::string, std::string>;
using JavaValue = std::variant<std::monostate, bool, int, int64_t, double, std::string, StringMap,
                               std::shared_ptr<JavaObject>, std::shared_ptr<JavaProxy>>;
using JavaArgs = std::vector<JavaValue>;

// The Java side of one object.
class JavaInstance {
 public:
  virtual ~JavaInstance() = default;
  virtual JavaValue Call(const std::string& method, const JavaArgs& args) = 0;
};

class JavaObject {
 public:
  JavaObject(const std::string& className, const JavaArgs& args = {});
  explicit JavaObject(std::shared_ptr<JavaInstance> instance, std::string className);

  JavaValue CallValue(const std::string& method, const JavaArgs& args = {}) const;
  void Call(const std::string& method, const JavaArgs& args = {}) const { CallValue(method, args); }
  template <class T>
  T Call(const std::string& method, const JavaArgs& args = {}) const {
    JavaValue v = CallValue(method, args);
    if (const T* t = std::get_if<T>(&v)) return *t;
    return T{};
  }
  const std::string& className() const { return className_; }
  // The Java side, for the plugin's own use (null for an unknown class).
  const std::shared_ptr<JavaInstance>& instance() const { return instance_; }

 private:
  std::string className_;
  std::shared_ptr<JavaInstance> instance_;
};

class JavaProxy {
 public:
  explicit JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
  virtual ~JavaProxy() = default;
  virtual JavaValue Invoke(const std::string& method, const JavaArgs& args) = 0;
  const std::string& interfaceName() const { return interfaceName_; }

 private:
  std::string interfaceName_;
};

std::shared_ptr<JavaObject> CurrentActivity();
void RegisterClass(const std::string& className,
                   std::function<std::shared_ptr<JavaInstance>(const JavaArgs& args)> make);

// Argument readers for the Java side: the type's default when the argument is missing or of another type.
template <class T>
T Arg(const JavaArgs& args, size_t i) {
  if (i >= args.size()) return T{};
  if (const T* t = std::get_if<T>(&args[i])) return *t;
  return T{};
}

}  // namespace Vendors::NativeAdPlugin
