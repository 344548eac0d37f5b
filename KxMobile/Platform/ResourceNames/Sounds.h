/*
 * Names the game's music and effects for calls to SoundController, which swaps the ".mp4" in a
 * name for ".ogg" before the sound engine sees it: "SoundBet.mp4" is played from "SoundBet.ogg".
 */
#pragma once

/// Music and sound effects. SoundController plays each from the ".ogg" file of that name.
namespace ResourceNames
{

// Tracks for PlayBackGroundMusic, which holds one as current and ignores a request for that same
// track, so asking again does not restart it.
inline constexpr char MUSIC_LOGIN[] = "MusicLogin.mp4";
inline constexpr char MUSIC_PLAY[] = "MusicPlay.mp4";
inline constexpr char MUSIC_ALLIN[] = "MusicAllin.mp4";

// Effects for PlaySound, which enters each one it plays in the controller's record of loaded files
// under its ".ogg" name. It returns the engine's id, which the caller has to keep if it wants to
// end a looped effect with StopSound.
inline constexpr char SOUND_BET[] = "SoundBet.mp4";
inline constexpr char SOUND_BET_BUTTON[] = "SoundBetButton.mp4";
inline constexpr char SOUND_BLIND[] = "SoundBlind.mp4";
inline constexpr char SOUND_BUTTON[] = "SoundButton.mp4";
inline constexpr char SOUND_CHANGE_BET[] = "SoundChangeBet.mp4";
inline constexpr char SOUND_CHECK[] = "SoundCheck.mp4";
inline constexpr char SOUND_CHEST[] = "SoundChest.mp4";
inline constexpr char SOUND_CHIP[] = "SoundChip.mp4";
inline constexpr char SOUND_COUNTING[] = "SoundCounting.mp4";
inline constexpr char SOUND_DEAL[] = "SoundDeal.mp4";
inline constexpr char SOUND_FOLD[] = "SoundFold.mp4";
inline constexpr char SOUND_FLY_CARD[] = "SoundFlyCard.mp4";
inline constexpr char SOUND_GUN[] = "SoundGun.mp4";
inline constexpr char SOUND_HURRY_UP[] = "SoundHurryUp.mp4";
inline constexpr char SOUND_JACKPOT[] = "SoundJackpot.mp4";
inline constexpr char SOUND_LOSE[] = "SoundLose.mp4";
inline constexpr char SOUND_LUCKY7[] = "SoundLucky7.mp4";
inline constexpr char SOUND_MORE_CHIP[] = "SoundMoreChip.mp4";
inline constexpr char SOUND_PIANO[] = "SoundPiano.mp4";
inline constexpr char SOUND_RIVER_CARD[] = "SoundRiverCard.mp4";
inline constexpr char SOUND_SELF_TURN[] = "SoundSelfTurn.mp4";
inline constexpr char SOUND_SYSTEM_BTN[] = "SoundSystemBtn.mp4";
inline constexpr char SOUND_TICK[] = "SoundTick.mp4";
inline constexpr char SOUND_TIE[] = "SoundTie.mp4";
inline constexpr char SOUND_TIMEOUT[] = "SoundTimeout.mp4";
inline constexpr char SOUND_WIN[] = "SoundWin.mp4";
inline constexpr char SOUND_WIN_SHORT[] = "SoundWinShort.mp4";
inline constexpr char SOUND_WINNER[] = "SoundWinner.mp4";

} // namespace ResourceNames
