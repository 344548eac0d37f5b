# shellcheck shell=bash
# Drives the real game: the Java shell, the library and a local portal on free ports, on a display of its own.
# Source it with BUILD naming a build folder in which the targets Play and close-window are built:
#
#     start_game --lang cht --size 1280x720     # takes the options of ./run
#     wait_for_log "Screen STAGE_LOGIN"
#     click 480 300; type_text demo; press_key Return
#     screenshot login                          # $BUILD/screenshots/login.png
#     close_game
#
# Two players meet at one table when share_portal runs first: each start_game then opens a window of its own, named
# by $window until the next one starts; give each a --data folder of its own.
#
# Coordinates are pixels from the window's top left corner. Everything that was started ends with the script.
set -euo pipefail

ROOT=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../..")
WORK=$(mktemp -d)
LOG=$WORK/game.log
PATIENCE_SECONDS=90
# What the portal refuses or closes; a script may look at it once the game has played.
PORTAL_LOG=$WORK/portal-events.log
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$WORK PORTAL_LOG

clean_up() {
    local status=$? process
    for process in "${launcher-}" "${launchers[@]}" "${shared_portal-}" "${x_server-}"; do
        if [[ -n $process ]] && kill "$process" 2>/dev/null; then
            wait "$process" || true
        fi
    done
    if ((status != 0)); then
        cat "$WORK"/*.log >&2 2>/dev/null || true
    fi
    rm -rf "$WORK" "${shared_settings-}"
}
trap clean_up EXIT
launchers=()
windows=()

# Keeps a picture of the window as it was, since a failure under load may not come again.
fail() {
    echo "FAILED: $1" >&2
    [[ -z ${window-} ]] || screenshot "failed-$(basename "$0" .sh)" || true
    exit 1
}

# wait_until WHAT COMMAND...: polls until the command succeeds.
wait_until() {
    local deadline=$((SECONDS + PATIENCE_SECONDS))
    until "${@:2}"; do
        [[ -z ${launcher-} ]] || kill -0 "$launcher" 2>/dev/null || fail "the game ended before $1"
        ((SECONDS < deadline)) || fail "timed out waiting for $1"
        sleep 0.1
    done
}

# wait_for_log PATTERN [TIMES]: the shell logs each stage and analytics event, which tells a script where the game is.
wait_for_log() { wait_until "'$1' in the log" log_has "$@"; }
log_has() { (($(grep -c -E -- "$1" "$LOG") >= ${2-1})); }

start_display() {
    [[ -z ${x_server-} ]] || return 0
    Xvfb -displayfd 3 -screen 0 2400x1200x24 -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
    x_server=$!
    wait_until "the display" test -s "$WORK/display"
    DISPLAY=:$(<"$WORK/display")
    export DISPLAY
}

# Names $WORK/portal.ini, which is the shipped file with free ports unless the script has written its own.
test_portal_settings() {
    [[ -f $WORK/portal.ini ]] ||
        sed -E '/^\[ports\]/,/^$/ s/= *[0-9]+/= 0/' "$ROOT/Desktop/Portal/portal.ini" >"$WORK/portal.ini"
    echo "$WORK/portal.ini"
}

# launch OPTION...: what ./run does once it has built the game.
launch() {
    source "$ROOT/Desktop/Shell/launch.sh"
    PORTAL_SETTINGS=$(test_portal_settings)
    parse_options --lang en ${shared_settings:+--settings "$shared_settings"} "$@"
    play "$BUILD"
}

# share_portal [PORTAL OPTION...]: starts the portal that the games started after it play on.
share_portal() {
    source "$ROOT/Desktop/Shell/launch.sh"
    PORTAL_SETTINGS=$(test_portal_settings)
    portal_options=("$@")
    start_portal "$BUILD" >"$WORK/portal.log"
    # Held under other names, so that a game which ends stops neither the portal nor its settings.
    shared_portal=$portal
    shared_settings=$local_settings
    unset portal local_settings
}

# Each game after the first logs to a file of its own, which $LOG names until the next one starts.
start_game() {
    start_display
    ((${#windows[@]} == 0)) || LOG=$WORK/game-$((${#windows[@]} + 1)).log
    launch "$@" >"$LOG" 2>&1 &
    launcher=$!
    launchers+=("$launcher")
    wait_until "its window opened" find_window
    # Side by side, since a covered part of a window cannot be captured.
    if ((${#windows[@]} > 0)); then
        xdotool windowmove "${windows[0]}" 0 0 windowmove "$window" $((${#windows[@]} * 1000)) 0
    fi
    windows+=("$window")
}

# The newest window of the game.
find_window() {
    window=$(xdotool search --onlyvisible --name '^Starvellium$' 2>/dev/null |
        grep -v -x -F -e '' "${windows[@]/#/-e}" | head -n 1) && [[ -n $window ]]
}

# Closes the window as a player would; fails unless the game then ends with status 0.
close_game() {
    "$BUILD/bin/close-window" "$window"
    wait "$launcher" || fail "the game ended with status $?"
    launcher=
    # The display may give its number to the next window.
    local open=() each
    for each in "${windows[@]}"; do
        [[ $each == "$window" ]] || open+=("$each")
    done
    windows=("${open[@]}")
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# drag X Y TO_X TO_Y
drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.1 \
        mousemove --window "$window" $((($1 + $3) / 2)) $((($2 + $4) / 2)) sleep 0.1 \
        mousemove --window "$window" "$3" "$4" sleep 0.1 mouseup 1
}

# The keys go as key names, so that the pointer query after them, on the same connection to the display, returns only
# once the display has taken them all: a click sent next by another xdotool cannot then overtake the last key.
type_text() {
    local keys=() character i
    for ((i = 0; i < ${#1}; i++)); do
        character=${1:i:1}
        [[ $character == [A-Za-z0-9] ]] || fail "type_text takes letters and digits, not '$character'"
        keys+=("$character")
    done
    xdotool key --delay 30 "${keys[@]}" getmouselocation >/dev/null
}

press_key() { xdotool key "$1"; }

screenshot() {
    mkdir -p "$BUILD/screenshots"
    import -window "$window" "$BUILD/screenshots/$1.png"
}

# The colour of a pixel, as RRGGBB.
colour_at() { import -window "$window" -crop "1x1+$1+$2" -depth 8 rgb:- | od -An -tx1 | tr -d ' \n'; }

# has_colour X Y RRGGBB
has_colour() { [[ $(colour_at "$1" "$2") == "$3" ]]; }

is_not_blank() { (($(import -window "$window" miff:- | identify -format %k -) > 100)); }

picture_of() { import -window "$window" -crop "$1" -depth 8 rgb:- | cksum; }
differs() { [[ $(picture_of "$1") != "$2" ]]; }
is_still() {
    local before
    before=$(picture_of "$1")
    sleep 0.3
    ! differs "$1" "$before"
}

# changing WHAT AREA COMMAND...: runs the command, and waits until the area (WxH+X+Y) has changed and come to rest.
changing() {
    local before
    before=$(picture_of "$2")
    "${@:3}"
    wait_until "$1" differs "$2" "$before"
    wait_until "the end of $1" is_still "$2"
}

# The login screen, in a window of 960x640.

# The splash is white all over.
shows_login_panel() { ! has_colour 850 172 ffffff && has_colour 850 134 ffffff; }

# fill_in TOP TEXT: types into the box whose upper edge is there, and checks that the shell's text field covers it.
fill_in() {
    local border=f0c85a
    click 800 $(($1 + 25))
    wait_until "a text field on the box's upper left corner" has_colour 548 $(($1 + 1)) $border
    has_colour 865 $(($1 + 50)) $border || fail "the text field reaches the box's lower right corner"
    # Keys are lost until the field has the focus, which its blinking caret shows. The game's own edit box changes
    # there too as the field opens, but only once: a blink is a change that comes back.
    wait_until "the caret" blinks 300x40+552+$(($1 + 5))
    type_text "$2"
}

# blinks AREA: whether the area changes and then returns to what it was.
blinks() {
    local first second
    first=$(picture_of "$1")
    wait_until "a change" differs "$1" "$first"
    second=$(picture_of "$1")
    wait_until "another change" differs "$1" "$second"
    [[ $(picture_of "$1") == "$first" ]]
}

# sign_in ACCOUNT PASSWORD
sign_in() {
    wait_for_log "Screen STAGE_LOGIN"
    wait_until "the login panel" shows_login_panel
    fill_in 109 "$1"
    fill_in 186 "$2"
    # Swing may not have drawn the last keys yet, so the dots here may be fewer than the letters; the click still
    # comes after them.
    screenshot window-login
    click 810 430
    wait_for_log "Screen STAGE_LOBBY"
}

# The news opens by itself on the first sign-in of a day.
close_news() {
    wait_for_log "Lobby/Show/NEWS"
    wait_until "the news" shows_news
    screenshot window-news
    click 902 58
    wait_until "the news to close" shows_no_news
}
# By the cross on its close button.
shows_news() { has_colour 902 58 fbf3dc; }
shows_no_news() { ! shows_news; }
