source "$(dirname "$0")/java.sh"

"$BUILD/bin/list-java-calls" >"$WORK/calls"

# A call that is added to the library must be added to the list too.
grep -r -h -o -z -P --include='*.cpp' 'callJava(<[^(]*>)?\(\s*[\w:]+,\s*"\K\w+' "$ROOT"/{Engine,KxMobile,Classes} |
    tr '\0' '\n' >"$WORK/methods"
while read -r method; do
    grep -q " $method " "$WORK/calls" || fail "ListJavaCalls.cpp does not call $method"
done <"$WORK/methods"

run_strict_check LookUpsCheck "$BUILD/art" "$WORK"
