// A top-level window: caption, outer frame position and size, colour, default font,
// icon, frame style, visibility and an owner. It keeps its client area as an image,
// repaints invalid areas from its colour and its controls, and hands the result to
// the display, and hands it again when the display has lost it. Forms are created
// hidden; the first one created is the main window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/gui/layer_key.h"
#include "platform/gfx/font.h"
#include "platform/base/disjoint_rects.h"
#include "platform/base/frame.h"
#include "platform/base/geometry.h"
#include "platform/gfx/image.h"

namespace platform {

class Application;
class Control;
class Painter;

class Form {
public:
    explicit Form(Application& app);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& application() const { return app_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string utf8);

    // Screen position of the outer frame's top-left corner.
    int left() const { return left_; }
    int top() const { return top_; }
    void setLeft(int left);
    void setTop(int top);

    // Outer size including the frame; where there is no frame it equals the client size.
    int width() const;
    int height() const;
    void setWidth(int width);
    void setHeight(int height);

    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    void setClientWidth(int width);
    void setClientHeight(int height);

    // Where the client area lies on the screen, in the screen's own pixels: `scale()` of
    // them to a layout pixel each way. The frame is in screen pixels too.
    Point clientOrigin() const;
    Rect screenClientRect() const;
    FrameInsets frame() const { return frame_; }
    // The client point, in layout pixels, whose block holds the screen point.
    Point clientPoint(Point screen) const;

    // Screen pixels per layout pixel each way; the application sets it for all its forms.
    int scale() const { return scale_; }
    void setScale(int scale);

    Color color() const { return color_; }
    void setColor(Color color);

    // The default font of controls created after it is set.
    const FontRequest& font() const { return font_; }
    void setFont(FontRequest font) { font_ = std::move(font); }

    const Image& icon() const { return icon_; }
    void setIcon(Image icon);

    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);

    // Showing a shown form or hiding a hidden one changes nothing.
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // As the close box does: closing the main form ends the program, any other is only hidden.
    void close();

    // An owned form stays above its owner, like a dialog, without being modal. Null: none.
    Form* owner() const { return owner_; }
    void setOwner(Form* owner);

    // Draws straight onto the surface; shown when the handler returns, in one present with
    // whatever else the handler changed.
    Canvas& canvas() { return canvas_; }

    // Runs each time the form is shown, once its whole client area is painted and before
    // that goes to the screen: what it draws goes with it, and stays on screen until
    // something repaints over it.
    std::function<void(Form&)> onShow;

    // The client area's pixels as last painted, lines included: `scale()` × `scale()`
    // of them for each layout pixel. Empty until the form is first shown: a hidden form
    // paints nothing.
    const Image& surface() const { return surface_; }

    // Controls in stacking order, bottom first.
    const std::vector<Control*>& controls() const { return controls_; }
    // The topmost visible, enabled control containing the client point, or null.
    Control* controlAt(Point client) const;

    // Marks an area of the client (or all of it) for repainting once the event queue has drained.
    void invalidate(Rect client);
    void invalidate();
    // The areas waiting to be repainted, in client coordinates; empty when none is.
    const std::vector<Rect>& invalidRects() const { return invalid_.rects(); }
    // Repaints the invalid areas now and presents them with the lines drawn since the last
    // present. Nothing to do when there are none.
    void paintInvalid();

    // Draws straight onto the surface, as the canvas does: what `draw` paints over `area`
    // (client coordinates) is shown with the next present and lost at the next repaint there.
    void drawStraight(Rect area, const std::function<void(Painter&)>& draw);

    // For the layer's own classes: the backend's handle of the window, what the window
    // system reports of it, and the controls coming and going.
    int windowHandle(LayerKey) const { return id_; }
    // The window manager moved or resized the window: `client` is the new client area on screen.
    void frameChanged(Rect client, FrameInsets frame, LayerKey);
    // The window system lost some of what the window showed: the surface goes to the
    // screen again as it is, lines included, with the next present.
    void exposed(LayerKey) { exposed_ = true; }
    void controlCreated(Control& control, LayerKey);
    void controlDestroyed(Control& control, LayerKey);

private:
    // Whether the size changed.
    bool resizeClient(int width, int height);
    void renewSurface();
    int clientFromOuter(int outer, int frame) const;
    int fittedClientWidth() const;
    int fittedClientHeight() const;
    Point controlsReach() const;
    void applyFrame(FrameInsets frame);
    void moveWindow();
    void paintAndPresent();
    void paintPending();
    std::vector<Rect> presentedAreas() const;
    bool presentsAnyway(Rect area) const;
    void paintArea(Rect area);

    Application& app_;
    int id_ = -1;  // the backend's handle
    std::string caption_;
    int left_ = 0, top_ = 0;
    int clientWidth_ = 320, clientHeight_ = 240;
    // The outer size last asked for, if it was asked as outer size: the client is
    // recomputed from it once the frame is known. 0: the client size was asked.
    int outerWidthAsked_ = 0, outerHeightAsked_ = 0;
    int scale_ = 1;
    FrameInsets frame_;
    Color color_{240, 240, 240};
    FontRequest font_;
    Image icon_;
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    bool visible_ = false;
    Form* owner_ = nullptr;
    Canvas canvas_{*this};
    Image surface_;
    DisjointRects invalid_;  // each pixel is repainted once
    DisjointRects unpresented_;  // repainted or drawn on, not yet presented
    bool exposed_ = false;  // the whole surface goes with the next present
    bool showPending_ = false;  // shown, and onShow not run yet
    std::vector<Control*> controls_;
};

}  // namespace platform
