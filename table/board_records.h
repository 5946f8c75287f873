#pragma once
// Small records that summarise the board for the move rules, hints and the automatic finish.
// Each holds a card value and a card ref, in that order; (-1, -1) is an empty place.

class CurrentPileDetails {
public:
    CurrentPileDetails(int value, int ref) : CurrentPileDetailsValue(value), CurrentPileDetailsRef(ref) {}
    int CurrentPileDetailsValue;
    int CurrentPileDetailsRef;
};

class CurrentHPTopDetails {
public:
    CurrentHPTopDetails(int value, int ref) : CurrentHPTopDetailsValue(value), CurrentHPTopDetailsRef(ref) {}
    int CurrentHPTopDetailsValue;
    int CurrentHPTopDetailsRef;
};

class CurrentVPDetails {
public:
    CurrentVPDetails(int value, int ref) : CurrentVPDetailsValue(value), CurrentVPDetailsRef(ref) {}
    int CurrentVPDetailsValue;
    int CurrentVPDetailsRef;
};

class CurrentVPTopDetails {
public:
    CurrentVPTopDetails(int value, int ref) : CurrentVPTopDetailsValue(value), CurrentVPTopDetailsRef(ref) {}
    int CurrentVPTopDetailsValue;
    int CurrentVPTopDetailsRef;
};

class NotVisibleCurrentVPDetails {
public:
    NotVisibleCurrentVPDetails(int value, int ref)
        : NotVisibleCurrentVPDetailsValue(value), NotVisibleCurrentVPDetailsRef(ref) {}
    int NotVisibleCurrentVPDetailsValue;
    int NotVisibleCurrentVPDetailsRef;
};
