source "$(dirname "$0")/../../Support/Window/window.sh"

# Two players meet at one table: Demo plays a whole hand in English at 3:2 while the bots play theirs, and Lin comes
# to the same table in Chinese at 3:2, where each sees themselves at the bottom centre. Then Lin, signed in again by
# the game itself, plays at 16:9. Coordinates are those of a 960x640 window; tap and the colour tests turn them into
# the present one's.

PAGE=560x360+0+130
WIDTH=960
HEIGHT=640

at_x() { echo $(($1 * WIDTH / 960)); }
at_y() { echo $(($1 * HEIGHT / 640)); }
tap() { click "$(at_x "$1")" "$(at_y "$2")"; }
channels() {
    local colour
    colour=$(colour_at "$(at_x "$1")" "$(at_y "$2")")
    echo $((16#${colour:0:2})) $((16#${colour:2:2})) $((16#${colour:4:2}))
}
# The fold button is red only while the betting buttons are up.
is_red() { read -r r g b < <(channels "$@") && ((r > 150 && g < 130 && b < 130)); }
is_card() { read -r r g b < <(channels "$@") && ((r > 220 && g > 220 && b > 200)); }
# The marker of a player who waits for the next hand.
is_teal() { read -r r g b < <(channels "$@") && ((r < 150 && g > 160 && b > 160)); }
is_felt() { read -r r g b < <(channels "$@") && ((g > r + 50 && b < 120)); }

my_turn() { is_red 279 575; }
# Calls or checks, both on the same spot, whenever the turn comes; then asks whether the condition holds.
calling_until() {
    if my_turn; then
        sleep 0.5
        tap 670 590
        sleep 1
    fi
    "$@"
}

# use GAME: the helpers act on that game's window and log.
use() {
    local -n game=$1
    window=${game[0]}
    launcher=${game[1]}
    LOG=${game[2]}
}

take_seat() {
    wait_until "the lobby" is_still "$PAGE"
    changing "the rooms" "$PAGE" tap 168 260
    changing "the exchange window" "$PAGE" tap 480 300
    tap 600 518
    wait_for_log "Screen STAGE_PLAY"
}

printf '\n[account lin]\npassword = demo1234\nnickname = Lin\nmoney = 50000\n' >>"$(test_portal_settings)"
share_portal --seed 5

start_game --size 960x640 --data "$WORK/demo"
sign_in demo demo1234
close_news
demo=("$window" "$launcher" "$LOG")

# Lin signs in while nothing else keeps the machine busy, since keys are lost under load.
start_game --lang cht --size 960x640 --data "$WORK/lin"
lin=("$window" "$launcher" "$LOG")
# The keys would go on to the first window.
xdotool windowfocus --sync "$window"
sleep 1
sign_in lin demo1234
close_news

use demo
take_seat
wait_until "Demo's turn" my_turn
sleep 0.5
screenshot window-en_3x2-1-betting
wait_until "the flop" calling_until is_card 310 240
screenshot window-en_3x2-2-flop
wait_until "the turn" calling_until is_card 563 240
screenshot window-en_3x2-3-turn
wait_until "the river" calling_until is_card 648 240
screenshot window-en_3x2-4-river
for shot in 1 2 3 4; do
    calling_until sleep 1.5
    screenshot window-en_3x2-5-result-$shot
done
wait_until "the board to be cleared" calling_until is_felt 310 240
wait_until "the next hand" my_turn
screenshot window-en_3x2-6-next-hand

use lin
take_seat
wait_until "Lin at the bottom centre, waiting" is_teal 495 452
sleep 1
screenshot window-cht_3x2-lin
use demo
screenshot window-en_3x2-with-lin
use lin
close_game

WIDTH=1280
HEIGHT=720
start_game --lang cht --size 1280x720 --data "$WORK/lin"
wait_for_log "Screen STAGE_LOBBY"
take_seat
# Back from the lobby, Lin is given another table than the last.
wait_until "Lin's turn" my_turn
sleep 0.5
screenshot window-cht_16x9-betting
wait_until "the flop" calling_until is_card 310 240
screenshot window-cht_16x9-flop
close_game
use demo
screenshot window-en_3x2-last
close_game

# The portal logs only what it refuses or closes, and two players who played and left are neither.
[[ ! -s $PORTAL_LOG ]] || fail "the portal logged: $(<"$PORTAL_LOG")"
