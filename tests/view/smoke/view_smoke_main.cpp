// Drives a program's real windows under a private Xvfb display through a list of steps, in order:
//
//   --window TITLE   wait for the window with that title and make it the target of the next steps
//   --size WxH       the target's client area must be that size
//   --click X,Y      move the pointer onto that point of the target and click the left button there
//   --type TEXT      type the characters into the target ("\n" in TEXT is Enter)
//   --expect LINE    wait until the view's log (VORNAL_VIEW_LOG) holds that line
//   --shot FILE.png  save the target as it is now
//
// then saves the window titled --title as --screenshot, closes it through its close box and expects
// the program to end with status 0. The program runs with DISPLAY, VORNAL_VIEW_LOG and a fresh
// VORNAL_MACHINE in a temporary folder, plus each --env NAME=VALUE.
//
// With --ends yes the steps end the program themselves: the driver waits for it to end with status 0
// instead (--title and --screenshot are then not needed).
//
//   view_smoke --program PATH --title TITLE --screenshot FILE.png [--env NAME=VALUE ...] STEP ...
//
// Exit 0 on success, 1 on a failure (with the view log and the program's output), 77 when Xvfb is not
// installed (the test skips).

#include "support/Xvfb.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

struct Action {
    enum Kind { Target, Size, Click, Type, Expect, Shot } kind = Click;
    int x = 0, y = 0;
    std::string text; // window title, typed text, log line or file
};

struct Options {
    std::string program;
    std::string title;
    std::vector<Action> actions;
    std::string screenshot;
    std::vector<std::string> env;
    bool steps_end = false;
};

[[noreturn]] void usage(const std::string& why)
{
    std::cerr << "view_smoke: " << why << "\n";
    std::exit(1);
}

Options parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc)
            usage("missing value after " + a);
        std::string v = argv[++i];
        Action act;
        act.text = v;
        if (a == "--program")
            o.program = v;
        else if (a == "--title")
            o.title = v;
        else if (a == "--screenshot")
            o.screenshot = v;
        else if (a == "--env")
            o.env.push_back(v);
        else if (a == "--ends")
            o.steps_end = v == "yes";
        else if (a == "--window")
            act.kind = Action::Target, o.actions.push_back(act);
        else if (a == "--size") {
            act.kind = Action::Size;
            if (std::sscanf(v.c_str(), "%dx%d", &act.x, &act.y) != 2)
                usage("bad size " + v);
            o.actions.push_back(act);
        } else if (a == "--click") {
            act.kind = Action::Click;
            if (std::sscanf(v.c_str(), "%d,%d", &act.x, &act.y) != 2)
                usage("bad point " + v);
            o.actions.push_back(act);
        } else if (a == "--type")
            act.kind = Action::Type, o.actions.push_back(act);
        else if (a == "--expect")
            act.kind = Action::Expect, o.actions.push_back(act);
        else if (a == "--shot")
            act.kind = Action::Shot, o.actions.push_back(act);
        else
            usage("unknown option " + a);
    }
    if (o.program.empty() || (!o.steps_end && (o.title.empty() || o.screenshot.empty())))
        usage("--program, --title and --screenshot are required");
    return o;
}

std::string find_in_path(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        fs::path candidate = fs::path(dir) / name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int keep_fd = -1,
            const std::string& output = {})
{
    pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    // Whatever becomes of the driver (a timeout kills it), its display and program go with it.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (const auto& e : env)
        ::putenv(const_cast<char*>(e.c_str()));
    if (!output.empty()) {
        int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
    }
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keep_fd)
            ::close(fd);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    std::_Exit(127);
}

bool running(pid_t pid, int* status = nullptr)
{
    int s = 0;
    pid_t r = ::waitpid(pid, &s, WNOHANG);
    if (r == pid) {
        if (status)
            *status = s;
        return false;
    }
    return true;
}

