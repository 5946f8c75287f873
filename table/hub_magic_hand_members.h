// Members of the board hub (GameManagerScript) for the magic hand, the lose screen's paid
// reshuffle. Included inside the class body of table/game_manager_script.h.
public:
    // ---- Magic hand (table/hub_magic_hand.cpp) ----
    // The lose screen's button: 200 coins, refused unless the balance is above 200 and there is
    // something to reshuffle.
    void ClickOnMagicHandButton();
    // One card's flight to `targetPos` and back.
    engine::Routine ShuffleInput(engine::Object* card, engine::Vec3 targetPos, engine::AnimationCurveFn ac);

    // Undo leaves these alone: a magic hand is no undo step, and undo reads every card's value
    // from the card, so the exchanged values stay.
    engine::AnimationCurveFn shuffleCurve;  // scene
    engine::AudioClipRef magicHandSound;    // scene
    struct MagicHandState {
        bool running = false;      // from the paid press until the closing pile tap
        engine::SpriteRef picture;  // scene: the hand, shown when there is nothing to exchange
    } magicHandState;

private:
    engine::Routine ToDoOnMagicHandButton();
    // The pile cards and the face-down column cards exchange their values at random.
    void ExchangeTheHiddenValues();
