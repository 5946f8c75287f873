// Stand-ins for members of the start gift and the chests, which the free-gift feature fills.
// Included inside the class body of table/game_manager_script.h.
public:
    void ShowStartPopUp();
    // Opens the gift (0) or a daily-challenge chest (1 to 3).
    void OpenGiftChestBox(int chestNumber);
    int coinsFound = 0;
