/*
 * Turns the JSON text of an ad script into settings per network. ParseScript walks the networks,
 * ParseNetwork reads a network's init block and formats, and Apply lays one object's members over
 * a UnitScript that already holds defaults or the format's values. The small readers check type
 * and range and throw a Fault that names the place. ParseScript catches it, so one bad member
 * anywhere discards the whole result rather than leaving a half-read script.
 */
#include "Platform/Vendors/AdSim/AdScript.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Vendors::AdSim {
namespace {

using nlohmann::json;

// Leaves the nested readers in one jump. The text starts with the path walked so far, for example
// "admob.interstitial.units.unit-b.after: seconds from 0 to 86400 expected".
struct Fault {
  std::string why;
};

const std::set<std::string>& Formats() {
  static const std::set<std::string> formats = {"banner", "interstitial",  "rewarded",   "app_open",
                                                "native", "native_banner", "native_full"};
  return formats;
}

double Seconds(const json& v, const std::string& where) {
  // Both ends are allowed, and whole numbers pass as well as fractions. The type test must come
  // first, because get on a non-number throws the library's own error without our path.
  if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 86400)
    throw Fault{where + ": seconds from 0 to 86400 expected"};
  return v.get<double>();
}

std::string Text(const json& v, const std::string& where) {
  if (!v.is_string()) throw Fault{where + ": a text expected"};
  return v.get<std::string>();
}

int Int(const json& v, const std::string& where) {
  // The library keeps 3 as an integer and 3.0 as a float, so 3.0 is refused here.
  if (!v.is_number_integer()) throw Fault{where + ": a whole number expected"};
  return v.get<int>();
}

// Applies the members of one format or unit object over `s`.
void Apply(const json& o, UnitScript& s, const std::string& where) {
  if (!o.is_object()) throw Fault{where + ": an object expected"};
  // Members that are absent leave `s` as the caller filled it; that is how defaults and format
  // values shine through. Each known key writes fields of its own, so the order of keys has no
  // effect.
  for (auto it = o.begin(); it != o.end(); ++it) {
    const std::string& k = it.key();
    const json& v = it.value();
    const std::string at = where + "." + k;
    // ParseNetwork reads the nested units itself, once the format's own members are complete.
    if (k == "units") continue;
    if (k == "load") {
      const std::string t = Text(v, at);
      if (t == "fill")
        s.load = LoadOutcome::Fill;
      else if (t == "fail")
        s.load = LoadOutcome::Fail;
      else if (t == "never")
        s.load = LoadOutcome::Never;
      else
        throw Fault{at + ": fill, fail or never expected"};
    } else if (k == "after") {
      s.loadAfter = Seconds(v, at);
    } else if (k == "code") {
      s.code = Int(v, at);
    } else if (k == "message") {
      s.message = Text(v, at);
    } else if (k == "show") {
      const std::string t = Text(v, at);
      if (t != "ok" && t != "fail") throw Fault{at + ": ok or fail expected"};
      s.showFails = t == "fail";
    } else if (k == "showCode") {
      s.showCode = Int(v, at);
    } else if (k == "showMessage") {
      s.showMessage = Text(v, at);
    } else if (k == "watch") {
      s.watch = Seconds(v, at);
    } else if (k == "close") {
      s.closeAfter = Seconds(v, at);
    } else if (k == "reward") {
      const std::string t = Text(v, at);
      if (t == "before")
        s.reward = RewardTiming::Before;
      else if (t == "after")
        s.reward = RewardTiming::After;
      else if (t == "none")
        s.reward = RewardTiming::None;
      else
        throw Fault{at + ": before, after or none expected"};
    } else if (k == "pay") {
      // A bare boolean just switches the paid event; the amount, currency and precision keep their
      // earlier values.
      if (v.is_boolean()) {
        s.pays = v.get<bool>();
        continue;
      }
      if (!v.is_object()) throw Fault{at + ": an object or false expected"};
      // Giving an object turns payment on again, even an empty one, so a unit can undo a `false`
      // set by its format.
      s.pays = true;
      if (v.contains("micros")) {
        if (!v["micros"].is_number_integer() || v["micros"].get<long long>() < 0)
          throw Fault{at + ".micros: a whole number, 0 or more, expected"};
        s.payMicros = v["micros"].get<long long>();
      }
      if (v.contains("currency")) s.currency = Text(v["currency"], at + ".currency");
      if (v.contains("precision")) s.precision = Int(v["precision"], at + ".precision");
    } else if (k == "click") {
      if (!v.is_boolean()) throw Fault{at + ": true or false expected"};
      s.click = v.get<bool>();
    } else {
      throw Fault{at + ": unknown member"};
    }
  }
}

// Reads one network. Any key other than init must be a known format, so a misspelt format is
// reported instead of being ignored.
NetworkScript ParseNetwork(const json& o, const std::string& where) {
  if (!o.is_object()) throw Fault{where + ": an object expected"};
  NetworkScript n;
  for (auto it = o.begin(); it != o.end(); ++it) {
    const std::string& k = it.key();
    const json& v = it.value();
    const std::string at = where + "." + k;
    if (k == "init") {
      if (!v.is_object()) throw Fault{at + ": an object expected"};
      if (v.contains("ok")) {
        if (!v["ok"].is_boolean()) throw Fault{at + ".ok: true or false expected"};
        n.init.ok = v["ok"].get<bool>();
      }
      if (v.contains("after")) n.init.after = Seconds(v["after"], at + ".after");
      if (v.contains("message")) n.init.message = Text(v["message"], at + ".message");
      continue;
    }
    if (!Formats().count(k))
      throw Fault{at +
                  ": init or a format (banner, interstitial, rewarded, app_open, native, native_banner, "
                  "native_full) expected"};
    UnitScript base;
    Apply(v, base, at);
    // Stored even when units follow: units that are not listed fall back to this entry at lookup.
    n.formats[k] = base;
    if (v.contains("units")) {
      const json& units = v["units"];
      if (!units.is_object()) throw Fault{at + ".units: an object expected"};
      for (auto u = units.begin(); u != units.end(); ++u) {
        // Starts from a copy of the finished format script, so the stored unit entry is complete
        // and lookup needs no merging. With a format of load "fail", code 3 and a unit of load
        // "fill", after 1.5, the unit fills after 1.5 s and still carries code 3.
        UnitScript own = base;
        Apply(u.value(), own, at + ".units." + u.key());
        n.units[k][u.key()] = own;
      }
    }
  }
  return n;
}

}  // namespace

// `error` may be null and is left untouched on success. An empty object is a valid script and
// gives an empty map, which differs from nullopt.
std::optional<std::map<std::string, NetworkScript>> ParseScript(const std::string& text, std::string* error) {
  try {
    const json doc = json::parse(text);
    if (!doc.is_object()) throw Fault{"the script: an object keyed by network expected"};
    std::map<std::string, NetworkScript> out;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      if (it.key() != "admob" && it.key() != "levelplay" && it.key() != "pubscale" && it.key() != "nativead")
        throw Fault{it.key() + ": a network (admob, levelplay, pubscale, nativead) expected"};
      out[it.key()] = ParseNetwork(it.value(), it.key());
    }
    return out;
  } catch (const Fault& f) {
    if (error) *error = f.why;
  } catch (const json::exception& e) {
    // Malformed JSON ends here with the library's own message, as parse throws before any Fault
    // can arise.
    if (error) *error = e.what();
  }
  return std::nullopt;
}

}  // namespace Vendors::AdSim