void stop(pid_t pid)
{
    if (pid <= 0 || !running(pid))
        return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 50 && running(pid); ++i)
        std::this_thread::sleep_for(20ms);
    if (running(pid)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

Window find_window(Display* d, Window w, const std::string& title)
{
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        bool match = title == name;
        XFree(name);
        if (match)
            return w;
    }
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && !found; ++i)
        found = find_window(d, children[i], title);
    if (children)
        XFree(children);
    return found;
}

std::string read_file(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void send_button(Display* d, Window w, int x, int y, bool press)
{
    Window root = DefaultRootWindow(d), child;
    int rx = 0, ry = 0;
    XTranslateCoordinates(d, w, root, x, y, &rx, &ry, &child);
    XEvent e{};
    e.xbutton.type = press ? ButtonPress : ButtonRelease;
    e.xbutton.display = d;
    e.xbutton.window = w;
    e.xbutton.root = root;
    e.xbutton.subwindow = 0;
    e.xbutton.time = CurrentTime;
    e.xbutton.x = x;
    e.xbutton.y = y;
    e.xbutton.x_root = rx;
    e.xbutton.y_root = ry;
    e.xbutton.state = press ? 0 : Button1Mask;
    e.xbutton.button = Button1;
    e.xbutton.same_screen = True;
    XSendEvent(d, w, True, press ? ButtonPressMask : ButtonReleaseMask, &e);
    XFlush(d);
}

// One character as a key press and release, as the keyboard would send it.
void send_key(Display* d, Window w, char c)
{
    char name[2] = {c, 0};
    KeySym sym = XStringToKeysym(name);
    if (c == ' ')
        sym = XK_space;
    else if (c == '\n')
        sym = XK_Return;
    KeyCode code = XKeysymToKeycode(d, sym);
    unsigned int state = 0;
    if (code && XkbKeycodeToKeysym(d, code, 0, 0) != sym)
        state = ShiftMask;
    for (bool press : {true, false}) {
        XEvent e{};
        e.xkey.type = press ? KeyPress : KeyRelease;
        e.xkey.display = d;
        e.xkey.window = w;
        e.xkey.root = DefaultRootWindow(d);
        e.xkey.time = CurrentTime;
        e.xkey.state = state;
        e.xkey.keycode = code;
        e.xkey.same_screen = True;
        XSendEvent(d, w, True, press ? KeyPressMask : KeyReleaseMask, &e);
        XFlush(d);
        std::this_thread::sleep_for(30ms);
    }
}

void close_window(Display* d, Window w)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
}

// A window may go away between two events sent to it (a box closes on its key); that is no failure.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

template <class Pred>
bool wait_until(Pred pred, std::chrono::milliseconds limit)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (pred())
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return pred();
}

