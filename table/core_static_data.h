#pragma once
#include <string>

// The process-wide settings record: option flags that the options menu loads
// from their keys at every board load, and a few once-per-process flags.
// Never instantiated; every field is static and outlives scene loads.
struct CoreStaticData {
    // Option flags: false until the first board load, then true exactly when their key is absent.
    static inline bool hasSound = false;                  // keys::kNoSound
    static inline bool hasMusic = false;                  // keys::kNoMusic
    static inline bool hasNotifications = false;          // keys::kNoNotifications
    static inline bool hasTutorial = false;               // keys::kNoTutorial
    static inline bool hasHint = false;                   // keys::kNoHint
    static inline bool hasChrono = false;                 // keys::kNoChrono
    static inline bool hasOneTouch = false;               // keys::kNoOneTouch
    static inline bool hasCongratsText = false;           // keys::kNoCongratsText
    static inline bool isRightHanded = false;             // keys::kLeftHanded
    static inline bool ThreeCardsWithdrawn = false;       // keys::kOneCardWithdrawn
    static inline bool hasAnimation = false;              // keys::kAnimationOff
    static inline bool thoughtFulMode = false;            // keys::kThoughtfulModeOff
    static inline bool gameDifficulty = false;            // keys::kGameDifficulty
    static inline bool gameWinable = false;               // keys::kGameWinable
    static inline bool hasExternalNotifications = false;  // keys::kNoExternalNotifications

    static inline bool gameHasStared = false;  // the inbox has started in this process
    static inline std::string init_json_msg = "[]";
    static inline bool ratePopupHasBeenShownThisSession = false;

    // Back to the state of a new process (test fixtures only).
    static void ResetForTests() {
        hasSound = hasMusic = hasNotifications = hasTutorial = hasHint = hasChrono = hasOneTouch = false;
        hasCongratsText = isRightHanded = ThreeCardsWithdrawn = hasAnimation = thoughtFulMode = false;
        gameDifficulty = gameWinable = hasExternalNotifications = false;
        gameHasStared = false;
        init_json_msg = "[]";
        ratePopupHasBeenShownThisSession = false;
    }
};
