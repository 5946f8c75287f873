// Members of the board hub that the tutorial pages bring; declared here until they land.
// Included inside the class body of table/game_manager_script.h.

public:
    // Colours page dots: the dot of panelPosition grey, the others white. Filled by the tutorial pages.
    void ColorPoints(int numberOfPoints, const std::vector<engine::Image*>& points, int panelPosition);
