source "$(dirname "$0")/../../Support/Window/window.sh"

start_game --size 1136x640
wait_until "a picture" is_not_blank
screenshot start
[[ $(xdotool getwindowgeometry "$window") == *1136x640* ]] || fail "the window has the size asked for"
test -s "$XDG_DATA_HOME/starvellium/device-id" || fail "the player's data is under XDG_DATA_HOME"

children=$(<"/proc/$launcher/task/$launcher/children")
(($(wc -w <<<"$children") == 2)) || fail "the game and its portal are running"
close_game
for child in $children; do
    [[ ! -d /proc/$child ]] || fail "closing the window ends the portal too"
done
