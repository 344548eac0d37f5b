// close-window ID: asks an X window to close, as a window manager's close button does. The tests run without one.

#include <X11/Xlib.h>

#include <string>

int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(nullptr);
    if (argc != 2 || !display)
        return 1;

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(argv[1]);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
    return 0;
}
