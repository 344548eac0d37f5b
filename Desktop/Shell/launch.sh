# shellcheck shell=bash
# Starts a built game and its local portal. Sourced by ./run and by the tests that drive the real window.

PORTAL_SETTINGS=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../Portal/portal.ini")

usage() {
    cat <<USAGE
usage: ./run [OPTION]...

Installs what is missing, builds the game, starts the local portal and opens the game's window.

  --lang en|cht|chs   the language (default: the system's, or else English)
  --size WxH          the window's size in pixels (default: 960x640)
  --seed N            fixes the local portal's shuffles and bots
  --data DIR          the player's data (default: \$XDG_DATA_HOME/starvellium)
  --settings FILE     plays on another portal, and starts none; see docs/settings.md
  --help              shows this text

The mouse is the finger and Escape is the back key.
USAGE
}

refuse() {
    echo "$1" >&2
    exit "${2-1}"
}

parse_options() {
    shell_options=()
    portal_options=()
    settings=
    data=${XDG_DATA_HOME:-$HOME/.local/share}/starvellium

    while (($#)); do
        local value=${2-}
        case $1 in
        --lang)
            [[ $value =~ ^(en|cht|chs)$ ]] || refuse "--lang takes en, cht or chs." 2
            shell_options+=("$1" "$value")
            ;;
        --size)
            [[ $value =~ ^[1-9][0-9]{2,3}x[1-9][0-9]{2,3}$ ]] || refuse "--size takes WIDTHxHEIGHT, such as 1280x720." 2
            shell_options+=("$1" "$value")
            ;;
        --seed)
            [[ $value =~ ^[0-9]+$ ]] || refuse "--seed takes a whole number." 2
            portal_options+=("$1" "$value")
            ;;
        --data)
            [[ -n $value ]] || refuse "--data takes a folder." 2
            data=$value
            ;;
        --settings)
            [[ -f $value ]] || refuse "--settings takes a file, and there is none called '$value'." 2
            settings=$value
            ;;
        -h | --help)
            usage
            exit 0
            ;;
        *) refuse "There is no option '$1'; see ./run --help." 2 ;;
        esac
        shift 2
    done
    [[ -n ${DISPLAY-} ]] || refuse "The game needs a display, and DISPLAY is not set."
}

# start_portal BUILD: waits until the portal listens, and points the game's settings at the ports that it reports.
# The portal logs what it refuses or closes to BUILD/portal.log, or to the file that PORTAL_LOG names.
start_portal() {
    local ready log=${PORTAL_LOG:-$1/portal.log}
    portal_options+=(--settings "$PORTAL_SETTINGS" --art "$1/art" --log "$log")
    exec {portal_output}< <(exec "$1/bin/starvellium-portal" "${portal_options[@]}")
    portal=$!
    # A portal that cannot start has said why.
    read -r -u "$portal_output" ready || exit 1
    [[ $ready =~ account=([0-9]+)\ verify=([0-9]+)\ verify2=([0-9]+)\ web=([0-9]+) ]] ||
        refuse "The portal said: $ready"

    settings=$(mktemp "$1/local-portal.XXXXXX")
    local_settings=$settings
    printf '%s\n' "LoginPort = ${BASH_REMATCH[1]}" "VerifyPort1 = ${BASH_REMATCH[2]}" \
        "VerifyPort2 = ${BASH_REMATCH[3]}" "WebHost = 127.0.0.1:${BASH_REMATCH[4]}" "SecureScheme = http" >"$settings"
    echo "The local portal is running, and logs what it refuses or closes to $log. $(demo_account_line)"
}

# Names the first account of the portal's settings, which is there to be played with.
demo_account_line() {
    local account password
    account=$(sed -n -E 's/^\[account ([^]]+)\]$/\1/p' "$PORTAL_SETTINGS" | head -n 1)
    password=$(sed -n -E "/^\[account $account\]/,/^\[/ s/^password *= *//p" "$PORTAL_SETTINGS" | head -n 1)
    if [[ -n $account && -n $password ]]; then
        echo "Sign in as $account with the password $password, or register an account."
    else
        echo "Register an account to sign in."
    fi
}

stop_all() {
    local process
    for process in "${game-}" "${portal-}"; do
        if [[ -n $process ]] && kill "$process" 2>/dev/null; then
            wait "$process" || true
        fi
    done
    rm -f "${local_settings-}"
}

# play BUILD: runs the game until its window closes, then exits with the game's status.
play() {
    trap stop_all EXIT
    [[ -n $settings ]] || start_portal "$1"
    java -XX:+UseSerialGC -XX:ErrorFile="$1/crash-%p.log" -Djava.library.path="$1/lib" -jar "$1/lib/shell.jar" \
        --art "$1/art" --data "$data" --settings "$settings" "${shell_options[@]}" &
    game=$!
    wait "$game"
    exit
}
