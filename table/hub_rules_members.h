// Members of the board hub (GameManagerScript) for undo, hints, the loss test and
// the automatic finish. Included inside the class body.
