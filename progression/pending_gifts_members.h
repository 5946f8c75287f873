// Stand-ins for members of the start gift and the chests, which the free-gift feature fills.
// Included inside the class body of table/game_manager_script.h.
public:
    void ShowStartPopUp();
    int coinsFound = 0;
