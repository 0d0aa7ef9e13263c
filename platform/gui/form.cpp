#include "platform/gui/form.h"

#include <algorithm>
#include <cassert>

#include "platform/gui/application.h"
#include "platform/backend/backend.h"
#include "platform/gui/control.h"
#include "platform/gfx/painter.h"
#include "platform/base/scaling.h"

namespace platform {

namespace {

// The pixels of `area` of the image, row by row.
std::vector<Pixel> pixelsOf(const Image& image, Rect area) {
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<std::size_t>(area.width) * area.height);
    for (int y = area.y; y < area.bottom(); ++y) {
        const Pixel* row = image.data() + static_cast<std::size_t>(y) * image.width() + area.x;
        pixels.insert(pixels.end(), row, row + area.width);
    }
    return pixels;
}

// Whether `area` of the image still holds the pixels pixelsOf took from it.
bool stillHolds(const Image& image, Rect area, const std::vector<Pixel>& pixels) {
    auto taken = pixels.begin();
    for (int y = area.y; y < area.bottom(); ++y, taken += area.width) {
        const Pixel* row = image.data() + static_cast<std::size_t>(y) * image.width() + area.x;
        if (!std::equal(row, row + area.width, taken)) return false;
    }
    return true;
}

}  // namespace

Form::Form(Application& app) : app_(app) {
    font_.family = "sans-serif";
    scale_ = app_.scale();
    id_ = app_.backend({}).createWindow(caption_, screenClientRect(), borderStyle_);
    app_.formCreated(*this, {});
}

Form::~Form() {
    assert(controls_.empty() && "controls must go before their form");
    app_.formDestroyed(*this, {});
    app_.backend({}).destroyWindow(id_);
}

void Form::setCaption(std::string utf8) {
    caption_ = std::move(utf8);
    app_.backend({}).setCaption(id_, caption_);
}

// Whatever was on the old surface, lines included, is gone: all of it is painted anew,
// before any of it is presented, so the new one starts unset. A form never shown keeps no
// pixels at all: a window that may never come up costs no memory
// and no painting, its text no font, until it does.
void Form::renewSurface() {
    surface_ = visible_ || !surface_.empty() ? Image(clientWidth_ * scale_, clientHeight_ * scale_, Image::Unset{}) : Image();
    invalid_.clear();
    unpresented_.clear();
    invalidate();
}

void Form::setColor(Color color) {
    if (color == color_) return;
    color_ = color;
    invalidate();
}

void Form::setIcon(Image icon) {
    icon_ = std::move(icon);
    if (!icon_.empty()) app_.backend({}).setIcon(id_, icon_);
}

void Form::setBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    app_.backend({}).setBorderStyle(id_, style);
}

void Form::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (visible) {
        app_.settleScale({});
        applyFrame(app_.backend({}).show(id_));
        if (surface_.width() != clientWidth_ * scale_ || surface_.height() != clientHeight_ * scale_) renewSurface();
        invalidate();
        showPending_ = true;
    } else {
        app_.backend({}).hide(id_);
    }
    app_.formShownOrHidden(*this, {});
}

void Form::close() { app_.closeRequested(*this, {}); }

void Form::setOwner(Form* owner) {
    assert(owner != this);
    owner_ = owner;
    app_.backend({}).setOwner(id_, owner ? owner->id_ : -1);
}

Control* Form::controlAt(Point client) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if ((*it)->visible() && (*it)->enabled() && (*it)->bounds().contains(client)) return *it;
    return nullptr;
}

void Form::controlCreated(Control& control, LayerKey) { controls_.push_back(&control); }

void Form::controlDestroyed(Control& control, LayerKey) {
    std::erase(controls_, &control);
    app_.controlDestroyed(control, {});
}

void Form::invalidate() { invalidate({0, 0, clientWidth_, clientHeight_}); }

void Form::invalidate(Rect client) { invalid_.add(intersection(client, {0, 0, clientWidth_, clientHeight_})); }

// A form being shown is painted, then its show handler draws over that, and what both
// did goes out in one present: its first picture on the screen has the handler's lines.
void Form::paintInvalid() {
    if (showPending_ && visible_) {
        showPending_ = false;
        paintPending();
        if (onShow) onShow(*this);
    }
    paintAndPresent();
}

void Form::drawStraight(Rect area, const std::function<void(Painter&)>& draw) {
    const Rect inside = intersection(area, {0, 0, clientWidth_, clientHeight_});
    // Showing repaints all of a hidden form: lines drawn on it now would never be seen.
    if (inside.empty() || !visible_) return;
    Painter painter(surface_, scale_, {0, 0}, inside);
    // Within what the next present sends anyway, there is nothing to compare.
    if (presentsAnyway(inside)) return draw(painter);
    const Rect onSurface = scaled(inside, scale_);
    const std::vector<Pixel> before = pixelsOf(surface_, onSurface);
    draw(painter);
    // Lines drawn again over themselves, as a program may draw them on every tick, change
    // no pixel: nothing to present.
    if (!stillHolds(surface_, onSurface, before)) unpresented_.add(inside);
}

// One present for the repainted areas and the lines drawn, each pixel once, or for all
// of the surface once the window system has lost what it showed: the lines drawn on it
// are in no control, so repainting would wipe them. A hidden form keeps its invalid
// areas until it is shown.
void Form::paintAndPresent() {
    if (!visible_) return;
    paintPending();
    if (unpresented_.empty() && !exposed_) return;
    std::vector<Rect> shown = exposed_ ? std::vector<Rect>{{0, 0, clientWidth_, clientHeight_}} : presentedAreas();
    for (Rect& rect : shown) rect = scaled(rect, scale_);
    app_.backend({}).present(id_, surface_, shown);
    unpresented_.clear();
    exposed_ = false;
}

// What goes out for the areas not yet presented: their bounding rectangle where it is
// little larger than they are, as for a tile moved a few pixels, whose old and new squares
// are three areas apart; one present costs less than three. What it adds is surface the
// screen already shows.
std::vector<Rect> Form::presentedAreas() const {
    const std::vector<Rect>& areas = unpresented_.rects();
    if (areas.size() < 2) return areas;
    Rect bounds;
    long long covered = 0;
    for (const Rect& area : areas) {
        bounds = boundingUnion(bounds, area);
        covered += static_cast<long long>(area.width) * area.height;
    }
    const long long whole = static_cast<long long>(bounds.width) * bounds.height;
    // At most a quarter more than the areas themselves.
    return whole * 4 <= covered * 5 ? std::vector<Rect>{bounds} : areas;
}

// The invalid areas painted onto the surface, kept to be presented.
void Form::paintPending() {
    for (const Rect& area : invalid_.rects()) {
        paintArea(area);
        unpresented_.add(area);
    }
    invalid_.clear();
}

bool Form::presentsAnyway(Rect area) const { return exposed_ || unpresented_.covers(area); }

void Form::paintArea(Rect area) {
    Painter painter(surface_, scale_, {0, 0}, area);
    painter.fillRect(area, color_);
    for (const Control* control : controls_) {
        if (!control->visible() || intersection(control->bounds(), area).empty()) continue;
        Painter inner = painter.within(control->bounds());
        control->draw(inner, {});
    }
}

}  // namespace platform
