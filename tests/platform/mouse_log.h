// Records the mouse events that controls receive, for comparing with an expected list.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/gui/control.h"

namespace platform::testing {

struct MouseRecord {
    std::string control;
    char kind;  // 'D'own, 'M'ove, 'U'p
    MouseButton button;
    Point at;
    friend bool operator==(const MouseRecord&, const MouseRecord&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const MouseRecord& r) {
    return out << r.control << ' ' << r.kind << " button " << static_cast<int>(r.button) << " at " << r.at;
}

class MouseLog {
public:
    // Hooks all three events of the control.
    void watch(Control& control, std::string name) {
        control.onMouseDown = handler(name, 'D');
        control.onMouseMove = handler(name, 'M');
        control.onMouseUp = handler(std::move(name), 'U');
    }
    const std::vector<MouseRecord>& records() const { return records_; }
    ShiftState lastShift() const { return lastShift_; }

private:
    MouseHandler handler(std::string name, char kind) {
        return [this, name, kind](Control&, MouseButton button, ShiftState shift, int x, int y) {
            records_.push_back({name, kind, button, {x, y}});
            lastShift_ = shift;
        };
    }

    std::vector<MouseRecord> records_;
    ShiftState lastShift_;
};

}  // namespace platform::testing
