# shellcheck shell=bash
# Runs the programs in checks/ against the built shell and library.
source "$(dirname "${BASH_SOURCE[0]}")/../../Support/Window/window.sh"
HERE=$ROOT/Tests/Desktop/Shell

# run_check CLASS [ARGUMENT...]; EXTRA_SOURCES replace the shell's classes of the same names.
run_check() {
    javac -encoding UTF-8 -cp "$BUILD/lib/shell.jar" -d "$WORK/classes" \
        "$HERE/checks/"{Check,"$1"}.java "${EXTRA_SOURCES[@]}"
    java "${JAVA_OPTIONS[@]}" -Djava.library.path="$BUILD/lib" -XX:ErrorFile="$BUILD/crash-%p.log" \
        -cp "$WORK/classes:$BUILD/lib/shell.jar" "$@" >"$LOG" 2>&1 || fail "$1 ended with status $?"
}

# The same without a window, under the virtual machine's own checks of JNI.
run_strict_check() {
    JAVA_OPTIONS=(-Xcheck:jni -Djava.awt.headless=true)
    run_check "$@"
    if grep -q -i 'warning' "$LOG"; then
        fail "there was a warning"
    fi
}
