/*
 * Declares the names under which SDK events, their parameters and user properties are sent. Each
 * vocabulary is one macro list of (name, number) entries handed to THRUMBO_ENUM, so a name is
 * written once and serves both as the enumerator in code and as the text sent. TrackingManager
 * makes the conversion with Engine::EnumName just before it passes a call on. Renaming an entry
 * therefore changes what the back-ends receive, while renumbering it does not.
 */
#pragma once
// The maker SDK's analytics vocabulary: event names, parameter names and user-property keys.
//
//   KorvelSDK::Runtime::Analytics::TrackingEvent          14 event names ("level_start" ... "game_screen")
//   KorvelSDK::Runtime::Analytics::TrackingParam          46 parameter names, alphabetical ("action" ... "week_day")
//   KorvelSDK::Runtime::Analytics::Types::UserPropertyKey 10 user-property keys ("current_level" ... "active_day")
//
// A value always travels as its name (Engine::EnumName), spelled as declared; the number never leaves
// the process.
#include "Platform/Engine/Json.h"

namespace KorvelSDK::Runtime::Analytics {

// Event names of every SDK event.
#define KORVEL_SDK_TRACKING_EVENT_VALUES(X) \
  X(level_start, 0)                         \
  X(tutorial, 1)                            \
  X(level_end, 2)                           \
  X(iap_sdk, 3)                             \
  X(ads, 4)                                 \
  X(ad_impression, 5)                       \
  X(ad_impression_mediation, 6)             \
  X(ad_impression_admob, 7)                 \
  X(ad_revenue_sdk, 8)                      \
  X(resource_source, 9)                     \
  X(resource_sink, 10)                      \
  X(user_behaviour, 11)                     \
  X(skin, 12)                               \
  X(game_screen, 13)
// SessionTracker::Start, for example, passes user_behaviour, whose number is 11, and the adapters
// get the text "user_behaviour". Names are C++ identifiers and so hold no spaces, which means that
// the space removal in TrackingManager::LogEvent leaves them unchanged. To add an event, end the
// line before it with a backslash, or the macro list stops there.
THRUMBO_ENUM(TrackingEvent, int, KORVEL_SDK_TRACKING_EVENT_VALUES)

// Parameter names of SDK events, in alphabetical order.
#define KORVEL_SDK_TRACKING_PARAM_VALUES(X) \
  X(action, 0)                              \
  X(action_order, 1)                        \
  X(active_day, 2)                          \
  X(ad_duration, 3)                         \
  X(ad_format, 4)                           \
  X(ad_network, 5)                          \
  X(ad_platform, 6)                         \
  X(ad_source, 7)                           \
  X(amount, 8)                              \
  X(app_open_hour, 9)                       \
  X(balance, 10)                            \
  X(booster, 11)                            \
  X(button, 12)                             \
  X(check_point, 13)                        \
  X(currency, 14)                           \
  X(iap_purchased_count, 15)                \
  X(id, 16)                                 \
  X(inter_session_count, 17)                \
  X(item, 18)                               \
  X(item_type, 19)                          \
  X(level, 20)                              \
  X(location, 21)                           \
  X(mediation, 22)                          \
  X(name, 23)                               \
  X(placement, 24)                          \
  X(play_mode, 25)                          \
  X(prelocation, 26)                        \
  X(product_id, 27)                         \
  X(reason, 28)                             \
  X(rw_day_count, 29)                       \
  X(rw_lifetime_count, 30)                  \
  X(rw_session_count, 31)                   \
  X(session, 32)                            \
  X(skin_id, 33)                            \
  X(state, 34)                              \
  X(success, 35)                            \
  X(time, 36)                               \
  X(time_count_min, 37)                     \
  X(time_count_sec, 38)                     \
  X(times_count, 39)                        \
  X(tut_state, 40)                          \
  X(tut_step, 41)                           \
  X(tut_type, 42)                           \
  X(type, 43)                               \
  X(value, 44)                              \
  X(week_day, 45)
THRUMBO_ENUM(TrackingParam, int, KORVEL_SDK_TRACKING_PARAM_VALUES)

namespace Types {

// User-property keys; setting current_level or current_play_mode also updates what the hub remembers.
#define KORVEL_SDK_USER_PROPERTY_KEY_VALUES(X) \
  X(current_level, 0)                          \
  X(current_play_mode, 1)                      \
  X(session_in_day, 2)                         \
  X(res_coin, 3)                               \
  X(res_gem, 4)                                \
  X(res_life, 5)                               \
  X(res_booster, 6)                            \
  X(week_day, 7)                               \
  X(session, 8)                                \
  X(active_day, 9)
// TrackingManager recognizes current_level and current_play_mode by their text, in
// RememberSpecial. Renaming either one here without changing the literal there would still send
// the property but no longer update Level or PlayMode. The names session, week_day and active_day
// also occur in TrackingParam; the two enumerations are separate types with their own numbers, so
// session is 8 here and 32 there, yet both travel as "session".
THRUMBO_ENUM(UserPropertyKey, int, KORVEL_SDK_USER_PROPERTY_KEY_VALUES)

}  // namespace Types
}  // namespace KorvelSDK::Runtime::Analytics
