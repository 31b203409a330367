/*
 * Expands a series of X-macro lists into nested enumerations and declares the Adjust token getters
 * that AnalyticID.cpp defines. Each list macro takes another macro, X, and is handed to
 * THRUMBO_CLASS_ENUM with a type name and int, so an enumerator's name and number are written in
 * one place and cannot drift apart. Nothing here holds state: an event takes a name from an
 * enumeration, while a token getter chooses a string by platform on each call. Every list opens
 * with none at 0, so a zero-initialised value of any of these types means none.
 */
#pragma once
// AnalyticID — the framework's analytics vocabulary: a static container of nested enumerations.
//
//   AnalyticID::ScreenID, MonetizationState, AdsType, GamePlayEvent, GamePlayParam, GamePlayState,
//   GameEconomyState, GameItemState, UseBehaviourState, LevelFailedReason,
//   GameModeName (none, beat_normal, beat_horror, guess_emoji, guess_voice),
//   ButtonID (51), LocationTracking (69)
//   AnalyticID::AdjustEventToken::level_start() / level_lose() / level_complete() / iap()
//                                   the Adjust token for this platform and store; empty = do not send
//
// The naming rule: a value travels as its name (Engine::EnumName(AnalyticID::GameModeName::beat_normal)
// is "beat_normal"), lower-case names stay lower-case, the number never leaves the process.
#include <string>

#include "Platform/Engine/Json.h"

