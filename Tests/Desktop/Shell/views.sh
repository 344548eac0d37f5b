source "$(dirname "$0")/java.sh"

# The shell is started by a program that plays the library's part, so only the portal comes from the launcher.
launch_views_check() {
    source "$ROOT/Desktop/Shell/launch.sh"
    trap stop_all EXIT
    PORTAL_SETTINGS=$(test_portal_settings)
    start_portal "$BUILD"
    mkdir -p "$BUILD/screenshots"
    run_check ViewsCheck "$BUILD/screenshots" --art "$BUILD/art" --data "$WORK/data" --settings "$settings" --lang en
}

start_display
(launch_views_check)