int screenshot(const std::string& display, Window w, const fs::path& work, const std::string& png)
{
    std::string xwd = find_in_path("xwd"), convert = find_in_path("convert");
    if (xwd.empty() || convert.empty()) {
        std::cerr << "view_smoke: xwd or convert missing, no screenshot\n";
        return 1;
    }
    fs::path raw = work / "window.xwd";
    std::string env = "DISPLAY=" + display;
    pid_t p = spawn({xwd, "-silent", "-id", std::to_string(w), "-out", raw.string()}, {env});
    int s = 0;
    ::waitpid(p, &s, 0);
    if (!WIFEXITED(s) || WEXITSTATUS(s) != 0)
        return 1;
    p = spawn({convert, "xwd:" + raw.string(), "png:" + png}, {});
    ::waitpid(p, &s, 0);
    return WIFEXITED(s) && WEXITSTATUS(s) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    Options o = parse(argc, argv);
    std::string xvfb = find_in_path("Xvfb");
    if (xvfb.empty()) {
        std::cerr << "view_smoke: Xvfb is not installed; skipped\n";
        return 77;
    }
    fs::path work = fs::temp_directory_path() / ("vornal-smoke-" + std::to_string(::getpid()));
    fs::create_directories(work);
    fs::path log = work / "view.log";

    std::string display;
    pid_t server = support::start_xvfb(display);
    if (server < 0) {
        std::cerr << "view_smoke: Xvfb did not start\n";
        return 1;
    }
    std::vector<std::string> env = o.env;
    env.push_back("DISPLAY=" + display);
    env.push_back("VORNAL_VIEW_LOG=" + log.string());
    env.push_back("VORNAL_MACHINE=" + (work / "machine").string());
    pid_t program = spawn({o.program}, env, -1, (work / "output.txt").string());

    int failures = 0;
    auto fail = [&](const std::string& what) {
        std::cerr << "view_smoke: FAILED: " << what << "\n";
        ++failures;
    };

    XSetErrorHandler(ignore_x_errors);
    Display* d = nullptr;
    wait_until([&] { return (d = XOpenDisplay(display.c_str())) != nullptr; }, 5s);
    if (!d)
        fail("cannot open " + display);
    auto find = [&](const std::string& title) {
        Window found = 0;
        wait_until([&] { return running(program) && (found = find_window(d, DefaultRootWindow(d), title)) != 0; },
                   30s);
        if (found) {
            XWindowAttributes a{};
            wait_until([&] { return XGetWindowAttributes(d, found, &a) && a.map_state == IsViewable; }, 10s);
            // Let its first drawing settle.
            std::this_thread::sleep_for(300ms);
        } else {
            fail("no window titled \"" + title + "\" appeared");
        }
        return found;
    };

    Window target = 0;
    for (const Action& act : o.actions) {
        if (!d || failures)
            break;
        if (!target && act.kind != Action::Target && act.kind != Action::Expect) {
            fail("a step before any --window");
            break;
        }
        switch (act.kind) {
        case Action::Target:
            target = find(act.text);
            break;
        case Action::Size: {
            XWindowAttributes a{};
            XGetWindowAttributes(d, target, &a);
            if (a.width != act.x || a.height != act.y)
                fail("window is " + std::to_string(a.width) + "x" + std::to_string(a.height) + ", expected " +
                     std::to_string(act.x) + "x" + std::to_string(act.y));
            break;
        }
        case Action::Click:
            XWarpPointer(d, 0, target, 0, 0, 0, 0, act.x, act.y);
            XSync(d, False);
            std::this_thread::sleep_for(200ms);
            send_button(d, target, act.x, act.y, true);
            std::this_thread::sleep_for(80ms);
            send_button(d, target, act.x, act.y, false);
            // Apart, so two clicks are never a double click.
            std::this_thread::sleep_for(600ms);
            break;
        case Action::Type:
            for (char c : act.text)
                send_key(d, target, c);
            std::this_thread::sleep_for(300ms);
            break;
        case Action::Expect:
            if (!wait_until([&] { return read_file(log).find(act.text) != std::string::npos; }, 10s))
                fail("the view log never showed \"" + act.text + "\"");
            break;
        case Action::Shot:
            std::this_thread::sleep_for(300ms);
            if (screenshot(display, target, work, act.text) != 0)
                fail("no screenshot saved to " + act.text);
            break;
        }
    }
    if (d && !failures && o.steps_end) {
        int status = 0;
        if (!wait_until([&] { return !running(program, &status); }, 10s))
            fail("the program did not end after its steps");
        else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            fail("the program ended with status " + std::to_string(status));
    } else if (d && !failures) {
        Window w = find(o.title);
        std::this_thread::sleep_for(300ms);
        if (w && screenshot(display, w, work, o.screenshot) != 0)
            fail("no screenshot saved to " + o.screenshot);
        if (w) {
            close_window(d, w);
            int status = 0;
            if (!wait_until([&] { return !running(program, &status); }, 10s))
                fail("the program did not end after its window was closed");
            else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                fail("the program ended with status " + std::to_string(status));
        }
    }
    if (d)
        XCloseDisplay(d);
    stop(program);
    stop(server);
    if (failures) {
        std::cerr << "--- view log ---\n" << read_file(log) << "--- program output ---\n"
                  << read_file(work / "output.txt");
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    return failures ? 1 : 0;
}
