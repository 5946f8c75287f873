// Stand-ins for members of the daily challenge that the chests use, which the daily-challenge
// feature fills. Included inside the class body of table/game_manager_script.h.
public:
    void SaveDaysWonDC();
    std::array<bool, 3> chestOpenedDC{};
    std::array<engine::Object*, 3> chestOpenBtns{};  // scene: the calendar's three chest buttons
    std::array<engine::Image*, 3> chestsDC{};        // scene: the three chest pictures
    engine::SpriteRef chestOpenSprite;               // scene
