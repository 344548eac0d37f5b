#pragma once

/// Opens the game's page in the phone's store.
void OpenRatingPage();

/// For a player who left a table with a profit: asks for a rating until there is one, and after that, now and then,
/// asks a player of the social network to share the news.
void ShowWinPrompt(bool isSocialAccount);
