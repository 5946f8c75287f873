// Members of the board hub that the free gift and the chests bring; declared here until they
// land. Included inside the class body of table/game_manager_script.h.

public:
    // Opens the gift (0) or a daily-challenge chest (1 to 3). Filled by the gift and chests.
    void OpenGiftChestBox(int chestNumber);
