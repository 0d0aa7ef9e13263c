#include "x_session.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/harness/drag_path.h"

namespace e2e {

namespace {

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// The number after `label` on the line that holds it, e.g. "Width: 464".
int numberAfter(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + label.size());
}

}  // namespace

std::uint32_t Shot::at(Point p) const {
    if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) return 0;
    const std::size_t i = (static_cast<std::size_t>(p.y) * width + p.x) * 3;
    return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
}

bool Shot::save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    out.write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    return static_cast<bool>(out);
}

XSession::XSession(harness::ScreenSize screen, const std::string& resources) : xvfb_(screen) {
    ok_ = xvfb_.ok() && xvfb_.startWindowManager();
    if (ok_ && !resources.empty()) ok_ = loadResources(resources);
}

bool XSession::loadResources(const std::string& resources) {
    FILE* xrdb = popen(("DISPLAY=" + display() + " xrdb -merge -").c_str(), "w");
    if (!xrdb) return false;
    std::fputs(resources.c_str(), xrdb);
    return pclose(xrdb) == 0;
}

harness::Process XSession::start(const std::vector<std::string>& argv) { return harness::Process(argv, xvfb_.on()); }

int XSession::run(const std::string& command) { return std::system(("DISPLAY=" + display() + " " + command).c_str()); }

std::string XSession::output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(("DISPLAY=" + display() + " " + command).c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

Shot XSession::screenshot() {
    const std::string ppm = output("import -window root -depth 8 ppm:- 2>/dev/null");
    std::istringstream in(ppm);
    std::string magic;
    int maxValue = 0;
    Shot shot;
    in >> magic >> shot.width >> shot.height >> maxValue;
    in.get();
    if (magic != "P6" || maxValue != 255) return last_;
    shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
    in.read(reinterpret_cast<char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
    last_ = shot;
    return shot;
}

std::optional<WindowInfo> XSession::window(const std::string& title) {
    const std::string tree = output("xwininfo -root -tree");
    const auto at = tree.find("\"" + title + "\":");
    if (at == std::string::npos) return std::nullopt;
    const auto lineStart = tree.rfind('\n', at) + 1;
    std::istringstream line(tree.substr(lineStart, at - lineStart));
    std::string id;
    line >> id;
    const std::string info = output("xwininfo -id " + id);
    const std::string frame = output("xprop -id " + id + " _NET_FRAME_EXTENTS");
    WindowInfo window;
    window.viewable = info.find("IsViewable") != std::string::npos;
    window.client = {numberAfter(info, "Absolute upper-left X:"), numberAfter(info, "Absolute upper-left Y:")};
    window.width = numberAfter(info, "Width:");
    window.height = numberAfter(info, "Height:");
    int left = 0, right = 0, top = 0, bottom = 0;
    const auto equals = frame.find('=');
    if (equals != std::string::npos)
        std::sscanf(frame.c_str() + equals + 1, " %d, %d, %d, %d", &left, &right, &top, &bottom);
    window.frameRight = right;
    window.frameTop = top;
    return window;
}

std::optional<WindowInfo> XSession::waitForWindow(const std::string& title, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        const std::optional<WindowInfo> found = window(title);
        if (found && found->viewable) return found;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        pause(0.1);
    }
}

void XSession::moveTo(Point p) { run("xdotool mousemove " + std::to_string(p.x) + " " + std::to_string(p.y)); }
void XSession::press(int button) { run("xdotool mousedown " + std::to_string(button)); }
void XSession::release(int button) { run("xdotool mouseup " + std::to_string(button)); }

// All in one xdotool run: a run for each move would pace the drag by xdotool's start-up.
void XSession::drag(Point from, Point to, int button) {
    std::string command = "xdotool mousemove " + std::to_string(from.x) + " " + std::to_string(from.y) +
                          " sleep 0.1 mousedown " + std::to_string(button) + " sleep 0.1";
    for (const Point at : harness::DragPath(from, to, 6))
        command += " mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " sleep 0.01";
    command += " sleep 0.1 mouseup " + std::to_string(button);
    run(command);
}

bool XSession::waitFor(const std::function<bool(const Shot&)>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done(screenshot())) return true;
        pause(0.1);
    }
    return false;
}

}  // namespace e2e
