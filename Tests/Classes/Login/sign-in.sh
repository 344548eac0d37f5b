source "$(dirname "$0")/../../Support/Window/window.sh"

start_game --size 960x640
sign_in demo demo1234
close_game

: >"$LOG"
start_game --size 960x640
wait_for_log "Screen STAGE_LOBBY"
close_game
