source "$(dirname "$0")/java.sh"

nm --dynamic --defined-only --format=just-symbols "$BUILD/lib/libstarvellium.so" >"$WORK/symbols"
if grep -v -E '^(JNI_OnLoad$|Java_com_zov_)' "$WORK/symbols"; then
    fail "the library exports more than its JNI entry points"
fi

mapfile -t EXTRA_SOURCES < <(find "$HERE/recorders" -name '*.java')
run_strict_check ExportsCheck "$BUILD/art" "$WORK"
(($(grep -c nativeInit "$LOG") == 2)) || fail "each native-init is logged"
(($(grep -c ContentScaleFactor "$LOG") == 1)) || fail "a second native-init launches nothing"