// Serves as a scope, which matters because the lists reuse each other's names with different
// numbers: pause is 4 in ScreenID, 7 in GamePlayState and 19 in ButtonID, and spin_ads is 40 in
// ButtonID but 42 in LocationTracking. A number therefore means nothing without its type, and
// casting one enumeration to another through int gives an unrelated entry. The struct sits in the
// global namespace, outside Korvel, and the definitions in AnalyticID.cpp rely on that when they
// name AnalyticID::AdjustEventToken without a prefix.
struct AnalyticID {
  // There is nothing to hold in an instance, so default construction is refused. Unlike a
  // namespace, a struct cannot be reopened elsewhere, so a new enumeration has to be added between
  // these braces, and every file that includes this header is rebuilt with it.
  AnalyticID() = delete;

// "screen" value of the framework "game_screen" event.
#define ANALYTIC_ID_SCREEN_ID_VALUES(X) \
  X(none, 0)                            \
  X(home, 1)                            \
  X(gameplay, 2)                        \
  X(setting, 3)                         \
  X(pause, 4)                           \
  X(shop, 5)                            \
  X(skin_shop, 6)                       \
  X(spin, 7)                            \
  X(daily_reward, 8)                    \
  X(victory, 9)                         \
  X(lose, 10)                           \
  X(revive, 11)                         \
  X(new_version, 12)                    \
  X(no_internet, 13)
  // Each row X(name, number) becomes one enumerator: X(skin_shop, 6) gives ScreenID::skin_shop
  // with the value 6, which travels as "skin_shop". Renaming a row therefore changes the reported
  // text, while the explicit numbers keep the other rows in place when one is inserted. Every row
  // but the last needs its trailing backslash, and a // comment inside a list would swallow the
  // rows after it, since lines are joined before comments are removed. The list macros ignore the
  // struct's scope and stay defined after it, hence their long prefix.
  THRUMBO_CLASS_ENUM(ScreenID, int, ANALYTIC_ID_SCREEN_ID_VALUES)

// "state" of the framework "ads" and "iap" events.
#define ANALYTIC_ID_MONETIZATION_STATE_VALUES(X) \
  X(none, 0)                                     \
  X(click, 1)                                    \
  X(loaded, 2)                                   \
  X(completed, 3)                                \
  X(pending, 4)                                  \
  X(load_failed, 5)                              \
  X(show_failed, 6)                              \
  X(deny, 7)                                     \
  X(show_success, 8)                             \
  X(close, 9)                                    \
  X(failed, 10)                                  \
  X(request, 11)                                 \
  X(show_request, 12)                            \
  X(server_ready, 13)                            \
  X(interval_ready, 14)                          \
  X(server_failed, 15)                           \
  X(interval_failed, 16)
  THRUMBO_CLASS_ENUM(MonetizationState, int, ANALYTIC_ID_MONETIZATION_STATE_VALUES)

// "type" of the framework "ads" and "iap" events; also picks the placeholder ad on the desktop.
#define ANALYTIC_ID_ADS_TYPE_VALUES(X) \
  X(none, 0)                           \
  X(banner, 1)                         \
  X(interstitial, 2)                   \
  X(rewarded, 3)                       \
  X(iap, 4)                            \
  X(app_open, 5)                       \
  X(collapsible_banner, 6)             \
  X(native, 7)
  THRUMBO_CLASS_ENUM(AdsType, int, ANALYTIC_ID_ADS_TYPE_VALUES)

// Event names "game_start" / "game_end".
#define ANALYTIC_ID_GAME_PLAY_EVENT_VALUES(X) \
  X(none, 0)                                  \
  X(game_start, 1)                            \
  X(game_playing, 2)                          \
  X(game_end, 3)
  THRUMBO_CLASS_ENUM(GamePlayEvent, int, ANALYTIC_ID_GAME_PLAY_EVENT_VALUES)

// Parameter names of the game-play events.
#define ANALYTIC_ID_GAME_PLAY_PARAM_VALUES(X) \
  X(none, 0)                                  \
  X(level, 1)                                 \
  X(mode, 2)                                  \
  X(map, 3)                                   \
  X(location, 4)                              \
  X(state, 5)
  THRUMBO_CLASS_ENUM(GamePlayParam, int, ANALYTIC_ID_GAME_PLAY_PARAM_VALUES)

// "state" of the game-play events.
#define ANALYTIC_ID_GAME_PLAY_STATE_VALUES(X) \
  X(none, 0)                                  \
  X(victory, 1)                               \
  X(lose, 2)                                  \
  X(die, 3)                                   \
  X(revive, 4)                                \
  X(quit, 5)                                  \
  X(skip, 6)                                  \
  X(pause, 7)                                 \
  X(playing, 8)                               \
  X(replay, 9)
  THRUMBO_CLASS_ENUM(GamePlayState, int, ANALYTIC_ID_GAME_PLAY_STATE_VALUES)

#define ANALYTIC_ID_GAME_ECONOMY_STATE_VALUES(X) \
  X(none, 0)                                     \
  X(spend, 1)                                    \
  X(earn, 2)
  THRUMBO_CLASS_ENUM(GameEconomyState, int, ANALYTIC_ID_GAME_ECONOMY_STATE_VALUES)

#define ANALYTIC_ID_GAME_ITEM_STATE_VALUES(X) \
  X(none, 0)                                  \
  X(unlock, 1)                                \
  X(trying, 2)                                \
  X(select, 3)                                \
  X(preview, 4)
  THRUMBO_CLASS_ENUM(GameItemState, int, ANALYTIC_ID_GAME_ITEM_STATE_VALUES)

#define ANALYTIC_ID_USE_BEHAVIOUR_STATE_VALUES(X) \
  X(none, 0)                                      \
  X(app_quit, 1)                                  \
  X(uninstall, 2)
  THRUMBO_CLASS_ENUM(UseBehaviourState, int, ANALYTIC_ID_USE_BEHAVIOUR_STATE_VALUES)

#define ANALYTIC_ID_LEVEL_FAILED_REASON_VALUES(X) X(none, 0)
  THRUMBO_CLASS_ENUM(LevelFailedReason, int, ANALYTIC_ID_LEVEL_FAILED_REASON_VALUES)

// "play_mode" of almost every event; 0 travels as "none".
#define ANALYTIC_ID_GAME_MODE_NAME_VALUES(X) \
  X(none, 0)                                 \
  X(beat_normal, 1)                          \
  X(beat_horror, 2)                          \
  X(guess_emoji, 3)                          \
  X(guess_voice, 4)
  THRUMBO_CLASS_ENUM(GameModeName, int, ANALYTIC_ID_GAME_MODE_NAME_VALUES)

// "button" of "game_screen"; close (3) and open (4) double as the screen hidden / shown markers.
#define ANALYTIC_ID_BUTTON_ID_VALUES(X) \
  X(none, 0)                            \
  X(play, 1)                            \
  X(home, 2)                            \
  X(close, 3)                           \
  X(open, 4)                            \
  X(setting, 5)                         \
  X(sound, 6)                           \
  X(music, 7)                           \
  X(vibration, 8)                       \
  X(more_coin, 9)                       \
  X(more_diamond, 10)                   \
  X(ads_coin_iap, 11)                   \
  X(ads_diamond_iap, 12)                \
  X(restore_iap, 13)                    \
  X(remove_ads, 14)                     \
  X(no_thanks, 15)                      \
  X(get, 16)                            \
  X(trying, 17)                         \
  X(select, 18)                         \
  X(pause, 19)                          \
  X(replay, 20)                         \
  X(resume, 21)                         \
  X(buy_free, 22)                       \
  X(buy_by_iap, 23)                     \
  X(buy_by_diamond, 24)                 \
  X(buy_by_coin, 25)                    \
  X(open_free, 26)                      \
  X(open_by_ads, 27)                    \
  X(open_by_coin, 28)                   \
  X(open_by_diamond, 29)                \
  X(x2_reward_free, 30)                 \
  X(x2_reward_ads, 31)                  \
  X(get_it, 32)                         \
  X(continues, 33)                      \
  X(revive_free, 34)                    \
  X(revive_ads, 35)                     \
  X(rewards_free, 36)                   \
  X(rewards_ads, 37)                    \
  X(open_spin, 38)                      \
  X(spin_free, 39)                      \
  X(spin_ads, 40)                       \
  X(shop_iap, 41)                       \
  X(shop_skin, 42)                      \
  X(special, 43)                        \
  X(more_game, 44)                      \
  X(random_by_coin, 45)                 \
  X(random_by_diamond, 46)              \
  X(yes, 47)                            \
  X(no, 48)                             \
  X(update, 49)                         \
  X(retry, 50)
  THRUMBO_CLASS_ENUM(ButtonID, int, ANALYTIC_ID_BUTTON_ID_VALUES)

// Where an ad, reward or economy action happens: 0-46 generic, 47-68 this game's own.
#define ANALYTIC_ID_LOCATION_TRACKING_VALUES(X) \
  X(none, 0)                                    \
  X(main_menu, 1)                               \
  X(gameplay, 2)                                \
  X(spin_popup, 3)                              \
  X(daily_reward_popup, 4)                      \
  X(skin_popup, 5)                              \
  X(shop_popup, 6)                              \
  X(coin_pack_shop, 7)                          \
  X(diamond_pack_shop, 8)                       \
  X(coin_ads_shop, 9)                           \
  X(diamond_ads_shop, 10)                       \
  X(lose_popup, 11)                             \
  X(victory_popup, 12)                          \
  X(x2_reward_victory, 13)                      \
  X(revive_popup, 14)                           \
  X(x2_reward_spin, 15)                         \
  X(unlock_by_diamond_skin_popup, 16)           \
  X(unlock_by_coin_skin_popup, 17)              \
  X(random_skin_coin, 18)                       \
  X(random_skin_diamond, 19)                    \
  X(more_coin_skin_popup, 20)                   \
  X(unlock_by_ads_skin_popup, 21)               \
  X(new_skin_popup, 22)                         \
  X(more_time_popup, 23)                        \
  X(booster_popup, 24)                          \
  X(bonus_diamond_ads_shop, 25)                 \
  X(x2_daily_reward, 26)                        \
  X(bonus_x2_daily_reward, 27)                  \
  X(bonus_more_time, 28)                        \
  X(bonus_revive_popup, 29)                     \
  X(bonus_try_skill, 30)                        \
  X(skill_popup, 31)                            \
  X(coin_ads_shop_skin, 32)                     \
  X(bonus_skin_popup, 33)                       \
  X(bonus_coin_ads_skin_popup, 34)              \
  X(bonus_skin_ads_skin_popup, 35)              \
  X(unlock_skin_ads_skin_popup, 36)             \
  X(bonus_x2_reward_victory, 37)                \
  X(close_victory_popup, 38)                    \
  X(bonus_get_new_skin, 39)                     \
  X(get_new_skin, 40)                           \
  X(get_diamond_new_skin, 41)                   \
  X(spin_ads, 42)                               \
  X(bonus_spin_ads, 43)                         \
  X(bonus_x2_reward_spin, 44)                   \
  X(setting_replay, 45)                         \
  X(setting_back_home, 46)                      \
  X(splash, 47)                                 \
  X(unlock_beat_ad_normal, 48)                  \
  X(unlock_beat_ad_horror, 49)                  \
  X(skip_question_guess_emoji, 50)              \
  X(skip_question_guess_voice, 51)              \
  X(hint_guess_voice, 52)                       \
  X(fifty_fifty_guess_voice, 53)                \
  X(hint_guess_emoji, 54)                       \
  X(fifty_fifty_guess_emoji, 55)                \
  X(game_beat_normal_home_select, 56)           \
  X(game_beat_horror_home_select, 57)           \
  X(guess_emoji_home_select, 58)                \
  X(guess_voice_home_select, 59)                \
  X(reset_beat, 60)                             \
  X(game_beat_back_home, 61)                    \
  X(guess_voice_back_home, 62)                  \
  X(guess_emoji_back_home, 63)                  \
  X(play_again_guess_voice, 64)                 \
  X(next_question_guess_voice, 65)              \
  X(play_again_guess_emoji, 66)                 \
  X(next_question_guess_emoji, 67)              \
  X(inter_auto_game_beat, 68)
  THRUMBO_CLASS_ENUM(LocationTracking, int, ANALYTIC_ID_LOCATION_TRACKING_VALUES)

