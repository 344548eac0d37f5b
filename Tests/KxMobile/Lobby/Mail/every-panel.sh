source "$(dirname "$0")/../../../Support/Window/window.sh"

# Opens every panel of the lobby's services and of the table's side games in the real window, and saves each one as
# $BUILD/screenshots/panels-LANGUAGE-SIZE-*.png. Takes a language and a window size; the sign-in is at 960x640.
LANGUAGE=$1
SIZE=$2
W=${SIZE%x*}
H=${SIZE#*x}

# The lobby's places, given in the points of a 960x640 window, by the edge that each keeps to.
left() { echo $(($1 * H / 640)); }
middle() { echo $((W / 2 + ($1 - 480) * H / 640)); }
right() { echo $((W - (960 - $1) * H / 640)); }
down() { echo $(($1 * H / 640)); }
# tap EDGE X Y
tap() { click "$("$1" "$2")" "$(down "$3")"; }
# The table is laid out by its own rules.
if ((W * 2 == H * 3)); then
    TROPHY=(348 97) TASKS=(233 95) FACES=(137 47) FIRST_FACE=(100 460) MACHINE=(90 580)
else
    TROPHY=(466 100) TASKS=(312 108) FACES=(184 52) FIRST_FACE=(128 462) MACHINE=(100 640)
fi
hold() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1; }
let_go() { xdotool mouseup 1; }

MIDDLE=$((W / 2))x$((H / 2))+$((W / 4))+$((H / 4))
WHOLE=${W}x${H}+0+0
BAR=$((W / 3))x$((H / 8))+0+0
# Where the first mail is.
CELLS=$((W / 2))x$((H / 3))+0+$((H / 8))
# The games menu above its scrolling line of news, which never rests.
MENU_TOP=$((W / 2))x$((H / 4))+$((W / 4))+$((H / 4))
# The offer's title, away from its clock.
RIBBON=$((W / 3))x$((H / 8))+$((W / 3))+$((H / 12))
# What goes and shows watch, unless told otherwise.
AREA=$MIDDLE
# Boxes that tell of waiting close by themselves, a moment after what they wait for has come.
rests() {
    local before
    before=$(picture_of "$AREA")
    sleep 2
    ! differs "$AREA" "$before"
}
# goes WHAT COMMAND...: runs the command, and waits for the screen to change and come to rest.
goes() {
    changing "$1" "$AREA" "${@:2}"
    wait_until "$1 to rest" rests
}
# shows WHAT NAME COMMAND...: runs the command, waits for the screen to change and come to rest, and saves it.
shows() {
    goes "$1" "${@:3}"
    screenshot "panels-$LANGUAGE-$SIZE-$2"
}
# The table's clock and the slot machine's lights never rest, so only the change is awaited there.
shows_at_table() {
    local before
    before=$(picture_of "$WHOLE")
    "${@:3}"
    wait_until "$1" differs "$WHOLE" "$before"
    # Panels fade in for 0.7 s.
    sleep 1
    screenshot "panels-$LANGUAGE-$SIZE-$2"
}

# An offer on every visit to the lobby.
sed -E '/^\[ports\]/,/^$/ s/= *[0-9]+/= 0/; s/^hands_for_offer = .*/hands_for_offer = 0/' \
    "$ROOT/Desktop/Portal/portal.ini" >"$WORK/portal.ini"

start_game --size 960x640 --lang "$LANGUAGE"
sign_in demo demo1234
wait_for_log "Lobby/Show/DEPOSITFAVOR"
wait_until "the offer" is_still "$RIBBON"
screenshot "panels-$LANGUAGE-960x640-offer"
click 910 93
close_news
close_game

# Signs in by itself; a later sign-in of the day opens the games menu, behind the offer.
: >"$LOG"
start_game --size "$SIZE" --lang "$LANGUAGE"
wait_for_log "Lobby/Show/DEPOSITFAVOR"
wait_until "the offer" is_still "$RIBBON"
screenshot "panels-$LANGUAGE-$SIZE-01-offer"
AREA=$MENU_TOP shows "the games menu" 02-more-games tap middle 910 93
goes "the lobby" tap middle 688 310

AREA=$CELLS shows "the mail box" 03-mail-list tap left 322 45
AREA=$CELLS shows "the welcome mail" 04-mail-reading tap middle 277 200
AREA=$CELLS shows "the reply" 05-mail-reply tap left 237 45
AREA=$CELLS goes "the list" tap left 50 45
changing "the choice of mails" "$BAR" tap left 237 45
AREA=$CELLS shows "a mail chosen" 06-mail-delete tap middle 277 200
AREA=$CELLS goes "the list" tap left 50 45
AREA=$CELLS shows "a new mail" 07-mail-writing tap left 143 45
AREA=$CELLS goes "the list" tap left 50 45
goes "the lobby" tap left 50 45

shows "the news" 08-news tap left 230 45
goes "the lobby" tap middle 902 58
shows "the activities" 09-activity-boxes tap right 890 580
shows "the rules" 10-activity-rules hold "$(middle 818)" "$(down 117)"
let_go
shows "the prizes" 11-activity-prizes tap middle 248 135
goes "the lobby" tap middle 910 93

shows "the contests" 12-contests tap middle 790 300
goes "the ranking page" tap middle 196 514
wait_until "the ranking page" is_still "$MIDDLE"
screenshot "panels-$LANGUAGE-$SIZE-13-contest-page"
goes "the contests" press_key Escape
goes "the lobby" tap left 43 40

goes "the rooms" tap middle 168 260
goes "the exchange window" tap middle 480 300
tap middle 600 518
wait_for_log "Screen STAGE_PLAY"
# The seats and the icons come in with the room's first commands.
sleep 2
shows_at_table "the contest panel" 14-table-contest hold "${TROPHY[@]}"
let_go
sleep 1
shows_at_table "the activities" 15-table-activity click "${TASKS[@]}"
tap middle 910 93
sleep 1
shows_at_table "the emoticons" 16-table-emoticons click "${FACES[@]}"
shows_at_table "an emoticon" 17-table-emoticon-played click "${FIRST_FACE[@]}"
sleep 2
hold "${MACHINE[@]}"
sleep 1
shows_at_table "the spin" 18-table-slot let_go
sleep 4
screenshot "panels-$LANGUAGE-$SIZE-19-table-slot-result"
close_game
