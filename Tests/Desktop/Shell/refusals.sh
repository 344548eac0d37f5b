source "$(dirname "$0")/../../Support/Window/window.sh"

# refuses PATTERN COMMAND...: the command fails, and says one line that matches.
refuses() {
    local said
    if said=$("${@:2}" 2>&1 >/dev/null); then
        fail "'${*:2}' succeeded"
    fi
    [[ $said =~ $1 && $said != *$'\n'* ]] || fail "'${*:2}' said: $said"
}

# None of these may get as far as installing or building.
[[ $("$ROOT/run" --help) == *--settings* ]] || fail "--help lists the options"
refuses 'no option .--fast' "$ROOT/run" --fast
refuses 'en, cht or chs' "$ROOT/run" --lang fr
refuses 'WIDTHxHEIGHT' "$ROOT/run" --size
refuses 'needs a display' env -u DISPLAY "$ROOT/run"

DISPLAY=$WORK/nowhere:0 refuses 'needs a display' launch

start_display
printf '%s\n' '# Staging' 'LoginPort = many' >"$WORK/bad.conf"
refuses 'bad.conf, line 2: LoginPort' launch --settings "$WORK/bad.conf"
refuses 'data folder' launch --data "$WORK/bad.conf/data"

# A second portal on the first one's port.
exec {ready}< <(exec "$BUILD/bin/starvellium-portal" --settings "$WORK/portal.ini")
launcher=$!
read -r -u "$ready" ports
sed -i "s/^web = 0/web = ${ports##*web=}/" "$WORK/portal.ini"
refuses "${ports##*web=}" launch
