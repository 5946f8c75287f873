// Members of the board hub (GameManagerScript) for playing a card: drop targets,
// legality, applying a move, score and counters. Included inside the class body.
