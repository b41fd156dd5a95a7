#pragma once

// Registers the component types and scenes of the rankings, the vote and the game record.
void RegisterRankingsComponents();
