source "$(dirname "$0")/../../Support/Window/window.sh"

# Leaves out the blinking face of a message box.
PAGE=560x360+0+130
STORE_MONEY=300x60+600+10

start_game --size 960x640
sign_in demo demo1234
wait_for_log "Registered account"
close_news
wait_until "the lobby" is_still "$PAGE"
screenshot window-lobby

changing "the store" "$PAGE" click 138 50
wait_for_log "Lobby/Show/STORE"
wait_until "the store's offers" has_colour 532 246 f0c85a
changing "the coins bought" "$STORE_MONEY" click 562 256
screenshot window-store
changing "the way back" "$PAGE" click 42 40
changing "the end of the receipt" "$PAGE" click 392 500

changing "the rooms" "$PAGE" click 168 260
screenshot window-rooms
changing "the exchange window" "$PAGE" click 480 300
changing "a larger bring-in" "$PAGE" drag 190 378 500 378
screenshot window-exchange
click 600 518
wait_for_log "Screen STAGE_PLAY"
close_game