  // Tokens are issued per platform and store by the attribution service; this product ships none, so
  // every property reads empty and the matching Adjust events stay unsent.
  class AdjustEventToken {
   public:
    // The getters are static and keep nothing between calls, so no object is needed to ask for a
    // token. The platform is read again on each call rather than cached, and a class starts out
    // private, which is why the public label above has to stay.
    AdjustEventToken() = delete;
    // Passes its own TokenSet to Pick in AnalyticID.cpp, which returns one of three columns in the
    // order android, androidAmazon, other. With kAmazonStore false, Android takes the first column
    // and every other platform takes the third. The order matters because the sets are filled by
    // position: swapping two strings compiles without complaint and sends one store's token from
    // another.
    static std::string level_start();
    // Has a set separate from level_start, so the two events can carry different tokens on the
    // same platform. Pick tests the platform before the store, so kAmazonStore makes a difference
    // on Android alone; elsewhere the third column is used whichever way the constant is set.
    static std::string level_lose();
    // Shows the three places a further token needs: a declaration here, a TokenSet constant and a
    // one-line definition that hands it to Pick. Fill all three columns of the constant, because a
    // column left out of the braces becomes a null pointer, and building a std::string from null
    // is undefined behaviour. A declaration without its definition fails at link time, once
    // something calls it.
    static std::string level_complete();
    // Unrelated to the enumerator AdsType::iap despite the shared name: this is a function that
    // returns a token, that one a type label whose name is reported. Like the other getters it
    // returns a new string by value, so keep the string itself; a pointer taken with c_str() from
    // the temporary dies with the full expression.
    static std::string iap();
  };
};
