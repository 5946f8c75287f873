#pragma once

class GameManagerScript;

// A screen whose shape changed during a game (a window resized or maximised): the table is laid
// out again for the new shape as at the deal, and every card goes to its place in that layout.
// The device type stays the one the game was dealt with, so the bars and buttons keep their
// sizes. Waits while cards fly, so that no flight lands on a place of the old layout. Called by
// the hub at the top of every frame; does nothing while the shape is the one laid out.
void ReplaceCardsIfTheScreenChanged(GameManagerScript& hub);
