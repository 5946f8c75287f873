#pragma once
#include <string>

// The process-wide settings record: option flags that the options menu loads
// from their keys at every board load, and a few once-per-process flags.
// Never instantiated; every field is static and outlives scene loads.
struct CoreStaticData {
    // Option flags: false until the first board load, then true exactly when their key is absent.
    static inline bool hasSound = false;                  // "nosound"
    static inline bool hasMusic = false;                  // "nomusic"
    static inline bool hasNotifications = false;          // "nonotifications"
    static inline bool hasTutorial = false;               // "notutorial"
    static inline bool hasHint = false;                   // "nohint"
    static inline bool hasChrono = false;                 // "nochrono"
    static inline bool hasOneTouch = false;               // "noonetouch"
    static inline bool hasCongratsText = false;           // "nocongratstext"
    static inline bool isRightHanded = false;             // "lefthanded"
    static inline bool ThreeCardsWithdrawn = false;       // "onecardwithdrawn"
    static inline bool hasAnimation = false;              // "animationoff"
    static inline bool thoughtFulMode = false;            // "thoughtfulmodeoff"
    static inline bool gameDifficulty = false;            // "gamedifficulty"
    static inline bool gameWinable = false;               // "gamewinable"
    static inline bool hasExternalNotifications = false;  // "hen"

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
